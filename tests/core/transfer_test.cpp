// Transfer length and prestress force along the span.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "flexure/forcas.h"
#include "flexure/transferencia.h"

using namespace vantora;

namespace {

tDados Camada(int32_t n, int32_t posicao, int32_t tipo, Real area) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = tipo;
    d.areaBarra = area;
    return d;
}

tMomentos Uniforme(Real v) {
    tMomentos m;
    m.fill(v);
    return m;
}

}  // namespace

// Strand 12.7, σpi = 1450 MPa less 5 %, fck,j = 25 MPa, γc = 1.4, ηp1 = 1.2, ηp2 = 1, h = 0.5 m.
TEST(ComprimentoRegularizacao, StrandExampleGradualAndSudden) {
    const Real sigma = 1450 * (1 - 5.0L / 100);
    const Real gradual = ComprimentoRegularizacao(LiberacaoGradual, 25, 0.0127L, 1.4L, sigma, 1.2L, 1, 0.5L);
    EXPECT_NEAR(gradual, 1.10517L, 1e-5L);
    EXPECT_EQ(Fmt2(gradual), "1.11");
    const Real subita =
        ComprimentoRegularizacao(LiberacaoNaoGradual, 25, 0.0127L, 1.4L, sigma, 1.2L, 1, 0.5L);
    EXPECT_NEAR(subita, 1.25L * gradual, 1e-12L);
    EXPECT_EQ(Fmt2(subita), "1.38");
}

TEST(ComprimentoRegularizacao, TallSectionGivesTheInclinedLength) {
    const Real sigma = 1377.5L;
    const Real lbpt = 1.10517L;
    const Real l = ComprimentoRegularizacao(LiberacaoGradual, 25, 0.0127L, 1.4L, sigma, 1.2L, 1, 2.0L);
    EXPECT_NEAR(l, std::sqrt(4.0L + 0.36L * lbpt * lbpt), 1e-4L);  // √(h² + (0.6·lbpt)²)
    EXPECT_GT(l, 2.0L);
}

TEST(ComprimentoRegularizacao, FaultsAreReported) {
    EXPECT_THROW(ComprimentoRegularizacao(LiberacaoGradual, 0, 0.0127L, 1.4L, 1377.5L, 1.2L, 1, 0.5L),
                 ArithmeticError);  // fck,j = 0: fbpd = 0
    EXPECT_THROW(ComprimentoRegularizacao(LiberacaoGradual, 25, 0.0127L, 1.4L, 1377.5L, 0, 1, 0.5L),
                 ArithmeticError);  // ηp1 = 0
    EXPECT_THROW(ComprimentoRegularizacao(0, 25, 0.0127L, 1.4L, 1377.5L, 1.2L, 1, 0.5L),
                 std::invalid_argument);
}

TEST(MomentoCargaUniforme, ParabolaOfTheSimpleSpan) {
    EXPECT_NEAR(MomentoCargaUniforme(10, 10, 5), 125, 1e-15L);
    EXPECT_NEAR(MomentoCargaUniforme(10, 10, 1), 45, 1e-15L);
    EXPECT_EQ(MomentoCargaUniforme(10, 10, 0), 0);
}

TEST(ForcaCordoalhas, LinearOverTheTransferLength) {
    // As = 1 cm², σ = 100 kN/cm², 4 strands: full force 400 kN.
    struct Caso {
        Real lp, x, esperado;
    };
    const Caso casos[] = {{0, 0, 400},       {0, 0.3L, 400}, {0.6L, 0.3L, 200},
                          {0.6L, 0.6L, 400}, {0.6L, 2, 400}, {0.6L, 0, 0}};
    for (const auto& c : casos)
        EXPECT_NEAR(ForcaCordoalhas(1, 100, 4, c.lp, c.x), c.esperado, 1e-12L) << c.lp << " " << c.x;
}

TEST(GruposCordoalhas, CountsActiveStrandsByBondStart) {
    const tCamadas camadas = {Camada(5, 1, 1, 0.987L), Camada(3, 2, 2, 0.5L),  // passive skipped
                              Camada(2, 2, 1, 0.987L), Camada(5, 1, 1, 1.4L)};
    const tCordoalhas c = ContarCordoalhas(camadas);
    EXPECT_EQ(c.nb, 10);
    EXPECT_EQ(c.nt, 2);
    EXPECT_TRUE(c.haAtiva);
    EXPECT_EQ(c.areaBarra, 1.4L);  // last active layer
    EXPECT_EQ(GruposCordoalhas(camadas, {4, 2, 1, 0}), (tGruposCordoalhas{2, 6, 2, 1, 1, 0}));
    EXPECT_EQ(GruposCordoalhas(camadas, {0, 0, 0, 0}), (tGruposCordoalhas{2, 10, 0, 0, 0, 0}));
    EXPECT_FALSE(ContarCordoalhas({Camada(3, 1, 2, 0.5L)}).haAtiva);
}

