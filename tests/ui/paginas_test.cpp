// The main window's later pages built on first use: a project opened, started or changed before
// they are built shows, once they are, exactly what the windows show when every page is built at
// start-up — texts, enabling, explicit visibility, styles, tooltips, cell colours, chart axes —
// and the model the steps read is the same meanwhile.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>

#include "app/desfazer.h"
#include "app/documento.h"
#include "app/dump.h"
#include "app/ponte.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "projectfile/arquivo.h"
#include "projectfile/inicio.h"
#include "projectfile/menu_arquivo.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

void iniciarCom(Paginas paginas) {
    destruirJanelas();
    criarJanelas(true, true, paginas);
    app().principal->primeiraAtivacao();
}

QString cor(const QColor& c) {
    return c.isValid() ? c.name() : QStringLiteral("-");
}

// What the model holds for the steps to read (the windows read into it first).
QStringList modelo() {
    tModelo& m = app().modelo;
    carregarTela(m);
    QStringList l;
    for (const auto& [n, t] : m.tela.textos) l << QString::fromStdString(n + '\t' + t);
    for (const auto& [n, ls] : m.tela.memos)
        for (const std::string& t : ls) l << QString::fromStdString(n + "#\t" + t);
    for (const auto& [n, s] : m.tela.series)
        for (const auto& [x, y] : s.Pontos())
            l << QString::fromStdString(n) +
                     QStringLiteral("\t%1,%2").arg(double(x), 0, 'g', 17).arg(double(y), 0, 'g', 17);
    for (std::size_t p = 0; p < m.estados.size(); ++p)
        l << QStringLiteral("passo %1\t%2").arg(p).arg(static_cast<int>(m.estados[p].situacao));
    l << QStringLiteral("modificado\t%1").arg(modificado());
    return l;
}

// Every page chosen in turn (building those not built), then the first again; then what the
// windows show, sorted.
QStringList tela() {
    auto* abas = controle<QTabWidget>(QStringLiteral("PGC_Abas"));
    QStringList l;
    // Each page as it paints on the window shown, the diagrams' page first (its charts are drawn
    // when seen).
    app().principal->show();
    for (int k = 0; k < abas->count(); ++k) {
        const int i = (k + abas->count() - 1) % abas->count();
        abas->setCurrentIndex(i);
        QCoreApplication::processEvents();
        const QImage imagem = abas->currentWidget()->grab().toImage();
        l << QStringLiteral("página %1\t%2x%3 %4")
                 .arg(i)
                 .arg(imagem.width())
                 .arg(imagem.height())
                 .arg(qHashBits(imagem.constBits(), static_cast<size_t>(imagem.sizeInBytes())));
    }
    abas->setCurrentIndex(0);
    QCoreApplication::processEvents();
    l << linhasControles();
    l << QStringLiteral("modificado\t%1").arg(modificado());
    for (const char* n : {"MNI_Desfazer", "MNI_Refazer"})
        l << QString::fromLatin1(n) + QStringLiteral("\t%1\t%2")
                                          .arg(acao(QString::fromLatin1(n))->isEnabled())
                                          .arg(acao(QString::fromLatin1(n))->text());
    for (QWidget* w : app().principal->findChildren<QWidget*>()) {
        const QString n = w->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_"))) continue;
        const QString visto = w->testAttribute(Qt::WA_WState_ExplicitShowHide)
                                  ? (w->isHidden() ? QStringLiteral("oculto") : QStringLiteral("mostrado"))
                                  : QStringLiteral("-");
        l << n + QStringLiteral("\t%1\t%2\t%3\t%4")
                     .arg(w->isEnabled())
                     .arg(visto, w->styleSheet(), w->toolTip());
        if (auto* g = qobject_cast<StringGrid*>(w))
            for (int r = 0; r < g->linhas(); ++r)
                for (int c = 0; c < g->colunas(); ++c) {
                    const EstiloCelula e = g->estiloDe(c, r);
                    l << n + QStringLiteral("[%1,%2] estilo\t%3 %4 %5")
                                 .arg(c)
                                 .arg(r)
                                 .arg(cor(e.fundo), cor(e.texto))
                                 .arg(e.negrito);
                }
        if (auto* v = qobject_cast<QChartView*>(w))
            for (QAbstractAxis* eixo : v->chart()->axes())
                if (auto* va = qobject_cast<QValueAxis*>(eixo))
                    l << n + QStringLiteral(" eixo %1\t%2 %3 %4")
                                 .arg(va->titleText())
                                 .arg(va->min())
                                 .arg(va->max())
                                 .arg(va->tickCount());
        if (auto* cb = qobject_cast<QComboBox*>(w)) {
            QStringList itens;
            for (int i = 0; i < cb->count(); ++i) itens << cb->itemText(i);
            l << n + QStringLiteral(" itens\t") + itens.join(QLatin1Char('|'));
        }
        if (auto* lb = qobject_cast<QLabel*>(w); lb && !lb->pixmap().isNull())
            l << n + QStringLiteral(" figura\t%1x%2").arg(lb->pixmap().width()).arg(lb->pixmap().height());
    }
    l.sort();
    return l;
}

