#include "app/desfazer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QUndoCommand>
#include <QUndoStack>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/abertura.h"
#include "modelo/campos.h"
#include "projetar/aplicar.h"
#include "section/secao.h"

namespace vantora::ui {

namespace {

// The design at the end of a change, and what the project file would hold then: two states
// with the same file text differ only in results, which no one undoes by themselves.
struct Retrato {
    tModelo modelo;
    std::string arquivo;
};
using RetratoPtr = std::shared_ptr<const Retrato>;

QUndoStack& pilha() {
    // Lives as long as the program (the windows come and go with Novo); never deleted, so no
    // signal of it reaches the menus while the application is torn down.
    static QUndoStack* p = [] {
        auto* s = new QUndoStack;
        // Each state is a whole design; a hundred steps back is far more than anyone retraces.
        s->setUndoLimit(100);
        return s;
    }();
    return *p;
}

RetratoPtr g_base;   // the project at the end of the last change
QString g_pendente;  // the change still open (a field being typed in)
int g_restaurando = 0;

std::string textoDoArquivo(const tModelo& m) {
    try {
        return EscreverArquivoProjeto(ProjetoDoModelo(m));
    } catch (const ErroEscritaProjeto&) {
        // A text the file cannot hold (a line break pasted in a name): compare every text.
        std::string s;
        for (const auto& [nome, texto] : m.tela.textos) s += nome + '\x1f' + texto + '\x1e';
        return s;
    }
}

RetratoPtr retratoAtual() {
    tModelo& m = app().modelo;
    carregarTela(m);
    auto r = std::make_shared<Retrato>();
    r->modelo = m;
    r->arquivo = textoDoArquivo(m);
    return r;
}

// A control shown now (one of a page not built yet takes its text from the model when built).
bool existeControle(const std::string& nome) {
    static const QRegularExpression celula(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    const QString n = QString::fromStdString(nome);
    const auto m = celula.match(n);
    if (m.hasMatch()) {
        auto* g = qobject_cast<StringGrid*>(objetoFeito(m.captured(1)));
        return g && m.captured(2).toInt() < g->colunas() && m.captured(3).toInt() < g->linhas();
    }
    return objetoFeito(n) != nullptr;
}

// The windows back to a state: the model as it was, every text of it on its control, and the
// views the open redraws (layer list, section, charts, Resumo).
void restaurar(const RetratoPtr& r) {
    ++g_restaurando;
    struct Fim {
        ~Fim() { --g_restaurando; }
    } fim;
    App& a = app();
    // Every control takes its state back: the pages not built yet are built first.
    if (a.principal) a.principal->construirPaginasPendentes();
    const int32_t desenhos = a.modelo.st.DesenhosSecao;
    a.modelo = r->modelo;
    tTela& t = a.modelo.tela;
    t.alterados.clear();
    for (const auto& [nome, texto] : t.textos)
        if (nome.find('#') == std::string::npos && existeControle(nome)) t.alterados.insert(nome);
    for (const auto& [nome, linhas] : t.memos) t.alterados.insert(nome);
    for (const auto& [nome, serie] : t.series) t.alterados.insert(nome);
    t.mensagens.clear();  // the messages were shown when the state was reached
    executar([desenhos] {
        mostrarCadeiaNaJanela(desenhos);
        mostrarFormaSecao();
    });
    g_base = r;
    g_pendente.clear();
}

class Alteracao : public QUndoCommand {
   public:
    Alteracao(const QString& nome, RetratoPtr antes, RetratoPtr depois)
        : QUndoCommand(nome), antes_(std::move(antes)), depois_(std::move(depois)) {}
    void undo() override { restaurar(antes_); }
    void redo() override {
        // Pushed after the change was made: the first redo has nothing to do.
        if (feito_) restaurar(depois_);
        feito_ = true;
    }

   private:
    RetratoPtr antes_, depois_;
    bool feito_ = false;
};

QString semAtalho(QString t) {
    t.remove(QLatin1Char('&'));
    t.remove(QChar(0x2026));  // "…"
    return t.trimmed();
}

// "Vão (m)" -> "Vão": the command names the field, not its unit.
QString semUnidade(const QString& rotulo) {
    static const QRegularExpression unidade(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QString r = rotulo;
    r.remove(unidade);
    return r.isEmpty() ? rotulo : r;
}

// The dialog's name for the user: its caption, or the property kPropriedadeNome where the caption
// is no name (the load-ages dialog's caption is its control name).
QString tituloJanela(QWidget* j) {
    if (const QVariant v = j->property(kPropriedadeNome); v.isValid()) return v.toString();
    return j->windowTitle();
}

QString nomeQualificado(QWidget* w) {
    QWidget* j = w->window();
    if (!j || j == static_cast<QWidget*>(app().principal) || j == w) return w->objectName();
    return j->objectName() + QLatin1Char('.') + w->objectName();
}

// The label on the row of a form grid that holds the control ("Peso próprio (kN/m):").
QString rotuloDaLinha(QWidget* w) {
    QWidget* pai = w->parentWidget();
    auto* grade = pai ? qobject_cast<QGridLayout*>(pai->layout()) : nullptr;
    if (!grade) return {};
    const int i = grade->indexOf(w);
    if (i < 0) return {};
    int linha = 0, coluna = 0, ls = 0, cs = 0;
    grade->getItemPosition(i, &linha, &coluna, &ls, &cs);
    for (int c = 0; c < coluna; ++c)
        if (QLayoutItem* item = grade->itemAtPosition(linha, c))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) {
                QString t = semAtalho(l->text());
                if (t.endsWith(QLatin1Char(':'))) t.chop(1);
                if (!t.isEmpty()) return semUnidade(t);
            }
    return {};
}

// The caption a user sees for a control.
QString rotuloDe(QWidget* w) {
    if (const tCampo* c = ProcurarCampo(nomeQualificado(w).toStdString()); c && *c->rotulo)
        return semUnidade(QString::fromUtf8(c->rotulo));
    auto* b = qobject_cast<QAbstractButton*>(w);
    const QString texto = b ? semAtalho(b->text()) : QString();
    if (const QString linha = rotuloDaLinha(w); !linha.isEmpty())
        return texto.isEmpty() ? linha : linha + QStringLiteral(": ") + texto;  // "Peso próprio: Manual"
    if (!texto.isEmpty()) return texto;
    if (!w->toolTip().isEmpty()) return w->toolTip();
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p); g && !g->title().isEmpty()) return g->title();
    return w->objectName();
}

}  // namespace

