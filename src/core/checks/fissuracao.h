#pragma once
// Crack width of the bottom bars at mid-span under the frequent combination
// (NBR 6118 item 17.3.3.2: wk1 and wk2, the bar passes when either is within the limit).
#include <string>
#include <vector>

#include "records.h"

namespace vantora {

struct tEntradaFissuras {
    Real Pinf = 0, Psup = 0;  // forces of the bottom / top strands at mid-span, kN
    Real AreaSimples = 0;     // m²
    Real e = 0;               // eccentricity of the bottom strands, m
    Real InerciaSimples = 0;  // m⁴
    Real InerciaII = 0;       // cracked (stage II) inertia, m⁴
    Real XII = 0;             // stage-II neutral axis, depth below the top of the composite section, cm
    Real AlturaComposta = 0;  // height of the composite section, m
    Real EtaAtiva = 0;        // η1 of the strands
    Real EtaPassiva = 0;      // η1 of the reinforcing bars
    Real Ep = 0, Es = 0;      // MPa
    Real Ecs = 0;             // secant modulus of the precast concrete, MPa
    Real LarguraInfCm = 0;    // width of the bottom face, cm
    Real Fck = 0;             // MPa
    Real Mfreq = 0;           // frequent-combination moment at mid-span, kN.m
};

// fct,m of the precast concrete, MPa (NBR 6118 item 8.2.5: 0.3·fck^(2/3), fck in MPa).
Real FctmFissuracao(Real fck);

// The moment at mid-span that brings the concrete at the bottom strands to zero stress, kN·m,
// under the strand forces Pinf + Psup at eccentricity e.
Real MomentoDescompressao(const tEntradaFissuras& e);

// One record per bar of the bottom layers (position 1), in list order. The concrete
// rectangle around each bar is limited to 7.5 φ on every side. The steel stress is that of
// the cracked section (NBR 6118 item 17.3.3.2): the moment beyond decompression over the
// stage-II inertia, at the bar's distance below the stage-II neutral axis. A bar that this
// gives no tension (moment below decompression, or the bar above the axis) does not crack:
// σs = wk1 = wk2 = 0.
tFissuracao CalcularFissuras(const tCamadas& camadas, const tEntradaFissuras& e);

// The same bar with a user-given rectangle (a, b, c, d already in `f`, no 7.5 φ limit):
// ρr and wk2 recomputed, everything else kept. The moduli and η1 are read at the call.
tFissura RecalcularFissura(const tFissura& f, Real Es, Real Ep, Real etaPassiva, Real etaAtiva);

// A bar fails only when both widths exceed the limit wk (mm); equality passes.
bool FissuraFalha(const tFissura& f, Real wk);

// The memo lines: nine per bar, every bar ("Completa") or the failing ones ("Erros"),
// indexes 1-based from the full list.
std::vector<std::string> LinhasFissuras(const tFissuracao& fissuras, Real wk, bool somenteErros);

// Checks a correction request for the bar at 1-based `indice`: the message to show, or
// an empty text when the correction may go ahead.
std::string MensagemCorrecaoFissura(const tFissuracao& fissuras, int32_t indice, Real wk);

}  // namespace vantora
