/*
 * Pins down each filter's rule on small bets chosen to sit on either side of the rule, using the
 * pruebas_filtros helpers. The bets are run through the engine's AplicarFiltros. It also checks
 * the split-figure table, that filters read number values rather than marking indices, and that
 * removals are booked to the first filter that fires. It checks that bets removed beforehand are
 * left alone. The DesarrolloCompleto fixture builds the full development once and reruns it for
 * each setting, resetting the removal flags before each run, against counts derived by hand.
 */
#include <functional>
#include <string>

#include "ayudas_filtros.h"

namespace {

using namespace pruebas_filtros;

// Sizes may come in any order and with zeros, and still name a figure. Lists that do not add up to
// five parts of five, such as {4}, {3, 3} or six ones, give 0.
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
    // Also used as the generated test name, so each must be a unique identifier.
    std::string nombre;
    int filtro;
    // Applied to a default-constructed configuration, so only the settings it touches differ from
    // the defaults.
    std::function<void(ConfiguracionFiltros&)> ajustar;
    // Bets that must survive the single filter.
    std::vector<Apuesta> quedan;
    // Bets that must be removed by it. Either list may be empty.
    std::vector<Apuesta> caen;
};

// Lets gtest print a parameter by its name instead of dumping its bytes.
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
    // Only the case's filter is ticked, so every removal must be booked to it. The next two checks
    // demand that the total equal the number of expected failures and that it land in that
    // filter's counter.
    const int32_t total = AplicarFiltros(e, config, Solo(caso.filtro));
    EXPECT_EQ(total, static_cast<int32_t>(caso.caen.size()));
    EXPECT_EQ(e.EliminadasPorFiltro[caso.filtro - 1], total);
    for (std::size_t b = 0; b < apuestas.size(); ++b)
        EXPECT_EQ(e.ApuestasEliminadas[b], debeCaer[b] ? 1 : 0) << ::testing::PrintToString(apuestas[b]);
}

// AltosSoloDos: {22, 23, 24, 25, 26} has two highs and stays, while {21, ..., 25} has one and {23,
// ..., 27} has three. AltosYBajosContradictorios asks for two highs and two lows, which is four
// numbers, so no bet of five can pass.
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
         // Group 1 accepts one or two of 1 to 10, and group 99 accepts none of 41 to 50. {1, 2,
         // 20, 30, 41} passes group 1 but falls to group 99.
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
         // Condition 1 wants two numbers in a subgroup and condition 2 wants one. {1, 2, 11, ...}
         // gives counts of 2 and 1 and passes. {1, 11, ...} gives 1 and 1, so neither assignment
         // meets condition 1.
         Numeros(c.SubgruposNumeros[1], 1, 10);
         Numeros(c.SubgruposNumeros[2], 11, 20);
         c.CondicionesAciertos[1][2] = 1;
         c.CondicionesAciertos[2][1] = 1;
     },
     {{1, 2, 11, 30, 40}},
     {{1, 2, 3, 30, 40}, {1, 11, 30, 40, 45}}},
    {"RelacionadosMismoSubgrupoNoVale", 9,
     [](auto& c) {
         // Both conditions want two, and each needs its own subgroup. {1, 2, 30, 40, 45} has two
         // only in subgroup 5 and falls.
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
         // One subgroup in use against two conditions means m > k, so every bet falls.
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
         // With k = 2, positions 1 and 2 are searched. Position 2 is empty and always counts 0, so
         // no assignment can give both conditions their one number.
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
         // The second loaded bet needs exactly three shared numbers. {1, 2, 3, 40, 50} shares
         // three with each loaded bet.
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
         // The blank name keeps group 4 out of Participa, so its minimum of one match never
         // applies.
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
         // Each number is valued at itself, so the valuation is the sum: 15 for {1, ..., 5} and
         // 240 for {46, ..., 50}.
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
         // {2, 3, 4, 5, 6} lacks number 1 and its -100, so it cannot reach the -100..-60 interval.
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
         // {1, 20, 30, 40, 50} is worth 30000 and sits in the second interval. {1, 2, 30, 40, 50}
         // is worth 60000 and {1, ..., 5} is worth 150000, so they fit neither interval.
         for (int v = 1; v <= 5; ++v) c.valoraciones[2][v] = 30000;
         c.ValoracionMinima[2][1] = 18000;
         c.ValoracionMaxima[2][1] = 19000;
         c.ValoracionMinima[2][2] = 30000;
         c.ValoracionMaxima[2][2] = 32767;
     },
     {{1, 20, 30, 40, 50}},
     {{1, 2, 3, 4, 5}, {1, 2, 30, 40, 50}}},
};

