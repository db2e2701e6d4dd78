#pragma once
// Key-up input rules: after each key release the whole text is tested; a refused text is
// emptied and "Algarismo inválido!" is shown. Hooking a field is one line.
#include <QLineEdit>

namespace vantora::ui {

class StringGrid;

void regraA(QLineEdit* edit);
void regraB(QLineEdit* edit);
// Rule B on the cell just edited by the user.
void regraB(StringGrid* grid);
// A change of this edit's text copies EDB_Ya's text into EDB_Yb (layers are horizontal).
void seguirYa(QLineEdit* edit);

}  // namespace vantora::ui
