// FRM_EdDados: the design parameters (stress-limit factors, stress block and partial factors,
// strand diagram, relaxation, hardening and creep, cracking, deflection and roughness).
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <map>
#include <optional>
#include <string_view>

#include "app/app.h"
#include "app/controles.h"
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

// The rows of relaxation (1..4) and of the cement kinds (1..3).
constexpr Campo kR[] = {Campo::FRM_EdDados_EDB_R1, Campo::FRM_EdDados_EDB_R2, Campo::FRM_EdDados_EDB_R3,
                        Campo::FRM_EdDados_EDB_R4};
constexpr Campo kPsiMil[] = {Campo::FRM_EdDados_EDB_PsiMil1, Campo::FRM_EdDados_EDB_PsiMil2,
                             Campo::FRM_EdDados_EDB_PsiMil3, Campo::FRM_EdDados_EDB_PsiMil4};
constexpr Campo kAlfa[] = {Campo::FRM_EdDados_EDB_Alfa1, Campo::FRM_EdDados_EDB_Alfa2,
                           Campo::FRM_EdDados_EDB_Alfa3};
constexpr Campo kS[] = {Campo::FRM_EdDados_EDB_S1, Campo::FRM_EdDados_EDB_S2, Campo::FRM_EdDados_EDB_S3};
constexpr Campo kFc[] = {Campo::FRM_EdDados_EDB_Fc1, Campo::FRM_EdDados_EDB_Fc2, Campo::FRM_EdDados_EDB_Fc3};

