#pragma once
// Helpers for the Qt Test suites: the six windows built headless, recorded messages.
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "app/app.h"
#include "app/controles.h"
#include "app/janela_principal.h"

namespace vantora::ui::teste {

// Builds the six windows headless and performs the first activation of the main window.
inline void iniciar() {
    destruirJanelas();
    criarJanelas(true);
    app().principal->primeiraAtivacao();
}

// For suites that drive one step on a state they set by hand: the steps it builds on count as
// done, so the step runs instead of asking for them first.
inline void passosAnterioresConcluidos() {
    for (Passo p : {Passo::PreDimensionamento, Passo::Dimensionamento, Passo::Perdas})
        app().modelo.estados[static_cast<std::size_t>(p)].situacao = SituacaoPasso::Completo;
}

inline QStringList& mensagensGravadas() {
    return static_cast<MensagensGravadas*>(app().mensagens)->linhas;
}
inline void limparMensagens() {
    mensagensGravadas().clear();
}

// Types a text into an edit key by key (each key release runs the key-up rule).
inline void digitar(QLineEdit* e, const QString& texto) {
    QTest::keyClicks(e, texto);
}

}  // namespace vantora::ui::teste
