#pragma once
// The cross-section drawn to a standard scale for the report: outline, overall dimensions
// and the reinforcement layers, in vectors.
#include <QPainter>
#include <QRectF>

#include "projeto/modelo.h"

namespace vantora::ui {

// The drawing's box: its width, the largest height, and the room around the outline for the
// dimension lines (left, below) and the layer captions (right), in millimetres.
inline constexpr double kLarguraDesenhoMm = 170, kAlturaMaxDesenhoMm = 130;
inline constexpr double kFolgaLateralMm = 75, kFolgaVerticalMm = 22;
// The height the drawing of this section takes at its scale.
double alturaDesenhoMm(const tModelo& m);

// Draws into `r` (device pixels at `dpi`); the scale is the largest of 1:5, 1:10, 1:20, ...
// that fits.
void desenharSecao(QPainter& p, const QRectF& r, const tModelo& m, qreal dpi);

// The scale denominator chosen for an outline of `largura` × `altura` metres in a box of
// `caixaL` × `caixaA` millimetres (0 when nothing fits).
int escalaPadrao(double largura, double altura, double caixaL, double caixaA);

}  // namespace vantora::ui
