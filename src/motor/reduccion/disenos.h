#pragma once
// Small covering designs the constructions of large covers are made of.
//
// - Covers of the t-subsets of s numbers by 5-sets (every t-subset inside
//   some bet): the one shipped with the program (tablaDisenos.h) when there
//   is one, else found by the T-if-M deep search with T = M = t, kept by
//   size; the work given to a size grows with the size.
// - Covers of the pairs of v points by triples, found by a weighted local
//   search, kept by size.
// - The Schönheim lower bound of both, which tells which sizes are worth
//   building.
//
// Searches use fixed seeds (the clock with `aleatorio`), so runs repeat.

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

// Schönheim bound of the smallest family of k-subsets of v points holding
// every t-subset: ceil(v/k ceil((v-1)/(k-1) ... ceil((v-t+1)/(k-t+1))...)).
int64_t CotaSchonheim(int v, int k, int t);

// Triples (points 0..v-1, ascending) holding every pair of the v points; v >= 3.
using Terna = std::array<uint8_t, 3>;
std::vector<Terna> TernasParaPares(int v);

class Disenos {
public:
    // t: 2, 3 or 4. `progreso` is called while a search runs; false stops it.
    // Without `guardados` every size is searched (the finder of designs compares).
    Disenos(int t, bool aleatorio, ProgresoCallback progreso, bool guardados = true);

    // Bets (rows of 5 ascending positions 0..s-1) holding every t-subset of
    // 0..s-1, s = 5..50; empty once stopped.
    const MatrizBytes& Cobertura(int s);
    int64_t Tamano(int s) { return static_cast<int64_t>(Cobertura(s).Filas()); }
    // Is the cover of size s at hand (shipped, or searched already)?
    bool ALaMano(int s) const;
    bool Detenido() const { return detenido_; }

    // Cycles of the deep search given to size s.
    static int32_t CiclosPara(int s, int t);

private:
    const int t_;
    const bool aleatorio_;
    const bool guardados_;
    ProgresoCallback progreso_;
    bool detenido_ = false;
    std::map<int, MatrizBytes> hechas_;
    MatrizBytes vacia_{5};
};
