#pragma once
// The texts of the frequency analysis: the value of each number or star as
// the window shows it (a count, or a percentage of the bets), the report
// TORVESA_ANALISIS.txt built from those values, and the list of the 66 star
// pairs.

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

#include "motor/comprobacion/analisis.h"

inline constexpr auto kNombreInformeAnalisis = "TORVESA_ANALISIS.txt";

// The shown value of a counter: empty for 0; the count itself; or, as a
// percentage, counter * 100 / total rounded to 2 decimals (no trailing zeros,
// the locale's decimal mark) followed by " %", as "100 %" or "33.33 %".
QString TextoValorAnalisis(double contador, int64_t total, bool porcentaje, const QLocale& locale = QLocale());

// The same value as the window shows it: the percentages always with two
// decimals in `locale`'s form ("38,30 %", "100,00 %"), so that a column reads
// evenly; counts and empty values as above. The report keeps TextoValorAnalisis.
QString TextoValorPantalla(double contador, int64_t total, bool porcentaje, const QLocale& locale = QLocale());

// The report from the shown values (number n at n-1, star s at s-1), every
// line ended by CR LF:
//   "TORVESA ANALISIS:" / "ANALYSIS TORVESA:", a blank line, "NUMEROS:" / "NUMBERS:", a blank line;
//   nine lines, line r holding r, r+9, ..., up to 50: "n value" padded to 10 characters of value,
//   "n --" and 8 blanks for an empty value;
//   two blank lines, "ESTRELLAS:" / "STARS:", a blank line;
//   four lines, line r holding the stars r, r+4, r+8 as " s value" (or " s --") the same way.
QString TextoInformeAnalisis(const std::array<QString, 50>& numeros, const std::array<QString, 12>& estrellas,
                             int idioma);

// The 66 pairs, most frequent first (pairs of the same count in their order
// (1,2), (1,3), ..., (11,12)), one per line " 1. 01 - 02: 0", joined by CR LF.
QString TextoParesEstrellas(const std::array<int32_t, kNumParesEstrellas>& cuentas);
