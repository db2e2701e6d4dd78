#include "shear/transversal.h"

namespace vantora::ui {

void construirGrupoTransversal(QWidget*) {}
void BTN_TransversalClick() {}

}  // namespace vantora::ui
