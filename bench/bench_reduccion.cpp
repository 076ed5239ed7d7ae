// Speed of the reductions: one cycle of each method on large systems, the
// "2 (n-3)" reduction, the exact-count completion, and the fast path against
// the literal loops of the test oracle on the same input.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <utility>

#include "motor/reduccion/ajuste.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/reduccion.h"
#include "oraculo_reduccion.h"

namespace {

// n marked numbers (1..n), every 5-subset conditioned (no filter). Built once per n.
const EstadoTrabajo& Sistema(int n)
{
    static std::map<int, EstadoTrabajo> hechos;
    auto it = hechos.find(n);
    if (it == hechos.end()) {
        EstadoTrabajo e;
        std::vector<uint8_t> numeros;
        for (int v = 1; v <= n; ++v) numeros.push_back(static_cast<uint8_t>(v));
        CargarNumerosMarcados(e, numeros);
        DesarrollarCombinacion(5, n, e.ApuestasCondicionadas);
        e.SinEliminadas = true;
        it = hechos.emplace(n, std::move(e)).first;
    }
    return it->second;
}

// One reduction (cycles off: one cycle) of type `tipo` by `metodo` over n numbers.
void BM_UnCiclo(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const int tipo = static_cast<int>(state.range(1));
    const int metodo = static_cast<int>(state.range(2));
    OpcionesReduccion o;
    o.tipo = tipo;
    o.metodo = metodo;
    int32_t cuenta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EstadoTrabajo e = Sistema(n);
        PrepararReduccion(e, tipo, metodo);
        Aleatorio a;
        state.ResumeTiming();
        cuenta = Reducir(e, o, {}, a).reducidas;
        benchmark::DoNotOptimize(cuenta);
    }
    state.counters["apuestas"] = cuenta;
    state.counters["condicionadas"] = static_cast<double>(Sistema(n).ApuestasCondicionadas.Filas());
}
// Fast over 50 numbers, "4 (n-1)" and "3 (n-2)".
BENCHMARK(BM_UnCiclo)->Name("Rapido/50/4(n-1)")->Args({50, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnCiclo)->Name("Rapido/50/3(n-2)")->Args({50, 2, 0})->Unit(benchmark::kMillisecond)->Iterations(3);
// Optimus over 30 numbers "3 (n-2)" and 50 numbers "4 (n-1)".
BENCHMARK(BM_UnCiclo)->Name("Optimus/30/3(n-2)")->Args({30, 2, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UnCiclo)->Name("Optimus/50/4(n-1)")->Args({50, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(2);
// Optimus over 50 numbers "3 (n-2)": the gains kept lazily.
BENCHMARK(BM_UnCiclo)->Name("Optimus/50/3(n-2)")->Args({50, 2, 1})->Unit(benchmark::kMillisecond)->Iterations(2);
// "2 (n-3)" over 20 numbers (and 50, where the bet-by-bet comparison would be out of reach).
BENCHMARK(BM_UnCiclo)->Name("Simple/20/2(n-3)")->Args({20, 3, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnCiclo)->Name("Simple/50/2(n-3)")->Args({50, 3, 0})->Unit(benchmark::kMillisecond)->Iterations(3);

// The exact-count completion: a cover of 50 numbers "4 (n-1)" completed to
// 1,000,000 bets (three shuffles of all 2,118,760 ranks and the scan).
void BM_AjusteCompletar(benchmark::State& state)
{
    EstadoTrabajo base = Sistema(50);
    PrepararReduccion(base, 1, 0);
    OpcionesReduccion o;
    Aleatorio a;
    Reducir(base, o, {}, a);
    LiberarReduccion(base);
    for (auto _ : state) {
        state.PauseTiming();
        EstadoTrabajo e = base;
        state.ResumeTiming();
        AjustarApuestas(e, 1000000, {}, a);
        benchmark::DoNotOptimize(e.NumApuestasReducidas);
    }
    state.counters["cobertura"] = base.NumApuestasReducidas;
}
BENCHMARK(BM_AjusteCompletar)->Unit(benchmark::kMillisecond)->Iterations(3);

// Optimus "3 (n-2)" over 20 numbers, one cycle: the fast path and the literal
// loops of the test oracle, which must give the same cover.
void BM_Optimus20(benchmark::State& state)
{
    const bool literal = state.range(0) != 0;
    const EstadoTrabajo& base = Sistema(20);
    OpcionesReduccion o;
    o.tipo = 2;
    o.metodo = 1;
    static std::vector<oraculo::Apuesta> deReferencia;
    std::vector<oraculo::Apuesta> cobertura;
    for (auto _ : state) {
        if (literal) {
            cobertura = oraculo::Reducir(base, o, 0).final;
        } else {
            state.PauseTiming();
            EstadoTrabajo e = base;
            PrepararReduccion(e, 2, 1);
            Aleatorio a;
            state.ResumeTiming();
            Reducir(e, o, {}, a);
            state.PauseTiming();
            cobertura.clear();
            for (std::size_t r = 0; r < e.ApuestasReducidas.Filas(); ++r) {
                oraculo::Apuesta b;
                std::copy_n(e.ApuestasReducidas.Fila(r), 5, b.begin());
                cobertura.push_back(b);
            }
            state.ResumeTiming();
        }
    }
    if (deReferencia.empty())
        deReferencia = cobertura;
    else if (deReferencia != cobertura)
        state.SkipWithError("the fast path and the literal loops give different covers");
    state.counters["apuestas"] = static_cast<double>(cobertura.size());
}
BENCHMARK(BM_Optimus20)->Name("Optimus/20/3(n-2)/literal")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Optimus20)->Name("Optimus/20/3(n-2)/rapido")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
