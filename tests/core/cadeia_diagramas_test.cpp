// The diagrams along the span from the stress check's results: positions at their abscissas,
// mirrored about mid-span, for the span the stresses were computed for.
#include <gtest/gtest.h>

#include "cadeia/diagramas.h"

namespace vantora {
namespace {

// A 20 m span with both transfer lengths 1.16 m and a transfer grid whose top row holds
// 100·k at position k and whose bottom row -14 060 - k.
tModelo Vazio() {
    tModelo m;
    tRegistroTensoes& r = m.resultados.tensoes;
    r.completo = true;
    r.vao_m = 20;
    r.abscissa_m = {2, 4, 6, 8, 10, 1.16L, 1.16L};
    for (std::size_t c = 0; c < 7; ++c) {
        r.grades[0].sup[c] = 100 * static_cast<Real>(c + 1);
        r.grades[0].inf[c] = -14060 - static_cast<Real>(c);
    }
    return m;
}

TEST(DiagramasVao, PositionsMirroredAboutMidSpan) {
    tModelo m = Vazio();
    m.tela.textos["EDB_vao"] = "24";  // changed after the check: the diagrams keep their 20 m
    const std::vector<tDiagramaVao> ds = DiagramasAoLongoDoVao(m);
    ASSERT_EQ(ds.size(), 3u);  // transfer and both service diagrams; no losses computed
    const tDiagramaVao& d = ds[0];
    EXPECT_EQ(d.titulo, "Tensões em vazio ao longo do vão");
    EXPECT_EQ(d.vao, 20);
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
    EXPECT_EQ(d.curvas[1].pontos[5].second, -14064);  // mid-span
    for (const tCurvaVao& l : d.limites) {
        ASSERT_EQ(l.pontos.size(), 2u);
        EXPECT_EQ(l.pontos[0].first, 0);
        EXPECT_EQ(l.pontos[1].first, 20);
    }
}

TEST(DiagramasVao, NothingWithoutAResultAndTheLossesFromTheirOwnRecord) {
    tModelo m = Vazio();
    m.resultados.tensoes.completo = false;  // the check failed or never ran
    EXPECT_TRUE(DiagramasAoLongoDoVao(m).empty());
    m = Vazio();
    m.resultados.tensoes.vao_m = 0;
    EXPECT_TRUE(DiagramasAoLongoDoVao(m).empty());
    // The loss diagram draws the losses step's record over its own span and positions (here
    // 16 m, Lp 0.8 m), with or without a stress result; the loss fields play no part.
    m = Vazio();
    for (int k = 1; k <= 7; ++k) m.tela.textos["EDB_PTDifI" + std::to_string(k)] = "25.5";
    EXPECT_EQ(DiagramasAoLongoDoVao(m).size(), 3u);
    tRegistroPerdas& p = m.resultados.perdas;
    p.completo = true;
    p.vao_m = 16;
    p.abscissa_m = {1.6L, 3.2L, 4.8L, 6.4L, 8, 0.8L, 0.8L};
    for (std::size_t c = 0; c < 7; ++c) {
        p.faces[0].imediatasPct[c] = 8 + static_cast<Real>(c);
        p.faces[0].totalPct[c] = 20 + static_cast<Real>(c);
    }
    for (const bool comTensoes : {true, false}) {
        m.resultados.tensoes.completo = comTensoes;
        const std::vector<tDiagramaVao> ds = DiagramasAoLongoDoVao(m);
        ASSERT_EQ(ds.size(), comTensoes ? 4u : 1u);
        const tDiagramaVao& d = ds.back();
        EXPECT_EQ(d.titulo, "Perdas de protensão ao longo do vão, cordoalhas inferiores");
        EXPECT_EQ(d.vao, 16);
        ASSERT_EQ(d.curvas.size(), 2u);
        const auto& dif = d.curvas[1].pontos;
        ASSERT_EQ(dif.size(), 11u);  // 0.8 once, 1.6..8, and their mirrors
        EXPECT_EQ(dif.front(), (std::pair<Real, Real>{0.8L, 25}));
        EXPECT_EQ(dif[5], (std::pair<Real, Real>{8, 24}));
        EXPECT_NEAR(static_cast<double>(dif.back().first), 15.2, 1e-9);
        EXPECT_EQ(d.curvas[0].pontos[5].second, 12);
    }
}

TEST(DiagramasVao, NoForceWithoutStrandsOrLosses) {
    tModelo m = Vazio();
    EXPECT_TRUE(ForcaProtensaoAoLongoDoVao(m).empty());  // no layers, no losses
}

}  // namespace
}  // namespace vantora
