#pragma once
// A new project: every control's start-up text and the start-up values of the state.
#include "projeto/modelo.h"

namespace vantora {

// The start-up texts of every control (what the windows show before any project).
const std::map<std::string, std::string>& TextosIniciais();
// A model as the program starts: the start-up texts and AplicarValoresIniciais.
tModelo ModeloInicial();

}  // namespace vantora
