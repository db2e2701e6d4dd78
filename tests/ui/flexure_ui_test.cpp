// "Pré-dimensionar", "Dimensionar", "M x LN": the handlers over the real windows, the grid
// SGR_Dimens with its colours, both charts and the messages.
// Reference beam: rectangle 20 × 50 cm, span 10 m, fck,j 25, fck 40 MPa, self weight 2.5,
// q max 10, q min 5 kN/m, default factors 1.4 and design parameters. Mid-span moments
// 31.25 (self weight) and 125 (q max) kN.m; Md = 1.4·(31.25 + 125) = 218.75 kN.m.
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QValueAxis>
#include <QtTest>
#include <cmath>

#include "app/app.h"
#include "app/controles.h"
#include "app/dump.h"
#include "app/stringgrid.h"
#include "flexure/flexao.h"
#include "reinforcement/armadura.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

// Applies a "name=value" text through aplicarSet and fails the test, quoting that text, when it
// returns false. QVERIFY2 returns only from this helper, so after a failure the calling test keeps
// running its later steps, which then usually fail as well.
void definir(const QString& nomeTexto) {
    QVERIFY2(aplicarSet(nomeTexto, nullptr), qPrintable(nomeTexto));
}
// Presses the named control through aplicarClick. Like definir, a false return marks the test
// failed, and the message names the control.
void clicar(const QString& nome) {
    QVERIFY2(aplicarClick(nome, nullptr), qPrintable(nome));
}

// The results grid, addressed as cell(column, row). Column 1 holds the pre-dimensioning values and
// column 3 the design values, under the captions of columns 0 and 2.
StringGrid* dimens() {
    return grid(QStringLiteral("SGR_Dimens"));
}

// The series is dereferenced without a check, so a misspelt name crashes the test instead of
// failing it.
QList<QPointF> pontosDe(const QString& serie) {
    return serieGrafico(serie)->points();
}

// The reference beam with the load-ages dialog committed (Eci at the loss age 35000 MPa,
// at transfer 28000 MPa).
void vigaReferencia(const QString& classe) {
    // The rectangular section is chosen first, and only then are its width (row 1) and height (row
    // 2) typed into SGR_Dimensao.
    clicar(QStringLiteral("BBT_Retangular"));
    definir(QStringLiteral("SGR_Dimensao[1,1]=20"));
    definir(QStringLiteral("SGR_Dimensao[2,1]=50"));
    definir(QStringLiteral("EDB_vao=10"));
    definir(QStringLiteral("EDB_qmax=10"));
    definir(QStringLiteral("EDB_qmin=5"));
    definir(QStringLiteral("EDB_fckj=25"));
    definir(QStringLiteral("EDB_fck=40"));
    // ψ1 and ψ2 come back later as the texts of LBL_RGama and LBL_RGama3 ("0.6" and "0.4").
    // Emptying ψ2 stops the run with the missing-field message.
    definir(QStringLiteral("EDB_psi1=0.6"));
    definir(QStringLiteral("EDB_psi2=0.4"));
    // The class comes from the caller. "II" gives the limited-prestress memo of six lines, and "I"
    // gives five lines and no tension limit.
    definir(QStringLiteral("CBB_CAA=") + classe);
    // Both Eci values are written to the state. The loss-age value also goes into the dialog's
    // field, because the run checks that text: setting it to "0" makes pre-dimensioning stop with
    // the "Datas e coeficientes" message.
    ProjectState& st = app().st;
    st.Datas.DEciPP = 28000;
    st.Datas.DEciPerda = 35000;
    edit(QStringLiteral("FRM_DatasCoef.EDB_DEciPerda"))->setText(QStringLiteral("35000"));
}

