#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>

#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/filtros/modFiltros.h"

namespace {

void Numeros(FlagsNumeros& fila, int desde, int hasta, int paso = 1)
{
    for (int v = desde; v <= hasta; v += paso) fila[v] = 1;
}
void Aciertos(FlagsAciertos& f, int desde, int hasta)
{
    for (int h = desde; h <= hasta; ++h) f[h] = 1;
}
void Figuras(FlagsFiguras& f, int desde, int hasta)
{
    for (int k = desde; k <= hasta; ++k) f[k] = 1;
}

// Loads `cuantas` pseudo-random bets (fixed seed) into group g of filter 11.
void CargarGrupo(ConfiguracionFiltros& c, int g, int cuantas, int desde, int hasta, int mn, int mx)
{
    std::mt19937 gen(1234u + static_cast<unsigned>(g));
    std::array<uint8_t, 50> todos;
    for (int v = 0; v < 50; ++v) todos[v] = static_cast<uint8_t>(v + 1);
    c.nombreFicheroGRUPOSdeAPUESTAS[g] = "referencia.txt";
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = cuantas;
    c.aciertosMinimoGRUPOSdeAPUESTAS[g] = mn;
    c.aciertosMaximoGRUPOSdeAPUESTAS[g] = mx;
    for (int k = 1; k <= cuantas; ++k) {
        std::shuffle(todos.begin(), todos.end(), gen);
        std::sort(todos.begin(), todos.begin() + 5);
        for (int p = 1; p <= 5; ++p) c.ApuestasGrupo[g][k][p] = todos[p - 1];
        c.AciertosMinimoApuesta[g][k] = static_cast<uint8_t>(desde);
        c.AciertosMaximoApuesta[g][k] = static_cast<uint8_t>(hasta);
    }
}

// Every filter set to remove something, as a user would set them.
ConfiguracionFiltros ConfiguracionTrabajando()
{
    ConfiguracionFiltros c;
    // 1: not all low nor all high.
    Aciertos(c.Altos, 1, 4);
    // 2: no "5-0"; at most three numbers in 40..50.
    Figuras(c.FigurasDecenas, 2, 7);
    Aciertos(c.Decena4050, 0, 3);
    // 3: span 10..49, smallest gap at most 30 (sorted).
    c.Distancia15Minima = 10;
    c.Distancia15Maxima = 49;
    c.Distancia12Minima = 1;
    c.Distancia12Maxima = 30;
    c.DistanciasOrdenadas = 1;
    // 4: three groups.
    Numeros(c.GruposNumeros[1], 1, 10);
    Aciertos(c.GruposAciertos[1], 0, 3);
    Numeros(c.GruposNumeros[2], 20, 36, 2);
    Aciertos(c.GruposAciertos[2], 0, 2);
    Numeros(c.GruposNumeros[3], 41, 50);
    Aciertos(c.GruposAciertos[3], 0, 3);
    // 5: not all odd nor all even.
    Aciertos(c.ParesActivos, 1, 4);
    // 6: longest run up to 3, no "5-0" or "4-1".
    Aciertos(c.NumerosSeguidos, 1, 3);
    Figuras(c.FigurasSeguidos, 3, 7);
    // 7: sum 60..200.
    c.SumaMinima[1] = 60;
    c.SumaMaxima[1] = 200;
    // 8: digit sum 5..40, at most two numbers ending in 0, not "5-0"/"4-1".
    c.SumaTerminacionesMinimo = 5;
    c.SumaTerminacionesMaximo = 40;
    Aciertos(c.TerminadosEn[0], 0, 2);
    Figuras(c.FigurasTerminaciones, 3, 7);
    // 9: two blocks.
    Numeros(c.SubgruposNumeros[1], 1, 12);
    Numeros(c.SubgruposNumeros[2], 13, 25);
    Numeros(c.SubgruposNumeros[3], 26, 38);
    Aciertos(c.CondicionesAciertos[1], 1, 3);
    Aciertos(c.CondicionesAciertos[2], 0, 2);
    Numeros(c.SubgruposNumeros[5], 1, 49, 2);
    Numeros(c.SubgruposNumeros[6], 2, 50, 2);
    Aciertos(c.CondicionesAciertos[5], 1, 4);
    Aciertos(c.CondicionesAciertos[6], 1, 4);
    // 10: smallest number up to 30, largest from 15.
    Numeros(c.PosicionesNumeros[1], 1, 30);
    Numeros(c.PosicionesNumeros[5], 15, 50);
    // 11: 20 loaded bets; share two or more numbers with at most three of them.
    CargarGrupo(c, 1, 20, 2, 5, 0, 3);
    // 12: one valuation group.
    for (int v = 1; v <= 50; ++v) c.valoraciones[1][v] = static_cast<int16_t>(v % 7);
    c.ValoracionMinima[1][1] = 5;
    c.ValoracionMaxima[1][1] = 25;
    return c;
}

const EstadoTrabajo& Desarrolladas()
{
    static const EstadoTrabajo e = [] {
        EstadoTrabajo x;
        for (int v = 1; v <= 50; ++v) x.NumerosMarcados.push_back(static_cast<uint8_t>(v));
        x.NumNumerosMarcados = 50;
        x.NumApuestasDesarrolladas = DesarrollarCombinacion(5, 50, x.ApuestasDesarrolladas);
        x.ApuestasEliminadas.assign(static_cast<std::size_t>(x.NumApuestasDesarrolladas), 0);
        return x;
    }();
    return e;
}

FiltrosActivos Todos()
{
    FiltrosActivos a;
    a.fill(true);
    return a;
}

// The twelve filters over the 2,118,760 bets of 50 marks. Counters: the bets
// each filter removed and the time each took (later filters see fewer live bets).
void BM_AplicarFiltrosDoce(benchmark::State& state)
{
    EstadoTrabajo e = Desarrolladas();
    const ConfiguracionFiltros c = ConfiguracionTrabajando();
    using Reloj = std::chrono::steady_clock;
    std::array<double, 13> segundos{};
    int ultimo = 0;
    Reloj::time_point marca;
    auto aviso = [&](const Progreso& p) {
        if (p.hecho == 0) {   // a filter starts
            const auto ahora = Reloj::now();
            if (ultimo != 0) segundos[ultimo] += std::chrono::duration<double>(ahora - marca).count();
            ultimo = p.filtro;
            marca = ahora;
        }
        return true;
    };
    int32_t quitadas = 0;
    for (auto _ : state) {
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        ultimo = 0;
        quitadas = AplicarFiltros(e, c, Todos(), aviso);
        segundos[ultimo] += std::chrono::duration<double>(Reloj::now() - marca).count();
        benchmark::DoNotOptimize(quitadas);
    }
    state.counters["quedan"] = e.NumApuestasDesarrolladas - quitadas;
    for (int f = 1; f <= 12; ++f) {
        const std::string n = std::to_string(f);
        state.counters[std::string("q").append(n)] = e.EliminadasPorFiltro[f - 1];
        state.counters[std::string("ms").append(n)] = 1000.0 * segundos[f] / static_cast<double>(state.iterations());
    }
    state.SetItemsProcessed(state.iterations() * e.NumApuestasDesarrolladas);
}
BENCHMARK(BM_AplicarFiltrosDoce)->Unit(benchmark::kMillisecond);

// The same without a progress callback.
void BM_AplicarFiltrosDoceSinAvisos(benchmark::State& state)
{
    EstadoTrabajo e = Desarrolladas();
    const ConfiguracionFiltros c = ConfiguracionTrabajando();
    for (auto _ : state) {
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        benchmark::DoNotOptimize(AplicarFiltros(e, c, Todos()));
    }
    state.SetItemsProcessed(state.iterations() * e.NumApuestasDesarrolladas);
}
BENCHMARK(BM_AplicarFiltrosDoceSinAvisos)->Unit(benchmark::kMillisecond);

// The goal: develop 50 marks and run the twelve filters, as a calculation does.
void BM_DesarrolloYFiltrosDoce(benchmark::State& state)
{
    const ConfiguracionFiltros c = ConfiguracionTrabajando();
    EstadoTrabajo e;
    for (int v = 1; v <= 50; ++v) e.NumerosMarcados.push_back(static_cast<uint8_t>(v));
    e.NumNumerosMarcados = 50;
    for (auto _ : state) {
        e.NumApuestasDesarrolladas = DesarrollarCombinacion(5, 50, e.ApuestasDesarrolladas);
        e.ApuestasEliminadas.assign(static_cast<std::size_t>(e.NumApuestasDesarrolladas), 0);
        benchmark::DoNotOptimize(AplicarFiltros(e, c, Todos()));
    }
    state.SetItemsProcessed(state.iterations() * e.NumApuestasDesarrolladas);
}
BENCHMARK(BM_DesarrolloYFiltrosDoce)->Unit(benchmark::kMillisecond);

// Each filter alone over every bet (all live: its worst case).
void BM_FiltroSolo(benchmark::State& state)
{
    EstadoTrabajo e = Desarrolladas();
    const ConfiguracionFiltros c = ConfiguracionTrabajando();
    FiltrosActivos a{};
    a[static_cast<std::size_t>(state.range(0) - 1)] = true;
    int32_t quitadas = 0;
    for (auto _ : state) {
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        quitadas = AplicarFiltros(e, c, a);
        benchmark::DoNotOptimize(quitadas);
    }
    state.counters["quitadas"] = quitadas;
    state.SetItemsProcessed(state.iterations() * e.NumApuestasDesarrolladas);
}
BENCHMARK(BM_FiltroSolo)->DenseRange(1, 12)->Unit(benchmark::kMillisecond);

// Filter 11 alone with larger loaded groups (every bet live).
void BM_GruposApuestas(benchmark::State& state)
{
    EstadoTrabajo e = Desarrolladas();
    ConfiguracionFiltros c;
    const auto cargadas = static_cast<int>(state.range(0));
    CargarGrupo(c, 1, cargadas, 2, 5, 0, cargadas);   // never stops early
    FiltrosActivos a{};
    a[10] = true;
    for (auto _ : state) {
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        benchmark::DoNotOptimize(AplicarFiltros(e, c, a));
    }
    state.SetItemsProcessed(state.iterations() * e.NumApuestasDesarrolladas * cargadas);
}
BENCHMARK(BM_GruposApuestas)->Arg(20)->Arg(600)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
