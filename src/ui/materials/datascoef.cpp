// FRM_DatasCoef: load factors and ages, with the strength and moduli of the precast and the
// cast-in-place concrete at the age of every load.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <string_view>

#include "app/app.h"
#include "app/controles.h"
#include "app/desfazer.h"
#include "app/handlers.h"
#include "app/ponte.h"
#include "app/regras.h"
#include "cadeia/materiais.h"
#include "itens_combos.h"
#include "materials/campos.h"
#include "materials/materiais.h"

namespace vantora::ui {

namespace {

constexpr int kAltura = 24;  // one row: every column lines up with the row captions
constexpr int kLargura = 72;

// The rows in dialog order: caption, then the fields of each column where the row has one.
using Modulos = std::array<Campo, 3>;  // Fck,j, Eci,j, Ecs,j
struct Linha {
    const char* rotulo;
    std::optional<Campo> fator;  // Coef. γf
    Campo data;
    std::optional<Modulos> preMoldado;
    std::optional<Modulos> inLoco;
};
const Linha kLinhas[] = {
    {"Protensão", std::nullopt, Campo::FRM_DatasCoef_EDB_DProt, std::nullopt, std::nullopt},
    {"Peso próprio",
     Campo::FRM_DatasCoef_EDB_MPP,
     Campo::FRM_DatasCoef_EDB_DPP,
     {{Campo::FRM_DatasCoef_EDB_DfcPP, Campo::FRM_DatasCoef_EDB_DEciPP, Campo::FRM_DatasCoef_EDB_DEcsPP}},
     std::nullopt},
    {"Laje",
     Campo::FRM_DatasCoef_EDB_MLaje,
     Campo::FRM_DatasCoef_EDB_DLaje,
     {{Campo::FRM_DatasCoef_EDB_DfcLaje, Campo::FRM_DatasCoef_EDB_DEciLaje,
       Campo::FRM_DatasCoef_EDB_DEcsLaje}},
     std::nullopt},
    {"Capa",
     Campo::FRM_DatasCoef_EDB_MCapa,
     Campo::FRM_DatasCoef_EDB_DCapa,
     {{Campo::FRM_DatasCoef_EDB_DfcCapa, Campo::FRM_DatasCoef_EDB_DEciCapa,
       Campo::FRM_DatasCoef_EDB_DEcsCapa}},
     std::nullopt},
    {"Paredes",
     Campo::FRM_DatasCoef_EDB_MParede,
     Campo::FRM_DatasCoef_EDB_DParede,
     {{Campo::FRM_DatasCoef_EDB_DfcParede, Campo::FRM_DatasCoef_EDB_DEciParede,
       Campo::FRM_DatasCoef_EDB_DEcsParede}},
     {{Campo::FRM_DatasCoef_EDB_DfcParede1, Campo::FRM_DatasCoef_EDB_DEciParede1,
       Campo::FRM_DatasCoef_EDB_DEcsParede1}}},
    {"Revestimento",
     Campo::FRM_DatasCoef_EDB_MRevest,
     Campo::FRM_DatasCoef_EDB_DRevest,
     {{Campo::FRM_DatasCoef_EDB_DfcRevest, Campo::FRM_DatasCoef_EDB_DEciRevest,
       Campo::FRM_DatasCoef_EDB_DEcsRevest}},
     {{Campo::FRM_DatasCoef_EDB_DfcRevest1, Campo::FRM_DatasCoef_EDB_DEciRevest1,
       Campo::FRM_DatasCoef_EDB_DEcsRevest1}}},
    {"Acidental",
     Campo::FRM_DatasCoef_EDB_MAcid,
     Campo::FRM_DatasCoef_EDB_DAcid,
     {{Campo::FRM_DatasCoef_EDB_DfcAcid, Campo::FRM_DatasCoef_EDB_DEciAcid,
       Campo::FRM_DatasCoef_EDB_DEcsAcid}},
     {{Campo::FRM_DatasCoef_EDB_DfcAcid1, Campo::FRM_DatasCoef_EDB_DEciAcid1,
       Campo::FRM_DatasCoef_EDB_DEcsAcid1}}},
    {"Perda",
     std::nullopt,
     Campo::FRM_DatasCoef_EDB_DPerda,
     {{Campo::FRM_DatasCoef_EDB_DfcPerda, Campo::FRM_DatasCoef_EDB_DEciPerda,
       Campo::FRM_DatasCoef_EDB_DEcsPerda}},
     {{Campo::FRM_DatasCoef_EDB_DfcPerda1, Campo::FRM_DatasCoef_EDB_DEciPerda1,
       Campo::FRM_DatasCoef_EDB_DEcsPerda1}}},
};

QLabel* cabecalho(const QString& texto, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    return l;
}

QWidget* vazio(QWidget* pai) {
    auto* w = new QWidget(pai);
    w->setFixedSize(kLargura, kAltura);
    return w;
}

QLineEdit* novoEdit(QWidget* pai, Campo campo) {
    const tCampoData& c = CampoData(campo);
    auto* e = new QLineEdit(QString::fromUtf8(DadosCampo(campo).inicial), pai);
    e->setObjectName(nomeNaJanela(campo));
    e->setFixedSize(kLargura, kAltura);
    e->setAlignment(Qt::AlignRight);
    if (c.copiado)
        e->setEnabled(false);  // filled from the main window on every opening
    else
        regraB(e);
    return e;
}

QComboBox* novoCimento(QWidget* pai, Campo campo) {
    auto* cb = new QComboBox(pai);
    cb->setObjectName(nomeNaJanela(campo));
    for (const std::string& item : *ItensCombo(campo)) cb->addItem(qs(item));
    cb->setCurrentText(QString::fromUtf8(DadosCampo(campo).inicial));
    cb->setFixedHeight(kAltura);
    return cb;
}

// A concrete group: header, one line per row (empty where the row has no field), cement.
QGroupBox* grupoConcreto(QWidget* pai, const char* nomeGrupo, const QString& titulo, bool inLoco,
                         QComboBox* cimento) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(QString::fromLatin1(nomeGrupo));
    auto* lay = new QGridLayout(g);
    lay->setVerticalSpacing(4);
    const char* colunas[] = {"Fck,j (MPa)", "Eci,j (MPa)", "Ecs,j (MPa)"};
    for (int k = 0; k < 3; ++k) lay->addWidget(cabecalho(QString::fromUtf8(colunas[k]), g), 0, k);
    int r = 1;
    for (const Linha& l : kLinhas) {
        const std::optional<Modulos>& campos = inLoco ? l.inLoco : l.preMoldado;
        for (int k = 0; k < 3; ++k)
            lay->addWidget(campos ? static_cast<QWidget*>(novoEdit(g, (*campos)[k])) : vazio(g), r, k);
        ++r;
    }
    auto* linhaCimento = new QHBoxLayout;
    linhaCimento->addWidget(new QLabel(QStringLiteral("Cimento:"), g));
    linhaCimento->addWidget(cimento, 1);
    lay->addLayout(linhaCimento, r, 0, 1, 3);
    return g;
}

}  // namespace

