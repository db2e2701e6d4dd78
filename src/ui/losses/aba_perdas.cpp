// Controls of the tab "Perdas de protensão" and of the group "Entrada de dados" of the
// deflection tab.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/controles.h"
#include "app/handlers.h"
#include "app/regras.h"
#include "app/stringgrid.h"
#include "checks/verificacoes.h"
#include "losses/perdas.h"
#include "losses/perdas_grades.h"

namespace vantora::ui {

namespace {

enum class Regra { Nenhuma, A, B };

QLineEdit* novoEdit(QWidget* pai, const QString& nome, Regra regra, bool segueYa, int largura = 70) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setFixedWidth(largura);
    if (regra == Regra::A) regraA(e);
    if (regra == Regra::B) regraB(e);
    if (segueYa) seguirYa(e);
    return e;
}

QCheckBox* novoManual(QWidget* pai, const char* nome) {
    auto* c = new QCheckBox(QStringLiteral("Manual"), pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setToolTip(
        QStringLiteral("Marque para manter o valor digitado;\n"
                       "desmarcado, o pré-dimensionamento calcula o valor"));
    return c;
}

// One concrete's creep and shrinkage data; prefix "PM" (precast) or "IL" (cast in place).
QGroupBox* grupoConcreto(QWidget* pai, const char* nome, const QString& titulo, const QString& p,
                         const char* checkUar, const char* checkAc) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* lay = new QGridLayout(g);
    struct Campo {
        const char* sufixo;
        const char* rotulo;
        Regra regra;
    };
    const Campo campos[] = {{"Slump", "Abatimento (cm):", Regra::B},
                            {"TMedia", "Temperatura média (°C):", Regra::A},
                            {"Umidade", "Umidade relativa (%):", Regra::B},
                            {"UAr", "Perímetro em contato com o ar (cm):", Regra::A},
                            {"Ac", "Área de concreto (cm²):", Regra::A}};
    int linha = 0;
    for (const Campo& c : campos) {
        lay->addWidget(new QLabel(QString::fromUtf8(c.rotulo), g), linha, 0);
        lay->addWidget(novoEdit(g, QStringLiteral("EDB_") + p + QLatin1String(c.sufixo), c.regra, true),
                       linha, 1);
        ++linha;
    }
    lay->addWidget(novoManual(g, checkUar), 3, 2);
    lay->addWidget(novoManual(g, checkAc), 4, 2);
    lay->setRowStretch(linha, 1);
    return g;
}

QGroupBox* grupoSistema(QWidget* pai) {
    auto* g = new QGroupBox(QStringLiteral("Sistema de protensão"), pai);
    g->setObjectName(QStringLiteral("GBX_Sistema"));
    auto* lay = new QGridLayout(g);
    lay->addWidget(new QLabel(QStringLiteral("Comp. da pista (m):"), g), 0, 0);
    lay->addWidget(novoEdit(g, QStringLiteral("EDB_CPista"), Regra::B, true), 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("Acom. ancor. (mm):"), g), 1, 0);
    lay->addWidget(novoEdit(g, QStringLiteral("EDB_DeltaL"), Regra::B, true), 1, 1);
    lay->addWidget(new QLabel(QStringLiteral("αp,i:"), g), 2, 0);
    auto* alfa1 = novoEdit(g, QStringLiteral("EDB_AlfaP1"), Regra::B, true);
    alfa1->setToolTip(QStringLiteral("Relação Ep / Eci na transferência da protensão"));
    lay->addWidget(alfa1, 2, 1);
    lay->addWidget(novoManual(g, "CBX_AlfaP1"), 2, 2);
    lay->addWidget(new QLabel(QStringLiteral("αp,f:"), g), 3, 0);
    auto* alfa2 = novoEdit(g, QStringLiteral("EDB_AlfaP2"), Regra::B, true);
    alfa2->setToolTip(QStringLiteral("Relação Ep / Eci na idade das perdas finais"));
    lay->addWidget(alfa2, 3, 1);
    lay->addWidget(novoManual(g, "CBX_AlfaP2"), 3, 2);

