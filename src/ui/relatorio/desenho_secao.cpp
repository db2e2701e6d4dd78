#include "relatorio/desenho_secao.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "numbers.h"
#include "relatorio/conteudo.h"

namespace vantora::ui {

int escalaPadrao(double largura, double altura, double caixaL, double caixaA) {
    static const int escalas[] = {5, 10, 20, 25, 50, 75, 100, 200};
    for (int e : escalas)
        if (largura * 1000 / e <= caixaL && altura * 1000 / e <= caixaA) return e;
    return 0;
}

namespace {

QString cm(Real metros) {
    return QString::fromStdString(Formatar(100 * metros, 1)) + QStringLiteral(" cm");
}

// A dimension line between a and b with arrows and its text, off the outline by `afasta`.
void cota(QPainter& p, QPointF a, QPointF b, const QString& texto, qreal mm, bool vertical) {
    p.drawLine(a, b);
    const qreal s = 1.2 * mm;
    for (const auto& [pt, sinal] : {std::pair{a, 1.0}, std::pair{b, -1.0}}) {
        QPainterPath seta;
        if (vertical) {
            seta.moveTo(pt);
            seta.lineTo(pt + QPointF(-s / 3, sinal * s));
            seta.lineTo(pt + QPointF(s / 3, sinal * s));
        } else {
            seta.moveTo(pt);
            seta.lineTo(pt + QPointF(sinal * s, -s / 3));
            seta.lineTo(pt + QPointF(sinal * s, s / 3));
        }
        seta.closeSubpath();
        p.fillPath(seta, p.pen().color());
    }
    const QPointF meio = (a + b) / 2;
    if (vertical) {
        p.save();
        p.translate(meio);
        p.rotate(-90);
        p.drawText(QRectF(-30 * mm, -5 * mm, 60 * mm, 4.5 * mm), Qt::AlignHCenter | Qt::AlignBottom, texto);
        p.restore();
    } else {
        p.drawText(QRectF(meio.x() - 30 * mm, meio.y() + 0.5 * mm, 60 * mm, 4.5 * mm),
                   Qt::AlignHCenter | Qt::AlignTop, texto);
    }
}

}  // namespace

namespace {

// The cast-in-place parts of a composite section over the precast top: the fill between the
// slab ends (width, height) and the topping (its full width bf, the width drawn, its height).
struct tPartesMoldadas {
    bool existe = false;
    double bEnchimento = 0, hEnchimento = 0;
    double bf = 0, bfDesenhada = 0, hCapa = 0;
    double yCapa = 0;  // bottom of the topping, from the section's bottom
};

struct tExtensao {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // the precast outline, m
    double alturaTotal = 0, larguraTotal = 0;       // with the cast-in-place parts
    tPartesMoldadas moldadas;
};

bool Extensao(const tModelo& m, tExtensao& e) {
    const tPointsDesl& pts = m.st.PontosSecao;
    if (pts.size() < 3) return false;
    e.xmin = e.xmax = static_cast<double>(pts[0].x);
    e.ymin = e.ymax = static_cast<double>(pts[0].y);
    for (const tPoints& q : pts) {
        e.xmin = std::min(e.xmin, static_cast<double>(q.x)),
        e.xmax = std::max(e.xmax, static_cast<double>(q.x));
        e.ymin = std::min(e.ymin, static_cast<double>(q.y)),
        e.ymax = std::max(e.ymax, static_cast<double>(q.y));
    }
    const double largura = e.xmax - e.xmin, altura = e.ymax - e.ymin;
    e.larguraTotal = largura;
    e.alturaTotal = altura;
    tPartesMoldadas& c = e.moldadas;
    const double hComposta = static_cast<double>(m.st.AlturaComposta);
    c.hCapa = static_cast<double>(m.st.Concretos[0].h);
    c.bf = static_cast<double>(m.st.Concretos[0].b);
    if (textoTela(m, "CBX_Composta") == QLatin1String("Ch") && c.hCapa > 0 && c.bf > 0 && hComposta > 0) {
        c.existe = true;
        c.bEnchimento = static_cast<double>(m.st.Concretos[1].b);
        c.hEnchimento = static_cast<double>(m.st.Concretos[1].h);
        c.yCapa = hComposta - c.hCapa;
        // A wide topping is drawn cut, with break marks, so the beam keeps a readable scale.
        c.bfDesenhada = std::min(c.bf, 1.8 * largura);
        e.alturaTotal = std::max(altura, hComposta);
        e.larguraTotal = std::max(largura, c.bfDesenhada);
    }
    return true;
}

}  // namespace

double alturaDesenhoMm(const tModelo& m) {
    tExtensao e;
    if (!Extensao(m, e)) return 20;
    const int esc = escalaPadrao(e.larguraTotal, e.alturaTotal, kLarguraDesenhoMm - kFolgaLateralMm,
                                 kAlturaMaxDesenhoMm - kFolgaVerticalMm);
    return esc > 0 ? e.alturaTotal * 1000 / esc + kFolgaVerticalMm + 0.5 : kAlturaMaxDesenhoMm;
}

void desenharSecao(QPainter& p, const QRectF& r, const tModelo& m, qreal dpi) {
    const qreal mm = dpi / 25.4;
    const tPointsDesl& pts = m.st.PontosSecao;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(std::lround(2.6 * mm)));
    f.setStyleStrategy(QFont::PreferNoShaping);
    p.setFont(f);
    tExtensao ext;
    if (!Extensao(m, ext)) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Seção não definida (geometria não calculada)."));
        p.restore();
        return;
    }
    const Real xmin = ext.xmin, xmax = ext.xmax, ymin = ext.ymin, ymax = ext.ymax;
    const double largura = ext.larguraTotal, altura = ext.alturaTotal;
    // Room for the dimension lines and the layer captions around the outline.
    const double caixaL = r.width() / mm - kFolgaLateralMm, caixaA = r.height() / mm - kFolgaVerticalMm;
    const int escala = escalaPadrao(largura, altura, caixaL, caixaA);
    const double mmPorMetro = escala > 0 ? 1000.0 / escala : std::min(caixaL / largura, caixaA / altura);
    const qreal k = mmPorMetro * mm;  // device pixels per metre
    // The precast outline centred under the topping when the topping is the wider part.
    const QPointF origem(r.left() + 14 * mm + (caixaL * mm - (ext.xmax - ext.xmin) * k) / 2,
                         r.top() + 6 * mm + altura * k);
    auto P = [&](Real x, Real y) {
        return QPointF(origem.x() + static_cast<double>(x - xmin) * k,
                       origem.y() - static_cast<double>(y - ymin) * k);
    };

    QPolygonF poli;
    for (const tPoints& q : pts) poli << P(q.x, q.y);
    p.setPen(QPen(Qt::black, 0.35 * mm));
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    p.drawPolygon(poli);

    const tPartesMoldadas& cm_ = ext.moldadas;
    if (cm_.existe) {
        // Centred on the precast top.
        double xt0 = xmax, xt1 = xmin;
        for (const tPoints& q : pts)
            if (std::fabs(static_cast<double>(q.y) - ymax) < 1e-9)
                xt0 = std::min(xt0, static_cast<double>(q.x)), xt1 = std::max(xt1, static_cast<double>(q.x));
        const double xc = (xt0 + xt1) / 2;
        p.setPen(QPen(Qt::black, 0.25 * mm));
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        if (cm_.bEnchimento > 0 && cm_.hEnchimento > 0)
            p.drawRect(QRectF(P(xc - cm_.bEnchimento / 2, ymax + cm_.hEnchimento),
                              P(xc + cm_.bEnchimento / 2, ymax)));
        const QRectF capa(P(xc - cm_.bfDesenhada / 2, cm_.yCapa + cm_.hCapa),
                          P(xc + cm_.bfDesenhada / 2, cm_.yCapa));
        p.setBrush(QColor(0xE8, 0xF0, 0xF8));
        if (cm_.bfDesenhada < cm_.bf) {
            // Open ends with break marks: the topping goes on beyond the drawing.
            p.setPen(Qt::NoPen);
            p.drawRect(capa);
            p.setPen(QPen(Qt::black, 0.25 * mm));
            p.drawLine(capa.topLeft(), capa.topRight());
            p.drawLine(capa.bottomLeft(), capa.bottomRight());
            for (const qreal x : {capa.left(), capa.right()}) {
                const qreal ym = capa.center().y(), d = 0.8 * mm;
                p.drawPolyline(QPolygonF{QPointF(x, capa.top() - d), QPointF(x, ym - d), QPointF(x - d, ym),
                                         QPointF(x + d, ym), QPointF(x, ym + d),
                                         QPointF(x, capa.bottom() + d)});
            }
        } else {
            p.drawRect(capa);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(capa.center().x() - 60 * mm, capa.top() - 4 * mm, 120 * mm, 3.6 * mm),
                   Qt::AlignHCenter | Qt::AlignBottom,
                   QStringLiteral("capa moldada no local: bf = %1, h = %2")
                       .arg(cm(static_cast<Real>(cm_.bf)), cm(static_cast<Real>(cm_.hCapa))));
    }

    // Overall dimensions: width below, height on the left.
    const QColor corCota(0x1F, 0x4E, 0x79);
    p.setPen(QPen(corCota, 0.18 * mm));
    const qreal yCota = P(0, ymin).y() + 4 * mm;
    cota(p, QPointF(P(xmin, 0).x(), yCota), QPointF(P(xmax, 0).x(), yCota), cm(xmax - xmin), mm, false);
    const qreal xCota = P(xmin, 0).x() - 6 * mm;
    cota(p, QPointF(xCota, P(0, ymax).y()), QPointF(xCota, P(0, ymin).y()), cm(ymax - ymin), mm, true);

    // Layers: the bars evenly from (xa, ya) to (xb, ya), to scale (at least 1 mm on paper);
    // captions on the right, pushed apart where layers lie close.
    struct Rotulo {
        qreal y, yTexto, xBarra;
        QString texto;
        QColor cor;
    };
    std::vector<Rotulo> rotulos;
    const tCamadas& cam = m.camadas;
    for (std::size_t i = 0; i < cam.size(); ++i) {
        const tDados& d = cam[i];
        if (d.nBarras <= 0) continue;
        const QColor cor = d.tipo == 1 ? QColor(0x00, 0x70, 0x00) : QColor(0xC0, 0x00, 0x00);
        const Real diam = d.diametro.empty() ? 0 : static_cast<Real>(std::atof(d.diametro.c_str()));  // mm
        const qreal raio = std::max<qreal>(0.5 * mm, static_cast<double>(diam) / 2000 * k);
        p.setPen(QPen(Qt::black, 0.1 * mm));
        p.setBrush(cor);
        qreal xUltimo = 0, yCentro = 0;
        for (int b = 0; b < d.nBarras; ++b) {
            const Real x = d.nBarras > 1 ? d.xa + (d.xb - d.xa) * b / (d.nBarras - 1) : d.xa;
            const QPointF c = P(x / 100, d.ya / 100);
            p.drawEllipse(c, raio, raio);
            xUltimo = std::max(xUltimo, c.x());
            yCentro = c.y();
        }
        const QString legenda = (i < m.legendas.size() ? QString::fromStdString(m.legendas[i])
                                                       : QStringLiteral("Camada %1").arg(i + 1)) +
                                QStringLiteral(": %1 × Ø%2  (y = %3 cm)")
                                    .arg(d.nBarras)
                                    .arg(QString::fromStdString(d.diametro))
                                    .arg(QString::fromStdString(Formatar(d.ya, 1)));
        rotulos.push_back({yCentro, yCentro, xUltimo + raio, legenda, cor});
    }
    std::sort(rotulos.begin(), rotulos.end(), [](const Rotulo& a, const Rotulo& b) { return a.y < b.y; });
    for (std::size_t i = 1; i < rotulos.size(); ++i)
        rotulos[i].yTexto = std::max(rotulos[i].yTexto, rotulos[i - 1].yTexto + 3.6 * mm);
    const qreal xTexto = P(xmax, 0).x() + 8 * mm;
    for (const Rotulo& l : rotulos) {
        p.setPen(QPen(l.cor, 0.15 * mm));
        p.drawPolyline(QPolygonF{QPointF(l.xBarra, l.y), QPointF(xTexto - 4 * mm, l.y),
                                 QPointF(xTexto - 1 * mm, l.yTexto)});
        p.drawText(QRectF(xTexto, l.yTexto - 2 * mm, r.right() - xTexto, 4 * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, l.texto);
    }

    p.setPen(Qt::black);
    p.drawText(QRectF(r.left(), r.bottom() - 5 * mm, r.width(), 5 * mm), Qt::AlignHCenter | Qt::AlignBottom,
               escala > 0 ? QStringLiteral(
                                "Seção transversal — escala 1:%1 (cotas da peça pré-moldada em cm; armadura "
                                "ativa em verde, passiva em vermelho)")
                                .arg(escala)
                          : QStringLiteral("Seção transversal — fora de escala"));
    p.restore();
}

}  // namespace vantora::ui
