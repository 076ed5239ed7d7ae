/*
 * Turns one HTML source of the manual into the body of one document by passing it through a series
 * of rewrites, each built on Sustituir. The passes run in this order: pictures, example blocks,
 * headings, the contents table and the index. The heading pass fills `fuente.capitulos`, and only
 * after that can the contents table be built from it; the index pass fills `fuente.indice`. Page
 * numbers are looked up in `paginas` by ClaveCapitulo or ClaveTermino, and a key not found there
 * shows kSinPagina. That lets the same source be read before any layout exists and again once its
 * pages are known.
 */
#include "FuentesManual.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// At the 96 CSS pixels an inch of the box this caps the scale at 96/200 = 0.48, so a picture 1000
// pixels wide takes at most 480.
constexpr double kPpiImagen = 200;   // pixels an inch of every picture, at most
// What a page number not known yet shows: two figures, as wide as any page number of the manual.
const QString kSinPagina = QStringLiteral("00");

// A command of an example ("$ torvesa ...") longer than a line is broken at
// blanks with the shell's continuation (" \\" and an indented next line), so
// that it reads, and pastes, as the one command it is. Other lines wrap as
// they come.
QString PartirOrdenes(const QString& pre, int columnas)
{
    QStringList salida;
    for (const QString& linea : pre.split(QLatin1Char('\n'))) {
        // Lines that are not commands, lines that already fit, and any line when there are fewer
        // than 20 columns all pass through unchanged.
        if (!linea.startsWith(QStringLiteral("$ ")) || linea.size() <= columnas || columnas < 20) {
            salida << linea;
            continue;
        }
        QString actual;
        const QString sangria = QStringLiteral("    ");
        for (const QString& palabra : linea.split(QLatin1Char(' '))) {
            const QString prueba = actual.isEmpty() ? palabra : actual + QLatin1Char(' ') + palabra;
            // The 2 keeps room for the " \\" that ends a broken line. With 20 columns, "$ torvesa
            // --uno --dos-tres" keeps "$ torvesa --uno" (15 + 2 fits) and breaks before
            // "--dos-tres" (26 + 2 does not). A single word wider than the line is never split.
            if (!actual.isEmpty() && prueba.size() + 2 > columnas) {
                salida << actual + QStringLiteral(" \\");
                // The four-space indent belongs to the continuation line, so it counts toward that
                // line's width.
                actual = sangria + palabra;
            } else {
                actual = prueba;
            }
        }
        // The last piece gets no continuation mark, so the command ends there.
        salida << actual;
    }
    return salida.join(QLatin1Char('\n'));
}

// Replaces every match of `patron` in `html` with what `cambio` makes of it.
template <typename F>
QString Sustituir(const QString& html, const QRegularExpression& patron, F cambio)
{
    QString resultado;
    qsizetype desde = 0;
    // Matches are found in the unchanged input, so what `cambio` returns is never scanned again.
    // With no match the input comes back as it was.
    for (auto it = patron.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The text between the previous match and this one is copied as it stands.
        resultado += html.mid(desde, m.capturedStart(0) - desde) + cambio(m);
        desde = m.capturedEnd(0);
    }
    return resultado + html.mid(desde);
}

// A picture with numbered call-outs: `llamadas` is "N:X,Y N:X,Y ..." with X and Y the
// call-out's centre as fractions of the picture's width and height. The picture with its
// call-outs drawn is written to `carpeta`; its path, or empty on a fault.
QString ConLlamadas(const QString& ruta, const QString& llamadas, const QString& carpeta)
{
    QImage imagen(ruta);
    // A picture that cannot be loaded gives an empty path, as any other fault does.
    if (imagen.isNull()) return {};
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const double radio = std::max(16.0, imagen.width() * 0.014);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setBold(true);
    letra.setPixelSize(static_cast<int>(radio * 1.2));
    p.setFont(letra);
    // Every blank-separated token must be exactly "N:X,Y"; a single token that does not fit gives
    // up on the whole picture and saves nothing.
    const QRegularExpression llamada(QStringLiteral("^(\\d+):([0-9.]+),([0-9.]+)$"));
    for (const QString& l : llamadas.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = llamada.match(l);
        if (!m.hasMatch()) return {};
        // For example, 0.5 on a picture 2000 pixels wide puts the centre at x = 1000.
        const QPointF centro(m.captured(2).toDouble() * imagen.width(), m.captured(3).toDouble() * imagen.height());
        p.setPen(QPen(Qt::white, radio * 0.18));
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(centro, radio, radio);
        p.setPen(Qt::white);
        // The number is centred in the square that bounds the circle.
        p.drawText(QRectF(centro.x() - radio, centro.y() - radio, 2 * radio, 2 * radio), Qt::AlignCenter, m.captured(1));
    }
    // The painter is ended before the picture is saved.
    p.end();
    // The file takes the source picture's base name followed by "-llamadas.png".
    const QString salida = QDir(carpeta).filePath(QFileInfo(ruta).completeBaseName() + QStringLiteral("-llamadas.png"));
    return imagen.save(salida) ? salida : QString();
}

