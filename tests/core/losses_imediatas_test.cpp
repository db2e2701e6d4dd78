// Immediate losses: anchorage seating, relaxation, elastic shortening.
#include <gtest/gtest.h>

#include "losses/imediatas.h"

using namespace vantora;

namespace {
// The relaxation tables used throughout, paired entry by entry: RPadrao[i] is the stress ratio at
// which Ψ1000 reaches PsiPadrao[i], with index 1 being R1.
const tTabelaRelaxacao PsiPadrao{0, 0, 1.3L, 2.5L, 3.5L};
const tTabelaRelaxacao RPadrao{0, 0.5L, 0.6L, 0.7L, 0.8L};
}  // namespace

TEST(PerdaAncoragem, SeatingOverTheBedLength) {
    // The loss is seating × modulus / bed length with the bed in millimetres: 6·200000/100000 = 12
    // MPa.
    const tPerdaAncoragem p = PerdaAncoragem(6, 100, 200000);
    EXPECT_NEAR(p.perda, 12, 1e-15L);
    EXPECT_FALSE(p.pistaNula);
    EXPECT_EQ(PerdaAncoragem(0, 100, 200000).perda, 0);
    // A zero or negative bed length sets pistaNula and reports a loss of 0 instead of dividing by
    // it.
    for (Real pista : {0.0L, -5.0L}) {
        const tPerdaAncoragem nula = PerdaAncoragem(6, pista, 200000);
        EXPECT_TRUE(nula.pistaNula);
        EXPECT_EQ(nula.perda, 0);  // no defined loss: 0
    }
}

// Ψ1000 is linear between the (R, Ψ) points: 0.55 lies halfway between 0.5 and 0.6, giving 0.65.
// Above R4 the 0.7–0.8 slope of 10 per unit carries on, so 0.9 gives 4.5.
TEST(Psi1000, InterpolatesTheTable) {
    struct Caso {
        Real r, psi;
    };
    const Caso casos[] = {{0.3L, 0},     {0.5L, 0},    {0.55L, 0.65L}, {0.6L, 1.3L},
                          {0.65L, 1.9L}, {0.7L, 2.5L}, {0.75L, 3.0L},  {0.8L, 3.5L},
                          {0.85L, 4.0L}, {0.9L, 4.5L}};  // above R4: the last segment extended
    for (const auto& c : casos) EXPECT_NEAR(Psi1000(c.r, PsiPadrao, RPadrao), c.psi, 1e-15L) << c.r;
    // Below R1 nothing relaxes even when Ψ1 is not 0.
    const tTabelaRelaxacao psi{0, 0.5L, 1.3L, 2.5L, 3.5L};
    EXPECT_EQ(Psi1000(0.45L, psi, RPadrao), 0);
    // Just above R1 the value jumps to about Ψ1, so the curve is discontinuous at R1.
    EXPECT_NEAR(Psi1000(0.5L + 1e-12L, psi, RPadrao), 0.5L, 1e-9L);
}

// The coefficient is a fraction, not a per cent. The time function Ψ1000·((t − t0)/41.67)^0.15/100
// applies until t itself reaches 10000 days. From then on the final value 2.5·Ψ1000/100 applies,
// which is why {1, 10000} already gives 0.0625.
TEST(CoefRelaxacao, TimeFunctionAndFinalValue) {
    const Real fptk = 1.15L * 1626;  // 1869.9 MPa
    const Real s07 = 0.7L * fptk;    // ratio 0.7: Ψ1000 = 2.5
    struct Caso {
        int32_t t0, t;
        Real esperado;
    };
    const Caso casos[] = {
        {0, 0, 0},  // t = t0: 0^0.15 = 0
        {1, 1, 0},
        {0, 1, 0.0142878L},     // 2.5·(1/41.67)^0.15/100
        {1, 9999, 0.0568792L},  // time function up to 9999 days
        {1, 10000, 0.0625L},    // 2.5·Ψ1000/100 from 10000 days on
        {5000, 10000, 0.0625L},
        {9999, 20000, 0.0625L},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(CoefRelaxacao(c.t0, c.t, s07, fptk, PsiPadrao, RPadrao), c.esperado, 5e-7L)
            << c.t0 << " " << c.t;
    // A ratio of 0.6 hits R2 exactly, so Ψ1000 = 1.3 and the final value is 2.5·1.3/100 = 0.0325.
    EXPECT_NEAR(CoefRelaxacao(0, 10000, 0.6L * fptk, fptk, PsiPadrao, RPadrao), 0.0325L, 1e-15L);
    EXPECT_EQ(CoefRelaxacao(0, 100, 0.4L * fptk, fptk, PsiPadrao, RPadrao), 0);
}

TEST(CoefRelaxacao, FaultsStopTheCalculation) {
    const Real fptk = 1869.9L;
    // Each of these throws ArithmeticError: t before t0, a zero fptk, and a ratio of 0.75
    // extrapolated over a last segment of zero width (R3 = R4).
    EXPECT_THROW(CoefRelaxacao(10, 5, 0.7L * fptk, fptk, PsiPadrao, RPadrao), ArithmeticError);
    EXPECT_THROW(CoefRelaxacao(0, 5, 1000, 0, PsiPadrao, RPadrao), ArithmeticError);
    const tTabelaRelaxacao repetida{0, 0.5L, 0.6L, 0.7L, 0.7L};
    EXPECT_THROW(CoefRelaxacao(0, 5, 0.75L * fptk, fptk, PsiPadrao, repetida), ArithmeticError);
}

// Ac = 0.2 m², Ic = 0.01 m⁴, αp = 7, Mg = 100 kN.m.
TEST(PerdaEncurtamento, ConcreteStressAtTheStrandLevel) {
    struct Caso {
        Real Nb, Nt, eb, et, inf, sup;
    };
    // The loss is αp·σc/1000, with σc in kN/m² turned into MPa. In the second case the net moment
    // is 260 − 100 = 160, so the top gives 6000 − 160·0.2/0.01 = 2800 and 7·2.8 = 19.6.
    const Caso casos[] = {
        // bottom strands only: Mp = 300; σc,b = 5000 + 0.3·200/0.01 = 11000 kN/m²
        {1000, 0, 0.3L, 0, 77, 35},
        // with top strands: Mp = 300 − 40 = 260; σc,b = 6000 + 4800; σc,t = 6000 − 3200
        {1000, 200, 0.3L, 0.2L, 75.6L, 19.6L},
        {0, 0, 0.3L, 0.2L, 7 * 0.3L * -100 / 0.01L / 1000, 7 * 0.2L * 100 / 0.01L / 1000},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(PerdaEncurtamentoInf(c.Nb, c.Nt, 0.2L, c.eb, c.et, 0.01L, 7, 100), c.inf, 1e-12L);
        EXPECT_NEAR(PerdaEncurtamentoSup(c.Nb, c.Nt, 0.2L, c.eb, c.et, 0.01L, 7, 100), c.sup, 1e-12L);
    }
    // A zero area, or a zero inertia, throws rather than dividing.
    EXPECT_THROW(PerdaEncurtamentoInf(1000, 0, 0, 0.3L, 0, 0.01L, 7, 100), ArithmeticError);
    EXPECT_THROW(PerdaEncurtamentoSup(1000, 0, 0.2L, 0.3L, 0, 0, 7, 100), ArithmeticError);
}
