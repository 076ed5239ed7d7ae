/*
 * Builds a cover of the conditioned bets by splitting the marked indices into g near-equal groups,
 * covering each group's t-subsets with the deep T-if-M reducer, and joining those covers.
 * CoberturaPorGrupos tries each admissible g and keeps the cover with the fewest rows. It then
 * maps every row to its column through Columnas. It returns the columns only when their counted
 * coverage reaches the target. A stop request at any point gives an empty result.
 */
#include "motor/reduccion/grupos.h"

#include <algorithm>
#include <utility>

#include "motor/combinatoria.h"
#include "motor/reduccion/profundo.h"
#include "motor/utilidades/tsim.h"

namespace {

// The bets (index form, rows of 5) holding every t-subset of each of g even
// groups of the indices 1..n; empty when stopped.
MatrizBytes CubrirGrupos(Proceso& proceso, int n, int g, int t, int32_t ciclosPorGrupo)
{
    MatrizBytes cobertura(5);
    int desde = 1;
    for (int grupo = 0; grupo < g; ++grupo) {
        // The first n % g groups take one extra number: n = 32, g = 3 gives sizes 11, 11, 10.
        const int tamano = n / g + (grupo < n % g ? 1 : 0);
        OpcionesTsiM o;
        for (int i = 0; i < tamano; ++i) o.numeros.push_back(static_cast<uint8_t>(desde + i));
        desde += tamano;
        o.t = t;
        o.m = t;
        o.profundo = true;
        o.aleatorio = proceso.opciones.aleatorio;
        EventosReduccion ev;
        ev.progreso = [&](const Progreso& p) {
            return proceso.Ceder(FaseProgreso::Ciclo, p.hecho, p.total, p.porcentaje);
        };
        // Returning false ends the group's search once ciclosPorGrupo cycles have run or a stop is
        // requested.
        ev.cicloTerminado = [&](int32_t ciclos) { return ciclos < ciclosPorGrupo && !proceso.detener; };
        Aleatorio generador;
        const ResultadoTsiM r = ReducirTsiM(o, ev, generador);
        // One group without a cover voids the whole split, since the other groups cannot cover its
        // bets.
        if (proceso.detener || r.mejor.Vacia()) return MatrizBytes(5);
        for (std::size_t f = 0; f < r.mejor.Filas(); ++f) cobertura.AnadirFila(r.mejor.Fila(f));
    }
    return cobertura;
}

// The columns of the bets (index form), or empty when one is not a conditioned bet.
std::vector<int32_t> Columnas(const EstadoTrabajo& e, const MatrizBytes& apuestas)
{
    std::vector<std::pair<int32_t, std::size_t>> rangos;   // rank, row
    for (std::size_t f = 0; f < apuestas.Filas(); ++f) rangos.emplace_back(IndiceApuesta(apuestas.Fila(f)), f);
    std::sort(rangos.begin(), rangos.end());
    std::vector<int32_t> columnas(apuestas.Filas(), -1);
    for (int32_t b = 0; b < e.NumApuestasMatriz; ++b) {
        const int32_t rango = e.RangosCondicionadas[static_cast<std::size_t>(b)];
        // Pairs sort by rank, then by row, so pairing the rank with row 0 lands on the first row
        // holding that rank.
        const auto it = std::lower_bound(rangos.begin(), rangos.end(), std::make_pair(rango, std::size_t{0}));
        if (it != rangos.end() && it->first == rango) columnas[it->second] = b;
    }
    if (std::find(columnas.begin(), columnas.end(), -1) != columnas.end()) return {};
    return columnas;
}

}  // namespace

std::vector<int32_t> CoberturaPorGrupos(Proceso& proceso, int32_t ciclosPorGrupo)
{
    const int tipo = proceso.opciones.tipo;
    if (tipo != 2 && tipo != 3) return {};
    const int t = tipo == 2 ? 3 : 2;
    const int n = proceso.estado.NumNumerosMarcados;
    MatrizBytes mejor(5);
    // For t = 3 only g = 2 passes; for t = 2, g runs 2..4. Each group needs five numbers: with n =
    // 12, g = 3 gives 4 and ends the loop.
    for (int g = 2; g * (t - 1) < 5 && n / g >= 5; ++g) {
        MatrizBytes cobertura = CubrirGrupos(proceso, n, g, t, ciclosPorGrupo);
        if (proceso.detener) return {};
        // On equal sizes the earlier, smaller g stays.
        if (!cobertura.Vacia() && (mejor.Vacia() || cobertura.Filas() < mejor.Filas())) mejor = std::move(cobertura);
    }
    if (mejor.Vacia()) return {};
    std::vector<int32_t> columnas = Columnas(proceso.estado, mejor);
    if (columnas.empty()) return {};
    if (ContarCubiertasDesdeCero(proceso.estado, tipo, columnas) < NecesariasPara(proceso)) return {};
    return columnas;
}
