#include "losses/calculo.h"

#include "reinforcement/camadas.h"

namespace vantora {

tMomentos DescontaPerda(const tMomentos& v, Real perda) {
    tMomentos r = v;
    for (int32_t k = 0; k <= 7; ++k) r[k] = v[k] - perda;
    return r;
}

tMomentos DescontaPerdas(const tMomentos& v, const tMomentos& perdas) {
    tMomentos r = v;
    for (int32_t k = 0; k <= 7; ++k) r[k] = v[k] - perdas[k];
    return r;
}

Real PerdaProgressiva(Real dSigmaC, Real dSigmaS, Real dSigmaR, Real psi, Real phi, Real ep, Real Ac, Real Ic,
                      Real Ap, Real alfaP) {
    const Real chi = -Ln(1 - psi);
    const Real eta = 1 + Div(ep * ep * Ac, Ic);
    const Real rhoP = Div(Ap, 10000 * Ac);
    return Div(dSigmaC + dSigmaS + chi * dSigmaR, 1 + chi + alfaP * (1 + 0.5L * phi) * eta * rhoP);
}

int32_t CordoalhasAderentes(Real x, Real L, int32_t nb, const std::array<int32_t, 4>& isoladas) {
    for (int32_t k = 1; k <= 4; ++k)
        if (x <= k * L / 10) return nb - isoladas[k - 1];
    if (x <= 5 * L / 10) return nb;
    return -1;
}

namespace {

inline const std::string MsgCimento = "Escolha o tipo de cimento no botão \"Datas e coeficientes\"";

// Creep coefficient φ(t, t0) of one concrete with the committed tables.
struct tFluencia {
    int32_t grupo;
    const tConcretoPerdas& c;
    const tParametros& par;
    Real operator()(Real t, Real t0) const {
        return CoefFluencia(grupo, c.cimento, par.Alfa, c.T, t0, t, c.U, c.Ac, c.uar, par.Fid, c.slump, par.S,
                            par.Fc);
    }
};

// The seven moments of the loads at one position: PP, Laje, Capa, Parede, Revest, Qmax, Qmin.
tMomentosCargas MomentosPosicao(const std::array<tMomentos, NumCargas>& m, int32_t k) {
    return {m[0][k], m[1][k], m[2][k], m[3][k], m[4][k], m[5][k], m[6][k]};
}

Real Porcento(Real perda, Real sigma) {
    return Div(perda, sigma) * 100;
}

}  // namespace

tResultadoPerdas CalcularPerdas(const tEntradaPerdas& e, const tAviso& aviso) {
    tResultadoPerdas r;
    const tParametros& par = e.par;
    const tDatasCoef& dt = e.datas;

    // 1-3. Strands, debonding and the bonded counts at the transfer sections. The counts
    // are defined up to mid-span only: a longer transfer length stops the run.
    r.cordoalhas = ContarCordoalhas(e.camadas);
    r.areaBarra = r.cordoalhas.haAtiva ? r.cordoalhas.areaBarra : e.areaBarraAnterior;
    r.grupos = GruposCordoalhas(e.camadas, e.isoladas);
    const int32_t nb = r.cordoalhas.nb, nt = r.cordoalhas.nt;
    for (int32_t k = 1; k <= 4; ++k) r.aderentes[k] = nb - e.isoladas[k - 1];
    r.aderentes[5] = nb;
    r.aderentes[6] = CordoalhasAderentes(e.Lpi, e.Vao, nb, e.isoladas);
    r.aderentes[7] = CordoalhasAderentes(e.Lps, e.Vao, nb, e.isoladas);
    if (r.aderentes[6] < 0 || r.aderentes[7] < 0) {
        aviso(MsgLpAlemMeioVao);
        return r;
    }

    // 4. Materials. A cement text outside the list has no coefficients.
    if (LinhaCimento(e.pre.cimento) == 0 || (e.il.Ac != 0 && LinhaCimento(e.il.cimento) == 0)) {
        aviso(MsgCimento);
        return r;
    }
    const tFluencia phiPre{GrupoResistencia(e.fck), e.pre, par};
    const tFluencia phiIL{GrupoResistencia(e.fckCapa), e.il, par};
    const Real fptk = par.EDGamaS * par.EDFptd;  // MPa
    const Real Ac = e.AreaSimples, Ic = e.InerciaSimples, Ic2 = e.InerciaComposta;

    // 5. Steel areas and initial stresses (σi,t = 1 without top strands keeps the
    // percentages finite; those results are not shown).
    const auto ap = AreaAtivaCamadas(e.camadas);
    const auto as = AreaPassivaCamadas(e.camadas);
    r.Apb = ap.first;
    r.Apt = ap.second;
    r.Asb = as.first;
    r.Ast = as.second;
    r.semSup = r.Apt == 0;
    r.sigmaIb = e.sigmaIb;
    r.sigmaIt = r.semSup ? 1 : e.sigmaItTexto;

    // 6. Moments of every load at the transfer sections.
    r.momentos = e.momentos;
    for (int32_t c = 0; c < NumCargas; ++c) {
        r.momentos[c][PosicaoLpi] = MomentoCargaUniforme(e.cargas[c], e.Vao, e.Lpi);
        r.momentos[c][PosicaoLps] = MomentoCargaUniforme(e.cargas[c], e.Vao, e.Lps);
    }
    const auto& M = r.momentos;

    // 7. Starting vectors and eccentricities (cm -> m).
    tMomentos sb, st, Tb{}, Tt{};
    sb.fill(r.sigmaIb);
    st.fill(r.sigmaIt);
    r.eb = ExcentricidadeAtivaInf(e.camadas, e.YcgSimples) / 100;
    r.et = ExcentricidadeAtivaSup(e.camadas, e.YcgSimples) / 100;
    r.eb2 = ExcentricidadeAtivaInf(e.camadas, e.YcgComposta) / 100;
    r.et2 = ExcentricidadeAtivaSup(e.camadas, e.YcgComposta) / 100;

    // 8. Anchorage seating, the same at every section.
    const tPerdaAncoragem anc = PerdaAncoragem(e.DeltaL, e.Lpista, e.EpAncoragem);
    if (anc.pistaNula) aviso(MsgPistaNula);
    r.ancoragem = anc.perda;
    sb = DescontaPerda(sb, r.ancoragem);
    st = DescontaPerda(st, r.ancoragem);
    for (int32_t k = 1; k <= 7; ++k) Tb[k] = Tt[k] = r.ancoragem;

    // 9. Relaxation on the bed, from tensioning to transfer (all sections alike).
    const int32_t tPP = dt.DPP;
    r.relIniB = CoefRelaxacao(0, tPP, sb[5], fptk, par.PsiMil, par.R) * sb[5];
    r.relIniT = CoefRelaxacao(0, tPP, st[5], fptk, par.PsiMil, par.R) * st[5];
    sb = DescontaPerda(sb, r.relIniB);
    st = DescontaPerda(st, r.relIniT);
    for (int32_t k = 1; k <= 7; ++k) {
        Tb[k] += r.relIniB;
        Tt[k] += r.relIniT;
    }

    // 10. Elastic shortening at transfer under the self-weight.
    {
        const tForcasProtensao f = ForcasProtensao(r.grupos, sb, r.areaBarra, e.Lpi, e.Lps, e.Vao, st);
        for (int32_t k = 1; k <= 7; ++k) {
            r.esB[k] = PerdaEncurtamentoInf(f.Nb[k], f.Nt[k], Ac, r.eb, r.et, Ic, e.alfaPi, M[0][k]);
            r.esT[k] = PerdaEncurtamentoSup(f.Nb[k], f.Nt[k], Ac, r.eb, r.et, Ic, e.alfaPi, M[0][k]);
        }
        sb = DescontaPerdas(sb, r.esB);
        st = DescontaPerdas(st, r.esT);
        for (int32_t k = 1; k <= 7; ++k) {
            Tb[k] += r.esB[k];
            Tt[k] += r.esT[k];
            r.totIniB[k] = Tb[k];
            r.totIniT[k] = Tt[k];
            r.pctImedB[k] = Porcento(Tb[k], r.sigmaIb);
            r.pctImedT[k] = Porcento(Tt[k], r.sigmaIt);
        }
    }
    r.sigmaB = sb;
    r.sigmaT = st;

    // 11. Shrinkage of the precast concrete from the age of the self-weight.
    const std::array<int32_t, 5> idades{dt.DLaje, dt.DCapa, dt.DParede, dt.DRevest, dt.DAcid};
    const std::array<Real, 5> eciIdades{dt.DEciLaje, dt.DEciCapa, dt.DEciParede, dt.DEciRevest, dt.DEciAcid};
    const Real EpFinal = par.EDEp;
    const auto& p = e.pre;
    std::array<Real, 5> idadeB{}, idadeT{};  // MPa at mid-span per load age
    for (int32_t j = 0; j < 5; ++j)
        idadeB[j] = idadeT[j] = PerdaRetracao(p.U, p.Ac, p.uar, p.slump, p.T, tPP, idades[j], EpFinal);
    const int32_t tInf = par.TInf;
    r.retracao = PerdaRetracao(p.U, p.Ac, p.uar, p.slump, p.T, tPP, tInf, EpFinal);
    for (int32_t k = 1; k <= 7; ++k) {
        Tb[k] += r.retracao;
        Tt[k] += r.retracao;
    }

    // 12. Final creep coefficients of the eight load ages. Loads from the topping's own
    // weight on act on both concretes, weighted by their areas.
    const Real acPre = e.pre.Ac, acIL = e.il.Ac;
    const int32_t tCapa = dt.DCapa;
    const std::array<int32_t, 4> idadesCompostas{dt.DParede, dt.DRevest, dt.DAcid, dt.DPerda};
    r.phi[0] = phiPre(tInf, dt.DProt);
    r.phi[1] = phiPre(tInf, tPP);
    r.phi[2] = phiPre(tInf, dt.DLaje);
    r.phi[3] = MediaPonderada(acPre, acIL, phiPre(tInf, tCapa), phiIL(tInf - tCapa, 1));
    for (int32_t i = 0; i < 4; ++i) {
        const int32_t ti = idadesCompostas[i];
        r.phi[4 + i] = MediaPonderada(acPre, acIL, phiPre(tInf, ti), phiIL(tInf - ti, ti - tCapa));
    }

    // 13. Creep loss per section with the forces after the immediate losses.
    const tForcasProtensao f = ForcasProtensao(r.grupos, sb, r.areaBarra, e.Lpi, e.Lps, e.Vao, st);
    for (int32_t k = 1; k <= 7; ++k) {
        const tMomentosCargas Mk = MomentosPosicao(M, k);
        r.fluB[k] =
            PerdaFluenciaInf(Mk, r.phi, f.Nb[k], f.Nt[k], Ac, r.eb, r.et, r.eb2, Ic, Ic2, e.psi2, e.alfaPf);
        r.fluT[k] =
            PerdaFluenciaSup(Mk, r.phi, f.Nb[k], f.Nt[k], Ac, r.eb, r.et, r.et2, Ic, Ic2, e.psi2, e.alfaPf);
        Tb[k] += r.fluB[k];
        Tt[k] += r.fluT[k];
    }

    // 14. Losses at mid-span from the age of the self-weight to each load age: shrinkage
    // (step 11), creep of the loads acting by then (the full variable load) and relaxation.
    for (int32_t j = 0; j < 5; ++j) {
        const int32_t tj = idades[j];
        tCoefFluencias phi{};
        phi[0] = phiPre(tj, dt.DProt);
        phi[1] = phiPre(tj, tPP);
        if (j >= 1) phi[2] = phiPre(tj, dt.DLaje);
        if (j >= 2) phi[3] = MediaPonderada(acPre, acIL, phiPre(tj, tCapa), phiIL(tj - tCapa, 1));
        if (j >= 3)
            phi[4] = MediaPonderada(acPre, acIL, phiPre(tj, dt.DParede),
                                    phiIL(tj - dt.DParede, dt.DParede - tCapa));
        if (j >= 4)
            phi[5] = MediaPonderada(acPre, acIL, phiPre(tj, dt.DRevest),
                                    phiIL(tj - dt.DRevest, dt.DRevest - tCapa));
        tMomentosCargas m{M[0][5], M[1][5], 0, 0, 0, 0, 0};
        if (j >= 1) m[2] = M[2][5];
        if (j >= 2) m[3] = M[3][5];
        if (j >= 3) m[4] = M[4][5];
        if (j >= 4) m[5] = M[5][5];
        const Real alfaP = Div(EpFinal, eciIdades[j]);
        idadeB[j] += PerdaFluenciaInf(m, phi, f.Nb[5], f.Nt[5], Ac, r.eb, r.et, r.eb2, Ic, Ic2, 1, alfaP);
        idadeT[j] += PerdaFluenciaSup(m, phi, f.Nb[5], f.Nt[5], Ac, r.eb, r.et, r.et2, Ic, Ic2, 1, alfaP);
    }
    for (int32_t j = 0; j < 5; ++j) {
        idadeB[j] += CoefRelaxacao(tPP, idades[j], sb[5], fptk, par.PsiMil, par.R) * sb[5];
        idadeT[j] += CoefRelaxacao(tPP, idades[j], st[5], fptk, par.PsiMil, par.R) * st[5];
    }

    // 15. Final relaxation per section from the stress after the immediate losses.
    tMomentos psiB{}, psiT{};
    for (int32_t k = 1; k <= 7; ++k) {
        psiB[k] = CoefRelaxacao(tPP, tInf, sb[k], fptk, par.PsiMil, par.R);
        psiT[k] = CoefRelaxacao(tPP, tInf, st[k], fptk, par.PsiMil, par.R);
        r.relFinB[k] = psiB[k] * sb[k];
        r.relFinT[k] = psiT[k] * st[k];
        Tb[k] += r.relFinB[k];
        Tt[k] += r.relFinT[k];
        r.totDifB[k] = Tb[k];
        r.totDifT[k] = Tt[k];
        r.pctDifB[k] = Porcento(Tb[k], r.sigmaIb);
        r.pctDifT[k] = Porcento(Tt[k], r.sigmaIt);
    }

    // 16. Simultaneous loss, for comparison only.
    for (int32_t k = 1; k <= 7; ++k) {
        const Real apk = (r.aderentes[k] + nt) * r.areaBarra;
        r.simB[k] = PerdaProgressiva(r.fluB[k], r.retracao, r.relFinB[k], psiB[k], r.phi[0], r.eb, Ac, Ic,
                                     apk, e.alfaPf);
        r.simT[k] = PerdaProgressiva(r.fluT[k], r.retracao, r.relFinT[k], psiT[k], r.phi[0], r.et, Ac, Ic,
                                     apk, e.alfaPf);
    }

    // 17. Loss per load age at mid-span, per cent.
    auto porIdade = [&](Real relIni, Real es5, Real flu5, Real relFin5, const std::array<Real, 5>& v,
                        Real sigmaI) {
        tPerdasIdade q;
        q.prot = Porcento(r.ancoragem + relIni, sigmaI);
        q.pp = Porcento(r.ancoragem + relIni + es5, sigmaI);
        for (int32_t j = 0; j < 5; ++j) q.idades[j] = Porcento(v[j], sigmaI) + q.pp;
        q.fin = Porcento(flu5 + r.retracao + relFin5, sigmaI) + q.pp;
        return q;
    };
    r.idadeB = porIdade(r.relIniB, r.esB[5], r.fluB[5], r.relFinB[5], idadeB, r.sigmaIb);
    r.idadeT = porIdade(r.relIniT, r.esT[5], r.fluT[5], r.relFinT[5], idadeT, r.sigmaIt);

    r.concluido = true;
    return r;
}

tResultadoRigidez CalcularRigidez(const tEntradaRigidez& e, const tAviso& aviso) {
    tResultadoRigidez r;

    // The simple section: the precast pieces alone, depths from their top.
    std::array<tConcreto, 4> simples = e.concretos;
    const Real hIL = 100 * (e.concretos[0].h + e.concretos[1].h);  // cm
    for (int32_t i = 0; i < 2; ++i) simples[i].b = simples[i].h = 0;
    r.simples = LinhaNeutraEstadioII(simples, e.d - hIL, e.dl - hIL, e.Apb, e.Apt, e.Asb, e.Ast, e.Ep, e.Es);
    if (!r.simples.encontrada) aviso(MsgSemLinhaNeutra);
    r.composta = LinhaNeutraEstadioII(e.concretos, e.d, e.dl, e.Apb, e.Apt, e.Asb, e.Ast, e.Ep, e.Es);
    if (!r.composta.encontrada) aviso(MsgSemLinhaNeutra);

    // Percentages of the ages PP, Laje, Capa, Parede, Revest, Acid, Perda.
    auto percentuais = [](const tPerdasIdade& q) {
        return std::array<Real, NumIdadesRigidez>{q.pp,        q.idades[0], q.idades[1], q.idades[2],
                                                  q.idades[3], q.idades[4], q.fin};
    };
    const auto pb = percentuais(e.pctB), pt = percentuais(e.pctT);

    Real Ma = 0;
    for (int32_t a = 0; a < NumIdadesRigidez; ++a) {
        tMomentos sb = e.sigmaB, st = e.sigmaT;
        sb[5] = (1 - pb[a] / 100) * e.sigmaIb;
        st[5] = (1 - pt[a] / 100) * e.sigmaIt;
        const tForcasProtensao f = ForcasProtensao(e.grupos, sb, e.areaBarra, e.Lpi, e.Lps, e.Vao, st);

        if (a < 6) Ma += e.momentosS5[a];  // "Perda" keeps the moment of "Acid"
        const bool composta = a >= 3;      // walls on act on the composite section
        const Real W2 = composta ? e.WInfComposta : e.WInfSimples;
        const Real Mr = MomentoFissuracao(e.fckj[a], f.Nb[5], f.Nt[5], e.eb, e.et, e.alfa1, e.alfa2,
                                          e.AreaSimples, e.WInfSimples, W2);
        const Real I = composta ? e.InerciaComposta : e.InerciaSimples;
        const tEstadioII& II = composta ? r.composta : r.simples;

        r.Ma[a] = Ma;
        r.Mr[a] = Mr;
        r.inercia[a] = (Ma >= Mr && II.encontrada) ? InerciaBranson(Ma, Mr, I, II.III) : I;
        r.fissurada[a] = Ma > Mr;
    }
    return r;
}

}  // namespace vantora
