// Cracked section, cracking moment and Branson's effective inertia.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "losses/estadio2.h"

using namespace vantora;

namespace {
tConcreto Peca(Real b, Real h, Real ecs) {
    tConcreto c;
    c.b = b;
    c.h = h;
    c.ecs = ecs;
    return c;
}
const tConcreto Nada{};
}  // namespace

// Reference values from an independent scan of the same rule. A rectangle 20 × 50 cm,
// E = 30000 MPa, Ap = 5 cm² at d = 45 cm, Ep = 200000 MPa: the exact axis is at 10.694 cm and
// the scan stops at the first depth within 1000 kN, 10.680 cm.
TEST(LinhaNeutraEstadioII, TransformedSections) {
    struct Caso {
        const char* nome;
        std::array<tConcreto, 4> pecas;
        Real d, dl, Apb, Apt, Asb, Ast, x, III;
    };
    const Caso casos[] = {
        {"rectangle", {Nada, Nada, Peca(0.2L, 0.5L, 30000), Nada}, 45, 0, 5, 0, 0, 0, 10.680L, 4.738332e-4L},
        // top steel above the axis is compressed and lifts the axis (10.386 cm; counting it on
        // the tension side would give about 11.0 cm)
        {"top steel", {Nada, Nada, Peca(0.2L, 0.5L, 30000), Nada}, 45, 5, 5, 2, 0, 0, 10.386L, 4.773525e-4L},
        {"passive steel",
         {Nada, Nada, Peca(0.2L, 0.1L, 30000), Peca(0.2L, 0.4L, 30000)},
         45,
         5,
         5,
         2,
         1,
         1,
         11.127L,
         5.611260e-4L},
        // topping 100 × 5 cm (E = 25000) over a web 20 cm wide: the axis lies in the web
        {"composite",
         {Peca(1, 0.05L, 25000), Nada, Peca(0.2L, 0.1L, 30000), Peca(0.2L, 0.5L, 30000)},
         60,
         0,
         10,
         0,
         0,
         0,
         9.923L,
         2.2361314e-3L},
    };
    for (const auto& c : casos) {
        const tEstadioII r =
            LinhaNeutraEstadioII(c.pecas, c.d, c.dl, c.Apb, c.Apt, c.Asb, c.Ast, 200000, 210000);
        ASSERT_TRUE(r.encontrada) << c.nome;
        EXPECT_NEAR(r.x, c.x, 0.0015L) << c.nome;  // one scan step
        EXPECT_NEAR(r.III, c.III, c.III * 5e-4L) << c.nome;
    }
}

TEST(LinhaNeutraEstadioII, NoAxisAboveTheBottomSteel) {
    const std::array<tConcreto, 4> vazia{};
    EXPECT_FALSE(LinhaNeutraEstadioII(vazia, 45, 0, 5, 0, 0, 0, 200000, 210000).encontrada);
    const std::array<tConcreto, 4> ret{Nada, Nada, Peca(0.2L, 0.5L, 30000), Nada};
    EXPECT_FALSE(LinhaNeutraEstadioII(ret, 0, 0, 5, 0, 0, 0, 200000, 210000).encontrada);  // d = 0
}

