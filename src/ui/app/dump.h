#pragma once
// Headless mode:
// vantora --dump [PROJECT_FILE] [--set NAME=TEXT]... [--type NAME=TEXT]... [--click NAME]... [--screenshot
// DIR]
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace vantora::ui {

// Runs the headless mode over the arguments after "--dump"; returns the exit code.
// Needs a QApplication on the offscreen platform.
int executarDump(const QStringList& args, QTextStream& saida, QTextStream& erros);

// Applies one --set (NAME=TEXT) or --click NAME; false with a reason when the name is unknown.
bool aplicarSet(const QString& nomeTexto, QString* erro);
bool aplicarClick(const QString& nome, QString* erro);
// --type NAME=TEXT: types TEXT key by key into an edit or a grid cell, as a user would.
bool aplicarType(const QString& nomeTexto, QString* erro);
// Every control of every window as dump lines (messages not included).
QStringList linhasControles();
// File names used by the save/open menu items in headless mode (--set SaveFileName=..., OpenFileName=...).
QString& nomeArquivoSalvar();
QString& nomeArquivoAbrir();

}  // namespace vantora::ui
