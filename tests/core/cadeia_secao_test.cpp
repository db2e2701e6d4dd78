// The section's reactions and the geometry step on a model without windows.
#include <gtest/gtest.h>

#include "cadeia/secao.h"

namespace vantora {
namespace {

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? "<ausente>" : it->second;
}

std::string Celula(const tModelo& m, int c, int r) {
    return Texto(m, tTela::NomeCelula("SGR_Dimensao", c, r));
}

// A 20 x 50 cm rectangle with fck 40, as typed.
tModelo Retangulo20x50() {
    tModelo m;
    m.st.AplicarValoresIniciais();
    ReacaoFormaSecao(m, 1);
    m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 1, 1)] = "20";
    m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 2, 1)] = "50";
    m.tela.textos["EDB_fck"] = "40";
    return m;
}

TEST(CadeiaSecao, ShapeButtonsMarkTheUnusedCellsAndKeepTypedValues) {
    tModelo m;
    m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 1, 1)] = "60";
    ReacaoFormaSecao(m, 2);  // I: three widths, five heights
    EXPECT_EQ(Celula(m, 1, 3), "<ausente>");
    EXPECT_EQ(Celula(m, 1, 4), "-");
    EXPECT_EQ(Celula(m, 1, 5), "-");
    EXPECT_EQ(Celula(m, 2, 5), "<ausente>");
    ReacaoFormaSecao(m, 1);  // rectangle: only B1 and H1
    EXPECT_EQ(m.tipoSecao, 1);
    EXPECT_EQ(Celula(m, 1, 1), "60");
    EXPECT_EQ(Celula(m, 1, 2), "-");
    EXPECT_EQ(Celula(m, 2, 5), "-");
    ReacaoFormaSecao(m, 2);  // the markers of the rectangle go again
    EXPECT_EQ(Celula(m, 1, 2), "");
    EXPECT_EQ(Celula(m, 2, 5), "");
    EXPECT_EQ(Celula(m, 1, 4), "-");
    EXPECT_EQ(Celula(m, 1, 1), "60");
}

TEST(CadeiaSecao, TypedCellsMustBeNumbersOfAtLeastZero) {
    const struct {
        const char* texto;
        bool aceito;
    } casos[] = {{"12.5", true}, {"", true}, {"-3", false}, {"abc", false}};
    for (const auto& c : casos) {
        tModelo m;
        m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 2, 3)] = c.texto;
        ReacaoDimensaoEditada(m, 2, 3);
        EXPECT_EQ(Texto(m, tTela::NomeCelula("SGR_Dimensao", 2, 3)), c.aceito ? c.texto : "") << c.texto;
        EXPECT_EQ(m.tela.mensagens.size(), c.aceito ? 0u : 1u) << c.texto;
    }
}

TEST(CadeiaSecao, CompositeDialogCommitsInOrderAndTheTickForgetsIt) {
    tModelo m;
    m.tela.textos["FRM_SComposta.RBT_VCentral"] = "Ch";
    m.tela.textos["FRM_SComposta.EDB_lLaje"] = "40";
    m.tela.textos["FRM_SComposta.EDB_hCapa"] = "5";
    m.tela.textos["FRM_SComposta.EDB_hLaje"] = "12";
    m.tela.textos["FRM_SComposta.EDB_fckCapa"] = "30";
    m.tela.textos["FRM_SComposta.EDB_Bf"] = "1.2";
    ReacaoConfirmarComposta(m);
    EXPECT_EQ(m.st.TipoViga, 2);
    EXPECT_EQ(m.st.LLaje, 0.8L);  // slabs on both sides of a central beam
    EXPECT_EQ(m.st.HCapa, 0.05L);
    EXPECT_EQ(m.st.HLaje, 0.12L);
    EXPECT_EQ(m.st.FckCapa, 30);
    EXPECT_EQ(m.st.Bf, 1.2L);

    // A bad text stops the commit there: the slab width before it is stored, the rest not.
    m.tela.textos["FRM_SComposta.RBT_VCentral"] = "N ch";
    m.tela.textos["FRM_SComposta.RBT_VLateral"] = "Ch";
    m.tela.textos["FRM_SComposta.EDB_hCapa"] = "x5";
    try {
        ReacaoConfirmarComposta(m);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "x5");
    }
    EXPECT_EQ(m.st.LLaje, 0.4L);
    EXPECT_EQ(m.st.TipoViga, 1);
    EXPECT_EQ(m.st.HCapa, 0.05L);

    m.tela.textos["CBX_Composta"] = "Ch";
    ReacaoComposta(m);  // ticked: nothing forgotten
    EXPECT_EQ(m.st.Bf, 1.2L);
    m.tela.textos["CBX_Composta"] = "N ch";
    ReacaoComposta(m);
    EXPECT_EQ(Texto(m, "FRM_SComposta.EDB_Bf"), "");
    EXPECT_EQ(Texto(m, "FRM_SComposta.EDB_lLaje"), "");
    EXPECT_EQ(m.st.Bf, 0);
    EXPECT_EQ(m.st.LLaje, 0);
    EXPECT_EQ(m.st.FckCapa, 0);
}

