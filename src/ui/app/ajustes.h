#pragma once
// The program's settings (recent files, window geometry). Headless runs and tests never touch
// the user's own settings: they get an ini file of their own.
#include <QSettings>
#include <QString>
#include <memory>

namespace vantora::ui {

std::unique_ptr<QSettings> ajustes();
// Settings kept in this ini file from now on ("" = the default: the user's settings in the
// GUI, a temporary file in headless mode).
void usarAjustesEm(const QString& arquivoIni);

}  // namespace vantora::ui
