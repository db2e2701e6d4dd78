#include <gtest/gtest.h>

#include "checks/flecha.h"

using namespace vantora;

namespace {
constexpr long double kTolMm = 1e-12L;  // mm
const std::array<long double, 5> kSemForcas{};
}  // namespace

// 5·q·L⁴ / (384·E·I): the first moment of M / EI about the support.
TEST(FlechaMeioVao, UniformLoadIsFirstMomentAboutTheSupport) {
    EXPECT_NEAR(FlechaMeioVao(FlechaCargaUniforme, kSemForcas, 0, 0, 0, 0, 0, 10, 10, 3e7L, 0.01L),
                4.340277777777777778L, kTolMm);
    EXPECT_NEAR(FlechaMeioVao(FlechaCargaUniforme, kSemForcas, 0, 0, 0, 0, 0, 0, 10, 3e7L, 0.01L), 0, kTolMm);
}

TEST(FlechaMeioVao, CamberCasesAgainstDirectIntegration) {
    struct Caso {
        const char* nome;
        std::array<long double, 5> F;
        long double Ft, Lpi, Lps, eb, et, esperado;
    };
    const Caso casos[] = {
        // Group 0 only, 1000 kN at 0.3 m, Lp,i = 0.5 m: −3737.5 / 300000 · 1000.
        {"grupo 0", {1000, 0, 0, 0, 0}, 0, 0.5L, 0, 0.3L, 0, -12.458333333333333333L},
        // Lp,i = 0: the full moment from the end, F·e·L²/8 / EI.
        {"sem comprimento de transferencia", {1000, 0, 0, 0, 0}, 0, 0, 0, 0.3L, 0, -12.5L},
        // Top strands with Lp,s = 6 m > L/2: triangle 100·x/6 up to mid-span,
        // ∫0..5 (100x/6)·x dx = 694.44 kN.m³.
        {"superior triangular", {0, 0, 0, 0, 0}, 500, 0, 6, 0, 0.2L, 2.3148148148148148148L},
        // Group bonded from S4 with Lp,i = 1.5 m > L/10: ∫4..5 60(x − 4)·x dx = 140.
        {"grupo 4 truncado", {0, 0, 0, 0, 300}, 0, 1.5L, 0, 0.3L, 0, -0.46666666666666666667L},
        // Group bonded from S2 with Lp,i = 0.5 m: ∫2..2.5 180(x − 2)·x dx + ∫2.5..5 90·x dx
        // = 52.5 + 843.75.
        {"grupo 2", {0, 0, 300, 0, 0}, 0, 0.5L, 0, 0.3L, 0, -2.9875L},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(FlechaMeioVao(FlechaProtensao, c.F, c.Ft, c.Lpi, c.Lps, c.eb, c.et, 0, 10, 3e7L, 0.01L),
                    c.esperado, kTolMm)
            << c.nome;
    }
}

TEST(FlechaMeioVao, ZeroStiffnessIsArithmeticError) {
    EXPECT_THROW(FlechaMeioVao(FlechaCargaUniforme, kSemForcas, 0, 0, 0, 0, 0, 10, 10, 0, 0.01L),
                 ArithmeticError);
    EXPECT_THROW(FlechaMeioVao(FlechaProtensao, {1, 0, 0, 0, 0}, 0, 0, 0, 0.3L, 0, 0, 10, 3e7L, 0),
                 ArithmeticError);
}

TEST(FlechaComFluencia, HoldsTheImmediatePartOnce) {
    EXPECT_NEAR(FlechaComFluencia(2, 1.5L, 0.8L), 4, kTolMm);
    EXPECT_NEAR(FlechaComFluencia(-3, 0, 1), -3, kTolMm);
}

