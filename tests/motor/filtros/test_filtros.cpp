#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/filtros/modFiltros.h"
#include "filtros_literal.h"

namespace {

using literal::Apuesta;

std::vector<uint8_t> Marcas(int desde = 1, int hasta = 50)
{
    std::vector<uint8_t> m;
    for (int v = desde; v <= hasta; ++v) m.push_back(static_cast<uint8_t>(v));
    return m;
}

// Work state holding `apuestas` (values) in index form over `marcas`.
EstadoTrabajo EstadoDe(const std::vector<Apuesta>& apuestas, const std::vector<uint8_t>& marcas = Marcas())
{
    EstadoTrabajo e;
    e.NumerosMarcados = marcas;
    e.NumNumerosMarcados = static_cast<int16_t>(marcas.size());
    for (const Apuesta& a : apuestas) {
        uint8_t fila[5];
        for (int p = 0; p < 5; ++p) {
            const auto it = std::find(marcas.begin(), marcas.end(), a[p]);
            EXPECT_NE(it, marcas.end()) << a[p] << " is not marked";
            fila[p] = static_cast<uint8_t>(it - marcas.begin() + 1);
        }
        e.ApuestasDesarrolladas.AnadirFila(fila);
    }
    e.NumApuestasDesarrolladas = static_cast<int32_t>(apuestas.size());
    e.ApuestasEliminadas.assign(apuestas.size(), 0);
    return e;
}

// Work state with every 5-subset of `marcas`.
EstadoTrabajo EstadoDesarrollado(const std::vector<uint8_t>& marcas)
{
    EstadoTrabajo e;
    e.NumerosMarcados = marcas;
    e.NumNumerosMarcados = static_cast<int16_t>(marcas.size());
    e.NumApuestasDesarrolladas = DesarrollarCombinacion(5, static_cast<int>(marcas.size()), e.ApuestasDesarrolladas);
    e.ApuestasEliminadas.assign(static_cast<std::size_t>(e.NumApuestasDesarrolladas), 0);
    return e;
}

Apuesta ValoresDe(const EstadoTrabajo& e, std::size_t fila)
{
    Apuesta a{};
    for (int p = 0; p < 5; ++p) a[p] = e.NumerosMarcados[e.ApuestasDesarrolladas(fila, p) - 1];
    return a;
}

FiltrosActivos Solo(int filtro)
{
    FiltrosActivos a{};
    a[filtro - 1] = true;
    return a;
}

FiltrosActivos Todos()
{
    FiltrosActivos a;
    a.fill(true);
    return a;
}

int32_t Vivas(const EstadoTrabajo& e) { return static_cast<int32_t>(std::count(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0)); }


// ---------------------------------------------------------------------------

TEST(FiguraReparto, TablaDeFiguras)
{
    struct Caso {
        std::vector<int> tamanos;
        int figura;
    };
    const Caso casos[] = {
        {{5}, 1},          {{0, 5, 0, 0, 0}, 1}, {{4, 1}, 2},         {{1, 0, 4}, 2},
        {{3, 2}, 3},       {{2, 0, 3}, 3},       {{3, 1, 1}, 4},      {{1, 3, 1}, 4},
        {{2, 2, 1}, 5},    {{1, 2, 2}, 5},       {{2, 1, 1, 1}, 6},   {{1, 1, 2, 1}, 6},
        {{1, 1, 1, 1, 1}, 7},
        // Not a split of five numbers.
        {{}, 0},           {{4}, 0},             {{3, 3}, 0},         {{6}, 0},
        {{-1, 6}, 0},      {{1, 1, 1, 1, 1, 1}, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(FiguraReparto(c.tamanos), c.figura) << ::testing::PrintToString(c.tamanos);
}

// --- Each filter's rule on the bets that decide it -------------------------

struct CasoFiltro {
    std::string nombre;
    int filtro;
    std::function<void(ConfiguracionFiltros&)> ajustar;
    std::vector<Apuesta> quedan;
    std::vector<Apuesta> caen;
};

void PrintTo(const CasoFiltro& c, std::ostream* os) { *os << c.nombre; }

class ReglaDeFiltro : public ::testing::TestWithParam<CasoFiltro> {};

TEST_P(ReglaDeFiltro, QuitaJustoLasQueFallan)
{
    const CasoFiltro& caso = GetParam();
    ConfiguracionFiltros config;
    caso.ajustar(config);
    // Survivors and failures interleaved, so that a pass that stops early or
    // counts by position shows up.
    std::vector<Apuesta> apuestas;
    std::vector<bool> debeCaer;
    for (std::size_t i = 0; i < std::max(caso.quedan.size(), caso.caen.size()); ++i) {
        if (i < caso.quedan.size()) apuestas.push_back(caso.quedan[i]), debeCaer.push_back(false);
        if (i < caso.caen.size()) apuestas.push_back(caso.caen[i]), debeCaer.push_back(true);
    }
    EstadoTrabajo e = EstadoDe(apuestas);
    const int32_t total = AplicarFiltros(e, config, Solo(caso.filtro));
    EXPECT_EQ(total, static_cast<int32_t>(caso.caen.size()));
    EXPECT_EQ(e.EliminadasPorFiltro[caso.filtro - 1], total);
    for (std::size_t b = 0; b < apuestas.size(); ++b)
        EXPECT_EQ(e.ApuestasEliminadas[b], debeCaer[b] ? 1 : 0) << ::testing::PrintToString(apuestas[b]);
}

void Numeros(FlagsNumeros& fila, int desde, int hasta)
{
    for (int v = desde; v <= hasta; ++v) fila[v] = 1;
}

void CargarGrupo(ConfiguracionFiltros& c, int g, const std::vector<Apuesta>& apuestas, int desde, int hasta, int mn, int mx)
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

const CasoFiltro kCasosFiltro[] = {
    // 1. Bajos y Altos: 24 is low, 25 high.
    {"AltosSoloDos", 1, [](auto& c) { c.Altos[2] = 1; },
     {{22, 23, 24, 25, 26}, {1, 2, 3, 49, 50}},
     {{21, 22, 23, 24, 25}, {23, 24, 25, 26, 27}, {1, 2, 3, 4, 5}}},
    {"BajosTres", 1, [](auto& c) { c.Bajos[3] = 1; },
     {{1, 2, 24, 25, 50}},
     {{1, 24, 25, 26, 50}, {1, 2, 3, 24, 25}}},
    {"AltosYBajosContradictorios", 1, [](auto& c) { c.Altos[2] = 1; c.Bajos[2] = 1; },
     {},
     {{1, 2, 3, 25, 26}, {1, 2, 25, 26, 27}}},
    // 2. Decenas: 10 and 19 share a ten, so do 40 and 50.
    {"FiguraCincoCero", 2, [](auto& c) { c.FigurasDecenas[1] = 1; },
     {{3, 5, 7, 8, 9}, {10, 12, 14, 16, 19}, {40, 42, 45, 48, 50}},
     {{9, 10, 11, 12, 13}, {1, 2, 3, 4, 10}}},
    {"FiguraDosDosUno", 2, [](auto& c) { c.FigurasDecenas[5] = 1; },
     {{1, 9, 10, 19, 40}, {1, 20, 29, 40, 50}},
     {{1, 2, 3, 10, 20}, {1, 10, 20, 30, 40}}},
    {"CuarentaACincuenta", 2, [](auto& c) { c.Decena4050[2] = 1; },
     {{1, 2, 3, 40, 50}},
     {{1, 2, 3, 39, 40}, {1, 2, 48, 49, 50}}},
    {"FiguraYDecena", 2, [](auto& c) { c.FigurasDecenas[3] = 1; c.Decena0109[3] = 1; },
     {{1, 2, 3, 10, 11}},
     {{1, 2, 10, 11, 12}, {1, 2, 3, 4, 10}}},
    // 3. Distancias: inclusive bounds, sorted gaps, the span.
    {"Distancia12Uno", 3, [](auto& c) { c.Distancia12Minima = 1; c.Distancia12Maxima = 1; },
     {{1, 2, 10, 20, 30}},
     {{1, 3, 4, 20, 30}}},
    {"Distancia12UnoOrdenadas", 3,
     [](auto& c) { c.Distancia12Minima = 1; c.Distancia12Maxima = 1; c.DistanciasOrdenadas = 1; },
     {{1, 2, 10, 20, 30}, {1, 3, 4, 20, 30}, {5, 20, 30, 40, 41}},
     {{1, 3, 5, 20, 30}}},
    {"Distancia45MayorOrdenada", 3,
     [](auto& c) { c.Distancia45Minima = 20; c.Distancia45Maxima = 30; c.DistanciasOrdenadas = 1; },
     {{1, 21, 22, 23, 24}},
     {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 40}}},
    {"Distancia23Inclusivo", 3, [](auto& c) { c.Distancia23Minima = 2; c.Distancia23Maxima = 3; },
     {{1, 2, 4, 5, 6}, {1, 2, 5, 6, 7}},
     {{1, 2, 3, 5, 6}, {1, 2, 6, 7, 8}}},
    {"Span", 3, [](auto& c) { c.Distancia15Minima = 4; c.Distancia15Maxima = 4; },
     {{1, 2, 3, 4, 5}, {46, 47, 48, 49, 50}},
     {{1, 2, 3, 4, 6}}},
    // 4. Grupos de números.
    {"GrupoSieteDos", 4, [](auto& c) { Numeros(c.GruposNumeros[7], 1, 10); c.GruposAciertos[7][2] = 1; },
     {{1, 2, 11, 12, 13}, {9, 10, 20, 30, 40}},
     {{1, 11, 12, 13, 14}, {1, 2, 3, 40, 50}, {20, 21, 22, 23, 24}}},
    {"GrupoSinAciertosQuitaTodo", 4, [](auto& c) { Numeros(c.GruposNumeros[150], 49, 50); },
     {},
     {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 50}}},
    {"GrupoSinNumerosNoCuenta", 4, [](auto& c) { c.GruposAciertos[3][5] = 1; },
     {{1, 2, 3, 4, 5}},
     {}},
    {"DosGrupos", 4,
     [](auto& c) {
         Numeros(c.GruposNumeros[1], 1, 10);
         c.GruposAciertos[1][1] = c.GruposAciertos[1][2] = 1;
         Numeros(c.GruposNumeros[99], 41, 50);
         c.GruposAciertos[99][0] = 1;
     },
     {{1, 2, 20, 30, 40}},
     {{1, 2, 20, 30, 41}, {20, 21, 22, 23, 24}, {1, 2, 3, 20, 21}}},
    // 5. Pares e Impares.
    {"CincoImpares", 5, [](auto& c) { c.ParesActivos[0] = 1; },
     {{1, 3, 5, 7, 9}, {41, 43, 45, 47, 49}},
     {{1, 3, 5, 7, 10}, {2, 4, 6, 8, 50}}},
    // 6. Seguidos.
    {"FiguraTresUnoUno", 6, [](auto& c) { c.FigurasSeguidos[4] = 1; },
     {{1, 2, 3, 7, 9}, {1, 5, 20, 21, 22}},
     {{1, 2, 3, 4, 9}, {1, 3, 5, 7, 9}, {1, 2, 3, 5, 6}}},
    {"SinSeguidos", 6, [](auto& c) { c.NumerosSeguidos[1] = 1; },
     {{1, 3, 5, 7, 9}},
     {{1, 2, 5, 7, 9}, {46, 47, 48, 49, 50}}},
    {"FiguraYLargo", 6, [](auto& c) { c.FigurasSeguidos[5] = 1; c.NumerosSeguidos[2] = 1; },
     {{1, 2, 4, 5, 9}},
     {{1, 2, 3, 5, 9}, {1, 3, 5, 7, 8}}},
    // 7. Sumas: inclusive bounds; intervals are alternatives; 0..0 is off, 0..100 on.
    {"SumaExtremos", 7,
     [](auto& c) { c.SumaMinima[1] = 15; c.SumaMaxima[1] = 15; c.SumaMinima[6] = 240; c.SumaMaxima[6] = 240; },
     {{1, 2, 3, 4, 5}, {46, 47, 48, 49, 50}},
     {{1, 2, 3, 4, 6}, {45, 47, 48, 49, 50}}},
    {"SumaDesdeCero", 7, [](auto& c) { c.SumaMaxima[3] = 100; },
     {{1, 2, 3, 44, 50}},
     {{1, 2, 4, 44, 50}}},
    // 8. Terminaciones.
    {"SumaTerminacionesCero", 8, [](auto& c) { c.SumaTerminacionesMaximo = 0; },
     {{10, 20, 30, 40, 50}},
     {{1, 10, 20, 30, 40}}},
    {"SumaTerminacionesCuarentaYCinco", 8, [](auto& c) { c.SumaTerminacionesMinimo = 45; },
     {{9, 19, 29, 39, 49}},
     {{8, 19, 29, 39, 49}}},
    {"FiguraTerminaciones", 8, [](auto& c) { c.FigurasTerminaciones[1] = 1; },
     {{10, 20, 30, 40, 50}, {9, 19, 29, 39, 49}},
     {{1, 2, 3, 4, 5}, {1, 11, 21, 31, 42}}},
    {"SinTerminadoEnTres", 8, [](auto& c) { c.TerminadosEn[3][0] = 1; },
     {{1, 2, 4, 5, 6}},
     {{1, 2, 3, 4, 5}, {13, 20, 30, 40, 50}}},
    {"DosTerminadosEnCero", 8, [](auto& c) { c.TerminadosEn[0][2] = 1; },
     {{1, 2, 3, 10, 50}},
     {{1, 2, 3, 4, 10}, {1, 2, 10, 20, 30}}},
    // 9. Gru. Relacionados.
    {"RelacionadosEjemplo", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[1], 1, 10);
         Numeros(c.SubgruposNumeros[2], 11, 20);
         c.CondicionesAciertos[1][2] = 1;
         c.CondicionesAciertos[2][1] = 1;
     },
     {{1, 2, 11, 30, 40}},
     {{1, 2, 3, 30, 40}, {1, 11, 30, 40, 45}}},
    {"RelacionadosMismoSubgrupoNoVale", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[5], 1, 10);   // block 2
         Numeros(c.SubgruposNumeros[6], 11, 20);
         c.CondicionesAciertos[5][2] = 1;
         c.CondicionesAciertos[6][2] = 1;
     },
     {{1, 2, 11, 12, 40}},
     {{1, 2, 30, 40, 45}}},
    {"RelacionadosBuscaTodasLasAsignaciones", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[1], 1, 10);
         Numeros(c.SubgruposNumeros[2], 11, 20);
         // {1,11,12,30,40}: condition 1 fits subgroup 1 first, but only the
         // other way round (1 -> subgroup 2, 2 -> subgroup 1) meets both.
         c.CondicionesAciertos[1][1] = c.CondicionesAciertos[1][2] = 1;
         c.CondicionesAciertos[2][1] = 1;
     },
     {{1, 2, 11, 30, 40}, {1, 11, 12, 30, 40}},
     {{1, 2, 3, 11, 40}}},
    {"RelacionadosMasCondicionesQueSubgrupos", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[1], 1, 10);
         c.CondicionesAciertos[1][1] = 1;
         c.CondicionesAciertos[2][0] = 1;
     },
     {},
     {{1, 20, 30, 40, 45}, {11, 20, 30, 40, 45}}},
    {"RelacionadosSinCondiciones", 9, [](auto& c) { Numeros(c.SubgruposNumeros[237], 1, 10); },   // block 60
     {},
     {{1, 20, 30, 40, 45}}},
    {"RelacionadosSoloLosPrimerosK", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[1], 1, 10);
         Numeros(c.SubgruposNumeros[3], 11, 20);   // k = 2: subgroups 1 and 2 (empty) are looked at
         c.CondicionesAciertos[1][1] = 1;
     },
     {{1, 11, 30, 40, 45}},
     {{11, 30, 40, 45, 50}}},
    {"RelacionadosSoloLosPrimerosKDosCondiciones", 9,
     [](auto& c) {
         Numeros(c.SubgruposNumeros[1], 1, 10);
         Numeros(c.SubgruposNumeros[3], 11, 20);
         c.CondicionesAciertos[1][1] = 1;
         c.CondicionesAciertos[2][1] = 1;
     },
     {},
     {{1, 11, 30, 40, 45}}},
    // 10. Posiciones.
    {"BolaUnoSoloUno", 10, [](auto& c) { c.PosicionesNumeros[1][1] = 1; },
     {{1, 2, 3, 4, 5}, {1, 47, 48, 49, 50}},
     {{2, 3, 4, 5, 6}}},
    {"BolaCinco", 10, [](auto& c) { Numeros(c.PosicionesNumeros[5], 45, 50); c.PosicionesNumeros[3][25] = 1; },
     {{1, 2, 25, 30, 45}},
     {{1, 2, 25, 30, 44}, {1, 2, 26, 30, 50}}},
    // 11. Grupos Apuestas.
    {"GrupoApuestasExactamenteUna", 11,
     [](auto& c) { CargarGrupo(c, 2, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 2, 5, 1, 1); },
     {{1, 2, 20, 30, 40}, {6, 7, 8, 9, 10}},
     {{1, 2, 6, 7, 40}, {1, 20, 30, 40, 45}, {1, 6, 30, 40, 45}}},
    {"GrupoApuestasRangoPorApuesta", 11,
     [](auto& c) {
         CargarGrupo(c, 1, {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}}, 0, 5, 2, 2);
         c.AciertosMinimoApuesta[1][2] = 3;
         c.AciertosMaximoApuesta[1][2] = 3;
     },
     {{1, 2, 3, 40, 50}},
     {{1, 2, 40, 45, 50}, {1, 2, 3, 4, 50}}},
    {"GrupoApuestasSinCargarMinimoCero", 11, [](auto& c) { CargarGrupo(c, 3, {}, 0, 5, 0, 0); },
     {{1, 2, 3, 4, 5}},
     {}},
    {"GrupoApuestasSinCargarMinimoUno", 11, [](auto& c) { CargarGrupo(c, 3, {}, 0, 5, 1, 4); },
     {},
     {{1, 2, 3, 4, 5}}},
    {"GrupoApuestasNombreEnBlancoNoCuenta", 11,
     [](auto& c) {
         CargarGrupo(c, 4, {}, 0, 5, 1, 4);
         c.nombreFicheroGRUPOSdeAPUESTAS[4] = "   ";
     },
     {{1, 2, 3, 4, 5}},
     {}},
    {"GrupoApuestasNumeroRepetidoCuentaPosiciones", 11,
     [](auto& c) { CargarGrupo(c, 5, {{1, 1, 30, 31, 77}, {0, 2, 2, 2, 2}}, 2, 2, 1, 1); },
     {{1, 2, 3, 4, 5}, {1, 20, 21, 22, 23}},
     {{3, 4, 5, 30, 40}, {2, 20, 21, 22, 23}}},
    // 12. Valoraciones.
    {"ValoracionValorDelNumero", 12,
     [](auto& c) {
         for (int v = 1; v <= 50; ++v) c.valoraciones[3][v] = static_cast<int16_t>(v);
         c.ValoracionMinima[3][2] = 15;
         c.ValoracionMaxima[3][2] = 15;
         c.ValoracionMinima[3][4] = 240;
         c.ValoracionMaxima[3][4] = 240;
     },
     {{1, 2, 3, 4, 5}, {46, 47, 48, 49, 50}},
     {{1, 2, 3, 4, 6}}},
    {"ValoracionNegativos", 12,
     [](auto& c) {
         c.valoraciones[1][1] = -100;
         c.valoraciones[1][2] = 40;
         c.ValoracionMinima[1][1] = -100;
         c.ValoracionMaxima[1][1] = -60;
     },
     {{1, 2, 3, 4, 5}, {1, 10, 20, 30, 40}},
     {{2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}}},
    {"ValoracionIntervaloImposibleQuitaTodo", 12,
     [](auto& c) { c.ValoracionMinima[10][1] = 5; c.ValoracionMaxima[10][1] = 1; },
     {},
     {{1, 2, 3, 4, 5}}},
    // The sum of five values is the true sum: 5 x 30000 = 150000 is not 18928.
    {"ValoracionSinDesbordar", 12,
     [](auto& c) {
         for (int v = 1; v <= 5; ++v) c.valoraciones[2][v] = 30000;
         c.ValoracionMinima[2][1] = 18000;
         c.ValoracionMaxima[2][1] = 19000;
         c.ValoracionMinima[2][2] = 30000;
         c.ValoracionMaxima[2][2] = 32767;
     },
     {{1, 20, 30, 40, 50}},
     {{1, 2, 3, 4, 5}, {1, 2, 30, 40, 50}}},
};

