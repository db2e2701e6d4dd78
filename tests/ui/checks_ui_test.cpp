// Tab "Verificações" (stress grids with their colours, crack list and correction) and the
// deflection table of the tab "Flecha e transversal", driven through their controls.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "app/stringgrid.h"
#include "checks/fissuracao.h"
#include "checks/verificacoes.h"
#include "losses/estadio2.h"
#include "reinforcement/armadura.h"
#include "testsupport.h"

using namespace vantora;
using namespace vantora::ui;
using namespace vantora::ui::teste;

namespace {

void camada(int n, int posicao, int tipo, Real ya, Real area, Real xa = 5, Real xb = 15,
            const char* diametro = "12.7") {
    tDados d;
    d.nBarras = n;
    d.posicao = posicao;
    d.tipo = tipo;
    d.aco = tipo == 1 ? "190" : "50";
    d.diametro = diametro;
    d.areaBarra = area;
    d.xa = xa;
    d.xb = xb;
    d.ya = d.yb = ya;
    adicionarCamada(d, tipo == 1 ? QStringLiteral("Ap") : QStringLiteral("As"));
}

void texto(const QString& nome, const QString& t) {
    edit(nome)->setText(t);
}
QString celula(const char* g, int c, int r) {
    return grid(QLatin1String(g))->cell(c, r);
}
QStringList linhasMemo() {
    const QString t = memo(QStringLiteral("MMO_Fissura"))->toPlainText();
    return t.isEmpty() ? QStringList() : t.split(QLatin1Char('\n'));
}
void clicar(const char* nome) {
    button(QLatin1String(nome))->click();
}

// The rectangle 0.20 m × 0.50 m: A = 0.1 m², W = 0.008333 m³, centroid 0.25 m; ten strands
// of 1 cm² at 10 cm (ei = 0.15 m) at 1000 MPa with no loss; M = 50 kN.m at S1..S5.
void retangulo() {
    ProjectState& st = app().st;
    st.Vao = 10;
    st.AreaSimples = 0.1L;
    st.WSupSimples = st.WInfSimples = st.WSupComposta = st.WInfComposta = 0.2L * 0.5L * 0.5L / 6;
    st.CgSimples.y = 0.25L;
    st.CargaPP = 8;
    for (int k = 1; k <= 5; ++k) st.MomPP[k] = st.MomG1[k] = 50;
    camada(10, 1, 1, 10, 1);
    texto(QStringLiteral("EDB_TensaoIniI"), QStringLiteral("1000"));
    texto(QStringLiteral("EDB_LRegularizacaoI"), QStringLiteral("1"));
}

// A failing strand (both widths above 0.2 mm) with σs = 40 MPa after an OK one.
tFissuracao duasBarras() {
    tFissura ok;
    ok.tipoArmadura = 1;
    ok.diametro = 1.27L;
    ok.areaBarra = 0.987L;
    ok.wk1 = 0.1L;
    ok.wk2 = 0.1L;
    tFissura falha = ok;
    falha.sigmaS = 40;
    falha.wk1 = 0.5L;
    falha.wk2 = 0.5L;
    falha.a = falha.b = 3;
    falha.c = 5;
    falha.d = 9.525L;
    return {ok, falha};
}

}  // namespace

class ChecksUiTest : public QObject {
    Q_OBJECT

   private slots:
    void init() {
        iniciar();
        passosAnterioresConcluidos();
        limparMensagens();
    }

