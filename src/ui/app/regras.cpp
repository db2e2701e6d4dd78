#include "regras.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "controles.h"
#include "handlers.h"
#include "numbers.h"
#include "ponte.h"
#include "stringgrid.h"

namespace vantora::ui {

namespace {

const char* const kPropriedadeFiltro = "vantoraFiltroTecla";

// Remembers the text at each key press, so a refused key can be taken back alone instead of
// emptying the field (typing "12a" keeps "12").
class FiltroTecla : public QObject {
   public:
    FiltroTecla(QLineEdit* e, bool (*aceita)(const std::string&)) : QObject(e), e_(e), aceita_(aceita) {
        e->setProperty(kPropriedadeFiltro, true);
    }
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj != e_) return false;
        switch (ev->type()) {
            case QEvent::KeyPress: {
                if (repassando_) break;  // the point sent for a comma, below
                antes_ = e_->text();
                cursorAntes_ = e_->cursorPosition();
                temAntes_ = true;
                auto* k = static_cast<QKeyEvent*>(ev);
                if (k->text() == QLatin1String(",") && !e_->isReadOnly() && virgulaViraPonto()) {
                    // Typed as a point, so the field's own undo keeps the keystroke.
                    QKeyEvent ponto(QEvent::KeyPress, Qt::Key_Period, k->modifiers(), QStringLiteral("."),
                                    k->isAutoRepeat(), k->count());
                    repassando_ = true;
                    QCoreApplication::sendEvent(e_, &ponto);
                    repassando_ = false;
                    return true;
                }
                break;
            }
            case QEvent::KeyRelease:
                // A release without its press (the Tab that brought the focus here) has no
                // "before": a refused text is then emptied.
                aplicarTecla(e_, aceita_, temAntes_ ? antes_ : QString(), temAntes_ ? cursorAntes_ : 0);
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
                temAntes_ = false;
                break;
            default:
                break;
        }
        return false;
    }

   private:
    // The text the comma would give, unless it stays a comma (the lone "," and "-,").
    bool virgulaViraPonto() const {
        QString t = e_->text();
        int cursor = e_->cursorPosition();
        if (e_->hasSelectedText()) {
            cursor = e_->selectionStart();
            t.remove(cursor, e_->selectedText().size());
        }
        t.insert(cursor, QLatin1Char(','));
        return trocarVirgula(t) != t;
    }

    QLineEdit* e_;
    bool (*aceita_)(const std::string&);
    QString antes_;
    int cursorAntes_ = 0;
    bool temAntes_ = false;
    bool repassando_ = false;
};

}  // namespace

QString trocarVirgula(const QString& texto) {
    if (!texto.contains(QLatin1Char(',')) || texto == QLatin1String(",") || texto == QLatin1String("-,"))
        return texto;
    QString t = texto;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

bool aplicarTecla(QLineEdit* e, bool (*aceita)(const std::string&), const QString& antes, int cursorAntes) {
    if (e->isReadOnly()) return false;  // a key there changes nothing (copying a result)
    // A comma left by an earlier key (",5" after a lone ",") becomes the point now.
    const QString trocado = trocarVirgula(e->text());
    if (trocado != e->text()) {
        const int cursor = e->cursorPosition();  // same length: the caret stays put
        e->setText(trocado);
        e->setCursorPosition(cursor);
    }
    if (!aceita || aceita(e->text().toStdString())) return false;
    // The text before the key is restored when it passes the rule itself (a program may have
    // written something the rule refuses; then the field is emptied as before).
    if (aceita(antes.toStdString())) {
        e->setText(antes);
        e->setCursorPosition(cursorAntes);
    } else {
        e->setText(QString());
    }
    mensagem(QStringLiteral("Algarismo inválido!"));
    return true;
}

void regraA(QLineEdit* edit) {
    edit->installEventFilter(new FiltroTecla(edit, &AceitaRegraA));
}
void regraB(QLineEdit* edit) {
    edit->installEventFilter(new FiltroTecla(edit, &AceitaRegraB));
}

void virgulaDecimal(QLineEdit* edit) {
    if (edit->property(kPropriedadeFiltro).toBool()) return;
    edit->installEventFilter(new FiltroTecla(edit, nullptr));
}

void regraB(StringGrid* g) {
    auto anterior = g->aoEditar;
    g->aoEditar = [g, anterior](int c, int r) {
        if (!AceitaRegraB(g->cell(c, r).toStdString())) {
            g->setCell(c, r, QString());
            mensagem(QStringLiteral("Algarismo inválido!"));
        }
        if (anterior) anterior(c, r);
    };
}

void regraBNoEditor(StringGrid* g) {
    g->aoCriarEditor = [](QLineEdit* e) { regraB(e); };
}

void seguirYa(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textChanged, e, [] {
        if (ponteAplicando()) return;  // the model's own Yb is put on its control
        try {
            edit(QStringLiteral("EDB_Yb"))->setText(edit(QStringLiteral("EDB_Ya"))->text());
        } catch (const std::logic_error&) {
            // the layer inputs are not built yet while the window is being created
        }
    });
}

}  // namespace vantora::ui
