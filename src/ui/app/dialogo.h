#pragma once
// Base of the modal dialogs: created at start-up, shown and hidden, never destroyed before
// exit. In headless mode opening runs the activation without blocking.
#include <QDialog>

namespace vantora::ui {

class Dialogo : public QDialog {
    Q_OBJECT
   public:
    explicit Dialogo(const QString& nome, QWidget* parent = nullptr);
    // The activation event: called on every showing.
    virtual void ativar() {}
    void abrirModal();
    void fechar();
    bool aberto() const { return aberto_; }

   protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

   private:
    bool aberto_ = false;
};

}  // namespace vantora::ui
