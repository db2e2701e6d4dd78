// Bending design with the placed layers: the iteration on d, Ap,sol, the forces and the
// conditions of the interval chart. Reference values computed by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "flexure/dimensionamento.h"

using namespace vantora;

namespace {

tDados Camada(int32_t n, int32_t posicao, int32_t tipo, int32_t indiceAco, long double area, long double ya) {
    tDados c;
    c.nBarras = n;
    c.posicao = posicao;
    c.tipo = tipo;
    c.indiceAco = indiceAco;
    c.areaBarra = area;
    c.ya = c.yb = ya;
    return c;
}

// Rectangle 0.20 × 0.50 m (fck 40), no topping, Md = 200 kN.m.
ProjectState Retangulo() {
    ProjectState st;
    st.Parametros = ParametrosPadrao();
    st.AreaSimples = 0.1L;
    st.CgSimples.y = 0.25L;
    st.InerciaComposta = 0.2L * 0.125L / 12;
    st.WInfSimples = st.WSupSimples = 0.2L * 0.25L / 6;
    st.WInfComposta = st.WSupComposta = st.WInfSimples;
    st.AlturaComposta = 0.50L;
    st.Concretos[2] = {0.20L, 0.50L, 40, 0.85L, 0.8L, 1.4L, 0};
    st.MdMeioVao = 200;
    return st;
}

// 1450 MPa initial, 5 % initial and 20 % total losses, Eci,j = 30000 MPa.
tProtensaoDim Protensao() {
    tProtensaoDim pr;
    pr.eciJ = 30000;
    pr.tensaoIniI = 1450;
    pr.tensaoIniS = 1400;
    pr.perdaIniI = 5;
    pr.perdaFinI = 20;
    pr.perdaFinS = 18;
    return pr;
}

const tDados kFundo = Camada(3, 1, 1, 1, 0.987L, 5);  // 3 strands at 5 cm: d = 0.45 m

}  // namespace

TEST(Dimensionar, BottomStrandsOnlyConvergeInOneIteration) {
    ProjectState st = Retangulo();
    std::vector<tPontoLN> pontos;
    const tDimensionamento dm = Dimensionar(st, {kFundo}, Protensao(), pontos);
    ASSERT_TRUE(dm.ok());
    EXPECT_EQ(dm.iteracoes, 1);
    EXPECT_NEAR(dm.d, 0.45L, 1e-12L);
    EXPECT_NEAR(dm.dLinha, 0.0L, 1e-15L);
    EXPECT_NEAR(dm.apInf, 2.961L, 1e-12L);
    EXPECT_NEAR(dm.ei, 0.20L, 1e-12L);
    // σp∞ = 116, σp0 = 137.75 kN/cm². Prestrain 10·0.73·1160/1460 = 5.8 ‰; decompression
    // P = 2.961·137.75 = 407.88 kN: (4078.8 + 407.88·0.04/0.00208333)/30000 = 0.397001 ‰;
    // bending 8.688322 ‰ → 14.885323 ‰ → σpd = 150.545717 kN/cm².
    EXPECT_NEAR(dm.sigmaPinfI, 116.0L, 1e-12L);
    EXPECT_NEAR(dm.sigmaP0I, 137.75L, 1e-12L);
    EXPECT_NEAR(dm.sigmaPd, 150.545717L, 1e-5L);
    // Ap,sol = 200/(0.45·0.885136·150.5457) = 3.335332 cm².
    EXPECT_NEAR(dm.apSol, 3.335332L, 1e-5L);
    EXPECT_NEAR(st.ResultadoLN.apSol, dm.apSol, 1e-15L);
    // F resis/te = 2.961·150.5457 = 445.766 kN; F solici/te = 200/(0.45·0.885136) = 502.120.
    EXPECT_NEAR(dm.fres, 445.765868L, 1e-4L);
    EXPECT_NEAR(dm.fsol, 502.119977L, 1e-4L);
    EXPECT_EQ(pontos.size(), 983u);
}

TEST(Dimensionar, TopPassiveBarsRaiseTheResistingForceTopStrandsDoNot) {
    // A top passive layer 2 × 0.5 cm² CA-50 adds 2·0.5·50/1.15 = 43.478 kN; a top strand
    // layer adds nothing. Neither moves d (the bottom pass only).
    struct Case {
        const char* nome;
        tCamadas camadas;
        long double fres;
    };
    const Case casos[] = {
        {"só inferior", {kFundo}, 445.765868L},
        {"passiva superior", {kFundo, Camada(2, 2, 2, 1, 0.5L, 45)}, 445.765868L + 43.478261L},
        {"ativa superior", {kFundo, Camada(2, 2, 1, 1, 0.987L, 45)}, 445.765868L},
    };
    for (const auto& c : casos) {
        ProjectState st = Retangulo();
        std::vector<tPontoLN> pontos;
        const tDimensionamento dm = Dimensionar(st, c.camadas, Protensao(), pontos);
        ASSERT_TRUE(dm.ok()) << c.nome;
        EXPECT_NEAR(dm.d, 0.45L, 1e-12L) << c.nome;
        EXPECT_NEAR(dm.fres, c.fres, 1e-4L) << c.nome;
    }
}

TEST(Dimensionar, EmptyLayerListStopsAtTheLimitDepth) {
    ProjectState st = Retangulo();
    st.ResultadoLN.relZ = 0.77L;
    std::vector<tPontoLN> pontos{{1, 1}};
    const tDimensionamento dm = Dimensionar(st, {}, Protensao(), pontos);
    EXPECT_EQ(dm.falha, tFalhaLN::LNAcimaLimite);
    EXPECT_FALSE(dm.ok());
    EXPECT_TRUE(pontos.empty());
    EXPECT_NEAR(st.ResultadoLN.relZ, 0.77L, 1e-15L);  // nothing stored
}

