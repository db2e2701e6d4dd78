#include "relatorio/desenho_secao.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "numbers.h"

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

double alturaDesenhoMm(const tModelo& m) {
    const tPointsDesl& pts = m.st.PontosSecao;
    if (pts.size() < 3) return 20;
    Real ymin = pts[0].y, ymax = pts[0].y, xmin = pts[0].x, xmax = pts[0].x;
    for (const tPoints& q : pts) {
        xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    }
    const double altura = static_cast<double>(ymax - ymin);
    const int e = escalaPadrao(static_cast<double>(xmax - xmin), altura, kLarguraDesenhoMm - kFolgaLateralMm,
                               kAlturaMaxDesenhoMm - kFolgaVerticalMm);
    return e > 0 ? altura * 1000 / e + kFolgaVerticalMm + 0.5 : kAlturaMaxDesenhoMm;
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
    if (pts.size() < 3) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("Seção não definida (geometria não calculada)."));
        p.restore();
        return;
    }
    Real xmin = pts[0].x, xmax = pts[0].x, ymin = pts[0].y, ymax = pts[0].y;
    for (const tPoints& q : pts) {
        xmin = std::min(xmin, q.x), xmax = std::max(xmax, q.x);
        ymin = std::min(ymin, q.y), ymax = std::max(ymax, q.y);
    }
    const double largura = static_cast<double>(xmax - xmin), altura = static_cast<double>(ymax - ymin);
    // Room for the dimension lines and the layer captions around the outline.
    const double caixaL = r.width() / mm - kFolgaLateralMm, caixaA = r.height() / mm - kFolgaVerticalMm;
    const int escala = escalaPadrao(largura, altura, caixaL, caixaA);
    const double mmPorMetro = escala > 0 ? 1000.0 / escala : std::min(caixaL / largura, caixaA / altura);
    const qreal k = mmPorMetro * mm;  // device pixels per metre
    const QPointF origem(r.left() + 14 * mm + (caixaL * mm - largura * k) / 2, r.top() + 6 * mm + altura * k);
    auto P = [&](Real x, Real y) {
        return QPointF(origem.x() + static_cast<double>(x - xmin) * k,
                       origem.y() - static_cast<double>(y - ymin) * k);
    };

    QPolygonF poli;
    for (const tPoints& q : pts) poli << P(q.x, q.y);
    p.setPen(QPen(Qt::black, 0.35 * mm));
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    p.drawPolygon(poli);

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
               escala > 0
                   ? QStringLiteral("Seção pré-moldada — escala 1:%1 (cotas em cm; armadura ativa em verde, "
                                    "passiva em vermelho)")
                         .arg(escala)
                   : QStringLiteral("Seção transversal — fora de escala"));
    p.restore();
}

}  // namespace vantora::ui