TEST(CadeiaSecao, RectangleFillsTheGridsTheStateAndTheDerivedInputs) {
    tModelo m = Retangulo20x50();
    ASSERT_TRUE(PassoGeometria(m));
    const char* esperado[] = {"0.100", "0.00208", "0.00833", "0.00833", "0.250", "0.250"};
    const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
    for (const char* g : {"SGR_Geom1", "SGR_Geom2"})
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(Texto(m, tTela::NomeCelula(g, celulas[i][0], celulas[i][1])), esperado[i]) << g << i;
    EXPECT_EQ(Texto(m, "EDB_rEcEp"), "1.0");  // no topping concrete
    EXPECT_EQ(Texto(m, "EDB_PP"), "2.50");    // 25 kN/m3 x 0.1 m2
    EXPECT_EQ(Texto(m, "EDB_PMUAr"), "120");
    EXPECT_EQ(Texto(m, "EDB_PMAc"), "1000");
    EXPECT_EQ(m.st.B1, 0.2L);
    EXPECT_EQ(m.st.H1, 0.5L);
    EXPECT_NEAR(static_cast<double>(m.st.InerciaSimples), 0.2 * 0.125 / 12, 1e-15);
    EXPECT_TRUE(m.tela.mensagens.empty());
}

TEST(CadeiaSecao, TickedBoxesKeepWhatTheUserTyped) {
    tModelo m = Retangulo20x50();
    m.tela.textos["CBX_PP"] = "Ch";
    m.tela.textos["EDB_PP"] = "3";
    m.tela.textos["CBX_EcEp"] = "Ch";
    m.tela.textos["EDB_rEcEp"] = "0.8";
    m.st.HCapa = 0.05L;  // a 5 cm x 1 m topping, so that n shows
    m.st.Bf = 1;
    ASSERT_TRUE(PassoGeometria(m));
    EXPECT_EQ(Texto(m, "EDB_PP"), "3");
    EXPECT_EQ(Texto(m, "EDB_rEcEp"), "0.8");
    // n = 0.8: the composite centroid at 0.341667 m (by hand); the area shown is unreduced.
    EXPECT_EQ(Texto(m, tTela::NomeCelula("SGR_Geom2", 1, 0)), "0.150");
    EXPECT_EQ(Texto(m, tTela::NomeCelula("SGR_Geom2", 1, 2)), "0.342");
    EXPECT_EQ(Texto(m, "EDB_ILUAr"), "100");
}

TEST(CadeiaSecao, WithoutAShapeTheStepStopsWithItsMessage) {
    tModelo m;
    m.tela.textos["EDB_fck"] = "40";
    EXPECT_FALSE(PassoGeometria(m));
    ASSERT_EQ(m.tela.mensagens.size(), 1u);
    EXPECT_EQ(m.tela.mensagens[0], kMsgEscolhaForma);
    EXPECT_TRUE(m.tela.alterados.empty());
}

TEST(CadeiaSecao, ABadCellStopsAfterTheRatioWasWritten) {
    tModelo m = Retangulo20x50();
    m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 2, 1)] = "5o";
    m.tela.alterados.clear();
    try {
        PassoGeometria(m);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "5o");
    }
    EXPECT_EQ(Texto(m, "EDB_rEcEp"), "1.0");
    EXPECT_EQ(Texto(m, "EDB_PP"), "<ausente>");
    EXPECT_EQ(m.st.AreaSimples, 0);
}

TEST(CadeiaSecao, ModularRatioFaults) {
    // Without fck the computed ratio divides by zero; a typed ratio must be a number.
    tModelo semFck = Retangulo20x50();
    semFck.tela.textos["EDB_fck"] = "";
    semFck.st.FckCapa = 30;
    EXPECT_THROW(PassoSecao(semFck), ArithmeticError);
    tModelo digitado = Retangulo20x50();
    digitado.tela.textos["CBX_EcEp"] = "Ch";
    digitado.tela.textos["EDB_rEcEp"] = "";
    EXPECT_THROW(PassoSecao(digitado), ConversionError);
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// The self-weight keeps two decimals: 25 kN/m³ × 0.045 m² = 1.125 kN/m shows "1.13" (half
// away from zero), not the 1.1 of one decimal, 2.2 % on the unsafe side; the loads then use
// what the field shows.
TEST(CadeiaSecao, SelfWeightKeepsTheHundredths) {
    const struct {
        const char* b;
        const char* h;
        const char* pp;
    } casos[] = {{"15", "30", "1.13"}, {"20", "75", "3.75"}, {"20", "50", "2.50"}};
    for (const auto& c : casos) {
        tModelo m;
        m.st.AplicarValoresIniciais();
        ReacaoFormaSecao(m, 1);
        m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 1, 1)] = c.b;
        m.tela.textos[tTela::NomeCelula("SGR_Dimensao", 2, 1)] = c.h;
        m.tela.textos["EDB_fck"] = "40";
        ASSERT_TRUE(PassoGeometria(m));
        EXPECT_EQ(m.tela.textos["EDB_PP"], c.pp) << c.b << " x " << c.h;
    }
}

}  // namespace
}  // namespace vantora