TEST(Dimensionar, MixedBottomLayersIterateUntilDStopsMoving) {
    // Strands at 5 cm and CA-50 bars at 3 cm: d moves with σpd, so the loop runs again;
    // at the end the solver's d and the final d agree within 1 mm.
    ProjectState st = Retangulo();
    std::vector<tPontoLN> pontos;
    const tCamadas camadas = {kFundo, Camada(4, 1, 2, 1, 2.0L, 3)};
    const tDimensionamento dm = Dimensionar(st, camadas, Protensao(), pontos);
    ASSERT_TRUE(dm.ok());
    EXPECT_GE(dm.iteracoes, 2);
    EXPECT_LE(std::fabs(st.ResultadoLN.d - dm.d), 0.001L);
    const tAlturasUteis au = AlturasUteis(camadas, 0.50L, dm.sigmaPd, 0);
    EXPECT_NEAR(au.d, dm.d, 1e-15L);
    // Bars weigh 4·2·50 = 400 kN, strands 2.961·σpd: d lies between 0.45 and 0.47.
    EXPECT_GT(dm.d, 0.45L);
    EXPECT_LT(dm.d, 0.47L);
}

TEST(Dimensionar, OscillatingDepthEndsAtTheBound) {
    // An extreme strand diagram (fptd = 36000 MPa) with strands high in the web and heavy
    // bars at the bottom: d jumps between 0.344 and 0.489 m forever.
    ProjectState st;
    st.Parametros = ParametrosPadrao();
    st.Parametros.EDFptd = 36000;
    st.AreaSimples = 0.16L;
    st.CgSimples.y = 0.4L;
    st.InerciaComposta = 0.2L * 0.512L / 12;
    st.AlturaComposta = 0.8L;
    st.Concretos[2] = {0.2L, 0.8L, 40, 0.85L, 0.8L, 1.4L, 0};
    st.MdMeioVao = 200;
    const tCamadas camadas = {Camada(3, 1, 1, 1, 0.987L, 55), Camada(4, 1, 2, 1, 4, 3)};
    std::vector<tPontoLN> pontos;
    const tDimensionamento dm = Dimensionar(st, camadas, Protensao(), pontos);
    EXPECT_TRUE(dm.naoConvergiu);
    EXPECT_FALSE(dm.ok());
    EXPECT_EQ(dm.iteracoes, kMaxIteracoesD);
    EXPECT_NEAR(dm.apSol, 0.0L, 1e-15L);  // nothing computed after the loop
}

TEST(Dimensionar, ZeroModulusIsAnArithmeticErrorAfterTheSolverResultIsStored) {
    ProjectState st = Retangulo();
    tProtensaoDim pr = Protensao();
    pr.eciJ = 0;
    std::vector<tPontoLN> pontos;
    EXPECT_THROW(Dimensionar(st, {kFundo}, pr, pontos), ArithmeticError);
    EXPECT_NEAR(st.ResultadoLN.relZ, 0.8851360L, 1e-6L);
    EXPECT_EQ(pontos.size(), 983u);
}

TEST(CondicoesDim, PlacedStrandsAndTheirStresses) {
    ProjectState st = Retangulo();
    st.MomPP[5] = 31.25L;
    st.MomG1[5] = 40;
    st.MomG2[5] = 10;
    st.MomQmax[5] = 62.5L;
    st.PsiComb1 = 0.6L;
    st.PsiComb2 = 0.4L;
    st.LimiteTracaoComb1 = -3500;
    // Bottom strands, then 2 + 1 top strands of 0.987 (es = 0.45 − 0.25 = 0.20 m).
    const tCamadas camadas = {kFundo, Camada(2, 2, 1, 1, 0.987L, 45), Camada(1, 2, 1, 1, 0.987L, 45),
                              Camada(2, 2, 2, 1, 0.5L, 45)};
    std::vector<tPontoLN> pontos;
    const tDimensionamento dm = Dimensionar(st, camadas, Protensao(), pontos);
    ASSERT_TRUE(dm.ok());
    const auto c = CondicoesDim(st, camadas, dm, 4);
    EXPECT_NEAR(c[0].As, 0.987L, 1e-15L);
    EXPECT_EQ(c[0].ns, 3);
    EXPECT_NEAR(c[0].es, 0.20L, 1e-12L);
    EXPECT_NEAR(c[0].ei, 0.20L, 1e-12L);
    // Transfer: after the initial losses (137.75 and 0.96·140 = 134.4); service: final
    // (116 and 0.82·140 = 114.8).
    EXPECT_NEAR(c[2].sigmaI, 137.75L, 1e-12L);
    EXPECT_NEAR(c[2].sigmaS, 134.4L, 1e-12L);
    EXPECT_NEAR(c[3].sigmaI, 116.0L, 1e-12L);
    EXPECT_NEAR(c[3].sigmaS, 114.8L, 1e-12L);
    EXPECT_NEAR(c[0].M1, 31.25L, 1e-15L);
    EXPECT_NEAR(c[0].M2, 0.0L, 1e-15L);
    EXPECT_NEAR(c[4].M1, 40.0L, 1e-15L);
    EXPECT_NEAR(c[4].M2, 10.0L, 1e-15L);
    EXPECT_NEAR(c[4].Mq * c[4].psi, 25.0L, 1e-12L);
    EXPECT_NEAR(c[6].Mq * c[6].psi, 0.0L, 1e-15L);
    EXPECT_NEAR(c[5].sigmaLim, -3500.0L, 1e-15L);
}
