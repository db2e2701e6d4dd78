#include "documento.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include "app.h"
#include "desfazer.h"
#include "janela_principal.h"
#include "ponte.h"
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

bool modificado() {
    return app().principal && app().principal->isWindowModified();
}

namespace {

// The controls the hook watches, gathered once per set of windows.
QList<QPointer<QWidget>>& acompanhados() {
    static QList<QPointer<QWidget>> l;
    return l;
}

// What the project shows now: every watched control's text, in a fixed order.
QStringList retrato() {
    QStringList r;
    for (const QPointer<QWidget>& p : acompanhados()) {
        QWidget* w = p.data();
        if (!w) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            r << e->text();
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            r << cb->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            r << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else if (auto* g = qobject_cast<StringGrid*>(w)) {
            for (int l = 0; l < g->linhas(); ++l)
                for (int c = 0; c < g->colunas(); ++c) r << g->cell(c, l);
        } else if (auto* lb = qobject_cast<QListWidget*>(w)) {
            r << QString::number(lb->count());
            for (int i = 0; i < lb->count(); ++i) r << lb->item(i)->text();
        }
    }
    // What the file holds outside the controls: the shape and the crack list, which
    // "Corrigir" edits in place.
    const ProjectState& st = app().st;
    r << QString::number(app().modelo.tipoSecao);
    const auto n = [](Real v) { return QString::number(static_cast<double>(v), 'g', 17); };
    for (const tFissura& f : st.Fissuras)
        r << QStringList{n(f.a), n(f.b), n(f.c), n(f.d), n(f.wk1), n(f.wk2), n(f.taxaR)}.join(
            QLatin1Char(' '));
    return r;
}

// The picture of the project as last opened, saved or started.
QStringList& base() {
    static QStringList b;
    return b;
}

bool pendente = false;

}  // namespace

void marcarModificado(bool m) {
    if (!app().principal) return;
    atualizarTitulo();
    if (!m) {
        base() = retrato();
        marcarHistoricoLimpo();
    }
    pendente = false;
    app().principal->setWindowModified(m);
}

void definirArquivoAtual(const QString& caminho) {
    app().arquivoAtual = caminho;
    marcarModificado(false);
}

SemAcompanhar::SemAcompanhar(bool retratar) : retratar_(retratar) {
    ++app().pausaAcompanhamento;
}
SemAcompanhar::~SemAcompanhar() {
    // What a pause covered (an opening dialog showing the stored values again, a project
    // being opened) is part of the unmodified project.
    if (--app().pausaAcompanhamento > 0 || !retratar_) return;
    if (!modificado() && app().principal) base() = retrato();
    // Nor is it a change to undo: the next change starts from here.
    tomarBaseDoHistorico();
}

// A change counts when the project then differs from its picture: a calculation that
// rewrites the same results, or a value typed and typed back, is no change.
void reavaliarModificado() {
    pendente = false;
    if (!app().principal || app().pausaAcompanhamento > 0) return;
    const bool m = retrato() != base();
    if (m != app().principal->isWindowModified()) app().principal->setWindowModified(m);
}

static void alterado() {
    if (app().principal) app().janelasIntactas = false;
    if (app().pausaAcompanhamento > 0 || !app().principal) return;
    // Inside a handler, or while the model's texts are put on the controls, the texts pass
    // through intermediate values: judge once at its end (each judgement reads every control).
    if (app().profundidadeHandler > 0 || ponteAplicando())
        pendente = true;
    else
        reavaliarModificado();
}

void fimDeHandler() {
    if (pendente) reavaliarModificado();
}

void acompanharAlteracoes() {
    acompanhados().clear();
    for (QWidget* janela : app().janelas()) {
        for (QWidget* w : janela->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            // The summary is derived from everything else: it never makes a change of its own.
            if (w->objectName() == QLatin1String("SGR_Etapas") ||
                w->objectName() == QLatin1String("SGR_Resumo"))
                continue;
            // Each control also ends a change for the history (one command per finished edit):
            // an edit when it is left, a choice or a tick when the user makes it, a cell when
            // its editor commits (after the reactions to it).
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
                if (e->objectName().startsWith(QLatin1String("EDB_"))) virgulaDecimal(e);
                QObject::connect(e, &QLineEdit::textChanged, e, [e] {
                    alterado();
                    notarAlteracao(e);
                });
                QObject::connect(e, &QLineEdit::editingFinished, e, [] { concluirAlteracao(); });
            } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
                QObject::connect(cb, &QComboBox::currentTextChanged, cb, &alterado);
                QObject::connect(cb, &QComboBox::activated, cb,
                                 [cb] { concluirAlteracao(nomeDaAlteracao(cb)); });
            } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
                QObject::connect(cx, &QCheckBox::toggled, cx, &alterado);
                QObject::connect(cx, &QCheckBox::clicked, cx,
                                 [cx] { concluirAlteracao(nomeDaAlteracao(cx)); });
            } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
                QObject::connect(rb, &QRadioButton::toggled, rb, &alterado);
                QObject::connect(rb, &QRadioButton::clicked, rb,
                                 [rb] { concluirAlteracao(nomeDaAlteracao(rb)); });
            } else if (auto* g = qobject_cast<StringGrid*>(w)) {
                QObject::connect(g, &QTableWidget::itemChanged, g, [g](QTableWidgetItem* item) {
                    alterado();
                    if (app().profundidadeHandler > 0 || ponteAplicando() || historicoRestaurando() ||
                        app().pausaAcompanhamento > 0)
                        return;
                    // A user's edit: judged once the handlers reacting to it have run.
                    const QString nome = nomeDaAlteracao(g, item->column(), item->row());
                    QTimer::singleShot(0, g, [nome] { concluirAlteracao(nome); });
                });
            } else if (auto* lb = qobject_cast<QListWidget*>(w)) {
                QAbstractItemModel* m = lb->model();
                QObject::connect(m, &QAbstractItemModel::rowsInserted, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::rowsRemoved, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::dataChanged, lb, &alterado);
                QObject::connect(m, &QAbstractItemModel::modelReset, lb, &alterado);
            } else {
                continue;
            }
            acompanhados() << w;
        }
    }
}

}  // namespace vantora::ui
