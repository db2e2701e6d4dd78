// The field registry: lookups, and the tables the rest of the program reads as views of it
// (captions, bounds, computed fields, the file's fixed lines, start-up texts).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cadeia/validacao.h"
#include "itens_combos.h"
#include "materials/campos.h"
#include "modelo/campos.h"
#include "projectfile/formato.h"
#include "projeto/inicial.h"
#include "projeto/modelo.h"

using namespace vantora;

TEST(RegistroCampos, FindsEveryFieldByNameAndByIdentifier) {
    ASSERT_EQ(Campos().size(), static_cast<std::size_t>(kNumCampos));
    for (const tCampo& c : Campos()) {
        EXPECT_EQ(&DadosCampo(c.id), &c) << c.nome;
        EXPECT_STREQ(NomeCampo(c.id), c.nome);
        EXPECT_EQ(ProcurarCampo(c.nome), &c) << c.nome;
    }
    for (const char* nome : {"", "EDB_Inexistente", "EDB_vao ", "SGR_Dimensao[0,1]", "EDB_Wk"})
        EXPECT_EQ(ProcurarCampo(nome), nullptr) << nome;
}

TEST(RegistroCampos, IdentifiersSpellTheQualifiedName) {
    const struct {
        Campo id;
        const char* nome;
    } casos[] = {{Campo::EDB_vao, "EDB_vao"},
                 {Campo::FRM_EdDados_EDB_Wk, "FRM_EdDados.EDB_Wk"},
                 {Campo::SGR_Dimensao_1_2, "SGR_Dimensao[1,2]"},
                 {Campo::FRM_SComposta_RBT_VCentral, "FRM_SComposta.RBT_VCentral"},
                 {Campo::FRM_DatasCoef_EDB_DEciPerda1, "FRM_DatasCoef.EDB_DEciPerda1"},
                 {Campo::EDB_S1, "EDB_S1"},
                 {Campo::FRM_EdDados_EDB_S1, "FRM_EdDados.EDB_S1"}};
    for (const auto& c : casos) EXPECT_STREQ(NomeCampo(c.id), c.nome);
}

