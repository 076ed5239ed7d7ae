// Builds the user manual, one PDF from the manual's HTML sources (Spanish first,
// then English, each starting on a new page), with the pictures they name
// relative to their own folder. Run by the build:
//   generar_manual SALIDA.pdf manual_es.html manual_en.html
// Exit status 0 when the PDF was written, 1 otherwise (the reason on standard error).
//
// The pages are laid out here, not by QTextDocument::print, so that the
// builder knows where every heading lands: a heading never ends a page (it
// moves to the next one with its text), and each h1 and h2 becomes an entry of
// the PDF's outline. Every picture is shown at 200 pixels an inch (screenshots
// are taken at twice the screen's pixels, so that is their size on screen),
// smaller when that would not fit the text width or the page height; no
// picture is ever shown larger than it is.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "IndicePdf.h"

namespace {

constexpr int kResolucion = 300;          // the writer's device pixels per inch
constexpr double kPpiImagen = 200;        // pixels an inch of every picture, at most
constexpr double kPieMm = 8;              // the page number's strip at the foot of each page
constexpr double kPuntosEjemplo = 8.5;    // the examples' fixed-pitch type
const QMarginsF kMargenesMm(18, 16, 18, 12);

// The largest size a picture may take, in the document's CSS pixels (96 an inch).
struct Caja {
    double ancho = 0;
    double alto = 0;
    int columnas = 0;   // characters of an example line (fixed pitch) that fit the text width
};

// A command of an example ("$ torvesa ...") longer than a line is broken at
// blanks with the shell's continuation (" \\" and an indented next line), so
// that it reads, and pastes, as the one command it is. Other lines wrap as
// they come.
QString PartirOrdenes(const QString& pre, int columnas)
{
    QStringList salida;
    for (const QString& linea : pre.split(QLatin1Char('\n'))) {
        if (!linea.startsWith(QStringLiteral("$ ")) || linea.size() <= columnas || columnas < 20) {
            salida << linea;
            continue;
        }
        QString actual;
        const QString sangria = QStringLiteral("    ");
        for (const QString& palabra : linea.split(QLatin1Char(' '))) {
            const QString prueba = actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
            if (!actual.isEmpty() && prueba.size() + 2 > columnas) {
                salida << actual + QStringLiteral(" \\");
                actual = sangria + palabra;
            } else {
                actual = prueba;
            }
        }
        salida << actual;
    }
    return salida.join(QLatin1Char('\n'));
}

// The body of an HTML file, with its pictures' paths made absolute and their
// sizes set as the header says.
bool LeerCuerpo(const QString& ruta, const Caja& caja, QString& cuerpo)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generar_manual: cannot read %s\n", qPrintable(ruta));
        return false;
    }
    QString html = QString::fromUtf8(f.read(4 * 1024 * 1024));
    const QRegularExpression cuerpoRe(QStringLiteral("<body[^>]*>(.*)</body>"),
                                      QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = cuerpoRe.match(html);
    if (m.hasMatch()) html = m.captured(1);
    const QDir carpeta = QFileInfo(ruta).absoluteDir();
    const QRegularExpression imagen(QStringLiteral("<img\\b[^>]*\\bsrc=\"([^\":]+)\"[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    QString resultado;
    qsizetype desde = 0;
    for (auto it = imagen.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch i = it.next();
        const QString absoluta = QDir::cleanPath(carpeta.absoluteFilePath(i.captured(1)));
        const QSize pixeles = QImageReader(absoluta).size();
        if (!pixeles.isValid() || pixeles.isEmpty()) {
            std::fprintf(stderr, "generar_manual: %s names a missing or unreadable picture %s\n", qPrintable(ruta),
                         qPrintable(absoluta));
            return false;
        }
        const double escala = std::min({96.0 / kPpiImagen, caja.ancho / pixeles.width(), caja.alto / pixeles.height()});
        const int ancho = static_cast<int>(std::floor(pixeles.width() * escala));
        const int alto = static_cast<int>(std::floor(pixeles.height() * escala));
        resultado += html.mid(desde, i.capturedStart(0) - desde) +
                     QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                         .arg(QUrl::fromLocalFile(absoluta).toString())
                         .arg(ancho)
                         .arg(alto);
        desde = i.capturedEnd(0);
    }
    resultado += html.mid(desde);

    const QRegularExpression pre(QStringLiteral("(<pre[^>]*>)(.*?)(</pre>)"), QRegularExpression::DotMatchesEverythingOption);
    cuerpo.clear();
    desde = 0;
    for (auto it = pre.globalMatch(resultado); it.hasNext();) {
        const QRegularExpressionMatch b = it.next();
        cuerpo += resultado.mid(desde, b.capturedStart(2) - desde) + PartirOrdenes(b.captured(2), caja.columnas);
        desde = b.capturedEnd(2);
    }
    cuerpo += resultado.mid(desde);
    return true;
}

int NivelTitulo(const QTextBlock& b)
{
    return b.blockFormat().headingLevel();
}

// Lays the whole document out again. A format change leaves the blocks after
// it without a layout until an idle timer gets to them (this program never
// idles), and setting the page size again makes the layout start over.
void RehacerDisposicion(QTextDocument& documento)
{
    const QSizeF pagina = documento.pageSize();
    documento.setPageSize(QSizeF(pagina.width(), pagina.height() + 1));
    documento.setPageSize(pagina);
}

// Where a heading would end a page (its next block starting on a later page),
// or a picture's paragraph would begin on one page and show its picture on the
// next, the block moves to the top of the next page. Repeats until none moves.
void NoPartirEnPaginas(QTextDocument& documento, double altoPagina)
{
    QAbstractTextDocumentLayout* disposicion = documento.documentLayout();
    auto pagina = [altoPagina](double y) { return static_cast<int>(y / altoPagina); };
    // The page of a block's first line (below the block's top when the layout moved it down).
    auto paginaPrimeraLinea = [&](const QTextBlock& b) {
        const QRectF r = disposicion->blockBoundingRect(b);
        const QTextLayout* lineas = b.layout();
        const double y = lineas && lineas->lineCount() > 0 ? lineas->lineAt(0).rect().top() : 0;
        return pagina(r.top() + y + 1);
    };
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        bool cambio = false;
        for (QTextBlock b = documento.begin(); b.isValid() && !cambio; b = b.next()) {
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
            const int arriba = pagina(disposicion->blockBoundingRect(b).top());
            const bool titulo = NivelTitulo(b) > 0 && b.next().isValid();
            const bool figura = b.text().contains(QChar::ObjectReplacementCharacter);
            const bool mover = (titulo && std::max(pagina(disposicion->blockBoundingRect(b.next()).top() + 1),
                                                   paginaPrimeraLinea(b.next())) > arriba) ||
                               (figura && paginaPrimeraLinea(b) > arriba);
            if (mover) {
                QTextBlockFormat f;
                f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(b).mergeBlockFormat(f);
                RehacerDisposicion(documento);
                cambio = true;
            }
        }
        if (!cambio) return;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: generar_manual SALIDA.pdf FUENTE.html [FUENTE.html ...]\n", stderr);
        return 1;
    }

    QBuffer memoria;
    memoria.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&memoria);
    pdf.setTitle(QStringLiteral("TORVESAPLUS - Manual"));
    pdf.setCreator(QStringLiteral("TORVESAPLUS"));
    pdf.setResolution(kResolucion);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargenesMm, QPageLayout::Millimeter));
    const QRect area = pdf.pageLayout().paintRectPixels(kResolucion);
    const double pie = kPieMm / 25.4 * kResolucion;
    const double altoPagina = area.height() - pie;
    const double cssPorPixel = 96.0 / kResolucion;
    // A picture keeps a little room below it on its page.
    QFont fija(QStringLiteral("DejaVu Sans Mono"));
    fija.setPointSizeF(kPuntosEjemplo);
    const double anchoLetra = QFontMetricsF(fija, &pdf).horizontalAdvance(QLatin1Char('M'));
    const double sangriaPre = 6.0 / 72 * kResolucion;   // the pre block's left margin (6pt)
    const Caja caja{area.width() * cssPorPixel, altoPagina * cssPorPixel * 0.9,
                    static_cast<int>((area.width() - sangriaPre) / anchoLetra) - 1};

    QString html = QStringLiteral("<html><head><style>"
                                  "h1 { color: #7a1010; font-size: 20pt; margin-top: 0; }"
                                  "h2 { color: #1c3a78; font-size: 14pt; margin-top: 18pt; }"
                                  "h3 { color: #1c3a78; font-size: 11pt; margin-top: 10pt; }"
                                  "p, li, td, th { font-size: 10pt; }"
                                  "code { font-family: 'DejaVu Sans Mono', monospace; font-size: 9pt; }"
                                  "pre { font-family: 'DejaVu Sans Mono', monospace; font-size: %1pt; white-space: pre-wrap;"
                                  " background-color: #f2f0e8; margin-left: 6pt; }"
                                  "table { border-collapse: collapse; }"
                                  "th { background-color: #e8e0c8; }"
                                  ".figura { text-align: center; margin-top: 0; }"
                                  ".pie { font-size: 9pt; color: #404040; text-align: center; }"
                                  "</style></head><body>")
                       .arg(kPuntosEjemplo);
    for (int i = 2; i < argc; ++i) {
        QString cuerpo;
        if (!LeerCuerpo(QString::fromLocal8Bit(argv[i]), caja, cuerpo)) return 1;
        if (i > 2) html += QStringLiteral("<div style=\"page-break-before: always\"></div>");
        html += cuerpo;
    }
    html += QStringLiteral("</body></html>");

    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&pdf);
    documento.setUseDesignMetrics(true);
    documento.setDocumentMargin(0);
    documento.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    documento.setHtml(html);
    documento.setPageSize(QSizeF(area.width(), altoPagina));
    NoPartirEnPaginas(documento, altoPagina);

    // Where each h1 and h2 lands: the outline's entries.
    const double altoHojaPt = pdf.pageLayout().fullRect(QPageLayout::Point).height();
    const double margenSuperiorPt = kMargenesMm.top() / 25.4 * 72;
    std::vector<EntradaIndice> indice;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const int nivel = NivelTitulo(b);
        if (nivel < 1 || nivel > 2 || b.text().trimmed().isEmpty()) continue;
        const double y = documento.documentLayout()->blockBoundingRect(b).top();
        const int pagina = static_cast<int>(y / altoPagina);
        const double dentro = y - pagina * altoPagina;
        indice.push_back({b.text().trimmed(), pagina, altoHojaPt - margenSuperiorPt - dentro * 72 / kResolucion + 4, nivel - 1});
    }

    const int paginas = documento.pageCount();
    {
        QPainter p(&pdf);
        p.setRenderHint(QPainter::LosslessImageRendering);   // screenshots stay sharp (no JPEG)
        QFont fuentePie(QStringLiteral("DejaVu Sans"), 8);
        for (int i = 0; i < paginas; ++i) {
            if (i > 0) pdf.newPage();
            p.save();
            p.setClipRect(QRectF(0, 0, area.width(), altoPagina));
            p.translate(0, -i * altoPagina);
            QAbstractTextDocumentLayout::PaintContext contexto;
            contexto.clip = QRectF(0, i * altoPagina, area.width(), altoPagina);
            contexto.palette.setColor(QPalette::Text, Qt::black);
            documento.documentLayout()->draw(&p, contexto);
            p.restore();
            p.setFont(fuentePie);
            p.setPen(QColor(90, 90, 90));
            p.drawText(QRectF(0, altoPagina, area.width(), pie), Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("TORVESAPLUS · %1 / %2").arg(i + 1).arg(paginas));
        }
    }
    memoria.close();

    QByteArray datos = memoria.data();
    QString error;
    if (!AnadirIndice(datos, indice, &error)) {
        std::fprintf(stderr, "generar_manual: cannot add the outline: %s\n", qPrintable(error));
        return 1;
    }
    QSaveFile salida(QString::fromLocal8Bit(argv[1]));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(datos) != datos.size() || !salida.commit()) {
        std::fprintf(stderr, "generar_manual: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
