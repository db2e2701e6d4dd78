#include "reinforcement/armadura.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/regras.h"
#include "flexure/flexao.h"
#include "reinforcement/camadas.h"
#include "reinforcement/catalogo.h"
#include "section/secao.h"

namespace vantora::ui {

namespace {

QPointer<QListWidget> g_lista;

const QString kCamposFaltando = QStringLiteral("Há campos a serem preenchidos!");
const QString kOutraAtiva = QStringLiteral(
    "A armadura ativa selecionada é diferente da existente. O programa trabalha com o princípio de que "
    "apenas um tipo de armadura ativa será utilizado.");

QLineEdit* novoEdit(QWidget* pai, const char* nome, int largura = 70) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setFixedWidth(largura);
    return e;
}

QComboBox* novoCombo(QWidget* pai, const char* nome, const QStringList& itens = {}) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setMinimumWidth(110);
    return c;
}

QPushButton* novoBotao(QWidget* pai, const char* nome, const QString& texto) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel* novaFigura(QWidget* pai, const char* nome, int w, int h) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setFixedSize(w, h);
    QPixmap branco(w, h);
    branco.fill(Qt::white);
    l->setPixmap(branco);
    return l;
}

QComboBox* cbb(const char* nome) {
    return combo(QString::fromLatin1(nome));
}

// The required-input test of adding and editing.
bool camposPreenchidos() {
    for (const char* n : {"EDB_NBarra", "EDB_Xa", "EDB_Ya", "EDB_Xb", "EDB_Yb"})
        if (edit(QString::fromLatin1(n))->text().isEmpty()) return false;
    for (const char* n : {"CBB_PBarra", "CBB_TBarra", "CBB_TAco", "CBB_DBarra"})
        if (cbb(n)->currentIndex() < 0) return false;
    return true;
}

std::string diametroSelecionado() {
    return DiametroSemSufixo(ss(cbb("CBB_DBarra")->currentText()));
}

// A layer from the inputs; every conversion happens before anything changes.
tDados camadaDasEntradas() {
    tDados d;
    d.nBarras = lerInt(QStringLiteral("EDB_NBarra"));
    d.posicao = cbb("CBB_PBarra")->currentIndex();
    d.tipo = cbb("CBB_TBarra")->currentIndex();
    d.indiceAco = cbb("CBB_TAco")->currentIndex();
    d.indiceDiametro = cbb("CBB_DBarra")->currentIndex();
    d.aco = ss(cbb("CBB_TAco")->currentText());
    d.diametro = diametroSelecionado();
    d.areaBarra = app().st.AreaBarra;
    d.xa = lerNum(QStringLiteral("EDB_Xa"));
    d.ya = lerNum(QStringLiteral("EDB_Ya"));
    d.xb = lerNum(QStringLiteral("EDB_Xb"));
    d.yb = lerNum(QStringLiteral("EDB_Yb"));
    return d;
}

void renumerar() {
    const tNumeracao n = RenumerarCamadas(app().modelo.camadas);
    for (int i = 0; i < g_lista->count(); ++i) {
        const std::string& t = n.textos[static_cast<size_t>(i)];
        if (!t.empty()) g_lista->item(i)->setText(qs(t));
    }
    app().st.ContLinhaAp = n.contLinhaAp;
    app().st.ContLinhaAs = n.contLinhaAs;
}

void preencherCombo(QComboBox* c, const QStringList& itens) {
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);  // nothing chosen yet
}

}  // namespace

const tCamadas& camadas() {
    return app().modelo.camadas;
}

void liberarCamadas() {
    app().modelo.camadas.clear();
    if (g_lista) g_lista->clear();
}

void adicionarCamada(const tDados& camada, const QString& texto) {
    app().modelo.camadas.push_back(camada);
    g_lista->addItem(texto);
}

void CBB_TBarraChange() {
    QComboBox* aco = cbb("CBB_TAco");
    cbb("CBB_DBarra")->clear();
    aco->clear();
    const int tipo = cbb("CBB_TBarra")->currentIndex();
    QStringList classes;
    for (const auto& c : ClassesAco(tipo)) classes << qs(c);
    preencherCombo(aco, classes);
    aco->setToolTip(qs(DicaClasseAco(tipo)));  // an empty hint is not shown
}

void CBB_TAcoChange() {
    const auto* lista = DiametrosAco(cbb("CBB_TBarra")->currentIndex(), ss(cbb("CBB_TAco")->currentText()));
    if (!lista) return;
    QStringList itens;
    for (const auto& d : *lista) itens << QString::fromUtf8(d.texto);
    preencherCombo(cbb("CBB_DBarra"), itens);
}

void CBB_DBarraChange() {
    const auto* lista = DiametrosAco(cbb("CBB_TBarra")->currentIndex(), ss(cbb("CBB_TAco")->currentText()));
    const int i = cbb("CBB_DBarra")->currentIndex();
    if (!lista || i < 0 || i >= static_cast<int>(lista->size())) return;
    app().st.AreaBarra = (*lista)[static_cast<size_t>(i)].area;
}