// The lambda names each instance after its case's nombre.
INSTANTIATE_TEST_SUITE_P(Filtros, ReglaDeFiltro, ::testing::ValuesIn(kCasosFiltro),
                         [](const auto& info) { return info.param.nombre; });

// Marks that are not 1..n: the filters look at the numbers, not the indices.
TEST(AplicarFiltros, MiraLosNumerosNoLosIndices)
{
    // Six marked numbers give C(6,5) = 6 bets, each leaving out one number. Only bets that leave
    // out a high keep exactly two of 25, 27 and 49.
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
    // {1, 3, 5, 7, 9} passes all three filters: no highs, five below 10 and no evens. {10, ...,
    // 14} would fail filters 2 and 5, but it is booked once, to filter 2.
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}, {30, 31, 32, 33, 34}, {10, 11, 12, 13, 14}, {1, 3, 5, 7, 9}});
    ConfiguracionFiltros c;
    c.Altos[0] = 1;          // 1: removes 30..34
    c.Decena0109[5] = 1;     // 2: would remove 30..34 too, and 10..14
    c.ParesActivos[0] = 1;   // 5: removes 1..5 (two even); 10..14 is already gone
    FiltrosActivos a{};
    a[0] = a[1] = a[4] = true;
    // Filling the counters with 77 shows that the call resets them instead of adding to them.
    e.EliminadasPorFiltro.fill(77);
    EXPECT_EQ(AplicarFiltros(e, c, a), 3);
    const std::array<int32_t, 12> esperado = {1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(e.EliminadasPorFiltro, esperado);
    EXPECT_EQ(e.ApuestasEliminadas, (std::vector<uint8_t>{1, 1, 1, 0}));
}

// A bet already removed before the call is skipped by every pass.
TEST(AplicarFiltros, NoTocaLasYaEliminadas)
{
    // The second bet would fail Altos[0], but because it is already flagged it adds nothing to the
    // count.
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
    // The full development is built once for the suite and shared by every test in it. Quedan
    // clears its removal flags before each run.
    static void SetUpTestSuite() { todas_ = new EstadoTrabajo(EstadoDesarrollado(Marcas())); }
    static void TearDownTestSuite()
    {
        delete todas_;
        todas_ = nullptr;
    }
    // Survivors of the ticked filters over all C(50,5) bets.
    static int32_t Quedan(const ConfiguracionFiltros& c, const FiltrosActivos& a)
    {
        // The removal flags are cleared before each run, since the previous test left its removals
        // in place.
        std::fill(todas_->ApuestasEliminadas.begin(), todas_->ApuestasEliminadas.end(), 0);
        const int32_t quitadas = AplicarFiltros(*todas_, c, a);
        // The returned count must match the bets that Vivas no longer finds alive.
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
    // With no filter ticked, nothing is removed at all.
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
    // Highs are 25 to 50 (26 numbers) and lows are 1 to 24. The tens hold 9, 10, 10, 10 and 11
    // numbers. A span of 4 can start anywhere from 1 to 46. Each last digit has five numbers, and
    // 1 to 50 holds 25 odd numbers. Only {1, ..., 5} sums to 15, and only {46, ..., 50} to 240.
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

}  // namespace
