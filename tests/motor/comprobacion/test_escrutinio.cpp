/*
 * Checks the scrutiny of bets against a draw, the fixed order of the 18 prize classes, the checks
 * on a draw and on an empty draw, the random draw with fixed numbers, and the frequency and
 * star-pair analyses. Most checks compare the fast routines with hand-traced cases or with a
 * literal loop over random bets. A fixed-seed generator keeps the random cases repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "motor/comprobacion/analisis.h"
#include "motor/comprobacion/escrutinio.h"
#include "motor/comprobacion/sorteoAlAzar.h"

namespace {

MatrizBytes Matriz(int ancho, const std::vector<std::vector<uint8_t>>& filas)
{
    // Each row must hold at least `ancho` bytes, because `AnadirFila` only receives a pointer.
    MatrizBytes m(ancho);
    for (const auto& f : filas) m.AnadirFila(f.data());
    return m;
}

// The scrutiny's loop as written for one bet: compare every position of the
// bet with every drawn place (a place holding 0 is unmarked and hits nothing).
AciertosApuesta AciertosLiteral(const uint8_t* apuesta, int ancho, const Sorteo& s)
{
    AciertosApuesta a;
    // The `break` counts each bet position at most once. Stars are counted per bet place, against
    // either drawn star, and a 0 in the draw never matches.
    for (int p = 0; p < 5; ++p)
        for (int q = 0; q < 5; ++q)
            if (apuesta[p] == s[q] && s[q] != 0) {
                ++a.numeros;
                break;
            }
    // A 5-wide row has no star places, so it always scores 0 stars.
    if (ancho == 7)
        for (int p = 5; p < 7; ++p)
            if ((apuesta[p] == s[5] && s[5] != 0) || (apuesta[p] == s[6] && s[6] != 0)) ++a.estrellas;
    return a;
}

// A random valid bet: five distinct ascending numbers, two distinct stars in any order.
std::vector<uint8_t> ApuestaAlAzar(std::mt19937& g)
{
    std::vector<uint8_t> n(50), e(12);
    for (int i = 0; i < 50; ++i) n[i] = static_cast<uint8_t>(i + 1);
    for (int i = 0; i < 12; ++i) e[i] = static_cast<uint8_t>(i + 1);
    // Shuffling the full lists and taking the first entries gives five distinct numbers and two
    // distinct stars. Only the numbers are then sorted.
    std::shuffle(n.begin(), n.end(), g);
    std::shuffle(e.begin(), e.end(), g);
    std::vector<uint8_t> a(n.begin(), n.begin() + 5);
    std::sort(a.begin(), a.end());
    a.push_back(e[0]);
    a.push_back(e[1]);
    return a;
}

}  // namespace

TEST(CategoriaPremio, OrdenFijoDeLasDieciochoClases)
{
    // (numbers, stars) of every position, as the summary lists them.
    const int esperado[18][2] = {{5, 2}, {5, 1}, {5, 0}, {4, 2}, {4, 1}, {3, 2}, {4, 0}, {2, 2}, {3, 1},
                                 {3, 0}, {1, 2}, {2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}};
    // A set of 18 positions proves that no two (numbers, stars) pairs share a class.
    std::set<int> vistos;
    for (int i = 0; i < kNumCategoriasPremio; ++i) {
        EXPECT_EQ(kCategoriasPremio[i].numeros, esperado[i][0]) << i;
        EXPECT_EQ(kCategoriasPremio[i].estrellas, esperado[i][1]) << i;
        EXPECT_EQ(OrdenCategoria(esperado[i][0], esperado[i][1]), i);
        vistos.insert(OrdenCategoria(esperado[i][0], esperado[i][1]));
    }
    EXPECT_EQ(vistos.size(), 18u);
    // 2 + 0 is the last class above the separator, 1 + 1 the first below it.
    EXPECT_EQ(OrdenCategoria(2, 0), kCategoriasSobreSeparador - 1);
    EXPECT_EQ(OrdenCategoria(1, 1), kCategoriasSobreSeparador);
}

TEST(Escrutinio, ClaseDeCadaApuestaContraUnSorteo)
{
    // The drawn numbers are 3, 14, 25, 36 and 47; the drawn stars are 2 and 9.
    const Sorteo s{3, 14, 25, 36, 47, 2, 9};
    struct Caso { std::vector<uint8_t> apuesta; int numeros; int estrellas; };
    const Caso casos[] = {
        {{3, 14, 25, 36, 47, 2, 9}, 5, 2},
        {{3, 14, 25, 36, 47, 9, 2}, 5, 2},    // stars in either order
        {{3, 14, 25, 36, 47, 1, 9}, 5, 1},
        {{3, 14, 25, 36, 48, 1, 4}, 4, 0},
        {{3, 10, 11, 12, 13, 2, 9}, 1, 2},
        {{3, 14, 20, 21, 22, 1, 4}, 2, 0},
        {{1, 2, 4, 5, 6, 2, 10}, 0, 1},
        {{1, 2, 4, 5, 6, 10, 11}, 0, 0},
        // A star written twice is held once: it hits one star, never two.
        {{3, 14, 25, 36, 47, 2, 2}, 5, 1},
        {{3, 14, 25, 36, 47, 9, 9}, 5, 1},
        {{3, 14, 25, 36, 47, 4, 4}, 5, 0},
        {{3, 14, 20, 21, 25, 2, 2}, 3, 1},
    };
    MatrizBytes m(7);
    for (const auto& c : casos) m.AnadirFila(c.apuesta.data());
    ResultadoEscrutinio r;
    // True here means the scrutiny ran to the end; no callback is given.
    ASSERT_TRUE(EscrutarApuestas(m, m.Filas(), s, r));
    ContadoresCategorias esperado{};
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(r.AciertosNumeros[i], casos[i].numeros) << i;
        EXPECT_EQ(r.AciertosEstrellas[i], casos[i].estrellas) << i;
        // The expected class counters are built from the hand-traced cases, one increment per bet.
        ++esperado[OrdenCategoria(casos[i].numeros, casos[i].estrellas)];
    }
    EXPECT_EQ(r.categorias, esperado);
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        // `ContarAciertos` must agree bet by bet with what the scrutiny stored.
        const AciertosApuesta a = ContarAciertos(casos[i].apuesta.data(), 7, s);
        EXPECT_EQ(a.numeros, casos[i].numeros) << i;
        EXPECT_EQ(a.estrellas, casos[i].estrellas) << i;
    }
    // The first two cases hit 5 + 2; the second has its stars swapped.
    EXPECT_EQ(r.categorias[0], 2);                      // two 5 + 2
    EXPECT_EQ(r.categorias[OrdenCategoria(1, 2)], 1);   // "De 1 + 2"
    // `ContarCategorias` must give the same counters without storing hits for each bet.
    EXPECT_EQ(ContarCategorias(m, m.Filas(), s), esperado);
}

TEST(Escrutinio, IgualAlBucleLiteralEnApuestasAlAzar)
{
    // A fixed seed makes every run build the same 20,000 bets and 20 draws.
    std::mt19937 g(2026);
    MatrizBytes m(7);
    for (int i = 0; i < 20000; ++i) m.AnadirFila(ApuestaAlAzar(g).data());
    for (int prueba = 0; prueba < 20; ++prueba) {
        const auto a = ApuestaAlAzar(g);
        Sorteo s{};
        // The draw is a random valid bet, copied into all seven places: five numbers and two
        // stars.
        std::copy(a.begin(), a.end(), s.begin());
        ResultadoEscrutinio r;
        ASSERT_TRUE(EscrutarApuestas(m, m.Filas(), s, r));
        ContadoresCategorias esperado{};
        for (std::size_t b = 0; b < m.Filas(); ++b) {
            const auto l = AciertosLiteral(m.Fila(b), 7, s);
            // `ASSERT` ends the test at the first mismatch instead of reporting thousands of
            // failures.
            ASSERT_EQ(r.AciertosNumeros[b], l.numeros);
            ASSERT_EQ(r.AciertosEstrellas[b], l.estrellas);
            ++esperado[OrdenCategoria(l.numeros, l.estrellas)];
        }
        EXPECT_EQ(r.categorias, esperado);
    }
}

TEST(Escrutinio, ApuestasSinEstrellasYSorteoVacio)
{
    // Bets of a file without stars hold 0 in both star places: they never hit a star,
    // even against a draw whose stars are unmarked (0).
    const MatrizBytes sin = Matriz(7, {{1, 2, 3, 4, 5, 0, 0}, {6, 7, 8, 9, 10, 0, 0}});
    const MatrizBytes cinco = Matriz(5, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    // The starless 7-wide rows and the 5-wide rows are each scrutinised against a full draw and
    // against a draw with no stars marked. The first row hits five numbers and the second row hits
    // none.
    for (const Sorteo& s : {Sorteo{1, 2, 3, 4, 5, 6, 7}, Sorteo{1, 2, 3, 4, 5, 0, 0}}) {
        for (const MatrizBytes* m : {&sin, &cinco}) {
            ResultadoEscrutinio r;
            ASSERT_TRUE(EscrutarApuestas(*m, 2, s, r));
            EXPECT_EQ(r.categorias[OrdenCategoria(5, 0)], 1);
            EXPECT_EQ(r.categorias[OrdenCategoria(0, 0)], 1);
            EXPECT_EQ(r.AciertosEstrellas, (std::vector<uint8_t>{0, 0}));
        }
    }
    // Nothing marked: a draw of zeros hits nothing, every bet counts in 0 + 0.
    const MatrizBytes con = Matriz(7, {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 3, 4}});
    ResultadoEscrutinio r;
    ASSERT_TRUE(EscrutarApuestas(con, 2, Sorteo{}, r));
    EXPECT_EQ(r.categorias[OrdenCategoria(0, 0)], 2);
    // `r` is reused, yet the count is 2 and not 4, so each call starts its counters again.
    ASSERT_TRUE(EscrutarApuestas(sin, 2, Sorteo{}, r));
    EXPECT_EQ(r.categorias[OrdenCategoria(0, 0)], 2);
}

TEST(Escrutinio, SoloLasPrimerasFilasYDetencion)
{
    MatrizBytes m(7);
    const uint8_t a[7] = {1, 2, 3, 4, 5, 1, 2};
    for (int i = 0; i < 20000; ++i) m.AnadirFila(a);
    ResultadoEscrutinio r;
    // Only the first 12 of the 20,000 rows are scrutinised.
    ASSERT_TRUE(EscrutarApuestas(m, 12, Sorteo{1, 2, 3, 4, 5, 1, 2}, r));
    EXPECT_EQ(r.categorias[0], 12);
    EXPECT_EQ(r.AciertosNumeros.size(), 12u);
    // More rows asked than held: only the rows held.
    ASSERT_TRUE(EscrutarApuestas(m, 30000, Sorteo{1, 2, 3, 4, 5, 1, 2}, r));
    EXPECT_EQ(r.categorias[0], 20000);

    std::vector<int64_t> avisos;
    // Notices arrive every 8,000 rows. After the first one the vector holds 1 entry, so the
    // callback returns true and the scrutiny goes on. At 16,000 it holds 2, the callback returns
    // false, and the scrutiny stops with 16,000 rows counted.
    const bool completo = EscrutarApuestas(m, m.Filas(), Sorteo{1, 2, 3, 4, 5, 1, 2}, r, [&](const Progreso& p) {
        avisos.push_back(p.hecho);
        EXPECT_EQ(p.total, 20000);
        return avisos.size() < 2;
    });
    EXPECT_FALSE(completo);
    EXPECT_EQ(avisos, (std::vector<int64_t>{8000, 16000}));
    EXPECT_EQ(r.categorias[0], 16000);
}

TEST(Escrutinio, SorteoCompletoYVacio)
{
    EXPECT_TRUE(SorteoCompleto({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(SorteoCompleto({46, 47, 48, 49, 50, 12, 11}));
    // A full draw needs five distinct numbers in 1..50 and two distinct stars in 1..12.
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 0, 6, 7}));     // four numbers
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 4, 6, 7}));     // repeated number
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 51, 6, 7}));
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 5, 6, 6}));     // repeated star
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 5, 6, 13}));
    EXPECT_FALSE(SorteoCompleto({1, 2, 3, 4, 5, 6, 0}));
    EXPECT_TRUE(SorteoVacio({}));
    // A single marked place is enough to make a draw not empty.
    EXPECT_FALSE(SorteoVacio({0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(NumeroBoletos(0), 0);
    // A ticket holds five bets, rounded up: 12 bets need 3 tickets, and 2,118,760 / 5 is exactly
    // 423,752.
    EXPECT_EQ(NumeroBoletos(5), 1);
    EXPECT_EQ(NumeroBoletos(12), 3);
    EXPECT_EQ(NumeroBoletos(2118760), 423752);
}

TEST(SorteoAlAzar, ConservaExactamenteLosNumerosFijados)
{
    Aleatorio al;
    for (int semilla = 0; semilla < 200; ++semilla) {
        al.Sembrar(static_cast<uint64_t>(semilla));
        // The fixed numbers are 7i + 3 + seed % 5. For example, seed 14 fixes 7 and 14, and the
        // highest ever fixed is 35.
        const int k = semilla % 6;   // 0..5 fixed numbers
        std::vector<uint8_t> fijos;
        for (int i = 0; i < k; ++i) fijos.push_back(static_cast<uint8_t>(7 * i + 3 + semilla % 5));
        const auto n = SortearNumeros(fijos, al);
        EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
        EXPECT_EQ(std::set<uint8_t>(n.begin(), n.end()).size(), 5u);
        for (uint8_t v : n) EXPECT_TRUE(v >= 1 && v <= 50);
        for (uint8_t f : fijos) EXPECT_NE(std::find(n.begin(), n.end(), f), n.end()) << int(f);
        const auto e = SortearEstrellas(al);
        EXPECT_LT(e[0], e[1]);
        EXPECT_GE(e[0], 1);
        EXPECT_LE(e[1], 12);
    }
    // Five fixed numbers: the draw is those five whatever the generator gives.
    al.Sembrar(9);
    // Fixed numbers given out of order come back sorted.
    const auto n = SortearNumeros({40, 2, 17, 33, 8}, al);
    EXPECT_EQ(n, (std::array<uint8_t, 5>{2, 8, 17, 33, 40}));
}

TEST(SorteoAlAzar, ElIntercambioLiteral)
{
    // Without fixed numbers: entries 1..5 of 1..50, each swapped with the entry
    // at Int(u * 50) + 1, in turn; the same generator drives both.
    for (uint64_t semilla : {1u, 77u, 123456u}) {
        // `b` replays the expected swaps while `a` feeds `SortearNumeros`. Both start from the
        // same seed, so both see the same values.
        Aleatorio a, b;
        a.Sembrar(semilla);
        b.Sembrar(semilla);
        std::vector<int> lista(50);
        for (int i = 0; i < 50; ++i) lista[i] = i + 1;
        for (int c = 0; c < 5; ++c) std::swap(lista[c], lista[static_cast<std::size_t>(b.Entero(50))]);
        std::vector<int> esperado(lista.begin(), lista.begin() + 5);
        std::sort(esperado.begin(), esperado.end());
        const auto n = SortearNumeros({}, a);
        EXPECT_EQ(std::vector<int>(n.begin(), n.end()), esperado);
    }
}

TEST(Analisis, FrecuenciasDeNumerosYEstrellas)
{
    // Number 1 and number 10 each appear twice, and star 2 appears twice. The third row's 0 stars
    // count for nothing.
    const MatrizBytes m = Matriz(7, {{1, 2, 3, 4, 5, 1, 2}, {1, 10, 20, 30, 50, 2, 12}, {9, 10, 11, 12, 13, 0, 0}});
    const auto f = ContarFrecuencias(m, 3);
    EXPECT_EQ(f.FrecuenciaAnalisisNumeros[1], 2);
    EXPECT_EQ(f.FrecuenciaAnalisisNumeros[10], 2);
    EXPECT_EQ(f.FrecuenciaAnalisisNumeros[50], 1);
    EXPECT_EQ(f.FrecuenciaAnalisisNumeros[49], 0);
    EXPECT_EQ(f.FrecuenciaAnalisisEstrellas[2], 2.0);
    EXPECT_EQ(f.FrecuenciaAnalisisEstrellas[12], 1.0);
    EXPECT_EQ(f.FrecuenciaAnalisisEstrellas[0], 0.0);   // the starless bet counts no star
    int64_t suma = 0;
    for (int n = 1; n <= 50; ++n) suma += f.FrecuenciaAnalisisNumeros[n];
    // Three bets of five numbers give 15 numbers in all.
    EXPECT_EQ(suma, 15);
    // Only the first bets asked for.
    EXPECT_EQ(ContarFrecuencias(m, 1).FrecuenciaAnalisisNumeros[10], 0);
    // Rows of five: no stars at all.
    const auto g = ContarFrecuencias(Matriz(5, {{1, 2, 3, 4, 5}}), 1);
    EXPECT_EQ(g.FrecuenciaAnalisisNumeros[5], 1);
    for (double e : g.FrecuenciaAnalisisEstrellas) EXPECT_EQ(e, 0.0);
}

TEST(Analisis, LosSesentaYSeisParesDeEstrellas)
{
    std::set<std::pair<int, int>> vistos;
    // There are 66 pairs, one for each of the C(12, 2) pairs of stars. `OrdenPar` gives the same
    // position in either order.
    for (int p = 0; p < kNumParesEstrellas; ++p) {
        const auto par = ParDeOrden(p);
        EXPECT_LT(par.primera, par.segunda);
        EXPECT_EQ(OrdenPar(par.primera, par.segunda), p);
        EXPECT_EQ(OrdenPar(par.segunda, par.primera), p);
        vistos.insert({par.primera, par.segunda});
    }
    EXPECT_EQ(vistos.size(), 66u);
    EXPECT_EQ(ParDeOrden(0).primera, 1);
    EXPECT_EQ(ParDeOrden(0).segunda, 2);
    EXPECT_EQ(ParDeOrden(65).primera, 11);
    EXPECT_EQ(ParDeOrden(65).segunda, 12);

    const MatrizBytes m = Matriz(7, {{1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 6, 2, 1}, {1, 2, 3, 4, 7, 11, 12},
                                     {1, 2, 3, 4, 8, 0, 0}, {1, 2, 3, 4, 9, 5, 5}});
    const auto c = ContarParesEstrellas(m, m.Filas());
    EXPECT_EQ(c[0], 2);
    EXPECT_EQ(c[65], 1);
    int64_t suma = 0;
    for (int v : c) suma += v;
    EXPECT_EQ(suma, 3);   // the starless bet and the bet with a repeated star count for no pair
}
