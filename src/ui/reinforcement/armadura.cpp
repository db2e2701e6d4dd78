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
#include "app/desfazer.h"
#include "app/documento.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/regras.h"
#include "cadeia/armadura.h"
#include "flexure/flexao.h"
#include "reinforcement/catalogo.h"
#include "section/secao.h"

namespace vantora::ui {

namespace {

// The layer list of the window now shown; nullptr while its page is not built.
QListWidget* listaFeita() {
    return qobject_cast<QListWidget*>(objetoFeito(QStringLiteral("LBX_Linha")));
}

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

// A text as the model holds it ("" when absent).
std::string textoModelo(const char* nome) {
    const auto& textos = app().modelo.tela.textos;
    const auto it = textos.find(nome);
    return it == textos.end() ? std::string() : it->second;
}

// The items of a catalogue combo and its choice; the items are replaced only when they
// differ, so that an unchanged list keeps its state.
void definirItens(QComboBox* c, const QStringList& itens, const std::string& atual) {
    QStringList antes;
    for (int i = 0; i < c->count(); ++i) antes << c->itemText(i);
    if (antes != itens) {
        c->clear();
        c->addItems(itens);
    }
    c->setCurrentIndex(c->findText(qs(atual), Qt::MatchExactly));  // -1: nothing chosen
}

}  // namespace

void mostrarCatalogo() {
    if (!objetoFeito(QStringLiteral("CBB_TAco"))) {
        if (app().principal) app().principal->aoConstruir(&mostrarCatalogo);
        return;
    }
    const int32_t tipo = IndiceTipoBarra(textoModelo("CBB_TBarra"));
    const std::string classe = textoModelo("CBB_TAco");
    QStringList classes;
    for (const auto& c : ClassesAco(tipo)) classes << qs(c);
    QComboBox* aco = cbb("CBB_TAco");
    definirItens(aco, classes, classe);
    aco->setToolTip(qs(DicaClasseAco(tipo)));  // an empty hint is not shown
    QStringList diametros;
    if (const auto* lista = DiametrosAco(tipo, classe))
        for (const auto& d : *lista) diametros << QString::fromUtf8(d.texto);
    definirItens(cbb("CBB_DBarra"), diametros, textoModelo("CBB_DBarra"));
}

void mostrarLegendas() {
    QListWidget* lbx = listaFeita();
    if (!lbx) {
        if (app().principal) app().principal->aoConstruir(&mostrarLegendas);
        alteradoNoModelo();  // as the list's own change would
        return;
    }
    const std::vector<std::string>& legendas = app().modelo.legendas;
    const int n = static_cast<int>(legendas.size());
    while (lbx->count() > n) delete lbx->takeItem(lbx->count() - 1);
    while (lbx->count() < n) lbx->addItem(QString());
    for (int i = 0; i < n; ++i) {
        const QString t = qs(legendas[static_cast<std::size_t>(i)]);
        if (lbx->item(i)->text() != t) lbx->item(i)->setText(t);
    }
}

const tCamadas& camadas() {
    return app().modelo.camadas;
}

void liberarCamadas() {
    EsvaziarCamadas(app().modelo);
    if (QListWidget* l = listaFeita()) l->clear();
}

void adicionarCamada(const tDados& camada, const QString& texto) {
    IncluirCamada(app().modelo, camada, ss(texto));
    mostrarLegendas();
}

void CBB_TBarraChange() {
    rodar(&ReacaoTipoBarra);
    mostrarCatalogo();
}

void CBB_TAcoChange() {
    rodar(&ReacaoClasseAco);
    mostrarCatalogo();
}

void CBB_DBarraChange() {
    rodar(&ReacaoDiametroBarra);
}

void TBX_AddClick() {
    bool ok = false;
    rodar([&ok](tModelo& m) { ok = ReacaoAdicionarCamada(m); });
    mostrarLegendas();
    if (ok) DesenharArmaduraSobre();
}

void TBX_EditClick() {
    QListWidget* lbx = lista(QStringLiteral("LBX_Linha"));
    const int linha = lbx->currentRow();
    bool ok = false;
    rodar([&ok, linha](tModelo& m) { ok = ReacaoEditarCamada(m, linha); });
    mostrarLegendas();
    if (ok) RedesenharSecao();
}

void TBX_ExcluirClick() {
    QListWidget* lbx = lista(QStringLiteral("LBX_Linha"));
    const int linha = lbx->currentRow();
    bool ok = false;
    rodar([&ok, linha](tModelo& m) { ok = ReacaoExcluirCamada(m, linha); });
    if (!ok) return;
    mostrarLegendas();
    lbx->setCurrentRow(-1);
    RedesenharSecao();
}

void LBX_LinhaClick() {
    QListWidget* lbx = lista(QStringLiteral("LBX_Linha"));
    const int linha = lbx->currentRow();
    rodar([linha](tModelo& m) { ReacaoSelecionarCamada(m, linha); });
    mostrarCatalogo();
}

void construirGrupoArmadura(QWidget* grupo) {
    auto* lay = new QVBoxLayout(grupo);

    auto* entradas = new QGridLayout;
    auto rotulo = [grupo](const char* t) { return new QLabel(QString::fromUtf8(t), grupo); };
    auto* nBarra = novoEdit(grupo, "EDB_NBarra");
    QStringList posicoes, tipos;
    for (const char* p : kItensPosicaoBarra) posicoes << QString::fromLatin1(p);
    for (const char* t : kItensTipoBarra) tipos << QString::fromLatin1(t);
    auto* pBarra = novoCombo(grupo, "CBB_PBarra", posicoes);
    auto* tBarra = novoCombo(grupo, "CBB_TBarra", tipos);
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
    QListWidget* lbx = new QListWidget(grupo);
    lbx->setObjectName(QStringLiteral("LBX_Linha"));
    lbx->setFixedHeight(90);
    auto* secao2 = novaFigura(grupo, "IMG_Secao2", kLarguraSecao2, kAlturaSecao2);
    secao2->setToolTip(
        QStringLiteral("Figura dinâmica da peça\npré-moldada e sua armadura.\nNão desenha o capeamento!"));
    auto* secaoArm = novaFigura(grupo, "IMG_SecaoArm", 98, 159);
    meio->addWidget(lbx, 0, 0, 1, 2);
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
    add->setProperty(kPropriedadeNome, QStringLiteral("inclusão de camada"));
    editar->setProperty(kPropriedadeNome, QStringLiteral("alteração de camada"));
    excluir->setProperty(kPropriedadeNome, QStringLiteral("exclusão de camada"));
    conectar(add, &TBX_AddClick);
    conectar(editar, &TBX_EditClick);
    conectar(excluir, &TBX_ExcluirClick);
    QObject::connect(lbx, &QListWidget::itemClicked, lbx, [] { executar(&LBX_LinhaClick); });
    conectar(dimensionar, &BTN_DimensionarClick);

    for (QLineEdit* e : {nBarra, xa, ya, xb, yb}) regraB(e);
    for (QLineEdit* e : {xa, ya, xb, yb}) seguirYa(e);
    for (QLineEdit* e : protensao) seguirYa(e);
}

}  // namespace vantora::ui
