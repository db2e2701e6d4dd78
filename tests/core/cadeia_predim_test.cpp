// "Pré-dimensionar" on a model without windows, checked against the reviewed dumps of the
// same inputs typed into the windows, and its stopping and failing cases.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <utility>
#include <vector>

#include "cadeia/execucao.h"
#include "cadeia/materiais.h"
#include "cadeia/predim.h"
#include "cadeia/secao.h"

namespace vantora {
namespace {

using tTextos = std::vector<std::pair<std::string, std::string>>;

struct tCaso {
    const char* dump;
    int32_t forma;
    tTextos principal;                // typed before "Datas e coeficientes"
    tTextos datas;                    // typed into the open load-ages dialog
    std::vector<std::string> vistos;  // dump lines the step must have shown, among others
};

// The clicks of the case: shape, texts, the load-ages dialog opened, computed and
// confirmed. The texts the windows start with are set first.
tModelo Preparar(const tCaso& c) {
    tModelo m;
    m.st.AplicarValoresIniciais();
    tTela& t = m.tela;
    t.textos["EDB_psi3"] = "1";
    t.textos["CBB_CAA"] = "I";
    t.textos["FRM_DatasCoef.CBX_PMCimento"] = "Rápido";
    t.textos["FRM_DatasCoef.CBX_ILCimento"] = "Normal";
    ReacaoFormaSecao(m, c.forma);
    for (const auto& [nome, texto] : c.principal) t.textos[nome] = texto;
    ReacaoCopiarResistencias(m);
    ReacaoAtivarDatasCoef(m);
    for (const auto& [nome, texto] : c.datas) t.textos[nome] = texto;
    ReacaoCalcularConcretoIdades(m);
    ReacaoCalcularModulosIdades(m);
    ReacaoConfirmarDatasCoef(m);
    t.alterados.clear();
    return m;
}

std::string Pontos(const tSerie& s) {
    std::string out;
    char buf[64];
    for (const auto& [x, y] : s.Pontos()) {
        if (!out.empty()) out += ';';
        std::snprintf(buf, sizeof buf, "%.17g,%.17g", static_cast<double>(x), static_cast<double>(y));
        out += buf;
    }
    return out;
}

// What the model shows under a dump name: a text, a memo line ("MMO_X#i") or a series.
bool Mostrado(const tModelo& m, const std::string& nome, std::string& texto) {
    const tTela& t = m.tela;
    if (auto it = t.textos.find(nome); it != t.textos.end()) {
        texto = it->second;
        return true;
    }
    if (auto it = t.series.find(nome); it != t.series.end()) {
        texto = Pontos(it->second);
        return true;
    }
    const auto cerquilha = nome.find('#');
    if (cerquilha != std::string::npos) {
        auto it = t.memos.find(nome.substr(0, cerquilha));
        const std::size_t i = std::stoul(nome.substr(cerquilha + 1));
        if (it != t.memos.end() && i < it->second.size()) {
            texto = it->second[i];
            return true;
        }
    }
    return false;
}

const tCaso kCasos[] = {
    {"section_retangular_20x50.dump",
     1,
     {{"SGR_Dimensao[1,1]", "20"},
      {"SGR_Dimensao[2,1]", "50"},
      {"EDB_vao", "10"},
      {"EDB_fck", "40"},
      {"EDB_fckj", "30"},
      {"EDB_psi1", "0.4"},
      {"EDB_psi2", "0.3"}},
     {},
     {"SGR_Geom1[1,0]", "SGR_Geom2[3,2]", "EDB_rEcEp", "EDB_PP", "EDB_PMAc", "EDB_ILAc"}},
    {"flexure_classe1.dump",
     3,
     {{"SGR_Dimensao[1,1]", "60"},
      {"SGR_Dimensao[1,2]", "20"},
      {"SGR_Dimensao[2,1]", "12"},
      {"SGR_Dimensao[2,2]", "58"},
      {"SGR_Dimensao[2,3]", "0"},
      {"EDB_vao", "12"},
      {"EDB_Laje", "6"},
      {"EDB_Revestimento", "1.5"},
      {"EDB_qmax", "5"},
      {"EDB_qmin", "2"},
      {"EDB_fckj", "28"},
      {"EDB_fck", "40"},
      {"CBB_CAA", "I"},
      {"EDB_psi1", "0.6"},
      {"EDB_psi2", "0.4"}},
     {{"FRM_DatasCoef.EDB_DLaje", "20"}, {"FRM_DatasCoef.EDB_DPerda", "90"}},
     {"SGR_Dimens[1,1]", "SGR_Dimens[1,3]", "CHL_Ap", "CHL_ApUtil", "CHL_Vazio2", "CHL_Serv4",
      "LBL_Combinacao2", "LBL_LTracao5", "LBL_RGama1", "MMO_RProtensao#0", "MMO_RProtensao#4"}},
};

TEST(CadeiaPreDim, ShowsWhatTheReviewedDumpsShow) {
    for (const tCaso& c : kCasos) {
        tModelo m = Preparar(c);
        ASSERT_TRUE(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar)) << c.dump;
        std::ifstream f(std::string(VANTORA_TEST_DATA) + "/" + c.dump);
        ASSERT_TRUE(f) << c.dump;
        std::vector<std::string> mensagens;
        std::string linha, texto;
        std::set<std::string> comparadas;
        while (std::getline(f, linha)) {
            const auto tab = linha.find('\t');
            if (tab == std::string::npos) continue;
            const std::string nome = linha.substr(0, tab);
            if (nome == "MSG") {
                mensagens.push_back(linha.substr(tab + 1));
            } else if (Mostrado(m, nome, texto)) {
                EXPECT_EQ(texto, linha.substr(tab + 1)) << c.dump << " " << nome;
                comparadas.insert(nome);
            }
        }
        EXPECT_EQ(m.tela.mensagens, mensagens) << c.dump;
        for (const std::string& n : c.vistos) EXPECT_EQ(comparadas.count(n), 1u) << c.dump << " " << n;
        EXPECT_EQ(m.st.DesenhosSecao, 1);
        const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::PreDimensionamento)];
        EXPECT_EQ(e.situacao, SituacaoPasso::Completo);
        EXPECT_EQ(e.entradas.count("EDB_vao"), 1u);
        EXPECT_EQ(e.entradas.count("FRM_DatasCoef.EDB_DEciPerda"), 1u);
    }
}

