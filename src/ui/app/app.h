#pragma once
// The single application context: the project state, the six windows and the message sink.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "projeto/modelo.h"
#include "state.h"

namespace vantora::ui {

class FRM_PTracao;
class FRM_SComposta;
class FRM_DadosProjeto;
class FRM_EdDados;
class FRM_DatasCoef;
class FRM_GraficoMLN;
class FRM_Creditos;

// The answers to "Salvar alterações em <nome>?".
enum class Resposta { Salvar, Descartar, Cancelar };

// Where the program's own messages and the error boxes go: a modal box in the GUI,
// a recording in headless mode and in tests.
class Mensagens {
   public:
    virtual ~Mensagens() = default;
    virtual void mensagem(const QString& texto) = 0;  // the program's own message
    virtual void erro(const QString& texto) = 0;      // conversion / arithmetic error box
    // The unsaved-changes question (Salvar / Descartar / Cancelar).
    virtual Resposta perguntarSalvar(const QString& texto) {
        (void)texto;
        return Resposta::Cancelar;
    }
};

class MensagensCaixa : public Mensagens {
   public:
    void mensagem(const QString& texto) override;
    void erro(const QString& texto) override;
    Resposta perguntarSalvar(const QString& texto) override;
};

// Records every message as "MSG\t..." / "ERROR\t..." lines, in the order shown. The
// unsaved-changes question is recorded the same way and answered with `resposta` (the test
// hook; `--set SaveChangesAnswer=...` in headless mode).
class MensagensGravadas : public Mensagens {
   public:
    void mensagem(const QString& texto) override { linhas << QStringLiteral("MSG\t") + texto; }
    void erro(const QString& texto) override { linhas << QStringLiteral("ERROR\t") + texto; }
    Resposta perguntarSalvar(const QString& texto) override {
        linhas << QStringLiteral("MSG\t") + texto;
        return resposta;
    }
    QStringList linhas;
    // Headless scripts have no one to lose work: by default the changes are discarded.
    Resposta resposta = Resposta::Descartar;
};

struct App {
    // The design the windows show; `st` is its full-precision state, kept under the old name.
    tModelo modelo;
    ProjectState& st = modelo.st;
    FRM_PTracao* principal = nullptr;
    FRM_SComposta* composta = nullptr;
    FRM_EdDados* edDados = nullptr;
    FRM_DatasCoef* datasCoef = nullptr;
    FRM_GraficoMLN* graficoMLN = nullptr;
    FRM_Creditos* creditos = nullptr;
    FRM_DadosProjeto* dadosProjeto = nullptr;
    Mensagens* mensagens = nullptr;
    // "Projetar armadura" (FRM_Projetar): built on its first opening, one per set of windows
    // (deleted with them); not among the six windows, so it is no part of the project's texts
    // or of its changes.
    QPointer<QWidget> projetar;
    // The start page (FRM_Inicio), likewise built when first shown, one per set of windows.
    QPointer<QWidget> inicio;
    // "Tabela de vãos e cargas" (FRM_TabelaVaos): one per session, kept across projects; shown in
    // the dump and the screenshots once opened.
    QPointer<QWidget> tabelaVaos;
    bool headless = false;
    // The project's file ("" for a project never saved) and the depth of the pauses of the
    // change tracking (opening a project or building the windows is not a change).
    QString arquivoAtual;
    int pausaAcompanhamento = 0;
    int profundidadeHandler = 0;  // handlers running (they may run one another)
    // The windows are as built: no project shown on them, no handler run, no control changed.
    // Opening a project then uses them as they are instead of building new ones (the program
    // started with a file; the headless runs).
    bool janelasIntactas = false;
    // The main window's pages other than the first are built when first needed (their tab is
    // chosen, or code asks for one of their controls by name): the interactive program starts
    // sooner. Headless runs and tests build every page at once unless a test asks otherwise.
    bool paginasSobDemanda = false;

    // The six windows in creation order.
    QList<QWidget*> janelas() const;
    // The six windows and the dialogs built on demand that exist now (dump and screenshots).
    QList<QWidget*> janelasExibidas() const;
};

App& app();

// Loads Qt's own pt_BR translation (standard buttons and dialogs: "Cancelar", "Sim", "Abrir");
// false when it is not installed (qt6-translations-l10n).
bool carregarTraducoesQt();

// Creates the six windows in their fixed order (main window first). With `headless` the
// messages are recorded and modal dialogs do not block. The project as created is the
// unmodified one and the undo base, unless `retratar` is false: the caller then takes those
// pictures itself (the new project's defaults are written first).
// `paginas`: whether the main window's later pages wait for their first use or are all built at
// once. By default they wait when not headless; the environment's VANTORA_PAGINAS ("sob-demanda"
// or "todas") decides instead when set.
enum class Paginas { Padrao, SobDemanda, Todas };
void criarJanelas(bool headless, bool retratar = true, Paginas paginas = Paginas::Padrao);
// Closes and deletes the windows (closing the main window frees the layer objects).
void destruirJanelas();
// The end of the program once its event loop has returned: by then the main window has been
// closed (the user asked about unsaved changes, the window's place written to the settings,
// each settings object written as it went) and the workers stopped, so what is left is freeing
// memory, which the system does at once. The windows are not deleted one widget at a time.
[[noreturn]] void encerrarPrograma(int rc);
// "Novo": replaces the six windows by new ones in their start-up state, keeping the recorded
// messages and the main window's place on the screen. The old windows are deleted later,
// since this runs from one of their own menu items.
void recriarJanelas();

}  // namespace vantora::ui