void TBX_AddClick() {
    if (!camposPreenchidos()) {
        mensagem(kCamposFaltando);
        return;
    }
    CBB_DBarraChange();
    const int tipo = cbb("CBB_TBarra")->currentIndex();
    if (tipo == 1 && ConflitoArmaduraAtiva(app().modelo.camadas, diametroSelecionado())) {
        mensagem(kOutraAtiva);
        return;
    }
    const tDados d = camadaDasEntradas();
    ProjectState& st = app().st;
    if (tipo == 1) {
        adicionarCamada(d, qs(TextoLinhaCamada(1, st.ContLinhaAp++)));
    } else if (tipo == 2) {
        adicionarCamada(d, qs(TextoLinhaCamada(2, st.ContLinhaAs++)));
    }
    DesenharArmaduraSobre();
}

void TBX_EditClick() {
    if (!camposPreenchidos()) {
        mensagem(kCamposFaltando);
        return;
    }
    CBB_DBarraChange();
    const int linha = g_lista->currentRow();
    // The edited layer itself may change its diameter; every other prestressing layer must
    // already use the chosen one.
    if (cbb("CBB_TBarra")->currentIndex() == 1 &&
        ConflitoEdicaoArmaduraAtiva(app().modelo.camadas, diametroSelecionado(), linha)) {
        mensagem(kOutraAtiva);
        return;
    }
    if (linha >= 0 && linha < static_cast<int>(app().modelo.camadas.size())) {
        app().modelo.camadas[static_cast<size_t>(linha)] = camadaDasEntradas();
        renumerar();
    }
    RedesenharSecao();
}

void TBX_ExcluirClick() {
    const int linha = g_lista->currentRow();
    if (linha < 0 || linha >= static_cast<int>(app().modelo.camadas.size())) return;
    app().modelo.camadas.erase(app().modelo.camadas.begin() + linha);
    delete g_lista->takeItem(linha);
    g_lista->setCurrentRow(-1);
    renumerar();
    RedesenharSecao();
}

void LBX_LinhaClick() {
    const int linha = g_lista->currentRow();
    if (linha < 0 || linha >= static_cast<int>(app().modelo.camadas.size())) return;
    const tDados d = app().modelo.camadas[static_cast<size_t>(linha)];  // a copy: the reactions below run
    escrever(QStringLiteral("EDB_NBarra"), std::to_string(d.nBarras));
    cbb("CBB_PBarra")->setCurrentIndex(d.posicao);
    cbb("CBB_TBarra")->setCurrentIndex(d.tipo);
    CBB_TBarraChange();
    cbb("CBB_TAco")->setCurrentIndex(d.indiceAco);
    CBB_TAcoChange();
    cbb("CBB_DBarra")->setCurrentIndex(d.indiceDiametro);  // AreaBarra stays as it is
    escrever(QStringLiteral("EDB_Xa"), FormatarGeral(d.xa));
    escrever(QStringLiteral("EDB_Ya"), FormatarGeral(d.ya));
    escrever(QStringLiteral("EDB_Xb"), FormatarGeral(d.xb));
    escrever(QStringLiteral("EDB_Yb"), FormatarGeral(d.yb));
}

