/*
 * Brings the reduced cover to exactly the target number of rows. A larger cover is truncated to
 * its first rows. A smaller one is grown: it marks every conditioned bet by rank, clears the mark
 * of each bet already in the cover, shuffles all ranks with the generator seeded to 1, and appends
 * unmarked conditioned bets in shuffled order. Progress goes through Avance, whose answer is never
 * read.
 */
#include "motor/reduccion/ajuste.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "motor/combinatoria.h"

namespace {
void Avance(const ProgresoCallback& progreso, int64_t j)
{
    if (!progreso) return;
    Progreso p;
    p.fase = FaseProgreso::Ajuste;
    p.hecho = j;
    p.total = kTotalCombinaciones;
    // For example, j = 1059380 gives 105938000 / 2118760 = 50.
    p.porcentaje = static_cast<int>(j * 100 / kTotalCombinaciones);
    progreso(p);
}
}  // namespace

void AjustarApuestas(EstadoTrabajo& estado, int64_t objetivo, const ProgresoCallback& progreso, Aleatorio& aleatorio)
{
    MatrizBytes& reducidas = estado.ApuestasReducidas;
    // A negative NumApuestasReducidas counts as 0, and r never exceeds the rows the matrix really
    // has.
    const auto r = static_cast<int64_t>(std::min<std::size_t>(reducidas.Filas(), static_cast<std::size_t>(std::max(estado.NumApuestasReducidas, 0))));
    const int64_t t = std::max<int64_t>(objetivo, 0);
    if (r == t) return;
    if (r > t) {
        // The bets chosen first by the reduction are the ones kept.
        reducidas.Recortar(static_cast<std::size_t>(t));
        estado.NumApuestasReducidas = static_cast<int32_t>(t);
        return;
    }

    const std::size_t n = static_cast<std::size_t>(kTotalCombinaciones);
    // By rank (from 1): 0 a conditioned bet not yet in the result, 1 anything else.
    std::vector<uint8_t> libre(n + 1, 1);
    uint8_t v[5];
    for (std::size_t b = 0; b < estado.ApuestasCondicionadas.Filas(); ++b) {
        const uint8_t* o = estado.ApuestasCondicionadas.Fila(b);
        // Conditioned rows hold 1-based positions in NumerosMarcados, turned into numbers before
        // ranking.
        for (int p = 0; p < 5; ++p) v[p] = estado.NumerosMarcados[o[p] - 1u];
        libre[static_cast<std::size_t>(IndiceApuesta(v))] = 0;
    }
    // Bets already in the cover go back to 1 so the scan cannot add them twice.
    for (int64_t f = 0; f < r; ++f) libre[static_cast<std::size_t>(IndiceApuesta(reducidas.Fila(static_cast<std::size_t>(f))))] = 1;

    std::vector<int32_t> orden(n);
    std::iota(orden.begin(), orden.end(), 1);
    // A fixed seed makes the same input complete with the same bets on every run.
    aleatorio.Sembrar(1);
    for (int pasada = 0; pasada < 3; ++pasada) {
        for (std::size_t j = 0; j < n; ++j) {
            // The clamp keeps k inside orden.
            const auto k = static_cast<std::size_t>(std::min<int64_t>(aleatorio.Entero(kTotalCombinaciones), kTotalCombinaciones - 1));
            std::swap(orden[j], orden[k]);
            if ((j + 1) % 14000 == 0) Avance(progreso, static_cast<int64_t>(j + 1));
        }
    }

    MatrizBytes ajustadas(7);
    ajustadas.Reservar(static_cast<std::size_t>(t));
    for (int64_t f = 0; f < r; ++f) ajustadas.AnadirFila(reducidas.Fila(static_cast<std::size_t>(f)));
    int64_t filas = r;
    uint8_t fila[7] = {};
    // The scan ends at the target or after all ranks; with too few free bets, filas stays below t.
    for (std::size_t j = 0; j < n && filas < t; ++j) {
        if ((j + 1) % 5000 == 0) Avance(progreso, static_cast<int64_t>(j + 1));
        const int32_t rango = orden[j];
        if (libre[static_cast<std::size_t>(rango)] != 0) continue;
        CombinacionDeIndice(rango, 5, 50, fila);
        ajustadas.AnadirFila(fila);
        ++filas;
    }
    reducidas = std::move(ajustadas);
    estado.NumApuestasReducidas = static_cast<int32_t>(filas);
}
