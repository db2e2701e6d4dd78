#pragma once
// The points of the two charts the flexure steps draw, as series of the screen texts.
#include <optional>
#include <vector>

#include "flexure/elu.h"
#include "flexure/predimensionamento.h"
#include "projeto/tela.h"

namespace vantora {

// The nine series of CHA_Grafico, in drawing order.
inline constexpr const char* kNomesSeriesAp[9] = {"CHL_Vazio1", "CHL_Vazio2", "CHL_Vazio3",
                                                  "CHL_Serv1",  "CHL_Serv2",  "CHL_Serv3",
                                                  "CHL_Serv4",  "CHL_Ap",     "CHL_ApUtil"};
inline constexpr const char* kSeriePontosLN = "FRM_GraficoMLN.CHL_Points";

// The seven condition segments (height k for condition k), the vertical line of the
// required area `ap` and, when given, of the placed `apUtil`; the other series emptied.
void EscreverGraficoAp(tTela& t, const tGraficoAp& g, Real ap, const Real* apUtil);
// The solver's trials (x, M) of the M x LN chart, made when the chart or a dump reads them
// (none when no scan completed).
void EscreverPontosLN(tTela& t, const std::optional<tEntradaLN>& ultima);

}  // namespace vantora
