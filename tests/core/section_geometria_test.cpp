// Section properties against values computed by hand (decomposition of each outline into
// rectangles and triangles, parallel-axis theorem).
#include <gtest/gtest.h>

#include <cmath>

#include "section/geometria.h"
#include "state.h"

using namespace vantora;

namespace {

constexpr long double kTol = 1e-12L;  // absolute, m-based quantities

tEntradaGeometria Entrada(int32_t tipo, tDimensoes d) {
    tEntradaGeometria e;
    e.tipoSecao = tipo;
    e.dim = d;
    return e;
}

tDimensoes Dim(long double B1, long double B2, long double B3, long double H1, long double H2, long double H3,
               long double H4 = 0, long double H5 = 0) {
    tDimensoes d;
    d.B1 = B1;
    d.B2 = B2;
    d.B3 = B3;
    d.H1 = H1;
    d.H2 = H2;
    d.H3 = H3;
    d.H4 = H4;
    d.H5 = H5;
    return d;
}

}  // namespace

TEST(Poligono, RectangleAreaCentroidInertiaPerimeter) {
    const tPointsDesl r = {{0, 0}, {0.2L, 0}, {0.2L, 0.5L}, {0, 0.5L}};
    EXPECT_NEAR(AreaPoligono(r), 0.1L, kTol);
    EXPECT_NEAR(CentroidePoligono(r).x, 0.1L, kTol);
    EXPECT_NEAR(CentroidePoligono(r).y, 0.25L, kTol);
    EXPECT_NEAR(InerciaPoligono(r), 0.2L * 0.125L / 12, kTol);
    EXPECT_NEAR(PerimetroPoligono(r), 140.0L, 1e-10L);  // cm
}

TEST(Poligono, ClockwiseOrderGivesNegativeArea) {
    const tPointsDesl r = {{0, 0}, {0, 0.5L}, {0.2L, 0.5L}, {0.2L, 0}};
    EXPECT_NEAR(AreaPoligono(r), -0.1L, kTol);
}

TEST(Poligono, DegenerateOutlineIsAnArithmeticError) {
    // Zero area: the centroid divides by zero instead of returning nan.
    const tPointsDesl linha = {{0, 0}, {0.2L, 0}, {0.2L, 0}, {0, 0}};
    EXPECT_THROW(CentroidePoligono(linha), ArithmeticError);
    EXPECT_THROW(InerciaPoligono(tPointsDesl{}), ArithmeticError);
}

TEST(Geometria, RectangleTwentyByFifty) {
    const tGeometria g = CalcularGeometria(Entrada(1, Dim(0.2L, 0, 0, 0.5L, 0, 0)));
    EXPECT_EQ(g.pontos.size(), 4u);
    EXPECT_NEAR(g.areaSimples, 0.100L, kTol);
    EXPECT_NEAR(g.inerciaSimples, 0.00208333333333333333L, kTol);
    EXPECT_NEAR(g.cg.y, 0.25L, kTol);
    EXPECT_NEAR(g.wSupSimples, 0.00833333333333333333L, kTol);
    EXPECT_NEAR(g.wInfSimples, 0.00833333333333333333L, kTol);
    EXPECT_NEAR(g.perimetroAr, 1.20L, 1e-12L);
    EXPECT_NEAR(g.larguraInfCm, 20.0L, 1e-12L);
    EXPECT_NEAR(g.alturaSimples, 0.5L, kTol);
    EXPECT_NEAR(g.alturaComposta, 0.5L, kTol);
    // Without composite data the composite section is the simple one.
    EXPECT_NEAR(g.inerciaComposta, g.inerciaSimples, kTol);
    EXPECT_NEAR(g.ycgComposta, g.cg.y, kTol);
    EXPECT_NEAR(g.wSupComposta, g.wSupSimples, kTol);
    EXPECT_NEAR(g.wInfComposta, g.wInfSimples, kTol);
    EXPECT_EQ(g.areaInLoco, 0);

    const tTextosGeom simples = {"0.100", "0.00208", "0.00833", "0.00833", "0.250", "0.250"};
    EXPECT_EQ(TextosGeomSimples(g), simples);
    EXPECT_EQ(TextosGeomComposta(g), simples);

    const tEntradasDerivadas d = EntradasDerivadas(g.areaSimples, g.perimetroAr, g.areaInLoco, 0);
    EXPECT_EQ(d.pp, "2.50");
    EXPECT_EQ(d.pmuAr, "120");
    EXPECT_EQ(d.pmAc, "1000");
    EXPECT_EQ(d.ilUAr, "0");
    EXPECT_EQ(d.ilAc, "0");
}

