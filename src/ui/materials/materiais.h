#pragma once
// The load-ages dialog and the design-parameters dialog.
#include "app/dialogo.h"

namespace vantora::ui {

class FRM_DatasCoef : public Dialogo {
    Q_OBJECT
public:
    explicit FRM_DatasCoef(QWidget* parent = nullptr);
};

class FRM_EdDados : public Dialogo {
    Q_OBJECT
public:
    explicit FRM_EdDados(QWidget* parent = nullptr);
};

void BTN_DataCoefClick();
void MenuItem1Click();

}  // namespace vantora::ui
