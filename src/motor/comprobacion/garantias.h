#pragma once
// Guarantees of a set of final bets over a system of draws, on the numbers
// only: for every draw, how many bets hit 5, 4, 3, 2, 1 and 0 of its numbers;
// the best hit with at least one bet is the draw's class. Per class, the count
// of draws and, for every hit count up to the class, the lowest and highest
// number of bets with that many hits.
//
// The counts are found without comparing a draw with every bet: the bets are
// first spread into tables that give, for every set of 1 to 5 numbers, how
// many bets hold it (indexed by the set's rank). For a draw of m numbers the
// sums F(j) of those counts over its j-subsets are sum over bets of C(hits, j),
// and the number of bets with exactly h hits follows by inversion:
// c(h) = sum over j >= h of (-1)^(j-h) C(j, h) F(j). The cost of a draw is its
// 2^m - 1 look-ups, whatever the number of bets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

// The systems of draws, the positions of the window's option buttons.
enum SistemaGarantias : int { SistemaTotal = 0, SistemaImportado = 1, SistemaCondicionado = 2 };

// Codes stored per draw: 11 + the best hit (16 best 5 ... 11 best 0), 0 when
// the draw has no class (there are no bets).
inline constexpr uint8_t kClaseBase = 11;
inline constexpr int32_t kMinimoInicial = 9999999;
// Draws between two reports of progress (and stop checks).
inline constexpr int32_t kIntervaloSorteos = 300;

struct ClaseEstadistica {
    int32_t cuenta = 0;                    // draws in the class
    std::array<int32_t, 6> minimo{};       // by hit count 0..5 (only 0..best used)
    std::array<int32_t, 6> maximo{};
    bool operator==(const ClaseEstadistica&) const = default;
};

struct EstadisticaGarantias {
    std::array<ClaseEstadistica, 6> clases;   // by best hit 0..5

    EstadisticaGarantias() { Reiniciar(); }
    // Counts and highest values 0, lowest values 9999999.
    void Reiniciar()
    {
        for (auto& c : clases) {
            c.cuenta = 0;
            c.minimo.fill(kMinimoInicial);
            c.maximo.fill(0);
        }
    }
    bool operator==(const EstadisticaGarantias&) const = default;
};

// The cumulative percentage of draws that reach at least class `mejor`:
// sum over classes c >= mejor of count(c) * 100 / draws (0 without draws).
double PorcentajeAcumulado(const EstadisticaGarantias& estadistica, int mejor, int64_t sorteos);

// --- Draw tables (value form, rows of 5; positions past the draw's size hold 99) ---

// Every k-subset (k = 1..5) of the marked numbers (ascending values) in
// lexicographic order, as numbers.
MatrizBytes SorteosSistemaTotal(const std::vector<uint8_t>& numerosMarcados, int k);
// Index-form bets (indices into numerosMarcados, from 1) turned into numbers.
MatrizBytes SorteosCondicionados(const MatrizBytes& condicionadas, const std::vector<uint8_t>& numerosMarcados);
// The first `filas` rows of a value-form bet matrix (5 or 7 positions), numbers only.
MatrizBytes SorteosDeApuestas(const MatrizBytes& apuestas, std::size_t filas);

// --- The calculation ------------------------------------------------------

// How many bets hold each set of 1..5 numbers of a universe, built once from
// the bets. The numbers are renumbered 1..u in the universe's order, so the
// tables hold C(u, j) entries; a bet's numbers outside the universe (or
// outside 1..50) can never equal a drawn number and are left out.
class TablaSubconjuntos {
public:
    // `enUniverso[v]` for v = 0..50: whether v can be drawn. The first
    // `numApuestas` rows of `apuestas` (5 or 7 positions, numbers in 1..5);
    // a bet counts as the set of its distinct numbers.
    TablaSubconjuntos(const std::array<bool, 51>& enUniverso, const MatrizBytes& apuestas, std::size_t numApuestas);

    int64_t NumApuestas() const { return numApuestas_; }
    // Bets with exactly h hits (h = 0..m) against the m distinct numbers of
    // `sorteo` (m = 1..5, any order, each in the universe), written to cuentas[0..m].
    void ContarAciertos(const uint8_t* sorteo, int m, int64_t* cuentas) const;
    // The counts of the sets of j numbers (j = 1..5), by colex rank of the
    // renumbered set: sum over its i-th element t (from 1) of C(t - 1, i).
    const int32_t* Cuentas(int j) const { return cuenta_[j].data(); }

private:
    std::array<uint8_t, 256> nuevo_{};             // number -> position in the universe (from 1), 0 outside
    int64_t numApuestas_ = 0;
    std::array<std::vector<int32_t>, 6> cuenta_;   // by set size 1..5, indexed by colex rank
};

// Fills the class of every draw (`clases`, one byte per row of `sorteos`) and
// the statistics, for draws of `numerosSorteo` distinct numbers (1..5) each
// (positions past them are ignored); the first
// `numApuestas` rows of `apuestas` are the final bets. Reports progress every
// 300 draws; returns false when the callback asked to stop (the statistics
// are then partial and the caller discards them).
bool CalcularGarantias(const MatrizBytes& sorteos, int numerosSorteo, const MatrizBytes& apuestas,
                       std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica,
                       const ProgresoCallback& progreso = {});

// The same as CalcularGarantias over SorteosSistemaTotal(numerosMarcados, k),
// draws in the same order, without the draw table: every k-subset of the
// marked numbers (ascending, distinct values 1..50). The draws that share
// their k - 1 highest numbers are taken together, their lowest number running:
// the counts they read then lie side by side in the tables.
bool CalcularGarantiasTotal(const std::vector<uint8_t>& numerosMarcados, int k, const MatrizBytes& apuestas,
                            std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica,
                            const ProgresoCallback& progreso = {});
