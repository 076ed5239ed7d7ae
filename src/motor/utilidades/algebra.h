#pragma once
// The algebra of two systems of bets: system 1 sorted by rank, the two
// systems added with or without repeated bets, their intersection, and
// system 1 minus system 2. Only the five numbers of a bet take part; the
// stars are ignored and every result holds numbers only.
//
// The operations that compare bets mark the ranks of both systems in one
// table of 2,118,760 entries (one byte per possible 5-number set: bit 0 the
// rank occurs in system 1, bit 1 in system 2) and then walk the table from
// rank 1 upwards, so every bet is found in constant time and the result
// comes out in ascending rank order without a sort.
//
// Afterwards the result can be given stars for saving, by one of five
// treatments over the stars the player selected.

#include <cstdint>
#include <functional>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"

enum class OperacionAlgebra : int {
    Ordenar = 0,            // system 1 in rank order (ascending or descending), repeats kept
    Sumar = 1,              // system 1 followed by system 2, unchanged
    SumarSinRepetidas = 2,  // every rank of either system, once
    Interseccion = 3,       // every rank of both systems, once
    Restar = 4,             // every rank of system 1 that system 2 lacks, once
};

// Runs `operacion` on the systems (rows of 5 or 7 positions, numbers
// ascending 1..50 in positions 0..4). The result has rows of 7 positions
// whose stars (5 and 6) are 0. `descendente` orders the sort from the
// highest rank down.
MatrizBytes OperarSistemas(OperacionAlgebra operacion, const MatrizBytes& sistema1, const MatrizBytes& sistema2,
                           bool descendente = false);

// --- Stars of the saved result -------------------------------------------

// The star treatments of the save, in the order of their list.
enum class EstrellasAlgebra : int {
    DosFijas = 0,       // the two selected stars on every bet (exactly two selected)
    AlAzar = 1,         // a random pair of the selected stars for each bet (two or more)
    SinEstrellas = 2,   // numbers only (no star selected)
    Secuenciales = 3,   // the pairs of the selected stars in turn: bet k gets pair k mod P (two or more)
    AlDirecto = 4,      // every bet once per pair: all bets with pair 1, then with pair 2, ... (two or more)
};

// The message that refuses the star selection for `tratamiento`, or 0 when
// it fits: 66 when "Dos Fijas" has not exactly two stars, 67 when a
// treatment of pairs has fewer than two, 68 when "Sin Estrellas" has any.
int ComprobarEstrellasAlgebra(EstrellasAlgebra tratamiento, int estrellasSeleccionadas);

// Rows the saved result will have: the bets times the pairs for "Al
// Directo", the bets otherwise.
int64_t FilasConEstrellas(EstrellasAlgebra tratamiento, std::size_t apuestas, int estrellasSeleccionadas);

// Hands the bets of `numeros` with their stars to `entregar` in blocks of at
// most `filasBloque` rows of 7 positions, in the order they are to be
// written; the block is reused between calls. `estrellas` are the selected
// stars (any order); `aleatorio` draws the pairs of "Al Azar" (the caller
// seeds it). Returns false as soon as `entregar` does (nothing more is
// handed over), true when every row was handed over. The selection must have
// passed ComprobarEstrellasAlgebra.
bool ApuestasConEstrellas(const MatrizBytes& numeros, EstrellasAlgebra tratamiento, const std::vector<uint8_t>& estrellas,
                          Aleatorio& aleatorio, const std::function<bool(const MatrizBytes& bloque)>& entregar,
                          std::size_t filasBloque = 65536);
