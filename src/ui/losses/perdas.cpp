// "Perdas": the step runs in the core on the windows' model.
#include "losses/perdas.h"

#include "app/ponte.h"
#include "cadeia/perdas.h"

namespace vantora::ui {

void BTN_CalcPerdasClick() {
    rodar(Passo::Perdas, &PassoPerdas);
}

}  // namespace vantora::ui
