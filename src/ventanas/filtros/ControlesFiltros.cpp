/*
 * Shared filter-dialog widgets that lay out caption text against other controls, plus a 50-number
 * grid. PiezasTexto splits a caption into pieces, and both label classes use it on every paint.
 * EtiquetaAnclada places each piece relative to anchor widgets anywhere in the same window and
 * repaints whenever an anchor moves, resizes or is shown. EtiquetaConCajas computes one
 * left-to-right layout in Colocar, and sizeHint, resizeEvent and paintEvent all reuse it, so
 * pieces and child controls always agree. RejillaNumeros owns 50 CeldaMarca cells that stay
 * disabled until Habilitar and toggle themselves when clicked.
 */
#include "ventanas/filtros/ControlesFiltros.h"

#include <QEvent>
#include <QGridLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

#include "ventanas/comun/Controles.h"

namespace {

// The horizontal gap in pixels. EtiquetaConCajas leaves it on both sides of each inserted control,
// and AnclarAntes leaves it between a piece and the box it precedes.
constexpr int kHueco = 6;

// The size a control takes: its size hint within its own limits.
QSize Tamano(const QWidget* control)
{
    // The size hint is clamped into the widget's minimum and maximum sizes; for example, a hint 30
    // wide with a minimum of 40 gives 40.
    return control->sizeHint().expandedTo(control->minimumSize()).boundedTo(control->maximumSize());
}   // room on each side of a control set into a caption

const CeldaMarca::Colores kColoresRejilla{QColor(255, 255, 128), QColor(0, 0, 192), QColor(0, 0, 192)};

void DibujarPieza(QPainter& p, const QLabel& etiqueta, const QString& pieza, int x, const QRect& zona)
{
    // A disabled label draws its pieces in the palette's disabled colour, so the custom painting
    // greys out like a plain QLabel.
    const QPalette::ColorGroup grupo = etiqueta.isEnabled() ? QPalette::Active : QPalette::Disabled;
    p.setPen(etiqueta.palette().color(grupo, etiqueta.foregroundRole()));
    // The rectangle spans the whole height of zona, so AlignVCenter centres the piece vertically
    // and only x differs between pieces.
    p.drawText(QRect(x, zona.top(), etiqueta.fontMetrics().horizontalAdvance(pieza) + 2, zona.height()),
               Qt::AlignLeft | Qt::AlignVCenter, pieza);
}

}  // namespace

QStringList PiezasTexto(const QString& texto)
{
    // Single blanks stay inside a piece, so "Suma :          -" yields the two pieces "Suma :" and
    // "-".
    static const QRegularExpression blancos(QStringLiteral(" {2,}"));
    QStringList piezas = texto.split(blancos, Qt::SkipEmptyParts);
    for (QString& pieza : piezas) pieza = pieza.trimmed();
    // Trimming strips a lone blank left at either end, and a piece made only of blanks becomes
    // empty and is removed, so piece indices count only visible text.
    piezas.removeAll(QString());
    return piezas;
}

// --- EtiquetaAnclada ----------------------------------------------------------

EtiquetaAnclada::EtiquetaAnclada(const QString& texto, QWidget* padre) : QLabel(texto, padre) {}

void EtiquetaAnclada::Anclar(int pieza, QWidget* a, QWidget* b)
{
    if (pieza < 0) return;
    // Anchors are stored by piece index, and the vector grows on demand. A piece with no entry, or
    // with a null `a`, is drawn unanchored.
    if (static_cast<std::size_t>(pieza) >= anclas_.size()) anclas_.resize(static_cast<std::size_t>(pieza) + 1);
    anclas_[static_cast<std::size_t>(pieza)] = {a, b, false};
    // The label watches both anchors so it repaints when they move, resize or appear; a null `b`
    // is skipped.
    for (QWidget* w : {a, b})
        if (w) w->installEventFilter(this);
    update();
}

void EtiquetaAnclada::AnclarAntes(int pieza, QWidget* a)
{
    Anclar(pieza, a);
    anclas_[static_cast<std::size_t>(pieza)].antes = true;
}

QSize EtiquetaAnclada::sizeHint() const
{
    // The width comes from the controls the pieces are drawn over.
    return {0, fontMetrics().height() + 2};
}

