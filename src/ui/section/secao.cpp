#include "section/secao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/recursos.h"
#include "app/stringgrid.h"
#include "reinforcement/armadura.h"
#include "section/composta.h"
#include "section/desenho.h"
#include "section/geometria.h"

namespace vantora::ui {

namespace {

const char* const kNomesCompostos[] = {"EDB_hCapa", "EDB_hLaje", "EDB_lLaje", "EDB_fckCapa", "EDB_Bf"};

// Resource names of the two pictures of each shape (IMG_Secao, IMG_SecaoArm).
QString nomeFigura(int tipo) {
    switch (tipo) {
        case 1:
            return QStringLiteral("RETANGULAR");
        case 2:
            return QStringLiteral("I");
        case 3:
            return QStringLiteral("T");
        case 4:
            return QStringLiteral("ABA");
        default:
            return QString();
    }
}

void mostrarFigura(const char* nomeImg, const QString& recursoNome) {
    QLabel* img = label(QString::fromLatin1(nomeImg));
    img->setPixmap(recurso(recursoNome, img->size()));
}

// Cell value in metres (entered in cm; an empty cell reads 0).
Real celulaM(StringGrid* g, int c, int r) {
    return LerNumero(ss(g->cell(c, r))) / 100;
}

void preencherGrade(const char* nome, const tTextosGeom& t) {
    StringGrid* g = grid(QString::fromLatin1(nome));
    const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
    for (int i = 0; i < 6; ++i) g->setCell(celulas[i][0], celulas[i][1], qs(t[static_cast<size_t>(i)]));
    g->ajustarTamanho();  // values such as "0.00208" must show whole
}

// Outline (button face on white) and the bars of every layer.
void pintarSecao(QPixmap& pm, const tPointsInt& pontos) {
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(corFaceBotao());
    QPolygon poli;
    for (const auto& v : pontos) poli << QPoint(v.x, v.y);
    if (!poli.isEmpty()) p.drawPolygon(poli);
}

void pintarArmadura(QPixmap& pm) {
    const ProjectState& st = app().st;
    const auto barras = BarrasNaTela(camadas(), pm.width(), pm.height(), st.DeslocDesenho, st.EscalaDesenho);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    for (const auto& b : barras) {
        p.setBrush(b.tipo == 1 ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));
        p.drawEllipse(QRect(b.x, b.y, 5, 5));
    }
}

QLabel* figuraSecao2() {
    return label(QStringLiteral("IMG_Secao2"));
}

}  // namespace

void BBT_Click(int tipo) {
    StringGrid* g = grid(QStringLiteral("SGR_Dimensao"));
    // Markers of the previous shape go first; values typed in used cells stay.
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (g->cell(c, r) == QLatin1String("-")) g->setCell(c, r, QString());
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(tipo);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 5; ++r)
            if (nao[static_cast<size_t>(c - 1)][static_cast<size_t>(r - 1)])
                g->setCell(c, r, QStringLiteral("-"));
    if (g->currentItem() && g->currentItem()->text() == QLatin1String("-")) g->setCurrentItem(nullptr);
    g->viewport()->update();
    const QString figura = nomeFigura(tipo);
    mostrarFigura("IMG_Secao", figura);
    mostrarFigura("IMG_SecaoArm", figura + QStringLiteral("-ARM"));
    app().st.TipoSecao = tipo;
}

void SGR_DimensaoEditado(int c, int r) {
    StringGrid* g = grid(QStringLiteral("SGR_Dimensao"));
    if (!AceitaRegraB(ss(g->cell(c, r)))) {
        g->setCell(c, r, QString());
        mensagem(QStringLiteral("Algarismo inválido!"));
    }
}

bool SGR_DimensaoPodeSelecionar(int c, int r) {
    return grid(QStringLiteral("SGR_Dimensao"))->cell(c, r) != QLatin1String("-");
}

void CBX_CompostaClick() {
    const bool composta = check(QStringLiteral("CBX_Composta"))->isChecked();
    QAbstractButton* dados = button(QStringLiteral("BTN_DadosSComposta"));
    dados->setEnabled(composta);
    dados->setToolTip(composta ? QStringLiteral("Dados da seção composta") : QString());
    if (composta) return;
    for (const char* n : kNomesCompostos)
        edit(QStringLiteral("FRM_SComposta.") + QString::fromLatin1(n))->clear();
    ProjectState& st = app().st;
    st.HCapa = st.HLaje = st.LLaje = st.FckCapa = st.Bf = 0;
}

void BTN_DadosSCompostaClick() {
    app().composta->abrirModal();
}

