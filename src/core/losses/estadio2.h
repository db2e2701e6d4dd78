#pragma once
// Cracked section (stage II), cracking moment and Branson's effective inertia
// (NBR 6118:2014 items 17.3.1 and 17.3.2.1.1).
#include <array>
#include <string>

#include "records.h"

namespace vantora {

inline const std::string MsgSemLinhaNeutra =
    "O programa não encontrou uma LN que seja solução para o problema!";

// Neutral axis and inertia of the cracked transformed section.
struct tEstadioII {
    bool encontrada = false;  // false: no neutral axis above the bottom steel
    Real x = 0;               // depth of the neutral axis from the top of piece 0, cm
    Real III = 0;             // inertia of the cracked transformed section, m⁴
};

// pecas: the section as four stacked rectangles from the top (b, h in m; ecs in MPa); a
// piece of zero width or height takes no part. d, dl: depths of the bottom and top steel
// from the top of piece 0, cm. Apb, Apt, Asb, Ast: active and passive areas at the bottom
// and top, cm². Ep, Es: MPa.
// The neutral axis is the first depth, scanned downwards in steps of 0.001 cm, at which the
// first moments of the compressed concrete and of the steel about it (divided by x) agree
// within 1000 kN. The top steel counts with its own sign throughout: compressed (on the
// concrete's side) while it lies above the axis, in tension below it. When no depth above
// d agrees, encontrada is false and the caller shows MsgSemLinhaNeutra.
tEstadioII LinhaNeutraEstadioII(const std::array<tConcreto, 4>& pecas, Real d, Real dl, Real Apb, Real Apt,
                                Real Asb, Real Ast, Real Ep, Real Es);

// Cracking moment, kN.m. fckj MPa (fct,m = 0.3·fckj^(2/3)); Nb, Nt kN; eb, et m; alfa1 and
// alfa2 the shape coefficients of the simple and composite sections; Ac m²; W1, W2 m³.
// W1 = W2 means the age is carried by the simple section:
//   Mr = ((Nb + Nt)/Ac + 1000·α1·fct,m)·W1 + Mp; otherwise
//   Mr = (Nb + Nt)·W1/Ac + 1000·α2·fct,m·W2 + Mp, with Mp = eb·Nb − et·Nt.
// The two moduli are compared with a relative tolerance of 1e-9: a composite modulus that
// equals the simple one (no topping) differs from it by rounding only.
Real MomentoFissuracao(Real fckj, Real Nb, Real Nt, Real eb, Real et, Real alfa1, Real alfa2, Real Ac,
                       Real W1, Real W2);

// Branson's effective inertia: r = (Mr/Ma)³, Ie = r·I1 + (1 − r)·I2 (m⁴; moments kN.m).
Real InerciaBranson(Real Ma, Real Mr, Real I1, Real I2);

}  // namespace vantora
