#pragma once
// The flexure steps on a model: "Pré-dimensionar", "Dimensionar" and "Calcular Lp".
#include "projeto/modelo.h"

namespace vantora {

// "Dimensionar": ultimate-limit-state design of the mid-span section with the placed
// layers, column 3 and rows 5-6 of SGR_Dimens, the interval chart with the placed strands.
// False when the design found no solution (its message is in the screen's messages).
bool PassoDimensionar(tModelo& m);

}  // namespace vantora
