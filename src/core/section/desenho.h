#pragma once
// Mapping of the precast outline and of the reinforcement bars to the pixels of the
// section picture (screen y grows downwards; 3-pixel margin).
#include <cstdint>
#include <vector>

#include "records.h"

namespace vantora {

// Moves an outline with negative x to the right: x' = |minX| + x + 0.2 m; y unchanged.
tPointsDesl DeslocarSecao(const tPointsDesl& p);

// Pixels per metre so that the outline fits a W × H picture with 5 pixels to spare.
// A direction without extent does not limit the scale; with no extent at all the scale
// is 0 (everything falls on the lower-left corner, as before any drawing).
Real CalcularEscala(const tPointsDesl& p, int32_t W, int32_t H);

// Horizontal pixel offset that DeslocarSecao applied: 0, or rnd((|minX| + 0.2)·escala).
int32_t CalcularDeslocamento(const tPointsDesl& p, Real escala);

// Outline in pixels: X = rnd(escala·x) + 3, Y = H − rnd(escala·y) − 3.
tPointsInt PontosNaTela(int32_t H, const tPointsDesl& p, Real escala);

// One bar circle: top-left corner of its 5 × 5 pixel box and the steel kind (1 active,
// 2 passive) that chooses its colour.
struct tBarraTela {
    int32_t x = 0;
    int32_t y = 0;
    int32_t tipo = 0;
};

// Every bar of the layers in list order. Layers of a kind other than 1 or 2 are not
// drawn. Inner bars step by the rounded pixel spacing; bars that would fall outside the
// picture width W are left out (they would not show), so a huge bar count stays cheap.
std::vector<tBarraTela> BarrasNaTela(const tCamadas& camadas, int32_t W, int32_t H, int32_t desloc,
                                     Real escala);

}  // namespace vantora
