#pragma once
// How the filter settings are written as text, the same on the dialogs and in
// the summary report: a set of flags as the selected values in ascending
// order joined by commas ("0,2,3", empty when none), and a set of figures as
// their captions ("5-0,3-2").

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <cstdint>

// Captions of the seven figures of a split of five numbers, figure 1..7 at 1..7.
inline constexpr std::array<const char*, 8> kCaptionFiguras = {"",      "5-0",   "4-1",     "3-2",
                                                                "3-1-1", "2-2-1", "2-1-1-1", "1-1-1-1-1"};

// The indices desde..N-1 whose flag is not 0, joined by `separador`.
template <std::size_t N>
QString ListaMarcados(const std::array<uint8_t, N>& flags, int desde = 0, const QString& separador = QStringLiteral(","))
{
    QStringList partes;
    for (std::size_t i = static_cast<std::size_t>(desde); i < N; ++i)
        if (flags[i] != 0) partes << QString::number(i);
    return partes.join(separador);
}

// The captions of the accepted figures 1..7, joined by commas.
inline QString ListaFiguras(const std::array<uint8_t, 8>& figuras)
{
    QStringList partes;
    for (std::size_t f = 1; f < figuras.size(); ++f)
        if (figuras[f] != 0) partes << QString::fromLatin1(kCaptionFiguras[f]);
    return partes.join(u',');
}
