#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "materials/idades.h"
#include "numbers.h"

using namespace vantora;

namespace {

// The dialog's start-up ages with f_ck 40 / f_ckj 25 "Rápido" precast and a 30 MPa
// "Normal" topping.
tEntradaConcretoIdades EntradaPadrao() {
    tEntradaConcretoIdades e;
    e.DLaje = 15;
    e.DCapa = 30;
    e.DParede = 45;
    e.DRevest = 60;
    e.DAcid = 75;
    e.cimentoPreMoldado = "Rápido";
    e.cimentoInLoco = "Normal";
    e.s = {0, 0.38L, 0.25L, 0.20L};
    e.fckPreMoldado = 40;
    e.fc1PreMoldado = 25;
    e.fckInLoco = 30;
    return e;
}

tEntradaModulosIdades ModulosPadrao() {
    tEntradaModulosIdades e;
    e.DPP = 1;
    e.DLaje = 15;
    e.DCapa = 30;
    e.DParede = 45;
    e.DRevest = 60;
    e.DAcid = 75;
    e.DPerda = 75;
    e.alfaE = 1;
    e.fckPreMoldado = 40;
    // the strengths as "Cálc. Concreto" shows them (one decimal)
    e.fcPP = 25;
    e.fcLaje = 37.2L;
    e.fcCapa = 40;
    e.fcParede = 40;
    e.fcRevest = 40;
    e.fcAcid = 40;
    e.fckInLoco = 30;
    e.fcParede1 = 27.4L;
    e.fcRevest1 = 30;
    e.fcAcid1 = 30;
    return e;
}

}  // namespace

TEST(CalcConcreto, DefaultAgesWithFck40Rapido) {
    auto r = CalcularConcretoIdades(EntradaPadrao());
    EXPECT_EQ(Fmt1(r.fcLaje), "37.2");  // 40·exp(0.2·(1 − √(28/15)))
    EXPECT_NEAR(r.fcLaje, 37.174663245918886L, 1e-9L);
    for (Real fc : {r.fcCapa, r.fcParede, r.fcRevest, r.fcAcid}) EXPECT_EQ(Fmt1(fc), "40.0");
    // Topping cast at 30 days: walls at 45 act on 15-day topping concrete, "Normal" s = 0.25.
    ASSERT_TRUE(r.fcParede1 && r.fcRevest1 && r.fcAcid1);
    EXPECT_NEAR(*r.fcParede1, 27.375059348886506L, 1e-9L);
    EXPECT_NEAR(*r.fcRevest1, 30, 1e-12L);  // 30 days of topping
    EXPECT_NEAR(*r.fcAcid1, 30, 1e-12L);
}

TEST(CalcConcreto, ToppingRowsNotAfterTheCastingAreLeftOutWithoutError) {
    struct Case {
        int32_t parede;
        bool calculada;
        long double fc;
    };
    const Case cases[] = {
        {20, false, 0},  // before the topping
        {30, false, 0},  // same day as the casting
        {31, true, 0},   // one day old: the topping's one-day strength is 0
        {58, true, 30},  // 28 days old
    };
    for (const auto& c : cases) {
        auto e = EntradaPadrao();
        e.DParede = c.parede;
        tConcretoIdades r;
        ASSERT_NO_THROW(r = CalcularConcretoIdades(e)) << c.parede;
        EXPECT_EQ(r.fcParede1.has_value(), c.calculada) << c.parede;
        if (c.calculada) EXPECT_NEAR(*r.fcParede1, c.fc, 1e-12L) << c.parede;
        EXPECT_TRUE(r.fcRevest1 && r.fcAcid1);  // the other rows are still computed
    }
}

TEST(CalcConcreto, PrecastAgeOfZeroIsAnArithmeticError) {
    auto e = EntradaPadrao();
    e.DLaje = 0;
    EXPECT_THROW(CalcularConcretoIdades(e), ArithmeticError);
}

TEST(CalcModulo, RowsOfTheDialogExample) {
    auto r = CalcularModulosIdades(ModulosPadrao());
    EXPECT_NEAR(r.PP.eci, 28000, 1e-8L);  // (25/40)^0.5·5600·√40
    EXPECT_EQ(FormatarInteiro(r.PP.eci), "28000");
    EXPECT_NEAR(r.PP.ecs, 25200, 1e-8L);                  // αi = 0.9
    EXPECT_NEAR(r.Laje.eci, 34155.409527628275L, 1e-8L);  // from the shown 37.2
    for (const tModulos& m : {r.Capa, r.Parede, r.Revest, r.Acid, r.Perda}) {
        EXPECT_NEAR(m.eci, 35417.50979388585L, 1e-8L);
        EXPECT_NEAR(m.ecs, 31875.758814497265L, 1e-8L);
    }
    ASSERT_TRUE(r.Parede1 && r.Revest1 && r.Acid1 && r.Perda1);
    EXPECT_NEAR(r.Parede1->eci, 29313.20521539738L, 1e-8L);  // 15-day topping, fcj 27.4
    EXPECT_NEAR(r.Parede1->ecs, 25649.054563472702L, 1e-8L);
    for (const auto& m : {*r.Revest1, *r.Acid1, *r.Perda1}) {
        EXPECT_NEAR(m.eci, 30672.463220289304L, 1e-8L);
        EXPECT_NEAR(m.ecs, 26838.40531775314L, 1e-8L);
    }
}

TEST(CalcModulo, ToppingRowsNotAfterTheCastingAreLeftOut) {
    auto e = ModulosPadrao();
    e.DPerda = 30;   // loss reference on the casting day
    e.DParede = 10;  // walls before the topping
    tModulosIdades r;
    ASSERT_NO_THROW(r = CalcularModulosIdades(e));
    EXPECT_FALSE(r.Perda1.has_value());
    EXPECT_FALSE(r.Parede1.has_value());
    EXPECT_TRUE(r.Revest1 && r.Acid1);
    EXPECT_NEAR(r.Perda.eci, 35417.50979388585L, 1e-8L);  // precast rows unaffected
}

TEST(CalcModulo, NoToppingGivesZeroModuli) {
    auto e = ModulosPadrao();
    e.fckInLoco = 0;
    e.fcParede1 = e.fcRevest1 = e.fcAcid1 = 0;
    auto r = CalcularModulosIdades(e);
    for (const auto& m : {r.Parede1, r.Revest1, r.Acid1, r.Perda1}) {
        ASSERT_TRUE(m);
        EXPECT_EQ(m->eci, 0);
        EXPECT_EQ(m->ecs, 0);
    }
}

TEST(IdadeCapa, DifferenceWithoutOverflow) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(IdadeCapa(45, 30), 15);
    EXPECT_EQ(IdadeCapa(31, 30), 1);
    EXPECT_FALSE(IdadeCapa(30, 30));
    EXPECT_EQ(IdadeCapa(kMax, -5), kMax);  // clamped: any age past 28 days is mature
    EXPECT_FALSE(IdadeCapa(kMin, 5));
}
