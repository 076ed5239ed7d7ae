#pragma once
// The final bets as a player reads them on screen: a header line with how
// many bets there are and what they cost, then one numbered line per bet with
// its numbers and stars spaced ("  1. 03 07 35 39 43 + 02 07"). Files keep
// the layout of the save options (EscribirApuestas.h); this is for reading.

#include <QByteArrayView>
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

// The same listing when only the first bets are at hand: every row of `primeras`,
// under a header that counts and prices `total` bets (the file holds them all).
QString ListadoApuestasParcial(const MatrizBytes& primeras, std::size_t total, double precioApuesta, int idioma,
                               const QLocale& locale = QLocale());

// A line of a bet file written in one of the save layouts ("0102030405*0607",
// "01 02 03 04 05+06 07", ...) back into a bet: its two-digit numbers, 5 of them
// (numbers only) or 7 (with stars); `ancho` says which. False for any other line.
bool ApuestaDeLinea(QByteArrayView linea, uint8_t apuesta[7], int& ancho);
