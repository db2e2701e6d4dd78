#include "projectfile/arquivo.h"

namespace vantora::ui {

void MMI_SalvarClick() {}
void MMI_AbrirClick() {}
bool abrirProjeto(const QString&) { return false; }
bool salvarProjeto(const QString&) { return false; }

}  // namespace vantora::ui
