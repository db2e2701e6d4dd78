// "Flecha": mid-span deflections by load age, with creep, against span / Lim.
#include "app/app.h"
#include "app/controles.h"
#include "checks/flecha.h"
#include "checks/verificacoes.h"
#include "flexure/forcas.h"
#include "reinforcement/armadura.h"
#include "reinforcement/camadas.h"

namespace vantora::ui {

void BTN_CalcFlechaClick() {
    const ProjectState& st = app().st;
    StringGrid* g = grid(QStringLiteral("SGR_Flecha"));
    // A run that fails shows no numbers of an earlier run beside its inputs.
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 3; ++c) g->setCell(c, r, QString());
    g->setCell(3, 9, QString());

    const tCordoalhas cord = ContarCordoalhas(camadas());
    tEntradaFlecha e;
    e.nb = cord.nb;
    e.nt = cord.nt;
    e.AreaBarra = cord.areaBarra;
    for (int k = 1; k <= 4; ++k) e.S[k] = lerNum(QStringLiteral("EDB_S%1").arg(k));
    e.Psi2 = lerNum(QStringLiteral("EDB_psi2"));
    e.SigmaIniInf = lerNum(QStringLiteral("EDB_TensaoIniI"));
    e.SigmaIniSup = lerNum(QStringLiteral("EDB_TensaoIniS"));
    e.eb = ExcentricidadeAtivaInf(camadas(), st.YcgSimples()) / 100;
    e.et = ExcentricidadeAtivaSup(camadas(), st.YcgSimples()) / 100;
    e.Lpi = lerNum(QStringLiteral("EDB_LRegularizacaoI"));
    e.Lps = lerNum(QStringLiteral("EDB_LRegularizacaoS"));
    const char* idades[7] = {"PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"};
    for (int i = 0; i < 7; ++i) e.Inercia[i] = lerNum(QStringLiteral("EDB_Im") + QLatin1String(idades[i]));
    e.Fluencia[0] = lerNum(QStringLiteral("EDB_FluProt"));
    for (int i = 0; i < 7; ++i)
        e.Fluencia[i + 1] = lerNum(QStringLiteral("EDB_Flu") + QLatin1String(idades[i]));
    e.PerdaProtInf = lerNum(QStringLiteral("EDB_DPprotI"));
    e.PerdaProtSup = lerNum(QStringLiteral("EDB_DPprotS"));
    for (int k = 1; k <= 5; ++k) e.PerdaTotalInf[k] = lerNum(QStringLiteral("EDB_PTDifI%1").arg(k));
    e.PerdaTotalSup1 = lerNum(QStringLiteral("EDB_PTDifS1"));
    e.Vao = st.Vao;
    e.CargaPP = st.CargaPP;
    e.CargaLaje = st.CargaLaje;
    e.CargaCapa = st.CargaCapa;
    e.CargaParede = st.CargaParede;
    e.CargaRevest = st.CargaRevest;
    e.CargaQmax = st.CargaQmax;
    const tDatasCoef& dt = st.Datas;
    e.Ecs = {dt.DEcsPP, dt.DEcsLaje, dt.DEcsCapa, dt.DEcsParede, dt.DEcsRevest, dt.DEcsAcid, dt.DEcsPerda};
    e.Ajuste = check(QStringLiteral("FRM_EdDados.CBX_AjusteFlecha"))->isChecked();
    e.LimFlecha = st.Parametros.EDLimFle;

    const tResultadoFlecha r = CalcularFlechas(e);
    for (int i = 0; i < 8; ++i) {
        g->setCell(1, i + 1, qs(Fmt1(r.linhas[i].imediata)));
        g->setCell(2, i + 1, qs(Fmt1(r.linhas[i].fluencia)));
        g->setCell(3, i + 1, qs(Fmt1(r.linhas[i].soma)));
    }
    g->setCell(3, 9, qs(Fmt1(r.norma)));
}

}  // namespace vantora::ui