INSTANTIATE_TEST_SUITE_P(Filtros, ReglaDeFiltro, ::testing::ValuesIn(kCasosFiltro),
                         [](const auto& info) { return info.param.nombre; });

// Marks that are not 1..n: the filters look at the numbers, not the indices.
TEST(AplicarFiltros, MiraLosNumerosNoLosIndices)
{
    EstadoTrabajo e = EstadoDesarrollado({20, 22, 24, 25, 27, 49});
    ConfiguracionFiltros c;
    c.Altos[2] = 1;
    EXPECT_EQ(AplicarFiltros(e, c, Solo(1)), 3);   // keeps the C(3,2) bets with two of 25, 27, 49
    for (std::size_t b = 0; b < 6; ++b) {
        const Apuesta x = ValoresDe(e, b);
        EXPECT_EQ(e.ApuestasEliminadas[b] == 0, std::count_if(x.begin(), x.end(), [](int v) { return v > 24; }) == 2);
    }
}

// --- Counting by the first filter that removes a bet -----------------------

TEST(AplicarFiltros, CuentaElPrimerFiltroQueQuita)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}, {30, 31, 32, 33, 34}, {10, 11, 12, 13, 14}, {1, 3, 5, 7, 9}});
    ConfiguracionFiltros c;
    c.Altos[0] = 1;          // 1: removes 30..34
    c.Decena0109[5] = 1;     // 2: would remove 30..34 too, and 10..14
    c.ParesActivos[0] = 1;   // 5: removes 1..5 (two even); 10..14 is already gone
    FiltrosActivos a{};
    a[0] = a[1] = a[4] = true;
    e.EliminadasPorFiltro.fill(77);
    EXPECT_EQ(AplicarFiltros(e, c, a), 3);
    const std::array<int32_t, 12> esperado = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(e.EliminadasPorFiltro, esperado);
    EXPECT_EQ(e.ApuestasEliminadas, (std::vector<uint8_t>{1, 1, 1, 0}));
}

