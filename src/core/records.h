#pragma once
// Plain records shared by the calculations (units in the comments).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "numbers.h"

namespace vantora {

// A point of the section plane, metres; origin at the bottom-left corner.
struct tPoints {
    Real x = 0;
    Real y = 0;
};
using tPointsDesl = std::vector<tPoints>;  // closed polygon, counter-clockwise

struct tPointInt {
    int32_t x = 0;
    int32_t y = 0;
};
using tPointsInt = std::vector<tPointInt>;  // screen points of the section drawing

// One rectangular concrete part of the section for the bending design (b = 0: absent).
struct tConcreto {
    Real b = 0;       // m
    Real h = 0;       // m
    Real fck = 0;     // MPa
    Real alfaC = 0;   // width factor of the stress block
    Real lambda = 0;  // depth factor of the stress block
    Real gamaC = 0;   // partial factor
    Real ecs = 0;     // secant modulus at the loss reference age, MPa
};

// Moments of one load (kN.m): [0] support, [1..5] 0.1L..0.5L, [6]/[7] ends of the
// bottom/top transfer lengths, [8] unused.
using tMomentos = std::array<Real, 9>;

// One reinforcement layer (coordinates in cm from the bottom-left corner).
struct tDados {
    int32_t nBarras = 0;
    int32_t posicao = 0;         // 1 bottom ("Positivo"), 2 top ("Negativo")
    int32_t tipo = 0;            // 1 active ("Ativa"), 2 passive ("Passiva")
    int32_t indiceAco = 0;       // item index of CBB_TAco
    int32_t indiceDiametro = 0;  // item index of CBB_DBarra
    std::string aco;             // e.g. "190"
    std::string diametro;        // e.g. "12.7" (without the wire-count suffix)
    Real areaBarra = 0;          // cm²
    Real xa = 0, ya = 0, xb = 0, yb = 0;
};
using tCamadas = std::vector<tDados>;

// Result of the ultimate-limit-state neutral-axis solver.
struct tResultadoLN {
    Real mi = 0;           // reduced moment of the web rectangle
    Real relY = 0;         // y/d
    Real relZ = 0;         // z/d
    Real epsC = 0;         // concrete strain at the top fibre, ‰
    Real epsP = 0;         // bending strain of the tension steel, ‰
    Real y = 0;            // depth of the stress block, m
    Real d = 0;            // effective depth used, m
    Real apSol = 0;        // required prestressing area, cm² (written by the caller)
    Real forcaAbas = 0;    // compression force of the parts wider than the web, kN
    Real momentoAlma = 0;  // share of Md left for the web rectangle, kN.m
};

// One bound on Ap from a fibre-stress condition.
struct tLimiteAp {
    Real ap = 0;    // cm², never negative
    Real tipo = 0;  // 0 or 1
};

// One segment of the Ap interval chart (cm²).
struct tIntervaloAp {
    Real inicio = 0;
    Real fim = 0;
};

// One bar of the crack-width check (lengths in cm unless said).
struct tFissura {
    int32_t tipoArmadura = 0;  // 1 active, 2 passive
    Real x = 0, y = 0;
    Real diametro = 0;      // cm
    Real areaBarra = 0;     // cm²
    Real sigmaS = 0;        // MPa
    Real wk1 = 0, wk2 = 0;  // mm
    Real a = 0, b = 0, c = 0, d = 0;
    Real taxaR = 0;
};
using tFissuracao = std::vector<tFissura>;

// Result of one stirrup design.
struct tEstribo {
    Real vc = 0;                      // kN
    Real vsw = 0;                     // kN
    Real espacamento = 0;             // cm
    Real taxa = 0;                    // fraction
    Real espacamentoMin = 0;          // cm
    Real xArmaduraMin = 0;            // m
    Real vsd = 0, vrd2 = 0;           // kN: design shear at the face of the bearing and strut resistance
    std::string esmagamentoBiela;     // "OK!" / "Não OK!"
    std::string tipoDimensionamento;  // "Espaçamento máximo!", ...
};

}  // namespace vantora
