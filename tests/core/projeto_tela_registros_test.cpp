// The bookkeeping of the screen texts that every open goes through hundreds of times: cell names,
// the layer list's lines, the computed values a user may type over.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "projeto/inicial.h"
#include "projeto/modelo.h"

namespace vantora {
namespace {

TEST(TelaRegistros, CellNamesAreGridColumnAndRow) {
    struct Caso {
        const char* grade;
        int c, r;
        const char* nome;
    };
    const Caso casos[] = {
        {"SGR_Dimens", 1, 1, "SGR_Dimens[1,1]"},
        {"SGR_TenQmax1", 7, 2, "SGR_TenQmax1[7,2]"},
        {"SGR_Flecha", 0, 10, "SGR_Flecha[0,10]"},
        {"FRM_SComposta.SGR_Composta", 12, 345, "FRM_SComposta.SGR_Composta[12,345]"},
        {"", -1, -20, "[-1,-20]"},
        {"G", INT_MAX, INT_MIN, "G[2147483647,-2147483648]"},
    };
    for (const auto& c : casos) EXPECT_EQ(tTela::NomeCelula(c.grade, c.c, c.r), c.nome);
}

// The layer list's lines are replaced as a whole; names that only look alike stay.
TEST(TelaRegistros, LayerCaptionsReplaceOnlyTheListLines) {
    tModelo m = ModeloInicial();
    const std::map<std::string, std::string> vizinhos = {
        {"LBX_Linha", "a"}, {"LBX_Linha\"", "b"}, {"LBX_Linha$", "c"}, {"LBX_LinhaX", "d"}, {"LBX_Lin", "e"}};
    for (const auto& [nome, texto] : vizinhos) m.tela.textos[nome] = texto;
    const auto linhas = [&m] {
        std::vector<std::string> v;
        for (const auto& [nome, texto] : m.tela.textos)
            if (nome.rfind("LBX_Linha#", 0) == 0) v.push_back(nome + "=" + texto);
        return v;
    };
    m.legendas.clear();
    for (int i = 0; i < 12; ++i) m.legendas.push_back("Ap " + std::to_string(i + 1));
    m.EscreverLegendas();
    EXPECT_EQ(linhas().size(), 12u);
    m.legendas = {"As 1", "Ap 2"};
    m.EscreverLegendas();
    EXPECT_EQ(linhas(), (std::vector<std::string>{"LBX_Linha#0=As 1", "LBX_Linha#1=Ap 2"}));
    m.legendas.clear();
    m.EscreverLegendas();
    EXPECT_TRUE(linhas().empty());
    for (const auto& [nome, texto] : vizinhos) EXPECT_EQ(m.tela.textos.at(nome), texto) << nome;
}

// What a step wrote into the fields a user may type over becomes their computed value, whether
// it wrote a few fields or whole grids (fewer or more names than there are such fields).
TEST(TelaRegistros, WrittenComputedFieldsBecomeTheComputedValues) {
    const std::vector<std::string>& calculaveis = CamposCalculados();
    ASSERT_GE(calculaveis.size(), 4u);
    struct Caso {
        int calculadosEscritos;  // the first n of the fields a user may type over
        int outrosEscritos;      // cells of a grid that is not one of them
    };
    for (const Caso caso : {Caso{0, 0}, Caso{1, 0}, Caso{3, 2}, Caso{static_cast<int>(calculaveis.size()), 0},
                            Caso{2, 300}, Caso{static_cast<int>(calculaveis.size()), 300}}) {
        tModelo m = ModeloInicial();
        m.calculados[calculaveis.back()] = "antigo";
        m.tela.ComecarLeitura();
        std::map<std::string, std::string> esperado = {{calculaveis.back(), "antigo"}};
        for (int i = 0; i < caso.calculadosEscritos; ++i) {
            const std::string texto = "v" + std::to_string(i);
            m.tela.Escrever(calculaveis[static_cast<std::size_t>(i)], texto);
            esperado[calculaveis[static_cast<std::size_t>(i)]] = texto;
        }
        for (int i = 0; i < caso.outrosEscritos; ++i)
            m.tela.EscreverCelula("SGR_TenVazio", i % 8, i / 8, "1");
        m.RegistrarCalculados();
        EXPECT_EQ(m.calculados, esperado) << caso.calculadosEscritos << " " << caso.outrosEscritos;
    }
}

}  // namespace
}  // namespace vantora
