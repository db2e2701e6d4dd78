// The records of "Pré-dimensionar" and "Calcular Lp": the screen shows the record's numbers in
// the screen's format, a run that stops leaves no record, and after an input changes without a
// new run the record still holds the inputs and results of the run that made it.
// The transfer lengths are checked by hand against NBR 6118 9.3.2.2 and 9.4.5: strand 12.7,
// σpi = 1450 MPa less 5 %, fck,j = 25 MPa, γc = 1.4, ηp1 = 1.2, ηp2 = 1, fpyd = 1460 MPa:
// fctd = 0.21·25^(2/3)/1.4 = 1.28248 MPa, fbpd = 1.53898 MPa, ℓbp = 7·12.7 mm·1460/(36·1.53898)
// = 2.34271 m, ℓbpt = 0.5·ℓbp·1377.5/1460 = 1.10517 m (1.38146 m for a sudden release).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cadeia/execucao.h"
#include "cadeia/passos.h"
#include "cadeia/transferencia.h"
#include "exemplos.h"
#include "flexure/transferencia.h"

using namespace vantora;
using vantora::teste::AbrirExemplo;

namespace {

const char* const kExemplos[] = {"viga_retangular", "viga_aba", "viga_t_classe3", "viga_i_composta"};

std::string Texto(const tModelo& m, const std::string& nome) {
    auto it = m.tela.textos.find(nome);
    return it == m.tela.textos.end() ? std::string() : it->second;
}

std::string Celula(const tModelo& m, int c, int r) {
    return Texto(m, tTela::NomeCelula("SGR_Dimens", c, r));
}

tDados Cordoalha(int32_t n, int32_t posicao) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = 1;
    d.aco = "190";
    d.diametro = "12.7";
    d.areaBarra = 0.987L;
    return d;
}

tModelo ModeloLp(const std::string& liberacao, Real h) {
    tModelo m;
    m.st.Parametros = ParametrosPadrao();
    m.st.Fckj = 25;
    m.st.AlturaSimples = h;
    m.camadas = {Cordoalha(6, 1)};
    tTela& t = m.tela;
    t.textos["CBX_TLiberacao1"] = liberacao;
    t.textos["EDB_Eta1"] = "1.2";
    t.textos["EDB_Eta2"] = "1";
    t.textos["EDB_TensaoIniI"] = "1450";
    t.textos["EDB_PerdaIniI"] = "5";
    return m;
}

}  // namespace

TEST(RegistroPredim, EveryExampleShowsTheRecordInTheScreensFormat) {
    for (const char* e : kExemplos) {
        SCOPED_TRACE(e);
        const tModelo m = AbrirExemplo(e);
        const tRegistroPredim& r = m.resultados.predim;
        ASSERT_TRUE(r.completo);
        EXPECT_EQ(Celula(m, 1, 1), Fmt2(r.ap_cm2));
        EXPECT_EQ(Celula(m, 1, 2), Fmt2(r.d_m));
        EXPECT_EQ(Celula(m, 1, 3), Fmt2(r.xd));
        EXPECT_EQ(m.tela.memos.at("MMO_RProtensao"), r.exigencias);
        EXPECT_EQ(Texto(m, "CBB_CAA"), kItensClasseAmbiental.at(static_cast<std::size_t>(r.classe)));
        EXPECT_EQ(Texto(m, "LBL_Combinacao1"), r.combinacao13);
        EXPECT_EQ(Texto(m, "LBL_Combinacao2"), r.combinacao24);
        EXPECT_EQ(Texto(m, "LBL_LTracao1"), TextoLimiteTracao(r.tracaoComb1_kNm2));
        EXPECT_EQ(Texto(m, "LBL_LTracao2"), TextoLimiteTracao(r.tracaoComb2_kNm2));
        EXPECT_EQ(Texto(m, "LBL_RGama"), FormatarGeral(r.psiComb1));
        EXPECT_EQ(Texto(m, "LBL_RGama1"), FormatarGeral(r.psiComb2));
        EXPECT_EQ(Texto(m, "LBL_LComp1"), TextoLimiteCompressao(r.compServico_kNm2));
        EXPECT_EQ(Texto(m, "LBL_LComp5"), TextoLimiteCompressao(r.compVazio_kNm2));
        EXPECT_EQ(Texto(m, "LBL_LTracao5"), TextoLimiteTracao(r.tracaoVazio_kNm2));
        // The inputs it used are the fields' and the state's at that run.
        EXPECT_EQ(FormatarGeral(r.vao_m), Texto(m, "EDB_vao"));
        EXPECT_EQ(FormatarGeral(r.fck_MPa), Texto(m, "EDB_fck"));
        EXPECT_EQ(r.Md_kNm, m.st.MdMeioVao);
        // d is H less 4 cm, the effective stress the estimated share of σpi, x/d within its limit.
        EXPECT_NEAR(r.d_m, r.alturaComposta_m - 0.04L, 1e-15L);
        EXPECT_GT(r.sigmaPinf_MPa, 0);
        EXPECT_LT(r.sigmaPinf_MPa, r.sigmaPi_MPa);
        EXPECT_LE(r.xd, r.xdLimite);
        EXPECT_NEAR(r.xd, r.linhaNeutra.y / r.d_m, 1e-15L);
    }
}

