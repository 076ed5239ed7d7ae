#pragma once
// How counts and prices are written on the windows, in the user's locale
// (QLocale()): counts as whole numbers with the locale's thousands grouping,
// prices with two decimals and grouping followed by " Euros".

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>

#include "nucleo/informes/FormatoInforme.h"

// Every three digits grouped, also in locales (Spanish) where QLocale leaves
// four-digit numbers ungrouped: the windows and the reports write the same.
inline QString FormatoCuenta(double cuenta)
{
    return CuentaInforme(static_cast<int64_t>(std::llround(cuenta)));
}

inline QString FormatoPrecio(double importe)
{
    return ImporteInforme(importe) + QStringLiteral(" Euros");
}

// A count read back from its box, with the same locale; 0 when the text is not a count.
inline int64_t LeerCuenta(const QString& texto)
{
    QString limpio = texto.trimmed();
    limpio.remove(QLocale().groupSeparator());
    bool ok = false;
    const qlonglong valor = QLocale().toLongLong(limpio, &ok);
    return ok && valor > 0 ? valor : 0;
}