// S1 = 4 of nb = 10, L = 10 m, As = 1 cm², σ = 1000 MPa (100 kN/cm² per strand).
TEST(ForcasProtensao, DebondedGroupsStartAtTheirSection) {
    const tGruposCordoalhas g{0, 6, 4, 0, 0, 0};
    const tForcasProtensao f06 = ForcasProtensao(g, Uniforme(1000), 1, 0.6L, 0, 10, Uniforme(0));
    EXPECT_NEAR(f06.Nb[1], 600, 1e-12L);   // only group 1 at S1, fully bonded
    EXPECT_NEAR(f06.Nb[2], 1000, 1e-12L);  // group 2 bonded over 1 m > Lp,i
    EXPECT_NEAR(f06.Nb[5], 1000, 1e-12L);
    EXPECT_NEAR(f06.Nb[6], 600, 1e-12L);  // SLp,i = 0.6 m: group 1 just fully transferred

    const tForcasProtensao f15 = ForcasProtensao(g, Uniforme(1000), 1, 1.5L, 0, 10, Uniforme(0));
    EXPECT_NEAR(f15.Nb[1], 600 / 1.5L, 1e-12L);               // x = 1 m of 1.5 m
    EXPECT_NEAR(f15.Nb[6], 600 + 400 * 0.5L / 1.5L, 1e-12L);  // group 2 over 0.5 m of bond
    EXPECT_NEAR(f15.Nb[2], 600 + 400 / 1.5L, 1e-12L);

    const tForcasProtensao f0 = ForcasProtensao(g, Uniforme(1000), 1, 0, 0, 10, Uniforme(0));
    EXPECT_NEAR(f0.Nb[1], 600, 1e-12L);
    EXPECT_NEAR(f0.Nb[2], 1000, 1e-12L);  // Lp,i = 0: full force at once
}

TEST(ForcasProtensao, LastGroupCountsAtMidSpanOnly) {
    const tGruposCordoalhas g{0, 8, 0, 0, 0, 2};  // S4 = 2
    const tForcasProtensao f = ForcasProtensao(g, Uniforme(1000), 1, 2, 0, 10, Uniforme(0));
    EXPECT_NEAR(f.Nb[4], 800, 1e-12L);               // group 5 starts at S4 itself
    EXPECT_NEAR(f.Nb[5], 800 + 200 * 0.5L, 1e-12L);  // bonded 1 m of Lp,i = 2 m
}

TEST(ForcasProtensao, EachPositionUsesItsOwnStressAndTopTransferLength) {
    tMomentos sb{}, st{};
    for (int k = 1; k <= 7; ++k) {
        sb[k] = 1000 + 10 * k;
        st[k] = 500 + 10 * k;
    }
    const tGruposCordoalhas g{3, 10, 0, 0, 0, 0};
    const Real Lpi = 0.8L, Lps = 0.5L, L = 12;
    const tForcasProtensao f = ForcasProtensao(g, sb, 2, Lpi, Lps, L, st);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(f.Nb[k], 2 * 10 * sb[k] / 10, 1e-12L) << k;
        EXPECT_NEAR(f.Nt[k], 2 * 3 * st[k] / 10, 1e-12L) << k;
    }
    EXPECT_NEAR(f.Nb[6], 2 * 10 * sb[6] / 10, 1e-12L);              // x = Lp,i: bottom full
    EXPECT_NEAR(f.Nt[6], 2 * 3 * st[6] / 10, 1e-12L);               // Lp,i > Lp,s: top full
    EXPECT_NEAR(f.Nb[7], 2 * 10 * sb[7] / 10 * Lps / Lpi, 1e-12L);  // x = Lp,s < Lp,i
    EXPECT_NEAR(f.Nt[7], 2 * 3 * st[7] / 10, 1e-12L);               // always full at SLp,s
    EXPECT_EQ(f.Nb[0], 0);
    EXPECT_EQ(f.Nt[0], 0);
}
