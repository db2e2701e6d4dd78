#pragma once
// The edits of the two parameter dialogs as tables: registry field -> committed value, with the
// texts the dialogs write on "Default". The dialogs, the project file and the tests all walk
// these tables, so the order and the defaults live in one place; names, captions, bounds and
// start-up texts are the registry's (modelo/campos.h).
#include <cstdint>
#include <string>
#include <vector>

#include "modelo/campos.h"
#include "state.h"

namespace vantora {

// ---- design parameters (FRM_EdDados) ----

struct tCampoParametro {
    Campo campo;                        // e.g. Campo::FRM_EdDados_EDB_EDTVazio
    const char* padrao;                 // text written by "Default"; the edit starts with the
                                        // registry's start-up text, which differs in form only
    bool chave;                         // key-up check: "", "," or a number >= 0
    Real* (*real)(tParametros&);        // the committed value; nullptr for EDB_TInf
    int32_t* (*inteiro)(tParametros&);  // only EDB_TInf (days)
};

// The 51 edits in the order their Ok button commits them.
const std::vector<tCampoParametro>& CamposParametros();
// Lookup by field; std::out_of_range for a field that is no edit of the dialog.
const tCampoParametro& CampoParametro(Campo campo);

// Committed value as the dialog shows it: general format, EDB_TInf as an integer.
std::string TextoParametro(const tParametros& p, const tCampoParametro& c);
// Commits one edit's text: "" and "," read 0, anything else must convert (ConversionError,
// nothing stored). EDB_TInf must be a whole number.
void GravarParametro(tParametros& p, const tCampoParametro& c, const std::string& texto);

// ---- load ages and coefficients (FRM_DatasCoef) ----

enum class tTipoCampoData {
    Fator,        // ULS load factor, shortest decimal form
    Idade,        // days, integer
    Resistencia,  // f_c,j, MPa
    Modulo        // E_ci,j or E_cs,j, MPa
};

struct tCampoData {
    Campo campo;  // e.g. Campo::FRM_DatasCoef_EDB_DLaje; "Default" writes its start-up text
    tTipoCampoData tipo;
    bool copiado;                  // disabled: copied from the main window on opening, never reset
    Real tDatasCoef::*real;        // nullptr for ages
    int32_t tDatasCoef::*inteiro;  // ages only
};

// The 47 edits: factors, ages, then strengths and moduli row by row.
const std::vector<tCampoData>& CamposDatasCoef();
// Lookup as for the design parameters.
const tCampoData& CampoData(Campo campo);

std::string TextoData(const tDatasCoef& d, const tCampoData& c);
void GravarData(tDatasCoef& d, const tCampoData& c, const std::string& texto);

}  // namespace vantora
