#pragma once
// Checks of the values a step reads against their physical domain, before it computes.
// A value out of its domain stops the step with one message that names the field as the
// user sees it ("Vão (m) deve ser maior que zero."), so the step ends "stopped" and shows
// no number made from it. An empty text reads 0, as the steps read it: a field that must be
// positive refuses it by name (the steps' rule for required fields still speaks first where it
// applies). A range leaves an empty text alone (a field a model does not use may be empty).
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "modelo/campos.h"  // kFckMin, kFckMax
#include "numbers.h"
#include "projeto/tela.h"
#include "records.h"
#include "state.h"

namespace vantora {

// Caption of a control as the user sees it, with its tab or dialog where the caption alone
// is ambiguous: "Vão (m)", "γc, pré-moldado (Edição de dados)". The control's own name when
// it is not in the table.
std::string RotuloCampo(const std::string& nome);
std::string RotuloCampo(Campo c);

// The value of a text that reads as a number; nothing for an empty text or one that does not
// read, which the step's own reading then handles as it always did (same message, same order).
std::optional<Real> Valor(const tTela& t, const std::string& nome);
std::optional<Real> Valor(const tTela& t, Campo c);

// Each check reads the text through the reading rule and, out of the domain, posts the message
// and returns false. A text that does not read passes: the step's own reading decides about
// it, with the message and in the order it always had.
bool ExigirPositivo(tTela& t, const std::string& nome);
bool ExigirNaoNegativo(tTela& t, const std::string& nome);
bool ExigirFaixa(tTela& t, const std::string& nome, Real min, Real max);
// The same for a field the step always uses: an empty text reads 0 and is checked as such.
bool ExigirFaixaLida(tTela& t, const std::string& nome, Real min, Real max);
// Both texts read and the first is not greater than the second.
bool ExigirNaoMaior(tTela& t, const std::string& nome, const std::string& limite);
// The same checks by a field of the registry.
bool ExigirPositivo(tTela& t, Campo c);
bool ExigirNaoNegativo(tTela& t, Campo c);
bool ExigirFaixa(tTela& t, Campo c, Real min, Real max);
bool ExigirFaixaLida(tTela& t, Campo c, Real min, Real max);
bool ExigirNaoMaior(tTela& t, Campo c, Campo limite);

// The same for a committed value that is no text of the step (dialog parameters).
bool ExigirValorPositivo(tTela& t, const std::string& nome, Real valor);
bool ExigirValorPositivo(tTela& t, Campo c, Real valor);

// The committed values of the load-ages dialog the steps compute with: every date (days)
// greater than zero; load factors, strengths and moduli of the precast rows (and, with a
// topping, of the cast-in-place rows) not negative (a row not calculated holds 0).
bool ValidarDatasCoef(tTela& t, const tDatasCoef& d, bool composta);

// The load ages in the order the creep and the losses per age take them: the self-weight not
// before the release, each load not before the self-weight nor before the load listed above
// it (slab, topping, walls, finishes, variable load), the final age not before the variable
// load; with a topping, every later row after the topping's casting (the cast-in-place concrete
// is loaded at an age above zero); and Tinf after every age. False after the message naming
// the later date.
bool ValidarOrdemDatas(tTela& t, const tDatasCoef& d, int32_t tInf, bool composta);

// The committed moduli (or other values) of "Datas e coeficientes" named in `campos`
// (Campo::FRM_DatasCoef_EDB_DEciLaje, ...) that a step divides by, each greater than zero.
bool ValidarDatasPositivas(tTela& t, const tDatasCoef& d, std::initializer_list<Campo> campos);

// The committed design parameters of the "Edição de dados" dialog named in `campos`
// (Campo::FRM_EdDados_EDB_EDGamaC, ...), each greater than zero.
bool ValidarParametrosPositivos(tTela& t, tParametros& p, std::initializer_list<Campo> campos);
// The same, each not negative (and within its bound).
bool ValidarParametrosNaoNegativos(tTela& t, tParametros& p, std::initializer_list<Campo> campos);

// Every layer's bars lie within the precast section: a count the file can hold, Ya and Yb
// from 0 to its height, and Xa and Xb within its width at the height of that end (cm, from the
// bottom left corner). `legendas` name the lines of the layer list; the section is the shape
// with the dimensions the section step stored.
bool ValidarCamadas(tTela& t, const tCamadas& camadas, const std::vector<std::string>& legendas,
                    const ProjectState& st, int32_t tipoSecao);

// The largest magnitude a field may hold (in the unit it shows), and whether it may be
// negative; nothing for a field without a bound.
struct tLimite {
    Real maximo = 0;
    bool comSinal = false;
};
std::optional<tLimite> LimiteCampo(const std::string& nome);
// The message for `valor` beyond the field's bound ("Vão (m) não pode ser maior que 100."),
// or "" when it is within.
std::string MsgLimite(const std::string& nome, Real valor);
// Every value a step reads through the screen texts passes here: beyond its bound it is
// refused by name (ErroDominio), wherever the step reads it.
void VerificarLimite(const std::string& nome, const std::string& texto, Real valor);

// The messages, for the tests and for checks the table cannot express.
std::string MsgPositivo(const std::string& nome);
std::string MsgNaoNegativo(const std::string& nome);
std::string MsgFaixa(const std::string& nome, Real min, Real max);
std::string MsgNaoMaior(const std::string& nome, const std::string& limite);
std::string MsgPositivo(Campo c);
std::string MsgNaoNegativo(Campo c);
std::string MsgFaixa(Campo c, Real min, Real max);

}  // namespace vantora
