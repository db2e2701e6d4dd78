#pragma once
// FRM_PTracao: the main window with its five tabs and the main menu.
#include <QMainWindow>
#include <QScrollArea>
#include <vector>

namespace vantora::ui {

// The scroll area of a tab page of fields and grids. Qt bounds a scroll area's size hint to
// 36 x 24 lines of its font, and each such page is larger than that; reaching the bound by
// measuring the page (every label's text shaped, every grid sized) took a good part of the
// start-up, for pages most of which are never opened. So the bound is given at once; a page's
// content is still measured when the page is shown.
class RolagemAba : public QScrollArea {
   public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override;
};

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

    // The pages other than the first wait for their first use when the program is interactive
    // (their tab chosen, or one of their controls asked for by name). Building them puts the
    // model's texts on their controls and brings their views up to date, as an open does.
    bool temPaginasPendentes() const { return !pendentes_.empty(); }
    void construirPaginasPendentes();
    // What a view refresh would have done to a page not built yet, done once it is built.
    // Each is done once, in the order first asked.
    void aoConstruir(void (*f)());

   protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

   private:
    struct PaginaPendente {
        QScrollArea* rolagem;
        void (*construir)(QWidget*);
    };
    void mostrarFiguraFissura();
    std::vector<PaginaPendente> pendentes_;
    std::vector<void (*)()> aoConstruir_;
    bool ativada_ = false;
    bool perguntar_ = true;
    bool descartada_ = false;
};

// Builders of the first tab (this folder) and the credits dialog.
void construirAbaBasica(QWidget* aba);
void MNI_CreditosClick();
void MNI_GuiaClick();

}  // namespace vantora::ui
