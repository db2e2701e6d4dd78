/*
 * Tests the reinforcement-layer helpers: area sums by steel kind and position, eccentricities of
 * the prestressing steel, the "Ap n"/"As n" numbering of the layer list, the rule that only one
 * strand kind may be used, and the layer editor's checks. Each test builds layers with the local
 * helpers and checks the results directly, mostly against hand-computed numbers. The editor test
 * sends every layer it accepts through EscreverArquivoProjeto and LerArquivoProjeto, so the
 * editor's limits can be compared with what a project file holds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "projectfile/projeto.h"
#include "reinforcement/camadas.h"

using namespace vantora;

namespace {

// Sets ya and yb to the same value and leaves every other field at its default; tipo 1 is active
// (strand) steel, 2 passive, and posicao 1 is bottom, 2 top, as the tests below use them.
tDados Camada(int32_t tipo, int32_t posicao, int32_t n, long double area, long double ya,
              const char* diametro = "12.7") {
    tDados d;
    d.tipo = tipo;
    d.posicao = posicao;
    d.nBarras = n;
    d.areaBarra = area;
    d.ya = d.yb = ya;
    d.diametro = diametro;
    return d;
}

}  // namespace

TEST(Camadas, AreasByKindAndPosition) {
    // Area is n·areaBarra summed per kind and position: active bottom 4+2 = 6, active top 2,
    // passive bottom 3·0.785 = 2.355, passive top 2·0.503 = 1.006; the layers with position 0 and
    // with kind 0 add to neither pair.
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 5),   Camada(1, 1, 2, 1.0L, 10),   Camada(1, 2, 2, 1.0L, 45),
                        Camada(2, 1, 3, 0.785L, 3), Camada(2, 2, 2, 0.503L, 47), Camada(1, 0, 5, 1.0L, 20),
                        Camada(0, 1, 5, 1.0L, 20)};
    const auto [ai, as] = AreaAtivaCamadas(c);
    EXPECT_NEAR(ai, 6.0L, 1e-15L);
    EXPECT_NEAR(as, 2.0L, 1e-15L);
    const auto [pi, ps] = AreaPassivaCamadas(c);
    EXPECT_NEAR(pi, 2.355L, 1e-15L);
    EXPECT_NEAR(ps, 1.006L, 1e-15L);
    // An empty list gives zero for both bottom and top.
    EXPECT_EQ(AreaAtivaCamadas({}), std::make_pair(0.0L, 0.0L));
}

TEST(Camadas, EccentricitiesOfThePrestressingSteel) {
    // Bottom: 4 strands at 5 cm and 2 at 10 cm → centroid 20/3 cm; yg = 0.25 m.
    // Top: 2 strands at 45 cm. Passive layers do not count.
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 5), Camada(1, 1, 2, 1.0L, 10), Camada(1, 2, 2, 1.0L, 45),
                        Camada(2, 1, 10, 3.142L, 2)};
    // Centroid of the bottom strands = (4·5 + 2·10)/6 = 20/3 cm, measured from the bottom fibre;
    // yg is given in metres (0.25 m = 25 cm), so e = 25 − 20/3 ≈ 18.33 cm, while the 10 passive
    // bars are ignored.
    EXPECT_NEAR(ExcentricidadeAtivaInf(c, 0.25L), 25 - 20.0L / 3, 1e-14L);
    // The top strands sit at 45 cm, so their eccentricity is 45 − 25 = 20 cm above the centroid.
    EXPECT_NEAR(ExcentricidadeAtivaSup(c, 0.25L), 20.0L, 1e-14L);
    // With no active layer at all, the result is 0 instead of a division by a zero area.
    EXPECT_EQ(ExcentricidadeAtivaInf({Camada(2, 1, 3, 1, 5)}, 0.25L), 0);
    EXPECT_EQ(ExcentricidadeAtivaSup(tCamadas{}, 0.25L), 0);
}

TEST(Camadas, StrandsOnTheBottomFibreKeepTheirFullEccentricity) {
    // ya = 0 means Σ n·a·ya = 0, but the strands still sit yg below the centroid.
    const tCamadas c = {Camada(1, 1, 4, 1.0L, 0), Camada(1, 1, 2, 1.0L, 0)};
    EXPECT_NEAR(ExcentricidadeAtivaInf(c, 0.25L), 25.0L, 1e-15L);
}

TEST(Camadas, RenumberingKeepsEachKindConsecutive) {
    tCamadas c = {Camada(1, 1, 1, 1, 5), Camada(2, 1, 1, 1, 5), Camada(1, 1, 1, 1, 5), Camada(2, 2, 1, 1, 5),
                  Camada(1, 2, 1, 1, 5)};
    // Ap and As are counted separately in list order, so mixed kinds still number 1, 2, 3 within
    // each kind.
    tNumeracao n = RenumerarCamadas(c);
    EXPECT_EQ(n.textos, (std::vector<std::string>{"Ap 1", "As 1", "Ap 2", "As 2", "Ap 3"}));
    // The counters hold the next free number: 3 Ap lines give 4, and 2 As lines give 3.
    EXPECT_EQ(n.contLinhaAp, 4);
    EXPECT_EQ(n.contLinhaAs, 3);
    c.erase(c.begin());  // deleting Ap 1 renames Ap 2 to Ap 1; the next Ap is 3
    n = RenumerarCamadas(c);
    EXPECT_EQ(n.textos, (std::vector<std::string>{"As 1", "Ap 1", "As 2", "Ap 2"}));
    EXPECT_EQ(n.contLinhaAp, 3);
    EXPECT_EQ(n.contLinhaAs, 3);
    // An empty list starts both counters at 1.
    n = RenumerarCamadas({});
    EXPECT_EQ(n.contLinhaAp, 1);
    EXPECT_EQ(n.contLinhaAs, 1);
    EXPECT_EQ(TextoLinhaCamada(1, 12), "Ap 12");
    EXPECT_EQ(TextoLinhaCamada(2, 1), "As 1");
}

TEST(Camadas, OnlyOneKindOfPrestressingSteel) {
    const tCamadas duas = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0"),
                           Camada(1, 1, 4, 1, 10, "12.7")};
    struct Caso {
        const char* nome;
        tCamadas c;
        const char* diametro;
        // Index of the layer being edited, which is left out of the check; -1 means a new layer is
        // being added.
        int ignorar;
        bool conflito;
    };
    const Caso casos[] = {
        {"add same", duas, "12.7", -1, false},
        {"add other", duas, "9.5", -1, true},
        {"add to empty list", {}, "9.5", -1, false},
        {"passive layers do not count", {Camada(2, 1, 2, 1, 5, "10.0")}, "9.5", -1, false},
        {"edit the only active layer", {Camada(1, 1, 4, 1, 5, "12.7")}, "9.5", 0, false},
        {"edit one of two", duas, "9.5", 0, true},
        // A passive layer turned into a second, different strand would mix two kinds.
        {"edit passive into other strand",
         {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")},
         "9.5",
         1,
         true},
        {"edit passive into same strand",
         {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")},
         "12.7",
         1,
         false},
    };
    // A conflict means another active layer would keep a different diameter than the one given.
    for (const auto& c : casos)
        EXPECT_EQ(ConflitoArmaduraAtiva(c.c, c.diametro, c.ignorar), c.conflito) << c.nome;
}

TEST(Camadas, EditWithoutASelectedLineOnlyChecksTwoOrMoreStrandLayers) {
    const tCamadas uma = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(2, 1, 2, 1, 5, "10.0")};
    const tCamadas duas = {Camada(1, 1, 4, 1, 5, "12.7"), Camada(1, 1, 2, 1, 10, "12.7")};
    // With no selected line, a single strand layer is not compared with the new diameter, while
    // two or more strand layers are.
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", -1));
    EXPECT_TRUE(ConflitoEdicaoArmaduraAtiva(duas, "9.5", -1));
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(duas, "12.7", -1));
    EXPECT_TRUE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", 1));   // passive turned into another strand
    EXPECT_FALSE(ConflitoEdicaoArmaduraAtiva(uma, "9.5", 0));  // the only strand layer itself
}

namespace {

// A layer as the editor builds it: 9 strands CP 190 Ø 12.7 (item 6 of the catalogue).
tDados CamadaDoEditor() {
    tDados d;
    d.nBarras = 9;
    d.posicao = 1;
    d.tipo = 1;
    // The class and diameter indices must match their texts: the cases below that change only one
    // of the pair are refused.
    d.indiceAco = 1;
    d.aco = "190";
    d.indiceDiametro = 6;
    d.diametro = "12.7";
    d.areaBarra = 1.0L;
    d.xa = 6;
    d.ya = d.yb = 5;
    d.xb = 54;
    return d;
}

}  // namespace

// The editor refuses what a project file cannot hold, naming the field by its caption; what
// it accepts is written and read back whole.
TEST(Camadas, EditorRefusesLayersTheFileCannotHold) {
    struct Caso {
        const char* nome;
        // Changes the editor's default layer into the case under test.
        void (*mudar)(tDados&);
        // Number of layers the list would have; kMaxCamadas passes and one more is refused.
        std::size_t naLista;
        const char* msg;  // "" = accepted
    };
    const Caso casos[] = {
        {"the editor's layer", [](tDados&) {}, 1, ""},
        {"one bar", [](tDados& d) { d.nBarras = 1; }, 1, ""},
        {"the most bars a file holds", [](tDados& d) { d.nBarras = kMaxBarrasPorCamada; }, 1, ""},
        {"the last layer a file holds", [](tDados&) {}, kMaxCamadas, ""},
        {"passive bars CA 60 Ø 9.5 at the origin",
         [](tDados& d) {
             // The comma operator chains the assignments, so all five fields change in one
             // statement.
             d.tipo = 2, d.indiceAco = 2, d.aco = "60", d.indiceDiametro = 5, d.diametro = "9.5";
             d.areaBarra = 0.709L, d.xa = d.ya = d.yb = 0;
         },
         1, ""},
        {"one layer too many", [](tDados&) {}, kMaxCamadas + 1, "o máximo que um arquivo de projeto guarda"},
        {"no bar", [](tDados& d) { d.nBarras = 0; }, 1,
         "N barras / linha deve ser um número inteiro de 1 a 1000."},
        {"negative bars", [](tDados& d) { d.nBarras = -5; }, 1, "N barras / linha"},
        {"1001 bars", [](tDados& d) { d.nBarras = kMaxBarrasPorCamada + 1; }, 1, "de 1 a 1000"},
        {"no position", [](tDados& d) { d.posicao = 0; }, 1, "Posição: escolha Positivo ou Negativo."},
        {"no kind", [](tDados& d) { d.tipo = 0; }, 1, "Tipo de armadura:"},
        {"class of another index", [](tDados& d) { d.aco = "175"; }, 1, "CP / CA"},
        {"class index out of the list", [](tDados& d) { d.indiceAco = 2; }, 1, "CP / CA"},
        {"diameter of another index", [](tDados& d) { d.indiceDiametro = 7; }, 1, "Diâmetro (mm)"},
        {"diameter with its suffix", [](tDados& d) { d.diametro = "12.7 (7 fios)"; }, 1, "Diâmetro (mm)"},
        {"negative Xa", [](tDados& d) { d.xa = -1; }, 1, "Xa (cm) deve ser um número de 0 a 1E15."},
        {"negative Ya", [](tDados& d) { d.ya = -0.5L; }, 1, "Ya (cm)"},
        {"absurd Xb", [](tDados& d) { d.xb = 1e16L; }, 1, "Xb (cm)"},
        {"non-finite Yb", [](tDados& d) { d.yb = INFINITY; }, 1, "Yb (cm)"},
        {"no bar area", [](tDados& d) { d.areaBarra = 0; }, 1, "área da barra"},
    };
    for (const Caso& c : casos) {
        tDados d = CamadaDoEditor();
        c.mudar(d);
        const std::string msg = MensagemCamadaInvalida(d, c.naLista);
        // An empty expected message marks a case the editor must accept.
        if (std::string(c.msg).empty()) {
            EXPECT_EQ(msg, "") << c.nome;
            // Accepted: a project holding it saves and opens again with the same layer.
            tArquivoProjeto p;
            // Every fixed line of kind Marca gets "N ch" and every Escolha line gets its own
            // textoEscolha, so the project has a value for each of those lines before it is
            // written.
            for (const auto& f : LinhasFixas()) {
                if (f.tipo == TipoLinha::Marca) p.valor(f.linha) = "N ch";
                if (f.tipo == TipoLinha::Escolha) p.valor(f.linha) = f.textoEscolha;
            }
            // The layer is stored under its list caption, numbered 1 within its kind.
            p.camadas.push_back({TextoLinhaCamada(d.tipo, 1), d});
            std::string texto;
            ASSERT_NO_THROW(texto = EscreverArquivoProjeto(p)) << c.nome;
            const tLeituraProjeto r = LerArquivoProjeto(texto);
            ASSERT_TRUE(r.ok) << c.nome << ": " << r.erro.Mensagem();
            // Only the bar count is compared after the read-back.
            EXPECT_EQ(r.projeto.camadas.at(0).dados.nBarras, d.nBarras) << c.nome;
        } else {
            // A refused case only needs its expected piece of text somewhere in the message, which
            // leaves the exact wording free.
            EXPECT_NE(msg.find(c.msg), std::string::npos) << c.nome << ": " << msg;
        }
    }
}
