#include "flexure/forcas.h"

#include <algorithm>

namespace vantora {

Real AbscissaPosicao(int32_t posicao, Real L, Real Lpi, Real Lps) {
    if (posicao >= 1 && posicao <= 5) return posicao * L / 10;
    if (posicao == PosicaoLpi) return Lpi;
    if (posicao == PosicaoLps) return Lps;
    return 0;
}

Real MomentoCargaUniforme(Real q, Real L, Real x) {
    return Finito(q * x * (L - x) / 2);
}

Real ForcaCordoalhas(Real As, Real sigma, Real n, Real lp, Real x) {
    const Real plena = As * n * sigma;
    if (lp == 0) return Finito(plena);
    return Finito(plena * std::min<Real>(1, Div(x, lp)));
}

tCordoalhas ContarCordoalhas(const tCamadas& camadas) {
    tCordoalhas c;
    for (const tDados& d : camadas) {
        if (d.tipo != 1) continue;
        c.haAtiva = true;
        c.areaBarra = d.areaBarra;  // the last active layer wins
        if (d.posicao == 1) c.nb += d.nBarras;
        if (d.posicao == 2) c.nt += d.nBarras;
    }
    return c;
}

tGruposCordoalhas GruposCordoalhas(const tCamadas& camadas, const std::array<int32_t, 4>& isoladas) {
    const tCordoalhas c = ContarCordoalhas(camadas);
    const auto& s = isoladas;
    return {c.nt, c.nb - s[0], s[0] - s[1], s[1] - s[2], s[2] - s[3], s[3]};
}

tForcasProtensao ForcasProtensao(const tGruposCordoalhas& grupos, const tMomentos& sigmaB, Real As, Real Lpi,
                                 Real Lps, Real L, const tMomentos& sigmaT) {
    tForcasProtensao f;
    for (int32_t k = 1; k <= 7; ++k) {
        const Real x = AbscissaPosicao(k, L, Lpi, Lps);
        const Real sb = sigmaB[k] / 10;  // MPa -> kN/cm²
        const Real st = sigmaT[k] / 10;
        Real nb = ForcaCordoalhas(As, sb, grupos[1], Lpi, x);
        for (int32_t i = 2; i <= 5; ++i) {
            const Real x0 = (i - 1) * L / 10;
            if (x0 < x) nb += ForcaCordoalhas(As, sb, grupos[i], Lpi, x - x0);
        }
        f.Nb[k] = nb;
        f.Nt[k] = ForcaCordoalhas(As, st, grupos[0], Lps, x);
    }
    return f;
}

}  // namespace vantora
