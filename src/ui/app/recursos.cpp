/*
 * Draws a named picture into a new white pixmap of the requested size. "QUELVO" gets the emblem,
 * "FISSURA" gets the crack picture, and any name that desenharRecursoSecao recognises gets that
 * section. Any other name is written in grey in the middle, so an unknown name still yields a
 * picture.
 */
#include "recursos.h"

#include <QPainter>
#include <QPainterPath>

#include "checks/verificacoes.h"
#include "section/secao.h"

namespace vantora::ui {

// The emblem: a prestressed beam on two supports with its strand profile.
static void desenharEmblema(QPainter& p, QRect r) {
    p.setRenderHint(QPainter::Antialiasing);
    // The frame is inset by 4 px on every side so the 2-px border pen is not clipped at the pixmap
    // edge.
    QRectF a = QRectF(r).adjusted(4, 4, -4, -4);
    p.setPen(QPen(QColor(0x1F, 0x4E, 0x79), 2));
    p.setBrush(QColor(0xDD, 0xE8, 0xF2));
    p.drawRoundedRect(a, 8, 8);
    // The beam spans the middle 80% of the frame's width, starting 35% down and 22% tall; for a
    // 100×100 pixmap the frame is 92×92 at (4,4), so the beam starts at x≈13.2 and is ≈73.6 wide.
    QRectF viga(a.left() + a.width() * 0.1, a.top() + a.height() * 0.35, a.width() * 0.8, a.height() * 0.22);
    p.setBrush(QColor(0xB0, 0xB0, 0xB0));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(viga);
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2));
    p.drawLine(QPointF(viga.left(), viga.bottom() - 4), QPointF(viga.right(), viga.bottom() - 4));
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(0x60, 0x60, 0x60));
    // The two supports sit 6 px in from each end of the beam, as triangles 14 px wide and 10 px
    // tall hanging below it.
    for (qreal x : {viga.left() + 6, viga.right() - 6}) {
        QPolygonF t;
        t << QPointF(x, viga.bottom()) << QPointF(x - 7, viga.bottom() + 10)
          << QPointF(x + 7, viga.bottom() + 10);
        p.drawPolygon(t);
    }
    QFont f = p.font();
    f.setBold(true);
    // The caption grows with the frame's height but never drops below 7 pt.
    f.setPointSizeF(qMax(7.0, a.height() * 0.13));
    p.setFont(f);
    p.setPen(QColor(0x1F, 0x4E, 0x79));
    // The caption is centred in the band between the supports' tips and the frame's bottom edge.
    p.drawText(QRectF(a.left(), viga.bottom() + 12, a.width(), a.bottom() - viga.bottom() - 12),
               Qt::AlignCenter, QStringLiteral("Vantora"));
}

QPixmap recurso(const QString& nome, QSize tamanho) {
    QPixmap pm(tamanho);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QRect r(QPoint(0, 0), tamanho);
    if (nome == QLatin1String("QUELVO")) {
        desenharEmblema(p, r);
    } else if (nome == QLatin1String("FISSURA")) {
        desenharRecursoFissura(p, r);
    } else if (!desenharRecursoSecao(nome, p, r)) {
        p.setPen(Qt::gray);
        p.drawText(r, Qt::AlignCenter, nome);
    }
    return pm;
}

}  // namespace vantora::ui
