/*
 * Appends an incremental update to a PDF held in memory. The update adds an outline built from a
 * flat list of entries with levels, link annotations, and the page objects rewritten to carry
 * those links. It finds what it needs with plain text searches: the last classic trailer, the
 * catalog, and a flat page tree whose objects start a line as "N 0 obj". The new objects are
 * numbered from the old /Size upward, and the rewritten catalog and pages keep their old numbers.
 * A new cross-reference section and trailer, with /Prev pointing at the old section, close the
 * update. On any failure the reason goes to `*error` and `pdf` is left unchanged, because the
 * bytes are only added at the very end.
 */
#include "IndicePdf.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The text of object `numero` ("N 0 obj" up to its "endobj"), or empty.
QByteArray Objeto(const QByteArray& pdf, int numero)
{
    const QByteArray cabecera = QByteArray::number(numero) + " 0 obj";
    qsizetype desde = 0;
    while ((desde = pdf.indexOf(cabecera, desde)) >= 0) {
        // The header must start a line, so a search for "12 0 obj" does not stop inside "112 0
        // obj".
        const bool inicio = desde == 0 || pdf.at(desde - 1) == '\n' || pdf.at(desde - 1) == '\r';
        if (inicio) {
            const qsizetype fin = pdf.indexOf("endobj", desde);
            // The text runs up to the first "endobj" after the header; when there is none, the
            // result is empty.
            return fin < 0 ? QByteArray() : pdf.mid(desde + cabecera.size(), fin - desde - cabecera.size());
        }
        desde += cabecera.size();
    }
    return {};
}

// The first integer captured by `patron` in `texto`, or -1.
long long Entero(const QByteArray& texto, const char* patron)
{
    const QRegularExpressionMatch m = QRegularExpression(QString::fromLatin1(patron)).match(QString::fromLatin1(texto));
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

// A PDF text string: UTF-16BE with its byte-order mark, written in hex.
QByteArray TextoPdf(const QString& s)
{
    // Each UTF-16 unit is written high byte first, so "Aé" becomes <FEFF004100E9>.
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : s) {
        bytes.append(static_cast<char>(c.unicode() >> 8));
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex().toUpper() + '>';
}

QByteArray Ref(int n)
{
    return QByteArray::number(n) + " 0 R";
}

}  // namespace

