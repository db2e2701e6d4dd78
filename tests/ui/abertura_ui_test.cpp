// Opening a project in the windows is the core's open shown once: for every example and test
// project, and for variants an open used to disagree on, the windows hold exactly the lines
// and messages of the core's model.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "cadeia/abertura.h"
#include "cadeia/resumo.h"
#include "projectfile/arquivo.h"
#include "projectfile/projeto.h"
#include "projeto/inicial.h"
#include "projeto/listagem.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

struct Abertura {
    QStringList linhas;     // sorted dump lines, the window title left out
    QStringList mensagens;  // in the order shown
};

tLeituraProjeto ler(const QString& caminho) {
    std::ifstream f(caminho.toStdString(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return LerArquivoProjeto(s.str());
}

Abertura nasJanelas(const QString& caminho, Paginas paginas) {
    destruirJanelas();
    criarJanelas(true, true, paginas);
    app().principal->primeiraAtivacao();
    abrirProjeto(caminho);
    Abertura a;
    for (const QString& l : linhasControles())
        if (!l.startsWith(QLatin1String("FRM_PTracao\t"))) a.linhas << l;
    a.linhas.sort();
    a.mensagens = mensagensGravadas();
    return a;
}

Abertura noNucleo(const tArquivoProjeto& p, tModelo& m) {
    std::string erro;
    try {
        AbrirNoModelo(m, p);
    } catch (const ConversionError& e) {
        erro = e.what();
    } catch (const ArithmeticError& e) {
        erro = e.what();
    } catch (const std::exception& e) {
        erro = std::string("Erro interno: ") + e.what();
    }
    EscreverResumo(m);  // as vantora-calc and the windows show it after an open
    Abertura a;
    for (const std::string& l : LinhasModelo(m)) a.linhas << QString::fromStdString(l);
    a.linhas.sort();
    for (const std::string& t : m.tela.mensagens)
        a.mensagens << QStringLiteral("MSG\t") + QString::fromStdString(t);
    if (!erro.empty()) a.mensagens << QStringLiteral("ERROR\t") + QString::fromStdString(erro);
    return a;
}

// The first lines that differ, for the failure message.
QString diferencas(const QStringList& janelas, const QStringList& nucleo) {
    QStringList d;
    for (const QString& l : janelas)
        if (!nucleo.contains(l)) d << QStringLiteral("< ") + l;
    for (const QString& l : nucleo)
        if (!janelas.contains(l)) d << QStringLiteral("> ") + l;
    while (d.size() > 12) d.removeLast();
    return d.join(QLatin1Char('\n'));
}

void escrever(const QString& caminho, const tArquivoProjeto& p) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("não gravou " + caminho.toStdString());
    const std::string texto = EscreverArquivoProjeto(p);
    f.write(texto.data(), static_cast<qint64>(texto.size()));
}

}  // namespace

class AberturaUiTest : public QObject {
    Q_OBJECT
   private slots:
    void theWindowsOpenIsTheCoresOpen_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("controle");  // a field of the file set to `valor`, or empty
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("parou");  // the step the open stops at, -1 for none expected
        QStringList projetos;
        for (const QString& pasta :
             {QStringLiteral(VANTORA_EXEMPLOS), QStringLiteral(VANTORA_EXEMPLOS "/../tests/data")})
            for (const QString& n : QDir(pasta).entryList({QStringLiteral("*.vnt")}, QDir::Files, QDir::Name))
                if (ler(pasta + QLatin1Char('/') + n).ok) projetos << pasta + QLatin1Char('/') + n;
        for (const QString& p : projetos)
            QTest::newRow(qPrintable(QFileInfo(p).fileName())) << p << QString() << QString() << -1;
        // The "Manual" ticks of the losses tab, ticked in the file: read after the
        // pre-dimensioning ran, they used to leave the windows with the later steps refused.
        for (const QString& n : QDir(QStringLiteral(VANTORA_EXEMPLOS))
                                    .entryList({QStringLiteral("*.vnt")}, QDir::Files, QDir::Name))
            for (const char* tick :
                 {"CBX_AlfaP1", "CBX_AlfaP2", "CBX_PMUar", "CBX_PMAc", "CBX_ILUar1", "CBX_ILAc1"})
                QTest::newRow(qPrintable(n + QLatin1Char(' ') + QLatin1String(tick)))
                    << QStringLiteral(VANTORA_EXEMPLOS "/") + n << QString::fromLatin1(tick)
                    << QStringLiteral("Ch") << -1;
        // An open that stops at a failed bending design (a load no section of this size takes).
        QTest::newRow("viga_retangular qmax 30")
            << QStringLiteral(VANTORA_EXEMPLOS "/viga_retangular.vnt") << QStringLiteral("EDB_qmax")
            << QStringLiteral("30") << static_cast<int>(Passo::Dimensionamento);
    }

    void theWindowsOpenIsTheCoresOpen() {
        QFETCH(QString, arquivo);
        QFETCH(QString, controle);
        QFETCH(QString, valor);
        QFETCH(int, parou);
        tArquivoProjeto p = ler(arquivo).projeto;
        QString caminho = arquivo;
        QTemporaryDir dir;
        if (!controle.isEmpty()) {
            bool achou = false;
            for (const tLinhaFixa& f : LinhasFixas())
                if (controle == QLatin1String(f.controle)) {
                    p.valor(f.linha) = valor.toStdString();
                    achou = true;
                }
            QVERIFY2(achou, qPrintable(controle));
            caminho = dir.filePath(QStringLiteral("variante.vnt"));
            escrever(caminho, p);
        }
        tModelo m = ModeloInicial();
        const Abertura nucleo = noNucleo(p, m);
        if (parou >= 0) QCOMPARE(m.estados[static_cast<std::size_t>(parou)].situacao, SituacaoPasso::Parou);
        // With every page built at start-up, and with the later pages built only when the dump
        // reads them (as the program does).
        for (Paginas paginas : {Paginas::Todas, Paginas::SobDemanda}) {
            const Abertura janelas = nasJanelas(caminho, paginas);
            QCOMPARE(janelas.mensagens, nucleo.mensagens);
            QVERIFY2(janelas.linhas == nucleo.linhas, qPrintable(diferencas(janelas.linhas, nucleo.linhas)));
        }
    }
};

QTEST_MAIN(AberturaUiTest)
#include "abertura_ui_test.moc"
