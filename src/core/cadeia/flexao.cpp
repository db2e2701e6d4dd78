#include "cadeia/flexao.h"

#include <algorithm>

#include "cadeia/graficos.h"
#include "cadeia/validacao.h"
#include "flexure/dimensionamento.h"
#include "reinforcement/camadas.h"

namespace vantora {

bool PassoDimensionar(tModelo& m) {
    tTela& t = m.tela;
    ProjectState& st = m.st;
    const tCamadas& cam = m.Camadas();
    m.resultados.flexao = {};
    if (!ValidarCamadas(t, cam, m.legendas, st, m.tipoSecao)) return false;
    // The initial stresses of the strands there are: the design divides the force by them.
    const auto areas = AreaAtivaCamadas(cam);
    if (areas.first > 0 && !ExigirPositivo(t, Campo::EDB_TensaoIniI)) return false;
    if (areas.second > 0 && !ExigirPositivo(t, Campo::EDB_TensaoIniS)) return false;

    // Prestress data, in the order the design needs them.
    tProtensaoDim pr;
    pr.eciJ = t.Num(Campo::FRM_DatasCoef_EDB_DEciPerda);
    pr.tensaoIniI = t.Num(Campo::EDB_TensaoIniI);
    pr.tensaoIniS = t.Num(Campo::EDB_TensaoIniS);
    pr.perdaFinI = t.Num(Campo::EDB_PerdaFinI);
    pr.perdaIniI = t.Num(Campo::EDB_PerdaIniI);
    pr.perdaFinS = t.Num(Campo::EDB_PerdaFinS);

    // Iteration on d; the trials of the last solver run go to the M x LN chart.
    std::optional<tEntradaLN> ultima;
    tDimensionamento dm;
    try {
        dm = Dimensionar(st, cam, pr, ultima);
    } catch (...) {
        EscreverPontosLN(t, ultima);
        throw;
    }
    EscreverPontosLN(t, ultima);
    if (dm.falha != tFalhaLN::Nenhuma) {
        t.Mensagem(MensagemFalhaLN(dm.falha));
        return false;
    }
    if (dm.naoConvergiu) {
        t.Mensagem(kMsgNaoConvergiu);
        return false;
    }

    st.DReal = dm.d;
    st.DLinhaReal = dm.dLinha;
    const std::string g = "SGR_Dimens";
    t.EscreverNumero(g, 3, 1, dm.apSol, &Fmt2);
    t.EscreverNumero(g, 3, 2, dm.d, &Fmt2);
    t.EscreverNumero(g, 3, 3, dm.dLinha, &Fmt2);
    t.EscreverNumero(g, 1, 5, dm.apInf, &Fmt2);
    t.EscreverNumero(g, 1, 6, dm.asInf, &Fmt2);
    t.EscreverNumero(g, 3, 5, dm.fres, &FormatarInteiro);
    t.EscreverNumero(g, 3, 6, dm.fsol, &FormatarInteiro);
    tRegistroFlexao& reg = m.resultados.flexao;
    reg.dimensionamento = dm;
    reg.Md_kNm = st.MdMeioVao;
    reg.xdLimite = st.Parametros.EDxd;
    reg.linhaNeutra = st.ResultadoLN;
    // The block of the precast concrete as the pre-dimensioning set it (the design reads it from
    // there), the steel as the dialog holds it now.
    const tConcreto& preMoldado = st.Concretos[2];
    reg.alfaC = preMoldado.alfaC;
    reg.lambda = preMoldado.lambda;
    reg.gamaC = preMoldado.gamaC;
    reg.fck_MPa = preMoldado.fck;
    // The pre-dimensioning refuses γc ≤ 0; a model that skipped it shows no fcd rather than fail here.
    reg.fcd_MPa = preMoldado.gamaC != 0 ? preMoldado.fck / preMoldado.gamaC : 0;
    reg.gamaS = st.Parametros.EDGamaS;
    reg.fpyd_MPa = st.Parametros.EDFpyd;
    reg.completo = true;

    // Interval chart with the placed strands.
    const Real perdaIniS = t.Num(Campo::EDB_PerdaIniS);
    const Real linhaMax = std::max(dm.apSol, dm.apInf);
    const tGraficoAp intervalos = IntervalosAp(CondicoesDim(st, cam, dm, perdaIniS), linhaMax);
    for (int i = 0; i < intervalos.mensagensExcentricidadeInferior; ++i)
        t.Mensagem(kMsgExcentricidadeInferior);
    if (intervalos.excentricidadeAlta) t.Mensagem(kMsgExcentricidadeAlta);
    EscreverGraficoAp(t, intervalos, dm.apSol, &dm.apInf);
    return true;
}

}  // namespace vantora