    // Part of the stress check worked by hand: top 10000 − 18000 + 6000 = −2000 and bottom
    // 22000 kN/m² at S1..S5. SLp,i (x = 1 m, full force) carries 8·1·9/2 = 36 kN.m:
    // −8000 + 4320 and 28000 − 4320; SLp,s at x = 0 has neither force nor moment.
    void verificarRetangulo() {
        retangulo();
        clicar("BTN_Verificar1");
        QVERIFY(mensagensGravadas().isEmpty());
        for (const char* g :
             {"SGR_TenVazio", "SGR_TenQmax1", "SGR_TenQmin1", "SGR_TenQmax2", "SGR_TenQmin2"}) {
            for (int c = 0; c < 5; ++c) {
                QCOMPARE(celula(g, c, 0), QStringLiteral("-2000"));
                QCOMPARE(celula(g, c, 1), QStringLiteral("22000"));
            }
        }
        QCOMPARE(celula("SGR_TenVazio", 5, 0), QStringLiteral("-3680"));
        QCOMPARE(celula("SGR_TenVazio", 5, 1), QStringLiteral("23680"));
        QCOMPARE(celula("SGR_TenVazio", 6, 0), QStringLiteral("0"));
        QCOMPARE(celula("SGR_TenVazio", 6, 1), QStringLiteral("0"));
        QCOMPARE(static_cast<double>(app().st.MomPP[6]), 36.0);
        QCOMPARE(static_cast<double>(app().st.MomPP[7]), 0.0);
        QCOMPARE(label(QStringLiteral("LBL_RDS1"))->text(), QStringLiteral("(1.0m)"));
        QCOMPARE(label(QStringLiteral("LBL_RDS5"))->text(), QStringLiteral("(5.0m)"));
        QCOMPARE(label(QStringLiteral("LBL_RDSLi"))->text(), QStringLiteral("(1.0m)"));
        QCOMPARE(label(QStringLiteral("LBL_RDSLs"))->text(), QStringLiteral("(0.0m)"));
        QCOMPARE(static_cast<double>(app().st.AreaBarra), 1.0);
    }

    // At a limit the cell stays plain; one kN/m² beyond it turns red with white text, also
    // over the light yellow of the transfer-length columns.
    void coresNosLimites() {
        retangulo();
        clicar("BTN_Verificar1");
        // The colours judge the stresses against the limits the check was made with.
        tLimitesGrade& limites = app().modelo.resultados.tensoes.limites[0];
        StringGrid* vazio = grid(QStringLiteral("SGR_TenVazio"));
        const EstiloCelula vermelho{QColor(Qt::red), QColor(Qt::white), false};
        const EstiloCelula amarelo{corAmareloClaro(), QColor(), false};

        // Judged at full precision: the limit set to the very stress that shows as −2000.
        const tRegistroTensoes& r = app().modelo.resultados.tensoes;
        QCOMPARE(celula("SGR_TenVazio", 0, 0), QStringLiteral("-2000"));
        limites.tracao = r.grades[0].sup[0];
        limites.compressao = r.grades[0].inf[5];
        QCOMPARE(celula("SGR_TenVazio", 5, 1), QStringLiteral("23680"));
        QCOMPARE(vazio->estiloDe(0, 0), EstiloCelula{});  // −2000 at the tension limit
        QCOMPARE(vazio->estiloDe(5, 1), amarelo);         // 23680 at the compression limit
        QCOMPARE(vazio->estiloDe(5, 0), vermelho);        // −3680
        QCOMPARE(vazio->estiloDe(6, 0), amarelo);         // 0
        limites.tracao = r.grades[0].sup[0] + 1;
        limites.compressao = r.grades[0].inf[5] - 1;
        QCOMPARE(vazio->estiloDe(0, 0), vermelho);
        QCOMPARE(vazio->estiloDe(5, 1), vermelho);
        QCOMPARE(vazio->estiloDe(0, 1), EstiloCelula{});

        // Service grids: combination 1 and 2 have their own tension limits.
        auto& servico = app().modelo.resultados.tensoes.limites;
        const Real tensaoSup = r.grades[1].sup[0];  // shows as −2000 in every service grid
        for (std::size_t g = 1; g <= 4; ++g) QCOMPARE(r.grades[g].sup[0], tensaoSup);
        for (std::size_t g = 1; g <= 2; ++g) servico[g] = {tensaoSup, 22000, 0};
        for (std::size_t g = 3; g <= 4; ++g) servico[g] = {tensaoSup + 1, 22000, 0};
        QCOMPARE(grid(QStringLiteral("SGR_TenQmax1"))->estiloDe(0, 0), EstiloCelula{});
        QCOMPARE(grid(QStringLiteral("SGR_TenQmin1"))->estiloDe(0, 0), EstiloCelula{});
        QCOMPARE(grid(QStringLiteral("SGR_TenQmax2"))->estiloDe(0, 0), vermelho);
        QCOMPARE(grid(QStringLiteral("SGR_TenQmin2"))->estiloDe(0, 0), vermelho);
        QCOMPARE(grid(QStringLiteral("SGR_TenQmax1"))->estiloDe(0, 1), EstiloCelula{});
        servico[2].compressao = r.grades[2].inf[4] - 1;
        QCOMPARE(grid(QStringLiteral("SGR_TenQmin1"))->estiloDe(4, 1), vermelho);
        QCOMPARE(grid(QStringLiteral("SGR_TenQmin1"))->estiloDe(6, 0), amarelo);  // 0 at SLp,s

        // Without a result of the check (it failed or never ran) no cell is coloured.
        app().modelo.resultados.tensoes.completo = false;
        QCOMPARE(vazio->estiloDe(5, 0), amarelo);
        QCOMPARE(grid(QStringLiteral("SGR_TenQmax2"))->estiloDe(0, 0), EstiloCelula{});
    }

