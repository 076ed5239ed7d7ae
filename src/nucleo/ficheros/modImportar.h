#pragma once
// The one reader of bet text files (ImportarASCII), shared by every window
// that reads bets, and the removal of repeated bets through a presence map
// indexed by rank.
//
// A file holds one bet a line. Its first line decides the layout of the whole
// file: without a space the file is compact ("01020304050607",
// "0102030405*0607", "01,02,03,04,05+06,07", "01-02-03-04-05-06-07": two-digit
// fields once the separators are removed), with a space it is spaced
// ("01 02 03 04 05 06 07", "1 2 13 24 45 * 3 9": pieces between blanks once
// "*", "+" and "-" have become blanks). A line shorter than 14 characters (10
// without stars) is skipped without a word. The first bad bet ends the import.
//
// Nothing here shows a box: the result says which message to show and holds
// its whole text in the language asked for.

#include <QString>

#include <array>
#include <cstdint>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

class QIODevice;

struct OpcionesImportacion {
    bool conEstrellas = true;   // the file carries two stars after the numbers
    int idioma = 1;             // language of the texts (1 Spanish, else English)
    // Called every 8000 bets read (hecho = bets read so far); returning false
    // abandons the import (no bets, no message).
    ProgresoCallback progreso;
};

// Why a bet was refused.
enum class MotivoRechazo : char {
    Ninguno = 0,
    NumeroFueraDeIntervalo = 'A',   // a number outside 1..50
    NumerosDesordenados = 'B',      // a number not greater than the one before
    EstrellaFueraDeIntervalo = 'C', // a star outside 1..12
    MenosDeCincoNumeros = 'D',      // spaced line with fewer than 5 pieces
    MenosDeSieteNumeros = 'E',      // spaced line with fewer than 7 pieces (with stars)
};

struct ResultadoImportacion {
    // Bets read: 0 when the import failed or found nothing.
    int32_t apuestas = 0;
    // One row of 7 per bet: numbers ascending in 0..4, the stars as read in
    // 5 and 6 (0 and 0 without stars).
    MatrizBytes tabla{7};
    // How many bets hold each number [1..50] and each star [1..12] (slot 0
    // unused); all zero when the import failed.
    std::array<int32_t, 51> FrecuenciaNumeros{};
    std::array<int32_t, 13> FrecuenciaEstrellas{};
    // The layout the first line chose.
    bool FormatoCompacto = false;

    // The message to show: 0 none; 1 the import failed (critical icon); 3 the
    // file holds more bets than can be imported and the first 2,118,760 were
    // kept (exclamation); 6 no bet was found (exclamation).
    int mensaje = 0;
    QString texto;   // the whole text of that message

    // Set when a bet was refused: the reason and the bet's number (from 1).
    MotivoRechazo motivo = MotivoRechazo::Ninguno;
    int32_t apuestaRechazada = 0;
    // The progress callback abandoned the import.
    bool detenido = false;
};

// Reads the bets of `dispositivo`, open for reading, from its current
// position to its end.
ResultadoImportacion ImportarASCII(QIODevice& dispositivo, const OpcionesImportacion& opciones);
// Same for a file; a file that cannot be opened or read gives message 1 with
// the system's description of the failure.
ResultadoImportacion ImportarASCII(const QString& ruta, const OpcionesImportacion& opciones);

// The text of a refusal reason (without the bet number and its ")").
QString TextoMotivo(MotivoRechazo motivo, int idioma);

// --- Repeated bets ------------------------------------------------------

enum class OrdenSinRepetidas {
    Rango,     // ascending rank of the five numbers (stars dropped)
    Fichero,   // the first occurrence of each bet, in the order read (its stars kept)
};

struct ApuestasSinRepetidas {
    MatrizBytes numeros{5};       // the five numbers of every kept bet
    MatrizBytes conEstrellas{7};  // the same with positions 5 and 6 (stars)
    int32_t unicas = 0;
    int32_t repetidas = 0;        // bets whose five numbers were already present
};

// Removes the repeated bets of `tabla` (rows of 5 or 7 positions, numbers
// ascending 1..50) with a presence map of one byte per rank: two bets with the
// same five numbers are one bet, whatever their stars. In rank order the
// stars of `conEstrellas` are 0. `progreso` is called every 10000 bets.
ApuestasSinRepetidas QuitarRepetidas(const MatrizBytes& tabla, OrdenSinRepetidas orden,
                                     const ProgresoCallback& progreso = {});

// "AVISO: El sistema importado tiene apuestas repetidas y estas han sido
// eliminadas" CR LF "TOTAL apuestas repetidas: " r, or the English text.
QString TextoAvisoRepetidas(int32_t repetidas, int idioma);

// The question of the main window when an imported file holds more than two
// different stars (n of them).
QString TextoPreguntaEstrellas(int estrellas, int idioma);