void construirGrupoArmadura(QWidget* grupo) {
    app().modelo.camadas.clear();
    auto* lay = new QVBoxLayout(grupo);

    auto* entradas = new QGridLayout;
    auto rotulo = [grupo](const char* t) { return new QLabel(QString::fromUtf8(t), grupo); };
    auto* nBarra = novoEdit(grupo, "EDB_NBarra");
    auto* pBarra =
        novoCombo(grupo, "CBB_PBarra", {QString(), QStringLiteral("Positivo"), QStringLiteral("Negativo")});
    auto* tBarra =
        novoCombo(grupo, "CBB_TBarra", {QString(), QStringLiteral("Ativa"), QStringLiteral("Passiva")});
    auto* tAco = novoCombo(grupo, "CBB_TAco");
    auto* dBarra = novoCombo(grupo, "CBB_DBarra");
    pBarra->setCurrentIndex(0);
    tBarra->setCurrentIndex(0);
    pBarra->setToolTip(QStringLiteral("Positivo: junto à face inferior; Negativo: junto à face superior"));
    auto* xa = novoEdit(grupo, "EDB_Xa");
    auto* ya = novoEdit(grupo, "EDB_Ya");
    auto* xb = novoEdit(grupo, "EDB_Xb");
    auto* yb = novoEdit(grupo, "EDB_Yb");
    yb->setReadOnly(true);
    yb->setEnabled(false);
    entradas->addWidget(rotulo("N barras / linha:"), 0, 0);
    entradas->addWidget(nBarra, 0, 1);
    entradas->addWidget(rotulo("Posição:"), 0, 2);
    entradas->addWidget(pBarra, 0, 3);
    entradas->addWidget(rotulo("Tipo de armadura:"), 1, 0);
    entradas->addWidget(tBarra, 1, 1);
    entradas->addWidget(rotulo("CP / CA:"), 1, 2);
    entradas->addWidget(tAco, 1, 3);
    entradas->addWidget(rotulo("Diâmetro (mm):"), 2, 0);
    entradas->addWidget(dBarra, 2, 1, 1, 3, Qt::AlignLeft);
    entradas->addWidget(rotulo("Xa (cm):"), 3, 0);
    entradas->addWidget(xa, 3, 1);
    entradas->addWidget(rotulo("Ya (cm):"), 3, 2);
    entradas->addWidget(ya, 3, 3);
    entradas->addWidget(rotulo("Xb (cm):"), 4, 0);
    entradas->addWidget(xb, 4, 1);
    entradas->addWidget(rotulo("Yb (cm):"), 4, 2);
    entradas->addWidget(yb, 4, 3);
    lay->addLayout(entradas);

    auto* botoes = new QHBoxLayout;
    auto* add = novoBotao(grupo, "TBX_Add", QStringLiteral("Add"));
    auto* editar = novoBotao(grupo, "TBX_Edit", QStringLiteral("Editar"));
    auto* excluir = novoBotao(grupo, "TBX_Excluir", QStringLiteral("Excluir"));
    botoes->addWidget(add);
    botoes->addWidget(editar);
    botoes->addWidget(excluir);
    lay->addLayout(botoes);

    auto* meio = new QGridLayout;
    g_lista = new QListWidget(grupo);
    g_lista->setObjectName(QStringLiteral("LBX_Linha"));
    g_lista->setFixedHeight(90);
    auto* secao2 = novaFigura(grupo, "IMG_Secao2", 127, 159);
    secao2->setToolTip(
        QStringLiteral("Figura dinâmica da peça\npré-moldada e sua armadura.\nNão desenha o capeamento!"));
    auto* secaoArm = novaFigura(grupo, "IMG_SecaoArm", 98, 159);
    meio->addWidget(g_lista, 0, 0, 1, 2);
    meio->addWidget(secao2, 1, 0);
    meio->addWidget(secaoArm, 1, 1);
    auto* tensoes = new QTabWidget(grupo);
    tensoes->setObjectName(QStringLiteral("PGC_TensaoPerdas"));
    const struct {
        const char* aba;
        const char* titulo;
        const char* nomes[3];
    } abas[] = {{"TBS_TensaoInf", "Inf", {"EDB_TensaoIniI", "EDB_PerdaIniI", "EDB_PerdaFinI"}},
                {"TBS_TensaoSup", "Sup", {"EDB_TensaoIniS", "EDB_PerdaIniS", "EDB_PerdaFinS"}}};
    QList<QLineEdit*> protensao;
    for (const auto& a : abas) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QString::fromLatin1(a.aba));
        auto* g = new QGridLayout(pagina);
        const char* rotulos[3] = {"σpi (MPa):", "Perda inicial (%):", "Perda final (%):"};
        for (int i = 0; i < 3; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), pagina), i, 0);
            auto* e = novoEdit(pagina, a.nomes[i]);
            protensao << e;
            g->addWidget(e, i, 1);
        }
        g->setRowStretch(3, 1);
        tensoes->addTab(pagina, QString::fromLatin1(a.titulo));
    }
    tensoes->setToolTip(
        QStringLiteral("Tensão inicial e perdas das cordoalhas inferiores (Inf) e superiores (Sup)"));
    meio->addWidget(tensoes, 0, 2, 2, 1, Qt::AlignTop);
    lay->addLayout(meio);

    auto* dimensionar = novoBotao(grupo, "BTN_Dimensionar", QStringLiteral("Dimensionar"));
    lay->addWidget(dimensionar);
    lay->addStretch();

    // Reactions of the catalogue: user choices only (setting an item from code runs none).
    QObject::connect(tBarra, &QComboBox::activated, tBarra, [] { executar(&CBB_TBarraChange); });
    QObject::connect(tAco, &QComboBox::activated, tAco, [] { executar(&CBB_TAcoChange); });
    QObject::connect(dBarra, &QComboBox::activated, dBarra, [] { executar(&CBB_DBarraChange); });
    conectar(add, &TBX_AddClick);
    conectar(editar, &TBX_EditClick);
    conectar(excluir, &TBX_ExcluirClick);
    QObject::connect(g_lista, &QListWidget::itemClicked, g_lista, [] { executar(&LBX_LinhaClick); });
    conectar(dimensionar, &BTN_DimensionarClick);

    for (QLineEdit* e : {nBarra, xa, ya, xb, yb}) regraB(e);
    for (QLineEdit* e : {xa, ya, xb, yb}) seguirYa(e);
    for (QLineEdit* e : protensao) seguirYa(e);
}

}  // namespace vantora::ui