TEST(Geometria, ShapesAgainstHandDecomposition) {
    struct Caso {
        const char* nome;
        int32_t tipo;
        tDimensoes d;
        size_t vertices;
        long double A, yg, I, wInf, wSup, perimetroAr, larguraInfCm, altura;
    };
    const Caso casos[] = {
        // I: flange 40×10, haunch 5, web 10×40, haunch 5, bottom flange 30×10 (cm).
        {"I", 2, Dim(0.4L, 0.1L, 0.3L, 0.1L, 0.4L, 0.1L, 0.05L, 0.05L), 12, 0.1325L, 0.37704402515723273L,
         0.007985383909853249L, 0.02117891645815958L, 0.024725920967218436L, 2.039834563766817L, 30, 0.7L},
        // T: flange 60×10, haunch 10, web 15×50 (cm).
        {"T", 3, Dim(0.6L, 0.15L, 0, 0.1L, 0.5L, 0.1L), 8, 0.1725L, 0.45652173913043476L,
         0.007486413043478261L, 0.016398809523809524L, 0.030747767857142855L, 1.842442890089805L, 15, 0.7L},
        // Ledges: left 15×20, right 10×25, body 30×80 (cm).
        {"ABA", 4, Dim(0.15L, 0.1L, 0.3L, 0.2L, 0.25L, 0.8L), 8, 0.295L, 0.3461864406779661L,
         0.016766543079096044L, 0.048432119543043654L, 0.0369458839091192L, 2.4L, 55, 0.8L},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const tGeometria g = CalcularGeometria(Entrada(c.tipo, c.d));
        EXPECT_EQ(g.pontos.size(), c.vertices);
        EXPECT_NEAR(g.areaSimples, c.A, 1e-14L);
        EXPECT_NEAR(g.cg.y, c.yg, 1e-14L);
        EXPECT_NEAR(g.inerciaSimples, c.I, 1e-14L);
        EXPECT_NEAR(g.wInfSimples, c.wInf, 1e-14L);
        EXPECT_NEAR(g.wSupSimples, c.wSup, 1e-14L);
        EXPECT_NEAR(g.perimetroAr, c.perimetroAr, 1e-12L);
        EXPECT_NEAR(g.larguraInfCm, c.larguraInfCm, 1e-12L);
        EXPECT_NEAR(g.alturaSimples, c.altura, 1e-15L);
        // Symmetric shapes have their centroid on the axis.
        if (c.tipo == 2) {
            EXPECT_NEAR(g.cg.x, 0.15L, 1e-14L);
        } else if (c.tipo == 3) {
            EXPECT_NEAR(g.cg.x, 0.075L, 1e-14L);
        }
    }
}

TEST(Geometria, LedgesOfZeroWidthEqualTheRectangleIncludingTheTopping) {
    tEntradaGeometria aba = Entrada(4, Dim(0, 0, 0.3L, 0.1L, 0.2L, 0.6L));
    tEntradaGeometria ret = Entrada(1, Dim(0.3L, 0, 0, 0.6L, 0, 0));
    for (auto* e : {&aba, &ret}) {
        e->hCapa = 0.05L;
        e->bf = 1.2L;
        e->n = 0.85L;
    }
    const tGeometria a = CalcularGeometria(aba);
    const tGeometria r = CalcularGeometria(ret);
    EXPECT_NEAR(a.areaSimples, r.areaSimples, kTol);
    EXPECT_NEAR(a.cg.y, r.cg.y, kTol);
    EXPECT_NEAR(a.inerciaSimples, r.inerciaSimples, kTol);
    EXPECT_NEAR(a.wSupSimples, r.wSupSimples, kTol);
    EXPECT_NEAR(a.wInfSimples, r.wInfSimples, kTol);
    EXPECT_NEAR(a.perimetroAr, r.perimetroAr, 1e-12L);
    EXPECT_NEAR(a.inerciaComposta, r.inerciaComposta, kTol);
    EXPECT_NEAR(a.ycgComposta, r.ycgComposta, kTol);
    EXPECT_NEAR(a.wSupComposta, r.wSupComposta, kTol);
    EXPECT_NEAR(a.wInfComposta, r.wInfComposta, kTol);
    EXPECT_NEAR(a.alturaComposta, r.alturaComposta, kTol);
    EXPECT_NEAR(a.areaInLoco, r.areaInLoco, kTol);
}