// A bet already removed before the call is skipped by every pass.
TEST(AplicarFiltros, NoTocaLasYaEliminadas)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}, {30, 31, 32, 33, 34}});
    e.ApuestasEliminadas[1] = 1;
    ConfiguracionFiltros c;
    c.Altos[0] = 1;
    EXPECT_EQ(AplicarFiltros(e, c, Solo(1)), 0);
    EXPECT_EQ(e.ApuestasEliminadas, (std::vector<uint8_t>{0, 1}));
}

// --- Whole developments against counts worked out by hand -----------------

class DesarrolloCompleto : public ::testing::Test {
protected:
    static void SetUpTestSuite() { todas_ = new EstadoTrabajo(EstadoDesarrollado(Marcas())); }
    static void TearDownTestSuite()
    {
        delete todas_;
        todas_ = nullptr;
    }
    // Survivors of the ticked filters over all C(50,5) bets.
    static int32_t Quedan(const ConfiguracionFiltros& c, const FiltrosActivos& a)
    {
        std::fill(todas_->ApuestasEliminadas.begin(), todas_->ApuestasEliminadas.end(), 0);
        const int32_t quitadas = AplicarFiltros(*todas_, c, a);
        EXPECT_EQ(quitadas, kTotalCombinaciones - Vivas(*todas_));
        return kTotalCombinaciones - quitadas;
    }
    static EstadoTrabajo* todas_;
};
EstadoTrabajo* DesarrolloCompleto::todas_ = nullptr;

