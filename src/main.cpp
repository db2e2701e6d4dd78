// Vantora: design and verification of pre-tensioned precast prestressed concrete beams.
#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "app/dump.h"
#include "app/janela_principal.h"
#include "projectfile/menu_arquivo.h"

using namespace vantora::ui;

int main(int argc, char** argv) {
    bool dump = argc > 1 && std::strcmp(argv[1], "--dump") == 0;
    if (dump) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantora"));
    QApplication::setOrganizationName(QStringLiteral("Vantora"));
    QApplication::setDesktopFileName(QStringLiteral("vantora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantora/vantora.svg")));
    carregarTraducoesQt();
    QStringList args = QApplication::arguments().mid(1);
    if (dump) {
        QTextStream saida(stdout), erros(stderr);
        saida.setEncoding(QStringConverter::Utf8);
        int rc = executarDump(args.mid(1), saida, erros);
        destruirJanelas();
        return rc;
    }
    if (args.size() > 1 || (args.size() == 1 && args[0].startsWith(QLatin1String("--")))) {
        std::fprintf(stderr,
                     "uso: vantora [PROJETO]\n"
                     "     vantora --dump [PROJETO] [--set NOME=TEXTO]... [--type NOME=TEXTO]... [--click NOME]...\n"
                     "                    [--screenshot DIR]\n");
        return 2;
    }
    criarJanelas(false);
    app().principal->posicionarInicial();
    app().principal->show();
    if (args.size() == 1) {
        const QString caminho = args[0];
        QTimer::singleShot(0, [caminho] { abrirDocumento(caminho); });
    }
    int rc = a.exec();
    destruirJanelas();
    return rc;
}
