#pragma once
#include "dialogo.h"

namespace vantora::ui {

// "Créditos".
class FRM_Creditos : public Dialogo {
    Q_OBJECT
   public:
    explicit FRM_Creditos(QWidget* parent = nullptr);
};

}  // namespace vantora::ui
