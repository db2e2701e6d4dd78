#include "shear/estribo.h"

#include <algorithm>
#include <cmath>

namespace vantora {

const std::array<Real, 3> FykEstribo = {25, 50, 60};  // CA-25, 50, 60
const std::array<Real, 6> AreaPernaEstribo = {0.125L, 0.24L, 0.315L, 0.5L, 0.8L, 1.25L};

namespace {

constexpr Real kPi = 3.141592653589793238462643383279502884L;

Real Radianos(Real graus) {
    return graus * kPi / 180;
}

// fctm = 0.3 fck^(2/3), MPa (NBR 6118 item 8.2.5).
Real Fctm(Real fck) {
    return 0.3L * Pot(fck, 2.0L / 3.0L);
}

// Vc0 = 0.6 fctd bw d, kN (item 17.4.2.2 b).
Real Vc0(const tEntradaEstribo& e) {
    const Real fctd = Div(0.7L * Fctm(e.fck), e.GamaC);
    return 0.6L * fctd * 1000 * e.bw * e.d;
}

// Steps shared by both models once VRd2 and Vc are known. `cotTeta` scales the spacing
// that the stirrups need (1 for model I).
tEstribo Completar(const tEntradaEstribo& e, Real VRd2, Real Vc, Real cotTeta) {
    tEstribo r;
    r.vsd = e.VSd;
    r.vrd2 = VRd2;
    r.esmagamentoBiela = VRd2 >= e.VSd ? "OK!" : "Não OK!";
    r.vc = Vc;
    r.vsw = e.VSd - Vc;
    const Real alfa = Radianos(e.Alfa);
    const Real sinA = std::sin(alfa), cosA = std::cos(alfa);
    const Real asw = 2 * e.AreaPerna;  // cm², two legs
    const Real bwCm = 100 * e.bw;

    Real taxaCalc = 0;
    if (r.vsw > 0) {
        // Asw / s · 0.9 d · fywd = Vsw (fyk kN/cm², d m: spacing in m, then cm).
        const Real sCalc = Div(asw * 0.9L * e.d * e.fyk, e.GamaS * r.vsw) * 100 * cotTeta;
        taxaCalc = Div(asw, bwCm * sCalc * sinA);
    }
    const Real sMax = EspacamentoMaximoEstribo(e.VSd, VRd2, e.d);
    const Real taxaSMax = Div(asw, bwCm * sMax * sinA);
    // ρw,min = 0.2 fctm / fywk (item 17.4.1.1.1), fyk kN/cm² · 10 = MPa.
    const Real taxaMin = Div(0.2L * Fctm(e.fck), 10 * e.fyk);
    const Real sTaxaMin = Div(asw, bwCm * taxaMin);
    r.espacamentoMin = sMax < sTaxaMin ? sMax : sTaxaMin;

    // Shear carried by the concrete and the least stirrups; beyond x the least suffice.
    const Real taxaLim = Div(asw, bwCm * r.espacamentoMin * sinA);
    const Real vMin =
        (0.1L * Pot(e.fck, 2.0L / 3.0L) + taxaLim * Div(e.fyk, e.GamaS) * 10 * sinA * (sinA + cosA)) * 644 *
        e.bw * e.d;
    // V(x) = qd·(L/2 − x): the least stirrups serve from where V drops to V_min, kept within
    // the half span (from the support when they already carry V at the support).
    r.xArmaduraMin = std::clamp(e.Vao / 2 - Div(vMin, e.qd), Real(0), e.Vao / 2);

    r.tipoDimensionamento = taxaCalc < taxaSMax ? "Espaçamento máximo!" : "Resistido pelo estribo!";
    Real taxa = std::max(taxaCalc, taxaSMax);
    if (taxa < taxaMin) {
        taxa = taxaMin;
        r.tipoDimensionamento = "Taxa mínima!";
    }
    r.taxa = taxa;
    r.espacamento = Div(asw, bwCm * taxa);
    r.vc = Finito(r.vc);
    r.vsw = Finito(r.vsw);
    r.espacamento = Finito(r.espacamento);
    r.espacamentoMin = Finito(r.espacamentoMin);
    r.xArmaduraMin = Finito(r.xArmaduraMin);
    return r;
}

}  // namespace

Real EspacamentoMaximoEstribo(Real VSd, Real VRd2, Real d) {
    // Item 18.3.3.2: 0.6 d ≤ 30 cm up to VSd = 0.67 VRd2, else 0.3 d ≤ 20 cm.
    if (Div(VSd, VRd2) <= 0.67L) return std::min(0.6L * d * 100, Real(30));
    return std::min(0.3L * d * 100, Real(20));
}

Real MomentoDescompressao(const tEntradaEstribo& e) {
    // Bottom-fibre prestress (axial and eccentric), both weighted by γp.
    const Real T = e.eInf * e.Pinf - e.eSup * e.Psup;
    const Real W = e.WInfComposta;
    return W * e.GamaP * (Div(e.Pinf + e.Psup, e.AreaSimples) + Div(T, W));
}

tEstribo DimensionarModeloI(const tEntradaEstribo& e) {
    const Real fck = e.fck;
    const Real VRd2 = 0.27L * (1 - fck / 250) * Div(fck * 1000, e.GamaC) * e.bw * e.d;
    const Real vc0 = Vc0(e);
    // Flexo-compression: Vc = Vc0 (1 + M0 / MSd) ≤ 2 Vc0.
    Real Vc = vc0 * (1 + Div(MomentoDescompressao(e), e.MSd));
    if (Vc > 2 * vc0) Vc = 2 * vc0;
    return Completar(e, VRd2, Vc, 1);
}

tEstribo DimensionarModeloII(const tEntradaEstribo& e) {
    const Real fck = e.fck;
    const Real alfa = Radianos(e.Alfa), teta = Radianos(e.Teta);
    const Real cotA = Div(std::cos(alfa), std::sin(alfa));
    const Real cotT = Div(std::cos(teta), std::sin(teta));
    const Real sinT = std::sin(teta);
    const Real VRd2 =
        0.54L * (1 - fck / 250) * Div(fck * 1000, e.GamaC) * e.bw * e.d * sinT * sinT * (cotA + cotT);
    const Real vc0 = Vc0(e);
    // Item 17.4.2.3: Vc1 = Vc0 up to VSd = Vc0, 0 at VSd = VRd2, linear in between.
    Real Vc1;
    if (e.VSd <= vc0)
        Vc1 = vc0;
    else if (e.VSd >= VRd2)
        Vc1 = 0;
    else
        Vc1 = vc0 - vc0 * Div(e.VSd - vc0, VRd2 - vc0);
    // Flexo-compression: Vc = Vc1 (1 + M0 / MSd) ≤ 2 Vc1.
    Real Vc = Vc1 * (1 + Div(MomentoDescompressao(e), e.MSd));
    if (Vc > 2 * Vc1) Vc = 2 * Vc1;
    return Completar(e, VRd2, Vc, cotT);
}

Real TensaoResistenteInterface(Real k, Real bi, const tRugosidade& r, Real fck, Real gamaC, Real fyk,
                               Real gamaS, Real areaPerna) {
    const Real rho = Div(2 * areaPerna, k * bi);  // %: cm² / (cm · m) = % of the interface
    Real betaS, betaC;
    if (rho <= r.RoMin) {
        betaS = r.BetaSMin;
        betaC = r.BetaCMin;
    } else if (rho >= r.RoMax) {
        betaS = r.BetaSMax;
        betaC = r.BetaCMax;
    } else {
        const Real t = Div(rho - r.RoMin, r.RoMax - r.RoMin);
        betaS = (r.BetaSMax - r.BetaSMin) * t + r.BetaSMin;
        betaC = (r.BetaCMax - r.BetaCMin) * t + r.BetaCMin;
    }
    // τRd = βc · ftd + βs · ρ · fyd (ftd = 0.21 fck^(2/3) / γc); fyk kN/cm² · 10000 = kN/m².
    return Finito(betaC * 0.21L * Div(Pot(fck, 2.0L / 3.0L), gamaC) * 1000 +
                  betaS * rho / 100 * Div(fyk, gamaS) * 10000);
}

tEstriboExposto EstriboExposto(const std::array<tConcreto, 4>& concretos, const tRugosidade& rugosidade,
                               Real F, Real L, Real fck, Real gamaC, Real fyk, Real gamaS, Real areaPerna) {
    // Interface width: the narrowest present part among the topping, the fill and the top
    // of the precast beam.
    Real bi = concretos[2].b;
    for (int i = 0; i <= 2; ++i)
        if (concretos[i].b != 0 && concretos[i].b < bi) bi = concretos[i].b;
    const Real tauSd = Div(F, L / 2 * bi);
    auto tauRd = [&](int k) {
        return TensaoResistenteInterface(k, bi, rugosidade, fck, gamaC, fyk, gamaS, areaPerna);
    };

    tEstriboExposto r;
    // Largest spacing from 30 cm down whose resistance reaches the acting stress.
    bool achou = false;
    for (int k = 30; k >= 1 && !achou; --k) {
        if (tauRd(k) >= tauSd) {
            r.sMax = k;
            achou = true;
        }
    }
    if (!achou) return r;
    // Smallest spacing from 1 cm up whose resistance stays within 0.25 fck / 1.4.
    const Real tauLim = 0.25L * fck / 1.4L * 1000;
    achou = false;
    for (int k = 1; k <= 30 && !achou; ++k) {
        if (tauRd(k) <= tauLim) {
            r.sMin = k;
            achou = true;
        }
    }
    if (!achou || r.sMin > r.sMax) return r;
    r.solucao = true;
    return r;
}

}  // namespace vantora
