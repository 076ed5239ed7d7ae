/*
 * Tests for the 5-of-50 combinatorics: ranking and unranking of bets, the binomial and factorial
 * table, development of every k-subset into a MatrizBytes with progress and stop, and the two
 * sorts over an inclusive index range. Ranks are 1-based and follow lexicographic order, which is
 * the same order development produces. So the row at index r − 1 holds the bet of rank r.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "motor/combinatoria.h"

namespace {

TEST(Combinatoria, RangosConocidos)
{
    struct Caso { std::array<uint8_t, 5> apuesta; int32_t rango; };
    // With 1 2 3 4 fixed, the fifth number runs from 5 to 50, which is 46 values. That makes
    // {1,2,3,4,50} rank 46 and the next set, {1,2,3,5,6}, rank 47.
    const Caso casos[] = {
        {{1, 2, 3, 4, 5}, 1},
        {{1, 2, 3, 4, 6}, 2},
        {{1, 2, 3, 4, 50}, 46},
        {{1, 2, 3, 5, 6}, 47},
        {{2, 3, 4, 5, 6}, 211877},  // after the C(49,4) sets that start with 1
        {{46, 47, 48, 49, 50}, 2118760},
    };
    // Each rank is checked three ways: the fixed 5-of-50 ranking, the general ranking, and
    // unranking back to the same bet.
    for (const auto& c : casos) {
        EXPECT_EQ(IndiceApuesta(c.apuesta.data()), c.rango);
        EXPECT_EQ(IndiceCombinacion(5, 50, c.apuesta.data()), c.rango);
        std::array<uint8_t, 5> v{};
        CombinacionDeIndice(c.rango, 5, 50, v.data());
        EXPECT_EQ(v, c.apuesta);
    }
}

// Every one of the 2,118,760 sets: the development order is the rank order,
// and both rankings and the unranking agree with it.
TEST(Combinatoria, TodosLosConjuntosIdaYVuelta)
{
    MatrizBytes todas;
    ASSERT_EQ(DesarrollarCombinacion(5, 50, todas), kTotalCombinaciones);
    ASSERT_EQ(todas.Filas(), static_cast<std::size_t>(kTotalCombinaciones));
    uint8_t v[5];
    // ASSERT stops at the first wrong rank, so a broken ranking reports one row instead of
    // millions of failures.
    for (int32_t r = 1; r <= kTotalCombinaciones; ++r) {
        const uint8_t* fila = todas.Fila(static_cast<std::size_t>(r - 1));
        ASSERT_EQ(IndiceApuesta(fila), r);
        ASSERT_EQ(IndiceCombinacion(5, 50, fila), r);
        CombinacionDeIndice(r, 5, 50, v);
        ASSERT_TRUE(std::equal(v, v + 5, fila)) << "rank " << r;
    }
}

TEST(Combinatoria, OtrosTamanos)
{
    // k = 2 of 1..4: {1,2} {1,3} {1,4} {2,3} {2,4} {3,4}
    const uint8_t d[2] = {2, 4};
    // Among the 2-subsets of 1..4 in lexicographic order, {2,4} comes fifth. Rank 10 is the last
    // of the C(5, 3) = 10 subsets of size 3, which is {3,4,5}.
    EXPECT_EQ(IndiceCombinacion(2, 4, d), 5);
    uint8_t v[3];
    CombinacionDeIndice(10, 3, 5, v);   // last 3-subset of 1..5
    EXPECT_EQ(std::vector<uint8_t>(v, v + 3), (std::vector<uint8_t>{3, 4, 5}));
}

TEST(Combinatoria, NumeroCombinaciones)
{
    // When k > n the result is 0, and choosing 0 gives 1, even from 0. The table is indexed
    // c[n][k], and it holds factorials as well.
    EXPECT_EQ(NumeroCombinaciones(5, 5), 1);
    EXPECT_EQ(NumeroCombinaciones(50, 5), 2118760);
    EXPECT_EQ(NumeroCombinaciones(12, 2), 66);
    EXPECT_EQ(NumeroCombinaciones(3, 5), 0);
    EXPECT_EQ(NumeroCombinaciones(7, 0), 1);
    EXPECT_EQ(NumeroCombinaciones(0, 0), 1);
    const auto& t = IniciarTablaCombinatoria();
    EXPECT_EQ(t.c[0][1], 0);
    EXPECT_EQ(t.c[4][5], 0);
    EXPECT_EQ(t.c[50][5], 2118760);
    EXPECT_EQ(t.factoriales[5], 120);
}

TEST(Combinatoria, DesarrolloDeCincoYDeDos)
{
    MatrizBytes m;
    ASSERT_EQ(DesarrollarCombinacion(5, 5, m), 1);
    EXPECT_EQ(std::vector<uint8_t>(m.Fila(0), m.Fila(0) + 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));

    // Rows always have width 5. With k = 2 the unused columns are filled with 99, as Datos shows
    // for the 6 pairs. When k > n there are no rows and the matrix is left empty.
    ASSERT_EQ(DesarrollarCombinacion(2, 4, m), 6);
    const std::vector<uint8_t> esperado = {1, 2, 99, 99, 99, 1, 3, 99, 99, 99, 1, 4, 99, 99, 99,
                                           2, 3, 99, 99, 99, 2, 4, 99, 99, 99, 3, 4, 99, 99, 99};
    EXPECT_EQ(m.Datos(), esperado);

    ASSERT_EQ(DesarrollarCombinacion(5, 4, m), 0);
    EXPECT_TRUE(m.Vacia());
}

TEST(Combinatoria, DesarrolloAvisaCadaMilFilasYSePuedeDetener)
{
    MatrizBytes m;
    int avisos = 0;
    // C(20, 5) = 15504 rows. Progress is reported at each multiple of 1000, from 1000 to 15000,
    // which is 15 reports.
    const int32_t filas = DesarrollarCombinacion(5, 20, m, [&](const Progreso& p) {
        EXPECT_EQ(p.fase, FaseProgreso::Desarrollo);
        EXPECT_EQ(p.hecho % 1000, 0);
        ++avisos;
        return true;
    });
    EXPECT_EQ(filas, 15504);
    EXPECT_EQ(avisos, 15);

    // Returning false at hecho = 3000 stops the development, and the function then returns −1
    // instead of a row count.
    const int32_t detenido = DesarrollarCombinacion(5, 20, m, [](const Progreso& p) { return p.hecho < 3000; });
    EXPECT_EQ(detenido, -1);
}

TEST(Combinatoria, Ordenar)
{
    struct Caso { std::vector<double> entrada; };
    const Caso casos[] = {
        {{7}}, {{3, 3, 3, 3}}, {{1, 2, 3, 4, 5}}, {{5, 4, 3, 2, 1}}, {{4, 1, 3, 1, 9, 0, 2, 2}},
        {{10, -3, 7, 7, 0, 12, 5, 5, 1, 99, 42, -8, 6}},
    };
    for (const auto& c : casos) {
        auto asc = c.entrada;
        // The last index is inclusive, so the whole vector is passed as 0 to size − 1. A single
        // element counts as a range.
        OrdenarAscendente(asc.data(), 0, static_cast<int32_t>(asc.size()) - 1);
        auto esperado = c.entrada;
        std::sort(esperado.begin(), esperado.end());
        EXPECT_EQ(asc, esperado);
        auto desc = c.entrada;
        OrdenarDescendente(desc.data(), 0, static_cast<int32_t>(desc.size()) - 1);
        std::reverse(esperado.begin(), esperado.end());
        EXPECT_EQ(desc, esperado);
    }
    // Only the range given is touched.
    std::vector<double> v = {9, 5, 4, 3, 0};
    // Sorting indexes 1..3 turns 5 4 3 into 3 4 5, while the 9 and the 0 outside the range stay
    // where they are.
    OrdenarAscendente(v.data(), 1, 3);
    EXPECT_EQ(v, (std::vector<double>{9, 3, 4, 5, 0}));
}

}  // namespace
