#pragma once
// Combination index: the lexicographic rank 1..2118760 of a 5-number set
// among all 5-subsets of 1..50, binomials, development and sorting.

#include <array>
#include <cstdint>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

inline constexpr int32_t kTotalCombinaciones = 2118760;   // C(50, 5)
inline constexpr int kMaxNumero = 50;
inline constexpr int kMaxEstrella = 12;

// C(m, k) for m = 0..50, k = 0..5 as 32-bit integers (0 when m < k) and k!.
struct TablasCombinatorias {
    std::array<std::array<int32_t, 6>, 51> c{};
    std::array<uint8_t, 6> factoriales{};
};

// The tables, built at compile time; idempotent and free to call.
const TablasCombinatorias& IniciarTablaCombinatoria();

namespace detalle {
constexpr TablasCombinatorias ConstruirTablas()
{
    TablasCombinatorias t{};
    t.factoriales = {1, 1, 2, 6, 24, 120};
    for (int m = 0; m <= 50; ++m) {
        t.c[m][0] = 1;
        for (int k = 1; k <= 5; ++k) {
            int32_t p = 1;
            for (int f = 0; f < k; ++f) p *= (m - f) > 0 ? (m - f) : 0;
            t.c[m][k] = p / t.factoriales[k];
        }
    }
    return t;
}
inline constexpr TablasCombinatorias kTablas = ConstruirTablas();
}  // namespace detalle

// C(n, k) as a double; 1 when k = 0, 0 when k > n >= 0.
double NumeroCombinaciones(int n, int k);

// Rank 1..2118760 of an ascending set of five values 1..50 (numbers or
// indices). Five look-ups, no checks: the caller guarantees the input.
inline int32_t IndiceApuesta(const uint8_t* a)
{
    const auto& c = detalle::kTablas.c;
    return kTotalCombinaciones - c[50 - a[0]][5] - c[50 - a[1]][4] - c[50 - a[2]][3] - c[50 - a[3]][2]
           - c[50 - a[4]][1];
}

// Rank (from 1) of the ascending k-set `valores` (k >= 2) among the k-subsets of 1..n.
int32_t IndiceCombinacion(int k, int n, const uint8_t* valores);
// The ascending k-subset of 1..n whose rank is `indice` (1..C(n, k)), written to valores[0..k-1].
void CombinacionDeIndice(int32_t indice, int k, int n, uint8_t* valores);

// Every k-subset (k = 1..5) of the indices 1..n in lexicographic order, one
// row of five positions each; positions k+1..5 hold 99. Reports progress every
// 1000 rows; returns the number of rows, or -1 when the callback asked to stop.
int32_t DesarrollarCombinacion(int k, int n, MatrizBytes& salida, const ProgresoCallback& progreso = {});

// In-place quicksort of valores[desde..hasta] (inclusive bounds).
void OrdenarAscendente(double* valores, int32_t desde, int32_t hasta);
void OrdenarDescendente(double* valores, int32_t desde, int32_t hasta);
