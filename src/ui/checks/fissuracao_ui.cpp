// "Fissuração": the crack list, its two views and the bar correction run in the core; the
// results group is shown once a list is computed.
#include "app/controles.h"
#include "app/ponte.h"
#include "cadeia/verificacoes.h"
#include "checks/verificacoes.h"

namespace vantora::ui {

void BTN_FissCompletaClick() {
    rodar(&ReacaoFissCompleta);
}
void BTN_FissErrosClick() {
    rodar(&ReacaoFissErros);
}

void BTN_FissuracaoClick() {
    if (rodar(Passo::Fissuracao, &PassoFissuracao)) widget(QStringLiteral("GRB_Resultados"))->show();
}

void BTN_CorrigirFissClick() {
    rodar(&ReacaoCorrigirFissura);
}

}  // namespace vantora::ui
