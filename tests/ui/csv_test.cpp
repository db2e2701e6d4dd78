// The CSV's tables of quantities (section properties, design, deflections, stirrups) read the
// steps' records: after an input changes and nothing is recalculated they keep the numbers of
// the last run, and a step without a result shows the screen's texts, its state saying why.
#include <QFile>
#include <QtTest>
#include <functional>

#include "cadeia/abertura.h"
#include "cadeia/execucao.h"
#include "cadeia/transversal.h"
#include "modelo_exemplo.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "relatorio/relatorio.h"

using namespace vantora::ui;
using vantora::ui::teste::Abrir;

namespace {

// The lines of one CSV block, from its title line ("... (SGR_X)" or "... (SGR_X);Situação ...")
// to the blank line after it.
QStringList BlocoCsv(const vantora::tModelo& m, const QString& grade) {
    const QStringList linhas =
        QString::fromUtf8(textoCsv(m, InfoRelatorio{}).mid(3)).split(QLatin1Char('\n'));
    const QString marca = QStringLiteral("(%1)").arg(grade);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas[i].endsWith(marca) || linhas[i].contains(marca + QLatin1Char(';'))) {
            QStringList out;
            for (qsizetype j = i; j < linhas.size() && !linhas[j].isEmpty(); ++j) out << linhas[j];
            return out;
        }
    return {};
}

// The value column of the row whose caption starts with `rotulo`.
QString Valor(const QStringList& bloco, const QString& rotulo, int coluna = 1) {
    for (const QString& l : bloco)
        if (l.startsWith(rotulo + QLatin1Char(';'))) return l.section(QLatin1Char(';'), coluna, coluna);
    return QStringLiteral("<sem a linha %1>").arg(rotulo);
}

}  // namespace

class CsvTest : public QObject {
    Q_OBJECT
   private slots:
    void tabelasDoUltimoCalculo();
    void semResultadoMostraATela_data();
    void semResultadoMostraATela();
    void estribosComoNumeros_data();
    void estribosComoNumeros();
};

// A new span and another stirrup diameter, not recalculated: the deflection, design and stirrup
// tables keep the last run's numbers (the diameter it ran with, not the combo's new one); the
// stirrups' state says they are out of date.
void CsvTest::tabelasDoUltimoCalculo() {
    vantora::tModelo m = Abrir("viga_i_composta");
    const QStringList grades{QStringLiteral("SGR_Flecha"), QStringLiteral("SGR_Dimens"),
                             QStringLiteral("SGR_Estribo")};
    QList<QStringList> antes;
    for (const QString& g : grades) antes << BlocoCsv(m, g);
    QCOMPARE(Valor(antes[2], QStringLiteral("Diâmetro dos estribos (mm)")), QStringLiteral("8.0"));
    QCOMPARE(Valor(antes[0], QStringLiteral("Limite (ℓ/250)"), 3), QStringLiteral("80.0"));
    m.tela.Escrever("EDB_vao", "24");
    m.tela.Escrever("CBB_DAcoEstribo", "10,0");
    for (qsizetype i = 0; i < grades.size(); ++i) {
        const QStringList depois = BlocoCsv(m, grades[i]);
        QVERIFY2(depois.size() > 2, qPrintable(grades[i]));
        QCOMPARE(depois.mid(1), antes[i].mid(1));
    }
    QVERIFY2(BlocoCsv(m, QStringLiteral("SGR_Estribo"))[0].endsWith(
                 QStringLiteral("Situação da etapa: Desatualizado")),
             qPrintable(BlocoCsv(m, QStringLiteral("SGR_Estribo"))[0]));
}

// A step without a result (its record empty, or a section cell without a computed number):
// the row shows the grid cell's text as the screen does; a record of another step in the same
// table still gives its numbers.
void CsvTest::semResultadoMostraATela_data() {
    QTest::addColumn<QString>("grade");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<int>("coluna");
    QTest::addColumn<std::function<void(vantora::tModelo&)>>("apagar");
    QTest::newRow("flechas") << QStringLiteral("SGR_Flecha") << 2 << 3 << QStringLiteral("Laje") << 2
                             << std::function<void(vantora::tModelo&)>(
                                    [](vantora::tModelo& m) { m.resultados.flecha = {}; });
    QTest::newRow("estribos") << QStringLiteral("SGR_Estribo") << 3 << 2
                              << QStringLiteral("Trecho com armadura mínima") << 1
                              << std::function<void(vantora::tModelo&)>(
                                     [](vantora::tModelo& m) { m.resultados.transversal = {}; });
    QTest::newRow("dimensionamento") << QStringLiteral("SGR_Dimens") << 3 << 5
                                     << QStringLiteral("Força resistente (kN)") << 1
                                     << std::function<void(vantora::tModelo&)>(
                                            [](vantora::tModelo& m) { m.resultados.flexao = {}; });
    QTest::newRow("pré-dimensionamento")
        << QStringLiteral("SGR_Dimens") << 1 << 1 << QStringLiteral("Ap pré-dimensionado (cm²)") << 1
        << std::function<void(vantora::tModelo&)>([](vantora::tModelo& m) { m.resultados.predim = {}; });
    QTest::newRow("seção") << QStringLiteral("SGR_Geom1") << 1 << 0 << QStringLiteral("Área (m²)") << 1
                           << std::function<void(vantora::tModelo&)>([](vantora::tModelo& m) {
                                  m.tela.numeros.erase(vantora::tTela::NomeCelula("SGR_Geom1", 1, 0));
                              });
}

