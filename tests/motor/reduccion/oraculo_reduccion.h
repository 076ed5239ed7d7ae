#pragma once
// A word-for-word implementation of the reduction loops, slow on purpose:
// incidence matrix of marked index x bet, neighbours formed by flipping
// places of the selection vector, coverage by comparing with every earlier
// chosen bet, "2 (n-3)" by comparing with every conditioned bet. The tests use
// it as the oracle the engine's fast paths must match, cycle by cycle.

#include <array>
#include <cstdint>
#include <vector>

#include "motor/EstadoTrabajo.h"
#include "motor/reduccion/reduccion.h"

namespace oraculo {

using Apuesta = std::array<uint8_t, 5>;

struct Publicacion {
    int32_t cuenta = 0;
    int32_t ciclo = 0;
    std::vector<Apuesta> apuestas;   // value form
    bool operator==(const Publicacion&) const = default;
};

// What a reduction showed on its way and left at the end.
struct Traza {
    std::vector<Publicacion> publicaciones;
    std::vector<int32_t> ciclos;          // each cicloTerminado call
    // Per cycle (the last one may be unfinished): the covered count at each
    // yield of the cycle, repeats in a row dropped.
    std::vector<std::vector<int64_t>> avance{{}};
    std::vector<Apuesta> final;           // ApuestasReducidas at the end, value form
    int32_t ciclosTerminados = 0;
    bool ajuste = false;                  // the exact-count adjustment ran
    bool operator==(const Traza&) const = default;
};

// Reduces the conditioned bets of `estado` (ApuestasCondicionadas,
// NumerosMarcados, SinEliminadas) with `opciones`; the run stops after
// `limiteCiclos` finished cycles (0: no limit) as the stop control would.
Traza Reducir(const EstadoTrabajo& estado, const OpcionesReduccion& opciones, int32_t limiteCiclos);

// Records what the engine's callbacks show, stopping after `limiteCiclos`.
struct Grabadora {
    Traza traza;
    int32_t limiteCiclos = 0;
    EventosReduccion Eventos();
};

}  // namespace oraculo
