// The "Diagramas" tab and the Ap interval chart, checked against the texts the user reads:
// the grids, the position labels, the limit labels and the condition segments.
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "app/resumo.h"
#include "app/stringgrid.h"
#include "flexure/flexao.h"
#include "projectfile/arquivo.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

double numero(QString t) {
    t.remove(QLatin1Char(' '));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw std::runtime_error("não é número: " + t.toStdString());
    return v;
}

// "Limite de tração: -3 795 kN/m2" -> -3795.
double numeroDoRotulo(const char* nome) {
    static const QRegularExpression re(QStringLiteral(":\\s*(-?[\\d ]+(\\.\\d+)?)\\s*kN"));
    const auto m = re.match(label(QString::fromLatin1(nome))->text());
    if (!m.hasMatch()) throw std::runtime_error(std::string("sem número: ") + nome);
    return numero(m.captured(1));
}

QLineSeries* serieChamada(QChart* c, const QString& nome) {
    for (QAbstractSeries* s : c->series())
        if (s->name() == nome) return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

QChart* diagrama(int i) {
    auto* v = app().principal->findChild<QChartView*>(QStringLiteral("CHV_Diagrama%1").arg(i));
    return v ? v->chart() : nullptr;
}

void mostrarDiagramas() {
    app().principal->show();
    auto* abas = app().principal->findChild<QTabWidget*>(QStringLiteral("PGC_Abas"));
    abas->setCurrentWidget(app().principal->findChild<QWidget*>(QStringLiteral("TBS_Diagramas")));
    QCoreApplication::processEvents();
}

QAreaSeries* faixaAp() {
    for (QAbstractSeries* s : controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart()->series())
        if (auto* a = qobject_cast<QAreaSeries*>(s)) return a;
    return nullptr;
}

}  // namespace

class DiagramasTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { iniciar(); }

    // Each grid row at the abscissas of the position labels and mirrored about mid-span, at the
    // full precision the grids and labels show rounded; the limit lines at the limits the
    // labels give.
    void stressDiagramsFollowTheGridsAndTheLimits() {
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/viga_i_composta.vnt")));
        mostrarDiagramas();
        const double vao = numero(edit(QStringLiteral("EDB_vao"))->text());
        std::vector<double> x;
        for (const char* n :
             {"LBL_RDS1", "LBL_RDS2", "LBL_RDS3", "LBL_RDS4", "LBL_RDS5", "LBL_RDSLi", "LBL_RDSLs"})
            x.push_back(numero(
                label(QString::fromLatin1(n))->text().remove(QRegularExpression(QStringLiteral("[()m]")))));

        const struct {
            int grafico;
            const char* grade;
            int linha;
            const char* serie;
        } casos[] = {
            {1, "SGR_TenVazio", 0, "fibra superior"},
            {1, "SGR_TenVazio", 1, "fibra inferior"},
            {2, "SGR_TenQmax1", 0, "superior, comb. frequente"},
            {2, "SGR_TenQmax2", 1, "inferior, comb. quase permanente"},
            {3, "SGR_TenQmin1", 1, "inferior, comb. frequente"},
            {3, "SGR_TenQmin2", 0, "superior, comb. quase permanente"},
        };
        for (const auto& c : casos) {
            QLineSeries* s = serieChamada(diagrama(c.grafico), QString::fromUtf8(c.serie));
            QVERIFY2(s, c.serie);
            std::vector<std::pair<double, double>> esperado;
            for (int k = 0; k < 7; ++k) {
                const double v = numero(grid(QString::fromLatin1(c.grade))->cell(k, c.linha));
                esperado.emplace_back(x[k], v);
                esperado.emplace_back(vao - x[k], v);
            }
            std::sort(esperado.begin(), esperado.end());
            esperado.erase(std::unique(esperado.begin(), esperado.end(),
                                       [](auto& a, auto& b) { return std::fabs(a.first - b.first) < 1e-9; }),
                           esperado.end());
            const QList<QPointF> p = s->points();
            QCOMPARE(p.size(), static_cast<qsizetype>(esperado.size()));
            for (qsizetype i = 0; i < p.size(); ++i) {
                // Labels show 0.1 m, grid cells whole kN/m².
                QVERIFY2(std::fabs(p[i].x() - esperado[static_cast<std::size_t>(i)].first) <= 0.05 + 1e-9,
                         c.serie);
                QVERIFY2(std::fabs(p[i].y() - esperado[static_cast<std::size_t>(i)].second) <= 0.5, c.serie);
            }
            QVERIFY(p.first().x() < vao / 2 && p.last().x() > vao / 2);  // the whole span
        }

        // Limit lines: horizontal over the span at the labelled limits (whole kN/m²).
        const struct {
            int grafico;
            const char* serie;
            const char* rotulo;
        } limites[] = {
            {1, "limite de tração", "LBL_LTracao5"},
            {1, "limite de compressão", "LBL_LComp5"},
            {2, "tração, comb. frequente", "LBL_LTracao1"},
            {2, "tração, comb. quase permanente", "LBL_LTracao2"},
            {3, "compressão", "LBL_LComp1"},
        };
        for (const auto& l : limites) {
            QLineSeries* s = serieChamada(diagrama(l.grafico), QString::fromUtf8(l.serie));
            QVERIFY2(s, l.serie);
            const QList<QPointF> p = s->points();
            QCOMPARE(p.size(), 2);
            QCOMPARE(p[0].x(), 0.0);
            QCOMPARE(p[1].x(), vao);
            QCOMPARE(p[0].y(), p[1].y());
            QVERIFY2(std::fabs(p[0].y() - numeroDoRotulo(l.rotulo)) <= 0.5, l.rotulo);
        }
    }

    // The strand force: none at the support, and at mid-span (every strand bonded) the placed
    // bottom area at the initial stress less the mid-span losses. With top strands and
    // without (the T beam leaves their transfer length empty).
    void strandForceAlongTheSpan_data() {
        QTest::addColumn<QString>("exemplo");
        QTest::addColumn<int>("curvas");
        QTest::newRow("I composta") << QStringLiteral("viga_i_composta") << 4;
        QTest::newRow("T sem cordoalhas superiores") << QStringLiteral("viga_t_classe3") << 2;
    }
    void strandForceAlongTheSpan() {
        QFETCH(QString, exemplo);
        QFETCH(int, curvas);
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/") + exemplo + QStringLiteral(".vnt")));
        mostrarDiagramas();
        QChart* c = diagrama(5);
        QCOMPARE(c->series().size(), curvas);
        const double apUtil = numero(grid(QStringLiteral("SGR_Dimens"))->cell(1, 5));
        const double sigma = numero(edit(QStringLiteral("EDB_TensaoIniI"))->text());
        const double vao = numero(edit(QStringLiteral("EDB_vao"))->text());
        const struct {
            const char* serie;
            const char* perda;
        } casos[] = {{"inferiores, após perdas imediatas", "EDB_PTImedI5"},
                     {"inferiores, após todas as perdas", "EDB_PTDifI5"}};
        for (const auto& k : casos) {
            QLineSeries* s = serieChamada(c, QString::fromUtf8(k.serie));
            QVERIFY2(s, k.serie);
            const QList<QPointF> p = s->points();
            QCOMPARE(p.first().y(), 0.0);
            QCOMPARE(p.last().y(), 0.0);
            const auto meio = std::find_if(
                p.begin(), p.end(), [&](const QPointF& q) { return std::fabs(q.x() - vao / 2) < 1e-9; });
            QVERIFY(meio != p.end());
            const double esperado =
                apUtil * sigma / 10 * (1 - numero(edit(QString::fromLatin1(k.perda))->text()) / 100);
            QVERIFY2(std::fabs(meio->y() - esperado) < 0.005 * esperado, k.serie);
            // Never more than every bottom strand at the initial stress.
            for (const QPointF& q : p) QVERIFY(q.y() >= 0 && q.y() <= apUtil * sigma / 10 * 1.005);
        }
    }

    // After an input change the charts say that they are out of date; "Calcular tudo"
    // redraws them from the new span.
    void changedSpanMarksTheChartsUntilRecalculated() {
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/viga_i_composta.vnt")));
        mostrarDiagramas();
        for (int i = 1; i <= 6; ++i) QVERIFY(!diagrama(i)->title().contains(QStringLiteral("desatualizado")));
        edit(QStringLiteral("EDB_vao"))->setText(QStringLiteral("24"));
        atualizarResumo();
        for (int i = 1; i <= 6; ++i)
            QVERIFY2(diagrama(i)->title().contains(QStringLiteral("desatualizado")),
                     qPrintable(diagrama(i)->title()));
        MNI_CalcularTudoClick();
        for (int i = 1; i <= 6; ++i) QVERIFY(!diagrama(i)->title().contains(QStringLiteral("desatualizado")));
        QCOMPARE(serieChamada(diagrama(1), QStringLiteral("limite de tração"))->points().last().x(), 24.0);
    }

    // A new project has nothing to draw: each chart says what to run first.
    void emptyProjectExplainsEveryChart() {
        mostrarDiagramas();
        for (int i = 1; i <= 6; ++i) {
            QChart* c = diagrama(i);
            QVERIFY(c);
            QVERIFY(c->series().isEmpty());
            QVERIFY2(c->title().contains(QStringLiteral("Calcule")) ||
                         c->title().contains(QStringLiteral("Verifique")),
                     qPrintable(c->title()));
        }
    }

    // The shaded Ap is the intersection of the seven segments, and an empty intersection is
    // said in words.
    void apChartShadesTheCommonInterval_data() {
        QTest::addColumn<QList<QPointF>>("segmentos");  // (start, end) of conditions 1..7
        QTest::addColumn<bool>("vazio");
        QTest::newRow("sobrepostos") << QList<QPointF>{{0.5, 9}, {0, 6},   {1, 8}, {2, 7},
                                                       {0, 20},  {1.5, 5}, {0, 9}}
                                     << false;
        QTest::newRow("disjuntos") << QList<QPointF>{{0.5, 2}, {0, 6}, {3, 8}, {0, 7},
                                                     {0, 20},  {0, 5}, {0, 9}}
                                   << true;
        // A segment drawn from its right end (a bound from the top fibre first) covers the same Ap.
        QTest::newRow("segmento invertido")
            << QList<QPointF>{{0, 9}, {4, 1}, {0, 8}, {0, 7}, {0, 20}, {0, 5}, {0, 9}} << false;
        QTest::newRow("invertido e disjunto")
            << QList<QPointF>{{9, 6}, {4, 1}, {0, 8}, {0, 7}, {0, 20}, {0, 5}, {0, 9}} << true;
    }
    void apChartShadesTheCommonInterval() {
        QFETCH(QList<QPointF>, segmentos);
        QFETCH(bool, vazio);
        tGraficoAp g;
        for (int k = 0; k < 7; ++k) {
            g.faixas[static_cast<std::size_t>(k)].intervalo.inicio = segmentos[k].x();
            g.faixas[static_cast<std::size_t>(k)].intervalo.fim = segmentos[k].y();
        }
        desenharGraficoAp(g, 3, nullptr);
        double inicio = -1e300, fim = 1e300;
        for (const char* n :
             {"CHL_Vazio1", "CHL_Vazio2", "CHL_Vazio3", "CHL_Serv1", "CHL_Serv2", "CHL_Serv3", "CHL_Serv4"}) {
            const QList<QPointF> p = serieGrafico(QString::fromLatin1(n))->points();
            QCOMPARE(p.size(), 2);
            inicio = std::max(inicio, std::min(p[0].x(), p[1].x()));
            fim = std::min(fim, std::max(p[0].x(), p[1].x()));
        }
        QCOMPARE(inicio > fim, vazio);
        QAreaSeries* a = faixaAp();
        QVERIFY(a);
        QChart* c = controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart();
        if (vazio) {
            QVERIFY(a->upperSeries()->points().isEmpty());
            QCOMPARE(c->title(), QStringLiteral("Nenhum Ap satisfaz todas as condições"));
        } else {
            const QList<QPointF> p = a->upperSeries()->points();
            QCOMPARE(p.size(), 2);
            QCOMPARE(p[0].x(), inicio);
            QCOMPARE(p[1].x(), fim);
            QVERIFY(c->title().contains(QString::number(inicio, 'f', 2)));
        }
        // The vertical axis names the seven conditions at heights 1..7.
        auto* y = qobject_cast<QCategoryAxis*>(c->axes(Qt::Vertical).first());
        QVERIFY(y);
        QCOMPARE(y->categoriesLabels().size(), 8);
        QCOMPARE(y->endValue(y->categoriesLabels()[0]), 1.0);
        QVERIFY(y->categoriesLabels()[3].startsWith(QStringLiteral("Serviço")));
    }

    // On every example the shading and the words agree with the drawn segments.
    void apChartOnTheExamples() {
        for (const char* e : {"viga_aba", "viga_i_composta", "viga_retangular", "viga_t_classe3"}) {
            iniciar();
            QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/%1.vnt").arg(QString::fromLatin1(e))));
            const IntervaloComum r = IntervaloComumAp();
            QVERIFY2(r.desenhado, e);
            double inicio = -1e300, fim = 1e300;
            for (const char* n : {"CHL_Vazio1", "CHL_Vazio2", "CHL_Vazio3", "CHL_Serv1", "CHL_Serv2",
                                  "CHL_Serv3", "CHL_Serv4"}) {
                const QList<QPointF> p = serieGrafico(QString::fromLatin1(n))->points();
                inicio = std::max(inicio, std::min(p[0].x(), p[1].x()));
                fim = std::min(fim, std::max(p[0].x(), p[1].x()));
            }
            const QList<QPointF> p = faixaAp()->upperSeries()->points();
            const QString titulo = controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart()->title();
            QCOMPARE(titulo == QStringLiteral("Nenhum Ap satisfaz todas as condições"), inicio > fim);
            if (inicio > fim) {
                QVERIFY2(p.isEmpty(), e);
            } else {
                QCOMPARE(p.size(), 2);
                QCOMPARE(p[0].x(), inicio);
                QCOMPARE(p[1].x(), fim);
            }
        }
    }

    // The M x LN chart: the design moment over the whole axis and the solution on it, drawn
    // when the dialog shows (a hidden one waits), with the Md of the run that put the trials.
    void momentChartShowsDesignMomentAndSolution() {
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/viga_i_composta.vnt")));
        const Real mdDaCorrida = app().st.MdMeioVao;
        app().st.MdMeioVao = mdDaCorrida * 2;  // a later change must not redraw the old trials
        app().graficoMLN->show();
        app().st.MdMeioVao = mdDaCorrida;
        QChart* c = controle<QChartView>(QStringLiteral("FRM_GraficoMLN.CHA_Grafico"))->chart();
        const double md = static_cast<double>(app().st.MdMeioVao);
        QVERIFY(md > 0);
        QLineSeries* linha = nullptr;
        QXYSeries* ponto = nullptr;
        for (QAbstractSeries* s : c->series()) {
            if (s->name().startsWith(QStringLiteral("Md ="))) linha = qobject_cast<QLineSeries*>(s);
            if (s->name().startsWith(QStringLiteral("Solução"))) ponto = qobject_cast<QXYSeries*>(s);
        }
        QVERIFY(linha && ponto);
        QCOMPARE(linha->points().size(), 2);
        for (const QPointF& p : linha->points()) QCOMPARE(p.y(), md);
        QCOMPARE(ponto->points().size(), 1);
        QCOMPARE(ponto->points()[0].y(), md);
        const QList<QPointF> tentativas = app().graficoMLN->pontos()->points();
        QVERIFY(std::fabs(ponto->points()[0].x() - tentativas.last().x()) < 0.001);
        app().graficoMLN->hide();
    }
};

QTEST_MAIN(DiagramasTest)
#include "diagramas_test.moc"