TEST_F(DesarrolloCompleto, PorDefectoNoQuitaNada)
{
    ConfiguracionFiltros c;
    c.GruposAciertos[1][3] = 1;   // an accepted count without numbers leaves the group off
    EXPECT_EQ(Quedan(c, Todos()), kTotalCombinaciones);
    EXPECT_EQ(todas_->EliminadasPorFiltro, (std::array<int32_t, 12>{}));
    EXPECT_EQ(Quedan(c, FiltrosActivos{}), kTotalCombinaciones);
}

TEST_F(DesarrolloCompleto, CuentasConocidas)
{
    struct Caso {
        const char* nombre;
        int filtro;
        std::function<void(ConfiguracionFiltros&)> ajustar;
        int32_t quedan;
    };
    const Caso casos[] = {
        {"dos altos: C(26,2)*C(24,3)", 1, [](auto& c) { c.Altos[2] = 1; }, 325 * 2024},
        {"cinco en 40..50: C(11,5)", 2, [](auto& c) { c.Decena4050[5] = 1; }, 462},
        {"todas en decenas distintas: 9*10*10*10*11", 2, [](auto& c) { c.FigurasDecenas[7] = 1; }, 99000},
        {"cinco seguidos: 46", 3, [](auto& c) { c.Distancia15Minima = 4; c.Distancia15Maxima = 4; }, 46},
        {"cinco impares: C(25,5)", 5, [](auto& c) { c.ParesActivos[0] = 1; }, 53130},
        {"ningún seguido: C(46,5)", 6, [](auto& c) { c.NumerosSeguidos[1] = 1; }, 1370754},
        {"suma 15 o 240", 7,
         [](auto& c) { c.SumaMinima[2] = 15; c.SumaMaxima[2] = 15; c.SumaMinima[5] = 240; c.SumaMaxima[5] = 240; }, 2},
        {"terminaciones distintas: C(10,5)*5^5", 8, [](auto& c) { c.FigurasTerminaciones[7] = 1; }, 252 * 3125},
        {"el 1 en la bola 1: C(49,4)", 10, [](auto& c) { c.PosicionesNumeros[1][1] = 1; }, 211876},
    };
    for (const Caso& caso : casos) {
        ConfiguracionFiltros c;
        caso.ajustar(c);
        EXPECT_EQ(Quedan(c, Solo(caso.filtro)), caso.quedan) << caso.nombre;
    }
}

