/*
 * Keeps the chosen or unchosen state of a hit count only in the cell's palette: Elegir repaints
 * every colour group, and Elegido reads the choice back by comparing the active background with
 * the blue.
 */
#include "ventanas/comprobacion/CeldaAcierto.h"

#include <QColor>
#include <QPalette>

namespace {
const QColor kAzul(0, 0, 255);
}  // namespace

CeldaAcierto::CeldaAcierto(int cuenta, int lado, QWidget* padre) : EtiquetaPulsable(QString::number(cuenta), padre)
{
    setAlignment(Qt::AlignCenter);
    setFixedSize(lado, lado);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
    // Without auto-fill, the Window colour set by Elegir would not be painted.
    setAutoFillBackground(true);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    Elegir(false);
}

void CeldaAcierto::Elegir(bool elegido)
{
    QPalette p = palette();
    const QColor fondo = elegido ? kAzul : QColor(Qt::white);
    const QColor texto = elegido ? QColor(Qt::white) : QColor(Qt::black);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, fondo);
        // A disabled count keeps its background; only its figure is dimmed.
        const QColor apagado = elegido ? QColor(170, 170, 255) : QColor(160, 160, 160);
        p.setColor(g, QPalette::WindowText, g == QPalette::Disabled ? apagado : texto);
    }
    setPalette(p);
}

bool CeldaAcierto::Elegido() const
{
    // Only the Active group is checked; Elegir writes the same background into all three, so any
    // of them would do.
    return palette().color(QPalette::Active, QPalette::Window) == kAzul;
}
