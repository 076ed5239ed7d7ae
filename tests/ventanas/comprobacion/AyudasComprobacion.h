#pragma once
// Shared by the tests of the checker and the analysis: final bets put straight
// into the work state, as a calculation would leave them.

#include <array>
#include <cstdint>
#include <vector>

#include "motor/EstadoTrabajo.h"

// The final bets of a main window: rows of 7 (numbers, stars; 0 stars for bets without them).
inline void PonerApuestas(EstadoTrabajo& e, const std::vector<std::array<uint8_t, 7>>& filas)
{
    e.ApuestasReducidas = MatrizBytes(7);
    for (const auto& f : filas) e.ApuestasReducidas.AnadirFila(f.data());
    e.NumApuestasReducidas = static_cast<int32_t>(filas.size());
}