QString diferencas(const QStringList& a, const QStringList& b) {
    // At most six of each side.
    QStringList d;
    for (const QString& l : a)
        if (!b.contains(l) && d.size() < 6) d << QStringLiteral("< ") + l;
    const qsizetype n = d.size();
    for (const QString& l : b)
        if (!a.contains(l) && d.size() < n + 6) d << QStringLiteral("> ") + l;
    return d.join(QLatin1Char('\n'));
}

enum class Roteiro { Abrir, AbrirCalcularTudo, AbrirDesfazer, AbrirSalvar, AbrirNovo, AbrirProjetar };

// The scenario run before any page is asked for; what it saved, line by line.
QStringList rodarRoteiro(Roteiro r, const QString& arquivo) {
    QStringList salvo;
    switch (r) {
        case Roteiro::Abrir:
            abrirProjeto(arquivo);
            break;
        case Roteiro::AbrirCalcularTudo:
        case Roteiro::AbrirDesfazer:
            if (!abrirProjeto(arquivo)) qFatal("não abriu: %s", qPrintable(arquivo));
            // A field of the first page typed over, then the whole chain from the menu.
            edit(QStringLiteral("EDB_vao"))->setText(QStringLiteral("13.5"));
            concluirAlteracao();
            if (r == Roteiro::AbrirDesfazer) {
                acao(QStringLiteral("MNI_Desfazer"))->trigger();
            } else {
                MNI_CalcularTudoClick();
            }
            break;
        case Roteiro::AbrirSalvar: {
            // The menu's open (the unmodified project, the history), then a save: every value
            // the file holds is read off the controls.
            abrirDocumento(arquivo);
            QTemporaryDir dir;
            const QString destino = dir.filePath(QStringLiteral("salvo.vnt"));
            salvarProjeto(destino);
            QFile f(destino);
            if (f.open(QIODevice::ReadOnly)) salvo = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            break;
        }
        case Roteiro::AbrirNovo:
            abrirDocumento(arquivo);
            MMI_NovoClick();
            break;
        case Roteiro::AbrirProjetar: {
            // The strand designer's best layout applied.
            abrirDocumento(arquivo);
            acao(QStringLiteral("MNI_ProjetarArmadura"))->trigger();
            QString erro;
            for (const char* b : {"FRM_Projetar.BTN_Projetar", "FRM_Projetar.BTN_Aplicar"})
                if (!aplicarClick(QString::fromLatin1(b), &erro)) qFatal("%s", qPrintable(erro));
            break;
        }
    }
    QCoreApplication::processEvents();
    return salvo;
}

}  // namespace

class PaginasTest : public QObject {
    Q_OBJECT
   private slots:
    void cleanupTestCase() { destruirJanelas(); }

