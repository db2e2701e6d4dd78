// Pixel mapping of the section picture (127 × 159 in the main window).
#include <gtest/gtest.h>

#include "section/desenho.h"

using namespace vantora;

namespace {

constexpr int32_t W = 127, H = 159;

tDados Camada(int32_t tipo, int32_t n, long double xa, long double xb, long double ya) {
    tDados d;
    d.tipo = tipo;
    d.posicao = 1;
    d.nBarras = n;
    d.xa = xa;
    d.xb = xb;
    d.ya = ya;
    d.yb = ya;
    return d;
}

const tPointsDesl kRet20x50 = {{0, 0}, {0.2L, 0}, {0.2L, 0.5L}, {0, 0.5L}};

}  // namespace

TEST(Desenho, RectangleTwentyByFiftyFillsTheHeight) {
    const Real escala = CalcularEscala(DeslocarSecao(kRet20x50), W, H);
    EXPECT_NEAR(escala, 308.0L, 1e-12L);  // min(122/0.2, 154/0.5)
    EXPECT_EQ(CalcularDeslocamento(kRet20x50, escala), 0);
    const tPointsInt p = PontosNaTela(H, kRet20x50, escala);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].x, 3);  // bottom-left corner
    EXPECT_EQ(p[0].y, 156);
    EXPECT_EQ(p[1].x, 65);  // rnd(61.6) + 3
    EXPECT_EQ(p[1].y, 156);
    EXPECT_EQ(p[2].x, 65);
    EXPECT_EQ(p[2].y, 2);  // 159 − 154 − 3
}

TEST(Desenho, NegativeXShiftsTheOutlineAndTheBars) {
    const tPointsDesl p = {{-0.1L, 0}, {0.3L, 0}, {0.3L, 0.5L}, {-0.1L, 0.5L}};
    const tPointsDesl d = DeslocarSecao(p);
    EXPECT_NEAR(d[0].x, 0.2L, 1e-15L);  // |−0.1| − 0.1 + 0.2
    EXPECT_NEAR(d[1].x, 0.6L, 1e-15L);
    EXPECT_EQ(d[2].y, 0.5L);
    const Real escala = CalcularEscala(d, W, H);
    EXPECT_NEAR(escala, 122.0L / 0.6L, 1e-12L);
    EXPECT_EQ(CalcularDeslocamento(p, escala), 61);  // rnd(0.3·203.33)
    // A bar at x = 0 of the unshifted section lands at the shifted origin.
    const auto b = BarrasNaTela({Camada(1, 1, 0, 0, 0)}, W, H, 61, escala);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].x, -2 + 3 + 61);  // rnd(−2.5) = −2 (ties to even)
}

TEST(Desenho, ScaleOfAnOutlineWithoutExtent) {
    // Only one direction limits the scale when the other has no extent; with no extent
    // at all the scale is 0 instead of a division by zero.
    EXPECT_EQ(CalcularEscala({}, W, H), 0);
    EXPECT_EQ(CalcularEscala({{0, 0}, {0, 0}}, W, H), 0);
    EXPECT_NEAR(CalcularEscala({{0, 0}, {0.5L, 0}}, W, H), 244.0L, 1e-12L);
    EXPECT_NEAR(CalcularEscala({{0, 0}, {0, 0.5L}}, W, H), 308.0L, 1e-12L);
}

TEST(Desenho, ThreeBarLayer) {
    // xa = 5, xb = 15 cm at ya = 5 cm with 308 px/m: first at rnd(12.9) + 3, one step of
    // rnd(308·0.05) = 15 px, last at rnd(43.7) + 3; Y = 159 − rnd(17.9) − 3.
    const auto b = BarrasNaTela({Camada(1, 3, 5, 15, 5)}, W, H, 0, 308);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].x, 16);
    EXPECT_EQ(b[1].x, 31);
    EXPECT_EQ(b[2].x, 47);
    for (const auto& x : b) {
        EXPECT_EQ(x.y, 138);
        EXPECT_EQ(x.tipo, 1);
    }
}

TEST(Desenho, RoundedStepAccumulatesBarAfterBar) {
    // Step rnd(308·(10/3)/100) = rnd(10.27) = 10 px added to each inner bar; the last bar
    // is placed by xb.
    const auto b = BarrasNaTela({Camada(2, 4, 0, 10, 0)}, W, H, 0, 308);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].x, 1);  // rnd(−2.5) + 3
    EXPECT_EQ(b[1].x, 11);
    EXPECT_EQ(b[2].x, 21);
    EXPECT_EQ(b[3].x, 31);  // rnd(28.3) + 3
    EXPECT_EQ(b[3].tipo, 2);
}

TEST(Desenho, HalvesRoundToEven) {
    // Scale 100: x = 5 cm gives 2.5 → 2, x = 7 cm gives 4.5 → 4.
    const auto b = BarrasNaTela({Camada(1, 2, 5, 7, 0)}, W, H, 0, 100);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].x, 5);
    EXPECT_EQ(b[1].x, 7);
    EXPECT_EQ(b[0].y, 159 - 2 - 3);  // rnd(2.5) = 2
}

TEST(Desenho, OnlyActiveAndPassiveLayersAreDrawnAndSingleBarsOnce) {
    const tCamadas c = {Camada(0, 3, 5, 15, 5), Camada(3, 3, 5, 15, 5), Camada(1, 1, 5, 15, 5),
                        Camada(2, 0, 5, 15, 5)};
    const auto b = BarrasNaTela(c, W, H, 0, 308);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tipo, 1);
    EXPECT_EQ(b[1].tipo, 2);
}

TEST(Desenho, HugeBarCountStaysBounded) {
    // Two billion bars 20 cm apart in total: the step rounds to 0, one inner circle.
    auto b = BarrasNaTela({Camada(1, 2000000000, 0, 20, 0)}, W, H, 0, 308);
    EXPECT_EQ(b.size(), 3u);
    // A 1-pixel step: only the inner bars inside the picture are produced, in order.
    const long double xb = 999999999.0L * 100 / 308;  // step exactly 1 px
    b = BarrasNaTela({Camada(1, 1000000000, 0, xb, 0)}, W, H, 0, 308);
    ASSERT_GE(b.size(), 3u);
    EXPECT_LE(b.size(), static_cast<size_t>(W + 8));
    for (size_t i = 1; i + 1 < b.size(); ++i) {
        EXPECT_EQ(b[i].x, b[0].x + static_cast<int32_t>(i));
        EXPECT_LE(b[i].x, W);
    }
    // Moving left from inside the picture: the same window from the other side.
    b = BarrasNaTela({Camada(1, 1000000000, 30, 30 - xb, 0)}, W, H, 0, 308);
    for (size_t i = 1; i + 1 < b.size(); ++i) EXPECT_GE(b[i].x, -5);
    EXPECT_EQ(b[1].x, b[0].x - 1);
    EXPECT_LE(b.size(), static_cast<size_t>(W + 8));
}
