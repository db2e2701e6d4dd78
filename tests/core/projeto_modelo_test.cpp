// The model's screen texts, read log and step states.
#include <gtest/gtest.h>

#include "cadeia/execucao.h"
#include "projeto/inicial.h"
#include "projeto/listagem.h"

namespace vantora {
namespace {

TEST(Modelo, AStepIsCurrentUntilAnInputItReadChanges) {
    tModelo m = ModeloInicial();
    m.tela.Escrever("EDB_vao", "20");
    m.tela.Escrever("EDB_fck", "40");
    RodarPasso(m, Passo::PreDimensionamento, [](tModelo& mm) {
        mm.tela.EscreverCelula("SGR_Dimens", 1, 1, Fmt2(mm.tela.Num("EDB_vao") / 8));
        return true;
    });
    const tEstadoPasso& e = m.estados[static_cast<size_t>(Passo::PreDimensionamento)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Completo);
    EXPECT_EQ(e.entradas.at("EDB_vao"), "20");
    EXPECT_EQ(e.entradas.count("EDB_fck"), 0u);  // not read
    EXPECT_TRUE(EntradasIguais(m, Passo::PreDimensionamento));
    m.tela.Escrever("EDB_fck", "50");  // not read by the step
    EXPECT_TRUE(EntradasIguais(m, Passo::PreDimensionamento));
    m.tela.Escrever("EDB_vao", "24");
    EXPECT_FALSE(EntradasIguais(m, Passo::PreDimensionamento));
    EXPECT_EQ(m.tela.Celula("SGR_Dimens", 1, 1), "2.50");
}

TEST(Modelo, ALayerChangeMakesAStepThatReadTheLayersStale) {
    tModelo m = ModeloInicial();
    tDados d;
    d.nBarras = 4;
    m.camadas.push_back(d);
    RodarPasso(m, Passo::Dimensionamento, [](tModelo& mm) { return !mm.Camadas().empty(); });
    EXPECT_TRUE(EntradasIguais(m, Passo::Dimensionamento));
    m.camadas[0].nBarras = 2;
    EXPECT_FALSE(EntradasIguais(m, Passo::Dimensionamento));
}

TEST(Modelo, AFailedStepKeepsItsErrorAndWhatItWroteBefore) {
    tModelo m = ModeloInicial();
    m.tela.Escrever("EDB_vao", "abc");
    EXPECT_THROW(RodarPasso(m, Passo::Perdas,
                            [](tModelo& mm) {
                                mm.tela.Escrever("EDB_PTImedI1", "1.0");
                                mm.tela.Num("EDB_vao");
                                return true;
                            }),
                 ConversionError);
    const tEstadoPasso& e = m.estados[static_cast<size_t>(Passo::Perdas)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Falhou);
    EXPECT_NE(e.erro.find("abc"), std::string::npos);
    EXPECT_EQ(m.tela.Texto("EDB_PTImedI1"), "1.0");
}

TEST(Modelo, AnArithmeticErrorNamesTheStepItHappenedIn) {
    const struct {
        Passo passo;
        const char* erro;
    } casos[] = {{Passo::Perdas, "Erro de cálculo em Perdas: divisão por zero."},
                 {Passo::Tensoes, "Erro de cálculo em Verificação de tensões: divisão por zero."},
                 {Passo::Fissuracao, "Erro de cálculo em Fissuração: divisão por zero."}};
    for (const auto& c : casos) {
        tModelo m = ModeloInicial();
        try {
            RodarPasso(m, c.passo, [](tModelo&) { return Div(1, 0) > 0; });
            ADD_FAILURE() << "no error";
        } catch (const ArithmeticError& e) {
            EXPECT_STREQ(e.what(), c.erro);
            EXPECT_EQ(e.causa(), "divisão por zero");
        }
        // The step's state keeps the same text the user was shown.
        EXPECT_EQ(m.estados[static_cast<size_t>(c.passo)].erro, c.erro);
    }
}

TEST(Modelo, ListingFollowsTheDumpLineFormat) {
    tModelo m;
    m.tela.textos = {{"EDB_vao", "20"}};
    m.tela.EscreverMemo("MMO_X", {"a", "b\nc"});
    m.tela.EscreverSerie("CHL_Ap", {{0.1L, 0}, {0.1L, 8}});
    m.tela.series["CHL_Vazio"];  // empty series print an empty list
    m.legendas = {"Ap 1"};
    const std::vector<std::string> esperado = {
        "EDB_vao\t20", "MMO_X#0\ta",        "MMO_X#1\tb",
        "MMO_X#2\tc",  "LBX_Linha#0\tAp 1", "CHL_Ap\t0.10000000000000001,0;0.10000000000000001,8",
        "CHL_Vazio\t"};
    EXPECT_EQ(LinhasModelo(m), esperado);
}

TEST(Modelo, DisplayedRoundingReadsBackWhatTheFieldShows) {
    const struct {
        Real v;
        int casas;
        Real esperado;
    } casos[] = {{1.125L, 2, 1.13L}, {-2.5L, 0, -3}, {1355.649L, 1, 1355.6L}, {-0.004L, 2, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(ArredondarComoExibido(c.v, c.casas), c.esperado) << static_cast<double>(c.v);
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// The first step builds on the shape and on the dialogs' committed values too.
TEST(Modelo, TheShapeAndTheDialogsMakeThePreDimensioningStale) {
    tModelo m = ModeloInicial();
    m.tipoSecao = 1;
    RodarPasso(m, Passo::PreDimensionamento, [](tModelo&) { return true; });
    EXPECT_TRUE(EntradasIguais(m, Passo::PreDimensionamento));
    m.tipoSecao = 2;
    EXPECT_FALSE(EntradasIguais(m, Passo::PreDimensionamento));
    m.tipoSecao = 1;
    EXPECT_TRUE(EntradasIguais(m, Passo::PreDimensionamento));
    m.tela.Escrever("FRM_EdDados.EDB_Wk", "0.3");
    EXPECT_FALSE(EntradasIguais(m, Passo::PreDimensionamento));
}

}  // namespace
}  // namespace vantora
