#pragma once
// Opening a project into a model, without windows: the file's lines are applied in file
// order and every click an open performs runs its step, as the menu "Abrir" always did.
// A conversion or arithmetic error ends the open where it happens (rethrown); what was
// applied before stays. The program's own messages are left in m.tela.mensagens.
#include <functional>
#include <map>
#include <string>

#include "projectfile/projeto.h"
#include "projeto/modelo.h"

namespace vantora {

// What a click of the open does to the model, by the button's qualified name.
using tClique = std::function<void(tModelo&)>;
const std::map<std::string, tClique>& CliquesDaAbertura();
// Runs the click `botao` (std::logic_error for a button the core does not know).
void Clicar(tModelo& m, const std::string& botao);

void AbrirNoModelo(tModelo& m, const tArquivoProjeto& p);

// The open's last click: the crack list the file holds is listed as the crack check's
// result, as it was saved (run as Passo::Fissuracao, so the check counts as current).
bool ListarFissurasDoArquivo(tModelo& m);

// The project file of the model as it stands (what "Salvar" writes).
tArquivoProjeto ProjetoDoModelo(const tModelo& m);

// The whole chain in the order opening a project runs it, on the model as it is.
void CalcularTudo(tModelo& m);

}  // namespace vantora
