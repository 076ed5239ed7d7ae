/*
 * Turns analysis counters into the texts shown in the window and written to the report. It also
 * lays out the report and the ranking of star pairs. TextoValorPantalla shares the empty and count
 * cases with TextoValorAnalisis and formats only percentages its own way.
 */
#include "nucleo/informes/InformeAnalisis.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>

QString TextoValorAnalisis(double contador, int64_t total, bool porcentaje, const QLocale& locale)
{
    if (contador == 0) return {};
    // Counts are rounded to the nearest whole number before printing.
    if (!porcentaje) return QString::number(static_cast<int64_t>(std::llround(contador)));
    // The percentage is rounded to hundredths: 1 of 3 gives 33.33, and a total of 0 gives 0, which
    // is shown as "0 %".
    const double valor = total > 0 ? std::round(contador * 100.0 / static_cast<double>(total) * 100.0) / 100.0 : 0.0;
    QString texto = QString::number(valor, 'f', 2);
    while (texto.endsWith(u'0')) texto.chop(1);
    // Once the zeros are trimmed, "100.00" reads "100." here and loses its point, while "50.50"
    // stays "50.5".
    if (texto.endsWith(u'.')) texto.chop(1);
    // The point is swapped after trimming because QString::number always writes '.'.
    texto.replace(u'.', locale.decimalPoint());
    return texto + QStringLiteral(" %");
}

QString TextoValorPantalla(double contador, int64_t total, bool porcentaje, const QLocale& locale)
{
    if (contador == 0 || !porcentaje) return TextoValorAnalisis(contador, total, porcentaje, locale);
    const double valor = total > 0 ? std::round(contador * 100.0 / static_cast<double>(total) * 100.0) / 100.0 : 0.0;
    return locale.toString(valor, 'f', 2) + QStringLiteral(" %");
}

namespace {

QString Entrada(const QString& prefijo, const QString& valor)
{
    // Both branches fill the same width: " --" plus 8 blanks matches a blank plus a value padded
    // to 10. Longer values are not cut.
    if (valor.isEmpty()) return prefijo + QStringLiteral(" --") + QString(8, u' ');
    return prefijo + u' ' + valor + QString(std::max<qsizetype>(0, 10 - valor.size()), u' ');
}

}  // namespace

QString TextoInformeAnalisis(const std::array<QString, 50>& numeros, const std::array<QString, 12>& estrellas,
                             int idioma)
{
    const bool es = idioma == 1;
    const QString crlf = QStringLiteral("\r\n");
    QString t = (es ? QStringLiteral("TORVESA ANALISIS:") : QStringLiteral("ANALYSIS TORVESA:")) + crlf + crlf;
    t += (es ? QStringLiteral("NUMEROS:") : QStringLiteral("NUMBERS:")) + crlf + crlf;
    for (int r = 1; r <= 9; ++r) {
        for (int n = r; n <= 50; n += 9) t += Entrada(QString::number(n), numeros[static_cast<std::size_t>(n - 1)]);
        t += crlf;
    }
    t += crlf + crlf + (es ? QStringLiteral("ESTRELLAS:") : QStringLiteral("STARS:")) + crlf + crlf;
    for (int r = 1; r <= 4; ++r) {
        for (int s = r; s <= 12; s += 4)
            t += Entrada(u' ' + QString::number(s), estrellas[static_cast<std::size_t>(s - 1)]);
        t += crlf;
    }
    return t;
}

QString TextoParesEstrellas(const std::array<int32_t, kNumParesEstrellas>& cuentas)
{
    std::array<int, kNumParesEstrellas> orden{};
    std::iota(orden.begin(), orden.end(), 0);
    // stable_sort keeps pairs with equal counts in their index order.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return cuentas[a] > cuentas[b]; });
    QStringList lineas;
    for (int i = 0; i < kNumParesEstrellas; ++i) {
        const auto par = ParDeOrden(orden[static_cast<std::size_t>(i)]);
        // The rank is right-aligned in two places, and both stars are zero-padded to two digits.
        lineas << QStringLiteral("%1. %2 - %3: %4")
                      .arg(i + 1, 2)
                      .arg(static_cast<int>(par.primera), 2, 10, QLatin1Char('0'))
                      .arg(static_cast<int>(par.segunda), 2, 10, QLatin1Char('0'))
                      .arg(cuentas[static_cast<std::size_t>(orden[static_cast<std::size_t>(i)])]);
    }
    return lineas.join(QStringLiteral("\r\n"));
}
