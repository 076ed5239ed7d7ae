// The utility cores on the largest inputs: operations of the algebra on two
// systems of 2,118,760 bets each, and the star copy onto 2,118,760 target bets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "motor/combinatoria.h"
#include "motor/utilidades/algebra.h"
#include "motor/utilidades/tratarEstrellas.h"

namespace {

// Every 5-number set once, in a shuffled order, with random stars.
MatrizBytes TodasBarajadas(uint32_t semilla)
{
    // Every 5-number set is developed once, then an index vector is shuffled so each set is copied
    // exactly once into a random row; the seed fixes that order from run to run.
    MatrizBytes cinco;
    DesarrollarCombinacion(5, 50, cinco);
    std::vector<uint32_t> orden(cinco.Filas());
    for (uint32_t i = 0; i < orden.size(); ++i) orden[i] = i;
    std::mt19937 g(semilla);
    std::shuffle(orden.begin(), orden.end(), g);
    MatrizBytes m(7);
    m.Redimensionar(orden.size());
    for (std::size_t f = 0; f < orden.size(); ++f) {
        std::copy_n(cinco.Fila(orden[f]), 5, m.Fila(f));
        // Each star is 1 + g() % 12, a value in 1..12, drawn separately for columns 5 and 6 after
        // the five numbers are copied.
        m(f, 5) = static_cast<uint8_t>(1 + g() % 12);
        m(f, 6) = static_cast<uint8_t>(1 + g() % 12);
    }
    return m;
}

// 2,118,760 bets drawn at random (so with repeats, about 63% of the sets present).
MatrizBytes AlAzarConRepetidas(uint32_t semilla)
{
    std::mt19937 g(semilla);
    MatrizBytes m(7);
    m.Redimensionar(static_cast<std::size_t>(kTotalCombinaciones));
    for (std::size_t f = 0; f < m.Filas(); ++f) {
        // 1 + g() % kTotalCombinaciones picks a rank in 1..kTotalCombinaciones, drawn
        // independently for each row, so ranks can repeat and some sets never appear.
        CombinacionDeIndice(static_cast<int32_t>(1 + g() % kTotalCombinaciones), 5, 50, m.Fila(f));
        m(f, 5) = 1;
        m(f, 6) = 2;
    }
    return m;
}

const MatrizBytes& Sistema1()
{
    // Built on the first call and kept for the whole process, so every benchmark shares it and no
    // timed loop pays for building it.
    static const MatrizBytes s = TodasBarajadas(1);
    return s;
}

const MatrizBytes& Sistema2()
{
    static const MatrizBytes s = AlAzarConRepetidas(2);
    return s;
}

void BM_Algebra(benchmark::State& state)
{
    const auto op = static_cast<OperacionAlgebra>(state.range(0));
    const MatrizBytes& s1 = Sistema1();
    const MatrizBytes& s2 = Sistema2();
    std::size_t filas = 0;
    for (auto _ : state) {
        // Each iteration builds a fresh result; filas keeps the row count of the last one for the
        // counter reported after the loop.
        MatrizBytes r = OperarSistemas(op, s1, s2);
        filas = r.Filas();
        benchmark::DoNotOptimize(r.Datos().data());
    }
    state.counters["apuestas"] = static_cast<double>(filas);
}
BENCHMARK(BM_Algebra)->Arg(static_cast<int>(OperacionAlgebra::SumarSinRepetidas))
    ->Arg(static_cast<int>(OperacionAlgebra::Interseccion))
    ->Arg(static_cast<int>(OperacionAlgebra::Restar))
    ->Arg(static_cast<int>(OperacionAlgebra::Ordenar))
    ->Unit(benchmark::kMillisecond);

void BM_CopiarEstrellas(benchmark::State& state)
{
    static const MatrizBytes origen = AlAzarConRepetidas(3);
    // The star tables are filled once from origen by an immediately invoked lambda, so only the
    // copy itself is timed.
    static TablasEstrellas tablas = [] {
        TablasEstrellas t;
        CargarTablasEstrellas(origen, t);
        return t;
    }();
    const MatrizBytes& destino = Sistema1();
    for (auto _ : state) {
        ResultadoCopiaEstrellas r = CopiarEstrellas(destino, tablas, 1, 2);
        benchmark::DoNotOptimize(r.apuestas.Datos().data());
    }
}
BENCHMARK(BM_CopiarEstrellas)->Unit(benchmark::kMillisecond);

void BM_CargarTablasEstrellas(benchmark::State& state)
{
    const MatrizBytes& origen = Sistema1();
    TablasEstrellas t;
    for (auto _ : state) {
        // The same t is passed back every iteration rather than a freshly constructed one.
        CargarTablasEstrellas(origen, t);
        benchmark::DoNotOptimize(t.estrella1PorIndice.data());
    }
}
BENCHMARK(BM_CargarTablasEstrellas)->Unit(benchmark::kMillisecond);

}  // namespace
