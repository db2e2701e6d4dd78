// "Fissuração": crack widths of the bottom bars at mid-span, the two lists and the
// correction of a bar's concrete rectangle.
#include <QPlainTextEdit>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "checks/coleta.h"
#include "checks/fissuracao.h"
#include "checks/verificacoes.h"
#include "losses/estadio2.h"
#include "reinforcement/armadura.h"
#include "reinforcement/camadas.h"

namespace vantora::ui {

namespace {

void escreverLista(bool somenteErros) {
    QPlainTextEdit* m = memo(QStringLiteral("MMO_Fissura"));
    m->clear();
    for (const std::string& l : LinhasFissuras(app().st.Fissuras, app().st.Parametros.Wk, somenteErros))
        m->appendPlainText(qs(l));
}

}  // namespace

void BTN_FissCompletaClick() {
    escreverLista(false);
}
void BTN_FissErrosClick() {
    escreverLista(true);
}

void BTN_FissuracaoClick() {
    ProjectState& st = app().st;
    lerCordoalhasAtualizandoArea();
    const Real d = lerCelulaDimens(3, 2) * 100;   // cm
    const Real dl = lerCelulaDimens(3, 3) * 100;  // cm
    const Real Lpi = lerNum(QStringLiteral("EDB_LRegularizacaoI"));
    const Real Lps = lerNum(QStringLiteral("EDB_LRegularizacaoS"));
    const Real sigmaI = lerNum(QStringLiteral("EDB_TensaoIniI"));
    const Real sigmaS = lerNum(QStringLiteral("EDB_TensaoIniS"));
    const Real eta1 = lerNum(QStringLiteral("EDB_Eta1"));
    const Real psi1 = lerNum(QStringLiteral("EDB_psi1"));
    const tGruposCordoalhas grupos = GruposCordoalhas(camadas(), lerIsoladas());
    const tMomentos sb = lerTensoesPosicoes(QStringLiteral("EDB_PTDifI"), sigmaI);
    const tMomentos stS = lerTensoesPosicoes(QStringLiteral("EDB_PTDifS"), sigmaS);
    const tForcasProtensao f = ForcasProtensao(grupos, sb, st.AreaBarra, Lpi, Lps, st.Vao, stS);

    const auto [apInf, apSup] = AreaAtivaCamadas(camadas());
    const auto [asInf, asSup] = AreaPassivaCamadas(camadas());
    const tEstadioII ii = LinhaNeutraEstadioII(st.Concretos, d, dl, apInf, apSup, asInf, asSup,
                                               st.Parametros.EDEp, st.Parametros.EDEs);
    if (!ii.encontrada) {
        // Without a cracked inertia there is no crack width: the previous list stays.
        mensagem(qs(MsgSemLinhaNeutra));
        return;
    }

    tEntradaFissuras e;
    e.Pinf = f.Nb[5];
    e.Psup = f.Nt[5];
    e.AreaSimples = st.AreaSimples;
    e.e = ExcentricidadeAtivaInf(camadas(), st.YcgSimples()) / 100;
    e.InerciaSimples = st.InerciaSimples;
    e.InerciaII = ii.III;
    e.XII = ii.x;
    e.AlturaComposta = st.AlturaComposta;
    e.EtaAtiva = eta1;
    e.EtaPassiva = st.Parametros.EtaS;
    e.Ep = st.Parametros.EDEp;
    e.Es = st.Parametros.EDEs;
    e.Ecs = st.Datas.DEcsPerda;
    e.LarguraInfCm = st.LarguraInfCm;
    e.Fck = st.Fck;
    // Frequent combination at mid-span: permanent loads and ψ1 times the variable load.
    e.Mfreq = st.MomLaje[5] + st.MomPP[5] + st.MomCapa[5] + st.MomParede[5] + st.MomRevest[5] +
              psi1 * st.MomQmax[5];
    st.Fissuras = CalcularFissuras(camadas(), e);

    BTN_FissErrosClick();
    widget(QStringLiteral("GRB_Resultados"))->show();
}

void BTN_CorrigirFissClick() {
    ProjectState& st = app().st;
    const int32_t indice = lerInt(QStringLiteral("EDB_indice"));
    const std::string aviso = MensagemCorrecaoFissura(st.Fissuras, indice, st.Parametros.Wk);
    if (!aviso.empty()) {
        mensagem(qs(aviso));
        return;
    }
    tFissura barra = st.Fissuras[indice - 1];
    barra.a = lerNum(QStringLiteral("EDB_a"));
    barra.b = lerNum(QStringLiteral("EDB_b"));
    barra.c = lerNum(QStringLiteral("EDB_c"));
    barra.d = lerNum(QStringLiteral("EDB_d"));
    const Real eta1 = lerNum(QStringLiteral("EDB_Eta1"));
    // Stored only when the recomputation succeeds: a failed one leaves the bar whole.
    st.Fissuras[indice - 1] =
        RecalcularFissura(barra, st.Parametros.EDEs, st.Parametros.EDEp, st.Parametros.EtaS, eta1);
    BTN_FissErrosClick();
}

}  // namespace vantora::ui
