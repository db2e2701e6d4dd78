#pragma once
// FRM_PTracao: the main window with its five tabs and the main menu.
#include <QMainWindow>

namespace vantora::ui {

class FRM_PTracao : public QMainWindow {
    Q_OBJECT
   public:
    explicit FRM_PTracao(QWidget* parent = nullptr);
    // Start-up values, counters and the FISSURA picture; runs once.
    void primeiraAtivacao();
    // Closes without the unsaved-changes question (the program is ending anyway).
    void fecharSemPerguntar();
    // Frees what closing frees, without closing: the window is being replaced ("Novo").
    void descartar();
    // Size and place: the remembered ones, or the first start fitted to the available screen.
    void posicionarInicial();

   protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

   private:
    bool ativada_ = false;
    bool perguntar_ = true;
    bool descartada_ = false;
};

// Builders of the first tab (this folder) and the credits dialog.
void construirAbaBasica(QWidget* aba);
void MNI_CreditosClick();
void MNI_GuiaClick();

}  // namespace vantora::ui