// --- The engine against the literal reading on random settings -----------

class Azar {
public:
    explicit Azar(unsigned semilla) : gen_(semilla) {}
    bool Si(double p) { return std::bernoulli_distribution(p)(gen_); }
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    void Flags(uint8_t* desde, uint8_t* hasta, double p)
    {
        for (uint8_t* f = desde; f != hasta; ++f) *f = Si(p);
    }
    template <class V>
    void Flags(V& v, double p, int desde = 0) { Flags(v.data() + desde, v.data() + v.size(), p); }
    std::vector<uint8_t> Marcas(int cuantas)
    {
        std::vector<uint8_t> todas = ::Marcas();
        std::shuffle(todas.begin(), todas.end(), gen_);
        todas.resize(static_cast<std::size_t>(cuantas));
        std::sort(todas.begin(), todas.end());
        return todas;
    }

private:
    std::mt19937 gen_;
};

ConfiguracionFiltros ConfiguracionAlAzar(Azar& az)
{
    ConfiguracionFiltros c;
    az.Flags(c.Altos, 0.75);
    if (az.Si(0.4)) az.Flags(c.Bajos, 0.75);
    for (auto* d : {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039, &c.Decena4050})
        if (az.Si(0.3)) az.Flags(*d, 0.8);
    if (az.Si(0.5)) az.Flags(c.FigurasDecenas, 0.8, 1);

    auto intervalo = [&](int16_t& mn, int16_t& mx, int desde, int ancho) {
        if (!az.Si(0.3)) return;
        mn = static_cast<int16_t>(az.Entre(0, desde));
        mx = static_cast<int16_t>(mn + az.Entre(2, ancho));
    };
    intervalo(c.Distancia12Minima, c.Distancia12Maxima, 4, 40);
    intervalo(c.Distancia23Minima, c.Distancia23Maxima, 4, 40);
    intervalo(c.Distancia34Minima, c.Distancia34Maxima, 4, 40);
    intervalo(c.Distancia45Minima, c.Distancia45Maxima, 4, 40);
    intervalo(c.Distancia15Minima, c.Distancia15Maxima, 20, 45);
    c.DistanciasOrdenadas = az.Si(0.5);

    for (int i = az.Entre(0, 3); i > 0; --i) {
        const int g = az.Entre(1, 150);
        if (az.Si(0.85)) az.Flags(c.GruposNumeros[g], 0.2, 1);
        az.Flags(c.GruposAciertos[g], 0.75);
    }
    az.Flags(c.ParesActivos, 0.8);
    if (az.Si(0.6)) az.Flags(c.NumerosSeguidos, 0.8, 1);
    if (az.Si(0.5)) az.Flags(c.FigurasSeguidos, 0.8, 1);
    for (int i = az.Entre(0, 3); i > 0; --i) {
        const int k = az.Entre(1, 6);
        c.SumaMinima[k] = static_cast<int16_t>(az.Entre(15, 120));
        c.SumaMaxima[k] = static_cast<int16_t>(c.SumaMinima[k] + az.Entre(20, 120));
    }
    for (int i = az.Entre(0, 2); i > 0; --i) az.Flags(c.TerminadosEn[az.Entre(0, 9)], 0.8);
    c.SumaTerminacionesMinimo = static_cast<uint8_t>(az.Entre(0, 10));
    c.SumaTerminacionesMaximo = static_cast<uint8_t>(az.Entre(25, 45));
    if (az.Si(0.5)) az.Flags(c.FigurasTerminaciones, 0.85, 1);

    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int fila = 4 * (az.Entre(1, 60) - 1);
        const int k = az.Entre(1, 4);
        for (int s = 1; s <= k; ++s) az.Flags(c.SubgruposNumeros[fila + s], 0.25, 1);
        if (az.Si(0.2)) c.SubgruposNumeros[fila + az.Entre(1, k)] = {};   // a hole among the subgroups
        for (int j = az.Entre(1, k); j > 0; --j) {
            az.Flags(c.CondicionesAciertos[fila + j], 0.6);
            c.CondicionesAciertos[fila + j][az.Entre(0, 3)] = 1;
        }
    }
    for (int p = 1; p <= 5; ++p)
        if (az.Si(0.3)) az.Flags(c.PosicionesNumeros[p], 0.7, 1);

    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int g = az.Entre(1, 5);
        const int k = az.Entre(0, 150);
        std::vector<Apuesta> cargadas;
        for (int j = 0; j < k; ++j) {
            const std::vector<uint8_t> m = az.Marcas(5);
            Apuesta a = {m[0], m[1], m[2], m[3], m[4]};
            if (az.Si(0.05)) a[az.Entre(0, 4)] = az.Si(0.5) ? a[az.Entre(0, 4)] : az.Entre(0, 99);   // irregular
            cargadas.push_back(a);
        }
        const int mn = az.Entre(0, k / 3);
        CargarGrupo(c, g, cargadas, 0, 5, mn, mn + az.Entre(k / 4, k));
        for (int j = 1; j <= k; ++j) {
            c.AciertosMinimoApuesta[g][j] = static_cast<uint8_t>(az.Entre(0, 2));
            c.AciertosMaximoApuesta[g][j] = static_cast<uint8_t>(az.Entre(c.AciertosMinimoApuesta[g][j], 5));
        }
    }
    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int g = az.Entre(1, 10);
        for (int v = 1; v <= 50; ++v) c.valoraciones[g][v] = static_cast<int16_t>(az.Entre(-5, 10));
        for (int j = az.Entre(1, 2); j > 0; --j) {
            const int k = az.Entre(1, 4);
            c.ValoracionMinima[g][k] = static_cast<int16_t>(az.Entre(-10, 60));
            c.ValoracionMaxima[g][k] = static_cast<int16_t>(c.ValoracionMinima[g][k] + az.Entre(20, 150));
        }
    }
    return c;
}

