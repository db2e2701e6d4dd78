#include "app/aba_diagramas.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

#include "app/app.h"
#include "app/janela_principal.h"
#include "app/vista_grafico.h"
#include "cadeia/diagramas.h"
#include "relatorio/conteudo.h"
#include "relatorio/diagramas.h"
#include "relatorio/graficos.h"

namespace vantora::ui {

namespace {

constexpr int kGraficos = 8;
bool g_pendente = true;

QValueAxis* eixo(const QString& titulo, const char* formato = "%.0f") {
    auto* e = new QValueAxis;
    e->setTitleText(titulo);
    QFont f = e->titleFont();
    f.setPointSizeF(8.5);
    f.setBold(false);
    e->setTitleFont(f);
    QFont fl = e->labelsFont();
    fl.setPointSizeF(8);
    e->setLabelsFont(fl);
    e->setLabelFormat(QString::fromLatin1(formato));
    return e;
}

QChart* novoGrafico(const QString& titulo) {
    auto* c = new QChart;
    c->setTitle(titulo);
    QFont ft = c->titleFont();
    ft.setPointSizeF(9.5);
    ft.setBold(true);
    c->setTitleFont(ft);
    c->legend()->setAlignment(Qt::AlignBottom);
    QFont fl = c->legend()->font();
    fl.setPointSizeF(8);
    c->legend()->setFont(fl);
    c->setMargins(QMargins(4, 4, 4, 4));
    c->setAnimationOptions(QChart::NoAnimation);
    return c;
}

// An empty chart that says why it is empty.
QChart* graficoVazio(const QString& titulo, const QString& motivo) {
    QChart* c = novoGrafico(titulo);
    c->legend()->hide();
    c->setTitle(titulo + QStringLiteral("<br><span style=\"font-weight:normal; font-size:8pt\">") + motivo +
                QStringLiteral("</span>"));
    return c;
}

// A line chart over the span 0..vao, the y axis fitted to every curve with a margin.
QChart* graficoVao(const QString& titulo, const QString& tituloY, double vao,
                   const std::vector<std::pair<QLineSeries*, bool>>& series) {
    QChart* c = novoGrafico(titulo);
    // Many entries do not fit under the plot: they go beside it, one per line.
    int letras = 0;
    for (const auto& sm : series) letras += static_cast<int>(sm.first->name().size()) + 4;
    if (letras > 80) c->legend()->setAlignment(Qt::AlignRight);
    QValueAxis* x = eixo(QStringLiteral("x (m)"), "%.4g");
    QValueAxis* y = eixo(tituloY);
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    double ymin = 0, ymax = 0;
    for (const auto& [s, marcar] : series) {
        c->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        s->setPointsVisible(marcar);
        for (const QPointF& p : s->points()) ymin = std::min(ymin, p.y()), ymax = std::max(ymax, p.y());
    }
    x->setRange(0, vao);
    x->setTickCount(11);
    const double folga = (ymax - ymin) * 0.06 + (ymax == ymin ? 1 : 0);
    y->setRange(ymin - (ymin < 0 ? folga : 0), ymax + folga);
    y->applyNiceNumbers();
    return c;
}

QLineSeries* serie(const tCurva& curva) {
    auto* s = new QLineSeries;
    s->setName(curva.nome);
    for (const QPointF& p : curva.pontos) s->append(p);
    QPen caneta(curva.cor, curva.tracejada ? 1.5 : 2);
    caneta.setStyle(curva.tracejada ? Qt::DashLine : curva.estilo);
    s->setPen(caneta);
    return s;
}

QChart* graficoDiagrama(const tDiagrama& d, const QString& tituloY) {
    std::vector<std::pair<QLineSeries*, bool>> series;
    for (const tCurva& c : d.limites) series.emplace_back(serie(c), false);
    for (const tCurva& c : d.curvas) series.emplace_back(serie(c), true);
    return graficoVao(d.titulo, tituloY, d.vao, series);
}

QChart* graficoForca(const tModelo& m) {
    const QString titulo = QStringLiteral("Força nas cordoalhas ao longo do vão");
    const std::vector<tCurvaVao> curvas = ForcaProtensaoAoLongoDoVao(m);
    if (curvas.empty())
        return graficoVazio(
            titulo, QStringLiteral("Calcule as perdas de protensão para ver a força ao longo do vão."));
    // Lighter after all losses, so that the legend's marks differ too.
    const QColor cores[4] = {QColor(0xC0, 0x50, 0x00), QColor(0xF0, 0xA0, 0x60), QColor(0x1F, 0x4E, 0x79),
                             QColor(0x5B, 0x9B, 0xD5)};
    std::vector<std::pair<QLineSeries*, bool>> series;
    double vao = 0;
    for (std::size_t i = 0; i < curvas.size(); ++i) {
        auto* s = new QLineSeries;
        s->setName(QString::fromStdString(curvas[i].nome));
        for (const auto& [x, y] : curvas[i].pontos) s->append(static_cast<double>(x), static_cast<double>(y));
        QPen caneta(cores[i], 2);
        caneta.setStyle(i % 2 ? Qt::DashLine : Qt::SolidLine);
        s->setPen(caneta);
        vao = std::max(vao, static_cast<double>(curvas[i].pontos.back().first));
        series.emplace_back(s, false);
    }
    return graficoVao(titulo, QStringLiteral("Força (kN)"), vao, series);
}

// The support region: the force the bottom strands develop from the beam's end against the tie
// Rst required from the inner face of the bearing.
QChart* graficoApoio(const tModelo& m) {
    const QString titulo = QStringLiteral("Região do apoio: força desenvolvida × força necessária");
    const tRegistroApoio& r = m.resultados.apoio;
    if (!r.completo || r.curva.size() < 2)
        return graficoVazio(titulo, QStringLiteral("Calcule a região dos apoios para ver este diagrama."));
    auto* desenvolvida = new QLineSeries;
    desenvolvida->setName(QStringLiteral("Força desenvolvida pelas cordoalhas (kN)"));
    QList<QPointF> pontos;
    for (const tPoints& p : r.curva) pontos << QPointF(static_cast<double>(p.x), static_cast<double>(p.y));
    desenvolvida->replace(pontos);
    desenvolvida->setPen(QPen(QColor(0x1F, 0x4E, 0x79), 2));
    const double fim = static_cast<double>(r.curva.back().x);
    auto* necessaria = new QLineSeries;
    necessaria->setName(QStringLiteral("Rst a ancorar além da face do apoio (kN)"));
    const double rst = static_cast<double>(r.ancoragem.forcaNecessaria);
    const double face = static_cast<double>(r.ancoragem.xFace);
    necessaria->replace(QList<QPointF>{{face, 0}, {face, rst}, {std::max(fim, face), rst}});
    QPen caneta(QColor(0xC0, 0x30, 0x30), 2);
    caneta.setStyle(Qt::DashLine);
    necessaria->setPen(caneta);
    QChart* c = graficoVao(titulo, QStringLiteral("Força (kN)"), std::max(fim, face),
                           {{desenvolvida, true}, {necessaria, false}});
    if (auto* x = qobject_cast<QValueAxis*>(c->axes(Qt::Horizontal).value(0)))
        x->setTitleText(QStringLiteral("x a partir da extremidade (m)"));
    return c;
}

// Immediate and creep deflection of each load (rows 1..8 of SGR_Flecha), stacked.
QChart* graficoFlecha(const tModelo& m) {
    const QString titulo = QStringLiteral("Componentes da flecha por carregamento (+ para baixo)");
    const char* acoes[8] = {"Protensão", "P. próprio", "Laje",      "Capa",
                            "Alvenaria", "Revest.",    "Acidental", "Total (∞)"};
    auto* imediata = new QBarSet(QStringLiteral("Imediata"));
    auto* fluencia = new QBarSet(QStringLiteral("Fluência"));
    bool ok = true;
    for (int r = 1; r <= 8 && ok; ++r) {
        bool a = false, b = false;
        const double i =
            textoTela(m, tTela::NomeCelula("SGR_Flecha", 1, r)).remove(QLatin1Char(' ')).toDouble(&a);
        const double f =
            textoTela(m, tTela::NomeCelula("SGR_Flecha", 2, r)).remove(QLatin1Char(' ')).toDouble(&b);
        ok = a && b;
        *imediata << i;
        *fluencia << f;
    }
    if (!ok) {
        delete imediata;
        delete fluencia;
        return graficoVazio(titulo, QStringLiteral("Calcule a flecha para ver as suas componentes."));
    }
    QChart* c = novoGrafico(titulo);
    auto* s = new QStackedBarSeries;
    imediata->setColor(QColor(0x1F, 0x4E, 0x79));
    fluencia->setColor(QColor(0x9D, 0xC3, 0xE6));
    s->append(imediata);
    s->append(fluencia);
    c->addSeries(s);
    auto* x = new QBarCategoryAxis;
    QStringList cats;
    for (const char* a : acoes) cats << QString::fromUtf8(a);
    x->append(cats);
    QFont fl = x->labelsFont();
    fl.setPointSizeF(7.5);
    x->setLabelsFont(fl);
    QValueAxis* y = eixo(QStringLiteral("Flecha (mm)"), "%.1f");
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    s->attachAxis(x);
    s->attachAxis(y);
    y->applyNiceNumbers();
    return c;
}

// Zooms with a dragged rectangle; a double click or Home shows the whole chart again. The
// right button keeps the context menu (saving) instead of zooming out.
class VistaDiagrama : public VistaGrafico {
   public:
    using VistaGrafico::VistaGrafico;

