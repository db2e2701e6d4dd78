#include "losses/estadio2.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantora {

namespace {

struct tPecaCm {
    Real b = 0, h = 0;  // cm
    Real E = 0;         // kN/cm²
};

// First moment of the compressed concrete about the neutral axis at depth x, divided by x
// (kN): each piece contributes E·b·∫(x − y)dy over its compressed height.
Real MomentoConcreto(const std::array<tPecaCm, 4>& p, const std::array<Real, 5>& H, Real x) {
    Real s = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (x <= H[i]) break;
        const Real fundo = std::min(x, H[i + 1]);
        const Real c = fundo - H[i];
        // ∫ from H[i] to fundo of (x − y) dy
        s += p[i].E * p[i].b * c * (x - H[i] - c / 2);
    }
    return Div(s, x);
}

}  // namespace

tEstadioII LinhaNeutraEstadioII(const std::array<tConcreto, 4>& pecas, Real d, Real dl, Real Apb, Real Apt,
                                Real Asb, Real Ast, Real Ep, Real Es) {
    std::array<tPecaCm, 4> p;
    std::array<Real, 5> H{};
    for (int32_t i = 0; i < 4; ++i) {
        p[i] = {pecas[i].b * 100, pecas[i].h * 100, pecas[i].ecs / 10};
        H[i + 1] = H[i] + p[i].h;
    }
    const Real ep = Ep / 10, es = Es / 10;  // kN/cm²
    const Real rigidezInf = ep * Apb + es * Asb;
    const Real rigidezSup = ep * Apt + es * Ast;

    tEstadioII r;
    // The axis is the first depth of the 0.001 cm grid where the concrete's and the steel's
    // moments agree within 1000. Below the section both sides would keep their last values,
    // which did not agree: no deeper axis can agree either.
    const auto diferenca = [&](int64_t k) {
        const Real x = k * 0.001L;  // a multiple of the step, free of accumulated rounding
        return MomentoConcreto(p, H, x) - ((Div(d, x) - 1) * rigidezInf + (Div(dl, x) - 1) * rigidezSup);
    };
    const Real limite = std::min(H[4], d);
    int64_t k = 1;
    bool monotona = d > 0 && dl >= 0 && rigidezInf >= 0 && rigidezSup >= 0;
    for (const tPecaCm& q : p) monotona = monotona && q.E * q.b >= 0;
    if (monotona && limite >= 0.001L) {
        // The concrete's moment over x never falls as x grows and the steel's never rises, so
        // the difference never falls: the first grid depth where it reaches −1000 is found by
        // halving, and it is the scan's answer when the two agree there.
        int64_t lo = 1, hi = static_cast<int64_t>(std::floor(limite / 0.001L)) + 1;
        while (hi * 0.001L > limite) --hi;  // the deepest grid depth within the section
        if (!(diferenca(hi) >= -1000)) return r;
        while (lo < hi) {
            const int64_t meio = lo + (hi - lo) / 2;
            if (diferenca(meio) >= -1000)
                hi = meio;
            else
                lo = meio + 1;
        }
        if (!(std::fabs(diferenca(lo)) <= 1000)) return r;
        k = lo;
    } else {
        for (;; ++k) {
            const Real x = k * 0.001L;
            if (x > H[4] || x > d) return r;
            if (!(std::fabs(diferenca(k)) > 1000)) break;
        }
    }
    const Real x = k * 0.001L;
    r.encontrada = true;
    r.x = x;

    // Inertia of the compressed concrete about the axis (widths and heights alone), cm⁴,
    // and the mean modulus of the compressed parts.
    Real Ic = 0, somaEbh = 0, somaBh = 0;
    for (int32_t i = 0; i < 4; ++i) {
        if (x <= H[i]) break;
        const Real b = p[i].b, h = p[i].h;
        Real hc = h;
        if (H[i + 1] < x) {
            Ic += b * h * h * h / 12 + b * h * (x - H[i] - h / 2) * (x - H[i] - h / 2);
        } else {
            hc = x - H[i];
            Ic += b * hc * hc * hc / 12 + b * hc * (hc / 2) * (hc / 2);
        }
        somaEbh += p[i].E * b * hc;
        somaBh += b * hc;
    }
    const Real Ecm = Div(somaEbh, somaBh);
    Real Is = (x - d) * (x - d) * Div(rigidezInf, Ecm);
    if (x < dl)
        Is += (x - dl) * (x - dl) * Div(rigidezSup, Ecm);  // top steel in tension
    else
        Is += (x - dl) * (x - dl) * ((Div(ep, Ecm) - 1) * Apt + (Div(es, Ecm) - 1) * Ast);
    r.III = Finito((Ic + Is) / 1e8);
    return r;
}

Real MomentoFissuracao(Real fckj, Real Nb, Real Nt, Real eb, Real et, Real alfa1, Real alfa2, Real Ac,
                       Real W1, Real W2) {
    const Real fctm = 0.3L * Pot(fckj, 2.0L / 3.0L);  // MPa
    const Real Mp = eb * Nb - et * Nt;
    const bool simples = std::fabs(W1 - W2) <= 1e-9L * std::max(std::fabs(W1), std::fabs(W2));
    if (simples) return Finito((Div(Nb + Nt, Ac) + 1000 * alfa1 * fctm) * W1 + Mp);
    return Finito(Div((Nb + Nt) * W1, Ac) + 1000 * alfa2 * fctm * W2 + Mp);
}

Real InerciaBranson(Real Ma, Real Mr, Real I1, Real I2) {
    const Real q = Div(Mr, Ma);
    const Real r = q * q * q;
    return Finito(r * I1 + (1 - r) * I2);
}

}  // namespace vantora
