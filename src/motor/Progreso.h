#pragma once
// What a long engine loop reports at its yield points. The callback returns
// false to ask the loop to stop (the stop control of the process window).

#include <cstdint>
#include <functional>

enum class FaseProgreso : uint8_t {
    Desarrollo,   // developing the marked numbers
    Filtro,       // a filter pass; `filtro` says which (1..12)
    Grados,       // Optimus degrees
    Ciclo,        // a reduction cycle
    Ajuste,       // exact-count completion
    Otro,
};

struct Progreso {
    FaseProgreso fase = FaseProgreso::Otro;
    int filtro = 0;          // 1..12 while filtering
    int64_t hecho = 0;       // items done so far
    int64_t total = 0;       // items in all (0 when unknown)
    int porcentaje = -1;     // the progress bar's percentage when the step has one
};

using ProgresoCallback = std::function<bool(const Progreso&)>;

// Calls the callback when there is one; true means "go on".
inline bool Avisar(const ProgresoCallback& cb, const Progreso& p) { return !cb || cb(p); }
