/*
 * Reduces the conditioned bets to a smaller set of columns that still covers them.
 * PrepararReduccion copies the conditioned bets into the column matrix and checks that each is an
 * ascending set of marked indices with no repeat. It also records each column's rank and an
 * identity visiting order. Reducir then clears the published result, seeds the generator and hands
 * a Proceso to one method. Fast and the "2 (n-3)" method share one frame: a greedy cycle along
 * OrdenApuestas, a publish whenever a cycle uses fewer bets than the best so far, and a reshuffle
 * of the order before the next cycle.
 */
#include "motor/reduccion/reduccion.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "motor/reduccion/ajuste.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/proceso.h"
#include "motor/reduccion/profundo.h"
#include "motor/reduccion/vecindario.h"

namespace {
// One slot more than there are combinations, so a rank from 1 to kTotalCombinaciones indexes the
// vector directly and slot 0 is never used.
constexpr std::size_t kTamanoRangos = static_cast<std::size_t>(kTotalCombinaciones) + 1;   // ranks 1..2118760

template <class T>
void Soltar(std::vector<T>& v)
{
    // Swapping with an empty vector gives back the storage; clear() would keep the capacity, and
    // the rank-indexed vectors hold one entry per combination.
    std::vector<T>().swap(v);
}
}  // namespace

int64_t NormalizarNumeroReduccion(std::optional<int64_t> texto)
{
    // Examples: empty or -3 gives 1, and 7 stays 7.
    if (!texto || *texto <= 0) return 1;
    return *texto;
}

int64_t NormalizarPorcentajeReduccion(std::optional<int64_t> texto)
{
    // Examples: empty or 150 gives 100, -5 gives 0 through the max below, and 40 stays 40.
    if (!texto || *texto > 100) return 100;
    return std::max<int64_t>(*texto, 0);
}

void PrepararReduccion(EstadoTrabajo& estado, int tipo, int metodo)
{
    // The type and method are checked before anything in the state is touched, so these throws
    // leave the state as it was.
    if (tipo < 1 || tipo > 3) throw std::invalid_argument("reduction type " + std::to_string(tipo) + " is not 1..3");
    if (metodo < 0 || metodo > 2) throw std::invalid_argument("reduction method " + std::to_string(metodo) + " is not 0..2");
    const int n = estado.NumNumerosMarcados;
    if (n < 5 || n > kMaxNumero || static_cast<int>(estado.NumerosMarcados.size()) != n)
        throw std::invalid_argument("the marked numbers are not 5..50");
    const auto filas = estado.ApuestasCondicionadas.Filas();
    if (filas == 0) throw std::invalid_argument("there are no conditioned bets to reduce");
    const auto m = static_cast<int32_t>(filas);

    // From here on the state is changed, so a failure further down releases it with
    // LiberarReduccion before throwing and leaves no half-built columns behind.
    estado.MatrizApuestas = estado.ApuestasCondicionadas;
    estado.NumApuestasMatriz = m;
    estado.RangosCondicionadas.assign(filas, 0);
    estado.OrdenApuestas.resize(filas);
    // One byte per rank finds repeated bets in a single pass; it lives only for this call.
    std::vector<uint8_t> visto(kTamanoRangos, 0);
    for (int32_t b = 0; b < m; ++b) {
        const uint8_t* f = estado.MatrizApuestas.Fila(static_cast<std::size_t>(b));
        for (int p = 0; p < 5; ++p) {
            // Each entry is an index into NumerosMarcados, from 1 to n, and the five must rise
            // strictly; Publicar later reads NumerosMarcados[index - 1] and relies on this range.
            if (f[p] < 1 || f[p] > n || (p > 0 && f[p] <= f[p - 1])) {
                LiberarReduccion(estado);
                throw std::invalid_argument("conditioned bet " + std::to_string(b + 1)
                                            + " is not an ascending set of marked numbers");
            }
        }
        const int32_t rango = IndiceApuesta(f);
        if (visto[static_cast<std::size_t>(rango)] != 0) {
            LiberarReduccion(estado);
            throw std::invalid_argument("conditioned bet " + std::to_string(b + 1) + " is repeated");
        }
        visto[static_cast<std::size_t>(rango)] = 1;
        estado.RangosCondicionadas[static_cast<std::size_t>(b)] = rango;
        // The order starts as the identity, so position b visits column b until BarajarOrden
        // reshuffles it.
        estado.OrdenApuestas[static_cast<std::size_t>(b)] = b;
    }
}

