/*
 * Computes the immediate losses: one anchorage seating loss for the whole bed, a relaxation
 * coefficient from a piecewise-linear Ψ1000 table, and the elastic shortening of the bottom or top
 * strands from the concrete stress at transfer. Psi1000 feeds CoefRelaxacao; the other functions
 * stand alone.
 */
#include "losses/imediatas.h"

namespace vantora {

tPerdaAncoragem PerdaAncoragem(Real deltaL, Real Lpista, Real Ep) {
    tPerdaAncoragem r;
    if (Lpista <= 0) {
        r.pistaNula = true;
        return r;
    }
    // With ΔL = 6 mm, Lpista = 150 m and Ep = 195000 MPa: 6·195000/150/1000 = 7.8 MPa.
    r.perda = Div(deltaL * Ep, Lpista) / 1000;  // mm/m -> strain
    return r;
}

Real Psi1000(Real r, const tTabelaRelaxacao& psi, const tTabelaRelaxacao& R) {
    if (r <= R[1]) return 0;
    // i picks the segment's upper row: R1 < r ≤ R2 gives i = 2 and interpolates between rows 1 and
    // 2, while R2 < r ≤ R3 gives i = 3.
    int32_t i = 4;  // upper row of the segment; r above R4 extends the last one
    if (r <= R[2])
        i = 2;
    else if (r <= R[3])
        i = 3;
    return Finito(psi[i] - Div((R[i] - r) * (psi[i] - psi[i - 1]), R[i] - R[i - 1]));
}

Real CoefRelaxacao(int32_t t0, int32_t t, Real sigma, Real fptk, const tTabelaRelaxacao& psiMil,
                   const tTabelaRelaxacao& R) {
    const Real psi = Psi1000(Div(sigma, fptk), psiMil, R);
    // The final value replaces the time function by the factor 2.5; /100 turns the per cent into a
    // fraction.
    if (t >= 10000) return 2.5L * psi / 100;
    // The days are subtracted in 64 bits before conversion, so extreme int32 ages cannot overflow.
    const Real dias = static_cast<Real>(static_cast<int64_t>(t) - t0);
    return Finito(psi * Pot(dias / 41.67L, 0.15L) / 100);
}

namespace {
Real MomentoProtensao(Real Nb, Real Nt, Real eb, Real et) {
    return eb * Nb - et * Nt;
}
}  // namespace

Real PerdaEncurtamentoInf(Real Nb, Real Nt, Real Ac, Real eb, Real et, Real Ic, Real alfaP, Real Mg) {
    const Real Mp = MomentoProtensao(Nb, Nt, eb, et);
    const Real sigmaC = Div(Nb + Nt, Ac) + Div(eb * (Mp - Mg), Ic);  // kN/m²
    return Finito(alfaP * sigmaC / 1000);
}

Real PerdaEncurtamentoSup(Real Nb, Real Nt, Real Ac, Real eb, Real et, Real Ic, Real alfaP, Real Mg) {
    const Real Mp = MomentoProtensao(Nb, Nt, eb, et);
    const Real sigmaC = Div(Nb + Nt, Ac) + Div(et * (Mg - Mp), Ic);  // kN/m²
    return Finito(alfaP * sigmaC / 1000);
}

}  // namespace vantora
