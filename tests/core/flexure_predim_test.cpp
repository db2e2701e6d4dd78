// Pre-dimensioning core: moments, environmental classes, stress limits, the Ap intervals
// and the ultimate-limit-state area at mid-span. Reference values computed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "flexure/predimensionamento.h"

using namespace vantora;

TEST(MomentosSecoes, UniformLoadAtTheFiveSections) {
    // q = 10 kN/m, L = 10 m: q/2·(x·L − x²) at x = 1..5 m.
    const tMomentos M = MomentosSecoes(10, 10);
    const long double esperado[9] = {0, 45, 80, 105, 120, 125, 0, 0, 0};
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(M[i], esperado[i], 1e-12L) << i;
    // q = 2.5 kN/m, L = 12 m: mid-span qL²/8 = 45, at 0.1 L 2.5/2·(1.2·12 − 1.44) = 16.2.
    const tMomentos N = MomentosSecoes(2.5L, 12);
    EXPECT_NEAR(N[1], 16.2L, 1e-12L);
    EXPECT_NEAR(N[5], 45.0L, 1e-12L);
}

TEST(MomentoCalculoMeioVao, FactorsOnTheMidSpanMoments) {
    tDatasCoef f = DatasCoefPadrao();
    f.MAcid = 1.5L;
    const tMomentos pp = MomentosSecoes(2.5L, 10), laje = MomentosSecoes(3, 10), capa = MomentosSecoes(1, 10),
                    parede = MomentosSecoes(0, 10), revest = MomentosSecoes(0.5L, 10),
                    q = MomentosSecoes(4, 10);
    // 1.4·(31.25 + 37.5 + 12.5 + 0 + 6.25) + 1.5·50 = 122.5 + 75 = 197.5 kN.m.
    EXPECT_NEAR(MomentoCalculoMeioVao(f, pp, laje, capa, parede, revest, q), 197.5L, 1e-10L);
}

TEST(ClasseAmbiental, LimitsCombinationsAndTextsOfEachClass) {
    // fck = 40: fctm = −0.3·40^(2/3) = −3.5088 MPa; EDTFiss = 1, EDTDesc = 0.
    const long double fctm = ResistenciaTracaoLimite(40);
    EXPECT_NEAR(fctm, -3.5088213L, 1e-6L);

    const tClasseAmbiental ii = ClasseAmbiental(1, 0.6L, 0.4L, 1, 1, 0, fctm);
    EXPECT_NEAR(ii.limiteTracaoComb1, -3508.8213L, 1e-3L);
    EXPECT_NEAR(ii.limiteTracaoComb2, 0.0L, 1e-12L);
    EXPECT_NEAR(ii.psiComb1, 0.6L, 1e-15L);
    EXPECT_NEAR(ii.psiComb2, 0.4L, 1e-15L);
    EXPECT_EQ(ii.tracao13, "Limite de tração: -3 509 kN/m2");
    EXPECT_EQ(ii.tracao24, "Limite de tração: 0 kN/m2");
    EXPECT_EQ(ii.combinacao13, "- ELS-F - Combinação frequente");
    EXPECT_EQ(ii.combinacao24, "- ELS-D - Combinação quase permanente");
    EXPECT_EQ(ii.titulosServico[0], "ELS-F,Qmáx");
    EXPECT_EQ(ii.titulosServico[3], "ELS-D,Qmín");
    ASSERT_EQ(ii.memo.size(), 6u);
    EXPECT_EQ(ii.memo[0], "- Protensão Limitada");
    EXPECT_EQ(ii.memo[5], "- Cobrimento >= 35 mm");

    // Class III: the limits swap roles and ψ2 is the rare factor ψ3 (an empty field: 0).
    const tClasseAmbiental iii = ClasseAmbiental(2, 0.6L, 0.4L, 0, 1, 0, fctm);
    EXPECT_NEAR(iii.limiteTracaoComb1, 0.0L, 1e-12L);
    EXPECT_NEAR(iii.limiteTracaoComb2, -3508.8213L, 1e-3L);
    EXPECT_NEAR(iii.psiComb2, 0.0L, 1e-15L);
    EXPECT_EQ(iii.combinacao24, "- ELS-F - Combinação rara");
    EXPECT_EQ(iii.titulosServico[1], "ELS-F,Qmáx");
    EXPECT_EQ(iii.memo[3], "- a/c <= 0,50");

    const tClasseAmbiental iv = ClasseAmbiental(3, 0.6L, 0.4L, 1, 1, 0, fctm);
    EXPECT_EQ(iv.memo[3], "- a/c <= 0,45");
    EXPECT_EQ(iv.memo[4], "- Concreto >= C40");
    EXPECT_EQ(iv.memo[5], "- Cobrimento >= 55 mm");
    EXPECT_EQ(iv.combinacao13, iii.combinacao13);

    // Class I: partial prestress, no service tension limit, ψ2 = 0.
    const tClasseAmbiental i = ClasseAmbiental(0, 0.6L, 0.4L, 1, 1, 0, fctm);
    EXPECT_FALSE(i.temLimiteTracao);
    EXPECT_FALSE(TemLimiteTracao(i.limiteTracaoComb1));
    EXPECT_FALSE(TemLimiteTracao(i.limiteTracaoComb2));
    EXPECT_LT(i.limiteTracaoComb1, -1e300L);  // no stress is ever below it
    EXPECT_NEAR(i.psiComb2, 0.0L, 1e-15L);
    EXPECT_EQ(i.tracao13, "Limite de tração: não se aplica (ELS-W)");
    EXPECT_EQ(i.memo.size(), 5u);
    EXPECT_EQ(i.memo[1], "- ELS-W <= 0,2 mm - Frequente");
}

