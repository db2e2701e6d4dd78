// Steel catalogue combos and the reinforcement layer list with its drawing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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

// A user's choice of an item (the change reaction runs).
void escolher(const char* nome, const QString& texto) {
    QComboBox* c = combo(QString::fromLatin1(nome));
    const int i = c->findText(texto, Qt::MatchExactly);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QStringList itens(const char* nome) {
    QStringList s;
    QComboBox* c = combo(QString::fromLatin1(nome));
    for (int i = 0; i < c->count(); ++i) s << c->itemText(i);
    return s;
}

QListWidget* linhas() {
    return lista(QStringLiteral("LBX_Linha"));
}

QStringList textosLinhas() {
    QStringList s;
    for (int i = 0; i < linhas()->count(); ++i) s << linhas()->item(i)->text();
    return s;
}

// Fills the layer inputs and clicks one of the list buttons.
void camada(const QString& tipo, const QString& aco, const QString& diametro, const char* n = "3",
            const char* xa = "5", const char* ya = "5", const char* xb = "15",
            const char* botao = "TBX_Add") {
    edit(QStringLiteral("EDB_NBarra"))->setText(QString::fromLatin1(n));
    escolher("CBB_PBarra", QStringLiteral("Positivo"));
    escolher("CBB_TBarra", tipo);
    escolher("CBB_TAco", aco);
    escolher("CBB_DBarra", diametro);
    edit(QStringLiteral("EDB_Xa"))->setText(QString::fromLatin1(xa));
    edit(QStringLiteral("EDB_Ya"))->setText(QString::fromLatin1(ya));
    edit(QStringLiteral("EDB_Xb"))->setText(QString::fromLatin1(xb));
    button(QString::fromLatin1(botao))->click();
}

const QString kAtiva = QStringLiteral("Ativa"), kPassiva = QStringLiteral("Passiva");
const QString k127 = QStringLiteral("12.7 (7 fios)"), k95 = QStringLiteral("9.5 (7 fios)");
const QString kOutraAtiva = QStringLiteral(
    "MSG\tA armadura ativa selecionada é diferente da existente. O programa trabalha com o princípio de que "
    "apenas um tipo de armadura ativa será utilizado.");

// Section 20×50 drawn at 308 px/m, so bars land on known pixels.
void secaoDesenhada() {
    button(QStringLiteral("BBT_Retangular"))->click();
    grid(QStringLiteral("SGR_Dimensao"))->setCell(1, 1, QStringLiteral("20"));
    grid(QStringLiteral("SGR_Dimensao"))->setCell(2, 1, QStringLiteral("50"));
    executar([] {
        rodar([](tModelo& m) { PassoSecao(m); });
        DesenharSecaoCompleta();
    });
}

QRgb pixel(int x, int y) {
    return label(QStringLiteral("IMG_Secao2"))->pixmap().toImage().pixel(x, y);
}

}  // namespace

class ReinforcementUiTest : public QObject {
    Q_OBJECT
   private slots:
    void init() { teste::iniciar(); }

