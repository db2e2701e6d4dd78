#pragma once
// Field sweep: each read field of an example project set to a bad value, the project opened
// into a model as "Abrir" does and every calculation button pressed in order, as a user
// would. A run is faulty when it leaves a non-finite text or chart point, or ends in an
// error that names neither the field, the text typed nor the step ("Erro de cálculo: ..." with
// no step, "Erro interno: ...", or a refusal that does not say what to fix).
//
// The values go straight into the opened project, past the file reader that would refuse
// most of them: that is what a paste or a typed value does to the chain.
#include <string>
#include <vector>

#include "projectfile/projeto.h"

namespace vantora::varredura {

// One target of the sweep: a fixed line of the file (edit or grid cell) or a value of a layer.
struct tCampo {
    int linha = 0;            // fixed line (base numbering); 0 for a layer value
    std::string controle;     // control name ("EDB_vao") or "Camada <legenda>: <valor>"
    int camada = -1;          // layer index for a layer value
    std::string valorCamada;  // "nBarras", "xa", "ya", "xb", "yb"
};

// The edits and cells of the file the chain reads, and the count, Xa, Ya, Xb and Yb of the
// first and last layer.
std::vector<tCampo> CamposDoProjeto(const tArquivoProjeto& p);

// The bad values of the full sweep: -5, 0, 1e300, "abc", a huge integer, "".
const std::vector<std::string>& ValoresRuins();

struct tExecucao {
    std::vector<std::string> mensagens;  // "MSG\t..." and "ERROR\t..." in the order shown
    std::vector<std::string> falhas;     // what was wrong with the run (empty when none)
    std::string recusa;                  // the first message the unchanged project does not give
};

// Sets `valor` into `campo` of `p`, opens it into a new model and presses every calculation
// button in order; checks what the run left. `base` holds the messages of the unchanged
// project (they are not charged to the field).
tExecucao Executar(const tArquivoProjeto& p, const tCampo& campo, const std::string& valor,
                   const std::vector<std::string>& base);

// The messages of the unchanged project (a run without a field set).
std::vector<std::string> MensagensBase(const tArquivoProjeto& p);

// Whether a refusal (a "MSG\t..." or "ERROR\t..." line) tells the user what to fix when
// `valor` was set into `campo`: it names the field by its caption, quotes the text that does not
// read, names the step an arithmetic error happened in, names a layer a changed section no
// longer holds, or is one of the program's own answers ("Seção insuficiente ...").
bool RecusaNomeada(const std::string& mensagem, const tCampo& campo, const std::string& valor);

// Kinds of fault, counted by the sweep tool.
inline constexpr const char* kNaoFinito = "texto não finito";
inline constexpr const char* kPontoNaoFinito = "ponto não finito";
inline constexpr const char* kSemNome = "erro sem nome";

}  // namespace vantora::varredura