// Hints, one line per entry.
const std::map<Campo, QStringList>& dicas() {
    static const std::map<Campo, QStringList> d = [] {
        std::map<Campo, QStringList> h;
        const QStringList aco = linhas({"de protensão. Utilizado para definição do diagrama",
                                        "tensão-deformação simplificado do aço ativo"});
        const QStringList retangulo = linhas({"do diagrama parábola-retângulo"});
        const QStringList norma = linhas({"De acordo com a NBR 6118:2014:"});
        h[Campo::FRM_EdDados_EDB_EDTVazio] = linhas({"Limite de tração em vazio"});
        h[Campo::FRM_EdDados_EDB_EDCVazio] = linhas({"Limite de compressão em vazio"});
        h[Campo::FRM_EdDados_EDB_EDCServ] = linhas({"Limite de compressão em serviço"});
        h[Campo::FRM_EdDados_EDB_EDTFiss] = linhas(
            {"Limite de tração para verificação", "do Estado Limite de Formaçao", "de Fissuras (ELS-F)"});
        h[Campo::FRM_EdDados_EDB_EDTDesc] =
            linhas({"Limite de tração para verificação", "do Estado Limite de Descompressão (ELS-D)"});
        h[Campo::FRM_EdDados_EDB_EDAlfaC] = linhas({"Largura do retângulo simplificado"}) + retangulo +
                                            linhas({"para o concreto da peça pré-moldada"});
        h[Campo::FRM_EdDados_EDB_EDAlfaCIL] =
            linhas({"Largura do retângulo simplificado"}) + retangulo + linhas({"para o concreto da capa"});
        h[Campo::FRM_EdDados_EDB_EDLambida] = linhas({"Altura do retângulo simplificado"}) + retangulo +
                                              linhas({"para o concreto da peça pré-moldada"});
        h[Campo::FRM_EdDados_EDB_EDLambidaIL] =
            linhas({"Altura do retângulo simplificado"}) + retangulo + linhas({"para o concreto da capa"});
        h[Campo::FRM_EdDados_EDB_EDGamaC] =
            linhas({"Coeficiente redutor da resistência do concreto", "da peça pré-moldada"});
        h[Campo::FRM_EdDados_EDB_EDGamaCIL] =
            linhas({"Coeficiente redutor da resistência do concreto", "da capa"});
        h[Campo::FRM_EdDados_EDB_EDGamaS] = linhas({"Coeficiente redutor da resistência do aço"});
        h[Campo::FRM_EdDados_EDB_EDxd] =
            linhas({"Relação x/d limite a partir do qual", "o programa inicia o dimensionamento",
                    "da armadura de flexão"});
        h[Campo::FRM_EdDados_EDB_EDFpyd] = linhas({"Tensão de escoamento de cálculo do aço"}) + aco;
        h[Campo::FRM_EdDados_EDB_EDEpsyd] = linhas({"Deformação de escoamento do aço"}) + aco;
        h[Campo::FRM_EdDados_EDB_EDFptd] = linhas({"Tensão de ruptura de cálculo do aço"}) + aco;
        h[Campo::FRM_EdDados_EDB_EDEpsu] = linhas({"Deformação de ruptura do aço"}) + aco;
        h[Campo::FRM_EdDados_EDB_EDEp] = linhas({"Módulo de elasticidade do aço da armadura", "ativa"});
        h[Campo::FRM_EdDados_EDB_EDEs] = linhas({"Módulo de elasticidade do aço da armadura", "passiva"});
        for (int i = 0; i < 4; ++i) {
            h[kR[i]] = linhas({"Relação entre a tensão na cordoalha", "e a tensão de ruptura do aço"});
            h[kPsiMil[i]] =
                linhas({"Coeficiente psi 1000 para cada",
                        "relação. Padrão do programa:", "aço de relaxação baixa para ", "cordoalhas"});
        }
        for (int i = 0; i < 3; ++i) {
            h[kAlfa[i]] = linhas({"Coeficiente dependente da velocidade de ", "endurecimento do cimento"});
            h[kS[i]] = linhas({"Coeficiente utilizado no cálculo da definição",
                               "da resistência do concreto para idade inferior", "a 28 dias"});
            h[kFc[i]] = linhas({"Relação função do crescimento da resistência", "do concreto com a idade"});
        }
        h[Campo::FRM_EdDados_EDB_TInf] = linhas({"Idade a partir de qual se considera o tempo", "infinito."});
        h[Campo::FRM_EdDados_EDB_Fid] = linhas({"Coeficiente de deformação lenta irreversível"});
        h[Campo::FRM_EdDados_EDB_EDAlfaE] =
            linhas({"Coeficiente dependente da fonte", "de onde o agregado foi retirado."}) + norma +
            linhas({"- AlfaE = 1,2 p/ basalto e diabásio;", "- AlfaE = 1,0 p/ granito e gnaisse;",
                    "- AlfaE = 0,9 p/ calcário;", "- AlfaE = 0,7 p/ arenito."});
        const QStringList forma =
            norma + linhas({"- 1,2 p/ seção \"T\" ou duplo \"T\";", "- 1,5 p/ seção retangular."});
        h[Campo::FRM_EdDados_EDB_EDSecaoForma] =
            linhas({"Coeficiente dependente da forma da seção para", "a seção simples."}) + forma;
        h[Campo::FRM_EdDados_EDB_EDSecaoForma2] =
            linhas({"Coeficiente dependente da forma da seção para", "a seção composta."}) + forma;
        h[Campo::FRM_EdDados_EDB_EDGamaF] =
            linhas({"Coeficiente de ponderação do aço de protensão", "para ações desfavoráveis"});
        h[Campo::FRM_EdDados_EDB_Wk] = linhas({"Abertura de fissura máxima ", "estabelecida pela norma"});
        h[Campo::FRM_EdDados_EDB_EDLimFle] = linhas({"Limite da verificação da flecha:", "Vão / Lim"});
        h[Campo::FRM_EdDados_CBX_AjusteFlecha] =
            linhas({"Com essa opção ativa", "o programa irá considerar", "um coeficiente de ajuste",
                    "para a flecha diferida em", "função da idade do concreto.",
                    "Esse coeficiente é obtido por", "meio da relação entre o módulo",
                    "de elasticidade secante (Ecs) na idade \"j\"", "e com 28 dias: Ecs,j / Ecs,28"});
        h[Campo::FRM_EdDados_EDB_RoMin] = linhas({"Taxa de armadura mínima"});
        h[Campo::FRM_EdDados_EDB_RoMax] = linhas({"Taxa de armadura máxima"});
        h[Campo::FRM_EdDados_EDB_BetaSMin] = linhas({"Coeficiente de minoração mínimo", "aplicado ao aço"});
        h[Campo::FRM_EdDados_EDB_BetaSMax] = linhas({"Coeficiente de minoração máximo", "aplicado ao aço"});
        h[Campo::FRM_EdDados_EDB_BetaCMin] =
            linhas({"Coeficiente de minoração mínimo", "aplicado ao concreto"});
        h[Campo::FRM_EdDados_EDB_BetaCMax] =
            linhas({"Coeficiente de minoração máximo", "aplicado ao concreto"});
        h[Campo::FRM_EdDados_EDB_EtaS] =
            linhas({"Coeficiente relacionado", "com o grau de aderência da", "armadura passiva"});
        return h;
    }();
    return d;
}

