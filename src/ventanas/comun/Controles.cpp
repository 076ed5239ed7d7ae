/*
 * Holds the behaviour of three small widgets. A picture button paints itself and tracks a hover
 * frame through its enter, leave and enable events. A grid cell keeps its mark in its own palette
 * and background fill. A label turns a left release and pointer crossings into signals. In both
 * labels a click counts only when the release lands inside the widget.
 */
#include "ventanas/comun/Controles.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {
constexpr int kMargen = 3;    // room for the frame around the picture
constexpr int kHueco = 6;     // between the picture and the text
}  // namespace

ImagenBoton::ImagenBoton(const QIcon& icono, int lado, QWidget* padre) : QAbstractButton(padre), lado_(lado)
{
    setIcon(icono);
    setIconSize(QSize(lado, lado));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ImagenBoton::sizeHint() const
{
    // Example with lado 16 and no text: 22 x 22. With text, the width grows by the gap, the bold
    // text's width and one more margin. The height becomes the larger of the picture and the text
    // line plus margins. Bold is measured because paintEvent draws the text bold.
    QSize s(lado_ + 2 * kMargen, lado_ + 2 * kMargen);
    const QString t = text().trimmed();
    if (!t.isEmpty()) {
        QFont negrita = font();
        negrita.setBold(true);
        const QFontMetrics fm(negrita);
        s.rwidth() += kHueco + fm.horizontalAdvance(t) + 2 * kMargen;
        s.setHeight(qMax(s.height(), fm.height() + 2 * kMargen));
    }
    return s;
}

void ImagenBoton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QIcon::Mode modo = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // Centres the picture vertically; the text beside it is centred by AlignVCenter in its own
    // zone.
    const int y = (height() - lado_) / 2;
    icon().paint(&p, QRect(kMargen, y, lado_, lado_), Qt::AlignCenter, modo);
    const QString t = text().trimmed();
    if (!t.isEmpty()) {
        QRect zona = rect().adjusted(kMargen + lado_ + kHueco, 0, -kMargen, 0);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(zona, Qt::AlignVCenter | Qt::AlignLeft, t);
    }
    if (marco_ && isEnabled()) {
        QPen pluma(QColor(0, 0, 192));
        pluma.setWidth(1);
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel line on pixel centres, so the antialiased frame
        // stays sharp and inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    if (isDown()) {
        // A translucent fill is painted last, over picture, text and frame, while the button is
        // held down.
        p.fillRect(rect(), QColor(0, 0, 128, 30));
    }
}

void ImagenBoton::enterEvent(QEnterEvent* e)
{
    // Only an enabled button shows the frame on hover.
    marco_ = isEnabled();
    update();
    QAbstractButton::enterEvent(e);
}

void ImagenBoton::leaveEvent(QEvent* e)
{
    marco_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void ImagenBoton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // Disabling drops the frame. Enabling does not raise it again, since a false marco_ stays
        // false; that waits for the next enter.
        marco_ = marco_ && isEnabled() && underMouse();
        update();
    }
    // The size hint depends on the bold font, so a font change asks the layout to query it again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::EnabledChange) updateGeometry();
    QAbstractButton::changeEvent(e);
}

CeldaMarca::CeldaMarca(const QString& texto, const Colores& colores, QWidget* padre)
    : QLabel(texto, padre), colores_(colores)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    Marcar(false);
}

void CeldaMarca::Marcar(bool marcado)
{
    QPalette paleta = palette();
    // The background colour is set in both states but painted only while autoFillBackground is on,
    // which is also what Marcado reads back.
    paleta.setColor(QPalette::Window, colores_.fondoMarcado);
    const QColor texto = marcado ? colores_.textoMarcado : colores_.textoSinMarcar;
    paleta.setColor(QPalette::Active, QPalette::WindowText, texto);
    paleta.setColor(QPalette::Inactive, QPalette::WindowText, texto);
    setPalette(paleta);
    setAutoFillBackground(marcado);
    update();
}

void CeldaMarca::mouseReleaseEvent(QMouseEvent* e)
{
    // A press dragged out of the cell before release emits nothing; unlike EtiquetaPulsable, a
    // disabled cell still emits.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit pulsada();
    QLabel::mouseReleaseEvent(e);
}

void EtiquetaPulsable::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && isEnabled() && rect().contains(e->position().toPoint())) emit pulsada();
    QLabel::mouseReleaseEvent(e);
}

void EtiquetaPulsable::enterEvent(QEnterEvent* e)
{
    emit entrada();
    QLabel::enterEvent(e);
}

void EtiquetaPulsable::leaveEvent(QEvent* e)
{
    emit salida();
    QLabel::leaveEvent(e);
}
