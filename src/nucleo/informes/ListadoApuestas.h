#pragma once
// The final bets as a player reads them on screen: a header line with how
// many bets there are and what they cost, then one numbered line per bet with
// its numbers and stars spaced ("  1. 03 07 35 39 43 + 02 07"). Files keep
// the layout of the save options (EscribirApuestas.h); this is for reading.

#include <QLocale>
#include <QString>

#include <cstddef>

#include "motor/MatrizBytes.h"

// The header: "Apuestas: 38   Precio: 95,00 Euros" / "Tickets: 38   Price: 95.00 Euros",
// the count and the price of `cuenta` bets at `precioApuesta` each, in `locale`'s format.
QString CabeceraListado(std::size_t cuenta, double precioApuesta, int idioma, const QLocale& locale = QLocale());

// One bet of 5 or 7 positions: "03 07 35 39 43 + 02 07" (numbers only when it has no stars).
QString LineaListado(const uint8_t* apuesta, int ancho);

// The header, then the first `mostradas` bets numbered from 1 (the numbers right-aligned to
// the width of the whole count), each line ended by "\n"; when `mostradas` is below the
// number of bets, a last line says how many more there are.
QString ListadoApuestas(const MatrizBytes& apuestas, std::size_t mostradas, double precioApuesta, int idioma,
                        const QLocale& locale = QLocale());
