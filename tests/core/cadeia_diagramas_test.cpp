// The diagrams along the span from displayed texts: positions at the labelled abscissas,
// mirrored about mid-span, and nothing drawn from a text that is not a number.
#include <gtest/gtest.h>

#include "cadeia/diagramas.h"

namespace vantora {
namespace {

// A 20 m span with both transfer lengths 1.16 m and a transfer grid whose top row reads
// 100·k at position k and whose bottom row has thousands separators.
tModelo Vazio() {
    tModelo m;
    auto& t = m.tela.textos;
    t["EDB_vao"] = "20";
    const char* rotulos[7] = {"LBL_RDS1", "LBL_RDS2",  "LBL_RDS3", "LBL_RDS4",
                              "LBL_RDS5", "LBL_RDSLi", "LBL_RDSLs"};
    const char* xs[7] = {"(2.0m)", "(4.0m)", "(6.0m)", "(8.0m)", "(10.0m)", "(1.16m)", "(1.16m)"};
    for (int c = 0; c < 7; ++c) {
        t[rotulos[c]] = xs[c];
        t[tTela::NomeCelula("SGR_TenVazio", c, 0)] = std::to_string(100 * (c + 1));
        t[tTela::NomeCelula("SGR_TenVazio", c, 1)] = "-14 06" + std::to_string(c);
    }
    return m;
}

TEST(DiagramasVao, PositionsMirroredAboutMidSpan) {
    const std::vector<tDiagramaVao> ds = DiagramasAoLongoDoVao(Vazio());
    ASSERT_EQ(ds.size(), 1u);  // only the transfer grid has numbers
    const tDiagramaVao& d = ds[0];
    EXPECT_EQ(d.titulo, "Tensões em vazio ao longo do vão");
    ASSERT_EQ(d.curvas.size(), 2u);
    // 1.16 twice (both transfer ends: the first kept), 2..8, 10 once, and their mirrors.
    const std::vector<std::pair<Real, Real>> esperado = {{1.16L, 600}, {2, 100},  {4, 200},         {6, 300},
                                                         {8, 400},     {10, 500}, {12, 400},        {14, 300},
                                                         {16, 200},    {18, 100}, {20 - 1.16L, 600}};
    const auto& p = d.curvas[0].pontos;
    ASSERT_EQ(p.size(), esperado.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(static_cast<double>(p[i].first), static_cast<double>(esperado[i].first), 1e-9) << i;
        EXPECT_EQ(p[i].second, esperado[i].second) << i;
    }
    EXPECT_EQ(d.curvas[1].pontos[5].second, -14064);  // "-14 064" at mid-span
    for (const tCurvaVao& l : d.limites) {
        ASSERT_EQ(l.pontos.size(), 2u);
        EXPECT_EQ(l.pontos[0].first, 0);
        EXPECT_EQ(l.pontos[1].first, 20);
    }
}

TEST(DiagramasVao, NothingFromTextsThatAreNotNumbers) {
    const struct {
        const char* nome;
        const char* texto;
    } casos[] = {
        {"EDB_vao", ""},
        {"EDB_vao", "0"},
        {"LBL_RDS3", "6.0"},           // not an abscissa label
        {"SGR_TenVazio[4,1]", "-"},    // a cell without a value
        {"SGR_TenVazio[2,0]", "1,5"},  // not a displayed number
    };
    for (const auto& c : casos) {
        tModelo m = Vazio();
        m.tela.textos[c.nome] = c.texto;
        EXPECT_TRUE(DiagramasAoLongoDoVao(m).empty()) << c.nome << "=" << c.texto;
    }
}

TEST(DiagramasVao, NoForceWithoutStrandsOrLosses) {
    tModelo m = Vazio();
    EXPECT_TRUE(ForcaProtensaoAoLongoDoVao(m).empty());  // no layers, no losses
}

}  // namespace
}  // namespace vantora