    void verificarParaNumaConversao() {
        retangulo();
        texto(QStringLiteral("EDB_S1"), QStringLiteral("2.5"));
        clicar("BTN_Verificar1");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas().first().startsWith(QStringLiteral("ERROR\t")));
        QCOMPARE(celula("SGR_TenVazio", 0, 0), QStringLiteral("0"));
    }

    // No neutral axis of the cracked section (no concrete parts yet): the message, and the
    // previous list and memo stay as they were.
    void fissuracaoSemLinhaNeutra() {
        camada(3, 1, 1, 5, 1);
        app().st.Fissuras = duasBarras();
        clicar("BTN_FissErros");
        const QStringList antes = linhasMemo();
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QStringLiteral("0.45"));
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 3, QStringLiteral("0.05"));
        app().st.DReal = 0.45L;  // the design's d and d' the grid shows
        app().st.DLinhaReal = 0.05L;
        clicar("BTN_Fissuracao");
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\t") + qs(MsgSemLinhaNeutra)});
        QCOMPARE(app().st.Fissuras.size(), size_t(2));
        QCOMPARE(linhasMemo(), antes);
    }

    void fissuracaoSemDimensionamentoEhErroDeConversao() {
        camada(3, 1, 1, 5, 1);
        app().st.Fissuras = duasBarras();
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QString());  // "d,real" converted directly
        clicar("BTN_Fissuracao");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas().first().startsWith(QStringLiteral("ERROR\t")));
        QCOMPARE(app().st.Fissuras.size(), size_t(2));
    }

    // Bottom strands and bars enter the list, top strands do not; AreaBarra is the last active
    // layer's; the memo then holds the failing bars.
    void fissuracaoMontaALista() {
        ProjectState& st = app().st;
        retangulo();  // 10 bottom strands of 1 cm²
        camada(2, 1, 2, 4, 0.8L, 4, 16, "10.0");
        camada(2, 2, 1, 45, 0.5L);
        tConcreto topo;
        topo.b = 0.2L;
        topo.h = 0.1L;
        topo.ecs = 30000;
        tConcreto alma = topo;
        alma.h = 0.4L;
        st.Concretos = {tConcreto{}, tConcreto{}, topo, alma};
        st.InerciaSimples = 0.2L * 0.125L / 12;
        st.AlturaComposta = 0.5L;
        st.LarguraInfCm = 20;
        st.Fck = 40;
        st.Datas.DEcsPerda = 30000;
        for (int k = 1; k <= 5; ++k) st.MomQmax[k] = 1000;  // well beyond decompression
        texto(QStringLiteral("EDB_psi1"), QStringLiteral("0.6"));
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 2, QStringLiteral("0.42"));
        app().st.DReal = 0.42L;
        grid(QStringLiteral("SGR_Dimens"))->setCell(3, 3, QStringLiteral("0.05"));
        app().st.DLinhaReal = 0.05L;
        clicar("BTN_Fissuracao");
        QVERIFY2(mensagensGravadas().isEmpty(), qPrintable(mensagensGravadas().join(QLatin1Char('|'))));
        QCOMPARE(st.Fissuras.size(), size_t(12));
        QCOMPARE(st.Fissuras[10].tipoArmadura, 2);
        QCOMPARE(static_cast<double>(st.AreaBarra), 0.5);
        int falhas = 0;
        for (const auto& f : st.Fissuras) falhas += FissuraFalha(f, st.Parametros.Wk);
        QCOMPARE(linhasMemo().size(), falhas == 0 ? 1 : 9 * falhas);
        clicar("BTN_FissCompleta");
        QCOMPARE(linhasMemo().size(), 9 * 12);
        QCOMPARE(linhasMemo().at(9), QStringLiteral("2-)"));

        // The steel stress is measured from the stage-II neutral axis x of this section (d = 42,
        // d' = 5 cm): the strands at 10 cm and the bars at 4 cm stand in the ratio of their
        // distances below it, 50 − 10 − x to 50 − 4 − x, times Ep / Es.
        const tEstadioII ii = LinhaNeutraEstadioII(st.Concretos, 42, 5, 10, 1, 1.6L, 0, 200000, 210000);
        QVERIFY(ii.encontrada);
        const tFissura& cordoalha = st.Fissuras[0];
        const tFissura& barra = st.Fissuras[10];
        QCOMPARE(static_cast<double>(cordoalha.y), 10.0);
        QCOMPARE(static_cast<double>(barra.y), 4.0);
        QVERIFY(cordoalha.sigmaS > 0 && barra.sigmaS > 0);
        const Real razao = (40 - ii.x) / (46 - ii.x) * 200000 / 210000;
        QVERIFY2(std::fabs(cordoalha.sigmaS / barra.sigmaS - razao) < 1e-12L,
                 qPrintable(QString::number(static_cast<double>(cordoalha.sigmaS / barra.sigmaS)) + " vs " +
                            QString::number(static_cast<double>(razao))));
    }

    void listasVaziasESemFalhas() {
        clicar("BTN_FissCompleta");
        QVERIFY(linhasMemo().isEmpty());
        app().st.Fissuras = {duasBarras()[0]};
        clicar("BTN_FissErros");
        QCOMPARE(linhasMemo(), QStringList{QStringLiteral("Não há erros com a abertura de fissuras!")});
    }

    void correcaoMensagens_data() {
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("vazio") << QString()
                               << QStringLiteral("Indique a posição da armadura a ser corrigida!");
        QTest::newRow("zero") << QStringLiteral("0")
                              << QStringLiteral("Indique a posição da armadura a ser corrigida!");
        QTest::newRow("negativo") << QStringLiteral("-1")
                                  << QStringLiteral("Indique a posição da armadura a ser corrigida!");
        QTest::newRow("alem") << QStringLiteral("3") << QStringLiteral("Essa posição não existe!");
        QTest::newRow("ok") << QStringLiteral("1")
                            << QStringLiteral("Essa armadura não precisa ser corrigida!");
    }
    void correcaoMensagens() {
        QFETCH(QString, indice);
        QFETCH(QString, mensagem);
        app().st.Fissuras = duasBarras();
        texto(QStringLiteral("EDB_indice"), indice);
        clicar("BTN_CorrigirFiss");
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\t") + mensagem});
    }

    void correcaoSemListaNaoExiste() {
        texto(QStringLiteral("EDB_indice"), QStringLiteral("1"));
        clicar("BTN_CorrigirFiss");
        QCOMPARE(mensagensGravadas(), QStringList{QStringLiteral("MSG\tEssa posição não existe!")});
    }

    // A zero rectangle fails; the bar keeps its previous values whole.
    void correcaoQueFalhaPreservaABarra() {
        app().st.Fissuras = duasBarras();
        texto(QStringLiteral("EDB_indice"), QStringLiteral("2"));
        for (const char* n : {"EDB_a", "EDB_b"}) texto(QLatin1String(n), QStringLiteral("0"));
        for (const char* n : {"EDB_c", "EDB_d"}) texto(QLatin1String(n), QStringLiteral("5"));
        clicar("BTN_CorrigirFiss");
        QCOMPARE(mensagensGravadas().size(), 1);
        QVERIFY(mensagensGravadas().first().startsWith(QStringLiteral("ERROR\t")));
        const tFissura& b = app().st.Fissuras[1];
        QCOMPARE(static_cast<double>(b.a), 3.0);
        QCOMPARE(static_cast<double>(b.d), 9.525);
        QCOMPARE(static_cast<double>(b.wk2), 0.5);
    }

    // 5 cm on every side: ρr = 0.987 / 100, wk2 = 12.7 / 15 · 40 / 200000 · (4 / ρr + 45)
    // = 0.0762 mm; wk1 stays 0.5 mm; the bar leaves the error list.
    void correcaoRecalculaWk2() {
        app().st.Fissuras = duasBarras();
        texto(QStringLiteral("EDB_indice"), QStringLiteral("2"));
        for (const char* n : {"EDB_a", "EDB_b", "EDB_c", "EDB_d"})
            texto(QLatin1String(n), QStringLiteral("5"));
        clicar("BTN_CorrigirFiss");
        QVERIFY(mensagensGravadas().isEmpty());
        const tFissura& b = app().st.Fissuras[1];
        QVERIFY(std::fabs(static_cast<double>(b.wk2) - 0.0762454643701452) < 1e-12);
        QCOMPARE(static_cast<double>(b.wk1), 0.5);
        QCOMPARE(static_cast<double>(b.a), 5.0);
        QCOMPARE(linhasMemo(), QStringList{QStringLiteral("Não há erros com a abertura de fissuras!")});
    }

    // Self-weight 10 kN/m on 10 m with E = 30 GPa and I = 0.01 m⁴: 5qL⁴/384EI = 4.34 mm. With
    // Ecs(PP) halved the deflection doubles (8.68 mm); φ = 1 and the adjustment
    // Ecs(PP)/Ecs(final) = 0.5 give a creep part of 8.68 mm, 17.36 mm without it.
    void flechaAjusteECargaUniforme() {
        ProjectState& st = app().st;
        st.Vao = 10;
        st.CargaPP = 10;
        tDatasCoef& d = st.Datas;
        d.DEcsPP = d.DEcsLaje = d.DEcsCapa = d.DEcsParede = d.DEcsRevest = d.DEcsAcid = d.DEcsPerda = 30000;
        for (const char* i : {"PP", "Laje", "Capa", "Parede", "Revest", "Acid", "Perda"})
            texto(QStringLiteral("EDB_Im") + QLatin1String(i), QStringLiteral("0.01"));
        clicar("BTN_CalcFlecha");
        QVERIFY(mensagensGravadas().isEmpty());
        QCOMPARE(celula("SGR_Flecha", 1, 2), QStringLiteral("4.3"));
        QCOMPARE(celula("SGR_Flecha", 2, 2), QStringLiteral("4.3"));
        QCOMPARE(celula("SGR_Flecha", 3, 8), QStringLiteral("4.3"));
        QCOMPARE(celula("SGR_Flecha", 1, 1), QStringLiteral("0.0"));
        QCOMPARE(celula("SGR_Flecha", 3, 9), QStringLiteral("40.0"));

        d.DEcsPP = 15000;
        texto(QStringLiteral("EDB_FluPP"), QStringLiteral("1"));
        clicar("BTN_CalcFlecha");
        QCOMPARE(celula("SGR_Flecha", 1, 2), QStringLiteral("8.7"));
        QCOMPARE(celula("SGR_Flecha", 2, 2), QStringLiteral("8.7"));
        check(QStringLiteral("FRM_EdDados.CBX_AjusteFlecha"))->setChecked(false);
        clicar("BTN_CalcFlecha");
        QCOMPARE(celula("SGR_Flecha", 2, 2), QStringLiteral("17.4"));
        QCOMPARE(celula("SGR_Flecha", 3, 7), QStringLiteral("17.4"));
    }

    // A zero inertia (once a bare division by zero) stops the step by name; no number of the
    // earlier run stays beside the new inputs.
    void flechaComErroLimpaOsValores() {
        flechaAjusteECargaUniforme();
        limparMensagens();
        texto(QStringLiteral("EDB_ImLaje"), QStringLiteral("0"));
        clicar("BTN_CalcFlecha");
        QCOMPARE(mensagensGravadas(),
                 QStringList{QStringLiteral(
                     "MSG\tIm (m4) de Laje em \"Perdas de protensão\" deve ser maior que zero.")});
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 3; ++c) QVERIFY(celula("SGR_Flecha", c, r).isEmpty());
        QCOMPARE(celula("SGR_Flecha", 0, 3), QStringLiteral("Laje"));
        QCOMPARE(celula("SGR_Flecha", 1, 9), QStringLiteral("-"));
    }

    void flechaEstilo() {
        StringGrid* g = grid(QStringLiteral("SGR_Flecha"));
        const EstiloCelula norma{corCinza(), QColor(Qt::white), true};
        for (int c = 1; c < 4; ++c) QCOMPARE(g->estiloDe(c, 9), norma);
        QCOMPARE(g->estiloDe(0, 9), (EstiloCelula{corFaceBotao(), QColor(), true}));
        QCOMPARE(g->estiloDe(2, 0), (EstiloCelula{corFaceBotao(), QColor(), true}));
        QCOMPARE(g->estiloDe(2, 4), EstiloCelula{});
    }
};

QTEST_MAIN(ChecksUiTest)
#include "checks_ui_test.moc"
