/*
 * Computes the creep coefficient and shrinkage loss of a concrete from its ages, temperature,
 * humidity, slump and exposed geometry, and turns load moments and creep coefficients into the
 * creep loss of the bottom or top strands at one section. CoefFluencia and PerdaRetracao share the
 * same helpers: fictitious ages bounded by LimitarIdades, the notional thickness, the thickness
 * clamp that feeds their rational time functions, and the slump factor. The creep-loss pair uses
 * the helpers in the second anonymous namespace to split later loads by the section that carries
 * them. No state is kept between calls.
 */
#include "losses/fluencia.h"

#include <stdexcept>

namespace vantora {

namespace {

constexpr Real IdadeMinima = 3;        // days, lower bound of the fictitious loading age
constexpr Real IdadeInfinita = 10000;  // days, upper bound of the fictitious end age

// Both ages are bounded only after both are computed, so the interval tfic − t0fic used for βd is
// taken between the bounded ages.
void LimitarIdades(Real& t0fic, Real& tfic) {
    if (t0fic < IdadeMinima) t0fic = IdadeMinima;
    if (tfic >= IdadeInfinita) tfic = IdadeInfinita;
}

// Thickness clamped to 5..160 cm, in metres, for the time-development coefficients.
Real EspessuraLimitada(Real h) {
    // Only the coefficients A..D see the clamped value: h = 200 cm gives 1.60 m and h = 3 cm gives
    // 0.05 m. φ2c and ε2s use the unclamped h.
    if (h < 5) h = 5;
    if (h > 160) h = 160;
    return h / 100;
}

// ×0.75 for a slump of 4 cm or less, ×1.25 from 10 cm on (items A.2.2.3 and A.2.3.2).
Real FatorAbatimento(Real slump) {
    if (slump <= 4) return 0.75L;
    if (slump >= 10) return 1.25L;
    return 1;
}

}  // namespace

// The match is exact, accents included; the returned row indexes the four-entry cement tables
// directly.
int32_t LinhaCimento(const std::string& cimento) {
    if (cimento == "Lento") return 1;
    if (cimento == "Normal") return 2;
    if (cimento == "Rápido") return 3;
    return 0;
}

int32_t GrupoResistencia(Real fck) {
    return fck < 50 ? 1 : 2;
}

Real IdadeFicticia(Real alfa, Real T, Real t) {
    // With α = 1, T = 20 °C and t = 30 days: 1·30/30·30 = 30 days.
    return Finito(alfa * (T + 10) / 30 * t);
}

Real EspessuraFicticia(Real U, Real Ac, Real uar) {
    // At U = 70 %, γ = 1 + e^(−0.8) ≈ 1.45.
    const Real gama = 1 + Expo(-7.8L + 0.1L * U);
    return Div(2 * gama * Ac, uar);
}

Real CoefFluencia(int32_t grupo, const std::string& cimento, const tTabelaCimento& alfa, Real T, Real t0,
                  Real t, Real U, Real Ac, Real uar, Real fid, Real slump, const tTabelaCimento& s,
                  const tTabelaCimento& fcInf) {
    // This return comes before LinhaCimento, so an absent concrete with no cement text does not
    // throw.
    if (Ac == 0) return 0;  // no such concrete (e.g. no topping): no coefficient
    const int32_t k = LinhaCimento(cimento);
    if (k == 0) throw std::invalid_argument("CoefFluencia: cimento desconhecido");
    Real t0fic = IdadeFicticia(alfa[k], T, t0);
    Real tfic = IdadeFicticia(alfa[k], T, t);
    LimitarIdades(t0fic, tfic);

    // Rapid initial creep from the strength growth at loading (real age t0).
    const Real beta1 = Expo(s[k] * (1 - Raiz(Div(28, t0))));
    const Real razao = 1 - Div(beta1, fcInf[k]);
    const Real phiA = (grupo == 2 ? 1.4L : 0.8L) * razao;

    Real h = EspessuraFicticia(U, Ac, uar);  // cm
    const Real phi1c = (4.45L - 0.035L * U) * FatorAbatimento(slump);
    const Real phi2c = Div(42 + h, 20 + h);
    // Group 2 scales the notional coefficient by 0.45, just as φa takes 1.4 instead of 0.8.
    const Real phiFInf = (grupo == 2 ? 0.45L : 1.0L) * phi1c * phi2c;

    const Real hm = EspessuraLimitada(h);
    const Real hm2 = hm * hm, hm3 = hm2 * hm;
    const Real A = 42 * hm3 - 350 * hm2 + 588 * hm + 113;
    const Real B = 768 * hm3 - 3060 * hm2 + 3234 * hm - 23;
    const Real C = -200 * hm3 + 13 * hm2 + 1090 * hm + 183;
    const Real D = 7579 * hm3 - 31916 * hm2 + 35343 * hm + 1931;
    auto betaF = [&](Real tau) { return Div(tau * tau + A * tau + B, tau * tau + C * tau + D); };
    // βd depends only on the bounded interval; an interval of 0 gives 20/70.
    const Real betaD = Div(tfic - t0fic + 20, tfic - t0fic + 70);

    return Finito(phiA + phiFInf * (betaF(tfic) - betaF(t0fic)) + fid * betaD);
}

Real MediaPonderada(Real w1, Real w2, Real x1, Real x2) {
    return Div(x1 * w1 + x2 * w2, w1 + w2);
}

Real Epsilon1s(Real U, Real slump) {
    const Real U2 = U * U, U3 = U2 * U, U4 = U3 * U;
    return Finito((-8.09L + U / 15 - U2 / 2284 - U3 / 133765 + U4 / 7608150) * FatorAbatimento(slump));
}

Real PerdaRetracao(Real U, Real Ac, Real uar, Real slump, Real T, Real t0, Real t, Real E) {
    const Real h = EspessuraFicticia(U, Ac, uar);  // cm
    const Real eps1s = Epsilon1s(U, slump);        // ×10⁴
    const Real eps2s = Div(33 + 2 * h, 20.8L + 3 * h);
    const Real epsCsInf = eps1s * eps2s;  // ×10⁴

    const Real hm = EspessuraLimitada(h);
    const Real hm2 = hm * hm, hm3 = hm2 * hm, hm4 = hm3 * hm;
    const Real A = 40;
    const Real B = 116 * hm3 - 282 * hm2 + 220 * hm - 4.8L;
    const Real C = 2.5L * hm3 - 8.8L * hm + 40.7L;
    const Real D = -75 * hm3 + 585 * hm2 + 496 * hm - 6.8L;
    const Real Ecoef = -169 * hm4 + 88 * hm3 + 584 * hm2 - 39 * hm + 0.8L;

    Real t0fic = IdadeFicticia(1, T, t0);
    Real tfic = IdadeFicticia(1, T, t);
    LimitarIdades(t0fic, tfic);
    auto betaS = [&](Real tau) {
        const Real u = tau / 100;
        return Div(u * u * u + A * u * u + B * u, u * u * u + C * u * u + D * u + Ecoef);
    };
    // The factor 1e-4 undoes the ×10⁴ scale of ε1s·ε2s, and E in MPa makes the strain a stress in
    // MPa.
    return Finito(-1e-4L * epsCsInf * (betaS(tfic) - betaS(t0fic)) * E);
}

namespace {
// Creep-weighted stress of the later loads: slab and topping on the precast section (s1),
// walls, finishes and ψ2·variable on the composite section (s2); kN/m² over eccentricity.
Real CargasPrimeiraFase(const tMomentosCargas& M, const tCoefFluencias& phi) {
    // Each φ index is one above its moment index, because φ[0] belongs to the prestress: φ[2] goes
    // with the slab M[1] and φ[3] with the topping M[2].
    return phi[2] * M[1] + phi[3] * M[2];
}
Real CargasSegundaFase(const tMomentosCargas& M, const tCoefFluencias& phi, Real psi2) {
    // ψ2 reduces only the variable-load term.
    return phi[4] * M[3] + phi[5] * M[4] + phi[6] * M[5] * psi2;
}
}  // namespace

Real PerdaFluenciaInf(const tMomentosCargas& M, const tCoefFluencias& phi, Real Nb, Real Nt, Real Ac, Real eb,
                      Real et, Real e2, Real Ic, Real Ic2, Real psi2, Real alfaP) {
    const Real Mp = eb * Nb - et * Nt;
    // Prestress and self-weight both creep with φ[1]. At the bottom strands, the later sagging
    // loads relieve compression, so S1 and S2 are subtracted; /1000 turns kN/m² into MPa.
    const Real Sp = (Div((Mp - M[0]) * eb, Ic) + Div(Nb + Nt, Ac)) * phi[1];
    const Real S1 = Div(CargasPrimeiraFase(M, phi) * eb, Ic);
    const Real S2 = Div(CargasSegundaFase(M, phi, psi2) * e2, Ic2);
    return Finito((Sp - S1 - S2) * alfaP / 1000);
}

Real PerdaFluenciaSup(const tMomentosCargas& M, const tCoefFluencias& phi, Real Nb, Real Nt, Real Ac, Real eb,
                      Real et, Real e2, Real Ic, Real Ic2, Real psi2, Real alfaP) {
    const Real Mp = eb * Nb - et * Nt;
    // At the top the bending signs reverse: sagging compresses the top fibre, so M[0] − Mp is used
    // and the later loads are added.
    const Real Sp = (Div((M[0] - Mp) * et, Ic) + Div(Nb + Nt, Ac)) * phi[1];
    const Real S1 = Div(CargasPrimeiraFase(M, phi) * et, Ic);
    const Real S2 = Div(CargasSegundaFase(M, phi, psi2) * e2, Ic2);
    return Finito((Sp + S1 + S2) * alfaP / 1000);
}

}  // namespace vantora
