/*
 * Draws an explanatory picture of a ticket's reverse side and shows it in a fixed-size dialog. The
 * private widget scales the ticket's twip layout down to pixels, draws every number and star cell
 * of the five slots faintly, marks the first number cell with an X, and draws red dimension arrows
 * for the two distances from the ticket's edges to that cell. The dialog only stacks the picture
 * and a close button.
 */
#include "ventanas/impresion/frmGraficoAyudaReverso.h"

#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "nucleo/impresion/ComposicionBoleto.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

namespace {

// The drawing: a ticket (its edge, the slots' grids faint), the first cross, and the two
// distances as dimension arrows.
class GraficoReverso : public QWidget {
public:
    // The fixed size leaves room for the arrows and labels drawn outside the ticket, which starts
    // at (40, 60).
    explicit GraficoReverso(QWidget* padre) : QWidget(padre) { setFixedSize(560, 330); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(236, 236, 236));
        const double escala = 1.0 / 18.0;   // twips to pixels
        const QPointF boleto(40, 60);
        // The ticket's outline is its twip width and height times the scale, placed at the ticket
        // origin.
        const QRectF borde(boleto, QSizeF(kAnchoBoleto * escala, kAltoBoleto * escala));
        p.setPen(QPen(QColor(90, 90, 90), 1.5));
        p.setBrush(QColor(255, 253, 240));
        p.drawRoundedRect(borde, 8, 8);

        // Every cell of the five slots, faint; the first cross in black.
        p.setPen(QColor(200, 170, 170));
        p.setBrush(Qt::NoBrush);
        // Maps a cell given in twips relative to the ticket's top left corner to a pixel rectangle
        // offset by the ticket origin, so the cells line up with the outline drawn above.
        auto celda = [&](const QRect& c) {
            return QRectF(boleto.x() + c.x() * escala, boleto.y() + c.y() * escala, c.width() * escala, c.height() * escala);
        };
        // The loops cover five slots, each with numbers 1 to 50 and stars 1 to 12.
        for (int b = 1; b <= 5; ++b) {
            for (int n = 1; n <= 50; ++n) p.drawRect(celda(CeldaNumero(b, n)));
            for (int s = 1; s <= 12; ++s) p.drawRect(celda(CeldaEstrella(b, s)));
        }
        // The cell of slot 1, number 1 is the first cross that both distances end at.
        const QRectF primera = celda(CeldaNumero(1, 1));
        QFont f = font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(primera, Qt::AlignCenter, QStringLiteral("X"));

        QPen cota(QColor(200, 0, 0), 1.6);
        // Draws a line from a to b with a filled arrowhead at each end, both pointing outward,
        // toward the ends themselves.
        auto flecha = [&](QPointF a, QPointF b) {
            p.setPen(cota);
            p.drawLine(a, b);
            // Unit direction from a to b; n is that direction turned a quarter turn, so each head
            // is 7 px long and 7 px wide.
            const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
            const QPointF n(-d.y(), d.x());
            for (const QPointF& punta : {a, b}) {
                // At a the head's base lies 7 px toward b; at b it lies 7 px back toward a.
                const QPointF haciaDentro = punta == a ? d : -d;
                QPainterPath path;
                path.moveTo(punta);
                path.lineTo(punta + haciaDentro * 7 + n * 3.5);
                path.lineTo(punta + haciaDentro * 7 - n * 3.5);
                path.closeSubpath();
                p.fillPath(path, QColor(200, 0, 0));
            }
        };
        QFont grande = font();
        grande.setBold(true);
        grande.setPixelSize(18);
        p.setFont(grande);
        // 1: from the ticket's left edge to the first cross, above the grid.
        const double y1 = boleto.y() - 22;
        flecha({borde.left(), y1}, {primera.left(), y1});
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        // Dashed lines carry the arrow's ends down to the ticket's corner and to the cross, which
        // shows what the distance measures.
        p.drawLine(QPointF(primera.left(), y1), primera.topLeft());
        p.drawLine(QPointF(borde.left(), y1), borde.topLeft());
        p.setPen(QColor(200, 0, 0));
        // The "1" is centred over the span between the ticket's left edge and the cross, 26 px
        // above the arrow.
        p.drawText(QRectF(borde.left(), y1 - 26, primera.left() - borde.left(), 22), Qt::AlignCenter, QStringLiteral("1"));
        // 2: from the ticket's top edge to the first cross, left of the ticket.
        const double x2 = boleto.x() - 22;
        flecha({x2, borde.top()}, {x2, primera.top()});
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        p.drawLine(QPointF(x2, primera.top()), primera.topLeft());
        p.setPen(QColor(200, 0, 0));
        // The "2" sits in a 20 px column left of the arrow, centred on the span from the ticket's
        // top edge to the cross.
        p.drawText(QRectF(x2 - 24, borde.top(), 20, primera.top() - borde.top() + 10), Qt::AlignCenter, QStringLiteral("2"));
    }
};

}  // namespace

frmGraficoAyudaReverso::frmGraficoAyudaReverso(int idioma, QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmGraficoAyudaReverso"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(idioma == 1 ? QStringLiteral("Gráfico de Ayuda Reverso de los boletos")
                               : QStringLiteral("Picture explaining the settings for the back of the tickets"));
    auto* grafico = new GraficoReverso(this);
    grafico->setObjectName(QStringLiteral("imgGrafico"));
    auto* cerrar = new QPushButton(idioma == 1 ? QStringLiteral("&Cerrar") : QStringLiteral("&Close"), this);
    cerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cerrar->setAutoDefault(false);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(grafico);
    columna->addWidget(cerrar, 0, Qt::AlignRight);
    // The fixed-size constraint keeps the dialog at the size of its contents, so it cannot be
    // resized.
    columna->setSizeConstraint(QLayout::SetFixedSize);
    // Closing is only through this button, which accepts the dialog.
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    QuitarMenuCerrar(this);
}
