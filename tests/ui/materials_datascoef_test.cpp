// The load-ages dialog: opening, activation, the two calculations, Ok, Cancel and Default.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/handlers.h"
#include "materials/campos.h"
#include "materials/materiais.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

QLineEdit* campo(const char* nome) {
    return edit(QStringLiteral("FRM_DatasCoef.") + QLatin1String(nome));
}
QString texto(const char* nome) {
    return campo(nome)->text();
}
// By the registry's field: its qualified name finds the edit.
QString texto(Campo c) {
    return edit(QString::fromUtf8(NomeCampo(c)))->text();
}
void clicar(const char* nome) {
    button(QStringLiteral("FRM_DatasCoef.") + QLatin1String(nome))->click();
}

// Committed values come from the dialog's texts: equal to the shown number within 1e-9.
bool igual(Real v, double esperado) {
    return qAbs(static_cast<double>(v) - esperado) < 1e-9;
}

// The worked example: f_ck 40, f_ck,j 25, precast "Rápido", a 30 MPa topping.
void abrirExemplo() {
    edit(QStringLiteral("EDB_fck"))->setText(QStringLiteral("40"));
    edit(QStringLiteral("EDB_fckj"))->setText(QStringLiteral("25"));
    edit(QStringLiteral("FRM_SComposta.EDB_fckCapa"))->setText(QStringLiteral("30"));
    button(QStringLiteral("BTN_DataCoef"))->click();
}

}  // namespace

class MaterialsDatasCoefTest : public QObject {
    Q_OBJECT
   private slots:
    // QtTest runs init before each test slot, so every test starts from the state iniciar() sets
    // up and not from what the previous test committed.
    void init() { iniciar(); }

    void captionsListsAndInitialTexts() {
        QWidget* d = app().datasCoef;
        QCOMPARE(d->windowTitle(), QStringLiteral("FRM_DatasCoef"));
        QStringList grupos;
        // Titles are gathered from every group box and only membership is checked, so extra groups
        // or a different order do not fail this test.
        for (auto* g : d->findChildren<QGroupBox*>()) grupos << g->title();
        for (const char* t : {"Coeficientes teóricos", "Coeficientes e datas", "Concreto Pré-Moldado",
                              "Concreto moldado In-loco"})
            QVERIFY2(grupos.contains(QString::fromUtf8(t)), t);
        QStringList rotulos;
        for (auto* l : d->findChildren<QLabel*>()) rotulos << l->text();
        // The age column is labelled once because both concretes share it, while each strength and
        // modulus label belongs to one block per concrete.
        QCOMPARE(rotulos.count(QStringLiteral("Data (Dias)")), 1);
        for (const char* t : {"Fck,j (MPa)", "Eci,j (MPa)", "Ecs,j (MPa)"})
            QCOMPARE(rotulos.count(QString::fromUtf8(t)), 2);  // precast and topping
        // Both cement lists offer the same three choices in the same order.
        for (const char* n : {"CBX_PMCimento", "CBX_ILCimento"}) {
            QComboBox* cb = combo(QStringLiteral("FRM_DatasCoef.") + QLatin1String(n));
            QCOMPARE(cb->count(), 3);
            QCOMPARE(cb->itemText(0), QStringLiteral("Lento"));
            QCOMPARE(cb->itemText(1), QStringLiteral("Normal"));
            QCOMPARE(cb->itemText(2), QStringLiteral("Rápido"));
        }
        // The two combos start on different choices, precast "Rápido" and cast-in-place "Normal".
        // The calculation tests rely on this, with exponent factor 0.2 on precast rows and 0.25 on
        // topping rows.
        QCOMPARE(combo(QStringLiteral("FRM_DatasCoef.CBX_PMCimento"))->currentText(),
                 QStringLiteral("Rápido"));
        QCOMPARE(combo(QStringLiteral("FRM_DatasCoef.CBX_ILCimento"))->currentText(),
                 QStringLiteral("Normal"));
        const struct {
            const char* nome;
            const char* texto;
        } botoes[] = {{"BTN_CalcFcj", "Cálc. Concreto"},
                      {"BTN_CalcEc", "Cálc. Módulo"},
                      {"BTN_DTOk", "Ok"},
                      {"BTN_DTCancel", "Cancel"},
                      {"BTN_DTDefault", "Default"}};
        for (const auto& b : botoes)
            QCOMPARE(button(QStringLiteral("FRM_DatasCoef.") + QLatin1String(b.nome))->text(),
                     QString::fromUtf8(b.texto));
        // These are the default ages in days before any commit. Accidental and loss rows share 75,
        // while prestress and the precast piece both start at 1.
        const char* idades[][2] = {{"EDB_DProt", "1"},  {"EDB_DPP", "1"},      {"EDB_DLaje", "15"},
                                   {"EDB_DCapa", "30"}, {"EDB_DParede", "45"}, {"EDB_DRevest", "60"},
                                   {"EDB_DAcid", "75"}, {"EDB_DPerda", "75"}};
        for (const auto& i : idades) QCOMPARE(texto(i[0]), QString::fromLatin1(i[1]));
        QCOMPARE(texto("EDB_MAcid"), QStringLiteral("1.4"));
        QCOMPARE(texto("EDB_DEcsPerda1"), QStringLiteral("0"));
        // exactly the three copied strengths are disabled; 47 edits in all
        QStringList desabilitados;
        int edits = 0;
        for (auto* e : d->findChildren<QLineEdit*>()) {
            // An editable QComboBox owns a QLineEdit child. Skipping line edits whose parent is a
            // combo keeps such children out of the count of 47.
            if (qobject_cast<QComboBox*>(e->parentWidget())) continue;
            ++edits;
            if (!e->isEnabled()) desabilitados << e->objectName();
        }
        // Sorting makes the comparison independent of the order findChildren returns.
        desabilitados.sort();
        QCOMPARE(desabilitados, (QStringList{"EDB_DfcPP", "EDB_DfcPerda", "EDB_DfcPerda1"}));
        QCOMPARE(edits, 47);
    }

