#pragma once
// Creep and shrinkage of concrete (NBR 6118:2014 Annex A, items A.2.2 and A.2.3) and the
// creep loss of the strands at one section (item 9.6.3.4). Ages in days, T in °C,
// U (relative humidity) in per cent, Ac in cm², uar (perimeter in contact with air) in cm.
#include <array>
#include <cstdint>
#include <string>

#include "numbers.h"

namespace vantora {

// Hardening tables of the design parameters, rows 1..3 = "Lento", "Normal", "Rápido"
// (index 0 unused).
using tTabelaCimento = std::array<Real, 4>;

// Row of a cement text: 1 "Lento", 2 "Normal", 3 "Rápido", 0 for any other text.
int32_t LinhaCimento(const std::string& cimento);

// Strength group of a concrete: 1 below 50 MPa, 2 from 50 MPa on.
int32_t GrupoResistencia(Real fck);

// Fictitious age α·(T + 10)/30·t (item A.2.4.1), days, without bounds.
Real IdadeFicticia(Real alfa, Real T, Real t);

// Notional thickness 2·γ·Ac/uar with γ = 1 + exp(−7.8 + 0.1·U), cm, unclamped.
Real EspessuraFicticia(Real U, Real Ac, Real uar);

// Basic shrinkage strain 10⁴·ε1s at humidity U (item A.2.3.2), scaled by 0.75 for a slump
// of 4 cm or less and by 1.25 from 10 cm on.
Real Epsilon1s(Real U, Real slump);

// Creep coefficient φ(t, t0) of one concrete. grupo: 1 or 2 (GrupoResistencia); cimento
// picks the row of alfa, s and fcInf (fc(t∞)/fc(t28)); any other text is a caller's fault
// (std::invalid_argument). fid: φd∞; slump in cm.
//   φ = φa + φf∞·(βf(t) − βf(t0)) + φd∞·βd, with fictitious ages (t0 at least 3, t at most
//   10000), φ2c from the unclamped thickness and A..D from hm clamped to 0.05..1.60 m.
// Ac = 0 (no such concrete) has no coefficient: the result is 0, which the area-weighted
// mean then ignores.
Real CoefFluencia(int32_t grupo, const std::string& cimento, const tTabelaCimento& alfa, Real T, Real t0,
                  Real t, Real U, Real Ac, Real uar, Real fid, Real slump, const tTabelaCimento& s,
                  const tTabelaCimento& fcInf);

// Area-weighted mean (x1·w1 + x2·w2)/(w1 + w2).
Real MediaPonderada(Real w1, Real w2, Real x1, Real x2);

// Shrinkage strain εcs(t, t0) of the precast concrete times the modulus E (MPa), sign
// changed: the strand loss in MPa, positive for a shortening concrete. Fictitious ages with
// α = 1 whatever the cement.
Real PerdaRetracao(Real U, Real Ac, Real uar, Real slump, Real T, Real t0, Real t, Real E);

// Moments of the loads at one section, kN.m: [0] self-weight, [1] slab, [2] topping,
// [3] walls, [4] finishes, [5] maximum variable load, [6] not used.
using tMomentosCargas = std::array<Real, 7>;
// Creep coefficients of the load ages: [0] prestress, [1] self-weight, [2] slab,
// [3] topping, [4] walls, [5] finishes, [6] variable load, [7] final ([0] and [7] not used).
using tCoefFluencias = std::array<Real, 8>;

// Creep loss of the bottom (Inf) or top (Sup) strands at one section, MPa. Nb, Nt kN; Ac m²
// and Ic m⁴ of the precast section; eb, et m in the precast section; e2 the eccentricity of
// the evaluated strands in the composite section, m; Ic2 m⁴ of the composite section;
// psi2 factor of the variable load; alfaP ratio of moduli. Prestress and self-weight creep
// from the age of the self-weight; slab and topping act on the precast section, walls,
// finishes and ψ2 times the variable load on the composite section.
Real PerdaFluenciaInf(const tMomentosCargas& M, const tCoefFluencias& phi, Real Nb, Real Nt, Real Ac, Real eb,
                      Real et, Real e2, Real Ic, Real Ic2, Real psi2, Real alfaP);
Real PerdaFluenciaSup(const tMomentosCargas& M, const tCoefFluencias& phi, Real Nb, Real Nt, Real Ac, Real eb,
                      Real et, Real e2, Real Ic, Real Ic2, Real psi2, Real alfaP);

}  // namespace vantora