    void catalogueCascade() {
        QComboBox* aco = combo(QStringLiteral("CBB_TAco"));
        QComboBox* diam = combo(QStringLiteral("CBB_DBarra"));
        escolher("CBB_TBarra", kAtiva);
        QCOMPARE(itens("CBB_TAco"), (QStringList{"175", "190"}));
        QCOMPARE(aco->currentIndex(), -1);
        QCOMPARE(aco->toolTip(),
                 QStringLiteral("Significado do código: Aço p/ protensão; tensão de ruptura em kN/cm²."));
        escolher("CBB_TAco", QStringLiteral("190"));
        QCOMPARE(diam->count(), 8);
        QCOMPARE(diam->currentIndex(), -1);
        escolher("CBB_DBarra", k127);
        QCOMPARE(app().st.AreaBarra, 1.0L);
        // Another class empties the diameter choice; AreaBarra waits for a new diameter.
        escolher("CBB_TAco", QStringLiteral("175"));
        QCOMPARE(itens("CBB_DBarra"), (QStringList{"4.0 (1 fio)", "5.0 (1 fio)", "6.0 (1 fio)"}));
        QCOMPARE(diam->currentText(), QString());
        QCOMPARE(app().st.AreaBarra, 1.0L);
        escolher("CBB_DBarra", QStringLiteral("5.0 (1 fio)"));
        QCOMPARE(app().st.AreaBarra, 0.196L);

        escolher("CBB_TBarra", kPassiva);
        QCOMPARE(itens("CBB_TAco"), (QStringList{"25", "50", "60"}));
        QCOMPARE(diam->count(), 0);
        QVERIFY(aco->toolTip().contains(QLatin1String("escoamento")));
        escolher("CBB_TAco", QStringLiteral("25"));
        const QStringList ca25 = itens("CBB_DBarra");
        escolher("CBB_TAco", QStringLiteral("50"));
        QCOMPARE(itens("CBB_DBarra"), ca25);
        QCOMPARE(ca25.size(), 9);
        escolher("CBB_TAco", QStringLiteral("60"));
        QCOMPARE(diam->count(), 6);

        escolher("CBB_TBarra", QString());
        QCOMPARE(aco->count(), 0);
        QCOMPARE(diam->count(), 0);
        QCOMPARE(aco->currentText(), QString());
        QCOMPARE(aco->toolTip(), QString());
    }

    void linesAreNumberedPerKind() {
        camada(kAtiva, QStringLiteral("190"), k127);
        camada(kPassiva, QStringLiteral("50"), QStringLiteral("10.0"));
        camada(kAtiva, QStringLiteral("190"), k127);
        QCOMPARE(textosLinhas(), (QStringList{"Ap 1", "As 1", "Ap 2"}));
        QCOMPARE(camadas().size(), size_t(3));
        QCOMPARE(camadas()[0].diametro, std::string("12.7"));
        QCOMPARE(camadas()[0].areaBarra, 1.0L);
        QCOMPARE(camadas()[1].areaBarra, 0.785L);
        QCOMPARE(camadas()[1].aco, std::string("50"));
        QCOMPARE(camadas()[1].indiceDiametro, 2);
        // Deleting Ap 1 renames Ap 2; the next prestressing line is Ap 2.
        linhas()->setCurrentRow(0);
        button(QStringLiteral("TBX_Excluir"))->click();
        QCOMPARE(textosLinhas(), (QStringList{"As 1", "Ap 1"}));
        QCOMPARE(app().st.ContLinhaAp, 2);
        QCOMPARE(app().st.ContLinhaAs, 2);
        QCOMPARE(camadas().size(), size_t(2));
        QCOMPARE(camadas()[0].tipo, 2);
        camada(kAtiva, QStringLiteral("190"), k127);
        QCOMPARE(textosLinhas(), (QStringList{"As 1", "Ap 1", "Ap 2"}));
        // With no line selected Excluir changes nothing.
        linhas()->setCurrentRow(-1);
        button(QStringLiteral("TBX_Excluir"))->click();
        QCOMPARE(linhas()->count(), 3);
    }

    void onlyOneKindOfStrand() {
        camada(kAtiva, QStringLiteral("190"), k127);
        camada(kAtiva, QStringLiteral("190"), k127);
        teste::limparMensagens();
        camada(kAtiva, QStringLiteral("190"), k95);
        QCOMPARE(teste::mensagensGravadas(), QStringList{kOutraAtiva});
        QCOMPARE(textosLinhas(), (QStringList{"Ap 1", "Ap 2"}));
        // Editing one of two strand layers to another diameter is refused as well.
        teste::limparMensagens();
        linhas()->setCurrentRow(0);
        camada(kAtiva, QStringLiteral("190"), k95, "3", "5", "5", "15", "TBX_Edit");
        QCOMPARE(teste::mensagensGravadas(), QStringList{kOutraAtiva});
        QCOMPARE(camadas()[0].diametro, std::string("12.7"));
    }

