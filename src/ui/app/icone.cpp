#include "icone.h"

#include <QPainter>
#include <QPainterPath>

namespace vantora::ui {

QPixmap desenharIcone(int lado) {
    QPixmap pm(lado, lado);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / 64.0, lado / 64.0);  // the SVG's 64 x 64 view box
    const QColor azul(0x1f, 0x4e, 0x79), escuro(0x33, 0x33, 0x33);
    p.setPen(QPen(azul, 3));
    p.setBrush(QColor(0xdc, 0xe8, 0xf4));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // the distributed load: arrows down onto the beam
    p.setPen(QPen(azul, 1.5));
    p.drawLine(QPointF(10, 10), QPointF(54, 10));
    for (int x = 12; x <= 52; x += 10) {
        p.setPen(QPen(azul, 1.5));
        p.drawLine(QPointF(x, 10), QPointF(x, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(azul);
        const QPointF ponta[3] = {QPointF(x - 2.5, 15.5), QPointF(x, 20.5), QPointF(x + 2.5, 15.5)};
        p.drawPolygon(ponta, 3);
    }
    // the beam and its straight strand
    p.setPen(QPen(escuro, 1.5));
    p.setBrush(QColor(0xb4, 0xb4, 0xb4));
    p.drawRect(QRectF(8, 22, 48, 14));
    p.setPen(QPen(QColor(0x1e, 0x8c, 0x32), 2.5));
    p.drawLine(QPointF(10, 32), QPointF(54, 32));
    // the supports and the ground line
    p.setPen(QPen(escuro, 1));
    p.setBrush(QColor(0x66, 0x66, 0x66));
    for (double x : {14.0, 50.0}) {
        QPainterPath apoio;
        apoio.moveTo(x, 36);
        apoio.lineTo(x - 5, 45);
        apoio.lineTo(x + 5, 45);
        apoio.closeSubpath();
        p.drawPath(apoio);
    }
    p.setPen(QPen(escuro, 1.5));
    p.drawLine(QPointF(6, 47), QPointF(58, 47));
    return pm;
}

QIcon iconePrograma() {
    QIcon icone;
    for (int lado : {16, 24, 32, 48, 64, 128, 256}) icone.addPixmap(desenharIcone(lado));
    return icone;
}

}  // namespace vantora::ui
