// Tabs "Pré-Dimension." and "Gráfico" of the design tab, the Ap interval chart and the
// moment versus neutral-axis window.
#include "flexure/flexao.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/vista_grafico.h"
#include "cadeia/veredictos.h"

namespace vantora::ui {

namespace {

struct tSerieAp {
    const char* nome;
    const char* titulo;
    QColor cor;
};

// Seven conditions (heights 1..7), the pre-dimensioned / required area and the placed one.
const tSerieAp kSeriesAp[9] = {
    {"CHL_Vazio1", "Comp.", QColor(0xFF, 0x00, 0x00)},    // red
    {"CHL_Vazio2", "Lim. T.", QColor(0x00, 0xFF, 0x00)},  // lime
    {"CHL_Vazio3", "Tens.", QColor(0x80, 0x00, 0x00)},    // maroon
    {"CHL_Serv1", "Serv. 1", QColor(0x00, 0x00, 0xFF)},   // blue
    {"CHL_Serv2", "Serv. 2", QColor(0xFF, 0x00, 0xFF)},   // fuchsia
    {"CHL_Serv3", "Serv. 3", QColor(0x00, 0xFF, 0xFF)},   // aqua
    {"CHL_Serv4", "Serv. 4", QColor(0xC0, 0xDC, 0xC0)},   // money green
    {"CHL_Ap", "ApFic", QColor(0xC0, 0xC0, 0xC0)},        // silver
    {"CHL_ApUtil", "ApUtil", QColor(0x00, 0x00, 0x00)},
};

QFont fonteTituloEixo() {
    QFont f;
    f.setBold(true);
    return f;
}

QValueAxis* eixoX(QChart* chart) {
    const auto eixos = chart->axes(Qt::Horizontal);
    return eixos.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(eixos.first());
}

StringGrid* criarDimens(QWidget* pai) {
    auto* g = new StringGrid(4, 7, 1, 1, pai);
    g->setObjectName(QStringLiteral("SGR_Dimens"));
    const struct {
        int c, r;
        const char* texto;
    } legendas[] = {
        {0, 0, "Pré-Dim."}, {2, 0, "Dimen/to"}, {0, 1, "Ap,pré"},     {0, 2, "d,pré"},       {0, 3, "x / d"},
        {2, 1, "Ap,sol"},   {2, 2, "d,real"},   {2, 3, "d',real"},    {0, 4, "Utilizado"},   {2, 4, "Forças"},
        {0, 5, "Ap,util"},  {0, 6, "As,util"},  {2, 5, "F resis/te"}, {2, 6, "F solici/te"},
    };
    for (const auto& l : legendas) g->setCell(l.c, l.r, QString::fromUtf8(l.texto));
    for (int r : {1, 2, 3, 5, 6})
        for (int c : {1, 3}) g->setCell(c, r, QStringLiteral("0"));
    g->estilo = [g](int c, int r) {
        EstiloCelula e = EstiloDimens(c, r);
        // A failed bending design shows where the numbers are: F resis/te below F solici/te.
        const tRegistroFlexao& f = app().modelo.resultados.flexao;
        if (c == 3 && r == 5 && f.completo &&
            FlexaoInsuficiente(f.dimensionamento.fres, f.dimensionamento.fsol)) {
            e.fundo = Qt::red;
            e.texto = Qt::white;
        }
        return e;
    };
    g->setToolTip(QStringLiteral(
        "Ap,pré: armadura ativa do pré-dimensionamento (cm²); d,pré: altura útil adotada (m);\n"
        "x / d: altura do bloco de compressão sobre d.\n"
        "Ap,sol: armadura ativa necessária (cm²); d,real e d',real: alturas úteis das\n"
        "armaduras inferior e superior colocadas (m).\n"
        "Ap,util e As,util: armaduras ativa e passiva inferiores colocadas (cm²).\n"
        "F resis/te e F solici/te (kN): o ELU está atendido quando F resis/te >= F solici/te."));
    for (int c = 0; c < 4; ++c) g->setColumnWidth(c, 78);
    g->ajustarTamanho();
    return g;
}

QChartView* criarGraficoAp(QWidget* pai) {
    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->hide();  // shown with the view (VistaGrafico)
    chart->legend()->setAlignment(Qt::AlignRight);
    QFont fl = chart->legend()->font();
    fl.setPointSizeF(fl.pointSizeF() * 0.85);
    chart->legend()->setFont(fl);
    chart->setMargins(QMargins(2, 2, 2, 2));

    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("Ap (cm²)"));
    x->setTitleFont(fonteTituloEixo());
    x->setRange(0, 1);
    // The conditions by name at their heights (labels written by ajustarEixoAp).
    auto* y = new QCategoryAxis;
    y->setTitleText(QStringLiteral("Condição"));
    y->setTitleFont(fonteTituloEixo());
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    y->setRange(0, 8);
    QFont fy = y->labelsFont();
    fy.setPointSizeF(fy.pointSizeF() * 0.8);
    y->setLabelsFont(fy);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // The Ap that satisfies every condition, shaded under the segments (no name: not a
    // result series of the dump).
    auto* faixa = new QAreaSeries(new QLineSeries(chart), new QLineSeries(chart));
    faixa->setName(QStringLiteral("Atende a todas"));
    faixa->setColor(QColor(0x2E, 0x7D, 0x32, 0x50));
    faixa->setBorderColor(QColor(0x2E, 0x7D, 0x32, 0x90));
    chart->addSeries(faixa);
    faixa->attachAxis(x);
    faixa->attachAxis(y);
    for (const tSerieAp& d : kSeriesAp) {
        auto* s = new QLineSeries;
        s->setObjectName(QString::fromLatin1(d.nome));
        s->setName(QString::fromUtf8(d.titulo));
        QPen pen(d.cor);
        pen.setWidth(3);
        s->setPen(pen);
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // On the second tab: its legend of eight entries waits until that tab is first seen.
    auto* v = new VistaGrafico(chart, pai);
    v->mostrarLegendaAoExibir();
    v->setObjectName(QStringLiteral("CHA_Grafico"));
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumSize(360, 240);
    v->setToolTip(QStringLiteral(
        "Cada segmento horizontal é o intervalo de Ap que atende a uma condição de tensão no meio do vão\n"
        "(em vazio: compressão, tração limite e tração nula; em serviço: as quatro combinações).\n"
        "ApFic: Ap necessária no ELU (pré-dimensionamento ou dimensionamento); ApUtil: Ap colocada.\n"
        "Faixa verde: os Ap que atendem a todas as condições ao mesmo tempo."));
    return v;
}

}  // namespace

EstiloCelula EstiloDimens(int c, int r) {
    EstiloCelula e;
    if (r == 0 || r == 4) {
        e.fundo = Qt::black;
        e.texto = Qt::white;
        e.negrito = true;
    } else if (c == 0 || c == 2) {
        e.fundo = corFaceBotao();
    }
    return e;
}

void construirPreDim(QWidget* holder) {
    auto* lay = new QVBoxLayout(holder);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* pgc = new QTabWidget(holder);
    pgc->setObjectName(QStringLiteral("PGC_PreDim"));
    lay->addWidget(pgc);

    auto* dados = new QWidget;
    dados->setObjectName(QStringLiteral("TBS_Dados"));
    auto* ld = new QVBoxLayout(dados);
    ld->addWidget(criarDimens(dados), 0, Qt::AlignLeft);
    auto* mxln = new QPushButton(QStringLiteral("M x LN"), dados);
    mxln->setObjectName(QStringLiteral("BTN_MxLN"));
    mxln->setToolTip(QStringLiteral("Gráfico momento x altura da LN"));
    conectar(mxln, &BTN_MxLNClick);
    ld->addWidget(mxln, 0, Qt::AlignLeft);
    ld->addStretch();
    pgc->addTab(dados, QStringLiteral("Pré-Dimension."));

    auto* grafico = new QWidget;
    grafico->setObjectName(QStringLiteral("TBS_Grafico"));
    auto* lg = new QVBoxLayout(grafico);
    lg->setContentsMargins(0, 0, 0, 0);
    lg->addWidget(criarGraficoAp(grafico), 1);
    auto* legenda = new QLabel(
        QStringLiteral("Segmentos: Ap que atende a cada condição. ApFic: Ap do ELU; ApUtil: Ap colocada. "
                       "Verde: atende a todas."),
        grafico);
    legenda->setWordWrap(true);
    QFont fl = legenda->font();
    fl.setPointSizeF(fl.pointSizeF() * 0.85);
    legenda->setFont(fl);
    lg->addWidget(legenda);
    pgc->addTab(grafico, QStringLiteral("Gráfico"));
}

QLineSeries* serieGrafico(const QString& nome) {
    auto* v = controle<QChartView>(QStringLiteral("CHA_Grafico"));
    for (QAbstractSeries* s : v->chart()->series())
        if (s->objectName() == nome) return qobject_cast<QLineSeries*>(s);
    throw std::logic_error("série inexistente: " + nome.toStdString());
}

void desenharGraficoAp(const tGraficoAp& g, Real ap, const Real* apUtil) {
    for (const tSerieAp& d : kSeriesAp) serieGrafico(QString::fromLatin1(d.nome))->clear();
    for (size_t k = 0; k < 7; ++k) {
        const tIntervaloAp& s = g.faixas[k].intervalo;
        const qreal altura = static_cast<qreal>(k + 1);
        serieGrafico(QString::fromLatin1(kSeriesAp[k].nome))
            ->replace(
                {QPointF(static_cast<qreal>(s.inicio), altura), QPointF(static_cast<qreal>(s.fim), altura)});
    }
    serieGrafico(QStringLiteral("CHL_Ap"))
        ->replace({QPointF(static_cast<qreal>(ap), 0), QPointF(static_cast<qreal>(ap), 8)});
    if (apUtil)
        serieGrafico(QStringLiteral("CHL_ApUtil"))
            ->replace({QPointF(static_cast<qreal>(*apUtil), 0), QPointF(static_cast<qreal>(*apUtil), 8)});
    ajustarEixoAp();
}

void ajustarEixoAp() {
    qreal xMax = 0;
    for (const tSerieAp& d : kSeriesAp)
        for (const QPointF& p : serieGrafico(QString::fromLatin1(d.nome))->points())
            xMax = std::max(xMax, p.x());
    // Room on the right so that the vertical lines never sit on the frame.
    QChart* chart = controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart();
    QValueAxis* x = eixoX(chart);
    if (x) {
        x->setRange(0, xMax > 0 ? xMax * 1.1 : 1.0);
        x->applyNiceNumbers();
    }
    marcarIntervaloAp(chart);
}

IntervaloComum IntervaloComumAp() {
    IntervaloComum r;
    for (size_t k = 0; k < 7; ++k) {
        const QList<QPointF> p = serieGrafico(QString::fromLatin1(kSeriesAp[k].nome))->points();
        if (p.size() < 2) return r;  // not drawn yet
        // Drawn from either end (a bound from the top fibre may come first): the line covers
        // the Ap between its ends.
        const qreal a = std::min(p[0].x(), p[1].x()), b = std::max(p[0].x(), p[1].x());
        if (k == 0) r.inicio = a, r.fim = b;
        r.inicio = std::max(r.inicio, a);
        r.fim = std::min(r.fim, b);
    }
    r.desenhado = true;
    r.vazio = r.inicio > r.fim;
    return r;
}

void marcarIntervaloAp(QChart* chart) {
    // Conditions by name: three at transfer, then the service series as the class titles them.
    if (auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0))) {
        for (const QString& l : y->categoriesLabels()) y->remove(l);
        y->setStartValue(0);
        const char* vazio[3] = {"Vazio: compressão", "Vazio: tração limite", "Vazio: tração nula"};
        for (int k = 0; k < 7; ++k) {
            QString nome = k < 3 ? QString::fromUtf8(vazio[k])
                                 : QStringLiteral("Serviço: ") +
                                       serieGrafico(QString::fromLatin1(kSeriesAp[k].nome))->name();
            y->append(nome, k + 1);
        }
        y->append(QStringLiteral(" "), 8);
        y->setRange(0, 8);
    }
    QAreaSeries* faixa = nullptr;
    for (QAbstractSeries* s : chart->series())
        if (auto* a = qobject_cast<QAreaSeries*>(s)) faixa = a;
    if (!faixa) return;
    const IntervaloComum r = IntervaloComumAp();
    if (r.desenhado && !r.vazio) {
        faixa->upperSeries()->replace({QPointF(r.inicio, 8), QPointF(r.fim, 8)});
        faixa->lowerSeries()->replace({QPointF(r.inicio, 0), QPointF(r.fim, 0)});
        chart->setTitle(QStringLiteral("Ap entre %1 e %2 cm² atende a todas as condições")
                            .arg(QString::number(r.inicio, 'f', 2), QString::number(r.fim, 'f', 2)));
        chart->setTitleBrush(QColor(0x1B, 0x5E, 0x20));
    } else {
        faixa->upperSeries()->clear();
        faixa->lowerSeries()->clear();
        chart->setTitle(r.desenhado ? QStringLiteral("Nenhum Ap satisfaz todas as condições") : QString());
        chart->setTitleBrush(QColor(0xC0, 0x00, 0x00));
    }
}