TEST(AplicarFiltros, IgualQueLaLecturaLiteral)
{
    std::array<int64_t, 12> quitadasPorFiltro{};
    for (unsigned semilla = 1; semilla <= 25; ++semilla) {
        SCOPED_TRACE(semilla);
        Azar az(semilla);
        const EstadoTrabajo base = EstadoDesarrollado(az.Marcas(az.Entre(14, 20)));
        const ConfiguracionFiltros c = ConfiguracionAlAzar(az);
        std::vector<Apuesta> valores;
        for (std::size_t b = 0; b < base.ApuestasEliminadas.size(); ++b) valores.push_back(ValoresDe(base, b));
        // All twelve together, then each alone over every bet.
        std::vector<FiltrosActivos> juegos = {Todos()};
        for (int f = 1; f <= 12; ++f) juegos.push_back(Solo(f));
        for (const FiltrosActivos& activos : juegos) {
            EstadoTrabajo e = base;
            const int32_t total = AplicarFiltros(e, c, activos);
            const literal::Resultado esperado = literal::Aplicar(valores, c, activos);
            ASSERT_EQ(e.ApuestasEliminadas, esperado.eliminadas);
            ASSERT_EQ(e.EliminadasPorFiltro, esperado.porFiltro);
            ASSERT_EQ(total, std::accumulate(esperado.porFiltro.begin(), esperado.porFiltro.end(), 0));
            for (int f = 0; f < 12; ++f) quitadasPorFiltro[f] += e.EliminadasPorFiltro[f];
        }
    }
    // The random settings put every filter to work.
    for (int f = 0; f < 12; ++f) EXPECT_GT(quitadasPorFiltro[f], 0) << "filtro " << f + 1;
}

