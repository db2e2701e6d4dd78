// The deliverables: the PDF report and the CSV of every example hold the values exactly as
// `vantora --dump` shows them (read back with pdftotext and a CSV parser), each step's state is
// said in its place, a folder that cannot be written gives a clear message and leaves no file,
// and Ctrl+C on a grid copies the selected block as tab-separated text.
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>

#include "app/stringgrid.h"
#include "cadeia/abertura.h"
#include "cadeia/resumo.h"
#include "modelo/campos.h"
#include "projectfile/menu_arquivo.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "relatorio/conteudo.h"
#include "relatorio/diagramas.h"
#include "relatorio/graficos.h"
#include "testsupport.h"

using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

const char* const kExemplos[] = {"viga_retangular", "viga_aba", "viga_t_classe3", "viga_i_composta"};

QString exemplo(const QString& nome) {
    return QStringLiteral(VANTORA_EXEMPLOS "/") + nome + QStringLiteral(".vnt");
}

struct Execucao {
    int rc = -1;
    QString saida, erros;
};

Execucao rodar(const QString& programa, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(programa, args);
    Execucao e;
    if (!p.waitForFinished(60000)) return e;
    e.rc = p.exitCode();
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// name -> text of every dump line (memo lines keep their "#i" names).
QMap<QString, QString> dump(const QString& projeto, const QStringList& extra = {}) {
    const Execucao e =
        rodar(QStringLiteral(VANTORA_EXE), QStringList{QStringLiteral("--dump"), projeto} + extra);
    QMap<QString, QString> m;
    for (const QString& l : e.saida.split(QLatin1Char('\n'))) {
        const int tab = l.indexOf(QLatin1Char('\t'));
        if (tab > 0) m.insert(l.left(tab), l.mid(tab + 1));
    }
    return m;
}

// The text of a PDF, every run of white space made one space (a sentence may wrap).
QString textoPdf(const QString& pdf, bool layout = false) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return QStringLiteral("<pdftotext ausente: instale poppler-utils>");
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    args << pdf << QStringLiteral("-");
    const Execucao e = rodar(pdftotext, args);
    return layout ? e.saida : e.saida.simplified();
}

// The largest crack width of the bars as the full list ("Completa") shows it: each bar passes
// with the smaller of its two widths.
QString maiorFissura(const QMap<QString, QString>& d) {
    static const QRegularExpression wk(QStringLiteral("^- Wk([12]) = (\\S+) mm$"));
    double maior = -1;
    QString texto, wk1;
    for (int i = 0;; ++i) {
        const auto it = d.find(QStringLiteral("MMO_Fissura#%1").arg(i));
        if (it == d.end()) break;
        const auto m = wk.match(it.value());
        if (!m.hasMatch()) continue;
        if (m.captured(1) == QLatin1String("1")) {
            wk1 = m.captured(2);
            continue;
        }
        const QString menor = wk1.toDouble() <= m.captured(2).toDouble() ? wk1 : m.captured(2);
        if (menor.toDouble() > maior) {
            maior = menor.toDouble();
            texto = menor;
        }
    }
    return texto;
}

// One CSV line into its fields (";" separated, '"' quoting).
QStringList camposCsv(const QString& linha) {
    QStringList out;
    QString atual;
    bool aspas = false;
    for (int i = 0; i < linha.size(); ++i) {
        const QChar ch = linha[i];
        if (aspas) {
            if (ch == QLatin1Char('"') && i + 1 < linha.size() && linha[i + 1] == QLatin1Char('"')) {
                atual += ch;
                ++i;
            } else if (ch == QLatin1Char('"')) {
                aspas = false;
            } else {
                atual += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            aspas = true;
        } else if (ch == QLatin1Char(';')) {
            out << atual;
            atual.clear();
        } else {
            atual += ch;
        }
    }
    out << atual;
    return out;
}

// The tables of quantities of the CSV: the grid cell each value stands for. `linha` counts the
// rows after the header, `coluna` the CSV columns; `parte` picks the n-th number of a cell that
// shows several ("8,0 c/ 30.0"), -1 the whole cell.
struct tCelulaTabela {
    const char* grade;
    int linha, coluna;
    int c, r;
    int parte;
};
const tCelulaTabela kCelulasTabelas[] = {
    {"SGR_Geom1", 0, 1, 1, 0, -1},   {"SGR_Geom1", 1, 1, 3, 0, -1},  {"SGR_Geom1", 2, 1, 1, 1, -1},
    {"SGR_Geom1", 3, 1, 3, 1, -1},   {"SGR_Geom1", 4, 1, 1, 2, -1},  {"SGR_Geom1", 5, 1, 3, 2, -1},
    {"SGR_Geom2", 0, 1, 1, 0, -1},   {"SGR_Geom2", 1, 1, 3, 0, -1},  {"SGR_Geom2", 2, 1, 1, 1, -1},
    {"SGR_Geom2", 3, 1, 3, 1, -1},   {"SGR_Geom2", 4, 1, 1, 2, -1},  {"SGR_Geom2", 5, 1, 3, 2, -1},
    {"SGR_Dimens", 0, 1, 1, 1, -1},  {"SGR_Dimens", 1, 1, 1, 2, -1}, {"SGR_Dimens", 2, 1, 1, 3, -1},
    {"SGR_Dimens", 3, 1, 3, 1, -1},  {"SGR_Dimens", 4, 1, 3, 2, -1}, {"SGR_Dimens", 5, 1, 3, 3, -1},
    {"SGR_Dimens", 6, 1, 1, 5, -1},  {"SGR_Dimens", 7, 1, 1, 6, -1}, {"SGR_Dimens", 8, 1, 3, 5, -1},
    {"SGR_Dimens", 9, 1, 3, 6, -1},  {"SGR_Flecha", 8, 3, 3, 9, -1}, {"SGR_Estribo", 2, 1, 1, 2, -1},
    {"SGR_Estribo", 3, 1, 1, 3, -1}, {"SGR_Estribo", 4, 1, 3, 0, 0}, {"SGR_Estribo", 5, 1, 3, 0, 1},
    {"SGR_Estribo", 4, 1, 3, 1, 0},  {"SGR_Estribo", 6, 1, 3, 1, 1}, {"SGR_Estribo", 7, 1, 3, 2, 0},
    {"SGR_Estribo", 8, 1, 3, 2, 1},
};

// The numbers a cell shows, in order, with "." decimals and without grouping ("8,0 c/ 30.0" ->
// 8.0, 30.0; "Entre 4.1 e 15.9 m" -> 4.1, 15.9).
QStringList numerosDaCelula(const QString& t) {
    static const QRegularExpression numero(QStringLiteral("-?\\d+(?: \\d{3})*(?:[.,]\\d+)?"));
    QStringList out;
    for (auto it = numero.globalMatch(t); it.hasNext();)
        out << it.next().captured(0).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    return out;
}

}  // namespace