    void openingCopiesTheStrengthsAndReloadsTheCommittedValues() {
        // These texts are typed before opening and are overwritten by it. Opening reloads every
        // field from the committed state, so EDB_MPP goes back to 1.4 and EDB_DEciLaje to 0, while
        // EDB_DLaje shows the committed 14 instead of its default 15.
        campo("EDB_MPP")->setText(QStringLiteral("9"));
        campo("EDB_DEciLaje")->setText(QStringLiteral("123"));
        app().st.Datas.DLaje = 14;
        abrirExemplo();
        QVERIFY(app().datasCoef->aberto());
        QCOMPARE(texto("EDB_DfcPP"), QStringLiteral("25"));
        QCOMPARE(texto("EDB_DfcPerda"), QStringLiteral("40"));
        QCOMPARE(texto("EDB_DfcPerda1"), QStringLiteral("30"));
        QCOMPARE(texto("EDB_MPP"), QStringLiteral("1.4"));
        QCOMPARE(texto("EDB_DEciLaje"), QStringLiteral("0"));
        QCOMPARE(texto("EDB_DLaje"), QStringLiteral("14"));
    }

    void workedExampleCalculationsAndOk() {
        abrirExemplo();
        clicar("BTN_CalcFcj");
        // Worked: √(28/15)≈1.3663, so the exponent is 0.2·(−0.3663)≈−0.0733, the factor is ≈0.929
        // and 40·0.929≈37.17, shown with one decimal.
        QCOMPARE(texto("EDB_DfcLaje"), QStringLiteral("37.2"));  // 40·exp(0.2·(1 − √(28/15)))
        // Ages of 28 days or more show the full 40.0. The formula at 30 days would give
        // 40·exp(0.2·(1−√(28/30)))≈40.27, so these rows show the strength itself and not the
        // formula's value.
        for (const char* n : {"EDB_DfcCapa", "EDB_DfcParede", "EDB_DfcRevest", "EDB_DfcAcid"})
            QCOMPARE(texto(n), QStringLiteral("40.0"));
        // topping cast at 30 days: the walls at 45 days see a 15-day topping ("Normal")
        QCOMPARE(texto("EDB_DfcParede1"), QStringLiteral("27.4"));  // 30·exp(0.25·(1 − √(28/15)))
        // The Revest row at 60 days sees a 30-day-old topping, which is past 28 days, so it shows
        // the full 30.0.
        QCOMPARE(texto("EDB_DfcRevest1"), QStringLiteral("30.0"));
        QCOMPARE(texto("EDB_DfcPP"), QStringLiteral("25"));  // given, not computed
        clicar("BTN_CalcEc");
        // Worked: √(25/40)≈0.7906 times 5600·√40≈35417.5 gives 28000.
        QCOMPARE(texto("EDB_DEciPP"), QStringLiteral("28000"));     // (25/40)^0.5·5600·√40
        QCOMPARE(texto("EDB_DEcsPP"), QStringLiteral("25200"));     // αi = 0.9
        // 5600·√37.2≈5600·6.0992≈34155. The unrounded 37.17 would give about 34142, so the modulus
        // step reads strengths from the shown texts.
        QCOMPARE(texto("EDB_DEciLaje"), QStringLiteral("34155"));   // from the shown 37.2
        QCOMPARE(texto("EDB_DEciPerda"), QStringLiteral("35418"));  // 5600·√40 = 35417.51
        QCOMPARE(texto("EDB_DEcsPerda"), QStringLiteral("31876"));
        QCOMPARE(texto("EDB_DEciParede1"), QStringLiteral("29313"));  // √(27.4/30)·5600·√30
        QCOMPARE(texto("EDB_DEciPerda1"), QStringLiteral("30672"));
        // 26838 is 0.875 of 5600·√30≈30672.5, so the factor applied to the 30 MPa topping is
        // 0.875, not the 0.9 of the 40 MPa rows (31876≈0.9·35417.5).
        QCOMPARE(texto("EDB_DEcsPerda1"), QStringLiteral("26838"));
        // Both calculations on the worked example record no message.
        QVERIFY(mensagensGravadas().isEmpty());

        campo("EDB_MAcid")->setText(QString());  // an empty field commits 0
        clicar("BTN_DTOk");
        QVERIFY(!app().datasCoef->aberto());
        const tDatasCoef& d = app().st.Datas;
        QVERIFY(igual(d.DEciPP, 28000.0));
        QVERIFY(igual(d.DfcLaje, 37.2));
        QVERIFY(igual(d.DfcPP, 25.0));
        QVERIFY(igual(d.DfcPerda1, 30.0));
        QVERIFY(igual(d.DEciPerda, 35418.0));
        QVERIFY(igual(d.MAcid, 0.0));
        // DLaje commits 15, parsed from its default text.
        QCOMPARE(d.DLaje, 15);
        button(QStringLiteral("BTN_DataCoef"))->click();
        QCOMPARE(texto("EDB_DfcLaje"), QStringLiteral("37.2"));  // shortest form on reload
        // The calculation wrote "40.0", but after the commit and reopening the stored 40 comes
        // back as "40".
        QCOMPARE(texto("EDB_DfcCapa"), QStringLiteral("40"));
        QCOMPARE(texto("EDB_MAcid"), QStringLiteral("0"));
    }

