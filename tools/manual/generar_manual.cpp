// Builds the user manual, one PDF from the manual's HTML sources (Spanish first,
// then English, each starting on a new page), with the pictures they name
// relative to their own folder, each source's contents and index filled in
// with page numbers (FuentesManual.h). Run by the build:
//   generar_manual SALIDA.pdf manual_es.html manual_en.html
// Exit status 0 when the PDF was written, 1 otherwise (the reason on standard error).
//
// The pages are laid out here, not by QTextDocument::print, so that the
// builder knows where every heading lands: a heading never ends a page (it
// moves to the next one with its text), and each h1 and h2 becomes an entry of
// the PDF's outline (h3 below its h2). A code span (<code>) that fits a line
// is never broken over two: it starts a new line instead. The contents' rows
// link to their chapters. Page numbers are laid out again until they settle.
// Every picture is shown at 200 pixels an inch (screenshots
// are taken at twice the screen's pixels, so that is their size on screen),
// smaller when that would not fit the text width or the page height; no
// picture is ever shown larger than it is.

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "FuentesManual.h"
#include "IndicePdf.h"

namespace {

constexpr int kResolucion = 300;          // the writer's device pixels per inch
constexpr double kPieMm = 8;              // the page number's strip at the foot of each page
constexpr double kPuntosEjemplo = 8.5;    // the examples' fixed-pitch type
const QMarginsF kMargenesMm(18, 16, 18, 12);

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


bool EsCodigo(const QTextCharFormat& formato)
{
    return formato.fontFixedPitch() ||
           formato.fontFamilies().toStringList().join(QLatin1Char(',')).contains(QStringLiteral("Mono"));
}

// A code span broken over two lines starts a new line instead (a line
// separator before it), so that an option such as --margen-superior reads and
// copies whole. Spans that already start their line are left as they are.
// Blocks of code only (the examples) keep their own breaking.
void NoPartirCodigo(QTextDocument& documento)
{
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        std::vector<int> cortes;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
            documento.documentLayout()->blockBoundingRect(b);   // laid out up to here
            const QTextLayout* lineas = b.layout();
            if (!lineas || lineas->lineCount() < 2) continue;
            std::vector<std::pair<int, int>> tramos;
            bool soloCodigo = true;
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.isValid()) continue;
                const int desde = f.position() - b.position(), hasta = desde + f.length();
                if (!EsCodigo(f.charFormat())) {
                    soloCodigo = false;
                } else if (!tramos.empty() && tramos.back().second == desde) {
                    tramos.back().second = hasta;
                } else {
                    tramos.emplace_back(desde, hasta);
                }
            }
            if (soloCodigo) continue;
            for (const auto& [desde, hasta] : tramos)
                for (int i = 0; i + 1 < lineas->lineCount(); ++i) {
                    const QTextLine l = lineas->lineAt(i);
                    const int fin = l.textStart() + l.textLength();
                    if (l.textStart() < desde && fin > desde && fin < hasta) {
                        cortes.push_back(b.position() + desde);
                        break;
                    }
                }
        }
        if (cortes.empty()) return;
        std::sort(cortes.rbegin(), cortes.rend());   // from the end, so that the earlier places hold
        for (int lugar : cortes) {
            QTextCursor c(&documento);
            c.setPosition(lugar);
            c.insertText(QString(QChar::LineSeparator));
        }
        RehacerDisposicion(documento);
    }
}

