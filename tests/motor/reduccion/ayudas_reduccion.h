#pragma once
// What the reduction tests share: a conditioned system with a filter-like
// removal, and a cover checked on its own terms by comparing bets.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "motor/EstadoTrabajo.h"
#include "motor/combinatoria.h"
#include "motor/calculo.h"
#include "oraculo_reduccion.h"

namespace ayudas {

using oraculo::Apuesta;

// Calls f with the mask (bit v for number v) of every set of five of 1..n,
// in lexicographic order.
template <typename F>
void CadaQuinteto(int n, F f)
{
    int s[5] = {1, 2, 3, 4, 5};
    while (true) {
        uint64_t x = 0;
        for (int v : s) x |= uint64_t{1} << v;
        f(x);
        int i = 4;
        while (i >= 0 && s[i] == n - 4 + i) --i;
        if (i < 0) return;
        ++s[i];
        for (int j = i + 1; j < 5; ++j) s[j] = s[j - 1] + 1;
    }
}

// n marked numbers spread over 1..50 (not 1..n, so that index and value
// differ), developed; `quitar` percent of the bets removed by a fixed rule, as
// a filter would (SinEliminadas then false).
inline EstadoTrabajo Condicionado(int n, int quitar = 0)
{
    EstadoTrabajo e;
    std::vector<uint8_t> numeros;
    for (int i = 0; i < n; ++i) numeros.push_back(static_cast<uint8_t>((7 * i) % 50 + 1));
    CargarNumerosMarcados(e, numeros);
    MatrizBytes todas;
    DesarrollarCombinacion(5, n, todas);
    e.ApuestasCondicionadas = MatrizBytes(5);
    for (std::size_t r = 0; r < todas.Filas(); ++r) {
        const uint32_t h = static_cast<uint32_t>(IndiceApuesta(todas.Fila(r))) * 2654435761u;
        if (quitar > 0 && static_cast<int>((h >> 16) % 100) < quitar) continue;
        e.ApuestasCondicionadas.AnadirFila(todas.Fila(r));
    }
    e.SinEliminadas = quitar == 0;
    return e;
}

inline int Comunes(const Apuesta& a, const Apuesta& b)
{
    int c = 0;
    for (uint8_t x : a)
        for (uint8_t y : b) c += x == y;
    return c;
}

// Checks a cover on its own terms: every bet a conditioned bet, no repeats,
// and how many conditioned bets lie within reach of some chosen bet.
inline int64_t CubiertasPor(const EstadoTrabajo& e, int tipo, const std::vector<Apuesta>& apuestas)
{
    std::vector<Apuesta> condicionadas;
    for (std::size_t r = 0; r < e.ApuestasCondicionadas.Filas(); ++r) {
        Apuesta a;
        for (int p = 0; p < 5; ++p) a[p] = e.NumerosMarcados[e.ApuestasCondicionadas(r, p) - 1u];
        condicionadas.push_back(a);
    }
    const std::set<Apuesta> todas(condicionadas.begin(), condicionadas.end());
    std::set<Apuesta> vistas;
    for (const auto& a : apuestas) {
        EXPECT_TRUE(std::is_sorted(a.begin(), a.end()) && std::adjacent_find(a.begin(), a.end()) == a.end());
        EXPECT_TRUE(todas.count(a)) << "a chosen bet is not a conditioned bet";
        EXPECT_TRUE(vistas.insert(a).second) << "a chosen bet is repeated";
    }
    const int minimo = tipo == 3 ? 2 : 5 - tipo;
    int64_t cubiertas = 0;
    for (const auto& c : condicionadas)
        cubiertas += std::any_of(apuestas.begin(), apuestas.end(), [&](const Apuesta& a) { return Comunes(a, c) >= minimo; });
    return cubiertas;
}

}  // namespace ayudas
