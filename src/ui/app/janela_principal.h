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

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool ativada_ = false;
};

// Builders of the first tab (this folder) and the credits dialog.
void construirAbaBasica(QWidget* aba);
void MNI_CreditosClick();

}  // namespace vantora::ui
