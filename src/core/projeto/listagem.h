#pragma once
// The model as `vantora --dump` lines: "name<TAB>text" for every text, "memo#i<TAB>line"
// for memo lines, "LBX_Linha#i<TAB>caption" for the layer list and "series<TAB>x,y;x,y"
// with 17 significant digits of the double the chart holds.
#include <string>
#include <vector>

#include "projeto/modelo.h"

namespace vantora {

std::vector<std::string> LinhasModelo(const tModelo& m);
// A chart coordinate as the dump prints it (the chart holds doubles).
std::string Numero17(Real v);

}  // namespace vantora
