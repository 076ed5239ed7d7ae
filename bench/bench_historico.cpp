// The draw history: bets checked against every past draw through the subset
// tables. Goals: all 2,118,760 bets against the whole history in at most 1 s,
// the 26,592 bets of an Optimus 50-number cover in at most 50 ms.

#include <benchmark/benchmark.h>

#include <QString>

#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/reduccion.h"
#include "motor/comprobacion/HistoricoSorteos.h"
#include "nucleo/ficheros/HistoricoSorteos.h"

namespace {

const std::vector<SorteoHistorico>& Historia()
{
    static const std::vector<SorteoHistorico> sorteos = LeerSorteos(QStringLiteral(TORVESA_SORTEOS), 1).sorteos;
    return sorteos;
}

// Every 5-number bet, its stars going round the 66 pairs.
MatrizBytes Todas()
{
    MatrizBytes m(7);
    MatrizBytes cinco(5);
    DesarrollarCombinacion(5, 50, cinco);
    m.Redimensionar(cinco.Filas());
    std::vector<std::pair<uint8_t, uint8_t>> pares;
    for (int a = 1; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b) pares.emplace_back(a, b);
    for (std::size_t f = 0; f < cinco.Filas(); ++f) {
        for (int p = 0; p < 5; ++p) m(f, p) = cinco(f, p);
        m(f, 5) = pares[f % pares.size()].first;
        m(f, 6) = pares[f % pares.size()].second;
    }
    return m;
}

void BM_TodasContraElHistorico(benchmark::State& state)
{
    const MatrizBytes apuestas = Todas();
    const auto& sorteos = Historia();
    for (auto _ : state) {
        auto r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, 0, sorteos.size() - 1);
        benchmark::DoNotOptimize(r.clases);
    }
    state.counters["sorteos"] = static_cast<double>(sorteos.size());
}
BENCHMARK(BM_TodasContraElHistorico)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cover of 50 numbers by Optimus "4 (n-1)" (one cycle), stars as above.
MatrizBytes CoberturaOptimus()
{
    EstadoTrabajo e;
    std::vector<uint8_t> numeros;
    for (int v = 1; v <= 50; ++v) numeros.push_back(static_cast<uint8_t>(v));
    CargarNumerosMarcados(e, numeros);
    DesarrollarCombinacion(5, 50, e.ApuestasCondicionadas);
    e.SinEliminadas = true;
    PrepararReduccion(e, 1, 1);
    OpcionesReduccion o;
    o.tipo = 1;
    o.metodo = 1;
    Aleatorio a;
    const int32_t cuenta = Reducir(e, o, {}, a).reducidas;
    MatrizBytes m(7);
    m.Redimensionar(static_cast<std::size_t>(cuenta));
    for (std::size_t f = 0; f < m.Filas(); ++f) {
        for (int p = 0; p < 5; ++p) m(f, p) = e.ApuestasReducidas(f, p);
        m(f, 5) = static_cast<uint8_t>(1 + f % 11);
        m(f, 6) = 12;
    }
    return m;
}

void BM_CoberturaOptimusContraElHistorico(benchmark::State& state)
{
    const MatrizBytes apuestas = CoberturaOptimus();
    const auto& sorteos = Historia();
    for (auto _ : state) {
        auto r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, 0, sorteos.size() - 1);
        benchmark::DoNotOptimize(r.clases);
    }
    state.counters["apuestas"] = static_cast<double>(apuestas.Filas());
}
BENCHMARK(BM_CoberturaOptimusContraElHistorico)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
