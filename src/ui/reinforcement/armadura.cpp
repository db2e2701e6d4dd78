#include "reinforcement/armadura.h"

namespace vantora::ui {

static tCamadas g_camadas;

void construirGrupoArmadura(QWidget*) {}
const tCamadas& camadas() { return g_camadas; }
void liberarCamadas() { g_camadas.clear(); }

}  // namespace vantora::ui
