#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "materials/concreto.h"

using namespace vantora;

namespace {
const std::array<Real, 4> kS = {0, 0.38L, 0.25L, 0.20L};  // Lento, Normal, Rápido
constexpr long double kTolMPa = 1e-9L;                    // worked values below were computed to 1e-12
}  // namespace

TEST(ResistenciaIdade, WorkedValuesByAgeAndCement) {
    struct Case {
        int32_t t;
        const char* cimento;
        long double fck, fc1, esperado;
    };
    const Case cases[] = {
        {7, "Rápido", 40, 25, 32.749230123119276L},   // 40·exp(0.2·(1 − 2))
        {7, "Normal", 40, 25, 31.152031322856196L},   // s = 0.25
        {7, "Lento", 40, 25, 27.354456368494233L},    // s = 0.38
        {15, "Rápido", 40, 25, 37.174663245918886L},  // the slab row of the dialog
        {28, "Rápido", 40, 25, 40},                   // 28 days and later: fck
        {10000, "Lento", 40, 25, 40},
        {1, "Rápido", 40, 25, 25},  // one day: the given strength
        {1, "Lento", 40, 17, 17},
        {1, "Normal", 40, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ResistenciaIdade(c.t, c.cimento, kS, c.fck, c.fc1), c.esperado, kTolMPa)
            << c.t << " " << c.cimento;
}

TEST(ResistenciaIdade, AgeOfZeroOrLessIsAnArithmeticError) {
    for (int32_t t : {0, -1, -27})
        EXPECT_THROW(ResistenciaIdade(t, "Normal", kS, 40, 25), ArithmeticError) << t;
}

TEST(ResistenciaIdade, UnknownCementIsRefused) {
    EXPECT_THROW(ResistenciaIdade(7, "rápido", kS, 40, 25), std::invalid_argument);
    EXPECT_THROW(ResistenciaIdade(7, "", kS, 40, 25), std::invalid_argument);
}

TEST(ModuloIdade, WorkedValuesAndTheExponentSwitchAt50) {
    struct Case {
        int32_t t;
        long double alfaE, fck, fcj, eci, ecs;
    };
    const Case cases[] = {
        // fck 30, mature: 5600·√30, αi = 0.875
        {28, 1, 30, 30, 30672.463220289304L, 26838.40531775314L},
        // fck 60: 21500·7.25^(1/3), αi = 0.95
        {28, 1, 60, 60, 41611.92388674882L, 39531.327692411374L},
        // fck 50 exactly: the √fck expression, αi = 0.925
        {28, 1, 50, 50, 39597.97974644666L, 0.925L * 39597.97974644666L},
        // fck 50 exactly, young: exponent 0.3 on fcj/fck
        {7, 1, 50, 25, 32163.553939916983L, 0.925L * 32163.553939916983L},
        // just below 50: exponent 0.5, √(20/49.9)·5600·√49.9 = 5600·√20
        {7, 1, 49.9L, 20, 25043.961347997643L, 0.92475L * 25043.961347997643L},
        // fck 100: αi = 0.8 + 0.25 capped at 1
        {28, 1, 100, 100, 48175.10102548952L, 48175.10102548952L},
        // self-weight row of the dialog: (25/40)^0.5·5600·√40 = 28000, αi = 0.9
        {1, 1, 40, 25, 28000, 25200},
        // αE scales both moduli
        {28, 1.2L, 30, 30, 1.2L * 30672.463220289304L, 1.2L * 26838.40531775314L},
        // no strength at the age: no modulus
        {3, 1, 40, 0, 0, 0},
        // fck 0: (0, 0) whatever the age
        {7, 1, 0, 25, 0, 0},
        {28, 1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        auto [eci, ecs] = ModuloIdade(c.t, c.alfaE, c.fck, c.fcj);
        EXPECT_NEAR(eci, c.eci, 1e-8L) << "fck " << (double)c.fck << " t " << c.t;
        EXPECT_NEAR(ecs, c.ecs, 1e-8L) << "fck " << (double)c.fck << " t " << c.t;
    }
}

TEST(ModuloIdade, MatureConcreteIgnoresTheStrengthAtAge) {
    // t >= 28 uses fck only: a stale fcj must not change the modulus.
    auto a = ModuloIdade(28, 1, 40, 0);
    auto b = ModuloIdade(75, 1, 40, 12.3L);
    EXPECT_NEAR(a.first, 35417.50979388585L, 1e-8L);
    EXPECT_EQ(a, b);
}

TEST(ModuloIdade, NegativeInputsAreArithmeticErrorsNotNan) {
    EXPECT_THROW(ModuloIdade(28, 1, -30, 0), ArithmeticError);  // √ of a negative fck
    EXPECT_THROW(ModuloIdade(7, 1, 40, -10), ArithmeticError);  // (−0.25)^0.5
}
