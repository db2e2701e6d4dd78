#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reinforcement/catalogo.h"

using namespace vantora;

TEST(Catalogo, ClassesAndHintsByKind) {
    EXPECT_EQ(ClassesAco(1), (std::vector<std::string>{"175", "190"}));
    EXPECT_EQ(ClassesAco(2), (std::vector<std::string>{"25", "50", "60"}));
    EXPECT_TRUE(ClassesAco(0).empty());
    EXPECT_EQ(DicaClasseAco(1), "Significado do código: Aço p/ protensão; tensão de ruptura em kN/cm².");
    EXPECT_EQ(DicaClasseAco(2),
              "Significado do código: Aço p/ concreto armado; tensão de escoamento em kN/cm².");
    EXPECT_EQ(DicaClasseAco(0), "");
}

TEST(Catalogo, DiametersAndAreasOfEveryClass) {
    struct Caso {
        int32_t tipo;
        const char* classe;
        std::vector<std::pair<std::string, double>> itens;
    };
    const std::vector<std::pair<std::string, double>> ca50 = {
        {"6.3", 0.312},  {"8.0", 0.503},  {"10.0", 0.785}, {"12.5", 1.227}, {"16.0", 2.011},
        {"20.0", 3.142}, {"25.0", 4.909}, {"32.0", 8.042}, {"40.0", 12.566}};
    const Caso casos[] = {
        {1, "175", {{"4.0 (1 fio)", 0.126}, {"5.0 (1 fio)", 0.196}, {"6.0 (1 fio)", 0.283}}},
        {1,
         "190",
         {{"6.5 (3 fios)", 0.215},
          {"7.6 (3 fios)", 0.300},
          {"8.8 (3 fios)", 0.376},
          {"9.6 (3 fios)", 0.462},
          {"11.1 (3 fios)", 0.657},
          {"9.5 (7 fios)", 0.555},
          {"12.7 (7 fios)", 1.000},
          {"15.2 (7 fios)", 1.435}}},
        {2, "25", ca50},
        {2, "50", ca50},
        {2,
         "60",
         {{"4.2", 0.139}, {"5.0", 0.196}, {"6.0", 0.283}, {"7.0", 0.385}, {"8.0", 0.503}, {"9.5", 0.709}}},
    };
    for (const auto& c : casos) {
        const auto* d = DiametrosAco(c.tipo, c.classe);
        ASSERT_NE(d, nullptr) << c.classe;
        ASSERT_EQ(d->size(), c.itens.size()) << c.classe;
        for (size_t i = 0; i < d->size(); ++i) {
            EXPECT_EQ((*d)[i].texto, c.itens[i].first) << c.classe;
            EXPECT_NEAR((*d)[i].area, c.itens[i].second, 1e-12) << (*d)[i].texto;
        }
    }
}

TEST(Catalogo, ReinforcingBarAreasArePiDSquaredOverFourRounded) {
    for (const char* classe : {"50", "60"}) {
        for (const auto& item : *DiametrosAco(2, classe)) {
            const double d = std::stod(item.texto) / 10;  // cm
            EXPECT_NEAR(static_cast<double>(item.area), std::round(M_PI * d * d / 4 * 1000) / 1000, 1e-12)
                << item.texto;
        }
    }
}

TEST(Catalogo, PairsOutsideTheCatalogueHaveNoDiameters) {
    EXPECT_EQ(DiametrosAco(1, "50"), nullptr);
    EXPECT_EQ(DiametrosAco(2, "190"), nullptr);
    EXPECT_EQ(DiametrosAco(0, "175"), nullptr);
    EXPECT_EQ(DiametrosAco(1, ""), nullptr);
}

TEST(Catalogo, WireCountSuffixIsStripped) {
    struct Caso {
        const char* texto;
        const char* diametro;
    };
    const Caso casos[] = {{"12.7 (7 fios)", "12.7"},
                          {"4.0 (1 fio)", "4.0"},
                          {"11.1 (3 fios)", "11.1"},
                          {"10.0", "10.0"},
                          {"", ""}};
    for (const auto& c : casos) EXPECT_EQ(DiametroSemSufixo(c.texto), c.diametro) << c.texto;
}
