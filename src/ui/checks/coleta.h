#pragma once
// Inputs shared by the stress, crack and stirrup handlers: strands of the layer list,
// debonding counts and strand stresses per position read from the loss fields.
#include <QString>
#include <array>

#include "flexure/forcas.h"

namespace vantora::ui {

// Counts the active strands (nb bottom, nt top) and, when there is an active layer, sets
// the project's AreaBarra to the bar area of the last one in list order.
tCordoalhas lerCordoalhasAtualizandoArea();

// EDB_S1..EDB_S4 as integers (empty or disabled: 0).
std::array<int32_t, 4> lerIsoladas();

// Strand stress per position k = 1..7: (1 − text of `prefixo`k / 100)·σ, MPa.
tMomentos lerTensoesPosicoes(const QString& prefixo, Real sigmaInicial);

// A cell of SGR_Dimens converted directly (no "" / "," rule: empty is not a number).
Real lerCelulaDimens(int coluna, int linha);

}  // namespace vantora::ui
