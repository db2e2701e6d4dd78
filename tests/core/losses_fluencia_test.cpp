// Creep and shrinkage (NBR 6118 Annex A) and the creep loss of the strands.
#include <gtest/gtest.h>

#include <stdexcept>

#include "losses/fluencia.h"

using namespace vantora;

namespace {
const tTabelaCimento Alfa{0, 1, 2, 3};
const tTabelaCimento S{0, 0.38L, 0.25L, 0.2L};
const tTabelaCimento Fc{0, 1.433L, 1.267L, 1.208L};

// Creep coefficient with the default tables, T = 20 °C, U = 70 %, slump 7 cm, φd = 0.4.
Real Phi(int32_t grupo, const char* cimento, Real t0, Real t, Real Ac = 2000, Real uar = 200, Real T = 20,
         Real slump = 7) {
    return CoefFluencia(grupo, cimento, Alfa, T, t0, t, 70, Ac, uar, 0.4L, slump, S, Fc);
}
}  // namespace

TEST(Retracao, BasicStrainAndNotionalThickness) {
    EXPECT_NEAR(Epsilon1s(70, 7), -4.98L, 0.005L);
    EXPECT_NEAR(Epsilon1s(70, 5), Epsilon1s(70, 9), 1e-15L);
    EXPECT_NEAR(Epsilon1s(70, 4), -3.73L, 0.005L);
    EXPECT_NEAR(Epsilon1s(70, 10), -6.22L, 0.005L);
    EXPECT_NEAR(EspessuraFicticia(70, 2000, 200), 28.99L, 0.005L);  // γ = 1.4493
    EXPECT_NEAR(EspessuraFicticia(70, 1, 2), 1.4493290L, 1e-7L);
    EXPECT_THROW(EspessuraFicticia(70, 2000, 0), ArithmeticError);
}

TEST(Retracao, WorkedValue) {
    // εcs(10000, 1) = −4.10·10⁻⁴, so 82.03 MPa with Ep = 200000 MPa.
    EXPECT_NEAR(PerdaRetracao(70, 2000, 200, 7, 20, 1, 10000, 200000), 82.0313L, 1e-4L);
    EXPECT_NEAR(PerdaRetracao(70, 2000, 200, 7, 20, 1, 45, 200000), 14.14528L, 1e-5L);
    // t0 = 1 day counts as the fictitious 3 days: nothing shrinks up to 3 days.
    EXPECT_EQ(PerdaRetracao(70, 2000, 200, 7, 20, 1, 3, 200000), 0);
}

TEST(CoefFluencia, WorkedValues) {
    struct Caso {
        int32_t grupo;
        const char* cimento;
        Real t0, t, Ac, uar, T, slump, esperado;
    };
    const Caso casos[] = {
        {1, "Normal", 1, 10000, 2000, 200, 20, 7, 3.437546L},
        {1, "Rápido", 1, 10000, 2000, 200, 20, 7, 3.372787L},
        // group 2 (fck ≥ 50): 1.4 in φa, 0.45 in φf∞
        {2, "Normal", 1, 10000, 2000, 200, 20, 7, 2.525058L},
        // t0 = 28: β1 = 1, φa = 0.8·(1 − 1/1.267) = 0.1686
        {1, "Normal", 28, 10000, 2000, 200, 20, 7, 2.104763L},
        // slump factors 0.75 (≤ 4 cm) and 1.25 (≥ 10 cm) on φ1c
        {1, "Normal", 1, 10000, 2000, 200, 20, 3, 2.823673L},
        {1, "Normal", 1, 10000, 2000, 200, 20, 12, 4.051419L},
        {1, "Normal", 15, 100, 2000, 200, 20, 7, 1.275847L},
        // notional thickness 3 cm: φ2c with h = 3, A..D with hm = 0.05; 200 cm: hm = 1.6
        {1, "Normal", 1, 10000, 103.4961722L, 100, 20, 7, 4.349199L},
        {1, "Normal", 1, 10000, 6899.744811L, 100, 20, 7, 2.735836L},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Phi(c.grupo, c.cimento, c.t0, c.t, c.Ac, c.uar, c.T, c.slump), c.esperado, 2e-6L)
            << c.cimento << " t0=" << c.t0 << " Ac=" << c.Ac << " slump=" << c.slump;
}

