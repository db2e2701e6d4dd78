// FRM_EdDados: the design parameters (stress-limit factors, stress block and partial factors,
// strand diagram, relaxation, hardening and creep, cracking, deflection and roughness).
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/regras.h"
#include "cadeia/materiais.h"
#include "materials/campos.h"
#include "materials/materiais.h"

namespace vantora::ui {

namespace {

constexpr int kLargura = 62;

QStringList linhas(std::initializer_list<const char*> ls) {
    QStringList out;
    for (const char* l : ls) out << QString::fromUtf8(l);
    return out;
}

// Hints, one line per entry.
const QHash<QString, QStringList>& dicas() {
    static const QHash<QString, QStringList> d = [] {
        QHash<QString, QStringList> h;
        const QStringList aco = linhas({"de protensão. Utilizado para definição do diagrama",
                                        "tensão-deformação simplificado do aço ativo"});
        const QStringList retangulo = linhas({"do diagrama parábola-retângulo"});
        const QStringList norma = linhas({"De acordo com a NBR 6118:2014:"});
        h["EDB_EDTVazio"] = linhas({"Limite de tração em vazio"});
        h["EDB_EDCVazio"] = linhas({"Limite de compressão em vazio"});
        h["EDB_EDCServ"] = linhas({"Limite de compressão em serviço"});
        h["EDB_EDTFiss"] = linhas(
            {"Limite de tração para verificação", "do Estado Limite de Formaçao", "de Fissuras (ELS-F)"});
        h["EDB_EDTDesc"] =
            linhas({"Limite de tração para verificação", "do Estado Limite de Descompressão (ELS-D)"});
        h["EDB_EDAlfaC"] = linhas({"Largura do retângulo simplificado"}) + retangulo +
                           linhas({"para o concreto da peça pré-moldada"});
        h["EDB_EDAlfaCIL"] =
            linhas({"Largura do retângulo simplificado"}) + retangulo + linhas({"para o concreto da capa"});
        h["EDB_EDLambida"] = linhas({"Altura do retângulo simplificado"}) + retangulo +
                             linhas({"para o concreto da peça pré-moldada"});
        h["EDB_EDLambidaIL"] =
            linhas({"Altura do retângulo simplificado"}) + retangulo + linhas({"para o concreto da capa"});
        h["EDB_EDGamaC"] = linhas({"Coeficiente redutor da resistência do concreto", "da peça pré-moldada"});
        h["EDB_EDGamaCIL"] = linhas({"Coeficiente redutor da resistência do concreto", "da capa"});
        h["EDB_EDGamaS"] = linhas({"Coeficiente redutor da resistência do aço"});
        h["EDB_EDxd"] = linhas({"Relação x/d limite a partir do qual", "o programa inicia o dimensionamento",
                                "da armadura de flexão"});
        h["EDB_EDFpyd"] = linhas({"Tensão de escoamento de cálculo do aço"}) + aco;
        h["EDB_EDEpsyd"] = linhas({"Deformação de escoamento do aço"}) + aco;
        h["EDB_EDFptd"] = linhas({"Tensão de ruptura de cálculo do aço"}) + aco;
        h["EDB_EDEpsu"] = linhas({"Deformação de ruptura do aço"}) + aco;
        h["EDB_EDEp"] = linhas({"Módulo de elasticidade do aço da armadura", "ativa"});
        h["EDB_EDEs"] = linhas({"Módulo de elasticidade do aço da armadura", "passiva"});
        for (int i = 1; i <= 4; ++i) {
            h[QStringLiteral("EDB_R%1").arg(i)] =
                linhas({"Relação entre a tensão na cordoalha", "e a tensão de ruptura do aço"});
            h[QStringLiteral("EDB_PsiMil%1").arg(i)] =
                linhas({"Coeficiente psi 1000 para cada",
                        "relação. Padrão do programa:", "aço de relaxação baixa para ", "cordoalhas"});
        }
        for (int i = 1; i <= 3; ++i) {
            h[QStringLiteral("EDB_Alfa%1").arg(i)] =
                linhas({"Coeficiente dependente da velocidade de ", "endurecimento do cimento"});
            h[QStringLiteral("EDB_S%1").arg(i)] =
                linhas({"Coeficiente utilizado no cálculo da definição",
                        "da resistência do concreto para idade inferior", "a 28 dias"});
            h[QStringLiteral("EDB_Fc%1").arg(i)] =
                linhas({"Relação função do crescimento da resistência", "do concreto com a idade"});
        }
        h["EDB_TInf"] = linhas({"Idade a partir de qual se considera o tempo", "infinito."});
        h["EDB_Fid"] = linhas({"Coeficiente de deformação lenta irreversível"});
        h["EDB_EDAlfaE"] =
            linhas({"Coeficiente dependente da fonte", "de onde o agregado foi retirado."}) + norma +
            linhas({"- AlfaE = 1,2 p/ basalto e diabásio;", "- AlfaE = 1,0 p/ granito e gnaisse;",
                    "- AlfaE = 0,9 p/ calcário;", "- AlfaE = 0,7 p/ arenito."});
        const QStringList forma =
            norma + linhas({"- 1,2 p/ seção \"T\" ou duplo \"T\";", "- 1,5 p/ seção retangular."});
        h["EDB_EDSecaoForma"] =
            linhas({"Coeficiente dependente da forma da seção para", "a seção simples."}) + forma;
        h["EDB_EDSecaoForma2"] =
            linhas({"Coeficiente dependente da forma da seção para", "a seção composta."}) + forma;
        h["EDB_EDGamaF"] =
            linhas({"Coeficiente de ponderação do aço de protensão", "para ações desfavoráveis"});
        h["EDB_Wk"] = linhas({"Abertura de fissura máxima ", "estabelecida pela norma"});
        h["EDB_EDLimFle"] = linhas({"Limite da verificação da flecha:", "Vão / Lim"});
        h["CBX_AjusteFlecha"] =
            linhas({"Com essa opção ativa", "o programa irá considerar", "um coeficiente de ajuste",
                    "para a flecha diferida em", "função da idade do concreto.",
                    "Esse coeficiente é obtido por", "meio da relação entre o módulo",
                    "de elasticidade secante (Ecs) na idade \"j\"", "e com 28 dias: Ecs,j / Ecs,28"});
        h["EDB_RoMin"] = linhas({"Taxa de armadura mínima"});
        h["EDB_RoMax"] = linhas({"Taxa de armadura máxima"});
        h["EDB_BetaSMin"] = linhas({"Coeficiente de minoração mínimo", "aplicado ao aço"});
        h["EDB_BetaSMax"] = linhas({"Coeficiente de minoração máximo", "aplicado ao aço"});
        h["EDB_BetaCMin"] = linhas({"Coeficiente de minoração mínimo", "aplicado ao concreto"});
        h["EDB_BetaCMax"] = linhas({"Coeficiente de minoração máximo", "aplicado ao concreto"});
        h["EDB_EtaS"] = linhas({"Coeficiente relacionado", "com o grau de aderência da", "armadura passiva"});
        return h;
    }();
    return d;
}

QLineEdit* novoEdit(QWidget* pai, const char* nome) {
    const tCampoParametro& c = CampoParametro(nome);
    auto* e = new QLineEdit(QString::fromUtf8(c.inicial), pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(kLargura);
    e->setAlignment(Qt::AlignRight);
    const QString dica = dicas().value(QString::fromLatin1(nome)).join(QLatin1Char('\n'));
    // The creep group shows no hints: the texts of EDB_TInf and EDB_Fid are kept but not shown.
    if (c.nome == std::string("EDB_TInf") || c.nome == std::string("EDB_Fid"))
        e->setStatusTip(dica);
    else
        e->setToolTip(dica);
    if (c.chave) regraB(e);  // EDB_EDTVazioKeyUp: "", "," or a number >= 0
    return e;
}

QLabel* rotulo(QWidget* pai, const QString& texto, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(texto, pai);
    l->setAlignment(a);
    return l;
}

QLabel* cabecalho(QWidget* pai, const QString& texto) {
    return rotulo(pai, texto, Qt::AlignHCenter | Qt::AlignBottom);
}

QGroupBox* grupo(QWidget* pai, const char* nome, const QString& titulo, QGridLayout*& lay) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nome));
    lay = new QGridLayout(g);
    lay->setVerticalSpacing(4);
    lay->setHorizontalSpacing(6);
    return g;
}

