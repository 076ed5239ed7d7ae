#pragma once
// The splitter's distribution of a file's bets into parts: by a number of
// sections, as evenly as possible with the earlier parts taking the remainder
// (10 bets in 3 sections: 4, 3, 3), or by a list of sizes taken in order from
// the start of the file. Parts are consecutive runs of bets in file order.

#include <cstdint>
#include <vector>

// The checks of the two modes; the first that fails.
enum class EstadoFraccion {
    Correcto,
    SinApuestas,              // no bets loaded (message 82)
    TramosNoMayorQueUno,      // sections < 2 (message 75)
    TramosMayorQueApuestas,   // more sections than bets (message 76)
    ListaVacia,               // no size in the list (message 77)
    TamanoNulo,               // a size of 0 in the list (message 23)
    SumaMayorQueApuestas,     // the sizes add up to more than the bets (message 78)
};

struct Fraccion {
    EstadoFraccion estado = EstadoFraccion::Correcto;
    std::vector<int64_t> tamanos;   // the bets of each part, in order
};

// `apuestas` bets in `tramos` parts.
Fraccion FraccionarPorTramos(int64_t apuestas, int64_t tramos);

// `apuestas` bets in parts of the listed sizes. When the sizes add up to less
// than the bets, the bets after the last part are left out of every part.
Fraccion FraccionarPorTamanos(int64_t apuestas, const std::vector<int64_t>& tamanos);
