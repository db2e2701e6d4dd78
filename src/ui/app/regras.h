#pragma once
// Key-up input rules: after each key release the whole text is tested; a refused text goes
// back to what it was before that keystroke and "Algarismo inválido!" is shown. A comma
// typed in a numeric field is taken as the decimal point. Hooking a field is one line.
#include <QLineEdit>
#include <QString>

namespace vantora::ui {

class StringGrid;

void regraA(QLineEdit* edit);
void regraB(QLineEdit* edit);
// Only the comma → point of a numeric field without a key rule (idempotent).
void virgulaDecimal(QLineEdit* edit);
// Rule B on the cell just edited by the user.
void regraB(StringGrid* grid);
// Rule B and the comma → point on every keystroke in the grid's cell editor.
void regraBNoEditor(StringGrid* grid);
// "1,5" -> "1.5". The lone "," and "-," stay: the rules accept them as the start of a number
// and the reading rule reads them as 0.
QString trocarVirgula(const QString& texto);
// A comma becomes a point, then a refused text (`aceita` may be null: no rule) goes back to
// `antes`; true when the text was refused (the message is then shown).
bool aplicarTecla(QLineEdit* edit, bool (*aceita)(const std::string&), const QString& antes, int cursorAntes);
// A change of this edit's text copies EDB_Ya's text into EDB_Yb (layers are horizontal).
void seguirYa(QLineEdit* edit);

}  // namespace vantora::ui
