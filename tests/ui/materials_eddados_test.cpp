// The design-parameters dialog: captions, hints, activation, Ok in order, Cancel, Default,
// the key check and the live check box.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "materials/campos.h"
#include "materials/materiais.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

// Prefixes the short name with the dialog's name "FRM_EdDados." before the lookup.
QLineEdit* campo(const QString& nome) {
    return edit(QStringLiteral("FRM_EdDados.") + nome);
}
QLineEdit* campo(const char* nome) {
    return campo(QString::fromLatin1(nome));
}
// By the registry's field: its qualified name finds the edit.
QLineEdit* campo(Campo c) {
    return edit(QString::fromUtf8(NomeCampo(c)));
}
QString texto(const char* nome) {
    return campo(nome)->text();
}
void clicar(const char* nome) {
    button(QStringLiteral("FRM_EdDados.") + QLatin1String(nome))->click();
}
void abrir() {
    // Triggering the menu action is how these tests open the dialog; it is the activation that
    // reloads the texts.
    acao(QStringLiteral("MenuItem1"))->trigger();
}
QCheckBox* ajuste() {
    return check(QStringLiteral("FRM_EdDados.CBX_AjusteFlecha"));
}

// Every committed value as the dialog would show it.
QStringList comoTexto(const tParametros& p) {
    // Renders each registry parameter, in registry order, as "name=text" through TextoParametro.
    // Two parameter sets then compare as the dialog would show them, not by raw floating values.
    QStringList out;
    for (const tCampoParametro& c : CamposParametros())
        out << QString::fromUtf8(NomeCampo(c.campo)) + QLatin1Char('=') +
                   QString::fromStdString(TextoParametro(p, c));
    return out;
}

}  // namespace

class MaterialsEdDadosTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { iniciar(); }

    void captionGroupsLabelsAndButtons() {
        QWidget* d = app().edDados;
        QCOMPARE(d->windowTitle(), QStringLiteral("Edição de dados"));
        // Minimizing is offered and maximizing is not.
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        const struct {
            const char* nome;
            const char* titulo;
        } grupos[] = {{"GBX_TensaoLimite", "Limites de tensão"},  {"GBX_DTeoricos", "Dados teóricos"},
                      {"GBX_ArmAtiva", "Dados da cordoalha"},     {"GBX_CoefRugo", "Coef. de rugosidade"},
                      {"GBX_Relaxacao", "Relaxação da armadura"}, {"GBX_Fluencia", "Fluência"},
                      {"GBX_Flecha", "Flecha e fissura"}};
        for (const auto& g : grupos)
            QCOMPARE(controle<QGroupBox>(QStringLiteral("FRM_EdDados.") + QLatin1String(g.nome))->title(),
                     QString::fromUtf8(g.titulo));
        // The hint sits on the group box itself, not on its edits.
        QCOMPARE(controle<QGroupBox>(QStringLiteral("FRM_EdDados.GBX_TensaoLimite"))->toolTip(),
                 QStringLiteral("Parcela da resistência à tração e compressão que será considerado nas "
                                "verificações de tensão."));
        QStringList rotulos;
        for (auto* l : d->findChildren<QLabel*>()) rotulos << l->text();
        // Each caption is checked only for presence, not for position or uniqueness.
        for (const char* t : {"Tração em vazio:",
                              "Compressão em vazio:",
                              "Tração ELS-F:",
                              "Tração ELS-D:",
                              "Compressão em serviço:",
                              "Pré M.",
                              "In loco",
                              "αc:",
                              "λ:",
                              "γc:",
                              "γs:",
                              "x/d:",
                              "fpyd (MPa):",
                              "εyd (%):",
                              "fptd (MPa):",
                              "εu (%):",
                              "Ep (MPa):",
                              "Es (MPa):",
                              "Mín",
                              "Máx",
                              "ηs1:",
                              "Lento:",
                              "Normal:",
                              "Rápido:",
                              "φd:",
                              "αE:",
                              "α1:",
                              "α2:",
                              "γf:",
                              "Lim:"})
            QVERIFY2(rotulos.contains(QString::fromUtf8(t)), t);
        QCOMPARE(ajuste()->text(), QStringLiteral("Ajustar"));
        const struct {
            const char* nome;
            const char* texto;
        } botoes[] = {{"BTN_EDOk", "Ok"}, {"BTN_EDCan", "Cancelar"}, {"BTN_EDDef", "Default"}};
        for (const auto& b : botoes)
            QCOMPARE(button(QStringLiteral("FRM_EdDados.") + QLatin1String(b.nome))->text(),
                     QString::fromUtf8(b.texto));
        int edits = 0;
        for (auto* e : d->findChildren<QLineEdit*>())
            edits += e->objectName().startsWith(QLatin1String("EDB_"));
        QCOMPARE(edits, 51);
    }

    void hintsLineByLine() {
        QCOMPARE(campo("EDB_EDTFiss")->toolTip(),
                 QStringLiteral(
                     "Limite de tração para verificação\ndo Estado Limite de Formaçao\nde Fissuras (ELS-F)"));
        QCOMPARE(campo("EDB_EDSecaoForma2")->toolTip(),
                 QStringLiteral(
                     "Coeficiente dependente da forma da seção para\na seção composta.\nDe acordo com a "
                     "NBR 6118:2014:\n- 1,2 p/ seção \"T\" ou duplo \"T\";\n- 1,5 p/ seção retangular."));
        QCOMPARE(
            campo("EDB_PsiMil3")->toolTip(),
            QStringLiteral("Coeficiente psi 1000 para cada\nrelação. Padrão do programa:\naço de relaxação "
                           "baixa para \ncordoalhas"));
        QCOMPARE(
            campo("EDB_EDFptd")->toolTip(),
            QStringLiteral("Tensão de ruptura de cálculo do aço\nde protensão. Utilizado para definição do "
                           "diagrama\ntensão-deformação simplificado do aço ativo"));
        // The αE hint is counted by lines, split on '\n'.
        QCOMPARE(campo("EDB_EDAlfaE")->toolTip().split('\n').size(), 7);
        QCOMPARE(ajuste()->toolTip().split('\n').last(), QStringLiteral("e com 28 dias: Ecs,j / Ecs,28"));
        // the creep group shows no hints
        QVERIFY(campo("EDB_TInf")->toolTip().isEmpty());
        QVERIFY(campo("EDB_Fid")->toolTip().isEmpty());
        // Every other registry field must carry a hint, so a new field without one fails here.
        for (const tCampoParametro& c : CamposParametros())
            if (c.campo != Campo::FRM_EdDados_EDB_TInf && c.campo != Campo::FRM_EdDados_EDB_Fid)
                QVERIFY2(!campo(c.campo)->toolTip().isEmpty(), NomeCampo(c.campo));
    }

    void startUpTextsThenActivationInGeneralFormat() {
        QCOMPARE(texto("EDB_EDAlfaE"), QStringLiteral("1.0"));  // the form's own text
        QCOMPARE(texto("EDB_Alfa2"), QStringLiteral("2.0"));
        // The form's start-up text is "0", while Default later writes "0.0" into the same field.
        QCOMPARE(texto("EDB_BetaSMin"), QStringLiteral("0"));
        QVERIFY(ajuste()->isChecked());
        abrir();
        QVERIFY(app().edDados->aberto());
        // Activation rewrites the texts from committed values in their shortest form, so the
        // form's "1.0" and "2.0" become "1" and "2".
        QCOMPARE(texto("EDB_EDAlfaE"), QStringLiteral("1"));
        QCOMPARE(texto("EDB_Alfa2"), QStringLiteral("2"));
        QCOMPARE(texto("EDB_EDEp"), QStringLiteral("200000"));
        QCOMPARE(texto("EDB_TInf"), QStringLiteral("10000"));
        QCOMPARE(texto("EDB_S3"), QStringLiteral("0.2"));
        // committed 1 shows "1" on the next opening
        campo("EDB_EDAlfaE")->setText(QStringLiteral("1.00"));
        clicar("BTN_EDOk");
        QVERIFY(!app().edDados->aberto());
        abrir();
        QCOMPARE(texto("EDB_EDAlfaE"), QStringLiteral("1"));
    }

    void defaultThenCancelLeavesTheCommittedValues() {
        abrir();
        campo("EDB_Wk")->setText(QStringLiteral("0.3"));
        campo("EDB_TInf")->setText(QStringLiteral("5000"));
        clicar("BTN_EDOk");
        // A snapshot of the committed values after the first Ok, to compare with after Default and
        // Cancel.
        const QStringList depoisDoOk = comoTexto(app().st.Parametros);
        abrir();
        // Default changes only the texts and leaves the dialog open; the Cancel that follows
        // discards them.
        clicar("BTN_EDDef");
        QVERIFY(app().edDados->aberto());
        QCOMPARE(texto("EDB_Wk"), QStringLiteral("0.2"));
        QCOMPARE(texto("EDB_BetaSMin"), QStringLiteral("0.0"));
        clicar("BTN_EDCan");
        QVERIFY(!app().edDados->aberto());
        QCOMPARE(comoTexto(app().st.Parametros), depoisDoOk);
        abrir();
        QCOMPARE(texto("EDB_Wk"), QStringLiteral("0.3"));
        QCOMPARE(texto("EDB_TInf"), QStringLiteral("5000"));
    }

    void defaultThenOkCommitsExactlyTheDefaults() {
        abrir();
        // "7" goes into every registry field so that the first Ok commits a non-default value
        // everywhere.
        for (const tCampoParametro& c : CamposParametros()) campo(c.campo)->setText(QStringLiteral("7"));
        campo("EDB_EDxd")->setText(QStringLiteral("0.7"));  // x/d is at most 1
        ajuste()->setChecked(false);
        clicar("BTN_EDOk");
        // TInf counts whole days, so it is compared as an integer.
        QCOMPARE(app().st.Parametros.TInf, 7);
        QVERIFY(qAbs(static_cast<double>(app().st.Parametros.S[3]) - 7.0) < 1e-12);
        abrir();
        clicar("BTN_EDDef");
        QVERIFY(ajuste()->isChecked());
        clicar("BTN_EDOk");
        // After Default and Ok the whole committed set matches ParametrosPadrao in text form, so
        // Default restores every registry parameter.
        QCOMPARE(comoTexto(app().st.Parametros), comoTexto(ParametrosPadrao()));
    }

    void okStopsAtTheFirstBadTextInCommitOrder() {
        abrir();
        campo("EDB_EDxd")->setText(QStringLiteral("0.5"));  // before EDB_R1
        campo("EDB_R1")->clear();
        digitar(campo("EDB_R1"), QStringLiteral("-"));  // no key check: accepted
        QVERIFY(mensagensGravadas().isEmpty());
        campo("EDB_Fid")->setText(QStringLiteral("0.6"));       // after EDB_R1
        campo("EDB_EDLimFle")->setText(QStringLiteral("300"));  // last
        clicar("BTN_EDOk");
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("ERROR\t\"-\" não é um número válido.")});
        QVERIFY(app().edDados->aberto());
        const tParametros& p = app().st.Parametros;
        // The commit runs field by field in registry order. EDxd, which comes before R1, is
        // already committed as 0.5, while Fid and EDLimFle after R1 keep their 0.4 and 250
        // although their new texts were valid.
        QVERIFY(qAbs(static_cast<double>(p.EDxd) - 0.5) < 1e-12);  // committed
        QVERIFY(qAbs(static_cast<double>(p.R[1]) - 0.5) < 1e-12);  // kept
        QVERIFY(qAbs(static_cast<double>(p.Fid) - 0.4) < 1e-12);   // kept
        QVERIFY(qAbs(static_cast<double>(p.EDLimFle) - 250) < 1e-12);
    }

    void emptyCommaAndWholeDays() {
        abrir();
        // An empty text and a lone comma both commit 0 with no message.
        campo("EDB_EDTDesc")->setText(QString());
        campo("EDB_EDTFiss")->setText(QStringLiteral(","));
        campo("EDB_EDEs")->setText(QStringLiteral(","));
        clicar("BTN_EDOk");
        QVERIFY(mensagensGravadas().isEmpty());
        QCOMPARE(static_cast<double>(app().st.Parametros.EDTDesc), 0.0);
        QCOMPARE(static_cast<double>(app().st.Parametros.EDTFiss), 0.0);
        QCOMPARE(static_cast<double>(app().st.Parametros.EDEs), 0.0);
        abrir();
        // TInf accepts only whole days. "365.5" is refused with an ERROR, the committed 10000 is
        // kept and the dialog stays open.
        campo("EDB_TInf")->setText(QStringLiteral("365.5"));
        clicar("BTN_EDOk");
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral("ERROR\t\"365.5\" não é um número válido.")});
        QCOMPARE(app().st.Parametros.TInf, 10000);
        QVERIFY(app().edDados->aberto());
    }

    void keyCheckOnExactlyThe22Edits() {
        abrir();
        int comChave = 0;
        for (const tCampoParametro& c : CamposParametros()) {
            limparMensagens();
            QLineEdit* e = campo(c.campo);
            e->clear();
            digitar(e, QStringLiteral("-"));
            // c.chave marks the key-checked fields: they drop "-" and record an MSG. The others
            // accept any key and leave the check to Ok.
            if (c.chave) {
                ++comChave;
                QVERIFY2(e->text().isEmpty(), NomeCampo(c.campo));
                QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\tAlgarismo inválido!")});
            } else {
                QCOMPARE(e->text(), QStringLiteral("-"));
                QVERIFY2(mensagensGravadas().isEmpty(), NomeCampo(c.campo));
            }
        }
        // Exactly 22 registry fields carry the key check.
        QCOMPARE(comChave, 22);
        // "1,5": the comma is taken as the decimal point; a lone "," is accepted as it is
        limparMensagens();
        campo("EDB_EDGamaS")->clear();
        // The comma is turned into a point while typing, so "1,5" is stored as "1.5".
        digitar(campo("EDB_EDGamaS"), QStringLiteral("1,5"));
        QCOMPARE(texto("EDB_EDGamaS"), QStringLiteral("1.5"));
        QVERIFY(mensagensGravadas().isEmpty());
        limparMensagens();
        campo("EDB_Wk")->clear();
        digitar(campo("EDB_Wk"), QStringLiteral(","));
        // A lone comma stays as typed; emptyCommaAndWholeDays shows that Ok commits it as 0.
        QCOMPARE(texto("EDB_Wk"), QStringLiteral(","));
        QVERIFY(mensagensGravadas().isEmpty());
    }

    void adjustBoxIsLiveState() {
        abrir();
        // The check box is neither reloaded on activation nor reverted by Cancel; only Default
        // sets it back to checked.
        ajuste()->setChecked(false);
        clicar("BTN_EDCan");
        QVERIFY(!ajuste()->isChecked());  // survives Cancel
        abrir();
        QVERIFY(!ajuste()->isChecked());  // not reset on activation
        clicar("BTN_EDDef");
        QVERIFY(ajuste()->isChecked());
    }
};

QTEST_MAIN(MaterialsEdDadosTest)
#include "materials_eddados_test.moc"