class RelatorioTest : public QObject {
    Q_OBJECT
   private slots:
    void relatorioTemOsValoresExibidos_data();
    void relatorioTemOsValoresExibidos();
    void csvVoltaAosValoresDoDump_data();
    void csvVoltaAosValoresDoDump();
    void pastaSemGravacaoNaoDeixaArquivo_data();
    void pastaSemGravacaoNaoDeixaArquivo();
    void projetoRecusadoNaoGeraArquivo_data();
    void projetoRecusadoNaoGeraArquivo();
    void coresDoDumpDizemOVeredicto();
    void ctrlCCopiaOBlocoSelecionado();
    void graficoSalvaPngESvg();
    void diagramasEspelhamAsSecoesNoVao();
    void etapaQueFalhouEDitaEmSeuLugar();
    void limiteDaFlechaComOVaoCalculado();
    void linhaDeTabelaNaoSeRepeteNaQuebra_data();
    void linhaDeTabelaNaoSeRepeteNaQuebra();
};

void RelatorioTest::relatorioTemOsValoresExibidos_data() {
    QTest::addColumn<QString>("nome");
    for (const char* e : kExemplos) QTest::newRow(e) << QString::fromLatin1(e);
}

void RelatorioTest::relatorioTemOsValoresExibidos() {
    QFETCH(QString, nome);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(nome + QStringLiteral(".pdf"));
    const Execucao e = rodar(QStringLiteral(VANTORA_EXE),
                             {QStringLiteral("--relatorio"), exemplo(nome), QStringLiteral("-o"), pdf});
    QCOMPARE(e.rc, 0);
    QVERIFY2(QFile(pdf).size() > 0, qPrintable(e.erros));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{nome + QStringLiteral(".pdf")});

    const QMap<QString, QString> d =
        dump(exemplo(nome), {QStringLiteral("--click"), QStringLiteral("BTN_FissCompleta")});
    QVERIFY(d.contains(QStringLiteral("SGR_Dimens[3,1]")));
    const QString texto = textoPdf(pdf);
    const QString linhas = textoPdf(pdf, true);
    // A line at a page break is printed once: not also, clipped away but still in the text of the
    // PDF, at the foot of the page before (table rows: linhaDeTabelaNaoSeRepeteNaQuebra).
    const QStringList paginas = linhas.split(QLatin1Char('\f'));
    const auto corpo = [](const QString& pagina) {
        QStringList l;
        for (const QString& s : pagina.split(QLatin1Char('\n'))) {
            const QString t = s.simplified();
            if (!t.isEmpty() && !t.startsWith(QLatin1String("Vantora ")) &&
                !t.startsWith(QStringLiteral("NBR 6118 — concreto")) &&
                !t.startsWith(QLatin1String("Página ")))
                l << s;
        }
        return l;
    };
    for (int i = 0; i + 1 < paginas.size(); ++i) {
        const QStringList a = corpo(paginas[i]), b = corpo(paginas[i + 1]);
        if (!a.isEmpty() && !b.isEmpty() && !b.first().startsWith(QLatin1Char(' ')))
            QVERIFY2(a.last().simplified() != b.first().simplified(),
                     qPrintable(QStringLiteral("página %1: %2").arg(i + 1).arg(a.last().simplified())));
        // A line introducing a table goes with it: no page ends with one.
        if (!a.isEmpty() && !b.isEmpty())
            QVERIFY2(!a.last().simplified().endsWith(QLatin1Char(':')),
                     qPrintable(QStringLiteral("página %1: %2").arg(i + 1).arg(a.last().simplified())));
    }
    QVERIFY2(texto.contains(QStringLiteral("Relatório de cálculo")), qPrintable(texto.left(200)));
    QVERIFY(texto.contains(QStringLiteral("Página 1 de ")));
    for (const char* d : {"Tensões em vazio ao longo do vão", "Tensões em serviço com q máx ao longo do vão",
                          "Perdas de protensão ao longo do vão"})
        QVERIFY2(texto.contains(QString::fromUtf8(d)), d);
    QVERIFY(texto.contains(nome + QStringLiteral(".vnt")));

    // Written for an engineer: no control name, tick text or empty marker of the windows.
    static const QRegularExpression interno(
        QStringLiteral("\\b(EDB|CBX|CBB|SGR|RBT|LBL|FRM|MMO|BTN)_\\w+|\\bN ch\\b|\\(vazio\\)|Indique o"));
    const QRegularExpressionMatch achado = interno.match(texto);
    QVERIFY2(!achado.hasMatch(), qPrintable(achado.captured(0)));

    // Steel by its name in the layer table (strands "CP 190", not a bare "190").
    QVERIFY2(texto.contains(QStringLiteral("CP 190")), qPrintable(nome));

    // A result row of a table: caption, value and unit on one line of the page.
    const auto linhaTabela = [&](const QString& rotulo, const QString& valor, const QString& unidade) {
        const QRegularExpression re(QStringLiteral("(^|\\n)\\s*%1\\s+%2\\s+%3\\s*(\\n|$)")
                                        .arg(QRegularExpression::escape(rotulo),
                                             QRegularExpression::escape(valor),
                                             QRegularExpression::escape(unidade)));
        return re.match(linhas).hasMatch();
    };
    const QString apSol = d.value(QStringLiteral("SGR_Dimens[3,1]"));
    QVERIFY2(linhaTabela(QStringLiteral("Ap,sol (área necessária)"), apSol, QStringLiteral("cm²")),
             qPrintable(apSol));
    QVERIFY(linhaTabela(QStringLiteral("F resis/te"), d.value(QStringLiteral("SGR_Dimens[3,5]")),
                        QStringLiteral("kN")));
    QVERIFY(linhaTabela(QStringLiteral("F solici/te"), d.value(QStringLiteral("SGR_Dimens[3,6]")),
                        QStringLiteral("kN")));

    // Mid-span (S5) totals of the bottom strands: the grids' "Total Ini." / "Total Dif." rows, the
    // second said to hold every loss (it is not the deferred losses alone).
    const QString perdas =
        QStringLiteral(
            "imediatas %1 MPa (%2 %); total, imediatas mais diferidas (retração, fluência e "
            "relaxação), %3 MPa (%4 %)")
            .arg(d.value(QStringLiteral("SGR_PerInfIni[5,4]")), d.value(QStringLiteral("EDB_PTImedI5")),
                 d.value(QStringLiteral("SGR_PerInfDif[5,3]")), d.value(QStringLiteral("EDB_PTDifI5")));
    QVERIFY2(texto.contains(perdas), qPrintable(perdas));
    const QString tensoes =
        QStringLiteral("em vazio, superior %1 e inferior %2 kN/m²")
            .arg(d.value(QStringLiteral("SGR_TenVazio[4,0]")), d.value(QStringLiteral("SGR_TenVazio[4,1]")));
    QVERIFY2(texto.contains(tensoes), qPrintable(tensoes));
    const QString servico =
        QStringLiteral("superior %1 e inferior %2 kN/m²")
            .arg(d.value(QStringLiteral("SGR_TenQmax1[4,0]")), d.value(QStringLiteral("SGR_TenQmax1[4,1]")));
    QVERIFY2(texto.contains(servico), qPrintable(servico));

    // The largest crack width: the "wk (mm)" column of the bar table, compared as displayed.
    const QString wk = maiorFissura(d);
    if (!wk.isEmpty()) {
        static const QRegularExpression barra(
            QStringLiteral("^\\s*\\d+(\\s+\\S+){6}\\s+(\\S+)\\s+(OK|NÃO OK)\\s*$"),
            QRegularExpression::MultilineOption);
        QString maior;
        for (auto it = barra.globalMatch(linhas); it.hasNext();) {
            const QString w = it.next().captured(2);
            if (maior.isEmpty() || w.toDouble() > maior.toDouble()) maior = w;
        }
        QCOMPARE(maior, wk);
    }
    const QString flecha =
        QStringLiteral("Flecha total no infinito: %1 mm").arg(d.value(QStringLiteral("SGR_Flecha[3,8]")));
    QVERIFY2(texto.contains(flecha), qPrintable(flecha));
    const QString estribo = QStringLiteral("Estribos: %1").arg(d.value(QStringLiteral("SGR_Estribo[3,0]")));
    QVERIFY2(texto.contains(estribo), qPrintable(estribo));

    // The verdict of every check of the Resumo, as the tab shows it.
    for (int r = 1; r <= vantora::kLinhasResumo; ++r) {
        const QString verif = d.value(QStringLiteral("SGR_Resumo[0,%1]").arg(r));
        const QString situacao = d.value(QStringLiteral("SGR_Resumo[4,%1]").arg(r));
        QVERIFY(!verif.isEmpty() && !situacao.isEmpty());
        const QRegularExpression re(
            QStringLiteral("Verificação %1: [^—]* — %2")
                .arg(QRegularExpression::escape(verif), QRegularExpression::escape(situacao)));
        QVERIFY2(re.match(texto).hasMatch(), qPrintable(verif + QStringLiteral(" → ") + situacao));
    }
    // Every step's state in its place, in the order of the design.
    qsizetype desde = 0;
    const QString secoes[vantora::kNumEtapasResumo] = {QStringLiteral("3.2 Pré-dimensionamento"),
                                                       QStringLiteral("3.3 Dimensionamento"),
                                                       QStringLiteral("3.5 Perdas"),
                                                       QStringLiteral("3.6 Verificação de tensões"),
                                                       QStringLiteral("3.7 Abertura de fissuras"),
                                                       QStringLiteral("3.8 Flechas"),
                                                       QStringLiteral("3.9 Armadura transversal"),
                                                       QStringLiteral("3.10 Região dos apoios")};
    for (int i = 0; i < vantora::kNumEtapasResumo; ++i) {
        const qsizetype s = texto.indexOf(secoes[i], desde);
        QVERIFY2(s >= 0, qPrintable(secoes[i]));
        const QString estado =
            QStringLiteral("Situação da etapa: ") + d.value(QStringLiteral("SGR_Etapas[1,%1]").arg(i + 1));
        QCOMPARE(texto.indexOf(QStringLiteral("Situação da etapa: "), s), texto.indexOf(estado, s));
        desde = s + 1;
    }
}

