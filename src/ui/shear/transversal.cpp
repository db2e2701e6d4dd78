#include "shear/transversal.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/stringgrid.h"
#include "checks/coleta.h"
#include "flexure/forcas.h"
#include "reinforcement/armadura.h"
#include "reinforcement/camadas.h"
#include "shear/estribo.h"

namespace vantora::ui {

namespace {

const char* const kDicaEstribo =
    "Legenda:\n"
    "    - Esmag. biela: Avisa se houve esmagamento da biela;\n"
    "    - Tipo dimen.: Qual critério utilizado para dimensionamento:\n"
    "        - Taxa mínima de armadura;\n"
    "        - Espaçamento máximo;\n"
    "        - Resistência do estribo.\n"
    "    - Vc: Cortante resistida pelos mecanismos resistentes do concreto;\n"
    "    - Vsw: Cortante resistido pelo aço;\n"
    "    - Asw: Espaçamento da armadura;\n"
    "    - Asw,mín: Espaçamento da armadura mínima;\n"
    "    - s,mín: Intervalo onde utiliza-se armadura mínima;\n"
    "    - s,exp: Intervalo de espaçamento da armadura exposta.";

QLineEdit* novoEdit(QWidget* pai, const char* nome, const QString& texto = QString()) {
    auto* e = new QLineEdit(texto, pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(80);
    return e;
}

}  // namespace

void construirGrupoTransversal(QWidget* grupo) {
    auto* lay = new QVBoxLayout(grupo);
    auto* campos = new QGridLayout;

    auto* tipo = new QComboBox(grupo);
    tipo->setObjectName(QStringLiteral("CBB_TAcoEstribo"));
    tipo->addItems({QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("60")});
    tipo->setCurrentIndex(-1);  // chosen by the user or by a project file
    auto* diam = new QComboBox(grupo);
    diam->setObjectName(QStringLiteral("CBB_DAcoEstribo"));
    diam->addItems({QStringLiteral("4,0"), QStringLiteral("5,5"), QStringLiteral("6,3"),
                    QStringLiteral("8,0"), QStringLiteral("10,0"), QStringLiteral("12,5")});
    diam->setCurrentIndex(-1);
    auto* teta = novoEdit(grupo, "EDB_Teta");
    teta->setEnabled(false);
    auto* alfa = novoEdit(grupo, "EDB_Alfa", QStringLiteral("90"));
    auto* neo = novoEdit(grupo, "EDB_LNeoprene");

    campos->addWidget(new QLabel(QStringLiteral("Tipo de aço:"), grupo), 0, 0);
    campos->addWidget(tipo, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Diâmetro:"), grupo), 1, 0);
    campos->addWidget(diam, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Teta:"), grupo), 0, 2);
    campos->addWidget(teta, 0, 3);
    campos->addWidget(new QLabel(QStringLiteral("Alfa:"), grupo), 1, 2);
    campos->addWidget(alfa, 1, 3);
    campos->addWidget(new QLabel(QStringLiteral("L neo (m):"), grupo), 2, 0);
    campos->addWidget(neo, 2, 1);

    auto* modeloI = new QRadioButton(QStringLiteral("Modelo I"), grupo);
    modeloI->setObjectName(QStringLiteral("RBT_ModeloI"));
    modeloI->setChecked(true);
    auto* modeloII = new QRadioButton(QStringLiteral("Modelo II"), grupo);
    modeloII->setObjectName(QStringLiteral("RBT_ModeloII"));
    // θ is an input of model II only.
    QObject::connect(modeloI, &QRadioButton::toggled, teta, [teta](bool i) { teta->setEnabled(!i); });
    campos->addWidget(modeloI, 2, 2);
    campos->addWidget(modeloII, 2, 3);
    lay->addLayout(campos);

    auto* g = new StringGrid(4, 4, 0, 0, grupo);
    g->setObjectName(QStringLiteral("SGR_Estribo"));
    const char* col0[4] = {"Esmag. biela", "Tipo dimen.", "Vc", "Vsw"};
    const char* col2[4] = {"Asw", "Asw,mín", "s,mín", "s,exp"};
    for (int r = 0; r < 4; ++r) {
        g->setCell(0, r, QString::fromUtf8(col0[r]));
        g->setCell(2, r, QString::fromUtf8(col2[r]));
    }
    g->setToolTip(QString::fromUtf8(kDicaEstribo));
    g->estilo = [](int c, int) {
        EstiloCelula e;
        if (c == 0 || c == 2) e.fundo = corFaceBotao();
        return e;
    };
    g->setColumnWidth(0, 86);
    g->setColumnWidth(1, 150);
    g->setColumnWidth(2, 64);
    g->setColumnWidth(3, 170);
    g->ajustarTamanho();
    g->setColumnWidth(1, qMax(g->columnWidth(1), 150));
    g->setColumnWidth(3, qMax(g->columnWidth(3), 170));
    g->setFixedWidth(2 * g->frameWidth() + g->columnWidth(0) + g->columnWidth(1) + g->columnWidth(2) +
                     g->columnWidth(3));

    auto* botao = new QPushButton(QStringLiteral("Transversal"), grupo);
    botao->setObjectName(QStringLiteral("BTN_Transversal"));
    conectar(botao, &BTN_TransversalClick);
    lay->addWidget(g);
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(botao);
    lay->addLayout(linha);
    lay->addStretch();
}

void BTN_TransversalClick() {
    ProjectState& st = app().st;
    lerCordoalhasAtualizandoArea();
    const Real Lpi = lerNum(QStringLiteral("EDB_LRegularizacaoI"));
    const Real Lps = lerNum(QStringLiteral("EDB_LRegularizacaoS"));
    const Real Lneo = lerNum(QStringLiteral("EDB_LNeoprene"));
    if (Lneo == 0) {
        mensagem(QStringLiteral("Insira um valor diferente de zero no campo \"L neo\"!"));
        return;
    }
    const int iAco = combo(QStringLiteral("CBB_TAcoEstribo"))->currentIndex();
    const int iDiam = combo(QStringLiteral("CBB_DAcoEstribo"))->currentIndex();
    if (iAco < 0 || iAco >= static_cast<int>(FykEstribo.size()) || iDiam < 0 ||
        iDiam >= static_cast<int>(AreaPernaEstribo.size())) {
        mensagem(QStringLiteral("Escolha o tipo de aço e o diâmetro do estribo!"));
        return;
    }

    const Real sigmaI = lerNum(QStringLiteral("EDB_TensaoIniI"));
    const Real sigmaS = lerNum(QStringLiteral("EDB_TensaoIniS"));
    const Real fck = lerNum(QStringLiteral("EDB_fck"));
    const Real teta = lerNum(QStringLiteral("EDB_Teta"));
    const Real alfa = lerNum(QStringLiteral("EDB_Alfa"));
    const Real d = lerCelulaDimens(3, 2);  // m
    const Real L = st.Vao;

    const tDatasCoef& dt = st.Datas;
    const Real qd = dt.MPP * st.CargaPP + dt.MLaje * st.CargaLaje + dt.MCapa * st.CargaCapa +
                    dt.MParede * st.CargaParede + dt.MRevest * st.CargaRevest + dt.MAcid * st.CargaQmax;
    const Real MSd = MomentoCargaUniforme(qd, L, Lneo);
    const Real VSd = qd / 2 * (L - 2 * Lneo);  // at the face of the bearing

    Real bw = 10000;
    for (const tConcreto& c : st.Concretos)
        if (c.b != 0 && c.b < bw) bw = c.b;

    const tMomentos sb = lerTensoesPosicoes(QStringLiteral("EDB_PTDifI"), sigmaI);
    const tMomentos stS = lerTensoesPosicoes(QStringLiteral("EDB_PTDifS"), sigmaS);
    const tGruposCordoalhas grupos = GruposCordoalhas(camadas(), lerIsoladas());
    const tForcasProtensao f = ForcasProtensao(grupos, sb, st.AreaBarra, Lpi, Lps, L, stS);

    tEntradaEstribo e;
    e.Pinf = f.Nb[1];
    e.Psup = f.Nt[1];
    e.GamaP = st.Parametros.EDGamaF;
    e.GamaS = st.Parametros.EDGamaS;
    e.eInf = ExcentricidadeAtivaInf(camadas(), st.YcgSimples()) / 100;
    e.eSup = ExcentricidadeAtivaSup(camadas(), st.YcgSimples()) / 100;
    e.fck = fck;
    e.GamaC = st.Parametros.EDGamaC;
    e.bw = bw;
    e.d = d;
    e.AreaSimples = st.AreaSimples;
    e.WInfComposta = st.WInfComposta;
    e.VSd = VSd;
    e.MSd = MSd;
    e.AreaPerna = AreaPernaEstribo[iDiam];
    e.fyk = FykEstribo[iAco];
    e.Alfa = alfa;
    e.Teta = teta;
    e.Vao = L;
    e.qd = qd;
    const tEstribo r =
        radio(QStringLiteral("RBT_ModeloI"))->isChecked() ? DimensionarModeloI(e) : DimensionarModeloII(e);

    // Exposed stirrups exist only with a cast-in-place topping.
    const bool composta = check(QStringLiteral("CBX_Composta"))->isChecked();
    tEstriboExposto exp;
    if (composta) {
        const Real F = Div(st.MdMeioVao, st.ResultadoLN.relZ * d);  // interface force, kN
        const tRugosidade rug{st.Parametros.RoMin,    st.Parametros.RoMax,    st.Parametros.BetaSMin,
                              st.Parametros.BetaSMax, st.Parametros.BetaCMin, st.Parametros.BetaCMax};
        exp =
            EstriboExposto(st.Concretos, rug, F, L, fck, st.Parametros.EDGamaC, e.fyk, e.GamaS, e.AreaPerna);
        if (!exp.solucao)
            mensagem(
                QStringLiteral("Não há solução para o problema! Altere as características necessárias!"));
    }

    StringGrid* g = grid(QStringLiteral("SGR_Estribo"));
    const QString diametro = combo(QStringLiteral("CBB_DAcoEstribo"))->currentText();
    g->setCell(1, 0, qs(r.esmagamentoBiela));
    g->setCell(1, 1, qs(r.tipoDimensionamento));
    g->setCell(1, 2, qs(FormatarInteiro(r.vc)));
    g->setCell(1, 3, qs(FormatarInteiro(r.vsw)));
    g->setCell(3, 0, diametro + QStringLiteral(" c/ ") + qs(Fmt1(r.espacamento)));
    g->setCell(3, 1, diametro + QStringLiteral(" c/ ") + qs(Fmt1(r.espacamentoMin)));
    g->setCell(3, 2,
               QStringLiteral("Entre ") + qs(Fmt1(r.xArmaduraMin)) + QStringLiteral(" e ") +
                   qs(Fmt1(L - r.xArmaduraMin)) + QStringLiteral(" m"));
    if (!composta)
        g->setCell(3, 3, QStringLiteral("Não há estribo exposto!"));
    else if (!exp.solucao)
        g->setCell(3, 3, QStringLiteral("Não há solução!"));
    else
        g->setCell(3, 3,
                   QStringLiteral("Esp. entre ") + qs(Fmt0(exp.sMin)) + QStringLiteral(" e ") +
                       qs(Fmt0(exp.sMax)) + QStringLiteral(" cm"));
}

}  // namespace vantora::ui
