#include "cadeia/verificacoes.h"

#include <algorithm>

#include "cadeia/transferencia.h"
#include "cadeia/validacao.h"
#include "checks/fissuracao.h"
#include "checks/flecha.h"
#include "checks/tensoes.h"
#include "losses/estadio2.h"
#include "reinforcement/camadas.h"

namespace vantora {

tCordoalhas CordoalhasAtualizandoArea(tModelo& m) {
    const tCordoalhas c = ContarCordoalhas(m.Camadas());
    if (c.haAtiva) m.st.AreaBarra = c.areaBarra;
    return c;
}

std::array<int32_t, 4> LerIsoladas(const tTela& t) {
    return {t.Int(kCamposIsoladas[0]), t.Int(kCamposIsoladas[1]), t.Int(kCamposIsoladas[2]),
            t.Int(kCamposIsoladas[3])};
}

tMomentos TensoesPosicoes(const tTela& t, const tCamposPosicoes& perdas, Real sigmaInicial) {
    tMomentos s{};
    for (std::size_t k = 1; k <= 7; ++k) s[k] = (1 - t.Num(perdas[k - 1]) / 100) * sigmaInicial;
    return s;
}

tForcasProtensao ForcasComPerdas(const tTela& t, const ProjectState& st, const tGruposCordoalhas& grupos,
                                 const tCamposPerdasFaces& perdas, Real sigmaI, Real sigmaS, Real Lpi,
                                 Real Lps) {
    const tMomentos sb = TensoesPosicoes(t, perdas[0], sigmaI);
    const tMomentos ss = TensoesPosicoes(t, perdas[1], sigmaS);
    return ForcasProtensao(grupos, sb, st.AreaBarra, Lpi, Lps, st.Vao, ss);
}

Real ProfundidadeDimens(const tModelo& m, int linha) {
    // The grid takes no typing and every text the start-up screen or the design puts in the
    // cell is a number, so an empty cell (a screen without its start-up texts, a cleared grid)
    // is the one text without a value: refused as the text it is, as a cell converted directly.
    if (m.tela.Celula("SGR_Dimens", 3, linha).empty()) throw ConversionError("");
    return ArredondarComoExibido(linha == 2 ? m.st.DReal : m.st.DLinhaReal, 2);
}

Real MomentoFrequenteMeioVao(const ProjectState& st, Real psi1) {
    return st.MomLaje[5] + st.MomPP[5] + st.MomCapa[5] + st.MomParede[5] + st.MomRevest[5] +
           psi1 * st.MomQmax[5];
}

GradeTensao GradeDoIndice(int g) {
    return g == 0 ? GradeTensao::Vazio : (g <= 2 ? GradeTensao::Combinacao1 : GradeTensao::Combinacao2);
}

tLimitesGrade LimitesTensao(const ProjectState& st, GradeTensao g) {
    // fct,m of the concrete at transfer (fck,j) and in service (fck), MPa -> kN/m².
    const Real fctmj = std::fabs(st.Fctmj) * 1000, fctm = std::fabs(st.Fctm) * 1000;
    switch (g) {
        case GradeTensao::Vazio:
            return {st.LimiteTracaoVazio, st.LimiteCompVazio, fctmj, st.Fckj * 1000};
        case GradeTensao::Combinacao2:
            return {st.LimiteTracaoComb2, st.LimiteCompServico, fctm, st.Fck * 1000};
        case GradeTensao::Combinacao1:
            break;
    }
    return {st.LimiteTracaoComb1, st.LimiteCompServico, fctm, st.Fck * 1000};
}

bool TensaoForaDosLimites(const tRegistroTensoes& r, int grade, int coluna, int fibra) {
    if (!r.completo || grade < 0 || grade >= 5 || coluna < 0 || coluna >= 7 || fibra < 0 || fibra > 1)
        return false;
    const tGradeTensoes& g = r.grades[static_cast<std::size_t>(grade)];
    const tLimitesGrade& l = r.limites[static_cast<std::size_t>(grade)];
    return ExcedeLimite((fibra == 0 ? g.sup : g.inf)[static_cast<std::size_t>(coluna)], l.tracao,
                        l.compressao);
}

int IndiceGradeTensao(const std::string& nome) {
    for (int g = 0; g < 5; ++g)
        if (nome == kGradesTensao[g]) return g;
    return -1;
}

namespace {

// Top fibre in row 0, bottom fibre in row 1, cell by cell (a fault keeps what came before).
void EscreverGrade(tTela& t, const char* nome, const tGradeTensoes& g) {
    for (int c = 0; c < 7; ++c)
        t.EscreverNumero(nome, c, 0, g.sup[static_cast<std::size_t>(c)], &FormatarInteiro);
    for (int c = 0; c < 7; ++c)
        t.EscreverNumero(nome, c, 1, g.inf[static_cast<std::size_t>(c)], &FormatarInteiro);
}

// The stiffness of the deflection at each load age (self-weight .. loss reference age) and the
// creep coefficients (prestress, then the same ages), in the order of tEntradaFlecha.
constexpr Campo kCamposInerciaFlecha[7] = {Campo::EDB_ImPP,     Campo::EDB_ImLaje,   Campo::EDB_ImCapa,
                                           Campo::EDB_ImParede, Campo::EDB_ImRevest, Campo::EDB_ImAcid,
                                           Campo::EDB_ImPerda};
constexpr Campo kCamposFluenciaFlecha[8] = {Campo::EDB_FluProt, Campo::EDB_FluPP,     Campo::EDB_FluLaje,
                                            Campo::EDB_FluCapa, Campo::EDB_FluParede, Campo::EDB_FluRevest,
                                            Campo::EDB_FluAcid, Campo::EDB_FluPerda};

std::string Abscissa(Real x) {
    return "(" + Fmt1(x) + "m)";
}

// A bar of the crack list as the step's record keeps it, judged against the limit wk (mm).
tBarraFissuracao BarraFissuracao(const tFissura& f, Real wk) {
    tBarraFissuracao b;
    b.ativa = f.tipoArmadura == 1;
    b.x_cm = f.x;
    b.y_cm = f.y;
    b.phi_mm = 10 * f.diametro;
    b.sigmaS_MPa = f.sigmaS;
    b.rhoR = f.taxaR;
    b.a_cm = f.a;
    b.b_cm = f.b;
    b.c_cm = f.c;
    b.d_cm = f.d;
    b.wk1_mm = f.wk1;
    b.wk2_mm = f.wk2;
    b.wk_mm = std::min(f.wk1, f.wk2);
    b.passa = !FissuraFalha(f, wk);
    return b;
}

void EscreverListaFissuras(tModelo& m, bool somenteErros) {
    m.tela.EscreverMemo("MMO_Fissura", LinhasFissuras(m.st.Fissuras, m.st.Parametros.Wk, somenteErros));
}

}  // namespace

bool PassoVerificar(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    m.resultados.tensoes = {};
    tRegistroTensoes reg;
    CordoalhasAtualizandoArea(m);
    const tCamadas& cam = m.Camadas();
    const tGruposCordoalhas grupos = GruposCordoalhas(cam, LerIsoladas(t));

    // Moments of the uniform loads at the ends of the two transfer lengths.
    const Real Lpi = t.Num(Campo::EDB_LRegularizacaoI);
    const Real Lps = t.Num(Campo::EDB_LRegularizacaoS);
    const std::pair<tMomentos*, Real> cargas[] = {{&st.MomPP, st.CargaPP},
                                                  {&st.MomQmax, st.CargaQmax},
                                                  {&st.MomQmin, st.CargaQmin},
                                                  {&st.MomG1, st.CargaG1},
                                                  {&st.MomG2, st.CargaG2}};
    for (const auto& [mom, q] : cargas) {
        (*mom)[PosicaoLpi] = MomentoCargaUniforme(q, st.Vao, Lpi);
        (*mom)[PosicaoLps] = MomentoCargaUniforme(q, st.Vao, Lps);
    }

    const Real sigmaI = t.Num(Campo::EDB_TensaoIniI);
    const Real sigmaS = t.Num(Campo::EDB_TensaoIniS);
    const tForcasProtensao fv =
        ForcasComPerdas(t, st, grupos, kCamposPerdaTransferencia, sigmaI, sigmaS, Lpi, Lps);

    tEntradaTensoes e;
    e.ei = ExcentricidadeAtivaInf(cam, st.YcgSimples()) / 100;
    e.es = ExcentricidadeAtivaSup(cam, st.YcgSimples()) / 100;
    e.AreaSimples = st.AreaSimples;
    e.WSupSimples = st.WSupSimples;
    e.WInfSimples = st.WInfSimples;
    e.WSupComposta = st.WSupComposta;
    e.WInfComposta = st.WInfComposta;
    e.MomPP = st.MomPP;
    e.MomG1 = st.MomG1;
    e.MomG2 = st.MomG2;
    e.MomQmax = st.MomQmax;
    e.MomQmin = st.MomQmin;
    e.PsiComb1 = st.PsiComb1;
    e.PsiComb2 = st.PsiComb2;

    e.vazio.Nb = fv.Nb;
    e.vazio.Nt = fv.Nt;
    reg.grades[0] = GradeTensoesVazio(e);
    EscreverGrade(t, kGradesTensao[0], reg.grades[0]);

    const tForcasProtensao fs = ForcasComPerdas(t, st, grupos, kCamposPerdaTotal, sigmaI, sigmaS, Lpi, Lps);
    e.servico.Nb = fs.Nb;
    e.servico.Nt = fs.Nt;
    // Each grid shown as soon as it is computed (a fault keeps the grids before it).
    const std::pair<const tMomentos*, Real> servico[4] = {{&e.MomQmax, e.PsiComb1},
                                                          {&e.MomQmin, e.PsiComb1},
                                                          {&e.MomQmax, e.PsiComb2},
                                                          {&e.MomQmin, e.PsiComb2}};
    for (std::size_t g = 1; g < 5; ++g) {
        reg.grades[g] = GradeTensoesServico(e, *servico[g - 1].first, servico[g - 1].second);
        EscreverGrade(t, kGradesTensao[g], reg.grades[g]);
    }

    for (int k = 1; k <= 5; ++k) reg.abscissa_m[static_cast<std::size_t>(k - 1)] = k * st.Vao / 10;
    reg.abscissa_m[5] = Lpi;
    reg.abscissa_m[6] = Lps;
    for (int k = 1; k <= 5; ++k)
        t.Escrever("LBL_RDS" + std::to_string(k), Abscissa(reg.abscissa_m[static_cast<std::size_t>(k - 1)]));
    t.Escrever("LBL_RDSLi", Abscissa(Lpi));
    t.Escrever("LBL_RDSLs", Abscissa(Lps));
    for (std::size_t g = 0; g < 5; ++g)
        reg.limites[g] = LimitesTensao(st, GradeDoIndice(static_cast<int>(g)));
    reg.vao_m = st.Vao;
    reg.completo = true;
    m.resultados.tensoes = reg;
    return true;
}

namespace {

// What the crack widths are computed from: the cracked section at mid-span and its loads.
struct tDadosFissuracao {
    Real d_cm = 0, dLinha_cm = 0;  // of the bending design, as displayed
    tEstadioII ii;
    tEntradaFissuras e;
};

// Reads and computes the crack step's data on the layers `cam`; false when the cracked
// section has no neutral axis (no cracked inertia, no crack width).
bool DadosFissuracao(const tModelo& m, const tCamadas& cam, tDadosFissuracao& x) {
    const tTela& t = m.tela;
    const ProjectState& st = m.st;
    x.d_cm = ProfundidadeDimens(m, 2) * 100;
    x.dLinha_cm = ProfundidadeDimens(m, 3) * 100;
    const Real Lpi = t.Num(Campo::EDB_LRegularizacaoI);
    const Real Lps = t.Num(Campo::EDB_LRegularizacaoS);
    const Real sigmaI = t.Num(Campo::EDB_TensaoIniI);
    const Real sigmaS = t.Num(Campo::EDB_TensaoIniS);
    const Real eta1 = t.Num(Campo::EDB_Eta1);
    const Real psi1 = t.Num(Campo::EDB_psi1);
    const tForcasProtensao f = ForcasComPerdas(t, st, GruposCordoalhas(cam, LerIsoladas(t)),
                                               kCamposPerdaTotal, sigmaI, sigmaS, Lpi, Lps);

    const auto [apInf, apSup] = AreaAtivaCamadas(cam);
    const auto [asInf, asSup] = AreaPassivaCamadas(cam);
    x.ii = LinhaNeutraEstadioII(st.Concretos, x.d_cm, x.dLinha_cm, apInf, apSup, asInf, asSup,
                                st.Parametros.EDEp, st.Parametros.EDEs);
    if (!x.ii.encontrada) return false;

    tEntradaFissuras& e = x.e;
    e.Pinf = f.Nb[5];
    e.Psup = f.Nt[5];
    e.AreaSimples = st.AreaSimples;
    e.e = ExcentricidadeAtivaInf(cam, st.YcgSimples()) / 100;
    e.InerciaSimples = st.InerciaSimples;
    e.InerciaII = x.ii.III;
    e.XII = x.ii.x;
    e.AlturaComposta = st.AlturaComposta;
    e.EtaAtiva = eta1;
    e.EtaPassiva = st.Parametros.EtaS;
    e.Ep = st.Parametros.EDEp;
    e.Es = st.Parametros.EDEs;
    e.Ecs = st.Datas.DEcsPerda;
    e.LarguraInfCm = st.LarguraInfCm;
    e.Fck = st.Fck;
    e.Mfreq = MomentoFrequenteMeioVao(st, psi1);
    return true;
}

void RegistrarDados(tRegistroFissuracao& reg, const tDadosFissuracao& x) {
    const tEntradaFissuras& e = x.e;
    reg.temDados = true;
    reg.eta1Ativa = e.EtaAtiva;
    reg.eta1Passiva = e.EtaPassiva;
    reg.Es_MPa = e.Es;
    reg.Ep_MPa = e.Ep;
    reg.Ecs_MPa = e.Ecs;
    reg.fctm_MPa = FctmFissuracao(e.Fck);
    reg.Pinf_kN = e.Pinf;
    reg.Psup_kN = e.Psup;
    reg.Mfreq_kNm = e.Mfreq;
    reg.Mdescompressao_kNm = MomentoDescompressao(e);
    reg.xII_cm = x.ii.x;
    reg.III_m4 = x.ii.III;
    reg.d_cm = x.d_cm;
    reg.dLinha_cm = x.dLinha_cm;
}

void RegistrarBarras(tRegistroFissuracao& reg, const tFissuracao& lista) {
    for (const tFissura& b : lista) reg.barras.push_back(BarraFissuracao(b, reg.wkLimite_mm));
    reg.completo = true;
}

}  // namespace

bool PassoFissuracao(tModelo& m) {
    m.resultados.fissuracao = {};
    CordoalhasAtualizandoArea(m);
    const tCamadas& cam = m.Camadas();
    tDadosFissuracao x;
    if (!DadosFissuracao(m, cam, x)) {
        // Without a cracked inertia there is no crack width: the previous list stays.
        m.tela.Mensagem(MsgSemLinhaNeutra);
        return false;
    }
    m.st.Fissuras = CalcularFissuras(cam, x.e);

    tRegistroFissuracao& reg = m.resultados.fissuracao;
    reg.wkLimite_mm = m.st.Parametros.Wk;
    RegistrarDados(reg, x);
    RegistrarBarras(reg, m.st.Fissuras);
    EscreverListaFissuras(m, true);
    return true;
}

void RegistrarFissurasDoArquivo(tModelo& m) {
    // The data as the project stands at the open, silently: the saved list is the result either
    // way, so a value that does not read or compute only leaves the data out.
    tRegistroFissuracao reg;
    try {
        tDadosFissuracao x;
        if (DadosFissuracao(m, m.Camadas(), x)) RegistrarDados(reg, x);
    } catch (const ConversionError&) {
        reg = {};
    } catch (const ArithmeticError&) {
        reg = {};
    }
    reg.barrasDoArquivo = true;
    reg.wkLimite_mm = m.st.Parametros.Wk;
    RegistrarBarras(reg, m.st.Fissuras);
    m.resultados.fissuracao = std::move(reg);
}

void ReacaoFissCompleta(tModelo& m) {
    EscreverListaFissuras(m, false);
}

void ReacaoFissErros(tModelo& m) {
    EscreverListaFissuras(m, true);
}

void ReacaoCorrigirFissura(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    const int32_t indice = t.Int("EDB_indice");
    const std::string aviso = MensagemCorrecaoFissura(st.Fissuras, indice, st.Parametros.Wk);
    if (!aviso.empty()) {
        t.Mensagem(aviso);
        return;
    }
    const std::size_t i = static_cast<std::size_t>(indice - 1);
    tFissura barra = st.Fissuras[i];
    barra.a = t.Num("EDB_a");
    barra.b = t.Num("EDB_b");
    barra.c = t.Num("EDB_c");
    barra.d = t.Num("EDB_d");
    const Real eta1 = t.Num(Campo::EDB_Eta1);
    // Stored only when the recomputation succeeds: a failed one leaves the bar whole.
    st.Fissuras[i] =
        RecalcularFissura(barra, st.Parametros.EDEs, st.Parametros.EDEp, st.Parametros.EtaS, eta1);
    // The record follows the list it was made from (a list kept by a failed run has no record).
    tRegistroFissuracao& reg = m.resultados.fissuracao;
    if (reg.completo && i < reg.barras.size())
        reg.barras[i] = BarraFissuracao(st.Fissuras[i], reg.wkLimite_mm);
    EscreverListaFissuras(m, true);
}

bool PassoFlecha(tModelo& m) {
    tTela& t = m.tela;
    const ProjectState& st = m.st;
    m.resultados.flecha = {};
    const std::string g = "SGR_Flecha";
    // A run that fails shows no numbers of an earlier run beside its inputs.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 3; ++c) t.EscreverCelula(g, c, r, std::string());
    t.EscreverCelula(g, 3, 9, std::string());
    // Values out of their domain stop the step by name, the table left empty likewise.
    if (!ValidarParametrosPositivos(t, m.st.Parametros, {Campo::FRM_EdDados_EDB_EDLimFle}) ||
        !ValidarDatasPositivas(t, m.st.Datas,
                               {Campo::FRM_DatasCoef_EDB_DEcsPP, Campo::FRM_DatasCoef_EDB_DEcsLaje,
                                Campo::FRM_DatasCoef_EDB_DEcsCapa, Campo::FRM_DatasCoef_EDB_DEcsParede,
                                Campo::FRM_DatasCoef_EDB_DEcsRevest, Campo::FRM_DatasCoef_EDB_DEcsAcid,
                                Campo::FRM_DatasCoef_EDB_DEcsPerda}))
        return false;
    for (const Campo c : kCamposInerciaFlecha)
        if (!ExigirPositivo(t, c)) return false;

    const tCamadas& cam = m.Camadas();
    const tCordoalhas cord = ContarCordoalhas(cam);
    tEntradaFlecha e;
    e.nb = cord.nb;
    e.nt = cord.nt;
    e.AreaBarra = cord.areaBarra;
    for (std::size_t k = 1; k <= 4; ++k) e.S[k] = t.Num(kCamposIsoladas[k - 1]);
    e.Psi2 = t.Num(Campo::EDB_psi2);
    e.SigmaIniInf = t.Num(Campo::EDB_TensaoIniI);
    e.SigmaIniSup = t.Num(Campo::EDB_TensaoIniS);
    e.eb = ExcentricidadeAtivaInf(cam, st.YcgSimples()) / 100;
    e.et = ExcentricidadeAtivaSup(cam, st.YcgSimples()) / 100;
    e.Lpi = t.Num(Campo::EDB_LRegularizacaoI);
    e.Lps = t.Num(Campo::EDB_LRegularizacaoS);
    for (std::size_t i = 0; i < 7; ++i) e.Inercia[i] = t.Num(kCamposInerciaFlecha[i]);
    for (std::size_t i = 0; i < 8; ++i) e.Fluencia[i] = t.Num(kCamposFluenciaFlecha[i]);
    e.PerdaProtInf = t.Num(Campo::EDB_DPprotI);
    e.PerdaProtSup = t.Num(Campo::EDB_DPprotS);
    for (std::size_t k = 1; k <= 5; ++k) e.PerdaTotalInf[k] = t.Num(kCamposPerdaTotal[0][k - 1]);
    e.PerdaTotalSup1 = t.Num(Campo::EDB_PTDifS1);
    e.Vao = st.Vao;
    e.CargaPP = st.CargaPP;
    e.CargaLaje = st.CargaLaje;
    e.CargaCapa = st.CargaCapa;
    e.CargaParede = st.CargaParede;
    e.CargaRevest = st.CargaRevest;
    e.CargaQmax = st.CargaQmax;
    const tDatasCoef& dt = st.Datas;
    e.Ecs = {dt.DEcsPP, dt.DEcsLaje, dt.DEcsCapa, dt.DEcsParede, dt.DEcsRevest, dt.DEcsAcid, dt.DEcsPerda};
    e.Ajuste = t.Marcado(Campo::FRM_EdDados_CBX_AjusteFlecha);
    e.LimFlecha = st.Parametros.EDLimFle;

    const tResultadoFlecha r = CalcularFlechas(e);
    for (int i = 0; i < 8; ++i) {
        const tLinhaFlecha& l = r.linhas[static_cast<std::size_t>(i)];
        t.EscreverNumero(g, 1, i + 1, l.imediata, &Fmt1);
        t.EscreverNumero(g, 2, i + 1, l.fluencia, &Fmt1);
        t.EscreverNumero(g, 3, i + 1, l.soma, &Fmt1);
    }
    t.EscreverNumero(g, 3, 9, r.norma, &Fmt1);
    for (std::size_t i = 0; i < 8; ++i)
        m.resultados.flecha.acoes[i] = {r.linhas[i].imediata, r.linhas[i].fluencia, r.linhas[i].soma};
    m.resultados.flecha.limite_mm = r.norma;
    m.resultados.flecha.divisorLimite = st.Parametros.EDLimFle;
    m.resultados.flecha.vao_m = st.Vao;
    m.resultados.flecha.completo = true;
    return true;
}

}  // namespace vantora