void LiberarReduccion(EstadoTrabajo& estado)
{
    estado.MatrizApuestas.Liberar();
    estado.NumApuestasMatriz = 0;
    Soltar(estado.RangosCondicionadas);
    Soltar(estado.EsCondicionada);
    Soltar(estado.Cobertura);
    Soltar(estado.CoberturaGuardada);
    Soltar(estado.OrdenApuestas);
}

void BarajarOrden(std::vector<int32_t>& orden, int32_t k, bool aleatorio, int32_t ciclosTerminados,
                  Aleatorio& generador)
{
    // A fixed seed per cycle number makes a run without `aleatorio` repeat exactly: after cycle 3
    // the seed is 1237.
    if (aleatorio)
        generador.SembrarReloj();
    else
        generador.Sembrar(static_cast<uint64_t>(1234 + static_cast<int64_t>(ciclosTerminados)));
    // k is clamped to the size of the order, so a larger k shuffles the whole vector without
    // indexing past it.
    k = std::min<int32_t>(k, static_cast<int32_t>(orden.size()));
    for (int32_t i = 0; i < k; ++i) {
        // The min bounds j to 0..k-1 whatever Entero(k) returns; entries at position k and beyond
        // are never moved.
        const auto j = static_cast<std::size_t>(std::min<int64_t>(generador.Entero(k), k - 1));
        std::swap(orden[static_cast<std::size_t>(i)], orden[j]);
    }
}

void Proceso::Publicar(const std::vector<int32_t>& columnas, int32_t ciclo)
{
    MatrizBytes& salida = estado.ApuestasReducidas;
    // The result is rebuilt from scratch on each improvement, with one row of width 7 per chosen
    // column.
    salida = MatrizBytes(7);
    salida.Redimensionar(columnas.size());
    for (std::size_t r = 0; r < columnas.size(); ++r) {
        const uint8_t* o = estado.MatrizApuestas.Fila(static_cast<std::size_t>(columnas[r]));
        uint8_t* d = salida.Fila(r);
        // Columns hold indices of marked numbers, and each index i becomes the value
        // NumerosMarcados[i - 1]. For example, index 1 with marked numbers {3, 8, ...} becomes 3.
        for (int p = 0; p < 5; ++p) d[p] = estado.NumerosMarcados[o[p] - 1u];
    }
    estado.NumApuestasReducidas = static_cast<int32_t>(columnas.size());
    if (eventos.publicado) eventos.publicado(estado.NumApuestasReducidas, ciclo, salida);
}

