#pragma once
// The single application context: the project state, the six windows and the message sink.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "projeto/modelo.h"
#include "state.h"

namespace vantora::ui {

class FRM_PTracao;
class FRM_SComposta;
class FRM_EdDados;
class FRM_DatasCoef;
class FRM_GraficoMLN;
class FRM_Creditos;

// Where the program's own messages and the error boxes go: a modal box in the GUI,
// a recording in headless mode and in tests.
class Mensagens {
public:
    virtual ~Mensagens() = default;
    virtual void mensagem(const QString& texto) = 0;  // the program's own message
    virtual void erro(const QString& texto) = 0;      // conversion / arithmetic error box
};

class MensagensCaixa : public Mensagens {
public:
    void mensagem(const QString& texto) override;
    void erro(const QString& texto) override;
};

// Records every message as "MSG\t..." / "ERROR\t..." lines, in the order shown.
class MensagensGravadas : public Mensagens {
public:
    void mensagem(const QString& texto) override { linhas << QStringLiteral("MSG\t") + texto; }
    void erro(const QString& texto) override { linhas << QStringLiteral("ERROR\t") + texto; }
    QStringList linhas;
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
    Mensagens* mensagens = nullptr;
    bool headless = false;

    // The six windows in creation order.
    QList<QWidget*> janelas() const;
};

App& app();

// Creates the six windows in their fixed order (main window first). With `headless` the
// messages are recorded and modal dialogs do not block.
void criarJanelas(bool headless);
// Closes and deletes the windows (closing the main window frees the layer objects).
void destruirJanelas();

}  // namespace vantora::ui
