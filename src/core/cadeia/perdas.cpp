#include "cadeia/perdas.h"

#include "cadeia/validacao.h"
#include "losses/calculo.h"
#include "reinforcement/camadas.h"

namespace vantora {

namespace {

const char* const SufixosIdades[5] = {"laje", "capa", "parede", "revest", "acid"};
const char* const SufixosRigidez[NumIdadesRigidez] = {"PP",     "Laje", "Capa", "Parede",
                                                      "Revest", "Acid", "Perda"};
const char* const SufixosFluencia[8] = {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"};

tEntradaPerdas LerEntrada(const tModelo& m) {
    const tTela& t = m.tela;
    const ProjectState& st = m.st;
    tEntradaPerdas e;
    e.camadas = m.Camadas();
    for (int k = 0; k < 4; ++k)
        e.isoladas[static_cast<std::size_t>(k)] = t.Int("EDB_S" + std::to_string(k + 1));
    e.areaBarraAnterior = st.AreaBarra;
    e.Vao = st.Vao;
    e.Lpi = t.Num("EDB_LRegularizacaoI");
    e.Lps = t.Num("EDB_LRegularizacaoS");
    e.fck = t.Num("EDB_fck");
    e.fckCapa = st.FckCapa;
    e.Lpista = t.Num("EDB_CPista");
    e.DeltaL = t.Num("EDB_DeltaL");
    const auto concreto = [&t](const std::string& p, const char* cimento) {
        tConcretoPerdas c;
        c.slump = t.Num("EDB_" + p + "Slump");
        c.T = t.Num("EDB_" + p + "TMedia");
        c.U = t.Num("EDB_" + p + "Umidade");
        c.uar = t.Num("EDB_" + p + "UAr");
        c.Ac = t.Num("EDB_" + p + "Ac");
        c.cimento = t.Texto(cimento);
        return c;
    };
    e.pre = concreto("PM", "FRM_DatasCoef.CBX_PMCimento");
    e.il = concreto("IL", "FRM_DatasCoef.CBX_ILCimento");
    e.EpAncoragem = t.Num("FRM_EdDados.EDB_EDEp");  // the dialog's live text
    e.alfaPi = t.Num("EDB_AlfaP1");
    e.alfaPf = t.Num("EDB_AlfaP2");
    e.sigmaIb = t.Num("EDB_TensaoIniI");
    // The top stress is only read when there are top strands.
    if (AreaAtivaCamadas(e.camadas).second > 0) e.sigmaItTexto = t.Num("EDB_TensaoIniS");
    e.psi2 = t.Num("EDB_psi2");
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

void LinhaGrade(tTela& t, const std::string& g, int r, const tMomentos& v) {
    for (int k = 1; k <= 7; ++k) t.EscreverNumero(g, k, r, v[static_cast<std::size_t>(k)], &FormatarInteiro);
}
void LinhaGrade(tTela& t, const std::string& g, int r, Real v) {
    for (int k = 1; k <= 7; ++k) t.EscreverNumero(g, k, r, v, &FormatarInteiro);
}

void EscreverGrades(tTela& t, const tResultadoPerdas& r, bool inferior) {
    const std::string s = inferior ? "Inf" : "Sup";
    const std::string ini = "SGR_Per" + s + "Ini";
    const std::string dif = "SGR_Per" + s + "Dif";
    if (!inferior && r.semSup) {  // no top strands: "-" instead of numbers
        for (int k = 1; k <= 7; ++k) {
            for (int l = 1; l <= 4; ++l) t.EscreverCelula(ini, k, l, "-");
            for (int l = 0; l <= 4; ++l) t.EscreverCelula(dif, k, l, "-");
        }
        return;
    }
    LinhaGrade(t, ini, 1, r.ancoragem);
    LinhaGrade(t, ini, 2, inferior ? r.relIniB : r.relIniT);
    LinhaGrade(t, ini, 3, inferior ? r.esB : r.esT);
    LinhaGrade(t, ini, 4, inferior ? r.totIniB : r.totIniT);
    LinhaGrade(t, dif, 0, r.retracao);
    LinhaGrade(t, dif, 1, inferior ? r.fluB : r.fluT);
    LinhaGrade(t, dif, 2, inferior ? r.relFinB : r.relFinT);
    LinhaGrade(t, dif, 3, inferior ? r.totDifB : r.totDifT);
    LinhaGrade(t, dif, 4, inferior ? r.simB : r.simT);
}

void EscreverPercentuais(tTela& t, const tResultadoPerdas& r, bool inferior) {
    const std::string s = inferior ? "I" : "S";
    const bool vazio = !inferior && r.semSup;
    for (std::size_t k = 1; k <= 7; ++k) {
        const std::string n = s + std::to_string(k);
        t.Escrever("EDB_PTImed" + n, vazio ? std::string() : Fmt1(inferior ? r.pctImedB[k] : r.pctImedT[k]));
        t.Escrever("EDB_PTDif" + n, vazio ? std::string() : Fmt1(inferior ? r.pctDifB[k] : r.pctDifT[k]));
    }
    const tPerdasIdade& q = inferior ? r.idadeB : r.idadeT;
    const auto campo = [&](const char* sufixo, Real v) {
        t.Escrever("EDB_DP" + std::string(sufixo) + s, vazio ? std::string() : Fmt1(v));
    };
    campo("prot", q.prot);
    campo("pp", q.pp);
    for (std::size_t j = 0; j < 5; ++j) campo(SufixosIdades[j], q.idades[j]);
}

// d and d' of the bending design as its grid shows them (two decimals), in cm. Before any
// design the cells are empty and the step fails on that text, as it always has.
Real ProfundidadeExibida(const tTela& t, int linha, Real valor) {
    ConverterNumero(t.Celula("SGR_Dimens", 3, linha));
    return 100 * ArredondarComoExibido(valor, 2);  // m -> cm
}

tEntradaRigidez LerEntradaRigidez(const tModelo& m, const tResultadoPerdas& r, const tEntradaPerdas& e) {
    const tTela& t = m.tela;
    const ProjectState& st = m.st;
    tEntradaRigidez g;
    g.sigmaIb = t.Num("EDB_TensaoIniI");
    g.sigmaIt = t.Num("EDB_TensaoIniS");
    g.d = ProfundidadeExibida(t, 2, st.DReal);        // "d,real"
    g.dl = ProfundidadeExibida(t, 3, st.DLinhaReal);  // "d',real"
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

    const tEntradaPerdas e = LerEntrada(m);
    if (!ValidarCamadas(t, e.camadas, m.legendas, st, m.tipoSecao)) return false;
    // The cement coefficients s enter the strength growth, α1 and α2 the cracking moments.
    if (!ValidarParametrosPositivos(t, st.Parametros,
                                    {"EDB_TInf", "EDB_Fc1", "EDB_Fc2", "EDB_Fc3", "EDB_EDEp", "EDB_S1",
                                     "EDB_S2", "EDB_S3", "EDB_EDSecaoForma", "EDB_EDSecaoForma2"}) ||
        !ValidarDatasCoef(t, st.Datas, t.Marcado("CBX_Composta")))
        return false;
    if (!ValidarOrdemDatas(t, st.Datas, st.Parametros.TInf, t.Marcado("CBX_Composta"))) return false;
    // The moduli the losses divide by: Ep/Eci at every load age scales the creep of the
    // prestress itself, so each precast row counts even when its own load is zero; and the
    // secant modulus of each concrete piece of the cracked section that has a size (the
    // cast-in-place pieces have none without a topping, and their rows may hold 0).
    if (!ValidarDatasPositivas(
            t, st.Datas,
            {"EDB_DEciLaje", "EDB_DEciCapa", "EDB_DEciParede", "EDB_DEciRevest", "EDB_DEciAcid"}))
        return false;
    for (std::size_t i = 0; i < st.Concretos.size(); ++i) {
        const tConcreto& c = st.Concretos[i];
        const char* campo = i < 2 ? "FRM_DatasCoef.EDB_DEcsPerda1" : "FRM_DatasCoef.EDB_DEcsPerda";
        if (c.b > 0 && c.h > 0 && !ExigirValorPositivo(t, campo, c.ecs)) return false;
    }
    // Relative humidity is a percentage; the cast-in-place concrete counts only with a topping.
    if (!ExigirFaixa(t, "EDB_PMUmidade", 0, 100)) return false;
    if (t.Marcado("CBX_Composta") && !ExigirFaixa(t, "EDB_ILUmidade", 0, 100)) return false;
    // Shrinkage and creep divide by the notional size (area over perimeter in contact with air).
    for (const char* n : {"EDB_PMUAr", "EDB_PMAc"})
        if (!ExigirPositivo(t, n)) return false;
    // Without a topping the cast-in-place values may be 0, never negative.
    const bool composta = t.Marcado("CBX_Composta");
    for (const char* n : {"EDB_ILUAr", "EDB_ILAc"})
        if (!(composta ? ExigirPositivo(t, n) : ExigirNaoNegativo(t, n))) return false;
    // Transfer lengths are lengths along the beam.
    for (const char* n : {"EDB_LRegularizacaoI", "EDB_LRegularizacaoS"})
        if (!ExigirNaoNegativo(t, n)) return false;
    // The initial stresses of the strands there are.
    const auto areas = AreaAtivaCamadas(e.camadas);
    if (areas.first > 0 && !ExigirPositivo(t, "EDB_TensaoIniI")) return false;
    if (areas.second > 0 && !ExigirPositivo(t, "EDB_TensaoIniS")) return false;
    const tResultadoPerdas r = CalcularPerdas(e, aviso);
    if (!r.concluido) return false;

    st.AreaBarra = r.areaBarra;
    GuardarMomentos(st, r.momentos);
    EscreverGrades(t, r, true);
    EscreverGrades(t, r, false);
    EscreverPercentuais(t, r, true);
    EscreverPercentuais(t, r, false);
    for (int i = 0; i < 8; ++i)
        t.Escrever("EDB_Flu" + std::string(SufixosFluencia[i]), Fmt3(r.phi[static_cast<std::size_t>(i)]));

    const tResultadoRigidez k = CalcularRigidez(LerEntradaRigidez(m, r, e), aviso);
    for (std::size_t a = 0; a < NumIdadesRigidez; ++a) {
        const std::string s = SufixosRigidez[a];
        t.Escrever("EDB_Im" + s, Fmt7(k.inercia[a]));
        t.Escrever("EDB_Mr" + s, Fmt1(k.Mr[a]));
        t.Escrever("LBL_Fissura" + std::to_string(a + 1), k.fissurada[a] ? "S" : "N");
    }
    return true;
}

}  // namespace vantora
