/*
 * A literal oracle that the engine's filter tests compare against, one bet of five ascending
 * values at a time. Aplicar runs the ticked filters in order 1 to 12. Within each filter it runs
 * the groups that Participa admits, and within each group it runs every bet not yet removed. It
 * asks Falla whether that bet breaks the rule. A bet is flagged by the first filter that removes
 * it, and only that filter's counter grows, so the counters always add up to the number of removed
 * bets. Figura, Cuantos and Alguno are the shared helpers that turn a bet into the indices the
 * flag tables are read by.
 */
#pragma once
// A literal reading of the twelve filter passes, written apart from the
// engine as the oracle of the filter tests: the rules applied to the numbers
// of one bet at a time, one sweep per filter and per group, in order.

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"

namespace literal {

using Apuesta = std::array<int, 5>;   // five numbers, ascending

// True when any byte in [desde, hasta) is exactly 1. The filters use this to decide whether a flag
// table is in use at all, so a table of zeros switches its rule off.
inline bool Alguno(const uint8_t* desde, const uint8_t* hasta)
{
    return std::any_of(desde, hasta, [](uint8_t f) { return f == 1; });
}
// Overload over a whole container, starting at element desde. Passing 1 skips slot 0, which for
// figure and number tables stands for "no figure" or "no number".
template <class V>
inline bool Alguno(const V& v, int desde = 0) { return Alguno(v.data() + desde, v.data() + v.size()); }

// The figure of a split, matched against the seven rows of sizes.
inline int Figura(std::span<const int> tamanos)
{
    // Zero padding up to ten slots lets splits of different length compare equal once sorted, but
    // the span must hold at most ten sizes.
    std::array<int, 10> partes{};
    std::copy(tamanos.begin(), tamanos.end(), partes.begin());
    // Sorting through reverse iterators leaves the parts in descending order. For example {1, 0,
    // 4} becomes {4, 1, 0, ...}, which matches row 1 ({4, 1}) and returns figure 2.
    std::sort(partes.rbegin(), partes.rend());
    constexpr std::array<std::array<int, 10>, 7> figuras = {{{5}, {4, 1}, {3, 2}, {3, 1, 1}, {2, 2, 1}, {2, 1, 1, 1},
                                                             {1, 1, 1, 1, 1}}};
    // Anything that is not one of the seven splits of five, such as {3, 3}, {6} or {-1, 6},
    // matches no row and returns 0. No table reads 0 as a real figure.
    for (std::size_t f = 0; f < figuras.size(); ++f)
        if (figuras[f] == partes) return static_cast<int>(f) + 1;
    return 0;
}

// Counts how many of the bet's values have flag 1 in a table indexed by number value.
inline int Cuantos(const Apuesta& x, const FlagsNumeros& conjunto)
{
    return static_cast<int>(std::count_if(x.begin(), x.end(), [&](int v) { return conjunto[v] == 1; }));
}

// Returns true when bet x breaks filter `filtro` for group g. Every case treats an unused table or
// an all-zero interval as "no rule", except case 4 and cases 9 and 12, which only run for groups
// that Participa admits.
inline bool Falla(int filtro, int g, const Apuesta& x, const ConfiguracionFiltros& c)
{
    switch (filtro) {
    case 1: {
        // h counts the high numbers, from 25 to 50. Bajos is indexed by the lows, 5 - h. For {1,
        // 2, 3, 25, 26}, h is 2, so Altos[2] and Bajos[3] decide.
        const int h = static_cast<int>(std::count_if(x.begin(), x.end(), [](int v) { return v > 24; }));
        return (Alguno(c.Altos) && c.Altos[h] == 0) || (Alguno(c.Bajos) && c.Bajos[5 - h] == 0);
    }
    case 2: {
        // The five tens are 1-9, 10-19, 20-29, 30-39 and 40-50, so 40 and 50 share the last
        // bucket, as the index expression below also does.
        const FlagsAciertos* d[] = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039, &c.Decena4050};
        std::array<int, 5> cuenta{};
        for (int v : x) ++cuenta[v < 10 ? 0 : v < 20 ? 1 : v < 30 ? 2 : v < 40 ? 3 : 4];
        // The figure table is tested from slot 1. Each per-ten table is then indexed by how many
        // of the bet's numbers fall in that ten.
        if (Alguno(c.FigurasDecenas, 1) && c.FigurasDecenas[Figura(cuenta)] == 0) return true;
        for (int t = 0; t < 5; ++t)
            if (Alguno(*d[t]) && (*d[t])[cuenta[t]] == 0) return true;
        return false;
    }
    case 3: {
        // Slot 0 is padding, so gap j sits at g4[j]. When DistanciasOrdenadas is 1, the four gaps
        // are passed through OrdenarAscendente over slots 1 to 4 first. After that the 1-2 limits
        // apply to the first of the reordered gaps rather than to the gap between the first two
        // balls.
        double g4[5] = {0, double(x[1] - x[0]), double(x[2] - x[1]), double(x[3] - x[2]), double(x[4] - x[3])};
        if (c.DistanciasOrdenadas == 1) OrdenarAscendente(g4, 1, 4);
        const int16_t lim[5][2] = {{c.Distancia12Minima, c.Distancia12Maxima}, {c.Distancia23Minima, c.Distancia23Maxima},
                                   {c.Distancia34Minima, c.Distancia34Maxima}, {c.Distancia45Minima, c.Distancia45Maxima},
                                   {c.Distancia15Minima, c.Distancia15Maxima}};
        for (int j = 0; j < 5; ++j) {
            const double d = j < 4 ? g4[j + 1] : double(x[4] - x[0]);
            // A 0..0 pair is off. Otherwise bounds are inclusive. The fifth pair checks the span
            // x[4] - x[0], which is never reordered.
            if ((lim[j][0] != 0 || lim[j][1] != 0) && !(lim[j][0] <= d && d <= lim[j][1])) return true;
        }
        return false;
    }
    // A group that takes part fails every bet whose count of its numbers is not an accepted count.
    // A group with numbers but no accepted count therefore removes everything.
    case 4: return c.GruposAciertos[g][Cuantos(x, c.GruposNumeros[g])] != 1;
    case 5: {
        // ParesActivos is indexed by the number of even values. Slot 0 set alone keeps only
        // all-odd bets.
        const int e = static_cast<int>(std::count_if(x.begin(), x.end(), [](int v) { return v % 2 == 0; }));
        return Alguno(c.ParesActivos) && c.ParesActivos[e] == 0;
    }
    case 6: {
        // rachas starts as {1, 0, 0, 0, 0}. Each step either lengthens the current run or opens a
        // new one. For {1, 2, 3, 7, 9} this gives {3, 1, 1, 0, 0}, which is figure 4, and the
        // longest run is 3.
        std::array<int, 5> rachas{1};
        int n = 0;
        for (int p = 1; p < 5; ++p) {
            if (x[p] == x[p - 1] + 1) ++rachas[n];
            else rachas[++n] = 1;
        }
        const int largo = *std::max_element(rachas.begin(), rachas.end());
        if (Alguno(c.FigurasSeguidos, 1) && c.FigurasSeguidos[Figura(rachas)] == 0) return true;
        // NumerosSeguidos is indexed by the longest run, and its use test includes slot 0. Slot 1
        // alone keeps bets with no two consecutive numbers.
        return Alguno(c.NumerosSeguidos) && c.NumerosSeguidos[largo] != 1;
    }
    case 7: {
        const int s = std::accumulate(x.begin(), x.end(), 0);
        bool activo = false;
        // The six sum intervals are alternatives. An interval of 0..0 is skipped, so 0..100 is a
        // live interval. The bet passes if any live interval holds its sum, and fails only when at
        // least one interval was live and none matched.
        for (int i = 1; i <= 6; ++i) {
            if (c.SumaMinima[i] == 0 && c.SumaMaxima[i] == 0) continue;
            activo = true;
            if (c.SumaMinima[i] <= s && s <= c.SumaMaxima[i]) return false;
        }
        return activo;
    }
    case 8: {
        // cuenta holds how many values end in each digit, and t is the sum of the last digits. The
        // sum bounds are checked on every call, not only when a table is in use. For {9, 19, 29,
        // 39, 49}, t is 45.
        std::array<int, 10> cuenta{};
        int t = 0;
        for (int v : x) {
            ++cuenta[v % 10];
            t += v % 10;
        }
        if (Alguno(c.FigurasTerminaciones, 1) && c.FigurasTerminaciones[Figura(cuenta)] == 0) return true;
        if (t < c.SumaTerminacionesMinimo || t > c.SumaTerminacionesMaximo) return true;
        for (int d = 0; d < 10; ++d)
            if (Alguno(c.TerminadosEn[d]) && c.TerminadosEn[d][cuenta[d]] == 0) return true;
        return false;
    }
    case 9: {
        // Group g owns rows fila+1 to fila+4, both for subgroups and for conditions, so group 2
        // uses rows 5 to 8.
        const int fila = 4 * (g - 1);
        int k = 0;
        // k is how many of the four subgroups hold a number. The search below permutes positions 1
        // to k, so a subgroup in use at position 3 beside an empty one at position 2 is never
        // reached.
        for (int s = 1; s <= 4; ++s) k += Alguno(c.SubgruposNumeros[fila + s], 1);
        std::array<int, 4> conds{};   // rows of the conditions in use
        int m = 0;
        // A condition row counts as used when it has any non-zero byte. Matching, however,
        // requires the accepted count's byte to be exactly 1.
        for (int j = 1; j <= 4; ++j)
            if (std::any_of(c.CondicionesAciertos[fila + j].begin(), c.CondicionesAciertos[fila + j].end(),
                            [](uint8_t f) { return f != 0; }))
                conds[m++] = fila + j;
        // With no condition, or with more conditions than the k subgroups can take, every bet
        // fails.
        if (m == 0 || m > k) return true;
        // Starting from the sorted order, next_permutation visits all k! orderings. Condition j is
        // tried against subgroup orden[j], so each way of giving the m conditions distinct
        // subgroups is tested, and the bet passes on the first assignment that meets them all.
        std::array<int, 4> orden = {1, 2, 3, 4};
        do {   // the first m of every ordering of the k subgroups
            bool ok = true;
            for (int j = 0; j < m && ok; ++j)
                ok = c.CondicionesAciertos[conds[j]][Cuantos(x, c.SubgruposNumeros[fila + orden[j]])] == 1;
            if (ok) return false;
        } while (std::next_permutation(orden.begin(), orden.begin() + k));
        return true;
    }
    case 10:
        // Position p is the p-th smallest number, since bets are ascending. A position table
        // counts as set from slot 1, and the ball there must have flag 1.
        for (int p = 1; p <= 5; ++p)
            if (Alguno(c.PosicionesNumeros[p], 1) && c.PosicionesNumeros[p][x[p - 1]] != 1) return true;
        return false;
    case 11: {
        // mn and mx bound how many loaded bets may match the candidate. Each loaded bet k has its
        // own hit range.
        const int64_t mn = c.aciertosMinimoGRUPOSdeAPUESTAS[g], mx = c.aciertosMaximoGRUPOSdeAPUESTAS[g];
        // 256 flags cover any byte-sized value a loaded bet may hold, including values that no
        // candidate can have.
        std::array<bool, 256> en{};   // the candidate's numbers
        for (int v : x) en[v] = true;
        int64_t j = 0;
        for (int k = 1; k <= c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g]; ++k) {
            int cc = 0;
            // cc counts positions, not distinct numbers. A loaded bet {1, 1, 30, 31, 77} scores 2
            // against any candidate that contains 1.
            for (int p = 1; p <= 5; ++p) cc += en[c.ApuestasGrupo[g][k][p]];
            // The scan stops as soon as the count passes mx, because the result is then already a
            // failure.
            if (c.AciertosMinimoApuesta[g][k] <= cc && cc <= c.AciertosMaximoApuesta[g][k] && ++j > mx) break;
        }
        return j < mn || j > mx;
    }
    case 12: {
        int v = 0;
        // The five values are added in an int, so five values of 30000 give 150000 rather than a
        // wrapped 16-bit sum.
        for (int n : x) v += c.valoraciones[g][n];
        // Four alternative intervals, where 0..0 is off. An interval whose minimum exceeds its
        // maximum is live but holds nothing.
        for (int k = 1; k <= 4; ++k)
            if ((c.ValoracionMinima[g][k] != 0 || c.ValoracionMaxima[g][k] != 0) && c.ValoracionMinima[g][k] <= v &&
                v <= c.ValoracionMaxima[g][k])
                return false;
        return true;
    }
    }
    return false;
}