// Rows of "caption: edit".
void linhasSimples(QGroupBox* g, QGridLayout* lay, int primeira,
                   std::initializer_list<std::pair<const char*, const char*>> itens) {
    int r = primeira;
    for (const auto& [texto, nome] : itens) {
        lay->addWidget(rotulo(g, QString::fromUtf8(texto)), r, 0);
        lay->addWidget(novoEdit(g, nome), r, 1);
        ++r;
    }
}

}  // namespace

FRM_EdDados::FRM_EdDados(QWidget* parent) : Dialogo(QStringLiteral("FRM_EdDados"), parent) {
    setWindowTitle(QStringLiteral("Edição de dados"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    auto* cima = new QHBoxLayout;
    auto* baixo = new QHBoxLayout;
    QGridLayout* g = nullptr;

    QGroupBox* tensao = grupo(this, "GBX_TensaoLimite", QStringLiteral("Limites de tensão"), g);
    tensao->setToolTip(
        QStringLiteral("Parcela da resistência à tração e compressão que será "
                       "considerado nas verificações de tensão."));
    linhasSimples(tensao, g, 0,
                  {{"Tração em vazio:", "EDB_EDTVazio"},
                   {"Compressão em vazio:", "EDB_EDCVazio"},
                   {"Tração ELS-F:", "EDB_EDTFiss"},
                   {"Tração ELS-D:", "EDB_EDTDesc"},
                   {"Compressão em serviço:", "EDB_EDCServ"}});
    g->setRowStretch(5, 1);

    QGroupBox* teoricos = grupo(this, "GBX_DTeoricos", QStringLiteral("Dados teóricos"), g);
    g->addWidget(cabecalho(teoricos, QStringLiteral("Pré M.")), 0, 1);
    g->addWidget(cabecalho(teoricos, QStringLiteral("In loco")), 0, 2);
    const struct {
        const char* rotulo;
        const char* pre;
        const char* inLoco;
    } dt[] = {{"αc:", "EDB_EDAlfaC", "EDB_EDAlfaCIL"},
              {"λ:", "EDB_EDLambida", "EDB_EDLambidaIL"},
              {"γc:", "EDB_EDGamaC", "EDB_EDGamaCIL"},
              {"γs:", "EDB_EDGamaS", nullptr},
              {"x/d:", "EDB_EDxd", nullptr}};
    int r = 1;
    for (const auto& l : dt) {
        g->addWidget(rotulo(teoricos, QString::fromUtf8(l.rotulo)), r, 0);
        g->addWidget(novoEdit(teoricos, l.pre), r, 1);
        if (l.inLoco) g->addWidget(novoEdit(teoricos, l.inLoco), r, 2);
        ++r;
    }
    g->setRowStretch(r, 1);

    QGroupBox* cordoalha = grupo(this, "GBX_ArmAtiva", QStringLiteral("Dados da cordoalha"), g);
    linhasSimples(cordoalha, g, 0,
                  {{"fpyd (MPa):", "EDB_EDFpyd"},
                   {"εyd (%):", "EDB_EDEpsyd"},
                   {"fptd (MPa):", "EDB_EDFptd"},
                   {"εu (%):", "EDB_EDEpsu"},
                   {"Ep (MPa):", "EDB_EDEp"},
                   {"Es (MPa):", "EDB_EDEs"}});
    g->setRowStretch(6, 1);

    QGroupBox* rugosidade = grupo(this, "GBX_CoefRugo", QStringLiteral("Coef. de rugosidade"), g);
    g->addWidget(cabecalho(rugosidade, QStringLiteral("Mín")), 0, 1);
    g->addWidget(cabecalho(rugosidade, QStringLiteral("Máx")), 0, 2);
    const struct {
        const char* rotulo;
        const char* min;
        const char* max;
    } rg[] = {{"ρ (%):", "EDB_RoMin", "EDB_RoMax"},
              {"βs:", "EDB_BetaSMin", "EDB_BetaSMax"},
              {"βc:", "EDB_BetaCMin", "EDB_BetaCMax"}};
    r = 1;
    for (const auto& l : rg) {
        g->addWidget(rotulo(rugosidade, QString::fromUtf8(l.rotulo)), r, 0);
        g->addWidget(novoEdit(rugosidade, l.min), r, 1);
        g->addWidget(novoEdit(rugosidade, l.max), r, 2);
        ++r;
    }
    g->addWidget(rotulo(rugosidade, QStringLiteral("ηs1:")), r, 0);
    g->addWidget(novoEdit(rugosidade, "EDB_EtaS"), r, 1);
    g->setRowStretch(r + 1, 1);

    QGroupBox* relaxacao = grupo(this, "GBX_Relaxacao", QStringLiteral("Relaxação da armadura"), g);
    g->addWidget(cabecalho(relaxacao, QStringLiteral("R")), 0, 0);
    g->addWidget(cabecalho(relaxacao, QStringLiteral("Ψ1000 (%)")), 0, 1);
    for (int i = 1; i <= 4; ++i) {
        g->addWidget(novoEdit(relaxacao, ("EDB_R" + std::to_string(i)).c_str()), i, 0);
        g->addWidget(novoEdit(relaxacao, ("EDB_PsiMil" + std::to_string(i)).c_str()), i, 1);
    }
    g->setRowStretch(5, 1);

    QGroupBox* fluencia = grupo(this, "GBX_Fluencia", QStringLiteral("Fluência"), g);
    g->addWidget(cabecalho(fluencia, QStringLiteral("Endurec.\ndo concreto\nα")), 0, 1);
    g->addWidget(cabecalho(fluencia, QStringLiteral("s")), 0, 2);
    g->addWidget(cabecalho(fluencia, QStringLiteral("fc(t∞)/fc(t28)")), 0, 3);
    const char* cimentos[] = {"Lento:", "Normal:", "Rápido:"};
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        g->addWidget(rotulo(fluencia, QString::fromUtf8(cimentos[i - 1])), i, 0);
        g->addWidget(novoEdit(fluencia, ("EDB_Alfa" + n).c_str()), i, 1);
        g->addWidget(novoEdit(fluencia, ("EDB_S" + n).c_str()), i, 2);
        g->addWidget(novoEdit(fluencia, ("EDB_Fc" + n).c_str()), i, 3);
    }
    g->setColumnMinimumWidth(4, 10);
    g->addWidget(rotulo(fluencia, QStringLiteral("Tinf \n(dias):")), 1, 5);
    g->addWidget(novoEdit(fluencia, "EDB_TInf"), 1, 6);
    g->addWidget(rotulo(fluencia, QStringLiteral("φd:")), 2, 5);
    g->addWidget(novoEdit(fluencia, "EDB_Fid"), 2, 6);
    g->setRowStretch(4, 1);

    QGroupBox* flecha = grupo(this, "GBX_Flecha", QStringLiteral("Flecha e fissura"), g);
    linhasSimples(flecha, g, 0,
                  {{"αE:", "EDB_EDAlfaE"}, {"α1:", "EDB_EDSecaoForma"}, {"α2:", "EDB_EDSecaoForma2"}});
    linhasSimples(flecha, g, 3, {{"γf:", "EDB_EDGamaF"}, {"wk (mm):", "EDB_Wk"}});
    // Columns 2-3 beside the first ones keep the group as low as its neighbours.
    ajusteFlecha_ = new QCheckBox(QStringLiteral("Ajustar"), flecha);
    ajusteFlecha_->setObjectName(QStringLiteral("CBX_AjusteFlecha"));
    ajusteFlecha_->setToolTip(dicas().value(QStringLiteral("CBX_AjusteFlecha")).join(QLatin1Char('\n')));
    ajusteFlecha_->setChecked(true);
    g->setColumnMinimumWidth(2, 10);
    g->addWidget(ajusteFlecha_, 0, 3, 1, 2);
    g->addWidget(rotulo(flecha, QStringLiteral("Lim:")), 1, 3);
    g->addWidget(novoEdit(flecha, "EDB_EDLimFle"), 1, 4);
    g->setRowStretch(5, 1);

    for (QGroupBox* gb : {tensao, teoricos, cordoalha, rugosidade}) cima->addWidget(gb);
    for (QGroupBox* gb : {relaxacao, fluencia, flecha}) baixo->addWidget(gb);
    baixo->addStretch();
    lay->addLayout(cima);
    lay->addLayout(baixo);

    auto* botoes = new QHBoxLayout;
    auto botao = [this, botoes](const char* nome, const QString& texto, void (FRM_EdDados::*h)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        conectar(b, [this, h] { (this->*h)(); });
    };
    botao("BTN_EDOk", QStringLiteral("Ok"), &FRM_EdDados::BTN_EDOkClick);
    botao("BTN_EDCan", QStringLiteral("Cancelar"), &FRM_EdDados::BTN_EDCanClick);
    botao("BTN_EDDef", QStringLiteral("Default"), &FRM_EdDados::BTN_EDDefClick);
    botoes->addStretch();
    lay->addLayout(botoes);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void FRM_EdDados::ativar() {
    rodar(&ReacaoAtivarEdDados);
}

void FRM_EdDados::BTN_EDOkClick() {
    // At the first text that does not convert the error box shows, the edits before it
    // stay committed and the dialog stays open.
    rodar(&ReacaoConfirmarEdDados);
    fechar();
}

void FRM_EdDados::BTN_EDCanClick() {
    fechar();
}

void FRM_EdDados::BTN_EDDefClick() {
    rodar(&ReacaoPadraoEdDados);
}

void MenuItem1Click() {
    app().edDados->abrirModal();
}

}  // namespace vantora::ui
