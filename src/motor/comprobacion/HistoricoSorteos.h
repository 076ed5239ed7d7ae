#pragma once
// The history of past draws and what it says about a set of bets: how many
// (bet, draw) pairs fall in each of the scrutiny's 18 result classes over a
// range of draws, the best class of every draw, the draws in which some bet
// reached one of the six highest classes, and the statistics of the numbers
// and stars themselves (frequencies, draws since each last came out, pairs).
//
// The counting never compares a bet with a draw, and reads the bets where
// they are (no copy, no index of them). The bets are grouped by their stars;
// for each group a table indexed by subset rank holds, for every
// set of 1 to 4 numbers, how many bets of the group contain it. For a draw,
// the sum over its k-subsets of the table gives S_k = sum over the bets of
// C(h, k) (h the numbers hit), and the exact number of bets with h hits
// follows by the binomial inversion N_h = sum_{k>=h} (-1)^(k-h) C(k, h) S_k.
// The cost per draw is a few dozen look-ups per star group, whatever the
// number of bets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "motor/comprobacion/escrutinio.h"
#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

// One past draw: its date as yyyymmdd (20040213), its five numbers ascending
// and its two stars ascending.
struct SorteoHistorico {
    int32_t fecha = 0;
    std::array<uint8_t, 5> numeros{};
    std::array<uint8_t, 2> estrellas{};

    bool operator==(const SorteoHistorico&) const = default;
};

// --- The result classes ------------------------------------------------------
//
// The 18 classes of a bet against a draw are the scrutiny's (escrutinio.h), in
// its fixed order (5+2 first, 0+0 last); the first 13 are the classes that win
// a prize, the first six the highest.
inline constexpr int kClasesPremio = kNumCategoriasPremio;
inline constexpr int kClasesConPremio = kCategoriasSobreSeparador;
inline constexpr int kClasesMayores = 6;

using ClaseAciertos = CategoriaPremio;
inline constexpr const std::array<CategoriaPremio, kNumCategoriasPremio>& kOrdenClases = kCategoriasPremio;

// The position (0..17) of the class of `numeros` hits (0..5) and `estrellas` hits (0..2).
int ClaseDeAciertos(int numeros, int estrellas);

// Hits of one bet (7 positions: numbers 0..4, stars 5..6) against a draw,
// exactly as the scrutiny counts them: a position counts when its value
// equals one of the draw's values of the same kind.
int NumerosAcertados(const uint8_t* apuesta, const SorteoHistorico& sorteo);
int EstrellasAcertadas(const uint8_t* apuesta, const SorteoHistorico& sorteo);

// --- Checking bets over a range of draws -----------------------------------------

// A bet that reached one of the six highest classes in a draw.
struct AciertoMayor {
    int32_t apuesta = 0;   // row of the bet (from 0)
    uint8_t clase = 0;     // class position 0..5
};

// A draw in which some bet reached one of the six highest classes.
struct SorteoDestacado {
    int32_t sorteo = 0;                 // position of the draw in the history (from 0)
    uint8_t mejorClase = 0;             // its best class (0..5)
    int64_t apuestasMayores = 0;        // how many bets reached one of the six classes
    std::vector<AciertoMayor> apuestas; // the first of them (best class first, then by row)
};

struct OpcionesComprobacionHistorico {
    // Bets listed per highlighted draw (the count is always whole).
    int maximoApuestasListadas = 20;
    ProgresoCallback progreso;   // called after each star group and stretch of rows; false stops
    // Rows put in order of star group at a time while counting (the memory
    // beyond the bets: 5 bytes a row of it). Tests make it small.
    std::size_t filasPorTramo = std::size_t{1} << 20;
};

struct ResultadoComprobacionHistorico {
    // (bet, draw) pairs in each class, over the range.
    std::array<int64_t, kClasesPremio> clases{};
    // Per draw of the range (index 0 = the range's first draw): the bets in
    // each class, and the best class reached (0..17).
    std::vector<std::array<int64_t, kClasesPremio>> porSorteo;
    std::vector<uint8_t> mejorClase;
    // The draws in which some bet reached one of the six highest classes, in
    // the history's order.
    std::vector<SorteoDestacado> destacados;
    int32_t sorteos = 0;   // draws in the range
    int64_t apuestas = 0;  // bets checked
    bool valido = true;    // false: a row was not five ascending numbers 1..50 with stars 0..12
    bool detenido = false; // the progress callback asked to stop (nothing else is filled)
};

// Checks the first `filas` rows of `apuestas` (rows of 7: five ascending
// numbers 1..50, stars 0..12, 0 for none) against the draws desde..hasta
// (positions in `sorteos`, inclusive; an empty range when hasta < desde).
ResultadoComprobacionHistorico ComprobarHistorico(const MatrizBytes& apuestas, std::size_t filas,
                                                  const std::vector<SorteoHistorico>& sorteos, std::size_t desde,
                                                  std::size_t hasta,
                                                  const OpcionesComprobacionHistorico& opciones = {});

// --- Statistics of the draws --------------------------------------------------------

struct EstadisticaSorteos {
    int32_t sorteos = 0;                        // draws in the range
    std::array<int32_t, 51> frecuenciaNumeros{};   // [1..50]
    std::array<int32_t, 13> frecuenciaEstrellas{}; // [1..12]
    // Draws of the range after the last one holding the number or star; the
    // whole range when it never came out in it.
    std::array<int32_t, 51> ausenciaNumeros{};
    std::array<int32_t, 13> ausenciaEstrellas{};
    // Draws holding both a and b (a < b): parejasNumeros[a * 51 + b],
    // parejasEstrellas[a * 13 + b]; the other slots are 0.
    std::vector<int32_t> parejasNumeros = std::vector<int32_t>(51 * 51, 0);
    std::vector<int32_t> parejasEstrellas = std::vector<int32_t>(13 * 13, 0);

    int32_t ParejaNumeros(int a, int b) const;
    int32_t ParejaEstrellas(int a, int b) const;
};

EstadisticaSorteos CalcularEstadistica(const std::vector<SorteoHistorico>& sorteos, std::size_t desde, std::size_t hasta);

// The `cuantos` numbers that came out most (mas = true) or least often over
// the statistics' range, ties broken by the smaller number; ascending.
std::vector<int> NumerosPorFrecuencia(const EstadisticaSorteos& estadistica, int cuantos, bool mas);

// The frequencies of the numbers scaled to the valuations filter's 1..100:
// value = frequency x 100 / the highest frequency, rounded, at least 1 (every
// number gets a value; all 1 when nothing came out). Slot 0 unused.
std::array<int, 51> ValoracionesPorFrecuencia(const EstadisticaSorteos& estadistica);