// --- Fast -----------------------------------------------------------------
//
// A flag per rank, 1 while the conditioned set of that rank is uncovered. The
// candidate is the next column in order whose own flag is still up; taking it
// lowers the flag of every set within its reach.
void ReducirRapido(Proceso& proceso)
{
    EstadoTrabajo& e = proceso.estado;
    const OpcionesReduccion& o = proceso.opciones;
    const int32_t m = e.NumApuestasMatriz;
    const int n = e.NumNumerosMarcados;
    // Type 1 visits the sets with one number exchanged and type 2 those with up to two; Reducir
    // sends type 3 elsewhere. With n = 10 and type 1, each chosen bet visits 1 + 5 * 5 = 26 sets.
    const int cambios = o.tipo;   // "4 (n-1)": one number exchanged, "3 (n-2)": two
    const int32_t* rangos = e.RangosCondicionadas.data();

    std::vector<uint8_t> pendiente(kTamanoRangos, 0);
    // Only the columns' own ranks are raised; every other rank stays 0, so a visited set that is
    // not a conditioned bet is ignored.
    for (int32_t b = 0; b < m; ++b) pendiente[static_cast<std::size_t>(rangos[b])] = 1;
    // Only the columns' own ranks are ever up: a small system raises them again
    // one by one between cycles, a large one copies the saved vector back.
    const bool restaurarPorColumnas = static_cast<int64_t>(m) * 16 < kTotalCombinaciones;
    std::vector<uint8_t> guardada;
    if (!restaurarPorColumnas) guardada = pendiente;
    // This is one more than the number of columns, so the first cycle that ends normally, which
    // uses at most m bets, counts as an improvement.
    proceso.mejorNumApuestas = m + 1;
    uint8_t* cobertura = pendiente.data();

    while (true) {
        proceso.elegidas.clear();
        int32_t numElegidas = 0;
        int64_t cubiertas = 0;
        // posicion is not reset inside the cycle, so each position of the order is read at most
        // once per cycle.
        int32_t posicion = 0;
        while (true) {
            int32_t candidata = -1;
            while (posicion < m) {
                const int32_t b = e.OrdenApuestas[static_cast<std::size_t>(posicion++)];
                // A column already covered by an earlier choice is passed over, and the first
                // column in the order that is still uncovered is chosen.
                if (cobertura[rangos[b]] != 0) {
                    candidata = b;
                    break;
                }
            }
            if (candidata < 0) break;   // everything is covered
            ++numElegidas;
            // The bet is counted before this test, so an abandoned cycle ends with numElegidas
            // equal to the best and is not taken as an improvement.
            if (numElegidas >= proceso.mejorNumApuestas) break;   // it can no longer improve
            // The candidate's own rank is visited first, with no exchange, so it is lowered and
            // counted as well.
            vecindario::Recorrer(e.MatrizApuestas.Fila(static_cast<std::size_t>(candidata)), n, cambios,
                                 [&](int32_t r, int) {
                                     if (cobertura[r] != 0) {
                                         cobertura[r] = 0;
                                         ++cubiertas;
                                     }
                                 });
            proceso.elegidas.push_back(candidata);
            const int32_t d = PorcentajeCubierto(cubiertas, m);
            // A false return means stop, and the function returns without publishing this partial
            // cycle.
            if (!proceso.Ceder(FaseProgreso::Ciclo, cubiertas, m, d)) return;
            if (proceso.FinDeCiclo(numElegidas, d)) break;
        }

        ++proceso.cicloActual;
        const bool mejora = numElegidas < proceso.mejorNumApuestas;
        if (mejora) {
            proceso.Publicar(proceso.elegidas, proceso.cicloActual);
            proceso.mejorNumApuestas = numElegidas;
        }
        proceso.AvisarCiclo();
        if (mejora && proceso.FinDeReduccion(numElegidas)) return;
        if (proceso.detener || !o.ciclosActivos) return;
        // Every covered rank is a column rank, so either raising each column's rank again or
        // copying back the saved vector restores the state the cycle started from.
        if (restaurarPorColumnas)
            for (int32_t b = 0; b < m; ++b) cobertura[rangos[b]] = 1;
        else
            std::memcpy(cobertura, guardada.data(), guardada.size());
        // The reshuffle is seeded by the number of finished cycles, so each cycle gets a different
        // order that still repeats from run to run.
        BarajarOrden(e.OrdenApuestas, m, o.aleatorio, proceso.cicloActual, proceso.aleatorio);
    }
}