void RelatorioTest::csvVoltaAosValoresDoDump_data() {
    relatorioTemOsValoresExibidos_data();
}

void RelatorioTest::csvVoltaAosValoresDoDump() {
    QFETCH(QString, nome);
    QTemporaryDir dir;
    const QString csv = dir.filePath(nome + QStringLiteral(".csv"));
    const Execucao e = rodar(QStringLiteral(VANTORA_EXE),
                             {QStringLiteral("--csv"), exemplo(nome), QStringLiteral("-o"), csv});
    QCOMPARE(e.rc, 0);
    QFile f(csv);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList linhas = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'));

    // The verdicts as a table: numbers without units or grouping, the unit in its own column.
    const qsizetype resumo =
        linhas.indexOf(QStringLiteral("Verificação;Valor;Limite;Unidade;Utilização (%);Situação;Onde"));
    QVERIFY(resumo > 0);
    const QStringList flexao = camposCsv(linhas[resumo + 1]);
    QCOMPARE(flexao.size(), 7);
    QCOMPARE(flexao[0], QStringLiteral("Flexão (ELU)"));
    const QMap<QString, QString> d = dump(exemplo(nome));
    // Bending is judged in moments (Md against MRd of the placed strands), as the Resumo shows it.
    QString md = d.value(QStringLiteral("SGR_Resumo[1,1]"));
    QVERIFY2(md.endsWith(QStringLiteral(" kN·m")), qPrintable(md));
    QCOMPARE(flexao[1], md.chopped(5).remove(QLatin1Char(' ')));
    QCOMPARE(flexao[3], QStringLiteral("kN·m"));
    QCOMPARE(flexao[5], QStringLiteral("OK"));
    // The verdict table stands for the Resumo grid, which shows the same with units: every row in
    // the same order, value and limit as numbers with the unit apart, utilisation in %.
    for (int r = 1; d.contains(QStringLiteral("SGR_Resumo[0,%1]").arg(r)); ++r) {
        const QStringList v = camposCsv(linhas[resumo + r]);
        const auto celula = [&](int c) { return d.value(QStringLiteral("SGR_Resumo[%1,%2]").arg(c).arg(r)); };
        QCOMPARE(v[0], celula(0));
        QCOMPARE(v[5], celula(4));
        for (int c : {1, 2}) {
            const QString tela = celula(c);
            if (tela == QLatin1String("-"))
                QVERIFY(v[c].isEmpty());
            else
                QCOMPARE(v[c] + QString(v[3]).remove(QLatin1Char(' ')),
                         QString(tela).remove(QLatin1Char(' ')));
        }
        QCOMPARE(v[4].isEmpty() ? QStringLiteral("-") : v[4] + QStringLiteral(" %"), celula(3));
    }
    QVERIFY(!linhas.contains(QStringLiteral("Verificações (SGR_Resumo)")));

    // Blocks: "<caption> (<grid>)" then one line per row until a blank line; then the fields.
    static const QRegularExpression cabecalho(QStringLiteral("^.* \\((SGR_\\w+)\\)$"));
    static const QRegularExpression agrupado(QStringLiteral("^-?\\d{1,3}( \\d{3})+(\\.\\d+)?$"));
    QMap<QString, QString> lido;
    QStringList grades;
    // The tables of quantities stand for their grids' value cells; the grids' own captions
    // ("Ap,pré", "F resis/te") give way to the rows' captions.
    const QStringList tabelas{QStringLiteral("SGR_Geom1"), QStringLiteral("SGR_Geom2"),
                              QStringLiteral("SGR_Dimens"), QStringLiteral("SGR_Flecha"),
                              QStringLiteral("SGR_Estribo")};
    QSet<QString> cobertas;
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList c = camposCsv(linhas[i]);
        const auto m = cabecalho.match(c[0]);
        if (m.hasMatch()) {
            grades << m.captured(1);
            // A loss grid: a header row with the positions ("Perda (MPa);S1 (x = 2.00 m);...") and
            // a first column naming the loss, the screen's row captions; the header stands for the
            // immediate grid's row 0 (its corner caption, the unit, is in the block's title).
            if (i + 1 < linhas.size() && linhas[i + 1].startsWith(QLatin1String("Perda (MPa);"))) {
                const QStringList h = camposCsv(linhas[i + 1]);
                QCOMPARE(h.size(), 8);
                QVERIFY2(h[5].startsWith(QLatin1String("S5 (x = ")) && h[5].endsWith(QLatin1String(" m)")),
                         qPrintable(h[5]));
                const int r0 = m.captured(1).endsWith(QLatin1String("Ini")) ? 1 : 0;
                for (int k = 1; r0 == 1 && k < h.size(); ++k)
                    lido.insert(QStringLiteral("%1[%2,0]").arg(m.captured(1)).arg(k),
                                h[k].section(QStringLiteral(" (x = "), 0, 0));
                for (int r = 0; i + 2 + r < linhas.size() && !linhas[i + 2 + r].isEmpty(); ++r) {
                    const QStringList cel = camposCsv(linhas[i + 2 + r]);
                    for (int k = 0; k < cel.size(); ++k)
                        lido.insert(QStringLiteral("%1[%2,%3]").arg(m.captured(1)).arg(k).arg(r + r0),
                                    cel[k]);
                }
                continue;
            }
            const QString grade = m.captured(1);
            if (tabelas.contains(grade)) {
                const QStringList h = camposCsv(linhas[i + 1]);
                QList<QStringList> corpo;
                for (int r = i + 2; r < linhas.size() && !linhas[r].isEmpty(); ++r)
                    corpo << camposCsv(linhas[r]);
                std::vector<tCelulaTabela> celulas;
                for (const tCelulaTabela& t : kCelulasTabelas)
                    if (grade == QLatin1String(t.grade)) celulas.push_back(t);
                if (grade == QLatin1String("SGR_Flecha")) {
                    // Actions by row, immediate / with creep / running total by column, each in mm.
                    QCOMPARE(h.size(), 4);
                    for (int k = 1; k < 4; ++k)
                        QVERIFY2(h[k].endsWith(QLatin1String(" (mm)")), qPrintable(h[k]));
                    for (int r = 0; r < 8; ++r)
                        for (int k = 1; k < 4; ++k) celulas.push_back({"SGR_Flecha", r, k, k, r + 1, -1});
                } else {
                    QCOMPARE(h.size(), 2);
                }
                for (const tCelulaTabela& t : celulas) {
                    const QString cel = QStringLiteral("%1[%2,%3]").arg(grade).arg(t.c).arg(t.r);
                    cobertas.insert(cel);
                    QVERIFY2(t.linha < corpo.size() && t.coluna < corpo[t.linha].size(), qPrintable(cel));
                    const QString tela = d.value(cel);
                    const QString esperado = t.parte >= 0 ? numerosDaCelula(tela).value(t.parte)
                                             : agrupado.match(tela).hasMatch()
                                                 ? QString(tela).remove(QLatin1Char(' '))
                                                 : tela;
                    QVERIFY2(!esperado.isEmpty(), qPrintable(cel));
                    QCOMPARE(corpo[t.linha][t.coluna], esperado);
                }
                if (grade == QLatin1String("SGR_Estribo")) {
                    // The strut verdict and the kind of design as words, without the screen's "!".
                    for (int r = 0; r < 2; ++r) {
                        const QString cel = QStringLiteral("SGR_Estribo[1,%1]").arg(r);
                        cobertas.insert(cel);
                        QCOMPARE(corpo[r][1] + QLatin1Char('!'), d.value(cel));
                    }
                    // The exposed stirrups' spacings ("Esp. entre 2 e 15 cm"), or empty spacings
                    // and a last row with the screen's reason.
                    const QString cel = QStringLiteral("SGR_Estribo[3,3]");
                    cobertas.insert(cel);
                    const QStringList esp = numerosDaCelula(d.value(cel));
                    QVERIFY2(corpo.size() == (esp.size() == 2 ? 11 : 12), qPrintable(d.value(cel)));
                    QCOMPARE(corpo[9][1], esp.value(0));
                    QCOMPARE(corpo[10][1], esp.value(1));
                    if (esp.isEmpty()) QCOMPARE(corpo[11][1] + QLatin1Char('!'), d.value(cel));
                }
                continue;
            }
            // A stress grid carries a header row ("Fibra;S1 (x = 2.0 m);...") and a first column
            // naming the fibre; the other grids are their cells as they stand.
            const bool comCabecalho =
                i + 1 < linhas.size() && linhas[i + 1].startsWith(QLatin1String("Fibra;"));
            if (comCabecalho) {
                const QStringList h = camposCsv(linhas[i + 1]);
                QCOMPARE(h.size(), 8);
                QVERIFY2(h[5].startsWith(QLatin1String("S5 (x = ")) && h[5].endsWith(QLatin1String(" m)")),
                         qPrintable(h[5]));
            }
            const int inicio = i + 1 + (comCabecalho ? 1 : 0), k0 = comCabecalho ? 1 : 0;
            for (int r = 0; inicio + r < linhas.size() && !linhas[inicio + r].isEmpty(); ++r) {
                const QStringList cel = camposCsv(linhas[inicio + r]);
                if (comCabecalho)
                    QCOMPARE(cel[0], r == 0 ? QStringLiteral("Superior") : QStringLiteral("Inferior"));
                for (int k = k0; k < cel.size(); ++k)
                    lido.insert(QStringLiteral("%1[%2,%3]").arg(m.captured(1)).arg(k - k0).arg(r), cel[k]);
            }
        } else if (c.size() == 5 && c[0] == QLatin1String("Campo") && c[4] == QLatin1String("Controle")) {
            // Caption, place, value as shown, unit, and the control's name last.
            for (int j = i + 1; j < linhas.size(); ++j) {
                const QStringList cel = camposCsv(linhas[j]);
                if (cel.size() != 5) continue;
                lido.insert(cel[4], cel[2]);
                // Every row named in words; a field of the registry with its unit apart.
                QVERIFY2(!cel[0].isEmpty() && cel[0] != cel[4] && !cel[0].contains(QLatin1Char('_')),
                         qPrintable(linhas[j]));
                const QString curto = cel[4].section(QLatin1Char('#'), 0, 0);
                if (const vantora::tCampo* campo = vantora::ProcurarCampo(curto.toStdString());
                    campo && *campo->unidade) {
                    QCOMPARE(cel[3], QString::fromUtf8(campo->unidade));
                    QVERIFY2(!cel[0].contains(QStringLiteral(" (%1)").arg(cel[3])), qPrintable(linhas[j]));
                }
            }
            break;
        }
    }
    int comparados = 0;
    for (auto it = d.begin(); it != d.end(); ++it) {
        const QString& n = it.key();
        const bool celulaResultado = n.startsWith(QLatin1String("SGR_"));
        const bool campo = !n.contains(QLatin1Char('[')) && !n.startsWith(QLatin1String("FRM_Creditos.")) &&
                           !n.startsWith(QLatin1String("CHL_")) && !n.contains(QLatin1String(".CHL_")) &&
                           n != QLatin1String("FRM_PTracao");
        if (!celulaResultado && !campo) continue;
        if (n.startsWith(QLatin1String("SGR_Per")) && n.endsWith(QLatin1String("Ini[0,0]"))) continue;
        if (tabelas.contains(n.section(QLatin1Char('['), 0, 0)) ||
            n.startsWith(QLatin1String("SGR_Resumo["))) {
            // Compared above; the other cells of these grids are their captions.
            continue;
        }
        QVERIFY2(lido.contains(n), qPrintable(n));
        // A grouped number ("1 738.1") is written without its thousands spaces; a tick or radio
        // and the cracked-section marks as "Sim"/"Não".
        QString esperado =
            agrupado.match(it.value()).hasMatch() ? QString(it.value()).remove(QLatin1Char(' ')) : it.value();
        const bool marca = n.contains(QLatin1String("CBX_")) || n.contains(QLatin1String("RBT_"));
        if ((marca && esperado == QLatin1String("Ch")) ||
            (n.startsWith(QLatin1String("LBL_Fissura")) && esperado == QLatin1String("S")))
            esperado = QStringLiteral("Sim");
        else if ((marca && esperado == QLatin1String("N ch")) ||
                 (n.startsWith(QLatin1String("LBL_Fissura")) && esperado == QLatin1String("N")))
            esperado = QStringLiteral("Não");
        QCOMPARE(lido.value(n), esperado);
        ++comparados;
    }
    QVERIFY(grades.contains(QStringLiteral("SGR_Flecha")) && grades.contains(QStringLiteral("SGR_TenQmax2")));
    QVERIFY(comparados > 0);
    for (const QString& g : tabelas) QVERIFY2(grades.contains(g), qPrintable(g));
    // Every cell of a result table below its header is a plain number or a word: no unit, no
    // grouping beside a number.
    static const QRegularExpression simples(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    static const QRegularExpression digito(QStringLiteral("\\d"));
    static const QStringList iniciais{QStringLiteral("SGR_Etapas"), QStringLiteral("SGR_Dimensao")};
    for (int i = 0; i < linhas.size(); ++i) {
        const auto m = cabecalho.match(camposCsv(linhas[i])[0]);
        if (!m.hasMatch() || iniciais.contains(m.captured(1))) continue;
        for (int j = i + 2; j < linhas.size() && !linhas[j].isEmpty(); ++j) {
            const QStringList cel = camposCsv(linhas[j]);
            for (int k = 1; k < cel.size(); ++k)
                QVERIFY2(!cel[k].contains(digito) || simples.match(cel[k]).hasMatch(),
                         qPrintable(m.captured(1) + QLatin1String(": ") + linhas[j]));
        }
    }
    // Inputs changed after opening, as --dump changes them, reach the export.
    const QString alterado = dir.filePath(QStringLiteral("alterado.csv"));
    QCOMPARE(rodar(QStringLiteral(VANTORA_EXE),
                   {QStringLiteral("--csv"), exemplo(nome), QStringLiteral("-o"), alterado,
                    QStringLiteral("--set"), QStringLiteral("EDB_vao=31.5")})
                 .rc,
             0);
    QFile fa(alterado);
    QVERIFY(fa.open(QIODevice::ReadOnly));
    QVERIFY(fa.readAll().contains(QStringLiteral("\nVão;Características básicas;31.5;m;EDB_vao\n").toUtf8()));
    // The state of the steps: every result grid says where its step stands.
    QVERIFY(QString::fromUtf8(bytes).contains(QStringLiteral("(SGR_Dimens);Situação da etapa: ") +
                                              d.value(QStringLiteral("SGR_Etapas[1,2]"))));
}