QSize EtiquetaAnclada::minimumSizeHint() const
{
    return {0, fontMetrics().height() + 2};
}

bool EtiquetaAnclada::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Move || evento->type() == QEvent::Resize || evento->type() == QEvent::Show)
        update();
    // The base result is returned, so the anchored widgets still receive every event.
    return QLabel::eventFilter(objeto, evento);
}

void EtiquetaAnclada::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    const QStringList piezas = PiezasTexto(text());
    const QWidget* ventana = window();
    int siguiente = 0;   // pieces without an anchor follow the one before
    for (int i = 0; i < piezas.size(); ++i) {
        const int ancho = fontMetrics().horizontalAdvance(piezas[i]);
        int x = siguiente;
        const Ancla ancla = static_cast<std::size_t>(i) < anclas_.size() ? anclas_[static_cast<std::size_t>(i)] : Ancla{};
        if (ancla.a && ancla.antes) {
            // Both positions are mapped through the top-level window, so the anchor may sit in any
            // layout of it. The piece's right end lands kHueco pixels left of the anchor's left
            // edge.
            x = mapFrom(ventana, ancla.a->mapTo(ventana, QPoint(0, 0))).x() - kHueco - ancho;
        } else if (ancla.a) {
            auto centro = [&](const QWidget* w) { return mapFrom(ventana, w->mapTo(ventana, w->rect().center())).x(); };
            // For example, with anchor centres at 100 and 160 and a piece 40 wide, c is 130 and
            // the piece starts at 110.
            const int c = ancla.b ? (centro(ancla.a) + centro(ancla.b)) / 2 : centro(ancla.a);
            x = c - ancho / 2;
        }
        DibujarPieza(p, *this, piezas[i], x, rect());
        // The next unanchored piece starts two blanks' width after this one, so a caption with no
        // anchors reads roughly as written.
        siguiente = x + ancho + fontMetrics().horizontalAdvance(QStringLiteral("  "));
    }
}

// --- EtiquetaConCajas -----------------------------------------------------------

EtiquetaConCajas::EtiquetaConCajas(const QString& texto, QWidget* padre) : QLabel(texto, padre) {}

void EtiquetaConCajas::Insertar(int pieza, QWidget* control)
{
    if (pieza < 0) return;
    // The vector grows with null entries, so Colocar and resizeEvent skip pieces that have no
    // control.
    if (static_cast<std::size_t>(pieza) >= controles_.size()) controles_.resize(static_cast<std::size_t>(pieza) + 1, nullptr);
    controles_[static_cast<std::size_t>(pieza)] = control;
    // Reparenting makes the control move with the label; resizeEvent gives it its place.
    control->setParent(this);
    // sizeHint depends on the controls, so the layout has to ask for it again.
    updateGeometry();
}

void EtiquetaConCajas::AnchoMinimoPieza(int pieza, int ancho)
{
    if (pieza < 0) return;
    // Pieces without an entry, or with 0, keep their natural text width.
    if (static_cast<std::size_t>(pieza) >= anchosMinimos_.size()) anchosMinimos_.resize(static_cast<std::size_t>(pieza) + 1, 0);
    anchosMinimos_[static_cast<std::size_t>(pieza)] = ancho;
    updateGeometry();
}

int EtiquetaConCajas::AnchoPieza(int pieza) const
{
    // A piece index past the end gives an empty string and so a width of 0.
    return fontMetrics().horizontalAdvance(PiezasTexto(text()).value(pieza));
}

EtiquetaConCajas::Colocacion EtiquetaConCajas::Colocar() const
{
    Colocacion c;
    const QStringList piezas = PiezasTexto(text());
    // The loop walks whichever list is longer, so a control set after a piece the text lacks still
    // gets a slot behind a zero-width piece.
    const std::size_t total = std::max(static_cast<std::size_t>(piezas.size()), controles_.size());
    int x = 0;
    for (std::size_t i = 0; i < total; ++i) {
        c.piezas.push_back(x);
        int ancho = i < static_cast<std::size_t>(piezas.size()) ? fontMetrics().horizontalAdvance(piezas[static_cast<qsizetype>(i)]) : 0;
        if (i < anchosMinimos_.size()) ancho = std::max(ancho, anchosMinimos_[i]);
        x += ancho;
        QWidget* control = i < controles_.size() ? controles_[i] : nullptr;
        if (control) {
            x += kHueco;
            c.controles.push_back(x);
            // For example, piece "Suma :" 40 wide, then a box 50 wide: the piece starts at 0, the
            // box at 46, and the next piece at 102. Entries without a control hold -1.
            x += Tamano(control).width() + kHueco;
        } else {
            c.controles.push_back(-1);
        }
    }
    c.ancho = x;
    return c;
}

