#pragma once
// The layer list on a model: the steel catalogue choices, adding, editing, deleting and
// showing a layer. The list (m.camadas) and its captions (m.legendas) are model data; the
// list box only shows the captions.
#include <array>
#include <cstdint>
#include <string>

#include "projeto/modelo.h"

namespace vantora {

// Items of the fixed combo boxes; an item's index is what a layer stores.
inline constexpr std::array<const char*, 3> kItensPosicaoBarra = {"", "Positivo", "Negativo"};
inline constexpr std::array<const char*, 3> kItensTipoBarra = {"", "Ativa", "Passiva"};

// Item index of the choices as the combo boxes hold them (-1: nothing chosen). The class
// and diameter items are those of the catalogue for the chosen kind (and class).
int32_t IndicePosicaoBarra(const std::string& texto);
int32_t IndiceTipoBarra(const std::string& texto);
int32_t IndiceClasseAco(int32_t tipo, const std::string& classe);
int32_t IndiceDiametroAco(int32_t tipo, const std::string& classe, const std::string& diametro);

// The layer list emptied (the project file's layers follow).
void EsvaziarCamadas(tModelo& m);
// One layer appended with its caption, as the project file gives it.
void IncluirCamada(tModelo& m, const tDados& camada, std::string legenda);

// CBB_TBarra chosen: no class and no diameter chosen any more.
void ReacaoTipoBarra(tModelo& m);
// CBB_TAco chosen: no diameter chosen any more.
void ReacaoClasseAco(tModelo& m);
// CBB_DBarra chosen: the area of one bar of that diameter (m.st.AreaBarra).
void ReacaoDiametroBarra(tModelo& m);

// TBX_Add: a layer from the inputs, captioned "Ap n" or "As n". False after a message
// (an input missing, another prestressing diameter).
bool ReacaoAdicionarCamada(tModelo& m);
// TBX_Edit: line `linha` (-1: none selected) takes the inputs and the lines are numbered
// anew. False after a message.
bool ReacaoEditarCamada(tModelo& m, int linha);
// TBX_Excluir: line `linha` removed and the lines numbered anew; false when no line.
bool ReacaoExcluirCamada(tModelo& m, int linha);
// A click on line `linha` of LBX_Linha: its layer into the inputs (AreaBarra stays).
void ReacaoSelecionarCamada(tModelo& m, int linha);

inline constexpr const char* kMsgCamposFaltando = "Há campos a serem preenchidos!";
inline constexpr const char* kMsgOutraAtiva =
    "A armadura ativa selecionada é diferente da existente. O programa trabalha com o princípio de que "
    "apenas um tipo de armadura ativa será utilizado.";

}  // namespace vantora