TEST(RegistroPredim, KeepsTheInputsOfItsRunUntilRunAgainAndIsClearedByAStop) {
    tModelo m = AbrirExemplo("viga_i_composta");
    const tRegistroPredim antes = m.resultados.predim;
    ASSERT_TRUE(antes.completo);
    ASSERT_EQ(FormatarGeral(antes.vao_m), "20");
    ASSERT_EQ(antes.classe, 1);  // "II"

    // Inputs changed, no new run: the record is the old run's.
    m.tela.Escrever("EDB_vao", "24");
    m.tela.Escrever("CBB_CAA", "IV");
    EXPECT_EQ(FormatarGeral(m.resultados.predim.vao_m), "20");
    EXPECT_EQ(m.resultados.predim.classe, 1);
    EXPECT_EQ(m.resultados.predim.ap_cm2, antes.ap_cm2);

    // Run again: the new span and class, and a larger moment.
    ASSERT_TRUE(ExecutarPasso(m, Passo::PreDimensionamento));
    const tRegistroPredim& novo = m.resultados.predim;
    ASSERT_TRUE(novo.completo);
    EXPECT_EQ(FormatarGeral(novo.vao_m), "24");
    EXPECT_EQ(novo.classe, 3);
    EXPECT_EQ(novo.exigencias.front(), "- Protensão Completa");
    EXPECT_GT(novo.Md_kNm, antes.Md_kNm);
    EXPECT_EQ(Celula(m, 1, 1), Fmt2(novo.ap_cm2));

    // A run that stops on a required field leaves no result behind.
    m.tela.Escrever("EDB_fck", "");
    EXPECT_FALSE(ExecutarPasso(m, Passo::PreDimensionamento));
    EXPECT_FALSE(m.resultados.predim.completo);
}

