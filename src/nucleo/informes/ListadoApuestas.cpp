/*
 * Builds the on-screen listing of bets and reads saved bet lines back. Both public listings go
 * through one helper that clamps how many rows it shows, numbers them with right-aligned indexes,
 * and prices the full count through CabeceraListado. Each row is formatted by LineaListado.
 * ApuestaDeLinea works the other way, parsing a saved line into numbers and stars.
 */
#include "nucleo/informes/ListadoApuestas.h"

#include <algorithm>

#include "nucleo/informes/FormatoInforme.h"

namespace {

QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

void AnadirDosCifras(QString& texto, uint8_t valor)
{
    // Only the last two digits are written: 7 gives "07" and 123 gives "23".
    texto += QChar(u'0' + valor / 10 % 10);
    texto += QChar(u'0' + valor % 10);
}

}  // namespace

QString CabeceraListado(std::size_t cuenta, double precioApuesta, int idioma, const QLocale& locale)
{
    // The price is the count times precioApuesta, written by ImporteInforme in the given locale.
    return T(idioma, u"Apuestas: ", u"Bets: ") + CuentaInforme(static_cast<int64_t>(cuenta), locale) +
           T(idioma, u"   Precio: ", u"   Price: ") + ImporteInforme(static_cast<double>(cuenta) * precioApuesta, locale) +
           QStringLiteral(" Euros");
}

QString LineaListado(const uint8_t* apuesta, int ancho)
{
    QString linea;
    // 22 is the length of a full line with stars, "03 07 35 39 43 + 02 07".
    linea.reserve(22);
    for (int p = 0; p < 5; ++p) {
        if (p > 0) linea += u' ';
        AnadirDosCifras(linea, apuesta[p]);
    }
    // Stars are written only when the matrix is wide enough and at least one of them is non-zero;
    // both zero marks a bet of numbers only.
    if (ancho >= 7 && (apuesta[5] != 0 || apuesta[6] != 0)) {
        linea += QStringLiteral(" + ");
        AnadirDosCifras(linea, apuesta[5]);
        linea += u' ';
        AnadirDosCifras(linea, apuesta[6]);
    }
    return linea;
}

namespace {

// The first `mostradas` rows of `apuestas`, under a header for `total` bets.
QString Listado(const MatrizBytes& apuestas, std::size_t mostradas, std::size_t total, double precioApuesta, int idioma,
                const QLocale& locale)
{
    // Never lists more rows than asked for, than the matrix holds, or than the header counts.
    mostradas = std::min({mostradas, apuestas.Filas(), total});
    // The index column is as wide as the total's digits: 1234 bets give width 4 ("   1. "). A
    // total of 0 still gives width 1.
    const int anchoNumero = static_cast<int>(QString::number(static_cast<qulonglong>(std::max<std::size_t>(total, 1))).size());
    QString texto = CabeceraListado(total, precioApuesta, idioma, locale) + QStringLiteral("\n\n");
    // After the index, each line holds ". ", at most 22 characters of bet and the line break,
    // which makes 25.
    texto.reserve(texto.size() + static_cast<qsizetype>(mostradas) * (anchoNumero + 25));
    for (std::size_t b = 0; b < mostradas; ++b) {
        texto += QString::number(static_cast<qulonglong>(b + 1)).rightJustified(anchoNumero);
        texto += QStringLiteral(". ");
        texto += LineaListado(apuestas.Fila(b), apuestas.Ancho());
        texto += u'\n';
    }
    // The note appears only when some of the counted bets were not listed.
    if (mostradas < total)
        texto += T(idioma, u"... (%1 apuestas más en el fichero)\n", u"... (%1 more bets in the file)\n")
                     .arg(CuentaInforme(static_cast<int64_t>(total - mostradas), locale));
    return texto;
}

}  // namespace

QString ListadoApuestas(const MatrizBytes& apuestas, std::size_t mostradas, double precioApuesta, int idioma,
                        const QLocale& locale)
{
    return Listado(apuestas, mostradas, apuestas.Filas(), precioApuesta, idioma, locale);
}

QString ListadoApuestasParcial(const MatrizBytes& primeras, std::size_t total, double precioApuesta, int idioma,
                               const QLocale& locale)
{
    // The total is raised to the rows at hand, so the header never counts fewer bets than are
    // listed.
    return Listado(primeras, primeras.Filas(), std::max(total, primeras.Filas()), precioApuesta, idioma, locale);
}

bool ApuestaDeLinea(QByteArrayView linea, uint8_t apuesta[7], int& ancho)
{
    int cifras = 0;
    int valor = 0;
    int n = 0;
    // Digits pair up as they come and every second digit closes a number, so "0102" and "01 02"
    // both give 1 and 2.
    for (const char c : linea) {
        if (c >= '0' && c <= '9') {
            valor = valor * 10 + (c - '0');
            if (++cifras % 2 == 0) {
                // An eighth number rejects the line.
                if (n == 7) return false;
                apuesta[n++] = static_cast<uint8_t>(valor);
                valor = 0;
            }
        } else if (c != ' ' && c != ',' && c != '-' && c != '*' && c != '+' && c != '\r' && c != '\n' && c != '\t') {
            // Any character other than a digit or one of the listed separators rejects the line.
            return false;
        } else if (cifras % 2 != 0) {
            return false;   // a number of one digit is not one of ours
        }
    }
    // Only 5 numbers (no stars) or 7 (with stars) make a bet. With 5, apuesta[5] and apuesta[6]
    // are left untouched.
    if (cifras % 2 != 0 || (n != 5 && n != 7)) return false;
    // Numbers must be 1..50 and stars 1..12, so "00" is rejected.
    for (int p = 0; p < n; ++p)
        if (apuesta[p] < 1 || apuesta[p] > (p < 5 ? 50 : 12)) return false;
    ancho = n;
    return true;
}
