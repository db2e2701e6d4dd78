#pragma once
// Transfer (regularization) length of pre-tensioned strands of 3 or 7 wires
// (NBR 6118:2014 items 9.3.2.2 and 9.4.5.1-9.4.5.2).
#include <cstdint>

#include "numbers.h"

namespace vantora {

// Item indexes of the release-type list: 0 is its empty first item.
constexpr int32_t LiberacaoGradual = 1;
constexpr int32_t LiberacaoNaoGradual = 2;

// Length lp, m. tipoLiberacao: LiberacaoGradual or LiberacaoNaoGradual (anything else is a
// caller's fault: std::invalid_argument). fckj MPa; phi strand diameter, m; gamaC partial
// factor; sigma strand stress after the initial loss, MPa; eta1, eta2 bond coefficients
// ηp1, ηp2; h height of the precast section, m.
//   fctd = 0.21·fckj^(2/3)/γc, fbpd = ηp1·ηp2·fctd,
//   lbpt = 3.5·φ·σ/(36·fbpd) (gradual release; 1.25 times that when sudden),
//   lp = √(h² + (0.6·lbpt)²); the result is the larger of lbpt and lp.
Real ComprimentoRegularizacao(int32_t tipoLiberacao, Real fckj, Real phi, Real gamaC, Real sigma, Real eta1,
                              Real eta2, Real h);

}  // namespace vantora
