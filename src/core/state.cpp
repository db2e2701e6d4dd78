#include "state.h"

namespace vantora {

tParametros ParametrosPadrao() {
    tParametros p;
    p.EDTVazio = 1.2L;
    p.EDCVazio = 0.7L;
    p.EDTFiss = 1.0L;
    p.EDTDesc = 0.0L;
    p.EDCServ = 0.7L;
    p.EDAlfaE = 1.0L;
    p.EDSecaoForma = 1.5L;
    p.EDSecaoForma2 = 1.2L;
    p.EDGamaS = 1.15L;
    p.EDGamaF = 0.9L;
    p.EDxd = 0.45L;
    p.EDAlfaC = 0.85L;
    p.EDLambida = 0.8L;
    p.EDGamaC = 1.4L;
    p.EDAlfaCIL = 0.85L;
    p.EDLambidaIL = 0.8L;
    p.EDGamaCIL = 1.4L;
    p.EDFpyd = 1460;
    p.EDEpsyd = 0.73L;
    p.EDFptd = 1626;
    p.EDEpsu = 3.5L;
    p.EDEp = 200000;
    p.EDEs = 210000;
    p.Fid = 0.4L;
    p.EtaS = 2.25L;
    p.Wk = 0.2L;
    p.EDLimFle = 250;
    p.TInf = 10000;
    p.R = {0, 0.5L, 0.6L, 0.7L, 0.8L};
    p.PsiMil = {0, 0.0L, 1.3L, 2.5L, 3.5L};
    p.Alfa = {0, 1, 2, 3};
    p.S = {0, 0.38L, 0.25L, 0.20L};
    p.Fc = {0, 1.433L, 1.267L, 1.208L};
    p.RoMin = 0.2L;
    p.RoMax = 0.5L;
    p.BetaSMin = 0.0L;
    p.BetaSMax = 0.9L;
    p.BetaCMin = 0.3L;
    p.BetaCMax = 0.6L;
    return p;
}

tDatasCoef DatasCoefPadrao() {
    tDatasCoef d;
    d.MPP = d.MLaje = d.MCapa = d.MParede = d.MRevest = d.MAcid = 1.4L;
    d.DProt = 1;
    d.DPP = 1;
    d.DLaje = 15;
    d.DCapa = 30;
    d.DParede = 45;
    d.DRevest = 60;
    d.DAcid = 75;
    d.DPerda = 75;
    return d;
}

void ProjectState::AplicarValoresIniciais() {
    ContLinhaAp = 1;
    ContLinhaAs = 1;
    Parametros = ParametrosPadrao();
    Datas = DatasCoefPadrao();
}

}  // namespace vantora
