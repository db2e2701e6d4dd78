#pragma once
// The open project as a document: its file, the modified mark and the window title.
#include <QHash>
#include <QString>
#include <QWidget>

namespace vantora::ui {

// "viga.vnt[*] — Vantora" or "Sem título[*] — Vantora", with Qt's modified mark.
void atualizarTitulo();
// The title as the window shows it (the mark resolved to "*" or nothing): the dump line.
QString tituloExibido();
bool modificado();
// false: the project as it is now becomes the unmodified one (opened, saved, started).
void marcarModificado(bool modificado);
// The project now is the file `caminho` as saved or opened: title updated, not modified.
void definirArquivoAtual(const QString& caminho);
// The name the question and the title use: the file's name or "Sem título".
QString nomeDocumento();

// One hook on every named edit, combo box, tick, radio button, grid and the layer list of the
// six windows: any change marks the project modified. Installed once per set of windows.
// Also gives every numeric field the comma → point of the key rules.
void acompanharAlteracoes();

// A control of a page not built yet changed in the model (it has no signal to say so): judged
// as a change of the control is.
void alteradoNoModelo();

// Judges a change noted inside a handler once the outermost handler has ended (the
// handler wrapper calls it), or once the model's texts are all on the controls.
void fimDeHandler();

// Around the building of the main window's later pages: their controls join the change hook
// (`acompanhar`), and the build itself is no change of the project (what a control spells its
// own way is taken into the unmodified project's picture).
class ConstrucaoDePaginas {
   public:
    ConstrucaoDePaginas();
    ~ConstrucaoDePaginas();
    ConstrucaoDePaginas(const ConstrucaoDePaginas&) = delete;
    ConstrucaoDePaginas& operator=(const ConstrucaoDePaginas&) = delete;
    void acompanhar(QWidget* pagina);

   private:
    QHash<QString, QString> antes_;
};

// While one exists, changes do not mark the project modified (opening a project). At its end
// the project as it then is becomes the unmodified one and the undo base, unless the caller
// says it takes those pictures itself right after (`retratar` false).
class SemAcompanhar {
   public:
    explicit SemAcompanhar(bool retratar = true);
    ~SemAcompanhar();
    SemAcompanhar(const SemAcompanhar&) = delete;
    SemAcompanhar& operator=(const SemAcompanhar&) = delete;

   private:
    bool retratar_;
};

}  // namespace vantora::ui
