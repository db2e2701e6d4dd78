// The program's start-up as a whole process: the same start as the program's (windows built
// and shown, then the project opened from the event loop, or the blank project and the start
// page), one paint of the main window, then the process ends. Run it under `perf stat` with
// and without a project: the difference is what opening the project costs.
#include <QApplication>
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
        QCoreApplication::quit();
    });
    // And ends as the program does.
    encerrarPrograma(a.exec());
}
