/*
 * Times ranking and unranking, and the development of 50 numbers into all 5-number sets. Except in
 * BM_Desarrollo50, which times the development itself, the full set of rows is developed outside
 * the timed loop. Each loop folds its results into a value passed to DoNotOptimize, so the work
 * cannot be discarded. Items processed are reported as iterations times kTotalCombinaciones.
 */
#include <benchmark/benchmark.h>

#include "motor/combinatoria.h"

namespace {

// Rank and unrank of every one of the 2,118,760 sets.
void BM_RangoYDesrango(benchmark::State& state)
{
    MatrizBytes todas;
    DesarrollarCombinacion(5, 50, todas);
    for (auto _ : state) {
        int64_t suma = 0;
        uint8_t v[5];
        for (std::size_t r = 0; r < todas.Filas(); ++r) {
            const int32_t rango = IndiceApuesta(todas.Fila(r));
            CombinacionDeIndice(rango, 5, 50, v);
            // Adding v[4], the last unranked value, makes the sum depend on the unrank output as
            // well as the rank.
            suma += rango + v[4];
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * kTotalCombinaciones);
}
BENCHMARK(BM_RangoYDesrango)->Unit(benchmark::kMillisecond);

void BM_IndiceApuesta(benchmark::State& state)
{
    MatrizBytes todas;
    DesarrollarCombinacion(5, 50, todas);
    for (auto _ : state) {
        int64_t suma = 0;
        for (std::size_t r = 0; r < todas.Filas(); ++r) suma += IndiceApuesta(todas.Fila(r));
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * kTotalCombinaciones);
}
BENCHMARK(BM_IndiceApuesta)->Unit(benchmark::kMillisecond);

// Development of 50 marked numbers into 2,118,760 rows.
void BM_Desarrollo50(benchmark::State& state)
{
    MatrizBytes m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DesarrollarCombinacion(5, 50, m));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTotalCombinaciones);
}
BENCHMARK(BM_Desarrollo50)->Unit(benchmark::kMillisecond);

}  // namespace