// Groups of filter f and whether group g takes part.
inline int Grupos(int f) { return f == 4 ? 150 : f == 9 ? 60 : f == 11 ? 5 : f == 12 ? 10 : 1; }
// Decides whether group g takes part in filter f. Single-group filters always run. The grouped
// filters run a group only once it has numbers, subgroup numbers, a non-blank file name or a live
// interval respectively.
inline bool Participa(int f, int g, const ConfiguracionFiltros& c)
{
    switch (f) {
    case 4: return Alguno(c.GruposNumeros[g], 1);
    case 9:
        for (int s = 1; s <= 4; ++s)
            if (Alguno(c.SubgruposNumeros[4 * (g - 1) + s], 1)) return true;
        return false;
    case 11:   // a name of blanks is no file name
        // An empty name also gives npos, so unnamed groups never run, whatever bets are loaded.
        return c.nombreFicheroGRUPOSdeAPUESTAS[g].find_first_not_of(' ') != std::string::npos;
    case 12:
        for (int k = 1; k <= 4; ++k)
            if (c.ValoracionMinima[g][k] != 0 || c.ValoracionMaxima[g][k] != 0) return true;
        return false;
    default: return true;
    }
}

// The oracle's answer. eliminadas holds one 0/1 entry per input bet in input order. porFiltro is
// the count booked to each filter, indexed from 0.
struct Resultado {
    std::vector<uint8_t> eliminadas;
    std::array<int32_t, 12> porFiltro{};
};

// Runs the ticked filters over bets in value form.
inline Resultado Aplicar(const std::vector<Apuesta>& x, const ConfiguracionFiltros& c, const FiltrosActivos& activos)
{
    Resultado r;
    // All bets start alive. The oracle has no notion of bets removed before the call.
    r.eliminadas.assign(x.size(), 0);
    for (int f = 1; f <= 12; ++f) {
        if (!activos[f - 1]) continue;
        for (int g = 1; g <= Grupos(f); ++g) {
            if (!Participa(f, g, c)) continue;
            for (std::size_t b = 0; b < x.size(); ++b) {
                // The alive check comes first. A bet removed by an earlier filter or group is
                // never asked again and cannot be counted twice.
                if (r.eliminadas[b] == 0 && Falla(f, g, x[b], c)) {
                    r.eliminadas[b] = 1;
                    ++r.porFiltro[f - 1];
                }
            }
        }
    }
    return r;
}

}  // namespace literal
