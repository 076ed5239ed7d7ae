#pragma once
// The walk shared by the T-if-M reducer and its deep search: for one set of
// positions 0..a-1 (a bet), every M-subset of the positions that shares at
// least T of them, visited by colex rank, and nothing else.
//
// The rank of an ascending M-subset s_0 < ... < s_{M-1} is the sum of
// C(s_i, i+1); it grows element by element while the subsets are enumerated.
// The walk is depth first over the positions and picks a position of the bet
// whenever the T still missing leave no room for another, so every leaf it
// reaches is a subset the bet covers.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "motor/combinatoria.h"

class RecorridoTsiM {
public:
    RecorridoTsiM(int a, int t, int m) : a_(a), t_(t), m_(m)
    {
        const auto& c = detalle::kTablas.c;
        for (int x = 0; x < a_; ++x)
            for (int i = 0; i <= 5; ++i) binomial_[i][x] = c[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)];
    }

    // f(rank) for every M-subset sharing at least T of the np ascending
    // positions `posiciones` (np 0..5); nothing when np < T.
    template <class F>
    void Recorrer(const uint8_t* posiciones, int np, F&& f)
    {
        np_ = np;
        std::fill(std::begin(enApuesta_), std::end(enApuesta_), uint8_t{0});
        for (int j = 0; j < np; ++j) {
            apuesta_[j] = posiciones[j];
            enApuesta_[posiciones[j]] = 1;
        }
        // restantes_[x]: positions of the bet at x or later.
        int cuenta = 0;
        for (int x = a_; x >= 0; --x) {
            if (x < a_ && enApuesta_[x]) ++cuenta;
            restantes_[x] = cuenta;
        }
        if (np_ >= t_) Nivel(0, 0, 0, 0, f);
    }

    // How many M-subsets one bet of five positions reaches.
    int64_t Alcance() const
    {
        int64_t total = 0;
        for (int j = t_; j <= std::min(m_, 5); ++j)
            total += static_cast<int64_t>(NumeroCombinaciones(5, j) * NumeroCombinaciones(a_ - 5, m_ - j));
        return total;
    }

private:
    // Level i (0-based) picks the i-th element from positions >= desde, with
    // `aciertos` positions of the bet picked so far and `base` the partial rank.
    template <class F>
    void Nivel(int i, int desde, int aciertos, int32_t base, F& f)
    {
        const int porElegir = m_ - i;           // this element and the ones after it
        const int faltan = t_ - aciertos;       // positions of the bet still needed
        const int32_t* b = binomial_[i + 1];
        if (porElegir == 1) {
            if (faltan >= 1) {
                for (int j = 0; j < np_; ++j)
                    if (apuesta_[j] >= desde) f(base + b[apuesta_[j]]);
            } else {
                for (int x = desde; x < a_; ++x) f(base + b[x]);
            }
            return;
        }
        if (faltan >= porElegir) {
            // Every element left must come from the bet.
            for (int j = 0; j < np_; ++j) {
                const int p = apuesta_[j];
                if (p < desde) continue;
                if (restantes_[p] < porElegir) break;
                Nivel(i + 1, p + 1, aciertos + 1, base + b[p], f);
            }
            return;
        }
        for (int x = desde; x <= a_ - porElegir; ++x) {
            if (restantes_[x] < faltan) break;   // not enough of the bet left from here on
            Nivel(i + 1, x + 1, aciertos + enApuesta_[x], base + b[x], f);
        }
    }

    int a_, t_, m_;
    int32_t binomial_[6][50]{};   // C(x, i)
    uint8_t apuesta_[5]{};
    int np_ = 0;
    uint8_t enApuesta_[50]{};
    int restantes_[51]{};
};
