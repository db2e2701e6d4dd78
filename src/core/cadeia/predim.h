#pragma once
// "Pré-dimensionar" on a model.
#include <array>

#include "itens_combos.h"
#include "projeto/modelo.h"

namespace vantora {

// CBB_CAA offers kItensClasseAmbiental (itens_combos.h); the item index chooses the class.

// Strengths and span, the geometry step, the required inputs, the materials of the
// concrete parts and the derived inputs, loads and moments, environmental class and stress
// limits, the prestressing area at the ultimate limit state (column 1 of SGR_Dimens, the
// M x LN trials) and the Ap interval chart. False when it stopped with a message: no
// shape, a required input empty, the load-ages dialog not confirmed, or no solution.
// Where the section is drawn anew, m.st.DesenhosSecao is counted up.
bool PassoPreDimensionar(tModelo& m);

inline constexpr const char* kMsgCamposObrigatorios = "Ainda há campo/s obrigatório/s a serem preenchidos";
inline constexpr const char* kMsgVerifiqueDatas = "Verifique os campos no botão \"Datas e coeficientes\"";

}  // namespace vantora
