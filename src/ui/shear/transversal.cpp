#include "shear/transversal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/handlers.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/transversal.h"

namespace vantora::ui {

namespace {

const char* const kDicaEstribo =
    "Legenda:\n"
    "    - Esmag. biela: Avisa se houve esmagamento da biela;\n"
    "    - Tipo dimen.: Qual critério utilizado para dimensionamento:\n"
    "        - Taxa mínima de armadura;\n"
    "        - Espaçamento máximo;\n"
    "        - Resistência do estribo.\n"
    "    - Vc: Cortante resistida pelos mecanismos resistentes do concreto;\n"
    "    - Vsw: Cortante resistido pelo aço;\n"
    "    - Asw: Espaçamento da armadura;\n"
    "    - Asw,mín: Espaçamento da armadura mínima;\n"
    "    - s,mín: Intervalo onde utiliza-se armadura mínima;\n"
    "    - s,exp: Intervalo de espaçamento da armadura exposta.";

QLineEdit* novoEdit(QWidget* pai, const char* nome, const QString& texto = QString()) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(80);
    return e;
}

}  // namespace

void construirGrupoTransversal(QWidget* grupo) {
    auto* lay = new QVBoxLayout(grupo);
    auto* campos = new QGridLayout;

    auto* tipo = new QComboBox(grupo);
    tipo->setObjectName(QStringLiteral("CBB_TAcoEstribo"));
    for (const std::string& i : kItensAcoEstribo) tipo->addItem(QString::fromStdString(i));
    tipo->setCurrentIndex(-1);  // chosen by the user or by a project file
    auto* diam = new QComboBox(grupo);
    diam->setObjectName(QStringLiteral("CBB_DAcoEstribo"));
    for (const std::string& i : kItensDiametroEstribo) diam->addItem(QString::fromStdString(i));
    diam->setCurrentIndex(-1);
    auto* teta = novoEdit(grupo, "EDB_Teta");
    teta->setEnabled(false);
    auto* alfa = novoEdit(grupo, "EDB_Alfa", QStringLiteral("90"));
    auto* neo = novoEdit(grupo, "EDB_LNeoprene");

    campos->addWidget(new QLabel(QStringLiteral("Tipo de aço:"), grupo), 0, 0);
    campos->addWidget(tipo, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Diâmetro:"), grupo), 1, 0);
    campos->addWidget(diam, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Teta:"), grupo), 0, 2);
    campos->addWidget(teta, 0, 3);
    campos->addWidget(new QLabel(QStringLiteral("Alfa:"), grupo), 1, 2);
    campos->addWidget(alfa, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("L neo (m):"), grupo), 2, 0);
    campos->addWidget(neo, 2, 1);

    auto* modeloI = new QRadioButton(QStringLiteral("Modelo I"), grupo);
    modeloI->setObjectName(QStringLiteral("RBT_ModeloI"));
    modeloI->setChecked(true);
    auto* modeloII = new QRadioButton(QStringLiteral("Modelo II"), grupo);
    modeloII->setObjectName(QStringLiteral("RBT_ModeloII"));
    // θ is an input of model II only.
    QObject::connect(modeloI, &QRadioButton::toggled, teta, [teta](bool i) { teta->setEnabled(!i); });
    campos->addWidget(modeloI, 2, 2);
    campos->addWidget(modeloII, 2, 3);
    lay->addLayout(campos);

    auto* g = new StringGrid(4, 4, 0, 0, grupo);
    g->setObjectName(QStringLiteral("SGR_Estribo"));
    const char* col0[4] = {"Esmag. biela", "Tipo dimen.", "Vc", "Vsw"};
    const char* col2[4] = {"Asw", "Asw,mín", "s,mín", "s,exp"};
    for (int r = 0; r < 4; ++r) {
        g->setCell(0, r, QString::fromUtf8(col0[r]));
        g->setCell(2, r, QString::fromUtf8(col2[r]));
    }
    g->setToolTip(QString::fromUtf8(kDicaEstribo));
    g->estilo = [](int c, int) {
        EstiloCelula e;
        if (c == 0 || c == 2) e.fundo = corFaceBotao();
        return e;
    };
    g->setColumnWidth(0, 86);
    g->setColumnWidth(1, 150);
    g->setColumnWidth(2, 64);
    g->setColumnWidth(3, 170);
    g->ajustarTamanho();
    g->setColumnWidth(1, qMax(g->columnWidth(1), 150));
    g->setColumnWidth(3, qMax(g->columnWidth(3), 170));
    g->setFixedWidth(2 * g->frameWidth() + g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) +
                     g->columnWidth(3));

    auto* botao = new QPushButton(QStringLiteral("Transversal"), grupo);
    botao->setObjectName(QStringLiteral("BTN_Transversal"));
    conectar(botao, &BTN_TransversalClick);
    lay->addWidget(g);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(botao);
    lay->addLayout(linha);
    lay->addStretch();
}

void BTN_TransversalClick() {
    rodar(Passo::Transversal, &PassoTransversal);
}

}  // namespace vantora::ui
