#pragma once
// Bets written as text, one bet a line, in the layouts that the save options
// offer (frmOpcionesGuardar). Every layout is read back by ImportarASCII.

#include <QByteArray>
#include <QString>

#include <cstdint>

#include "motor/MatrizBytes.h"

// Layout of the numbers, the positions of the "Formato" list: two-digit
// numbers separated by nothing, a blank, "," or "-".
enum FormatoNumerosASCII : int { FormatoJunto = 0, FormatoEspacios = 1, FormatoComas = 2, FormatoGuiones = 3 };
// What separates the numbers from the stars, the positions of the
// "Separación Estrellas" list: "*", "+", "-".
enum SeparadorEstrellasASCII : int { SeparadorAsterisco = 0, SeparadorMas = 1, SeparadorGuion = 2 };

inline constexpr int kNumFormatosNumeros = 4;
inline constexpr int kNumSeparadoresEstrellas = 3;

// The texts of the two lists, in list order (the same in both languages).
QString TextoFormatoNumeros(int formato);
QString TextoSeparadorEstrellas(int separador);

// One bet as a line without its line end: the five numbers joined by the
// layout's separator, then the star separator and the two stars joined by the
// same separator ("0102030405*0607", "01 02 03 04 05*06 07",
// "01,02,03,04,05+06,07", "01-02-03-04-05-06-07"). A bet without stars (both
// 0) is written as its five numbers only. `apuesta` holds 7 positions.
QByteArray LineaApuesta(const uint8_t* apuesta, int formato, int separador);

// Every row of `apuestas` as lines ending in CR LF. Rows of 5 positions, or
// rows whose stars are all 0, give lines of numbers only (read back without
// stars); otherwise every line carries its two stars.
QByteArray TextoApuestas(const MatrizBytes& apuestas, int formato, int separador);

// Writes the bets to `ruta` through the safe save (the old file stays whole
// on failure). False on failure, with the system's description in `error`.
bool GuardarApuestasASCII(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador,
                          QString* error = nullptr);