   protected:
    // A page built as its tab is chosen shows its views only after the choice: they are drawn
    // when they appear (once all of them have).
    void showEvent(QShowEvent* e) override {
        VistaGrafico::showEvent(e);
        if (g_pendente)
            QTimer::singleShot(0, this, [] {
                if (g_pendente) atualizarDiagramas();
            });
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::RightButton) {
            e->accept();
            return;
        }
        VistaGrafico::mouseReleaseEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (chart()) chart()->zoomReset();
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Home && chart()) {
            chart()->zoomReset();
            e->accept();
            return;
        }
        VistaGrafico::keyPressEvent(e);
    }
};

QChartView* vista(int i) {
    if (!app().principal) return nullptr;
    return app().principal->findChild<QChartView*>(QStringLiteral("CHV_Diagrama%1").arg(i + 1));
}

void redesenhar() {
    g_pendente = false;
    const std::vector<QChart*> novos = criarDiagramas(app().modelo);
    for (int i = 0; i < kGraficos; ++i) {
        QChartView* v = vista(i);
        if (!v) continue;
        QChart* velho = v->chart();
        v->setChart(novos[static_cast<std::size_t>(i)]);
        delete velho;
    }
}

}  // namespace

std::vector<QChart*> criarDiagramas(const tModelo& m) {
    std::vector<QChart*> out;
    const std::vector<tDiagrama> ds = ui::DiagramasAoLongoDoVao(m);
    const auto achar = [&ds](const QString& inicio) -> const tDiagrama* {
        for (const tDiagrama& d : ds)
            if (d.titulo.startsWith(inicio)) return &d;
        return nullptr;
    };
    const struct {
        const char* inicio;
        const char* titulo;
        const char* eixoY;
        const char* falta;
    } tabela[] = {
        {"Tensões em vazio", "Tensões em vazio ao longo do vão", "σ (kN/m², + compressão)",
         "Verifique as tensões para ver este diagrama."},
        {"Tensões em serviço com q máx", "Tensões em serviço com q máx ao longo do vão",
         "σ (kN/m², + compressão)", "Verifique as tensões para ver este diagrama."},
        {"Tensões em serviço com q mín", "Tensões em serviço com q mín ao longo do vão",
         "σ (kN/m², + compressão)", "Verifique as tensões para ver este diagrama."},
        {"Perdas de protensão", "Perdas de protensão ao longo do vão, cordoalhas inferiores", "Perda (%)",
         "Calcule as perdas de protensão para ver este diagrama."},
    };
    for (const auto& l : tabela) {
        const tDiagrama* d = achar(QString::fromUtf8(l.inicio));
        out.push_back(d ? graficoDiagrama(*d, QString::fromUtf8(l.eixoY))
                        : graficoVazio(QString::fromUtf8(l.titulo), QString::fromUtf8(l.falta)));
    }
    out.push_back(graficoForca(m));
    out.push_back(graficoFlecha(m));
    out.push_back(graficoApoio(m));
    if (const std::optional<tDiagrama> d = ui::DiagramaIcamento(m))
        out.push_back(graficoDiagrama(*d, QStringLiteral("σ (kN/m², + compressão)")));
    else
        out.push_back(graficoVazio(QStringLiteral("Tensões no içamento ao longo da viga"),
                                   QStringLiteral("Calcule o manuseio para ver este diagrama.")));
    // A chart of out-of-date results says so, as the tabs' banner does.
    const Passo origem[kGraficos] = {Passo::Tensoes, Passo::Tensoes, Passo::Tensoes, Passo::Perdas,
                                     Passo::Perdas,  Passo::Flecha,  Passo::Apoio,   Passo::Manuseio};
    for (int i = 0; i < kGraficos; ++i) {
        QChart* c = out[static_cast<std::size_t>(i)];
        if (c->series().isEmpty() || EstadoDoPasso(m, origem[i]) != EstadoExibido::Desatualizado) continue;
        c->setTitle(c->title() + QStringLiteral(" (desatualizado)"));
        c->setTitleBrush(QColor(0x80, 0x80, 0x80));
    }
    return out;
}

