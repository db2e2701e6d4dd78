// Group "Armadura transversal": stirrup design through its controls.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "app/stringgrid.h"
#include "reinforcement/armadura.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

// Sets the text of an edit in the main window, looked up by its name.
void texto(const char* nome, const QString& t) {
    edit(QLatin1String(nome))->setText(t);
}
QString celula(int c, int r) {
    return grid(QStringLiteral("SGR_Estribo"))->cell(c, r);
}
// Runs the stirrup design, which writes its results to SGR_Estribo or records messages.
void clicar() {
    button(QStringLiteral("BTN_Transversal"))->click();
}
// setCurrentIndex alone does not emit activated, so the signal is emitted by hand to run the code
// tied to a user's choice. findText returns -1 for an unknown item, which leaves the combo with no
// selection.
void escolher(const char* nome, const QString& item) {
    QComboBox* c = combo(QLatin1String(nome));
    c->setCurrentIndex(c->findText(item));
    emit c->activated(c->currentIndex());
}

// Precast section A = 0.12 m², web 0.15 m, d = 0.6 m, ten strands of 1 cm² at 10 cm below a
// centroid at 0.3 m (e = 0.2 m) at 1000 MPa; fck 40 MPa; span 10 m; qd = 60 kN/m (factors 1);
// L neo = 0.2 m: VSd = 30·9.6 = 288 kN, MSd = 30·1.96 = 58.8 kN.m. Stirrups φ 6.3 CA-50.
void viga() {
    ProjectState& st = app().st;
    st.Vao = 10;
    st.AreaSimples = 0.12L;
    st.WInfComposta = 0.02L;
    st.CgSimples.y = 0.3L;
    st.CargaPP = 60;
    // With every load factor at 1, the design loads equal the characteristic loads used in the
    // hand calculations.
    st.Datas.MPP = st.Datas.MLaje = st.Datas.MCapa = st.Datas.MParede = st.Datas.MRevest = st.Datas.MAcid = 1;
    tConcreto capa, alma;
    capa.b = 0.5L;
    alma.b = 0.15L;
    tConcreto topo;
    topo.b = 0.2L;
    st.Concretos = {capa, tConcreto{}, topo, alma};
    st.MdMeioVao = 270;
    st.ResultadoLN.relZ = 0.9L;
    tDados d;
    d.nBarras = 10;
    d.posicao = 1;
    d.tipo = 1;
    d.diametro = "12.7";
    d.areaBarra = 1;
    // Both ends of the layer are at 10, so the strands lie on one line.
    d.ya = d.yb = 10;
    adicionarCamada(d, QStringLiteral("Ap 1"));
    texto("EDB_TensaoIniI", QStringLiteral("1000"));
    texto("EDB_fck", QStringLiteral("40"));
    texto("EDB_LNeoprene", QStringLiteral("0.2"));
    // The grid and DReal both hold d = 0.6, so the design sees the same d whichever one it reads.
    grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QStringLiteral("0.6"));
    app().st.DReal = 0.6L;  // the design's d the grid shows
    escolher("CBB_TAcoEstribo", QStringLiteral("50"));
    escolher("CBB_DAcoEstribo", QStringLiteral("6,3"));
}

// Reads columns 1 and 3 of rows 0 to 3 in pairs, row by row. This gives eight texts in the order
// used by the expected lists.
QStringList valores() {
    QStringList v;
    for (int r = 0; r < 4; ++r) v << celula(1, r) << celula(3, r);
    return v;
}

}  // namespace

class ShearUiTest : public QObject {
    Q_OBJECT

   private slots:
    // The earlier steps are marked as done so that the stirrup step runs. The log is cleared last,
    // so each test sees only its own messages.
    void init() {
        iniciar();
        passosAnterioresConcluidos();
        limparMensagens();
    }

    void estadoInicial() {
        QCOMPARE(combo(QStringLiteral("CBB_TAcoEstribo"))->currentIndex(), -1);
        QCOMPARE(combo(QStringLiteral("CBB_DAcoEstribo"))->count(), 6);
        QCOMPARE(edit(QStringLiteral("EDB_Alfa"))->text(), QStringLiteral("90"));
        QVERIFY(radio(QStringLiteral("RBT_ModeloI"))->isChecked());
        QVERIFY(!edit(QStringLiteral("EDB_Teta"))->isEnabled());
        radio(QStringLiteral("RBT_ModeloII"))->setChecked(true);
        QVERIFY(edit(QStringLiteral("EDB_Teta"))->isEnabled());
        radio(QStringLiteral("RBT_ModeloI"))->setChecked(true);
        QVERIFY(!edit(QStringLiteral("EDB_Teta"))->isEnabled());
        StringGrid* g = grid(QStringLiteral("SGR_Estribo"));
        QCOMPARE(g->cell(0, 0), QStringLiteral("Esmag. biela"));
        QCOMPARE(g->cell(2, 3), QStringLiteral("s,exp"));
        QCOMPARE(g->estiloDe(2, 1).fundo, corFaceBotao());
        QVERIFY(!g->estiloDe(1, 1).fundo.isValid());
        QVERIFY(g->toolTip().startsWith(QStringLiteral("Legenda:\n    - Esmag. biela:")));
    }

