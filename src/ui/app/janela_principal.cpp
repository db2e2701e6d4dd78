#include "janela_principal.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app.h"
#include "checks/verificacoes.h"
#include "controles.h"
#include "flexure/flexao.h"
#include "flexure/longitudinal.h"
#include "handlers.h"
#include "losses/perdas.h"
#include "materials/materiais.h"
#include "projectfile/arquivo.h"
#include "recursos.h"
#include "resumo.h"
#include "reinforcement/armadura.h"

namespace vantora::ui {

static QWidget* novaAba(QTabWidget* pgc, const char* nome, const QString& titulo) {
    auto* aba = new QWidget;
    aba->setObjectName(QString::fromLatin1(nome));
    pgc->addTab(aba, titulo);
    return aba;
}

static void construirAbaDimensionamento(QWidget* aba) {
    auto* lay = new QHBoxLayout(aba);
    auto* arm = new QGroupBox(QStringLiteral("Armadura de flexão"), aba);
    arm->setObjectName(QStringLiteral("GRB_Armadura"));
    construirGrupoArmadura(arm);
    auto* direita = new QVBoxLayout;
    auto* lon = new QGroupBox(QStringLiteral("Longitudinal"), aba);
    lon->setObjectName(QStringLiteral("GRB_Longitudinal"));
    construirGrupoLongitudinal(lon);
    auto* holder = new QWidget(aba);
    construirPreDim(holder);
    direita->addWidget(lon);
    direita->addWidget(holder, 1);
    lay->addWidget(arm);
    lay->addLayout(direita, 1);
}

FRM_PTracao::FRM_PTracao(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("FRM_PTracao"));
    setWindowTitle(QStringLiteral("Vantora"));

    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MMN_Menu"));
    setMenuBar(menu);
    auto* arquivo = menu->addMenu(QStringLiteral("Arquivo"));
    arquivo->setObjectName(QStringLiteral("MNI_Arquivo"));
    QAction* salvar = arquivo->addAction(QStringLiteral("Salvar"));
    salvar->setObjectName(QStringLiteral("MMI_Salvar"));
    QAction* abrir = arquivo->addAction(QStringLiteral("Abrir"));
    abrir->setObjectName(QStringLiteral("MMI_Abrir"));
    auto* editar = menu->addMenu(QStringLiteral("Editar"));
    editar->setObjectName(QStringLiteral("MNI_SubEditar"));
    QAction* dados = editar->addAction(QStringLiteral("Dados"));
    dados->setObjectName(QStringLiteral("MenuItem1"));
    auto* sobre = menu->addMenu(QStringLiteral("Sobre"));
    sobre->setObjectName(QStringLiteral("MNI_Sobre"));
    QAction* creditos = sobre->addAction(QStringLiteral("Créditos"));
    creditos->setObjectName(QStringLiteral("MNI_Creditos"));
    conectar(salvar, &MMI_SalvarClick);
    conectar(abrir, &MMI_AbrirClick);
    conectar(dados, &MenuItem1Click);
    conectar(creditos, &MNI_CreditosClick);

    auto* pgc = new QTabWidget(this);
    pgc->setObjectName(QStringLiteral("PGC_Abas"));
    setCentralWidget(pgc);
    construirAbaBasica(novaAba(pgc, "TBS_GeCaFi", QStringLiteral("Características básicas")));
    construirAbaDimensionamento(novaAba(pgc, "TBS_Verificacao", QStringLiteral("Dimensionamento")));
    construirAbaPerdas(novaAba(pgc, "TBS_PerdasP", QStringLiteral("Perdas de protensão")));
    construirAbaVerificacoes(novaAba(pgc, "TBS_Resultados", QStringLiteral("Verificações")));
    construirAbaFlecha(novaAba(pgc, "TBS_Flecha", QStringLiteral("Flecha e transversal")));
    construirAbaResumo(novaAba(pgc, "TBS_Resumo", QStringLiteral("Resumo")));
    construirMenuCalcular(this);
    pgc->setCurrentIndex(0);
    resize(1340, 720);
}

void FRM_PTracao::primeiraAtivacao() {
    if (ativada_) return;
    ativada_ = true;
    // Numbers are always read and written with a point: our own number rules do it.
    App& a = app();
    a.st.AplicarValoresIniciais();
    if (QLabel* img = findChild<QLabel*>(QStringLiteral("IMG_Fissura")))
        img->setPixmap(recurso(QStringLiteral("FISSURA"), img->size().expandedTo(QSize(120, 120))));
}

bool FRM_PTracao::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) primeiraAtivacao();
    return QMainWindow::event(e);
}

void FRM_PTracao::closeEvent(QCloseEvent* e) {
    liberarCamadas();
    QMainWindow::closeEvent(e);
}

}  // namespace vantora::ui
