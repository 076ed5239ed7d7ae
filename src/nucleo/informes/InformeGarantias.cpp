/*
 * Turns the guarantee statistics of a calculation into text. MostrarGarantias builds, for each
 * class of best hit from 5 down to 0, a fixed-format percentage, a percentage in the locale for
 * the table, a count and the min-max cells. It then joins the rows that FilaGarantiaVisible allows
 * into two summaries. GenerarInformeGarantias reuses those counts and cells in a column-aligned
 * report padded by AjustarTexto. TextoSorteosDeClase writes the draws whose class code matches as
 * bet lines, with separators picked from the save options' positions, and GuardarSorteosDeClase
 * hands those bytes to the safe save.
 */
#include "nucleo/informes/InformeGarantias.h"

#include <QStringList>

#include <algorithm>

#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/informes/FormatoInforme.h"

namespace {

// Spanish only when idioma is exactly 1; any other value gives the English text.
QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

// Zero-padded to at least two digits, so 7 gives "07"; a value of three digits keeps all three.
QString Dos(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

// CR LF ends the summary's rows and joins the report's lines.
const QString kFinLinea = QStringLiteral("\r\n");

}  // namespace

// Position 0, 5 or anything outside 1..4 shows all six rows. For 1..4 only rows whose best is at
// most the position show, so position 3 hides rows 5 and 4. Row 0 is therefore always shown.
bool FilaGarantiaVisible(int mejor, int posicion)
{
    if (posicion <= 0 || posicion >= 5) return true;
    return mejor <= posicion;
}

QString FormatoPorcentajeGarantia(double porcentaje)
{
    // Width 7, zero-filled on the left: 85.714 gives "085.714" and 100 gives "100.000".
    return QStringLiteral("%1").arg(porcentaje, 7, 'f', 3, QLatin1Char('0'));
}

TextosGarantias MostrarGarantias(const EstadisticaGarantias& estadistica, int64_t sorteos, int k, int posicion,
                                 int idioma, const QLocale& locale)
{
    TextosGarantias t;
    const QString si = T(idioma, u" si ", u" if ");
    const QString de = T(idioma, u" de ", u" of ");
    // Every class gets its labels, count and cells here, visible or not; visibility only filters
    // the summary below.
    for (int b = 5; b >= 0; --b) {
        const ClaseEstadistica& c = estadistica.clases[b];
        const double porcentaje = PorcentajeAcumulado(estadistica, b, sorteos);
        const QString clase = QString::number(b) + si + QString::number(k);
        t.porcentaje[b] = FormatoPorcentajeGarantia(porcentaje) + QStringLiteral("% ") + clase;
        // On screen every row has the same three decimals, in the reader's locale.
        t.porcentajePantalla[b] = locale.toString(porcentaje, 'f', 3) + QStringLiteral(" % ") + clase;
        t.cuenta[b] = CuentaInforme(c.cuenta);
        // Cells are filled only for classes with draws and only for hits up to b, so celda[b][h]
        // with h above b, and every cell of an empty class, stays empty.
        if (c.cuenta > 0)
            for (int h = b; h >= 0; --h)
                t.celda[b][h] = QString::number(c.minimo[h]) + QLatin1Char('-') + QString::number(c.maximo[h]);
    }
    // The summary, visible rows from best 5 down; no line end after best 0. The
    // window's copy writes its percentages as its table does.
    for (int b = 5; b >= 0; --b) {
        // Hidden rows are left out of both summaries, though their labels above exist.
        if (!FilaGarantiaVisible(b, posicion)) continue;
        QString resto;
        // An empty class adds only its percentage label, with no cells after it.
        if (estadistica.clases[b].cuenta > 0) {
            QStringList partes;
            for (int h = b; h >= 0; --h) partes << t.celda[b][h] + de + QString::number(h);
            resto = QStringLiteral("  ") + partes.join(QStringLiteral(", "));
        }
        // Row 0 is always visible and always comes last, so the summary never ends with a line
        // break.
        if (b > 0) resto += kFinLinea;
        t.resumen += t.porcentaje[b] + resto;
        // Both summaries share the cell text; only the percentage part differs.
        t.resumenPantalla += t.porcentajePantalla[b] + resto;
    }
    return t;
}

QString AjustarTexto(const QString& texto, int ancho, const QString& alineacion)
{
    // A text longer than the column is not cut but blanked, so a count wider than its column shows
    // as an empty column.
    if (texto.isEmpty() || texto.size() > ancho) return QString(ancho, QLatin1Char(' '));
    // Only "D" pads on the left; any other value, "I" included, pads on the right.
    return alineacion == QLatin1String("D") ? texto.rightJustified(ancho, QLatin1Char(' '))
                                            : texto.leftJustified(ancho, QLatin1Char(' '));
}

QString FormatearApuestaGarantia(const MatrizBytes& sorteos, std::size_t sorteo, const QString& separadorNumeros,
                                 const QString& separadorEstrellas, int posiciones)
{
    QString linea;
    // The numbers are the draw's first `posiciones` columns, each written as two digits and
    // followed by the separator.
    for (int p = 0; p < posiciones; ++p) linea += Dos(sorteos(sorteo, p)) + separadorNumeros;
    // With an empty separator nothing is dropped and the numbers run together: "0102030405".
    if (!separadorNumeros.isEmpty()) linea.chop(separadorNumeros.size());
    // The stars are always 01 and 02, whatever the draw holds.
    return linea + separadorEstrellas + QStringLiteral("01") + separadorNumeros + QStringLiteral("02");
}

QString SeparadorNumerosDeFormato(int formato)
{
    switch (formato) {
    case FormatoEspacios: return QStringLiteral(" ");
    case FormatoComas: return QStringLiteral(",");
    case FormatoGuiones: return QStringLiteral("-");
    // Any other format gives no separator at all.
    default: return QString();
    }
}

QString SeparadorEstrellasDeLista(int separador)
{
    switch (separador) {
    case SeparadorMas: return QStringLiteral("+");
    case SeparadorGuion: return QStringLiteral("-");
    // Any position except the plus and hyphen ones gives "*".
    default: return QStringLiteral("*");
    }
}

QByteArray TextoSorteosDeClase(const MatrizBytes& sorteos, const std::vector<uint8_t>& clases, uint8_t codigo,
                               int posiciones, int formato, int separador)
{
    const QString numeros = SeparadorNumerosDeFormato(formato);
    const QString estrellas = SeparadorEstrellasDeLista(separador);
    QByteArray texto;
    // Only draws that also have a class code are read; extra rows in either container are ignored.
    const std::size_t filas = std::min(sorteos.Filas(), clases.size());
    for (std::size_t d = 0; d < filas; ++d) {
        if (clases[d] != codigo) continue;
        // Latin-1 is enough because the line holds only digits and the separator characters above.
        texto += FormatearApuestaGarantia(sorteos, d, numeros, estrellas, posiciones).toLatin1();
        texto += "\r\n";
    }
    return texto;
}

bool GuardarSorteosDeClase(const QString& ruta, const MatrizBytes& sorteos, const std::vector<uint8_t>& clases,
                           uint8_t codigo, int posiciones, int formato, int separador, QString* error)
{
    return GuardarFicheroSeguro(ruta, TextoSorteosDeClase(sorteos, clases, codigo, posiciones, formato, separador),
                                error);
}

QString GenerarInformeGarantias(const DatosInformeGarantias& d)
{
    const int idioma = d.idioma;
    // MostrarGarantias gets the default locale here, but the report takes only counts and cells
    // from it; its percentages are rewritten below in the fixed format.
    const TextosGarantias t = MostrarGarantias(d.estadistica, d.sorteos, d.k, d.posicion, idioma);
    static const char16_t* const kSistemasEs[] = {u"SISTEMA TOTAL", u"SISTEMA IMPORTADO", u"SISTEMA CONDICIONADO"};
    static const char16_t* const kSistemasEn[] = {u"FULL SYSTEM", u"IMPORTED SYSTEM", u"CONDITIONED SYSTEM"};
    // Out-of-range system codes are clamped, so -1 reads as the full system and 7 as the
    // conditioned one.
    const int s = std::clamp(d.sistema, 0, 2);

    QStringList l;
    l << T(idioma, u"INFORME DE GARANTÍAS Y PORCENTAJES (sólo números)",
           u"REPORT OF GUARANTEES AND PERCENTAGES (numbers only)");
    l << QString();
    l << T(idioma, u"Sistema : ", u"System : ") + QString::fromUtf16(idioma == 1 ? kSistemasEs[s] : kSistemasEn[s]);
    l << T(idioma, u"Números por sorteo : ", u"Numbers per draw : ") + QString::number(d.k);
    l << T(idioma, u"Sorteos del sistema : ", u"Draws of the system : ") + CuentaInforme(d.sorteos);
    l << T(idioma, u"Apuestas actuales : ", u"Current bets : ") + CuentaInforme(d.apuestas);
    l << QString();

    // Columns: class, draws, cumulative percentage, then hits 5 down to 0.
    constexpr int kClase = 8, kSorteos = 13, kPorcentaje = 10, kCelda = 14;
    const QString de = T(idioma, u"de ", u"of ");
    QString cabecera = AjustarTexto(T(idioma, u"Mejor", u"Best"), kClase, QStringLiteral("I")) +
                       AjustarTexto(T(idioma, u"Sorteos", u"Draws"), kSorteos, QStringLiteral("D")) +
                       AjustarTexto(T(idioma, u"Porcentaje", u"Percentage"), kPorcentaje + 2, QStringLiteral("D"));
    // The header is 8 + 13 + 12 + 6 × 14 = 117 characters wide, and the dashed line below copies
    // that width.
    for (int h = 5; h >= 0; --h) cabecera += AjustarTexto(de + QString::number(h), kCelda, QStringLiteral("D"));
    l << cabecera;
    l << QString(cabecera.size(), QLatin1Char('-'));
    for (int b = 5; b >= 0; --b) {
        if (!FilaGarantiaVisible(b, d.posicion)) continue;
        // The percentage is formatted again instead of taken from t.porcentaje, whose text also
        // carries the class label. "085.714 %" is 9 characters in a 12-wide column.
        QString fila = AjustarTexto(QString::number(b), kClase, QStringLiteral("I")) +
                       AjustarTexto(t.cuenta[b], kSorteos, QStringLiteral("D")) +
                       AjustarTexto(FormatoPorcentajeGarantia(PorcentajeAcumulado(d.estadistica, b, d.sorteos)) +
                                        QStringLiteral(" %"),
                                    kPorcentaje + 2, QStringLiteral("D"));
        // Cells above the row's best are empty, and AjustarTexto turns them into 14 blanks.
        for (int h = 5; h >= 0; --h) fila += AjustarTexto(t.celda[b][h], kCelda, QStringLiteral("D"));
        l << fila;
    }
    l << QString();
    l << T(idioma, u"Mejor: los aciertos más altos que alguna apuesta consigue en el sorteo. Porcentaje: sorteos "
                   u"con ese mejor o más. Celdas: menor-mayor número de apuestas con esos aciertos.",
           u"Best: the highest hits some bet gets in the draw. Percentage: draws with that best or more. "
           u"Cells: lowest-highest number of bets with those hits.");
    // The last line gets no CR LF.
    return l.join(kFinLinea);
}

QString TextoGarantiasDetenidas(int idioma)
{
    return QString::fromUtf16(idioma == 1 ? u"Proceso de cálculo de porcentajes/garantías detenido"
                                          : u"Calculation of guarantees and percentages stopped");
}
