#include "ajustes.h"

#include <QTemporaryDir>

#include "app.h"

namespace vantora::ui {

static QString& arquivoEscolhido() {
    static QString s;
    return s;
}

void usarAjustesEm(const QString& arquivoIni) {
    arquivoEscolhido() = arquivoIni;
}

std::unique_ptr<QSettings> ajustes() {
    if (!arquivoEscolhido().isEmpty())
        return std::make_unique<QSettings>(arquivoEscolhido(), QSettings::IniFormat);
    if (app().headless) {
        // One scratch file per run: what the run records lives as long as the run.
        static QTemporaryDir pasta;
        return std::make_unique<QSettings>(pasta.filePath(QStringLiteral("vantora.ini")),
                                           QSettings::IniFormat);
    }
    return std::make_unique<QSettings>(QStringLiteral("Vantora"), QStringLiteral("Vantora"));
}

}  // namespace vantora::ui