FRM_DatasCoef::FRM_DatasCoef(QWidget* parent) : Dialogo(QStringLiteral("FRM_DatasCoef"), parent) {
    setWindowTitle(QStringLiteral("FRM_DatasCoef"));
    setProperty(kPropriedadeNome, QStringLiteral("Datas e coeficientes"));  // for Desfazer's texts
    auto* lay = new QVBoxLayout(this);

    auto* teoricos = new QGroupBox(QStringLiteral("Coeficientes teóricos"), this);
    teoricos->setObjectName(QStringLiteral("GBX_CoefTeoricos"));
    auto* colunas = new QHBoxLayout(teoricos);

    auto* datas = new QGroupBox(QStringLiteral("Coeficientes e datas"), teoricos);
    datas->setObjectName(QStringLiteral("GBX_CoefDatas"));
    auto* ld = new QGridLayout(datas);
    ld->setVerticalSpacing(4);
    ld->addWidget(cabecalho(QStringLiteral("Coef. γf"), datas), 0, 1);
    ld->addWidget(cabecalho(QStringLiteral("Data (Dias)"), datas), 0, 2);
    int r = 1;
    for (const Linha& l : kLinhas) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.rotulo) + QLatin1Char(':'), datas);
        rotulo->setFixedHeight(kAltura);
        ld->addWidget(rotulo, r, 0);
        ld->addWidget(l.fator ? static_cast<QWidget*>(novoEdit(datas, *l.fator)) : vazio(datas), r, 1);
        ld->addWidget(novoEdit(datas, l.data), r, 2);
        ++r;
    }
    auto* semCimento = new QWidget(datas);  // keeps the rows level with the cement lines
    semCimento->setFixedHeight(kAltura);
    ld->addWidget(semCimento, r, 0);

    cimentoPM_ = novoCimento(this, Campo::FRM_DatasCoef_CBX_PMCimento);
    cimentoIL_ = novoCimento(this, Campo::FRM_DatasCoef_CBX_ILCimento);
    colunas->addWidget(datas);
    colunas->addWidget(
        grupoConcreto(teoricos, "GBX_PreMoldado", QStringLiteral("Concreto Pré-Moldado"), false, cimentoPM_));
    colunas->addWidget(
        grupoConcreto(teoricos, "GBX_InLoco", QStringLiteral("Concreto moldado In-loco"), true, cimentoIL_));
    lay->addWidget(teoricos);

    auto* botoes = new QHBoxLayout;
    auto botao = [this, botoes](const char* nome, const QString& texto, void (FRM_DatasCoef::*h)()) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        conectar(b, [this, h] { (this->*h)(); });
    };
    botao("BTN_CalcFcj", QStringLiteral("Cálc. Concreto"), &FRM_DatasCoef::BTN_CalcFcjClick);
    botao("BTN_CalcEc", QStringLiteral("Cálc. Módulo"), &FRM_DatasCoef::BTN_CalcEcClick);
    botoes->addStretch();
    botao("BTN_DTOk", QStringLiteral("Ok"), &FRM_DatasCoef::BTN_DTOkClick);
    botao("BTN_DTCancel", QStringLiteral("Cancel"), &FRM_DatasCoef::BTN_DTCancelClick);
    botao("BTN_DTDefault", QStringLiteral("Default"), &FRM_DatasCoef::BTN_DTDefaultClick);
    lay->addLayout(botoes);
    lay->setSizeConstraint(QLayout::SetFixedSize);
}

