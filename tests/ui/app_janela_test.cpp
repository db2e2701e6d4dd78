// The main window's place: the first start fits the available screen, a later start comes back
// where the window was closed, and Novo keeps it. CTest also runs this on a 1366x768 screen and
// on a 1920x1080 screen at 150 % scaling.
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ajustes.h"
#include "app/documento.h"
#include "app/janela_principal.h"
#include "testsupport.h"

using namespace vantora::ui;
using namespace vantora::ui::teste;

class AppJanelaTest : public QObject {
    Q_OBJECT
    QTemporaryDir tmp_;

   private slots:
    void initTestCase() { usarAjustesEm(tmp_.filePath(QStringLiteral("ajustes.ini"))); }

    void init() {
        iniciar();
        ajustes()->clear();
    }

    void firstStartFitsTheAvailableScreen() {
        app().principal->posicionarInicial();
        app().principal->show();
        const QRect livre = app().principal->screen()->availableGeometry();
        qInfo("screen %dx%d logical, scale %.2f", livre.width(), livre.height(),
              app().principal->devicePixelRatioF());
        QVERIFY2(livre.contains(app().principal->frameGeometry()),
                 qPrintable(QStringLiteral("screen %1x%2, window %3x%4")
                                .arg(livre.width())
                                .arg(livre.height())
                                .arg(app().principal->frameGeometry().width())
                                .arg(app().principal->frameGeometry().height())));
        // The tabs scroll instead of forcing a minimum size larger than the screen.
        QVERIFY(app().principal->minimumSizeHint().width() <= livre.width());
        QVERIFY(app().principal->minimumSizeHint().height() <= livre.height());
    }

    // A page of fields and grids asks for Qt's bound at once instead of being measured: the
    // same size Qt's own measurement gives, on every screen and scale this runs on.
    void tabsAskForWhatMeasuringWouldGive() {
        app().principal->show();
        const QList<RolagemAba*> rolagens = app().principal->findChildren<RolagemAba*>();
        QVERIFY(!rolagens.isEmpty());
        const auto tamanho = [](RolagemAba* r, const QSize& s) {
            return QStringLiteral("%1 %2x%3")
                .arg(r->parentWidget()->objectName())
                .arg(s.width())
                .arg(s.height());
        };
        for (RolagemAba* r : rolagens)
            QCOMPARE(tamanho(r, r->sizeHint()), tamanho(r, r->QScrollArea::sizeHint()));
    }

    void closedWindowComesBackWhereItWas() {
        app().principal->show();
        app().principal->setGeometry(40, 50, 610, 430);
        const QRect lugar = app().principal->geometry();
        QVERIFY(app().principal->close());
        iniciar();
        app().principal->posicionarInicial();
        QCOMPARE(app().principal->geometry(), lugar);
    }

    void novoKeepsThePlace() {
        app().principal->show();
        app().principal->setGeometry(30, 35, 620, 440);
        const QRect lugar = app().principal->geometry();
        acao("MMI_Novo")->trigger();
        QCOMPARE(app().principal->geometry(), lugar);
        QVERIFY(app().principal->isVisible());
        QCOMPARE(tituloExibido(), QStringLiteral("Sem título — Vantora"));
    }
};

QTEST_MAIN(AppJanelaTest)
#include "app_janela_test.moc"
