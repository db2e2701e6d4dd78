#include "regras.h"

#include <QEvent>
#include <QKeyEvent>

#include "controles.h"
#include "handlers.h"
#include "numbers.h"
#include "stringgrid.h"

namespace vantora::ui {

namespace {
class FiltroTecla : public QObject {
public:
    FiltroTecla(QLineEdit* e, bool (*aceita)(const std::string&)) : QObject(e), e_(e), aceita_(aceita) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (obj == e_ && ev->type() == QEvent::KeyRelease) {
            if (!aceita_(e_->text().toStdString())) {
                e_->setText(QString());
                mensagem(QStringLiteral("Algarismo inválido!"));
            }
        }
        return false;
    }

private:
    QLineEdit* e_;
    bool (*aceita_)(const std::string&);
};
}  // namespace

void regraA(QLineEdit* edit) { edit->installEventFilter(new FiltroTecla(edit, &AceitaRegraA)); }
void regraB(QLineEdit* edit) { edit->installEventFilter(new FiltroTecla(edit, &AceitaRegraB)); }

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

void seguirYa(QLineEdit* e) {
    QObject::connect(e, &QLineEdit::textChanged, e, [] {
        try {
            edit(QStringLiteral("EDB_Yb"))->setText(edit(QStringLiteral("EDB_Ya"))->text());
        } catch (const std::logic_error&) {
            // the layer inputs are not built yet while the window is being created
        }
    });
}

}  // namespace vantora::ui
