#pragma once
// Tabs "Verificações" and "Flecha e transversal": stresses, cracking and deflection.
#include <QPainter>
#include <QRect>
#include <QWidget>

namespace vantora::ui {

void construirAbaVerificacoes(QWidget* aba);
void construirAbaFlecha(QWidget* aba);
void BTN_Verificar1Click();
void BTN_FissuracaoClick();
void BTN_CalcFlechaClick();
void desenharRecursoFissura(QPainter& p, QRect r);

}  // namespace vantora::ui
