// The records of the bending design and of the crack widths on the examples: formatted as the
// screen formats them they give the screen's texts, they keep the inputs of the run that made
// them until the step runs again, and "Corrigir" reaches the record; the loss fields read by
// identifier are the ones the prefixes of the other steps name.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "cadeia/passos.h"
#include "cadeia/verificacoes.h"
#include "checks/fissuracao.h"
#include "exemplos.h"

using namespace vantora;
using teste::AbrirExemplo;

namespace {

const char* const kExemplos[] = {"viga_aba", "viga_i_composta", "viga_retangular", "viga_t_classe3"};

const std::string& Celula(const tModelo& m, const char* grade, int c, int r) {
    return m.tela.Celula(grade, c, r);
}

// The example with q max multiplied by `fator` and the whole chain run again: the examples do not
// crack under the frequent combination, these do (every bottom bar, wk up to about 0.04 mm in
// viga_i_composta ×4, 0.1 mm in viga_retangular ×4, 0.6 mm in viga_t_classe3 ×3).
tModelo ComCargaMaior(const char* nome, int fator) {
    tModelo m = AbrirExemplo(nome);
    m.tela.Escrever(Campo::EDB_qmax, FormatarGeral(fator * m.tela.Num(Campo::EDB_qmax)));
    CalcularTudo(m);
    return m;
}

struct Caso {
    const char* nome;
    int fator;  // of q max; 1: the example as it opens
};
const Caso kCasos[] = {{"viga_aba", 1},       {"viga_i_composta", 1}, {"viga_retangular", 1},
                       {"viga_t_classe3", 1}, {"viga_i_composta", 4}, {"viga_retangular", 4},
                       {"viga_t_classe3", 3}};
const Caso kFissuradas[] = {{"viga_i_composta", 4}, {"viga_retangular", 4}, {"viga_t_classe3", 3}};

tModelo Modelo(const Caso& c) {
    return c.fator == 1 ? AbrirExemplo(c.nome) : ComCargaMaior(c.nome, c.fator);
}

}  // namespace

// The design grid SGR_Dimens is the record in the screen's formats, and the parameters the
// record keeps print as the dialog's texts did (the report printed those texts before).
TEST(RegistroFlexao, EveryExampleFormatsToTheDesignGridAndItsParameters) {
    for (const char* nome : kExemplos) {
        SCOPED_TRACE(nome);
        const tModelo m = AbrirExemplo(nome);
        const tRegistroFlexao& r = m.resultados.flexao;
        ASSERT_TRUE(r.completo);
        const tDimensionamento& dm = r.dimensionamento;
        EXPECT_EQ(Fmt2(dm.apSol), Celula(m, "SGR_Dimens", 3, 1));
        EXPECT_EQ(Fmt2(dm.d), Celula(m, "SGR_Dimens", 3, 2));
        EXPECT_EQ(Fmt2(dm.dLinha), Celula(m, "SGR_Dimens", 3, 3));
        EXPECT_EQ(FormatarInteiro(dm.fres), Celula(m, "SGR_Dimens", 3, 5));
        EXPECT_EQ(FormatarInteiro(dm.fsol), Celula(m, "SGR_Dimens", 3, 6));

        const std::pair<Real, Campo> parametros[] = {{r.alfaC, Campo::FRM_EdDados_EDB_EDAlfaC},
                                                     {r.lambda, Campo::FRM_EdDados_EDB_EDLambida},
                                                     {r.gamaC, Campo::FRM_EdDados_EDB_EDGamaC},
                                                     {r.gamaS, Campo::FRM_EdDados_EDB_EDGamaS},
                                                     {r.xdLimite, Campo::FRM_EdDados_EDB_EDxd},
                                                     {r.fpyd_MPa, Campo::FRM_EdDados_EDB_EDFpyd},
                                                     {r.fck_MPa, Campo::EDB_fck}};
        for (const auto& [valor, campo] : parametros)
            EXPECT_EQ(FormatarGeral(valor), m.tela.Texto(campo)) << tTela::Nome(campo);
        EXPECT_NEAR(static_cast<double>(r.fcd_MPa), static_cast<double>(r.fck_MPa / r.gamaC), 1e-12);
    }
}