TEST(Geometria, LedgeShapeIgnoresTheSlab) {
    tEntradaGeometria e = Entrada(4, Dim(0.1L, 0.1L, 0.3L, 0.2L, 0.2L, 0.6L));
    e.hLaje = 0.1L;
    e.lLaje = 0.1L;
    e.hCapa = 0.05L;
    e.bf = 1;
    const tGeometria g = CalcularGeometria(e);
    EXPECT_NEAR(g.alturaComposta, 0.65L, kTol);  // H3 + HCapa
    EXPECT_EQ(g.concretos[1].b, 0);
    EXPECT_EQ(g.concretos[1].h, 0);
    EXPECT_NEAR(g.areaInLoco, 0.05L, kTol);
    EXPECT_NEAR(g.concretos[2].b, 0.3L, kTol);
    EXPECT_NEAR(g.concretos[3].h, 0.6L, kTol);
}

TEST(Composta, WithoutSlabTheToppingAreaUsesTheFullTopWidth) {
    // Rectangle 20×50, topping 5 cm, bf = 1 m, n = 0.8. A3 = (0.20 + 0.8)·0.05 while its
    // own second moment uses n·bf only.
    tEntradaGeometria e = Entrada(1, Dim(0.2L, 0, 0, 0.5L, 0, 0));
    e.hCapa = 0.05L;
    e.bf = 1;
    e.n = 0.8L;
    const tGeometria g = CalcularGeometria(e);
    EXPECT_NEAR(g.ycgComposta, 0.3416666666666666667L, kTol);
    EXPECT_NEAR(g.inerciaComposta, 0.0046125L, kTol);
    EXPECT_NEAR(g.wInfComposta, 0.0135L, kTol);
    EXPECT_NEAR(g.wSupComposta, 0.02214L, kTol);
    EXPECT_NEAR(g.areaInLoco, 0.05L, kTol);
    EXPECT_NEAR(g.alturaComposta, 0.55L, kTol);
    EXPECT_EQ(TextosGeomComposta(g)[0], "0.150");  // gross area, not reduced by n
}

TEST(Composta, SlabFillAndToppingReducedByTheModularRatio) {
    // Rectangle 40×60, slab 10 cm bearing 2 × 10 cm, topping 5 cm, bf = 1.5 m, n = 0.9.
    tEntradaGeometria e = Entrada(1, Dim(0.4L, 0, 0, 0.6L, 0, 0));
    e.hLaje = 0.1L;
    e.lLaje = 0.2L;
    e.hCapa = 0.05L;
    e.bf = 1.5L;
    e.n = 0.9L;
    const tGeometria g = CalcularGeometria(e);
    EXPECT_NEAR(g.ycgComposta, 0.41603139013452917L, 1e-14L);
    EXPECT_NEAR(g.inerciaComposta, 0.01874840667040359L, 1e-14L);
    EXPECT_NEAR(g.wInfComposta, 0.04506488480194018L, 1e-14L);
    EXPECT_NEAR(g.wSupComposta, 0.05613823011077543L, 1e-14L);
    EXPECT_NEAR(g.alturaComposta, 0.75L, kTol);
    EXPECT_NEAR(g.areaInLoco, 0.095L, kTol);  // 1.5·0.05 + (0.4 − 0.2)·0.1, unreduced
    // Concrete parts from the top down.
    EXPECT_NEAR(g.concretos[0].b, 1.5L, kTol);
    EXPECT_NEAR(g.concretos[0].h, 0.05L, kTol);
    EXPECT_NEAR(g.concretos[1].b, 0.2L, kTol);
    EXPECT_NEAR(g.concretos[1].h, 0.1L, kTol);
    EXPECT_NEAR(g.concretos[2].b, 0.4L, kTol);
    EXPECT_NEAR(g.concretos[2].h, 0.6L, kTol);
    EXPECT_EQ(g.concretos[3].b, 0);
    const tEntradasDerivadas d = EntradasDerivadas(g.areaSimples, g.perimetroAr, g.areaInLoco, e.bf);
    EXPECT_EQ(d.ilUAr, "150");
    EXPECT_EQ(d.ilAc, "950");
}