// Sampled fields of every kind: the caption a message names (with the place where the caption
// alone is ambiguous) and the bound, as the steps' checks have always read them.
TEST(RegistroCampos, CaptionsAndBoundsOfSampledFields) {
    const struct {
        const char* nome;
        const char* rotulo;  // as RotuloCampo gives it
        Real maximo;         // 0: no bound
        bool comSinal;
        std::optional<Real> minimo;
        bool naoNegativo;
    } casos[] = {
        {"EDB_vao", "Vão (m)", 100, false, std::nullopt, false},
        {"EDB_Laje", "Laje (kN/m) em \"Características básicas\"", 1000, false, std::nullopt, false},
        {"SGR_Dimensao[2,3]", "H3 (cm) em \"Características básicas\"", 1000, false, std::nullopt, false},
        {"EDB_fck", "fck (MPa) em \"Características básicas\"", 90, false, 20, false},
        {"EDB_fckj", "fck,j (MPa)", 90, false, std::nullopt, false},
        {"FRM_SComposta.EDB_fckCapa", "fck Capa (MPa) em \"Seção composta\"", 90, false, 20, false},
        {"FRM_EdDados.EDB_Wk", "wk (mm) em \"Edição de dados\"", 10, false, std::nullopt, true},
        {"FRM_EdDados.EDB_S1", "s, linha 1 (cimento) em \"Edição de dados\"", 10, false, std::nullopt, false},
        {"FRM_EdDados.EDB_TInf", "Tinf (dias) em \"Edição de dados\"", 100000, false, std::nullopt, false},
        {"FRM_DatasCoef.EDB_DEciProt1",
         "Eci,j (MPa) de Protensão, concreto moldado in-loco em \"Datas e coeficientes\"", 1e5, false,
         std::nullopt, false},
        {"FRM_DatasCoef.EDB_DLaje", "Data (dias) de Laje em \"Datas e coeficientes\"", 100000, false,
         std::nullopt, false},
        {"EDB_S1", "Núm de cabos S1 (isolados) em \"Dimensionamento\"", 1000, false, std::nullopt, true},
        {"EDB_PMUmidade", "Umidade relativa (%), concreto pré-moldado em \"Perdas de protensão\"", 100, false,
         0, false},
        {"EDB_ILTMedia", "Temperatura média (°C), concreto moldado in-loco em \"Perdas de protensão\"", 100,
         true, std::nullopt, false},
        {"EDB_DeltaL", "Acom. ancor. (mm) em \"Perdas de protensão\"", 1000, false, std::nullopt, true},
        {"EDB_PTDifI7", "Perda diferida (%), linha 7, cordoalhas inferiores em \"Perdas de protensão\"", 100,
         true, std::nullopt, false},
        {"EDB_MrPerda", "Mr (kN.m) de Final em \"Perdas de protensão\"", 1e6, true, std::nullopt, false},
        {"EDB_ImPP", "Im (m4) de P. Próprio em \"Perdas de protensão\"", 100, false, std::nullopt, false},
        {"EDB_FluAcid", "φ de Acidental em \"Perdas de protensão\"", 100, false, std::nullopt, true},
        {"EDB_Teta", "Teta em \"Flecha e transversal\"", 45, false, 30, false},
        {"CBX_Composta", "CBX_Composta", 0, false, std::nullopt, false},
        {"EDB_indice", "EDB_indice", 0, false, std::nullopt, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(RotuloCampo(c.nome), c.rotulo) << c.nome;
        const auto it = LimitesDosCampos().find(c.nome);
        if (c.maximo == 0) {
            EXPECT_EQ(it, LimitesDosCampos().end()) << c.nome;
            continue;
        }
        ASSERT_NE(it, LimitesDosCampos().end()) << c.nome;
        EXPECT_EQ(it->second.maximo, c.maximo) << c.nome;
        EXPECT_EQ(it->second.comSinal, c.comSinal) << c.nome;
        EXPECT_EQ(it->second.minimo, c.minimo) << c.nome;
        EXPECT_EQ(it->second.naoNegativo, c.naoNegativo) << c.nome;
    }
}

// The views hold exactly the rows that have a caption, a bound, a computed value.
TEST(RegistroCampos, ViewsHoldTheRowsThatCarryThem) {
    std::size_t comRotulo = 0, comLimite = 0;
    for (const tCampo& c : Campos()) {
        comRotulo += *c.rotulo != 0;
        comLimite += c.limite.has_value();
        if (*c.rotulo) {
            const tRotulo& r = RotulosDosCampos().at(c.nome);
            EXPECT_EQ(r.rotulo, c.rotulo) << c.nome;
            EXPECT_EQ(r.lugar, c.lugarNoRotulo ? c.lugar : "") << c.nome;
        }
    }
    EXPECT_EQ(RotulosDosCampos().size(), comRotulo);
    EXPECT_EQ(LimitesDosCampos().size(), comLimite);
}

// Transfer lengths, loss percentages, per-age losses, creep coefficients and stiffnesses: the
// values the chain computes that a user may type over, and nothing else.
TEST(RegistroCampos, ComputedFieldsAreThoseAUserMayTypeOver) {
    std::vector<std::string> esperados = {"EDB_LRegularizacaoI", "EDB_LRegularizacaoS"};
    for (const char* f : {"I", "S"})
        for (int k = 1; k <= 7; ++k)
            for (const char* p : {"EDB_PTImed", "EDB_PTDif"})
                esperados.push_back(p + std::string(f) + std::to_string(k));
    for (const char* a : {"prot", "pp", "laje", "capa", "parede", "revest", "acid"})
        for (const char* f : {"I", "S"}) esperados.push_back("EDB_DP" + std::string(a) + f);
    for (const char* a : {"Prot", "PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"})
        esperados.push_back("EDB_Flu" + std::string(a));
    for (const char* a : {"PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"}) {
        esperados.push_back("EDB_Im" + std::string(a));
        esperados.push_back("EDB_Mr" + std::string(a));
    }
    std::vector<std::string> calculados = CamposCalculados();
    EXPECT_EQ(calculados, NomesCalculados());
    std::sort(calculados.begin(), calculados.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(std::adjacent_find(calculados.begin(), calculados.end()), calculados.end());
    EXPECT_EQ(calculados, esperados);
}

namespace {
// The reading kind a fixed line of the file implies for its control.
LeituraCampo LeituraDaLinha(const tLinhaFixa& l) {
    switch (l.tipo) {
        case TipoLinha::Marca:
            return LeituraCampo::Marca;
        case TipoLinha::TextoCombo:
            return LeituraCampo::Combo;
        case TipoLinha::Escolha:
            return LeituraCampo::Escolha;
        default:
            return l.leitura == LeituraTexto::Inteiro ? LeituraCampo::Inteiro : LeituraCampo::Numero;
    }
}
bool GuardaCampo(TipoLinha t) {
    return t == TipoLinha::Marca || t == TipoLinha::Texto || t == TipoLinha::TextoCombo ||
           t == TipoLinha::Celula || t == TipoLinha::Escolha;
}
}  // namespace

TEST(RegistroCampos, EveryFieldLineOfTheFileIsARegistryFieldOnThatLine) {
    std::set<std::string> doArquivo;
    for (const tLinhaFixa& l : LinhasFixas()) {
        if (!GuardaCampo(l.tipo)) {
            EXPECT_EQ(ProcurarCampo(l.controle), nullptr) << l.linha;
            continue;
        }
        const tCampo* c = ProcurarCampo(l.controle);
        ASSERT_NE(c, nullptr) << l.linha << ' ' << l.controle;
        EXPECT_EQ(c->linhaArquivo, l.linha) << l.controle;
        EXPECT_EQ(c->leitura, LeituraDaLinha(l)) << l.controle;
        doArquivo.insert(l.controle);
        if (l.tipo == TipoLinha::Escolha) {
            const tCampo* outro = ProcurarCampo(l.outroControle);
            ASSERT_NE(outro, nullptr) << l.outroControle;
            EXPECT_EQ(outro->leitura, LeituraCampo::Escolha) << l.outroControle;
            EXPECT_EQ(outro->linhaArquivo, 0) << l.outroControle;  // stored by its pair's line
        }
    }
    for (const tCampo& c : Campos())
        if (c.linhaArquivo > 0) {
            EXPECT_TRUE(doArquivo.count(c.nome)) << c.nome;
        } else if (c.linhaArquivo == kLinhaAdicional) {
            // Kept by name after the established lines, opening with its start-up text when absent.
            ASSERT_NE(LinhaAdicional(c.nome), nullptr) << c.nome;
            EXPECT_NE(c.inicial, nullptr) << c.nome;
            EXPECT_FALSE(doArquivo.count(c.nome)) << c.nome;
        }
}

// The start-up texts of a new project hold each field's text from the registry (the windows
// agree: modelo_ui_test), and no text for a row without a control.
TEST(RegistroCampos, StartUpTextsComeFromTheRegistry) {
    const auto& iniciais = TextosIniciais();
    for (const tCampo& c : Campos()) {
        const auto it = iniciais.find(c.nome);
        if (!c.inicial) {
            EXPECT_EQ(it, iniciais.end()) << c.nome << " has a control";
            continue;
        }
        ASSERT_NE(it, iniciais.end()) << c.nome;
        EXPECT_EQ(it->second, c.inicial) << c.nome;
    }
    EXPECT_EQ(TextosIniciaisDosCampos().size(),
              static_cast<std::size_t>(std::count_if(Campos().begin(), Campos().end(),
                                                     [](const tCampo& c) { return c.inicial != nullptr; })));
}

// The two parameter dialogs keep their own tables of edits (commit order, members, defaults),
// each row by its registry field: a field of that dialog with a control (the edit starts with
// its start-up text), read as the row commits it.
TEST(RegistroCampos, AgreesWithTheParameterDialogs) {
    const auto doDialogo = [](Campo c, std::string_view dialogo) {
        return std::string_view(NomeCampo(c)).substr(0, dialogo.size()) == dialogo;
    };
    std::set<Campo> vistos;
    for (const tCampoParametro& p : CamposParametros()) {
        const tCampo& c = DadosCampo(p.campo);
        EXPECT_TRUE(doDialogo(p.campo, "FRM_EdDados.")) << c.nome;
        EXPECT_TRUE(vistos.insert(p.campo).second) << c.nome << " twice";
        EXPECT_EQ(&CampoParametro(p.campo), &p) << c.nome;
        EXPECT_NE(c.inicial, nullptr) << c.nome;
        EXPECT_EQ(c.leitura, p.inteiro ? LeituraCampo::Inteiro : LeituraCampo::Numero) << c.nome;
    }
    for (const tCampoData& d : CamposDatasCoef()) {
        const tCampo& c = DadosCampo(d.campo);
        EXPECT_TRUE(doDialogo(d.campo, "FRM_DatasCoef.")) << c.nome;
        EXPECT_TRUE(vistos.insert(d.campo).second) << c.nome << " twice";
        EXPECT_EQ(&CampoData(d.campo), &d) << c.nome;
        EXPECT_NE(c.inicial, nullptr) << c.nome;
        EXPECT_EQ(c.leitura, d.tipo == tTipoCampoData::Idade ? LeituraCampo::Inteiro : LeituraCampo::Numero)
            << c.nome;
    }
    EXPECT_THROW(CampoParametro(Campo::FRM_DatasCoef_EDB_DLaje), std::out_of_range);
    EXPECT_THROW(CampoData(Campo::FRM_EdDados_EDB_Wk), std::out_of_range);
}

// A dialog's control is found within its dialog by the name after the dialog's; the main
// window's fields (grid cells included) are whole names.
TEST(RegistroCampos, NameWithinItsWindow) {
    const struct {
        Campo campo;
        const char* nome;
        bool dialogo;
    } casos[] = {
        {Campo::FRM_EdDados_EDB_Wk, "EDB_Wk", true},
        {Campo::FRM_DatasCoef_CBX_PMCimento, "CBX_PMCimento", true},
        {Campo::FRM_SComposta_RBT_VLateral, "RBT_VLateral", true},
        {Campo::EDB_vao, "EDB_vao", false},
        {Campo::SGR_Dimensao_1_2, "SGR_Dimensao[1,2]", false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NomeNaJanela(c.campo), c.nome) << NomeCampo(c.campo);
        EXPECT_EQ(CampoDeDialogo(c.campo), c.dialogo) << NomeCampo(c.campo);
    }
}

// Every combo box of the registry offers its items, and no other field has any.
TEST(RegistroCampos, EveryComboHasItsItems) {
    for (const tCampo& c : Campos())
        EXPECT_EQ(ItensCombo(c.id) != nullptr, c.leitura == LeituraCampo::Combo) << c.nome;
    EXPECT_EQ(ItensCombo(Campo::FRM_DatasCoef_CBX_ILCimento), &kItensCimento);
}

// Every row says where the field is, and the messages can name every field the chain writes.
TEST(RegistroCampos, RowsAreComplete) {
    for (const tCampo& c : Campos()) {
        EXPECT_NE(std::string(c.lugar), "") << c.nome;
        EXPECT_TRUE(c.linhaArquivo != 0 || *c.rotulo || c.leitura == LeituraCampo::Escolha) << c.nome;
        if (c.calculado) {
            EXPECT_TRUE(c.limite && *c.rotulo) << c.nome;  // typed over: checked by name
        }
        if (c.limite && c.limite->minimo) {
            EXPECT_LT(*c.limite->minimo, c.limite->maximo) << c.nome;
        }
    }
}
