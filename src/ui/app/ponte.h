#pragma once
// The windows as a view of the model: a step runs in the core on the model's texts, and the
// texts it writes are put onto the controls of the same names.
#include <QList>
#include <QWidget>
#include <functional>

#include "projeto/modelo.h"

namespace vantora::ui {

// Every named control's text (edits, combo boxes, ticks, radios, grid cells, LBL_ labels)
// and the layer captions into the model.
void carregarTela(tModelo& m);
// Every text, memo and series the steps wrote since the last call onto its control.
void aplicarTela(tTela& t);
// The model's texts, memos and series onto the controls under `raizes` (pages just built).
void mostrarModeloEm(const QList<QWidget*>& raizes);
// True while aplicarTela is putting the model's texts on the controls: a control's change
// signal then only updates the view (enabling, pictures), since the model already holds the
// change, and reloading the model from half-updated controls would lose texts.
bool ponteAplicando();

// Runs `passo` on the windows' model: controls -> model, the step, written texts ->
// controls, then its messages in order. A conversion or arithmetic error is rethrown after
// what the step wrote before it is shown, as the handlers always did.
bool rodar(Passo p, const std::function<bool(tModelo&)>& passo);
// The same for a reaction that is not a calculation step (no step state is kept).
void rodar(const std::function<void(tModelo&)>& reacao);

}  // namespace vantora::ui
