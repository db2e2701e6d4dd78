#pragma once
// Tabs "Verificações" and "Flecha e transversal": stresses, cracking and deflection.
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "app/stringgrid.h"

namespace vantora::ui {

void construirAbaVerificacoes(QWidget* aba);
void construirAbaFlecha(QWidget* aba);

// "Verificar": the five stress grids and the abscissa labels.
void BTN_Verificar1Click();
// "Fissuração": the crack list of the bottom bars, then the failing ones in the memo.
void BTN_FissuracaoClick();
void BTN_FissCompletaClick();
void BTN_FissErrosClick();
void BTN_CorrigirFissClick();
// "Flecha": the deflection table.
void BTN_CalcFlechaClick();

// Paint rule of a stress grid: transfer-length columns 5 and 6 light yellow; a stress beyond
// the limits the check was made with red with white text (the grid is known by its name).
EstiloCelula estiloTensao(const StringGrid& grade, int c, int r);

// The "FISSURA" picture: the bottom of a section with one bar and its rectangle a, b, c, d.
void desenharRecursoFissura(QPainter& p, QRect r);

}  // namespace vantora::ui