    void editingTheOnlyStrandLayerMayChangeItsDiameter() {
        camada(kAtiva, QStringLiteral("190"), k127);
        camada(kPassiva, QStringLiteral("50"), QStringLiteral("10.0"));
        linhas()->setCurrentRow(0);
        teste::limparMensagens();
        camada(kAtiva, QStringLiteral("190"), k95, "4", "4", "6", "16", "TBX_Edit");
        QVERIFY(teste::mensagensGravadas().isEmpty());
        QCOMPARE(camadas()[0].diametro, std::string("9.5"));
        QCOMPARE(camadas()[0].areaBarra, 0.555L);
        QCOMPARE(camadas()[0].nBarras, 4);
        QCOMPARE(camadas()[0].ya, 6.0L);
        QCOMPARE(textosLinhas(), (QStringList{"Ap 1", "As 1"}));
        // Turning the passive layer into a strand of another diameter would mix two kinds.
        linhas()->setCurrentRow(1);
        camada(kAtiva, QStringLiteral("190"), k127, "2", "5", "5", "15", "TBX_Edit");
        QCOMPARE(teste::mensagensGravadas(), QStringList{kOutraAtiva});
        QCOMPARE(camadas()[1].tipo, 2);
        // ... while the same strand is accepted and renumbers the lines.
        teste::limparMensagens();
        camada(kAtiva, QStringLiteral("190"), k95, "2", "5", "5", "15", "TBX_Edit");
        QVERIFY(teste::mensagensGravadas().isEmpty());
        QCOMPARE(textosLinhas(), (QStringList{"Ap 1", "Ap 2"}));
        QCOMPARE(app().st.ContLinhaAp, 3);
        QCOMPARE(app().st.ContLinhaAs, 1);
    }

    void missingInputsAndBadNumbersAddNothing() {
        teste::limparMensagens();
        camada(kAtiva, QStringLiteral("190"), k127, "");
        QCOMPARE(teste::mensagensGravadas(),
                 QStringList{QStringLiteral("MSG\tHá campos a serem preenchidos!")});
        // No diameter chosen after a change of class.
        teste::limparMensagens();
        escolher("CBB_TAco", QStringLiteral("175"));
        edit(QStringLiteral("EDB_NBarra"))->setText(QStringLiteral("3"));
        button(QStringLiteral("TBX_Add"))->click();
        QCOMPARE(teste::mensagensGravadas(),
                 QStringList{QStringLiteral("MSG\tHá campos a serem preenchidos!")});
        // A bar count with a decimal part (only a pasted or loaded text can hold it).
        teste::limparMensagens();
        camada(kAtiva, QStringLiteral("190"), k127, "1.5");
        QCOMPARE(teste::mensagensGravadas(),
                 QStringList{QStringLiteral("ERROR\t\"1.5\" não é um número válido.")});
        QCOMPARE(linhas()->count(), 0);
        QCOMPARE(camadas().size(), size_t(0));
        QCOMPARE(app().st.ContLinhaAp, 1);
    }