// --- Progress and stopping --------------------------------------------------

TEST(AplicarFiltros, AvisaAntesDeCadaFiltroYCada3000)
{
    EstadoTrabajo e = EstadoDesarrollado(Marcas(1, 18));   // 8568 bets
    ConfiguracionFiltros c;
    c.Altos[0] = c.Altos[1] = 1;
    c.Distancia15Minima = 4;
    c.Distancia15Maxima = 20;
    FiltrosActivos a{};
    a[0] = a[2] = a[6] = true;   // 7 has no interval: it does not sweep
    std::vector<std::array<int64_t, 3>> avisos;
    const auto quitadas = AplicarFiltros(e, c, a, [&](const Progreso& p) {
        EXPECT_EQ(p.fase, FaseProgreso::Filtro);
        EXPECT_EQ(p.total, 8568);
        avisos.push_back({p.filtro, p.hecho, 0});
        return true;
    });
    EXPECT_GE(quitadas, 0);
    const std::vector<std::array<int64_t, 3>> esperado = {{1, 0, 0}, {1, 3000, 0}, {1, 6000, 0}, {3, 0, 0},
                                                          {3, 3000, 0}, {3, 6000, 0}, {7, 0, 0}};
    EXPECT_EQ(avisos, esperado);
}

TEST(AplicarFiltros, SeDetieneCuandoElAvisoLoPide)
{
    for (int paradaEn : {1, 2, 5}) {
        EstadoTrabajo e = EstadoDesarrollado(Marcas(1, 20));
        ConfiguracionFiltros c;
        c.ParesActivos[2] = 1;
        c.Altos[2] = 1;
        int avisos = 0;
        EXPECT_EQ(AplicarFiltros(e, c, Todos(), [&](const Progreso&) { return ++avisos < paradaEn; }), -1);
        EXPECT_EQ(avisos, paradaEn);
    }
}

// Filter 11 also reports every 600th loaded bet it compares, and stops there.
TEST(AplicarFiltros, GruposApuestasAvisaCada600Cargadas)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    ConfiguracionFiltros c;
    // 1190 loaded bets: the 600th is compared, the 1200th does not exist.
    CargarGrupo(c, 1, std::vector<Apuesta>(1190, Apuesta{1, 2, 3, 4, 5}), 0, 5, 0, 5000);
    std::vector<int64_t> hechos;
    auto anotar = [&](const Progreso& p) {
        hechos.push_back(p.hecho);
        return true;
    };
    EXPECT_EQ(AplicarFiltros(e, c, Solo(11), anotar), 0);
    EXPECT_EQ(hechos, (std::vector<int64_t>{0, 1, 2}));   // the start; bets 1 and 2 at their 600th

    int avisos = 0;
    EXPECT_EQ(AplicarFiltros(e, c, Solo(11), [&](const Progreso&) { return ++avisos < 2; }), -1);
}

// --- Bad input ------------------------------------------------------------

TEST(AplicarFiltros, RechazaTamanosQueNoCuadran)
{
    ConfiguracionFiltros c;
    c.Altos[5] = 1;
    EstadoTrabajo corto = EstadoDe({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    corto.ApuestasEliminadas.resize(1);
    corto.EliminadasPorFiltro.fill(9);
    EXPECT_THROW(AplicarFiltros(corto, c, Todos()), std::invalid_argument);
    EXPECT_EQ(corto.EliminadasPorFiltro[0], 9);   // nothing touched

    EstadoTrabajo sinFilas = EstadoDe({{1, 2, 3, 4, 5}});
    sinFilas.NumApuestasDesarrolladas = 2;
    EXPECT_THROW(AplicarFiltros(sinFilas, c, Solo(1)), std::invalid_argument);
}

// Index bytes that name no marked number (a file bet whose numbers are not
// marked, or plain garbage) read as "no number" and never outside a table.
TEST(AplicarFiltros, IndicesSinNumeroNoSalenDeLasTablas)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}});
    const uint8_t basura[5] = {0, 6, 7, 200, 255};
    e.ApuestasDesarrolladas.AnadirFila(basura);
    e.NumApuestasDesarrolladas = 2;
    e.ApuestasEliminadas.assign(2, 0);
    e.NumerosMarcados.resize(10);   // indices 11 and up name no number
    Azar az(7);
    for (int i = 0; i < 20; ++i) {
        ConfiguracionFiltros c = ConfiguracionAlAzar(az);
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        const int32_t r = AplicarFiltros(e, c, Todos());
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 2);
    }
}

