#pragma once
// The deep search of the T-if-M reducer: from a cover of the M-subsets of the
// marked numbers, a local search for smaller ones.
//
// It works on a fixed number b of bets (5-subsets of the marked numbers),
// trying to leave no M-subset uncovered (holding fewer than T numbers of
// every chosen bet). Each uncovered subset carries a weight that grows by one
// every move it stays uncovered, so the subsets that are hard to cover pull
// the search towards them. A move drops the chosen bet whose loss (the weight
// of the subsets only it covers) is the smallest, never the bet just brought
// in; then takes a random uncovered subset u and brings in, of 32 random bets
// holding T numbers of u, the one whose gain (the weight of the uncovered
// subsets it covers) is the largest, never the bet just dropped. When nothing
// is uncovered the b bets are published as a new cover, the bet with the
// smallest loss is dropped and the search goes on with b - 1.
//
// Bookkeeping is incremental: per M-subset the number of chosen bets covering
// it and the exclusive-or of their ranks (which names the only one when the
// number is 1), per chosen bet its loss, and the list of uncovered subsets; a
// bet brought in or out, or weighed as a candidate, walks only the subsets it
// covers. On covers of more than 1024 bets the bet to drop is the best of 64
// drawn, not of all.
//
// It runs until an event asks it to stop (or a cover has one bet). A cycle is
// a fixed number of moves. In debug builds every published cover is checked by
// comparing every M-subset with every bet.

#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/utilidades/tsim.h"

// `numeros`: the marked numbers, ascending (a of them, 5..50); `inicial`: a
// T-if-M cover as rows of 5 ascending positions 0..a-1, distinct rows.
// Publishes every smaller cover through eventos.publicado (value form, in the
// search's order, cycle = r.ciclos + 1) and keeps it in r.mejor / r.cicloMejor; counts
// cycles in r.ciclos through eventos.cicloTerminado; yields through
// eventos.progreso (fase Ciclo, hecho = subsets covered, total = C(a, M)) every
// 65536 subsets visited. Sets r.detenido when an event stops it.
void BuscarTsiMProfundo(const std::vector<uint8_t>& numeros, int t, int m, const MatrizBytes& inicial, uint64_t semilla,
                        const EventosReduccion& eventos, ResultadoTsiM& r);
