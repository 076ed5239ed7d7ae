#include "IndicePdf.h"

#include <QRegularExpression>

namespace {

// The text of object `numero` ("N 0 obj" up to its "endobj"), or empty.
QByteArray Objeto(const QByteArray& pdf, int numero)
{
    const QByteArray cabecera = QByteArray::number(numero) + " 0 obj";
    qsizetype desde = 0;
    while ((desde = pdf.indexOf(cabecera, desde)) >= 0) {
        const bool inicio = desde == 0 || pdf.at(desde - 1) == '\n' || pdf.at(desde - 1) == '\r';
        if (inicio) {
            const qsizetype fin = pdf.indexOf("endobj", desde);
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

bool AnadirIndice(QByteArray& pdf, const std::vector<EntradaIndice>& entradas, QString* error)
{
    auto fallo = [error](const QString& motivo) {
        if (error) *error = motivo;
        return false;
    };
    if (entradas.empty()) return true;
    const qsizetype posTrailer = pdf.lastIndexOf("trailer");
    const qsizetype posStart = pdf.lastIndexOf("startxref");
    if (posTrailer < 0 || posStart < posTrailer) return fallo(QStringLiteral("no classic trailer"));
    const QByteArray trailer = pdf.mid(posTrailer, posStart - posTrailer);
    const long long xrefAnterior = Entero(pdf.mid(posStart), "startxref\\s+(\\d+)");
    const long long tamano = Entero(trailer, "/Size\\s+(\\d+)");
    const long long raiz = Entero(trailer, "/Root\\s+(\\d+)\\s+0\\s+R");
    const long long info = Entero(trailer, "/Info\\s+(\\d+)\\s+0\\s+R");
    if (xrefAnterior <= 0 || tamano <= 0 || raiz <= 0) return fallo(QStringLiteral("incomplete trailer"));
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*\\[[^\\]]*\\]")).match(QString::fromLatin1(trailer));

    const QByteArray catalogo = Objeto(pdf, static_cast<int>(raiz));
    const qsizetype abre = catalogo.indexOf("<<");
    const qsizetype cierra = catalogo.lastIndexOf(">>");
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
    if (static_cast<long long>(paginas.size()) != Entero(paginasObj, "/Count\\s+(\\d+)"))
        return fallo(QStringLiteral("the page tree is not flat"));

    // Parents, siblings and children of the entries (two levels).
    const int n = static_cast<int>(entradas.size());
    const int base = static_cast<int>(tamano);   // the outline's root; entry i is base + 1 + i
    std::vector<int> padre(n, -1), anterior(n, -1), siguiente(n, -1), primero(n, -1), ultimo(n, -1), hijos(n, 0);
    int ultimoNivel0 = -1, primerNivel0 = -1, previoNivel0 = -1;
    std::vector<int> previoHijo(n, -1);
    for (int i = 0; i < n; ++i) {
        const EntradaIndice& e = entradas[i];
        if (e.pagina < 0 || e.pagina >= static_cast<int>(paginas.size()))
            return fallo(QStringLiteral("entry \"%1\" names page %2 of %3").arg(e.titulo).arg(e.pagina + 1).arg(paginas.size()));
        if (e.nivel == 0 || ultimoNivel0 < 0) {
            if (previoNivel0 >= 0) {
                siguiente[previoNivel0] = i;
                anterior[i] = previoNivel0;
            }
            if (primerNivel0 < 0) primerNivel0 = i;
            previoNivel0 = ultimoNivel0 = i;
        } else {
            const int p = ultimoNivel0;
            padre[i] = p;
            if (previoHijo[p] >= 0) {
                siguiente[previoHijo[p]] = i;
                anterior[i] = previoHijo[p];
            } else {
                primero[p] = i;
            }
            previoHijo[p] = ultimo[p] = i;
            ++hijos[p];
        }
    }

    if (!pdf.endsWith('\n')) pdf.append('\n');
    std::vector<std::pair<int, qsizetype>> posiciones;
    QByteArray anadido;
    auto empezar = [&](int numero) {
        posiciones.emplace_back(numero, pdf.size() + anadido.size());
        anadido += QByteArray::number(numero) + " 0 obj\n";
    };
    empezar(static_cast<int>(raiz));
    anadido += catalogo.mid(abre, cierra - abre) + "/Outlines " + Ref(base) + "\n/PageMode /UseOutlines\n>>\nendobj\n";
    empezar(base);
    anadido += "<<\n/Type /Outlines\n/First " + Ref(base + 1 + primerNivel0) + "\n/Last " + Ref(base + 1 + previoNivel0) +
               "\n/Count " + QByteArray::number(n) + "\n>>\nendobj\n";
    for (int i = 0; i < n; ++i) {
        empezar(base + 1 + i);
        anadido += "<<\n/Title " + TextoPdf(entradas[i].titulo) + "\n/Parent " +
                   Ref(padre[i] >= 0 ? base + 1 + padre[i] : base) + '\n';
        if (anterior[i] >= 0) anadido += "/Prev " + Ref(base + 1 + anterior[i]) + '\n';
        if (siguiente[i] >= 0) anadido += "/Next " + Ref(base + 1 + siguiente[i]) + '\n';
        if (primero[i] >= 0)
            anadido += "/First " + Ref(base + 1 + primero[i]) + "\n/Last " + Ref(base + 1 + ultimo[i]) + "\n/Count " +
                       QByteArray::number(hijos[i]) + '\n';
        anadido += "/Dest [" + Ref(paginas[entradas[i].pagina]) + " /XYZ null " +
                   QByteArray::number(entradas[i].arriba, 'f', 1) + " null]\n>>\nendobj\n";
    }
    const qsizetype xref = pdf.size() + anadido.size();
    anadido += "xref\n";
    for (std::size_t i = 0; i < posiciones.size();) {
        std::size_t j = i + 1;   // a run of consecutive object numbers
        while (j < posiciones.size() && posiciones[j].first == posiciones[j - 1].first + 1) ++j;
        anadido += QByteArray::number(posiciones[i].first) + ' ' + QByteArray::number(static_cast<int>(j - i)) + '\n';
        for (; i < j; ++i) anadido += QByteArray::number(posiciones[i].second).rightJustified(10, '0') + " 00000 n \n";
    }
    anadido += "trailer\n<<\n/Size " + QByteArray::number(base + 1 + n) + "\n/Root " + Ref(static_cast<int>(raiz)) + '\n';
    if (info > 0) anadido += "/Info " + Ref(static_cast<int>(info)) + '\n';
    if (id.hasMatch()) anadido += id.captured(0).toLatin1() + '\n';
    anadido += "/Prev " + QByteArray::number(xrefAnterior) + "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    pdf += anadido;
    return true;
}
