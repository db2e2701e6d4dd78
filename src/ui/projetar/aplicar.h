#pragma once
// "Aplicar" of the strand designer: the chosen design written into the windows' project by
// the core, then every view brought up to date with the model.
#include <cstdint>

#include "cadeia/projetista.h"

namespace vantora::ui {

// The design into app().modelo (the controls' texts taken first), the whole chain run in the
// core, then the controls, the layer list, the section drawing, the charts and the Resumo.
// Runs inside the handler wrapper, so the change tracking judges the project modified.
void aplicarProjetoNaJanela(const tOpcoesProjeto& o, const tProjetoArmadura& p);

// After the core ran steps on app().modelo by itself: its texts onto the controls, its
// messages shown, and what the buttons' handlers do to the view after their step (drawing,
// axes, colours). `desenhosAntes` is app().st.DesenhosSecao before the steps ran.
void mostrarCadeiaNaJanela(int32_t desenhosAntes);

}  // namespace vantora::ui
