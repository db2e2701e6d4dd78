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

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/regras.h"
#include "materials/campos.h"
#include "materials/idades.h"
#include "materials/materiais.h"

namespace vantora::ui {

namespace {

constexpr int kAltura = 24;  // one row: every column lines up with the row captions
constexpr int kLargura = 72;

// The rows in dialog order: caption, suffix of the field names, which columns exist.
struct Linha {
    const char* rotulo;
    const char* sufixo;
    bool fator;       // EDB_M<sufixo>
    bool preMoldado;  // EDB_Dfc/DEci/DEcs<sufixo>
    bool inLoco;      // the same with "1"
};
const Linha kLinhas[] = {
    {"Protensão", "Prot", false, false, false}, {"Peso próprio", "PP", true, true, false},
    {"Laje", "Laje", true, true, false},        {"Capa", "Capa", true, true, false},
    {"Paredes", "Parede", true, true, true},    {"Revestimento", "Revest", true, true, true},
    {"Acidental", "Acid", true, true, true},    {"Perda", "Perda", false, true, true},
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

QLineEdit* novoEdit(QWidget* pai, const QString& nome) {
    const tCampoData& c = CampoData(nome.toStdString());
    auto* e = new QLineEdit(QString::fromUtf8(c.padrao), pai);
    e->setObjectName(nome);
    e->setFixedSize(kLargura, kAltura);
    e->setAlignment(Qt::AlignRight);
    if (c.copiado)
        e->setEnabled(false);  // filled from the main window on every opening
    else
        regraB(e);
    return e;
}

QComboBox* novoCimento(QWidget* pai, const char* nome, const QString& inicial) {
    auto* cb = new QComboBox(pai);
    cb->setObjectName(QString::fromLatin1(nome));
    cb->addItems({QStringLiteral("Lento"), QStringLiteral("Normal"), QStringLiteral("Rápido")});
    cb->setCurrentText(inicial);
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
    const char* prefixos[] = {"EDB_Dfc", "EDB_DEci", "EDB_DEcs"};
    for (int k = 0; k < 3; ++k) lay->addWidget(cabecalho(QString::fromUtf8(colunas[k]), g), 0, k);
    int r = 1;
    for (const Linha& l : kLinhas) {
        const bool tem = inLoco ? l.inLoco : l.preMoldado;
        for (int k = 0; k < 3; ++k) {
            const QString nome = QString::fromLatin1(prefixos[k]) + QString::fromLatin1(l.sufixo) +
                                 (inLoco ? QStringLiteral("1") : QString());
            lay->addWidget(tem ? static_cast<QWidget*>(novoEdit(g, nome)) : vazio(g), r, k);
        }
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
        ld->addWidget(l.fator ? static_cast<QWidget*>(
                                    novoEdit(datas, QStringLiteral("EDB_M") + QString::fromLatin1(l.sufixo)))
                              : vazio(datas),
                      r, 1);
        ld->addWidget(novoEdit(datas, QStringLiteral("EDB_D") + QString::fromLatin1(l.sufixo)), r, 2);
        ++r;
    }
    auto* semCimento = new QWidget(datas);  // keeps the rows level with the cement lines
    semCimento->setFixedHeight(kAltura);
    ld->addWidget(semCimento, r, 0);

    cimentoPM_ = novoCimento(this, "CBX_PMCimento", QStringLiteral("Rápido"));
    cimentoIL_ = novoCimento(this, "CBX_ILCimento", QStringLiteral("Normal"));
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

QLineEdit* FRM_DatasCoef::campo(const char* nome) const {
    return findChild<QLineEdit*>(QString::fromLatin1(nome));
}

Real FRM_DatasCoef::num(const char* nome) const {
    return LerNumero(campo(nome)->text().toStdString());
}

int32_t FRM_DatasCoef::idade(const char* nome) const {
    return LerInteiro(campo(nome)->text().toStdString());
}

void FRM_DatasCoef::ativar() {
    const tDatasCoef& d = app().st.Datas;
    for (const tCampoData& c : CamposDatasCoef())
        if (!c.copiado) campo(c.nome)->setText(QString::fromStdString(TextoData(d, c)));
}

namespace {

// The one message for topping rows dated on or before the topping's casting.
void avisarDatasCapa(const QStringList& linhas, int32_t idadeCapa) {
    if (linhas.isEmpty()) return;
    const bool uma = linhas.size() == 1;
    QString lista = linhas.join(QStringLiteral(", "));
    if (!uma) lista.replace(lista.lastIndexOf(QStringLiteral(", ")), 2, QStringLiteral(" e "));
    mensagem(QStringLiteral("Datas inconsistentes: a capa é concretada aos %1 dias, mas %2 %3 %4 "
                            "posterior%5 a essa data. Corrija as datas; o concreto moldado in loco "
                            "%6 não foi calculado.")
                 .arg(idadeCapa)
                 .arg(uma ? QStringLiteral("a data de") : QStringLiteral("as datas de"), lista,
                      uma ? QStringLiteral("não é") : QStringLiteral("não são"),
                      uma ? QString() : QStringLiteral("es"),
                      uma ? QStringLiteral("dessa linha") : QStringLiteral("dessas linhas")));
}

QString fmt1(Real v) {
    return QString::fromStdString(Fmt1(v));
}
QString inteiro(Real v) {
    return QString::fromStdString(FormatarInteiro(v));
}

}  // namespace

void FRM_DatasCoef::BTN_CalcFcjClick() {
    tEntradaConcretoIdades e;
    e.DLaje = idade("EDB_DLaje");
    e.DCapa = idade("EDB_DCapa");
    e.DParede = idade("EDB_DParede");
    e.DRevest = idade("EDB_DRevest");
    e.DAcid = idade("EDB_DAcid");
    e.cimentoPreMoldado = cimentoPM_->currentText().toStdString();
    e.cimentoInLoco = cimentoIL_->currentText().toStdString();
    e.s = app().st.Parametros.S;
    e.fckPreMoldado = num("EDB_DfcPerda");
    e.fc1PreMoldado = num("EDB_DfcPP");
    e.fckInLoco = num("EDB_DfcPerda1");
    const tConcretoIdades r = CalcularConcretoIdades(e);

    campo("EDB_DfcLaje")->setText(fmt1(r.fcLaje));
    campo("EDB_DfcCapa")->setText(fmt1(r.fcCapa));
    campo("EDB_DfcParede")->setText(fmt1(r.fcParede));
    campo("EDB_DfcRevest")->setText(fmt1(r.fcRevest));
    campo("EDB_DfcAcid")->setText(fmt1(r.fcAcid));
    QStringList faltam;
    const struct {
        const std::optional<Real>& fc;
        const char* nome;
        const char* rotulo;
    } capa[] = {{r.fcParede1, "EDB_DfcParede1", "Paredes"},
                {r.fcRevest1, "EDB_DfcRevest1", "Revestimento"},
                {r.fcAcid1, "EDB_DfcAcid1", "Acidental"}};
    for (const auto& c : capa) {
        if (c.fc)
            campo(c.nome)->setText(fmt1(*c.fc));
        else
            faltam << QString::fromUtf8(c.rotulo);
    }
    avisarDatasCapa(faltam, e.DCapa);
}

void FRM_DatasCoef::BTN_CalcEcClick() {
    tEntradaModulosIdades e;
    e.DPP = idade("EDB_DPP");
    e.DLaje = idade("EDB_DLaje");
    e.DCapa = idade("EDB_DCapa");
    e.DParede = idade("EDB_DParede");
    e.DRevest = idade("EDB_DRevest");
    e.DAcid = idade("EDB_DAcid");
    e.DPerda = idade("EDB_DPerda");
    e.alfaE = app().st.Parametros.EDAlfaE;
    e.fckPreMoldado = num("EDB_DfcPerda");
    e.fcPP = num("EDB_DfcPP");
    e.fcLaje = num("EDB_DfcLaje");
    e.fcCapa = num("EDB_DfcCapa");
    e.fcParede = num("EDB_DfcParede");
    e.fcRevest = num("EDB_DfcRevest");
    e.fcAcid = num("EDB_DfcAcid");
    e.fckInLoco = num("EDB_DfcPerda1");
    e.fcParede1 = num("EDB_DfcParede1");
    e.fcRevest1 = num("EDB_DfcRevest1");
    e.fcAcid1 = num("EDB_DfcAcid1");
    const tModulosIdades r = CalcularModulosIdades(e);

    auto escreve = [this](const char* sufixo, const tModulos& m) {
        campo(("EDB_DEci" + std::string(sufixo)).c_str())->setText(inteiro(m.eci));
        campo(("EDB_DEcs" + std::string(sufixo)).c_str())->setText(inteiro(m.ecs));
    };
    escreve("PP", r.PP);
    escreve("Laje", r.Laje);
    escreve("Capa", r.Capa);
    escreve("Parede", r.Parede);
    escreve("Revest", r.Revest);
    escreve("Acid", r.Acid);
    escreve("Perda", r.Perda);
    QStringList faltam;
    const struct {
        const std::optional<tModulos>& m;
        const char* sufixo;
        const char* rotulo;
    } capa[] = {{r.Parede1, "Parede1", "Paredes"},
                {r.Revest1, "Revest1", "Revestimento"},
                {r.Acid1, "Acid1", "Acidental"},
                {r.Perda1, "Perda1", "Perda"}};
    for (const auto& c : capa) {
        if (c.m)
            escreve(c.sufixo, *c.m);
        else
            faltam << QString::fromUtf8(c.rotulo);
    }
    avisarDatasCapa(faltam, e.DCapa);
}

void FRM_DatasCoef::BTN_DTOkClick() {
    // Convert everything first: a text that does not convert commits nothing.
    tDatasCoef d = app().st.Datas;
    for (const tCampoData& c : CamposDatasCoef()) GravarData(d, c, campo(c.nome)->text().toStdString());
    app().st.Datas = d;
    fechar();
}

void FRM_DatasCoef::BTN_DTCancelClick() {
    fechar();
}

void FRM_DatasCoef::BTN_DTDefaultClick() {
    for (const tCampoData& c : CamposDatasCoef())
        if (!c.copiado) campo(c.nome)->setText(QString::fromUtf8(c.padrao));
}

namespace {

// Opening: the strengths given in the main window and in the composite-section dialog.
void copiarResistencias() {
    FRM_DatasCoef* d = app().datasCoef;
    d->findChild<QLineEdit*>(QStringLiteral("EDB_DfcPP"))->setText(edit(QStringLiteral("EDB_fckj"))->text());
    d->findChild<QLineEdit*>(QStringLiteral("EDB_DfcPerda"))
        ->setText(edit(QStringLiteral("EDB_fck"))->text());
    d->findChild<QLineEdit*>(QStringLiteral("EDB_DfcPerda1"))
        ->setText(edit(QStringLiteral("FRM_SComposta.EDB_fckCapa"))->text());
}

}  // namespace

void BTN_DataCoefClick() {
    copiarResistencias();
    app().datasCoef->abrirModal();
}

void confirmarDatasCoef(bool calcular) {
    copiarResistencias();
    FRM_DatasCoef* d = app().datasCoef;
    d->ativar();  // what an opening shows, without showing it
    if (calcular) {
        d->BTN_CalcFcjClick();
        d->BTN_CalcEcClick();
    }
    d->BTN_DTOkClick();
}

}  // namespace vantora::ui
