/*
 * Draw-grid cell that keeps its state in the widget: auto-fill on means marked, the palette holds
 * its background, and fijo_ adds a frame painted over the label. Clicks become signals only when
 * released over an enabled cell.
 */
#include "ventanas/comprobacion/CeldaSorteo.h"

#include <QMouseEvent>
#include <QPainter>

CeldaSorteo::CeldaSorteo(int valor, const QColor& textoMarcado, const QColor& textoSinMarcar, QWidget* padre)
    : QLabel(QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')), padre), valor_(valor),
      textoMarcado_(textoMarcado), textoSinMarcar_(textoSinMarcar)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedSize(28, 22);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    Desmarcar();
}

// Only the Active and Inactive text colours are set, leaving the Disabled group to the style.
void CeldaSorteo::ColorTexto(const QColor& color)
{
    QPalette paleta = palette();
    paleta.setColor(QPalette::Active, QPalette::WindowText, color);
    paleta.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(paleta);
}

void CeldaSorteo::Marcar(const QColor& fondo)
{
    ColorTexto(textoMarcado_);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, fondo);
    setPalette(paleta);
    setAutoFillBackground(true);
    update();
}

void CeldaSorteo::Desmarcar()
{
    ColorTexto(textoSinMarcar_);
    // The colour stays in the palette (Fondo still returns it) but is no longer painted.
    setAutoFillBackground(false);
    fijo_ = false;
    update();
}

void CeldaSorteo::Fijar(bool fijo)
{
    fijo_ = fijo && Marcado();
    update();
}

void CeldaSorteo::mouseReleaseEvent(QMouseEvent* e)
{
    // A press released outside the cell is dropped, so dragging off the cell cancels the click.
    if (isEnabled() && rect().contains(e->position().toPoint())) {
        if (e->button() == Qt::LeftButton) emit pulsada();
        else if (e->button() == Qt::RightButton) emit pulsadaDerecha();
    }
    QLabel::mouseReleaseEvent(e);
}

void CeldaSorteo::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!fijo_) return;
    QPainter p(this);
    QPen pluma(QColor(0, 0, 128));
    pluma.setWidth(3);
    p.setPen(pluma);
    // Inset by half the 3-pixel pen so the whole stroke falls inside the cell.
    p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
}