    // Model I worked by hand (30 digits): Vc0 = 94.74 kN, M0 = 0.9·0.02·(1000/0.12 + 200/0.02)
    // = 330 kN.m, so Vc = 2·Vc0 = 189.48 kN; Vsw = 98.52 kN needs 15.01 cm; s(ρmin) = 29.92 cm
    // below smax = 30 cm; the least stirrups suffice beyond 3.28 m.
    void modeloINaoComposta() {
        // The hand values are rounded for display: 189.48 shows as 189, 98.52 as 99, 15.01 as 15.0
        // and 29.92 as 29.9. The range runs from 3.28 to 10 − 3.28 = 6.72, shown as 3.3 and 6.7.
        viga();
        clicar();
        QVERIFY(mensagensGravadas().isEmpty());
        QCOMPARE(valores(), (QStringList{"OK!", "6,3 c/ 15.0", "Resistido pelo estribo!", "6,3 c/ 29.9",
                                         "189", "Entre 3.3 e 6.7 m", "99", "Não há estribo exposto!"}));
        // The design leaves AreaBarra at 1.0, the area set for the layer.
        QCOMPARE(static_cast<double>(app().st.AreaBarra), 1.0);
    }

    // Model II, θ = 45°: Vc1 = Vc0·(VRd2 − VSd)/(VRd2 − Vc0) = 57.25 kN and the cap 2·Vc1 =
    // 114.51 kN governs; Vsw = 173.49 kN, spacing 8.53 cm.
    void modeloII() {
        viga();
        radio(QStringLiteral("RBT_ModeloII"))->setChecked(true);
        texto("EDB_Teta", QStringLiteral("45"));
        clicar();
        // 2 · 57.25 = 114.51 is shown as 115, 173.49 as 173 and 8.53 cm as 8.5.
        QCOMPARE(celula(1, 2), QStringLiteral("115"));
        QCOMPARE(celula(1, 3), QStringLiteral("173"));
        QCOMPARE(celula(3, 0), QStringLiteral("6,3 c/ 8.5"));
    }

    // Interface force 270 / (0.9·0.6) = 500 kN over 5 m × 0.2 m: τRd(30) = 526 kN/m² already
    // suffices; spacings below 3 cm exceed 0.25 fck / 1.4.
    void estriboExposto() {
        viga();
        // Ticking the composite box adds the check of the interface between beam and topping,
        // whose result goes to cell (3, 3).
        check(QStringLiteral("CBX_Composta"))->setChecked(true);
        clicar();
        QVERIFY(mensagensGravadas().isEmpty());
        QCOMPARE(celula(3, 3), QStringLiteral("Esp. entre 3 e 30 cm"));
    }

    void estriboExpostoSemSolucao() {
        viga();
        check(QStringLiteral("CBX_Composta"))->setChecked(true);
        // A very large mid-span moment raises the interface force beyond what any spacing can
        // carry.
        app().st.MdMeioVao = 20000;
        clicar();
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral(
                     "MSG\tNão há solução para o problema! Altere as características necessárias!")});
        QCOMPARE(celula(3, 3), QStringLiteral("Não há solução!"));
        QCOMPARE(celula(1, 0), QStringLiteral("OK!"));  // the other cells are still written
    }

    // An empty L neo and a zero L neo give the same message. An index of -1 clears the steel type.
    void mensagensSemTocarNaGrade_data() {
        QTest::addColumn<QString>("neo");
        QTest::addColumn<int>("aco");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("L neo vazio") << QString() << 1
                                     << QStringLiteral(
                                            "Insira um valor diferente de zero no campo \"L neo\"!");
        QTest::newRow("L neo zero") << QStringLiteral("0") << 1
                                    << QStringLiteral(
                                           "Insira um valor diferente de zero no campo \"L neo\"!");
        QTest::newRow("sem aco") << QStringLiteral("0.2") << -1
                                 << QStringLiteral("Escolha o tipo de aço e o diâmetro do estribo!");
    }
    void mensagensSemTocarNaGrade() {
        QFETCH(QString, neo);
        QFETCH(int, aco);
        QFETCH(QString, mensagem);
        viga();
        texto("EDB_LNeoprene", neo);
        combo(QStringLiteral("CBB_TAcoEstribo"))->setCurrentIndex(aco);
        // The grid is captured before the click. Finding it unchanged afterwards shows that each
        // of these checks stops before any cell is written.
        const QStringList antes = valores();
        clicar();
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\t") + mensagem});
        QCOMPARE(valores(), antes);
    }

    // The stirrup combos do not touch the layer inputs.
    void combosDesacopladosDaCamada() {
        // Sets up the layer inputs as a passive bar with steel 50 and records the diameter list
        // and selection. Choosing the stirrup steel and diameter must change neither of them.
        escolher("CBB_TBarra", QStringLiteral("Passiva"));
        escolher("CBB_TAco", QStringLiteral("50"));
        QComboBox* diam = combo(QStringLiteral("CBB_DBarra"));
        QStringList itens;
        for (int i = 0; i < diam->count(); ++i) itens << diam->itemText(i);
        diam->setCurrentIndex(2);
        escolher("CBB_TAcoEstribo", QStringLiteral("60"));
        escolher("CBB_DAcoEstribo", QStringLiteral("10,0"));
        QStringList depois;
        for (int i = 0; i < diam->count(); ++i) depois << diam->itemText(i);
        QCOMPARE(depois, itens);
        QCOMPARE(diam->currentIndex(), 2);
    }
};

QTEST_MAIN(ShearUiTest)
#include "shear_ui_test.moc"
