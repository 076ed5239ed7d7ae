#pragma once
// The reduction of the conditioned bets to a smaller set of bets that still
// covers them ("4 (n-1)", "3 (n-2)", "2 (n-3)"): the options the process
// window takes from the main window, the cycle frame shared by Fast and
// Optimus, the shuffle between cycles, the Fast method, the simple reduction
// of type "2 (n-3)", the deep search, and the exact-count adjustment at the end.
//
// How a caller runs it (the calculation does exactly this for types 1..3):
//
//     PrepararReduccion(estado, tipo, metodo);      // ranks, columns, order, rank-indexed vectors
//     Reducir(estado, opciones, eventos, aleatorio); // cycles, publishing, exact count
//     LiberarReduccion(estado);                     // every rank-indexed vector released
//
// The callbacks may be called from a worker thread; they must touch nothing
// but what they own (copy what they need out of the arguments).

#include <cstdint>
#include <functional>
#include <optional>

#include "motor/Aleatorio.h"
#include "motor/EstadoTrabajo.h"
#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"

// What the process window reads from the main window.
struct OpcionesReduccion {
    int tipo = 1;                      // 1 "4 (n-1)", 2 "3 (n-2)", 3 "2 (n-3)"
    int metodo = 0;                    // Fast 0, Optimus 1 (types 1 and 2 only), Deep 2 (types 1..3)
    bool modoNumero = false;           // the target is a number of bets (optTipo(0))
    int64_t numApuestasObjetivo = 1;   // txtNUApuestas after NormalizarNumeroReduccion
    int64_t porcentajeObjetivo = 100;  // txtPorcentaje after NormalizarPorcentajeReduccion (100 when exactas)
    bool ciclosActivos = false;
    bool aleatorio = false;            // shuffle between cycles from the clock
    bool exactas = false;              // exact number of bets (numApuestasObjetivo)
    int hilos = 0;                     // threads of the deep search, 0: one per core (runs repeat on one only)
};

struct EventosReduccion {
    // Called at each yield point: after every chosen bet (Fast, Optimus), every
    // 1024 sets at distance 4 while Optimus updates its gains, every 100
    // positions and at the start of each cycle ("2 (n-3)"), every 2500 sets
    // while the Optimus degrees are counted (FaseProgreso::Grados), every
    // 14000 / 5000 steps of the exact-count completion (FaseProgreso::Ajuste),
    // every 65536 sets visited by the deep search.
    // `porcentaje` is the progress bar. Returning false is the stop control; it
    // is acted on at the next place where the stop is read (after a chosen bet,
    // every 100 positions, while the degrees are counted), and stays in force.
    // During the exact-count adjustment the return value is ignored (the stop
    // control is hidden then).
    ProgresoCallback progreso;
    // Every improvement: the count, the number of the cycle that found it (from
    // 1) and the bets in value form, rows 0..cuenta-1, width 7 (stars still 0).
    std::function<void(int32_t cuenta, int32_t ciclo, const MatrizBytes& apuestas)> publicado;
    // After each finished cycle (also an abandoned one) with the count of finished
    // cycles (lblCiclos). Returning false stops the reduction there, as the stop
    // control would (the command line's --ciclos and --segundos use it).
    std::function<bool(int32_t ciclosTerminados)> cicloTerminado;
    // The exact-count adjustment begins ("Ajustando Apuestas ..." / "Adding Tickets ...").
    std::function<void()> inicioAjuste;
};

struct ResultadoReduccion {
    int32_t reducidas = 0;   // rows left in ApuestasReducidas (0 when stopped before the first result)
    int32_t ciclos = 0;      // cycles finished
    bool detenido = false;   // ended by the stop control (progreso or cicloTerminado returned false)
};

// The number box as the process window normalises it: empty, 0 or less -> 1.
int64_t NormalizarNumeroReduccion(std::optional<int64_t> texto);
// The percentage box as the process window normalises it: empty or above 100 -> 100.
int64_t NormalizarPorcentajeReduccion(std::optional<int64_t> texto);

// Builds what a reduction of type 1..3 reads from ApuestasCondicionadas: the
// columns (MatrizApuestas, NumApuestasMatriz), their ranks
// (RangosCondicionadas) and the visiting order (OrdenApuestas, the identity).
// The rank-indexed vectors are allocated by the method that needs them when it
// starts and released by Reducir when the method ends. Throws
// std::invalid_argument when the type or method is out of range, when there is
// no conditioned bet, or when a conditioned bet is not an ascending set of
// marked indices or appears twice.
void PrepararReduccion(EstadoTrabajo& estado, int tipo, int metodo);

// Releases everything a reduction allocated (columns, ranks, order and any
// rank-indexed vector still held).
void LiberarReduccion(EstadoTrabajo& estado);

// Runs the reduction on a prepared work state: Fast or Optimus for types 1 and
// 2, the simple reduction for type 3, the deep search (profundo.h) for any
// type; then, when `exactas` and at least one cycle finished, the exact-count
// adjustment. On return ApuestasReducidas holds
// the best cover in value form (width 7, stars 0) with NumApuestasReducidas rows.
ResultadoReduccion Reducir(EstadoTrabajo& estado, const OpcionesReduccion& opciones, const EventosReduccion& eventos,
                           Aleatorio& aleatorio);

// --- Pieces, also used by the tests -------------------------------------

// Shuffles the first k entries of `orden`: seeded from the clock when
// `aleatorio`, else reseeded with 1234 + ciclosTerminados; then for i = 0..k-1
// entry i is swapped with entry Int(u * k). Nothing is shuffled when k <= 1.
void BarajarOrden(std::vector<int32_t>& orden, int32_t k, bool aleatorio, int32_t ciclosTerminados,
                  Aleatorio& generador);

// Truncated percentage Cubiertas / total * 100, in whole numbers.
inline int32_t PorcentajeCubierto(int64_t cubiertas, int64_t total)
{
    return total > 0 ? static_cast<int32_t>(cubiertas * 100 / total) : 0;
}