TEST(CadeiaPreDim, StopsWithAMessageBeforeTheDrawing) {
    const struct {
        const char* nome;  // the text changed
        const char* texto;
        int32_t forma;
        const char* mensagem;
    } casos[] = {
        {"EDB_vao", "10", 0, kMsgEscolhaForma},
        {"EDB_psi2", "", 1, kMsgCamposObrigatorios},
        {"FRM_DatasCoef.EDB_DEciPerda", "0", 1, kMsgVerifiqueDatas},
        {"FRM_DatasCoef.EDB_DEciPerda", "", 1, kMsgVerifiqueDatas},
    };
    for (const auto& c : casos) {
        tModelo m = Preparar(kCasos[0]);
        m.tipoSecao = c.forma;
        m.tela.textos[c.nome] = c.texto;
        EXPECT_FALSE(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar)) << c.mensagem;
        EXPECT_EQ(m.tela.mensagens, std::vector<std::string>{c.mensagem});
        EXPECT_EQ(m.st.DesenhosSecao, 0);
        EXPECT_EQ(m.tela.alterados.count("SGR_Dimens[1,1]"), 0u);
        EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::PreDimensionamento)].situacao,
                  SituacaoPasso::Parou);
    }
}

TEST(CadeiaPreDim, ABadLoadFailsAfterTheSectionAndItsDerivedInputs) {
    tModelo m = Preparar(kCasos[0]);
    m.tela.textos["EDB_Parede"] = "1..5";
    try {
        RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "1..5");
    }
    EXPECT_EQ(m.tela.textos["EDB_PP"], "2.50");
    EXPECT_EQ(m.tela.textos["SGR_Geom1[1,0]"], "0.100");
    EXPECT_EQ(m.st.DesenhosSecao, 1);  // the section was drawn before the loads were read
    EXPECT_EQ(m.tela.alterados.count("MMO_RProtensao"), 0u);
    const tEstadoPasso& e = m.estados[static_cast<std::size_t>(Passo::PreDimensionamento)];
    EXPECT_EQ(e.situacao, SituacaoPasso::Falhou);
    EXPECT_NE(e.erro.find("1..5"), std::string::npos);
}

TEST(CadeiaPreDim, OfSeveralBadCombinationFactorsTheLastFieldShows) {
    // ψ3 is read before ψ2 and ψ1, as the windows always reported it.
    tModelo m = Preparar(kCasos[0]);
    m.tela.textos["EDB_psi1"] = "a";
    m.tela.textos["EDB_psi3"] = "c";
    try {
        PassoPreDimensionar(m);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "c");
    }
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// αp = Ep / Eci shows two decimals, as it is used: 200 000 / 30 672 = 6.52 (a whole number
// made it 7, +7.4 %). A ticked Manual box keeps the user's value.
TEST(CadeiaPreDim, ModularRatiosOfTheLossesKeepTwoDecimals) {
    tModelo m = Preparar(kCasos[0]);
    m.tela.textos["FRM_DatasCoef.EDB_DEciPP"] = "30672";
    m.tela.textos["FRM_DatasCoef.EDB_DEciPerda"] = "35418";
    ReacaoConfirmarDatasCoef(m);
    m.st.Parametros.EDEp = 200000;
    m.tela.textos["CBX_AlfaP2"] = "Ch";
    m.tela.textos["EDB_AlfaP2"] = "6";
    ASSERT_TRUE(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar));
    EXPECT_EQ(m.tela.textos["EDB_AlfaP1"], "6.52");
    EXPECT_EQ(m.tela.textos["EDB_AlfaP2"], "6");
    m.tela.textos["CBX_AlfaP2"] = "N ch";
    ASSERT_TRUE(RodarPasso(m, Passo::PreDimensionamento, &PassoPreDimensionar));
    EXPECT_EQ(m.tela.textos["EDB_AlfaP2"], "5.65");  // 200 000 / 35 418
}

}  // namespace
}  // namespace vantora
