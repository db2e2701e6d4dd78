// Each example opened in the core alone, without windows: no message, every step current, and
// every line of its reviewed golden dump (tests/data/example_*.dump) shown by the model.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "cadeia/abertura.h"
#include "cadeia/resumo.h"
#include "exemplos.h"
#include "projeto/inicial.h"
#include "projeto/listagem.h"

namespace vantora {
namespace {

using teste::LerArquivo;

tModelo Abrir(const std::string& texto) {
    const tLeituraProjeto r = LerArquivoProjeto(texto);
    EXPECT_TRUE(r.ok) << r.erro.Mensagem();
    tModelo m = ModeloInicial();
    AbrirNoModelo(m, r.projeto);
    EscreverResumo(m);
    return m;
}

const char* const kExemplos[] = {"viga_retangular", "viga_i_composta", "viga_t_classe3", "viga_aba"};

TEST(CadeiaExemplos, EveryStepRunsAndShowsTheReviewedResults) {
    for (const char* e : kExemplos) {
        SCOPED_TRACE(e);
        tModelo m = Abrir(LerArquivo(teste::CaminhoExemplo(e)));
        EXPECT_TRUE(m.tela.mensagens.empty());
        for (int p = 0; p < kNumPassos; ++p)
            EXPECT_EQ(EstadoDoPasso(m, static_cast<Passo>(p)), EstadoExibido::Atualizado)
                << NomePasso(static_cast<Passo>(p));
        const std::vector<std::string> linhas = LinhasModelo(m);
        const std::set<std::string> mostradas(linhas.begin(), linhas.end());
        std::ifstream golden(std::string(VANTORA_TEST_DATA) + "/example_" + e + ".dump");
        std::string l;
        int conferidas = 0;
        while (std::getline(golden, l)) {
            if (l.empty() || l.rfind("MSG\t", 0) == 0 || l.rfind("ERROR\t", 0) == 0) continue;
            if (l.rfind("FRM_PTracao\t", 0) == 0) continue;  // the window title
            EXPECT_TRUE(mostradas.count(l)) << l;
            ++conferidas;
        }
        EXPECT_GT(conferidas, 0);
    }
}

// After an input changes, the steps that read it and every step after them are out of date;
// the whole chain makes them current again, with the results of opening the changed project.
TEST(CadeiaExemplos, AChangedSpanMakesTheChainStaleUntilItRunsAgain) {
    const std::string texto = LerArquivo(teste::CaminhoExemplo("viga_i_composta"));
    tModelo m = Abrir(texto);
    m.tela.Escrever("EDB_vao", "24");
    for (int p = 0; p < kNumPassos; ++p)
        EXPECT_EQ(EstadoDoPasso(m, static_cast<Passo>(p)), EstadoExibido::Desatualizado)
            << NomePasso(static_cast<Passo>(p));
    CalcularTudo(m);
    for (int p = 0; p < kNumPassos; ++p)
        EXPECT_EQ(EstadoDoPasso(m, static_cast<Passo>(p)), EstadoExibido::Atualizado)
            << NomePasso(static_cast<Passo>(p));
    EscreverResumo(m);
    EXPECT_EQ(m.tela.Texto("LBL_RDS5"), "(12.0m)");  // mid-span of the new span

    tModelo reaberto = Abrir(EscreverArquivoProjeto(ProjetoDoModelo(m)));
    for (const char* nome : {"SGR_Dimens[3,1]", "SGR_Dimens[3,5]", "SGR_Dimens[3,6]", "EDB_PTDifI5",
                             "SGR_TenVazio[4,1]", "SGR_TenQmax1[4,1]", "SGR_Flecha[3,8]", "SGR_Flecha[3,9]",
                             "SGR_Estribo[3,0]", "SGR_Resumo[4,1]", "SGR_Resumo[4,5]"})
        EXPECT_EQ(m.tela.Texto(nome), reaberto.tela.Texto(nome)) << nome;
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// The model holds the whole project: writing an opened example gives its file byte for byte.
TEST(CadeiaExemplos, AnOpenedExampleWritesItsFileByteForByte) {
    for (const char* e : kExemplos) {
        const std::string texto = LerArquivo(teste::CaminhoExemplo(e));
        const tModelo m = Abrir(texto);
        EXPECT_EQ(EscreverArquivoProjeto(ProjetoDoModelo(m)), texto) << e;
    }
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// A value typed over a computed one is known as such, survives "Calcular tudo" (which
// recomputes the computed ones) and is used by the next steps; reopened from the file, it is
// still told apart because it differs from what the chain computes.
TEST(CadeiaExemplos, TypedOverValuesAreKeptAndToldApart) {
    tModelo m = Abrir(LerArquivo(teste::CaminhoExemplo("viga_retangular")));
    EXPECT_TRUE(m.Digitados().empty());  // an example holds what its chain computes
    const std::string calculado = m.tela.Texto("EDB_PTDifI5");
    const std::string tensao = m.tela.Texto("SGR_TenQmax1[4,1]");
    m.tela.Escrever("EDB_PTDifI5", "40.0");
    EXPECT_TRUE(m.Digitado("EDB_PTDifI5"));
    EXPECT_FALSE(m.Digitado("EDB_PTDifI4"));
    CalcularTudo(m);
    EXPECT_EQ(m.tela.Texto("EDB_PTDifI5"), "40.0");
    EXPECT_EQ(m.calculados.at("EDB_PTDifI5"), calculado);
    EXPECT_NE(m.tela.Texto("SGR_TenQmax1[4,1]"), tensao);  // the service stresses use 40 %

    tModelo reaberto = Abrir(EscreverArquivoProjeto(ProjetoDoModelo(m)));
    EXPECT_TRUE(reaberto.Digitado("EDB_PTDifI5"));
    EXPECT_EQ(reaberto.calculados.at("EDB_PTDifI5"), calculado);
    EXPECT_EQ(reaberto.tela.Texto("SGR_TenQmax1[4,1]"), m.tela.Texto("SGR_TenQmax1[4,1]"));
}

}  // namespace
}  // namespace vantora

namespace vantora {
namespace {

// Out of order, a step names the step to run or fix first instead of computing on zeros.
TEST(CadeiaExemplos, AStepNamesTheStepItNeedsFirst) {
    const tModelo novo = ModeloInicial();
    for (Passo p : {Passo::Perdas, Passo::Tensoes, Passo::Fissuracao, Passo::Flecha, Passo::Transversal})
        EXPECT_NE(PreRequisitoEmFalta(novo, p).find("Calcule antes o passo \"Pré-dimensionamento\""),
                  std::string::npos);
    EXPECT_EQ(PreRequisitoEmFalta(novo, Passo::PreDimensionamento), "");

    tModelo m = Abrir(LerArquivo(teste::CaminhoExemplo("viga_retangular")));
    for (int p = 0; p < kNumPassos; ++p) EXPECT_EQ(PreRequisitoEmFalta(m, static_cast<Passo>(p)), "");
    m.tela.Escrever("EDB_vao", "12");
    EXPECT_NE(PreRequisitoEmFalta(m, Passo::Perdas).find("desatualizado"), std::string::npos);

    m = Abrir(LerArquivo(teste::CaminhoExemplo("viga_retangular")));
    m.tela.Escrever("EDB_qmax", "40");  // the bending design finds no neutral axis
    CalcularTudo(m);
    EXPECT_EQ(m.estados[static_cast<std::size_t>(Passo::Dimensionamento)].situacao, SituacaoPasso::Parou);
    EXPECT_NE(PreRequisitoEmFalta(m, Passo::Perdas).find("\"Dimensionamento\" não foi concluído"),
              std::string::npos)
        << PreRequisitoEmFalta(m, Passo::Perdas);
}

}  // namespace
}  // namespace vantora
