#pragma once
// Group "Armadura transversal": stirrup design by model I or II and the exposed stirrups of
// the composite section.
#include <QWidget>

namespace vantora::ui {

// Fills the group: steel and diameter combos, θ, α, L neo, the two models, the button and
// SGR_Estribo.
void construirGrupoTransversal(QWidget* grupo);
void BTN_TransversalClick();

}  // namespace vantora::ui