    void aggregateCoefficientOfTheDesignParameters() {
        // The design-parameter αE is set before the dialog is opened and the moduli are
        // calculated.
        app().st.Parametros.EDAlfaE = 1.2L;
        abrirExemplo();
        clicar("BTN_CalcEc");
        QCOMPARE(texto("EDB_DEciPerda"), QStringLiteral("42501"));  // 1.2·35417.51
    }

    void cancelAfterACalculationKeepsTheCommittedValues() {
        abrirExemplo();
        clicar("BTN_CalcFcj");
        clicar("BTN_CalcEc");
        campo("EDB_DLaje")->setText(QStringLiteral("20"));
        clicar("BTN_DTCancel");
        QVERIFY(!app().datasCoef->aberto());
        // Cancel commits nothing. The calculated 28000, the edited age 20 and even the copied
        // strength 25 leave the committed values at 0, 15 and 0.
        QVERIFY(igual(app().st.Datas.DEciPP, 0.0));
        QCOMPARE(app().st.Datas.DLaje, 15);
        QVERIFY(igual(app().st.Datas.DfcPP, 0.0));
        QCOMPARE(texto("EDB_DEciPP"), QStringLiteral("28000"));  // texts stay until reopened
        button(QStringLiteral("BTN_DataCoef"))->click();
        QCOMPARE(texto("EDB_DEciPP"), QStringLiteral("0"));
        QCOMPARE(texto("EDB_DLaje"), QStringLiteral("15"));
    }

