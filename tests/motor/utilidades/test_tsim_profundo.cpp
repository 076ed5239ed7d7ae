// The deep search of the T-if-M reducer: every cover it publishes is a cover
// (checked here by direct comparison, not by the engine's walk), each smaller
// than the one before, starting from the reducer's first cover; it repeats
// without the random option, stops when asked and reaches the best sizes
// known on small designs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "motor/utilidades/tsim.h"

namespace {

using Apuesta = std::array<uint8_t, 5>;

// One publication as the tests compare it: the cycle it was reported in and its bets as 5-byte
// rows. The defaulted equality compares both, so two traces match only if every cover and its
// cycle agree, in order.
struct Publicacion {
    int32_t ciclo = 0;
    std::vector<Apuesta> apuestas;
    bool operator==(const Publicacion&) const = default;
};

struct Traza {
    std::vector<Publicacion> publicaciones;
    ResultadoTsiM resultado;
};

// Runs the reducer with the deep search until `ciclos` cycles have ended.
Traza Correr(const OpcionesTsiM& base, int32_t ciclos, bool profundo = true)
{
    OpcionesTsiM o = base;
    // Set after the copy so the caller's options are kept and only the deep-search flag changes.
    // Passing false gives the reducer's first cover alone.
    o.profundo = profundo;
    Traza traza;
    EventosReduccion ev;
    // Copies each published matrix row by row into Apuesta values, keeping only the first five
    // bytes of a row, and checks that the reported count equals the row count.
    ev.publicado = [&](int32_t cuenta, int32_t ciclo, const MatrizBytes& m) {
        EXPECT_EQ(static_cast<int32_t>(m.Filas()), cuenta);
        Publicacion p;
        p.ciclo = ciclo;
        for (std::size_t f = 0; f < m.Filas(); ++f) {
            Apuesta b{};
            std::copy_n(m.Fila(f), 5, b.begin());
            p.apuestas.push_back(b);
        }
        traza.publicaciones.push_back(std::move(p));
    };
    // Returning false after cycle `ciclos` asks the reducer to stop. With ciclos = 1 the run ends
    // after the first cycle.
    ev.cicloTerminado = [&](int32_t c) { return c < ciclos; };
    Aleatorio g;
    traza.resultado = ReducirTsiM(o, ev, g);
    return traza;
}

// M-subsets of `numeros` holding fewer than T numbers of every bet, by
// comparing every subset with every bet.
int64_t SinCubrirDirecto(const std::vector<uint8_t>& numeros, int t, int m, const std::vector<Apuesta>& apuestas)
{
    // Walks every M-subset of positions in lexicographic order through idx, counting those that no
    // bet covers. For a=4, m=2, idx goes (0,1), (0,2), (0,3), (1,2), (1,3), (2,3).
    const int a = static_cast<int>(numeros.size());
    int64_t sinCubrir = 0;
    std::vector<int> idx(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) idx[static_cast<std::size_t>(i)] = i;
    while (true) {
        bool cubierto = false;
        for (const Apuesta& b : apuestas) {
            int comunes = 0;
            // Counts how many of the subset's numbers appear in the bet. The bet covers the subset
            // once that count reaches t.
            for (int i : idx) comunes += std::count(b.begin(), b.end(), numeros[static_cast<std::size_t>(i)]) > 0;
            if (comunes >= t) {
                cubierto = true;
                break;
            }
        }
        sinCubrir += !cubierto;
        int i = m - 1;
        while (i >= 0 && idx[static_cast<std::size_t>(i)] == a - m + i) --i;
        // No index can grow after the last subset, so the walk ends with every subset counted
        // once.
        if (i < 0) break;
        ++idx[static_cast<std::size_t>(i)];
        // Resets the tail to consecutive positions after the bumped one, giving the next subset in
        // order: (0,3) becomes (1,2).
        for (int j = i + 1; j < m; ++j) idx[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j - 1)] + 1;
    }
    return sinCubrir;
}

// Checks that a bet is strictly ascending (sorted, with no equal neighbours) and uses only numbers
// of the design.
void EsApuestaDeLosNumeros(const Apuesta& b, const std::vector<uint8_t>& numeros)
{
    EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
    EXPECT_EQ(std::adjacent_find(b.begin(), b.end()), b.end());
    for (uint8_t v : b) EXPECT_NE(std::find(numeros.begin(), numeros.end(), v), numeros.end()) << int(v);
}

std::vector<uint8_t> Numeros(int a)
{
    // Scattered marks in any order, so that positions and numbers differ.
    static const uint8_t kNumeros[] = {50, 2, 47, 5, 44, 9, 40, 11, 36, 17, 31, 18, 30, 23, 29};
    // Takes the first a marks of the table, so a must not exceed its 15 entries.
    return {kNumeros, kNumeros + a};
}

// --- Every publication is a cover, smaller each time: a, T, M ----------------

class TsiMProfundoCubre : public ::testing::TestWithParam<std::tuple<int, int, int>> {};

