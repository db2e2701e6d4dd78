#pragma once
// Data of the diagrams along the span that the report and the windows draw: the fibre
// stresses of the stress check, the losses the losses step computed, and the strand forces at
// every abscissa, from the layer list, the debonded counts, the transfer lengths, the initial
// stresses and the loss percentages at the seven positions.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "projeto/modelo.h"

namespace vantora {

struct tCurvaVao {
    std::string nome;
    std::vector<std::pair<Real, Real>> pontos;  // (x in m, value), sorted along the span
};

// One diagram: curves from the displayed values and horizontal limit lines over the span.
struct tDiagramaVao {
    std::string titulo, unidadeY;
    Real vao = 0;
    std::vector<tCurvaVao> curvas;
    std::vector<tCurvaVao> limites;
};

// The stress diagrams at transfer, with q max and with q min (both service combinations), from
// the stress check's results, with the span and positions they were computed for (mirrored
// about mid-span), none before the stress check has a result; then the bottom strands' losses
// as the losses step computed them, over the span and positions of that run, when it has a
// result.
std::vector<tDiagramaVao> DiagramasAoLongoDoVao(const tModelo& m);

// The stresses along the beam at lifting (top and bottom fibres under β and under its relief
// value) with the limits of the concrete at the lifting age, over the beam's length; nullopt
// before the handling step has a result.
std::optional<tDiagramaVao> DiagramaIcamento(const tModelo& m);

// Bottom and top strand forces (kN) after the immediate losses (transfer) and after all
// losses: each strand group's force grows linearly over its transfer length from where its
// bond starts, symmetric about mid-span. The loss percentage between two positions is
// interpolated linearly. Empty when the span, the strands, the transfer lengths or a loss
// percentage are missing or not numbers. Reads the texts without noting them as a step's
// inputs.
std::vector<tCurvaVao> ForcaProtensaoAoLongoDoVao(const tModelo& m);

}  // namespace vantora
