#pragma once
// The tables behind the named-field checks: each field's caption as the user sees it, and the
// domain of its values. Read through validacao.h; kept apart because they are long.
#include <map>
#include <optional>
#include <string>

#include "numbers.h"

namespace vantora {

struct tRotulo {
    std::string rotulo;
    std::string lugar;  // tab or dialog, where the caption alone is ambiguous; empty otherwise
};
const std::map<std::string, tRotulo>& Rotulos();

// The largest magnitude each field may hold, in the unit the field shows. Generous: far
// beyond any precast beam, so they only refuse typing slips and damaged values (1e300 would
// otherwise overflow the products of the calculations into an unnamed error).
struct tLimiteNomeado {
    Real maximo;
    bool comSinal;  // the field may be negative (down to -maximo)
    // A field with a domain of its own checked by the step says it whole ("entre 20 e 90").
    std::optional<Real> minimo;
    // No step checks the sign of this field, yet a negative value means nothing: refused
    // wherever it is read, like a value beyond the bound.
    bool naoNegativo = false;
};
const std::map<std::string, tLimiteNomeado>& Limites();

}  // namespace vantora