void preencherPontosLN(const std::vector<tPontoLN>& pontos) {
    QList<QPointF> lista;
    lista.reserve(static_cast<qsizetype>(pontos.size()));
    for (const tPontoLN& p : pontos) lista.append(QPointF(static_cast<qreal>(p.y), static_cast<qreal>(p.m)));
    FRM_GraficoMLN* j = app().graficoMLN;
    j->definirPontos(std::move(lista));
    j->ajustarEixos();
}

void BTN_MxLNClick() {
    app().graficoMLN->abrirModal();
}

FRM_GraficoMLN::FRM_GraficoMLN(QWidget* parent) : Dialogo(QStringLiteral("FRM_GraficoMLN"), parent) {
    setWindowTitle(QStringLiteral("M x LN"));
    resize(640, 480);
    auto* lay = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("GBX_GraficoMLN"));
    auto* lg = new QVBoxLayout(grupo);

    auto* chart = new QChart;
    chart->setBackgroundBrush(Qt::white);
    chart->legend()->setAlignment(Qt::AlignRight);
    pontos_ = new QLineSeries;
    pontos_->setObjectName(QStringLiteral("CHL_Points"));
    pontos_->setName(QStringLiteral("Iterações"));
    QPen pen(Qt::red);
    pen.setWidth(2);
    pontos_->setPen(pen);
    chart->addSeries(pontos_);
    eixoX_ = new QValueAxis;
    eixoY_ = new QValueAxis;
    eixoX_->setTitleText(QStringLiteral("x (m)"));
    eixoY_->setTitleText(QStringLiteral("M (kN.m)"));
    for (QValueAxis* e : {eixoX_, eixoY_}) {
        e->setTitleFont(fonteTituloEixo());
        e->setTitleBrush(QBrush(Qt::blue));
    }
    chart->addAxis(eixoX_, Qt::AlignBottom);
    chart->addAxis(eixoY_, Qt::AlignLeft);
    pontos_->attachAxis(eixoX_);
    pontos_->attachAxis(eixoY_);
    // Unnamed decorations: the dump prints only the trials.
    md_ = new QLineSeries;
    QPen penMd(QColor(0x1F, 0x4E, 0x79));
    penMd.setWidth(2);
    penMd.setStyle(Qt::DashLine);
    md_->setPen(penMd);
    solucao_ = new QScatterSeries;
    solucao_->setMarkerSize(11);
    solucao_->setColor(QColor(0x2E, 0x7D, 0x32));
    solucao_->setBorderColor(Qt::black);
    for (QXYSeries* s : {static_cast<QXYSeries*>(md_), static_cast<QXYSeries*>(solucao_)}) {
        chart->addSeries(s);
        s->attachAxis(eixoX_);
        s->attachAxis(eixoY_);
    }
    mdEixos_ = static_cast<qreal>(app().st.MdMeioVao);
    yEixos_ = static_cast<qreal>(app().st.ResultadoLN.y);
    ajustarEixosAgora();

    auto* v = new QChartView(chart, grupo);
    v->setObjectName(QStringLiteral("CHA_Grafico"));
    v->setRenderHint(QPainter::Antialiasing);
    v->setCursor(Qt::CrossCursor);  // reticule for reading points
    v->setMinimumSize(560, 360);
    lg->addWidget(v);
    lay->addWidget(grupo, 1);

    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BTN_Fechar"));
    conectar(fechar, [this] { this->fechar(); });
    auto* lb = new QHBoxLayout;
    lb->addStretch();
    lb->addWidget(fechar);
    lay->addLayout(lb);
}

