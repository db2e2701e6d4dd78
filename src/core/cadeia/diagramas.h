#pragma once
// Data of the diagrams along the span that the windows draw and no grid holds: the strand
// forces at every abscissa, from the layer list, the debonded counts, the transfer lengths,
// the initial stresses and the loss percentages at the seven positions.
#include <string>
#include <utility>
#include <vector>

#include "projeto/modelo.h"

namespace vantora {

struct tCurvaVao {
    std::string nome;
    std::vector<std::pair<Real, Real>> pontos;  // (x in m, value), sorted along the span
};

// Bottom and top strand forces (kN) after the immediate losses (transfer) and after all
// losses: each strand group's force grows linearly over its transfer length from where its
// bond starts, symmetric about mid-span. The loss percentage between two positions is
// interpolated linearly. Empty when the span, the strands, the transfer lengths or a loss
// percentage are missing or not numbers. Reads the texts without noting them as a step's
// inputs.
std::vector<tCurvaVao> ForcaProtensaoAoLongoDoVao(const tModelo& m);

}  // namespace vantora
