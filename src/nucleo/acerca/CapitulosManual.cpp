#include "nucleo/acerca/CapitulosManual.h"

#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A chapter title's figures must be set this much taller than the page's ordinary capitals
// and figures.
constexpr double kAlturaTitulo = 1.2;
// Ordinary capitals and figures measured on a page to know its text's size.
constexpr int kMuestras = 40;

bool MayusculaOCifra(QChar c)
{
    return (c >= u'A' && c <= u'Z' && c != u'Q' && c != u'J') || (c >= u'0' && c <= u'9');
}

QRectF Caja(QPdfDocument& documento, int pagina, int inicio, int largo)
{
    return documento.getSelectionAtIndex(pagina, inicio, largo).boundingRectangle();
}

void RecorrerIndice(const QPdfBookmarkModel& modelo, const QModelIndex& padre, std::vector<CapituloManual>& capitulos)
{
    using Rol = QPdfBookmarkModel::Role;
    for (int fila = 0; fila < modelo.rowCount(padre); ++fila) {
        const QModelIndex i = modelo.index(fila, 0, padre);
        CapituloManual c;
        c.titulo = i.data(int(Rol::Title)).toString().simplified();
        c.pagina = i.data(int(Rol::Page)).toInt();
        c.lugar = i.data(int(Rol::Location)).toPointF();
        c.nivel = i.data(int(Rol::Level)).toInt();
        capitulos.push_back(c);
        RecorrerIndice(modelo, i, capitulos);
    }
}

// Letters without their accents, in lower case: "Márgen" finds "margen".
QString Plegado(const QString& texto)
{
    QString plano = texto.normalized(QString::NormalizationForm_D);
    plano.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return plano.toCaseFolded();
}

}  // namespace

std::vector<CapituloManual> CapitulosDelIndice(QPdfDocument& documento)
{
    QPdfBookmarkModel modelo;
    modelo.setDocument(&documento);
    std::vector<CapituloManual> capitulos;
    RecorrerIndice(modelo, QModelIndex(), capitulos);
    // An entry that points at its page only is placed on its title there, so that two chapters
    // on one page each open at their own title.
    for (CapituloManual& c : capitulos) {
        if (!c.lugar.isNull() || c.titulo.isEmpty()) continue;
        const QString texto = documento.getAllText(c.pagina).text();
        const qsizetype i = texto.indexOf(c.titulo);
        if (i >= 0) c.lugar = Caja(documento, c.pagina, int(i), int(c.titulo.size())).topLeft();
    }
    return capitulos;
}

std::vector<CapituloManual> CapitulosDelTexto(QPdfDocument& documento)
{
    // "N. Title" where a line of text starts (the text of a page joins some lines with blanks).
    static const QRegularExpression titulo(QStringLiteral("(?:^|(?<=\\s))(\\d{1,2})\\.[ \\t]+\\p{Lu}"));
    std::vector<CapituloManual> capitulos;
    for (int p = 0; p < documento.pageCount(); ++p) {
        const QString texto = documento.getAllText(p).text();
        std::vector<std::pair<int, int>> candidatas;   // start of the number, its length
        for (auto it = titulo.globalMatch(texto); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            candidatas.emplace_back(int(m.capturedStart(1)), int(m.capturedLength(1)));
        }
        if (candidatas.empty()) continue;
        auto caja = [&](int i) { return Caja(documento, p, i, 1); };
        // The page's ordinary size: the lower quartile of the heights of capitals and figures
        // spread over the page (titles are few and taller).
        std::vector<int> indices;
        for (int i = 0; i < int(texto.size()); ++i)
            if (MayusculaOCifra(texto[i])) indices.push_back(i);
        std::vector<double> alturas;
        const std::size_t paso = std::max<std::size_t>(1, indices.size() / kMuestras);
        for (std::size_t k = 0; k < indices.size(); k += paso) alturas.push_back(caja(indices[k]).height());
        double normal = 0;
        if (alturas.size() >= 3) {
            std::sort(alturas.begin(), alturas.end());
            normal = alturas[alturas.size() / 4];
        }
        for (const auto& [inicio, largo] : candidatas) {
            const QRectF cifra = Caja(documento, p, inicio, largo);
            // A numbered line of the ordinary text (a step of a list) is no title.
            if (normal > 0 && cifra.height() < normal * kAlturaTitulo) continue;
            // The title runs to the end of its line as drawn: the characters beside the number.
            const double arriba = cifra.top() - cifra.height(), abajo = cifra.bottom() + cifra.height() / 2;
            int fin = inicio;
            while (fin < int(texto.size()) && texto[fin] != u'\r' && texto[fin] != u'\n') {
                if (!texto[fin].isSpace()) {
                    const double centro = caja(fin).center().y();
                    if (centro < arriba || centro > abajo) break;
                }
                ++fin;
            }
            capitulos.push_back({texto.mid(inicio, fin - inicio).simplified(), p, cifra.topLeft(), 0});
        }
    }
    return capitulos;
}

std::vector<CapituloManual> CapitulosManual(QPdfDocument& documento)
{
    std::vector<CapituloManual> capitulos = CapitulosDelIndice(documento);
    return capitulos.empty() ? CapitulosDelTexto(documento) : capitulos;
}

std::vector<CoincidenciaManual> BuscarEnManual(QPdfDocument& documento, const QString& texto)
{
    std::vector<CoincidenciaManual> coincidencias;
    const QString buscado = Plegado(texto.simplified());
    if (buscado.isEmpty()) return coincidencias;
    for (int p = 0; p < documento.pageCount(); ++p) {
        const QString pagina = documento.getAllText(p).text();
        const QString plegada = Plegado(pagina);
        // Folding can change the length of a text; then the places are looked up one by one.
        const bool mismosIndices = plegada.size() == pagina.size();
        for (qsizetype i = plegada.indexOf(buscado); i >= 0; i = plegada.indexOf(buscado, i + buscado.size())) {
            CoincidenciaManual c;
            c.pagina = p;
            if (mismosIndices) c.caja = Caja(documento, p, int(i), int(buscado.size()));
            coincidencias.push_back(c);
        }
    }
    return coincidencias;
}
