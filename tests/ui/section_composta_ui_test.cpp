// The composite-section dialog FRM_SComposta.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "app/app.h"
#include "app/controles.h"
#include "section/composta.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;

namespace {

// Builds the object name by putting the dialog prefix "FRM_SComposta." in front of the child name,
// so that edits of the dialog are told apart from edits of the main window that have the same
// name.
QLineEdit* campo(const char* n) {
    return edit(QStringLiteral("FRM_SComposta.") + QLatin1String(n));
}

// Fills the five edits in a fixed order. The tests below show the units: "12", "10" and "5" are
// stored as 0.12, 0.1 and 0.05, so the three thicknesses and the width are typed in cm and stored
// in m. The fck and Bf texts are stored as typed.
void preencher(const char* hLaje, const char* lLaje, const char* hCapa, const char* fck, const char* bf) {
    campo("EDB_hLaje")->setText(QString::fromLatin1(hLaje));
    campo("EDB_lLaje")->setText(QString::fromLatin1(lLaje));
    campo("EDB_hCapa")->setText(QString::fromLatin1(hCapa));
    campo("EDB_fckCapa")->setText(QString::fromLatin1(fck));
    campo("EDB_Bf")->setText(QString::fromLatin1(bf));
}

void clicar(const char* n) {
    button(QStringLiteral("FRM_SComposta.") + QLatin1String(n))->click();
}

}  // namespace

class SectionCompostaUiTest : public QObject {
    Q_OBJECT
   private slots:
    // Resets the application before every test, so each test starts with empty edits, a zeroed
    // ProjectState and the lateral beam selected.
    void init() { teste::iniciar(); }

    void startsWithTheLateralBeamAndItsPicture() {
        QVERIFY(radio(QStringLiteral("FRM_SComposta.RBT_VLateral"))->isChecked());
        const QImage lateral = label(QStringLiteral("FRM_SComposta.IMG_SComposta"))->pixmap().toImage();
        QVERIFY(!lateral.isNull());
        // The lateral picture is captured before the radio is clicked. The inequality then shows
        // that choosing the central beam swaps the picture.
        radio(QStringLiteral("FRM_SComposta.RBT_VCentral"))->click();
        QVERIFY(label(QStringLiteral("FRM_SComposta.IMG_SComposta"))->pixmap().toImage() != lateral);
        for (const char* n : {"EDB_hLaje", "EDB_lLaje", "EDB_hCapa", "EDB_fckCapa", "EDB_Bf"})
            QCOMPARE(campo(n)->text(), QString());
    }

    // The lateral beam stores TipoViga 1 and LLaje as typed: 10 cm becomes 0.1 m. The central beam
    // stores TipoViga 2 and twice that width: 10 cm becomes 0.2 m.
    void okStoresTheSixValues_data() {
        QTest::addColumn<bool>("central");
        QTest::addColumn<int>("tipoViga");
        QTest::addColumn<double>("lLaje");
        QTest::newRow("lateral") << false << 1 << 0.1;
        QTest::newRow("central: bearings on both sides") << true << 2 << 0.2;
    }
    void okStoresTheSixValues() {
        QFETCH(bool, central);
        QFETCH(int, tipoViga);
        QFETCH(double, lLaje);
        // The beam position is chosen before the dialog is opened, and OK is what reads it.
        radio(central ? QStringLiteral("FRM_SComposta.RBT_VCentral")
                      : QStringLiteral("FRM_SComposta.RBT_VLateral"))
            ->click();
        // The data button is disabled until the composite box is ticked, and clicking a disabled
        // button does nothing. The box must therefore be ticked before the dialog can be opened
        // through its button.
        check(QStringLiteral("CBX_Composta"))->setChecked(true);
        button(QStringLiteral("BTN_DadosSComposta"))->click();
        QVERIFY(app().composta->aberto());
        preencher("12", "10", "5", "30", "1.5");
        clicar("BTN_Ok");
        const ProjectState& st = app().st;
        QCOMPARE(st.TipoViga, tipoViga);
        // The cm-to-m conversion gives values that are not exact in binary, so these checks use a
        // tolerance. FckCapa and Bf are not converted and are compared exactly.
        QVERIFY(qAbs(double(st.LLaje) - lLaje) < 1e-15);
        QVERIFY(qAbs(double(st.HLaje) - 0.12) < 1e-15);
        QVERIFY(qAbs(double(st.HCapa) - 0.05) < 1e-15);
        QCOMPARE(st.FckCapa, 30.0L);
        QCOMPARE(st.Bf, 1.5L);
        QVERIFY(!app().composta->aberto());
    }

