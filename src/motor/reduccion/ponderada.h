#pragma once
// The deep method's weighted local search, for large covers that must reach
// every conditioned bet (see profundo.h).

#include <cstdint>
#include <vector>

#include "motor/reduccion/proceso.h"

// Runs the weighted search from `inicio` (columns, a cover of every
// conditioned bet), started afresh from the best cover found (by any thread)
// whenever it stalls or another thread is ahead, until the search must end.
void BuscarPonderada(Proceso& proceso, std::vector<int32_t> inicio);
