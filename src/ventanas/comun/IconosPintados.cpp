/*
 * Builds the program's icons in code. A switch on the Icono value paints each picture into a 64 x
 * 64 coordinate space. A helper rescales that space to one pixmap size, and IconoPintado gathers
 * eight such sizes into one QIcon. A few shared shapes (star, sheet of paper, printer, funnel) are
 * drawn by helpers that several icons reuse, and every stroke uses a rounded pen.
 */
#include "ventanas/comun/IconosPintados.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

// Every picture is drawn on a 64 x 64 canvas and scaled to the size asked for.

namespace {

// Shared colours of the pictures; several icons use the same ones, so related commands look alike.
const QColor kAzul(0, 0, 160);
const QColor kAzulClaro(70, 110, 200);
const QColor kAmarillo(255, 255, 128);
const QColor kRojo(200, 30, 30);
const QColor kVerde(30, 140, 60);
const QColor kGris(90, 90, 100);

// Round joins and caps keep thick strokes from showing sharp corners when scaled down. Width is in
// canvas units, so a 3.0 pen is 0.75 pixels at size 16.
QPen Pluma(const QColor& color, double ancho = 3.0)
{
    QPen p(color, ancho);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

// Makes ten points that alternate between the outer and inner radius. They start straight up
// (angle -pi/2) and turn pi/5 each step: i = 0 gives (centro.x, centro.y - radio), and i = 1 an
// inner point 36 degrees clockwise. The five outer points are the tips.
QPolygonF Estrella(QPointF centro, double radio, double interior)
{
    QPolygonF puntos;
    for (int i = 0; i < 10; ++i) {
        const double angulo = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0) ? radio : interior;
        puntos << QPointF(centro.x() + r * std::cos(angulo), centro.y() + r * std::sin(angulo));
    }
    return puntos;
}

void Hoja(QPainter& p, const QRectF& r)
{
    QPainterPath hoja;
    // The folded corner takes 28% of the width: on the 40-wide sheets used here, 11.2 units are
    // cut off the top right.
    const double doblez = r.width() * 0.28;
    hoja.moveTo(r.topLeft());
    hoja.lineTo(r.right() - doblez, r.top());
    hoja.lineTo(r.right(), r.top() + doblez);
    hoja.lineTo(r.bottomRight());
    hoja.lineTo(r.bottomLeft());
    hoja.closeSubpath();
    p.setPen(Pluma(kGris, 2.5));
    p.setBrush(Qt::white);
    p.drawPath(hoja);
    // These two lines draw the fold's inner edges; the outline itself already cuts the corner
    // diagonally.
    p.drawLine(QPointF(r.right() - doblez, r.top()), QPointF(r.right() - doblez, r.top() + doblez));
    p.drawLine(QPointF(r.right() - doblez, r.top() + doblez), QPointF(r.right(), r.top() + doblez));
}

// Draws the back paper, the body, the output sheet with two text lines and a status dot, in that
// order, so each part covers the one behind it. conHoja adds text lines on the back sheet above
// the body.
void Impresora(QPainter& p, bool conHoja)
{
    p.setPen(Pluma(kGris, 2.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18, 6, 28, 20));
    p.setBrush(QColor(150, 155, 170));
    p.drawRoundedRect(QRectF(6, 24, 52, 24), 5, 5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16, 40, 32, 18));
    p.setPen(Pluma(kAzulClaro, 2));
    p.drawLine(QPointF(21, 46), QPointF(43, 46));
    p.drawLine(QPointF(21, 52), QPointF(37, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(kVerde);
    p.drawEllipse(QPointF(49, 31), 3, 3);
    if (conHoja) {
        p.setPen(Pluma(kAzulClaro, 2));
        p.drawLine(QPointF(23, 12), QPointF(41, 12));
        p.drawLine(QPointF(23, 18), QPointF(37, 18));
    }
}

void Embudo(QPainter& p, const QColor& color)
{
    QPolygonF embudo;
    // Six points: the wide top, down to the neck at y 32, and a spout slanting down to y 58 on the
    // left side.
    embudo << QPointF(10, 10) << QPointF(54, 10) << QPointF(37, 32) << QPointF(37, 52) << QPointF(27, 58)
           << QPointF(27, 32);
    // The outline is a darker shade of the fill, so the shape keeps an edge on any background.
    p.setPen(Pluma(color.darker(140), 2.5));
    p.setBrush(color);
    p.drawPolygon(embudo);
}

void Pintar(QPainter& p, Icono icono)
{
    switch (icono) {
    case Icono::Programa: {
        p.setPen(Pluma(kAzul, 2.5));
        p.setBrush(kAmarillo);
        p.drawRoundedRect(QRectF(4, 12, 56, 40), 6, 6);
        p.setPen(Pluma(kAzul, 1.5));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(10, 22 + i * 10), QPointF(30, 22 + i * 10));
        p.setPen(Pluma(kRojo.darker(130), 1.5));
        p.setBrush(kRojo);
        p.drawPolygon(Estrella(QPointF(45, 32), 13, 5.5));
        break;
    }
    case Icono::Calcular: {
        p.setPen(Pluma(kAzul, 2.5));
        p.setBrush(QColor(225, 232, 250));
        p.drawRoundedRect(QRectF(10, 4, 44, 56), 6, 6);
        p.setBrush(QColor(200, 235, 200));
        p.drawRect(QRectF(16, 10, 32, 12));
        p.setPen(Qt::NoPen);
        // 3 x 3 keys stepping 11.5 across and 10 down from (16, 28); the bottom-right key, at (39,
        // 48), is red.
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c) {
                p.setBrush(f == 2 && c == 2 ? kRojo : kAzulClaro);
                p.drawRoundedRect(QRectF(16 + c * 11.5, 28 + f * 10, 8, 7), 2, 2);
            }
        break;
    }
    case Icono::Garantias: {
        QPainterPath escudo;
        escudo.moveTo(32, 4);
        // The four cubic curves run from the top centre to the right shoulder, down to the bottom
        // tip, up to the left shoulder and back, making a shield symmetric about x = 32.
        escudo.cubicTo(42, 10, 50, 10, 56, 10);
        escudo.cubicTo(56, 36, 48, 52, 32, 60);
        escudo.cubicTo(16, 52, 8, 36, 8, 10);
        escudo.cubicTo(14, 10, 22, 10, 32, 4);
        p.setPen(Pluma(kAzul, 2.5));
        p.setBrush(kAzulClaro);
        p.drawPath(escudo);
        p.setPen(Pluma(Qt::white, 6));
        p.drawPolyline(QPolygonF() << QPointF(20, 32) << QPointF(29, 41) << QPointF(44, 22));
        break;
    }
    case Icono::Escrutador: {
        p.setPen(Pluma(kGris, 2));
        p.setBrush(kAmarillo);
        p.drawRoundedRect(QRectF(4, 6, 40, 30), 4, 4);
        p.setPen(Pluma(kAzul, 1.5));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(10, 14 + i * 7), QPointF(36, 14 + i * 7));
        p.setPen(Pluma(QColor(110, 70, 30), 7));
        p.drawLine(QPointF(44, 44), QPointF(58, 58));
        p.setPen(Pluma(kAzul, 4));
        p.setBrush(QColor(210, 230, 255, 200));
        // The lens is drawn after the handle and the ticket, so its half-transparent fill tints
        // what lies under it.
        p.drawEllipse(QPointF(34, 34), 14, 14);
        break;
    }
    case Icono::Analisis: {
        p.setPen(Pluma(kGris, 2.5));
        p.drawLine(QPointF(6, 6), QPointF(6, 58));
        p.drawLine(QPointF(6, 58), QPointF(60, 58));
        const double alturas[] = {20, 36, 28, 46};
        const QColor colores[] = {kAzulClaro, kVerde, kRojo, kAzul};
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colores[i]);
            // Bars stand on y = 56, just above the axis at 58, so each top is 56 minus its height:
            // the fourth bar, 46 high at x = 48, spans y 10 to 56.
            p.drawRect(QRectF(12 + i * 12, 56 - alturas[i], 9, alturas[i]));
        }
        break;
    }
    case Icono::SistemasPropios: {
        p.setPen(Pluma(kAzul, 1.8));
        for (int f = 0; f < 4; ++f)
            for (int c = 0; c < 4; ++c) {
                // Marks the cells where f + 2c is a multiple of 3, for example (0,0), (1,1), (2,2)
                // and (3,0); the star drawn afterwards covers the bottom-right cells.
                const bool marcada = (f + 2 * c) % 3 == 0;
                p.setBrush(marcada ? kAmarillo : Qt::white);
                p.drawRect(QRectF(6 + c * 13, 6 + f * 13, 11, 11));
            }
        p.setPen(Pluma(kRojo.darker(130), 1.2));
        p.setBrush(kRojo);
        p.drawPolygon(Estrella(QPointF(47, 47), 15, 6.5));
        break;
    }
    case Icono::Imprimir:
        Impresora(p, false);
        break;
    case Icono::Espana: {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(198, 11, 30));
        p.drawRect(QRectF(2, 12, 60, 40));
        p.setBrush(QColor(255, 196, 0));
        p.drawRect(QRectF(2, 22, 60, 20));
        p.setPen(Pluma(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 12, 60, 40));
        break;
    }
    case Icono::Inglaterra: {
        const QRectF r(2, 12, 60, 40);
        // save and restore bracket the clip, so the thick diagonals are cut at the flag's edge but
        // the outline drawn after restore is not clipped.
        p.save();
        p.setClipRect(r);
        p.fillRect(r, QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, 9));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(QColor(200, 16, 46), 3));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Wide white bands come first, then narrower red ones centred on them (26 + 12/2 = 28.5 +
        // 7/2 = 32), leaving a white border on each side.
        p.drawRect(QRectF(26, 12, 12, 40));
        p.drawRect(QRectF(2, 26, 60, 12));
        p.setBrush(QColor(200, 16, 46));
        p.drawRect(QRectF(28.5, 12, 7, 40));
        p.drawRect(QRectF(2, 28.5, 60, 7));
        p.restore();
        p.setPen(Pluma(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        break;
    }
    case Icono::Ayuda: {
        p.setPen(Pluma(kAzul, 2.5));
        p.setBrush(kAzulClaro);
        p.drawEllipse(QPointF(32, 32), 27, 27);
        // The pixel size of 40 is in canvas units, so the glyph scales with the pixmap like the
        // shapes do.
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(40);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(4, 4, 56, 58), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Icono::FlechaFila: {
        p.setPen(Qt::NoPen);
        p.setBrush(kAzulClaro);
        p.drawPolygon(QPolygonF() << QPointF(14, 12) << QPointF(52, 32) << QPointF(14, 52));
        break;
    }
    case Icono::FlechaColumna: {
        p.setPen(Qt::NoPen);
        p.setBrush(kAzulClaro);
        p.drawPolygon(QPolygonF() << QPointF(12, 14) << QPointF(52, 14) << QPointF(32, 52));
        break;
    }
    case Icono::Borrar: {
        // Moves the origin to the centre and rotates it, so both halves of the eraser, drawn
        // around (0, 0), tilt together.
        p.translate(32, 32);
        p.rotate(-35);
        p.setPen(Pluma(kGris, 2.5));
        p.setBrush(QColor(240, 120, 140));
        p.drawRoundedRect(QRectF(-24, -12, 26, 24), 3, 3);
        p.setBrush(QColor(235, 235, 245));
        p.drawRoundedRect(QRectF(2, -12, 22, 24), 3, 3);
        break;
    }
    case Icono::MarcarTodo: {
        p.setPen(Pluma(kAzul, 1.8));
        p.setBrush(kAmarillo);
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(6 + c * 15, 6 + f * 15, 13, 13));
        p.setPen(Pluma(kVerde, 6));
        p.drawPolyline(QPolygonF() << QPointF(30, 44) << QPointF(40, 54) << QPointF(58, 30));
        break;
    }
    case Icono::NuevaCombinacion: {
        Hoja(p, QRectF(10, 4, 40, 54));
        p.setPen(Pluma(QColor(230, 160, 0), 1.5));
        p.setBrush(QColor(255, 210, 40));
        p.drawPolygon(Estrella(QPointF(46, 46), 15, 6));
        break;
    }
    case Icono::DesactivarFiltros: {
        Embudo(p, kAzulClaro);
        p.setPen(Pluma(kRojo, 6));
        p.drawLine(QPointF(8, 56), QPointF(56, 8));
        break;
    }
    case Icono::ResumenFiltros: {
        Hoja(p, QRectF(6, 4, 40, 54));
        // The funnel is reused at 55% size, shifted by (26, 26): its canvas corner (10, 10) lands
        // at (31.5, 31.5), in the lower right of the sheet.
        p.save();
        p.translate(26, 26);
        p.scale(0.55, 0.55);
        Embudo(p, kAzulClaro);
        p.restore();
        p.setPen(Pluma(kAzulClaro, 2));
        p.drawLine(QPointF(12, 14), QPointF(30, 14));
        p.drawLine(QPointF(12, 22), QPointF(26, 22));
        break;
    }
    case Icono::InformeEliminadas: {
        Hoja(p, QRectF(6, 4, 40, 54));
        p.setPen(Pluma(kAzulClaro, 2));
        for (int i = 0; i < 3; ++i) p.drawLine(QPointF(12, 14 + i * 8), QPointF(34, 14 + i * 8));
        p.setPen(Pluma(kRojo, 5));
        // Two crossing strokes, from (34,38) to (56,60) and from (56,38) to (34,60), form the
        // cross over the sheet's lower right.
        p.drawLine(QPointF(34, 38), QPointF(56, 60));
        p.drawLine(QPointF(56, 38), QPointF(34, 60));
        break;
    }
    case Icono::AbrirFichero: {
        p.setPen(Pluma(QColor(150, 110, 20), 2.5));
        p.setBrush(QColor(235, 190, 80));
        // Draws the back of the folder with its tab, then the lighter front flap slanted on top of
        // it.
        p.drawPolygon(QPolygonF() << QPointF(4, 14) << QPointF(22, 14) << QPointF(27, 20) << QPointF(52, 20)
                                  << QPointF(52, 52) << QPointF(4, 52));
        p.setBrush(QColor(250, 215, 120));
        p.drawPolygon(QPolygonF() << QPointF(12, 28) << QPointF(60, 28) << QPointF(52, 52) << QPointF(4, 52));
        break;
    }
    case Icono::GuardarFichero: {
        p.setPen(Pluma(kAzul, 2.5));
        p.setBrush(kAzulClaro);
        p.drawPolygon(QPolygonF() << QPointF(6, 6) << QPointF(50, 6) << QPointF(58, 14) << QPointF(58, 58)
                                  << QPointF(6, 58));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(14, 34, 36, 24));
        p.setBrush(QColor(200, 205, 215));
        p.drawRect(QRectF(16, 6, 28, 16));
        p.setPen(Qt::NoPen);
        p.setBrush(kAzul);
        p.drawRect(QRectF(35, 9, 6, 10));
        break;
    }
    case Icono::BlocNotas: {
        p.setPen(Pluma(kGris, 2.5));
        p.setBrush(QColor(255, 255, 210));
        p.drawRect(QRectF(10, 8, 44, 52));
        p.setPen(Pluma(kAzulClaro, 2));
        for (int i = 0; i < 5; ++i) p.drawLine(QPointF(16, 20 + i * 8), QPointF(48, 20 + i * 8));
        p.setPen(Pluma(kGris, 2.5));
        // Four short strokes across the top edge, 10 units apart, for the pad's binding.
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(17 + i * 10, 4), QPointF(17 + i * 10, 12));
        break;
    }
    case Icono::InformeApuestas:
        Impresora(p, true);
        break;
    case Icono::Detener: {
        QPolygonF octogono;
        for (int i = 0; i < 8; ++i) {
            // Starting at pi/8 and stepping pi/4 keeps the corners off the axes, so the octagon of
            // radius 28 around (32, 32) has flat edges at top, bottom and sides.
            const double angulo = M_PI / 8 + i * M_PI / 4;
            octogono << QPointF(32 + 28 * std::cos(angulo), 32 + 28 * std::sin(angulo));
        }
        p.setPen(Pluma(Qt::white, 3));
        p.setBrush(QColor(200, 20, 20));
        p.drawPolygon(octogono);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(18, 28, 28, 8));
        break;
    }
    }
}

QPixmap Dibujar(Icono icono, int lado)
{
    QPixmap pixmap(lado, lado);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before painting.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Scaling maps the 64-unit canvas to lado pixels: at 16 the factor is 0.25, so the rectangle
    // (4, 12, 56, 40) becomes (1, 3, 14, 10).
    p.scale(lado / 64.0, lado / 64.0);
    Pintar(p, icono);
    return pixmap;
}

}  // namespace

QIcon IconoPintado(Icono icono)
{
    QIcon resultado;
    // Paints one pixmap per size, so QIcon can pick one drawn at or near the size it needs; 64 is
    // the canvas size itself.
    for (int lado : {12, 16, 20, 24, 32, 40, 48, 64}) resultado.addPixmap(Dibujar(icono, lado));
    return resultado;
}