// A block that runs over a page break is split into two blocks there. Drawing a page draws,
// besides its own lines, the line of a block just above the page's top (clipped away, but its
// text stays in the file, and a search finds it twice); a block that starts on the page has
// no such line. The second part keeps the block's look: no space above it, no number or
// bullet of its own (it leaves its list, indented as the list's items).
void PartirBloquesEnPaginas(QTextDocument& documento, double altoPagina)
{
    auto pagina = [altoPagina](double y) { return static_cast<int>(std::floor(y / altoPagina)); };
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        bool cambio = false;
        for (QTextBlock b = documento.begin(); b.isValid() && !cambio; b = b.next()) {
            const QRectF r = documento.documentLayout()->blockBoundingRect(b);
            const QTextLayout* lineas = b.layout();
            if (!lineas || lineas->lineCount() < 2) continue;
            for (int i = 1; i < lineas->lineCount() && !cambio; ++i) {
                const QTextLine antes = lineas->lineAt(i - 1), l = lineas->lineAt(i);
                if (pagina(r.top() + antes.y() + antes.height() / 2) == pagina(r.top() + l.y() + l.height() / 2)) continue;
                const int lugar = b.position() + l.textStart();
                QTextCursor c(&documento);
                c.setPosition(lugar);
                if (documento.characterAt(lugar - 1) == QChar::LineSeparator) c.deletePreviousChar();
                QTextBlockFormat primero = b.blockFormat(), segundo = b.blockFormat();
                primero.setBottomMargin(0);
                segundo.setTopMargin(0);
                segundo.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
                if (QTextList* lista = b.textList()) {
                    segundo.setObjectIndex(-1);
                    segundo.setIndent(lista->format().indent());
                }
                QTextCursor(b).setBlockFormat(primero);
                c.insertBlock(segundo, c.charFormat());
                cambio = true;
            }
        }
        if (!cambio) return;
        RehacerDisposicion(documento);
    }
}

// The top of a block's first line in the document (pagination may have moved it below the
// block's own top, onto the next page), in the page it is drawn on.
double ArribaPrimeraLinea(QTextDocument& documento, const QTextBlock& b)
{
    const double arriba = documento.documentLayout()->blockBoundingRect(b).top();
    const QTextLayout* lineas = b.layout();
    // A pixel down: a line that starts a hair above a page's foot is drawn on the next page.
    return (lineas && lineas->lineCount() > 0 ? arriba + lineas->lineAt(0).y() : arriba) + 1;
}

// Where a place of the document lands: its page (from 0) and its height on that page.
struct Lugar {
    int pagina = 0;
    double y = 0;
};

Lugar LugarDe(QTextDocument& documento, int posicion, double altoPagina)
{
    const QTextBlock b = documento.findBlock(posicion);
    const QRectF r = documento.documentLayout()->blockBoundingRect(b);
    double y = r.top();
    if (const QTextLayout* lineas = b.layout()) {
        const QTextLine l = lineas->lineForTextPosition(posicion - b.position());
        if (l.isValid()) y += l.y() + l.height() / 2;
    }
    const int pagina = static_cast<int>(y / altoPagina);
    return {pagina, y - pagina * altoPagina};
}

// Each source's part of the document: from its h1 up to the next.
struct Parte {
    int inicio = 0;
    int primerCapitulo = -1;   // its first h2, its last h2 (the index)
    int ultimoCapitulo = -1;
    int fin = 0;
    std::vector<std::pair<QString, QTextBlock>> capitulos;
};

std::vector<Parte> Partes(QTextDocument& documento)
{
    std::vector<Parte> partes;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        const int nivel = NivelTitulo(b);
        if (nivel == 1) {
            if (!partes.empty()) partes.back().fin = b.position();
            partes.push_back({b.position(), -1, -1, 0, {}});
        } else if (nivel == 2 && !partes.empty()) {
            Parte& p = partes.back();
            if (p.primerCapitulo < 0) p.primerCapitulo = b.position();
            p.ultimoCapitulo = b.position();
            p.capitulos.emplace_back(b.text().simplified(), b);
        }
    }
    if (!partes.empty()) partes.back().fin = documento.characterCount();
    return partes;
}

