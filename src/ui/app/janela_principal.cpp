#include "janela_principal.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "aba_diagramas.h"
#include "ajustes.h"
#include "app.h"
#include "checks/verificacoes.h"
#include "controles.h"
#include "desfazer.h"
#include "documento.h"
#include "flexure/flexao.h"
#include "flexure/longitudinal.h"
#include "handlers.h"
#include "losses/perdas.h"
#include "manuseio/manuseio.h"
#include "materials/materiais.h"
#include "ponte.h"
#include "projectfile/arquivo.h"
#include "projectfile/menu_arquivo.h"
#include "projetar/tabela_vaos_dialogo.h"
#include "recursos.h"
#include "reinforcement/armadura.h"
#include "relatorio/graficos.h"
#include "resumo.h"

namespace vantora::ui {

QSize RolagemAba::sizeHint() const {
    const int h = fontMetrics().height();
    return QSize(36 * h, 24 * h);
}

// A tab page holding a scroll area: on a small screen (or at a large scaling) the window
// still fits and the tab scrolls; the builders fill the scrolled content. A page that may be
// smaller than Qt's bound (the charts') is measured as any scroll area is. Without `conteudo`
// the scroll area stays empty (a page built later).
static QScrollArea* novaAba(QTabWidget* pgc, const char* nome, const QString& titulo, bool medir,
                            QWidget** conteudo) {
    auto* aba = new QWidget;
    aba->setObjectName(QString::fromLatin1(nome));
    auto* lay = new QVBoxLayout(aba);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* rolagem = medir ? new QScrollArea(aba) : new RolagemAba(aba);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    if (conteudo) {
        *conteudo = new QWidget;
        rolagem->setWidget(*conteudo);
    }
    lay->addWidget(rolagem);
    pgc->addTab(aba, titulo);
    return rolagem;
}

// The manual's index page: the installed one beside the program's prefix first, then the one
// the build tree made (a program run from the build folder); empty when neither exists.
static QString indiceManual() {
    QStringList lugares{QCoreApplication::applicationDirPath() +
                        QStringLiteral("/../share/doc/vantora/manual/index.html")};
#ifdef VANTORA_MANUAL_COMPILADO
    lugares << QStringLiteral(VANTORA_MANUAL_COMPILADO "/index.html");
#endif
    for (const QString& lugar : lugares)
        if (QFileInfo::exists(lugar)) return QDir::cleanPath(QFileInfo(lugar).absoluteFilePath());
    return {};
}

// "Ajuda → Manual": the local HTML manual in the desktop's browser (no network). A headless
// run opens nothing.
static void MNI_ManualClick() {
    if (app().headless) return;
    const QString indice = indiceManual();
    if (indice.isEmpty()) {
        app().mensagens->mensagem(
            QStringLiteral("O manual não foi encontrado (share/doc/vantora/manual/index.html)."));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(indice)))
        app().mensagens->mensagem(QStringLiteral("Não foi possível abrir o manual: %1").arg(indice));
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
    auto* arquivo = menu->addMenu(QStringLiteral("&Arquivo"));
    arquivo->setObjectName(QStringLiteral("MNI_Arquivo"));
    construirMenuArquivo(arquivo);
    auto* editar = menu->addMenu(QStringLiteral("&Editar"));
    editar->setObjectName(QStringLiteral("MNI_SubEditar"));
    construirAcoesDesfazer(editar);
    QAction* dados = editar->addAction(QStringLiteral("Dados"));
    dados->setObjectName(QStringLiteral("MenuItem1"));
    dados->setProperty(kPropriedadeNome, QStringLiteral("alteração em Dados"));
    auto* sobre = menu->addMenu(QStringLiteral("Aj&uda"));
    sobre->setObjectName(QStringLiteral("MNI_Sobre"));
    QAction* guia = sobre->addAction(QStringLiteral("Guia rápido"));
    guia->setObjectName(QStringLiteral("MNI_Guia"));
    guia->setShortcut(QKeySequence::HelpContents);
    QAction* manual = sobre->addAction(QStringLiteral("Manual"));
    manual->setObjectName(QStringLiteral("MNI_Manual"));
    QAction* creditos = sobre->addAction(QStringLiteral("Créditos"));
    creditos->setObjectName(QStringLiteral("MNI_Creditos"));
    conectar(dados, &MenuItem1Click);
    conectar(guia, &MNI_GuiaClick);
    conectar(manual, &MNI_ManualClick);
    conectar(creditos, &MNI_CreditosClick);