TEST(RegistroTransferencia, LengthsByHandAsNbr6118WritesThem) {
    const struct {
        const char* liberacao;
        Real h_m, fator, lbpt_m, lpGeometrico_m, lp_m;
        const char* campo;
    } casos[] = {
        {"Gradual", 0.5L, 1, 1.1051681519L, 0.8304834687L, 1.1051681519L, "1.11"},
        {"Não gradual", 0.5L, 1.25L, 1.3814601899L, 0.9680059980L, 1.3814601899L, "1.38"},
        // A deep section: the spread over the height governs.
        {"Gradual", 2.0L, 1, 1.1051681519L, 2.1070602250L, 2.1070602250L, "2.11"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.liberacao) + " h " + FormatarGeral(c.h_m));
        tModelo m = ModeloLp(c.liberacao, c.h_m);
        ASSERT_TRUE(PassoTransferencia(m));
        const tRegistroTransferencia& r = m.resultados.transferencia;
        ASSERT_TRUE(r.completo);
        EXPECT_EQ(r.fatorLiberacao, c.fator);
        EXPECT_NEAR(r.phi_m, 0.0127L, 1e-15L);
        EXPECT_NEAR(r.fctd_MPa, 1.2824819600L, 1e-9L);
        EXPECT_NEAR(r.fbpd_MPa, 1.5389783520L, 1e-9L);
        EXPECT_EQ(r.fpyd_MPa, 1460);
        EXPECT_NEAR(r.inferior.sigmaPi_MPa, 1377.5L, 1e-12L);
        EXPECT_NEAR(r.inferior.lbp_m, 7 * 0.0127L * 1460 / (36 * 1.5389783520L), 1e-9L);
        EXPECT_NEAR(r.inferior.lbpt_m, c.lbpt_m, 1e-9L);
        EXPECT_NEAR(r.inferior.lpGeometrico_m, c.lpGeometrico_m, 1e-9L);
        EXPECT_NEAR(r.inferior.lp_m, c.lp_m, 1e-9L);
        EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), c.campo);
        EXPECT_FALSE(r.superior.calculado);  // no top strands
    }
}

TEST(RegistroTransferencia, StepByStepDerivationGivesTheLengthOfTheFieldOnEveryExample) {
    for (const char* e : kExemplos) {
        SCOPED_TRACE(e);
        tModelo m = AbrirExemplo(e);
        m.tela.Escrever("CBX_TLiberacao1", "Não gradual");
        ASSERT_TRUE(PassoTransferencia(m));
        const tRegistroTransferencia& r = m.resultados.transferencia;
        ASSERT_TRUE(r.completo);
        EXPECT_EQ(r.h_m, m.st.AlturaSimples);
        for (const auto& [f, campo] :
             {std::pair{&r.inferior, "EDB_LRegularizacaoI"}, std::pair{&r.superior, "EDB_LRegularizacaoS"}}) {
            if (!f->calculado) continue;
            SCOPED_TRACE(campo);
            EXPECT_EQ(Texto(m, campo), Fmt2(f->lp_m));
            // ℓp = max(ℓbpt, √(h² + (0.6·ℓbpt)²)) from the record's own steps.
            EXPECT_NEAR(f->lp_m, std::max(f->lbpt_m, f->lpGeometrico_m), 1e-12L);
            EXPECT_NEAR(f->lbpt_m, 1.25L * 0.5L * f->lbp_m * f->sigmaPi_MPa / r.fpyd_MPa, 1e-12L);
        }
    }
}

TEST(RegistroTransferencia, KeepsItsRunsInputsAndAStopClearsIt) {
    tModelo m = ModeloLp("Gradual", 0.5L);
    m.camadas.push_back(Cordoalha(2, 2));
    m.tela.textos["EDB_TensaoIniS"] = "1000";
    ASSERT_TRUE(PassoTransferencia(m));
    ASSERT_TRUE(m.resultados.transferencia.superior.calculado);
    EXPECT_NEAR(m.resultados.transferencia.superior.sigmaPi_MPa, 1000, 1e-12L);

    // η1 changed, not recalculated: the record keeps 1.2; the current inputs would give more.
    m.tela.Escrever("EDB_Eta1", "1");
    EXPECT_EQ(m.resultados.transferencia.eta1, 1.2L);
    tRegistroTransferencia agora;
    std::string mensagem;
    ASSERT_TRUE(CalcularTransferencia(m.tela, m.st, m.Camadas(), agora, mensagem));
    EXPECT_NEAR(agora.inferior.lbpt_m, m.resultados.transferencia.inferior.lbpt_m * 1.2L, 1e-12L);
    EXPECT_EQ(Texto(m, "EDB_LRegularizacaoI"), "1.11");  // CalcularTransferencia writes nothing

    m.tela.Escrever("CBX_TLiberacao1", "");
    EXPECT_FALSE(PassoTransferencia(m));
    EXPECT_FALSE(m.resultados.transferencia.completo);
    EXPECT_EQ(m.tela.mensagens.back(), kMsgSemLiberacao);
}
