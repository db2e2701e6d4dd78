#pragma once
// Group "Armadura de flexão": steel catalogue combos, layer inputs and the layer list.
#include <QWidget>

#include "records.h"

namespace vantora::ui {

void construirGrupoArmadura(QWidget* grupo);
// The layers of LBX_Linha, in list order.
const tCamadas& camadas();
// Frees the layer objects (main window closing, project opening).
void liberarCamadas();

}  // namespace vantora::ui
