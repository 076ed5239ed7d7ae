#pragma once
// The scrutiny of bets against a draw.
//
// A bet against a draw falls in one result class (CategoriaPremio): how many
// of its five numbers are drawn numbers (0..5) and how many of its two stars
// are drawn stars (0..2). The 18 classes have one fixed order, the order of
// the prize summary: 5+2 first and 0+0 last, the first 13 listed above the
// summary's separator line and the last 5 below it. Everything that counts
// bets per class (the scrutiny, the guarantees, the draw history) indexes its
// counters by OrdenCategoria() so the counters read in that order.
//
// Bets are rows of 7 bytes (numbers in positions 0..4, stars in 5 and 6) or
// of 5 bytes (numbers only). A draw is the 7 bytes of CombinacionGanadora:
// numbers in 0..4, stars in 5 and 6, 0 where nothing is marked. A value of 0
// (an unmarked place of the draw, a bet without stars) never hits: a starless
// bet against a draw with no stars has 0 stars hit, not 2.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

// One result class: numbers hit (0..5) and stars hit (0..2).
struct CategoriaPremio {
    uint8_t numeros = 0;
    uint8_t estrellas = 0;
    constexpr bool operator==(const CategoriaPremio&) const = default;
};

inline constexpr int kNumCategoriasPremio = 18;
// Classes listed above the summary's separator line (5+2 down to 2+0).
inline constexpr int kCategoriasSobreSeparador = 13;

// The 18 classes in their fixed order (position 0 is 5+2, position 17 is 0+0).
inline constexpr std::array<CategoriaPremio, kNumCategoriasPremio> kCategoriasPremio{{
    {5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2}, {4, 0}, {2, 2}, {3, 1},
    {3, 0}, {1, 2}, {2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0},
}};

namespace detalle {
constexpr std::array<std::array<uint8_t, 3>, 6> ConstruirOrdenCategorias()
{
    std::array<std::array<uint8_t, 3>, 6> orden{};
    for (int i = 0; i < kNumCategoriasPremio; ++i)
        orden[kCategoriasPremio[i].numeros][kCategoriasPremio[i].estrellas] = static_cast<uint8_t>(i);
    return orden;
}
inline constexpr std::array<std::array<uint8_t, 3>, 6> kOrdenCategorias = ConstruirOrdenCategorias();
}  // namespace detalle

// Position (0..17) in kCategoriasPremio of the class (numeros 0..5, estrellas 0..2).
constexpr int OrdenCategoria(int numeros, int estrellas)
{
    return detalle::kOrdenCategorias[static_cast<std::size_t>(numeros)][static_cast<std::size_t>(estrellas)];
}

// A draw: numbers in 0..4, stars in 5 and 6 (as CombinacionGanadora), 0 where unmarked.
using Sorteo = std::array<uint8_t, 7>;

// True when the draw holds 5 distinct numbers 1..50 and 2 distinct stars 1..12.
bool SorteoCompleto(const Sorteo& sorteo);
// True when the draw holds nothing at all (every place 0).
bool SorteoVacio(const Sorteo& sorteo);

// The hits of one bet.
struct AciertosApuesta {
    uint8_t numeros = 0;
    uint8_t estrellas = 0;
};

// Hits of one bet of `ancho` positions (7, or 5 for a bet without stars):
// how many of its numbers equal one of the drawn numbers, how many of its
// stars equal one of the drawn stars. A 0 hits nothing.
AciertosApuesta ContarAciertos(const uint8_t* apuesta, int ancho, const Sorteo& sorteo);

// Bets per class, in the order of kCategoriasPremio.
using ContadoresCategorias = std::array<int64_t, kNumCategoriasPremio>;

struct ResultadoEscrutinio {
    ContadoresCategorias categorias{};
    // Hits of every bet, from the first bet checked (index 0).
    std::vector<uint8_t> AciertosNumeros;
    std::vector<uint8_t> AciertosEstrellas;
};

// Checks the first `filas` bets of `apuestas` (rows of 7, or of 5 without
// stars) against `sorteo`: the hits of every bet and the count of every
// class. `progreso` is called every 8000 bets (hecho = bets checked, total =
// filas); when it answers false the scrutiny stops and returns false (the
// result then holds what was checked so far). One pass, no allocation beyond
// the two hit vectors.
bool EscrutarApuestas(const MatrizBytes& apuestas, std::size_t filas, const Sorteo& sorteo,
                      ResultadoEscrutinio& resultado, const ProgresoCallback& progreso = {});

// The class counts only (no hits per bet), for callers that need nothing else.
ContadoresCategorias ContarCategorias(const MatrizBytes& apuestas, std::size_t filas, const Sorteo& sorteo);

// Number of tickets of five bets that `apuestas` bets fill: ceil(apuestas / 5).
constexpr int64_t NumeroBoletos(int64_t apuestas) { return apuestas <= 0 ? 0 : (apuestas + 4) / 5; }
