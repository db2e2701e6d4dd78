#include "checks/flecha.h"

namespace vantora {

namespace {

// First moment about the support, between the support and mid-span (m = L/2 − x0 long),
// of a moment diagram that is zero up to x0, rises linearly to M over lp and stays at M.
// kN.m³.
Real MomentoEstatico(Real M, Real x0, Real a, Real lp) {
    if (lp <= a) return (lp * M / 2) * (x0 + 2 * lp / 3) + ((a - lp) * M) * ((a - lp) / 2 + lp + x0);
    // The transfer length ends beyond mid-span: a triangle cut at mid-span.
    return (Div(a * a, lp) * M / 2) * (x0 + 2 * a / 3);
}

}  // namespace

Real FlechaMeioVao(int32_t modo, const std::array<Real, 5>& F, Real Ft, Real Lpi, Real Lps, Real eb, Real et,
                   Real q, Real L, Real E, Real I) {
    const Real EI = E * I;
    if (modo == FlechaCargaUniforme) {
        // ∫0..L/2 q·x·(L − x)/2 · x dx = 5·q·L⁴/384.
        const Real primeiroMomento = 5 * q * L * L * L * L / 384;
        return Finito(Div(primeiroMomento, EI) * 1000);
    }
    // Top strands bend the beam downwards, bottom strands upwards (camber).
    const Real mt = MomentoEstatico(Ft * et, 0, L / 2, Lps);
    Real mb = 0;
    for (int i = 0; i < 5; ++i) {
        const Real x0 = i * L / 10;
        mb += MomentoEstatico(F[i] * eb, x0, L / 2 - x0, Lpi);
    }
    return Finito(Div(mt - mb, EI) * 1000);
}

Real FlechaComFluencia(Real delta, Real phi, Real k) {
    return Finito((1 + phi) * delta * k);
}

tForcasFlecha ForcasFlecha(const tEntradaFlecha& e, const std::array<Real, 5>& perdaInf, Real perdaSup) {
    const std::array<Real, 5> cordoalhas = {e.nb - e.S[1], e.S[1] - e.S[2], e.S[2] - e.S[3], e.S[3] - e.S[4],
                                            e.S[4]};
    tForcasFlecha f;
    // σ / 10: MPa to kN/cm².
    for (int i = 0; i < 5; ++i)
        f.F[i] = cordoalhas[i] * e.AreaBarra * e.SigmaIniInf / 10 * (100 - perdaInf[i]) / 100;
    f.Ft = e.AreaBarra * e.nt * e.SigmaIniSup / 10 * (100 - perdaSup) / 100;
    return f;
}

tResultadoFlecha CalcularFlechas(const tEntradaFlecha& e) {
    tResultadoFlecha r;
    const Real L = e.Vao;
    auto fatorK = [&](int idade) { return e.Ajuste ? Div(e.Ecs[idade], e.Ecs[IdadePerda]) : Real(1); };
    auto camber = [&](const tForcasFlecha& f, int idade) {
        return FlechaMeioVao(FlechaProtensao, f.F, f.Ft, e.Lpi, e.Lps, e.eb, e.et, 0, L, 1000 * e.Ecs[idade],
                             e.Inercia[idade]);
    };

    // Row 1: prestress after the loss at the age of prestressing, on the age of self-weight.
    const std::array<Real, 5> perdaProt = {e.PerdaProtInf, e.PerdaProtInf, e.PerdaProtInf, e.PerdaProtInf,
                                           e.PerdaProtInf};
    r.linhas[0].imediata = camber(ForcasFlecha(e, perdaProt, e.PerdaProtSup), IdadePP);
    r.linhas[0].fluencia = FlechaComFluencia(r.linhas[0].imediata, e.Fluencia[0], fatorK(IdadePP));

    // Rows 2-7: the uniform loads, each with its own age.
    const Real cargas[6] = {e.CargaPP,     e.CargaLaje,   e.CargaCapa,
                            e.CargaParede, e.CargaRevest, e.Psi2 * e.CargaQmax};
    for (int idade = IdadePP; idade <= IdadeAcid; ++idade) {
        tLinhaFlecha& l = r.linhas[idade + 1];
        l.imediata = FlechaMeioVao(FlechaCargaUniforme, {}, 0, 0, 0, 0, 0, cargas[idade], L,
                                   1000 * e.Ecs[idade], e.Inercia[idade]);
        l.fluencia = FlechaComFluencia(l.imediata, e.Fluencia[idade + 1], fatorK(idade));
    }

    // Row 8 "Infinito": forces with (100 − (total loss − loss at prestressing)) / 100,
    // sign reversed, final age, no adjustment.
    std::array<Real, 5> perdaInf{};
    for (int i = 0; i < 5; ++i) perdaInf[i] = e.PerdaTotalInf[i + 1] - e.PerdaProtInf;
    const tForcasFlecha fInf = ForcasFlecha(e, perdaInf, e.PerdaTotalSup1 - e.PerdaProtSup);
    r.linhas[7].imediata = -camber(fInf, IdadePerda);
    r.linhas[7].fluencia = FlechaComFluencia(r.linhas[7].imediata, e.Fluencia[7], 1);

    // Running total of the creep parts (each already holds its immediate deflection).
    Real soma = 0;
    for (auto& l : r.linhas) {
        soma += l.fluencia;
        l.soma = soma;
    }
    r.norma = Div(1000 * L, e.LimFlecha);
    return r;
}

}  // namespace vantora
