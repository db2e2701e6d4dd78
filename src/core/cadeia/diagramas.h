#pragma once
// Data of the diagrams along the span that the report and the windows draw: the fibre
// stresses and the losses as the grids and fields display them, and the strand forces at
// every abscissa, from the layer list, the debonded counts, the transfer lengths, the initial
// stresses and the loss percentages at the seven positions.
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

// The stress diagrams at transfer, with q max and with q min (both service combinations),
// then the bottom strands' losses, each only when all its values are displayed numbers. The
// seven positions (0.1ℓ to 0.5ℓ and the ends of the transfer lengths) are placed at the
// abscissas their labels show and mirrored about mid-span. None when the span or an
// abscissa is missing.
std::vector<tDiagramaVao> DiagramasAoLongoDoVao(const tModelo& m);

// Bottom and top strand forces (kN) after the immediate losses (transfer) and after all
// losses: each strand group's force grows linearly over its transfer length from where its
// bond starts, symmetric about mid-span. The loss percentage between two positions is
// interpolated linearly. Empty when the span, the strands, the transfer lengths or a loss
// percentage are missing or not numbers. Reads the texts without noting them as a step's
// inputs.
std::vector<tCurvaVao> ForcaProtensaoAoLongoDoVao(const tModelo& m);

}  // namespace vantora
