#include <gtest/gtest.h>

#include "checks/tensoes.h"

using namespace vantora;

namespace {
constexpr long double kTolTensao = 1e-9L;          // kN/m²
const long double W_RET = 0.2L * 0.5L * 0.5L / 6;  // 0.20 m x 0.50 m rectangle, m³
}  // namespace

TEST(TensoesFibra, HandCasesOfPrestressFirstAndSecondStage) {
    struct Caso {
        const char* nome;
        long double Nb, Nt, ei, es, A, W, Wc, M1, M2, Mq, psi, sup, inf;
    };
    const Caso casos[] = {
        // 10 strands of 1 cm² at 1000 MPa, ei = 0.15 m, M1 = 50 kN.m on the rectangle.
        {"retangulo", 1000, 0, 0.15L, 0, 0.1L, W_RET, W_RET, 50, 0, 0, 0, -2000, 22000},
        // Top strands alone compress the top fibre: 2000 ± 200·0.2/W = 2000 ± 4800.
        {"so cordoalhas superiores", 0, 200, 0.15L, 0.2L, 0.1L, W_RET, W_RET, 0, 0, 0, 0, 6800, -2800},
        // Second stage and ψ·Mq act on Wc only: (30 + 0.5·40) / 0.02 = 2500.
        {"segundo estadio na composta", 0, 0, 0.15L, 0.2L, 0.1L, W_RET, 0.02L, 0, 30, 40, 0.5L, 2500, -2500},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(TensaoFibraSup(c.Nb, c.Nt, c.ei, c.es, c.A, c.W, c.Wc, c.M1, c.M2, c.Mq, c.psi), c.sup,
                    kTolTensao)
            << c.nome;
        EXPECT_NEAR(TensaoFibraInf(c.Nb, c.Nt, c.ei, c.es, c.A, c.W, c.Wc, c.M1, c.M2, c.Mq, c.psi), c.inf,
                    kTolTensao)
            << c.nome;
    }
}

TEST(TensoesFibra, ZeroSectionBeforePreDimensioningIsArithmeticError) {
    EXPECT_THROW(TensaoFibraSup(1000, 0, 0.1L, 0, 0, W_RET, W_RET, 0, 0, 0, 0), ArithmeticError);
    EXPECT_THROW(TensaoFibraInf(1000, 0, 0.1L, 0, 0.1L, 0, 0, 10, 0, 0, 0), ArithmeticError);
}

// Distinct moduli for every fibre and section, so each grid shows whether it used the
// right loads on the right section. Values worked by hand below.
TEST(VerificarTensoes, EachGridTakesItsLoadsOnItsSection) {
    tEntradaTensoes e;
    e.AreaSimples = 0.1L;
    e.WSupSimples = 0.01L;
    e.WInfSimples = 0.0125L;
    e.WSupComposta = 0.02L;
    e.WInfComposta = 0.025L;
    e.ei = 0.1L;
    for (int k = 1; k <= 7; ++k) {
        e.vazio.Nb[k] = 1000;
        e.servico.Nb[k] = 800;
        e.MomPP[k] = 10 * k;
        e.MomG1[k] = 20;
        e.MomG2[k] = 10;
        e.MomQmax[k] = 40;
        e.MomQmin[k] = 20;
    }
    e.PsiComb1 = 0.5L;
    e.PsiComb2 = 0.25L;
    const tResultadoTensoes r = VerificarTensoes(e);
    for (int c = 0; c < 7; ++c) {
        const int k = c + 1;
        // Transfer: 10000 − 100/0.01 + 10k/0.01 and 10000 + 100/0.0125 − 10k/0.0125.
        EXPECT_NEAR(r.vazio.sup[c], 1000.0L * k, kTolTensao) << k;
        EXPECT_NEAR(r.vazio.inf[c], 18000.0L - 800.0L * k, kTolTensao) << k;
        // Service top: 8000 − 8000 + 2000 + 500 + ψ·Mq/0.02.
        EXPECT_NEAR(r.qmax1.sup[c], 3500, kTolTensao);
        EXPECT_NEAR(r.qmin1.sup[c], 3000, kTolTensao);
        EXPECT_NEAR(r.qmax2.sup[c], 3000, kTolTensao);
        EXPECT_NEAR(r.qmin2.sup[c], 2750, kTolTensao);
        // Service bottom: 8000 + 6400 − 1600 − 400 − ψ·Mq/0.025.
        EXPECT_NEAR(r.qmax1.inf[c], 11600, kTolTensao);
        EXPECT_NEAR(r.qmin1.inf[c], 12000, kTolTensao);
        EXPECT_NEAR(r.qmax2.inf[c], 12000, kTolTensao);
        EXPECT_NEAR(r.qmin2.inf[c], 12200, kTolTensao);
    }
}

TEST(VerificarTensoes, NoTopStrandsLeavesOnlyBottomTerms) {
    // Nt = 0 at every position: es has no effect.
    tEntradaTensoes e;
    e.AreaSimples = 0.1L;
    e.WSupSimples = e.WInfSimples = e.WSupComposta = e.WInfComposta = W_RET;
    e.ei = 0.15L;
    for (int k = 1; k <= 7; ++k) {
        e.vazio.Nb[k] = 1000;
        e.MomPP[k] = 50;
    }
    e.es = 0.3L;
    const tGradeTensoes g = GradeTensoesVazio(e);
    for (int c = 0; c < 7; ++c) {
        EXPECT_NEAR(g.sup[c], -2000, kTolTensao);
        EXPECT_NEAR(g.inf[c], 22000, kTolTensao);
    }
}

TEST(ColoracaoTensoes, LimitItselfIsWithinOneBeyondIsMarked) {
    struct Caso {
        long double valor;
        bool marcado;
    };
    // Tension limit −2000, compression limit 15000 (kN/m²).
    const Caso casos[] = {{-2000, false}, {-2001, true},  {15000, false}, {15001, true},
                          {0, false},     {-1999, false}, {14999, false}};
    for (const auto& c : casos)
        EXPECT_EQ(ExcedeLimite(c.valor, -2000, 15000), c.marcado) << static_cast<double>(c.valor);
}
