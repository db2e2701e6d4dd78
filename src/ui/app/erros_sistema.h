#pragma once
// Portuguese texts for failures of the operating system and of Qt's file classes, so that an
// open or save that fails says in the program's language what went wrong (no space left,
// read-only file system, not a folder, ...). Qt itself reports these in English.
#include <QFileDevice>
#include <QString>

namespace vantora::ui {

// The Portuguese text of a system error number (errno), starting in lower case so it can
// follow "Não foi possível ...: "; an empty text for a number this table does not know.
QString TextoErroSistema(int codigo);

// The Portuguese text of a kind of failure of a QFileDevice (the coarse reason Qt gives
// beside its English text); an empty text for NoError.
QString TextoTipoErroArquivo(QFileDevice::FileError tipo);

// Why the last operation on `arquivo` failed, in Portuguese: the system error behind Qt's
// English text when there is one (Qt writes that text from errno), otherwise the kind of
// failure. Never the English text itself.
QString MotivoErroArquivo(const QFileDevice& arquivo);

}  // namespace vantora::ui