TEST(Composta, NoBearingLengthMeansNoFillPart) {
    tEntradaGeometria e = Entrada(3, Dim(0.6L, 0.15L, 0, 0.1L, 0.5L, 0.1L));
    e.hLaje = 0.1L;
    e.hCapa = 0.05L;
    e.bf = 1;
    const tGeometria g = CalcularGeometria(e);
    EXPECT_EQ(g.concretos[1].b, 0);
    EXPECT_NEAR(g.concretos[3].b, 0.15L, kTol);
    EXPECT_NEAR(g.concretos[3].h, 0.6L, kTol);  // web + haunch
    EXPECT_NEAR(g.alturaComposta, 0.85L, kTol);
}

TEST(Geometria, ZeroDimensionsStopWithAnArithmeticError) {
    EXPECT_THROW(CalcularGeometria(Entrada(1, Dim(0, 0, 0, 0, 0, 0))), ArithmeticError);
    EXPECT_THROW(CalcularGeometria(Entrada(2, Dim(0.4L, 0.1L, 0.3L, 0, 0, 0))), ArithmeticError);
    EXPECT_THROW(CalcularGeometria(Entrada(0, Dim(0.2L, 0, 0, 0.5L, 0, 0))), std::logic_error);
}

TEST(CelulasDimensao, UnusedCellsOfEachShape) {
    // Rows used in column B and column H (the rest hold "-").
    struct Caso {
        int32_t tipo;
        int usadasB, usadasH;
    };
    const Caso casos[] = {{1, 1, 1}, {2, 3, 5}, {3, 2, 3}, {4, 3, 3}};
    for (const auto& c : casos) {
        const auto n = CelulasNaoUsadas(c.tipo);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(n[0][static_cast<size_t>(i)], i >= c.usadasB) << c.tipo << " B" << i + 1;
            EXPECT_EQ(n[1][static_cast<size_t>(i)], i >= c.usadasH) << c.tipo << " H" << i + 1;
        }
    }
}

TEST(RazaoModular, TwentyEightDayModuliOfNbr6118) {
    EXPECT_NEAR(ModuloTangente28(1, 30), 30672.46322, 1e-4);
    EXPECT_NEAR(ModuloTangente28(1, 50), 5600 * std::sqrt(50.0L), 1e-9L);  // C50: first branch
    EXPECT_NEAR(ModuloTangente28(1, 60), 41612.0, 1.0);
    EXPECT_NEAR(ModuloTangente28(1.2L, 30), 1.2L * 30672.46322L, 1e-3L);

    struct Caso {
        long double fckCapa, fck;
        const char* texto;
    };
    const Caso casos[] = {
        {30, 40, "0.87"}, {30, 60, "0.74"}, {40, 40, "1.00"}, {0, 40, "1.0"}, {0, 0, "1.0"}};
    for (const auto& c : casos)
        EXPECT_EQ(TextoRazaoModular(1, c.fckCapa, c.fck), c.texto) << c.fckCapa << "/" << c.fck;
    EXPECT_THROW(TextoRazaoModular(1, 30, 0), ArithmeticError);
}

