#pragma once
// Group "Transversal": stirrup design by model I or II.
#include <QWidget>

namespace vantora::ui {

void construirGrupoTransversal(QWidget* grupo);
void BTN_TransversalClick();

}  // namespace vantora::ui
