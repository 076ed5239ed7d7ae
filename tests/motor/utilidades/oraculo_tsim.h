#pragma once
// A word-for-word implementation of the T-if-M search loops, slow on purpose:
// 1-based tables, the M-subset table in lexicographic order, and every
// candidate compared with every uncovered M-subset of the table. The tests
// use it as the oracle the engine's search must match, cycle by cycle.

#include <array>
#include <cstdint>
#include <vector>

#include "motor/utilidades/tsim.h"

namespace oraculo {

struct CoberturaTsiM {
    int32_t ciclo = 0;                            // the cycle that recorded it, from 1
    std::vector<std::array<uint8_t, 5>> apuestas;  // value form, in acceptance order
    bool operator==(const CoberturaTsiM&) const = default;
};

struct TrazaTsiM {
    EstadoTsiM estado = EstadoTsiM::Correcto;
    std::vector<CoberturaTsiM> coberturas;   // every recorded cover, in order
    std::vector<int32_t> ciclos;             // the counter after each cycle that reached its end
    bool operator==(const TrazaTsiM&) const = default;
};

// Runs the search with `opciones` (the clock is never used: `aleatorio` must
// be false) and stops after `ciclosMaximos` cycles have reached their end, or
// at the first recorded cover when cycles are off.
TrazaTsiM ReducirTsiMLiteral(const OpcionesTsiM& opciones, int32_t ciclosMaximos);

}  // namespace oraculo
