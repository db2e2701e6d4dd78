#include "losses/perdas.h"

namespace vantora::ui {

void construirAbaPerdas(QWidget*) {}
void construirEntradaFlecha(QWidget*) {}
void BTN_CalcPerdasClick() {}

}  // namespace vantora::ui
