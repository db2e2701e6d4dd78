// The two parameter dialogs on a model: openings, Ok, Default and the age calculations.
#include <gtest/gtest.h>

#include <fstream>

#include "cadeia/execucao.h"
#include "cadeia/materiais.h"
#include "exemplos.h"
#include "materials/campos.h"

namespace vantora {
namespace {

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? "<ausente>" : it->second;
}

tModelo Inicial() {
    tModelo m;
    m.st.AplicarValoresIniciais();
    return m;
}

// The load-ages dialog as the window opens it, with the cements it starts with.
tModelo DatasAbertas(const char* fckj, const char* fck, const char* fckCapa) {
    tModelo m = Inicial();
    m.tela.textos["EDB_fckj"] = fckj;
    m.tela.textos["EDB_fck"] = fck;
    m.tela.textos["FRM_SComposta.EDB_fckCapa"] = fckCapa;
    m.tela.textos["FRM_DatasCoef.CBX_PMCimento"] = "Rápido";
    m.tela.textos["FRM_DatasCoef.CBX_ILCimento"] = "Normal";
    ReacaoCopiarResistencias(m);
    ReacaoAtivarDatasCoef(m);
    return m;
}

TEST(CadeiaMateriais, EdDadosOpensWithTheCommittedValuesAndCommitsUpToABadText) {
    tModelo m = Inicial();
    m.st.Parametros.EDxd = 0.5L;
    ReacaoAtivarEdDados(m);
    EXPECT_EQ(Texto(m, "FRM_EdDados.EDB_EDxd"), "0.5");
    EXPECT_EQ(Texto(m, "FRM_EdDados.EDB_TInf"), "10000");
    EXPECT_EQ(Texto(m, "FRM_EdDados.EDB_EDEp"), "200000");

    // Every field before the bad one is committed, the bad one and those after it are not.
    const auto& campos = CamposParametros();
    const std::size_t ruim = 20;
    ASSERT_LT(ruim + 1, campos.size());
    for (const tCampoParametro& c : campos) m.tela.textos[tTela::Nome(c.campo)] = "7";
    m.tela.textos["FRM_EdDados.EDB_EDxd"] = "0.7";  // x/d is at most 1
    m.tela.textos[tTela::Nome(campos[ruim].campo)] = "-";
    EXPECT_THROW(ReacaoConfirmarEdDados(m), ConversionError);
    const tParametros padrao = ParametrosPadrao();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        tParametros p = m.st.Parametros;
        tParametros q = padrao;
        const Real valor = campos[i].real ? *campos[i].real(p) : Real(*campos[i].inteiro(p));
        const Real antes = campos[i].real ? *campos[i].real(q) : Real(*campos[i].inteiro(q));
        const bool xd = campos[i].campo == Campo::FRM_EdDados_EDB_EDxd;
        EXPECT_EQ(valor, i < ruim ? (xd ? 0.7L : Real(7)) : (xd ? 0.5L : antes))
            << NomeCampo(campos[i].campo);
    }
}

TEST(CadeiaMateriais, DefaultsAreTextsOnly) {
    tModelo m = Inicial();
    m.tela.textos["FRM_EdDados.CBX_AjusteFlecha"] = "N ch";
    m.st.Parametros.Wk = 0.3L;
    ReacaoPadraoEdDados(m);
    EXPECT_EQ(Texto(m, "FRM_EdDados.EDB_Wk"), CampoParametro(Campo::FRM_EdDados_EDB_Wk).padrao);
    EXPECT_EQ(Texto(m, "FRM_EdDados.CBX_AjusteFlecha"), "Ch");
    EXPECT_EQ(m.st.Parametros.Wk, 0.3L);

    m.tela.textos["FRM_DatasCoef.EDB_DfcPP"] = "25";
    m.tela.textos["FRM_DatasCoef.EDB_DLaje"] = "99";
    ReacaoPadraoDatasCoef(m);
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DLaje"), "15");
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DfcPP"), "25");  // copied from the main window
}

TEST(CadeiaMateriais, OpeningCopiesTheStrengthsAndOkCommitsAllOrNothing) {
    tModelo m = DatasAbertas("30", "40", "");
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DfcPP"), "30");
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DfcPerda"), "40");
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DfcPerda1"), "");
    EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DLaje"), "15");
    ReacaoCalcularConcretoIdades(m);
    ReacaoCalcularModulosIdades(m);
    ReacaoConfirmarDatasCoef(m);
    const tDatasCoef d = m.st.Datas;
    EXPECT_EQ(d.DfcPP, 30);
    EXPECT_EQ(d.DfcPerda, 40);
    EXPECT_EQ(d.DLaje, 15);
    EXPECT_EQ(d.DEciPerda, ConverterNumero(Texto(m, "FRM_DatasCoef.EDB_DEciPerda")));

    m.tela.textos["FRM_DatasCoef.EDB_DAcid"] = "75";
    m.tela.textos["FRM_DatasCoef.EDB_DPerda"] = "x";
    m.tela.textos["FRM_DatasCoef.EDB_DLaje"] = "20";
    try {
        ReacaoConfirmarDatasCoef(m);
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), "x");
    }
    EXPECT_EQ(m.st.Datas.DLaje, 15);  // nothing committed
}