TEST_P(TsiMProfundoCubre, CadaCoberturaPublicadaCubreYEsMenor)
{
    const auto [a, t, m] = GetParam();
    OpcionesTsiM o;
    o.numeros = Numeros(a);
    o.t = t;
    o.m = m;
    o.ciclosActivos = false;
    // A one-cycle run without the deep search yields the reducer's first cover, which the deep run
    // must publish first.
    const Traza primera = Correr(o, 1, false);
    ASSERT_EQ(primera.publicaciones.size(), 1u);

    const Traza traza = Correr(o, 15);
    ASSERT_FALSE(traza.publicaciones.empty());
    // It starts from the reducer's first cover, as cycle 1.
    EXPECT_EQ(traza.publicaciones.front(), primera.publicaciones.front());
    for (std::size_t i = 0; i < traza.publicaciones.size(); ++i) {
        const auto& p = traza.publicaciones[i];
        SCOPED_TRACE(testing::Message() << "publication " << i << " of " << p.apuestas.size() << " bets");
        // Checked by brute force rather than by the engine's own count, so a wrong cover cannot
        // pass through a shared error.
        EXPECT_EQ(SinCubrirDirecto(o.numeros, t, m, p.apuestas), 0);
        for (const Apuesta& b : p.apuestas) EsApuestaDeLosNumeros(b, o.numeros);
        auto ordenadas = p.apuestas;
        std::sort(ordenadas.begin(), ordenadas.end());
        // After sorting, equal bets would be neighbours, so no adjacent pair means no bet repeats
        // within a cover.
        EXPECT_EQ(std::adjacent_find(ordenadas.begin(), ordenadas.end()), ordenadas.end());
        if (i > 0) {
            // Sizes must strictly fall, while the cycle may stay the same, so several covers can
            // be published within one cycle.
            EXPECT_LT(p.apuestas.size(), traza.publicaciones[i - 1].apuestas.size());
            EXPECT_GE(p.ciclo, traza.publicaciones[i - 1].ciclo);
        }
    }
    // The result is the last publication.
    const auto& r = traza.resultado;
    // Fifteen cycles ran and the last cycle callback returned false, so the run counts as stopped.
    EXPECT_EQ(r.ciclos, 15);
    EXPECT_TRUE(r.detenido);
    ASSERT_EQ(r.mejor.Filas(), traza.publicaciones.back().apuestas.size());
    for (std::size_t f = 0; f < r.mejor.Filas(); ++f)
        EXPECT_TRUE(std::equal(traza.publicaciones.back().apuestas[f].begin(),
                               traza.publicaciones.back().apuestas[f].end(), r.mejor.Fila(f)));
    EXPECT_EQ(r.cicloMejor, traza.publicaciones.back().ciclo);
}

// Each tuple is (a, T, M). For example, (8, 1, 3) asks that every 3-subset of 8 numbers share at
// least one number with some bet.
INSTANTIATE_TEST_SUITE_P(Tabla, TsiMProfundoCubre,
                         ::testing::Values(std::make_tuple(9, 3, 3), std::make_tuple(10, 4, 4), std::make_tuple(11, 2, 3),
                                           std::make_tuple(12, 3, 5), std::make_tuple(11, 4, 5), std::make_tuple(13, 2, 2),
                                           std::make_tuple(8, 1, 3), std::make_tuple(12, 3, 4)));

// --- Sizes ------------------------------------------------------------------

TEST(TsiMProfundo, AlcanzaLosMejoresTamanosConocidosEnDisenosPequenos)
{
    // Best known C(v, 5, t): 10 numbers, 3 if 3: 17; 4 if 4: 51; 12 numbers, 3 if 3: 29.
    const std::vector<std::tuple<int, int, std::size_t>> casos = {{10, 3, 17}, {10, 4, 51}, {12, 3, 29}};
    for (const auto& [a, t, conocido] : casos) {
        OpcionesTsiM o;
        o.numeros = Numeros(a);
        o.t = t;
        o.m = t;
        const Traza traza = Correr(o, 10);
        ASSERT_FALSE(traza.publicaciones.empty());
        EXPECT_EQ(traza.resultado.mejor.Filas(), conocido) << a << " numbers, " << t << " if " << t;
        // The first cover must be larger than the known size, so that size is reached by the
        // search itself.
        EXPECT_GT(traza.publicaciones.front().apuestas.size(), conocido);
    }
}

TEST(TsiMProfundo, CincoNumerosEsUnaApuestaYTerminaSinPedirlo)
{
    OpcionesTsiM o;
    o.numeros = Numeros(5);
    o.t = 2;
    o.m = 3;
    // Five numbers give a single bet holding all of them, which covers every subset. The run must
    // end on its own well before 1000 cycles, so detenido stays false.
    const Traza traza = Correr(o, 1000);
    ASSERT_EQ(traza.publicaciones.size(), 1u);
    EXPECT_EQ(traza.resultado.mejor.Filas(), 1u);
    EXPECT_FALSE(traza.resultado.detenido);
}