// Every bar of the record, in the screen's formats, is the bar of the full list ("Completa"),
// and the inputs the record keeps are those the widths were computed from: they give back each
// bar's σs (cracked section, αe = E/Ecs) and wk1 (NBR 6118 item 17.3.3.2). An opened example
// lists the bars its file saved, with the project's data at the open.
TEST(RegistroFissuracao, EveryExampleFormatsToTheCompleteListFromTheInputsItKeeps) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.nome) + " ×" + std::to_string(c.fator));
        tModelo m = Modelo(c);
        const tRegistroFissuracao& r = m.resultados.fissuracao;
        ASSERT_TRUE(r.completo);
        EXPECT_TRUE(r.temDados);
        EXPECT_EQ(r.barrasDoArquivo, c.fator == 1);
        ASSERT_FALSE(r.barras.empty());
        EXPECT_EQ(static_cast<double>(r.wkLimite_mm), static_cast<double>(m.st.Parametros.Wk));
        EXPECT_EQ(Fmt2(r.d_cm / 100), Celula(m, "SGR_Dimens", 3, 2));
        EXPECT_EQ(Fmt2(r.dLinha_cm / 100), Celula(m, "SGR_Dimens", 3, 3));
        EXPECT_EQ(FormatarGeral(r.eta1Ativa), m.tela.Texto(Campo::EDB_Eta1));

        ReacaoFissCompleta(m);
        const std::vector<std::string>& memo = m.tela.memos.at("MMO_Fissura");
        ASSERT_EQ(memo.size(), 9 * r.barras.size());
        for (std::size_t i = 0; i < r.barras.size(); ++i) {
            SCOPED_TRACE(i + 1);
            const tBarraFissuracao& b = r.barras[i];
            const std::string linhas[9] = {
                std::to_string(i + 1) + "-)",
                "- (" + Fmt1(b.x_cm) + " ; " + Fmt1(b.y_cm) + ")",
                "- Diâmetro: " + Fmt1(b.phi_mm) + " mm",
                "- Wk1 = " + Fmt3(b.wk1_mm) + " mm",
                "- a = " + Fmt1(b.a_cm) + " cm / b = " + Fmt1(b.b_cm) + " cm",
                "- c = " + Fmt1(b.c_cm) + " cm / d = " + Fmt1(b.d_cm) + " cm",
                "- Wk2 = " + Fmt3(b.wk2_mm) + " mm",
                b.passa ? "- Status: Ok!" : "- Status: Não OK! Verificar fissuras!",
                "========================"};
            for (std::size_t k = 0; k < 9; ++k) EXPECT_EQ(memo[9 * i + k], linhas[k]);
            EXPECT_EQ(static_cast<double>(b.wk_mm), static_cast<double>(std::min(b.wk1_mm, b.wk2_mm)));

            if (b.sigmaS_MPa == 0) continue;  // a bar that does not crack
            const Real E = b.ativa ? r.Ep_MPa : r.Es_MPa;
            const Real eta = b.ativa ? r.eta1Ativa : r.eta1Passiva;
            const Real braco = (100 * m.st.AlturaComposta - b.y_cm - r.xII_cm) / 100;
            const Real sigma = (r.Mfreq_kNm - r.Mdescompressao_kNm) / r.III_m4 * braco * E / r.Ecs_MPa / 1000;
            EXPECT_NEAR(static_cast<double>(b.sigmaS_MPa / sigma), 1.0, 1e-12);
            const Real wk1 = b.phi_mm / (12.5L * eta) * sigma / E * 3 * sigma / r.fctm_MPa;
            EXPECT_NEAR(static_cast<double>(b.wk1_mm / wk1), 1.0, 1e-12);
        }
    }
}

