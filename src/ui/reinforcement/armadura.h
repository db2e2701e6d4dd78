#pragma once
// Group "Armadura de flexão": steel catalogue combos, layer inputs, the layer list (model
// data: app().modelo.camadas and .legendas; the operations run in the core, cadeia/armadura.h),
// the section drawing, the strand stresses and BTN_Dimensionar.
#include <QString>
#include <QWidget>

#include "records.h"

namespace vantora::ui {

void construirGrupoArmadura(QWidget* grupo);

// The layers of LBX_Linha, in list order (record i belongs to line i).
const tCamadas& camadas();
// Frees the layer objects and empties LBX_Linha (main window closing, project opening).
void liberarCamadas();
// Appends a line with its layer record (project opening: the caption comes from the file).
void adicionarCamada(const tDados& camada, const QString& texto);

// Views of the model: CBB_TAco and CBB_DBarra offer the catalogue's items for the chosen
// kind and class, with the model's choice; LBX_Linha shows the model's captions (lines are
// added or removed at the end, so the selected line stays where it was).
void mostrarCatalogo();
void mostrarLegendas();

// Catalogue reactions (user choices; setting an item from code does not run them).
void CBB_TBarraChange();
void CBB_TAcoChange();
void CBB_DBarraChange();
// Layer list operations.
void TBX_AddClick();
void TBX_EditClick();
void TBX_ExcluirClick();
void LBX_LinhaClick();

}  // namespace vantora::ui
