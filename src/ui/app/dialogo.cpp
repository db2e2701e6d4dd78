#include "dialogo.h"

#include <QScreen>
#include <QShowEvent>

#include "app.h"
#include "documento.h"
#include "janela_principal.h"

namespace vantora::ui {

Dialogo::Dialogo(const QString& nome, QWidget* parent) : QDialog(parent) {
    setObjectName(nome);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Dialogo::abrirModal() {
    if (app().headless) {
        aberto_ = true;
        SemAcompanhar pausa;  // showing the stored values again is no change of the project
        ativar();
        return;
    }
    exec();
}

void Dialogo::fechar() {
    aberto_ = false;
    if (isVisible()) done(QDialog::Accepted);
}

void Dialogo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    aberto_ = true;
    if (QWidget* m = static_cast<QWidget*>(app().principal); m && m->isVisible()) {
        QRect g = m->frameGeometry();
        move(g.center() - rect().center());
    }
    SemAcompanhar pausa;  // showing the stored values again is no change of the project
    ativar();
}

void Dialogo::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    if (!e->spontaneous()) aberto_ = false;
}

}  // namespace vantora::ui