    auto* pgc = new QTabWidget(this);
    pgc->setObjectName(QStringLiteral("PGC_Abas"));
    setCentralWidget(pgc);
    QWidget* basica = nullptr;
    novaAba(pgc, "TBS_GeCaFi", QStringLiteral("Características básicas"), false, &basica);
    construirAbaBasica(basica);
    const struct {
        const char* nome;
        const char* titulo;
        void (*construir)(QWidget*);
        bool medir;
    } paginas[] = {
        {"TBS_Verificacao", "Dimensionamento", &construirAbaDimensionamento, false},
        {"TBS_PerdasP", "Perdas de protensão", &construirAbaPerdas, false},
        {"TBS_Resultados", "Verificações", &construirAbaVerificacoes, false},
        {"TBS_Flecha", "Flecha e transversal", &construirAbaFlecha, false},
        {"TBS_Manuseio", "Manuseio e montagem", &construirAbaManuseio, false},
        {"TBS_Resumo", "Resumo", &construirAbaResumo, false},
        {"TBS_Diagramas", "Diagramas", &construirAbaDiagramas, true},
    };
    for (const auto& p : paginas) {
        if (app().paginasSobDemanda) {
            pendentes_.push_back(
                {novaAba(pgc, p.nome, QString::fromUtf8(p.titulo), p.medir, nullptr), p.construir});
        } else {
            QWidget* conteudo = nullptr;
            novaAba(pgc, p.nome, QString::fromUtf8(p.titulo), p.medir, &conteudo);
            p.construir(conteudo);
        }
    }
    // Any page but the first, chosen before it is built, is built then (before it paints).
    connect(pgc, &QTabWidget::currentChanged, this, [this](int i) {
        if (i > 0 && temPaginasPendentes()) construirPaginasPendentes();
    });
    construirMenuCalcular(this);
    if (auto* calcular = findChild<QMenu*>(QStringLiteral("MNI_Calcular"))) {
        QAction* tabela = calcular->addAction(QStringLiteral("Tabela de vãos e cargas…"));
        tabela->setObjectName(QStringLiteral("MNI_TabelaVaos"));
        tabela->setToolTip(
            QStringLiteral("A maior carga acidental de cada padrão de cordoalhas em cada vão"));
        conectar(tabela, &MNI_TabelaVaosClick);
    }
    pgc->setCurrentIndex(0);
    resize(1340, 720);
    atualizarTitulo();
}

void FRM_PTracao::posicionarInicial() {
    const QByteArray lugar = ajustes()->value(QStringLiteral("janela/geometria")).toByteArray();
    // restoreGeometry moves a window that would fall outside the screens back onto one.
    if (!lugar.isEmpty() && restoreGeometry(lugar)) return;
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect livre = tela->availableGeometry();
    // The frame (title bar, borders) is not in the size: keep a margin for it.
    const QSize tamanho(qMin(1340, livre.width() - 16), qMin(760, livre.height() - 48));
    resize(tamanho);
    move(livre.x() + (livre.width() - tamanho.width()) / 2,
         livre.y() + qMax(0, (livre.height() - tamanho.height() - 32) / 2));
}

void FRM_PTracao::construirPaginasPendentes() {
    if (pendentes_.empty()) return;
    // Taken first: while they are built, every name is looked up as before (a walk of the window).
    std::vector<PaginaPendente> paginas;
    paginas.swap(pendentes_);
    ConstrucaoDePaginas construcao;
    QList<QWidget*> raizes;
    for (const PaginaPendente& p : paginas) {
        // Built hidden, as the pages built at start-up are, then put in its scroll area, which
        // lays it out whole (filling a shown one piece by piece would size it by its first pieces).
        auto* conteudo = new QWidget(p.rolagem);
        conteudo->hide();
        p.construir(conteudo);
        p.rolagem->setWidget(conteudo);
        raizes << conteudo;
    }
    // What the windows' construction does to every control, for these.
    for (QWidget* r : raizes) {
        indexarControles(r);
        construcao.acompanhar(r);
    }
    instalarSalvarGraficos(this);
    // The model's texts (what they were written over changed nothing of the project: the Resumo
    // follows the controls from then on), then the views a refresh skipped while they were not built.
    mostrarModeloEm(raizes);
    for (QWidget* r : raizes) seguirResumo(r);
    std::vector<void (*)()> acoes;
    acoes.swap(aoConstruir_);
    executar([this, &acoes] {
        for (void (*f)() : acoes) f();
        if (ativada_) mostrarFiguraFissura();
    });
}

void FRM_PTracao::aoConstruir(void (*f)()) {
    if (std::find(aoConstruir_.begin(), aoConstruir_.end(), f) == aoConstruir_.end())
        aoConstruir_.push_back(f);
}

void FRM_PTracao::fecharSemPerguntar() {
    perguntar_ = false;
    close();
}

void FRM_PTracao::descartar() {
    perguntar_ = false;
    pendentes_.clear();  // a window being replaced builds nothing more
    if (!descartada_) liberarCamadas();
    descartada_ = true;
}

void FRM_PTracao::primeiraAtivacao() {
    if (ativada_) return;
    ativada_ = true;
    // Numbers are always read and written with a point: our own number rules do it.
    App& a = app();
    a.st.AplicarValoresIniciais();
    mostrarFiguraFissura();
}

void FRM_PTracao::mostrarFiguraFissura() {
    if (QLabel* img = findChild<QLabel*>(QStringLiteral("IMG_Fissura")))
        img->setPixmap(recurso(QStringLiteral("FISSURA"), img->size().expandedTo(QSize(120, 120))));
}

bool FRM_PTracao::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) primeiraAtivacao();
    return QMainWindow::event(e);
}

void FRM_PTracao::closeEvent(QCloseEvent* e) {
    if (perguntar_ && !podeDescartarAlteracoes()) {
        e->ignore();
        return;
    }
    // (Headless runs keep their settings in a scratch file: saving there is harmless.)
    if (!descartada_) ajustes()->setValue(QStringLiteral("janela/geometria"), saveGeometry());
    if (!descartada_) liberarCamadas();
    descartada_ = true;
    QMainWindow::closeEvent(e);
}

}  // namespace vantora::ui
