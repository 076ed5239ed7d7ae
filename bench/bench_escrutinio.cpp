#include <benchmark/benchmark.h>

#include "motor/combinatoria.h"
#include "motor/comprobacion/analisis.h"
#include "motor/comprobacion/escrutinio.h"

namespace {

// Every 5-number bet (2,118,760 rows of 7 bytes, about 15 MB), stars cycling
// through the 66 pairs: a whole imported system.
const MatrizBytes& SistemaCompleto()
{
    static const MatrizBytes todas = [] {
        MatrizBytes cinco;
        DesarrollarCombinacion(5, 50, cinco);
        MatrizBytes m(7);
        m.Redimensionar(cinco.Filas());
        for (std::size_t r = 0; r < cinco.Filas(); ++r) {
            for (int p = 0; p < 5; ++p) m(r, p) = cinco(r, p);
            const auto par = ParDeOrden(static_cast<int>(r % kNumParesEstrellas));
            m(r, 5) = par.primera;
            m(r, 6) = par.segunda;
        }
        return m;
    }();
    return todas;
}

const Sorteo kSorteo{7, 19, 23, 38, 44, 3, 11};

// The window's scrutiny: hits of every bet and the 18 counters, with the
// progress callback every 8000 bets as the long-work helper gives it.
void BM_EscrutarTodas(benchmark::State& state)
{
    const MatrizBytes& m = SistemaCompleto();
    ResultadoEscrutinio r;
    int64_t avisos = 0;
    const ProgresoCallback progreso = [&](const Progreso&) { return ++avisos > 0; };
    for (auto _ : state) {
        EscrutarApuestas(m, m.Filas(), kSorteo, r, progreso);
        benchmark::DoNotOptimize(r.categorias.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.Filas()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(m.Datos().size()));
}
BENCHMARK(BM_EscrutarTodas)->Unit(benchmark::kMillisecond);

// The class counts only (what the guarantees and the history need).
void BM_ContarCategoriasTodas(benchmark::State& state)
{
    const MatrizBytes& m = SistemaCompleto();
    for (auto _ : state) {
        auto c = ContarCategorias(m, m.Filas(), kSorteo);
        benchmark::DoNotOptimize(c.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.Filas()));
}
BENCHMARK(BM_ContarCategoriasTodas)->Unit(benchmark::kMillisecond);

// The analysis of the same bets: number and star frequencies, star pairs.
void BM_AnalisisTodas(benchmark::State& state)
{
    const MatrizBytes& m = SistemaCompleto();
    for (auto _ : state) {
        auto f = ContarFrecuencias(m, m.Filas());
        auto p = ContarParesEstrellas(m, m.Filas());
        benchmark::DoNotOptimize(f.FrecuenciaAnalisisNumeros.data());
        benchmark::DoNotOptimize(p.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(m.Filas()));
}
BENCHMARK(BM_AnalisisTodas)->Unit(benchmark::kMillisecond);

}  // namespace