    auto* perdas = new QPushButton(QStringLiteral("Perdas"), g);
    perdas->setObjectName(QStringLiteral("BTN_CalcPerdas"));
    conectar(perdas, &BTN_CalcPerdasClick);
    auto* verificar = new QPushButton(QStringLiteral("Verificar"), g);
    verificar->setObjectName(QStringLiteral("BTN_Verificar1"));
    conectar(verificar, &BTN_Verificar1Click);
    auto* fissuracao = new QPushButton(QStringLiteral("Fissuração"), g);
    fissuracao->setObjectName(QStringLiteral("BTN_Fissuracao"));
    conectar(fissuracao, &BTN_FissuracaoClick);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(perdas);
    botoes->addWidget(verificar);
    botoes->addWidget(fissuracao);
    lay->addLayout(botoes, 4, 0, 1, 3);
    lay->setRowStretch(5, 1);
    return g;
}

constexpr int LarguraColuna = 64;
constexpr int LarguraRotulo = 90;

StringGrid* novaGrade(QWidget* pai, const QString& nome, bool imediatas) {
    auto* g = new StringGrid(8, 5, 1, imediatas ? 1 : 0, pai);
    g->setObjectName(nome);
    const QStringList linhas = imediatas ? RotulosPerdasImediatas() : RotulosPerdasDiferidas();
    for (int r = 0; r < 5; ++r) g->setCell(0, r, linhas[r]);
    if (imediatas) {
        const QStringList cabecalho = CabecalhoPerdas();
        for (int c = 1; c < 8; ++c) g->setCell(c, 0, cabecalho[c]);
    }
    g->estilo = imediatas ? &EstiloPerdasImediatas : &EstiloPerdasDiferidas;
    g->ajustarTamanho();
    // Equal columns in all four grids, so the percentage fields line up under them.
    g->setColumnWidth(0, LarguraRotulo);
    int largura = 2 * g->frameWidth() + LarguraRotulo;
    for (int c = 1; c < 8; ++c) {
        g->setColumnWidth(c, LarguraColuna);
        largura += LarguraColuna;
    }
    g->setFixedWidth(largura);
    return g;
}

// Seven percentage fields under the grid columns, after a caption as wide as column 0.
QHBoxLayout* linhaPercentuais(QWidget* pai, const QString& rotulo, const QString& prefixo) {
    auto* lay = new QHBoxLayout;
    lay->setSpacing(0);
    auto* l = new QLabel(rotulo, pai);
    l->setFixedWidth(LarguraRotulo + 1);
    lay->addWidget(l);
    for (int k = 1; k <= 7; ++k)
        lay->addWidget(novoEdit(pai, prefixo + QString::number(k), Regra::Nenhuma, false, LarguraColuna));
    lay->addStretch();
    return lay;
}

// "Inf" or "Sup": the immediate grid, its totals, the deferred grid and its totals.
QGroupBox* grupoPerdas(QWidget* pai, const char* nome, const QString& titulo, const QString& s) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    auto* lay = new QVBoxLayout(g);
    lay->addWidget(novaGrade(g, QStringLiteral("SGR_Per") + s + QStringLiteral("Ini"), true));
    lay->addLayout(
        linhaPercentuais(g, QStringLiteral("Total Ini. (%)"), QStringLiteral("EDB_PTImed") + s.left(1)));
    lay->addWidget(novaGrade(g, QStringLiteral("SGR_Per") + s + QStringLiteral("Dif"), false));
    lay->addLayout(linhaPercentuais(g, QStringLiteral("Total (%)"), QStringLiteral("EDB_PTDif") + s.left(1)));
    lay->addStretch();
    return g;
}

}  // namespace