void construirAbaDiagramas(QWidget* aba) {
    g_pendente = true;
    auto* lay = new QGridLayout(aba);
    lay->setContentsMargins(6, 6, 6, 6);
    auto* dica = new QLabel(
        QStringLiteral(
            "Arraste com o mouse para ampliar uma região; botão direito: salvar o gráfico como PNG ou "
            "SVG; duplo clique ou tecla Home: voltar à vista inteira."),
        aba);
    dica->setWordWrap(true);
    lay->addWidget(dica, 0, 0, 1, 2);
    for (int i = 0; i < kGraficos; ++i) {
        auto* v = new VistaDiagrama(new QChart, aba);
        v->setFocusPolicy(Qt::ClickFocus);
        v->setObjectName(QStringLiteral("CHV_Diagrama%1").arg(i + 1));
        v->setRenderHint(QPainter::Antialiasing);
        v->setRubberBand(QChartView::RectangleRubberBand);
        v->setMinimumHeight(300);
        lay->addWidget(v, 1 + i / 2, i % 2);
    }
    // Redrawn only when seen: the other tabs' edits may come many times a second.
    if (auto* abas =
            qobject_cast<QTabWidget*>(aba->window()->findChild<QTabWidget*>(QStringLiteral("PGC_Abas"))))
        QObject::connect(abas, &QTabWidget::currentChanged, abas, [](int) {
            if (g_pendente) atualizarDiagramas();
        });
}

void atualizarDiagramas() {
    g_pendente = true;
    QChartView* v = vista(0);
    if (!v) return;
    if (v->isVisible()) redesenhar();
}

}  // namespace vantora::ui
