#pragma once
// The deep method ("Profundo" / "Deep"): a local search for smaller covers
// with the same guarantee, for "4 (n-1)", "3 (n-2)" and "2 (n-3)".
//
// On large systems (20 numbers or more) it starts from a cover built by a
// construction (construcciones.h: parts of the numbers for "3 (n-2)" and
// "2 (n-3)", a parity construction for "4 (n-1)"), published at once as its
// first cycle. Otherwise it starts from the cover of one Optimus cycle (for
// "2 (n-3)", of one cycle of the simple reduction), then builds the
// construction and publishes it when it is smaller; the search below still
// starts from the first cover and publishes only what is smaller than both.
// It works on a fixed number b of bets, all of them conditioned bets: the cost is how many
// conditioned bets are still out of reach beyond what the target allows. A move takes a random uncovered
// conditioned bet u, brings in a random conditioned bet c within reach of u,
// and drops the bet whose loss (the conditioned bets only it covers) is the
// smallest among a few drawn at random (half of the moves draw them among the
// chosen bets within reach of c); a move that makes the cost worse is kept
// with the probability exp(-worse / temperature) (simulated annealing: the
// first pass is cold, then the temperature falls cycle by cycle and is raised
// again when it is low, less so on large neighbourhoods).
// When the cost reaches 0 the b bets are published as a new cover, the bet
// with the smallest loss is dropped and the search goes on with b - 1.
//
// Large covers that must reach every bet, nothing filtered (600 bets or more
// to start with, neighbourhoods of at most 300 sets: "4 (n-1)" from about 22
// numbers) are searched by steps instead, over the same levels b: the bet
// dropped is one of the chosen bets within reach of the one brought in, at
// random (the move takes that bet one step), any chosen bet when none is, and
// the temperature stays fixed, lower on larger neighbourhoods; with several
// threads the helpers search a little cooler or hotter than the caller.
//
// Bookkeeping is incremental: per conditioned bet the number of chosen bets
// within reach and the exclusive-or of their columns (which names the only one
// when the number is 1), per chosen bet its loss, and the list of uncovered
// conditioned bets. Bringing a bet in or out walks its neighbourhood once.
//
// The search runs on every core (OpcionesReduccion::hilos): one independent
// search per thread from the same first cover, each with its own seed; each
// hands the smaller covers it finds over to the others, which start again
// from the common best when it is below the level they work on, and the
// caller's thread publishes them, each smaller than the last.
//
// The search runs until the stop control, the cycle limit or the time ends it
// (or a cover meets the number target, or has one bet), whatever the cycles
// box says. A cycle is a fixed number of moves (counted on the caller's
// thread); the generators are seeded with fixed values (from the clock with
// the random option), so runs on one thread repeat.

#include "motor/reduccion/proceso.h"

void ReducirProfundo(Proceso& proceso);

// Threads the deep search runs on: OpcionesReduccion::hilos, or one per core.
int HilosDeBusqueda(const OpcionesReduccion& opciones);

// Conditioned bets that a published cover must reach: all of them, or the
// share the percentage target asks for.
int64_t NecesariasPara(const Proceso& proceso);

// Conditioned bets (columns of MatrizApuestas) within reach of at least one of
// `columnas`, counted from scratch without the search's bookkeeping: by direct
// comparison of the bets when that is small (a million comparisons at most),
// else by marking ranks through explicitly formed neighbours (far quicker: the
// constructions check every cover they hand over with it, inside the deep
// method's time). The search checks every published cover with it in debug
// builds.
int64_t ContarCubiertasDesdeCero(const EstadoTrabajo& estado, int tipo, const std::vector<int32_t>& columnas);