TEST(TsiMProfundo, CincuentaNumerosCuatroSiCuatroMejoraElPrimerCiclo)
{
    // Tens of thousands of bets: only the sizes are kept on the way.
    OpcionesTsiM o;
    // The numbers are 1..50 with the default t and m; the final check counts uncovered subsets
    // with T=4 and M=4.
    for (int v = 1; v <= 50; ++v) o.numeros.push_back(static_cast<uint8_t>(v));
    o.profundo = true;
    std::vector<int32_t> tamanos;
    EventosReduccion ev;
    ev.publicado = [&](int32_t cuenta, int32_t, const MatrizBytes&) { tamanos.push_back(cuenta); };
    ev.cicloTerminado = [](int32_t c) { return c < 3; };
    Aleatorio g;
    const auto r = ReducirTsiM(o, ev, g);
    ASSERT_GE(tamanos.size(), 2u);
    // Sorted in reverse means non-increasing; together with no equal neighbours, the sizes
    // strictly fall.
    EXPECT_TRUE(std::is_sorted(tamanos.rbegin(), tamanos.rend()));
    EXPECT_EQ(std::adjacent_find(tamanos.begin(), tamanos.end()), tamanos.end());
    EXPECT_EQ(static_cast<int32_t>(r.mejor.Filas()), tamanos.back());
    EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, 4, 4, r.mejor), 0);
}

// --- Repeats, varies, stops -------------------------------------------------

TEST(TsiMProfundo, SinAleatorioRepiteYConAleatorioVaria)
{
    OpcionesTsiM o;
    o.numeros = Numeros(13);
    o.t = 3;
    o.m = 4;
    const Traza uno = Correr(o, 10);
    const Traza dos = Correr(o, 10);
    ASSERT_GE(uno.publicaciones.size(), 2u);
    // Without the random option, two runs publish the same covers in the same cycles.
    EXPECT_EQ(uno.publicaciones, dos.publicaciones);

    o.aleatorio = true;
    const Traza tres = Correr(o, 10);
    const Traza cuatro = Correr(o, 10);
    ASSERT_FALSE(tres.publicaciones.empty());
    // With the random option, the two traces must differ, and the last random cover is still
    // checked directly.
    EXPECT_NE(tres.publicaciones, cuatro.publicaciones);
    EXPECT_EQ(SinCubrirDirecto(o.numeros, 3, 4, tres.publicaciones.back().apuestas), 0);
}

TEST(TsiMProfundo, SeDetieneEnElPrimerAvisoDeLaBusqueda)
{
    OpcionesTsiM o;
    o.numeros = Numeros(15);
    o.t = 4;
    o.m = 4;
    o.profundo = true;
    // The first cycle ends with cycle 1; from then on the first report stops the search.
    bool enBusqueda = false;
    bool parado = false;
    int avisosEnBusqueda = 0;
    MatrizBytes ultima(5);
    EventosReduccion ev;
    ev.publicado = [&](int32_t, int32_t, const MatrizBytes& m) {
        // Each callback asserts that nothing arrives after the stop was requested.
        EXPECT_FALSE(parado);
        ultima = m;
    };
    ev.cicloTerminado = [&](int32_t) {
        EXPECT_FALSE(parado);
        // The assignment yields true, so a cycle end never stops the run; only the progress report
        // does.
        return enBusqueda = true;
    };
    ev.progreso = [&](const Progreso& p) {
        EXPECT_FALSE(parado);
        if (!enBusqueda) return true;
        ++avisosEnBusqueda;
        EXPECT_EQ(p.fase, FaseProgreso::Ciclo);
        // 1365 is C(15,4), the 4-subsets of 15 numbers. The percentage uses integer division, e.g.
        // hecho 700 gives 51.
        EXPECT_EQ(p.total, 1365);
        EXPECT_LE(p.hecho, 1365);
        EXPECT_EQ(p.porcentaje, static_cast<int>(p.hecho * 100 / 1365));
        parado = true;
        return false;
    };
    Aleatorio g;
    const auto r = ReducirTsiM(o, ev, g);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(avisosEnBusqueda, 1);
    // The result must equal the last cover published before the stop, which the publish callback
    // copied.
    EXPECT_EQ(r.mejor, ultima);
    EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, 4, 4, r.mejor), 0);
}

// Seven numbers with T=M=5 must publish nothing, yet cycles still count up to 5 and the run stops
// when asked.
TEST(TsiMProfundo, CincoSiCincoSinCoberturaNoEmpiezaYParaAlPedirlo)
{
    OpcionesTsiM o;
    o.numeros = Numeros(7);
    o.t = 5;
    o.m = 5;
    const Traza traza = Correr(o, 5);
    EXPECT_TRUE(traza.publicaciones.empty());
    EXPECT_EQ(traza.resultado.ciclos, 5);
    EXPECT_TRUE(traza.resultado.detenido);
}

}  // namespace
