// The layer list as model data: catalogue choices, add, edit, delete and show a layer.
#include <gtest/gtest.h>

#include "cadeia/armadura.h"

namespace vantora {
namespace {

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? "<ausente>" : it->second;
}

struct tEntrada {
    const char* tipo;
    const char* aco;
    const char* diametro;
    const char* n;
    const char* ya;
};

// The inputs as a user chooses and types them, each choice with its reaction.
void Escolher(tModelo& m, const tEntrada& e) {
    tTela& t = m.tela;
    t.textos["EDB_NBarra"] = e.n;
    t.textos["CBB_PBarra"] = "Positivo";
    t.textos["CBB_TBarra"] = e.tipo;
    ReacaoTipoBarra(m);
    t.textos["CBB_TAco"] = e.aco;
    ReacaoClasseAco(m);
    t.textos["CBB_DBarra"] = e.diametro;
    ReacaoDiametroBarra(m);
    t.textos["EDB_Xa"] = "5";
    t.textos["EDB_Ya"] = e.ya;
    t.textos["EDB_Xb"] = "15";
    t.textos["EDB_Yb"] = e.ya;  // follows Ya in the window
}

bool Adicionar(tModelo& m, const tEntrada& e) {
    Escolher(m, e);
    return ReacaoAdicionarCamada(m);
}

tModelo Vazio() {
    tModelo m;
    m.st.AplicarValoresIniciais();
    return m;
}

std::vector<std::string> Linhas(const tModelo& m) {
    std::vector<std::string> l;
    for (std::size_t i = 0; m.tela.textos.count("LBX_Linha#" + std::to_string(i)); ++i)
        l.push_back(m.tela.textos.at("LBX_Linha#" + std::to_string(i)));
    return l;
}

const tEntrada kAp127{"Ativa", "190", "12.7 (7 fios)", "3", "5"};
const tEntrada kAp95{"Ativa", "190", "9.5 (7 fios)", "2", "10"};
const tEntrada kAs10{"Passiva", "50", "10.0", "2", "45"};

TEST(CadeiaArmadura, CatalogueChoicesClearWhatDependsOnThem) {
    tModelo m = Vazio();
    Escolher(m, kAp127);
    EXPECT_EQ(m.st.AreaBarra, 1.0L);
    m.tela.textos["CBB_TAco"] = "175";
    ReacaoClasseAco(m);
    EXPECT_EQ(Texto(m, "CBB_DBarra"), "");
    m.tela.textos["CBB_TBarra"] = "Passiva";
    ReacaoTipoBarra(m);
    EXPECT_EQ(Texto(m, "CBB_TAco"), "");
    EXPECT_EQ(Texto(m, "CBB_DBarra"), "");
    ReacaoDiametroBarra(m);
    EXPECT_EQ(m.st.AreaBarra, 1.0L);  // waits for a new diameter
}

TEST(CadeiaArmadura, AddingCaptionsEachKindInTurn) {
    tModelo m = Vazio();
    ASSERT_TRUE(Adicionar(m, kAp127));
    ASSERT_TRUE(Adicionar(m, kAs10));
    ASSERT_TRUE(Adicionar(m, kAp127));
    EXPECT_EQ(Linhas(m), (std::vector<std::string>{"Ap 1", "As 1", "Ap 2"}));
    EXPECT_EQ(m.legendas, Linhas(m));
    ASSERT_EQ(m.camadas.size(), 3u);
    const tDados& as = m.camadas[1];
    EXPECT_EQ(as.tipo, 2);
    EXPECT_EQ(as.posicao, 1);
    EXPECT_EQ(as.aco, "50");
    EXPECT_EQ(as.diametro, "10.0");
    EXPECT_EQ(as.areaBarra, 0.785L);
    EXPECT_EQ(as.nBarras, 2);
    EXPECT_EQ(as.ya, 45);
    EXPECT_EQ(m.camadas[0].diametro, "12.7");  // without the wire count
    EXPECT_EQ(m.st.ContLinhaAp, 3);
    EXPECT_EQ(m.st.ContLinhaAs, 2);
}

TEST(CadeiaArmadura, AddingRefusesMissingInputsAndASecondStrandDiameter) {
    struct Caso {
        const char* campo;  // emptied before adding ("" none)
        tEntrada segunda;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"EDB_Xb", kAs10, kMsgCamposFaltando},
        {"CBB_DBarra", kAs10, kMsgCamposFaltando},
        {"", kAp95, kMsgOutraAtiva},
    };
    for (const Caso& c : casos) {
        tModelo m = Vazio();
        ASSERT_TRUE(Adicionar(m, kAp127));
        Escolher(m, c.segunda);
        if (*c.campo) m.tela.textos[c.campo] = "";
        EXPECT_FALSE(ReacaoAdicionarCamada(m)) << c.campo;
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem}) << c.campo;
        EXPECT_EQ(m.camadas.size(), 1u);
        EXPECT_EQ(Linhas(m).size(), 1u);
    }
}

