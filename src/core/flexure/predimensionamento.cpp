/*
 * Computes the pre-dimensioning data of the prestressing steel at mid-span: the section moments of
 * uniform loads, the concrete material fields, the environmental-class requirements and stress
 * limits, the seven fibre-stress conditions with their admissible Ap intervals, and the
 * ultimate-limit-state area. CondicoesPreDim reads the section properties and moments from
 * ProjectState and feeds IntervalosAp. ClasseAmbiental stores −infinity for class I, so
 * TemLimiteTracao and the chart treat that class as unlimited. PreDimensionamentoELU writes
 * ResultadoLN, SigmaPd and ResultadoLN.apSol back into the state.
 */
#include "flexure/predimensionamento.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantora {

tMomentos MomentosSecoes(Real q, Real L) {
    tMomentos M{};
    for (int i = 1; i <= 5; ++i) {
        // x runs from 0.1L to 0.5L; e.g. L = 10 and q = 2 give, at i = 5, x = 5 and M = 1·(50 −
        // 25) = 25, the mid-span value qL²/8.
        const Real x = i * L / 10;
        M[static_cast<size_t>(i)] = Finito(q / 2 * (x * L - x * x));
    }
    return M;
}

void PreencherMateriaisConcretos(std::array<tConcreto, 4>& c, const tParametros& p, const tDatasCoef& datas,
                                 Real fck, Real fckCapa) {
    for (size_t i = 0; i < 4; ++i) {
        // The array order matters: indexes 0 and 1 are the cast-in-place parts and take the "IL"
        // factors, while 2 and 3 are precast.
        const bool inLoco = i < 2;
        c[i].fck = inLoco ? fckCapa : fck;
        c[i].alfaC = inLoco ? p.EDAlfaCIL : p.EDAlfaC;
        c[i].lambda = inLoco ? p.EDLambidaIL : p.EDLambida;
        c[i].gamaC = inLoco ? p.EDGamaCIL : p.EDGamaC;
        c[i].ecs = inLoco ? datas.DEcsPerda1 : datas.DEcsPerda;
    }
}

Real ResistenciaTracaoLimite(Real fck) {
    // For example, fck = 27 gives 27^(2/3) = 9 and a limit of −2.7.
    return -0.3L * Pot(fck, 2.0L / 3.0L);
}

Real MomentoCalculoMeioVao(const tDatasCoef& f, const tMomentos& pp, const tMomentos& laje,
                           const tMomentos& capa, const tMomentos& parede, const tMomentos& revest,
                           const tMomentos& qmax) {
    // Only index 5, which is x = L/2 in MomentosSecoes, enters the sum.
    return Finito(f.MPP * pp[5] + f.MLaje * laje[5] + f.MCapa * capa[5] + f.MParede * parede[5] +
                  f.MRevest * revest[5] + f.MAcid * qmax[5]);
}

bool TemLimiteTracao(Real limite) {
    return std::isfinite(limite);
}

std::string TextoLimiteTracao(Real limite) {
    if (!TemLimiteTracao(limite)) return "Limite de tração: não se aplica (ELS-W)";
    return "Limite de tração: " + Fmt0(limite) + " kN/m2";
}

std::string TextoLimiteCompressao(Real limite) {
    return "Limite de compressão: " + Fmt0(limite) + " kN/m2";
}

