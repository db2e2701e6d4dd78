/*
 * Builds the composite-section dialog: a choice between lateral and central beam, a picture that
 * follows that choice, and five fields for slab, topping and flange data. The radio buttons'
 * toggled signals drive the two picture handlers. The constructor checks the lateral button last,
 * so the first picture is drawn through that same path. Ok runs ReacaoConfirmarComposta through
 * rodar; Cancel only closes, leaving the model untouched by this dialog.
 */
#include "section/composta.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/recursos.h"
#include "app/regras.h"
#include "cadeia/secao.h"

namespace vantora::ui {

namespace {

// Every field gets the same 80-pixel width and regraB. Its object name is its only handle, since
// the caller keeps no pointer to it.
QLineEdit* novoEdit(QWidget* pai, const char* nome) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(80);
    regraB(e);
    return e;
}

}  // namespace

FRM_SComposta::FRM_SComposta(QWidget* parent) : Dialogo(QStringLiteral("FRM_SComposta"), parent) {
    setWindowTitle(QStringLiteral("Dados da seção composta"));
    auto* lay = new QVBoxLayout(this);

    auto* grupo = new QGroupBox(QStringLiteral("Tipo de viga"), this);
    grupo->setObjectName(QStringLiteral("RGR_TViga"));
    auto* gl = new QHBoxLayout(grupo);
    lateral_ = new QRadioButton(QStringLiteral("Viga lateral"), grupo);
    lateral_->setObjectName(QStringLiteral("RBT_VLateral"));
    central_ = new QRadioButton(QStringLiteral("Viga central"), grupo);
    central_->setObjectName(QStringLiteral("RBT_VCentral"));
    gl->addWidget(lateral_);
    gl->addWidget(central_);
    lay->addWidget(grupo);

    auto* meio = new QHBoxLayout;
    figura_ = new QLabel(this);
    figura_->setObjectName(QStringLiteral("IMG_SComposta"));
    // The size is fixed because the click handlers ask recurso for a pixmap of exactly
    // figura_->size(), so the picture always fills the frame.
    figura_->setFixedSize(260, 180);
    figura_->setFrameShape(QFrame::StyledPanel);
    meio->addWidget(figura_);

    auto* campos = new QGridLayout;
    const struct {
        const char* nome;
        const char* rotulo;
    } linhas[] = {{"EDB_hLaje", "h Laje (cm):"},
                  {"EDB_lLaje", "L Laje (cm):"},
                  {"EDB_hCapa", "h Capa (cm):"},
                  {"EDB_fckCapa", "fck Capa \n(MPa):"},
                  {"EDB_Bf", "bf (m):"}};
    int i = 0;
    for (const auto& l : linhas) {
        campos->addWidget(new QLabel(QString::fromUtf8(l.rotulo), this), i, 0);
        campos->addWidget(novoEdit(this, l.nome), i, 1);
        ++i;
    }
    // After the loop i is 5, so the stretch goes to the empty row below the last field and keeps
    // the five rows packed at the top.
    campos->setRowStretch(i, 1);
    meio->addLayout(campos);
    lay->addLayout(meio);

    auto* botoes = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("BTN_Ok"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("BTN_Cancel"));
    cancel->setAutoDefault(false);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(cancel);
    lay->addLayout(botoes);
    // The dialog takes the size of its contents and cannot be resized.
    lay->setSizeConstraint(QLayout::SetFixedSize);

    // On every change of choice, by a click or from code (the project file).
    connect(lateral_, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires for the button that loses the check; the on test means only the newly
        // checked button redraws the picture.
        if (on) RBT_VLateralClick();
    });
    connect(central_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) RBT_VCentralClick();
    });
    conectar(ok, [this] { BTN_OkClick(); });
    conectar(cancel, [this] { BTN_CancelClick(); });

    // This must come after the connect calls, because the toggled signal it raises is what draws
    // the first picture.
    lateral_->setChecked(true);  // FormCreate
}

void FRM_SComposta::RBT_VLateralClick() {
    // Because of the isChecked test, a direct call while the other button is checked does nothing.
    if (lateral_->isChecked()) figura_->setPixmap(recurso(QStringLiteral("VLATERAL"), figura_->size()));
}

void FRM_SComposta::RBT_VCentralClick() {
    if (central_->isChecked()) figura_->setPixmap(recurso(QStringLiteral("VCENTRAL"), figura_->size()));
}

void FRM_SComposta::BTN_OkClick() {
    // A text that does not convert stops the commit; the dialog then stays open.
    rodar(&ReacaoConfirmarComposta);
    fechar();
}

void FRM_SComposta::BTN_CancelClick() {
    fechar();
}

}  // namespace vantora::ui