QString dica(Campo campo) {
    const auto it = dicas().find(campo);
    return it == dicas().end() ? QString() : it->second.join(QLatin1Char('\n'));
}

QLineEdit* novoEdit(QWidget* pai, Campo campo) {
    const tCampoParametro& c = CampoParametro(campo);
    auto* e = new QLineEdit(QString::fromUtf8(DadosCampo(campo).inicial), pai);
    e->setObjectName(nomeNaJanela(campo));
    e->setFixedWidth(kLargura);
    e->setAlignment(Qt::AlignRight);
    const QString texto = dica(campo);
    // The creep group shows no hints: the texts of EDB_TInf and EDB_Fid are kept but not shown.
    if (campo == Campo::FRM_EdDados_EDB_TInf || campo == Campo::FRM_EdDados_EDB_Fid)
        e->setStatusTip(texto);
    else
        e->setToolTip(texto);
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
                   std::initializer_list<std::pair<const char*, Campo>> itens) {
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
                  {{"Tração em vazio:", Campo::FRM_EdDados_EDB_EDTVazio},
                   {"Compressão em vazio:", Campo::FRM_EdDados_EDB_EDCVazio},
                   {"Tração ELS-F:", Campo::FRM_EdDados_EDB_EDTFiss},
                   {"Tração ELS-D:", Campo::FRM_EdDados_EDB_EDTDesc},
                   {"Compressão em serviço:", Campo::FRM_EdDados_EDB_EDCServ}});
    g->setRowStretch(5, 1);

    QGroupBox* teoricos = grupo(this, "GBX_DTeoricos", QStringLiteral("Dados teóricos"), g);
    g->addWidget(cabecalho(teoricos, QStringLiteral("Pré M.")), 0, 1);
    g->addWidget(cabecalho(teoricos, QStringLiteral("In loco")), 0, 2);
    const struct {
        const char* rotulo;
        Campo pre;
        std::optional<Campo> inLoco;
    } dt[] = {{"αc:", Campo::FRM_EdDados_EDB_EDAlfaC, Campo::FRM_EdDados_EDB_EDAlfaCIL},
              {"λ:", Campo::FRM_EdDados_EDB_EDLambida, Campo::FRM_EdDados_EDB_EDLambidaIL},
              {"γc:", Campo::FRM_EdDados_EDB_EDGamaC, Campo::FRM_EdDados_EDB_EDGamaCIL},
              {"γs:", Campo::FRM_EdDados_EDB_EDGamaS, std::nullopt},
              {"x/d:", Campo::FRM_EdDados_EDB_EDxd, std::nullopt}};
    int r = 1;
    for (const auto& l : dt) {
        g->addWidget(rotulo(teoricos, QString::fromUtf8(l.rotulo)), r, 0);
        g->addWidget(novoEdit(teoricos, l.pre), r, 1);
        if (l.inLoco) g->addWidget(novoEdit(teoricos, *l.inLoco), r, 2);
        ++r;
    }
    g->setRowStretch(r, 1);

    QGroupBox* cordoalha = grupo(this, "GBX_ArmAtiva", QStringLiteral("Dados da cordoalha"), g);
    linhasSimples(cordoalha, g, 0,
                  {{"fpyd (MPa):", Campo::FRM_EdDados_EDB_EDFpyd},
                   {"εyd (%):", Campo::FRM_EdDados_EDB_EDEpsyd},
                   {"fptd (MPa):", Campo::FRM_EdDados_EDB_EDFptd},
                   {"εu (%):", Campo::FRM_EdDados_EDB_EDEpsu},
                   {"Ep (MPa):", Campo::FRM_EdDados_EDB_EDEp},
                   {"Es (MPa):", Campo::FRM_EdDados_EDB_EDEs}});
    g->setRowStretch(6, 1);

    QGroupBox* rugosidade = grupo(this, "GBX_CoefRugo", QStringLiteral("Coef. de rugosidade"), g);
    g->addWidget(cabecalho(rugosidade, QStringLiteral("Mín")), 0, 1);
    g->addWidget(cabecalho(rugosidade, QStringLiteral("Máx")), 0, 2);
    const struct {
        const char* rotulo;
        Campo min;
        Campo max;
    } rg[] = {{"ρ (%):", Campo::FRM_EdDados_EDB_RoMin, Campo::FRM_EdDados_EDB_RoMax},
              {"βs:", Campo::FRM_EdDados_EDB_BetaSMin, Campo::FRM_EdDados_EDB_BetaSMax},
              {"βc:", Campo::FRM_EdDados_EDB_BetaCMin, Campo::FRM_EdDados_EDB_BetaCMax}};
    r = 1;
    for (const auto& l : rg) {
        g->addWidget(rotulo(rugosidade, QString::fromUtf8(l.rotulo)), r, 0);
        g->addWidget(novoEdit(rugosidade, l.min), r, 1);
        g->addWidget(novoEdit(rugosidade, l.max), r, 2);
        ++r;
    }
    g->addWidget(rotulo(rugosidade, QStringLiteral("ηs1:")), r, 0);
    g->addWidget(novoEdit(rugosidade, Campo::FRM_EdDados_EDB_EtaS), r, 1);
    g->setRowStretch(r + 1, 1);

    QGroupBox* relaxacao = grupo(this, "GBX_Relaxacao", QStringLiteral("Relaxação da armadura"), g);
    g->addWidget(cabecalho(relaxacao, QStringLiteral("R")), 0, 0);
    g->addWidget(cabecalho(relaxacao, QStringLiteral("Ψ1000 (%)")), 0, 1);
    for (int i = 1; i <= 4; ++i) {
        g->addWidget(novoEdit(relaxacao, kR[i - 1]), i, 0);
        g->addWidget(novoEdit(relaxacao, kPsiMil[i - 1]), i, 1);
    }
    g->setRowStretch(5, 1);

    QGroupBox* fluencia = grupo(this, "GBX_Fluencia", QStringLiteral("Fluência"), g);
    g->addWidget(cabecalho(fluencia, QStringLiteral("Endurec.\ndo concreto\nα")), 0, 1);
    g->addWidget(cabecalho(fluencia, QStringLiteral("s")), 0, 2);
    g->addWidget(cabecalho(fluencia, QStringLiteral("fc(t∞)/fc(t28)")), 0, 3);
    const char* cimentos[] = {"Lento:", "Normal:", "Rápido:"};
    for (int i = 1; i <= 3; ++i) {
        g->addWidget(rotulo(fluencia, QString::fromUtf8(cimentos[i - 1])), i, 0);
        g->addWidget(novoEdit(fluencia, kAlfa[i - 1]), i, 1);
        g->addWidget(novoEdit(fluencia, kS[i - 1]), i, 2);
        g->addWidget(novoEdit(fluencia, kFc[i - 1]), i, 3);
    }
    g->setColumnMinimumWidth(4, 10);
    g->addWidget(rotulo(fluencia, QStringLiteral("Tinf \n(dias):")), 1, 5);
    g->addWidget(novoEdit(fluencia, Campo::FRM_EdDados_EDB_TInf), 1, 6);
    g->addWidget(rotulo(fluencia, QStringLiteral("φd:")), 2, 5);
    g->addWidget(novoEdit(fluencia, Campo::FRM_EdDados_EDB_Fid), 2, 6);
    g->setRowStretch(4, 1);

    QGroupBox* flecha = grupo(this, "GBX_Flecha", QStringLiteral("Flecha e fissura"), g);
    linhasSimples(flecha, g, 0,
                  {{"αE:", Campo::FRM_EdDados_EDB_EDAlfaE},
                   {"α1:", Campo::FRM_EdDados_EDB_EDSecaoForma},
                   {"α2:", Campo::FRM_EdDados_EDB_EDSecaoForma2}});
    linhasSimples(flecha, g, 3,
                  {{"γf:", Campo::FRM_EdDados_EDB_EDGamaF}, {"wk (mm):", Campo::FRM_EdDados_EDB_Wk}});
    // Columns 2-3 beside the first ones keep the group as low as its neighbours.
    ajusteFlecha_ = new QCheckBox(QStringLiteral("Ajustar"), flecha);
    ajusteFlecha_->setObjectName(nomeNaJanela(Campo::FRM_EdDados_CBX_AjusteFlecha));
    ajusteFlecha_->setToolTip(dica(Campo::FRM_EdDados_CBX_AjusteFlecha));
    ajusteFlecha_->setChecked(true);
    g->setColumnMinimumWidth(2, 10);
    g->addWidget(ajusteFlecha_, 0, 3, 1, 2);
    g->addWidget(rotulo(flecha, QStringLiteral("Lim:")), 1, 3);
    g->addWidget(novoEdit(flecha, Campo::FRM_EdDados_EDB_EDLimFle), 1, 4);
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