// η1 doubled on the screen: the record still holds the run it came from (the report prints that
// run's inputs beside the out-of-date mark); the step run again halves both widths of every strand
// (φ/(12.5 η1) in both expressions) and leaves the bars' widths (ηs) and the stresses alone.
TEST(RegistroFissuracao, KeepsTheRunItCameFromUntilTheStepRunsAgain) {
    for (const Caso& c : kFissuradas) {
        SCOPED_TRACE(c.nome);
        tModelo m = Modelo(c);
        const tRegistroFissuracao antes = m.resultados.fissuracao;
        ASSERT_TRUE(antes.completo);
        const Real eta = m.tela.Num(Campo::EDB_Eta1);
        m.tela.Escrever(Campo::EDB_Eta1, FormatarGeral(2 * eta));
        EXPECT_EQ(static_cast<double>(m.resultados.fissuracao.eta1Ativa), static_cast<double>(eta));
        EXPECT_EQ(m.resultados.fissuracao.barras.size(), antes.barras.size());

        ASSERT_TRUE(ExecutarPasso(m, Passo::Fissuracao));
        const tRegistroFissuracao& depois = m.resultados.fissuracao;
        EXPECT_EQ(static_cast<double>(depois.eta1Ativa), static_cast<double>(2 * eta));
        ASSERT_EQ(depois.barras.size(), antes.barras.size());
        for (std::size_t i = 0; i < antes.barras.size(); ++i) {
            const tBarraFissuracao &a = antes.barras[i], &d = depois.barras[i];
            EXPECT_GT(a.wk1_mm, 0);
            const Real fator = a.ativa ? 0.5L : 1;
            EXPECT_EQ(static_cast<double>(d.sigmaS_MPa), static_cast<double>(a.sigmaS_MPa));
            EXPECT_NEAR(static_cast<double>(d.wk1_mm), static_cast<double>(fator * a.wk1_mm), 1e-15);
            EXPECT_NEAR(static_cast<double>(d.wk2_mm), static_cast<double>(fator * a.wk2_mm), 1e-15);
        }
    }
}

// fpyd lowered on the dialog and not recalculated: the design's record keeps fpyd and F resis/te of
// its run; the design run again lowers the strands' design stress and with it the resisting force.
TEST(RegistroFlexao, KeepsTheRunItCameFromUntilTheStepRunsAgain) {
    tModelo m = AbrirExemplo("viga_retangular");
    const tRegistroFlexao antes = m.resultados.flexao;
    ASSERT_TRUE(antes.completo);
    m.tela.Escrever(Campo::FRM_EdDados_EDB_EDFpyd, "1300");
    m.st.Parametros.EDFpyd = 1300;  // as the dialog's OK commits it
    EXPECT_EQ(static_cast<double>(m.resultados.flexao.fpyd_MPa), static_cast<double>(antes.fpyd_MPa));
    EXPECT_EQ(static_cast<double>(m.resultados.flexao.dimensionamento.fres),
              static_cast<double>(antes.dimensionamento.fres));

    ASSERT_TRUE(ExecutarPasso(m, Passo::Dimensionamento));
    EXPECT_EQ(static_cast<double>(m.resultados.flexao.fpyd_MPa), 1300.0);
    EXPECT_LT(m.resultados.flexao.dimensionamento.fres, antes.dimensionamento.fres);
    EXPECT_EQ(FormatarInteiro(m.resultados.flexao.dimensionamento.fres), Celula(m, "SGR_Dimens", 3, 5));
}

// "Corrigir" with a 5 cm rectangle on every side: the bar of the record is the corrected bar of
// the list (ρr = area / 100 cm², wk2 recomputed), the other bars stay as they were.
TEST(RegistroFissuracao, CorrectionReachesTheRecord) {
    tModelo m = ComCargaMaior("viga_t_classe3", 3);
    const tRegistroFissuracao antes = m.resultados.fissuracao;
    std::size_t i = 0;
    while (i < antes.barras.size() && antes.barras[i].passa) ++i;
    ASSERT_LT(i, antes.barras.size());

    m.tela.Escrever("EDB_indice", std::to_string(i + 1));
    for (const char* n : {"EDB_a", "EDB_b", "EDB_c", "EDB_d"}) m.tela.Escrever(n, "5");
    ReacaoCorrigirFissura(m);
    ASSERT_TRUE(m.tela.mensagens.empty());
    const tRegistroFissuracao& r = m.resultados.fissuracao;
    ASSERT_EQ(r.barras.size(), antes.barras.size());
    const tFissura& lista = m.st.Fissuras[i];
    const tBarraFissuracao& b = r.barras[i];
    EXPECT_EQ(static_cast<double>(b.a_cm), 5.0);
    EXPECT_EQ(static_cast<double>(b.d_cm), 5.0);
    EXPECT_NEAR(static_cast<double>(b.rhoR), static_cast<double>(lista.areaBarra / 100), 1e-15);
    EXPECT_EQ(static_cast<double>(b.wk2_mm), static_cast<double>(lista.wk2));
    EXPECT_NE(static_cast<double>(b.wk2_mm), static_cast<double>(antes.barras[i].wk2_mm));
    EXPECT_EQ(static_cast<double>(b.wk1_mm), static_cast<double>(antes.barras[i].wk1_mm));
    for (std::size_t k = 0; k < r.barras.size(); ++k)
        if (k != i)
            EXPECT_EQ(static_cast<double>(r.barras[k].wk2_mm), static_cast<double>(antes.barras[k].wk2_mm));
}