// The axis search halves the grid instead of walking it; it must land on exactly the grid
// depth the walk from the top finds (the walk is written out here), found or not, over many
// sections with and without topping, top steel and passive steel.
TEST(LinhaNeutraEstadioII, SameDepthAsTheScanFromTheTop) {
    const auto varrer = [](const std::array<tConcreto, 4>& pc, Real d, Real dl, Real apb, Real apt, Real asb,
                           Real ast) -> std::pair<bool, Real> {
        std::array<Real, 5> H{};
        for (int i = 0; i < 4; ++i) H[i + 1] = H[i] + pc[i].h * 100;
        const Real ki = 20000 * apb + 21000 * asb, ks = 20000 * apt + 21000 * ast;
        for (int64_t k = 1;; ++k) {
            const Real x = k * 0.001L;
            if (x > H[4] || x > d) return {false, 0};
            Real s = 0;
            for (int i = 0; i < 4; ++i) {
                if (x <= H[i]) break;
                const Real c = std::min(x, H[i + 1]) - H[i];
                s += pc[i].ecs / 10 * pc[i].b * 100 * c * (x - H[i] - c / 2);
            }
            const Real g = s / x - ((d / x - 1) * ki + (dl / x - 1) * ks);
            if (!(std::fabs(g) > 1000)) return {true, x};
        }
    };
    uint32_t semente = 12345;
    const auto sorteio = [&semente](Real a, Real b) {
        semente = semente * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<Real>(semente >> 8) / static_cast<Real>(1u << 24);
    };
    int achadas = 0, semEixo = 0;
    for (int caso = 0; caso < 300; ++caso) {
        std::array<tConcreto, 4> pc{};
        const bool capa = caso % 3 == 0;
        if (capa) pc[0] = Peca(sorteio(0.4L, 2.5L), sorteio(0.04L, 0.12L), sorteio(20000, 35000));
        if (caso % 2 == 0) pc[1] = Peca(sorteio(0.3L, 1.2L), sorteio(0.05L, 0.2L), 32000);
        pc[2] = Peca(sorteio(0.1L, 0.4L), sorteio(0.05L, 0.3L), 32000);
        pc[3] = Peca(sorteio(0.1L, 0.8L), sorteio(0.2L, 1.2L), 32000);
        Real altura = 0;
        for (const tConcreto& q : pc) altura += q.h * 100;
        const Real d = sorteio(0.5L, 1.05L) * altura;  // sometimes below the section
        const Real dl = caso % 4 == 0 ? 0 : sorteio(2, 15);
        // now and then far more steel than the concrete can balance above d
        const Real apb = caso % 11 == 0 ? sorteio(2000, 9000) : sorteio(0, 40);
        const Real apt = caso % 5 == 0 ? 0 : sorteio(0, 5);
        const Real asb = caso % 7 == 0 ? sorteio(0, 10) : 0, ast = caso % 6 == 0 ? sorteio(0, 4) : 0;
        const auto esperado = varrer(pc, d, dl, apb, apt, asb, ast);
        const tEstadioII r = LinhaNeutraEstadioII(pc, d, dl, apb, apt, asb, ast, 200000, 210000);
        ASSERT_EQ(r.encontrada, esperado.first) << "case " << caso;
        if (esperado.first) {
            EXPECT_EQ(r.x, esperado.second) << "case " << caso;
            ++achadas;
        } else {
            ++semEixo;
        }
    }
    EXPECT_GT(achadas, 0);
    EXPECT_GT(semEixo, 0);  // both outcomes were exercised
}

// fct,m = 0.3·25^(2/3) = 2.565 MPa; Nb = 1000 kN, eb = 0.3 m, Ac = 0.2 m², W1 = 0.02 m³.
TEST(MomentoFissuracao, SimpleAndCompositeSections) {
    EXPECT_NEAR(MomentoFissuracao(25, 0, 0, 0, 0, 1, 1, 1, 1, 1), 2564.964L, 1e-3L);
    const Real fct = 0.3L * std::cbrt(625.0L);
    const Real simples = (5000 + 1500 * fct) * 0.02L + 300;
    const Real composta = 100 + 1200 * fct * 0.03L + 300;
    EXPECT_NEAR(MomentoFissuracao(25, 1000, 0, 0.3L, 0, 1.5L, 1.2L, 0.2L, 0.02L, 0.02L), simples, 1e-9L);
    EXPECT_NEAR(MomentoFissuracao(25, 1000, 0, 0.3L, 0, 1.5L, 1.2L, 0.2L, 0.02L, 0.03L), composta, 1e-9L);
    // Top strands reduce Mp: Mp = 300 − 0.1·200.
    EXPECT_NEAR(MomentoFissuracao(25, 1000, 200, 0.3L, 0.1L, 1.5L, 1.2L, 0.2L, 0.02L, 0.02L),
                (6000 + 1500 * fct) * 0.02L + 280, 1e-9L);
}

TEST(MomentoFissuracao, RoundingNoiseDoesNotSwitchToTheCompositeFormula) {
    const Real W = 0.0213456789L;
    const Real ruido = W * (1 + 3e-16L);  // a composite modulus equal to W but for rounding
    EXPECT_NEAR(MomentoFissuracao(40, 900, 0, 0.25L, 0, 1.5L, 1.2L, 0.18L, W, ruido),
                MomentoFissuracao(40, 900, 0, 0.25L, 0, 1.5L, 1.2L, 0.18L, W, W), 1e-9L);
    // A real difference (1e-6 relative) is a composite section.
    const Real outra = W * (1 + 1e-6L);
    EXPECT_GT(std::fabs(MomentoFissuracao(40, 900, 0, 0.25L, 0, 1.5L, 1.2L, 0.18L, W, outra) -
                        MomentoFissuracao(40, 900, 0, 0.25L, 0, 1.5L, 1.2L, 0.18L, W, W)),
              1.0L);
}

TEST(InerciaBranson, EffectiveInertia) {
    EXPECT_NEAR(InerciaBranson(500, 500, 0.01L, 0.004L), 0.01L, 1e-18L);  // Ma = Mr: I1
    EXPECT_NEAR(InerciaBranson(1000, 500, 0.01L, 0.004L), 0.01L / 8 + 0.004L * 7 / 8, 1e-18L);
    EXPECT_THROW(InerciaBranson(0, 500, 0.01L, 0.004L), ArithmeticError);
}
