// Shape buttons, the dimension grid, the composite option, the geometry step of the
// pre-dimensioning and the to-scale drawing of the section.
#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/stringgrid.h"
#include "cadeia/secao.h"
#include "reinforcement/armadura.h"
#include "section/secao.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;

namespace {

// The dimension grid. Column 1 holds the B values and column 2 the H values, and rows 1 to 5 hold
// the parts of the shape.
StringGrid* dim() {
    return grid(QStringLiteral("SGR_Dimensao"));
}

// Cells of rows 1..5 of columns B and H as one string per column ("x" for "-", "." else).
QString marcas(int c) {
    QString s;
    for (int r = 1; r <= 5; ++r)
        s += dim()->cell(c, r) == QLatin1String("-") ? QLatin1Char('x') : QLatin1Char('.');
    return s;
}

// Selects the rectangle and types B = 20 and H = 50 in row 1. The geometry step reads these in cm,
// and the state later holds B1 = 0.2 and H1 = 0.5.
void retangulo20x50() {
    button(QStringLiteral("BBT_Retangular"))->click();
    dim()->setCell(1, 1, QStringLiteral("20"));
    dim()->setCell(2, 1, QStringLiteral("50"));
}

// Converts the label's pixmap to an image and reads one pixel, in the image's own pixel
// coordinates.
QRgb pixel(const char* img, int x, int y) {
    return label(QString::fromLatin1(img))->pixmap().toImage().pixel(x, y);
}

}  // namespace

class SectionUiTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { teste::iniciar(); }

    // Each row gives a shape's type code and, for column B then column H, which of rows 1 to 5 are
    // marked "-". For the T, B uses rows 1 to 2 and H uses rows 1 to 3.
    void shapeButtonsMarkUnusedCells_data() {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("colB");
        QTest::addColumn<QString>("colH");
        QTest::newRow("retangular") << "BBT_Retangular" << 1 << ".xxxx"
                                    << ".xxxx";
        QTest::newRow("I") << "BBT_I" << 2 << "...xx"
                           << ".....";
        QTest::newRow("T") << "BBT_T" << 3 << "..xxx"
                           << "...xx";
        QTest::newRow("aba") << "BBT_Aba" << 4 << "...xx"
                             << "...xx";
    }
    void shapeButtonsMarkUnusedCells() {
        QFETCH(QString, botao);
        QFETCH(int, tipo);
        QFETCH(QString, colB);
        QFETCH(QString, colH);
        // Another shape is clicked first, so every row tests a switch between shapes. In the "I"
        // row the same button is clicked twice.
        button(QStringLiteral("BBT_I"))->click();  // some other shape first
        button(botao)->click();
        QCOMPARE(app().modelo.tipoSecao, tipo);
        QCOMPARE(marcas(1), colB);
        QCOMPARE(marcas(2), colH);
        // A "-" cell is grey and cannot be selected; a used one can.
        for (int c = 1; c <= 2; ++c)
            for (int r = 1; r <= 5; ++r) {
                // A "-" text, a cell that cannot be selected and a 0x808080 background must always
                // occur together. A used cell has none of the three.
                const bool nao = dim()->cell(c, r) == QLatin1String("-");
                QCOMPARE(SGR_DimensaoPodeSelecionar(c, r), !nao);
                QCOMPARE(dim()->estiloDe(c, r).fundo == QColor(0x80, 0x80, 0x80), nao);
            }
        QVERIFY(!label(QStringLiteral("IMG_Secao"))->pixmap().isNull());
        QVERIFY(!label(QStringLiteral("IMG_SecaoArm"))->pixmap().isNull());
    }

    void switchingShapesKeepsTypedValuesAndClearsOldMarkers() {
        button(QStringLiteral("BBT_I"))->click();
        const char* valores[2][5] = {{"40", "10", "30", "", ""}, {"10", "40", "10", "5", "5"}};
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 5; ++r)
                if (dim()->cell(c + 1, r + 1) != QLatin1String("-"))
                    dim()->setCell(c + 1, r + 1, QString::fromLatin1(valores[c][r]));
        // Row 1 is used by every shape, so the 40 and 10 typed there survive the switch to the
        // rectangle.
        button(QStringLiteral("BBT_Retangular"))->click();
        QCOMPARE(dim()->cell(1, 1), QStringLiteral("40"));
        QCOMPARE(dim()->cell(2, 1), QStringLiteral("10"));
        QCOMPARE(marcas(1), QStringLiteral(".xxxx"));
        QCOMPARE(marcas(2), QStringLiteral(".xxxx"));
        // The T shape empties the rectangle's markers before placing its own.
        button(QStringLiteral("BBT_T"))->click();
        QCOMPARE(dim()->cell(1, 2), QString());
        QCOMPARE(dim()->cell(2, 2), QString());
        QCOMPARE(dim()->cell(2, 3), QString());
        QCOMPARE(marcas(1), QStringLiteral("..xxx"));
        QCOMPARE(marcas(2), QStringLiteral("...xx"));
    }

    // The accepted texts are digits with ".", a lone "," and an empty text. A minus sign, "1,5"
    // and letters are rejected. A rejected text clears the cell and records the "Algarismo
    // inválido!" message once.
    void dimensionCellsFollowRuleB() {
        struct Caso {
            const char* texto;
            bool aceito;
        };
        const Caso casos[] = {{"12.5", true}, {",", true},    {"", true},    {"-", false},
                              {"-5", false},  {"1,5", false}, {"abc", false}};
        button(QStringLiteral("BBT_Retangular"))->click();
        for (const auto& c : casos) {
            // The log is cleared before each case, so the comparison sees only the message from
            // this edit.
            teste::limparMensagens();
            dim()->item(1, 1)->setText(QString::fromLatin1(c.texto));  // a user's edit
            QCOMPARE(dim()->cell(1, 1), c.aceito ? QString::fromLatin1(c.texto) : QString());
            QCOMPARE(teste::mensagensGravadas(),
                     c.aceito ? QStringList() : QStringList{QStringLiteral("MSG\tAlgarismo inválido!")});
        }
    }

    // Ticking the box enables the data button and gives it a tooltip. Unticking it disables the
    // button, removes the tooltip, empties the five dialog edits and zeroes the five stored
    // values.
    void compositeOptionEnablesTheDialogAndClearsItsData() {
        QAbstractButton* dados = button(QStringLiteral("BTN_DadosSComposta"));
        QVERIFY(!dados->isEnabled());
        check(QStringLiteral("CBX_Composta"))->setChecked(true);
        QVERIFY(dados->isEnabled());
        QVERIFY(!dados->toolTip().isEmpty());
        const char* campos[] = {"EDB_hLaje", "EDB_lLaje", "EDB_hCapa", "EDB_fckCapa", "EDB_Bf"};
        for (const char* n : campos)
            edit(QStringLiteral("FRM_SComposta.") + QLatin1String(n))->setText(QStringLiteral("10"));
        button(QStringLiteral("FRM_SComposta.BTN_Ok"))->click();
        // The 10 cm topping is stored as 0.1 before the untick, which shows that the zero checked
        // afterwards comes from the clearing.
        QCOMPARE(app().st.HCapa, 0.1L);
        check(QStringLiteral("CBX_Composta"))->setChecked(false);
        QVERIFY(!dados->isEnabled());
        QVERIFY(dados->toolTip().isEmpty());
        for (const char* n : campos)
            QCOMPARE(edit(QStringLiteral("FRM_SComposta.") + QLatin1String(n))->text(), QString());
        const ProjectState& st = app().st;
        QCOMPARE(st.HCapa, 0.0L);
        QCOMPARE(st.HLaje, 0.0L);
        QCOMPARE(st.LLaje, 0.0L);
        QCOMPARE(st.FckCapa, 0.0L);
        QCOMPARE(st.Bf, 0.0L);
    }

    void withoutAShapeTheGeometryStepRefuses() {
        teste::limparMensagens();
        // ok starts as true, so the check below can pass only if the step itself returned false.
        bool ok = true;
        executar([&] { rodar([&](tModelo& m) { ok = PassoGeometria(m); }); });
        QVERIFY(!ok);
        QCOMPARE(teste::mensagensGravadas().size(), 1);
        QVERIFY(teste::mensagensGravadas()[0].startsWith(QStringLiteral("MSG\tEscolha a forma da seção")));
        // After the refusal the geometry grid is still empty.
        QCOMPARE(grid(QStringLiteral("SGR_Geom1"))->cell(1, 0), QString());
    }

    // The expected cells follow from b = 0.2 and h = 0.5 m: b·h = 0.100, b·h³/12 = 0.00208, b·h²/6
    // = 0.00833 and h/2 = 0.250. With no topping, the second grid shows the same values as the
    // first.
    void rectangleTwentyByFiftyFillsGridsStateAndDerivedInputs() {
        retangulo20x50();
        edit(QStringLiteral("EDB_fck"))->setText(QStringLiteral("40"));
        teste::limparMensagens();
        bool ok = false;
        executar([&] { rodar([&](tModelo& m) { ok = PassoGeometria(m); }); });
        QCOMPARE(teste::mensagensGravadas(), QStringList());
        QVERIFY(ok);
        const QStringList esperado = {"0.100", "0.00208", "0.00833", "0.00833", "0.250", "0.250"};
        const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
        for (const char* g : {"SGR_Geom1", "SGR_Geom2"})
            for (int i = 0; i < 6; ++i)
                QCOMPARE(grid(QString::fromLatin1(g))->cell(celulas[i][0], celulas[i][1]), esperado[i]);
        QCOMPARE(grid(QStringLiteral("SGR_Geom1"))->cell(0, 0), QStringLiteral("Área"));
        // 1.0 is the ratio shown when FckCapa is 0, which is the case after init.
        QCOMPARE(edit(QStringLiteral("EDB_rEcEp"))->text(), QStringLiteral("1.0"));  // no topping concrete
        // 2.50 is 25 times the area of 0.100.
        QCOMPARE(edit(QStringLiteral("EDB_PP"))->text(),
                 QStringLiteral("2.50"));  // two decimals: 1.125 must not become 1.1
        QCOMPARE(edit(QStringLiteral("EDB_PMUAr"))->text(), QStringLiteral("120"));
        QCOMPARE(edit(QStringLiteral("EDB_PMAc"))->text(), QStringLiteral("1000"));
        QCOMPARE(edit(QStringLiteral("EDB_ILUAr"))->text(), QStringLiteral("0"));
        QCOMPARE(edit(QStringLiteral("EDB_ILAc"))->text(), QStringLiteral("0"));
        const ProjectState& st = app().st;
        QVERIFY(qAbs(double(st.AreaSimples - 0.1L)) < 1e-15);
        QVERIFY(qAbs(double(st.YcgSimples() - 0.25L)) < 1e-15);
        // The bottom width is kept in cm, 20, while B1 and H1 are in m. The section outline has
        // four points, one for each corner.
        QVERIFY(qAbs(double(st.LarguraInfCm - 20)) < 1e-12);
        QCOMPARE(st.B1, 0.2L);
        QCOMPARE(st.H1, 0.5L);
        QCOMPARE(st.PontosSecao.size(), size_t(4));
    }

    void tickedBoxesKeepTheUsersValues() {
        retangulo20x50();
        check(QStringLiteral("CBX_PP"))->setChecked(true);
        check(QStringLiteral("CBX_EcEp"))->setChecked(true);
        // With both boxes ticked, the step keeps the typed PP and ratio instead of writing its own
        // values.
        edit(QStringLiteral("EDB_PP"))->setText(QStringLiteral("3"));
        edit(QStringLiteral("EDB_rEcEp"))->setText(QStringLiteral("0.8"));
        // A topping 5 cm × 1 m, so that n shows in the composite properties.
        app().st.HCapa = 0.05L;
        app().st.Bf = 1;
        bool ok = false;
        executar([&] { rodar([&](tModelo& m) { ok = PassoGeometria(m); }); });
        QVERIFY(ok);
        QCOMPARE(edit(QStringLiteral("EDB_PP"))->text(), QStringLiteral("3"));
        QCOMPARE(edit(QStringLiteral("EDB_rEcEp"))->text(), QStringLiteral("0.8"));
        // n = 0.8: Ycg of the composite section 0.341667 m (computed by hand).
        QCOMPARE(grid(QStringLiteral("SGR_Geom2"))->cell(1, 2), QStringLiteral("0.342"));
        QCOMPARE(grid(QStringLiteral("SGR_Geom2"))->cell(1, 0), QStringLiteral("0.150"));
        QCOMPARE(edit(QStringLiteral("EDB_ILUAr"))->text(), QStringLiteral("100"));
        QCOMPARE(edit(QStringLiteral("EDB_ILAc"))->text(), QStringLiteral("500"));
    }

    void modularRatioFaultsStopWithTheErrorBox() {
        retangulo20x50();
        struct Caso {
            bool manual;
            const char* razao;
            const char* fck;
            long double fckCapa;
            const char* erro;
        };
        // The first case has the ratio unticked and an empty fck, so deriving the ratio divides by
        // zero. The other two cases have the ratio ticked with a text that is not a number. In
        // every case the step stops before writing the geometry grid.
        const Caso casos[] = {
            {false, "", "", 30, "ERROR\tErro de cálculo: divisão por zero."},  // Fck empty
            {true, "", "40", 30, "ERROR\t\"\" não é um número válido."},       // typed ratio empty
            {true, "abc", "40", 30, "ERROR\t\"abc\" não é um número válido."},
        };
        // The state carries over from one case to the next, so each case sets all four inputs.
        for (const auto& c : casos) {
            check(QStringLiteral("CBX_EcEp"))->setChecked(c.manual);
            edit(QStringLiteral("EDB_rEcEp"))->setText(QString::fromLatin1(c.razao));
            edit(QStringLiteral("EDB_fck"))->setText(QString::fromLatin1(c.fck));
            app().st.FckCapa = c.fckCapa;
            teste::limparMensagens();
            executar([] { rodar([](tModelo& m) { PassoGeometria(m); }); });
            QCOMPARE(teste::mensagensGravadas(), QStringList{QString::fromUtf8(c.erro)});
            QCOMPARE(grid(QStringLiteral("SGR_Geom1"))->cell(1, 0), QString());
        }
        // Topping C30 on a C40 beam: 5600·√30 / 5600·√40.
        check(QStringLiteral("CBX_EcEp"))->setChecked(false);
        edit(QStringLiteral("EDB_fck"))->setText(QStringLiteral("40"));
        executar([] { rodar([](tModelo& m) { PassoGeometria(m); }); });
        // √30 / √40 ≈ 5.477 / 6.325 ≈ 0.866, which is shown with two decimals as 0.87.
        QCOMPARE(edit(QStringLiteral("EDB_rEcEp"))->text(), QStringLiteral("0.87"));
    }

    void fullDrawingOfTheRectangle() {
        retangulo20x50();
        executar([] {
            rodar([](tModelo& m) { PassoGeometria(m); });
            DesenharSecaoCompleta();
        });
        const tDesenhoSecao& d = desenhoSecao();
        // At 308 per m, the 0.2 m width spans about 62 pixels from x = 3. So x = 30 falls inside
        // the drawing and x = 100 falls outside it.
        QVERIFY(qAbs(double(d.escala) - 308.0) < 1e-9);
        QCOMPARE(d.desloc, 0);
        QCOMPARE(d.pontos.size(), size_t(4));
        QCOMPARE(d.pontos[0].x, 3);
        QCOMPARE(d.pontos[0].y, 156);
        QCOMPARE(pixel("IMG_Secao2", 3, 156), QColor(Qt::black).rgb());   // outline corner
        QCOMPARE(pixel("IMG_Secao2", 30, 80), corFaceBotao().rgb());      // inside
        QCOMPARE(pixel("IMG_Secao2", 100, 80), QColor(Qt::white).rgb());  // outside
    }
};

QTEST_MAIN(SectionUiTest)
#include "section_ui_test.moc"
