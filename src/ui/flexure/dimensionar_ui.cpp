// "Dimensionar": ultimate-limit-state design of the mid-span section with the placed layers.
#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "flexure/dimensionamento.h"
#include "flexure/flexao.h"
#include "reinforcement/armadura.h"

namespace vantora::ui {

void BTN_DimensionarClick() {
    ProjectState& st = app().st;
    const tCamadas& cam = camadas();

    // Prestress data, in the order the design needs them.
    tProtensaoDim pr;
    pr.eciJ = LerNumero(ss(edit(QStringLiteral("FRM_DatasCoef.EDB_DEciPerda"))->text()));
    pr.tensaoIniI = lerNum(QStringLiteral("EDB_TensaoIniI"));
    pr.tensaoIniS = lerNum(QStringLiteral("EDB_TensaoIniS"));
    pr.perdaFinI = lerNum(QStringLiteral("EDB_PerdaFinI"));
    pr.perdaIniI = lerNum(QStringLiteral("EDB_PerdaIniI"));
    pr.perdaFinS = lerNum(QStringLiteral("EDB_PerdaFinS"));

    // Iteration on d; the trials of the last solver run go to the M x LN chart.
    std::vector<tPontoLN> pontos;
    tDimensionamento dm;
    try {
        dm = Dimensionar(st, cam, pr, pontos);
    } catch (...) {
        preencherPontosLN(pontos);
        throw;
    }
    preencherPontosLN(pontos);
    if (dm.falha != tFalhaLN::Nenhuma) {
        mensagem(qs(MensagemFalhaLN(dm.falha)));
        return;
    }
    if (dm.naoConvergiu) {
        mensagem(QString::fromUtf8(kMsgNaoConvergiu));
        return;
    }

    StringGrid* g = grid(QStringLiteral("SGR_Dimens"));
    g->setCell(3, 1, qs(Fmt2(dm.apSol)));
    g->setCell(3, 2, qs(Fmt2(dm.d)));
    g->setCell(3, 3, qs(Fmt2(dm.dLinha)));
    g->setCell(1, 5, qs(Fmt2(dm.apInf)));
    g->setCell(1, 6, qs(Fmt2(dm.asInf)));
    g->setCell(3, 5, qs(FormatarInteiro(dm.fres)));
    g->setCell(3, 6, qs(FormatarInteiro(dm.fsol)));

    // Interval chart with the placed strands.
    const Real perdaIniS = lerNum(QStringLiteral("EDB_PerdaIniS"));
    const Real linhaMax = std::max(dm.apSol, dm.apInf);
    const tGraficoAp intervalos = IntervalosAp(CondicoesDim(st, cam, dm, perdaIniS), linhaMax);
    for (int i = 0; i < intervalos.mensagensExcentricidadeInferior; ++i)
        mensagem(QString::fromUtf8(kMsgExcentricidadeInferior));
    if (intervalos.excentricidadeAlta) mensagem(QString::fromUtf8(kMsgExcentricidadeAlta));
    desenharGraficoAp(intervalos, dm.apSol, &dm.apInf);
}

}  // namespace vantora::ui
