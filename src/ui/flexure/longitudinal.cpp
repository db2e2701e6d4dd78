#include "flexure/longitudinal.h"

namespace vantora::ui {

void construirGrupoLongitudinal(QWidget*) {}
void BTN_LpClick() {}

}  // namespace vantora::ui
