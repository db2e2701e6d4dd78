// "Flecha": the deflection table is computed and written in the core.
#include "app/ponte.h"
#include "cadeia/verificacoes.h"
#include "checks/verificacoes.h"

namespace vantora::ui {

void BTN_CalcFlechaClick() {
    rodar(Passo::Flecha, &PassoFlecha);
}

}  // namespace vantora::ui
