#pragma once
// The frequency analysis of the final bets: how many bets hold each number
// 1..50 and each star 1..12, and how many hold each of the 66 pairs of stars.

#include <array>
#include <cstddef>
#include <cstdint>

#include "motor/MatrizBytes.h"

struct FrecuenciasAnalisis {
    std::array<int32_t, 51> FrecuenciaAnalisisNumeros{};    // [1..50], 0 unused
    std::array<double, 13> FrecuenciaAnalisisEstrellas{};   // [1..12], 0 unused
};

// Counts the numbers and stars of the first `filas` bets (rows of 7, or of 5
// without stars). A value outside 1..50 (numbers) or 1..12 (stars) is not
// counted, so the 0 stars of bets without stars leave the star table empty.
FrecuenciasAnalisis ContarFrecuencias(const MatrizBytes& apuestas, std::size_t filas);

inline constexpr int kNumParesEstrellas = 66;   // C(12, 2)

// Pair p (0..65) in the order (1,2), (1,3), ..., (1,12), (2,3), ..., (11,12).
struct ParEstrellasAnalisis {
    uint8_t primera = 0;
    uint8_t segunda = 0;
};
ParEstrellasAnalisis ParDeOrden(int orden);
// Position (0..65) of the pair of two distinct stars 1..12 in either order.
int OrdenPar(int a, int b);

// How many of the first `filas` bets hold each pair (by OrdenPar). A bet
// counts for its pair of stars, in whichever order it holds them; a bet
// without two distinct stars 1..12 counts for none.
std::array<int32_t, kNumParesEstrellas> ContarParesEstrellas(const MatrizBytes& apuestas, std::size_t filas);