bool PassoSecao() {
    ProjectState& st = app().st;
    if (st.TipoSecao < 1 || st.TipoSecao > 4) {
        mensagem(QStringLiteral(
            "Escolha a forma da seção (retangular, I, T ou com abas) antes de pré-dimensionar."));
        return false;
    }
    // Modular ratio n = Ecapa/Epre: typed by the user when CBX_EcEp is ticked.
    if (!check(QStringLiteral("CBX_EcEp"))->isChecked())
        escrever(QStringLiteral("EDB_rEcEp"),
                 TextoRazaoModular(st.Parametros.EDAlfaE, st.FckCapa, lerNum(QStringLiteral("EDB_fck"))));
    const Real n = ConverterNumero(ss(edit(QStringLiteral("EDB_rEcEp"))->text()));

    StringGrid* g = grid(QStringLiteral("SGR_Dimensao"));
    const tCelulasNaoUsadas nao = CelulasNaoUsadas(st.TipoSecao);
    Real v[2][5] = {};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 5; ++r)
            if (!nao[static_cast<size_t>(c)][static_cast<size_t>(r)]) v[c][r] = celulaM(g, c + 1, r + 1);
    tEntradaGeometria e;
    e.tipoSecao = st.TipoSecao;
    e.dim.B1 = v[0][0];
    e.dim.B2 = v[0][1];
    e.dim.B3 = v[0][2];
    e.dim.H1 = v[1][0];
    e.dim.H2 = v[1][1];
    e.dim.H3 = v[1][2];
    e.dim.H4 = v[1][3];
    e.dim.H5 = v[1][4];
    e.hLaje = st.HLaje;
    e.lLaje = st.LLaje;
    e.hCapa = st.HCapa;
    e.bf = st.Bf;
    e.n = n;
    st.B1 = e.dim.B1;
    st.B2 = e.dim.B2;
    st.B3 = e.dim.B3;
    st.H1 = e.dim.H1;
    st.H2 = e.dim.H2;
    st.H3 = e.dim.H3;
    st.H4 = e.dim.H4;
    st.H5 = e.dim.H5;

    const tGeometria geo = CalcularGeometria(e);
    GravarGeometria(geo, st);
    preencherGrade("SGR_Geom1", TextosGeomSimples(geo));
    preencherGrade("SGR_Geom2", TextosGeomComposta(geo));
    return true;
}

void EntradasDerivadasSecao() {
    const ProjectState& st = app().st;
    const tEntradasDerivadas d = EntradasDerivadas(st.AreaSimples, st.PerimetroAr, st.AreaInLoco, st.Bf);
    const struct {
        const char* caixa;
        const char* campo;
        const std::string& texto;
    } campos[] = {
        {"CBX_PP", "EDB_PP", d.pp},        {"CBX_PMUar", "EDB_PMUAr", d.pmuAr},
        {"CBX_PMAc", "EDB_PMAc", d.pmAc},  {"CBX_ILUar1", "EDB_ILUAr", d.ilUAr},
        {"CBX_ILAc1", "EDB_ILAc", d.ilAc},
    };
    for (const auto& c : campos)
        if (!check(QString::fromLatin1(c.caixa))->isChecked())
            escrever(QString::fromLatin1(c.campo), c.texto);
}

bool PassoGeometria() {
    if (!PassoSecao()) return false;
    EntradasDerivadasSecao();
    return true;
}

void DesenharSecaoCompleta() {
    ProjectState& st = app().st;
    QLabel* img = figuraSecao2();
    const int32_t W = img->width(), H = img->height();
    const tPointsDesl deslocado = DeslocarSecao(st.PontosSecao);
    st.EscalaDesenho = CalcularEscala(deslocado, W, H);
    st.DeslocDesenho = CalcularDeslocamento(st.PontosSecao, st.EscalaDesenho);
    st.PontosDesenho = PontosNaTela(H, deslocado, st.EscalaDesenho);
    QPixmap pm(W, H);
    pintarSecao(pm, st.PontosDesenho);
    pintarArmadura(pm);
    img->setPixmap(pm);
}

void RedesenharSecao() {
    ProjectState& st = app().st;
    QLabel* img = figuraSecao2();
    const int32_t W = img->width(), H = img->height();
    st.PontosDesenho = PontosNaTela(H, DeslocarSecao(st.PontosSecao), st.EscalaDesenho);
    QPixmap pm(W, H);
    pintarSecao(pm, st.PontosDesenho);
    pintarArmadura(pm);
    img->setPixmap(pm);
}

void DesenharArmaduraSobre() {
    QLabel* img = figuraSecao2();
    QPixmap pm = img->pixmap();
    if (pm.size() != img->size()) {
        pm = QPixmap(img->size());
        pm.fill(Qt::white);
    }
    pintarArmadura(pm);
    img->setPixmap(pm);
}

void prepararGeometria() {}

}  // namespace vantora::ui
