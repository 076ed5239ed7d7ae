/*
 * Builds work states, active-filter arrays and group configurations for the filter tests. Bets
 * enter a state as 1-based indices into the marked numbers, ValoresDe maps them back to values,
 * and every bet starts alive, which Vivas counts.
 */
#pragma once
// What the filter tests share: work states over marked numbers, filter
// selections and groups of bets loaded as the reader loads them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/filtros/modFiltros.h"
#include "filtros_literal.h"

namespace pruebas_filtros {

using literal::Apuesta;

// Inclusive range of marks, 1..50 by default.
inline std::vector<uint8_t> Marcas(int desde = 1, int hasta = 50)
{
    std::vector<uint8_t> m;
    for (int v = desde; v <= hasta; ++v) m.push_back(static_cast<uint8_t>(v));
    return m;
}

// Work state holding `apuestas` (values) in index form over `marcas`.
inline EstadoTrabajo EstadoDe(const std::vector<Apuesta>& apuestas, const std::vector<uint8_t>& marcas = Marcas())
{
    EstadoTrabajo e;
    e.NumerosMarcados = marcas;
    e.NumNumerosMarcados = static_cast<int16_t>(marcas.size());
    for (const Apuesta& a : apuestas) {
        uint8_t fila[5];
        for (int p = 0; p < 5; ++p) {
            const auto it = std::find(marcas.begin(), marcas.end(), a[p]);
            EXPECT_NE(it, marcas.end()) << a[p] << " is not marked";
            // The stored byte is the value's 1-based position among the marks.
            fila[p] = static_cast<uint8_t>(it - marcas.begin() + 1);
        }
        e.ApuestasDesarrolladas.AnadirFila(fila);
    }
    e.NumApuestasDesarrolladas = static_cast<int32_t>(apuestas.size());
    // 0 marks a bet still alive; Vivas counts these.
    e.ApuestasEliminadas.assign(apuestas.size(), 0);
    return e;
}

// Work state with every 5-subset of `marcas`.
inline EstadoTrabajo EstadoDesarrollado(const std::vector<uint8_t>& marcas)
{
    EstadoTrabajo e;
    e.NumerosMarcados = marcas;
    e.NumNumerosMarcados = static_cast<int16_t>(marcas.size());
    e.NumApuestasDesarrolladas = DesarrollarCombinacion(5, static_cast<int>(marcas.size()), e.ApuestasDesarrolladas);
    e.ApuestasEliminadas.assign(static_cast<std::size_t>(e.NumApuestasDesarrolladas), 0);
    return e;
}

inline Apuesta ValoresDe(const EstadoTrabajo& e, std::size_t fila)
{
    Apuesta a{};
    for (int p = 0; p < 5; ++p) a[p] = e.NumerosMarcados[e.ApuestasDesarrolladas(fila, p) - 1];
    return a;
}

// Filters are numbered from 1, so Solo(5) sets index 4.
inline FiltrosActivos Solo(int filtro)
{
    FiltrosActivos a{};
    a[filtro - 1] = true;
    return a;
}

inline FiltrosActivos Todos()
{
    FiltrosActivos a;
    a.fill(true);
    return a;
}

inline int32_t Vivas(const EstadoTrabajo& e) { return static_cast<int32_t>(std::count(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0)); }

inline void Numeros(FlagsNumeros& fila, int desde, int hasta)
{
    // Flags are indexed by the number itself, both ends included.
    for (int v = desde; v <= hasta; ++v) fila[v] = 1;
}

// Group g gives every bet the same per-bet hit range desde..hasta, plus the group-wide range
// mn..mx; bets and their positions are stored from index 1.
inline void CargarGrupo(ConfiguracionFiltros& c, int g, const std::vector<Apuesta>& apuestas, int desde, int hasta, int mn, int mx)
{
    c.nombreFicheroGRUPOSdeAPUESTAS[g] = "grupo.txt";
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = static_cast<int32_t>(apuestas.size());
    c.aciertosMinimoGRUPOSdeAPUESTAS[g] = mn;
    c.aciertosMaximoGRUPOSdeAPUESTAS[g] = mx;
    for (std::size_t k = 0; k < apuestas.size(); ++k) {
        for (int p = 0; p < 5; ++p) c.ApuestasGrupo[g][k + 1][p + 1] = static_cast<uint8_t>(apuestas[k][p]);
        c.AciertosMinimoApuesta[g][k + 1] = static_cast<uint8_t>(desde);
        c.AciertosMaximoApuesta[g][k + 1] = static_cast<uint8_t>(hasta);
    }
}

}  // namespace pruebas_filtros
