#pragma once
// How counts and prices are written on the windows, in the user's locale
// (QLocale()): counts as whole numbers with the locale's thousands grouping,
// prices with two decimals and grouping followed by " Euros".

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>

inline QString FormatoCuenta(double cuenta)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qlonglong>(std::llround(cuenta)));
}

inline QString FormatoPrecio(double importe)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(importe, 'f', 2) + QStringLiteral(" Euros");
}

// A count read back from its box, with the same locale; 0 when the text is not a count.
inline int64_t LeerCuenta(const QString& texto)
{
    bool ok = false;
    const qlonglong valor = QLocale().toLongLong(texto.trimmed(), &ok);
    return ok && valor > 0 ? valor : 0;
}
