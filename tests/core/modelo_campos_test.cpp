// The field registry: lookups, and the tables the rest of the program reads, which are all
// views of it and must say exactly what the tables they replaced said.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cadeia/campos_dominio.h"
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

TEST(RegistroCampos, CaptionsAreThoseOfTheCaptionTable) {
    const auto& novos = RotulosDosCampos();
    const auto& antigos = Rotulos();
    EXPECT_EQ(novos.size(), antigos.size());
    for (const auto& [nome, r] : antigos) {
        const auto it = novos.find(nome);
        ASSERT_NE(it, novos.end()) << nome;
        EXPECT_EQ(it->second.rotulo, r.rotulo) << nome;
        EXPECT_EQ(it->second.lugar, r.lugar) << nome;
    }
    for (const auto& [nome, r] : novos) EXPECT_TRUE(antigos.count(nome)) << nome;
}

TEST(RegistroCampos, BoundsAreThoseOfTheBoundsTable) {
    const auto& novos = LimitesDosCampos();
    const auto& antigos = Limites();
    EXPECT_EQ(novos.size(), antigos.size());
    for (const auto& [nome, l] : antigos) {
        const auto it = novos.find(nome);
        ASSERT_NE(it, novos.end()) << nome;
        EXPECT_EQ(it->second.maximo, l.maximo) << nome;
        EXPECT_EQ(it->second.comSinal, l.comSinal) << nome;
        EXPECT_EQ(it->second.minimo, l.minimo) << nome;
        EXPECT_EQ(it->second.naoNegativo, l.naoNegativo) << nome;
    }
    for (const auto& [nome, l] : novos) EXPECT_TRUE(antigos.count(nome)) << nome;
}

TEST(RegistroCampos, ComputedFieldsAreThoseAUserMayTypeOver) {
    std::vector<std::string> novos = NomesCalculados();
    std::vector<std::string> antigos = CamposCalculados();
    std::sort(novos.begin(), novos.end());
    std::sort(antigos.begin(), antigos.end());
    EXPECT_EQ(std::adjacent_find(novos.begin(), novos.end()), novos.end());
    EXPECT_EQ(novos, antigos);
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
        if (c.linhaArquivo != 0) {
            EXPECT_TRUE(doArquivo.count(c.nome)) << c.nome;
        }
}

TEST(RegistroCampos, StartUpTextsAreThoseOfTheWindows) {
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

// The two parameter dialogs keep their own tables of edits (commit order, members, defaults):
// the registry's start-up texts and reading kinds must agree with them.
TEST(RegistroCampos, AgreesWithTheParameterDialogs) {
    for (const tCampoParametro& p : CamposParametros()) {
        const tCampo* c = ProcurarCampo(std::string("FRM_EdDados.") + p.nome);
        ASSERT_NE(c, nullptr) << p.nome;
        EXPECT_STREQ(c->inicial, p.inicial) << p.nome;
        EXPECT_EQ(c->leitura, p.inteiro ? LeituraCampo::Inteiro : LeituraCampo::Numero) << p.nome;
    }
    for (const tCampoData& d : CamposDatasCoef()) {
        const tCampo* c = ProcurarCampo(std::string("FRM_DatasCoef.") + d.nome);
        ASSERT_NE(c, nullptr) << d.nome;
        EXPECT_STREQ(c->inicial, d.padrao) << d.nome;
        EXPECT_EQ(c->leitura, d.tipo == tTipoCampoData::Idade ? LeituraCampo::Inteiro : LeituraCampo::Numero)
            << d.nome;
    }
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
