// The report's losses section and the CSV's loss tables read the losses step's record: after an
// input changes and nothing is recalculated they print the numbers and inputs of the last run;
// the percentage table shows the fields the stress check used and marks those typed over; a step
// without a result says so instead of printing numbers.
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "cadeia/abertura.h"
#include "cadeia/perdas.h"
#include "modelo_exemplo.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "relatorio/conteudo.h"
#include "relatorio/relatorio.h"

using namespace vantora::ui;
using vantora::ui::teste::Abrir;

namespace {

// The report's text from "3.5 Perdas" to the next section, tags and entities taken out.
QString SecaoPerdas(const vantora::tModelo& m) {
    const QString html = htmlRelatorio(m, InfoRelatorio{});
    const qsizetype a = html.indexOf(QStringLiteral("3.5 Perdas de protensão"));
    const qsizetype b = html.indexOf(QStringLiteral("3.6 Verificação"));
    if (a < 0 || b < a) return {};
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return html.mid(a, b - a)
        .replace(tag, QStringLiteral(" "))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""));
}

// The lines of one CSV block, from its title line to the blank line after it.
QStringList BlocoCsv(const vantora::tModelo& m, const QString& grade) {
    const QStringList linhas =
        QString::fromUtf8(textoCsv(m, InfoRelatorio{}).mid(3)).split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].contains(QStringLiteral("(%1);").arg(grade))) {
            for (qsizetype j = i; j < linhas.size() && !linhas[j].isEmpty(); ++j) out << linhas[j];
            break;
        }
    return out;
}

}  // namespace

class RelatorioPerdasTest : public QObject {
    Q_OBJECT
   private slots:
    void derivacaoComOsDadosDoCalculo_data();
    void derivacaoComOsDadosDoCalculo();
    void percentualDigitadoEMarcado();
    void semResultadoDizQueNaoHa();
    void csvDasPerdasEmTabela();
};

// Each changed input must not reach the derivation until the losses run again.
void RelatorioPerdasTest::derivacaoComOsDadosDoCalculo_data() {
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("novo");
    QTest::newRow("acomodação") << QStringLiteral("EDB_DeltaL") << QStringLiteral("9");
    QTest::newRow("pista") << QStringLiteral("EDB_CPista") << QStringLiteral("75");
    QTest::newRow("Ep") << QStringLiteral("FRM_EdDados.EDB_EDEp") << QStringLiteral("195000");
    QTest::newRow("vão") << QStringLiteral("EDB_vao") << QStringLiteral("24");
}

void RelatorioPerdasTest::derivacaoComOsDadosDoCalculo() {
    QFETCH(QString, campo);
    QFETCH(QString, novo);
    vantora::tModelo m = Abrir("viga_i_composta");
    const QString antes = SecaoPerdas(m);
    // viga_i_composta: 6 mm over a 120 m bed, Ep 200 000 MPa: 10 MPa; S5 at mid-span of 20 m.
    QVERIFY2(antes.contains(QStringLiteral("= 6 mm × 200000 MPa / (120 m × 1000) = 10 MPa")),
             qPrintable(antes));
    QVERIFY2(antes.contains(QStringLiteral("S5 10.00 m")), qPrintable(antes));
    m.tela.Escrever(campo.toStdString(), novo.toStdString());
    const QString depois = SecaoPerdas(m);
    QVERIFY(depois.contains(QStringLiteral("Desatualizado")));
    // Below the step's state everything is as before: the inputs and the numbers of the last run.
    const auto corpo = [](const QString& t) {
        return t.mid(t.indexOf(QStringLiteral("Perdas imediatas (acomodação")));
    };
    QVERIFY(corpo(antes).size() < antes.size());
    QCOMPARE(corpo(depois), corpo(antes));
}

void RelatorioPerdasTest::percentualDigitadoEMarcado() {
    vantora::tModelo m = Abrir("viga_retangular");
    QVERIFY(!SecaoPerdas(m).contains(QStringLiteral("digitado sobre o cálculo")));
    const std::string campo = vantora::NomeCampo(vantora::kPerdaDiferida[0][4]);
    const std::string calculado = m.tela.Texto(campo);
    m.tela.Escrever(campo, "35.0");
    QVERIFY(calculado != "35.0");
    const QString s = SecaoPerdas(m);
    // The table shows the typed value (what the stress check uses), marked, with one note; the
    // mid-span sentence keeps the computed percentage.
    QVERIFY2(s.contains(QStringLiteral("35.0 *")), qPrintable(s));
    QCOMPARE(s.count(QRegularExpression(QStringLiteral("\\d \\*"))), 1);
    QVERIFY(s.contains(QStringLiteral("digitado sobre o cálculo")));
    QVERIFY2(s.contains(QStringLiteral("(%1 %)").arg(QString::fromStdString(calculado))), qPrintable(s));
}

void RelatorioPerdasTest::semResultadoDizQueNaoHa() {
    vantora::tModelo m = Abrir("viga_retangular");
    // Screen texts of an earlier run stay; without a record the section prints no loss number.
    m.resultados.perdas = {};
    const QString s = SecaoPerdas(m);
    QVERIFY(s.contains(QStringLiteral("Sem resultados calculados para as perdas de protensão.")));
    QVERIFY(!s.contains(QStringLiteral("Def. Anc.")));
    QVERIFY(!s.contains(QStringLiteral("Perdas no meio do vão")));
}

// The loss blocks as tables: positions with their abscissas, the loss named in the first column,
// whole MPa without units; the values of the last run after the span changes.
void RelatorioPerdasTest::csvDasPerdasEmTabela() {
    vantora::tModelo m = Abrir("viga_i_composta");
    const QStringList antes = BlocoCsv(m, QStringLiteral("SGR_PerInfDif"));
    QCOMPARE(antes.size(), 7);  // title, header, the five rows of the deferred losses
    QCOMPARE(antes[1],
             QStringLiteral("Perda (MPa);S1 (x = 2.00 m);S2 (x = 4.00 m);S3 (x = 6.00 m);"
                            "S4 (x = 8.00 m);S5 (x = 10.00 m);SLp,i (x = 1.16 m);SLp,s (x = 1.16 m)"));
    const vantora::tPerdasFace& f = m.resultados.perdas.faces[0];
    const QStringList total = antes[5].split(QLatin1Char(';'));
    QCOMPARE(total.size(), 8);
    QCOMPARE(total[0], QStringLiteral("Total Dif."));
    for (int c = 1; c < 8; ++c) {
        QCOMPARE(total[c], QString::fromStdString(
                               vantora::FormatarInteiro(f.total_MPa[static_cast<std::size_t>(c - 1)])));
        QCOMPARE(total[c], QString::fromStdString(m.tela.Celula("SGR_PerInfDif", c, 3)));
    }
    m.tela.Escrever("EDB_vao", "24");
    const QStringList depois = BlocoCsv(m, QStringLiteral("SGR_PerInfDif"));
    QVERIFY(depois[0].endsWith(QStringLiteral("Situação da etapa: Desatualizado")));
    QCOMPARE(depois.mid(1), antes.mid(1));
}

QTEST_MAIN(RelatorioPerdasTest)
#include "relatorio_perdas_test.moc"