QSize EtiquetaConCajas::sizeHint() const
{
    int alto = fontMetrics().height() + 2;
    for (const QWidget* control : controles_)
        if (control) alto = std::max(alto, Tamano(control).height());
    return {Colocar().ancho, alto};
}

void EtiquetaConCajas::resizeEvent(QResizeEvent* evento)
{
    QLabel::resizeEvent(evento);
    // Each control keeps its clamped natural size at the x from Colocar and is centred vertically;
    // the label's actual width never stretches it.
    const Colocacion c = Colocar();
    for (std::size_t i = 0; i < controles_.size(); ++i) {
        QWidget* control = controles_[i];
        if (!control) continue;
        const QSize s = Tamano(control);
        control->setGeometry(c.controles[i], (height() - s.height()) / 2, s.width(), s.height());
    }
}

void EtiquetaConCajas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    const QStringList piezas = PiezasTexto(text());
    const Colocacion c = Colocar();
    // Only the pieces are painted here; the controls paint themselves as children.
    for (qsizetype i = 0; i < piezas.size(); ++i) DibujarPieza(p, *this, piezas[i], c.piezas[static_cast<std::size_t>(i)], rect());
}

// --- RejillaNumeros -----------------------------------------------------------

RejillaNumeros::RejillaNumeros(const QString& prefijo, QWidget* padre) : QWidget(padre)
{
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setSpacing(1);
    // Every cell is as wide as "500" plus 4 pixels, enough for the two-digit numbers.
    const int lado = fontMetrics().horizontalAdvance(QStringLiteral("500")) + 4;
    for (int i = 0; i < 50; ++i) {
        auto* celda = new CeldaMarca(QString::number(i + 1), kColoresRejilla, this);
        celda->setObjectName(prefijo + u'_' + QString::number(i));
        celda->setFixedSize(lado, fontMetrics().height() + 6);
        // Cells start disabled; Habilitar enables the ones marked in the main window.
        celda->setEnabled(false);
        celdas_[static_cast<std::size_t>(i)] = celda;
        // i % 9 is the row and i / 9 the column, so number 10 (i = 9) opens column 1, and column 5
        // holds only 46 to 50.
        rejilla->addWidget(celda, i % 9, i / 9);
        const int numero = i + 1;
        connect(celda, &CeldaMarca::pulsada, this, [this, celda, numero] {
            // Clicks on a disabled cell change nothing and emit nothing.
            if (!celda->isEnabled()) return;
            celda->Marcar(!celda->Marcado());
            emit numeroPulsado(numero);
        });
    }
}

void RejillaNumeros::Habilitar(const std::array<bool, 51>& marcados)
{
    // Index 0 of the array is never read; number n uses index n.
    for (int n = 1; n <= 50; ++n) Celda(n)->setEnabled(marcados[static_cast<std::size_t>(n)]);
}

void RejillaNumeros::Mostrar(std::array<uint8_t, 51>& fila)
{
    for (int n = 1; n <= 50; ++n) {
        // A flag set for a disabled number is cleared, so the row keeps only numbers that are
        // marked in the main window.
        const bool seleccionado = fila[static_cast<std::size_t>(n)] != 0 && Celda(n)->isEnabled();
        Celda(n)->Marcar(seleccionado);
        if (!seleccionado) fila[static_cast<std::size_t>(n)] = 0;
    }
}

void RejillaNumeros::Guardar(std::array<uint8_t, 51>& fila) const
{
    // Writes only indices 1 to 50; index 0 of the row is left as it was.
    for (int n = 1; n <= 50; ++n) fila[static_cast<std::size_t>(n)] = Celda(n)->Marcado() ? 1 : 0;
}

void RejillaNumeros::Limpiar()
{
    for (CeldaMarca* celda : celdas_) celda->Marcar(false);
}