tClasseAmbiental ClasseAmbiental(int32_t indice, Real psi1, Real psi2, Real psi3, Real EDTFiss, Real EDTDesc,
                                 Real fctm) {
    tClasseAmbiental c;
    c.psiComb1 = psi1;
    // fctm arrives negative, so both limits are negative tensions; e.g. EDTFiss = 1.2 and fctm =
    // −2.9 MPa give −3480 kN/m².
    const Real fissuracao = EDTFiss * fctm * 1000;     // ELS-F, kN/m²
    const Real descompressao = EDTDesc * fctm * 1000;  // ELS-D, kN/m²
    switch (indice) {
        case 0:
            // Partial prestress: the service limit state is the crack width (ELS-W), checked
            // by the cracking calculation; NBR 6118 Table 13.4 sets no tension stress limit.
            c.memo = {"- Protensão Parcial", "- ELS-W <= 0,2 mm - Frequente", "- a/c <= 0,60",
                      "- Concreto >= C25", "- Cobrimento >= 30 mm"};
            c.psiComb2 = 0;
            // With −infinity, every finite stress lies above the limit, and IntervalosAp skips the
            // condition through TemLimiteTracao.
            c.limiteTracaoComb1 = -std::numeric_limits<Real>::infinity();
            c.limiteTracaoComb2 = -std::numeric_limits<Real>::infinity();
            c.temLimiteTracao = false;
            c.combinacao13 = "- ELS-W - Combinação frequente";
            c.combinacao24 = "- Classe I: sem limite de tração";
            c.titulosServico = {"ELS-W,Qmáx: s/ limite", "Comb.2,Qmáx: s/ limite", "ELS-W,Qmín: s/ limite",
                                "Comb.2,Qmín: s/ limite"};
            break;
        case 1:
            c.memo = {"- Protensão Limitada", "- ELS-D - Q. Perm.", "- ELS-F - Frequente",
                      "- a/c <= 0,55",        "- Concreto >= C30",  "- Cobrimento >= 35 mm"};
            c.psiComb2 = psi2;
            c.limiteTracaoComb1 = fissuracao;
            c.limiteTracaoComb2 = descompressao;
            c.combinacao13 = "- ELS-F - Combinação frequente";
            c.combinacao24 = "- ELS-D - Combinação quase permanente";
            c.titulosServico = {"ELS-F,Qmáx", "ELS-D,Qmáx", "ELS-F,Qmín", "ELS-D,Qmín"};
            break;
        default: {
            // Index 2, and any index outside 0..3, lands here; only 3 selects the stricter
            // class-IV items.
            const bool iv = indice == 3;
            c.memo = {"- Protensão Completa",
                      "- ELS-D - Frequente",
                      "- ELS-F - Rara",
                      iv ? "- a/c <= 0,45" : "- a/c <= 0,50",
                      iv ? "- Concreto >= C40" : "- Concreto >= C35",
                      iv ? "- Cobrimento >= 55 mm" : "- Cobrimento >= 45 mm"};
            c.psiComb2 = psi3;
            c.limiteTracaoComb1 = descompressao;
            c.limiteTracaoComb2 = fissuracao;
            c.combinacao13 = "- ELS-D - Combinação frequente";
            c.combinacao24 = "- ELS-F - Combinação rara";
            c.titulosServico = {"ELS-D,Qmáx", "ELS-F,Qmáx", "ELS-D,Qmín", "ELS-F,Qmín"};
            break;
        }
    }
    // Built after the switch, so each text follows the limits the class just stored, including the
    // no-limit wording for class I.
    c.tracao13 = TextoLimiteTracao(c.limiteTracaoComb1);
    c.tracao24 = TextoLimiteTracao(c.limiteTracaoComb2);
    return c;
}

tLimitesTensao LimitesTensao(const tParametros& p, Real fckj, Real fctmj, Real fck) {
    tLimitesTensao l;
    // Transfer limits use the strengths at the transfer age (fckj, fctmj) and the service limit
    // uses fck; MPa·1000 gives kN/m².
    l.compVazio = p.EDCVazio * fckj * 1000;
    l.tracaoVazio = p.EDTVazio * fctmj * 1000;
    l.compServico = p.EDCServ * fck * 1000;
    return l;
}

tGraficoAp IntervalosAp(const std::array<tCondicaoAp, 7>& c, Real linhaMax) {
    tGraficoAp g;
    for (size_t k = 0; k < 7; ++k) {
        const tCondicaoAp& x = c[k];
        tFaixaAp& f = g.faixas[k];
        // No bounds are computed here; the segment is set after the loop, once the right end of
        // the chart is known.
        if (!TemLimiteTracao(x.sigmaLim)) {
            f.semLimite = true;
            f.supCalculado = false;
            continue;
        }
        f.inf = LimiteApInf(x.As, x.sigmaI, x.ns, x.sigmaS, x.ei, x.es, x.A, x.WInf, x.WcInf, x.M1, x.M2,
                            x.Mq, x.psi, x.sigmaLim);
        const auto sup = LimiteApSup(x.As, x.sigmaI, x.ns, x.sigmaS, x.ei, x.es, x.A, x.WSup, x.WcSup, x.M1,
                                     x.M2, x.Mq, x.psi, x.sigmaLim);
        if (sup) {
            f.sup = *sup;
        } else {
            // ei on the kern point: the top fibre stress does not depend on Ap, so only the
            // bottom bound limits this condition.
            f.supCalculado = false;
            f.sup = f.inf;
            ++g.mensagensExcentricidadeInferior;
        }
        if (f.sup.tipo == 0) g.excentricidadeAlta = true;
        f.intervalo = IntervaloAp(f.inf, f.sup);
    }
    // A condition without a limit admits every Ap: draw it across the whole chart.
    Real fim = linhaMax;
    for (const tFaixaAp& f : g.faixas)
        if (!f.semLimite) fim = std::max({fim, f.intervalo.inicio, f.intervalo.fim});
    if (fim <= 0) fim = 1;
    for (tFaixaAp& f : g.faixas)
        if (f.semLimite) f.intervalo = {0, fim};
    return g;
}