TEST(LimitesTensao, TransferAndServiceLimits) {
    // fckj = 25, fck = 40, defaults: 0.7·25 = 17.5 MPa, 1.2·(−0.3·25^(2/3)) = −3.0780 MPa,
    // 0.7·40 = 28 MPa, in kN/m².
    const tLimitesTensao l = LimitesTensao(ParametrosPadrao(), 25, ResistenciaTracaoLimite(25), 40);
    EXPECT_NEAR(l.compVazio, 17500.0L, 1e-9L);
    EXPECT_NEAR(l.tracaoVazio, -3077.9567L, 1e-3L);
    EXPECT_NEAR(l.compServico, 28000.0L, 1e-9L);
    EXPECT_EQ(TextoLimiteCompressao(l.compServico), "Limite de compressão: 28 000 kN/m2");
}

namespace {

// Rectangle 0.20 × 0.50 as a precast section without topping, span 10 m.
ProjectState Retangulo() {
    ProjectState st;
    st.Parametros = ParametrosPadrao();
    st.Datas = DatasCoefPadrao();
    st.AreaSimples = 0.1L;
    st.CgSimples.y = 0.25L;
    st.WInfSimples = st.WSupSimples = 0.2L * 0.25L / 6;
    st.WInfComposta = st.WSupComposta = st.WInfSimples;
    st.AlturaComposta = 0.49L;
    st.Concretos[2] = {0.20L, 0.50L, 40, 0.85L, 0.8L, 1.4L, 0};
    st.MomPP = MomentosSecoes(2.5L, 10);
    st.MomG1 = st.MomPP;
    st.MomQmax = MomentosSecoes(5, 10);
    st.LimiteCompVazio = 17500;
    st.LimiteTracaoVazio = -3077.9567L;
    st.LimiteTracaoComb1 = -3508.8213L;
    st.LimiteTracaoComb2 = 0;
    st.PsiComb1 = 0.6L;
    st.PsiComb2 = 0.4L;
    return st;
}

}  // namespace