TEST(PrimerGrupoSinApuestas, PrimerGrupoConNombreYSinApuestas)
{
    struct Caso {
        std::array<const char*, 5> nombres;
        std::array<int32_t, 5> cargadas;
        int esperado;
    };
    const Caso casos[] = {
        {{"", "", "", "", ""}, {0, 0, 0, 0, 0}, 0},
        {{"", "", "a.txt", "", ""}, {0, 0, 0, 0, 0}, 3},
        {{"", "   ", "", "b.txt", "c.txt"}, {0, 0, 0, 0, 0}, 4},
        {{"a.txt", "b.txt", "", "", ""}, {10, 0, 0, 0, 0}, 2},
        {{"a.txt", "", "", "", "e.txt"}, {10, 0, 0, 0, 12000}, 0},
        {{"", "", "", "", ""}, {0, 5, 0, 0, 0}, 0},
    };
    for (const Caso& caso : casos) {
        ConfiguracionFiltros c;
        for (int g = 1; g <= 5; ++g) {
            c.nombreFicheroGRUPOSdeAPUESTAS[g] = caso.nombres[g - 1];
            c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = caso.cargadas[g - 1];
        }
        EXPECT_EQ(PrimerGrupoSinApuestas(c), caso.esperado) << ::testing::PrintToString(caso.nombres);
    }
}

// --- The settings record ------------------------------------------------------

TEST(ConfiguracionFiltros, InicializarDejaLosValoresPorDefectoYLasApuestasCargadas)
{
    Azar az(3);
    ConfiguracionFiltros c = ConfiguracionAlAzar(az);
    CargarGrupo(c, 2, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 1, 4, 1, 2);
    c.BloqueGrupos = 7;
    c.BloqueGruposRelacionados = 9;
    c.GrupoApuestasActual = 2;
    c.ValoracionActual = 4;
    c.SumaTerminacionesMaximo = 12;
    c.GruposNumeros[150][50] = 1;
    c.SubgruposNumeros[240][50] = 1;
    const ConfiguracionFiltros antes = c;

    InicializarFiltros(c);
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(c) == AjustesFiltros{});
    EXPECT_EQ(c.SumaTerminacionesMaximo, 45);
    EXPECT_EQ(c.SumaTerminacionesMinimo, 0);
    EXPECT_EQ(c.BloqueGrupos, 1);
    EXPECT_EQ(c.BloqueGruposRelacionados, 1);
    EXPECT_EQ(c.GrupoApuestasActual, 1);
    EXPECT_EQ(c.ValoracionActual, 1);
    EXPECT_EQ(c.nombreFicheroGRUPOSdeAPUESTAS[2], "");
    EXPECT_EQ(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[2], 0);
    EXPECT_EQ(c.GruposNumeros[150][50], 0);
    EXPECT_EQ(c.ApuestasGrupo, antes.ApuestasGrupo);
    EXPECT_EQ(c.AciertosMinimoApuesta, antes.AciertosMinimoApuesta);
    EXPECT_EQ(c.AciertosMaximoApuesta, antes.AciertosMaximoApuesta);
    EXPECT_EQ(c.ApuestasGrupo[2][2][5], 10);

    // A fresh record is the reset record, and copies are independent.
    ConfiguracionFiltros copia = c;
    copia.ApuestasGrupo[2][1][1] = 44;
    EXPECT_EQ(c.ApuestasGrupo[2][1][1], 1);
    EXPECT_FALSE(copia == c);
}

TEST(ConfiguracionFiltros, ResumenFiltro)
{
    struct Caso {
        const char* nombre;
        std::function<void(ConfiguracionFiltros&)> ajustar;
        std::string esperado;
    };
    const Caso casos[] = {
        {"GRUPOS DE NUMEROS", [](auto&) {}, "0/150"},
        {"GRUPOS DE NUMEROS", [](auto& c) { c.GruposAciertos[7][2] = 1; }, "1/150"},
        {"GRUPOS DE NUMEROS", [](auto& c) { Numeros(c.GruposNumeros[7], 1, 5); }, "0/150"},   // numbers alone
        {"GRUPOS DE NUMEROS", [](auto& c) { c.GruposAciertos[1][0] = c.GruposAciertos[150][5] = 1; }, "2/150"},
        {"GRUPOS RELACIONADOS", [](auto&) {}, "0/60"},
        {"GRUPOS RELACIONADOS", [](auto& c) { c.SubgruposNumeros[8][3] = 1; }, "1/60"},   // block 2, no condition
        {"GRUPOS RELACIONADOS", [](auto& c) { c.CondicionesAciertos[5][1] = 1; }, "0/60"},   // conditions alone
        {"GRUPOS RELACIONADOS",
         [](auto& c) { c.SubgruposNumeros[1][1] = c.SubgruposNumeros[4][50] = c.SubgruposNumeros[240][9] = 1; }, "2/60"},
        {"GRUPOS DE APUESTAS", [](auto&) {}, "0/5"},
        {"GRUPOS DE APUESTAS",
         [](auto& c) { c.nombreFicheroGRUPOSdeAPUESTAS[1] = "a.txt"; c.nombreFicheroGRUPOSdeAPUESTAS[5] = "b.txt"; }, "2/5"},
        {"VALORACIONES", [](auto&) {}, "0/10"},
        {"VALORACIONES", [](auto& c) { c.valoraciones[3][3] = 9; }, "0/10"},   // values alone
        {"VALORACIONES", [](auto& c) { c.ValoracionMinima[3][4] = -1; c.ValoracionMaxima[10][1] = 5; }, "2/10"},
        {"DECENAS", [](auto& c) { c.GruposAciertos[7][2] = 1; }, ""},
        {"grupos de numeros", [](auto& c) { c.GruposAciertos[7][2] = 1; }, ""},
        {"", [](auto&) {}, ""},
    };
    for (const Caso& caso : casos) {
        ConfiguracionFiltros c;
        caso.ajustar(c);
        EXPECT_EQ(ResumenFiltro(c, caso.nombre), caso.esperado) << caso.nombre;
    }
}

}  // namespace
