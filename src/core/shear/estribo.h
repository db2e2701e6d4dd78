#pragma once
// Stirrups for shear at the face of the bearing (NBR 6118 items 17.4.2.2 model I and
// 17.4.2.3 model II, detailing of 18.3.3.2) and the stirrups that cross the interface of
// the composite section (NBR 9062 item 5.3.3.2, roughness table of the design parameters).
#include <array>
#include <string>

#include "records.h"

namespace vantora {

// Steel of the stirrups: fyk (kN/cm²) by item of the steel combo, area of one leg (cm²)
// by item of the diameter combo. Every stirrup has two legs.
extern const std::array<Real, 3> FykEstribo;
extern const std::array<Real, 6> AreaPernaEstribo;

struct tEntradaEstribo {
    Real Pinf = 0, Psup = 0;  // strand forces at S1 after all losses, kN
    Real GamaP = 0;           // γp of the prestress (favourable)
    Real GamaS = 0;           // γs
    Real eInf = 0, eSup = 0;  // strand eccentricities on the precast section, m
    Real fck = 0;             // MPa
    Real GamaC = 0;           // γc
    Real bw = 0;              // web width, m
    Real d = 0;               // effective depth, m
    Real AreaSimples = 0;     // m²
    Real WInfComposta = 0;    // m³
    Real VSd = 0;             // kN at the face of the bearing
    Real MSd = 0;             // kN.m at the face of the bearing
    Real AreaPerna = 0;       // cm², one leg
    Real fyk = 0;             // kN/cm²
    Real Alfa = 0;            // stirrup angle, degrees
    Real Teta = 0;            // strut angle, degrees (model II)
    Real Vao = 0;             // m
    Real qd = 0;              // design load, kN/m
};

// Both models: `xArmaduraMin` is kept within 0..L/2 (0 when the least stirrups already
// carry the shear at the support).
tEstribo DimensionarModeloI(const tEntradaEstribo& e);
tEstribo DimensionarModeloII(const tEntradaEstribo& e);

// Largest stirrup spacing (cm) for d (m): item 18.3.3.2, by VSd / VRd2 against 0.67.
Real EspacamentoMaximoEstribo(Real VSd, Real VRd2, Real d);

// Decompression moment M0 (kN.m) of NBR 6118 item 17.4.1.2.1: the moment that cancels
// the prestress compression at the bottom fibre, prestress weighted by γp.
Real MomentoDescompressao(const tEntradaEstribo& e);

// Interface roughness table: ratios in %, β factors of the steel and of the concrete.
struct tRugosidade {
    Real RoMin = 0, RoMax = 0, BetaSMin = 0, BetaSMax = 0, BetaCMin = 0, BetaCMax = 0;
};

struct tEstriboExposto {
    bool solucao = false;  // false: no spacing from 1 to 30 cm serves
    Real sMax = 0;         // largest spacing that carries the interface shear, cm
    Real sMin = 0;         // smallest useful spacing, cm
};

// Interface shear resistance (kN/m²) of two-legged stirrups spaced k cm over the
// interface width bi (m).
Real TensaoResistenteInterface(Real k, Real bi, const tRugosidade& r, Real fck, Real gamaC, Real fyk,
                               Real gamaS, Real areaPerna);

// Exposed stirrups for the interface force F (kN) over half the span L (m).
tEstriboExposto EstriboExposto(const std::array<tConcreto, 4>& concretos, const tRugosidade& rugosidade,
                               Real F, Real L, Real fck, Real gamaC, Real fyk, Real gamaS, Real areaPerna);

}  // namespace vantora