TEST(IntervalosAp, PreDimensioningConditionsOfARectangle) {
    const ProjectState st = Retangulo();
    const auto c = CondicoesPreDim(st);
    // e_p = 0.25 − 0.04 = 0.21 m, above the kern W/A = 0.0833: top bounds are of type 1.
    EXPECT_NEAR(c[0].ei, 0.21L, 1e-15L);
    EXPECT_NEAR(c[0].sigmaI, 140.0L, 1e-15L);
    EXPECT_NEAR(c[6].sigmaI, 110.5L, 1e-15L);
    EXPECT_EQ(c[0].ns, 0);
    EXPECT_NEAR(c[3].Mq * c[3].psi, 0.6L * 62.5L, 1e-12L);
    EXPECT_NEAR(c[5].Mq * c[5].psi, 0.0L, 1e-15L);

    const tGraficoAp g = IntervalosAp(c, 3.3L);
    EXPECT_FALSE(g.excentricidadeAlta);
    EXPECT_EQ(g.mensagensExcentricidadeInferior, 0);
    // Condition 1 (compression at transfer, bottom): (31.25/W + 17500)/(140·0.21/W + 1400)
    // = (3750 + 17500)/(3528 + 1400) = 4.312094 cm²; top: (17500 − 3750)/(1400 − 3528) < 0 → 0.
    EXPECT_NEAR(g.faixas[0].inf.ap, 4.3120942L, 1e-6L);
    EXPECT_NEAR(g.faixas[0].sup.ap, 0.0L, 1e-15L);
    EXPECT_EQ(g.faixas[0].sup.tipo, 1);
    EXPECT_NEAR(g.faixas[0].intervalo.inicio, 4.3120942L, 1e-6L);
    EXPECT_NEAR(g.faixas[0].intervalo.fim, 0.0L, 1e-15L);
    // Condition 3 (zero tension at transfer, top): (0 − 3750)/(1400 − 3528) = 1.762218 cm².
    EXPECT_NEAR(g.faixas[2].sup.ap, 1.7622180L, 1e-6L);
    // Condition 4 (service, bottom, −3508.8): (3750 + (−3508.8213) + 37.5/W)/(110.5·0.21/W
    // + 1105) = (241.1787 + 4500)/(2784.6 + 1105) = 1.218937 cm².
    EXPECT_NEAR(g.faixas[3].inf.ap, 1.2189373L, 1e-6L);
}

TEST(IntervalosAp, ClassIConditionsSpanTheWholeChart) {
    ProjectState st = Retangulo();
    const tClasseAmbiental i = ClasseAmbiental(0, 0.6L, 0.4L, 1, 1, 0, -3.5L);
    st.LimiteTracaoComb1 = i.limiteTracaoComb1;
    st.LimiteTracaoComb2 = i.limiteTracaoComb2;
    const tGraficoAp g = IntervalosAp(CondicoesPreDim(st), 3.3L);
    for (size_t k = 3; k < 7; ++k) {
        EXPECT_TRUE(g.faixas[k].semLimite) << k;
        EXPECT_NEAR(g.faixas[k].intervalo.inicio, 0.0L, 1e-15L) << k;
    }
    // The right end is the largest x of the transfer segments and of the vertical line.
    long double fim = 3.3L;
    for (size_t k = 0; k < 3; ++k)
        fim = std::max({fim, g.faixas[k].intervalo.inicio, g.faixas[k].intervalo.fim});
    EXPECT_NEAR(fim, 4.3120942L, 1e-6L);
    EXPECT_NEAR(g.faixas[6].intervalo.fim, fim, 1e-15L);
    EXPECT_FALSE(g.faixas[0].semLimite);
}

TEST(IntervalosAp, KernPointAndEccentricityInsideTheKern) {
    ProjectState st = Retangulo();
    // e_p exactly W/A: YcgSimples = W/A + 0.04. The top fibre does not depend on Ap: the
    // segment rests on the bottom bound, and each condition reports it once.
    st.CgSimples.y = st.WSupSimples / st.AreaSimples + 0.04L;
    auto c = CondicoesPreDim(st);
    for (auto& x : c) x.ei = x.WSup / x.A;  // exact, whatever the rounding of y − 0.04
    tGraficoAp g = IntervalosAp(c, 1);
    EXPECT_EQ(g.mensagensExcentricidadeInferior, 7);
    EXPECT_TRUE(g.excentricidadeAlta);
    for (const auto& f : g.faixas) {
        EXPECT_FALSE(f.supCalculado);
        EXPECT_NEAR(f.intervalo.inicio, 0.0L, 1e-15L);
        EXPECT_NEAR(f.intervalo.fim, f.inf.ap, 1e-15L);
    }
    // Inside the kern: top bounds of type 0, the message about the eccentricity.
    for (auto& x : c) x.ei = 0.05L;
    g = IntervalosAp(c, 1);
    EXPECT_EQ(g.mensagensExcentricidadeInferior, 0);
    EXPECT_TRUE(g.excentricidadeAlta);
}