void CsvTest::semResultadoMostraATela() {
    QFETCH(QString, grade);
    QFETCH(int, c);
    QFETCH(int, r);
    QFETCH(QString, rotulo);
    QFETCH(int, coluna);
    QFETCH(std::function<void(vantora::tModelo&)>, apagar);
    vantora::tModelo m = Abrir("viga_i_composta");
    const QStringList antes = BlocoCsv(m, grade);
    apagar(m);
    // A text the record could never give: the row must come from the cell.
    m.tela.textos[vantora::tTela::NomeCelula(grade.toStdString(), c, r)] = "texto da tela";
    const QStringList depois = BlocoCsv(m, grade);
    QCOMPARE(Valor(depois, rotulo, coluna), QStringLiteral("texto da tela"));
    // The pre-dimensioning's rows keep their record when only the design's is gone.
    if (QTest::currentDataTag() == QLatin1String("dimensionamento"))
        QCOMPARE(Valor(depois, QStringLiteral("Ap pré-dimensionado (cm²)")),
                 Valor(antes, QStringLiteral("Ap pré-dimensionado (cm²)")));
}

// The stirrups' stretch with the minimum steel and the exposed stirrups as numbers, each the
// number the grid shows: both ends of "Entre 4.1 e 15.9 m"; the spacings of "Esp. entre 2 e 15
// cm", or empty cells and a row with the screen's reason when there are none.
void CsvTest::estribosComoNumeros_data() {
    QTest::addColumn<QString>("exemplo");
    QTest::addColumn<QString>("exposto");  // the start of the grid's cell (3,3)
    QTest::addColumn<std::function<void(vantora::tModelo&)>>("alterar");
    const std::function<void(vantora::tModelo&)> nada = [](vantora::tModelo&) {};
    QTest::newRow("com capa") << QStringLiteral("viga_i_composta") << QStringLiteral("Esp. entre ") << nada;
    QTest::newRow("sem capa") << QStringLiteral("viga_retangular")
                              << QStringLiteral("Não há estribo exposto!") << nada;
    // An interface force no spacing from 1 to 30 cm carries.
    QTest::newRow("sem solução") << QStringLiteral("viga_i_composta") << QStringLiteral("Não há solução!")
                                 << std::function<void(vantora::tModelo&)>([](vantora::tModelo& m) {
                                        m.st.MdMeioVao = 1e6;
                                        QVERIFY(vantora::RodarPasso(m, vantora::Passo::Transversal,
                                                                    &vantora::PassoTransversal));
                                    });
}

void CsvTest::estribosComoNumeros() {
    QFETCH(QString, exemplo);
    QFETCH(QString, exposto);
    QFETCH(std::function<void(vantora::tModelo&)>, alterar);
    vantora::tModelo m = Abrir(exemplo.toUtf8().constData());
    alterar(m);
    const QStringList bloco = BlocoCsv(m, QStringLiteral("SGR_Estribo"));
    const auto celula = [&](int c, int r) {
        return QString::fromStdString(m.tela.Celula("SGR_Estribo", c, r));
    };

    static const QRegularExpression trecho(QStringLiteral("^Entre (\\S+) e (\\S+) m$"));
    const auto t = trecho.match(celula(3, 2));
    QVERIFY2(t.hasMatch(), qPrintable(celula(3, 2)));
    QCOMPARE(Valor(bloco, QStringLiteral("Trecho com armadura mínima: de (m)")), t.captured(1));
    QCOMPARE(Valor(bloco, QStringLiteral("Trecho com armadura mínima: até (m)")), t.captured(2));

    const QString mostrado = celula(3, 3);
    QVERIFY2(mostrado.startsWith(exposto), qPrintable(mostrado));
    static const QRegularExpression espacamentos(QStringLiteral("^Esp\\. entre (\\d+) e (\\d+) cm$"));
    const auto e = espacamentos.match(mostrado);
    const QString minimo = QStringLiteral("Estribos expostos: espaçamento mínimo (cm)");
    const QString maximo = QStringLiteral("Estribos expostos: espaçamento máximo (cm)");
    const QString motivo = QStringLiteral("Estribos expostos na interface");
    if (e.hasMatch()) {
        QCOMPARE(Valor(bloco, minimo), e.captured(1));
        QCOMPARE(Valor(bloco, maximo), e.captured(2));
        QCOMPARE(Valor(bloco, motivo), QStringLiteral("<sem a linha %1>").arg(motivo));
    } else {
        QCOMPARE(Valor(bloco, minimo), QString());
        QCOMPARE(Valor(bloco, maximo), QString());
        QCOMPARE(Valor(bloco, motivo) + QLatin1Char('!'), mostrado);
    }
}

QTEST_MAIN(CsvTest)
#include "csv_test.moc"