    void clickingALineShowsItsLayer() {
        camada(kPassiva, QStringLiteral("60"), QStringLiteral("9.5"), "2", "3.5", "4.25", "16");
        camada(kAtiva, QStringLiteral("190"), k127, "5", "4", "5", "16");
        escolher("CBB_DBarra", QStringLiteral("15.2 (7 fios)"));  // AreaBarra 1.435
        escolher("CBB_PBarra", QStringLiteral("Negativo"));
        linhas()->setCurrentRow(0);
        emit linhas()->itemClicked(linhas()->item(0));
        QCOMPARE(edit(QStringLiteral("EDB_NBarra"))->text(), QStringLiteral("2"));
        QCOMPARE(combo(QStringLiteral("CBB_PBarra"))->currentText(), QStringLiteral("Positivo"));
        QCOMPARE(combo(QStringLiteral("CBB_TBarra"))->currentText(), kPassiva);
        QCOMPARE(combo(QStringLiteral("CBB_TAco"))->currentText(), QStringLiteral("60"));
        QCOMPARE(itens("CBB_DBarra").size(), 6);
        QCOMPARE(combo(QStringLiteral("CBB_DBarra"))->currentText(), QStringLiteral("9.5"));
        QCOMPARE(edit(QStringLiteral("EDB_Xa"))->text(), QStringLiteral("3.5"));
        QCOMPARE(edit(QStringLiteral("EDB_Ya"))->text(), QStringLiteral("4.25"));
        QCOMPARE(edit(QStringLiteral("EDB_Yb"))->text(), QStringLiteral("4.25"));
        QCOMPARE(edit(QStringLiteral("EDB_Xb"))->text(), QStringLiteral("16"));
        QCOMPARE(app().st.AreaBarra, 1.435L);  // showing a layer does not run the diameter reaction
    }

    void ybFollowsYa() {
        QLineEdit* yb = edit(QStringLiteral("EDB_Yb"));
        QVERIFY(!yb->isEnabled());
        QVERIFY(yb->isReadOnly());
        edit(QStringLiteral("EDB_Ya"))->setText(QStringLiteral("7"));
        QCOMPARE(yb->text(), QStringLiteral("7"));
        yb->setText(QStringLiteral("9"));
        edit(QStringLiteral("EDB_TensaoIniI"))->setText(QStringLiteral("1400"));
        QCOMPARE(yb->text(), QStringLiteral("7"));
        teste::digitar(edit(QStringLiteral("EDB_Xa")), QStringLiteral("-"));
        QCOMPARE(edit(QStringLiteral("EDB_Xa"))->text(), QString());
    }

    void barsAreDrawnInTheirColoursAndKindZeroIsNot() {
        secaoDesenhada();
        // Three strands from 5 to 15 cm at 5 cm: boxes at x 16, 31, 47 and y 138 (centre +2).
        camada(kAtiva, QStringLiteral("190"), k127);
        const QRgb verde = QColor(0x00, 0x80, 0x00).rgb();
        for (int x : {16, 31, 47}) QCOMPARE(pixel(x + 2, 140), verde);
        camada(kPassiva, QStringLiteral("50"), QStringLiteral("10.0"), "1", "10", "40", "10");
        // A passive bar at x = 10, y = 40 cm: X = rnd(30.8 − 2.5) + 3 = 31, Y = 159 − rnd(125.7) − 3 = 30.
        QCOMPARE(pixel(33, 32), QColor(0xFF, 0x00, 0x00).rgb());
        // A layer of kind 0 (possible from a project file) is kept but never drawn.
        tDados vazia;
        vazia.tipo = 0;
        vazia.nBarras = 1;
        vazia.xa = vazia.xb = 10;
        vazia.ya = vazia.yb = 25;
        adicionarCamada(vazia, QStringLiteral("?"));
        executar(&RedesenharSecao);
        // It would be the box at y = 159 − rnd(79.5) − 3 = 76 (centre 78).
        QCOMPARE(pixel(33, 78), corFaceBotao().rgb());
        QCOMPARE(pixel(33, 32), QColor(0xFF, 0x00, 0x00).rgb());  // the others are redrawn
        // Deleting the strand layer removes its circles.
        linhas()->setCurrentRow(0);
        button(QStringLiteral("TBX_Excluir"))->click();
        QCOMPARE(pixel(18, 140), corFaceBotao().rgb());
    }
};

QTEST_MAIN(ReinforcementUiTest)
#include "reinforcement_ui_test.moc"
