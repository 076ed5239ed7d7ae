/*
 * Counts, ranks and lists the k-subsets bets are made of, and sorts arrays of doubles.
 * DesarrollarCombinacion writes every subset in lexicographic order, and IndiceCombinacion and
 * CombinacionDeIndice map between a subset and its 1-based place in that order. One quicksort
 * serves both directions through its comparison.
 */
#include "motor/combinatoria.h"

#include <cmath>
#include <utility>

const TablasCombinatorias& IniciarTablaCombinatoria()
{
    return detalle::kTablas;
}

double NumeroCombinaciones(int n, int k)
{
    // k = 0 is checked first, so C(n, 0) is 1 even for negative n.
    if (k == 0) return 1.0;
    if (k < 0 || n < 0 || k > n) return 0.0;
    double producto = 1.0;
    double factorial = 1.0;
    // Falling factors over k!: C(50, 5) = 254251200 / 120 = 2118760.
    for (int f = 0; f < k; ++f) {
        producto *= static_cast<double>(n - f);
        factorial *= static_cast<double>(f + 1);
    }
    return producto / factorial;
}

namespace {
// C(m, r) by the product of r falling factors over r!, in 64-bit integers
// (the sets ranked here are small enough for that to be exact).
int64_t Binomial(int m, int r)
{
    if (r < 0) return 0;
    int64_t p = 1;
    int64_t f = 1;
    for (int i = 0; i < r; ++i) {
        const int factor = m - i;
        // A factor of 0 or less means r > m, where no subset exists.
        if (factor <= 0) return 0;
        p *= factor;
        f *= (i + 1);
    }
    return p / f;
}
}  // namespace

int32_t IndiceCombinacion(int k, int n, const uint8_t* valores)
{
    int64_t suma = 0;
    int w = 0;
    // Every value w skipped below valores[i] adds the C(n - w, k - 1 - i) sets with w there; the
    // last position adds its distance from the one before. For k 2, n 4, {2, 4}: w 1 adds 3, then
    // 3 + 4 - 2 = 5, the fifth of 12, 13, 14, 23, 24, 34.
    for (int i = 0; i < k - 1; ++i) {
        // w continues from the previous position's value.
        while (true) {
            ++w;
            if (w >= valores[i]) break;
            suma += Binomial(n - w, k - 1 - i);
        }
    }
    // Reads valores[k - 2], so k must be at least 2.
    return static_cast<int32_t>(suma + valores[k - 1] - valores[k - 2]);
}

void CombinacionDeIndice(int32_t indice, int k, int n, uint8_t* valores)
{
    int64_t b = 0;
    // The inverse walk: v moves on while the sets before it stay below indice. For indice 5, k 2,
    // n 4: v 1 gives h 3, so v 2, b 3; h 5 stops, and the last value is 2 + (5 - 3) = 4.
    for (int i = 0; i < k - 1; ++i) {
        int v = (i == 0 ? 0 : valores[i - 1]) + 1;
        while (true) {
            const int64_t h = b + Binomial(n - v, k - 1 - i);
            if (h >= indice) break;
            ++v;
            b = h;
        }
        valores[i] = static_cast<uint8_t>(v);
    }
    valores[k - 1] = static_cast<uint8_t>(valores[k - 2] + (indice - b));
}

int32_t DesarrollarCombinacion(int k, int n, MatrizBytes& salida, const ProgresoCallback& progreso)
{
    // The output is reset first, so an invalid k or n leaves an empty 5-wide matrix and 0 rows.
    salida = MatrizBytes(5);
    if (k < 1 || k > 5 || n < k) return 0;
    const auto filas = static_cast<int32_t>(NumeroCombinaciones(n, k));
    salida.Redimensionar(static_cast<std::size_t>(filas));
    uint8_t* destino = salida.Datos().data();

    Progreso aviso{FaseProgreso::Desarrollo, 0, 0, filas, 0};
    int32_t fila = 0;
    auto emitir = [&](const uint8_t* v) -> bool {
        for (int p = 0; p < 5; ++p) destino[p] = p < k ? v[p] : 99;
        destino += 5;
        ++fila;
        if (fila % 1000 == 0 && progreso) {
            aviso.hecho = fila;
            aviso.porcentaje = static_cast<int>(static_cast<int64_t>(fila) * 100 / filas);
            // A false answer makes either loop return -1 at once, leaving the rows written so far.
            return progreso(aviso);
        }
        return true;
    };

    if (k == 5) {
        // The common case, as five nested loops.
        uint8_t v[5];
        for (int a = 1; a <= n - 4; ++a) {
            v[0] = static_cast<uint8_t>(a);
            for (int b = a + 1; b <= n - 3; ++b) {
                v[1] = static_cast<uint8_t>(b);
                for (int c = b + 1; c <= n - 2; ++c) {
                    v[2] = static_cast<uint8_t>(c);
                    for (int d = c + 1; d <= n - 1; ++d) {
                        v[3] = static_cast<uint8_t>(d);
                        for (int e = d + 1; e <= n; ++e) {
                            v[4] = static_cast<uint8_t>(e);
                            if (!emitir(v)) return -1;
                        }
                    }
                }
            }
        }
        return fila;
    }

    // Any k: the next k-subset in lexicographic order.
    uint8_t v[5];
    for (int i = 0; i < k; ++i) v[i] = static_cast<uint8_t>(i + 1);
    while (true) {
        if (!emitir(v)) return -1;
        // The rightmost position below its largest value n - (k - 1 - i) is raised and the later
        // ones restart just above it: with k 3, n 5, {1, 4, 5} becomes {2, 3, 4}; none found ends
        // the walk.
        int i = k - 1;
        while (i >= 0 && v[i] == n - (k - 1 - i)) --i;
        if (i < 0) break;
        ++v[i];
        for (int j = i + 1; j < k; ++j) v[j] = static_cast<uint8_t>(v[j - 1] + 1);
    }
    return fila;
}

namespace {
// Pivot position: the middle of the range, halves to even.
int32_t Medio(int32_t desde, int32_t hasta)
{
    const int64_t s = static_cast<int64_t>(desde) + hasta;
    int64_t m = s / 2;
    // desde 2, hasta 5: 3.5 becomes 4; desde 3, hasta 6: 4.5 becomes 4.
    if (s % 2 != 0 && (m % 2 != 0)) ++m;   // x.5 rounds to the even neighbour
    return static_cast<int32_t>(m);
}

template <typename Antes>
void Ordenar(double* v, int32_t desde, int32_t hasta, Antes antes)
{
    while (desde < hasta) {
        const double pivote = v[Medio(desde, hasta)];
        int32_t i = desde;
        int32_t j = hasta;
        while (i <= j) {
            while (antes(v[i], pivote) && i < hasta) ++i;
            while (antes(pivote, v[j]) && j > desde) --j;
            if (i <= j) {
                std::swap(v[i], v[j]);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller side, loop on the larger one.
        if (j - desde < hasta - i) {
            // Looping on the larger side keeps the recursion depth logarithmic in the range
            // length.
            if (desde < j) Ordenar(v, desde, j, antes);
            desde = i;
        } else {
            if (i < hasta) Ordenar(v, i, hasta, antes);
            hasta = j;
        }
    }
}
}  // namespace

void OrdenarAscendente(double* valores, int32_t desde, int32_t hasta)
{
    Ordenar(valores, desde, hasta, [](double a, double b) { return a < b; });
}

void OrdenarDescendente(double* valores, int32_t desde, int32_t hasta)
{
    // The same partition with the comparison reversed, so larger values come first.
    Ordenar(valores, desde, hasta, [](double a, double b) { return a > b; });
}
