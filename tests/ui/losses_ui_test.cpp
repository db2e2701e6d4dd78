// The group "Longitudinal" (debonding chain, "Calcular Lp") and the losses tab ("Perdas").
// The reference beam is the one of the core tests (tests/core/losses_perdas_test.cpp):
// precast rectangle 30 × 60 cm, span 10 m, six strands of 1 cm² at 5 cm, σpi = 1400 MPa.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/app.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "flexure/longitudinal.h"
#include "losses/perdas.h"
#include "losses/perdas_grades.h"
#include "reinforcement/armadura.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

// Adds one layer of n strands with equal ya and yb in cm. Position 1 becomes "Ap 1", the bottom
// strands; any other position becomes "Ap 2", the top strands. The area per strand defaults to 1
// cm².
void camada(int n, int posicao, Real ya, Real area = 1) {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = 1;
    d.aco = "190";
    d.diametro = "12.7";
    d.areaBarra = area;
    d.ya = d.yb = ya;
    adicionarCamada(d, posicao == 1 ? QStringLiteral("Ap 1") : QStringLiteral("Ap 2"));
}

// Sets a field's text directly, without typing. The field's change handlers still see the change,
// as the copy of Ya into Yb shows.
void texto(const char* nome, const char* t) {
    edit(QLatin1String(nome))->setText(QString::fromUtf8(t));
}
QString texto(const QString& nome) {
    return edit(nome)->text();
}
// Cells are addressed (column, row), as in StringGrid::cell.
QString celula(const char* g, int c, int r) {
    return grid(QLatin1String(g))->cell(c, r);
}

// The state a pre-dimensioning, the load-ages dialog and the bending design leave, and the
// fields of the losses tab.
void vigaReferencia() {
    // The section values match the 30 × 60 cm rectangle: area 0.3·0.6 = 0.18, inertia 0.3·0.6³/12
    // = 0.0054, and W = 0.0054/0.3 = 0.018.
    ProjectState& st = app().st;
    st.Vao = 10;
    st.AlturaSimples = 0.6L;
    st.AreaSimples = 0.18L;
    st.InerciaSimples = st.InerciaComposta = 0.0054L;
    st.CgSimples.y = st.YcgComposta = 0.3L;
    st.WInfSimples = st.WInfComposta = 0.018L;
    st.CargaPP = 4.5L;
    st.CargaLaje = 3;
    st.CargaCapa = 2;
    st.CargaParede = 1.5L;
    st.CargaRevest = 1;
    st.CargaQmax = 5;
    st.CargaQmin = 2;
    // G1 = 4.5 + 3 + 2 (self weight, slab, topping) and G2 = 1.5 + 1 (wall, finish), as the field
    // values add up.
    st.CargaG1 = 9.5L;
    st.CargaG2 = 2.5L;
    struct {
        tMomentos* m;
        Real q;
    } tabelas[] = {{&st.MomPP, 4.5L},     {&st.MomLaje, 3},   {&st.MomCapa, 2},
                   {&st.MomParede, 1.5L}, {&st.MomRevest, 1}, {&st.MomQmax, 5},
                   {&st.MomQmin, 2},      {&st.MomG1, 9.5L},  {&st.MomG2, 2.5L}};
    for (auto& t : tabelas)
        for (int k = 1; k <= 5; ++k) (*t.m)[k] = t.q * k * (10 - k) / 2;
    tConcreto topo;
    topo.b = 0.3L;
    topo.h = 0.1L;
    topo.ecs = 30000;
    tConcreto alma = topo;
    alma.h = 0.5L;
    // Two default entries, then a 0.3 × 0.1 top part and a 0.3 × 0.5 web. Their heights add up to
    // the 0.6 m of AlturaSimples.
    st.Concretos = {tConcreto{}, tConcreto{}, topo, alma};
    tDatasCoef& d = st.Datas;
    d.DEciLaje = 30000;
    d.DEciCapa = 31000;
    d.DEciParede = 32000;
    d.DEciRevest = 33000;
    d.DEciAcid = 34000;
    d.DfcPP = 25;
    d.DfcLaje = 37;
    d.DfcCapa = d.DfcParede = d.DfcRevest = d.DfcAcid = d.DfcPerda = 40;
    camada(6, 1, 5);
    // d = 0.60 − 0.05 = 0.55 m for strands 5 cm from the bottom. The same value goes into
    // SGR_Dimens, whose d,real cell the stiffness phase reads.
    st.DReal = 0.55L;
    st.DLinhaReal = 0;
    grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QStringLiteral("0.55"));
    grid(QStringLiteral("SGR_Dimens"))->setCell(3, 3, QStringLiteral("0"));

    // The bottom and top Lp of 0.7 and 0.5 m are the transfer sections. The run's moments there
    // are 4.5·0.7·9.3/2 for MomPP[6] and 2.5·0.5·9.5/2 for MomG2[7].
    texto("EDB_LRegularizacaoI", "0.7");
    texto("EDB_LRegularizacaoS", "0.5");
    texto("EDB_fck", "40");
    texto("EDB_CPista", "100");
    texto("EDB_DeltaL", "6");
    texto("EDB_PMSlump", "7");
    texto("EDB_PMTMedia", "20");
    texto("EDB_PMUmidade", "70");
    texto("EDB_PMUAr", "150");
    texto("EDB_PMAc", "1800");
    texto("EDB_AlfaP1", "7");
    texto("EDB_AlfaP2", "6");
    texto("EDB_TensaoIniI", "1400");
    texto("EDB_psi2", "0.4");
    // The cement type is a combo in the load-ages dialog, not a text field, so it is set through
    // setCurrentText.
    combo(QStringLiteral("FRM_DatasCoef.CBX_PMCimento"))->setCurrentText(QStringLiteral("Rápido"));
}

