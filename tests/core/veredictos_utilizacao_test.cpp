// Utilisation of a stress against its limits: 100 % exactly at the limit, growing with the
// demand, a number also when no tension is allowed; and the verdict names the worst point.
#include <gtest/gtest.h>

#include <cmath>

#include "cadeia/abertura.h"
#include "cadeia/materiais.h"
#include "cadeia/veredictos.h"
#include "checks/tensoes.h"
#include "exemplos.h"

namespace vantora {
namespace {

TEST(UtilizacaoTensao, AtBelowAndBeyondEachLimit) {
    // σ in kN/m², compression positive; fct,m 3509 (C40).
    const tLimitesGrade comTracao{-3795, 22000, 3509};  // tension limit beyond fct,m
    const tLimitesGrade semTracao{0, 22000, 3509};      // no tension allowed
    const tLimitesGrade poucaTracao{-1000, 22000, 3509};
    struct Caso {
        tLimitesGrade l;
        Real sigma, utilizacao, margem;
        bool tracao;
    };
    const Caso casos[] = {
        {comTracao, -3795, 1, 0, true},                   // at the tension limit
        {comTracao, -5001, 5001.0L / 3795, -1206, true},  // σ/σlim when |σlim| ≥ fct,m
        {comTracao, -1000, 1000.0L / 3795, 2795, true},
        {comTracao, 22000, 1, 0, false},  // at the compression limit
        {comTracao, 24200, 1.1L, -2200, false},
        {comTracao, 11000, 0.5L, 11000, false},
        {semTracao, 0, 1, 0, true},                           // at a zero limit
        {semTracao, -4562, 1 + 4562.0L / 3509, -4562, true},  // counted in units of fct,m
        {semTracao, -100, 1 + 100.0L / 3509, -100, true},     // beyond, however little
        {semTracao, 11000, 0.5L, 11000, false},               // compression governs
        {poucaTracao, -1000, 1, 0, true},
        {poucaTracao, -2000, 1 + 1000.0L / 3509, -1000, true},  // the scale never below fct,m
    };
    for (const Caso& c : casos) {
        const tUtilizacaoTensao u = UtilizacaoTensao(c.sigma, c.l);
        EXPECT_NEAR(static_cast<double>(u.utilizacao), static_cast<double>(c.utilizacao), 1e-12)
            << c.sigma << " against " << c.l.tracao;
        EXPECT_NEAR(static_cast<double>(u.margem), static_cast<double>(c.margem), 1e-9) << c.sigma;
        EXPECT_EQ(u.tracao, c.tracao) << c.sigma;
        // Beyond a limit exactly when the utilisation passes 100 %.
        EXPECT_EQ(u.utilizacao > 1, ExcedeLimite(c.sigma, c.l.tracao, c.l.compressao)) << c.sigma;
    }
    // Growing with the tension demand, through the zero limit.
    Real antes = -INFINITY;
    for (Real s = 5000; s >= -8000; s -= 250) {
        const Real u = UtilizacaoTensao(s, semTracao).utilizacao;
        if (s <= 0) EXPECT_GT(u, antes) << s;
        antes = u;
    }
}

const tVeredicto& Linha(const std::vector<tVeredicto>& v, const std::string& nome) {
    for (const tVeredicto& r : v)
        if (r.verificacao == nome) return r;
    throw std::runtime_error("sem a linha " + nome);
}

// The composite I beam at 24 m fails in service at mid-span: the quasi-permanent combination
// leaves tension where none is allowed, and that is the governing point — not the first
// failing cell met.
TEST(VeredictoTensoes, NamesTheGoverningPointNotTheFirstFailure) {
    tModelo m = teste::AbrirExemplo("viga_i_composta");
    m.tela.Escrever("EDB_vao", "24");
    CalcularTudo(m);
    const std::vector<tVeredicto> vs = Veredictos(m);
    const tVeredicto& r = Linha(vs, "Tensões em serviço");
    ASSERT_TRUE(r.avaliado);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.detalhe.find("comb. quase permanente"), std::string::npos) << r.detalhe;
    EXPECT_NE(r.detalhe.find("S5"), std::string::npos) << r.detalhe;
    EXPECT_NE(r.detalhe.find("fibra inferior"), std::string::npos) << r.detalhe;
    EXPECT_NE(r.detalhe.find("excesso"), std::string::npos) << r.detalhe;
    EXPECT_EQ(r.limite, 0);
    EXPECT_LT(r.valor, 0);
    EXPECT_NEAR(static_cast<double>(r.margem), static_cast<double>(r.valor), 1e-9);  // all of it is excess
    EXPECT_GT(r.utilizacao, 1);
    EXPECT_EQ(r.textoUtilizacao.back(), '%');  // a number, never "-"
    // Every row of every example holds a number for its utilisation.
    for (const char* ex : {"viga_retangular", "viga_i_composta", "viga_t_classe3", "viga_aba"})
        for (const tVeredicto& v : Veredictos(teste::AbrirExemplo(ex))) {
            ASSERT_TRUE(v.avaliado) << ex << " " << v.verificacao;
            EXPECT_TRUE(std::isfinite(static_cast<double>(v.utilizacao))) << ex << " " << v.verificacao;
            EXPECT_EQ(v.ok, v.utilizacao <= 1) << ex << " " << v.verificacao;
        }
}

TEST(VeredictoFissuras, JudgesTheWidthsAgainstTheLimitTheyWereComputedWith) {
    // viga_retangular with q max ×4 cracks every bottom bar (wk about 0.1 mm against 0.2).
    tModelo m = teste::AbrirExemplo("viga_retangular");
    m.tela.Escrever(Campo::EDB_qmax, FormatarGeral(4 * m.tela.Num(Campo::EDB_qmax)));
    CalcularTudo(m);
    const tRegistroFissuracao& f = m.resultados.fissuracao;
    ASSERT_TRUE(f.completo);
    const tVeredicto antes = Linha(Veredictos(m), "Abertura de fissuras");
    ASSERT_TRUE(antes.avaliado);
    EXPECT_TRUE(antes.ok);
    EXPECT_EQ(antes.limite, f.wkLimite_mm);
    Real pior = 0;
    for (const tBarraFissuracao& b : f.barras) pior = std::max(pior, b.wk_mm);
    EXPECT_GT(pior, 0);
    EXPECT_EQ(antes.valor, pior);

    // A limit below those widths, confirmed in "Edição de dados" but not calculated: the row
    // still judges the shown widths against the limit they were computed with.
    m.tela.Escrever(Campo::FRM_EdDados_EDB_Wk, "0.01");
    ReacaoConfirmarEdDados(m);
    const tVeredicto depois = Linha(Veredictos(m), "Abertura de fissuras");
    EXPECT_EQ(depois.limite, antes.limite);
    EXPECT_EQ(depois.ok, antes.ok);
    EXPECT_NE(depois.estado, EstadoExibido::Atualizado);
    // After the calculation the new limit judges them.
    CalcularTudo(m);
    const tVeredicto novo = Linha(Veredictos(m), "Abertura de fissuras");
    EXPECT_NEAR(static_cast<double>(novo.limite), 0.01, 1e-12);
    EXPECT_FALSE(novo.ok);
}

}  // namespace
}  // namespace vantora
