#include <gtest/gtest.h>

#include "checks/fissuracao.h"

using namespace vantora;

namespace {

constexpr long double kTolCm = 1e-12L;  // cm
constexpr long double kTolMm = 1e-12L;  // mm
constexpr long double kTolMPa = 1e-9L;  // MPa

tDados Camada(int32_t n, int32_t posicao, int32_t tipo, const char* diametro, long double area,
              long double xa, long double ya, long double xb) {
    tDados c;
    c.nBarras = n;
    c.posicao = posicao;
    c.tipo = tipo;
    c.diametro = diametro;
    c.areaBarra = area;
    c.xa = xa;
    c.ya = c.yb = ya;
    c.xb = xb;
    return c;
}

// A 20 cm wide bottom: one strand at 5 cm, three strands at 8 cm (the highest bottom
// layer with bars), two passive bars at 3 cm, a top layer and an empty bottom layer higher up
// (it has no bar, so it is not the highest layer).
tCamadas CamadasExemplo() {
    return {Camada(1, 1, 1, "12.7", 0.987L, 6, 5, 6), Camada(3, 1, 1, "12.7", 0.987L, 4, 8, 16),
            Camada(2, 1, 2, "10.0", 0.8L, 3, 3, 17), Camada(4, 2, 1, "12.7", 0.987L, 4, 45, 16),
            Camada(0, 1, 1, "12.7", 0.987L, 4, 12, 16)};
}

tEntradaFissuras EntradaExemplo() {
    tEntradaFissuras e;
    e.Pinf = 1000;
    e.Psup = 0;
    e.AreaSimples = 0.1L;
    e.e = 0.15L;
    e.InerciaSimples = 0.002L;
    e.InerciaII = 0.004L;
    e.AlturaComposta = 0.625L;
    e.XII = 27.5L;  // cm below the top: the strands at 5 and 8 cm lie 30 and 27 cm below the axis
    e.EtaAtiva = 1.2L;
    e.EtaPassiva = 2.25L;
    e.Ep = 200000;
    e.Es = 210000;
    e.Ecs = 30000;
    e.LarguraInfCm = 20;
    e.Fck = 40;
    e.Mfreq = 1500;
    return e;
}

}  // namespace

TEST(CalcularFissuras, BarRectanglesFromLayerGeometry) {
    const tFissuracao f = CalcularFissuras(CamadasExemplo(), EntradaExemplo());
    ASSERT_EQ(f.size(), 6u);               // top layer and the empty layer take no part
    const long double lim = 7.5L * 1.27L;  // 7.5 φ of the strands
    struct Caso {
        long double x, y, a, b, c, d;
        int32_t tipo;
    };
    const Caso casos[] = {
        // One-bar layer: a = Xa, b = width − Xa (capped); 3 cm below the highest layer: d = 3.
        {6, 5, 6, lim, 5, 3, 1},
        // Highest bottom layer, s = 6: d = 7.5 φ; inner sides s/2; last b = width − Xb.
        {4, 8, 4, 3, 8, lim, 1},
        {10, 8, 3, 3, 8, lim, 1},
        {16, 8, 3, 4, 8, lim, 1},
        // Passive bars φ 10 mm, s = 14: a/b = 7 inside, d = 8 − 3 = 5.
        {3, 3, 3, 7, 3, 5, 2},
        {17, 3, 7, 3, 3, 5, 2},
    };
    for (size_t i = 0; i < f.size(); ++i) {
        const auto& c = casos[i];
        EXPECT_NEAR(f[i].x, c.x, kTolCm) << i;
        EXPECT_NEAR(f[i].y, c.y, kTolCm) << i;
        EXPECT_NEAR(f[i].a, c.a, kTolCm) << i;
        EXPECT_NEAR(f[i].b, c.b, kTolCm) << i;
        EXPECT_NEAR(f[i].c, c.c, kTolCm) << i;
        EXPECT_NEAR(f[i].d, c.d, kTolCm) << i;
        EXPECT_EQ(f[i].tipoArmadura, c.tipo) << i;
    }
    EXPECT_NEAR(f[0].diametro, 1.27L, kTolCm);
    EXPECT_NEAR(f[4].diametro, 1.0L, kTolCm);
}

