#include "app.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "controles.h"
#include "creditos.h"
#include "desfazer.h"
#include "documento.h"
#include "flexure/flexao.h"
#include "janela_principal.h"
#include "materials/materiais.h"
#include "projectfile/dados_projeto.h"
#include "projeto/inicial.h"
#include "relatorio/graficos.h"
#include "section/composta.h"

namespace vantora::ui {

App& app() {
    static App a;
    return a;
}

bool carregarTraducoesQt() {
    static QTranslator* t = nullptr;
    if (t) return true;
    auto* novo = new QTranslator(QCoreApplication::instance());
    if (!novo->load(QLocale(QStringLiteral("pt_BR")), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete novo;
        return false;
    }
    QCoreApplication::installTranslator(novo);
    t = novo;
    return true;
}

QList<QWidget*> App::janelas() const {
    return {principal, composta, edDados, datasCoef, graficoMLN, creditos, dadosProjeto};
}

QList<QWidget*> App::janelasExibidas() const {
    QList<QWidget*> l = janelas();
    if (projetar) l << projetar.data();
    if (inicio) l << inicio.data();
    if (tabelaVaos) l << tabelaVaos.data();
    return l;
}

void MensagensCaixa::mensagem(const QString& texto) {
    QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Vantora"), texto);
}

void MensagensCaixa::erro(const QString& texto) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Erro"), texto);
}

Resposta MensagensCaixa::perguntarSalvar(const QString& texto) {
    QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Vantora"), texto, QMessageBox::NoButton,
                      QApplication::activeWindow());
    caixa.setInformativeText(QStringLiteral("As alterações que não forem salvas serão perdidas."));
    QPushButton* salvar = caixa.addButton(QStringLiteral("Salvar"), QMessageBox::AcceptRole);
    QPushButton* descartar = caixa.addButton(QStringLiteral("Descartar"), QMessageBox::DestructiveRole);
    QPushButton* cancelar = caixa.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caixa.setDefaultButton(salvar);
    caixa.setEscapeButton(cancelar);
    caixa.exec();
    if (caixa.clickedButton() == salvar) return Resposta::Salvar;
    if (caixa.clickedButton() == descartar) return Resposta::Descartar;
    return Resposta::Cancelar;
}

static void novasJanelas(bool retratar = true) {
    App& a = app();
    a.modelo = tModelo{};  // a new project: no layer, no result, no step run
    // The controls of pages not built yet keep their texts in the model (their start-up texts,
    // as the core knows them): reading the windows then leaves them as they are.
    if (a.paginasSobDemanda) a.modelo.tela.textos = TextosIniciais();
    a.arquivoAtual.clear();
    esquecerControles();
    // The designer of the old project goes with its windows; its name must not answer.
    if (a.projetar) {
        a.projetar->setObjectName(QString());
        a.projetar->deleteLater();
    }
    a.projetar = nullptr;
    if (a.inicio) {
        a.inicio->setObjectName(QString());
        a.inicio->deleteLater();
    }
    a.inicio = nullptr;
    ++a.pausaAcompanhamento;
    a.principal = new FRM_PTracao;
    a.composta = new FRM_SComposta;
    a.edDados = new FRM_EdDados;
    a.datasCoef = new FRM_DatasCoef;
    a.graficoMLN = new FRM_GraficoMLN;
    a.creditos = new FRM_Creditos;
    a.dadosProjeto = new FRM_DadosProjeto;
    for (QWidget* j : a.janelas()) instalarSalvarGraficos(j);
    indexarControles();
    --a.pausaAcompanhamento;
    acompanharAlteracoes();
    if (retratar) {
        marcarModificado(false);
        recomecarHistorico();
    }
    a.janelasIntactas = true;
}

void criarJanelas(bool headless, bool retratar, Paginas paginas) {
    App& a = app();
    a.modelo = tModelo{};
    a.headless = headless;
    if (paginas == Paginas::Padrao) {
        // The test suite also runs the headless dumps with the pages built on demand.
        const QByteArray escolha = qgetenv("VANTORA_PAGINAS");
        paginas = escolha == "sob-demanda" ? Paginas::SobDemanda
                  : escolha == "todas"     ? Paginas::Todas
                  : headless               ? Paginas::Todas
                                           : Paginas::SobDemanda;
    }
    a.paginasSobDemanda = paginas == Paginas::SobDemanda;
    static MensagensCaixa caixa;
    static MensagensGravadas gravadas;
    gravadas.linhas.clear();
    gravadas.resposta = Resposta::Descartar;
    a.mensagens = headless ? static_cast<Mensagens*>(&gravadas) : &caixa;
    a.pausaAcompanhamento = 0;
    novasJanelas(retratar);
}

void recriarJanelas() {
    App& a = app();
    const QList<QWidget*> velhas = a.janelas();
    const QByteArray lugar = a.principal->saveGeometry();
    const bool maximizada = a.principal->isMaximized();
    const bool visivel = a.principal->isVisible();
    // Not closed: closing the only visible window would end the program.
    a.principal->descartar();
    for (QWidget* w : velhas) {
        // A window under construction is looked up by name among the top-level widgets:
        // the old ones must not answer.
        w->setObjectName(QString());
        w->deleteLater();
    }
    novasJanelas();
    a.principal->restoreGeometry(lugar);
    if (maximizada) a.principal->setWindowState(a.principal->windowState() | Qt::WindowMaximized);
    if (visivel) a.principal->show();
    a.principal->primeiraAtivacao();
    for (QWidget* w : velhas) w->hide();
}

void encerrarPrograma(int rc) {
    // Closed already when the user closed it; if anything else ended the loop, the window's
    // place is still written.
    if (app().principal) app().principal->fecharSemPerguntar();
    std::fflush(nullptr);
    std::_Exit(rc);
}

void destruirJanelas() {
    App& a = app();
    if (a.principal) a.principal->fecharSemPerguntar();
    // Guarded: the start page and the designer are children of the main window, deleted with it.
    QList<QPointer<QWidget>> janelas;
    for (QWidget* w : a.janelasExibidas()) janelas << w;
    for (const QPointer<QWidget>& w : janelas) delete w.data();
    a.principal = nullptr;
    a.composta = nullptr;
    a.edDados = nullptr;
    a.datasCoef = nullptr;
    a.graficoMLN = nullptr;
    a.creditos = nullptr;
    a.dadosProjeto = nullptr;
    esquecerControles();
}

}  // namespace vantora::ui