// A saved list whose data do not read at the open (no design in the grid: d is an empty cell)
// is still the record's list, without data, and the open shows no message for it.
TEST(RegistroFissuracao, SavedListWithoutDataIsRecordedSilently) {
    tModelo m;
    m.st.AplicarValoresIniciais();
    tFissura falha;
    falha.tipoArmadura = 1;
    falha.diametro = 1.27L;
    falha.sigmaS = 40;
    falha.wk1 = 0.5L;
    falha.wk2 = 0.3L;
    m.st.Fissuras = {tFissura{}, falha};
    RegistrarFissurasDoArquivo(m);
    const tRegistroFissuracao& r = m.resultados.fissuracao;
    EXPECT_TRUE(r.completo);
    EXPECT_TRUE(r.barrasDoArquivo);
    EXPECT_FALSE(r.temDados);
    EXPECT_TRUE(m.tela.mensagens.empty());
    ASSERT_EQ(r.barras.size(), 2u);
    EXPECT_TRUE(r.barras[0].passa);
    EXPECT_FALSE(r.barras[1].passa);  // both widths above the start-up limit of 0.2 mm
    EXPECT_EQ(static_cast<double>(r.barras[1].wk_mm), 0.3);
    EXPECT_EQ(static_cast<double>(r.barras[1].phi_mm), 12.7);
}

// The loss tables name the fields of their face and moment in position order (S1..S5, SLp,i,
// SLp,s): a stress at position k reads the k-th field of its own face, as the file and the
// screen name it.
TEST(CamposPerdas, EachTableReadsTheFieldsOfItsFaceInPositionOrder) {
    tModelo m = AbrirExemplo("viga_i_composta");
    const tTela& t = m.tela;
    const std::pair<const char*, const tCamposPosicoes*> faces[] = {
        {"EDB_PTImedI", &kCamposPerdaTransferencia[0]},
        {"EDB_PTImedS", &kCamposPerdaTransferencia[1]},
        {"EDB_PTDifI", &kCamposPerdaTotal[0]},
        {"EDB_PTDifS", &kCamposPerdaTotal[1]}};
    for (const auto& [prefixo, campos] : faces) {
        SCOPED_TRACE(prefixo);
        const tMomentos s = TensoesPosicoes(t, *campos, 1400);
        for (std::size_t k = 0; k < 7; ++k) {
            const std::string nome = prefixo + std::to_string(k + 1);
            EXPECT_EQ(tTela::Nome((*campos)[k]), nome);
            EXPECT_EQ(s[k + 1], (1 - t.Num(nome) / 100) * 1400) << nome;
        }
    }
    // The two moments differ on this example, so a table read in place of the other shows.
    const tGruposCordoalhas grupos = GruposCordoalhas(m.Camadas(), LerIsoladas(t));
    const tForcasProtensao transferencia =
        ForcasComPerdas(t, m.st, grupos, kCamposPerdaTransferencia, 1400, 1300, 0.7L, 0.6L);
    const tForcasProtensao total =
        ForcasComPerdas(t, m.st, grupos, kCamposPerdaTotal, 1400, 1300, 0.7L, 0.6L);
    EXPECT_GT(transferencia.Nb[5], total.Nb[5]);
}
