#pragma once
// Tab "Perdas de protensão" and the input group of the deflection tab.
#include <QWidget>

namespace vantora::ui {

void construirAbaPerdas(QWidget* aba);
void construirEntradaFlecha(QWidget* grupo);
void BTN_CalcPerdasClick();

}  // namespace vantora::ui
