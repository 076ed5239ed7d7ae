#pragma once
// The random bet generator: a requested number of random 5-number bets drawn
// from the player's marked numbers, each with the two marked stars.
//
// Bets never repeat: the bets are a uniform random sample, without
// replacement, of the C(a, 5) 5-subsets of the a marked numbers, in the order
// they were drawn. A count above C(a, 5) is refused rather than padded with
// repeats.

#include <cstdint>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

struct OpcionesGenerador {
    std::vector<uint8_t> numeros;     // marked numbers 1..50, distinct, any order
    std::vector<uint8_t> estrellas;   // marked stars 1..12, distinct, any order
    int64_t apuestas = 1;             // bets to generate
};

// The checks, in the order the window makes them; the first that fails.
enum class EstadoGenerador {
    Correcto,
    PocosNumeros,         // fewer than 5 numbers (message 9)
    CuentaNoPositiva,     // a count of 0 or less (message 15)
    EstrellasNoDos,       // not exactly two stars (message 17)
    DemasiadasApuestas,   // more bets than C(a, 5) (messages 18 + C(a, 5) + 19)
    Detenido,             // the progress callback asked to stop
};

EstadoGenerador ComprobarGenerador(const OpcionesGenerador& opciones);

struct ResultadoGenerador {
    EstadoGenerador estado = EstadoGenerador::Correcto;
    // One row per bet: five ascending numbers, then the two stars ascending.
    MatrizBytes apuestas{7};
};

// Checks, then draws the bets with `generador` as it stands (the caller seeds
// it). Progress every 1000 bets (fase Otro, hecho/total, porcentaje); a false
// answer stops with estado Detenido and no bets. Throws std::invalid_argument
// when a number or star is out of range or repeated.
ResultadoGenerador GenerarApuestas(const OpcionesGenerador& opciones, Aleatorio& generador,
                                   const ProgresoCallback& progreso = {});

// k distinct values of 1..total, ascending: the list 1..total after swapping
// entry p with a uniformly drawn entry, p = 1..k, cut to its first k entries
// (the random marks of the number and star grids). k is clamped to 0..total.
std::vector<int> MarcasAlAzar(int k, int total, Aleatorio& generador);
