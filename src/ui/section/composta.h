#pragma once
#include "app/dialogo.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantora::ui {

// "Dados da seção composta": precast slabs and the cast-in-place topping of a composite beam.
class FRM_SComposta : public Dialogo {
    Q_OBJECT
   public:
    explicit FRM_SComposta(QWidget* parent = nullptr);

    void RBT_VLateralClick();
    void RBT_VCentralClick();
    void BTN_OkClick();
    void BTN_CancelClick();

   private:
    QRadioButton* lateral_;
    QRadioButton* central_;
    QLabel* figura_;
};

}  // namespace vantora::ui