bool AnadirIndice(QByteArray& pdf, const std::vector<EntradaIndice>& entradas, const std::vector<EnlacePdf>& enlaces,
                  QString* error)
{
    auto fallo = [error](const QString& motivo) {
        if (error) *error = motivo;
        return false;
    };
    // With nothing to add the file is left alone, and that counts as success.
    if (entradas.empty() && enlaces.empty()) return true;
    const qsizetype posTrailer = pdf.lastIndexOf("trailer");
    const qsizetype posStart = pdf.lastIndexOf("startxref");
    // A file whose last section has no "trailer" keyword is refused.
    if (posTrailer < 0 || posStart < posTrailer) return fallo(QStringLiteral("no classic trailer"));
    const QByteArray trailer = pdf.mid(posTrailer, posStart - posTrailer);
    // The previous cross-reference offset becomes the /Prev of the new trailer.
    const long long xrefAnterior = Entero(pdf.mid(posStart), "startxref\\s+(\\d+)");
    // /Size is the first free object number; the new objects are numbered from there.
    const long long tamano = Entero(trailer, "/Size\\s+(\\d+)");
    const long long raiz = Entero(trailer, "/Root\\s+(\\d+)\\s+0\\s+R");
    const long long info = Entero(trailer, "/Info\\s+(\\d+)\\s+0\\s+R");
    if (xrefAnterior <= 0 || tamano <= 0 || raiz <= 0) return fallo(QStringLiteral("incomplete trailer"));
    // The /ID array is copied into the new trailer exactly as it stands.
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*\\[[^\\]]*\\]")).match(QString::fromLatin1(trailer));

    const QByteArray catalogo = Objeto(pdf, static_cast<int>(raiz));
    const qsizetype abre = catalogo.indexOf("<<");
    const qsizetype cierra = catalogo.lastIndexOf(">>");
    // A catalog that already has an outline is refused.
    if (abre < 0 || cierra <= abre || catalogo.contains("/Outlines")) return fallo(QStringLiteral("unexpected catalog"));
    const long long raizPaginas = Entero(catalogo, "/Pages\\s+(\\d+)\\s+0\\s+R");
    const QByteArray paginasObj = Objeto(pdf, static_cast<int>(raizPaginas));
    const qsizetype kids = paginasObj.indexOf("/Kids");
    const qsizetype kidsFin = paginasObj.indexOf(']', kids);
    if (raizPaginas <= 0 || kids < 0 || kidsFin < 0) return fallo(QStringLiteral("no page list"));
    std::vector<int> paginas;
    const QRegularExpression ref(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (auto it = ref.globalMatch(QString::fromLatin1(paginasObj.mid(kids, kidsFin - kids))); it.hasNext();)
        paginas.push_back(it.next().captured(1).toInt());
    // The count of leaf pages must equal the number of kids, so a tree with intermediate nodes is
    // refused: three kids with /Count 10 fail here.
    if (static_cast<long long>(paginas.size()) != Entero(paginasObj, "/Count\\s+(\\d+)"))
        return fallo(QStringLiteral("the page tree is not flat"));
    const int totalPaginas = static_cast<int>(paginas.size());

    // Parents, siblings, children and descendants of the entries.
    const int n = static_cast<int>(entradas.size());
    // With /Size 40 and 3 entries, the outline root is 40, the entries are 41–43 and the links
    // start at 44.
    const int base = static_cast<int>(tamano);   // the outline's root; entry i is base + 1 + i
    std::vector<int> padre(n, -1), anterior(n, -1), siguiente(n, -1), primero(n, -1), ultimo(n, -1), descendientes(n, 0);
    std::vector<int> pila;                        // the open entries, one per level
    int primeroRaiz = -1, ultimoRaiz = -1;
    for (int i = 0; i < n; ++i) {
        const EntradaIndice& e = entradas[i];
        if (e.pagina < 0 || e.pagina >= totalPaginas)
            return fallo(QStringLiteral("entry \"%1\" names page %2 of %3").arg(e.titulo).arg(e.pagina + 1).arg(totalPaginas));
        // An entry may go at most one level deeper than the one before it: levels 0,1,1,0 pass,
        // while 0,2 fails because only one entry is open.
        if (e.nivel < 0 || e.nivel > static_cast<int>(pila.size()))
            return fallo(QStringLiteral("entry \"%1\" skips a level").arg(e.titulo));
        // Cutting the stack to the entry's level closes the deeper entries, so its back is the new
        // entry's parent.
        pila.resize(e.nivel);
        const int p = pila.empty() ? -1 : pila.back();
        padre[i] = p;
        // This refers to either the parent's last child or the last top-level entry, and it is
        // updated in place.
        int& ultimoDe = p < 0 ? ultimoRaiz : ultimo[p];
        if (ultimoDe >= 0) {
            siguiente[ultimoDe] = i;
            anterior[i] = ultimoDe;
        } else if (p >= 0) {
            primero[p] = i;
        } else {
            primeroRaiz = i;
        }
        ultimoDe = i;
        // Every ancestor counts the entry, and that total becomes the ancestor's positive /Count,
        // which shows it open.
        for (int a = p; a >= 0; a = padre[a]) ++descendientes[a];
        pila.push_back(i);
    }
    std::vector<std::vector<int>> enlacesDe(totalPaginas);
    for (int k = 0; k < static_cast<int>(enlaces.size()); ++k) {
        const EnlacePdf& e = enlaces[k];
        if (e.pagina < 0 || e.pagina >= totalPaginas || e.destino < 0 || e.destino >= totalPaginas)
            return fallo(QStringLiteral("a link names a page beyond %1").arg(totalPaginas));
        enlacesDe[e.pagina].push_back(k);
    }

    // Where the update starts: after the file's last line break (one is added when it lacks it).
    const qsizetype inicio = pdf.size() + (pdf.endsWith('\n') ? 0 : 1);
    std::vector<std::pair<int, qsizetype>> posiciones;
    QByteArray anadido;
    // The offset is recorded before the header is written, because the cross-reference table must
    // point at the "N 0 obj" line.
    auto empezar = [&](int numero) {
        posiciones.emplace_back(numero, inicio + anadido.size());
        anadido += QByteArray::number(numero) + " 0 obj\n";
    };
    auto destino = [&](int pagina, double arriba) {
        // A null left position and zoom keep the reader's own; only the top is set.
        return "[" + Ref(paginas[pagina]) + " /XYZ null " + QByteArray::number(arriba, 'f', 1) + " null]";
    };
    empezar(static_cast<int>(raiz));
    // The old dictionary is copied without its closing ">>", so new keys can be added after it.
    anadido += catalogo.mid(abre, cierra - abre);
    if (n > 0) anadido += "/Outlines " + Ref(base) + "\n/PageMode /UseOutlines\n";
    anadido += ">>\nendobj\n";
    if (n > 0) {
        empezar(base);
        anadido += "<<\n/Type /Outlines\n/First " + Ref(base + 1 + primeroRaiz) + "\n/Last " + Ref(base + 1 + ultimoRaiz) +
                   "\n/Count " + QByteArray::number(n) + "\n>>\nendobj\n";
    }
    for (int i = 0; i < n; ++i) {
        empezar(base + 1 + i);
        anadido += "<<\n/Title " + TextoPdf(entradas[i].titulo) + "\n/Parent " +
                   Ref(padre[i] >= 0 ? base + 1 + padre[i] : base) + '\n';
        if (anterior[i] >= 0) anadido += "/Prev " + Ref(base + 1 + anterior[i]) + '\n';
        if (siguiente[i] >= 0) anadido += "/Next " + Ref(base + 1 + siguiente[i]) + '\n';
        // Only entries with children get /First, /Last and /Count.
        if (primero[i] >= 0)
            anadido += "/First " + Ref(base + 1 + primero[i]) + "\n/Last " + Ref(base + 1 + ultimo[i]) + "\n/Count " +
                       QByteArray::number(descendientes[i]) + '\n';
        anadido += "/Dest " + destino(entradas[i].pagina, entradas[i].arriba) + "\n>>\nendobj\n";
    }
    // The link annotations, then the pages that carry them, each with its list.
    const int baseEnlaces = base + 1 + n;
    for (int k = 0; k < static_cast<int>(enlaces.size()); ++k) {
        const EnlacePdf& e = enlaces[k];
        empezar(baseEnlaces + k);
        // The area's coordinates are written as given, to one decimal place; the zero border draws
        // no frame.
        anadido += "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + QByteArray::number(e.area.left(), 'f', 1) + ' ' +
                   QByteArray::number(e.area.top(), 'f', 1) + ' ' + QByteArray::number(e.area.right(), 'f', 1) + ' ' +
                   QByteArray::number(e.area.bottom(), 'f', 1) + "]\n/Border [0 0 0]\n/Dest " +
                   destino(e.destino, e.arriba) + "\n>>\nendobj\n";
    }
    for (int p = 0; p < totalPaginas; ++p) {
        if (enlacesDe[p].empty()) continue;
        const QByteArray pagina = Objeto(pdf, paginas[p]);
        const qsizetype pAbre = pagina.indexOf("<<");
        const qsizetype pCierra = pagina.lastIndexOf(">>");
        // A page whose text contains "stream" is refused.
        if (pAbre < 0 || pCierra <= pAbre || pagina.contains("stream")) return fallo(QStringLiteral("unexpected page object"));
        QByteArray lista;
        for (int k : enlacesDe[p]) lista += Ref(baseEnlaces + k) + ' ';
        QByteArray cuerpo = pagina.mid(pAbre, pCierra - pAbre);
        const qsizetype anotaciones = cuerpo.indexOf("/Annots");
        if (anotaciones < 0) {
            empezar(paginas[p]);
            anadido += cuerpo + "/Annots [" + lista + "]\n>>\nendobj\n";
            continue;
        }
        // The page's list, in the page or an object of its own ("/Annots N 0 R"), with the links added.
        const QRegularExpressionMatch indirecta = QRegularExpression(QStringLiteral("^/Annots\\s+(\\d+)\\s+0\\s+R"))
                                                      .match(QString::fromLatin1(cuerpo.mid(anotaciones)));
        if (indirecta.hasMatch()) {
            const int numero = indirecta.captured(1).toInt();
            const QByteArray arreglo = Objeto(pdf, numero).trimmed();
            if (!arreglo.startsWith('[') || !arreglo.endsWith(']')) return fallo(QStringLiteral("a page's annotations are no list"));
            empezar(numero);
            // The links are added at the end of the separate annotations array, which keeps its
            // object number.
            anadido += arreglo.chopped(1) + ' ' + lista + "]\nendobj\n";
            continue;
        }
        const qsizetype corchete = cuerpo.indexOf('[', anotaciones);
        // Only blanks may come between "/Annots" (7 characters) and its "["; the links are
        // inserted first in the list.
        if (corchete < 0 || !cuerpo.mid(anotaciones + 7, corchete - anotaciones - 7).trimmed().isEmpty())
            return fallo(QStringLiteral("a page's annotations are no list"));
        cuerpo.insert(corchete + 1, lista);
        empezar(paginas[p]);
        anadido += cuerpo + ">>\nendobj\n";
    }
    const int tamanoNuevo = baseEnlaces + static_cast<int>(enlaces.size());
    // The cross-reference table needs object numbers in ascending order.
    std::sort(posiciones.begin(), posiciones.end());
    const qsizetype xref = inicio + anadido.size();
    anadido += "xref\n";
    // Consecutive numbers share one subsection: objects 5, 40, 41 and 42 give "5 1" and "40 3".
    for (std::size_t i = 0; i < posiciones.size();) {
        std::size_t j = i + 1;   // a run of consecutive object numbers
        while (j < posiciones.size() && posiciones[j].first == posiciones[j - 1].first + 1) ++j;
        anadido += QByteArray::number(posiciones[i].first) + ' ' + QByteArray::number(static_cast<int>(j - i)) + '\n';
        // Each entry is the 20 bytes the format fixes: a ten-digit offset, generation 00000, "n",
        // then a blank and a line break.
        for (; i < j; ++i) anadido += QByteArray::number(posiciones[i].second).rightJustified(10, '0') + " 00000 n \n";
    }
    anadido += "trailer\n<<\n/Size " + QByteArray::number(tamanoNuevo) + "\n/Root " + Ref(static_cast<int>(raiz)) + '\n';
    if (info > 0) anadido += "/Info " + Ref(static_cast<int>(info)) + '\n';
    if (id.hasMatch()) anadido += id.captured(0).toLatin1() + '\n';
    // startxref points at the new section, and /Prev chains it to the old one.
    anadido += "/Prev " + QByteArray::number(xrefAnterior) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    if (!pdf.endsWith('\n')) pdf.append('\n');
    pdf += anadido;
    return true;
}