// Clicks the widget itself. A disabled button ignores the click.
void clicar(const char* nome) {
    button(QLatin1String(nome))->click();
}

}  // namespace

class LossesUiTest : public QObject {
    Q_OBJECT
   private slots:
    void init() {
        iniciar();
        // Every test starts from a cleared message list, after the earlier steps are marked done.
        passosAnterioresConcluidos();
        limparMensagens();
    }

    void debondingChainEnablesAndClears() {
        QVERIFY(check("CBX_S1")->isEnabled());
        for (int k = 2; k <= 4; ++k) QVERIFY(!check(QStringLiteral("CBX_S%1").arg(k))->isEnabled());
        for (int k = 1; k <= 4; ++k) QVERIFY(!edit(QStringLiteral("EDB_S%1").arg(k))->isEnabled());
        // Ticks run in order because each tick enables the next box. A click on a disabled box
        // would do nothing. The counts are 4, 3, 2 and 1.
        for (int k = 1; k <= 4; ++k) {
            check(QStringLiteral("CBX_S%1").arg(k))->click();
            QVERIFY(edit(QStringLiteral("EDB_S%1").arg(k))->isEnabled());
            edit(QStringLiteral("EDB_S%1").arg(k))->setText(QString::number(5 - k));
        }
        check("CBX_S2")->click();  // unticking S2 unticks S3 and S4 and empties their counts
        QVERIFY(!check("CBX_S3")->isChecked());
        QVERIFY(!check("CBX_S4")->isChecked());
        QVERIFY(!check("CBX_S3")->isEnabled());
        QVERIFY(!check("CBX_S4")->isEnabled());
        for (int k = 2; k <= 4; ++k) {
            QCOMPARE(texto(QStringLiteral("EDB_S%1").arg(k)), QString());
            QVERIFY(!edit(QStringLiteral("EDB_S%1").arg(k))->isEnabled());
        }
        // S1 keeps its count, since only the boxes after the unticked one are cleared.
        QCOMPARE(texto(QStringLiteral("EDB_S1")), QStringLiteral("4"));
        QVERIFY(check("CBX_S2")->isEnabled());
        // Unticking the first box empties its own count and disables the whole chain after it.
        check("CBX_S1")->click();
        QCOMPARE(texto(QStringLiteral("EDB_S1")), QString());
        QVERIFY(!check("CBX_S2")->isEnabled());
    }