// The reviewed dump of the same clicks through the windows: fck 40, fck,j 25, topping 30.
TEST(CadeiaMateriais, AgesAndModuliAsTheReviewedDumpShowsThem) {
    tModelo m = DatasAbertas("25", "40", "30");
    ReacaoCalcularConcretoIdades(m);
    ReacaoCalcularModulosIdades(m);
    ReacaoConfirmarDatasCoef(m);
    ReacaoCopiarResistencias(m);  // opened again: what was committed shows
    ReacaoAtivarDatasCoef(m);
    std::ifstream f(std::string(VANTORA_TEST_DATA) + "/materials_datascoef.dump");
    ASSERT_TRUE(f) << "materials_datascoef.dump";
    std::string linha;
    int comparadas = 0;
    while (std::getline(f, linha)) {
        const auto tab = linha.find('\t');
        if (tab == std::string::npos || linha.rfind("FRM_DatasCoef.", 0) != 0) continue;
        const std::string nome = linha.substr(0, tab);
        EXPECT_EQ(Texto(m, nome), linha.substr(tab + 1)) << nome;
        ++comparadas;
    }
    EXPECT_GT(comparadas, 30);
    EXPECT_TRUE(m.tela.mensagens.empty());
    EXPECT_EQ(m.st.Datas.DEciPerda1, ConverterNumero(Texto(m, "FRM_DatasCoef.EDB_DEciPerda1")));
}

TEST(CadeiaMateriais, ToppingRowsBeforeTheCastingAreLeftWithOneMessage) {
    struct Caso {
        const char* dParede;
        const char* dRevest;
        const char* dAcid;
        const char* mensagem;  // "" none
        bool paredeCalculada;
    };
    const Caso casos[] = {
        {"45", "60", "75", "", true},
        {"30", "60", "75",
         "Datas inconsistentes: a capa é concretada aos 30 dias, mas a data de Paredes não é posterior a "
         "essa "
         "data. Corrija as datas; o concreto moldado in loco dessa linha não foi calculado.",
         false},
        {"10", "20", "30",
         "Datas inconsistentes: a capa é concretada aos 30 dias, mas as datas de Paredes, Revestimento e "
         "Acidental não são posteriores a essa data. Corrija as datas; o concreto moldado in loco dessas "
         "linhas não foi calculado.",
         false},
    };
    for (const Caso& c : casos) {
        tModelo m = DatasAbertas("30", "40", "30");
        m.tela.textos["FRM_DatasCoef.EDB_DParede"] = c.dParede;
        m.tela.textos["FRM_DatasCoef.EDB_DRevest"] = c.dRevest;
        m.tela.textos["FRM_DatasCoef.EDB_DAcid"] = c.dAcid;
        m.tela.textos["FRM_DatasCoef.EDB_DfcParede1"] = "antes";
        ReacaoCalcularConcretoIdades(m);
        const std::vector<std::string> esperado =
            *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{};
        EXPECT_EQ(m.tela.mensagens, esperado) << c.dParede;
        // A topping row dated too early keeps its text; a later one is computed.
        EXPECT_EQ(Texto(m, "FRM_DatasCoef.EDB_DfcParede1") != "antes", c.paredeCalculada) << c.dParede;
    }
}

// Opening either dialog shows the committed values in its own format ("1.0" in a file becomes
// "1"): the same values, so no step of an opened example may turn out of date by it.
TEST(CadeiaMateriais, OpeningADialogLeavesEveryStepCurrent) {
    for (const char* nome : {"viga_retangular", "viga_i_composta", "viga_t_classe3", "viga_aba"}) {
        SCOPED_TRACE(nome);
        tModelo m = teste::AbrirExemplo(nome);
        bool reescrito = false;
        const std::map<std::string, std::string> antes = m.tela.textos;
        ReacaoAtivarEdDados(m);
        ReacaoAtivarDatasCoef(m);
        reescrito = m.tela.textos != antes;
        for (int p = 0; p < kNumPassos; ++p)
            EXPECT_EQ(EstadoDoPasso(m, static_cast<Passo>(p)), EstadoExibido::Atualizado)
                << NomePasso(static_cast<Passo>(p));
        if (std::string(nome) == "viga_t_classe3") EXPECT_TRUE(reescrito);  // its "1.0"s shown as "1"
    }
}

// The first step builds on the values the dialogs committed, which it does not read as texts:
// it records the texts of "Edição de dados", "Datas e coeficientes" and "Seção composta" among
// its inputs (so a change there calls it out of date), and no other window's texts.
TEST(CadeiaMateriais, FirstStepRecordsTheCommittedDialogTextsAsItsInputs) {
    tModelo m = teste::AbrirExemplo("viga_i_composta");
    m.tela.textos["FRM_DadosProjeto.EDB_Obra"] = "Galpão";
    ASSERT_TRUE(RodarPasso(m, Passo::PreDimensionamento, [](tModelo&) { return true; }));
    const auto& entradas = m.estados[static_cast<std::size_t>(Passo::PreDimensionamento)].entradas;
    std::size_t dialogos = 0;
    for (const auto& [nome, texto] : m.tela.textos) {
        const bool comprometido = nome.rfind("FRM_EdDados.", 0) == 0 ||
                                  nome.rfind("FRM_DatasCoef.", 0) == 0 ||
                                  nome.rfind("FRM_SComposta.", 0) == 0;
        const auto it = entradas.find(nome);
        EXPECT_EQ(it != entradas.end(), comprometido) << nome;
        if (it != entradas.end()) EXPECT_EQ(it->second, texto) << nome;
        if (comprometido) ++dialogos;
    }
    EXPECT_GT(dialogos, 0u);
    EXPECT_EQ(entradas.size(), dialogos + 1);  // and the shape
    EXPECT_EQ(entradas.count("tipoSecao"), 1u);
}

}  // namespace
}  // namespace vantora