TEST(Geometria, StoredSizesKeepTheMaterialsOfTheParts) {
    // A run that stops at the input checks must not leave parts without concrete: only b
    // and h change, the materials stay until the next validated run fills them.
    ProjectState st;
    for (tConcreto& c : st.Concretos) {
        c.b = 9;
        c.h = 9;
        c.fck = 40;
        c.alfaC = 0.85L;
        c.lambda = 0.8L;
        c.gamaC = 1.4L;
        c.ecs = 30000;
    }
    GravarGeometria(CalcularGeometria(Entrada(1, Dim(0.2L, 0, 0, 0.5L, 0, 0))), st);
    const long double bh[4][2] = {{0, 0}, {0, 0}, {0.2L, 0.5L}, {0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(st.Concretos[i].b, bh[i][0], kTol);
        EXPECT_NEAR(st.Concretos[i].h, bh[i][1], kTol);
        EXPECT_EQ(st.Concretos[i].fck, 40);
        EXPECT_EQ(st.Concretos[i].alfaC, 0.85L);
        EXPECT_EQ(st.Concretos[i].lambda, 0.8L);
        EXPECT_EQ(st.Concretos[i].gamaC, 1.4L);
        EXPECT_EQ(st.Concretos[i].ecs, 30000);
    }
}

TEST(Geometria, StoredInTheProjectState) {
    ProjectState st;
    tEntradaGeometria e = Entrada(1, Dim(0.2L, 0, 0, 0.5L, 0, 0));
    const tGeometria g = CalcularGeometria(e);
    GravarGeometria(g, st);
    EXPECT_EQ(st.PontosSecao.size(), 4u);
    EXPECT_EQ(st.AreaSimples, g.areaSimples);
    EXPECT_EQ(st.YcgSimples(), g.cg.y);
    EXPECT_EQ(st.InerciaSimples, g.inerciaSimples);
    EXPECT_EQ(st.WSupComposta, g.wSupComposta);
    EXPECT_EQ(st.PerimetroAr, g.perimetroAr);
    EXPECT_EQ(st.LarguraInfCm, g.larguraInfCm);
    EXPECT_EQ(st.Concretos[2].b, g.concretos[2].b);
}

// Where a bar may lie: the outline's extent at a height, worked by hand for the I beam of
// viga_i_composta (bottom flange 60 × 15, haunch 10, web 15 × 58, haunch 5, top flange 40 × 12)
// and a ledge beam (ledges 20 × 25 and 15 × 30 beside a 30 × 80 body).
TEST(LarguraNaAltura, ExtentOfTheOutlineAtEachHeight) {
    const tPointsDesl i = ContornoSecao(2, Dim(0.40L, 0.15L, 0.60L, 0.12L, 0.58L, 0.15L, 0.05L, 0.10L));
    const tPointsDesl aba = ContornoSecao(4, Dim(0.20L, 0.15L, 0.30L, 0.25L, 0.30L, 0.80L));
    const struct {
        const tPointsDesl* contorno;
        long double y, xmin, xmax;  // m
    } casos[] = {
        {&i, 0, 0, 0.60L},              // bottom face
        {&i, 0.15L, 0, 0.60L},          // top of the bottom flange: the wider side
        {&i, 0.20L, 0.1125L, 0.4875L},  // half way up the lower haunch
        {&i, 0.50L, 0.225L, 0.375L},    // web
        {&i, 0.90L, 0.10L, 0.50L},      // top flange
        {&i, 1.00L, 0.10L, 0.50L},      // top face
        {&aba, 0.10L, 0, 0.65L},        // both ledges and the body
        {&aba, 0.28L, 0.20L, 0.65L},    // above the left ledge, beside the right one
        {&aba, 0.50L, 0.20L, 0.50L},    // body alone
    };
    for (const auto& c : casos) {
        const auto [xmin, xmax] = LarguraNaAltura(*c.contorno, c.y);
        EXPECT_NEAR(xmin, c.xmin, kTol) << c.y;
        EXPECT_NEAR(xmax, c.xmax, kTol) << c.y;
    }
    // Below or above the outline there is no extent.
    for (long double y : {-0.01L, 1.01L}) {
        const auto [xmin, xmax] = LarguraNaAltura(i, y);
        EXPECT_GT(xmin, xmax) << y;
    }
}
