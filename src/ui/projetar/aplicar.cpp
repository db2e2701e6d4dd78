#include "projetar/aplicar.h"

#include <string>
#include <vector>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "flexure/flexao.h"
#include "reinforcement/armadura.h"
#include "section/secao.h"

namespace vantora::ui {

void aplicarProjetoNaJanela(const tOpcoesProjeto& o, const tProjetoArmadura& p) {
    tModelo& m = app().modelo;
    carregarTela(m);
    const int32_t desenhos = m.st.DesenhosSecao;
    AplicarProjeto(m, o, p);
    mostrarCadeiaNaJanela(desenhos);
}

namespace {
void mostrarResultados() {
    widget(QStringLiteral("GRB_Resultados"))->show();
}
}  // namespace

void mostrarCadeiaNaJanela(int32_t desenhosAntes) {
    App& a = app();
    tModelo& m = a.modelo;
    std::vector<std::string> mensagens;
    mensagens.swap(m.tela.mensagens);
    // The debonding ticks put on the controls enable their fields and the next tick (their
    // toggle handler), as a user's click would.
    aplicarTela(m.tela);
    mostrarLegendas();
    mostrarCatalogo();
    // What the step handlers do to the view after their step.
    ajustarGradesGeometria();
    if (m.st.DesenhosSecao != desenhosAntes)
        DesenharSecaoCompleta();
    else
        RedesenharSecao();
    a.graficoMLN->ajustarEixos();
    // A page not built yet does this when it is built.
    if (objetoFeito(QStringLiteral("CHA_Grafico")))
        ajustarEixoAp();
    else
        a.principal->aoConstruir(&ajustarEixoAp);
    // The grids' colours follow the new values (the stress limits, the verdicts).
    for (StringGrid* g : a.principal->findChildren<StringGrid*>()) g->viewport()->update();
    const bool fissuracao =
        m.estados[static_cast<std::size_t>(Passo::Fissuracao)].situacao == SituacaoPasso::Completo;
    if (auto* resultados = qobject_cast<QWidget*>(objetoFeito(QStringLiteral("GRB_Resultados")))) {
        if (fissuracao) resultados->show();
        resultados->update();
    } else if (fissuracao) {
        a.principal->aoConstruir(&mostrarResultados);
    }
    for (const std::string& t : mensagens) mensagem(qs(t));
    atualizarResumo();
}

}  // namespace vantora::ui
