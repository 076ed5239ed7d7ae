/*
 * Counts, over the first rows of a byte matrix of bets, how often each number and star appears and
 * how many bets hold each unordered pair of stars. ParDeOrden and OrdenPar convert between a pair
 * and its position 0..65 in one shared order.
 */
#include "motor/comprobacion/analisis.h"

#include <algorithm>
#include <utility>

FrecuenciasAnalisis ContarFrecuencias(const MatrizBytes& apuestas, std::size_t filas)
{
    FrecuenciasAnalisis f;
    filas = std::min(filas, apuestas.Filas());
    const bool conEstrellas = apuestas.Ancho() >= 7;
    for (std::size_t b = 0; b < filas; ++b) {
        const uint8_t* a = apuestas.Fila(b);
        for (int p = 0; p < 5; ++p)
            if (a[p] >= 1 && a[p] <= 50) ++f.FrecuenciaAnalisisNumeros[a[p]];
        if (conEstrellas)
            for (int p = 5; p < 7; ++p)
                if (a[p] >= 1 && a[p] <= 12) f.FrecuenciaAnalisisEstrellas[a[p]] += 1.0;
    }
    return f;
}

ParEstrellasAnalisis ParDeOrden(int orden)
{
    for (int a = 1; a <= 11; ++a) {
        const int enFila = 12 - a;   // pairs (a, a+1) .. (a, 12)
        // For orden 11, the 11 pairs of star 1 are passed, leaving 0 for a = 2, which gives (2,3);
        // an orden beyond 65 falls through to {0,0}.
        if (orden < enFila) return {static_cast<uint8_t>(a), static_cast<uint8_t>(a + 1 + orden)};
        orden -= enFila;
    }
    return {};
}

int OrdenPar(int a, int b)
{
    // The swap sends both orders to one slot; for (2,3) the formula gives 12 - 1 + 0 = 11.
    if (a > b) std::swap(a, b);
    // Pairs before those starting with a: sum of (12 - k) for k = 1 .. a-1.
    return (a - 1) * 12 - (a - 1) * a / 2 + (b - a - 1);
}

std::array<int32_t, kNumParesEstrellas> ContarParesEstrellas(const MatrizBytes& apuestas, std::size_t filas)
{
    std::array<int32_t, kNumParesEstrellas> cuentas{};
    if (apuestas.Ancho() < 7) return cuentas;
    filas = std::min(filas, apuestas.Filas());
    for (std::size_t b = 0; b < filas; ++b) {
        const uint8_t e1 = apuestas(b, 5), e2 = apuestas(b, 6);
        // Equal stars are skipped because OrdenPar needs two distinct values.
        if (e1 < 1 || e1 > 12 || e2 < 1 || e2 > 12 || e1 == e2) continue;
        ++cuentas[static_cast<std::size_t>(OrdenPar(e1, e2))];
    }
    return cuentas;
}