// The page numbers the contents and the index show, as this layout places them. False (the
// reason on standard error) when an index entry appears nowhere.
bool MedirPaginas(QTextDocument& documento, const std::vector<Fuente>& fuentes, double altoPagina, PaginasManual& paginas)
{
    paginas.clear();
    const std::vector<Parte> partes = Partes(documento);
    if (partes.size() != fuentes.size()) {
        std::fputs("generar_manual: every source must start with one h1\n", stderr);
        return false;
    }
    for (int s = 0; s < int(partes.size()); ++s) {
        const Parte& parte = partes[s];
        for (const auto& [titulo, bloque] : parte.capitulos)
            paginas.insert(ClaveCapitulo(s, titulo),
                           QString::number(LugarDe(documento, bloque.position(), altoPagina).pagina + 1));
        for (const EntradaAlfabetica& e : fuentes[s].indice) {
            std::vector<int> encontradas;
            for (const QString& texto : e.textos)
                for (QTextCursor c = documento.find(texto, parte.primerCapitulo);
                     !c.isNull() && c.selectionStart() < parte.ultimoCapitulo; c = documento.find(texto, c))
                    encontradas.push_back(LugarDe(documento, c.selectionStart(), altoPagina).pagina + 1);
            if (encontradas.empty()) {
                std::fprintf(stderr, "generar_manual: the index entry \"%s\" appears nowhere\n", qPrintable(e.textos.join(u'|')));
                return false;
            }
            std::sort(encontradas.begin(), encontradas.end());
            encontradas.erase(std::unique(encontradas.begin(), encontradas.end()), encontradas.end());
            QStringList lista;
            for (int p : encontradas) lista << QString::number(p);
            paginas.insert(ClaveTermino(s, e.etiqueta), lista.join(QStringLiteral(", ")));
        }
    }
    return true;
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
    QTemporaryDir temporal;
    if (!temporal.isValid()) {
        std::fputs("generar_manual: cannot make a scratch folder\n", stderr);
        return 1;
    }
    const Caja caja{area.width() * cssPorPixel, altoPagina * cssPorPixel * 0.9,
                    static_cast<int>((area.width() - sangriaPre) / anchoLetra) - 1, temporal.path()};

    const QString estilo = QStringLiteral("<html><head><style>"
                                          "h1 { color: #7a1010; font-size: 20pt; margin-top: 0; }"
                                          "h2 { color: #1c3a78; font-size: 14pt; margin-top: 18pt; }"
                                          "h3 { color: #1c3a78; font-size: 11pt; margin-top: 10pt; }"
                                          "p, li, td, th { font-size: 10pt; }"
                                          "code { font-family: 'DejaVu Sans Mono', monospace; font-size: 9pt; }"
                                          "pre { font-family: 'DejaVu Sans Mono', monospace; font-size: %1pt; white-space: pre-wrap;"
                                          " background-color: #f2f0e8; margin-left: 6pt; }"
                                          "table { border-collapse: collapse; }"
                                          "th { background-color: #e8e0c8; }"
                                          "td.grupo { padding-top: 6pt; }"
                                          ".figura { text-align: center; margin-top: 0; }"
                                          ".pie { font-size: 9pt; color: #404040; text-align: center; }"
                                          ".nota { background-color: #eef2f8; }"
                                          "</style></head><body>")
                               .arg(kPuntosEjemplo);

    // Laid out until the page numbers that the contents and the index show are where they point.
    std::vector<Fuente> fuentes(argc - 2);
    PaginasManual paginas;
    std::unique_ptr<QTextDocument> documento;
    for (int vuelta = 0;; ++vuelta) {
        QString html = estilo;
        for (int i = 0; i < int(fuentes.size()); ++i) {
            if (!LeerFuente(QString::fromLocal8Bit(argv[i + 2]), i, caja, paginas, fuentes[i])) return 1;
            if (i > 0) html += QStringLiteral("<div style=\"page-break-before: always\"></div>");
            html += fuentes[i].cuerpo;
        }
        html += QStringLiteral("</body></html>");
        documento = std::make_unique<QTextDocument>();
        documento->documentLayout()->setPaintDevice(&pdf);
        documento->setUseDesignMetrics(true);
        documento->setDocumentMargin(0);
        documento->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        documento->setHtml(html);
        documento->setPageSize(QSizeF(area.width(), altoPagina));
        NoPartirCodigo(*documento);
        NoPartirEnPaginas(*documento, altoPagina);
        PartirBloquesEnPaginas(*documento, altoPagina);
        PaginasManual medidas;
        if (!MedirPaginas(*documento, fuentes, altoPagina, medidas)) return 1;
        if (medidas == paginas) break;
        if (vuelta == 5) {
            std::fputs("generar_manual: the page numbers do not settle\n", stderr);
            return 1;
        }
        paginas = medidas;
    }

    // Points on the PDF's page, from its bottom-left corner, of a height on a page of the layout.
    const double altoHojaPt = pdf.pageLayout().fullRect(QPageLayout::Point).height();
    const double margenSuperiorPt = kMargenesMm.top() / 25.4 * 72;
    const double margenIzquierdoPt = kMargenesMm.left() / 25.4 * 72;
    auto puntos = [&](double y) { return altoHojaPt - margenSuperiorPt - y * 72 / kResolucion; };

    // Where each h1, h2 and h3 lands: the outline's entries.
    std::vector<EntradaIndice> indice;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const int nivel = NivelTitulo(b);
        if (nivel < 1 || nivel > 3 || b.text().trimmed().isEmpty()) continue;
        const double y = ArribaPrimeraLinea(*documento, b);
        const int pagina = static_cast<int>(y / altoPagina);
        indice.push_back({b.text().simplified(), pagina, puntos(y - pagina * altoPagina) + 4, nivel - 1});
    }
    // The contents' rows, each a link to its chapter: a chapter's first mention after its
    // part's title is its row.
    std::vector<EnlacePdf> enlaces;
    for (const Parte& parte : Partes(*documento))
        for (const auto& [titulo, bloque] : parte.capitulos) {
            const QTextCursor fila = documento->find(titulo, parte.inicio, QTextDocument::FindCaseSensitively);
            if (fila.isNull() || fila.selectionStart() >= parte.primerCapitulo) continue;
            const QTextBlock celda = documento->findBlock(fila.selectionStart());
            const QRectF r = documento->documentLayout()->blockBoundingRect(celda);
            const double arriba = ArribaPrimeraLinea(*documento, celda);
            const int pagina = static_cast<int>(arriba / altoPagina);
            const double y = arriba - pagina * altoPagina;
            const double yDestino = ArribaPrimeraLinea(*documento, bloque);
            const int destino = static_cast<int>(yDestino / altoPagina);
            enlaces.push_back({pagina,
                               QRectF(QPointF(margenIzquierdoPt, puntos(y + r.height())),
                                      QPointF(margenIzquierdoPt + area.width() * 72.0 / kResolucion, puntos(y))),
                               destino, puntos(yDestino - destino * altoPagina) + 4});
        }

    const int paginasTotal = documento->pageCount();
    {
        QPainter p(&pdf);
        p.setRenderHint(QPainter::LosslessImageRendering);   // screenshots stay sharp (no JPEG)
        QFont fuentePie(QStringLiteral("DejaVu Sans"), 8);
        for (int i = 0; i < paginasTotal; ++i) {
            if (i > 0) pdf.newPage();
            p.save();
            p.setClipRect(QRectF(0, 0, area.width(), altoPagina));
            p.translate(0, -i * altoPagina);
            QAbstractTextDocumentLayout::PaintContext contexto;
            // A line that starts right at the page's foot belongs to the next page (the drawing
            // would take it for this one too).
            contexto.clip = QRectF(0, i * altoPagina, area.width(), altoPagina - 1);
            contexto.palette.setColor(QPalette::Text, Qt::black);
            documento->documentLayout()->draw(&p, contexto);
            p.restore();
            p.setFont(fuentePie);
            p.setPen(QColor(90, 90, 90));
            p.drawText(QRectF(0, altoPagina, area.width(), pie), Qt::AlignHCenter | Qt::AlignBottom,
                       QStringLiteral("TORVESAPLUS · %1 / %2").arg(i + 1).arg(paginasTotal));
        }
    }
    memoria.close();

    QByteArray datos = memoria.data();
    QString error;
    if (!AnadirIndice(datos, indice, enlaces, &error)) {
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
