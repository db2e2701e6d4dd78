// The program's start-up as a whole process: the same start as the program's (windows built
// and shown, then the project opened from the event loop, or the blank project and the start
// page), one paint of the main window, then the process ends. Run it under `perf stat` with
// and without a project: the difference is what opening the project costs. With
// VANTORA_BENCH_ABAS=1 every tab is chosen and painted in turn before the end: what the first
// visit of the later pages adds (they are built then).
#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include "app/app.h"
#include "app/janela_principal.h"
#include "projectfile/inicio.h"

using namespace vantora::ui;

int main(int argc, char** argv) {
    QApplication a(argc, argv);
    prepararAplicacao();
    iniciarInterface(QApplication::arguments().value(1));
    // Queued after the open the start scheduled: the project is on screen when it runs.
    QTimer::singleShot(0, &a, [] {
        app().principal->repaint();
        if (qEnvironmentVariableIntValue("VANTORA_BENCH_ABAS") == 1) {
            auto* abas = app().principal->findChild<QTabWidget*>(QStringLiteral("PGC_Abas"));
            for (int i = 1; i < abas->count(); ++i) {
                abas->setCurrentIndex(i);
                app().principal->repaint();
            }
        }
        QCoreApplication::quit();
    });
    // And ends as the program does.
    encerrarPrograma(a.exec());
}
