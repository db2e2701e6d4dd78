#include "app/ponte.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QXYSeries>
#include <stdexcept>

#include "app/app.h"
#include "app/controles.h"
#include "app/documento.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "cadeia/execucao.h"
#include "flexure/flexao.h"

namespace vantora::ui {

namespace {

void carregarJanela(QWidget* janela, const std::string& prefixo, tTela& t) {
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        const QString nomeQ = w->objectName();
        if (nomeQ.isEmpty() || nomeQ.startsWith(QLatin1String("qt_"))) continue;
        const std::string nome = prefixo + nomeQ.toStdString();
        if (auto* g = qobject_cast<StringGrid*>(w)) {
            for (int r = 0; r < g->linhas(); ++r)
                for (int c = 0; c < g->colunas(); ++c)
                    t.textos[tTela::NomeCelula(nome, c, r)] = ss(g->cell(c, r));
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QComboBox*>(w->parentWidget())) t.textos[nome] = ss(e->text());
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            t.textos[nome] = ss(cb->currentText());
        } else if (auto* cx = qobject_cast<QCheckBox*>(w)) {
            t.textos[nome] = TextoMarca(cx->isChecked());
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            t.textos[nome] = TextoMarca(rb->isChecked());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (nomeQ.startsWith(QLatin1String("LBL_"))) t.textos[nome] = ss(l->text());
        }
    }
}

// True when the main window's pages are not all built and `nome` (of the main window) is not
// among the built ones: the model keeps the control's text until its page is built.
bool aindaNaoFeito(const QString& nome) {
    return app().principal && app().principal->temPaginasPendentes() && !objetoFeito(nome);
}

// What a control's change signal does, for a text of a control not built yet: the modified
// mark and the Resumo follow.
void mudouNaoFeito() {
    alteradoNoModelo();
    agendarResumo();
}

// "CHL_Ap" in the main window, "FRM_GraficoMLN.CHL_Points" in a dialog; nullptr for a series of
// a page not built yet.
QXYSeries* serie(const QString& nomeQualificado) {
    const int ponto = nomeQualificado.indexOf(QLatin1Char('.'));
    QWidget* j = ponto > 0 ? janela(nomeQualificado.left(ponto)) : app().principal;
    const QString nome = ponto > 0 ? nomeQualificado.mid(ponto + 1) : nomeQualificado;
    if (j)
        for (QChartView* cv : j->findChildren<QChartView*>())
            for (QAbstractSeries* s : cv->chart()->series())
                if (s->objectName() == nome)
                    if (auto* xy = qobject_cast<QXYSeries*>(s)) return xy;
    if (ponto < 0 && app().principal && app().principal->temPaginasPendentes()) return nullptr;
    throw std::logic_error("série inexistente: " + nomeQualificado.toStdString());
}

void aplicarTexto(const std::string& nome, const std::string& texto) {
    static const QRegularExpression celula(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    const QString n = qs(nome);
    const QString valor = qs(texto);
    const auto m = celula.match(n);
    if (m.hasMatch()) {
        if (aindaNaoFeito(m.captured(1))) return mudouNaoFeito();
        grid(m.captured(1))->setCell(m.captured(2).toInt(), m.captured(3).toInt(), valor);
        return;
    }
    if (aindaNaoFeito(n)) return mudouNaoFeito();
    QObject* o = objeto(n);
    if (auto* e = qobject_cast<QLineEdit*>(o)) {
        e->setText(valor);
    } else if (auto* l = qobject_cast<QLabel*>(o)) {
        l->setText(valor);
    } else if (auto* cb = qobject_cast<QComboBox*>(o)) {
        cb->setCurrentIndex(cb->findText(valor, Qt::MatchExactly));
    } else if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isCheckable()) {
        b->setChecked(LerMarca(texto));
    } else {
        throw std::logic_error("controle sem texto: " + nome);
    }
}

void descarregar(tModelo& m) {
    aplicarTela(m.tela);
    std::vector<std::string> msgs;
    msgs.swap(m.tela.mensagens);
    for (const std::string& t : msgs) mensagem(qs(t));
}

}  // namespace

void carregarTela(tModelo& m) {
    App& a = app();
    for (QWidget* j : a.janelas()) {
        if (!j) continue;
        const std::string prefixo =
            j == static_cast<QWidget*>(a.principal) ? std::string() : ss(j->objectName()) + ".";
        carregarJanela(j, prefixo, m.tela);
    }
    if (auto* lbx =
            a.principal ? a.principal->findChild<QListWidget*>(QStringLiteral("LBX_Linha")) : nullptr) {
        m.legendas.clear();
        for (int i = 0; i < lbx->count(); ++i) m.legendas.push_back(ss(lbx->item(i)->text()));
        m.EscreverLegendas();
    }
    m.tela.alterados.clear();
}

