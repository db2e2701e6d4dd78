#pragma once
// Immediate prestress losses of a pre-tensioned beam (NBR 6118:2014 item 9.6.3.3):
// anchorage seating on the casting bed, relaxation of the strand and elastic shortening
// of the concrete at transfer. Every loss is a stress in MPa, positive when the
// prestress decreases.
#include <array>
#include <cstdint>
#include <string>

#include "numbers.h"

namespace vantora {

inline const std::string MsgPistaNula = "O comprimento da pista deve ser maior que zero!";

// Seating loss of the anchorage devices at the ends of the bed, shared by every section and
// by the bottom and top strands: Δσ = ΔL·Ep/Lpista/1000 (ΔL mm, Lpista m, Ep MPa).
// A bed length of zero (or less) has no defined loss: the loss is 0 and pistaNula tells the
// caller to show MsgPistaNula.
struct tPerdaAncoragem {
    Real perda = 0;  // MPa
    bool pistaNula = false;
};
tPerdaAncoragem PerdaAncoragem(Real deltaL, Real Lpista, Real Ep);

// Relaxation table rows 1..4 (index 0 unused), as in the design parameters.
using tTabelaRelaxacao = std::array<Real, 5>;

// Ψ1000 (per cent) for the stress ratio r = σ/fptk, interpolated linearly in the table
// (NBR 6118 table 8.4): 0 up to R1; a ratio equal to a row's R takes that row's Ψ1000.
// Above R4 the last segment (R3..R4) is extended: relaxation grows with the ratio, and
// holding Ψ4 would understate the loss of a stress beyond the table.
Real Psi1000(Real r, const tTabelaRelaxacao& psiMil, const tTabelaRelaxacao& R);

// Relaxation coefficient ψ(t, t0) as a fraction of the stress (item 8.4.8): Ψ1000 at
// r = sigma/fptk, times ((t − t0)/41.67)^0.15 (41.67 days = 1000 h); from t = 10000 days
// on, the final value 2.5·Ψ1000. Ages in whole days; t < t0 raises ArithmeticError.
Real CoefRelaxacao(int32_t t0, int32_t t, Real sigma, Real fptk, const tTabelaRelaxacao& psiMil,
                   const tTabelaRelaxacao& R);

// Elastic shortening at one section. Nb, Nt: bottom and top strand forces, kN; Ac m², Ic m⁴
// of the precast section; eb (below) and et (above) the centroid, m; alfaP = Ep/Eci;
// Mg: self-weight moment, kN.m (sagging positive). The concrete stress at the strand level
// (kN/m², compression positive) times αp/1000 gives the loss in MPa.
Real PerdaEncurtamentoInf(Real Nb, Real Nt, Real Ac, Real eb, Real et, Real Ic, Real alfaP, Real Mg);
Real PerdaEncurtamentoSup(Real Nb, Real Nt, Real Ac, Real eb, Real et, Real Ic, Real alfaP, Real Mg);

}  // namespace vantora