    // The first OK stores nonzero values. A zero result then shows that the second OK overwrote
    // them, not that they kept their reset values.
    void emptyEditsAreStoredAsZero() {
        preencher("12", "10", "5", "30", "1.5");
        clicar("BTN_Ok");
        preencher("", ",", "", "", "");
        clicar("BTN_Ok");
        const ProjectState& st = app().st;
        // A single sum checks all five fields at once. Each field was stored from an empty text or
        // a lone ",".
        QCOMPARE(st.HLaje + st.LLaje + st.HCapa + st.FckCapa + st.Bf, 0.0L);
    }

    // Cancel leaves ProjectState as the last OK stored it. It neither restores the edit texts nor
    // reverts the radio choice.
    void cancelKeepsTheStoredValuesAndTheTexts() {
        preencher("12", "10", "5", "30", "1.5");
        clicar("BTN_Ok");
        app().composta->abrirModal();
        preencher("20", "20", "20", "40", "3");
        radio(QStringLiteral("FRM_SComposta.RBT_VCentral"))->click();
        clicar("BTN_Cancel");
        QVERIFY(!app().composta->aberto());
        const ProjectState& st = app().st;
        // TipoViga is still 1 even though the central radio was clicked, because the beam position
        // reaches the state only on OK.
        QCOMPARE(st.TipoViga, 1);
        QVERIFY(qAbs(double(st.LLaje) - 0.1) < 1e-15);
        QCOMPARE(st.FckCapa, 30.0L);
        QCOMPARE(st.Bf, 1.5L);
        QCOMPARE(campo("EDB_hLaje")->text(), QStringLiteral("20"));
        QCOMPARE(campo("EDB_Bf")->text(), QStringLiteral("3"));
    }

    // Each edit is checked under rule B. A "-" is removed and one message is recorded, while
    // "12.5" stays and records nothing. The message log is cleared before each keystroke, so the
    // log holds only that keystroke's output.
    void keyUpRuleBOnEveryEdit() {
        for (const char* n : {"EDB_hLaje", "EDB_lLaje", "EDB_hCapa", "EDB_fckCapa", "EDB_Bf"}) {
            teste::limparMensagens();
            teste::digitar(campo(n), QStringLiteral("-"));
            QCOMPARE(campo(n)->text(), QString());
            QCOMPARE(teste::mensagensGravadas(), QStringList{QStringLiteral("MSG\tAlgarismo inválido!")});
            teste::limparMensagens();
            teste::digitar(campo(n), QStringLiteral("12.5"));
            QCOMPARE(campo(n)->text(), QStringLiteral("12.5"));
            QVERIFY(teste::mensagensGravadas().isEmpty());
        }
    }

    void aTextThatIsNotANumberStopsOkAndKeepsTheDialogOpen() {
        // Only a project file can put such a text here (no key-up test).
        app().composta->abrirModal();
        preencher("abc", "10", "5", "30", "1.5");
        teste::limparMensagens();
        clicar("BTN_Ok");
        QCOMPARE(teste::mensagensGravadas(),
                 QStringList{QStringLiteral(
                     "ERROR\th Laje (cm) em \"Seção composta\": \"abc\" não é um número válido.")});
        const ProjectState& st = app().st;
        // LLaje and HCapa come before HLaje and are stored; the rest is not.
        QVERIFY(qAbs(double(st.LLaje) - 0.1) < 1e-15);
        QVERIFY(qAbs(double(st.HCapa) - 0.05) < 1e-15);
        // HLaje was parsed first, failed, and was never stored, so it keeps its reset value of 0.
        // FckCapa comes later and is never reached, so it also stays 0.
        QCOMPARE(st.HLaje, 0.0L);
        QCOMPARE(st.FckCapa, 0.0L);
        QVERIFY(app().composta->aberto());
    }
};

QTEST_MAIN(SectionCompostaUiTest)
#include "section_composta_ui_test.moc"