QLineSeries* FRM_GraficoMLN::pontos() {
    materializar();
    return pontos_;
}

bool FRM_GraficoMLN::ehSerieDePontos(const QObject* s) const {
    return s == pontos_;
}

void FRM_GraficoMLN::definirPontos(QList<QPointF> pontos) {
    pendentes_ = std::move(pontos);
    pontosPendentes_ = true;
    if (isVisible()) materializar();
}

void FRM_GraficoMLN::ajustarEixos() {
    // Md and the solution as they stand now, when the trials were put.
    mdEixos_ = static_cast<qreal>(app().st.MdMeioVao);
    yEixos_ = static_cast<qreal>(app().st.ResultadoLN.y);
    eixosPendentes_ = true;
    if (isVisible()) materializar();
}

void FRM_GraficoMLN::materializar() {
    if (pontosPendentes_) {
        pontosPendentes_ = false;
        pontos_->replace(pendentes_);
        pendentes_.clear();
    }
    if (eixosPendentes_) {
        eixosPendentes_ = false;
        ajustarEixosAgora();
    }
}

void FRM_GraficoMLN::showEvent(QShowEvent* e) {
    materializar();
    Dialogo::showEvent(e);
}

void FRM_GraficoMLN::ajustarEixosAgora() {
    const QList<QPointF> ps = pontos_->points();
    md_->clear();
    solucao_->clear();
    md_->setName(QString());
    solucao_->setName(QString());
    if (ps.isEmpty()) {
        eixoX_->setRange(0, 1);
        eixoY_->setRange(0, 1);
        eixoX_->setTickType(QValueAxis::TicksFixed);
        return;
    }
    qreal x0 = ps.first().x(), x1 = x0, y0 = ps.first().y(), y1 = y0;
    for (const QPointF& p : ps) {
        x0 = std::min(x0, p.x());
        x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y());
        y1 = std::max(y1, p.y());
    }
    // Bottom axis: labels every 0.4·10^k, at most about ten of them.
    const qreal largura = std::max<qreal>(x1 - x0, 1e-4);
    qreal passo = 0.4 * std::pow(10.0, std::floor(std::log10(largura / 10 / 0.4)));
    while (largura / passo > 10) passo *= 10;
    eixoX_->setTickType(QValueAxis::TicksDynamic);
    eixoX_->setTickAnchor(0);
    eixoX_->setTickInterval(passo);
    eixoX_->setRange(std::floor(x0 / passo) * passo, std::ceil(x1 / passo) * passo);
    eixoX_->setLabelFormat(QStringLiteral("%.4g"));
    const qreal md = mdEixos_;
    if (md > 0) {
        y0 = std::min(y0, md);
        y1 = std::max(y1, md);
    }
    const qreal margem = std::max<qreal>((y1 - y0) * 0.05, 1e-3 * std::max<qreal>(1, std::fabs(y1)));
    eixoY_->setRange(y0 - margem, y1 + margem);
    eixoY_->applyNiceNumbers();
    if (md > 0) {
        md_->replace({QPointF(eixoX_->min(), md), QPointF(eixoX_->max(), md)});
        md_->setName(QStringLiteral("Md = %1 kN.m").arg(QString::number(md, 'f', 2)));
    }
    // The scan stops within 1 mm of its solution, the depth where M reaches Md: shown when
    // the stored depth is that of these trials (a failed scan stores none, an older one stays).
    const qreal y = yEixos_;
    if (md > 0 && y > 0 && std::fabs(y - ps.last().x()) < 0.001) {
        solucao_->append(QPointF(y, md));
        solucao_->setName(QStringLiteral("Solução: x = %1 m").arg(QString::number(y, 'f', 4)));
    }
}

}  // namespace vantora::ui
