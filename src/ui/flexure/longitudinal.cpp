// Group "Longitudinal": debonded strands, transfer lengths and "Calcular Lp".
#include "flexure/longitudinal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/regras.h"
#include "cadeia/transferencia.h"

namespace vantora::ui {

namespace {

QString dicaCheck(int k) {
    return QStringLiteral("Se houver cabos isolados até a seção S%1, marque esta opção").arg(k);
}
const QString DicaEdit = QStringLiteral("Indique o número de cabos a serem isolados");

// Ticking CBX_Sk enables EDB_Sk and the next box; unticking disables them. What unticking
// does to the data (the counts emptied, the next boxes unticked) is the core's reaction.
void encadearIsolamento(int k, bool marcado) {
    QLineEdit* e = edit(QStringLiteral("EDB_S%1").arg(k));
    e->setEnabled(marcado);
    e->setToolTip(marcado ? DicaEdit : QString());
    if (k < 4) {
        QCheckBox* proximo = check(QStringLiteral("CBX_S%1").arg(k + 1));
        proximo->setEnabled(marcado);
        proximo->setToolTip(marcado ? dicaCheck(k + 1) : QString());
    }
    // The reaction's own unticks come back here as toggles of the next boxes: they only
    // need the enabling above.
    static bool reagindo = false;
    if (reagindo) return;
    reagindo = true;
    struct Fim {
        ~Fim() { reagindo = false; }
    } fim;
    // When the model already holds this tick, the change is the bridge putting the model's
    // texts on the controls: reloading the model from half-updated controls would lose the
    // texts not yet put back, so the reaction runs on the model as it stands.
    tModelo& m = app().modelo;
    const auto it = m.tela.textos.find(ss(check(QStringLiteral("CBX_S%1").arg(k))->objectName()));
    if (it != m.tela.textos.end() && LerMarca(it->second) == marcado) {
        ReacaoIsolamento(m, k, marcado);
        aplicarTela(m.tela);
        return;
    }
    rodar([k, marcado](tModelo& mod) { ReacaoIsolamento(mod, k, marcado); });
}

QLineEdit* novoEdit(QWidget* pai, const QString& nome, const QString& dica = QString()) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setMaximumWidth(70);
    e->setToolTip(dica);
    return e;
}

}  // namespace

void construirGrupoLongitudinal(QWidget* grupo) {
    auto* lay = new QGridLayout(grupo);
    lay->addWidget(new QLabel(QStringLiteral("Núm de cabos:"), grupo), 0, 0, 1, 4);
    for (int k = 1; k <= 4; ++k) {
        auto* c = new QCheckBox(QStringLiteral("S%1").arg(k), grupo);
        c->setObjectName(QStringLiteral("CBX_S%1").arg(k));
        c->setEnabled(k == 1);
        if (k == 1) c->setToolTip(dicaCheck(1));
        QLineEdit* e = novoEdit(grupo, QStringLiteral("EDB_S%1").arg(k));
        e->setEnabled(false);
        regraB(e);
        QObject::connect(c, &QCheckBox::toggled, c, [k](bool v) { encadearIsolamento(k, v); });
        lay->addWidget(c, 1, k - 1);
        lay->addWidget(e, 2, k - 1);
    }

    auto* lpi = novoEdit(grupo, QStringLiteral("EDB_LRegularizacaoI"));
    auto* lps = novoEdit(grupo, QStringLiteral("EDB_LRegularizacaoS"));
    for (QLineEdit* e : {lpi, lps}) {
        regraB(e);
        seguirYa(e);
    }
    auto* liberacao = new QComboBox(grupo);
    liberacao->setObjectName(QStringLiteral("CBX_TLiberacao1"));
    for (const std::string& item : kItensLiberacao) liberacao->addItem(qs(item));
    liberacao->setToolTip(QStringLiteral("Tipo de liberação do\ndispositivo de tração"));
    auto* eta1 =
        novoEdit(grupo, QStringLiteral("EDB_Eta1"),
                 QStringLiteral("Coeficiente relacionado\ncom o grau de aderência da\narmadura ativa"));
    eta1->setText(QStringLiteral("1.2"));
    auto* eta2 = novoEdit(grupo, QStringLiteral("EDB_Eta2"),
                          QStringLiteral("Coeficiente relacionado\ncom a situação de boa ou\nmá aderência"));
    eta2->setText(QStringLiteral("1"));
    auto* botao = new QPushButton(QStringLiteral("Calcular Lp"), grupo);
    botao->setObjectName(QStringLiteral("BTN_Lp"));
    botao->setToolTip(QStringLiteral(
        "Caso deseje que o programa\ncalcule os comprimentos de \nregularização. Ele considera\n"
        "as equações presentes na\nNBR 6118:2014 para cordoalhas\nde 3 a 7 fios"));
    conectar(botao, &BTN_LpClick);

    lay->addWidget(new QLabel(QStringLiteral("Lp,inf (m):"), grupo), 3, 0);
    lay->addWidget(lpi, 3, 1);
    lay->addWidget(new QLabel(QStringLiteral("Lp,sup (m):"), grupo), 3, 2);
    lay->addWidget(lps, 3, 3);
    lay->addWidget(new QLabel(QStringLiteral("Liberação:"), grupo), 4, 0);
    lay->addWidget(liberacao, 4, 1, 1, 2);
    lay->addWidget(new QLabel(QStringLiteral("ηp1:"), grupo), 5, 0);
    lay->addWidget(eta1, 5, 1);
    lay->addWidget(new QLabel(QStringLiteral("ηp2:"), grupo), 5, 2);
    lay->addWidget(eta2, 5, 3);
    lay->addWidget(botao, 6, 0, 1, 4);
    lay->setColumnStretch(4, 1);  // keep the fields together at the left
}

void BTN_LpClick() {
    rodar(&PassoTransferencia);
}

}  // namespace vantora::ui