TEST(CadeiaArmadura, ABadNumberAddsNothing) {
    tModelo m = Vazio();
    Escolher(m, kAp127);
    m.tela.textos["EDB_Ya"] = "5,5";
    try {
        ReacaoAdicionarCamada(m);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "5,5");
    }
    EXPECT_TRUE(m.camadas.empty());
    EXPECT_EQ(m.st.ContLinhaAp, 1);
}

TEST(CadeiaArmadura, DeletingAndEditingNumberTheLinesAnew) {
    tModelo m = Vazio();
    ASSERT_TRUE(Adicionar(m, kAp127));
    ASSERT_TRUE(Adicionar(m, kAs10));
    ASSERT_TRUE(Adicionar(m, kAp127));
    EXPECT_FALSE(ReacaoExcluirCamada(m, 3));
    ASSERT_TRUE(ReacaoExcluirCamada(m, 0));
    EXPECT_EQ(Linhas(m), (std::vector<std::string>{"As 1", "Ap 1"}));
    EXPECT_EQ(m.st.ContLinhaAp, 2);
    EXPECT_EQ(m.st.ContLinhaAs, 2);

    // The only strand layer may change its diameter; the passive line becomes a strand line.
    Escolher(m, kAp95);
    ASSERT_TRUE(ReacaoEditarCamada(m, 1));
    EXPECT_EQ(m.camadas[1].diametro, "9.5");
    EXPECT_EQ(m.camadas[1].areaBarra, 0.555L);
    ASSERT_TRUE(ReacaoEditarCamada(m, 0));
    EXPECT_EQ(Linhas(m), (std::vector<std::string>{"Ap 1", "Ap 2"}));
    EXPECT_EQ(m.st.ContLinhaAp, 3);
    EXPECT_EQ(m.st.ContLinhaAs, 1);
    // Now a third diameter conflicts with the other line.
    Escolher(m, kAp127);
    EXPECT_FALSE(ReacaoEditarCamada(m, 0));
    EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{kMsgOutraAtiva});
    EXPECT_EQ(m.camadas[0].diametro, "9.5");
}

TEST(CadeiaArmadura, ShowingALayerPutsItBackIntoTheInputs) {
    tModelo m = Vazio();
    ASSERT_TRUE(Adicionar(m, kAs10));
    Escolher(m, kAp95);  // other inputs on the screen; AreaBarra 0.555
    ReacaoSelecionarCamada(m, 0);
    EXPECT_EQ(Texto(m, "EDB_NBarra"), "2");
    EXPECT_EQ(Texto(m, "CBB_PBarra"), "Positivo");
    EXPECT_EQ(Texto(m, "CBB_TBarra"), "Passiva");
    EXPECT_EQ(Texto(m, "CBB_TAco"), "50");
    EXPECT_EQ(Texto(m, "CBB_DBarra"), "10.0");
    EXPECT_EQ(Texto(m, "EDB_Ya"), "45");
    EXPECT_EQ(Texto(m, "EDB_Xb"), "15");
    EXPECT_EQ(m.st.AreaBarra, 0.555L);  // showing runs no diameter reaction
    // Adding what is shown gives the same layer again.
    ASSERT_TRUE(ReacaoAdicionarCamada(m));
    EXPECT_EQ(m.camadas[1].indiceAco, m.camadas[0].indiceAco);
    EXPECT_EQ(m.camadas[1].indiceDiametro, m.camadas[0].indiceDiametro);
}

TEST(CadeiaArmadura, TheFileEmptiesTheListAndAddsItsLayers) {
    tModelo m = Vazio();
    ASSERT_TRUE(Adicionar(m, kAp127));
    EsvaziarCamadas(m);
    EXPECT_TRUE(m.camadas.empty());
    EXPECT_TRUE(Linhas(m).empty());
    tDados d;
    d.tipo = 2;
    IncluirCamada(m, d, "As 7");
    EXPECT_EQ(Linhas(m), std::vector<std::string>{"As 7"});
    EXPECT_EQ(m.camadas.size(), 1u);
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// A layer the project file could not hold is refused with a message naming the field, on
// adding and on editing, so that the work can always be saved.
TEST(CadeiaArmadura, LayersTheFileCannotHoldAreRefused) {
    for (const char* n : {"1001", "-5", "0"}) {
        tModelo m = Vazio();
        tEntrada e = kAp127;
        e.n = n;
        EXPECT_FALSE(Adicionar(m, e)) << n;
        ASSERT_EQ(m.tela.mensagens.size(), 1u) << n;
        EXPECT_FALSE(m.tela.mensagens[0].empty());
        EXPECT_TRUE(m.camadas.empty()) << n;

        tModelo editado = Vazio();
        ASSERT_TRUE(Adicionar(editado, kAp127));
        Escolher(editado, e);
        EXPECT_FALSE(ReacaoEditarCamada(editado, 0)) << n;
        EXPECT_EQ(editado.camadas[0].nBarras, 3) << n;  // the layer as it was
    }
}

}  // namespace
}  // namespace vantora
