#pragma once
#include "app/dialogo.h"

namespace vantora::ui {

// "Dados da seção composta".
class FRM_SComposta : public Dialogo {
    Q_OBJECT
public:
    explicit FRM_SComposta(QWidget* parent = nullptr);
};

}  // namespace vantora::ui
