#pragma once
// The section on a model: the shape buttons, the dimension grid, the composite option and
// its dialog, and the geometry step the pre-dimensioning starts with.
#include <cstdint>

#include "projeto/modelo.h"

namespace vantora {

// The field of the cell (c, r) of SGR_Dimensao: column 1 the widths B, column 2 the heights H,
// rows 1 to 5 (Campo::SGR_Dimensao_1_1 ... Campo::SGR_Dimensao_2_5); std::out_of_range outside.
Campo CampoDimensao(int c, int r);

// A shape button (1 BBT_Retangular, 2 BBT_I, 3 BBT_T, 4 BBT_Aba): the cells of
// SGR_Dimensao the shape does not use show "-", values typed in used cells stay.
void ReacaoFormaSecao(tModelo& m, int32_t tipo);
// A cell of SGR_Dimensao was typed in: a text that is no number >= 0 is cleared with a
// message.
void ReacaoDimensaoEditada(tModelo& m, int c, int r);
// CBX_Composta: unticking it forgets the composite data (the dialog's fields and the
// committed values). Enabling the "Dados" button is the window's business.
void ReacaoComposta(tModelo& m);
// FRM_SComposta.BTN_Ok: commits the dialog's fields in order; a text that does not convert
// stops there (ConversionError) with the values before it committed.
void ReacaoConfirmarComposta(tModelo& m);

// Geometry step of the pre-dimensioning: modular ratio (EDB_rEcEp), section properties
// into m.st, grids SGR_Geom1/SGR_Geom2. False (after a message) when no shape was chosen.
bool PassoSecao(tModelo& m);
// The dimension cells the shape uses: widths and the web's (body's) height greater than zero,
// the other heights not negative, the ledges no higher than the body. Empty cells pass (they
// read 0 as before). False with the named-field message otherwise.
bool ValidarDimensoes(tModelo& m);
// Derived inputs EDB_PP, EDB_PMUAr, EDB_PMAc, EDB_ILUAr, EDB_ILAc from the last geometry,
// each only while its tick box (typed by hand) is not ticked.
void EntradasDerivadasSecao(tModelo& m);
// PassoSecao followed by EntradasDerivadasSecao.
bool PassoGeometria(tModelo& m);

inline constexpr const char* kMsgEscolhaForma =
    "Escolha a forma da seção (retangular, I, T ou com abas) antes de pré-dimensionar.";

}  // namespace vantora
