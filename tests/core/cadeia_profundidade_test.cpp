// d and d' of the bending design as the steps after it take them (ProfundidadeDimens): the
// typed value rounded as the grid shows it; an empty cell stops every step that reads it with
// the same error, named the same, that the conversion of the cell's text gave.
#include <gtest/gtest.h>

#include <string>

#include "cadeia/apoio.h"
#include "cadeia/execucao.h"
#include "cadeia/perdas.h"
#include "cadeia/transversal.h"
#include "cadeia/verificacoes.h"
#include "exemplos.h"

namespace vantora {
namespace {

using teste::AbrirExemplo;

struct tPassoComProfundidade {
    const char* nome;
    Passo passo;
    bool (*funcao)(tModelo&);
    int linha;  // 2 d, 3 d' of SGR_Dimens
};

// Every step that takes d or d' from the bending design, with each depth it reads.
constexpr tPassoComProfundidade kPassos[] = {
    {"Perdas, d", Passo::Perdas, &PassoPerdas, 2},
    {"Perdas, d'", Passo::Perdas, &PassoPerdas, 3},
    {"Transversal, d", Passo::Transversal, &PassoTransversal, 2},
    {"Fissuracao, d", Passo::Fissuracao, &PassoFissuracao, 2},
    {"Fissuracao, d'", Passo::Fissuracao, &PassoFissuracao, 3},
    {"Apoio, d", Passo::Apoio, &PassoApoio, 2},
};

// The message the error box shows for an empty cell converted as a number.
const std::string kErroCelulaVazia = "\"\" não é um número válido.";

TEST(ProfundidadeDimens, EmptyDesignCellFailsEveryStepThatReadsItWithTheSameError) {
    for (const tPassoComProfundidade& c : kPassos) {
        SCOPED_TRACE(c.nome);
        tModelo m = AbrirExemplo("viga_i_composta");
        m.tela.EscreverCelula("SGR_Dimens", 3, c.linha, "");
        try {
            RodarPasso(m, c.passo, c.funcao);
            ADD_FAILURE() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), "");
            EXPECT_EQ(std::string(e.what()), kErroCelulaVazia);
        }
        const tEstadoPasso& e = m.estados[static_cast<std::size_t>(c.passo)];
        EXPECT_EQ(e.situacao, SituacaoPasso::Falhou);
        EXPECT_EQ(e.erro, kErroCelulaVazia);
        // The cell stays among the step's inputs: typing a design in makes the step out of date.
        EXPECT_EQ(e.entradas.count(tTela::NomeCelula("SGR_Dimens", 3, c.linha)), 1u);
    }
}

// With the design's cells the same steps complete, each taking the depth the grid shows.
TEST(ProfundidadeDimens, DesignCellsGiveTheDepthAsShown) {
    for (const char* exemplo : {"viga_i_composta", "viga_retangular", "viga_aba", "viga_t_classe3"}) {
        SCOPED_TRACE(exemplo);
        tModelo m = AbrirExemplo(exemplo);
        ASSERT_TRUE(m.resultados.flexao.completo);
        for (int linha : {2, 3}) {
            const tNumeroCelula* n = m.tela.NumeroCelula(tTela::NomeCelula("SGR_Dimens", 3, linha));
            ASSERT_NE(n, nullptr) << linha;
            const Real d = ProfundidadeDimens(m, linha);
            EXPECT_EQ(n->formato(d), m.tela.Celula("SGR_Dimens", 3, linha)) << linha;
            EXPECT_EQ(d, ConverterNumero(m.tela.Celula("SGR_Dimens", 3, linha))) << linha;
        }
        for (const tPassoComProfundidade& c : kPassos) {
            SCOPED_TRACE(c.nome);
            tModelo k = m;
            EXPECT_NO_THROW(RodarPasso(k, c.passo, c.funcao));
            EXPECT_NE(k.estados[static_cast<std::size_t>(c.passo)].situacao, SituacaoPasso::Falhou);
        }
    }
}

// A project whose bending design fails at the open (q máx raised until x/d passes its limit):
// the open stops there with the design's own message, and no step reads the cells the failed
// design left at their start-up "0" — no conversion error reaches the user.
TEST(ProfundidadeDimens, FailedDesignAtTheOpenStopsWithItsOwnMessage) {
    tArquivoProjeto p = teste::ProjetoExemplo("viga_retangular");
    tModelo m = ModeloInicial();
    AbrirNoModelo(m, p);
    ASSERT_TRUE(m.resultados.flexao.completo);
    m.tela.Escrever(Campo::EDB_qmax, "30");
    m.tela.mensagens.clear();
    p = ProjetoDoModelo(m);

    tModelo aberto = ModeloInicial();
    EXPECT_NO_THROW(AbrirNoModelo(aberto, p));
    ASSERT_FALSE(aberto.tela.mensagens.empty());
    EXPECT_EQ(aberto.tela.mensagens.front(), "LN acima do limite x/d!");
    EXPECT_EQ(aberto.estados[static_cast<std::size_t>(Passo::Dimensionamento)].situacao,
              SituacaoPasso::Parou);
    for (Passo depois : {Passo::Perdas, Passo::Transversal, Passo::Apoio})
        EXPECT_EQ(aberto.estados[static_cast<std::size_t>(depois)].situacao, SituacaoPasso::NaoCalculado)
            << NomePasso(depois);
    EXPECT_EQ(aberto.tela.Celula("SGR_Dimens", 3, 2), "0");
    EXPECT_EQ(aberto.tela.Celula("SGR_Dimens", 3, 3), "0");
}

}  // namespace
}  // namespace vantora
