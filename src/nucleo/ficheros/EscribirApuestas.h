#pragma once
// Bets written as text, one bet a line, in the layouts that the save options
// offer (frmOpcionesGuardar). Every layout is read back by ImportarASCII.
//
// Every writer formats a block of lines at a time into one preallocated
// buffer and hands it on (a file, standard output): however many the bets,
// the text beyond them takes a block, never the whole output.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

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

// The shape of one line of a bet: `numeros` two-digit values (5, or 7 when
// the stars are written as plain positions), the numbers joined by
// `separadorNumeros` (0 for none), then, with `estrellas`, the separator
// `separadorEstrellas` and the two stars joined like the numbers; then `fin`.
// Every line of a layout has the same length.
class FormatoLinea {
public:
    // A line of the save options' layout (`formato`, `separador`), with or
    // without the stars, ending in CR LF.
    static FormatoLinea Fichero(int formato, int separador, bool estrellas);
    // `ancho` positions joined by blanks, ending in LF: "01 02 03 04 05 06 07"
    // (the command line's layout).
    static FormatoLinea Espacios(int ancho);

    std::size_t Longitud() const { return longitud_; }
    // Writes the line of `apuesta` at `destino` (Longitud() bytes); returns
    // the position after it. A value is written as its last two digits.
    char* Escribir(const uint8_t* apuesta, char* destino) const;

private:
    int numeros_ = 5;
    char separadorNumeros_ = 0;
    bool estrellas_ = false;
    char separadorEstrellas_ = 0;
    char fin_[2] = {'\n', 0};
    std::size_t longitud_ = 0;
    void Medir();
};

// Hands the text of the first `filas` rows of `apuestas` to `escribir`, a
// block of about `bytesBloque` bytes at a time, from one buffer allocated
// once. `escribir` returns false to stop (a failed write): the function then
// returns false at once. `progreso` hears after every block (hecho = lines
// written, total = `filas`) and may stop the writing as well.
using EscritorBloque = std::function<bool(const char* datos, std::size_t bytes)>;
inline constexpr std::size_t kBytesBloqueApuestas = std::size_t{1} << 20;
bool EscribirApuestasEnBloques(const MatrizBytes& apuestas, std::size_t filas, const FormatoLinea& formato,
                               const EscritorBloque& escribir, const ProgresoCallback& progreso = {},
                               std::size_t bytesBloque = kBytesBloqueApuestas);

// Stars are written when the rows have room for them and some bet has one: a
// set of bets without stars gives lines of numbers only, and a bet without
// stars among bets with stars gets "00" (refused on reading rather than
// silently skipped as a short line).
bool LlevaEstrellas(const MatrizBytes& apuestas);

// One bet as a line without its line end: the five numbers joined by the
// layout's separator, then the star separator and the two stars joined by the
// same separator ("0102030405*0607", "01 02 03 04 05*06 07",
// "01,02,03,04,05+06,07", "01-02-03-04-05-06-07"). A bet without stars (both
// 0) is written as its five numbers only. `apuesta` holds 7 positions.
QByteArray LineaApuesta(const uint8_t* apuesta, int formato, int separador);

// Every row of `apuestas` as lines ending in CR LF. Rows of 5 positions, or
// rows whose stars are all 0, give lines of numbers only (read back without
// stars); otherwise every line carries its two stars. For sets that fit in
// memory as text (a part, a test); a save of any size goes through
// GuardarApuestasASCII, which writes in blocks.
QByteArray TextoApuestas(const MatrizBytes& apuestas, int formato, int separador);

// Writes the bets to `ruta` through the safe save (the old file stays whole
// on failure), in blocks. `progreso` hears after every block (hecho = lines
// written, total = lines to write) and may stop the save: a stopped or failed
// save leaves the old file as it was and returns false. False on failure,
// with the system's description in `error`.
bool GuardarApuestasASCII(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador,
                          QString* error = nullptr, const ProgresoCallback& progreso = {});
