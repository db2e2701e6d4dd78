#include "projectfile/inicio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/desfazer.h"
#include "app/documento.h"
#include "app/handlers.h"
#include "app/icone.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "projectfile/menu_arquivo.h"
#include "projectfile/modelos.h"
#include "projeto/inicial.h"

namespace vantora::ui {

namespace {

// What an item opens: a recent file as itself, a model or an example as a new untitled project
// (saving never overwrites it).
enum Tipo { Recente = 1, Modelo_, Exemplo };
constexpr int kPapelCaminho = Qt::UserRole;
constexpr int kPapelTipo = Qt::UserRole + 1;

QListWidget* novaLista(QWidget* pai, const char* nome) {
    auto* l = new QListWidget(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setMinimumWidth(260);
    l->setMinimumHeight(220);
    return l;
}

void item(QListWidget* l, const QString& texto, const QString& caminho, Tipo tipo, const QString& dica) {
    auto* i = new QListWidgetItem(texto, l);
    i->setData(kPapelCaminho, caminho);
    i->setData(kPapelTipo, static_cast<int>(tipo));
    i->setToolTip(dica);
}

}  // namespace

FRM_Inicio::FRM_Inicio(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FRM_Inicio"));
    setWindowTitle(QStringLiteral("Início — Vantora"));
    auto* lay = new QVBoxLayout(this);
    auto* titulo = new QLabel(
        QStringLiteral("<b>Vigas pré-moldadas protendidas (NBR 6118:2014)</b><br>"
                       "Abra um projeto recente, comece de uma seção padrão ou estude um exemplo."),
        this);
    lay->addWidget(titulo);
    auto* grade = new QGridLayout;
    recentes_ = novaLista(this, "LBX_Recentes");
    modelos_ = novaLista(this, "LBX_Modelos");
    exemplos_ = novaLista(this, "LBX_Exemplos");
    const QString titulos[] = {QStringLiteral("Projetos recentes"), QStringLiteral("Seções padrão (modelos)"),
                               QStringLiteral("Exemplos")};
    QListWidget* listas[] = {recentes_, modelos_, exemplos_};
    for (int c = 0; c < 3; ++c) {
        grade->addWidget(new QLabel(titulos[c], this), 0, c);
        grade->addWidget(listas[c], 1, c);
        // One click opens, as on a start page; Enter on the keyboard too.
        connect(listas[c], &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { abrir(i); });
        connect(listas[c], &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { abrir(i); });
    }
    lay->addLayout(grade);
    auto* botoes = new QHBoxLayout;
    auto* branco = new QPushButton(QStringLiteral("Projeto em branco"), this);
    branco->setObjectName(QStringLiteral("BTN_EmBranco"));
    branco->setToolTip(QStringLiteral("Fecha esta página e começa com a janela vazia"));
    connect(branco, &QPushButton::clicked, this, &QDialog::accept);
    botoes->addStretch();
    botoes->addWidget(branco);
    lay->addLayout(botoes);
    preencher();
}

void FRM_Inicio::preencher() {
    recentes_->clear();
    modelos_->clear();
    exemplos_->clear();
    for (const QString& c : arquivosRecentes())
        item(recentes_, QFileInfo(c).fileName(), c, Recente, QDir::toNativeSeparators(c));
    if (recentes_->count() == 0) {
        auto* vazio = new QListWidgetItem(QStringLiteral("(nenhum)"), recentes_);
        vazio->setFlags(Qt::NoItemFlags);
    }
    for (const Modelo& m : modelosDisponiveis())
        item(modelos_, m.doUsuario ? m.nome + QStringLiteral(" (seu)") : m.nome, m.caminho, Modelo_,
             QStringLiteral("Novo projeto a partir de ") + QDir::toNativeSeparators(m.caminho));
    for (const Modelo& m : exemplosDisponiveis())
        item(exemplos_, m.nome, m.caminho, Exemplo,
             QStringLiteral("Novo projeto a partir do exemplo ") + QDir::toNativeSeparators(m.caminho));
}

void FRM_Inicio::abrir(QListWidgetItem* i) {
    if (!i || !(i->flags() & Qt::ItemIsEnabled)) return;
    const QString caminho = i->data(kPapelCaminho).toString();
    const int tipo = i->data(kPapelTipo).toInt();
    // Closed first: opening rebuilds the windows this page sits on.
    accept();
    executar([caminho, tipo] {
        if (tipo == Recente) {
            if (!podeDescartarAlteracoes()) return;
            abrirDocumento(caminho);
        } else {
            abrirModelo(caminho);
        }
    });
}

FRM_Inicio* mostrarPaginaInicial() {
    App& a = app();
    auto* p = qobject_cast<FRM_Inicio*>(a.inicio.data());
    if (!p) {
        p = new FRM_Inicio(a.principal);
        a.inicio = p;
    }
    p->preencher();
    if (!a.headless) {
        p->show();
        p->raise();
        p->activateWindow();
    }
    return p;
}

void aplicarPadroesProjetoNovo() {
    {
        // The defaults are the new project as it starts, not a change; its pictures (unmodified
        // project, undo base) are taken once, below.
        SemAcompanhar pausa(false);
        rodar([](tModelo& m) {
            for (const auto& [campo, texto] : PadroesProjetoNovo()) m.tela.Escrever(campo, texto);
        });
    }
    marcarModificado(false);
    recomecarHistorico();
}

void prepararAplicacao() {
    QApplication::setApplicationName(QStringLiteral("Vantora"));
    QApplication::setOrganizationName(QStringLiteral("Vantora"));
    QApplication::setDesktopFileName(QStringLiteral("vantora"));
    QApplication::setWindowIcon(iconePrograma());
    carregarTraducoesQt();
}

void iniciarInterface(const QString& arquivo) {
    // Without a file the defaults follow at once and take the project's pictures.
    criarJanelas(false, !arquivo.isEmpty());
    app().principal->posicionarInicial();
    app().principal->show();
    if (!arquivo.isEmpty()) {
        QTimer::singleShot(0, [arquivo] { abrirDocumento(arquivo); });
    } else {
        // Without a file: a blank project with the usual defaults, and the start page over it.
        aplicarPadroesProjetoNovo();
        QTimer::singleShot(0, [] { mostrarPaginaInicial(); });
    }
}

}  // namespace vantora::ui