TEST(PreDimensionamentoELU, AreaAtMidSpanWithTheAssumedPrestrain) {
    ProjectState st = Retangulo();
    st.MdMeioVao = 200;
    std::vector<tPontoLN> pontos;
    const tPreDimELU r = PreDimensionamentoELU(st, pontos);
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.d, 0.45L, 1e-15L);
    // σp∞ = 0.75·min(0.77·1.15·1626, 0.85·1.15·1460)/10 = 107.03625 kN/cm²; prestrain
    // 10·0.73·1070.3625/1460 = 5.35181 ‰; + 8.68832 = 14.04013 ‰ → 1500.392 MPa.
    EXPECT_NEAR(r.sigmaPinf, 107.03625L, 1e-9L);
    EXPECT_NEAR(r.sigmaPd, 150.039214L, 1e-5L);
    EXPECT_NEAR(st.SigmaPd, r.sigmaPd, 1e-15L);
    // 200/(0.45·0.885136·150.0392) = 3.346592 cm², kept in ResultadoLN.apSol.
    EXPECT_NEAR(r.ap, 3.346592L, 1e-5L);
    EXPECT_NEAR(st.ResultadoLN.apSol, r.ap, 1e-15L);
    EXPECT_NEAR(st.ResultadoLN.relZ, 0.8851360L, 1e-6L);
    EXPECT_EQ(pontos.size(), 983u);
}

TEST(PreDimensionamentoELU, SolverFailuresKeepOrStoreTheResultAsTheyShould) {
    // No section yet: d = −0.04, "LN acima do limite x/d!", ResultadoLN untouched.
    ProjectState st;
    st.Parametros = ParametrosPadrao();
    st.ResultadoLN.relZ = 0.77L;
    std::vector<tPontoLN> pontos{{1, 1}};
    tPreDimELU r = PreDimensionamentoELU(st, pontos);
    EXPECT_EQ(r.falha, tFalhaLN::LNAcimaLimite);
    EXPECT_TRUE(pontos.empty());
    EXPECT_NEAR(st.ResultadoLN.relZ, 0.77L, 1e-15L);

    // A moment the web cannot carry: μ ≥ 0.5, the result (its μ) is stored.
    st = Retangulo();
    st.MdMeioVao = 2000;
    r = PreDimensionamentoELU(st, pontos);
    EXPECT_EQ(r.falha, tFalhaLN::SecaoInsuficiente);
    EXPECT_GE(st.ResultadoLN.mi, 0.5L);
    EXPECT_EQ(pontos.size(), 1u);
}

TEST(PreencherMateriaisConcretos, CastInPlacePartsTakeTheToppingConcrete) {
    tParametros p = ParametrosPadrao();
    p.EDAlfaCIL = 0.80L;
    p.EDLambidaIL = 0.75L;
    p.EDGamaCIL = 1.5L;
    tDatasCoef d = DatasCoefPadrao();
    d.DEcsPerda = 31000;
    d.DEcsPerda1 = 24000;
    std::array<tConcreto, 4> c{};
    c[0].b = 1.2L;
    c[0].h = 0.05L;
    c[3].b = 0.15L;
    c[3].h = 0.6L;
    PreencherMateriaisConcretos(c, p, d, 40, 25);
    for (size_t i : {0u, 1u}) {
        EXPECT_EQ(c[i].fck, 25);
        EXPECT_EQ(c[i].alfaC, 0.80L);
        EXPECT_EQ(c[i].lambda, 0.75L);
        EXPECT_EQ(c[i].gamaC, 1.5L);
        EXPECT_EQ(c[i].ecs, 24000);
    }
    for (size_t i : {2u, 3u}) {
        EXPECT_EQ(c[i].fck, 40);
        EXPECT_EQ(c[i].alfaC, 0.85L);
        EXPECT_EQ(c[i].lambda, 0.8L);
        EXPECT_EQ(c[i].gamaC, 1.4L);
        EXPECT_EQ(c[i].ecs, 31000);
    }
    EXPECT_EQ(c[0].b, 1.2L);
    EXPECT_EQ(c[3].h, 0.6L);
}
