#pragma once
// Running one step on a model: the read log is started, the step runs, and its state is
// recorded — completed, stopped with a message, or failed with an error (rethrown, so the
// caller shows it as it always did; an arithmetic error is rethrown naming the step). A value
// read beyond its field's bound stops the step with the message naming the field.
#include <functional>

#include "projeto/modelo.h"

namespace vantora {

// `passo` returns false when it stopped with a message of its own.
bool RodarPasso(tModelo& m, Passo p, const std::function<bool(tModelo&)>& passo);

}  // namespace vantora
