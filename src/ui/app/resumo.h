#pragma once
// The "Resumo" tab (state of every step, verdict of every check) and the menu "Calcular".
#include <QMainWindow>
#include <QWidget>

#include "app/stringgrid.h"

namespace vantora::ui {

void construirAbaResumo(QWidget* aba);
void construirMenuCalcular(QMainWindow* janela);
// The Resumo follows every input under `raiz` (a page of the main window built later).
void seguirResumo(QWidget* raiz);
// Rewrites the Resumo from the model and the controls as they are now.
void atualizarResumo();
// Asks for atualizarResumo once control returns to the event loop (coalesced).
void agendarResumo();
// "Calcular tudo" (F5): the whole chain in the order of an open, stopping at the first
// step that fails, with its message.
void MNI_CalcularTudoClick();
// The colours of a verdict's situation ("OK", "NÃO OK", "Desatualizado", "Não calculado"),
// the same wherever a verdict shows.
EstiloCelula estiloVeredicto(const QString& situacao);

}  // namespace vantora::ui
