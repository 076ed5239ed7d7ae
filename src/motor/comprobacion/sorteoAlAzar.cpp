/*
 * Draws one random set of five numbers that keeps the caller's fixed numbers, and two stars, each
 * by partly shuffling an ascending list with the given generator and sorting the result.
 */
#include "motor/comprobacion/sorteoAlAzar.h"

#include <algorithm>
#include <utility>

std::array<uint8_t, 5> SortearNumeros(const std::vector<uint8_t>& fijos, Aleatorio& aleatorio)
{
    std::array<bool, 51> esFijo{};
    std::vector<uint8_t> fijados;
    for (uint8_t f : fijos) {
        // A value outside 1..50, a repeat or a sixth fixed number is skipped, so at most 5 numbers
        // are kept.
        if (f < 1 || f > 50 || esFijo[f] || fijados.size() == 5) continue;
        esFijo[f] = true;
        fijados.push_back(f);
    }
    std::vector<uint8_t> lista;
    lista.reserve(50);
    for (uint8_t n = 1; n <= 50; ++n)
        if (!esFijo[n]) lista.push_back(n);
    const int64_t i = static_cast<int64_t>(lista.size());
    // libres is the count of numbers still to draw, 5 minus the kept fixed ones. For example, with
    // 2 fixed numbers i = 48 and libres = 3, so positions 0..2 are swapped with random entries.
    const int64_t libres = i - 45;
    for (int64_t c = 0; c < libres; ++c)
        std::swap(lista[static_cast<std::size_t>(c)], lista[static_cast<std::size_t>(aleatorio.Entero(i))]);
    std::array<uint8_t, 5> sorteo{};
    std::copy(lista.begin(), lista.begin() + libres, sorteo.begin());
    std::copy(fijados.begin(), fijados.end(), sorteo.begin() + libres);
    std::sort(sorteo.begin(), sorteo.end());
    return sorteo;
}

std::array<uint8_t, 2> SortearEstrellas(Aleatorio& aleatorio)
{
    std::array<uint8_t, 12> lista{};
    for (int s = 0; s < 12; ++s) lista[static_cast<std::size_t>(s)] = static_cast<uint8_t>(s + 1);
    // Two swaps over the 12 distinct values give the two stars; they are never equal.
    for (int c = 0; c < 2; ++c) std::swap(lista[static_cast<std::size_t>(c)], lista[static_cast<std::size_t>(aleatorio.Entero(12))]);
    std::array<uint8_t, 2> estrellas{lista[0], lista[1]};
    std::sort(estrellas.begin(), estrellas.end());
    return estrellas;
}
