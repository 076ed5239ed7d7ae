// Bets formatted as text a block at a time, as every writer of bets does
// (the command line's output, the saves of the windows): the 2,118,760 sets
// with their stars going round the 66 pairs, formatted into the writer's one
// block and handed to a sink that keeps nothing. Goal: at least 300 MB of text
// a second on one core, so that the largest system (139,838,160 bets, about
// 2.9 GB of text) is written at disk speed.

#include <benchmark/benchmark.h>

#include <cstring>
#include <utility>
#include <vector>

#include "motor/combinatoria.h"
#include "nucleo/ficheros/EscribirApuestas.h"

namespace {

const MatrizBytes& Todas()
{
    static const MatrizBytes todas = [] {
        MatrizBytes cinco(5);
        DesarrollarCombinacion(5, 50, cinco);
        std::vector<std::pair<uint8_t, uint8_t>> pares;
        for (int a = 1; a <= 12; ++a)
            for (int b = a + 1; b <= 12; ++b) pares.emplace_back(static_cast<uint8_t>(a), static_cast<uint8_t>(b));
        MatrizBytes m(7);
        m.Redimensionar(cinco.Filas());
        for (std::size_t f = 0; f < cinco.Filas(); ++f) {
            std::memcpy(m.Fila(f), cinco.Fila(f), 5);
            m(f, 5) = pares[f % pares.size()].first;
            m(f, 6) = pares[f % pares.size()].second;
        }
        return m;
    }();
    return todas;
}

void Formatear(benchmark::State& state, const FormatoLinea& formato)
{
    const MatrizBytes& apuestas = Todas();
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        EscribirApuestasEnBloques(apuestas, apuestas.Filas(), formato, [&](const char* datos, std::size_t n) {
            benchmark::DoNotOptimize(datos);
            bytes += n;
            return true;
        });
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["lineas/s"] = benchmark::Counter(static_cast<double>(apuestas.Filas()) * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

// "01 02 03 04 05 06 07" LF: torvesa's standard output and --salida.
void BM_FormatearLineaDeOrdenes(benchmark::State& state) { Formatear(state, FormatoLinea::Espacios(7)); }
BENCHMARK(BM_FormatearLineaDeOrdenes)->Unit(benchmark::kMillisecond);

// The save options' layouts: "0102030405*0607" and "01,02,03,04,05+06,07" CR LF.
void BM_FormatearFicheroJunto(benchmark::State& state)
{
    Formatear(state, FormatoLinea::Fichero(FormatoJunto, SeparadorAsterisco, true));
}
BENCHMARK(BM_FormatearFicheroJunto)->Unit(benchmark::kMillisecond);

void BM_FormatearFicheroComas(benchmark::State& state)
{
    Formatear(state, FormatoLinea::Fichero(FormatoComas, SeparadorMas, true));
}
BENCHMARK(BM_FormatearFicheroComas)->Unit(benchmark::kMillisecond);

}  // namespace
