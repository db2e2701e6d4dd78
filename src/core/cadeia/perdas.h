#pragma once
// The losses step on a model: "Perdas".
#include "projeto/modelo.h"

namespace vantora {

// "Perdas": the four loss grids (SGR_PerInfIni, SGR_PerInfDif, SGR_PerSupIni, SGR_PerSupDif),
// the loss percentages per section (EDB_PTImed…, EDB_PTDif…), the losses per load age
// (EDB_DP…), the creep coefficients (EDB_Flu…) and, per load age, the inertia, the cracking
// moment and whether the mid-span section is cracked (EDB_Im…, EDB_Mr…, LBL_Fissura1..7).
// Keeps AreaBarra and the moments of the transfer sections (positions 6 and 7) in m.st.
// False when the transfer length is beyond half the span (its message, nothing written).
bool PassoPerdas(tModelo& m);

}  // namespace vantora