    // An untick put on the box by the bridge (the model's texts onto the controls) clears the
    // chain on the model itself: the model's texts not yet put back keep their new values.
    void debondingUntickFromTheModelKeepsItsOtherTexts() {
        check("CBX_S1")->click();
        check("CBX_S2")->click();
        texto("EDB_S1", "4");
        texto("EDB_S2", "3");
        texto("EDB_PMSlump", "7");
        tModelo& m = app().modelo;
        // carregarTela copies the controls' texts into the model. Marcar and Escrever change only
        // the model until aplicarTela puts them back onto the controls, CBX_S1 before EDB_PMSlump.
        carregarTela(m);
        m.tela.Marcar("CBX_S1", false);
        m.tela.Escrever("EDB_PMSlump", "9");  // put back after CBX_S1
        aplicarTela(m.tela);
        QCOMPARE(texto(QStringLiteral("EDB_PMSlump")), QStringLiteral("9"));
        QVERIFY(!check("CBX_S2")->isChecked());
        QVERIFY(!check("CBX_S2")->isEnabled());
        QCOMPARE(texto(QStringLiteral("EDB_S1")), QString());
        QCOMPARE(texto(QStringLiteral("EDB_S2")), QString());
        // The chain is cleared on the model too, not only on the controls.
        QCOMPARE(m.tela.textos["EDB_S2"], std::string());
    }

    void keyUpRulesOfTheLossFields() {
        digitar(edit("EDB_PMTMedia"), QStringLiteral("-"));  // rule A accepts a lone minus
        QCOMPARE(texto(QStringLiteral("EDB_PMTMedia")), QStringLiteral("-"));
        // Typing goes key by key. The refused "5" leaves "-" in the field and records one message.
        digitar(edit("EDB_PMTMedia"), QStringLiteral("5"));  // "-5" is refused: the "-" stays
        QCOMPARE(texto(QStringLiteral("EDB_PMTMedia")), QStringLiteral("-"));
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\tAlgarismo inválido!")});
        limparMensagens();
        for (const char* n : {"EDB_CPista", "EDB_LRegularizacaoI", "EDB_S1", "EDB_ILUmidade"}) {
            // The fields are enabled first, since some, such as EDB_S1, stay disabled until their
            // box is ticked.
            edit(QLatin1String(n))->setEnabled(true);
            digitar(edit(QLatin1String(n)), QStringLiteral("-"));  // rule B refuses it
            QCOMPARE(texto(QLatin1String(n)), QString());
        }
        // Each of the four refused minus signs records its own message.
        QCOMPARE(mensagensGravadas().size(), 4);
        texto("EDB_Ya", "12");
        texto("EDB_Yb", "");
        // Setting EDB_DeltaL or EDB_MrPP copies Ya into an emptied Yb, as the two checks that
        // follow show.
        texto("EDB_DeltaL", "6");  // a change of a listed field copies Ya into Yb
        QCOMPARE(texto(QStringLiteral("EDB_Yb")), QStringLiteral("12"));
        texto("EDB_Yb", "");
        texto("EDB_MrPP", "1");
        QCOMPARE(texto(QStringLiteral("EDB_Yb")), QStringLiteral("12"));
    }

