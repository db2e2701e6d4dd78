#pragma once
// Cross-section geometry of the precast beam and of the composite section with its
// cast-in-place topping. Lengths in m, areas in m², second moments in m⁴.
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "records.h"

namespace vantora {

struct ProjectState;

// ---- Polygon operations (closed polygon, counter-clockwise, the last vertex joined to
// the first). Shoelace formulas; c_i = x_i·y_j − x_j·y_i with j = i + 1 mod n.
Real AreaPoligono(const tPointsDesl& p);          // m², positive when counter-clockwise
tPoints CentroidePoligono(const tPointsDesl& p);  // m; ArithmeticError on zero area
Real InerciaPoligono(const tPointsDesl& p);       // m⁴, about the horizontal centroidal axis
Real PerimetroPoligono(const tPointsDesl& p);     // cm

// ---- Shapes. TipoSecao: 1 rectangular, 2 I, 3 T, 4 rectangular body with ledges.
struct tDimensoes {
    Real B1 = 0, B2 = 0, B3 = 0;                  // m
    Real H1 = 0, H2 = 0, H3 = 0, H4 = 0, H5 = 0;  // m
};

// Outline with the origin at the bottom-left corner; empty for an unknown shape.
tPointsDesl ContornoSecao(int32_t tipoSecao, const tDimensoes& d);
Real AlturaSecao(int32_t tipoSecao, const tDimensoes& d);  // AlturaSimples, m
// The horizontal extent of an outline at height y (first <= second), where a bar may lie; at
// the height of a step in the outline, the wider side. {0, -1} when y misses the outline.
std::pair<Real, Real> LarguraNaAltura(const tPointsDesl& contorno, Real y);
Real LarguraTopo(int32_t tipoSecao, const tDimensoes& d);      // width covered by the topping, m
Real LarguraInferior(int32_t tipoSecao, const tDimensoes& d);  // bottom face, m

// Which cells of the dimension grid a shape leaves unused ("-"): [0] column B, [1]
// column H, rows 1..5 at indexes 0..4.
using tCelulasNaoUsadas = std::array<std::array<bool, 5>, 2>;
tCelulasNaoUsadas CelulasNaoUsadas(int32_t tipoSecao);

// ---- Composite section (topping and fill widths already reduced by the modular ratio).
struct tEntradaComposta {
    Real w2 = 0;     // reduced width of the fill between the slab ends, m
    Real h2 = 0;     // height of the fill (slab thickness), m
    Real w3 = 0;     // reduced collaborating width of the topping, m
    Real h3 = 0;     // topping thickness, m
    Real I = 0;      // precast second moment, m⁴
    Real yg = 0;     // precast centroid height, m
    Real H = 0;      // precast height, m
    Real bTopo = 0;  // precast top width (unreduced), m
    Real A = 0;      // precast area, m²
};
// Returns (I_c, y_c): second moment (m⁴) and centroid height (m) by parallel axes.
std::pair<Real, Real> PropriedadesCompostas(const tEntradaComposta& e);

struct tModulos {
    Real wSup = 0, wInf = 0;  // m³
};
// W_inf = Ic/yc; W_sup = Ic/((hLaje + H + hCapa) − yc).
tModulos ModulosCompostos(Real Ic, Real yc, Real hLaje, Real H, Real hCapa);

// ---- Modular ratio of the topping concrete to the precast concrete.
// 28-day initial tangent modulus, NBR 6118:2014 item 8.2.8 (MPa): the 28-day case of
// ModuloIdade, αE·5600·√fck up to C50, 21500·αE·(fck/10 + 1.25)^(1/3) above.
Real ModuloTangente28(Real alfaE, Real fck);
// Modular ratio Ecapa/Epre of the 28-day moduli; 1 without topping concrete (fckCapa = 0).
// ArithmeticError when fck of the precast is 0.
Real RazaoModular(Real alfaE, Real fckCapa, Real fck);
// Text written into the ratio field: "1.0" without topping concrete, else the ratio with two
// decimals.
std::string TextoRazaoModular(Real alfaE, Real fckCapa, Real fck);

// ---- The whole geometry step.
struct tEntradaGeometria {
    int32_t tipoSecao = 0;
    tDimensoes dim;                        // m
    Real hLaje = 0, lLaje = 0, hCapa = 0;  // m
    Real bf = 0;                           // m
    Real n = 1;                            // modular ratio Ecapa/Epre
};

struct tGeometria {
    tPointsDesl pontos;                          // PontosSecao
    Real alturaSimples = 0, alturaComposta = 0;  // m
    Real larguraTopo = 0;                        // m
    Real larguraInfCm = 0;                       // cm
    std::array<tConcreto, 4> concretos{};        // b, h only
    Real areaSimples = 0;                        // m²
    tPoints cg;                                  // m
    Real inerciaSimples = 0;                     // m⁴
    Real wSupSimples = 0, wInfSimples = 0;       // m³
    Real perimetroAr = 0;                        // m
    Real areaInLoco = 0;                         // m², unreduced topping + fill
    Real inerciaComposta = 0, ycgComposta = 0;
    Real wSupComposta = 0, wInfComposta = 0;
};

// Shape 1..4 only (std::logic_error otherwise; the caller skips the step with no shape).
tGeometria CalcularGeometria(const tEntradaGeometria& e);

// Texts of the property grids, in the order Área, Inércia, W,sup, W,inf, Ycg,i, Ycg,s
// (cells (1,0), (3,0), (1,1), (3,1), (1,2), (3,2)).
using tTextosGeom = std::array<std::string, 6>;
// The same six values at full precision, each with the format that shows it.
struct tNumeroGeom {
    Real valor;
    std::string (*formato)(Real);
};
using tNumerosGeom = std::array<tNumeroGeom, 6>;
tNumerosGeom NumerosGeomSimples(const tGeometria& g);
tNumerosGeom NumerosGeomComposta(const tGeometria& g);
tTextosGeom TextosGeomSimples(const tGeometria& g);
tTextosGeom TextosGeomComposta(const tGeometria& g);

// Derived inputs of the losses tab.
struct tEntradasDerivadas {
    std::string pp;     // self weight 25·A, kN/m, one decimal
    std::string pmuAr;  // perimeter in contact with air of the precast concrete, cm
    std::string pmAc;   // precast concrete area, cm²
    std::string ilUAr;  // perimeter in contact with air of the topping (100·Bf), cm
    std::string ilAc;   // cast-in-place concrete area, cm²
};
// areaSimples and areaInLoco in m², perimetroAr and bf in m.
tEntradasDerivadas EntradasDerivadas(Real areaSimples, Real perimetroAr, Real areaInLoco, Real bf);

// Stores a geometry result in the project state (PontosSecao, the properties, Concretos
// with b and h only: their materials are filled later by the pre-dimensioning).
void GravarGeometria(const tGeometria& g, ProjectState& st);
// What GravarGeometria stored, read back (the outline and the concretes are left empty).
tGeometria LerGeometria(const ProjectState& st);

}  // namespace vantora
