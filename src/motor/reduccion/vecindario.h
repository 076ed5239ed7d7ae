#pragma once
// The neighbourhood of a 5-set of marked indices: every 5-set of 1..n that
// shares at least 5 - k of its numbers with it (k = 1, 2 or 3 exchanged
// numbers; the set itself first), visited by rank without allocating and
// without sorting each neighbour.
//
// The rank of an ascending set x0 < ... < x4 is T - sum_i W[x_i][i] with
// W[x][i] = C(50 - x, 5 - i). When the kept members r0 < ... < r(4-k) of the
// set receive k new numbers t1 < ... < tk, each kept member moves right by
// the number of new numbers below it, so the sum splits into one term per new
// number that depends on that number alone (through q = kept members below
// it) plus a constant: with prefix sums P_j[q] = sum_{i<q} W[r_i][i + j],
//
//   sum = P_k[5-k] + sum_{j=1..k} (P_{j-1}[q_j] + W[t_j][q_j + j - 1] - P_j[q_j]).
//
// The innermost loop is then one subtraction per neighbour.

#include <array>
#include <cstdint>

#include "motor/combinatoria.h"

namespace vecindario {

struct TablaPesos {
    // w[x][i] = C(50 - x, 5 - i), x = 0..50, i = 0..5 (i = 5 gives C(., 0) = 1, never used).
    std::array<std::array<int32_t, 6>, 51> w{};
};

constexpr TablaPesos ConstruirPesos()
{
    TablaPesos t{};
    for (int x = 0; x <= 50; ++x)
        for (int i = 0; i <= 5; ++i) t.w[x][i] = detalle::kTablas.c[50 - x][5 - i];
    return t;
}
inline constexpr TablaPesos kPesos = ConstruirPesos();

// Bits set in a 5-bit mask.
constexpr int BitsEnCinco(int mascara)
{
    return (mascara & 1) + ((mascara >> 1) & 1) + ((mascara >> 2) & 1) + ((mascara >> 3) & 1) + ((mascara >> 4) & 1);
}

// The indices of 1..n that are not in the ascending 5-set s, ascending.
inline int Complemento(const uint8_t* s, int n, uint8_t* fuera)
{
    int m = 0;
    int j = 0;
    for (int v = 1; v <= n; ++v) {
        if (j < 5 && s[j] == v) {
            ++j;
            continue;
        }
        fuera[m++] = static_cast<uint8_t>(v);
    }
    return m;
}

// Calls f(rank, cambios) for the ascending 5-set s itself (cambios 0) and for
// every 5-subset of 1..n that keeps 5 - cambios of its members, cambios =
// 1..maxCambios (maxCambios 1..3). f returns nothing.
template <class F>
inline void Recorrer(const uint8_t* s, int n, int maxCambios, F&& f)
{
    const auto& w = kPesos.w;
    f(IndiceApuesta(s), 0);
    uint8_t fuera[50];
    const int m = Complemento(s, n, fuera);
    if (m == 0) return;

    // One number exchanged: member a leaves and t comes in, t in gap g of the
    // set (s[g-1] < t < s[g]). The kept members' terms depend on (a, g) only,
    // t's term on t and its place, so each gap is a run of one subtraction each.
    for (int a = 0; a < 5; ++a) {
        for (int g = 0; g <= 5; ++g) {
            const int desde = g == 0 ? 1 : s[g - 1] + 1;
            const int hasta = g == 5 ? n : s[g] - 1;
            if (desde > hasta) continue;
            int32_t fijo = 0;
            for (int i = 0; i < 5; ++i)
                if (i != a) fijo += w[s[i]][i - (a < i ? 1 : 0) + (i >= g ? 1 : 0)];
            const int lugar = g - (a < g ? 1 : 0);
            const int32_t base = kTotalCombinaciones - fijo;
            for (int t = desde; t <= hasta; ++t) f(base - w[t][lugar], 1);
        }
    }
    if (maxCambios < 2 || m < 2) return;

    int32_t partes[3][50];   // per new number u and its slot j: its term of the sum
    uint8_t q[50];
    for (int k = 2; k <= maxCambios && k <= m; ++k) {
        // Every choice of k members to drop, as a 5-bit mask with k bits set.
        for (int mascara = 0; mascara < 32; ++mascara) {
            if (BitsEnCinco(mascara) != k) continue;
            uint8_t r[5];
            int nr = 0;
            for (int i = 0; i < 5; ++i)
                if (!(mascara & (1 << i))) r[nr++] = s[i];
            // Prefix sums P_j[q] for j = 0..k, q = 0..nr.
            int32_t p[4][6];
            for (int j = 0; j <= k; ++j) {
                p[j][0] = 0;
                for (int i = 0; i < nr; ++i) p[j][i + 1] = p[j][i] + w[r[i]][i + j];
            }
            int qq = 0;
            for (int u = 0; u < m; ++u) {
                while (qq < nr && r[qq] < fuera[u]) ++qq;
                q[u] = static_cast<uint8_t>(qq);
            }
            for (int j = 1; j <= k; ++j)
                for (int u = 0; u < m; ++u)
                    partes[j - 1][u] = p[j - 1][q[u]] + w[fuera[u]][q[u] + j - 1] - p[j][q[u]];
            const int32_t base = kTotalCombinaciones - p[k][nr];
            if (k == 2) {
                for (int u1 = 0; u1 < m; ++u1) {
                    const int32_t b1 = base - partes[0][u1];
                    for (int u2 = u1 + 1; u2 < m; ++u2) f(b1 - partes[1][u2], 2);
                }
            } else {
                for (int u1 = 0; u1 < m; ++u1) {
                    const int32_t b1 = base - partes[0][u1];
                    for (int u2 = u1 + 1; u2 < m; ++u2) {
                        const int32_t b2 = b1 - partes[1][u2];
                        for (int u3 = u2 + 1; u3 < m; ++u3) f(b2 - partes[2][u3], 3);
                    }
                }
            }
        }
    }
}

// The same visit, also handing f the neighbour itself (ascending, 5 indices):
// f(rank, cambios, conjunto). For callers that go on from each neighbour.
template <class F>
inline void RecorrerConConjunto(const uint8_t* s, int n, int maxCambios, F&& f)
{
    f(IndiceApuesta(s), 0, s);
    uint8_t fuera[50];
    const int m = Complemento(s, n, fuera);
    uint8_t x[5];
    for (int k = 1; k <= maxCambios && k <= m; ++k) {
        for (int mascara = 0; mascara < 32; ++mascara) {
            if (BitsEnCinco(mascara) != k) continue;
            uint8_t r[5];
            int nr = 0;
            for (int i = 0; i < 5; ++i)
                if (!(mascara & (1 << i))) r[nr++] = s[i];
            uint8_t t[3];
            // Merges the kept members with t[0..k-1] into x and visits it.
            auto visitar = [&]() {
                int a = 0, b = 0;
                for (int i = 0; i < 5; ++i) x[i] = (b >= k || (a < nr && r[a] < t[b])) ? r[a++] : t[b++];
                f(IndiceApuesta(x), k, static_cast<const uint8_t*>(x));
            };
            for (int u1 = 0; u1 < m; ++u1) {
                t[0] = fuera[u1];
                if (k == 1) {
                    visitar();
                    continue;
                }
                for (int u2 = u1 + 1; u2 < m; ++u2) {
                    t[1] = fuera[u2];
                    if (k == 2) {
                        visitar();
                        continue;
                    }
                    for (int u3 = u2 + 1; u3 < m; ++u3) {
                        t[2] = fuera[u3];
                        visitar();
                    }
                }
            }
        }
    }
}

// Number of sets Recorrer visits (the set itself included).
inline int64_t TamanoVecindario(int n, int maxCambios)
{
    int64_t total = 1;
    for (int k = 1; k <= maxCambios; ++k)
        total += static_cast<int64_t>(NumeroCombinaciones(5, k)) * static_cast<int64_t>(NumeroCombinaciones(n - 5, k));
    return total;
}

}  // namespace vecindario
