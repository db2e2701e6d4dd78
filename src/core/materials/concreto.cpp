#include "concreto.h"

#include <algorithm>
#include <stdexcept>

namespace vantora {

Real ResistenciaIdade(int32_t t, const std::string& cimento, const std::array<Real, 4>& s, Real fck,
                      Real fc1) {
    Real coef;
    if (cimento == "Lento")
        coef = s[1];
    else if (cimento == "Normal")
        coef = s[2];
    else if (cimento == "Rápido")
        coef = s[3];
    else
        throw std::invalid_argument("tipo de cimento desconhecido: " + cimento);

    if (t >= 28) return fck;
    if (t == 1) return fc1;
    // β1 = exp{s·[1 − (28/t)^½]}, item 12.3.3
    return Finito(fck * Expo(coef * (1 - Raiz(Div(28, t)))));
}

std::pair<Real, Real> ModuloIdade(int32_t t, Real alfaE, Real fck, Real fcj) {
    if (fck == 0) return {0, 0};
    // Eci at 28 days, item 8.2.8: 5600·√fck up to C50, 21500·(fck/10 + 1.25)^⅓ above.
    Real eci = fck <= 50 ? alfaE * 5600 * Raiz(fck) : 21500 * alfaE * Pot(fck / 10 + 1.25L, 1.0L / 3);
    // Younger concrete: Eci(t) = (fc,j/fck)^0.5·Eci below 50 MPa, exponent 0.3 from 50 MPa.
    if (t < 28) eci = Pot(Div(fcj, fck), fck < 50 ? 0.5L : 0.3L) * eci;
    Real alfaI = std::min<Real>(0.8L + 0.2L * fck / 80, 1.0L);
    return {Finito(eci), Finito(alfaI * eci)};
}

}  // namespace vantora