TEST(CoefFluencia, FictitiousAgesAreBounded) {
    // "Rápido", t0 = 1: at 20 °C t0,fic = 3; at 5 °C it would be 1.5 and is raised to 3, and
    // t,fic is 10000 either way, so both temperatures give the same coefficient.
    EXPECT_NEAR(IdadeFicticia(3, 20, 1), 3, 1e-15L);
    EXPECT_NEAR(IdadeFicticia(3, 5, 1), 1.5L, 1e-15L);
    EXPECT_NEAR(Phi(1, "Rápido", 1, 10000, 2000, 200, 5), Phi(1, "Rápido", 1, 10000), 1e-15L);
    // End ages of 10000 days or more give the same final value.
    EXPECT_NEAR(Phi(1, "Normal", 1, 20000), Phi(1, "Normal", 1, 10000), 1e-15L);
}

TEST(CoefFluencia, NoConcreteAndFaults) {
    EXPECT_EQ(Phi(1, "Normal", 1, 10000, 0, 0), 0);                      // Ac = 0: no such concrete
    EXPECT_THROW(Phi(1, "Normal", 0, 10000), ArithmeticError);           // β1 at t0 = 0
    EXPECT_THROW(Phi(1, "Normal", 1, 10000, 2000, 0), ArithmeticError);  // uar = 0
    EXPECT_THROW(Phi(1, "Médio", 1, 10000), std::invalid_argument);
    EXPECT_EQ(LinhaCimento("Lento"), 1);
    EXPECT_EQ(LinhaCimento("Rápido"), 3);
    EXPECT_EQ(LinhaCimento(""), 0);
    EXPECT_EQ(GrupoResistencia(49.99L), 1);
    EXPECT_EQ(GrupoResistencia(50), 2);
}

TEST(MediaPonderada, AreaWeightedMean) {
    EXPECT_NEAR(MediaPonderada(3, 1, 2, 4), 2.5L, 1e-15L);
    EXPECT_EQ(MediaPonderada(2000, 0, 3.4L, 0), 3.4L);  // no topping: the precast value
    EXPECT_THROW(MediaPonderada(0, 0, 1, 2), ArithmeticError);
}

// M = PP 100, slab 50, topping 30, walls 20, finishes 10, variable 40; Nb = 1000 kN,
// Ac = 0.2 m², Ic = 0.01 m⁴, eb = 0.3 m, et = 0.1 m, Ic2 = 0.03 m⁴, ψ2 = 0.4, αp = 6.
TEST(PerdaFluencia, BottomAndTopStrands) {
    const tMomentosCargas M{100, 50, 30, 20, 10, 40, 0};
    const tCoefFluencias phi{0, 2, 1.8L, 1.6L, 1.5L, 1.4L, 1.3L, 0};
    // Sp = (200·0.3/0.01 + 5000)·2 = 22000; S1 = 138·30 = 4140; S2 = 64.8·15 = 972
    EXPECT_NEAR(PerdaFluenciaInf(M, phi, 1000, 0, 0.2L, 0.3L, 0.1L, 0.45L, 0.01L, 0.03L, 0.4L, 6), 101.328L,
                1e-12L);
    // Sp = (−200·0.1/0.01 + 5000)·2 = 6000; S1 = 138·10 = 1380; S2 = 64.8·0.2/0.03 = 432
    EXPECT_NEAR(PerdaFluenciaSup(M, phi, 1000, 0, 0.2L, 0.3L, 0.1L, 0.2L, 0.01L, 0.03L, 0.4L, 6), 46.872L,
                1e-12L);
    // φ1, φ8 and the seventh moment take no part.
    const tMomentosCargas M7{100, 50, 30, 20, 10, 40, 999};
    const tCoefFluencias phi18{9, 2, 1.8L, 1.6L, 1.5L, 1.4L, 1.3L, 9};
    EXPECT_NEAR(PerdaFluenciaInf(M7, phi18, 1000, 0, 0.2L, 0.3L, 0.1L, 0.45L, 0.01L, 0.03L, 0.4L, 6),
                101.328L, 1e-12L);
    const tMomentosCargas zero{};
    EXPECT_EQ(PerdaFluenciaInf(zero, phi, 0, 0, 0.2L, 0.3L, 0.1L, 0.45L, 0.01L, 0.03L, 0.4L, 6), 0);
    EXPECT_EQ(PerdaFluenciaSup(zero, phi, 0, 0, 0.2L, 0.3L, 0.1L, 0.2L, 0.01L, 0.03L, 0.4L, 6), 0);
}