    // Without a project: the program starts with the first page only, and its blank project
    // (the defaults of a new project written on later pages) is not modified.
    void startingBuildsOnlyTheFirstPage() {
        iniciarCom(Paginas::SobDemanda);
        aplicarPadroesProjetoNovo();
        QCoreApplication::processEvents();
        QVERIFY(app().principal->temPaginasPendentes());
        QVERIFY(!modificado());
        const QStringList antes = modelo();
        const QStringList sob = tela();
        QVERIFY(!app().principal->temPaginasPendentes());
        QVERIFY(!modificado());

        iniciarCom(Paginas::Todas);
        aplicarPadroesProjetoNovo();
        QCoreApplication::processEvents();
        QVERIFY2(antes == modelo(), qPrintable(diferencas(antes, modelo())));
        const QStringList todas = tela();
        QVERIFY2(sob == todas, qPrintable(diferencas(sob, todas)));
    }

    // A control of a later page asked for by name builds the pages, with the model's texts.
    void askingForAControlBuildsItsPage() {
        iniciarCom(Paginas::SobDemanda);
        app().modelo.tela.Escrever("EDB_PMUmidade", "55");
        QCOMPARE(edit(QStringLiteral("EDB_PMUmidade"))->text(), QStringLiteral("55"));
        QVERIFY(!app().principal->temPaginasPendentes());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, objeto(QStringLiteral("EDB_NaoExiste")));
    }

    void laterPagesShowWhatAllPagesShow_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("roteiro");
        QStringList projetos;
        for (const QString& pasta :
             {QStringLiteral(VANTORA_EXEMPLOS), QStringLiteral(VANTORA_EXEMPLOS "/../tests/data")})
            for (const QString& n : QDir(pasta).entryList({QStringLiteral("*.vnt")}, QDir::Files, QDir::Name))
                projetos << pasta + QLatin1Char('/') + n;
        for (const QString& p : projetos)
            QTest::newRow(qPrintable(QFileInfo(p).fileName())) << p << static_cast<int>(Roteiro::Abrir);
        const QString exemplo = QStringLiteral(VANTORA_EXEMPLOS "/viga_i_composta.vnt");
        QTest::newRow("typed over, Calcular tudo") << exemplo << static_cast<int>(Roteiro::AbrirCalcularTudo);
        QTest::newRow("typed over, undone") << exemplo << static_cast<int>(Roteiro::AbrirDesfazer);
        QTest::newRow("opened, saved") << exemplo << static_cast<int>(Roteiro::AbrirSalvar);
        QTest::newRow("opened, Novo") << exemplo << static_cast<int>(Roteiro::AbrirNovo);
        QTest::newRow("opened, designed") << QStringLiteral(VANTORA_EXEMPLOS "/viga_retangular.vnt")
                                          << static_cast<int>(Roteiro::AbrirProjetar);
    }

    void laterPagesShowWhatAllPagesShow() {
        QFETCH(QString, arquivo);
        QFETCH(int, roteiro);
        iniciarCom(Paginas::SobDemanda);
        const QStringList salvoSob = rodarRoteiro(static_cast<Roteiro>(roteiro), arquivo);
        if (static_cast<Roteiro>(roteiro) == Roteiro::AbrirNovo)
            QVERIFY(app().principal->temPaginasPendentes());
        const QStringList mensagensSob = mensagensGravadas();
        const QStringList modeloSob = modelo();
        const QStringList sob = tela();

        iniciarCom(Paginas::Todas);
        const QStringList salvoTodas = rodarRoteiro(static_cast<Roteiro>(roteiro), arquivo);
        QCOMPARE(salvoSob, salvoTodas);
        if (static_cast<Roteiro>(roteiro) == Roteiro::AbrirSalvar) QVERIFY(salvoTodas.size() > 100);
        QCOMPARE(mensagensSob, mensagensGravadas());
        const QStringList modeloTodas = modelo();
        QVERIFY2(modeloSob == modeloTodas, qPrintable(diferencas(modeloSob, modeloTodas)));
        const QStringList todas = tela();
        QVERIFY2(sob == todas, qPrintable(diferencas(sob, todas)));
    }
};

QTEST_MAIN(PaginasTest)
#include "paginas_test.moc"
