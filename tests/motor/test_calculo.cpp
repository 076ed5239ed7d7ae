/*
 * Tests for the calculation engine, from the small helpers up to a full run. The helpers covered
 * are the cut target and the input boxes, the bet and star counters, and star pairs and their
 * assignment onto reduced bets. The CalculoCompleto fixture passes one EstadoTrabajo, a reset
 * filter configuration, an event set and a random source into CalcularCombinacion. The tests then
 * read the results both from the returned report and from the state the run leaves behind. Filas
 * turns any MatrizBytes into a vector of rows, so a whole matrix can be compared with a single
 * EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"

namespace {

using V = std::vector<uint8_t>;

// Copies each row, Ancho bytes starting at Fila(r), into its own vector, so a failing comparison
// prints every row with its values.
std::vector<V> Filas(const MatrizBytes& m)
{
    std::vector<V> filas;
    for (std::size_t r = 0; r < m.Filas(); ++r) filas.emplace_back(m.Fila(r), m.Fila(r) + m.Ancho());
    return filas;
}

// Starting filter configuration for every CalculoCompleto test: InicializarFiltros is applied once
// to a default ConfiguracionFiltros, and a test changes single entries on top of it.
ConfiguracionFiltros Reiniciada()
{
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    return c;
}

TEST(Calculo, ObjetivoDelCorte)
{
    // In percentage mode the target is m × porcentaje / 100, rounded to the nearest integer with
    // exact halves going to the even one. So 5 × 50 % = 2.5 gives 2, and 7 × 50 % = 3.5 gives 4.
    // The big case is 2118760 × 99 / 100 = 2097572.4, which gives 2097572. In number mode the
    // target is the number itself, capped at m.
    struct Caso { int32_t m; bool modoNumero; int64_t numero; int64_t porcentaje; int32_t t; };
    const Caso casos[] = {
        {6, false, 1, 50, 3},       // 3 exactly
        {5, false, 1, 50, 2},       // 2.5 -> 2 (even)
        {3, false, 1, 50, 2},       // 1.5 -> 2 (even)
        {7, false, 1, 50, 4},       // 3.5 -> 4
        {10, false, 1, 33, 3},      // 3.3 -> 3
        {10, false, 1, 37, 4},      // 3.7 -> 4
        {10, false, 1, 100, 10},
        {10, false, 1, 1, 0},       // 0.1 -> 0
        {2118760, false, 1, 99, 2097572},  // 2097572.4
        {6, true, 1, 100, 1},
        {6, true, 4, 100, 4},
        {6, true, 9, 100, 6},       // more than M: all of them, no message
        {6, true, 6, 100, 6},
    };
    // Each failing case prints its four inputs, so the case that broke can be told apart from the
    // others in the table.
    for (const auto& c : casos)
        EXPECT_EQ(ObjetivoCorte(c.m, c.modoNumero, c.numero, c.porcentaje), c.t)
            << c.m << " " << c.modoNumero << " " << c.numero << " " << c.porcentaje;
}

TEST(Calculo, NormalizacionDeLasCajas)
{
    // The percentage is clamped into 1..100, and an empty box gives 100. The count of bets never
    // falls below 1, and an empty box gives 1. No upper bound is applied to the count: 12 stays
    // 12.
    EXPECT_EQ(NormalizarPorcentajeCorte(std::nullopt), 100);
    EXPECT_EQ(NormalizarPorcentajeCorte(250), 100);
    EXPECT_EQ(NormalizarPorcentajeCorte(101), 100);
    EXPECT_EQ(NormalizarPorcentajeCorte(100), 100);
    EXPECT_EQ(NormalizarPorcentajeCorte(0), 1);
    EXPECT_EQ(NormalizarPorcentajeCorte(37), 37);
    EXPECT_EQ(NormalizarNumeroCorte(std::nullopt), 1);
    EXPECT_EQ(NormalizarNumeroCorte(0), 1);
    EXPECT_EQ(NormalizarNumeroCorte(-4), 1);
    EXPECT_EQ(NormalizarNumeroCorte(12), 12);
}

TEST(Calculo, Contadores)
{
    // With two or with twelve stars the count is C(numbers, 5): C(6, 5) = 6 and C(50, 5) =
    // 2118760. With a single star no bet can be made, so the count is 0.
    EXPECT_EQ(ApuestasIniciales(6, 2), 6);
    EXPECT_EQ(ApuestasIniciales(50, 12), 2118760);
    EXPECT_EQ(ApuestasIniciales(50, 1), 0);
    // Without a file and with treatment 0 the multiplier is C(estrellas, 2): 3 stars give 3 and 12
    // stars give 66, while 0 or 1 star gives 0. Treatment 1 gives 2, 2 and 3 for 3, 4 and 5 stars.
    // Treatments 2 and 3 give 1 for 5 stars. Bets read from a file always give 1, whatever the
    // star count.
    struct Caso { bool fichero; int estrellas; int tratamiento; double m; };
    const Caso casos[] = {
        {false, 0, 0, 0}, {false, 1, 0, 0}, {false, 1, 1, 0},
        {false, 2, 0, 1}, {false, 3, 0, 3}, {false, 12, 0, 66},
        {false, 3, 1, 2}, {false, 4, 1, 2}, {false, 5, 1, 3},
        {false, 5, 2, 1}, {false, 5, 3, 1},
        {true, 0, 0, 1}, {true, 12, 0, 1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MultiplicadorEstrellas(c.fichero, c.estrellas, c.tratamiento), c.m)
            << c.fichero << " " << c.estrellas << " " << c.tratamiento;
    // The price is the bet count times the unit price: 1000 × 1.5 = 1500.
    EXPECT_DOUBLE_EQ(PrecioDe(1000, 1.5), 1500.0);
}

TEST(Calculo, ParesDeEstrellas)
{
    using P = std::vector<ParEstrellas>;
    // 1n1 sorts the stars and pairs them in turn: {9, 1, 5} becomes 1 5 9, which gives the pair
    // (1, 5). When the count is odd, the star left over is paired with the first one, which gives
    // (9, 1). 2n gives every ascending pair, so 3 stars make 3 pairs. Random treatment with 12
    // stars yields C(12, 2) = 66 pairs.
    EXPECT_EQ(GenerarParesEstrellas({9, 1, 5}, Estrellas1n1), (P{{1, 5}, {9, 1}}));
    EXPECT_EQ(GenerarParesEstrellas({1, 5, 9}, Estrellas2n), (P{{1, 5}, {1, 9}, {5, 9}}));
    EXPECT_EQ(GenerarParesEstrellas({1, 2, 3, 4}, Estrellas1n1), (P{{1, 2}, {3, 4}}));
    EXPECT_EQ(GenerarParesEstrellas({2, 7}, EstrellasSecuencial), (P{{2, 7}}));
    EXPECT_EQ(GenerarParesEstrellas({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, EstrellasAleatorio).size(), 66u);
}

class AsignacionDeEstrellas : public ::testing::Test {
protected:
    // Builds r bets of width 7 in which row i holds the numbers i+1 to i+5 in columns 0 to 4.
    // Columns 5 and 6, the star columns, are left for AsignarEstrellas to fill. The shown count is
    // set to match the number of rows.
    void ConApuestas(int r)
    {
        estado.ApuestasReducidas = MatrizBytes(7);
        estado.ApuestasReducidas.Redimensionar(static_cast<std::size_t>(r));
        for (int i = 0; i < r; ++i)
            for (int p = 0; p < 5; ++p) estado.ApuestasReducidas(static_cast<std::size_t>(i), p) = static_cast<uint8_t>(i + p + 1);
        estado.NumApuestasReducidas = r;
    }
    EstadoTrabajo estado;
    Aleatorio aleatorio;
};

// 2n multiplies the rows, one full copy of all bets per star pair and in pair order: 2 bets × 3
// pairs = 6 rows. The pairs are (1,5), (1,9) and (5,9), and both bets appear under each of them.
TEST_F(AsignacionDeEstrellas, DosNAgrupaPorPar)
{
    ConApuestas(2);
    AsignarEstrellas(estado, {1, 5, 9}, Estrellas2n, aleatorio);
    EXPECT_EQ(Filas(estado.ApuestasReducidas), (std::vector<V>{
        {1, 2, 3, 4, 5, 1, 5}, {2, 3, 4, 5, 6, 1, 5},
        {1, 2, 3, 4, 5, 1, 9}, {2, 3, 4, 5, 6, 1, 9},
        {1, 2, 3, 4, 5, 5, 9}, {2, 3, 4, 5, 6, 5, 9}}));
    EXPECT_EQ(estado.NumApuestasReducidas, 2);   // the count shown stays without stars
    EXPECT_EQ(estado.NumParesEstrellas, 3);
}

// The sequential treatment keeps one row per bet and gives row r the pair r mod (number of pairs).
// With 4 stars there are 6 pairs, one for each of the 6 rows.
TEST_F(AsignacionDeEstrellas, SecuencialRepiteLosPares)
{
    ConApuestas(6);
    AsignarEstrellas(estado, {1, 2, 3, 4}, EstrellasSecuencial, aleatorio);   // 6 pairs
    ASSERT_EQ(estado.ApuestasReducidas.Filas(), 6u);
    const auto pares = GenerarParesEstrellas({1, 2, 3, 4}, EstrellasSecuencial);
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_EQ(estado.ApuestasReducidas(r, 5), pares[r % 6].primera);
        EXPECT_EQ(estado.ApuestasReducidas(r, 6), pares[r % 6].segunda);
    }

    ConApuestas(6);
    // Three stars give the pairs (1,2), (1,3) and (2,3), repeated twice over the 6 rows, so the
    // second stars read 2 3 3 2 3 3.
    AsignarEstrellas(estado, {1, 2, 3}, EstrellasSecuencial, aleatorio);   // 3 pairs: 1 2 3 1 2 3
    const std::vector<uint8_t> segundas = {2, 3, 3, 2, 3, 3};
    for (std::size_t r = 0; r < 6; ++r) EXPECT_EQ(estado.ApuestasReducidas(r, 6), segundas[r]);
}

TEST_F(AsignacionDeEstrellas, AleatorioDaParesValidosYConservaLasApuestas)
{
    // Random assignment must keep both the row count and the numbers. Column 0 still holds r + 1,
    // each pair is ascending and drawn from the marked stars, and at least 4 of the C(4, 2) = 6
    // possible pairs appear.
    ConApuestas(200);
    AsignarEstrellas(estado, {3, 7, 11, 12}, EstrellasAleatorio, aleatorio);
    ASSERT_EQ(estado.ApuestasReducidas.Filas(), 200u);
    std::set<std::pair<int, int>> vistos;
    for (std::size_t r = 0; r < 200; ++r) {
        EXPECT_EQ(estado.ApuestasReducidas(r, 0), r + 1);
        const int a = estado.ApuestasReducidas(r, 5), b = estado.ApuestasReducidas(r, 6);
        EXPECT_LT(a, b);
        EXPECT_TRUE(std::set<int>({3, 7, 11, 12}).count(a) && std::set<int>({3, 7, 11, 12}).count(b));
        vistos.insert({a, b});
    }
    EXPECT_GT(vistos.size(), 3u);   // 200 draws over 6 pairs do not all fall on a few
}

TEST_F(AsignacionDeEstrellas, SinApuestasNoCambiaNada)
{
    // With zero bets nothing is written and the matrix keeps zero rows.
    ConApuestas(0);
    AsignarEstrellas(estado, {1, 2}, Estrellas2n, aleatorio);
    EXPECT_EQ(estado.ApuestasReducidas.Filas(), 0u);
}

class CalculoCompleto : public ::testing::Test {
protected:
    // Moves the options into CalcularCombinacion together with the fixture's state, configuration,
    // events and random source, so every test shares those members.
    InformeCalculo Calcular(OpcionesCalculo o) { return CalcularCombinacion(estado, config, std::move(o), eventos, aleatorio); }
    EstadoTrabajo estado;
    ConfiguracionFiltros config = Reiniciada();
    EventosCalculo eventos;
    Aleatorio aleatorio;
};

TEST_F(CalculoCompleto, ComprobacionesDeLasMarcas)
{
    // Both too few numbers (4) and too few stars (1) are refused before any work, each with its
    // own result.
    OpcionesCalculo o;
    o.numeros = {1, 2, 3, 4};
    o.estrellas = {1, 2};
    EXPECT_EQ(Calcular(o).resultado, ResultadoCalculo::FaltanNumeros);
    o.numeros = {1, 2, 3, 4, 5};
    o.estrellas = {1};
    EXPECT_EQ(Calcular(o).resultado, ResultadoCalculo::FaltanEstrellas);
    EXPECT_TRUE(estado.BaseGuardada);   // nothing changed
}

TEST_F(CalculoCompleto, CincoNumerosUnaApuesta)
{
    // Five numbers give C(5, 5) = 1 bet, and number mode keeps 1 of it. The stars (3, 4) are
    // appended in columns 5 and 6. A successful run leaves the developed matrix and the eliminated
    // list empty, clears BaseGuardada and sets SinEliminadas.
    OpcionesCalculo o;
    o.numeros = {10, 20, 30, 40, 50};
    o.estrellas = {3, 4};
    o.modoNumero = true;
    o.numApuestas = 1;
    const auto i = Calcular(o);
    EXPECT_EQ(i.resultado, ResultadoCalculo::Correcto);
    EXPECT_EQ(i.condicionadas, 1);
    EXPECT_EQ(i.reducidas, 1);
    EXPECT_EQ(i.multiplicador, 1);
    EXPECT_TRUE(estado.SinEliminadas);
    EXPECT_FALSE(estado.BaseGuardada);
    EXPECT_EQ(Filas(estado.ApuestasReducidas), (std::vector<V>{{10, 20, 30, 40, 50, 3, 4}}));
    EXPECT_TRUE(estado.ApuestasDesarrolladas.Vacia());
    EXPECT_TRUE(estado.ApuestasEliminadas.empty());
}

TEST_F(CalculoCompleto, CorteEnValorYEnOrdenDeDesarrollo)
{
    // The marks are sorted before development, so C(6, 5) = 6 bets are conditioned and 50 % of 6
    // is 3. The cut keeps the first 3 bets in lexicographic development order, which are the ones
    // that start 3 9 17.
    OpcionesCalculo o;
    o.numeros = {44, 3, 17, 9, 28, 31};   // any order
    o.estrellas = {1, 12};
    o.porcentaje = 50;
    const auto i = Calcular(o);
    EXPECT_EQ(i.condicionadas, 6);
    EXPECT_EQ(i.reducidas, 3);
    EXPECT_EQ(Filas(estado.ApuestasReducidas), (std::vector<V>{
        {3, 9, 17, 28, 31, 1, 12}, {3, 9, 17, 28, 44, 1, 12}, {3, 9, 17, 31, 44, 1, 12}}));
}

TEST_F(CalculoCompleto, FiltroQueNoDejaNadaYExactasExcedidas)
{
    OpcionesCalculo o;
    o.numeros = {1, 2, 3, 4, 5, 6};
    o.estrellas = {1, 2};
    // Only the filter at index 4 is switched on, and its result is counted in
    // EliminadasPorFiltro[4]. The numbers 1..6 hold only three even numbers, so all 6 bets are
    // removed and the condicionado event reports 0.
    o.activos[4] = true;
    config.ParesActivos[5] = 1;   // five even numbers: impossible with 1..6
    int32_t visto = -1;
    eventos.condicionado = [&](const EstadoTrabajo&, int32_t m) { visto = m; };
    auto i = Calcular(o);
    EXPECT_EQ(i.resultado, ResultadoCalculo::SinCondicionadas);
    EXPECT_EQ(visto, 0);
    EXPECT_EQ(estado.EliminadasPorFiltro[4], 6);
    EXPECT_FALSE(estado.SinEliminadas);

    // In exact number mode, asking for 7 bets when only 6 survive is refused. The report still
    // states the 6 conditioned bets.
    OpcionesCalculo e;
    e.numeros = {1, 2, 3, 4, 5, 6};
    e.estrellas = {1, 2};
    e.modoNumero = true;
    e.exactas = true;
    e.numApuestas = 7;
    i = Calcular(e);
    EXPECT_EQ(i.resultado, ResultadoCalculo::ExactasExcedidas);
    EXPECT_EQ(i.condicionadas, 6);
}

TEST_F(CalculoCompleto, DesdeFicheroUsaLosIndicesDeLasMarcas)
{
    // Marks 5 10 15 20 25 30; the file holds a bet with an unmarked number (7).
    estado.ApuestasFichero = MatrizBytes(5);
    const uint8_t a[5] = {5, 10, 15, 20, 25}, b[5] = {7, 10, 15, 20, 30};
    estado.ApuestasFichero.AnadirFila(a);
    estado.ApuestasFichero.AnadirFila(b);
    estado.NumApuestasFichero = 2;
    CargarNumerosMarcados(estado, {5, 10, 15, 20, 25, 30});
    // No filter is active, so both bets read from the file survive and DesarrollarYFiltrar returns
    // 2.
    const FiltrosActivos ninguno{};
    EXPECT_EQ(DesarrollarYFiltrar(estado, true, config, ninguno), 2);
    // 7 was not marked: the marks take it in (index 2 of 5 7 10 15 20 25 30).
    EXPECT_EQ(estado.NumerosMarcados, (V{5, 7, 10, 15, 20, 25, 30}));
    // Bets read from the file are stored as 1-based positions in the widened marks 5 7 10 15 20 25
    // 30. So {5,10,15,20,25} becomes 1 3 4 5 6, and {7,10,15,20,30} becomes 2 3 4 5 7.
    EXPECT_EQ(Filas(estado.ApuestasDesarrolladas), (std::vector<V>{{1, 3, 4, 5, 6}, {2, 3, 4, 5, 7}}));
    EXPECT_FALSE(estado.SinEliminadas);   // from a file it never is

    OpcionesCalculo o;
    o.numeros = {5, 10, 15, 20, 25, 30};
    o.estrellas = {1, 2, 3};
    o.desdeFichero = true;
    o.tratamientoEstrellas = Estrellas2n;
    // From a file the multiplier stays 1 even with 3 stars. 2n groups the rows by pair, so the
    // second row is the second file bet under the first pair (1, 2), written back in value form.
    const auto i = Calcular(o);
    EXPECT_EQ(i.condicionadas, 2);
    EXPECT_EQ(i.multiplicador, 1);
    EXPECT_EQ(Filas(estado.ApuestasReducidas)[1], (V{7, 10, 15, 20, 30, 1, 2}));
}

TEST_F(CalculoCompleto, GrupoDeApuestasSinCargarSeDesactiva)
{
    OpcionesCalculo o;
    o.numeros = {1, 2, 3, 4, 5, 6};
    o.estrellas = {1, 2};
    // The group-of-bets filter is on and group 2 names a file, but no bets have been loaded for
    // it. The engine reports that group in grupoSinApuestas and skips it, so all 6 bets survive.
    o.activos[10] = true;
    config.nombreFicheroGRUPOSdeAPUESTAS[2] = "grupo.txt";
    config.aciertosMinimoGRUPOSdeAPUESTAS[2] = 1;   // would remove everything if it ran
    const auto i = Calcular(o);
    EXPECT_EQ(i.grupoSinApuestas, 2);
    EXPECT_EQ(i.condicionadas, 6);
}

TEST_F(CalculoCompleto, DetenerDuranteElDesarrollo)
{
    OpcionesCalculo o;
    // Twenty numbers develop C(20, 5) = 15504 bets. The progress callback returns false once 5000
    // rows are reported, which ends the run as Detenido and leaves no developed matrix.
    for (uint8_t n = 1; n <= 20; ++n) o.numeros.push_back(n);
    o.estrellas = {1, 2};
    eventos.progreso = [](const Progreso& p) { return p.hecho < 5000; };
    EXPECT_EQ(Calcular(o).resultado, ResultadoCalculo::Detenido);
    EXPECT_TRUE(estado.ApuestasDesarrolladas.Vacia());
}

}  // namespace

namespace {

// An unknown reduction type throws invalid_argument. After the throw, the counters and the
// reduced, developed, eliminated and coverage data of the earlier run are all found empty.
TEST_F(CalculoCompleto, UnErrorNoDejaMatricesNiApuestas)
{
    // A previous result that the failed calculation must not leave behind.
    estado.ApuestasReducidas = MatrizBytes(7);
    const uint8_t fila[7] = {1, 2, 3, 4, 5, 1, 2};
    estado.ApuestasReducidas.AnadirFila(fila);
    estado.NumApuestasReducidas = 1;

    OpcionesCalculo o;
    o.numeros = {1, 2, 3, 4, 5, 6, 7, 8};
    o.estrellas = {1, 2};
    o.tipoReduccion = 9;   // no such reduction: the engine refuses it
    EXPECT_THROW(Calcular(o), std::invalid_argument);
    EXPECT_EQ(estado.NumApuestasReducidas, 0);
    EXPECT_TRUE(estado.ApuestasReducidas.Vacia());
    EXPECT_TRUE(estado.ApuestasDesarrolladas.Vacia());
    EXPECT_TRUE(estado.ApuestasEliminadas.empty());
    EXPECT_TRUE(estado.Cobertura.empty());
}

}  // namespace
