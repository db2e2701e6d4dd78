#pragma once
// The registry of the input fields: one row per field a user types, ticks or chooses (and per
// committed dialog value a message names), with everything the program knows about it: the
// control's qualified name, caption and place, unit, bounds, how its text is read, its line in
// the project file, its start-up text and whether the chain computes it. The captions, the
// bounds, the computed fields, the file's fixed lines and the start-up texts are all read
// from here, so they cannot drift apart.
//
// The rows are in modelo/campos_tabela.inc; a field is referred to in code by `Campo::X`, its
// qualified name with '.' and the grid brackets turned into '_' ("FRM_EdDados.EDB_Wk" is
// Campo::FRM_EdDados_EDB_Wk, "SGR_Dimensao[1,2]" is Campo::SGR_Dimensao_1_2). The name stays
// the vocabulary of the file, the dump and the controls.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers.h"

namespace vantora {

// The classes of concrete NBR 6118 covers, MPa.
inline constexpr Real kFckMin = 20;
inline constexpr Real kFckMax = 90;

// The largest magnitude a field may hold, in the unit the field shows. Generous: far beyond
// any precast beam, so the bounds only refuse typing slips and damaged values (1e300 would
// otherwise overflow the products of the calculations into an unnamed error).
struct tLimiteNomeado {
    Real maximo;
    bool comSinal;  // the field may be negative (down to -maximo)
    // A field with a domain of its own checked by the step says it whole ("entre 20 e 90").
    std::optional<Real> minimo;
    // No step checks the sign of this field, yet a negative value means nothing: refused
    // wherever it is read, like a value beyond the bound.
    bool naoNegativo = false;
};

// How the program reads the field.
enum class LeituraCampo {
    Numero,   // an edit or grid cell read as a real by the reading rule
    Inteiro,  // an edit read as a whole number (ages, debonded strand counts)
    Marca,    // a tick box: "Ch" / "N ch"
    Escolha,  // a radio button of a pair
    Combo,    // a combo box, by the text of its item
    Texto     // free text the calculations never read (the project's names)
};

// The file line of a field kept in the project file's "Dados adicionais" section, by its name,
// after the established lines (so files written before the field existed still open).
inline constexpr int kLinhaAdicional = -1;

enum class Campo : int {
#define CAMPO(id, ...) id,
#include "modelo/campos_tabela.inc"
#undef CAMPO
    Quantidade
};
inline constexpr int kNumCampos = static_cast<int>(Campo::Quantidade);

struct tCampo {
    Campo id;
    const char* nome;     // qualified control name: "EDB_vao", "FRM_EdDados.EDB_Wk", "SGR_Dimensao[1,2]"
    const char* rotulo;   // caption as the screen shows it; "" for a field the messages never name
    const char* lugar;    // tab or dialog holding it, as the messages name it
    bool lugarNoRotulo;   // the caption alone is ambiguous: messages add the place
    const char* unidade;  // unit of the value as shown; "" for a pure number or a choice
    std::optional<tLimiteNomeado> limite;
    LeituraCampo leitura;
    int linhaArquivo;     // fixed line of the project file (as if no layers), 0 if not stored,
                          // kLinhaAdicional in the section "Dados adicionais"
    const char* inicial;  // start-up text; nullptr for a committed value with no control of its own
    bool calculado;       // the chain writes it and a user may type over the computed value
};

// Every field, in the order of the table.
const std::vector<tCampo>& Campos();
const tCampo& DadosCampo(Campo c);
const char* NomeCampo(Campo c);
// By qualified name; nullptr for a name that is no field of the registry.
const tCampo* ProcurarCampo(std::string_view nome);

// Whether the field is a dialog's (FRM_EdDados.EDB_Wk), not the main window's.
inline bool CampoDeDialogo(Campo c) {
    return std::string_view(NomeCampo(c)).find('.') != std::string_view::npos;
}
// The control's objectName within its own window: EDB_Wk of FRM_EdDados.EDB_Wk; the whole
// name for a field of the main window.
inline std::string_view NomeNaJanela(Campo c) {
    const std::string_view nome = NomeCampo(c);
    const std::size_t ponto = nome.find('.');
    return ponto == std::string_view::npos ? nome : nome.substr(ponto + 1);
}

// The fields of the "Dados adicionais" section, in table order.
const std::vector<const tCampo*>& CamposAdicionais();

// Views of the registry in the shapes the rest of the program reads.
struct tRotulo {
    std::string rotulo;
    std::string lugar;  // tab or dialog, where the caption alone is ambiguous; empty otherwise
};
// Caption of every field that has one, by name.
const std::map<std::string, tRotulo>& RotulosDosCampos();
// Bounds of every field that has them, by name.
const std::map<std::string, tLimiteNomeado>& LimitesDosCampos();
// The fields a user may type over a computed value, in table order.
const std::vector<std::string>& NomesCalculados();
// The start-up text of every field with a control, by name.
const std::map<std::string, std::string>& TextosIniciaisDosCampos();

}  // namespace vantora
