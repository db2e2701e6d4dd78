#pragma once
// Prestress force along the span of a simply supported, symmetric pre-tensioned beam:
// the moment of a uniform load, the strand groups left by debonding and the bottom and
// top strand forces at the verification positions, with each strand's force growing
// linearly over its transfer length from the point where its bond starts
// (NBR 6118:2014 item 9.4.5).
#include <array>
#include <cstdint>

#include "records.h"

namespace vantora {

// Positions along the span (index like tMomentos): 0 support, 1..5 S1..S5 at k·L/10,
// 6 end of the bottom transfer length (x = Lp,i), 7 end of the top one (x = Lp,s).
constexpr int32_t PosicaoLpi = 6;
constexpr int32_t PosicaoLps = 7;

// Abscissa of a position, m (0 for the support and for any index above 7).
Real AbscissaPosicao(int32_t posicao, Real L, Real Lpi, Real Lps);

// Moment of a uniform load q (kN/m) at x (m) of a simple span L (m): q·x·(L − x)/2, kN.m.
Real MomentoCargaUniforme(Real q, Real L, Real x);

// Force of n strands of area As (cm²) at stress sigma (kN/cm²), bonded over x (m) from the
// start of their bond, transfer length lp (m): As·n·σ·min(1, x/lp); lp = 0 transfers at
// once. kN.
Real ForcaCordoalhas(Real As, Real sigma, Real n, Real lp, Real x);

// Active strands of the layer list: nb bottom ("Positivo") and nt top ("Negativo"), and
// the area of one strand, taken from the last active layer in list order (cm²).
struct tCordoalhas {
    int32_t nb = 0;
    int32_t nt = 0;
    bool haAtiva = false;  // some active layer exists (areaBarra is meaningful)
    Real areaBarra = 0;    // cm²; 0 when there is no active layer
};
tCordoalhas ContarCordoalhas(const tCamadas& camadas);

// Strand groups by the start of their bond:
// [0] nt (top, from the support), [1] nb − S1 (from the support), [2] S1 − S2 (from S1),
// [3] S2 − S3 (from S2), [4] S3 − S4 (from S3), [5] S4 (from S4).
// isoladas = {S1, S2, S3, S4}: bottom strands still unbonded at S1..S4. The counts are not
// compared: S2 > S1 gives a negative group, which then subtracts force.
using tGruposCordoalhas = std::array<int32_t, 6>;
tGruposCordoalhas GruposCordoalhas(const tCamadas& camadas, const std::array<int32_t, 4>& isoladas);

// Strand forces at the positions 0..7, kN; position 0 is not computed (left 0).
struct tForcasProtensao {
    std::array<Real, 8> Nb{};  // bottom strands
    std::array<Real, 8> Nt{};  // top strands
};

// Forces at the positions 1..7. sigmaB / sigmaT: strand stresses per position, MPa
// (index like tMomentos, 1..7 used). As: area of one strand, cm². Lengths in m.
// Bottom group i (1..5) starts its bond at (i − 1)·L/10 and counts where that start lies
// before the position; at SLp,i and SLp,s both rows use the abscissa of the position, the
// bottom groups with Lp,i and the top strands with Lp,s.
tForcasProtensao ForcasProtensao(const tGruposCordoalhas& grupos, const tMomentos& sigmaB, Real As, Real Lpi,
                                 Real Lps, Real L, const tMomentos& sigmaT);

}  // namespace vantora