// Three strands 0.987 cm² at 5 cm (d = 0.45 m), 1450 MPa, 5 % and 20 % of losses.
void cordoalhasReferencia() {
    tDados c;
    // Three strands of 0.987 cm² give 2.961 cm². That total shows up as Ap,util "2.96" and as the
    // x position of the CHL_ApUtil line.
    c.nBarras = 3;
    c.posicao = 1;
    c.tipo = 1;
    c.indiceAco = 1;
    c.aco = "190";
    c.diametro = "12.7";
    c.areaBarra = 0.987L;
    c.xa = 4;
    c.xb = 16;
    // With ya = yb = 5 cm on a 50 cm section, the effective depth is d = 0.50 − 0.05 = 0.45 m.
    // This is the d,real the design shows.
    c.ya = c.yb = 5;
    adicionarCamada(c, QStringLiteral("Ap 1"));
    definir(QStringLiteral("EDB_TensaoIniI=1450"));
    definir(QStringLiteral("EDB_PerdaIniI=5"));
    // This is the field that designWithATextThatIsNotANumber overwrites with "abc". Its refusal
    // message names it.
    definir(QStringLiteral("EDB_PerdaFinI=20"));
}

}  // namespace

// QtTest runs init before every slot, so each test starts from a fresh iniciar() and shares no
// beam, grid or chart data with the others.
class FlexureUiTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { iniciar(); }

    void gridCaptionsAndColours() {
        auto* pgc = qobject_cast<QTabWidget*>(widget(QStringLiteral("PGC_PreDim")));
        QVERIFY(pgc);
        QCOMPARE(pgc->tabText(0), QStringLiteral("Pré-Dimension."));
        QCOMPARE(pgc->tabText(1), QStringLiteral("Gráfico"));
        QCOMPARE(pgc->widget(0)->objectName(), QStringLiteral("TBS_Dados"));
        QCOMPARE(pgc->widget(1)->objectName(), QStringLiteral("TBS_Grafico"));
        StringGrid* g = dimens();
        // The grid has four columns: captions, pre-dimensioning values, captions, design values.
        // It has seven rows, two of which (0 and 4) are headings.
        QCOMPARE(g->colunas(), 4);
        QCOMPARE(g->linhas(), 7);
        const QStringList col0{"Pré-Dim.", "Ap,pré", "d,pré", "x / d", "Utilizado", "Ap,util", "As,util"};
        const QStringList col2{"Dimen/to", "Ap,sol",     "d,real",     "d',real",
                               "Forças",   "F resis/te", "F solici/te"};
        for (int r = 0; r < 7; ++r) {
            QCOMPARE(g->cell(0, r), col0[r]);
            QCOMPARE(g->cell(2, r), col2[r]);
        }
        QVERIFY(!g->toolTip().isEmpty());
        // Heading rows black with white bold text, caption columns in the button face,
        // value cells plain.
        for (int c = 0; c < 4; ++c)
            for (int r : {0, 4}) {
                // estiloDe takes (column, row), the same order as cell.
                const EstiloCelula e = g->estiloDe(c, r);
                QCOMPARE(e.fundo, QColor(Qt::black));
                QCOMPARE(e.texto, QColor(Qt::white));
                QVERIFY(e.negrito);
            }
        for (int r : {1, 2, 3, 5, 6}) {
            QCOMPARE(g->estiloDe(0, r).fundo, corFaceBotao());
            QCOMPARE(g->estiloDe(2, r).fundo, corFaceBotao());
            // An invalid colour means no background was set, so the value cells keep the grid's
            // default look.
            QVERIFY(!g->estiloDe(1, r).fundo.isValid());
            QVERIFY(!g->estiloDe(3, r).fundo.isValid());
            QVERIFY(!g->estiloDe(3, r).negrito);
        }
        QCOMPARE(button(QStringLiteral("BTN_MxLN"))->text(), QStringLiteral("M x LN"));
        QCOMPARE(button(QStringLiteral("BTN_MxLN"))->toolTip(),
                 QStringLiteral("Gráfico momento x altura da LN"));
    }

    void chartSeriesTitlesColoursAndAxes() {
        const struct {
            const char* nome;
            const char* titulo;
            QColor cor;
        } series[] = {
            {"CHL_Vazio1", "Comp.", QColor(255, 0, 0)},
            {"CHL_Vazio2", "Lim. T.", QColor(0, 255, 0)},
            {"CHL_Vazio3", "Tens.", QColor(128, 0, 0)},
            {"CHL_Serv1", nullptr, QColor(0, 0, 255)},
            {"CHL_Serv2", nullptr, QColor(255, 0, 255)},
            {"CHL_Serv3", nullptr, QColor(0, 255, 255)},
            {"CHL_Serv4", nullptr, QColor(192, 220, 192)},
            {"CHL_Ap", "ApFic", QColor(192, 192, 192)},
            {"CHL_ApUtil", "ApUtil", QColor()},
        };
        // A null title skips the name check for the service series, whose names depend on the
        // class (for example "ELS-D,Qmáx" after a class-II run). An invalid colour skips the pen
        // check for CHL_ApUtil.
        for (const auto& s : series) {
            QLineSeries* l = serieGrafico(QString::fromLatin1(s.nome));
            QCOMPARE(l->pen().width(), 3);
            if (s.titulo) QCOMPARE(l->name(), QString::fromUtf8(s.titulo));
            if (s.cor.isValid()) QCOMPARE(l->pen().color(), s.cor);
            // Every series starts empty, before any pre-dimensioning or design.
            QVERIFY(l->points().isEmpty());
        }
        QChart* c = controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart();
        QCOMPARE(c->legend()->alignment(), Qt::AlignRight);
        QCOMPARE(c->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("Ap (cm²)"));
        QVERIFY(!c->axes(Qt::Vertical).first()->titleText().isEmpty());

        // The M x LN window: caption, axis titles in bold blue, the red series, "Fechar".
        FRM_GraficoMLN* j = app().graficoMLN;
        QCOMPARE(j->windowTitle(), QStringLiteral("M x LN"));
        QChart* m = controle<QChartView>(QStringLiteral("FRM_GraficoMLN.CHA_Grafico"))->chart();
        QCOMPARE(m->axes(Qt::Horizontal).first()->titleText(), QStringLiteral("x (m)"));
        QCOMPARE(m->axes(Qt::Vertical).first()->titleText(), QStringLiteral("M (kN.m)"));
        QCOMPARE(m->axes(Qt::Vertical).first()->titleBrush().color(), QColor(Qt::blue));
        QVERIFY(m->axes(Qt::Horizontal).first()->titleFont().bold());
        // CHL_Points is the series that later holds one point per neutral-axis trial: 948 after
        // the reference pre-dimensioning and 870 after the design.
        QCOMPARE(j->pontos()->objectName(), QStringLiteral("CHL_Points"));
        QCOMPARE(j->pontos()->pen().color(), QColor(Qt::red));
        QVERIFY(j->pontos()->points().isEmpty());  // before any pre-dimensioning
        QCOMPARE(button(QStringLiteral("FRM_GraficoMLN.BTN_Fechar"))->text(), QStringLiteral("Fechar"));
    }

    void preDimensioningClassII() {
        vigaReferencia(QStringLiteral("II"));
        // Messages are cleared just before the click, so the comparison sees only this run's
        // messages. An empty list means the run raised none.
        limparMensagens();
        clicar(QStringLiteral("BTN_PreDim"));
        QCOMPARE(mensagensGravadas(), QStringList());
        const ProjectState& st = app().st;
        QCOMPARE(edit(QStringLiteral("EDB_PP"))->text(), QStringLiteral("2.50"));  // two decimals
        // Index k of a moment table is k metres along the 10 m span. For the self weight,
        // 2.5·5·5/2 = 31.25 at k = 5. For q max, 10·3·7/2 = 105 at k = 3.
        QVERIFY(std::fabs(static_cast<double>(st.MomPP[5]) - 31.25) < 1e-9);
        QVERIFY(std::fabs(static_cast<double>(st.MomQmax[3]) - 105) < 1e-9);
        QVERIFY(std::fabs(static_cast<double>(st.MdMeioVao) - 218.75) < 1e-9);
        // EDB_AlfaP1 = 200000/28000 = 7.14, EDB_AlfaP2 = 200000/35000 = 5.71, with the two
        // decimals the losses use (whole numbers made them 7 and 6).
        QCOMPARE(edit(QStringLiteral("EDB_AlfaP1"))->text(), QStringLiteral("7.14"));
        QCOMPARE(edit(QStringLiteral("EDB_AlfaP2"))->text(), QStringLiteral("5.71"));

        // Class II: memo, ψ labels, limits (−0.3·40^(2/3) = −3.5088 MPa), titles.
        const QString memoTexto = memo(QStringLiteral("MMO_RProtensao"))->toPlainText();
        // The memo is split on line breaks, so its number of lines is checked as well as their
        // order.
        QCOMPARE(memoTexto.split(QLatin1Char('\n')),
                 (QStringList{"- Protensão Limitada", "- ELS-D - Q. Perm.", "- ELS-F - Frequente",
                              "- a/c <= 0,55", "- Concreto >= C30", "- Cobrimento >= 35 mm"}));
        QCOMPARE(label(QStringLiteral("LBL_RGama"))->text(), QStringLiteral("0.6"));
        QCOMPARE(label(QStringLiteral("LBL_RGama3"))->text(), QStringLiteral("0.4"));
        // The labels give MPa values as kN/m² with a space between thousands: −3.5088 MPa becomes
        // "-3 509". Condition 4 has a limit of 0.
        QCOMPARE(label(QStringLiteral("LBL_LTracao1"))->text(),
                 QStringLiteral("Limite de tração: -3 509 kN/m2"));
        QCOMPARE(label(QStringLiteral("LBL_LTracao4"))->text(), QStringLiteral("Limite de tração: 0 kN/m2"));
        QCOMPARE(label(QStringLiteral("LBL_LTracao5"))->text(),
                 QStringLiteral("Limite de tração: -3 078 kN/m2"));
        QCOMPARE(label(QStringLiteral("LBL_LComp2"))->text(),
                 QStringLiteral("Limite de compressão: 28 000 kN/m2"));
        QCOMPARE(label(QStringLiteral("LBL_LComp5"))->text(),
                 QStringLiteral("Limite de compressão: 17 500 kN/m2"));
        QCOMPARE(label(QStringLiteral("LBL_Combinacao4"))->text(),
                 QStringLiteral("- ELS-D - Combinação quase permanente"));
        QCOMPARE(serieGrafico(QStringLiteral("CHL_Serv2"))->name(), QStringLiteral("ELS-D,Qmáx"));

        // Ultimate limit state: d = 0.46 m, block depth 0.11139 m (x/d 0.2422); σpd =
        // 149.664 kN/cm²; Ap = 218.75/(0.46·0.87892·149.664) = 3.6151 cm².
        QCOMPARE(dimens()->cell(1, 1), QStringLiteral("3.62"));
        // The pre-dimensioning uses d = 0.46 m for the 0.50 m section. The x/d of 0.2422 is shown
        // with two decimals.
        QCOMPARE(dimens()->cell(1, 2), QStringLiteral("0.46"));
        QCOMPARE(dimens()->cell(1, 3), QStringLiteral("0.24"));
        // "0" is the grid's starting content. Pre-dimensioning writes only column 1.
        QCOMPARE(dimens()->cell(3, 1), QStringLiteral("0"));  // the design's cells untouched
        // 948 trials from 0.2070 m down to 0.1123 m.
        const QList<QPointF> pts = app().graficoMLN->pontos()->points();
        // Each trial of the neutral-axis depth adds one point to the M x LN series. The last trial
        // stops at 0.1123 m.
        QCOMPARE(pts.size(), 948);
        QVERIFY(std::fabs(pts.last().x() - 0.1123) < 1e-9);

        // Chart: condition k at height k; Ap line at 3.6151; ApUtil empty.
        // Condition 2 (tension at transfer): bottom 0.13637, top 3.20863 cm².
        const QList<QPointF> v2 = pontosDe(QStringLiteral("CHL_Vazio2"));
        // Each condition is a horizontal segment at y equal to its number, spanning the Ap range
        // (cm²) that satisfies it.
        QCOMPARE(v2.size(), 2);
        QVERIFY(std::fabs(v2[0].x() - 0.1363724) < 1e-6 && v2[0].y() == 2);
        QVERIFY(std::fabs(v2[1].x() - 3.2086263) < 1e-6 && v2[1].y() == 2);
        const QList<QPointF> s1 = pontosDe(QStringLiteral("CHL_Serv1"));
        QVERIFY(std::fabs(s1[0].x() - 2.3758687) < 1e-6 && std::fabs(s1[1].x() - 9.6801746) < 1e-6);
        const QList<QPointF> ap = pontosDe(QStringLiteral("CHL_Ap"));
        QCOMPARE(ap.size(), 2);
        // The Ap line is vertical at 3.6151 cm² and runs from y = 0 to y = 8, across the heights
        // of all the condition segments.
        QVERIFY(std::fabs(ap[0].x() - 3.6151207) < 1e-6 && ap[0].y() == 0 && ap[1].y() == 8);
        QVERIFY(pontosDe(QStringLiteral("CHL_ApUtil")).isEmpty());
        // The axis reaches past the largest segment end (9.68).
        auto* x = qobject_cast<QValueAxis*>(
            controle<QChartView>(QStringLiteral("CHA_Grafico"))->chart()->axes(Qt::Horizontal).first());
        // The horizontal axis is sized from the data: its maximum exceeds the largest segment end,
        // so no segment is clipped.
        QVERIFY(x->max() > 9.68);
    }

    void classIAfterClassIIHasNoServiceTensionLimit() {
        vigaReferencia(QStringLiteral("II"));
        clicar(QStringLiteral("BTN_PreDim"));
        definir(QStringLiteral("CBB_CAA=I"));
        limparMensagens();
        clicar(QStringLiteral("BTN_PreDim"));
        QCOMPARE(mensagensGravadas(), QStringList());
        const ProjectState& st = app().st;
        // Not the class-II values: no stress is below the limit.
        QVERIFY(std::isinf(st.LimiteTracaoComb1) && st.LimiteTracaoComb1 < 0);
        QVERIFY(std::isinf(st.LimiteTracaoComb2) && st.LimiteTracaoComb2 < 0);
        QCOMPARE(st.PsiComb2, 0.0L);
        QCOMPARE(label(QStringLiteral("LBL_RGama1"))->text(), QStringLiteral("0"));
        for (const char* n : {"LBL_LTracao1", "LBL_LTracao2", "LBL_LTracao3", "LBL_LTracao4"})
            QCOMPARE(label(QString::fromLatin1(n))->text(),
                     QStringLiteral("Limite de tração: não se aplica (ELS-W)"));
        QCOMPARE(label(QStringLiteral("LBL_Combinacao1"))->text(),
                 QStringLiteral("- ELS-W - Combinação frequente"));
        // One line fewer than the six-line class-II memo.
        QCOMPARE(memo(QStringLiteral("MMO_RProtensao"))->toPlainText().split(QLatin1Char('\n')).size(), 5);
        // Service conditions admit every Ap: from 0 to the right end of the other data
        // (the largest transfer segment end, 4.312 cm²).
        for (const char* n : {"CHL_Serv1", "CHL_Serv2", "CHL_Serv3", "CHL_Serv4"}) {
            const QList<QPointF> p = pontosDe(QString::fromLatin1(n));
            QCOMPARE(p.size(), 2);
            QCOMPARE(p[0].x(), 0.0);
            // With no limit, each service segment runs from 0 to 4.3121 cm², the right end of the
            // other data, so it covers every Ap shown.
            QVERIFY(std::fabs(p[1].x() - 4.3120942) < 1e-6);
            QVERIFY(serieGrafico(QString::fromLatin1(n))->name().contains(QStringLiteral("s/ limite")));
        }
        // The transfer conditions are the same as before.
        QVERIFY(std::fabs(pontosDe(QStringLiteral("CHL_Vazio2"))[1].x() - 3.2086263) < 1e-6);
    }

    void preDimensioningStopsWithItsMessages() {
        // Missing ψ2.
        vigaReferencia(QStringLiteral("II"));
        // An empty ψ2 stops the run before anything is written: the grid cell keeps its starting
        // "0" and the memo stays empty.
        definir(QStringLiteral("EDB_psi2="));
        limparMensagens();
        clicar(QStringLiteral("BTN_PreDim"));
        QCOMPARE(mensagensGravadas(), QStringList{"MSG\tAinda há campo/s obrigatório/s a serem preenchidos"});
        QCOMPARE(dimens()->cell(1, 1), QStringLiteral("0"));
        QVERIFY(memo(QStringLiteral("MMO_RProtensao"))->toPlainText().isEmpty());
        // Load-ages dialog not confirmed.
        definir(QStringLiteral("EDB_psi2=0.4"));
        // ψ2 is restored, so the only fault left is the dialog's zero Eci field. The second
        // message proves that this check is separate from the missing-field check.
        edit(QStringLiteral("FRM_DatasCoef.EDB_DEciPerda"))->setText(QStringLiteral("0"));
        limparMensagens();
        clicar(QStringLiteral("BTN_PreDim"));
        QCOMPARE(mensagensGravadas(),
                 QStringList{"MSG\tVerifique os campos no botão \"Datas e coeficientes\""});
        QVERIFY(memo(QStringLiteral("MMO_RProtensao"))->toPlainText().isEmpty());
    }

    void solverFailureKeepsGridAndChartAndShowsTheTrials() {
        vigaReferencia(QStringLiteral("II"));
        clicar(QStringLiteral("BTN_PreDim"));
        // A snapshot of a transfer series from the good run. The failed run must leave it
        // unchanged.
        const QList<QPointF> antes = pontosDe(QStringLiteral("CHL_Vazio1"));
        // q max 100 kN/m: Md = 1793.75 kN.m, μ ≥ 0.5 at the first trial.
        definir(QStringLiteral("EDB_qmax=100"));
        // With q max 100, the mid-span moment is 100·5·5/2 = 1250 and Md = 1.4·(31.25 + 1250) =
        // 1793.75 kN.m. The first trial already reaches μ ≥ 0.5, so the run stops there.
        limparMensagens();
        clicar(QStringLiteral("BTN_PreDim"));
        QCOMPARE(mensagensGravadas(),
                 QStringList{"MSG\tSeção insuficiente para o carregamento dado. Altere seus dados!"});
        // Grid and chart keep the previous run's values. Only the M x LN series is replaced, by
        // the single failed trial.
        QCOMPARE(dimens()->cell(1, 1), QStringLiteral("3.62"));
        QCOMPARE(pontosDe(QStringLiteral("CHL_Vazio1")), antes);
        QCOMPARE(app().graficoMLN->pontos()->points().size(), 1);
        QVERIFY(app().st.ResultadoLN.mi >= 0.5L);
    }

    void designWithBottomStrands() {
        vigaReferencia(QStringLiteral("II"));
        clicar(QStringLiteral("BTN_PreDim"));
        cordoalhasReferencia();
        limparMensagens();
        // Dimensionar runs on the pre-dimensioned beam with real strands. It fills column 3 and
        // rows 5–6, and leaves column 1 as pre-dimensioning left it.
        clicar(QStringLiteral("BTN_Dimensionar"));
        QCOMPARE(mensagensGravadas(), QStringList());
        // d = 0.45; σpd = 149.791 kN/cm² (decompression with Eci,j 35000 MPa: 0.34029 ‰);
        // Ap,sol = 218.75/(0.45·0.872556·149.791) = 3.7193; F resis/te 2.961·149.791 =
        // 443.5 → 444; F solici/te 218.75/(0.45·0.872556) = 557.1 → 557.
        QCOMPARE(dimens()->cell(3, 1), QStringLiteral("3.72"));
        QCOMPARE(dimens()->cell(3, 2), QStringLiteral("0.45"));
        // d' is 0 because the reference layer has only bottom strands. As,util is 0 because there
        // is no passive layer.
        QCOMPARE(dimens()->cell(3, 3), QStringLiteral("0.00"));
        QCOMPARE(dimens()->cell(1, 5), QStringLiteral("2.96"));
        QCOMPARE(dimens()->cell(1, 6), QStringLiteral("0.00"));
        QCOMPARE(dimens()->cell(3, 5), QStringLiteral("444"));
        QCOMPARE(dimens()->cell(3, 6), QStringLiteral("557"));
        QCOMPARE(dimens()->cell(1, 1), QStringLiteral("3.62"));  // pre-dimensioning kept
        QVERIFY(std::fabs(static_cast<double>(app().st.ResultadoLN.apSol) - 3.7192654) < 1e-6);
        const QList<QPointF> util = pontosDe(QStringLiteral("CHL_ApUtil"));
        QCOMPARE(util.size(), 2);
        // CHL_ApUtil becomes a vertical line at the area actually placed (2.961 cm²), from y = 0
        // to y = 8, like the Ap line.
        QVERIFY(std::fabs(util[0].x() - 2.961) < 1e-9 && util[0].y() == 0 && util[1].y() == 8);
        // The Ap line moves from the pre-dimensioning value 3.6151 to the design's Ap,sol of
        // 3.7193.
        QVERIFY(std::fabs(pontosDe(QStringLiteral("CHL_Ap"))[0].x() - 3.7192654) < 1e-6);
        QCOMPARE(app().graficoMLN->pontos()->points().size(), 870);

        // M x LN opens without computing and closes with "Fechar".
        clicar(QStringLiteral("BTN_MxLN"));
        QVERIFY(app().graficoMLN->aberto());
        // Opening the window only shows the series: the trial count stays at the 870 the design
        // left.
        QCOMPARE(app().graficoMLN->pontos()->points().size(), 870);
        clicar(QStringLiteral("FRM_GraficoMLN.BTN_Fechar"));
        QVERIFY(!app().graficoMLN->aberto());
    }

    // Without any layer, the design refuses with the x/d message.
    void designWithoutLayersStopsAtTheLimitDepth() {
        vigaReferencia(QStringLiteral("II"));
        clicar(QStringLiteral("BTN_PreDim"));
        const QList<QPointF> ap = pontosDe(QStringLiteral("CHL_Ap"));
        limparMensagens();
        clicar(QStringLiteral("BTN_Dimensionar"));
        QCOMPARE(mensagensGravadas(), QStringList{"MSG\tLN acima do limite x/d!"});
        QCOMPARE(dimens()->cell(3, 1), QStringLiteral("0"));
        // A refused design leaves the Ap line and column 3 as they were, but it empties the M x LN
        // series.
        QCOMPARE(pontosDe(QStringLiteral("CHL_Ap")), ap);
        QVERIFY(app().graficoMLN->pontos()->points().isEmpty());
        // ResultadoLN still holds the pre-dimensioning's Ap,sol, so the refused design wrote no
        // new result.
        QVERIFY(std::fabs(static_cast<double>(app().st.ResultadoLN.apSol) - 3.6151207) < 1e-6);
    }

    void designWithATextThatIsNotANumber() {
        vigaReferencia(QStringLiteral("II"));
        clicar(QStringLiteral("BTN_PreDim"));
        cordoalhasReferencia();
        // The text is checked only when Dimensionar reads it. The message is an ERROR, not a MSG,
        // and names the field and its tab.
        definir(QStringLiteral("EDB_PerdaFinI=abc"));
        limparMensagens();
        clicar(QStringLiteral("BTN_Dimensionar"));
        // The refusal names the field it was read from.
        QCOMPARE(
            mensagensGravadas(),
            QStringList{"ERROR\tPerda final (%), cordoalhas inferiores em \"Dimensionamento\": \"abc\" não é "
                        "um número válido."});
        // The design column stays at its starting "0" after the refusal.
        QCOMPARE(dimens()->cell(3, 1), QStringLiteral("0"));
    }
};

// QTEST_MAIN builds a full application, which the real windows and charts need, unlike the
// GUI-less main of the errno test.
QTEST_MAIN(FlexureUiTest)
#include "flexure_ui_test.moc"