namespace {
int g_aplicando = 0;
}  // namespace

bool ponteAplicando() {
    return g_aplicando > 0;
}

void aplicarTela(tTela& t) {
    struct Aplicando {
        Aplicando() { ++g_aplicando; }
        ~Aplicando() {
            if (--g_aplicando == 0 && app().profundidadeHandler == 0) fimDeHandler();
        }
    } aplicando;
    std::set<std::string> nomes;
    nomes.swap(t.alterados);
    if (!nomes.empty()) app().janelasIntactas = false;
    for (const std::string& nome : nomes) {
        if (auto it = t.memos.find(nome); it != t.memos.end()) {
            if (aindaNaoFeito(qs(nome))) continue;
            QStringList linhas;
            for (const std::string& l : it->second) linhas << qs(l);
            memo(qs(nome))->setPlainText(linhas.join(QLatin1Char('\n')));
        } else if (auto is = t.series.find(nome); is != t.series.end()) {
            QXYSeries* s = serie(qs(nome));
            if (!s) continue;
            // The M x LN trials wait for their dialog to show (or be read).
            FRM_GraficoMLN* mln = app().graficoMLN;
            const bool adiada = mln && mln->ehSerieDePontos(s);
            QList<QPointF> pts;
            const tSerie::tPontos& pontos = is->second.Pontos();
            pts.reserve(static_cast<qsizetype>(pontos.size()));
            for (const auto& [x, y] : pontos)
                pts.append(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
            if (adiada)
                mln->definirPontos(std::move(pts));
            else
                s->replace(pts);
            if (is->second.comTitulo) s->setName(qs(is->second.titulo));
        } else if (auto ix = t.textos.find(nome); ix != t.textos.end()) {
            if (nome.find('#') == std::string::npos) aplicarTexto(nome, ix->second);
        }
    }
}

void mostrarModeloEm(const QList<QWidget*>& raizes) {
    tTela& t = app().modelo.tela;
    std::set<std::string> nomes;
    for (QWidget* raiz : raizes) {
        for (QWidget* w : raiz->findChildren<QWidget*>()) {
            const QString nomeQ = w->objectName();
            if (nomeQ.isEmpty() || nomeQ.startsWith(QLatin1String("qt_"))) continue;
            const std::string nome = ss(nomeQ);
            if (auto* g = qobject_cast<StringGrid*>(w)) {
                for (int r = 0; r < g->linhas(); ++r)
                    for (int c = 0; c < g->colunas(); ++c)
                        if (std::string n = tTela::NomeCelula(nome, c, r); t.textos.count(n)) nomes.insert(n);
            } else if (auto* cv = qobject_cast<QChartView*>(w)) {
                for (QAbstractSeries* s : cv->chart()->series())
                    if (std::string n = ss(s->objectName()); t.series.count(n)) nomes.insert(n);
            } else if (t.memos.count(nome) || t.textos.count(nome)) {
                nomes.insert(nome);
            }
        }
    }
    // Put on the controls as any text of the model is (their reactions only update the view),
    // without counting as a change of the windows.
    const bool intactas = app().janelasIntactas;
    std::set<std::string> outros;
    outros.swap(t.alterados);
    t.alterados = std::move(nomes);
    aplicarTela(t);
    t.alterados = std::move(outros);
    app().janelasIntactas = intactas;
}

bool rodar(Passo p, const std::function<bool(tModelo&)>& passo) {
    tModelo& m = app().modelo;
    if (const std::string falta = PreRequisitoEmFalta(m, p); !falta.empty()) {
        mensagem(qs(falta));
        return false;
    }
    carregarTela(m);
    bool completo = false;
    try {
        completo = RodarPasso(m, p, passo);
    } catch (...) {
        descarregar(m);
        agendarResumo();
        throw;
    }
    descarregar(m);
    agendarResumo();
    return completo;
}

void rodar(const std::function<void(tModelo&)>& reacao) {
    tModelo& m = app().modelo;
    carregarTela(m);
    m.tela.escritos.clear();
    try {
        reacao(m);
        m.RegistrarCalculados();
    } catch (...) {
        descarregar(m);
        throw;
    }
    descarregar(m);
}

}  // namespace vantora::ui