// σs = (Mfreq − Mdec) / III · (100 h − y − x_II) / 100 · E / Ecs, Mdec = P·e + P·I / (A·e)
// = 283.33 kN.m; fctm = 0.3 · 40^(2/3) = 3.5088 MPa. Values worked independently at 30 digits.
TEST(CalcularFissuras, StressFromTheStageTwoNeutralAxisAndWidths) {
    const tFissuracao f = CalcularFissuras(CamadasExemplo(), EntradaExemplo());
    ASSERT_EQ(f.size(), 6u);
    struct Caso {
        size_t i;
        long double sigma, wk1, wk2, rho;
    };
    const Caso casos[] = {
        // Strand at y = 5 cm: arm (62.5 − 5 − 27.5) / 100 = 0.30 m.
        {0, 608.333333333333333333L, 1.33944751287001738258L, 1.41213674012158054711L,
         0.00794685990338164251L},
        // Strand at y = 8 cm: arm 0.27 m.
        {2, 547.5L, 1.08495248542471407989L, 1.09198431231003039514L, 0.00938659058487874465L},
        // Passive bar at y = 3 cm, arm 0.32 m: Es and ηs = 2.25.
        {4, 681.333333333333333333L, 0.671997184409608720791L, 0.513343209876543209877L, 0.01L},
    };
    for (const auto& c : casos) {
        EXPECT_NEAR(f[c.i].sigmaS, c.sigma, kTolMPa) << c.i;
        EXPECT_NEAR(f[c.i].wk1, c.wk1, kTolMm) << c.i;
        EXPECT_NEAR(f[c.i].wk2, c.wk2, kTolMm) << c.i;
        EXPECT_NEAR(f[c.i].taxaR, c.rho, 1e-15L) << c.i;
    }
}

// A bar without tension in the cracked section does not crack: no stress, no width (a
// negative width, or a positive wk1 from the square of a negative stress, would be wrong).
TEST(CalcularFissuras, BarWithoutTensionDoesNotCrack) {
    struct Caso {
        const char* porque;
        long double Mfreq, XII;
    };
    const Caso casos[] = {
        {"below the decompression moment, bars below the axis", 100, 27.5L},
        {"beyond decompression, axis below every bar (y >= 3 cm)", 1500, 60},
        {"below decompression and bars above the axis: both negative", 100, 60},
    };
    for (const auto& c : casos) {
        tEntradaFissuras e = EntradaExemplo();
        e.Mfreq = c.Mfreq;
        e.XII = c.XII;
        const tFissuracao f = CalcularFissuras(CamadasExemplo(), e);
        ASSERT_EQ(f.size(), 6u) << c.porque;
        for (const auto& b : f) {
            EXPECT_EQ(b.sigmaS, 0) << c.porque << " y=" << static_cast<double>(b.y);
            EXPECT_EQ(b.wk1, 0) << c.porque;
            EXPECT_EQ(b.wk2, 0) << c.porque;
            EXPECT_FALSE(FissuraFalha(b, 0.2L)) << c.porque;
        }
    }
    // Axis exactly at the strands at 8 cm (zero arm): they do not crack; the strand at 5 cm
    // (arm 0.03 m) and the bars at 3 cm (arm 0.05 m) still do.
    tEntradaFissuras e = EntradaExemplo();
    e.XII = 54.5L;
    const tFissuracao f = CalcularFissuras(CamadasExemplo(), e);
    const long double tensao = (1500 - 283.333333333333333333L) / 0.004L / 1000;  // MPa per m of arm
    EXPECT_NEAR(f[0].sigmaS, tensao * 0.03L * 200000 / 30000, kTolMPa);
    EXPECT_GT(f[0].wk1, 0);
    for (size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(f[i].sigmaS, 0) << i;
        EXPECT_EQ(f[i].wk1, 0) << i;
        EXPECT_EQ(f[i].wk2, 0) << i;
    }
    EXPECT_NEAR(f[4].sigmaS, tensao * 0.05L * 210000 / 30000, kTolMPa);
}

TEST(CalcularFissuras, FaultsStopTheCheck) {
    tEntradaFissuras semExcentricidade = EntradaExemplo();
    semExcentricidade.e = 0;  // no bottom strands
    EXPECT_THROW(CalcularFissuras(CamadasExemplo(), semExcentricidade), ArithmeticError);
    tEntradaFissuras semInercia = EntradaExemplo();
    semInercia.InerciaII = 0;
    EXPECT_THROW(CalcularFissuras(CamadasExemplo(), semInercia), ArithmeticError);
    tCamadas diametroRuim = {Camada(1, 1, 1, "12,7", 0.987L, 6, 5, 6)};
    EXPECT_THROW(CalcularFissuras(diametroRuim, EntradaExemplo()), ConversionError);
}

TEST(FissuraFalha, FailsOnlyWhenBothWidthsExceedTheLimit) {
    struct Caso {
        long double wk1, wk2;
        bool falha;
    };
    const Caso casos[] = {
        {0.2L, 0.5L, false},  // wk1 = wk exactly passes
        {0.5L, 0.2L, false}, {0.21L, 0.21L, true},
        {0.1L, 0.1L, false}, {0.5L, -0.3L, false},  // compressed bar
    };
    for (const auto& c : casos) {
        tFissura f;
        f.wk1 = c.wk1;
        f.wk2 = c.wk2;
        EXPECT_EQ(FissuraFalha(f, 0.2L), c.falha)
            << static_cast<double>(c.wk1) << " " << static_cast<double>(c.wk2);
    }
}

namespace {
tFissura Barra(long double wk1, long double wk2) {
    tFissura f;
    f.tipoArmadura = 1;
    f.x = 4;
    f.y = 8.25L;
    f.diametro = 1.27L;
    f.areaBarra = 0.987L;
    f.wk1 = wk1;
    f.wk2 = wk2;
    f.a = 3;
    f.b = 1234.56L;
    f.c = 8;
    f.d = 9.525L;
    return f;
}
}  // namespace