void FRM_DatasCoef::ativar() {
    rodar(&ReacaoAtivarDatasCoef);
}

void FRM_DatasCoef::BTN_CalcFcjClick() {
    rodar(&ReacaoCalcularConcretoIdades);
}

void FRM_DatasCoef::BTN_CalcEcClick() {
    rodar(&ReacaoCalcularModulosIdades);
}

void FRM_DatasCoef::BTN_DTOkClick() {
    // A text that does not convert commits nothing; the dialog then stays open.
    rodar(&ReacaoConfirmarDatasCoef);
    fechar();
}

void FRM_DatasCoef::BTN_DTCancelClick() {
    fechar();
}

void FRM_DatasCoef::BTN_DTDefaultClick() {
    rodar(&ReacaoPadraoDatasCoef);
}

void BTN_DataCoefClick() {
    rodar(&ReacaoCopiarResistencias);
    app().datasCoef->abrirModal();
}

void confirmarDatasCoef(bool calcular) {
    rodar([calcular](tModelo& m) {
        if (calcular) {
            AtualizarTabelaDeIdades(m);
            return;
        }
        ReacaoCopiarResistencias(m);
        ReacaoAtivarDatasCoef(m);  // what an opening shows, without showing it
        ReacaoConfirmarDatasCoef(m);
    });
    app().datasCoef->fechar();
}

}  // namespace vantora::ui
