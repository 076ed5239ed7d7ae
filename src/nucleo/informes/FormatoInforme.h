#pragma once
// Counts and amounts as the reports write them: "#,#,0" (every three digits
// grouped with the locale's group separator, 0 as "0") and "#,##0.00" (the
// same grouping, the locale's decimal mark and two decimals). The grouping is
// made here rather than by QLocale::toString, which leaves four-digit numbers
// ungrouped in locales such as Spanish ("1000" where the reports need "1.000").

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>

inline QString AgruparDigitos(const QString& digitos, const QLocale& locale)
{
    QString resultado;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) resultado += locale.groupSeparator();
        resultado += digitos[i];
    }
    return resultado;
}

inline QString CuentaInforme(int64_t valor, const QLocale& locale = QLocale())
{
    const QString digitos = QString::number(valor < 0 ? -static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor));
    return (valor < 0 ? locale.negativeSign() : QString()) + AgruparDigitos(digitos, locale);
}

inline QString ImporteInforme(double valor, const QLocale& locale = QLocale())
{
    const double redondeado = std::round(std::fabs(valor) * 100.0);
    const QString centimos = QString::number(redondeado, 'f', 0).rightJustified(3, u'0');
    const QString entero = centimos.left(centimos.size() - 2);
    const bool negativo = valor < 0 && redondeado != 0;
    return (negativo ? locale.negativeSign() : QString()) + AgruparDigitos(entero, locale) + locale.decimalPoint() +
           centimos.right(2);
}
