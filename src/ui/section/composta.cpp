#include "section/composta.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace vantora::ui {

FRM_SComposta::FRM_SComposta(QWidget* parent) : Dialogo(QStringLiteral("FRM_SComposta"), parent) {
    setWindowTitle(QStringLiteral("Dados da seção composta"));
    auto* lay = new QVBoxLayout(this);
    for (const char* n : {"EDB_hLaje", "EDB_lLaje", "EDB_hCapa", "EDB_fckCapa", "EDB_Bf"}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(n));
        lay->addWidget(e);
    }
}

}  // namespace vantora::ui
