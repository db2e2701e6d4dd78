#include "section/secao.h"

#include "app/handlers.h"

namespace vantora::ui {

void BBT_Click(int) { mensagem(QStringLiteral("Em construção.")); }
void SGR_DimensaoEditado(int, int) {}
bool SGR_DimensaoPodeSelecionar(int, int) { return true; }
void CBX_CompostaClick() {}
void BTN_DadosSCompostaClick() {}
bool PassoGeometria() { return false; }
void DesenharSecaoCompleta() {}
bool desenharRecursoSecao(const QString&, QPainter&, QRect) { return false; }
void prepararGeometria() {}

}  // namespace vantora::ui
