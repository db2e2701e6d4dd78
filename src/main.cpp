// Vantora: design and verification of pre-tensioned precast prestressed concrete beams.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/dump.h"
#include "projectfile/inicio.h"
#include "relatorio/menu_relatorio.h"

using namespace vantora::ui;

int main(int argc, char** argv) {
    const bool relatorio = argc > 1 && std::strcmp(argv[1], "--relatorio") == 0;
    const bool csv = argc > 1 && std::strcmp(argv[1], "--csv") == 0;
    // The report and the export open the project as --dump does: no window is shown.
    bool dump = (argc > 1 && std::strcmp(argv[1], "--dump") == 0) || relatorio || csv;
    // Headless: the offscreen platform with one 1366x768 screen, unless the caller chose an
    // offscreen set-up of its own (QT_QPA_PLATFORM=offscreen:configfile=... for another screen).
    QTemporaryFile telaPadrao(QDir::tempPath() + QStringLiteral("/vantora-tela-XXXXXX.json"));
    if (dump && !qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen:"))) {
        QByteArray plataforma("offscreen");
        if (telaPadrao.open()) {
            telaPadrao.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            telaPadrao.close();
            plataforma += ":configfile=" + QFile::encodeName(telaPadrao.fileName());
        }
        qputenv("QT_QPA_PLATFORM", plataforma);
    }
    QApplication a(argc, argv);
    prepararAplicacao();
    QStringList args = QApplication::arguments().mid(1);
    if (relatorio || csv) {
        QTextStream erros(stderr);
        erros.setEncoding(QStringConverter::Utf8);
        int rc = executarExportacao(relatorio, args.mid(1), erros);
        erros.flush();
        destruirJanelas();
        return rc;
    }
    if (dump) {
        QTextStream saida(stdout), erros(stderr);
        saida.setEncoding(QStringConverter::Utf8);
        int rc = executarDump(args.mid(1), saida, erros);
        destruirJanelas();
        return rc;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(QLatin1String("--")))) {
        std::fprintf(
            stderr,
            "uso: vantora [PROJETO]\n"
            "     vantora --dump [PROJETO] [--set NOME=TEXTO]... [--type NOME=TEXTO]... [--click NOME]...\n"
            "                    [--screenshot DIR] [--cores]\n"
            "     vantora --relatorio PROJETO -o ARQUIVO.pdf [--set NOME=TEXTO]... [--click NOME]...\n"
            "     vantora --csv PROJETO -o ARQUIVO.csv [--set NOME=TEXTO]... [--click NOME]...\n");
        return 2;
    }
    iniciarInterface(args.value(0));
    encerrarPrograma(a.exec());
}
