#pragma once
// Opening a project into a model, without windows: the file's lines are applied in file
// order and every click an open performs runs its step, as the menu "Abrir" always did.
// A step that fails does not stop the loading: every input of the file is still taken, the
// later calculation steps are not run (their results stay "not calculated"), and the first
// error is rethrown at the end, so the user sees it with the whole project on screen to fix.
// The program's own messages are left in m.tela.mensagens.
#include <functional>
#include <map>
#include <string>

#include "cadeia/passos.h"
#include "projectfile/projeto.h"
#include "projeto/modelo.h"

namespace vantora {

// True for the clicks of an open that run a calculation step (BTN_PreDim, ...), as opposed to
// the shape buttons and the dialogs' Ok, which only take the inputs.
bool EhCalculo(const std::string& botao);

// What a click of the open does to the model, by the button's qualified name (the project
// file names the clicks an open performs).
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

// The whole chain in that order, on the model as it is.
void CalcularTudo(tModelo& m);

}  // namespace vantora
