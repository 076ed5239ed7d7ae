#pragma once
// Own systems: a ready-made system of bets carried over to the player's own
// numbers and stars. Every source number (star) is replaced by the target
// number (star) that the correspondence gives it; a target bet is a set, so
// its five numbers are put back in ascending order, and so are its two stars.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"

// For each source value (index 1..50 for numbers, 1..12 for stars) the target
// value that replaces it; 0 where the value has none.
using CorrespondenciaNumeros = std::array<uint8_t, 51>;
using CorrespondenciaEstrellas = std::array<uint8_t, 13>;

// In order: the i-th smallest source value goes to the i-th smallest target
// value. Both lists ascending; values beyond the shorter list get none.
CorrespondenciaNumeros CorrespondenciaEnOrden(const std::vector<uint8_t>& origen, const std::vector<uint8_t>& destino);
CorrespondenciaEstrellas CorrespondenciaEstrellasEnOrden(const std::vector<uint8_t>& origen,
                                                         const std::vector<uint8_t>& destino);

// The target system: every row of `origen` (7 positions: numbers 0..4, stars
// 5 and 6) with each number and star replaced, the numbers re-sorted
// ascending and the two stars ascending. Nothing when a bet meets a number or
// star without a correspondence, or when two of its numbers (or its two
// stars) would become the same value; `fallo`, when given, then says why and
// which source bet.
enum class MotivoFalloDestino {
    SinCorrespondencia,   // a number or star of the bet has no target
    NumerosIguales,       // two of its numbers go to the same target
    EstrellasIguales,     // its two stars are one star (in the source, or after the change)
};
struct FalloDestino {
    MotivoFalloDestino motivo = MotivoFalloDestino::SinCorrespondencia;
    std::size_t apuesta = 0;   // the source bet's row (from 0)
};
std::optional<MatrizBytes> ConstruirApuestasDestino(const MatrizBytes& origen, const CorrespondenciaNumeros& numeros,
                                                    const CorrespondenciaEstrellas& estrellas,
                                                    FalloDestino* fallo = nullptr);

// Random target numbers: starting from the list 1..50, for i = 1..k entry i
// is swapped with entry r, r uniform in 1..50; the first k entries, ascending.
std::vector<uint8_t> NumerosDestinoAlAzar(int k, Aleatorio& aleatorio);

// Random order: for i = 1..n entry i of `lista` is swapped with entry r, r
// uniform in 1..n.
std::vector<uint8_t> BarajarOrden(std::vector<uint8_t> lista, Aleatorio& aleatorio);
