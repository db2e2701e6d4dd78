// Starting from a model: every model the program offers opens as a new untitled project with no
// message and every step current; a project saved as the user's model is offered next time and
// keeps its own name; a name that is no file name is refused.
#include "projectfile/modelos.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "app/app.h"
#include "app/desfazer.h"
#include "app/documento.h"
#include "app/dump.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "cadeia/passos.h"
#include "projectfile/inicio.h"
#include "projectfile/menu_arquivo.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

class ModelosTest : public QObject {
    Q_OBJECT
    QTemporaryDir dados_;

   private slots:
    void initTestCase() {
        // The user's models go to a scratch data folder.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dados_.path()));
    }
    void init() {
        iniciar();
        limparMensagens();
    }

    void everyModelOpensAsANewProjectWithEveryStepCurrent() {
        const QList<Modelo> ms = modelosDisponiveis() + exemplosDisponiveis();
        QVERIFY(modelosDisponiveis().size() >= 5);
        QCOMPARE(exemplosDisponiveis().size(), 4);
        for (const Modelo& m : ms) {
            QVERIFY(!m.doUsuario);
            QVERIFY2(abrirModelo(m.caminho), qPrintable(m.caminho));
            QVERIFY2(mensagensGravadas().isEmpty(),
                     qPrintable(m.nome + ": " + mensagensGravadas().join(' ')));
            QVERIFY(app().arquivoAtual.isEmpty());
            QCOMPARE(tituloExibido(), QStringLiteral("Sem título — Vantora"));
            for (Passo p : kCadeia)
                QVERIFY2(EstadoDoPasso(app().modelo, p) == EstadoExibido::Atualizado,
                         qPrintable(m.nome + ": " + QString::fromUtf8(NomePasso(p))));
        }
    }

    // The standard sections are designs a plant would sell: every check passes as shipped.
    void everyStandardSectionPassesEveryCheck() {
        for (const Modelo& m : modelosDisponiveis()) {
            QVERIFY(abrirModelo(m.caminho));
            atualizarResumo();
            StringGrid* resumo = grid(QStringLiteral("SGR_Resumo"));
            QVERIFY(resumo->linhas() > 13);
            for (int r = 1; r < resumo->linhas(); ++r)
                QVERIFY2(resumo->cell(4, r) == QStringLiteral("OK"),
                         qPrintable(m.nome + QStringLiteral(": ") + resumo->cell(0, r)));
        }
    }

    // The start page: one click on a model or an example opens it as a new untitled project, on a
    // recent file opens that file; a blank project closes the page.
    void startPageOpensWithOneClick() {
        QTemporaryDir dir;
        const QString recente = dir.filePath(QStringLiteral("minha viga.vnt"));
        QVERIFY(QFile::copy(exemplosDisponiveis().front().caminho, recente));
        lembrarRecente(recente);
        QPointer<FRM_Inicio> p = mostrarPaginaInicial();
        QString erro;
        QVERIFY2(aplicarClick(QStringLiteral("FRM_Inicio.LBX_Modelos[0]"), &erro), qPrintable(erro));
        QVERIFY(app().arquivoAtual.isEmpty());
        QVERIFY(!modificado());
        QVERIFY(mensagensGravadas().isEmpty());
        for (Passo passo : kCadeia) QVERIFY(EstadoDoPasso(app().modelo, passo) == EstadoExibido::Atualizado);
        QVERIFY(p.isNull() || !p->isVisible());

        mostrarPaginaInicial();
        QVERIFY2(aplicarClick(QStringLiteral("FRM_Inicio.LBX_Exemplos[1]"), &erro), qPrintable(erro));
        QVERIFY(app().arquivoAtual.isEmpty());
        QCOMPARE(app().modelo.tipoSecao, 2);  // viga_i_composta

        mostrarPaginaInicial();
        QCOMPARE(lista(QStringLiteral("FRM_Inicio.LBX_Recentes"))->item(0)->text(),
                 QStringLiteral("minha viga.vnt"));
        QVERIFY2(aplicarClick(QStringLiteral("FRM_Inicio.LBX_Recentes[0]"), &erro), qPrintable(erro));
        QCOMPARE(QFileInfo(app().arquivoAtual).fileName(), QStringLiteral("minha viga.vnt"));
    }

    // The program closing with the start page built (started without a file): every window goes
    // once (the page went with the main window, its parent, and was then deleted again).
    void closingWithTheStartPageBuilt() {
        QPointer<FRM_Inicio> p = mostrarPaginaInicial();
        QVERIFY(!p.isNull());
        destruirJanelas();
        QVERIFY(p.isNull());
        QVERIFY(app().principal == nullptr);
        iniciar();
    }

    // "Novo" gives a blank project with the usual defaults, unmodified and with nothing to undo;
    // the start-up texts of the headless start stay what they were.
    void novoFillsTheDefaultsOfABlankProject() {
        QCOMPARE(combo(QStringLiteral("CBB_CAA"))->currentText(), QStringLiteral("I"));
        QVERIFY(edit(QStringLiteral("EDB_psi1"))->text().isEmpty());
        app().principal->findChild<QAction*>(QStringLiteral("MMI_Novo"))->trigger();
        QCOMPARE(combo(QStringLiteral("CBB_CAA"))->currentText(), QStringLiteral("II"));
        QCOMPARE(edit(QStringLiteral("EDB_psi1"))->text(), QStringLiteral("0.6"));
        QCOMPARE(edit(QStringLiteral("EDB_psi2"))->text(), QStringLiteral("0.4"));
        QCOMPARE(edit(QStringLiteral("EDB_PMUmidade"))->text(), QStringLiteral("70"));
        QCOMPARE(edit(QStringLiteral("EDB_ILTMedia"))->text(), QStringLiteral("20"));
        QVERIFY(edit(QStringLiteral("EDB_vao"))->text().isEmpty());
        QVERIFY(!modificado());
        QVERIFY(textoDesfazer().isEmpty());
    }

    void savedModelIsOfferedAndTheProjectKeepsItsName() {
        const QList<Modelo> ms = modelosDisponiveis();
        QVERIFY(abrirModelo(ms.front().caminho));
        QVERIFY(salvarComoModelo(QStringLiteral("Minha viga 12 m")));
        QVERIFY(QFileInfo::exists(pastaModelosUsuario() + QStringLiteral("/Minha viga 12 m.vnt")));
        QVERIFY(app().arquivoAtual.isEmpty());
        const QList<Modelo> depois = modelosDisponiveis();
        QCOMPARE(depois.size(), ms.size() + 1);
        QCOMPARE(depois.back().nome, QStringLiteral("Minha viga 12 m"));
        QVERIFY(depois.back().doUsuario);
        limparMensagens();
        QVERIFY(!salvarComoModelo(QStringLiteral("../fora")));
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(!QFileInfo::exists(pastaModelosUsuario() + QStringLiteral("/../fora.vnt")));
    }
};

QTEST_MAIN(ModelosTest)
#include "modelos_test.moc"
