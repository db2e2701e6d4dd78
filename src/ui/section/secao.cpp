/*
 * Keeps the section drawing on the IMG_Secao2 label. DesenharSecaoCompleta derives a scale, a
 * shift and screen points from the project's section points and stores them in g_desenho.
 * RedesenharSecao and DesenharArmaduraSobre reuse the stored scale and shift, and
 * prepararGeometria resets them. Painting asked for before the label's page exists is handed to
 * aoConstruir. The other handlers forward shape, dimension and composite events through rodar and
 * keep the pictures, the dimension grid and the composite data button in step.
 */
#include "section/secao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "app/app.h"
#include "app/controles.h"
#include "app/handlers.h"
#include "app/janela_principal.h"
#include "app/ponte.h"
#include "app/recursos.h"
#include "app/stringgrid.h"
#include "cadeia/secao.h"
#include "reinforcement/armadura.h"
#include "section/composta.h"
#include "section/desenho.h"

namespace vantora::ui {

namespace {

// The outline and the bars are mapped with this one escala and desloc, so both must come from the
// same DesenharSecaoCompleta run.
tDesenhoSecao g_desenho;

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

// false when the picture's page is not built yet.
bool mostrarFigura(const char* nomeImg, const QString& recursoNome) {
    auto* img = qobject_cast<QLabel*>(objetoFeito(QString::fromLatin1(nomeImg)));
    if (!img) return false;
    img->setPixmap(recurso(recursoNome, img->size()));
    return true;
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
    const auto barras = BarrasNaTela(camadas(), pm.width(), pm.height(), g_desenho.desloc, g_desenho.escala);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    for (const auto& b : barras) {
        // Bars of tipo 1 are green and all other tipos red. b.x and b.y are the top-left corner of
        // a 5-pixel circle, not its centre.
        p.setBrush(b.tipo == 1 ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0x00, 0x00));
        p.drawEllipse(QRect(b.x, b.y, 5, 5));
    }
}

// nullptr while its page is not built.
QLabel* figuraSecao2() {
    return qobject_cast<QLabel*>(objetoFeito(QStringLiteral("IMG_Secao2")));
}

// The outline and the bars as the stored drawing holds them, once the page exists.
void pintarDesenho() {
    QLabel* img = figuraSecao2();
    if (!img) return;
    // A fresh pixmap is made each time, so bars from an earlier drawing never remain.
    QPixmap pm(kLarguraSecao2, kAlturaSecao2);
    pintarSecao(pm, g_desenho.pontos);
    pintarArmadura(pm);
    img->setPixmap(pm);
}

void pintarAoConstruir() {
    if (app().principal) app().principal->aoConstruir(&pintarDesenho);
}

}  // namespace

const tDesenhoSecao& desenhoSecao() {
    return g_desenho;
}

void BBT_Click(int tipo) {
    rodar([tipo](tModelo& m) { ReacaoFormaSecao(m, tipo); });
    StringGrid* g = grid(QStringLiteral("SGR_Dimensao"));
    // After a shape change the current cell may now show "-", a dimension the new shape lacks. The
    // selection is cleared so that no such cell stays current.
    if (g->currentItem() && g->currentItem()->text() == QLatin1String("-")) g->setCurrentItem(nullptr);
    g->viewport()->update();
    mostrarFormaSecao();
}

void mostrarFormaSecao() {
    const QString figura = nomeFigura(app().modelo.tipoSecao);
    mostrarFigura("IMG_Secao", figura);
    // Only the reinforcement picture decides the retry: while its page is unbuilt, the whole
    // function is queued again.
    if (!mostrarFigura("IMG_SecaoArm", figura + QStringLiteral("-ARM")) && app().principal)
        app().principal->aoConstruir(&mostrarFormaSecao);
}

void SGR_DimensaoEditado(int c, int r) {
    rodar([c, r](tModelo& m) { ReacaoDimensaoEditada(m, c, r); });
}

bool SGR_DimensaoPodeSelecionar(int c, int r) {
    return grid(QStringLiteral("SGR_Dimensao"))->cell(c, r) != QLatin1String("-");
}

void CBX_CompostaClick() {
    const bool composta = check(QStringLiteral("CBX_Composta"))->isChecked();
    QAbstractButton* dados = button(QStringLiteral("BTN_DadosSComposta"));
    dados->setEnabled(composta);
    dados->setToolTip(composta ? QStringLiteral("Dados da seção composta") : QString());
    // The button is enabled or disabled either way; the reaction runs only when ponteAplicando()
    // is false.
    if (!ponteAplicando()) rodar(&ReacaoComposta);
}

void BTN_DadosSCompostaClick() {
    app().composta->abrirModal();
}

void ajustarGradesGeometria() {
    // values such as "0.00208" must show whole
    for (const char* n : {"SGR_Geom1", "SGR_Geom2"}) grid(QString::fromLatin1(n))->ajustarTamanho();
}

void DesenharSecaoCompleta() {
    const ProjectState& st = app().st;
    const int32_t W = kLarguraSecao2, H = kAlturaSecao2;
    const tPointsDesl deslocado = DeslocarSecao(st.PontosSecao);
    // The scale fits the shifted points into W by H, and the shift is taken from the original
    // points at that scale. escala must therefore be set before desloc and pontos.
    g_desenho.escala = CalcularEscala(deslocado, W, H);
    g_desenho.desloc = CalcularDeslocamento(st.PontosSecao, g_desenho.escala);
    g_desenho.pontos = PontosNaTela(H, deslocado, g_desenho.escala);
    if (figuraSecao2())
        pintarDesenho();
    else
        pintarAoConstruir();
}

void RedesenharSecao() {
    // Keeps the earlier escala and desloc, so the outline is redrawn at the same scale. Until
    // DesenharSecaoCompleta runs, they hold a default tDesenhoSecao's values.
    g_desenho.pontos = PontosNaTela(kAlturaSecao2, DeslocarSecao(app().st.PontosSecao), g_desenho.escala);
    if (figuraSecao2())
        pintarDesenho();
    else
        pintarAoConstruir();
}

void DesenharArmaduraSobre() {
    QLabel* img = figuraSecao2();
    if (!img) {
        pintarAoConstruir();
        return;
    }
    QPixmap pm = img->pixmap();
    // The bars are painted over whatever the label already shows. A label with no picture yet
    // gives a pixmap of another size, which is replaced here by a white one of the label's size.
    if (pm.size() != img->size()) {
        pm = QPixmap(img->size());
        pm.fill(Qt::white);
    }
    pintarArmadura(pm);
    img->setPixmap(pm);
}

void prepararGeometria() {
    // Scale, shift and points are dropped together; later redraws use default values until
    // DesenharSecaoCompleta runs again.
    g_desenho = tDesenhoSecao{};
}

}  // namespace vantora::ui
