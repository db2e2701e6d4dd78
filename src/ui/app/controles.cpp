#include "controles.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

#include "app.h"
#include "janela_principal.h"
#include "stringgrid.h"

namespace vantora::ui {

static QHash<QString, QPointer<QObject>>& cache() {
    static QHash<QString, QPointer<QObject>> c;
    return c;
}

void esquecerControles() {
    cache().clear();
}

namespace {

// Each name under `pai` mapped to the object findChild would return for it: a direct child
// before any descendant, then each child's subtree in order. The first entry of a name wins.
void indexar(const QObject* pai, const QString& prefixo, QHash<QString, QPointer<QObject>>& achados) {
    const QObjectList& filhos = pai->children();
    for (QObject* f : filhos) {
        const QString n = f->objectName();
        if (!n.isEmpty() && !achados.contains(prefixo + n)) achados.insert(prefixo + n, f);
    }
    for (const QObject* f : filhos) indexar(f, prefixo, achados);
}

}  // namespace

void indexarControles() {
    App& a = app();
    for (QWidget* j : a.janelas()) {
        if (!j) continue;
        indexar(j, j == static_cast<QWidget*>(a.principal) ? QString() : j->objectName() + QLatin1Char('.'),
                cache());
    }
}

void indexarControles(QWidget* raiz) {
    indexar(raiz, QString(), cache());
}

QWidget* janela(const QString& nome) {
    for (QWidget* w : app().janelasExibidas())
        if (w && w->objectName() == nome) return w;
    // While a window is being built it is not registered yet.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == nome) return w;
    return nullptr;
}

namespace {

// A walk of the window for a name the index does not have (a control made after it).
QObject* buscarNaJanela(const QString& nomeQualificado) {
    QString dono = QStringLiteral("FRM_PTracao");
    QString nome = nomeQualificado;
    int ponto = nomeQualificado.indexOf('.');
    if (ponto > 0) {
        dono = nomeQualificado.left(ponto);
        nome = nomeQualificado.mid(ponto + 1);
    }
    QWidget* w = janela(dono);
    QObject* achado = nullptr;
    if (w) achado = (w->objectName() == nome) ? w : w->findChild<QObject*>(nome);
    if (achado) cache().insert(nomeQualificado, achado);
    return achado;
}

bool paginasPendentes(const QString& nomeQualificado) {
    return app().principal && app().principal->temPaginasPendentes() && nomeQualificado.indexOf('.') < 0;
}

}  // namespace

QObject* objetoFeito(const QString& nomeQualificado) {
    auto it = cache().constFind(nomeQualificado);
    if (it != cache().constEnd() && !it->isNull()) return it->data();
    // The built pages of the main window are indexed: a name missing there belongs to a page
    // not built yet, or to nothing.
    if (paginasPendentes(nomeQualificado)) return nullptr;
    return buscarNaJanela(nomeQualificado);
}

QObject* objeto(const QString& nomeQualificado) {
    auto it = cache().constFind(nomeQualificado);
    if (it != cache().constEnd() && !it->isNull()) return it->data();
    if (QObject* o = buscarNaJanela(nomeQualificado)) return o;
    // A control of a page not built yet: the pages are built now, with the model's texts.
    if (paginasPendentes(nomeQualificado)) {
        app().principal->construirPaginasPendentes();
        if (QObject* o = buscarNaJanela(nomeQualificado)) return o;
    }
    throw std::logic_error("controle inexistente: " + nomeQualificado.toStdString());
}

StringGrid* grid(const QString& n) {
    return controle<StringGrid>(n);
}

Real lerNum(const QString& nomeEdit) {
    return LerNumero(edit(nomeEdit)->text().toStdString());
}

int32_t lerInt(const QString& nomeEdit) {
    return LerInteiro(edit(nomeEdit)->text().toStdString());
}

void escrever(const QString& nomeEdit, const std::string& texto) {
    edit(nomeEdit)->setText(QString::fromStdString(texto));
}

}  // namespace vantora::ui
