#pragma once
// The exact number of bets: once the reduction has covered every conditioned
// bet, its cover is cut to the number asked (keeping the bets chosen first) or
// completed with further conditioned bets taken in a fixed pseudo-random order
// of all ranks.

#include <cstdint>

#include "motor/Aleatorio.h"
#include "motor/EstadoTrabajo.h"
#include "motor/Progreso.h"

// Brings ApuestasReducidas (value form, NumApuestasReducidas rows) to exactly
// `objetivo` rows. A larger cover keeps its first rows; a smaller one receives,
// after its own rows, the conditioned bets not in it in the order of a
// permutation of all 2118760 ranks shuffled three times from seed 1. Progress
// every 14000 steps of the shuffle and every 5000 of the scan (the answer of
// the callback is not read: the adjustment cannot be stopped). When fewer
// conditioned bets are free than needed, every free one is added and the
// result stays short.
void AjustarApuestas(EstadoTrabajo& estado, int64_t objetivo, const ProgresoCallback& progreso, Aleatorio& aleatorio);
