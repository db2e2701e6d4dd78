#include <gtest/gtest.h>

#include "reinforcement/camadas.h"

using namespace vantora;

namespace {

tDados Camada(int32_t tipo, int32_t posicao, int32_t n, long double area, long double ya,
              const char* diametro = "12.7") {
    tDados d;
    d.tipo = tipo;
    d.posicao = posicao;
    d.nBarras = n;
    d.areaBarra = area;
    d.ya = d.yb = ya;
    d.diametro = diametro;
    return d;
}

}  // namespace

TEST(Camadas, AreasByKindAndPosition) {
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 5),   Camada(1, 1, 2, 1.0L, 10),   Camada(1, 2, 2, 1.0L, 45),
                        Camada(2, 1, 3, 0.785L, 3), Camada(2, 2, 2, 0.503L, 47), Camada(1, 0, 5, 1.0L, 20),
                        Camada(0, 1, 5, 1.0L, 20)};
    const auto [ai, as] = AreaAtivaCamadas(c);
    EXPECT_NEAR(ai, 6.0L, 1e-15L);
    EXPECT_NEAR(as, 2.0L, 1e-15L);
    const auto [pi, ps] = AreaPassivaCamadas(c);
    EXPECT_NEAR(pi, 2.355L, 1e-15L);
    EXPECT_NEAR(ps, 1.006L, 1e-15L);
    EXPECT_EQ(AreaAtivaCamadas({}), std::make_pair(0.0L, 0.0L));
}

TEST(Camadas, EccentricitiesOfThePrestressingSteel) {
    // Bottom: 4 strands at 5 cm and 2 at 10 cm → centroid 20/3 cm; yg = 0.25 m.
    // Top: 2 strands at 45 cm. Passive layers do not count.
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 5), Camada(1, 1, 2, 1.0L, 10), Camada(1, 2, 2, 1.0L, 45),
                        Camada(2, 1, 10, 3.142L, 2)};
    EXPECT_NEAR(ExcentricidadeAtivaInf(c, 0.25L), 25 - 20.0L / 3, 1e-14L);
    EXPECT_NEAR(ExcentricidadeAtivaSup(c, 0.25L), 20.0L, 1e-14L);
    EXPECT_EQ(ExcentricidadeAtivaInf({Camada(2, 1, 3, 1, 5)}, 0.25L), 0);
    EXPECT_EQ(ExcentricidadeAtivaSup(tCamadas{}, 0.25L), 0);
}

TEST(Camadas, StrandsOnTheBottomFibreKeepTheirFullEccentricity) {
    // ya = 0 means Σ n·a·ya = 0, but the strands still sit yg below the centroid.
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 0), Camada(1, 1, 2, 1.0L, 0)};
    EXPECT_NEAR(ExcentricidadeAtivaInf(c, 0.25L), 25.0L, 1e-15L);
}

TEST(Camadas, RenumberingKeepsEachKindConsecutive) {
    tCamadas c = {Camada(1, 1, 1, 1, 5), Camada(2, 1, 1, 1, 5), Camada(1, 1, 1, 1, 5), Camada(2, 2, 1, 1, 5),
                  Camada(1, 2, 1, 1, 5)};
    tNumeracao n = RenumerarCamadas(c);
    EXPECT_EQ(n.textos, (std::vector<std::string>{"Ap 1", "As 1", "Ap 2", "As 2", "Ap 3"}));
    EXPECT_EQ(n.contLinhaAp, 4);
    EXPECT_EQ(n.contLinhaAs, 3);
    c.erase(c.begin());  // deleting Ap 1 renames Ap 2 to Ap 1; the next Ap is 3
    n = RenumerarCamadas(c);
    EXPECT_EQ(n.textos, (std::vector<std::string>{"As 1", "Ap 1", "As 2", "Ap 2"}));
    EXPECT_EQ(n.contLinhaAp, 3);
    EXPECT_EQ(n.contLinhaAs, 3);
    n = RenumerarCamadas({});
    EXPECT_EQ(n.contLinhaAp, 1);
    EXPECT_EQ(n.contLinhaAs, 1);
    EXPECT_EQ(TextoLinhaCamada(1, 12), "Ap 12");
    EXPECT_EQ(TextoLinhaCamada(2, 1), "As 1");
}

TEST(Camadas, OnlyOneKindOfPrestressingSteel) {
    const tCamadas duas = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0"),
                           Camada(1, 1, 4, 1, 10, "12.7")};
    struct Caso {
        const char* nome;
        tCamadas c;
        const char* diametro;
        int ignorar;
        bool conflito;
    };
    const Caso casos[] = {
        {"add same", duas, "12.7", -1, false},
        {"add other", duas, "9.5", -1, true},
        {"add to empty list", {}, "9.5", -1, false},
        {"passive layers do not count", {Camada(2, 1, 2, 1, 5, "10.0")}, "9.5", -1, false},
        {"edit the only active layer", {Camada(1, 1, 4, 1, 5, "12.7")}, "9.5", 0, false},
        {"edit one of two", duas, "9.5", 0, true},
        // A passive layer turned into a second, different strand would mix two kinds.
        {"edit passive into other strand",
         {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")},
         "9.5",
         1,
         true},
        {"edit passive into same strand",
         {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")},
         "12.7",
         1,
         false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConflitoArmaduraAtiva(c.c, c.diametro, c.ignorar), c.conflito) << c.nome;
}

TEST(Camadas, EditWithoutASelectedLineOnlyChecksTwoOrMoreStrandLayers) {
    const tCamadas uma = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")};
    const tCamadas duas = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(1, 1, 2, 1, 10, "12.7")};
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", -1));
    EXPECT_TRUE(ConflitoEdicaoArmaduraAtiva(duas, "9.5", -1));
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(duas, "12.7", -1));
    EXPECT_TRUE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", 1));   // passive turned into another strand
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", 0));  // the only strand layer itself
}