namespace {

// 10 bottom strands (4 debonded to S1, 2 to S2) and 2 top strands of 1 cm² at 1000 MPa.
tEntradaFlecha EntradaExemplo(bool ajuste) {
    tEntradaFlecha e;
    e.nb = 10;
    e.nt = 2;
    e.S = {0, 4, 2, 0, 0};
    e.AreaBarra = 1;
    e.SigmaIniInf = e.SigmaIniSup = 1000;
    e.eb = 0.3L;
    e.et = 0.2L;
    e.Lpi = 0.5L;
    e.Lps = 0.6L;
    e.Ecs = {25000, 27000, 28000, 29000, 29500, 30000, 31000};
    e.Inercia = {0.008L, 0.008L, 0.008L, 0.012L, 0.012L, 0.012L, 0.012L};
    e.Fluencia = {1, 2, 1.5L, 1, 1, 0.8L, 1, 1.5L};
    e.PerdaProtInf = e.PerdaProtSup = 5;
    e.PerdaTotalInf = {0, 18, 19, 20, 21, 22};
    e.PerdaTotalSup1 = 25;
    e.Vao = 10;
    e.CargaPP = 10;
    e.CargaLaje = 5;
    e.CargaParede = 2;
    e.CargaRevest = 1;
    e.CargaQmax = 10;
    e.Psi2 = 0.5L;
    e.Ajuste = ajuste;
    e.LimFlecha = 250;
    return e;
}

struct Linha {
    long double imediata, fluencia, soma;
};

// Worked independently by numerical integration of M·x over the half span (30 digits).
void ConfereTabela(const tResultadoFlecha& r, const Linha (&esperado)[8]) {
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(r.linhas[i].imediata, esperado[i].imediata, 1e-9L) << "linha " << i + 1;
        EXPECT_NEAR(r.linhas[i].fluencia, esperado[i].fluencia, 1e-9L) << "linha " << i + 1;
        EXPECT_NEAR(r.linhas[i].soma, esperado[i].soma, 1e-9L) << "linha " << i + 1;
    }
    EXPECT_NEAR(r.norma, 40, kTolMm);  // 1000 · 10 / 250
}

}  // namespace

// Running total = Σ (1 + φ)·δ·k: the creep part already holds the immediate deflection.
TEST(CalcularFlechas, TableWithAdjustmentBySecantModulus) {
    const Linha esperado[8] = {
        {-14.463275L, -23.327862903225806452L, -23.327862903225806452L},
        {6.5104166666666666667L, 15.751008064516129032L, -7.5768548387096774194L},
        {3.0140817901234567901L, 6.5629200268817204301L, -1.0139348118279569892L},
        {0.0L, 0.0L, -1.0139348118279569892L},
        {0.74832375478927203065L, 1.4000896057347670251L, 0.38615479390681003584L},
        {0.36782015065913370998L, 0.63004032258064516129L, 1.0161951164874551971L},
        {1.8084490740740740741L, 3.5002240143369175627L, 4.5164191308243727599L},
        // "Infinito": losses since prestressing per group (13..17 %, top 20 %), sign reversed.
        {7.1637634408602150538L, 17.909408602150537634L, 22.425827732974910394L},
    };
    ConfereTabela(CalcularFlechas(EntradaExemplo(true)), esperado);
}

TEST(CalcularFlechas, SwitchOffLeavesCreepPartAsOnePlusPhi) {
    const Linha esperado[8] = {
        {-14.463275L, -28.92655L, -28.92655L},
        {6.5104166666666666667L, 19.53125L, -9.3953L},
        {3.0140817901234567901L, 7.5352044753086419753L, -1.8600955246913580247L},
        {0.0L, 0.0L, -1.8600955246913580247L},
        {0.74832375478927203065L, 1.4966475095785440613L, -0.36344801511281396339L},
        {0.36782015065913370998L, 0.66207627118644067797L, 0.29862825607362671458L},
        {1.8084490740740740741L, 3.6168981481481481481L, 3.9155264042217748627L},
        {7.1637634408602150538L, 17.909408602150537634L, 21.824935006372312497L},
    };
    ConfereTabela(CalcularFlechas(EntradaExemplo(false)), esperado);
}

TEST(CalcularFlechas, NoDebondingPutsAllStrandsInGroupZero) {
    tEntradaFlecha e = EntradaExemplo(true);
    e.S = {0, 0, 0, 0, 0};
    const tForcasFlecha f = ForcasFlecha(e, {5, 5, 5, 5, 5}, 5);
    EXPECT_NEAR(f.F[0], 950, 1e-12L);  // 10 · 1 cm² · 100 kN/cm² · 0.95
    for (int i = 1; i < 5; ++i) EXPECT_EQ(f.F[i], 0) << i;
    EXPECT_NEAR(f.Ft, 190, 1e-12L);
}

TEST(CalcularFlechas, ZeroFinalModulusWithAdjustmentIsArithmeticError) {
    tEntradaFlecha e = EntradaExemplo(true);
    e.Ecs[IdadePerda] = 0;
    EXPECT_THROW(CalcularFlechas(e), ArithmeticError);
    e = EntradaExemplo(true);
    e.LimFlecha = 0;
    EXPECT_THROW(CalcularFlechas(e), ArithmeticError);
}
