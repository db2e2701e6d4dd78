// The report's pre-dimensioning (3.2) and transfer-length (3.4) sections print the numbers and
// the inputs of the steps' last runs, from their records: an input changed without a new run
// does not reach them, and a ℓp field typed over or stale is said to be what the later steps use.
#include <QFile>
#include <QtTest>

#include "cadeia/abertura.h"
#include "cadeia/transferencia.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "relatorio/conteudo.h"

using namespace vantora::ui;

namespace {

vantora::tModelo abrir(const char* nome) {
    QFile f(QStringLiteral(VANTORA_EXEMPLOS "/") + QString::fromLatin1(nome) + QStringLiteral(".vnt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    const vantora::tLeituraProjeto r = vantora::LerArquivoProjeto(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    vantora::tModelo m = vantora::ModeloInicial();
    if (r.ok) vantora::AbrirNoModelo(m, r.projeto);
    return m;
}

// The text of the report between one heading and the next.
QString secao(const vantora::tModelo& m, const QString& de, const QString& ate) {
    const QString html = htmlRelatorio(m, InfoRelatorio{});
    const qsizetype a = html.indexOf(de);
    const qsizetype b = html.indexOf(ate, a + 1);
    return a < 0 || b < 0 ? QString() : html.mid(a, b - a);
}

QString celula(const vantora::tModelo& m, int c, int r) {
    return QString::fromStdString(m.tela.Texto(vantora::tTela::NomeCelula("SGR_Dimens", c, r)));
}

}  // namespace

class RelatorioPredimTest : public QObject {
    Q_OBJECT

   private slots:
    void preDimensionamentoImprimeOQueAEtapaUsou();
    void transferenciaImprimeADeducaoEAvisaDoCampo();
    void transferenciaSemCalculoDizQueNaoHaResultado();
};

void RelatorioPredimTest::preDimensionamentoImprimeOQueAEtapaUsou() {
    vantora::tModelo m = abrir("viga_i_composta");
    QVERIFY(m.resultados.predim.completo);
    const QString ap = celula(m, 1, 1), d = celula(m, 1, 2), xd = celula(m, 1, 3);
    const QString apUtil = celula(m, 1, 5);
    const QString antes = secao(m, QStringLiteral("3.2 Pré-dimensionamento"), QStringLiteral("3.3 "));
    for (const QString& v : {ap, d, xd, apUtil})
        QVERIFY2(antes.contains(QStringLiteral("<td>%1</td>").arg(v)),
                 qPrintable(v + QLatin1Char('\n') + antes));
    QVERIFY(antes.contains(QStringLiteral("Classe de agressividade ambiental <b>II</b>")));
    QVERIFY(antes.contains(QStringLiteral("- Protensão Limitada")));
    QVERIFY(antes.contains(QStringLiteral("de 20 m")));

    // The span and the class changed, nothing recalculated; even the grid's text disturbed:
    // the section is the last run's.
    m.tela.Escrever("EDB_vao", "24");
    m.tela.Escrever("CBB_CAA", "IV");
    m.tela.Escrever(vantora::tTela::NomeCelula("SGR_Dimens", 1, 1), "99.99");
    const QString depois = secao(m, QStringLiteral("3.2 Pré-dimensionamento"), QStringLiteral("3.3 "));
    QVERIFY(depois.contains(QStringLiteral("Desatualizado")));
    QVERIFY2(depois.contains(QStringLiteral("<td>%1</td>").arg(ap)), qPrintable(depois));
    QVERIFY(!depois.contains(QStringLiteral("99.99")));
    QVERIFY(depois.contains(QStringLiteral("- Protensão Limitada")));
    QVERIFY(!depois.contains(QStringLiteral("Protensão Completa")));
    QVERIFY(depois.contains(QStringLiteral("de 20 m")));
    QVERIFY(!depois.contains(QStringLiteral("de 24 m")));
}

void RelatorioPredimTest::transferenciaImprimeADeducaoEAvisaDoCampo() {
    vantora::tModelo m = abrir("viga_retangular");
    m.tela.Escrever("CBX_TLiberacao1", "Gradual");
    m.tela.Escrever("EDB_Eta1", "1.2");
    QVERIFY(vantora::PassoTransferencia(m));
    const vantora::tRegistroTransferencia& r = m.resultados.transferencia;
    QVERIFY(r.completo);
    const QString lp = QString::fromStdString(m.tela.Texto("EDB_LRegularizacaoI"));
    const QString ate = QStringLiteral("3.5 Perdas");
    const QString atual = secao(m, QStringLiteral("3.4 Comprimento"), ate);
    QVERIFY2(atual.contains(QStringLiteral("η<sub>p1</sub> = 1.2,")), qPrintable(atual));
    QVERIFY(atual.contains(QStringLiteral("ℓ<sub>p</sub> = %1 m").arg(lp)));
    QVERIFY(atual.contains(
        QStringLiteral("= %1 m;").arg(QString::fromStdString(vantora::Fmt2(r.inferior.lbp_m)))));
    QVERIFY(!atual.contains(QStringLiteral("mudaram desde o cálculo")));
    QVERIFY(!atual.contains(QStringLiteral("calculados</b>")));

    // η1 changed and ℓp typed over, no new "Calcular Lp": the derivation keeps 1.2 and the
    // computed length, and says which value the later steps take.
    m.tela.Escrever("EDB_Eta1", "1");
    m.tela.Escrever("EDB_LRegularizacaoI", "0.75");
    const QString depois = secao(m, QStringLiteral("3.4 Comprimento"), ate);
    QVERIFY2(depois.contains(QStringLiteral("η<sub>p1</sub> = 1.2,")), qPrintable(depois));
    QVERIFY(depois.contains(QStringLiteral("ℓ<sub>p</sub> = %1 m").arg(lp)));
    QVERIFY(depois.contains(QStringLiteral("mostra 0.75 m, não os %1 m calculados").arg(lp)));
    QVERIFY(depois.contains(QStringLiteral("mudaram desde o cálculo")));
}

void RelatorioPredimTest::transferenciaSemCalculoDizQueNaoHaResultado() {
    // An opened project brings its lengths in the fields and has not run "Calcular Lp": the
    // section says so and derives ℓp from the current inputs, which on the example give the field.
    vantora::tModelo m = abrir("viga_retangular");
    QVERIFY(!m.resultados.transferencia.completo);
    const QString lp = QString::fromStdString(m.tela.Texto("EDB_LRegularizacaoI"));
    QString s = secao(m, QStringLiteral("3.4 Comprimento"), QStringLiteral("3.5 Perdas"));
    QVERIFY2(s.contains(QStringLiteral("não foi executado desde a abertura")), qPrintable(s));
    QVERIFY2(s.contains(QStringLiteral("⇒ ℓ<sub>p</sub> = %1 m").arg(lp)), qPrintable(s));
    QVERIFY(!s.contains(QStringLiteral("mostra")));

    // A length typed over the field is named against what the current inputs give.
    m.tela.Escrever("EDB_LRegularizacaoI", "0.75");
    s = secao(m, QStringLiteral("3.4 Comprimento"), QStringLiteral("3.5 Perdas"));
    QVERIFY2(s.contains(QStringLiteral("mostra 0.75 m, não os %1 m que os dados atuais dão").arg(lp)),
             qPrintable(s));

    // Inputs that give no length: no derivation, the fields the later steps use.
    m.tela.Escrever("CBX_TLiberacao1", "");
    s = secao(m, QStringLiteral("3.4 Comprimento"), QStringLiteral("3.5 Perdas"));
    QVERIFY2(s.contains(QStringLiteral("Sem resultado calculado")), qPrintable(s));
    QVERIFY(s.contains(QStringLiteral("ℓ<sub>p</sub> = 0.75 m")));
}

QTEST_MAIN(RelatorioPredimTest)
#include "relatorio_predim_test.moc"