TEST(LinhasFissuras, NineLineBlocksWithTheirFormats) {
    const tFissuracao f = {Barra(0.1L, 0.1L), Barra(0.3L, 0.2345L)};
    const std::vector<std::string> completa = LinhasFissuras(f, 0.2L, false);
    const std::vector<std::string> esperada = {"1-)",
                                               "- (4.0 ; 8.3)",
                                               "- Diâmetro: 12.7 mm",
                                               "- Wk1 = 0.100 mm",
                                               "- a = 3.0 cm / b = 1 234.6 cm",
                                               "- c = 8.0 cm / d = 9.5 cm",
                                               "- Wk2 = 0.100 mm",
                                               "- Status: Ok!",
                                               "========================",
                                               "2-)",
                                               "- (4.0 ; 8.3)",
                                               "- Diâmetro: 12.7 mm",
                                               "- Wk1 = 0.300 mm",
                                               "- a = 3.0 cm / b = 1 234.6 cm",
                                               "- c = 8.0 cm / d = 9.5 cm",
                                               "- Wk2 = 0.235 mm",
                                               "- Status: Não OK! Verificar fissuras!",
                                               "========================"};
    EXPECT_EQ(completa, esperada);

    // Failing bars only, full-list index kept, diameter with two decimals.
    const std::vector<std::string> erros = LinhasFissuras(f, 0.2L, true);
    const std::vector<std::string> esperadaErros = {"2-)",
                                                    "- (4.0 ; 8.3)",
                                                    "- Diâmetro: 12.70 mm",
                                                    "- Wk1 = 0.300 mm",
                                                    "- a = 3.0 cm / b = 1 234.6 cm",
                                                    "- c = 8.0 cm / d = 9.5 cm",
                                                    "- Wk2 = 0.235 mm",
                                                    "- Status: Não OK! Verificar fissuras!",
                                                    "========================"};
    EXPECT_EQ(erros, esperadaErros);
}

TEST(LinhasFissuras, NoFailingBarAndEmptyList) {
    const tFissuracao ok = {Barra(0.1L, 0.1L)};
    EXPECT_EQ(LinhasFissuras(ok, 0.2L, true),
              std::vector<std::string>{"Não há erros com a abertura de fissuras!"});
    EXPECT_TRUE(LinhasFissuras({}, 0.2L, false).empty());
    EXPECT_EQ(LinhasFissuras({}, 0.2L, true),
              std::vector<std::string>{"Não há erros com a abertura de fissuras!"});
    // The limit is read at listing time: a wider limit clears the failing bar.
    const tFissuracao f = {Barra(0.3L, 0.3L)};
    EXPECT_EQ(LinhasFissuras(f, 0.3L, true).size(), 1u);
}

TEST(CorrecaoFissura, ThreeMessagesBeforeACorrection) {
    const tFissuracao f = {Barra(0.1L, 0.1L), Barra(0.3L, 0.3L)};
    struct Caso {
        const tFissuracao* lista;
        int32_t indice;
        const char* msg;
    };
    const tFissuracao vazia;
    const Caso casos[] = {
        {&f, 0, "Indique a posição da armadura a ser corrigida!"},
        {&f, -3, "Indique a posição da armadura a ser corrigida!"},
        {&f, 3, "Essa posição não existe!"},
        {&vazia, 1, "Essa posição não existe!"},
        {&f, 1, "Essa armadura não precisa ser corrigida!"},
        {&f, 2, ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MensagemCorrecaoFissura(*c.lista, c.indice, 0.2L), c.msg) << c.indice;
}

TEST(RecalcularFissura, NewRectangleGivesNewWk2Only) {
    const tFissuracao f = CalcularFissuras(CamadasExemplo(), EntradaExemplo());
    tFissura b = f[2];  // middle strand, σs = 547.5 MPa
    b.a = 10;
    b.b = 10;
    b.c = 8;
    b.d = 12;  // user rectangle beyond 7.5 φ: kept as typed
    const tFissura r = RecalcularFissura(b, 210000, 200000, 2.25L, 1.2L);
    // ρr = 0.987 / (20 · 20); wk2 = 12.7 / 15 · 547.5 / 200000 · (4 / ρr + 45).
    const long double rho = 0.987L / 400;
    EXPECT_NEAR(r.taxaR, rho, 1e-15L);
    EXPECT_NEAR(r.wk2, 3.8615429242654508612L, 1e-12L);
    EXPECT_EQ(r.wk1, b.wk1);
    EXPECT_EQ(r.sigmaS, b.sigmaS);
    EXPECT_EQ(r.a, 10);
    EXPECT_EQ(r.d, 12);
}

TEST(RecalcularFissura, ZeroRectangleIsArithmeticError) {
    tFissura b = CalcularFissuras(CamadasExemplo(), EntradaExemplo())[2];
    b.a = b.b = 0;
    EXPECT_THROW(RecalcularFissura(b, 210000, 200000, 2.25L, 1.2L), ArithmeticError);
}
