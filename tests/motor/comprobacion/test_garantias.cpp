/*
 * Checks the guarantee computation against a literal oracle. Each parameterised case runs a full
 * calculation through CalcularCombinacion and can append duplicate final bets. It then compares
 * the fast CalcularGarantias and the table-free CalcularGarantiasTotal against GarantiasLiteral
 * over several draw sets: total systems for k from 1 to 5, the conditioned bets and, for file
 * cases, the imported bets. Standalone tests pin exact counts on small systems, odd bet rows,
 * empty bet sets, the progress cadence and stopping through the callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/comprobacion/garantias.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "oraculo_garantias.h"

namespace {

using V = std::vector<uint8_t>;

// A calculation run as the main window runs it, leaving the conditioned and final bets.
struct Calculo {
    EstadoTrabajo estado;
    // Rows of estado.ApuestasReducidas to measure: the reduced count the calculation reports plus
    // any duplicates Ejecutar appends.
    std::size_t numFinales = 0;
};

// One parameterised case; kCasos fills the fields in declaration order, and nombre also becomes
// the test name.
struct Caso {
    const char* nombre;
    V numeros;
    bool filtro;              // filter 5: two or three even numbers
    int tipo;                 // reduction type (0 cut, 1..3 reductions by Fast)
    int64_t porcentaje;       // target of the cut
    bool desdeFichero;        // the bets of a file (random value-form bets) instead of the marks
    int repetidas;            // final bets appended again (duplicates)
    int tratamiento;          // star treatment
};

// Runs one case and returns its state; a failed calculation is recorded as a non-fatal failure, so
// the caller checks HasFailure before using the bets.
Calculo Ejecutar(const Caso& caso)
{
    Calculo c;
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    OpcionesCalculo o;
    o.numeros = caso.numeros;
    o.estrellas = {1, 2, 3};
    o.tipoReduccion = caso.tipo;
    o.porcentaje = caso.porcentaje;
    o.tratamientoEstrellas = caso.tratamiento;
    if (caso.filtro) {
        // Filter 5 sits at index 4 of the active flags, and ParesActivos entries 2 and 3 admit
        // only bets with two or three even numbers.
        o.activos[4] = true;
        config.ParesActivos[2] = 1;
        config.ParesActivos[3] = 1;
    }
    if (caso.desdeFichero) {
        // Fixed seed, so the imported bets are the same on every run; the std::set drops repeated
        // 5-sets and keeps them ordered, and the loop needs 60 distinct 5-sets among the marks (11
        // marks already give 462).
        std::mt19937 g(7);
        std::set<std::vector<uint8_t>> vistas;
        while (vistas.size() < 60) {
            V a;
            while (a.size() < 5) {
                const auto v = static_cast<uint8_t>(caso.numeros[g() % caso.numeros.size()]);
                // Rejects a number already in the bet, so each row holds five distinct marks.
                if (std::find(a.begin(), a.end(), v) == a.end()) a.push_back(v);
            }
            std::sort(a.begin(), a.end());
            vistas.insert(a);
        }
        for (const auto& a : vistas) c.estado.ApuestasFichero.AnadirFila(a.data());
        c.estado.NumApuestasFichero = static_cast<int32_t>(vistas.size());
        o.desdeFichero = true;
    }
    Aleatorio aleatorio;
    const InformeCalculo informe = CalcularCombinacion(c.estado, config, o, {}, aleatorio);
    EXPECT_EQ(informe.resultado, ResultadoCalculo::Correcto) << caso.nombre;
    c.numFinales = static_cast<std::size_t>(informe.reducidas);
    // Duplicates: the first final bets once more, at the end of the bets measured.
    MatrizBytes& r = c.estado.ApuestasReducidas;
    if (caso.repetidas > 0) {
        // Rebuilds the matrix with 7-byte rows: the first numFinales final bets, then repetidas
        // copies cycling from the first, so 20 repeats over 5 final bets copy each bet four times;
        // moving it over ApuestasReducidas drops any rows past numFinales.
        MatrizBytes con(7);
        for (std::size_t i = 0; i < c.numFinales; ++i) con.AnadirFila(r.Fila(i));
        for (int i = 0; i < caso.repetidas; ++i) con.AnadirFila(r.Fila(static_cast<std::size_t>(i) % c.numFinales));
        c.numFinales += static_cast<std::size_t>(caso.repetidas);
        r = std::move(con);
    }
    return c;
}

// Runs the fast and literal guarantees over the same draws, with m numbers per draw and the first
// n bets, and requires the same class per draw and the same count, minimum and maximum for each
// best-hit class 0 to 5. ASSERT_TRUE returns only from this helper, so a stopped fast run skips
// just this comparison.
void Comparar(const std::string& que, const MatrizBytes& sorteos, int m, const MatrizBytes& apuestas, std::size_t n)
{
    std::vector<uint8_t> clasesRapido, clasesLiteral;
    EstadisticaGarantias rapido, literal;
    ASSERT_TRUE(CalcularGarantias(sorteos, m, apuestas, n, clasesRapido, rapido)) << que;
    GarantiasLiteral(sorteos, m, apuestas, n, clasesLiteral, literal);
    EXPECT_EQ(clasesRapido, clasesLiteral) << que;
    for (int b = 0; b <= 5; ++b) {
        EXPECT_EQ(rapido.clases[b].cuenta, literal.clases[b].cuenta) << que << " best " << b;
        EXPECT_EQ(rapido.clases[b].minimo, literal.clases[b].minimo) << que << " best " << b;
        EXPECT_EQ(rapido.clases[b].maximo, literal.clases[b].maximo) << que << " best " << b;
    }
    // Some draws were classified (there are bets), and the classes sum to the draws.
    int64_t suma = 0;
    for (const auto& c : rapido.clases) suma += c.cuenta;
    EXPECT_EQ(suma, n == 0 ? 0 : static_cast<int64_t>(sorteos.Filas())) << que;
}

// The total system without its draw table, against the literal loops over the table.
void CompararTotal(const std::vector<uint8_t>& marcas, int k, const MatrizBytes& apuestas, std::size_t n)
{
    const std::string que = "total sin tabla k=" + std::to_string(k);
    std::vector<uint8_t> clasesRapido, clasesLiteral;
    EstadisticaGarantias rapido, literal;
    std::vector<int64_t> avisos;
    // The callback records each progress point and returns true, so the run goes on to the end.
    ASSERT_TRUE(CalcularGarantiasTotal(marcas, k, apuestas, n, clasesRapido, rapido, [&](const Progreso& p) {
        avisos.push_back(p.hecho);
        return true;
    })) << que;
    GarantiasLiteral(SorteosSistemaTotal(marcas, k), k, apuestas, n, clasesLiteral, literal);
    EXPECT_EQ(clasesRapido, clasesLiteral) << que;
    // The whole statistic must match, not only the counts, minima and maxima that Comparar checks.
    EXPECT_EQ(rapido, literal) << que;
    // Progress at every 300 draws and at the end.
    const auto total = static_cast<int64_t>(clasesLiteral.size());
    std::vector<int64_t> esperados;
    for (int64_t h = 300; h <= total; h += 300) esperados.push_back(h);
    // The total is appended unless a multiple of 300 already ended the list: 792 draws give 300,
    // 600, 792; 600 give 300, 600; an empty system gives a single 0.
    if (total % 300 != 0 || total == 0) esperados.push_back(total);
    EXPECT_EQ(avisos, esperados) << que;
}

class Oraculo : public testing::TestWithParam<Caso> {};

TEST_P(Oraculo, RapidoIgualQueLiteral)
{
    const Caso& caso = GetParam();
    const Calculo c = Ejecutar(caso);
    // A failed calculation leaves no bets worth comparing.
    if (testing::Test::HasFailure()) return;
    ASSERT_GT(c.numFinales, 0u);
    const MatrizBytes& finales = c.estado.ApuestasReducidas;
    // For each k, the table-based run and the table-free run measure the same total system of the
    // marks.
    for (int k = 1; k <= 5; ++k) {
        Comparar("total k=" + std::to_string(k), SorteosSistemaTotal(c.estado.NumerosMarcados, k), k, finales,
                 c.numFinales);
        CompararTotal(c.estado.NumerosMarcados, k, finales, c.numFinales);
    }
    // The conditioned bets serve as draws of five numbers each.
    Comparar("condicionado", SorteosCondicionados(c.estado.ApuestasCondicionadas, c.estado.NumerosMarcados), 5,
             finales, c.numFinales);
    if (caso.desdeFichero)
        Comparar("importado", SorteosDeApuestas(c.estado.ApuestasFichero, c.estado.ApuestasFichero.Filas()), 5,
                 finales, c.numFinales);
}

const Caso kCasos[] = {
    {"Corte8", {3, 7, 11, 19, 23, 30, 41, 50}, false, 0, 40, false, 0, Estrellas2n},
    {"Rapido4n1_10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false, 1, 100, false, 0, Estrellas2n},
    {"Rapido3n2_12Filtro", {2, 5, 8, 13, 17, 21, 26, 30, 34, 39, 44, 49}, true, 2, 100, false, 0, Estrellas1n1},
    {"Simple2n3_11", {1, 4, 9, 16, 20, 25, 31, 36, 40, 45, 50}, false, 3, 100, false, 0, EstrellasSecuencial},
    {"Corte12FiltroRepetidas", {5, 6, 7, 8, 9, 10, 40, 41, 42, 43, 44, 45}, true, 0, 15, false, 9, Estrellas2n},
    {"Rapido4n1_9Repetidas", {10, 12, 14, 16, 18, 20, 22, 24, 26}, false, 1, 100, false, 20, EstrellasSecuencial},
    {"Fichero14", {1, 3, 6, 10, 15, 21, 28, 33, 36, 38, 42, 45, 47, 50}, false, 2, 100, true, 0, EstrellasSecuencial},
    {"Fichero11Filtro", {4, 7, 12, 15, 20, 23, 28, 31, 36, 39, 44}, true, 0, 30, true, 3, EstrellasSecuencial},
};
// The name generator reuses nombre, so each case name must be unique and made only of letters,
// digits or underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Garantias, Oraculo, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Awkward bets: repeated numbers, values out of 1..50, unsorted, numbers that
// are never drawn; and no bets at all.
TEST(Garantias, ApuestasRarasYSinApuestas)
{
    // Seven marks taken five at a time: 21 draws.
    const MatrizBytes sorteos = SorteosSistemaTotal({1, 2, 3, 4, 5, 6, 7}, 5);
    MatrizBytes apuestas(7);
    // Rows hold repeated numbers, 0 and 60, an unsorted row, a row of 99s and numbers outside the
    // seven marks; the last two bytes of each row are stars.
    const uint8_t filas[][7] = {{1, 1, 2, 2, 3, 0, 0}, {0, 60, 7, 6, 5, 1, 2}, {7, 5, 3, 1, 2, 1, 2},
                                {99, 99, 99, 99, 99, 0, 0}, {5, 6, 7, 8, 50, 1, 2}, {20, 30, 40, 45, 50, 1, 2}};
    for (const auto& f : filas) apuestas.AnadirFila(f);
    Comparar("raras", sorteos, 5, apuestas, 6);
    for (int k = 1; k <= 4; ++k)
        Comparar("raras k=" + std::to_string(k), SorteosSistemaTotal({1, 2, 3, 4, 5, 6, 7}, k), k, apuestas, 6);
    // n = 0 measures no bets over the same draws.
    Comparar("ninguna", sorteos, 5, apuestas, 0);
    for (int k = 1; k <= 5; ++k) {
        CompararTotal({1, 2, 3, 4, 5, 6, 7}, k, apuestas, 6);
        CompararTotal({1, 2, 3, 4, 5, 6, 7}, k, apuestas, 0);
        CompararTotal({50}, k, apuestas, 6);   // fewer marks than k numbers: no draw for k > 1
    }
    CompararTotal({9, 4, 4, 30, 1, 2}, 3, apuestas, 6);   // marks out of order, repeated: the draw table's way

    std::vector<uint8_t> clases;
    EstadisticaGarantias e;
    // The call still succeeds without bets and sizes the class vector to one entry per draw.
    ASSERT_TRUE(CalcularGarantias(sorteos, 5, apuestas, 0, clases, e));
    EXPECT_EQ(clases, std::vector<uint8_t>(21, 0));   // no class without bets
    EXPECT_EQ(e, EstadisticaGarantias());
}

// Every 5-set of the marks as final bets: every draw is best 5, one bet hits 5.
TEST(Garantias, SistemaDesarrolladoCompleto)
{
    const V marcas = {2, 9, 17, 23, 31, 38, 44};
    const MatrizBytes sorteos = SorteosSistemaTotal(marcas, 5);
    std::vector<uint8_t> clases;
    EstadisticaGarantias e;
    // The draws double as the bets, so each draw finds itself among the 21 bets.
    ASSERT_TRUE(CalcularGarantias(sorteos, 5, sorteos, sorteos.Filas(), clases, e));
    EXPECT_EQ(e.clases[5].cuenta, 21);
    EXPECT_EQ(e.clases[5].minimo[5], 1);
    EXPECT_EQ(e.clases[5].maximo[5], 1);
    // Of the 21 sets, 10 share 4 numbers with a given one (5 * 2), 10 share 3, 0 share less.
    EXPECT_EQ(e.clases[5].minimo[4], 10);
    EXPECT_EQ(e.clases[5].maximo[3], 10);
    EXPECT_EQ(e.clases[5].maximo[2], 0);
    // All 21 of 21 draws reach best 5, so the accumulated share at class 5 is 100.
    EXPECT_DOUBLE_EQ(PorcentajeAcumulado(e, 5, 21), 100.0);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(e.clases[b].cuenta, 0);
}

TEST(Garantias, SistemaTotalConKMenorQueCinco)
{
    // Six marks taken three at a time: C(6,3) = 20 rows in ascending order, with 99 in the two
    // unused number positions.
    const MatrizBytes tres = SorteosSistemaTotal({4, 8, 15, 16, 23, 42}, 3);
    ASSERT_EQ(tres.Filas(), 20u);
    EXPECT_EQ(V(tres.Fila(0), tres.Fila(0) + 5), (V{4, 8, 15, 99, 99}));
    EXPECT_EQ(V(tres.Fila(19), tres.Fila(19) + 5), (V{16, 23, 42, 99, 99}));
    MatrizBytes apuestas(7);
    // The bet holds five of the six marks, all but 42.
    const uint8_t a[7] = {4, 8, 15, 16, 23, 1, 2};
    apuestas.AnadirFila(a);
    std::vector<uint8_t> clases;
    EstadisticaGarantias e;
    ASSERT_TRUE(CalcularGarantias(tres, 3, apuestas, 1, clases, e));
    // 10 draws inside the bet (best 3), 10 with 42 and two of the bet (best 2).
    EXPECT_EQ(e.clases[3].cuenta, 10);
    EXPECT_EQ(e.clases[2].cuenta, 10);
    EXPECT_EQ(e.clases[4].cuenta + e.clases[5].cuenta, 0);
    EXPECT_EQ(clases[0], 14);
    // Accumulated share down to a class: 10 of 20 draws reach best 3, and all 20 reach best 2 or
    // better.
    EXPECT_DOUBLE_EQ(PorcentajeAcumulado(e, 3, 20), 50.0);
    EXPECT_DOUBLE_EQ(PorcentajeAcumulado(e, 2, 20), 100.0);
}

TEST(Garantias, ProgresoCadaTrescientosYDetencion)
{
    const MatrizBytes sorteos = SorteosSistemaTotal({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5);   // 792 draws
    MatrizBytes apuestas(5);
    apuestas.AnadirFila(sorteos.Fila(0));
    std::vector<int64_t> vistos;
    std::vector<uint8_t> clases;
    EstadisticaGarantias e;
    // Progress comes every 300 draws and once at the end, each time with the total of 792.
    ASSERT_TRUE(CalcularGarantias(sorteos, 5, apuestas, 1, clases, e, [&](const Progreso& p) {
        vistos.push_back(p.hecho);
        EXPECT_EQ(p.total, 792);
        return true;
    }));
    EXPECT_EQ(vistos, (std::vector<int64_t>{300, 600, 792}));

    int llamadas = 0;
    // The callback stops on its second call (1 < 2 goes on, 2 < 2 stops); the run then returns
    // false and makes no further call, so llamadas stays at 2.
    EXPECT_FALSE(CalcularGarantias(sorteos, 5, apuestas, 1, clases, e, [&](const Progreso&) { return ++llamadas < 2; }));
    EXPECT_EQ(llamadas, 2);
    llamadas = 0;
    // The table-free total stops the same way.
    EXPECT_FALSE(CalcularGarantiasTotal({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 5, apuestas, 1, clases, e,
                                        [&](const Progreso&) { return ++llamadas < 2; }));
    EXPECT_EQ(llamadas, 2);
}

}  // namespace
