#include "checks/verificacoes.h"

namespace vantora::ui {

void construirAbaVerificacoes(QWidget*) {}
void construirAbaFlecha(QWidget*) {}
void BTN_Verificar1Click() {}
void BTN_FissuracaoClick() {}
void BTN_CalcFlechaClick() {}
void desenharRecursoFissura(QPainter&, QRect) {}

}  // namespace vantora::ui
