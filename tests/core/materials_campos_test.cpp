/*
 * Checks the field tables that tie each dialog edit (Campo) to one member of tParametros or
 * tDatasCoef. Each entry gives either a real or an integer accessor, a default text and flags such
 * as chave and copiado. GravarParametro and GravarData parse a text into the bound member, and
 * TextoParametro and TextoData format it back. The tests pin the list order, one-to-one member
 * binding, key flags, round trips of start-up texts, formatting, parse rules and lookup failures.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "materials/campos.h"
#include "state.h"

using namespace vantora;

TEST(CamposParametros, CommitOrderOfTheOkButton) {
    // The expected order of window names, compared through NomeNaJanela, so any reordering of
    // CamposParametros fails this test.
    const std::vector<std::string> ordem = {
        "EDB_EDTVazio",  "EDB_EDCVazio",    "EDB_EDTFiss",   "EDB_EDTDesc",      "EDB_EDCServ",
        "EDB_EDAlfaE",   "EDB_EDAlfaC",     "EDB_EDAlfaCIL", "EDB_EDSecaoForma", "EDB_EDSecaoForma2",
        "EDB_EDLambida", "EDB_EDLambidaIL", "EDB_EDGamaC",   "EDB_EDGamaCIL",    "EDB_EDGamaS",
        "EDB_EDGamaF",   "EDB_EDxd",        "EDB_EDFpyd",    "EDB_EDEpsyd",      "EDB_EDFptd",
        "EDB_EDEpsu",    "EDB_EDEp",        "EDB_EDEs",      "EDB_R1",           "EDB_R2",
        "EDB_R3",        "EDB_R4",          "EDB_PsiMil1",   "EDB_PsiMil2",      "EDB_PsiMil3",
        "EDB_PsiMil4",   "EDB_Alfa1",       "EDB_Alfa2",     "EDB_Alfa3",        "EDB_S1",
        "EDB_S2",        "EDB_S3",          "EDB_Fc1",       "EDB_Fc2",          "EDB_Fc3",
        "EDB_TInf",      "EDB_Fid",         "EDB_RoMin",     "EDB_RoMax",        "EDB_BetaSMin",
        "EDB_BetaSMax",  "EDB_BetaCMin",    "EDB_BetaCMax",  "EDB_EtaS",         "EDB_Wk",
        "EDB_EDLimFle"};
    std::vector<std::string> nomes;
    for (const auto& c : CamposParametros()) nomes.emplace_back(NomeNaJanela(c.campo));
    EXPECT_EQ(nomes, ordem);
}

TEST(CamposParametros, EachEditHasItsOwnMember) {
    tParametros p;
    std::set<const void*> alvos;
    for (const auto& c : CamposParametros()) {
        // Exactly one of the two accessors must be set; comparing the two null tests with != acts
        // as an exclusive or.
        ASSERT_TRUE((c.real == nullptr) != (c.inteiro == nullptr)) << NomeCampo(c.campo);
        // Real and integer addresses are cast to const void* so both kinds share one set. A
        // duplicate target then shrinks the set below the field count.
        alvos.insert(c.real ? static_cast<const void*>(c.real(p)) : c.inteiro(p));
    }
    EXPECT_EQ(alvos.size(), CamposParametros().size());
}

TEST(CamposParametros, KeyCheckOnExactlyThe22Edits) {
    const std::set<std::string> comChave = {
        "EDB_EDTVazio",  "EDB_EDCVazio",  "EDB_EDTFiss", "EDB_EDTDesc",      "EDB_EDCServ",
        "EDB_EDAlfaC",   "EDB_EDLambida", "EDB_EDGamaC", "EDB_EDAlfaCIL",    "EDB_EDLambidaIL",
        "EDB_EDGamaCIL", "EDB_EDGamaS",   "EDB_EDxd",    "EDB_EDFpyd",       "EDB_EDEpsyd",
        "EDB_EDFptd",    "EDB_EDEpsu",    "EDB_EDAlfaE", "EDB_EDSecaoForma", "EDB_EDSecaoForma2",
        "EDB_EDGamaF",   "EDB_Wk"};
    for (const auto& c : CamposParametros()) {
        const std::string nome(NomeNaJanela(c.campo));
        // count(nome) == 1 is plain set membership, so chave must be true for the 22 listed names
        // and false for every other field.
        EXPECT_EQ(c.chave, comChave.count(nome) == 1) << nome;
    }
}

TEST(CamposParametros, DefaultAndInitialTextsCommitTheStartUpValues) {
    const tParametros padrao = ParametrosPadrao();
    for (const char* qual : {"padrao", "inicial"}) {
        tParametros p;
        for (const auto& c : CamposParametros())
            GravarParametro(p, c, qual[0] == 'p' ? c.padrao : DadosCampo(c.campo).inicial);
        for (const auto& c : CamposParametros())
            EXPECT_EQ(TextoParametro(p, c), TextoParametro(padrao, c)) << qual << " " << NomeCampo(c.campo);
    }
}

TEST(CamposParametros, GeneralFormatOnActivation) {
    const tParametros p = ParametrosPadrao();
    struct Case {
        Campo campo;
        const char* texto;
    };
    // The formatting drops trailing zeros, so αE shows as "1" and S3 as "0.2".
    const Case cases[] = {{Campo::FRM_EdDados_EDB_EDAlfaE, "1"},  {Campo::FRM_EdDados_EDB_EDEp, "200000"},
                          {Campo::FRM_EdDados_EDB_S3, "0.2"},     {Campo::FRM_EdDados_EDB_EDTDesc, "0"},
                          {Campo::FRM_EdDados_EDB_TInf, "10000"}, {Campo::FRM_EdDados_EDB_Fc1, "1.433"},
                          {Campo::FRM_EdDados_EDB_Alfa3, "3"},    {Campo::FRM_EdDados_EDB_EDGamaS, "1.15"}};
    for (const auto& c : cases) EXPECT_EQ(TextoParametro(p, CampoParametro(c.campo)), c.texto);
}

TEST(CamposParametros, CommitReadingRule) {
    struct Case {
        Campo campo;
        const char* texto;
        bool ok;
        long double valor;
    };
    // Empty text and a lone "," commit 0, while "-" is refused. A comma decimal such as "1,5" is
    // refused. Integer fields refuse "1.5" and letters but take empty text as 0.
    const Case cases[] = {
        {Campo::FRM_EdDados_EDB_EDTDesc, "", true, 0},    {Campo::FRM_EdDados_EDB_EDTDesc, ",", true, 0},
        {Campo::FRM_EdDados_EDB_R1, "-0.5", true, -0.5L}, {Campo::FRM_EdDados_EDB_EDLimFle, "300", true, 300},
        {Campo::FRM_EdDados_EDB_R1, "-", false, 0},       {Campo::FRM_EdDados_EDB_EDxd, "1,5", false, 0},
        {Campo::FRM_EdDados_EDB_TInf, "1.5", false, 0},   {Campo::FRM_EdDados_EDB_TInf, "abc", false, 0},
        {Campo::FRM_EdDados_EDB_TInf, "", true, 0},       {Campo::FRM_EdDados_EDB_TInf, "365", true, 365},
    };
    for (const auto& c : cases) {
        tParametros p = ParametrosPadrao();
        const auto& campo = CampoParametro(c.campo);
        const std::string antes = TextoParametro(p, campo);
        if (c.ok) {
            GravarParametro(p, campo, c.texto);
            // Integer members are widened to Real so one comparison covers both kinds.
            const Real v = campo.real ? *campo.real(p) : *campo.inteiro(p);
            EXPECT_EQ(v, c.valor) << NomeCampo(c.campo) << " '" << c.texto << "'";
        } else {
            EXPECT_THROW(GravarParametro(p, campo, c.texto), ConversionError) << NomeCampo(c.campo);
            // A refused text leaves the member untouched, shown by the formatted text being
            // unchanged.
            EXPECT_EQ(TextoParametro(p, campo), antes) << NomeCampo(c.campo);  // nothing stored
        }
    }
    // A Campo outside the parameter table makes the lookup throw std::out_of_range.
    EXPECT_THROW(CampoParametro(Campo::EDB_vao), std::out_of_range);  // a field of the main window
}

TEST(CamposDatasCoef, EveryMemberOnceWithItsStartUpText) {
    // Applying each member pointer to the same instance d gives one address per member, so a
    // member bound twice collapses in the set.
    std::set<const void*> reais, inteiros;  // addresses of the members in one instance
    std::set<std::string> copiados;
    tDatasCoef d;
    for (const auto& c : CamposDatasCoef()) {
        ASSERT_TRUE((c.real == nullptr) != (c.inteiro == nullptr)) << NomeCampo(c.campo);
        // Only fields of type Idade hold integers; every other date field is real.
        EXPECT_EQ(c.inteiro != nullptr, c.tipo == tTipoCampoData::Idade) << NomeCampo(c.campo);
        if (c.real)
            reais.insert(&(d.*c.real));
        else
            inteiros.insert(&(d.*c.inteiro));
        if (c.copiado) copiados.emplace(NomeNaJanela(c.campo));
        // The initial text is committed while iterating, and the later loop compares the result
        // with DatasCoefPadrao.
        GravarData(d, c, DadosCampo(c.campo).inicial);
    }
    EXPECT_EQ(reais.size() + inteiros.size(), CamposDatasCoef().size());
    EXPECT_EQ(inteiros.size(), 8u);
    // Six factor members plus 11 rows of fc, Eci and Ecs.
    EXPECT_EQ(reais.size(), 6u + 33u);  // factors, 11 rows × (fc, Eci, Ecs)
    // Exactly these three fields carry the copiado flag.
    EXPECT_EQ(copiados, (std::set<std::string>{"EDB_DfcPP", "EDB_DfcPerda", "EDB_DfcPerda1"}));
    const tDatasCoef padrao = DatasCoefPadrao();
    for (const auto& c : CamposDatasCoef())
        EXPECT_EQ(TextoData(d, c), TextoData(padrao, c)) << NomeCampo(c.campo);
}

TEST(CamposDatasCoef, TextsAndCommit) {
    tDatasCoef d = DatasCoefPadrao();
    d.DEciPP = 28000;
    d.DfcLaje = 37.2L;
    EXPECT_EQ(TextoData(d, CampoData(Campo::FRM_DatasCoef_EDB_MPP)), "1.4");
    EXPECT_EQ(TextoData(d, CampoData(Campo::FRM_DatasCoef_EDB_DLaje)), "15");
    EXPECT_EQ(TextoData(d, CampoData(Campo::FRM_DatasCoef_EDB_DEciPP)), "28000");
    EXPECT_EQ(TextoData(d, CampoData(Campo::FRM_DatasCoef_EDB_DfcLaje)), "37.2");
    // Empty text stores 0 in a real date member.
    GravarData(d, CampoData(Campo::FRM_DatasCoef_EDB_DfcLaje), "");
    EXPECT_EQ(d.DfcLaje, 0);
    // A fractional day is refused with ConversionError, and DLaje keeps its 15.
    EXPECT_THROW(GravarData(d, CampoData(Campo::FRM_DatasCoef_EDB_DLaje), "15.5"), ConversionError);
    EXPECT_EQ(d.DLaje, 15);
}
