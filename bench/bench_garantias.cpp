// Speed of the guarantees: the total system of 50 numbers against the cover
// of an Optimus "4 (n-1)" reduction of 50 numbers, the conditioned system of a
// filtered calculation, and the fast calculation beside the literal loops of
// the test oracle on the same small input.

#include <benchmark/benchmark.h>

#include "motor/Aleatorio.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/comprobacion/garantias.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/reduccion/reduccion.h"
#include "oraculo_garantias.h"

namespace {

std::vector<uint8_t> Numeros(int n)
{
    std::vector<uint8_t> v;
    for (int i = 1; i <= n; ++i) v.push_back(static_cast<uint8_t>(i));
    return v;
}

// One Optimus "4 (n-1)" cycle over all 50 numbers: its cover, value form. Built once.
const EstadoTrabajo& CoberturaOptimus50()
{
    static const EstadoTrabajo e = [] {
        EstadoTrabajo e;
        CargarNumerosMarcados(e, Numeros(50));
        DesarrollarCombinacion(5, 50, e.ApuestasCondicionadas);
        e.SinEliminadas = true;
        PrepararReduccion(e, 1, 1);
        OpcionesReduccion o;
        o.tipo = 1;
        o.metodo = 1;
        Aleatorio a;
        Reducir(e, o, {}, a);
        LiberarReduccion(e);
        return e;
    }();
    return e;
}

// The total system as the window computes it (arg 0: no draw table, the
// draws that share their four highest numbers together) and through the draw
// table, draw by draw (arg 1).
void BM_Total50Optimus(benchmark::State& state)
{
    const EstadoTrabajo& e = CoberturaOptimus50();
    const auto n = static_cast<std::size_t>(e.NumApuestasReducidas);
    std::vector<uint8_t> clases;
    for (auto _ : state) {
        EstadisticaGarantias est;
        if (state.range(0) == 0) {
            CalcularGarantiasTotal(e.NumerosMarcados, 5, e.ApuestasReducidas, n, clases, est);
        } else {
            const MatrizBytes sorteos = SorteosSistemaTotal(e.NumerosMarcados, 5);
            CalcularGarantias(sorteos, 5, e.ApuestasReducidas, n, clases, est);
        }
        benchmark::DoNotOptimize(est);
    }
    state.counters["apuestas"] = static_cast<double>(n);
    state.counters["sorteos"] = static_cast<double>(clases.size());
}
BENCHMARK(BM_Total50Optimus)->Name("Garantias/Total50/Optimus4(n-1)")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Total50Optimus)->Name("Garantias/Total50/Optimus4(n-1)/tabla-de-sorteos")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// A filtered calculation over 30 numbers (two or three even numbers), reduced
// "3 (n-2)" by Fast; the guarantees over its conditioned system.
void BM_Condicionado30(benchmark::State& state)
{
    EstadoTrabajo e;
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    config.ParesActivos[2] = 1;
    config.ParesActivos[3] = 1;
    OpcionesCalculo o;
    o.numeros = Numeros(30);
    o.estrellas = {1, 2};
    o.activos[4] = true;
    o.tipoReduccion = 2;
    o.porcentaje = 100;
    Aleatorio a;
    const InformeCalculo informe = CalcularCombinacion(e, config, o, {}, a);
    const MatrizBytes sorteos = SorteosCondicionados(e.ApuestasCondicionadas, e.NumerosMarcados);
    std::vector<uint8_t> clases;
    for (auto _ : state) {
        EstadisticaGarantias est;
        CalcularGarantias(sorteos, 5, e.ApuestasReducidas, static_cast<std::size_t>(informe.reducidas), clases, est);
        benchmark::DoNotOptimize(est);
    }
    state.counters["apuestas"] = informe.reducidas;
    state.counters["sorteos"] = static_cast<double>(sorteos.Filas());
}
BENCHMARK(BM_Condicionado30)->Name("Garantias/Condicionado30/3(n-2)")->Unit(benchmark::kMillisecond)->Iterations(5);

// 20 numbers (15,504 draws) against 200 bets (a cut of the developed system
// spread over it): the literal loops (arg 1), the fast path as the window
// runs it (arg 0) and the fast path draw by draw over the draw table (arg 2).
void BM_Total20(benchmark::State& state)
{
    const MatrizBytes sorteos = SorteosSistemaTotal(Numeros(20), 5);
    MatrizBytes apuestas(7);
    for (std::size_t r = 0; r < 200; ++r) apuestas.AnadirFila(sorteos.Fila(r * 77));
    std::vector<uint8_t> clases;
    for (auto _ : state) {
        EstadisticaGarantias est;
        if (state.range(0) == 1)
            GarantiasLiteral(sorteos, 5, apuestas, 200, clases, est);
        else if (state.range(0) == 0)
            CalcularGarantiasTotal(Numeros(20), 5, apuestas, 200, clases, est);
        else
            CalcularGarantias(sorteos, 5, apuestas, 200, clases, est);
        benchmark::DoNotOptimize(est);
    }
}
BENCHMARK(BM_Total20)->Name("Garantias/Total20/200/literal")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Total20)->Name("Garantias/Total20/200/rapido")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_Total20)->Name("Garantias/Total20/200/rapido-tabla-de-sorteos")->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
