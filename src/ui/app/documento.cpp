#include "documento.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

#include "app.h"
#include "controles.h"
#include "desfazer.h"
#include "janela_principal.h"
#include "ponte.h"
#include "projectfile/formato.h"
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

// The controls the hook watches, gathered once per set of windows (and per page of the main
// window built later), each with its name as the model knows it ("FRM_EdDados.EDB_Wk").
struct Acompanhado {
    QPointer<QWidget> w;
    QString nome;
};
QList<Acompanhado>& acompanhados() {
    static QList<Acompanhado> l;
    return l;
}

// The picture of the project, by control name (a grid by cell, "SGR_Carga[1,2]"): every watched
// control's text. A control of a page not built yet is there with the model's text, the text its
// page will show, so building a page leaves the picture as it was.
using Retrato = QHash<QString, QString>;

bool naoAcompanhado(const QString& nome) {
    return nome.startsWith(QLatin1String("LBL_")) || nome == QLatin1String("SGR_Etapas") ||
           nome == QLatin1String("SGR_Resumo");
}

Retrato retrato() {
    Retrato r;
    for (const Acompanhado& a : acompanhados()) {
        QWidget* w = a.w.data();
        if (!w) continue;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            r.insert(a.nome, e->text());
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            r.insert(a.nome, cb->currentText());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            r.insert(a.nome, QString::fromLatin1(TextoMarca(b->isChecked())));
        else if (auto* g = qobject_cast<StringGrid*>(w)) {
            const std::string nome = a.nome.toStdString();
            for (int l = 0; l < g->linhas(); ++l)
                for (int c = 0; c < g->colunas(); ++c)
                    r.insert(QString::fromStdString(tTela::NomeCelula(nome, c, l)), g->cell(c, l));
        } else if (auto* lb = qobject_cast<QListWidget*>(w)) {
            QStringList itens{QString::number(lb->count())};
            for (int i = 0; i < lb->count(); ++i) itens << lb->item(i)->text();
            r.insert(a.nome, itens.join(QLatin1Char('\n')));
        }
    }
    if (app().principal && app().principal->temPaginasPendentes()) {
        for (const auto& [nome, texto] : app().modelo.tela.textos) {
            if (nome.find_first_of("#.") != std::string::npos) continue;  // captions; dialogs
            const QString controle = QString::fromStdString(nome.substr(0, nome.find('[')));
            if (naoAcompanhado(controle) || objetoFeito(controle)) continue;
            r.insert(QString::fromStdString(nome), QString::fromStdString(texto));
        }
        if (!objetoFeito(QStringLiteral("LBX_Linha"))) {
            const std::vector<std::string>& legendas = app().modelo.legendas;
            QStringList itens{QString::number(legendas.size())};
            for (const std::string& l : legendas) itens << QString::fromStdString(l);
            r.insert(QStringLiteral("LBX_Linha"), itens.join(QLatin1Char('\n')));
        }
    }
    // What the file holds outside the controls: the shape and the crack list, which
    // "Corrigir" edits in place.
    const ProjectState& st = app().st;
    r.insert(QStringLiteral("#tipoSecao"), QString::number(app().modelo.tipoSecao));
    const auto n = [](Real v) { return QString::number(static_cast<double>(v), 'g', 17); };
    QStringList fissuras;
    for (const tFissura& f : st.Fissuras)
        fissuras << QStringList{n(f.a), n(f.b), n(f.c), n(f.d), n(f.wk1), n(f.wk2), n(f.taxaR)}.join(
            QLatin1Char(' '));
    r.insert(QStringLiteral("#fissuras"), fissuras.join(QLatin1Char('\n')));
    return r;
}

// The picture of the project as last opened, saved or started.
Retrato& base() {
    static Retrato b;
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

void alteradoNoModelo() {
    alterado();
}

namespace {

void acompanharControles(QWidget* raiz, const QString& prefixo) {
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
        // The summary is derived from everything else: it never makes a change of its own.
        if (w->objectName() == QLatin1String("SGR_Etapas") || w->objectName() == QLatin1String("SGR_Resumo"))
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
            QObject::connect(cb, &QComboBox::activated, cb, [cb] { concluirAlteracao(nomeDaAlteracao(cb)); });
        } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
            QObject::connect(cx, &QCheckBox::toggled, cx, &alterado);
            QObject::connect(cx, &QCheckBox::clicked, cx, [cx] { concluirAlteracao(nomeDaAlteracao(cx)); });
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
        acompanhados() << Acompanhado{w, prefixo + w->objectName()};
    }
}

}  // namespace

void acompanharAlteracoes() {
    acompanhados().clear();
    App& a = app();
    for (QWidget* janela : a.janelas())
        acompanharControles(janela, janela == static_cast<QWidget*>(a.principal)
                                        ? QString()
                                        : janela->objectName() + QLatin1Char('.'));
}

ConstrucaoDePaginas::ConstrucaoDePaginas() {
    antes_ = retrato();
    ++app().pausaAcompanhamento;
}

void ConstrucaoDePaginas::acompanhar(QWidget* pagina) {
    acompanharControles(pagina, QString());
}

ConstrucaoDePaginas::~ConstrucaoDePaginas() {
    --app().pausaAcompanhamento;
    // Where the unmodified project agreed with the windows before, it agrees after: a text a
    // new control spells its own way is no change.
    const Retrato depois = retrato();
    Retrato& b = base();
    QSet<QString> nomes;
    for (auto it = antes_.cbegin(); it != antes_.cend(); ++it) nomes.insert(it.key());
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) nomes.insert(it.key());
    for (const QString& n : nomes) {
        const auto va = antes_.constFind(n);
        const auto vb = b.constFind(n);
        const bool iguais = (va == antes_.cend()) ? vb == b.cend() : (vb != b.cend() && *vb == *va);
        if (!iguais) continue;
        const auto vd = depois.constFind(n);
        if (vd == depois.cend())
            b.remove(n);
        else
            b.insert(n, *vd);
    }
    reavaliarModificado();
}

}  // namespace vantora::ui
