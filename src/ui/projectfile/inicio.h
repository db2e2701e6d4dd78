#pragma once
// The start page: when the program opens without a file, the recent projects, the models and
// the examples, each opening with one click, and a blank project.
#include <QDialog>

class QListWidget;
class QListWidgetItem;

namespace vantora::ui {

class FRM_Inicio : public QDialog {
    Q_OBJECT
   public:
    explicit FRM_Inicio(QWidget* parent = nullptr);
    // Fills the three lists again (recent files change as projects are opened).
    void preencher();

   private:
    void abrir(QListWidgetItem* item);
    QListWidget* recentes_;
    QListWidget* modelos_;
    QListWidget* exemplos_;
};

// Shows the start page over the main window (built once per set of windows).
FRM_Inicio* mostrarPaginaInicial();

// A blank project gets the defaults of a new project (core PadroesProjetoNovo) as its unmodified
// start: "Novo" and the program started without a file.
void aplicarPadroesProjetoNovo();

// The program's start after QApplication: its names, icon and translations.
void prepararAplicacao();
// The windows shown, then (from the event loop) the project `arquivo` opened, or without one a
// blank project with the start page over it. The program and the start-up bench run this.
void iniciarInterface(const QString& arquivo);

}  // namespace vantora::ui
