#pragma once
// vantora-calc --json: the inputs, every text the steps show, the full-precision values,
// the messages and the state of every step, as one JSON document.
#include <string>
#include <vector>

#include "projeto/modelo.h"

namespace vantora {

std::string DocumentoJson(const tModelo& m, const std::vector<std::string>& mensagens);

}  // namespace vantora
