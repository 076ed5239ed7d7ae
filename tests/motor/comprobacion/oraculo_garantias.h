#pragma once
// The guarantees computed the slow, obvious way: every draw against every
// final bet, hits counted number by number, the class the highest hit count
// with a bet. What the fast calculation must give, bit for bit.

#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/comprobacion/garantias.h"

inline void GarantiasLiteral(const MatrizBytes& sorteos, int numerosSorteo, const MatrizBytes& apuestas,
                             std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica)
{
    const std::size_t d = sorteos.Filas();
    clases.assign(d, 0);
    for (std::size_t s = 0; s < d; ++s) {
        int64_t cuenta[6] = {0, 0, 0, 0, 0, 0};
        for (std::size_t j = 0; j < numApuestas; ++j) {
            int aciertos = 0;
            for (int p = 0; p < numerosSorteo; ++p) {
                bool esta = false;
                for (int q = 0; q < 5; ++q)
                    if (sorteos(s, p) == apuestas(j, q)) esta = true;
                if (esta) ++aciertos;
            }
            ++cuenta[aciertos];
        }
        if (numApuestas == 0) continue;
        int mejor = 5;
        while (mejor > 0 && cuenta[mejor] == 0) --mejor;
        clases[s] = static_cast<uint8_t>(11 + mejor);
        ClaseEstadistica& c = estadistica.clases[mejor];
        c.cuenta += 1;
        for (int g = mejor; g >= 0; --g) {
            if (cuenta[g] < c.minimo[g]) c.minimo[g] = static_cast<int32_t>(cuenta[g]);
            if (cuenta[g] > c.maximo[g]) c.maximo[g] = static_cast<int32_t>(cuenta[g]);
        }
    }
}
