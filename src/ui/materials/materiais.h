#pragma once
// The load-ages dialog (FRM_DatasCoef) and the design-parameters dialog (FRM_EdDados).
// Their committed values live in app().st.Datas and app().st.Parametros; what their
// buttons do runs in the core (cadeia/materiais.h).
#include <QString>

#include "app/dialogo.h"
#include "numbers.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vantora::ui {

// Load factors and ages, and the concrete strength and moduli at every load age.
class FRM_DatasCoef : public Dialogo {
    Q_OBJECT
   public:
    explicit FRM_DatasCoef(QWidget* parent = nullptr);
    // Reloads every field but the three copied strengths from the committed values.
    void ativar() override;

    void BTN_CalcFcjClick();  // "Cálc. Concreto"
    void BTN_CalcEcClick();   // "Cálc. Módulo"
    void BTN_DTOkClick();     // commits every field, then closes
    void BTN_DTCancelClick();
    void BTN_DTDefaultClick();  // initial texts back, nothing committed

   private:
    QComboBox* cimentoPM_ = nullptr;
    QComboBox* cimentoIL_ = nullptr;
};

// Coefficients of the standard and of the materials.
class FRM_EdDados : public Dialogo {
    Q_OBJECT
   public:
    explicit FRM_EdDados(QWidget* parent = nullptr);
    // Writes the 51 committed values into the edits (general format).
    void ativar() override;

    void BTN_EDOkClick();  // commits the edits in order; stops at the first bad text
    void BTN_EDCanClick();
    void BTN_EDDefClick();  // default texts and the tick; nothing committed

   private:
    QCheckBox* ajusteFlecha_ = nullptr;
};

// BTN_DataCoef: copies fck,j, fck and the topping's fck into the dialog and opens it.
void BTN_DataCoefClick();
// Editar -> Dados.
void MenuItem1Click();

// Confirms the load-ages dialog from code as a user would, without showing it: the opening
// (the three strengths copied from the main window, the activation's reload of the committed
// values), then with `calcular` "Cálc. Concreto" and "Cálc. Módulo", then the Ok action.
// A text that does not convert or an arithmetic fault is thrown (ConversionError /
// ArithmeticError): call it inside executar() or expect it.
void confirmarDatasCoef(bool calcular = true);

}  // namespace vantora::ui
