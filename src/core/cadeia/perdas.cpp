#include "cadeia/perdas.h"

#include "cadeia/transferencia.h"
#include "cadeia/validacao.h"
#include "cadeia/verificacoes.h"
#include "losses/calculo.h"
#include "reinforcement/camadas.h"

namespace vantora {

namespace {

// Stiffness and cracking moment at the ages of CalcularRigidez, in its order.
constexpr Campo kInercia[NumIdadesRigidez] = {Campo::EDB_ImPP,     Campo::EDB_ImLaje,   Campo::EDB_ImCapa,
                                              Campo::EDB_ImParede, Campo::EDB_ImRevest, Campo::EDB_ImAcid,
                                              Campo::EDB_ImPerda};
constexpr Campo kMomentoFissuracao[NumIdadesRigidez] = {
    Campo::EDB_MrPP,     Campo::EDB_MrLaje, Campo::EDB_MrCapa, Campo::EDB_MrParede,
    Campo::EDB_MrRevest, Campo::EDB_MrAcid, Campo::EDB_MrPerda};
// Creep coefficients in the order of tResultadoPerdas::phi.
constexpr Campo kFluencia[8] = {Campo::EDB_FluProt, Campo::EDB_FluPP,     Campo::EDB_FluLaje,
                                Campo::EDB_FluCapa, Campo::EDB_FluParede, Campo::EDB_FluRevest,
                                Campo::EDB_FluAcid, Campo::EDB_FluPerda};

// The inputs of one concrete (precast or cast in place) on the losses tab.
struct tCamposConcreto {
    Campo slump, tMedia, umidade, uAr, ac, cimento;
};
constexpr tCamposConcreto kConcretoPreMoldado{Campo::EDB_PMSlump,   Campo::EDB_PMTMedia,
                                              Campo::EDB_PMUmidade, Campo::EDB_PMUAr,
                                              Campo::EDB_PMAc,      Campo::FRM_DatasCoef_CBX_PMCimento};
constexpr tCamposConcreto kConcretoInLoco{Campo::EDB_ILSlump,   Campo::EDB_ILTMedia,
                                          Campo::EDB_ILUmidade, Campo::EDB_ILUAr,
                                          Campo::EDB_ILAc,      Campo::FRM_DatasCoef_CBX_ILCimento};

tEntradaPerdas LerEntrada(const tModelo& m) {
    const tTela& t = m.tela;
    const ProjectState& st = m.st;
    tEntradaPerdas e;
    e.camadas = m.Camadas();
    for (int k = 0; k < 4; ++k)
        e.isoladas[static_cast<std::size_t>(k)] = t.Int(kCamposIsoladas[static_cast<std::size_t>(k)]);
    e.areaBarraAnterior = st.AreaBarra;
    e.Vao = st.Vao;
    e.Lpi = t.Num(Campo::EDB_LRegularizacaoI);
    e.Lps = t.Num(Campo::EDB_LRegularizacaoS);
    e.fck = t.Num(Campo::EDB_fck);
    e.fckCapa = st.FckCapa;
    e.Lpista = t.Num(Campo::EDB_CPista);
    e.DeltaL = t.Num(Campo::EDB_DeltaL);
    const auto concreto = [&t](const tCamposConcreto& f) {
        tConcretoPerdas c;
        c.slump = t.Num(f.slump);
        c.T = t.Num(f.tMedia);
        c.U = t.Num(f.umidade);
        c.uar = t.Num(f.uAr);
        c.Ac = t.Num(f.ac);
        c.cimento = t.Texto(f.cimento);
        return c;
    };
    e.pre = concreto(kConcretoPreMoldado);
    e.il = concreto(kConcretoInLoco);
    e.EpAncoragem = t.Num(Campo::FRM_EdDados_EDB_EDEp);  // the dialog's live text
    e.alfaPi = t.Num(Campo::EDB_AlfaP1);
    e.alfaPf = t.Num(Campo::EDB_AlfaP2);
    e.sigmaIb = t.Num(Campo::EDB_TensaoIniI);
    // The top stress is only read when there are top strands.
    if (AreaAtivaCamadas(e.camadas).second > 0) e.sigmaItTexto = t.Num(Campo::EDB_TensaoIniS);
    e.psi2 = t.Num(Campo::EDB_psi2);
    e.AreaSimples = st.AreaSimples;
    e.InerciaSimples = st.InerciaSimples;
    e.InerciaComposta = st.InerciaComposta;
    e.YcgSimples = st.YcgSimples();
    e.YcgComposta = st.YcgComposta;
    e.cargas = {st.CargaPP,   st.CargaLaje, st.CargaCapa, st.CargaParede, st.CargaRevest,
                st.CargaQmax, st.CargaQmin, st.CargaG1,   st.CargaG2};
    e.momentos = {st.MomPP,   st.MomLaje, st.MomCapa, st.MomParede, st.MomRevest,
                  st.MomQmax, st.MomQmin, st.MomG1,   st.MomG2};
    e.par = st.Parametros;
    e.datas = st.Datas;
    return e;
}

void GuardarMomentos(ProjectState& st, const std::array<tMomentos, NumCargas>& m) {
    tMomentos* tabelas[NumCargas] = {&st.MomPP,   &st.MomLaje, &st.MomCapa, &st.MomParede, &st.MomRevest,
                                     &st.MomQmax, &st.MomQmin, &st.MomG1,   &st.MomG2};
    for (std::size_t c = 0; c < NumCargas; ++c) {
        (*tabelas[c])[PosicaoLpi] = m[c][PosicaoLpi];
        (*tabelas[c])[PosicaoLps] = m[c][PosicaoLps];
    }
}

// The record of one face, from the run's results (the top face of a beam without top strands
// is left empty).
tPerdasFace Face(const tResultadoPerdas& r, bool inferior) {
    tPerdasFace f;
    if (!inferior && r.semSup) {
        f.semCordoalhas = true;
        return f;
    }
    const auto copia = [](const tMomentos& v) {
        std::array<Real, 7> a{};
        for (std::size_t k = 0; k < 7; ++k) a[k] = v[k + 1];
        return a;
    };
    f.sigmaInicial_MPa = inferior ? r.sigmaIb : r.sigmaIt;
    f.relaxacaoInicial_MPa = inferior ? r.relIniB : r.relIniT;
    f.encurtamento_MPa = copia(inferior ? r.esB : r.esT);
    f.totalImediatas_MPa = copia(inferior ? r.totIniB : r.totIniT);
    f.fluencia_MPa = copia(inferior ? r.fluB : r.fluT);
    f.relaxacaoFinal_MPa = copia(inferior ? r.relFinB : r.relFinT);
    f.total_MPa = copia(inferior ? r.totDifB : r.totDifT);
    f.simultaneas_MPa = copia(inferior ? r.simB : r.simT);
    f.imediatasPct = copia(inferior ? r.pctImedB : r.pctImedT);
    f.totalPct = copia(inferior ? r.pctDifB : r.pctDifT);
    const tPerdasIdade& q = inferior ? r.idadeB : r.idadeT;
    f.porIdadePct = {q.prot, q.pp, q.idades[0], q.idades[1], q.idades[2], q.idades[3], q.idades[4]};
    return f;
}

void EscreverGrades(tTela& t, const tRegistroPerdas& p, std::size_t face) {
    const std::string ini = kGradesPerdas[face][0];
    const std::string dif = kGradesPerdas[face][1];
    const bool vazio = p.faces[face].semCordoalhas;  // no top strands: "-" instead of numbers
    const auto linha = [&](const std::string& g, int r, bool imediatas, std::size_t l) {
        const std::array<Real, 7> v = LinhaPerdas(p, face, imediatas, l);
        for (int k = 1; k <= 7; ++k) {
            if (vazio)
                t.EscreverCelula(g, k, r, "-");
            else
                t.EscreverNumero(g, k, r, v[static_cast<std::size_t>(k - 1)], &FormatarInteiro);
        }
    };
    for (std::size_t l = 0; l < 4; ++l) linha(ini, static_cast<int>(l) + 1, true, l);
    for (std::size_t l = 0; l < 5; ++l) linha(dif, static_cast<int>(l), false, l);
}

void EscreverPercentuais(tTela& t, const tPerdasFace& f, std::size_t face) {
    const bool vazio = f.semCordoalhas;
    for (std::size_t k = 0; k < 7; ++k) {
        t.Escrever(kPerdaImediata[face][k], vazio ? std::string() : Fmt1(f.imediatasPct[k]));
        t.Escrever(kPerdaDiferida[face][k], vazio ? std::string() : Fmt1(f.totalPct[k]));
        t.Escrever(kPerdaIdade[face][k], vazio ? std::string() : Fmt1(f.porIdadePct[k]));
    }
}

tEntradaRigidez LerEntradaRigidez(const tModelo& m, const tResultadoPerdas& r, const tEntradaPerdas& e) {
    const tTela& t = m.tela;
    const ProjectState& st = m.st;
    tEntradaRigidez g;
    g.sigmaIb = t.Num(Campo::EDB_TensaoIniI);
    g.sigmaIt = t.Num(Campo::EDB_TensaoIniS);
    g.d = 100 * ProfundidadeDimens(m, 2);   // "d,real", cm
    g.dl = 100 * ProfundidadeDimens(m, 3);  // "d',real", cm
    g.concretos = st.Concretos;
    g.Apb = r.Apb;
    g.Apt = r.Apt;
    g.Asb = r.Asb;
    g.Ast = r.Ast;
    g.Ep = st.Parametros.EDEp;
    g.Es = st.Parametros.EDEs;
    g.pctB = r.idadeB;
    g.pctT = r.idadeT;
    g.sigmaB = r.sigmaB;
    g.sigmaT = r.sigmaT;
    g.grupos = r.grupos;
    g.areaBarra = r.areaBarra;
    g.Lpi = e.Lpi;
    g.Lps = e.Lps;
    g.Vao = e.Vao;
    g.momentosS5 = {st.MomPP[5],     st.MomLaje[5],   st.MomCapa[5],
                    st.MomParede[5], st.MomRevest[5], st.MomQmax[5]};
    const tDatasCoef& d = st.Datas;
    g.fckj = {d.DfcPP, d.DfcLaje, d.DfcCapa, d.DfcParede, d.DfcRevest, d.DfcAcid, d.DfcPerda};
    g.eb = r.eb;
    g.et = r.et;
    g.alfa1 = st.Parametros.EDSecaoForma;
    g.alfa2 = st.Parametros.EDSecaoForma2;
    g.AreaSimples = st.AreaSimples;
    g.WInfSimples = st.WInfSimples;
    g.WInfComposta = st.WInfComposta;
    g.InerciaSimples = st.InerciaSimples;
    g.InerciaComposta = st.InerciaComposta;
    return g;
}

}  // namespace

bool PassoPerdas(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    const tAviso aviso = [&t](const std::string& msg) { t.Mensagem(msg); };
    m.resultados.perdas = {};

    const tEntradaPerdas e = LerEntrada(m);
    if (!ValidarCamadas(t, e.camadas, m.legendas, st, m.tipoSecao)) return false;
    // The cement coefficients s enter the strength growth, α1 and α2 the cracking moments.
    if (!ValidarParametrosPositivos(
            t, st.Parametros,
            {Campo::FRM_EdDados_EDB_TInf, Campo::FRM_EdDados_EDB_Fc1, Campo::FRM_EdDados_EDB_Fc2,
             Campo::FRM_EdDados_EDB_Fc3, Campo::FRM_EdDados_EDB_EDEp, Campo::FRM_EdDados_EDB_S1,
             Campo::FRM_EdDados_EDB_S2, Campo::FRM_EdDados_EDB_S3, Campo::FRM_EdDados_EDB_EDSecaoForma,
             Campo::FRM_EdDados_EDB_EDSecaoForma2}) ||
        !ValidarDatasCoef(t, st.Datas, t.Marcado(Campo::CBX_Composta)))
        return false;
    if (!ValidarOrdemDatas(t, st.Datas, st.Parametros.TInf, t.Marcado(Campo::CBX_Composta))) return false;
    // The moduli the losses divide by: Ep/Eci at every load age scales the creep of the
    // prestress itself, so each precast row counts even when its own load is zero; and the
    // secant modulus of each concrete piece of the cracked section that has a size (the
    // cast-in-place pieces have none without a topping, and their rows may hold 0).
    if (!ValidarDatasPositivas(t, st.Datas,
                               {Campo::FRM_DatasCoef_EDB_DEciLaje, Campo::FRM_DatasCoef_EDB_DEciCapa,
                                Campo::FRM_DatasCoef_EDB_DEciParede, Campo::FRM_DatasCoef_EDB_DEciRevest,
                                Campo::FRM_DatasCoef_EDB_DEciAcid}))
        return false;
    for (std::size_t i = 0; i < st.Concretos.size(); ++i) {
        const tConcreto& c = st.Concretos[i];
        const Campo campo = i < 2 ? Campo::FRM_DatasCoef_EDB_DEcsPerda1 : Campo::FRM_DatasCoef_EDB_DEcsPerda;
        if (c.b > 0 && c.h > 0 && !ExigirValorPositivo(t, campo, c.ecs)) return false;
    }
    // Relative humidity is a percentage; the cast-in-place concrete counts only with a topping.
    if (!ExigirFaixa(t, Campo::EDB_PMUmidade, 0, 100)) return false;
    if (t.Marcado(Campo::CBX_Composta) && !ExigirFaixa(t, Campo::EDB_ILUmidade, 0, 100)) return false;
    // Shrinkage and creep divide by the notional size (area over perimeter in contact with air).
    for (const Campo n : {Campo::EDB_PMUAr, Campo::EDB_PMAc})
        if (!ExigirPositivo(t, n)) return false;
    // Without a topping the cast-in-place values may be 0, never negative.
    const bool composta = t.Marcado(Campo::CBX_Composta);
    for (const Campo n : {Campo::EDB_ILUAr, Campo::EDB_ILAc})
        if (!(composta ? ExigirPositivo(t, n) : ExigirNaoNegativo(t, n))) return false;
    // Transfer lengths are lengths along the beam.
    for (const Campo n : {Campo::EDB_LRegularizacaoI, Campo::EDB_LRegularizacaoS})
        if (!ExigirNaoNegativo(t, n)) return false;
    // The initial stresses of the strands there are.
    const auto areas = AreaAtivaCamadas(e.camadas);
    if (areas.first > 0 && !ExigirPositivo(t, Campo::EDB_TensaoIniI)) return false;
    if (areas.second > 0 && !ExigirPositivo(t, Campo::EDB_TensaoIniS)) return false;
    const tResultadoPerdas r = CalcularPerdas(e, aviso);
    if (!r.concluido) return false;

    st.AreaBarra = r.areaBarra;
    GuardarMomentos(st, r.momentos);
    tRegistroPerdas p;
    p.vao_m = e.Vao;
    for (int32_t k = 1; k <= 7; ++k)
        p.abscissa_m[static_cast<std::size_t>(k - 1)] = AbscissaPosicao(k, e.Vao, e.Lpi, e.Lps);
    p.Lpi_m = e.Lpi;
    p.Lps_m = e.Lps;
    p.comprimentoPista_m = e.Lpista;
    p.acomodacao_mm = e.DeltaL;
    p.Ep_MPa = e.EpAncoragem;
    p.alfaPi = e.alfaPi;
    p.alfaPf = e.alfaPf;
    p.ancoragem_MPa = r.ancoragem;
    p.retracao_MPa = r.retracao;
    p.faces = {Face(r, true), Face(r, false)};
    p.phi = r.phi;
    for (std::size_t face = 0; face < 2; ++face) EscreverGrades(t, p, face);
    for (std::size_t face = 0; face < 2; ++face) EscreverPercentuais(t, p.faces[face], face);
    for (std::size_t i = 0; i < 8; ++i) t.Escrever(kFluencia[i], Fmt3(p.phi[i]));

    const tResultadoRigidez k = CalcularRigidez(LerEntradaRigidez(m, r, e), aviso);
    static_assert(NumIdadesRigidez == 7, "tRegistroPerdas holds seven stiffness ages");
    p.inercia_m4 = k.inercia;
    p.momentoFissuracao_kNm = k.Mr;
    p.momentoAtuante_kNm = k.Ma;
    p.fissurada = k.fissurada;
    for (std::size_t a = 0; a < NumIdadesRigidez; ++a) {
        t.Escrever(kInercia[a], Fmt7(p.inercia_m4[a]));
        t.Escrever(kMomentoFissuracao[a], Fmt1(p.momentoFissuracao_kNm[a]));
        t.Escrever("LBL_Fissura" + std::to_string(a + 1), p.fissurada[a] ? "S" : "N");
    }
    p.completo = true;
    m.resultados.perdas = p;
    return true;
}

std::array<Real, 7> LinhaPerdas(const tRegistroPerdas& p, std::size_t face, bool imediatas,
                                std::size_t linha) {
    const tPerdasFace& f = p.faces[face];
    std::array<Real, 7> igual{};  // a loss the same at every section
    if (imediatas) {
        switch (linha) {
            case 0:
                igual.fill(p.ancoragem_MPa);
                return igual;
            case 1:
                igual.fill(f.relaxacaoInicial_MPa);
                return igual;
            case 2:
                return f.encurtamento_MPa;
            default:
                return f.totalImediatas_MPa;
        }
    }
    switch (linha) {
        case 0:
            igual.fill(p.retracao_MPa);
            return igual;
        case 1:
            return f.fluencia_MPa;
        case 2:
            return f.relaxacaoFinal_MPa;
        case 3:
            return f.total_MPa;
        default:
            return f.simultaneas_MPa;
    }
}

}  // namespace vantora