void construirAcoesDesfazer(QMenu* editar) {
    QAction* desfazer = pilha().createUndoAction(editar, QStringLiteral("Desfazer"));
    desfazer->setObjectName(QStringLiteral("MNI_Desfazer"));
    desfazer->setShortcuts(QKeySequence::Undo);
    QAction* refazer = pilha().createRedoAction(editar, QStringLiteral("Refazer"));
    refazer->setObjectName(QStringLiteral("MNI_Refazer"));
    refazer->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    editar->addAction(desfazer);
    editar->addAction(refazer);
    editar->addSeparator();
}

void recomecarHistorico() {
    pilha().clear();
    g_pendente.clear();
    g_base.reset();
    if (app().principal) g_base = retratoAtual();
    pilha().setClean();
}

void tomarBaseDoHistorico() {
    if (!app().principal || g_restaurando > 0) return;
    g_base = retratoAtual();
}

void marcarHistoricoLimpo() {
    pilha().setClean();
}

bool historicoRestaurando() {
    return g_restaurando > 0;
}

void notarAlteracao(QWidget* controle) {
    if (g_restaurando > 0 || app().pausaAcompanhamento > 0 || app().profundidadeHandler > 0 ||
        ponteAplicando())
        return;
    g_pendente = nomeDaAlteracao(controle);
}

void concluirAlteracao(const QString& nome) {
    App& a = app();
    if (!a.principal || g_restaurando > 0 || a.pausaAcompanhamento > 0 || a.profundidadeHandler > 0) return;
    RetratoPtr agora = retratoAtual();
    if (!g_base) {
        g_base = agora;
        return;
    }
    if (agora->arquivo != g_base->arquivo) {
        QString texto = nome.isEmpty() ? g_pendente : nome;
        if (texto.isEmpty()) texto = QStringLiteral("alteração");
        pilha().push(new Alteracao(texto, g_base, agora));
    }
    g_base = agora;
    g_pendente.clear();
}

QString nomeDaAlteracao(QWidget* controle) {
    QWidget* j = controle->window();
    if (j && j != static_cast<QWidget*>(app().principal) && !tituloJanela(j).isEmpty() &&
        !ProcurarCampo(nomeQualificado(controle).toStdString()))
        return QStringLiteral("alteração em ") + tituloJanela(j);
    return QStringLiteral("alteração de ") + rotuloDe(controle);
}

QString nomeDaAlteracao(QWidget* grade, int coluna, int linha) {
    const QString celula = QStringLiteral("%1[%2,%3]").arg(nomeQualificado(grade)).arg(coluna).arg(linha);
    if (const tCampo* c = ProcurarCampo(celula.toStdString()); c && *c->rotulo)
        return QStringLiteral("alteração de ") + semUnidade(QString::fromUtf8(c->rotulo));
    return nomeDaAlteracao(grade);
}

QString nomeDoClique(QWidget* botao) {
    if (const QVariant v = botao->property(kPropriedadeNome); v.isValid()) return v.toString();
    QWidget* j = botao->window();
    if (j && j != static_cast<QWidget*>(app().principal) && !tituloJanela(j).isEmpty())
        return QStringLiteral("alteração em ") + tituloJanela(j);
    if (auto* b = qobject_cast<QAbstractButton*>(botao); b && !semAtalho(b->text()).isEmpty())
        return semAtalho(b->text());
    return rotuloDe(botao);
}

QString nomeDoClique(QAction* acao) {
    if (const QVariant v = acao->property(kPropriedadeNome); v.isValid()) return v.toString();
    return semAtalho(acao->text());
}

QString textoDesfazer() {
    return pilha().canUndo() ? QStringLiteral("Desfazer ") + pilha().undoText() : QString();
}

QString textoRefazer() {
    return pilha().canRedo() ? QStringLiteral("Refazer ") + pilha().redoText() : QString();
}

}  // namespace vantora::ui
