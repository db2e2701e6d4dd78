// "Calcular Lp" and the debonded-strand ticks on a model filled as the user types.
// Strand 12.7 (σpi = 1450 MPa less 5 %), fck,j = 25 MPa, γc = 1.4, h = 0.5 m: 1.11 m with a
// gradual release, 1.38 m with a sudden one (see transfer_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "cadeia/execucao.h"
#include "cadeia/transferencia.h"

using namespace vantora;

namespace {

tDados Cordoalha(int32_t n, int32_t posicao, int32_t tipo = 1) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = tipo;
    d.aco = "190";
    d.diametro = "12.7";
    d.areaBarra = 0.987L;
    return d;
}

tModelo Modelo(const std::string& liberacao) {
    tModelo m;
    m.st.Parametros = ParametrosPadrao();
    m.st.Fckj = 25;
    m.st.AlturaSimples = 0.5L;
    m.camadas = {Cordoalha(6, 1)};
    tTela& t = m.tela;
    t.textos["CBX_TLiberacao1"] = liberacao;
    t.textos["EDB_Eta1"] = "1.2";
    t.textos["EDB_Eta2"] = "1";
    t.textos["EDB_TensaoIniI"] = "1450";
    t.textos["EDB_PerdaIniI"] = "5";
    t.textos["EDB_LRegularizacaoS"] = "9.99";
    return m;
}

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? std::string() : it->second;
}

}  // namespace

TEST(PassoTransferencia, BottomLengthByReleaseTypeTopKeptWithoutTopStrands) {
    const struct {
        const char* liberacao;
        const char* lpi;
    } casos[] = {{"Gradual", "1.11"}, {"Não gradual", "1.38"}};
    for (const auto& c : casos) {
        tModelo m = Modelo(c.liberacao);
        EXPECT_TRUE(PassoTransferencia(m)) << c.liberacao;
        EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), c.lpi) << c.liberacao;
        EXPECT_EQ(Texto(m, "EDB_LRegularizacaoS"), "9.99") << c.liberacao;
        EXPECT_TRUE(m.tela.mensagens.empty());
        EXPECT_EQ(m.tela.alterados.count("EDB_LRegularizacaoS"), 0u);
    }
}

TEST(PassoTransferencia, TopStrandsUseTheirOwnStressAndTheLastActiveDiameter) {
    tModelo m = Modelo("Não gradual");
    m.camadas.push_back(Cordoalha(2, 2));
    tDados barra = Cordoalha(2, 1, 2);  // a passive bar after the strands gives no diameter
    barra.diametro = "20";
    m.camadas.push_back(barra);
    m.tela.textos["EDB_TensaoIniS"] = "1000";  // the top loss is empty: it reads 0
    EXPECT_TRUE(PassoTransferencia(m));
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), "1.38");
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoS"), "1.00");  // 1.381·1000/1377.5

    m.camadas[1].diametro = "9.5";  // the last active layer decides: 1.38·9.5/12.7
    EXPECT_TRUE(PassoTransferencia(m));
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), "1.03");
}

TEST(PassoTransferencia, StopsWithItsMessageAndWritesNothing) {
    const struct {
        const char* liberacao;
        bool comCordoalha;
        const std::string& mensagem;
    } casos[] = {{"", true, kMsgSemLiberacao}, {"Gradual", false, kMsgSemCordoalha}};
    for (const auto& c : casos) {
        tModelo m = Modelo(c.liberacao);
        if (!c.comCordoalha) m.camadas = {Cordoalha(4, 1, 2)};  // passive bars only
        EXPECT_FALSE(RodarPasso(m, Passo::Perdas, &PassoTransferencia));
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(m.tela.alterados.empty());
    }
}

TEST(PassoTransferencia, BottomFieldsAreConvertedAsTheyStand) {
    // The reading rule would take "" as 0; these four fields fail on it instead.
    for (const char* campo : {"EDB_Eta1", "EDB_Eta2", "EDB_PerdaIniI", "EDB_TensaoIniI"}) {
        tModelo m = Modelo("Gradual");
        m.tela.textos[campo] = "";
        try {
            PassoTransferencia(m);
            ADD_FAILURE() << campo << " did not fail";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), "") << campo;
        }
        EXPECT_TRUE(m.tela.alterados.empty()) << campo;
    }
    // The top fields follow the reading rule, and fail after the bottom length is shown.
    tModelo m = Modelo("Gradual");
    m.camadas.push_back(Cordoalha(2, 2));
    m.tela.textos["EDB_TensaoIniS"] = "abc";
    EXPECT_THROW(PassoTransferencia(m), ConversionError);
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), "1.11");
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoS"), "9.99");
}

// Ticks S1..S4 as the reaction finds them (box k already changed by the user), and the
// ticks and counts after it.
TEST(ReacaoIsolamento, UntickingClearsTheChainUpToTheFirstUntickedBox) {
    const struct {
        const char* antes;  // "T" ticked, "-" not, per box
        int k;
        bool marcado;
        const char* depois;
        const char* contagens;  // '0' an emptied count, 'x' a kept one
    } casos[] = {
        {"T-TT", 2, false, "T---", "x000"},  // S2 unticked: S3 and S4 follow
        {"-T-T", 1, false, "---T", "00xx"},  // the chain stops at S3, already unticked
        {"----", 1, false, "----", "0xxx"},
        {"TTT-", 4, false, "TTT-", "xxx0"},  // the last box has no next one
        {"TTTT", 3, true, "TTTT", "xxxx"},   // ticking changes no data
    };
    for (const auto& c : casos) {
        tModelo m;
        for (int j = 1; j <= 4; ++j) {
            m.tela.textos["CBX_S" + std::to_string(j)] = TextoMarca(c.antes[j - 1] == 'T');
            m.tela.textos["EDB_S" + std::to_string(j)] = std::to_string(j);
        }
        ReacaoIsolamento(m, c.k, c.marcado);
        for (int j = 1; j <= 4; ++j) {
            const std::string n = std::to_string(j);
            EXPECT_EQ(LerMarca(Texto(m, "CBX_S" + n)), c.depois[j - 1] == 'T') << c.antes << " S" << j;
            EXPECT_EQ(Texto(m, "EDB_S" + n), c.contagens[j - 1] == '0' ? "" : n) << c.antes << " S" << j;
        }
    }
}
