#include "nucleo/impresion/PintarDibujo.h"

#include <QFont>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <algorithm>
#include <functional>

#include "nucleo/ficheros/GuardadoSeguro.h"

namespace {

QFont Fuente(FuenteDibujo f)
{
    const bool cruz = f == FuenteDibujo::Cruz;
    QFont fuente(cruz ? QStringLiteral("Arial") : QStringLiteral("Courier New"));
    fuente.setStyleHint(cruz ? QFont::SansSerif : QFont::TypeWriter);
    fuente.setPixelSize(kTamanoFuenteTwips);   // the painter's units are twips
    fuente.setBold(f != FuenteDibujo::Cabecera);
    // Glyph outlines scale with the painter; hinting at a twip grid would distort them.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

struct Fuentes {
    QFont fuente[3];
    QFontMetricsF metricas[3];
    Fuentes()
        : fuente{Fuente(FuenteDibujo::Cruz), Fuente(FuenteDibujo::Cabecera), Fuente(FuenteDibujo::InformeNegrita)},
          metricas{QFontMetricsF(fuente[0]), QFontMetricsF(fuente[1]), QFontMetricsF(fuente[2])}
    {
    }
};

// Narrowest a line may be drawn to stay in its box (a quarter narrower); past that it wraps.
constexpr double kEstrechezMinima = 0.75;
// Narrowest a line that is kept whole is drawn (half its width); past that it is shortened.
constexpr double kEstrechezEntera = 0.5;

// A line wider than its box stays inside it: a little wider (or one kept whole), it is drawn
// narrower to fit; much wider, it wraps at its blanks (as a label of one line does) and only its
// first line shows, where the one line would have been.
void PintarTextoAncho(QPainter& pintor, const ElementoDibujo& e, const QRect& caja, QString texto, double ancho,
                      const QFontMetricsF& m)
{
    pintor.save();
    pintor.setClipRect(caja, Qt::IntersectClip);
    if (e.entero && caja.width() / ancho < kEstrechezEntera) {
        texto = m.elidedText(texto, Qt::ElideMiddle, caja.width() / kEstrechezEntera);
        ancho = std::max(1.0, m.horizontalAdvance(texto));
    }
    const double factor = std::min(1.0, caja.width() / ancho);
    if (e.entero || factor >= kEstrechezMinima) {
        pintor.translate(caja.left(), 0);
        pintor.scale(factor, 1.0);
        pintor.drawText(QRectF(0, caja.top(), ancho, caja.height()),
                        (e.alineacion & Qt::AlignVertical_Mask) | Qt::AlignLeft | Qt::TextSingleLine, texto);
    } else {
        // Only the first line shows: the next one would peek into the box's lower edge.
        const double arriba = (e.alineacion & Qt::AlignVCenter) ? (caja.height() - m.height()) / 2.0 : 0.0;
        pintor.setClipRect(QRectF(caja.left(), caja.top() + arriba, caja.width(), m.height()), Qt::IntersectClip);
        pintor.drawText(QRectF(caja).adjusted(0, arriba, 0, 0),
                        (e.alineacion & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap, texto);
    }
    pintor.restore();
}

void PintarTexto(QPainter& pintor, const Fuentes& fuentes, const ElementoDibujo& e, const QRect& caja)
{
    if (e.texto.isEmpty()) return;
    const int i = static_cast<int>(e.fuente);
    pintor.setFont(fuentes.fuente[i]);
    QString texto = e.texto;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (texto.endsWith(QLatin1Char('\n'))) texto.chop(1);
    if (!texto.contains(QLatin1Char('\n'))) {
        // One line: placed from the metrics, without the layout of a text block (far faster on
        // a PDF of a thousand pages).
        const QFontMetricsF& m = fuentes.metricas[i];
        const double ancho = m.horizontalAdvance(texto);
        if (ancho > caja.width()) {
            PintarTextoAncho(pintor, e, caja, texto, ancho, m);
            return;
        }
        double x = caja.left();
        if (e.alineacion & Qt::AlignHCenter) x = caja.left() + (caja.width() - ancho) / 2.0;
        else if (e.alineacion & Qt::AlignRight) x = caja.right() + 1 - ancho;
        double y = caja.top() + m.ascent();
        if (e.alineacion & Qt::AlignVCenter) y = caja.top() + (caja.height() - m.height()) / 2.0 + m.ascent();
        pintor.drawText(QPointF(x, y), texto);
        return;
    }
    pintor.drawText(QRectF(caja), e.alineacion, texto);
}

bool Fallo(QString* error, const QString& texto)
{
    if (error) *error = texto;
    return false;
}

// Runs `paginas(pintor)` on the device; the description of a device that cannot be begun.
bool Pintar(QPagedPaintDevice& dispositivo, const std::function<bool(QPainter&)>& paginas, QString* error)
{
    QPainter pintor;
    if (!pintor.begin(&dispositivo)) return Fallo(error, QStringLiteral("the printing device could not be started"));
    pintor.setRenderHint(QPainter::Antialiasing, false);
    UnidadesTwips(pintor);
    const bool bien = paginas(pintor);
    const bool cerrado = pintor.end();
    if (!bien) return Fallo(error, QStringLiteral("a new page could not be started"));
    if (!cerrado) return Fallo(error, QStringLiteral("the print document could not be ended"));
    return true;
}

}  // namespace

bool EscribirPDF(const QString& ruta, bool apaisado, const PintorPaginado& trabajo, QString* error)
{
    QString fallo;
    const bool guardado = GuardarFicheroSeguro(
        ruta,
        [&](QIODevice& fichero) {
            QPdfWriter pdf(&fichero);
            pdf.setCreator(QStringLiteral("TORVESAPLUS"));
            pdf.setResolution(kTwipsPorPulgada);
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
            return trabajo(pdf, &fallo);
        },
        error);
    if (!guardado && error && !fallo.isEmpty()) *error = fallo;
    return guardado;
}

void UnidadesTwips(QPainter& pintor)
{
    const QPaintDevice* d = pintor.device();
    pintor.scale(d->logicalDpiX() / double(kTwipsPorPulgada), d->logicalDpiY() / double(kTwipsPorPulgada));
}

void PintarDibujo(QPainter& pintor, const Dibujo& dibujo, QPoint origen)
{
    static thread_local const Fuentes fuentes;
    pintor.save();
    pintor.setPen(Qt::black);
    for (const ElementoDibujo& e : dibujo.elementos) {
        const QRect caja = e.caja.translated(origen);
        switch (e.tipo) {
        case ElementoDibujo::Tipo::Relleno:
            pintor.fillRect(caja, Qt::black);
            break;
        case ElementoDibujo::Tipo::Imagen:
            if (!e.imagen.isNull()) pintor.drawImage(QRectF(caja), e.imagen);
            break;
        case ElementoDibujo::Tipo::Texto:
            // Inside a border the text keeps three screen pixels (45 twips) off the line.
            PintarTexto(pintor, fuentes, e, e.borde ? caja.adjusted(45, 30, -45, -30) : caja);
            break;
        }
        if (e.borde) {
            // A single line of one screen pixel (15 twips) inside the box.
            QPen pluma(Qt::black, 15);
            pluma.setJoinStyle(Qt::MiterJoin);
            pintor.setPen(pluma);
            pintor.setBrush(Qt::NoBrush);
            pintor.drawRect(QRectF(caja).adjusted(7.5, 7.5, -7.5, -7.5));
            pintor.setPen(Qt::black);
        }
    }
    pintor.restore();
}

QImage ImagenDibujo(const Dibujo& dibujo, double twipsPorPixel)
{
    QImage imagen(qRound(dibujo.tamano.width() / twipsPorPixel), qRound(dibujo.tamano.height() / twipsPorPixel),
                  QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.scale(1.0 / twipsPorPixel, 1.0 / twipsPorPixel);
    PintarDibujo(pintor, dibujo);
    return imagen;
}

Dibujo ComponerBoletoDeTrabajo(const TrabajoBoletos& t, int32_t boleto)
{
    static const MatrizBytes vacia(7);
    const int porBoleto = std::clamp(t.opciones.ApuestasPorBoleto, 1, 5);
    return ComponerBoleto(t.opciones, t.apuestas ? *t.apuestas : vacia, t.numApuestas,
                          static_cast<int64_t>(boleto - 1) * porBoleto, boleto, t.numBoletos);
}

bool DibujoEnPagina(const Dibujo& dibujo, QPoint origen, const QRect& pagina)
{
    return std::any_of(dibujo.elementos.begin(), dibujo.elementos.end(),
                       [&](const ElementoDibujo& e) { return e.caja.translated(origen).intersects(pagina); });
}

QRect PaginaTwips(const QPagedPaintDevice& dispositivo)
{
    return {0, 0, qFloor(dispositivo.width() * double(kTwipsPorPulgada) / dispositivo.logicalDpiX()),
            qFloor(dispositivo.height() * double(kTwipsPorPulgada) / dispositivo.logicalDpiY())};
}

bool ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& t, QString* error)
{
    const QRect pagina = PaginaTwips(dispositivo);
    const QPoint origen(t.margenIzquierdo, t.margenSuperior);
    // What every ticket carries (header, reader marks, draw-type cross) decides at once; only
    // when all of it is off the page do the crosses of each ticket count.
    if (!DibujoEnPagina(ComponerBoleto(t.opciones, MatrizBytes(7), 0, 0, t.ultimo, t.numBoletos), origen, pagina)) {
        for (int32_t i = t.primero; i <= t.ultimo; ++i) {
            if (DibujoEnPagina(ComponerBoletoDeTrabajo(t, i), origen, pagina)) continue;
            return Fallo(error, (t.idioma == 1 ? QStringLiteral(u"el boleto %1 queda fuera de la página con los márgenes %2 "
                                                                u"(izquierdo) y %3 (superior)")
                                               : QStringLiteral("ticket %1 lies off the page with the margins %2 (left) "
                                                                "and %3 (top)"))
                                    .arg(i)
                                    .arg(t.margenIzquierdo)
                                    .arg(t.margenSuperior));
        }
    }
    return Pintar(
        dispositivo,
        [&](QPainter& pintor) {
            for (int32_t i = t.primero; i <= t.ultimo; ++i) {
                PintarDibujo(pintor, ComponerBoletoDeTrabajo(t, i), QPoint(t.margenIzquierdo, t.margenSuperior));
                if (i < t.ultimo && !dispositivo.newPage()) return false;
            }
            return true;
        },
        error);
}

bool ImprimirPaginasInforme(QPagedPaintDevice& dispositivo, const ContenidoInforme& contenido, int32_t primera,
                            int32_t ultima, QString* error)
{
    return Pintar(
        dispositivo,
        [&](QPainter& pintor) {
            // The page's painted area in twips, to centre the report page on it.
            const QRect area = pintor.transform().inverted().mapRect(QRect(0, 0, dispositivo.width(), dispositivo.height()));
            const QPoint origen(std::max(0, (area.width() - kAnchoPaginaInforme) / 2),
                                std::max(0, (area.height() - kAltoPaginaInforme) / 2));
            for (int32_t p = primera; p <= ultima; ++p) {
                PintarDibujo(pintor, ComponerPaginaInforme(contenido, p), origen);
                if (p < ultima && !dispositivo.newPage()) return false;
            }
            return true;
        },
        error);
}

bool ImprimirBoletosPDF(const QString& ruta, const TrabajoBoletos& trabajo, bool apaisado, QString* error)
{
    return EscribirPDF(ruta, apaisado, [&](QPagedPaintDevice& d, QString* e) { return ImprimirBoletos(d, trabajo, e); }, error);
}

bool ImprimirInformePDF(const QString& ruta, const ContenidoInforme& contenido, int32_t primera, int32_t ultima,
                        QString* error)
{
    return EscribirPDF(
        ruta, false, [&](QPagedPaintDevice& d, QString* e) { return ImprimirPaginasInforme(d, contenido, primera, ultima, e); },
        error);
}