void construirAbaPerdas(QWidget* aba) {
    auto* lay = new QVBoxLayout(aba);
    auto* entrada = new QGroupBox(QStringLiteral("Dados de entrada"), aba);
    entrada->setObjectName(QStringLiteral("GBX_DefAncoragem"));
    auto* le = new QHBoxLayout(entrada);
    le->addWidget(grupoConcreto(entrada, "GBX_ConcretoPre", QStringLiteral("Concreto pré-moldado"),
                                QStringLiteral("PM"), "CBX_PMUar", "CBX_PMAc"));
    le->addWidget(grupoSistema(entrada));
    le->addWidget(grupoConcreto(entrada, "GBX_ConcretoILoco", QStringLiteral("Concreto moldado in-loco"),
                                QStringLiteral("IL"), "CBX_ILUar1", "CBX_ILAc1"));
    lay->addWidget(entrada);

    auto* grades = new QHBoxLayout;
    grades->addWidget(
        grupoPerdas(aba, "GBX_PerdaInf", QStringLiteral("Armadura inferior (MPa)"), QStringLiteral("Inf")));
    grades->addWidget(
        grupoPerdas(aba, "GBX_PerdaSup", QStringLiteral("Armadura superior (MPa)"), QStringLiteral("Sup")));
    lay->addLayout(grades, 1);
}

void construirEntradaFlecha(QWidget* grupo) {
    auto* lay = new QGridLayout(grupo);
    const char* cabecalho[] = {"Idade",   "Perda inf. (%)", "Perda sup. (%)", "φ",
                               "Im (m4)", "Mr (kN.m)",      "Fissurada"};
    for (int c = 0; c < 7; ++c) lay->addWidget(new QLabel(QString::fromUtf8(cabecalho[c]), grupo), 0, c);
    struct Idade {
        const char* rotulo;
        const char* perda;
        const char* flu;
        const char* rigidez;
    };
    const Idade idades[] = {{"Protensão", "prot", "Prot", nullptr},
                            {"P. Próprio", "pp", "PP", "PP"},
                            {"Laje", "laje", "Laje", "Laje"},
                            {"Capa", "capa", "Capa", "Capa"},
                            {"Alvenaria", "parede", "Parede", "Parede"},
                            {"Revesti/to", "revest", "Revest", "Revest"},
                            {"Acidental", "acid", "Acid", "Acid"},
                            {"Final", nullptr, "Perda", "Perda"}};
    int fissura = 1;
    for (int i = 0; i < 8; ++i) {
        const Idade& a = idades[i];
        const int r = i + 1;
        lay->addWidget(new QLabel(QString::fromUtf8(a.rotulo), grupo), r, 0);
        if (a.perda) {
            lay->addWidget(novoEdit(grupo, QStringLiteral("EDB_DP%1I").arg(QLatin1String(a.perda)),
                                    Regra::Nenhuma, false),
                           r, 1);
            lay->addWidget(novoEdit(grupo, QStringLiteral("EDB_DP%1S").arg(QLatin1String(a.perda)),
                                    Regra::Nenhuma, false),
                           r, 2);
        }
        lay->addWidget(
            novoEdit(grupo, QStringLiteral("EDB_Flu") + QLatin1String(a.flu), Regra::Nenhuma, false), r, 3);
        if (a.rigidez) {
            lay->addWidget(novoEdit(grupo, QStringLiteral("EDB_Im") + QLatin1String(a.rigidez),
                                    Regra::Nenhuma, true, 90),
                           r, 4);
            lay->addWidget(
                novoEdit(grupo, QStringLiteral("EDB_Mr") + QLatin1String(a.rigidez), Regra::Nenhuma, true), r,
                5);
            auto* l = new QLabel(grupo);
            l->setObjectName(QStringLiteral("LBL_Fissura%1").arg(fissura++));
            l->setToolTip(QStringLiteral("S: seção fissurada (Ma > Mr); N: não fissurada"));
            lay->addWidget(l, r, 6, Qt::AlignHCenter);
        }
    }
    lay->setRowStretch(9, 1);
}

}  // namespace vantora::ui
