#pragma once
// The calculation of a combination as engine calls: develop (or take the
// bets of a file), filter, keep the conditioned bets, cut them to a number or
// a percentage, and give the final bets their stars; plus the arithmetic of
// the main window's count display.

#include <array>
#include <cstddef>
#include <functional>
#include <cstdint>
#include <optional>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/EstadoTrabajo.h"
#include "motor/Progreso.h"
#include "motor/reduccion/reduccion.h"

struct ConfiguracionFiltros;
using FiltrosActivos = std::array<bool, 12>;

// Star treatments, the positions of the star-treatment list.
enum TratamientoEstrellas : int { Estrellas2n = 0, Estrellas1n1 = 1, EstrellasAleatorio = 2, EstrellasSecuencial = 3 };

// --- Count display -------------------------------------------------------

// C(n, 5) when at least two stars are marked, else 0.
double ApuestasIniciales(int numerosMarcados, int estrellasMarcadas);
// Star multiplier: 1 for the bets of a file; otherwise 0 with fewer than two
// stars, else C(s, 2), s/2 rounded up, or 1 by treatment.
double MultiplicadorEstrellas(bool desdeFichero, int estrellasMarcadas, int tratamiento);
// Price of a count.
inline double PrecioDe(double cuenta, double precioApuesta) { return cuenta * precioApuesta; }

// --- Target of the cut ----------------------------------------------------

// The number box: empty or below 1 becomes 1.
int64_t NormalizarNumeroCorte(std::optional<int64_t> texto);
// The percentage box: empty, or 101 and more, becomes 100; below 1 becomes 1.
int64_t NormalizarPorcentajeCorte(std::optional<int64_t> texto);
// Round half to even of a / b for a >= 0, b > 0.
int64_t RedondearMitadPar(int64_t a, int64_t b);
// The number of bets a "5 (n)" cut keeps out of M conditioned bets.
int32_t ObjetivoCorte(int32_t condicionadas, bool modoNumero, int64_t numero, int64_t porcentaje);

// --- Steps ----------------------------------------------------------------

// Fills NumerosMarcados from the marked numbers (values, any order).
void CargarNumerosMarcados(EstadoTrabajo& estado, const std::vector<uint8_t>& numeros);

// Develops the marks (desdeFichero false) or takes ApuestasFichero, then runs
// the ticked filters. Leaves ApuestasDesarrolladas, ApuestasEliminadas,
// EliminadasPorFiltro and SinEliminadas; returns the conditioned count M, or
// -1 when the progress callback asked to stop.
int32_t DesarrollarYFiltrar(EstadoTrabajo& estado, bool desdeFichero, const ConfiguracionFiltros& config,
                            const FiltrosActivos& activos, const ProgresoCallback& progreso = {});

// Copies the live developed bets, in development order, into
// ApuestasCondicionadas and releases the developed and eliminated matrices.
void CopiarCondicionadas(EstadoTrabajo& estado);

// The "5 (n)" cut: ApuestasReducidas gets the first T conditioned bets in value form.
void CortarApuestas(EstadoTrabajo& estado, int32_t objetivo);

// Star pairs of the marked stars (ascending) by treatment.
std::vector<ParEstrellas> GenerarParesEstrellas(const std::vector<uint8_t>& estrellas, int tratamiento);

// Gives every one of the first NumApuestasReducidas rows its stars; treatment
// 0 and 1 repeat the bets once per pair, 2 draws a pair at random (clock
// seeded), 3 takes the pairs in turn.
void AsignarEstrellas(EstadoTrabajo& estado, const std::vector<uint8_t>& estrellas, int tratamiento,
                      Aleatorio& aleatorio);

// The final bets as the player buys them (and as they are saved): every row of
// ApuestasReducidas once the stars are given, so treatments 0 and 1 count each
// reduced bet once per star pair. 0 when the last calculation left none.
std::size_t NumApuestasFinales(const EstadoTrabajo& estado);

// --- The whole calculation without a window ------------------------------

struct OpcionesCalculo {
    std::vector<uint8_t> numeros;        // marked numbers (values 1..50)
    std::vector<uint8_t> estrellas;      // marked stars (1..12)
    bool desdeFichero = false;           // the bets of ApuestasFichero instead of the marks
    FiltrosActivos activos{};            // ticked filters
    int tipoReduccion = 0;               // "5 (n)" 0, "4 (n-1)" 1, "3 (n-2)" 2, "2 (n-3)" 3
    int metodo = 0;                      // Fast 0, Optimus 1, Deep 2
    int tratamientoEstrellas = 0;        // TratamientoEstrellas
    bool modoNumero = false;             // the target is a number of bets (else a percentage)
    std::optional<int64_t> numApuestas;  // the number box; nullopt when empty
    std::optional<int64_t> porcentaje;   // the percentage box; nullopt when empty
    bool exactas = false;                // exact number of bets
    bool ciclosActivos = false;
    bool aleatorio = false;
    int hilos = 0;                       // threads of the deep search, 0: one per core
};

enum class ResultadoCalculo {
    Correcto,
    FaltanNumeros,      // fewer than 5 numbers (message 9)
    FaltanEstrellas,    // fewer than 2 stars (message 11)
    SinCondicionadas,   // the filters left nothing (message 12)
    ExactasExcedidas,   // the exact count asked exceeds the conditioned bets
    Detenido,           // the progress callback stopped development or filtering
};

struct InformeCalculo {
    ResultadoCalculo resultado = ResultadoCalculo::Correcto;
    int grupoSinApuestas = 0;   // filter 11 group with a file name and no bets (it was unticked), or 0
    int32_t condicionadas = 0;
    int32_t reducidas = 0;      // final bets without stars
    double multiplicador = 0;   // star multiplier
    int32_t ciclos = 0;             // reduction cycles finished (types 1..3)
    bool reduccionDetenida = false; // the reduction ended by the stop control (its best cover stays)
};

struct EventosCalculo {
    ProgresoCallback progreso;   // development and filters
    // After the filters, before the cut or the reduction: the conditioned count is known.
    std::function<void(const EstadoTrabajo&, int32_t condicionadas)> condicionado;
    // Types 1..3: the work state is prepared and the reduction starts with these
    // options (the process window opens here).
    std::function<void(const OpcionesReduccion&)> inicioReduccion;
    // The reduction's own events (progress and stop, publications, cycles, adjustment).
    EventosReduccion reduccion;
    // Types 1..3: the reduction has ended (before the stars are given).
    std::function<void(const ResultadoReduccion&)> finReduccion;
};

// The options of the process window from those of the calculation: the boxes
// normalised as the window does it, the percentage 100 with an exact count.
OpcionesReduccion OpcionesDeReduccion(const OpcionesCalculo& opciones);

// Runs the calculation on the work state as the calculate command does,
// checks included. `activos` may lose filter 11 (see grupoSinApuestas).
// Types 1..3 prepare the reduction, run it (Reducir) and release its vectors
// before the stars are given; a stop during the reduction keeps its best
// cover (0 bets when nothing was published). On an error (an exception, such
// as memory exhausted) the work matrices and the reduced bets are released
// and the exception goes on to the caller, which shows it.
InformeCalculo CalcularCombinacion(EstadoTrabajo& estado, const ConfiguracionFiltros& config,
                                   OpcionesCalculo opciones, const EventosCalculo& eventos, Aleatorio& aleatorio);
