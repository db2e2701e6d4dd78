#include "flexure/dimensionamento.h"

#include <cmath>

#include "reinforcement/camadas.h"

namespace vantora {

tDimensionamento Dimensionar(ProjectState& st, const tCamadas& camadas, const tProtensaoDim& pr,
                             std::vector<tPontoLN>& pontos) {
    std::optional<tEntradaLN> ultima;
    try {
        const tDimensionamento dm = Dimensionar(st, camadas, pr, ultima);
        if (ultima) pontos = PontosLN(*ultima);
        return dm;
    } catch (...) {
        if (ultima) pontos = PontosLN(*ultima);
        throw;
    }
}

tDimensionamento Dimensionar(ProjectState& st, const tCamadas& camadas, const tProtensaoDim& pr,
                             std::optional<tEntradaLN>& ultima) {
    const tParametros& p = st.Parametros;
    tDimensionamento dm;
    const auto ativa = AreaAtivaCamadas(camadas);
    dm.apInf = ativa.first;
    dm.apSup = ativa.second;
    dm.asInf = AreaPassivaCamadas(camadas).first;
    dm.ei = ExcentricidadeAtivaInf(camadas, st.YcgSimples()) / 100;
    dm.es = ExcentricidadeAtivaSup(camadas, st.YcgSimples()) / 100;

    dm.sigmaPiI = pr.tensaoIniI / 10;
    dm.sigmaPiS = pr.tensaoIniS / 10;
    dm.sigmaPinfI = (1 - pr.perdaFinI / 100) * dm.sigmaPiI;
    dm.sigmaP0I = (1 - pr.perdaIniI / 100) * dm.sigmaPiI;
    dm.sigmaPinfS = (1 - pr.perdaFinS / 100) * dm.sigmaPiS;

    tAlturasUteis au = AlturasUteis(camadas, st.AlturaComposta, dm.sigmaPinfI, dm.sigmaPinfS);
    Real sigmaPd = 0;
    for (int it = 1;; ++it) {
        dm.iteracoes = it;
        tSolucaoLN ln = LinhaNeutraELU(st.Concretos, st.MdMeioVao, au.d, p.EDxd, false);
        ultima = tEntradaLN{st.Concretos, st.MdMeioVao, au.d, p.EDxd};
        dm.falha = ln.falha;
        if (ln.falha == tFalhaLN::LNAcimaLimite || ln.falha == tFalhaLN::ProfundidadeExcessiva) return dm;
        st.ResultadoLN = ln.resultado;
        if (!ln.ok()) return dm;

        // Total strain of the bottom strands: pre-strain + decompression + bending (‰).
        const Real eps1 = DeformacaoPrevia(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, dm.sigmaPinfI);
        // Area of the simple section with the inertia of the composite one.
        const Real eps2 = DeformacaoDescompressao(dm.apInf * dm.sigmaP0I, dm.ei, st.AreaSimples,
                                                  st.InerciaComposta, pr.eciJ);
        const Real eps = st.ResultadoLN.epsP + eps1 + eps2;
        sigmaPd = TensaoAtiva(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, eps) / 10;
        au = AlturasUteis(camadas, st.AlturaComposta, sigmaPd, dm.sigmaPinfS);
        if (std::fabs(st.ResultadoLN.d - au.d) <= 0.001L) break;
        if (it == kMaxIteracoesD) {
            dm.naoConvergiu = true;
            return dm;
        }
    }
    dm.d = au.d;
    dm.dLinha = au.dLinha;
    dm.sigmaPd = sigmaPd;
    dm.apSol = ApNecessaria(st.ResultadoLN, dm.d, sigmaPd);
    st.ResultadoLN.apSol = dm.apSol;
    dm.fres = ForcaResistente(camadas, p.EDGamaS, sigmaPd);
    dm.fsol = Div(st.MdMeioVao, dm.d * st.ResultadoLN.relZ);

    // The placed steel's own equilibrium: the same pre-strain and decompression strain, the
    // bending strain of the block that balances what the placed layers then carry.
    const Real eps1 = DeformacaoPrevia(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, dm.sigmaPinfI);
    const Real eps2 =
        DeformacaoDescompressao(dm.apInf * dm.sigmaP0I, dm.ei, st.AreaSimples, st.InerciaComposta, pr.eciJ);
    const auto sigmaP = [&](Real epsP) {
        return TensaoAtiva(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, epsP + eps1 + eps2) / 10;
    };
    dm.resistente = MomentoResistente(
        st.Concretos, dm.d, [&](Real epsP) { return ForcaResistente(camadas, p.EDGamaS, sigmaP(epsP)); });
    if (dm.resistente.equilibrio) {
        dm.epsTotalRd = dm.resistente.epsP + eps1 + eps2;
        dm.sigmaPRd = sigmaP(dm.resistente.epsP);
    }
    return dm;
}

std::array<tCondicaoAp, 7> CondicoesDim(const ProjectState& st, const tCamadas& camadas,
                                        const tDimensionamento& dm, Real perdaIniS) {
    const Real sigmaP0S = (1 - perdaIniS / 100) * dm.sigmaPiS;
    // Strand area of the last active layer (only multiplies ns) and the top strand count.
    Real As = 0, ns = 0;
    for (const tDados& c : camadas) {
        if (c.tipo != 1) continue;
        As = c.areaBarra;
        if (c.posicao == 2) ns += c.nBarras;
    }
    std::array<tCondicaoAp, 7> cond{};
    const Real lim[7] = {st.LimiteCompVazio,   st.LimiteTracaoVazio, 0,
                         st.LimiteTracaoComb1, st.LimiteTracaoComb2, st.LimiteTracaoComb1,
                         st.LimiteTracaoComb2};
    const Real psi[7] = {0, 0, 0, st.PsiComb1, st.PsiComb2, 0, 0};
    for (size_t k = 0; k < 7; ++k) {
        tCondicaoAp& x = cond[k];
        const bool vazio = k < 3;  // at transfer, after the initial losses
        x.As = As;
        x.ns = ns;
        x.sigmaI = vazio ? dm.sigmaP0I : dm.sigmaPinfI;
        x.sigmaS = vazio ? sigmaP0S : dm.sigmaPinfS;
        x.ei = dm.ei;
        x.es = dm.es;
        x.A = st.AreaSimples;
        x.WInf = st.WInfSimples;
        x.WcInf = st.WInfComposta;
        x.WSup = st.WSupSimples;
        x.WcSup = st.WSupComposta;
        x.M1 = vazio ? st.MomPP[5] : st.MomG1[5];
        x.M2 = vazio ? 0 : st.MomG2[5];
        x.Mq = (k == 3 || k == 4) ? st.MomQmax[5] : 0;
        x.psi = psi[k];
        x.sigmaLim = lim[k];
    }
    return cond;
}

}  // namespace vantora
