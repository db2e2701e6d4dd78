#pragma once
// Saving and opening project files.
#include <QString>

namespace vantora::ui {

void MMI_SalvarClick();
void MMI_AbrirClick();
// Opens a project as "Abrir" does; false when the file was refused (nothing changed).
bool abrirProjeto(const QString& caminho);
// Saves the project; false (after a message) when it could not be written.
bool salvarProjeto(const QString& caminho);

}  // namespace vantora::ui
