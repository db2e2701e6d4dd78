#include "materials/materiais.h"

namespace vantora::ui {

FRM_DatasCoef::FRM_DatasCoef(QWidget* parent) : Dialogo(QStringLiteral("FRM_DatasCoef"), parent) {
    setWindowTitle(QStringLiteral("FRM_DatasCoef"));
}

FRM_EdDados::FRM_EdDados(QWidget* parent) : Dialogo(QStringLiteral("FRM_EdDados"), parent) {
    setWindowTitle(QStringLiteral("Edição de dados"));
}

void BTN_DataCoefClick() {}
void MenuItem1Click() {}

}  // namespace vantora::ui
