// Pictures of the section shapes ("RETANGULAR", "I", "T", "ABA"), their reinforcement
// variants ("-ARM": three bars with Xa, Xb and Ya) and the beam kinds of the composite
// dialog ("VLATERAL", "VCENTRAL"), drawn with QPainter at any size.
#include <QPainterPath>

#include "section/geometria.h"
#include "section/secao.h"

namespace vantora::ui {

namespace {

const QColor kConcreto(0xC8, 0xC8, 0xC8);
const QColor kCota(0x1F, 0x4E, 0x79);
const QColor kLaje(0xE2, 0xD6, 0xB8);
const QColor kCapa(0xB9, 0xCF, 0xE4);

// Proportions of each shape for its picture (m; only the ratios matter).
tDimensoes dimensoesFigura(int tipo) {
    tDimensoes d;
    switch (tipo) {
        case 1:
            d.B1 = 0.30L;
            d.H1 = 0.60L;
            break;
        case 2:
            d.B1 = 0.50L;
            d.B2 = 0.12L;
            d.B3 = 0.36L;
            d.H1 = 0.09L;
            d.H2 = 0.34L;
            d.H3 = 0.11L;
            d.H4 = 0.07L;
            d.H5 = 0.07L;
            break;
        case 3:
            d.B1 = 0.60L;
            d.B2 = 0.16L;
            d.H1 = 0.09L;
            d.H2 = 0.44L;
            d.H3 = 0.08L;
            break;
        case 4:
            d.B1 = 0.14L;
            d.B2 = 0.14L;
            d.B3 = 0.30L;
            d.H1 = 0.22L;
            d.H2 = 0.22L;
            d.H3 = 0.60L;
            break;
    }
    return d;
}

// Maps section metres to the picture: uniform scale, the outline's extent centred in
// `area`, y upwards.
struct Mapa {
    QRectF area;
    qreal escala = 1, xmin = 0, largura = 0, altura = 0;
    Mapa(QRectF a, const tPointsDesl& pts) : area(a) {
        qreal xmax = 0;
        for (const auto& v : pts) {
            xmin = qMin(xmin, static_cast<qreal>(v.x));
            xmax = qMax(xmax, static_cast<qreal>(v.x));
            altura = qMax(altura, static_cast<qreal>(v.y));
        }
        largura = xmax - xmin;
        escala = qMin(a.width() / largura, a.height() / altura);
    }
    // Screen x of the section's x = 0 and y of its bottom face.
    qreal x0() const { return area.center().x() - (largura / 2 + xmin) * escala; }
    qreal y0() const { return area.center().y() + altura * escala / 2; }
    QPointF operator()(qreal x, qreal y) const { return {x0() + x * escala, y0() - y * escala}; }
};

QFont fonte(const QPainter& p, qreal px, bool negrito = false) {
    QFont f = p.font();
    f.setPixelSize(qMax(8, qRound(px)));
    f.setBold(negrito);
    return f;
}

// Dimension line from a to b with end ticks and its name beside the middle (above a
// horizontal line, or below it with `abaixo`; left of a vertical one).
void cota(QPainter& p, QPointF a, QPointF b, const QString& texto, qreal px, bool abaixo = false) {
    p.save();
    p.setPen(QPen(kCota, 1));
    p.drawLine(a, b);
    const bool horizontal = qAbs(a.y() - b.y()) < qAbs(a.x() - b.x());
    const QPointF t = horizontal ? QPointF(0, 3) : QPointF(3, 0);
    for (QPointF e : {a, b}) p.drawLine(e - t, e + t);
    p.setFont(fonte(p, px));
    const QPointF m = (a + b) / 2;
    const qreal w = px * 2.4, h = px * 1.3;
    QRectF caixa = horizontal ? QRectF(m.x() - w / 2, abaixo ? m.y() + 1 : m.y() - h - 1, w, h)
                              : QRectF(m.x() - w - 2, m.y() - h / 2, w, h);
    p.setPen(kCota);
    p.drawText(caixa,
               horizontal ? Qt::AlignHCenter | (abaixo ? Qt::AlignTop : Qt::AlignBottom)
                          : Qt::AlignRight | Qt::AlignVCenter,
               texto);
    p.restore();
}

QPolygonF contorno(const Mapa& m, const tPointsDesl& pts) {
    QPolygonF poli;
    for (const auto& v : pts) poli << m(static_cast<qreal>(v.x), static_cast<qreal>(v.y));
    return poli;
}

void desenharContorno(QPainter& p, const QPolygonF& poli) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(kConcreto);
    p.drawPolygon(poli);
}

// Shape with the names of its dimensions.
void figuraForma(QPainter& p, QRectF r, int tipo) {
    const tDimensoes d = dimensoesFigura(tipo);
    const tPointsDesl pts = ContornoSecao(tipo, d);
    const bool pequeno = r.width() < 90;
    const qreal px = qMax<qreal>(9, r.height() / 15);
    const qreal margem = pequeno ? 3 : px * 3.2;
    const Mapa m(r.adjusted(margem, pequeno ? 3 : px * 1.8, pequeno ? -3 : -margem, pequeno ? -3 : -px * 1.8),
                 pts);
    const qreal altura = m.altura;
    desenharContorno(p, contorno(m, pts));
    if (pequeno) return;

    auto X = [&](long double x) { return m(static_cast<qreal>(x), 0).x(); };
    auto Y = [&](long double y) { return m(0, static_cast<qreal>(y)).y(); };
    const qreal esq = m(m.xmin, 0).x() - px * 0.6;
    const qreal topo = m.y0() - altura * m.escala - px * 0.5, base = m.y0() + px * 0.5;
    auto horiz = [&](long double xa, long double xb, qreal y, const char* n) {
        cota(p, {X(xa), y}, {X(xb), y}, QString::fromLatin1(n), px, y == base);
    };
    auto vert = [&](qreal x, long double ya, long double yb, const char* n, bool direita = false) {
        if (direita) {
            // name to the right of the line
            cota(p, {x, Y(yb)}, {x, Y(ya)}, QString(), px);
            p.save();
            p.setPen(kCota);
            p.setFont(fonte(p, px));
            p.drawText(QRectF(x + 3, (Y(ya) + Y(yb)) / 2 - px, px * 2.4, px * 2),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(n));
            p.restore();
        } else {
            cota(p, {x, Y(yb)}, {x, Y(ya)}, QString::fromLatin1(n), px);
        }
    };

    switch (tipo) {
        case 1:
            horiz(0, d.B1, topo, "B1");
            vert(esq, 0, d.H1, "H1");
            break;
        case 2: {
            const long double y1 = d.H3, y2 = y1 + d.H5, y3 = y2 + d.H2, y4 = y3 + d.H4, y5 = y4 + d.H1;
            horiz((d.B3 - d.B1) / 2, (d.B3 + d.B1) / 2, topo, "B1");
            const qreal yB2 = Y((y2 + y3) / 2);
            cota(p, {X((d.B3 - d.B2) / 2), yB2}, {X((d.B3 + d.B2) / 2), yB2}, QString(), px);
            p.save();
            p.setPen(kCota);
            p.setFont(fonte(p, px));
            p.drawText(QRectF(X((d.B3 + d.B2) / 2) + 3, yB2 - px, px * 2.4, px * 2),
                       Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("B2"));
            p.restore();
            horiz(0, d.B3, base, "B3");
            const qreal xe = X((d.B3 - d.B1) / 2) - px * 0.6;
            vert(xe, y4, y5, "H1");
            vert(xe, y2, y3, "H2");
            vert(xe, 0, y1, "H3");
            const qreal xd = X((d.B3 + d.B1) / 2) + px * 0.6;
            vert(xd, y3, y4, "H4", true);
            vert(xd, y1, y2, "H5", true);
            break;
        }
        case 3: {
            const long double y1 = d.H2, y2 = y1 + d.H3, y3 = y2 + d.H1;
            horiz((d.B2 - d.B1) / 2, (d.B2 + d.B1) / 2, topo, "B1");
            horiz(0, d.B2, base, "B2");
            const qreal xe = X((d.B2 - d.B1) / 2) - px * 0.6;
            vert(xe, y2, y3, "H1");
            vert(xe, y1, y2, "H3");
            vert(xe, 0, y1, "H2");
            break;
        }
        case 4: {
            const long double total = d.B1 + d.B2 + d.B3;
            horiz(d.B1, d.B1 + d.B3, topo, "B3");
            horiz(0, d.B1, base, "B1");
            horiz(d.B1 + d.B3, total, base, "B2");
            vert(esq, 0, d.H3, "H3");
            // The ledge heights inside the ledges, named in the free space above them.
            auto ledge = [&](long double x, long double h, const char* n) {
                cota(p, {X(x), Y(h)}, {X(x), Y(0)}, QString(), px);
                p.save();
                p.setPen(kCota);
                p.setFont(fonte(p, px));
                p.drawText(QRectF(X(x) - px * 1.2, Y(h) - px * 1.5, px * 2.4, px * 1.4), Qt::AlignCenter,
                           QString::fromLatin1(n));
                p.restore();
            };
            ledge(d.B1 / 2, d.H1, "H1");
            ledge(d.B1 + d.B3 + d.B2 / 2, d.H2, "H2");
            break;
        }
    }
}

// Name of a dimension written at the right end of a horizontal line.
void cotaRotuloDireita(QPainter& p, QPointF a, QPointF b, const QString& texto, qreal px) {
    cota(p, a, b, QString(), px);
    p.save();
    p.setPen(kCota);
    p.setFont(fonte(p, px));
    p.drawText(QRectF(b.x() + 2, b.y() - px * 0.7, px * 2.4, px * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
               texto);
    p.restore();
}

// Outline with three bars at the bottom and the layer coordinates Xa, Xb, Ya.
void figuraArmadura(QPainter& p, QRectF r, int tipo) {
    const tDimensoes d = dimensoesFigura(tipo);
    const tPointsDesl pts = ContornoSecao(tipo, d);
    const qreal px = qBound<qreal>(8, r.width() / 9, 12);
    const Mapa m(r.adjusted(px * 1.9, px * 3.6, -px * 2.2, -px * 0.6), pts);
    const qreal altura = m.altura;
    desenharContorno(p, contorno(m, pts));

    // Bars 0.05 m above the bottom face, from 20 % to 80 % of the bottom width.
    const qreal larguraBase = static_cast<qreal>(LarguraInferior(tipo, d));
    const qreal ya = 0.05, xa = larguraBase * 0.2, xb = larguraBase * 0.8;
    p.setPen(Qt::black);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    const qreal raio = qMax<qreal>(2.5, m.escala * 0.016);
    for (qreal x : {xa, (xa + xb) / 2, xb}) p.drawEllipse(m(x, ya), raio, raio);

    // Xa and Xb from the left face, stacked above the section; Ya from the bottom face.
    const qreal topo = m(0, altura).y();
    const qreal yXa = topo - px * 0.8, yXb = topo - px * 2.2;
    p.save();
    p.setPen(QPen(kCota, 1, Qt::DotLine));
    p.drawLine(QPointF(m(0, 0).x(), yXb - 3), m(0, 0));
    for (qreal x : {xa, xb}) p.drawLine(QPointF(m(x, 0).x(), x == xa ? yXa : yXb), m(x, ya));
    p.restore();
    cotaRotuloDireita(p, QPointF(m(0, 0).x(), yXa), QPointF(m(xa, 0).x(), yXa), QStringLiteral("Xa"), px);
    cotaRotuloDireita(p, QPointF(m(0, 0).x(), yXb), QPointF(m(xb, 0).x(), yXb), QStringLiteral("Xb"), px);
    const qreal xe = m(0, 0).x() - px * 0.4;
    p.save();
    p.setPen(QPen(kCota, 1, Qt::DotLine));
    p.drawLine(QPointF(xe - 3, m(0, ya).y()), m(xa, ya));
    p.restore();
    cota(p, {xe, m(0, ya).y()}, {xe, m(0, 0).y()}, QString(), px);
    p.save();
    p.setPen(kCota);
    p.setFont(fonte(p, px));
    p.drawText(QRectF(r.left(), m(0, ya).y() - px * 1.6, xe - r.left() - 2, px * 1.4),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Ya"));
    p.restore();
}

// Precast beam with precast slabs bearing on one side (lateral) or both (central) and the
// cast-in-place topping over them.
void figuraViga(QPainter& p, QRectF r, bool central) {
    const qreal u = qMin(r.width() / 18, r.height() / 12);  // drawing unit
    const qreal px = qMax<qreal>(9, u * 0.75);
    const qreal larguraViga = 4.6 * u, alturaViga = 6.5 * u;
    const qreal hLaje = 1.4 * u, hCapa = 0.8 * u, apoio = 1.1 * u;
    const qreal cx = central ? r.center().x() : r.left() + 1.2 * u + larguraViga / 2;
    const qreal base = r.bottom() - 0.8 * u;
    const QRectF viga(cx - larguraViga / 2, base - alturaViga, larguraViga, alturaViga);
    const qreal topoViga = viga.top();
    const qreal esq = central ? r.left() + 0.6 * u : viga.left();
    const qreal dir = r.right() - 0.6 * u;

    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(kConcreto);
    p.drawRect(viga);
    // Slabs bearing `apoio` on the beam top.
    p.setBrush(kLaje);
    const QRectF lajeDir(viga.right() - apoio, topoViga - hLaje, dir - viga.right() + apoio, hLaje);
    p.drawRect(lajeDir);
    if (central) p.drawRect(QRectF(esq, topoViga - hLaje, viga.left() + apoio - esq, hLaje));
    // Cast-in-place fill between the slab ends and the topping over everything.
    p.setBrush(kCapa);
    const qreal xFill = central ? viga.left() + apoio : viga.left();
    p.drawRect(QRectF(xFill, topoViga - hLaje, viga.right() - apoio - xFill, hLaje));
    p.drawRect(QRectF(esq, topoViga - hLaje - hCapa, dir - esq, hCapa));

    p.setFont(fonte(p, px));
    p.setPen(Qt::black);
    p.drawText(QRectF(dir - 6 * u, topoViga - hLaje - hCapa - px * 1.5, 6 * u, px * 1.4),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Capa"));
    p.drawText(QRectF(viga.right() + 0.3 * u, topoViga - hLaje, dir - viga.right() - 0.3 * u, hLaje),
               Qt::AlignCenter, QStringLiteral("Laje PM"));
    p.drawText(QRectF(viga.left(), viga.center().y(), viga.width(), px * 1.6), Qt::AlignCenter,
               QStringLiteral("Viga PM"));
    // Bearing length of a slab on the beam, with its name beside the beam.
    const qreal yc = topoViga + 1.0 * u;
    p.setPen(QPen(kCota, 1, Qt::DotLine));
    p.drawLine(QPointF(viga.right() - apoio, topoViga), QPointF(viga.right() - apoio, yc + 3));
    cota(p, {viga.right() - apoio, yc}, {viga.right(), yc}, QString(), px);
    p.setPen(kCota);
    p.drawText(QRectF(viga.right() + 3, yc - px * 0.7, 5 * u, px * 1.4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("L Laje"));
}

int tipoDaFigura(const QString& nome) {
    if (nome == QLatin1String("RETANGULAR")) return 1;
    if (nome == QLatin1String("I")) return 2;
    if (nome == QLatin1String("T")) return 3;
    if (nome == QLatin1String("ABA")) return 4;
    return 0;
}

}  // namespace

bool desenharRecursoSecao(const QString& nome, QPainter& p, QRect r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    bool feito = true;
    if (nome == QLatin1String("VLATERAL") || nome == QLatin1String("VCENTRAL")) {
        figuraViga(p, r, nome == QLatin1String("VCENTRAL"));
    } else if (nome.endsWith(QLatin1String("-ARM")) && tipoDaFigura(nome.chopped(4)) > 0) {
        figuraArmadura(p, r, tipoDaFigura(nome.chopped(4)));
    } else if (tipoDaFigura(nome) > 0) {
        figuraForma(p, r, tipoDaFigura(nome));
    } else {
        feito = false;
    }
    p.restore();
    return feito;
}

}  // namespace vantora::ui
