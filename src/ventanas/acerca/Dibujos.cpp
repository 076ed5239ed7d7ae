/*
 * Paints the about window's pictures with QPainter on transparent pixmaps. The logo is a ticket
 * with a 5 by 5 grid, three crossed cells and a star. The credits picture puts the same logo on a
 * dark panel above the program's name. The back button is a round disc with a left arrow, in
 * normal or highlighted colours. Every size is a fraction of the requested dimensions, so each
 * picture scales with them.
 */
#include "ventanas/acerca/Dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

QPixmap Lienzo(int ancho, int alto)
{
    QPixmap p(ancho, alto);
    // The transparent fill lets the corners outside the drawn shapes take whatever background
    // shows the pixmap.
    p.fill(Qt::transparent);
    return p;
}

QPolygonF Estrella(QPointF centro, double radio)
{
    QPolygonF puntos;
    // Ten points alternate between the full radius and 0.42 of it, 36 degrees apart, starting at
    // -90 degrees. With Qt's downward y axis, that puts the first tip straight up.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radio : radio * 0.42;
        const double a = -M_PI / 2 + i * M_PI / 5;
        puntos << QPointF(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
    }
    return puntos;
}

void PintarLogo(QPainter& p, const QRectF& caja)
{
    // Everything scales with the shorter side, so the logo keeps its shape in a non-square box,
    // anchored at its top-left.
    const double l = std::min(caja.width(), caja.height());
    const QRectF boleto(caja.x() + l * 0.08, caja.y() + l * 0.14, l * 0.78, l * 0.74);
    QLinearGradient fondo(boleto.topLeft(), boleto.bottomRight());
    fondo.setColorAt(0, QColor(255, 250, 235));
    fondo.setColorAt(1, QColor(238, 226, 196));
    p.setPen(QPen(QColor(150, 40, 40), l * 0.02));
    p.setBrush(fondo);
    p.drawRoundedRect(boleto, l * 0.05, l * 0.05);
    // The grid of numbers: 5 x 5 cells, three of them crossed.
    const double celda = boleto.width() * 0.14;
    const QPointF origen(boleto.x() + boleto.width() * 0.1, boleto.y() + boleto.height() * 0.14);
    p.setPen(QPen(QColor(200, 60, 60), l * 0.01));
    p.setBrush(Qt::NoBrush);
    for (int f = 0; f < 5; ++f)
        for (int c = 0; c < 5; ++c) {
            // Each cell is 14% of the ticket's width and cells step by 1.05 cells, so the grid
            // ends at 0.1 + 4 × 0.147 + 0.14 = 0.828 of the width, inside the ticket.
            const QRectF r(origen.x() + c * celda * 1.05, origen.y() + f * celda * 1.05, celda, celda);
            p.drawRect(r);
            if ((f == 1 && c == 1) || (f == 2 && c == 3) || (f == 4 && c == 0)) {
                // Saving and restoring brings back the grid pen for the cells that follow.
                p.save();
                p.setPen(QPen(QColor(20, 40, 120), l * 0.018, Qt::SolidLine, Qt::RoundCap));
                // Both strokes of the cross stop 20% of a cell in from the corners.
                p.drawLine(r.topLeft() + QPointF(celda * 0.2, celda * 0.2), r.bottomRight() - QPointF(celda * 0.2, celda * 0.2));
                p.drawLine(r.topRight() + QPointF(-celda * 0.2, celda * 0.2), r.bottomLeft() + QPointF(celda * 0.2, -celda * 0.2));
                p.restore();
            }
        }
    // The star, over the ticket's corner.
    p.setPen(QPen(QColor(170, 110, 0), l * 0.015));
    p.setBrush(QColor(255, 196, 20));
    // The centre is at 0.78 and 0.22 of the side with radius 0.2, so the star straddles the
    // ticket's top-right corner and its top tip stays inside the box at 0.02.
    p.drawPolygon(Estrella(QPointF(caja.x() + l * 0.78, caja.y() + l * 0.22), l * 0.2));
}

}  // namespace

QPixmap DibujoLogo(int lado)
{
    QPixmap pixmap = Lienzo(lado, lado);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    PintarLogo(p, QRectF(0, 0, lado, lado));
    return pixmap;
}

QPixmap DibujoCreditos(int ancho, int alto)
{
    QPixmap pixmap = Lienzo(ancho, alto);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fondo(0, 0, 0, alto);
    fondo.setColorAt(0, QColor(20, 30, 70));
    fondo.setColorAt(1, QColor(0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    // The corner radius is a fixed 12 pixels at any size.
    p.drawRoundedRect(QRectF(0, 0, ancho, alto), 12, 12);
    // The logo takes 60% of the shorter side, centred across and 8% from the top. When the height
    // is the shorter side, the logo ends at 68% of it, above the name's band that starts at 72%.
    const double lado = std::min(ancho, alto) * 0.6;
    PintarLogo(p, QRectF((ancho - lado) / 2, alto * 0.08, lado, lado));
    QFont f = p.font();
    // The point size follows the height, at 7% of it.
    f.setPointSizeF(alto * 0.07);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, alto * 0.72, ancho, alto * 0.14), Qt::AlignCenter, QStringLiteral("TORVESAPLUS"));
    return pixmap;
}

QPixmap DibujoVolver(int lado, bool resaltado)
{
    QPixmap pixmap = Lienzo(lado, lado);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Highlighted means a yellow outline on a dark olive disc; otherwise the outline and disc are
    // greys.
    p.setPen(QPen(resaltado ? QColor(255, 210, 60) : QColor(180, 180, 180), lado * 0.06));
    p.setBrush(resaltado ? QColor(60, 60, 20) : QColor(30, 30, 30));
    p.drawEllipse(QRectF(lado * 0.05, lado * 0.05, lado * 0.9, lado * 0.9));
    QPainterPath flecha;
    // The arrow points left: its tip is at a quarter of the side, the head reaches back to the
    // middle, and the shaft spans 41% to 59% of the height out to 74%.
    flecha.moveTo(lado * 0.25, lado * 0.5);
    flecha.lineTo(lado * 0.5, lado * 0.28);
    flecha.lineTo(lado * 0.5, lado * 0.41);
    flecha.lineTo(lado * 0.74, lado * 0.41);
    flecha.lineTo(lado * 0.74, lado * 0.59);
    flecha.lineTo(lado * 0.5, lado * 0.59);
    flecha.lineTo(lado * 0.5, lado * 0.72);
    flecha.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(resaltado ? QColor(255, 220, 80) : QColor(220, 220, 220));
    p.drawPath(flecha);
    return pixmap;
}