void RelatorioTest::pastaSemGravacaoNaoDeixaArquivo_data() {
    QTest::addColumn<QString>("modo");
    QTest::addColumn<QString>("sufixo");
    QTest::newRow("pdf, pasta inexistente")
        << QStringLiteral("--relatorio") << QStringLiteral("inexistente/r.pdf");
    QTest::newRow("pdf, caminho sob um arquivo")
        << QStringLiteral("--relatorio") << QStringLiteral("arquivo.txt/r.pdf");
    QTest::newRow("csv, caminho sob um arquivo")
        << QStringLiteral("--csv") << QStringLiteral("arquivo.txt/r.csv");
    QTest::newRow("pdf, pasta sem permissão")
        << QStringLiteral("--relatorio") << QStringLiteral("travada/r.pdf");
    QTest::newRow("csv, pasta sem permissão") << QStringLiteral("--csv") << QStringLiteral("travada/r.csv");
}

void RelatorioTest::pastaSemGravacaoNaoDeixaArquivo() {
    QFETCH(QString, modo);
    QFETCH(QString, sufixo);
    QTemporaryDir dir;
    QFile marca(dir.filePath(QStringLiteral("arquivo.txt")));
    QVERIFY(marca.open(QIODevice::WriteOnly));
    marca.close();
    QDir(dir.path()).mkdir(QStringLiteral("travada"));
    QFile::setPermissions(dir.filePath(QStringLiteral("travada")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (sufixo.startsWith(QLatin1String("travada")) &&
        QFileInfo(dir.filePath(QStringLiteral("travada"))).isWritable()) {
        QFile::setPermissions(dir.filePath(QStringLiteral("travada")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSKIP("o superusuário grava em qualquer pasta");
    }
    const QString destino = dir.filePath(sufixo);
    const Execucao e = rodar(QStringLiteral(VANTORA_EXE), {modo, exemplo(QStringLiteral("viga_retangular")),
                                                           QStringLiteral("-o"), destino});
    QCOMPARE(e.rc, 1);
    QVERIFY2(
        e.erros.contains(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(QFileInfo(destino).fileName())),
        qPrintable(e.erros));
    QVERIFY2(e.erros.contains(QStringLiteral("Nenhum arquivo foi criado.")), qPrintable(e.erros));
    QVERIFY(!QFileInfo::exists(destino));
    QFile::setPermissions(dir.filePath(QStringLiteral("travada")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Nothing half-written anywhere: the folder holds what it held.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("arquivo.txt"), QStringLiteral("travada")}));
    QVERIFY(QDir(dir.filePath(QStringLiteral("travada")))
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
}

void RelatorioTest::projetoRecusadoNaoGeraArquivo_data() {
    QTest::addColumn<QString>("modo");
    QTest::newRow("pdf") << QStringLiteral("--relatorio");
    QTest::newRow("csv") << QStringLiteral("--csv");
}

// A project the open refuses is said, exits 2 and leaves no report of an empty project.
void RelatorioTest::projetoRecusadoNaoGeraArquivo() {
    QFETCH(QString, modo);
    QTemporaryDir dir;
    QFile danificado(dir.filePath(QStringLiteral("danificado.vnt")));
    QVERIFY(danificado.open(QIODevice::WriteOnly));
    danificado.write("*****Características básicas*****\nnão é um projeto\n");
    danificado.close();
    const QString destino = dir.filePath(QStringLiteral("saida"));
    const Execucao e =
        rodar(QStringLiteral(VANTORA_EXE), {modo, danificado.fileName(), QStringLiteral("-o"), destino});
    QCOMPARE(e.rc, 2);
    QVERIFY2(e.erros.contains(QStringLiteral("Não foi possível abrir o projeto \"danificado.vnt\"")),
             qPrintable(e.erros));
    QVERIFY(!QFileInfo::exists(destino));
}

// `--dump --cores`: a failing check is red where its verdict shows, passing ones green, the
// stress beyond its limit red; an unchanged dump without the option.
void RelatorioTest::coresDoDumpDizemOVeredicto() {
    const QStringList base{QStringLiteral("--dump"),  exemplo(QStringLiteral("viga_i_composta")),
                           QStringLiteral("--set"),   QStringLiteral("EDB_vao=24"),
                           QStringLiteral("--click"), QStringLiteral("MNI_CalcularTudo")};
    const Execucao sem = rodar(QStringLiteral(VANTORA_EXE), base);
    const Execucao com = rodar(QStringLiteral(VANTORA_EXE), QStringList(base) << QStringLiteral("--cores"));
    QCOMPARE(sem.rc, 0);
    QCOMPARE(com.rc, 0);
    QVERIFY(!sem.saida.contains(QStringLiteral(".cor\t")));
    QVERIFY(com.saida.startsWith(sem.saida));  // the usual lines first, unchanged
    QVERIFY2(com.saida.contains(QStringLiteral("\nSGR_Resumo[4,3]\tNÃO OK\n")),
             qPrintable(com.saida.left(200)));
    QVERIFY(com.saida.contains(QStringLiteral("\nSGR_Resumo[4,3].cor\t#d02020\n")));    // NÃO OK: red
    QVERIFY(com.saida.contains(QStringLiteral("\nSGR_Resumo[4,2].cor\t#c8f0c8\n")));    // OK: green
    QVERIFY(com.saida.contains(QStringLiteral("\nSGR_TenQmax2[4,1].cor\t#ff0000\n")));  // beyond 0 kN/m²
    QVERIFY(!com.saida.contains(QStringLiteral("\nSGR_TenQmax1[4,0].cor")));            // within: default
    // Before any calculation every step reads "Não calculado", in grey.
    const Execucao vazio =
        rodar(QStringLiteral(VANTORA_EXE), {QStringLiteral("--dump"), QStringLiteral("--cores")});
    QVERIFY(vazio.saida.contains(QStringLiteral("\nSGR_Etapas[1,1].cor\t#e0e0e0\n")));
}

void RelatorioTest::ctrlCCopiaOBlocoSelecionado() {
    iniciar();
    auto* g = app().principal->findChild<StringGrid*>(QStringLiteral("SGR_Dimensao"));
    QVERIFY(g);
    g->setCell(1, 1, QStringLiteral("20"));
    g->setCell(2, 1, QStringLiteral("50"));
    g->setCell(1, 2, QStringLiteral("1 234.5"));
    g->setCell(2, 2, QString());
    // The block columns 1-2, rows 1-2: an empty cell stays an empty field.
    g->setCurrentCell(1, 1);
    g->selectionModel()->select(QItemSelection(g->model()->index(1, 1), g->model()->index(2, 2)),
                                QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->clear();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("20\t50\n1 234.5\t"));
}

void RelatorioTest::graficoSalvaPngESvg() {
    iniciar();
    QVERIFY(abrirDocumento(exemplo(QStringLiteral("viga_retangular"))));
    auto* v = app().principal->findChild<QChartView*>(QStringLiteral("CHA_Grafico"));
    QVERIFY(v);
    QCOMPARE(v->contextMenuPolicy(), Qt::CustomContextMenu);
    // As a user sees it: the window shown, the chart's tab in front.
    app().principal->show();
    for (QWidget* w = v; w; w = w->parentWidget())
        if (auto* abas =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(w);
    QVERIFY(QTest::qWaitForWindowExposed(app().principal));
    QVERIFY(v->isVisible());
    QTemporaryDir dir;
    QString erro;
    const QString png = dir.filePath(QStringLiteral("g.png")), svg = dir.filePath(QStringLiteral("g.svg"));
    QVERIFY2(salvarGraficoPng(v, png, &erro), qPrintable(erro));
    const QImage img(png);
    QCOMPARE(img.size(), v->viewport()->size() * 2);
    // Not a blank picture: the chart's lines and texts are on it.
    int escuros = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) escuros += qGray(img.pixel(x, y)) < 128;
    QVERIFY2(escuros > 100, qPrintable(QString::number(escuros)));
    QVERIFY2(salvarGraficoSvg(v, svg, &erro), qPrintable(erro));
    QFile f(svg);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    QVERIFY(texto.contains("<svg") && texto.contains("<path"));
    QVERIFY(!salvarGraficoPng(v, dir.filePath(QStringLiteral("nao/existe.png")), &erro));
    QVERIFY(erro.contains(QStringLiteral("não existe")));
}

void RelatorioTest::diagramasEspelhamAsSecoesNoVao() {
    // A 10 m span: S1..S5 at 1..5 m, the transfer lengths end at 0.6 m (bottom) and 0.8 m (top).
    vantora::tModelo m;
    vantora::tRegistroTensoes& r = m.resultados.tensoes;
    r.completo = true;
    r.vao_m = 10;
    r.abscissa_m = {1, 2, 3, 4, 5, 0.6L, 0.8L};
    for (std::size_t c = 0; c < 7; ++c) {
        r.grades[0].sup[c] = -100 * static_cast<vantora::Real>(c + 1);
        r.grades[0].inf[c] = c == 4 ? 1500 : 1000 + static_cast<vantora::Real>(c);
    }
    const std::vector<tDiagrama> ds = DiagramasAoLongoDoVao(m);
    QCOMPARE(ds.size(), std::size_t(3));  // transfer and both service diagrams, no loss fields
    const tCurva& inf = ds[0].curvas[1];
    // 7 positions, 6 of them mirrored (mid-span once), sorted along the span.
    QCOMPARE(inf.pontos.size(), std::size_t(13));
    const double esperadoX[13] = {0.6, 0.8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9.2, 9.4};
    const double esperadoY[13] = {1005, 1006, 1000, 1001, 1002, 1003, 1500,
                                  1003, 1002, 1001, 1000, 1006, 1005};
    for (int i = 0; i < 13; ++i) {
        QVERIFY2(qAbs(inf.pontos[i].x() - esperadoX[i]) < 1e-9, qPrintable(QString::number(i)));
        QCOMPARE(inf.pontos[i].y(), esperadoY[i]);
    }
    // A check without a result draws nothing rather than zeros.
    r.completo = false;
    QVERIFY(DiagramasAoLongoDoVao(m).empty());
}

void RelatorioTest::etapaQueFalhouEDitaEmSeuLugar() {
    // The losses failed with an error; the stress check ran after them but never since.
    vantora::tModelo m;
    auto& perdas = m.estados[static_cast<std::size_t>(vantora::Passo::Perdas)];
    perdas.situacao = vantora::SituacaoPasso::Falhou;
    perdas.erro = "Erro de cálculo: divisão por zero.";
    perdas.ordem = 1;
    m.tela.textos[vantora::tTela::NomeCelula("SGR_PerInfIni", 1, 1)] = "10";
    InfoRelatorio info;
    info.arquivo = QStringLiteral("/tmp/falha.vnt");
    const QString html = htmlRelatorio(m, info);
    const qsizetype secao = html.indexOf(QStringLiteral("3.5 Perdas de protensão"));
    const qsizetype proxima = html.indexOf(QStringLiteral("3.6 Verificação"));
    QVERIFY(secao > 0 && proxima > secao);
    const QString trecho = html.mid(secao, proxima - secao);
    QVERIFY2(trecho.contains(QStringLiteral(
                 ">Falhou</span></b> — a etapa não chegou ao fim: Erro de cálculo: divisão por zero.")),
             qPrintable(trecho.left(600)));
    QVERIFY(html.mid(proxima).contains(QStringLiteral(">Não calculado</span>")));

    const QString csv = QString::fromUtf8(textoCsv(m, info));
    QVERIFY(
        csv.contains(QStringLiteral("(SGR_PerInfIni);Situação da etapa: Falhou\nPerda (MPa);S1;S2;S3;S4;S5;"
                                    "SLp,i;SLp,s\nDef. Anc.;10;;;;;;\n")));
}

// The span changed and not recalculated: the deflection limit is derived from the span the
// deflections were computed for (the section says the step is out of date), not the new one.
void RelatorioTest::limiteDaFlechaComOVaoCalculado() {
    QFile f(exemplo(QStringLiteral("viga_i_composta")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const vantora::tLeituraProjeto r = vantora::LerArquivoProjeto(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    QVERIFY(r.ok);
    vantora::tModelo m = vantora::ModeloInicial();
    vantora::AbrirNoModelo(m, r.projeto);
    QCOMPARE(m.tela.Texto("EDB_vao"), std::string("20"));
    m.tela.Escrever("EDB_vao", "24");
    const QString html = htmlRelatorio(m, InfoRelatorio{});
    QVERIFY2(html.contains(QStringLiteral("= 20 m × 1000 / 250 = 80.0 mm")), qPrintable(html.right(300)));
    QVERIFY(!html.contains(QStringLiteral("24 m × 1000")));
}

// Each of these has a table row that Qt would break across pages (the Resumo's long "Onde"
// texts): the cell paragraph broken by the page had its last line written again, clipped out of
// sight, above the next page's body, so a search of the PDF found it twice.
void RelatorioTest::linhaDeTabelaNaoSeRepeteNaQuebra_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("extra");
    for (const char* e : kExemplos) QTest::newRow(e) << QString::fromLatin1(e) << QStringList{};
    const struct {
        const char* linha;
        const char* exemplo;
        const char* set;
    } variantes[] = {
        {"viga_retangular CAA I", "viga_retangular", "CBB_CAA=I"},
        {"viga_retangular CAA IV", "viga_retangular", "CBB_CAA=IV"},
        {"viga_i_composta CAA III", "viga_i_composta", "CBB_CAA=III"},
        {"viga_aba CAA I", "viga_aba", "CBB_CAA=I"},
    };
    for (const auto& v : variantes)
        QTest::newRow(v.linha) << QString::fromLatin1(v.exemplo)
                               << QStringList{QStringLiteral("--set"), QString::fromLatin1(v.set)};
}

void RelatorioTest::linhaDeTabelaNaoSeRepeteNaQuebra() {
    QFETCH(QString, nome);
    QFETCH(QStringList, extra);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) QSKIP("pdftotext ausente: instale poppler-utils");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(nome + QStringLiteral(".pdf"));
    const Execucao e =
        rodar(QStringLiteral(VANTORA_EXE),
              QStringList{QStringLiteral("--relatorio"), exemplo(nome), QStringLiteral("-o"), pdf} + extra);
    QCOMPARE(e.rc, 0);

    // Every word with its box (points); a page's body lies 24 mm inside its top and bottom edges
    // (margin 14 mm plus the 10 mm of the header or footer).
    const Execucao caixas = rodar(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QCOMPARE(caixas.rc, 0);
    static const QRegularExpression pagina(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">"));
    static const QRegularExpression palavra(QStringLiteral(
        "<word xMin=\"[-\\d.]+\" yMin=\"([-\\d.]+)\" xMax=\"[-\\d.]+\" yMax=\"([-\\d.]+)\">([^<]*)</word>"));
    const qreal margem = 24 / 25.4 * 72;
    QStringList foraDoCorpo;  // per page, the words above or below the body, in order
    for (auto pg = pagina.globalMatch(caixas.saida); pg.hasNext();) {
        const auto mp = pg.next();
        const qsizetype fim = caixas.saida.indexOf(QStringLiteral("</page>"), mp.capturedEnd());
        const qreal altura = mp.captured(1).toDouble();
        QStringList fora;
        for (auto w = palavra.globalMatch(caixas.saida.mid(mp.capturedEnd(), fim - mp.capturedEnd()));
             w.hasNext();) {
            const auto mw = w.next();
            if (mw.captured(2).toDouble() <= margem + 0.5 ||
                mw.captured(1).toDouble() >= altura - margem - 0.5)
                fora << mw.captured(3);
        }
        foraDoCorpo << fora.join(QLatin1Char(' '));
    }
    QVERIFY(foraDoCorpo.size() > 2);
    // Outside the body only the header and the footer: the words of the first page's (nothing
    // precedes it to leave a line there) and the page numbers.
    QSet<QString> cabecalho;
    for (const QString& w : foraDoCorpo.first().split(QLatin1Char(' '))) cabecalho.insert(w);
    static const QRegularExpression numero(QStringLiteral("^\\d+$"));
    for (int i = 1; i < foraDoCorpo.size(); ++i) {
        QStringList intrusas;
        for (const QString& w : foraDoCorpo[i].split(QLatin1Char(' ')))
            if (!cabecalho.contains(w) && !numero.match(w).hasMatch()) intrusas << w;
        QVERIFY2(intrusas.isEmpty(), qPrintable(QStringLiteral("página %1: %2 (%3)")
                                                    .arg(i + 1)
                                                    .arg(intrusas.join(QLatin1Char(' ')), foraDoCorpo[i])));
    }

    // Nothing lost: every table cell of the report is in the PDF's text, whole, in the order Qt
    // draws it (a cell's lines one after the other; white space aside, a line may wrap at a "/").
    static const QRegularExpression branco(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    const QString texto =
        rodar(pdftotext, {QStringLiteral("-raw"), pdf, QStringLiteral("-")}).saida.remove(branco);
    QVERIFY(!texto.isEmpty());
    QStringList celulas;
    if (extra.isEmpty()) {
        // The document as the program lays it out, from the same project file.
        QFile f(exemplo(nome));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const vantora::tLeituraProjeto lido = vantora::LerArquivoProjeto(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY(lido.ok);
        vantora::tModelo m = vantora::ModeloInicial();
        vantora::AbrirNoModelo(m, lido.projeto);
        InfoRelatorio info;
        info.arquivo = exemplo(nome);
        QTextDocument doc;
        doc.setHtml(htmlRelatorio(m, info));
        QList<QTextFrame*> quadros{doc.rootFrame()};
        while (!quadros.isEmpty()) {
            QTextFrame* q = quadros.takeFirst();
            quadros << q->childFrames();
            auto* t = qobject_cast<QTextTable*>(q);
            if (!t) continue;
            for (int r = 0; r < t->rows(); ++r)
                for (int c = 0; c < t->columns(); ++c) {
                    const QTextTableCell cel = t->cellAt(r, c);
                    if (cel.row() != r || cel.column() != c) continue;
                    QTextCursor k = cel.firstCursorPosition();
                    k.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    celulas << k.selectedText();
                }
        }
        QVERIFY(celulas.size() > 100);
    } else {
        const QMap<QString, QString> d = dump(exemplo(nome), extra);
        for (int r = 1; r <= vantora::kLinhasResumo; ++r)
            for (int c = 0; c < 5; ++c) celulas << d.value(QStringLiteral("SGR_Resumo[%1,%2]").arg(c).arg(r));
    }
    // Drawings, the report's time of writing (to the minute) and the few captions the program takes
    // from its windows (here without them: the control's name) are not compared.
    static const QRegularExpression fora(QStringLiteral("\\[\\[|\\d\\d/\\d\\d/\\d{4}|\\b[A-Z]{3}_\\w+"));
    for (QString cel : celulas) {
        cel.remove(branco).remove(QChar::ObjectReplacementCharacter).remove(QChar::LineSeparator);
        if (!cel.isEmpty() && !fora.match(cel).hasMatch()) QVERIFY2(texto.contains(cel), qPrintable(cel));
    }
}

QTEST_MAIN(RelatorioTest)
#include "relatorio_test.moc"