    void badTextOnOkCommitsNothingAndKeepsTheDialogOpen() {
        abrirExemplo();
        clicar("BTN_CalcFcj");
        clicar("BTN_CalcEc");
        campo("EDB_DEcsAcid1")->setText(QStringLiteral("abc"));  // pasted: no key check ran
        campo("EDB_DPerda")->setText(QStringLiteral("75.5"));    // not a whole number of days
        // The two texts are both bad, yet only one ERROR message is recorded.
        clicar("BTN_DTOk");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas().first().startsWith(QStringLiteral("ERROR\t")));
        QVERIFY(app().datasCoef->aberto());
        QVERIFY(igual(app().st.Datas.DEciPP, 0.0));  // computed, but nothing is committed
        // The committed age stays 75, because "75.5" is refused as a count of days.
        QCOMPARE(app().st.Datas.DPerda, 75);
    }

    void defaultRestoresInitialTextsButNotTheCopiedStrengths() {
        abrirExemplo();
        clicar("BTN_CalcFcj");
        clicar("BTN_CalcEc");
        campo("EDB_MLaje")->setText(QStringLiteral("1.3"));
        campo("EDB_DAcid")->setText(QStringLiteral("90"));
        clicar("BTN_DTDefault");
        QVERIFY(app().datasCoef->aberto());
        // The registry drives this check. Every field not marked copiado must show its registry
        // initial text, so a field added to CamposDatasCoef is covered here as well.
        for (const tCampoData& c : CamposDatasCoef()) {
            if (c.copiado) continue;
            QCOMPARE(texto(c.campo), QString::fromUtf8(DadosCampo(c.campo).inicial));
        }
        // Default leaves the strengths copied at opening in place and does not reset them.
        QCOMPARE(texto("EDB_DfcPP"), QStringLiteral("25"));
        QCOMPARE(texto("EDB_DfcPerda"), QStringLiteral("40"));
        QCOMPARE(texto("EDB_DfcPerda1"), QStringLiteral("30"));
        // Default only rewrites texts; MLaje keeps its committed 1.4 although the text was changed
        // to 1.3.
        QVERIFY(igual(app().st.Datas.MLaje, 1.4));  // nothing committed
        QCOMPARE(app().st.Datas.DAcid, 75);
    }

    void toppingRowsNotAfterTheCastingShowOneMessageAndComputeNothing() {
        abrirExemplo();
        campo("EDB_DParede")->setText(QStringLiteral("20"));  // before the topping
        campo("EDB_DRevest")->setText(QStringLiteral("30"));  // on the casting day
        // These sentinel texts sit in topping fields of the rejected rows and show whether those
        // rows were written.
        campo("EDB_DfcParede1")->setText(QStringLiteral("11.1"));
        campo("EDB_DEciRevest1")->setText(QStringLiteral("222"));
        clicar("BTN_CalcFcj");
        const QString aviso = QStringLiteral(
            "MSG\tDatas inconsistentes: a capa é concretada aos 30 dias, mas as datas de Paredes e "
            "Revestimento não são posteriores a essa data. Corrija as datas; o concreto moldado in loco "
            "dessas linhas não foi calculado.");
        // One message names both rejected rows together, and it is an MSG notice, not an ERROR.
        QCOMPARE(mensagensGravadas(), QStringList{aviso});
        QCOMPARE(texto("EDB_DfcParede1"), QStringLiteral("11.1"));  // untouched
        // Acid at 75 days sees a 45-day-old topping, so the valid topping rows are still computed
        // in full.
        QCOMPARE(texto("EDB_DfcAcid1"), QStringLiteral("30.0"));    // 45-day topping
        // Worked, 20 days on "Rápido": √(28/20)≈1.1832, and 40·exp(0.2·(−0.1832))≈40·0.964≈38.6.
        QCOMPARE(texto("EDB_DfcParede"), QStringLiteral("38.6"));   // precast row still computed
        limparMensagens();
        campo("EDB_DRevest")->setText(QStringLiteral("60"));
        // Second round: Revest is moved to 60, while Perda at 25 and Parede still at 20 fall
        // before the topping casting.
        campo("EDB_DPerda")->setText(QStringLiteral("25"));
        campo("EDB_DEciPerda1")->setText(QStringLiteral("333"));
        clicar("BTN_CalcEc");
        QCOMPARE(
            mensagensGravadas(),
            QStringList{QStringLiteral("MSG\tDatas inconsistentes: a capa é concretada aos 30 dias, mas as "
                                       "datas de Paredes e Perda não são posteriores a essa data. Corrija "
                                       "as datas; o concreto moldado in loco dessas linhas não foi "
                                       "calculado.")});
        QCOMPARE(texto("EDB_DEciRevest1"), QStringLiteral("30672"));  // 30-day topping: 5600·√30
        QCOMPARE(texto("EDB_DEciPerda1"), QStringLiteral("333"));     // untouched
        QCOMPARE(texto("EDB_DEciParede1"), QStringLiteral("0"));      // untouched (as reloaded)
        limparMensagens();
        campo("EDB_DPerda")->setText(QStringLiteral("75"));
        campo("EDB_DParede")->setText(QStringLiteral("31"));  // one day after: strength 0, no message
        clicar("BTN_CalcFcj");
        // Only ages on or before the casting day trigger the message; 31 against 30 passes the
        // check.
        QVERIFY(mensagensGravadas().isEmpty());
        QCOMPARE(texto("EDB_DfcParede1"), QStringLiteral("0.0"));
    }

    // An age of zero used to end in a bare division by zero; it is now refused by name before
    // anything is computed.
    void precastAgeOfZeroIsRefusedByName() {
        abrirExemplo();
        campo("EDB_DLaje")->setText(QStringLiteral("0"));
        clicar("BTN_CalcFcj");
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral(
                     "MSG\tData (dias) de Laje em \"Datas e coeficientes\" deve ser maior que zero.")});
        // Nothing is computed, so Laje keeps the "0" reloaded at opening.
        QCOMPARE(texto("EDB_DfcLaje"), QStringLiteral("0"));
    }

    void ruleBOnTheEditableFields() {
        abrirExemplo();
        // These four fields span the multiplier, age, strength and topping modulus columns.
        for (const char* n : {"EDB_MPP", "EDB_DLaje", "EDB_DfcLaje", "EDB_DEcsPerda1"}) {
            limparMensagens();
            campo(n)->clear();
            // digitar types key by key, so the "-" goes through the key check that setText skips.
            digitar(campo(n), QStringLiteral("-"));
            QCOMPARE(texto(n), QString());
            QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\tAlgarismo inválido!")});
            limparMensagens();
            // Digits and the decimal point pass the check unchanged.
            digitar(campo(n), QStringLiteral("12.5"));
            QCOMPARE(texto(n), QStringLiteral("12.5"));
            QVERIFY(mensagensGravadas().isEmpty());
        }
    }

    void confirmingFromCode() {
        edit(QStringLiteral("EDB_fck"))->setText(QStringLiteral("40"));
        edit(QStringLiteral("EDB_fckj"))->setText(QStringLiteral("25"));
        campo("EDB_DLaje")->setText(QStringLiteral("99"));  // replaced by the activation's reload
        // Judging by the values below, this runs the opening's reload and strength copy, both
        // calculations and Ok. 28000 needs both strengths copied and the modulus step run.
        confirmarDatasCoef();
        const tDatasCoef& d = app().st.Datas;
        QVERIFY(igual(d.DEciPP, 28000.0));
        QVERIFY(igual(d.DEciPerda, 35418.0));
        QVERIFY(igual(d.DfcLaje, 37.2));
        QCOMPARE(d.DLaje, 15);
        // The dialog is never shown during this path.
        QVERIFY(!app().datasCoef->isVisible());
    }
};

QTEST_MAIN(MaterialsDatasCoefTest)
#include "materials_datascoef_test.moc"
