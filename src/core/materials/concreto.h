#pragma once
// Concrete strength and moduli as functions of age (NBR 6118:2014, items 12.3.3 and 8.2.8).
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "numbers.h"

namespace vantora {

// fc,j at age t (days), MPa. cimento: "Lento", "Normal" or "Rápido", choosing s[1], s[2]
// or s[3] (s[0] unused). t >= 28 gives fck, t = 1 gives the one-day strength fc1; other
// ages use fck·exp(s·(1 − √(28/t))) (item 12.3.3), so t <= 0 raises ArithmeticError.
// Any other cement text is a caller's fault: std::invalid_argument.
Real ResistenciaIdade(int32_t t, const std::string& cimento, const std::array<Real, 4>& s, Real fck,
                      Real fc1);

// (Eci,j, Ecs,j) at age t, MPa (item 8.2.8). alfaE: aggregate coefficient; fck and fcj in
// MPa. fck = 0 gives (0, 0).
std::pair<Real, Real> ModuloIdade(int32_t t, Real alfaE, Real fck, Real fcj);

}  // namespace vantora