    // Strand 12.7, σpi = 1450 MPa less 5 %, fck,j = 25 MPa, h = 0.5 m.
    void transferLengthOfTheStrandExample() {
        clicar("BTN_Lp");  // no release type chosen
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral("MSG\tEscolha um tipo de liberação do dispositivo")});
        limparMensagens();
        combo("CBX_TLiberacao1")->setCurrentIndex(1);
        clicar("BTN_Lp");  // no active layer: no diameter
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas()[0].startsWith(QStringLiteral("MSG\tNão há camada de armadura ativa")));
        // Neither refusal writes the Lp field.
        QCOMPARE(texto(QStringLiteral("EDB_LRegularizacaoI")), QString());
        limparMensagens();

        app().st.Fckj = 25;
        app().st.AlturaSimples = 0.5L;
        camada(6, 1, 5, 0.987L);
        texto("EDB_TensaoIniI", "1450");
        texto("EDB_PerdaIniI", "5");
        texto("EDB_LRegularizacaoS", "9.99");
        clicar("BTN_Lp");
        // The release type changes the result: index 1 gives 1.11 m and index 2 gives 1.38 m for
        // the same strand and stress.
        QCOMPARE(texto(QStringLiteral("EDB_LRegularizacaoI")), QStringLiteral("1.11"));
        QCOMPARE(texto(QStringLiteral("EDB_LRegularizacaoS")), QStringLiteral("9.99"));  // no top strands
        combo("CBX_TLiberacao1")->setCurrentIndex(2);
        clicar("BTN_Lp");
        QCOMPARE(texto(QStringLiteral("EDB_LRegularizacaoI")), QStringLiteral("1.38"));
        QVERIFY(mensagensGravadas().isEmpty());

        // Top strands get their own stress; an empty top loss reads 0.
        camada(2, 2, 45, 0.987L);
        texto("EDB_TensaoIniS", "1000");
        clicar("BTN_Lp");
        // The top Lp scales the bottom one by the ratio of stresses: 1377.5 is 1450 less 5 %, so
        // 1.381·1000/1377.5 = 1.00.
        QCOMPARE(texto(QStringLiteral("EDB_LRegularizacaoS")), QStringLiteral("1.00"));  // 1.381·1000/1377.5

        // With the loss field empty, Lp is not computed from a default: one ERROR message is
        // recorded.
        texto("EDB_PerdaIniI", "");  // converted as it stands: an empty text is an error
        clicar("BTN_Lp");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas()[0].startsWith(QStringLiteral("ERROR\t")));
    }

    void lossTablesOfTheReferenceBeam() {
        vigaReferencia();
        clicar("BTN_CalcPerdas");
        QCOMPARE(mensagensGravadas(), QStringList());
        // Mid-span (column 5): anchorage 12, initial relaxation 23.19, shortening 79.96.
        QCOMPARE(celula("SGR_PerInfIni", 5, 1), QStringLiteral("12"));
        QCOMPARE(celula("SGR_PerInfIni", 5, 2), QStringLiteral("23"));
        QCOMPARE(celula("SGR_PerInfIni", 5, 3), QStringLiteral("80"));
        QCOMPARE(celula("SGR_PerInfIni", 5, 4), QStringLiteral("115"));
        // Shortening varies along the beam (92, 80, 67), while the anchorage and relaxation rows
        // hold one value in every column.
        QCOMPARE(celula("SGR_PerInfIni", 1, 3), QStringLiteral("92"));
        QCOMPARE(celula("SGR_PerInfIni", 7, 3), QStringLiteral("67"));
        for (int k = 1; k <= 7; ++k) {  // one value in every column
            QCOMPARE(celula("SGR_PerInfIni", k, 1), QStringLiteral("12"));
            QCOMPARE(celula("SGR_PerInfIni", k, 2), QStringLiteral("23"));
            QCOMPARE(celula("SGR_PerInfDif", k, 0), QStringLiteral("80"));
        }
        QCOMPARE(celula("SGR_PerInfDif", 5, 1), QStringLiteral("148"));
        QCOMPARE(celula("SGR_PerInfDif", 5, 2), QStringLiteral("75"));
        QCOMPARE(celula("SGR_PerInfDif", 5, 3), QStringLiteral("419"));
        QCOMPARE(celula("SGR_PerInfDif", 5, 4), QStringLiteral("190"));
        QCOMPARE(celula("SGR_PerInfDif", 1, 3), QStringLiteral("497"));
        // The per-cent totals at section 5 have one decimal, where the grids show whole MPa.
        QCOMPARE(texto(QStringLiteral("EDB_PTImedI5")), QStringLiteral("8.2"));
        QCOMPARE(texto(QStringLiteral("EDB_PTDifI5")), QStringLiteral("29.9"));
        QCOMPARE(texto(QStringLiteral("EDB_PTDifI1")), QStringLiteral("35.5"));
        // Per load age at mid-span, per cent with one decimal (2.513, 8.225, 18.012, ...).
        const char* dp[][2] = {{"EDB_DPprotI", "2.5"},  {"EDB_DPppI", "8.2"},      {"EDB_DPlajeI", "18.0"},
                               {"EDB_DPcapaI", "19.2"}, {"EDB_DPparedeI", "19.6"}, {"EDB_DPrevestI", "19.9"},
                               {"EDB_DPacidI", "20.0"}};
        for (auto& c : dp) QCOMPARE(texto(QLatin1String(c[0])), QLatin1String(c[1]));
        QCOMPARE(texto(QStringLiteral("EDB_FluProt")), QStringLiteral("3.282"));
        QCOMPARE(texto(QStringLiteral("EDB_FluLaje")), QStringLiteral("2.177"));
        QCOMPARE(texto(QStringLiteral("EDB_FluPerda")), QStringLiteral("1.500"));
        // Moments of the transfer sections and the strand area go to the state.
        QVERIFY(qAbs(app().st.MomPP[6] - 4.5L * 0.7L * 9.3L / 2) < 1e-12L);
        QVERIFY(qAbs(app().st.MomG2[7] - 2.5L * 0.5L * 9.5L / 2) < 1e-12L);
        // AreaBarra is taken from the strand layer (1 cm² per strand).
        QCOMPARE(double(app().st.AreaBarra), 1.0);
        // Stiffness: the self-weight alone leaves the section uncracked.
        QCOMPARE(texto(QStringLiteral("EDB_ImPP")), QStringLiteral("0.0054000"));
        QCOMPARE(label("LBL_Fissura1")->text(), QStringLiteral("N"));
        QVERIFY(!texto(QStringLiteral("EDB_MrPerda")).isEmpty());
    }

    void beamWithoutTopStrandsShowsDashes() {
        vigaReferencia();
        // The fields are seeded with "old" to prove that a beam without top strands empties them.
        for (const char* n : {"EDB_DPprotS", "EDB_PTImedS3", "EDB_PTDifS7", "EDB_DPacidS"}) texto(n, "old");
        clicar("BTN_CalcPerdas");
        for (int k = 1; k <= 7; ++k) {
            // Initial grid rows 1–4 and deferred grid rows 0–4 get "-". The caption column 0 is
            // left as it is.
            for (int r = 1; r <= 4; ++r) QCOMPARE(celula("SGR_PerSupIni", k, r), QStringLiteral("-"));
            for (int r = 0; r <= 4; ++r) QCOMPARE(celula("SGR_PerSupDif", k, r), QStringLiteral("-"));
        }
        for (const char* n : {"EDB_DPprotS", "EDB_PTImedS3", "EDB_PTDifS7", "EDB_DPacidS", "EDB_DPppS"})
            QCOMPARE(texto(QLatin1String(n)), QString());
        QCOMPARE(celula("SGR_PerSupIni", 0, 4), QStringLiteral("Total Ini."));
        // The creep coefficients do not depend on the top strands, so they are still filled.
        QCOMPARE(texto(QStringLiteral("EDB_FluPP")), QStringLiteral("3.282"));  // still filled
    }

    void topStrandsFillTheirGrids() {
        vigaReferencia();
        // Two top strands at 55 cm with their own stress, 1300 MPa. They also change the bottom
        // shortening from 80 to 69.
        camada(2, 2, 55);
        texto("EDB_TensaoIniS", "1300");
        clicar("BTN_CalcPerdas");
        QCOMPARE(celula("SGR_PerSupIni", 5, 2), QStringLiteral("17"));   // 17.41
        QCOMPARE(celula("SGR_PerSupIni", 5, 3), QStringLiteral("14"));   // 14.20
        QCOMPARE(celula("SGR_PerSupDif", 5, 3), QStringLiteral("296"));  // 296.27
        QCOMPARE(celula("SGR_PerInfIni", 5, 3), QStringLiteral("69"));   // 69.26
        QCOMPARE(texto(QStringLiteral("EDB_PTDifS5")), QStringLiteral("22.8"));
        QCOMPARE(texto(QStringLiteral("EDB_DPacidS")), QStringLiteral("10.7"));  // 10.66
    }

    void gridCellsRoundHalfToEven() {
        vigaReferencia();
        texto("EDB_DeltaL", "6.25");  // 12.5 MPa
        clicar("BTN_CalcPerdas");
        // 12.5 rounds to 12 and 13.5 rounds to 14, which is half-to-even, not half-up.
        QCOMPARE(celula("SGR_PerInfIni", 1, 1), QStringLiteral("12"));
        texto("EDB_DeltaL", "6.75");  // 13.5 MPa
        clicar("BTN_CalcPerdas");
        QCOMPARE(celula("SGR_PerInfIni", 1, 1), QStringLiteral("14"));
    }

    void messagesOfTheLossRun() {
        vigaReferencia();
        texto("EDB_CPista", "");  // no bed: message, no anchorage loss, the run goes on
        clicar("BTN_CalcPerdas");
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral("MSG\tO comprimento da pista deve ser maior que zero!")});
        // With no bed length, the anchorage loss is taken as 0. The rest of the run still fills
        // the tables, so the self-weight total drops from 8.2 to 7.5 %.
        QCOMPARE(celula("SGR_PerInfIni", 5, 1), QStringLiteral("0"));
        QCOMPARE(texto(QStringLiteral("EDB_DPppI")), QStringLiteral("7.5"));

        limparMensagens();
        // A marker in the cell proves that the Lp check stops the run before any cell is written.
        grid(QStringLiteral("SGR_PerInfIni"))->setCell(5, 1, QStringLiteral("x"));
        texto("EDB_LRegularizacaoI", "5.5");  // beyond mid-span: nothing is computed
        clicar("BTN_CalcPerdas");
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral(
                                          "MSG\tO comprimento de regularização (Lp) não pode ser maior que a "
                                          "metade do vão!")});
        QCOMPARE(celula("SGR_PerInfIni", 5, 1), QStringLiteral("x"));

        limparMensagens();
        texto("EDB_LRegularizacaoI", "0.7");
        // A fractional strand count is refused with an ERROR.
        texto("EDB_S1", "2.5");  // a count must be whole
        clicar("BTN_CalcPerdas");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas()[0].startsWith(QStringLiteral("ERROR\t")));

        // The loss tables are filled before the stiffness phase reads the bending design.
        limparMensagens();
        texto("EDB_S1", "");
        texto("EDB_CPista", "100");
        // Emptying d,real makes the stiffness phase fail. The loss cell filled with "12" and the
        // untouched "old" of EDB_ImPP show that the loss tables come first and the stiffness
        // fields are not written.
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QString());
        texto("EDB_ImPP", "old");
        clicar("BTN_CalcPerdas");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas()[0].startsWith(QStringLiteral("ERROR\t")));
        QCOMPARE(celula("SGR_PerInfIni", 5, 1), QStringLiteral("12"));
        QCOMPARE(texto(QStringLiteral("EDB_ImPP")), QStringLiteral("old"));
    }

    void gridColourRules() {
        StringGrid* ini = grid(QStringLiteral("SGR_PerInfIni"));
        StringGrid* dif = grid(QStringLiteral("SGR_PerSupDif"));
        // Columns 6 and 7 are pale yellow in the value rows but not in heading row 0 of the
        // initial grid. In the deferred grid they are yellow from row 0.
        QCOMPARE(ini->estiloDe(6, 1).fundo, corAmareloClaro());
        QCOMPARE(ini->estiloDe(7, 3).fundo, corAmareloClaro());
        QVERIFY(ini->estiloDe(6, 0).fundo != corAmareloClaro());
        QVERIFY(ini->estiloDe(5, 1).fundo != corAmareloClaro());
        QVERIFY(ini->estiloDe(3, 4).negrito);
        QVERIFY(!ini->estiloDe(3, 3).negrito);
        QCOMPARE(dif->estiloDe(6, 0).fundo, corAmareloClaro());
        QCOMPARE(dif->estiloDe(7, 4).fundo, corAmareloClaro());
        QVERIFY(dif->estiloDe(2, 3).negrito);
        QVERIFY(!dif->estiloDe(2, 4).negrito);
        // The style functions are called directly with (column, row) and give the same styles as
        // the grids.
        QCOMPARE(EstiloPerdasImediatas(6, 2).fundo, corAmareloClaro());
        QVERIFY(EstiloPerdasDiferidas(1, 3).negrito);
    }
};

// A full application, because the handlers act on real windows and widgets.
QTEST_MAIN(LossesUiTest)
#include "losses_ui_test.moc"