// --- "2 (n-3)" --------------------------------------------------------------
//
// A bet covers every conditioned bet that shares at least two numbers with it.
// Instead of comparing the chosen bet with every conditioned bet, the sets
// within reach (at most three numbers exchanged) are visited by rank, with a
// state per rank: 0 not conditioned, 1 uncovered, 2 covered.
void ReducirSimple(Proceso& proceso)
{
    EstadoTrabajo& e = proceso.estado;
    const OpcionesReduccion& o = proceso.opciones;
    const int32_t m = e.NumApuestasMatriz;
    const int n = e.NumNumerosMarcados;
    const int32_t* rangos = e.RangosCondicionadas.data();
    constexpr uint8_t kDescubierta = 1, kCubierta = 2;

    // 0 marks ranks that are not conditioned bets; only column ranks move between 1 and 2.
    std::vector<uint8_t> estadoRango(kTamanoRangos, 0);
    uint8_t* marca = estadoRango.data();
    proceso.mejorNumApuestas = m + 1;
    proceso.cicloActual = 0;

    while (!proceso.detener) {
        // Every column is reset to uncovered at the start of each cycle; ranks outside the columns
        // are never written, so they stay 0.
        for (int32_t b = 0; b < m; ++b) marca[rangos[b]] = kDescubierta;
        int64_t cubiertas = 0;
        int32_t i = 0;
        int32_t d = 0;
        proceso.elegidas.clear();
        // Reports the start of the cycle, but its return value is not read here, so a stop takes
        // effect at the next check every 100 positions.
        proceso.Ceder(FaseProgreso::Ciclo, 0, m, 0);
        for (int32_t p = 0; p < m; ++p) {
            if ((p + 1) % 100 == 0 && !proceso.Ceder(FaseProgreso::Ciclo, cubiertas, m, d)) return;
            const int32_t b = e.OrdenApuestas[static_cast<std::size_t>(p)];
            // Covered bets are skipped. The chosen bet is marked covered and counted itself before
            // its neighbours.
            if (marca[rangos[b]] == kCubierta) continue;
            marca[rangos[b]] = kCubierta;
            ++cubiertas;
            ++i;
            // Example: with a best of 12, the 13th choice leaves i at 13, so the cycle stops and
            // is not an improvement.
            if (i > proceso.mejorNumApuestas) break;   // abandoned
            proceso.elegidas.push_back(b);
            // Exchanging up to three numbers reaches every set that shares at least two numbers.
            // The chosen bet is visited first but is already covered, so it is not counted twice.
            vecindario::Recorrer(e.MatrizApuestas.Fila(static_cast<std::size_t>(b)), n, 3, [&](int32_t r, int) {
                if (marca[r] == kDescubierta) {
                    marca[r] = kCubierta;
                    ++cubiertas;
                }
            });
            d = PorcentajeCubierto(cubiertas, m);
            // In number mode the cycle stops at the target count only when cycles are off; with
            // cycles on it runs through every position, so later cycles can try for fewer bets.
            if (proceso.ObjetivoNumero()) {
                if (!o.ciclosActivos && i == o.numApuestasObjetivo) break;
            } else if (d >= o.porcentajeObjetivo) {
                break;
            }
        }

        // The cycle is counted before its result is looked at, so that a cycle
        // that ends the reduction counts as finished too.
        ++proceso.cicloActual;
        const bool mejora = i < proceso.mejorNumApuestas;
        if (mejora) {
            proceso.Publicar(proceso.elegidas, proceso.cicloActual);
            proceso.mejorNumApuestas = i;
        }
        proceso.AvisarCiclo();
        // Ends after an improvement when a percentage target runs without cycles, when a single
        // bet covers everything, or when the number target has been reached.
        if (mejora && ((!o.modoNumero && !o.ciclosActivos) || i == 1
                       || (proceso.ObjetivoNumero() && i <= o.numApuestasObjetivo)))
            return;
        if (proceso.detener) return;
        BarajarOrden(e.OrdenApuestas, m, o.aleatorio, proceso.cicloActual, proceso.aleatorio);
    }
}

ResultadoReduccion Reducir(EstadoTrabajo& estado, const OpcionesReduccion& opciones, const EventosReduccion& eventos,
                           Aleatorio& aleatorio)
{
    if (opciones.tipo < 1 || opciones.tipo > 3)
        throw std::invalid_argument("reduction type " + std::to_string(opciones.tipo) + " is not 1..3");
    // The sizes must match the current columns, as PrepararReduccion leaves them.
    if (estado.NumApuestasMatriz <= 0 || estado.RangosCondicionadas.size() != static_cast<std::size_t>(estado.NumApuestasMatriz)
        || estado.OrdenApuestas.size() != static_cast<std::size_t>(estado.NumApuestasMatriz))
        throw std::invalid_argument("the work state is not prepared for a reduction");

    // Cleared first, so a run stopped before its first improvement returns 0 reduced bets.
    estado.ApuestasReducidas = MatrizBytes(7);
    estado.NumApuestasReducidas = 0;
    // Seeding here makes two runs with the same options and no clock shuffle give the same result.
    aleatorio.Sembrar(1234);

    Proceso proceso(estado, opciones, eventos, aleatorio);
    // The deep search is taken for any type. Otherwise type 3 goes to the simple reduction
    // whatever the method, and Optimus serves only types 1 and 2.
    if (opciones.metodo == 2)
        ReducirProfundo(proceso);
    else if (opciones.tipo == 3)
        ReducirSimple(proceso);
    else if (opciones.metodo == 1)
        ReducirOptimus(proceso);
    else
        ReducirRapido(proceso);
    // The methods that need these rank-indexed vectors allocate them, and releasing them here
    // frees them before the adjustment.
    Soltar(estado.EsCondicionada);
    Soltar(estado.Cobertura);
    Soltar(estado.CoberturaGuardada);

    ResultadoReduccion resultado;
    resultado.ciclos = proceso.cicloActual;
    resultado.detenido = proceso.detener;
    // The adjustment works on the published result, so it runs only when at least one cycle
    // finished.
    if (opciones.exactas && proceso.cicloActual >= 1) {
        if (eventos.inicioAjuste) eventos.inicioAjuste();
        AjustarApuestas(estado, opciones.numApuestasObjetivo, eventos.progreso, aleatorio);
    }
    // Read after the adjustment, so the count reflects whatever the adjustment left in the state.
    resultado.reducidas = estado.NumApuestasReducidas;
    return resultado;
}
