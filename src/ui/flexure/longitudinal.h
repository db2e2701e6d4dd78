#pragma once
// Group "Longitudinal": debonded strands, transfer lengths and their button.
#include <QWidget>

namespace vantora::ui {

void construirGrupoLongitudinal(QWidget* grupo);
void BTN_LpClick();

}  // namespace vantora::ui
