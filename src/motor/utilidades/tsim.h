#pragma once
// The T-if-M covering reducer ("T si M"): from a set of marked numbers it
// searches for a small set of 5-number bets such that, whichever M of the
// marked numbers are drawn, at least one bet holds at least T of them.
//
// The search runs in cycles. Every cycle shuffles the order of the candidates
// (every 5-subset of the marked numbers) in place, so each cycle's order builds
// on the previous one, and takes a greedy cover in that order: a candidate is
// kept exactly when it covers an M-subset that the candidates kept before it in
// the same cycle left uncovered. A cycle is abandoned as soon as it holds as
// many bets as the best cover so far (at first C(a, M), a the count of marked
// numbers), so only strictly smaller covers are recorded. T = M = 5 therefore
// never records anything: each candidate covers only itself.
//
// How a caller runs it:
//
//     OpcionesTsiM o;  o.numeros = {...};  o.t = 4;  o.m = 4;  o.ciclosActivos = true;
//     EventosReduccion ev;   // progreso (stop), publicado (each better cover), cicloTerminado
//     Aleatorio generador;
//     ResultadoTsiM r = ReducirTsiM(o, ev, generador);
//
// With cycles off the search ends at its first recorded cover; with cycles on
// (or when nothing can be recorded) it ends only when an event asks it to stop.
// With `profundo` the first recorded cover (cycle 1) is the start of the deep
// search, a local search for smaller covers that runs, whatever the cycles
// option says, until an event asks it to stop (or a cover has one bet); its
// covers are published and recorded as the cycles' are, its cycles counted on.
// The events may be called from a worker thread.

#include <cstdint>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"
#include "motor/reduccion/reduccion.h"

struct OpcionesTsiM {
    std::vector<uint8_t> numeros;   // the marked numbers 1..50, distinct, in any order
    int t = 4;                      // guarantee T, 1..5 (the list "5 (n)" .. "1 (n-4)")
    int m = 4;                      // condition M, 1..5
    bool ciclosActivos = true;      // keep searching after the first cover
    bool aleatorio = false;         // shuffles seeded from the clock instead of the fixed seed
    bool profundo = false;          // after the first cover, the deep search (tsimProfundo.h)
};

enum class EstadoTsiM {
    Correcto,      // the search ran (it may have recorded nothing, see mejor)
    PocosNumeros,  // fewer than 5 numbers marked: nothing ran
    TMayorQueM,    // T > M: nothing ran
};

struct ResultadoTsiM {
    EstadoTsiM estado = EstadoTsiM::Correcto;
    // The best cover recorded (apuestasMejorReduccion): one row of 5 ascending
    // numbers per bet, in the order the cycle accepted them; empty when none.
    MatrizBytes mejor{5};
    int32_t ciclos = 0;          // the cycle counter ("Ciclo actual: "), cycles that reached their end
    int32_t cicloMejor = 0;      // the cycle that recorded `mejor`, counted from 1 (0: none)
    bool detenido = false;       // ended by an event asking to stop
    int64_t candidatas = 0;      // C(a, 5)
    int64_t subconjuntos = 0;    // C(a, M), the M-subsets to cover
};

// Runs the search. The events (all optional):
//  - progreso: before a candidate is examined whenever the covered count is a
//    multiple of 50 (and at least every 4096 candidates), with
//    fase Ciclo, hecho = M-subsets covered in this cycle, total = C(a, M),
//    porcentaje = the progress bar; also once at the start of every cycle
//    (hecho = 0). Returning false stops the search there.
//  - publicado: every recorded cover, with its size, the number of the cycle
//    that recorded it (from 1) and its bets (rows of 5 numbers, value form).
//  - cicloTerminado: after each cycle that reaches its end (recorded with
//    cycles on, or abandoned at the best size), with the new counter;
//    returning false stops the search there.
//  - inicioAjuste is not used.
// Throws std::invalid_argument when T or M is not 1..5 or a number is outside
// 1..50 or repeated.
ResultadoTsiM ReducirTsiM(const OpcionesTsiM& opciones, const EventosReduccion& eventos, Aleatorio& generador);

// How many M-subsets of `numeros` hold fewer than T numbers of every bet of
// `apuestas` (rows of at least 5 positions, numbers in positions 0..4): 0 when
// the bets are a T-if-M cover of the numbers. Numbers of a bet that are not in
// `numeros` count for nothing.
int64_t SubconjuntosSinCubrir(const std::vector<uint8_t>& numeros, int t, int m, const MatrizBytes& apuestas);
