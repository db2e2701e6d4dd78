#include "documento.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "app.h"
#include "janela_principal.h"
#include "regras.h"
#include "stringgrid.h"

namespace vantora::ui {

QString nomeDocumento() {
    const QString& f = app().arquivoAtual;
    return f.isEmpty() ? QStringLiteral("Sem título") : QFileInfo(f).fileName();
}

void atualizarTitulo() {
    if (!app().principal) return;
    app().principal->setWindowTitle(nomeDocumento() + QStringLiteral("[*] — Vantora"));
}

QString tituloExibido() {
    QString t = app().principal->windowTitle();
    t.replace(QLatin1String("[*]"), modificado() ? QStringLiteral("*") : QString());
    return t;
}

bool modificado() { return app().principal && app().principal->isWindowModified(); }

void marcarModificado(bool m) {
    if (!app().principal) return;
    atualizarTitulo();
    app().principal->setWindowModified(m);
}

void definirArquivoAtual(const QString& caminho) {
    app().arquivoAtual = caminho;
    marcarModificado(false);
}

SemAcompanhar::SemAcompanhar() { ++app().pausaAcompanhamento; }
SemAcompanhar::~SemAcompanhar() { --app().pausaAcompanhamento; }

static void alterado() {
    if (app().pausaAcompanhamento == 0 && app().principal && !app().principal->isWindowModified())
        marcarModificado(true);
}

void acompanharAlteracoes() {
    for (QWidget* janela : app().janelas()) {
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
                if (e->objectName().startsWith(QLatin1String("EDB_"))) virgulaDecimal(e);
                QObject::connect(e, &QLineEdit::textChanged, e, &alterado);
            } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
                QObject::connect(cb, &QComboBox::currentTextChanged, cb, &alterado);
            } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
                QObject::connect(cx, &QCheckBox::toggled, cx, &alterado);
            } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
                QObject::connect(rb, &QRadioButton::toggled, rb, &alterado);
            } else if (auto* g = qobject_cast<StringGrid*>(w)) {
                QObject::connect(g, &QTableWidget::itemChanged, g, &alterado);
            } else if (auto* lb = qobject_cast<QListWidget*>(w)) {
                QAbstractItemModel* m = lb->model();
                QObject::connect(m, &QAbstractItemModel::rowsInserted, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::rowsRemoved, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::dataChanged, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::modelReset, lb, &alterado);
            }
        }
    }
}

}  // namespace vantora::ui
