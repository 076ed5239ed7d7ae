// Speed of the T-if-M reducer: one cycle on large marks, and the engine side
// by side with the literal loops of the test oracle on cases small enough for
// the loops to finish (the covers must be identical). Also the generator at
// its largest.

#include <benchmark/benchmark.h>

#include "motor/utilidades/generador.h"
#include "motor/utilidades/tsim.h"
#include "oraculo_tsim.h"

namespace {

OpcionesTsiM Opciones(int numeros, int t, int m)
{
    OpcionesTsiM o;
    for (int v = 1; v <= numeros; ++v) o.numeros.push_back(static_cast<uint8_t>(v));
    o.t = t;
    o.m = m;
    o.ciclosActivos = false;   // the first cover ends the search: one cycle
    return o;
}

// One cycle of the engine over n numbers, "T si M".
void BM_TsiMUnCiclo(benchmark::State& state)
{
    const OpcionesTsiM o = Opciones(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                    static_cast<int>(state.range(2)));
    std::size_t apuestas = 0;
    for (auto _ : state) {
        Aleatorio g;
        const ResultadoTsiM r = ReducirTsiM(o, {}, g);
        apuestas = r.mejor.Filas();
        benchmark::DoNotOptimize(apuestas);
    }
    state.counters["apuestas"] = static_cast<double>(apuestas);
}
BENCHMARK(BM_TsiMUnCiclo)->Name("TsiM/50/4si4")->Args({50, 4, 4})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TsiMUnCiclo)->Name("TsiM/50/4si5")->Args({50, 4, 5})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TsiMUnCiclo)->Name("TsiM/30/3si5")->Args({30, 3, 5})->Unit(benchmark::kMillisecond)->Iterations(3);

// The literal loops and the engine on the same case; the engine's run
// checks that its cover is the oracle's.
void BM_TsiMLiteral(benchmark::State& state)
{
    const OpcionesTsiM o = Opciones(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                    static_cast<int>(state.range(2)));
    std::size_t apuestas = 0;
    for (auto _ : state) {
        const oraculo::TrazaTsiM t = oraculo::ReducirTsiMLiteral(o, 1);
        apuestas = t.coberturas.empty() ? 0 : t.coberturas.back().apuestas.size();
        benchmark::DoNotOptimize(apuestas);
    }
    state.counters["apuestas"] = static_cast<double>(apuestas);
}

void BM_TsiMRapido(benchmark::State& state)
{
    const OpcionesTsiM o = Opciones(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                    static_cast<int>(state.range(2)));
    const oraculo::TrazaTsiM esperado = oraculo::ReducirTsiMLiteral(o, 1);
    std::size_t apuestas = 0;
    for (auto _ : state) {
        Aleatorio g;
        const ResultadoTsiM r = ReducirTsiM(o, {}, g);
        apuestas = r.mejor.Filas();
        benchmark::DoNotOptimize(apuestas);
        state.PauseTiming();
        bool igual = !esperado.coberturas.empty() && esperado.coberturas.back().apuestas.size() == apuestas;
        for (std::size_t b = 0; igual && b < apuestas; ++b)
            for (int q = 0; q < 5; ++q) igual = igual && r.mejor(b, q) == esperado.coberturas.back().apuestas[b][static_cast<std::size_t>(q)];
        if (!igual) state.SkipWithError("the cover differs from the literal loops'");
        state.ResumeTiming();
    }
    state.counters["apuestas"] = static_cast<double>(apuestas);
}
BENCHMARK(BM_TsiMLiteral)->Name("TsiMLiteral/18/4si4")->Args({18, 4, 4})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TsiMRapido)->Name("TsiMRapido/18/4si4")->Args({18, 4, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TsiMLiteral)->Name("TsiMLiteral/20/4si5")->Args({20, 4, 5})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_TsiMRapido)->Name("TsiMRapido/20/4si5")->Args({20, 4, 5})->Unit(benchmark::kMillisecond);

// Every bet of 50 numbers, drawn without repeats.
void BM_GenerarTodas(benchmark::State& state)
{
    OpcionesGenerador o;
    for (int v = 1; v <= 50; ++v) o.numeros.push_back(static_cast<uint8_t>(v));
    o.estrellas = {1, 2};
    o.apuestas = 2118760;
    for (auto _ : state) {
        Aleatorio g;
        g.Sembrar(1);
        const ResultadoGenerador r = GenerarApuestas(o, g);
        benchmark::DoNotOptimize(r.apuestas.Datos().data());
    }
}
BENCHMARK(BM_GenerarTodas)->Name("Generar/50/2118760")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
