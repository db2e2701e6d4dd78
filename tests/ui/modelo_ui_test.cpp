// The windows as a view of the model: the core's start-up texts are the windows' start-up
// texts, and a step's writes land on the controls of the same names.
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/ponte.h"
#include "app/resumo.h"
#include "app/stringgrid.h"
#include "projectfile/arquivo.h"
#include "projeto/inicial.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

class ModeloUiTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { iniciar(); }

    // Drift guard: scripts/gerar_tela_inicial.py regenerates the core table after a
    // change of a control's start-up text.
    void startupTextsOfTheCoreAreThoseOfTheWindows() {
        tModelo m;
        carregarTela(m);
        const auto& inicial = TextosIniciais();
        for (const auto& [nome, texto] : m.tela.textos) {
            if (nome.find('#') != std::string::npos) continue;  // layer captions
            auto it = inicial.find(nome);
            QVERIFY2(it != inicial.end(), nome.c_str());
            QCOMPARE(QString::fromStdString(it->second), QString::fromStdString(texto));
        }
        for (const auto& [nome, texto] : inicial) QVERIFY2(m.tela.textos.count(nome), nome.c_str());
    }

    void writtenTextsReachTheirControlsAndMessagesFollowInOrder() {
        const bool ok = rodar(Passo::PreDimensionamento, [](tModelo& m) {
            m.tela.Escrever("EDB_vao", "12.5");
            m.tela.EscreverCelula("SGR_Dimens", 3, 1, "4.94");
            m.tela.EscreverMemo("MMO_RProtensao", {"linha 1", "linha 2"});
            m.tela.Mensagem("primeira");
            m.tela.Mensagem("segunda");
            return false;
        });
        QVERIFY(!ok);
        QCOMPARE(edit("EDB_vao")->text(), QStringLiteral("12.5"));
        QCOMPARE(grid("SGR_Dimens")->cell(3, 1), QStringLiteral("4.94"));
        QCOMPARE(memo("MMO_RProtensao")->toPlainText(), QStringLiteral("linha 1\nlinha 2"));
        QCOMPARE(mensagensGravadas(), (QStringList{"MSG\tprimeira", "MSG\tsegunda"}));
        QCOMPARE(app().modelo.estados[static_cast<size_t>(Passo::PreDimensionamento)].situacao,
                 SituacaoPasso::Parou);
    }

    // What a step wrote before a fault stays on screen, and the error still reaches the wrapper.
    void writesBeforeAnErrorStayAndTheErrorIsRethrown() {
        edit("EDB_fck")->setText(QStringLiteral("abc"));
        bool lancou = false;
        try {
            rodar(Passo::PreDimensionamento, [](tModelo& m) {
                m.tela.Escrever("EDB_vao", "7");
                m.tela.Num("EDB_fck");
                return true;
            });
        } catch (const ConversionError&) {
            lancou = true;
        }
        QVERIFY(lancou);
        QCOMPARE(edit("EDB_vao")->text(), QStringLiteral("7"));
        const tEstadoPasso& e = app().modelo.estados[static_cast<size_t>(Passo::PreDimensionamento)];
        QCOMPARE(e.situacao, SituacaoPasso::Falhou);
        QCOMPARE(e.entradas.count("EDB_fck"), size_t(1));
    }

    // Opening: every step current. A changed span makes them out of date, with the tab's
    // banner and greyed results; "Calcular tudo" makes them current again.
    void staleResultsAreSaidUntilCalcularTudo() {
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/viga_i_composta.vnt")));
        const auto etapas = [] {
            atualizarResumo();
            QStringList l;
            for (int r = 1; r <= 7; ++r) l << grid(QStringLiteral("SGR_Etapas"))->cell(1, r);
            return l;
        };
        QCOMPARE(etapas(), QStringList(7, QStringLiteral("Atualizado")));
        auto* aviso = widget(QStringLiteral("TBS_Verificacao"))
                          ->findChild<QLabel*>(QStringLiteral("AVS_TBS_Verificacao"));
        QVERIFY(aviso && aviso->isHidden());
        edit("EDB_vao")->setText(QStringLiteral("24"));
        QCOMPARE(etapas(), QStringList(7, QStringLiteral("Desatualizado")));
        QVERIFY(!aviso->isHidden());
        QVERIFY(!grid(QStringLiteral("SGR_Dimens"))->styleSheet().isEmpty());
        limparMensagens();
        acao("MNI_CalcularTudo")->trigger();
        QCOMPARE(etapas(), QStringList(7, QStringLiteral("Atualizado")));
        QVERIFY(aviso->isHidden());
        QVERIFY(grid(QStringLiteral("SGR_Dimens"))->styleSheet().isEmpty());
        QCOMPARE(label("LBL_RDS5")->text(), QStringLiteral("(12.0m)"));
        QVERIFY(mensagensGravadas().filter(QStringLiteral("ERROR")).isEmpty());
    }

    // A value typed over a computed one is shown apart, with the computed value in its tooltip,
    // and "Calcular tudo" keeps it.
    void typedOverValuesAreShownApartAndKept() {
        QVERIFY(abrirProjeto(QStringLiteral(VANTORA_EXEMPLOS "/viga_retangular.vnt")));
        atualizarResumo();
        QLineEdit* e = edit("EDB_PTDifI5");
        const QString calculado = e->text();
        QVERIFY(e->styleSheet().isEmpty());
        e->setText(QStringLiteral("40.0"));
        atualizarResumo();
        QVERIFY(!e->styleSheet().isEmpty());
        QVERIFY(e->toolTip().contains(calculado));
        acao("MNI_CalcularTudo")->trigger();
        QCOMPARE(e->text(), QStringLiteral("40.0"));
        QVERIFY(!e->styleSheet().isEmpty());
        e->setText(calculado);
        atualizarResumo();
        QVERIFY(e->styleSheet().isEmpty());
    }
};

QTEST_MAIN(ModeloUiTest)
#include "modelo_ui_test.moc"
