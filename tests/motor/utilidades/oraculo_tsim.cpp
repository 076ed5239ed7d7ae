/*
 * Runs the T-if-M search step by step as a reference for the engine. The marked values go into a
 * 1-based table, every 5-subset of positions becomes a candidate, and every M-subset of positions
 * is a target. Each cycle reseeds the generator with 1234, shuffles the candidate order in place
 * and accepts, in that order, each candidate that shares at least T positions with some
 * still-uncovered target. When every target is covered with fewer bets than the best so far, the
 * accepted bets are recorded in value form. Because the candidate order is kept between cycles,
 * each cycle applies the same draws to the previous cycle's order, which gives a new order every
 * time.
 */
#include "oraculo_tsim.h"

#include <algorithm>
#include <stdexcept>

#include "motor/Aleatorio.h"

namespace oraculo {

namespace {

int32_t C(int n, int k)
{
    // The product is built one factor at a time, and the division is always exact because after
    // step i the value is C(n−k+i, i). For C(6, 5) the value runs 2, 3, 4, 5, 6. Out-of-range k
    // gives 0.
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return static_cast<int32_t>(r);
}

}  // namespace

TrazaTsiM ReducirTsiMLiteral(const OpcionesTsiM& opciones, int32_t ciclosMaximos)
{
    // Only the fixed seed 1234 can be replayed, so random mode is refused. T > M is checked before
    // the count of numbers, the same order the engine uses.
    if (opciones.aleatorio) throw std::invalid_argument("the oracle repeats only the fixed seed");
    TrazaTsiM traza;
    const int T = opciones.t;
    const int M = opciones.m;
    if (M < T) {
        traza.estado = EstadoTsiM::TMayorQueM;
        return traza;
    }
    Aleatorio rnd;
    rnd.Sembrar(1234);
    const int a = static_cast<int>(opciones.numeros.size());
    if (a < 5) {
        traza.estado = EstadoTsiM::PocosNumeros;
        return traza;
    }

    // Tables with an unused entry 0 so that every index is the 1-based one.
    std::vector<uint8_t> seleccionados(1, 0);
    // Index i holds the i-th smallest marked value, and a repeated mark is taken only once. This
    // is the table that turns positions back into values.
    for (int v = 1; v <= 50; ++v)
        if (std::find(opciones.numeros.begin(), opciones.numeros.end(), v) != opciones.numeros.end())
            seleccionados.push_back(static_cast<uint8_t>(v));

    // Candidates are the C(a, 5) 5-subsets of the positions 1..a, in lexicographic order, with
    // entry 0 left empty.
    const int32_t c = C(a, 5);
    std::vector<std::array<uint8_t, 6>> candidatas(1);
    for (int i = 1; i <= a; ++i)
        for (int j = i + 1; j <= a; ++j)
            for (int k = j + 1; k <= a; ++k)
                for (int l = k + 1; l <= a; ++l)
                    for (int m = l + 1; m <= a; ++m)
                        candidatas.push_back({0, static_cast<uint8_t>(i), static_cast<uint8_t>(j),
                                              static_cast<uint8_t>(k), static_cast<uint8_t>(l),
                                              static_cast<uint8_t>(m)});

    // The M-subset table, lexicographic: the next subset raises the last
    // element that can still rise and resets the ones after it.
    const int32_t n = C(a, M);
    std::vector<std::array<uint8_t, 6>> subconjuntos(1);
    std::array<uint8_t, 6> s{};
    for (int p = 1; p <= M; ++p) s[p] = static_cast<uint8_t>(p);
    for (;;) {
        subconjuntos.push_back(s);
        // Finds the rightmost element still below its maximum a − M + p. For example, with a = 6
        // and M = 4, {1,2,3,6} moves to {1,2,4,5}.
        int p = M;
        while (p >= 1 && s[p] == a - M + p) --p;
        if (p == 0) break;
        ++s[p];
        for (int q = p + 1; q <= M; ++q) s[q] = static_cast<uint8_t>(s[q - 1] + 1);
    }
    // A count that disagrees with C(a, M) means the generated table is wrong, and the run stops
    // with an exception.
    if (static_cast<int32_t>(subconjuntos.size()) - 1 != n) throw std::logic_error("M-subset table");

    std::vector<int32_t> ordenCandidatas(static_cast<std::size_t>(c) + 1);
    for (int32_t i = 1; i <= c; ++i) ordenCandidatas[i] = i;
    // The best size starts at n. A cover is recorded only with strictly fewer bets, so T = M = 5,
    // which needs all n bets, never records one.
    int32_t mejor = n;
    int32_t ciclo = 0;
    std::vector<uint8_t> cubierta(static_cast<std::size_t>(n) + 1);
    std::vector<int32_t> elegidas;

    for (;;) {
        // Step 5: clear the covered flags.
        for (int32_t x = 1; x <= n; ++x) cubierta[x] = 0;
        // Step 6: reseed and shuffle in place.
        rnd.Sembrar(1234);
        for (int32_t i = 1; i <= c; ++i) {
            // Swaps position i with r = floor(Uniforme() × c) + 1, a position anywhere in the
            // table, for each i from 1 to c.
            const auto r = static_cast<int32_t>(rnd.Uniforme() * c + 1);
            std::swap(ordenCandidatas[i], ordenCandidatas[r]);
        }
        int32_t k = 0;
        int32_t l = 0;
        elegidas.clear();
        bool fin = false;
        // Step 7.
        for (int32_t idx = 1; idx <= c; ++idx) {
            const int32_t cand = ordenCandidatas[idx];
            bool cubrio = false;
            // Positions are distinct inside each subset, so comunes is the size of the
            // intersection. The scan stops as soon as every target is covered.
            for (int32_t x = 1; x <= n; ++x) {
                if (cubierta[x]) continue;
                int comunes = 0;
                for (int p = 1; p <= 5; ++p)
                    for (int q = 1; q <= M; ++q)
                        if (candidatas[cand][p] == subconjuntos[x][q]) ++comunes;
                if (comunes >= T) {
                    cubierta[x] = 1;
                    ++k;
                    cubrio = true;
                    if (k == n) break;
                }
            }
            if (cubrio) {
                ++l;
                elegidas.push_back(cand);
                // Once as many bets have been accepted as the best cover holds, this cycle can no
                // longer record a cover, so it ends.
                if (l >= mejor) break;   // 7.3: to the end of the cycle
            }
            if (k == n && l < mejor) {
                mejor = l;
                CoberturaTsiM cobertura;
                // The counter grows only when a cycle ends, so the cycle running now is ciclo + 1.
                cobertura.ciclo = ciclo + 1;
                for (int32_t e : elegidas) {
                    std::array<uint8_t, 5> b{};
                    for (int p = 1; p <= 5; ++p) b[p - 1] = seleccionados[candidatas[e][p]];
                    cobertura.apuestas.push_back(b);
                }
                traza.coberturas.push_back(std::move(cobertura));
                if (!opciones.ciclosActivos) fin = true;
                break;
            }
        }
        if (fin) break;
        // 7.5: end of the cycle.
        ++ciclo;
        // The counter is recorded each time a cycle ends, including a cycle that has just recorded
        // a cover. A stop caused by a cover with cycles off is never counted.
        traza.ciclos.push_back(ciclo);
        if (ciclo >= ciclosMaximos) break;
    }
    return traza;
}

}  // namespace oraculo
