#pragma once
// The filter engine: runs the ticked filters over the developed bets, marks
// the bets that fail in ApuestasEliminadas and counts what each filter removed.
//
// Every pass visits the developed bets in order, skips the ones already
// removed, marks the live ones that fail its test and returns how many it
// marked; so a bet is counted by the first filter (and, inside filters 4, 9,
// 11 and 12, by the first group) that removes it. The passes work on the
// index-form bets through small per-pass tables (value, membership bits or
// packed counts of each marked index) and allocate nothing while they sweep.
//
// Progress: before each ticked filter, and at every bet whose 1-based position
// is a multiple of 3000 (filter 11 also at every 600th loaded bet it compares)
// the callback gets FaseProgreso::Filtro with `filtro` 1..12 and
// hecho/total = position of the bet / number of bets. When it returns false
// the engine stops at once and returns -1; the marks and counts written so far
// are then incomplete and the calculation is to be dropped.
//
// Inputs the engine cannot work with (a bet count larger than the bet matrix
// or the vector of marks, a matrix that is not five wide) throw
// std::invalid_argument. Bytes in a bet that name no marked number, and marks
// outside 1..50, stand for "no number": they match no set and never read
// outside a table.

#include <cstdint>
#include <span>
#include <vector>

#include "motor/EstadoTrabajo.h"
#include "motor/Progreso.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"

inline constexpr int kNumFiltros = 12;

// Figure of a split of the five numbers of a bet into parts, from the sizes of
// the parts (entries of 0 are ignored, so a vector of counts per class may be
// passed as it is): 1 "5-0", 2 "4-1", 3 "3-2", 4 "3-1-1", 5 "2-2-1",
// 6 "2-1-1-1", 7 "1-1-1-1-1"; 0 when the sizes are negative or do not add up to 5.
int FiguraReparto(std::span<const int> tamanos);

// Work tables of filter 11 (bit planes of the loaded bets of one group, up to
// about 90 KB). AplicarFiltros sizes one before the first pass; a call of
// FiltrarGruposApuestas without one sizes its own before it sweeps.
struct EspacioGruposApuestas {
    std::vector<uint64_t> palabras;
    struct Irregular {          // a loaded bet that repeats a number
        uint8_t numeros[5];
        uint8_t minimo;
        uint8_t maximo;
    };
    std::vector<Irregular> irregulares;
};
// Sizes `espacio` for every group of filter 11 that takes part.
void PrepararEspacioGruposApuestas(EspacioGruposApuestas& espacio, const ConfiguracionFiltros& config);

// The twelve passes, in the order they run. Each returns the number of bets it
// removed, or -1 when the progress callback asked to stop.
int32_t FiltrarBajosAltos(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarDecenas(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarDistancias(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarGrupos(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarParesImpares(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarSeguidos(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarSumas(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarTerminaciones(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarGruposRelacionados(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarPosiciones(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});
int32_t FiltrarGruposApuestas(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {},
                              EspacioGruposApuestas* espacio = nullptr);
int32_t FiltrarValoraciones(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const ProgresoCallback& progreso = {});

// Runs the ticked filters (activos[k-1] is filter k) in order over the
// NumApuestasDesarrolladas bets of ApuestasDesarrolladas. ApuestasEliminadas
// must hold one entry per bet (0 live); the engine only sets entries to 1.
// EliminadasPorFiltro gets 0 for every filter, then each ticked filter's
// count. Returns the sum of the counts (the bets no longer live), or -1 when
// the progress callback asked to stop.
int32_t AplicarFiltros(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const FiltrosActivos& activos,
                       const ProgresoCallback& progreso = {});

// Whether group g (1..5) of filter 11 takes part: its file name, blanks
// trimmed, is not empty.
bool GrupoApuestasConFichero(const ConfiguracionFiltros& config, int grupo);

// The first group 1..5 of filter 11 that has a file name (blanks trimmed) but
// no loaded bets, or 0 when there is none. The calculate command warns about
// it and leaves filter 11 out.
int PrimerGrupoSinApuestas(const ConfiguracionFiltros& config);
