#pragma once
// The tables behind the named-field checks: each field's caption as the user sees it, and the
// domain of its values. Read through validacao.h; kept apart because they are long.
#include <map>
#include <optional>
#include <string>

#include "modelo/campos.h"
#include "numbers.h"

namespace vantora {

const std::map<std::string, tRotulo>& Rotulos();

// The largest magnitude each field may hold, in the unit the field shows.
const std::map<std::string, tLimiteNomeado>& Limites();

}  // namespace vantora
