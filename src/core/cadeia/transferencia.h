#pragma once
// The group "Longitudinal" on a model: "Calcular Lp" and the debonded-strand ticks.
#include <array>
#include <string>

#include "itens_combos.h"
#include "projeto/modelo.h"

namespace vantora {

// CBX_TLiberacao1 offers kItensLiberacao (itens_combos.h), by index (LiberacaoGradual, ...).

inline const std::string kMsgSemLiberacao = "Escolha um tipo de liberação do dispositivo";
// Without an active layer there is no strand diameter to compute a length from.
inline const std::string kMsgSemCordoalha =
    "Não há camada de armadura ativa: adicione as cordoalhas antes de calcular Lp.";

// "Calcular Lp": transfer lengths of the bottom strands (EDB_LRegularizacaoI) and, when there
// are top strands, of the top ones (EDB_LRegularizacaoS), with the diameter of the last
// active layer. False when no release type is chosen or there is no active layer.
// Its record (m.resultados.transferencia) holds the lengths with what they came from.
bool PassoTransferencia(tModelo& m);

// What "Calcular Lp" computes from these inputs, writing nothing: false with the step's
// message when it cannot. The report compares it with the last run to tell whether the
// inputs changed since.
bool CalcularTransferencia(const tTela& t, const ProjectState& st, const tCamadas& camadas,
                           tRegistroTransferencia& r, std::string& mensagem);

// The debonded-strand counts EDB_S1..EDB_S4 and their ticks CBX_S1..CBX_S4, [k - 1] for k.
inline constexpr std::array<Campo, 4> kCamposIsoladas = {Campo::EDB_S1, Campo::EDB_S2, Campo::EDB_S3,
                                                         Campo::EDB_S4};
inline constexpr std::array<Campo, 4> kCaixasIsoladas = {Campo::CBX_S1, Campo::CBX_S2, Campo::CBX_S3,
                                                         Campo::CBX_S4};

// Tick CBX_Sk (k = 1..4) changed. Unticking empties the count EDB_Sk and unticks CBX_Sk+1;
// when that box was ticked the same happens to it, and so on (a section can only be
// debonded up to a nearer one). Ticking changes no data: the windows enable the count.
void ReacaoIsolamento(tModelo& m, int k, bool marcado);

}  // namespace vantora
