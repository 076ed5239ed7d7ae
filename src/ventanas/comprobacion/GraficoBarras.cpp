/*
 * Paints a bar chart of the values set through EstablecerValores: margins come from a smaller
 * font, the axes are drawn first, and each bar is scaled against the largest value, which is
 * written at the top of the axis.
 */
#include "ventanas/comprobacion/GraficoBarras.h"

#include <QPainter>

#include <algorithm>

GraficoBarras::GraficoBarras(const QColor& color, QWidget* padre) : QWidget(padre), color_(color)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void GraficoBarras::EstablecerValores(const QStringList& etiquetas, const std::vector<int>& valores)
{
    etiquetas_ = etiquetas;
    valores_ = valores;
    update();
}

void GraficoBarras::EstablecerTitulo(const QString& titulo)
{
    titulo_ = titulo;
    update();
}

void GraficoBarras::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    QFont pequena = font();
    pequena.setPointSizeF(std::max(6.0, font().pointSizeF() - 2));
    const QFontMetrics fm(pequena);
    // The left margin fits a five-digit maximum; the bottom margin fits one line of labels.
    const int izquierda = fm.horizontalAdvance(QStringLiteral("00000")) + 6;
    const int arriba = titulo_.isEmpty() ? 6 : fm.height() + 8;
    const int abajo = fm.height() + 6;
    const QRect zona(izquierda, arriba, width() - izquierda - 6, height() - arriba - abajo);

    p.setFont(pequena);
    if (!titulo_.isEmpty()) {
        p.setPen(QColor(0, 0, 128));
        p.drawText(QRect(0, 2, width(), fm.height() + 4), Qt::AlignHCenter | Qt::AlignTop, titulo_);
    }
    p.setPen(QColor(160, 160, 160));
    p.drawLine(zona.bottomLeft(), zona.bottomRight());
    p.drawLine(zona.bottomLeft(), zona.topLeft());
    // The axes stay drawn even with no values or no room for bars.
    if (valores_.empty() || zona.width() <= 0 || zona.height() <= 0) return;

    // At least 1, so all-zero values draw flat bars instead of dividing by zero.
    const int maximo = std::max(1, *std::max_element(valores_.begin(), valores_.end()));
    p.setPen(QColor(100, 100, 100));
    p.drawText(QRect(0, zona.top() - fm.height() / 2, izquierda - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(maximo));
    p.drawText(QRect(0, zona.bottom() - fm.height() / 2, izquierda - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("0"));
    p.setPen(QPen(QColor(220, 220, 220), 1, Qt::DotLine));
    p.drawLine(zona.left() + 1, zona.top(), zona.right(), zona.top());

    const int n = static_cast<int>(valores_.size());
    const double paso = static_cast<double>(zona.width()) / n;
    // Each bar takes 70% of its slot, centred in it: 50 values over 500 pixels give a slot of 10,
    // with bars 7 wide starting 1.5 pixels in.
    const int ancho = std::max(1, static_cast<int>(paso * 0.7));
    // Labels go under every bar only when "00" plus 2 pixels fits in a slot; otherwise only even
    // positions are labelled.
    const bool todasLasEtiquetas = fm.horizontalAdvance(QStringLiteral("00")) + 2 <= paso;
    for (int i = 0; i < n; ++i) {
        const int v = valores_[static_cast<std::size_t>(i)];
        const int alto = static_cast<int>(static_cast<double>(zona.height()) * v / maximo);
        const int x = zona.left() + static_cast<int>(paso * i + (paso - ancho) / 2) + 1;
        // The bar starts one row below its top so that its last row is the axis row; with a zone
        // 100 high, v 30 and maximum 120 it is 25 rows tall.
        p.fillRect(QRect(x, zona.bottom() - alto + 1, ancho, alto), color_);
        if (todasLasEtiquetas || i % 2 == 0) {
            p.setPen(QColor(0, 0, 192));
            const QString etiqueta = i < etiquetas_.size() ? etiquetas_[i] : QString();
            p.drawText(QRect(static_cast<int>(zona.left() + paso * i) - 4, zona.bottom() + 2, static_cast<int>(paso) + 8, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, etiqueta);
        }
    }
}