// The tags of the sources may span lines and be written in any case, so the dot matches line
// breaks and case is ignored.
const QRegularExpression::PatternOptions kTodo =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

}  // namespace

// The "c" and "t" markers keep a chapter's key apart from a term's even when the text is the same:
// source 2's chapter "3. Uso" gives "2|c|3. Uso".
QString ClaveCapitulo(int fuente, const QString& titulo)
{
    return QStringLiteral("%1|c|%2").arg(fuente).arg(titulo);
}

QString ClaveTermino(int fuente, const QString& etiqueta)
{
    return QStringLiteral("%1|t|%2").arg(fuente).arg(etiqueta);
}

QString TextoPlano(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // "&amp;" is read last, so "&amp;lt;" becomes the text "&lt;" rather than "<".
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&nbsp;"), QString(QChar::Nbsp))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.simplified();
}

bool LeerFuente(const QString& ruta, int numero, const Caja& caja, const PaginasManual& paginas, Fuente& fuente)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generar_manual: cannot read %s\n", qPrintable(ruta));
        return false;
    }
    // Only the first 4 MiB of the file are read.
    QString html = QString::fromUtf8(f.read(4 * 1024 * 1024));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("<body[^>]*>(.*)</body>"), kTodo).match(html);
    // Without a body element the whole file is taken as the body; with one, everything up to the
    // last "</body>" is taken.
    if (m.hasMatch()) html = m.captured(1);
    auto pagina = [&paginas](const QString& clave) { return paginas.value(clave, kSinPagina); };

    // Pictures: absolute paths, sized at kPpiImagen at most and within the box.
    const QDir carpeta = QFileInfo(ruta).absoluteDir();
    // A bad picture does not stop the pass; every picture is still visited, and the read fails
    // afterwards.
    bool bien = true;
    // Only src values with no colon are taken, so a value with a scheme such as "http:" is left as
    // it is; relative paths are resolved against the source's folder.
    html = Sustituir(html, QRegularExpression(QStringLiteral("<img\\b[^>]*\\bsrc=\"([^\":]+)\"[^>]*>"), kTodo),
                     [&](const QRegularExpressionMatch& i) {
                         QString absoluta = QDir::cleanPath(carpeta.absoluteFilePath(i.captured(1)));
                         const QRegularExpressionMatch l =
                             QRegularExpression(QStringLiteral("\\bllamadas=\"([^\"]*)\"")).match(i.captured(0));
                         if (l.hasMatch()) {
                             // The picture with its call-outs drawn goes to the scratch folder and
                             // stands in for the original from here on.
                             const QString compuesta = ConLlamadas(absoluta, l.captured(1), caja.temporal);
                             if (compuesta.isEmpty()) {
                                 std::fprintf(stderr, "generar_manual: %s: bad call-outs on %s\n", qPrintable(ruta),
                                              qPrintable(absoluta));
                                 bien = false;
                                 return QString();
                             }
                             absoluta = compuesta;
                         }
                         // Only the size is read here, without decoding the picture.
                         const QSize pixeles = QImageReader(absoluta).size();
                         if (!pixeles.isValid() || pixeles.isEmpty()) {
                             std::fprintf(stderr, "generar_manual: %s names a missing or unreadable picture %s\n",
                                          qPrintable(ruta), qPrintable(absoluta));
                             bien = false;
                             return QString();
                         }
                         // The smallest of three scales wins. For a 3000×1000 picture in a 600×800
                         // box the choices are 0.48, 0.2 and 0.8, so it takes 0.2 and becomes
                         // 600×200.
                         const double escala = std::min({96.0 / kPpiImagen, caja.ancho / pixeles.width(),
                                                         caja.alto / pixeles.height()});
                         // The tag is rebuilt from scratch: src becomes a file URL, and every
                         // other attribute of the source tag, llamadas among them, is dropped.
                         return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
                             .arg(QUrl::fromLocalFile(absoluta).toString())
                             .arg(static_cast<int>(std::floor(pixeles.width() * escala)))
                             .arg(static_cast<int>(std::floor(pixeles.height() * escala)));
                     });
    if (!bien) return false;

    // Each block runs only up to the first "</pre>"; its opening tag and attributes are kept.
    html = Sustituir(html, QRegularExpression(QStringLiteral("(<pre[^>]*>)(.*?)(</pre>)"), kTodo),
                     [&](const QRegularExpressionMatch& b) {
                         return b.captured(1) + PartirOrdenes(b.captured(2), caja.columnas) + b.captured(3);
                     });

    // Chapters (h2) and their numbered sections (h3).
    fuente.capitulos.clear();
    QString capitulo;
    int seccion = 0;
    // The backreference requires h2 to close with h2 and h3 with h3.
    html = Sustituir(html, QRegularExpression(QStringLiteral("<h([23])([^>]*)>(.*?)</h\\1>"), kTodo),
                     [&](const QRegularExpressionMatch& t) {
                         if (t.captured(1) == QLatin1String("2")) {
                             const QString titulo = TextoPlano(t.captured(3));
                             fuente.capitulos << titulo;
                             const QRegularExpressionMatch n =
                                 QRegularExpression(QStringLiteral("^(\\d+)\\.\\s")).match(titulo);
                             // Only a title starting with a number, a dot and a blank ("11. Title"
                             // gives "11") numbers the h3s that follow it; any other h2 stops the
                             // numbering until the next numbered one.
                             capitulo = n.hasMatch() ? n.captured(1) : QString();
                             seccion = 0;
                             return t.captured(0);
                         }
                         // An h3 before any numbered chapter is left as it was.
                         if (capitulo.isEmpty()) return t.captured(0);
                         // The third h3 under chapter 11 becomes "11.3 Title". Its text stays
                         // HTML, while chapter titles are kept as plain text.
                         return QStringLiteral("<h3%1>%2.%3 %4</h3>")
                             .arg(t.captured(2), capitulo)
                             .arg(++seccion)
                             .arg(t.captured(3));
                     });

    // The contents.
    QString contenido = QStringLiteral("<table class=\"contenido\" width=\"100%\" cellpadding=\"1\">");
    // Titles are escaped here because they were stored as plain text.
    for (const QString& titulo : fuente.capitulos)
        contenido += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                         .arg(titulo.toHtmlEscaped(), pagina(ClaveCapitulo(numero, titulo)));
    contenido += QStringLiteral("</table>");
    // Only an empty contents div is filled; each one found gets the same table.
    html.replace(QRegularExpression(QStringLiteral("<div class=\"contenido\">\\s*</div>"), kTodo), contenido);

    // The index.
    fuente.indice.clear();
    // The match stops at the first "</div>", so an index div holding another div would be cut
    // short.
    html = Sustituir(html, QRegularExpression(QStringLiteral("<div class=\"indice\">(.*?)</div>"), kTodo),
                     [&](const QRegularExpressionMatch& d) {
                         QString tabla = QStringLiteral("<table class=\"indice\" width=\"100%\" cellpadding=\"1\">");
                         const QRegularExpression linea(QStringLiteral("<(h4|p)>(.*?)</\\1>"), kTodo);
                         for (auto it = linea.globalMatch(d.captured(1)); it.hasNext();) {
                             const QRegularExpressionMatch l = it.next();
                             // A group heading becomes a bold row spanning both columns.
                             if (l.captured(1).compare(QLatin1String("h4"), Qt::CaseInsensitive) == 0) {
                                 tabla += QStringLiteral("<tr><td colspan=\"2\" class=\"grupo\"><b>%1</b></td></tr>")
                                              .arg(l.captured(2));
                                 continue;
                             }
                             // "Entry|text|text" splits into the label and the texts looked up for
                             // it; anything in the div other than h4 or p lines is dropped.
                             QStringList partes = l.captured(2).split(QLatin1Char('|'));
                             EntradaAlfabetica e;
                             e.etiqueta = partes.takeFirst().trimmed();
                             // An entry with no texts after its label is looked up by its label.
                             if (partes.isEmpty()) partes << e.etiqueta;
                             for (const QString& p : partes) e.textos << TextoPlano(p);
                             // The label goes into the table unescaped, because it is already
                             // HTML.
                             tabla += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                                          .arg(e.etiqueta, pagina(ClaveTermino(numero, e.etiqueta)));
                             fuente.indice.push_back(e);
                         }
                         return tabla + QStringLiteral("</table>");
                     });
    fuente.cuerpo = html;
    return true;
}
