/*
 * Computes the transfer length of pre-tensioned strands from the bond strength and the section
 * height, rejecting unknown release types.
 */
#include "flexure/transferencia.h"

#include <stdexcept>

namespace vantora {

Real ComprimentoRegularizacao(int32_t tipoLiberacao, Real fckj, Real phi, Real gamaC, Real sigma, Real eta1,
                              Real eta2, Real h) {
    Real fator = 0;
    if (tipoLiberacao == LiberacaoGradual)
        fator = 3.5L;
    else if (tipoLiberacao == LiberacaoNaoGradual)
        fator = 4.375L;  // 1.25 × 3.5 for a sudden release
    else
        throw std::invalid_argument("ComprimentoRegularizacao: tipo de liberação inválido");
    const Real fctd = Div(0.21L * Pot(fckj, 2.0L / 3.0L), gamaC);  // MPa
    const Real fbpd = eta1 * eta2 * fctd;                          // MPa
    const Real lbpt = Div(fator * phi * sigma, 36 * fbpd);         // m
    const Real lp = Raiz(h * h + (0.6L * lbpt) * (0.6L * lbpt));   // m
    // Example: h = 0.5 m and lbpt = 0.6 m give lp = √(0.25 + 0.1296) ≈ 0.616 m, which is returned.
    return lbpt > lp ? lbpt : lp;
}

}  // namespace vantora