std::array<tCondicaoAp, 7> CondicoesPreDim(const ProjectState& st) {
    // As, ns, sigmaS and es stay 0 from value-initialization, so no passive or top steel enters
    // these conditions.
    std::array<tCondicaoAp, 7> c{};
    const Real ep = st.YcgSimples() - 0.04L;  // strand centroid 4 cm above the bottom
    // Indexes 0–2 are transfer conditions and 3–6 service ones; condition 2 is checked against a
    // zero stress limit.
    const Real sigma[7] = {140, 140, 140, 110.5L, 110.5L, 110.5L, 110.5L};
    const Real lim[7] = {st.LimiteCompVazio,   st.LimiteTracaoVazio, 0,
                         st.LimiteTracaoComb1, st.LimiteTracaoComb2, st.LimiteTracaoComb1,
                         st.LimiteTracaoComb2};
    // Only conditions 3 and 4 (Qmax) carry the variable moment, scaled by the class's ψ; 5 and 6
    // have Mq = 0.
    const Real psi[7] = {0, 0, 0, st.PsiComb1, st.PsiComb2, 0, 0};
    for (size_t k = 0; k < 7; ++k) {
        tCondicaoAp& x = c[k];
        x.sigmaI = sigma[k];
        x.ei = ep;
        x.A = st.AreaSimples;
        x.WInf = st.WInfSimples;
        x.WcInf = st.WInfComposta;
        x.WSup = st.WSupSimples;
        x.WcSup = st.WSupComposta;
        const bool vazio = k < 3;
        // At transfer only the self-weight acts; in service M1 is the G1 moment and M2 adds G2.
        x.M1 = vazio ? st.MomPP[5] : st.MomG1[5];
        x.M2 = vazio ? 0 : st.MomG2[5];
        x.Mq = (k == 3 || k == 4) ? st.MomQmax[5] : 0;
        x.psi = psi[k];
        x.sigmaLim = lim[k];
    }
    return c;
}

tPreDimELU PreDimensionamentoELU(ProjectState& st, std::vector<tPontoLN>& pontos) {
    std::optional<tEntradaLN> ultima;
    try {
        // ultima is set only after the solver returns, so if the solver itself throws, pontos
        // keeps its old contents; a later throw still delivers the trials before the rethrow.
        const tPreDimELU r = PreDimensionamentoELU(st, ultima);
        if (ultima) pontos = PontosLN(*ultima);
        return r;
    } catch (...) {
        if (ultima) pontos = PontosLN(*ultima);
        throw;
    }
}

tPreDimELU PreDimensionamentoELU(ProjectState& st, std::optional<tEntradaLN>& ultima) {
    const tParametros& p = st.Parametros;
    tPreDimELU r;
    r.d = st.AlturaComposta - 0.04L;  // strand centroid 4 cm above the bottom
    // Assumed effective stress: 75 % of the initial limit (about 25 % of losses), kN/cm².
    const Real sigmaPi = TensaoInicialLimite(p.EDGamaS * p.EDFptd, p.EDGamaS * p.EDFpyd);
    // Dividing by 10 turns MPa into kN/cm²; e.g. σpi = 1400 MPa gives 0.75·1400/10 = 105 kN/cm².
    r.sigmaPinf = 0.75L * sigmaPi / 10;

    tSolucaoLN ln = LinhaNeutraELU(st.Concretos, st.MdMeioVao, r.d, p.EDxd, false);
    ultima = tEntradaLN{st.Concretos, st.MdMeioVao, r.d, p.EDxd};
    r.falha = ln.falha;
    // These two failures return before st.ResultadoLN is touched; any other failure still stores
    // the solver result first.
    if (ln.falha == tFalhaLN::LNAcimaLimite || ln.falha == tFalhaLN::ProfundidadeExcessiva) return r;
    st.ResultadoLN = ln.resultado;
    // The steel stress and area are computed only when the solver reported no failure.
    if (!r.ok()) return r;

    const Real epsPrevia = DeformacaoPrevia(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, r.sigmaPinf);
    // The ultimate strain adds the strain of the assumed effective stress to the strand strain
    // epsP from the solver; the resulting stress is again divided by 10 into kN/cm².
    const Real eps = epsPrevia + st.ResultadoLN.epsP;
    r.sigmaPd = TensaoAtiva(p.EDFpyd, p.EDEpsyd, p.EDFptd, p.EDEpsu, p.EDEp, eps) / 10;
    st.SigmaPd = r.sigmaPd;
    // ApNecessaria reads the ResultadoLN just stored, and apSol is written back into that same
    // result afterwards.
    r.ap = ApNecessaria(st.ResultadoLN, r.d, r.sigmaPd);
    st.ResultadoLN.apSol = r.ap;
    return r;
}

}  // namespace vantora
