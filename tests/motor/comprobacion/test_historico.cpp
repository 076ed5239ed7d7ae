// The history core: per-class counts through subset tables against a plain
// bet-by-draw reference, the highlighted draws, and the statistics of a
// hand-made history.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include "motor/comprobacion/HistoricoSorteos.h"

namespace {

// The reference: every bet against every draw, as the scrutiny counts.
struct Referencia {
    // Prize-class totals over every bet and every draw of the range.
    std::array<int64_t, kClasesPremio> clases{};
    // Per-draw class counts, one entry per draw from desde to hasta in order.
    std::vector<std::array<int64_t, kClasesPremio>> porSorteo;
    // Only draws where at least one bet lands in a class below kClasesMayores, each with those
    // bets.
    std::vector<SorteoDestacado> destacados;
};

// Builds the expected result by brute force over the inclusive range desde..hasta: every bet row
// against every draw, with no subset tables.
Referencia ReferenciaLiteral(const MatrizBytes& apuestas, const std::vector<SorteoHistorico>& sorteos, std::size_t desde,
                             std::size_t hasta)
{
    Referencia r;
    for (std::size_t d = desde; d <= hasta; ++d) {
        std::array<int64_t, kClasesPremio> cuentas{};
        SorteoDestacado destacado;
        destacado.sorteo = static_cast<int32_t>(d);
        for (std::size_t f = 0; f < apuestas.Filas(); ++f) {
            const uint8_t* a = apuestas.Fila(f);
            int n = 0, e = 0;
            // Number hits: each of the five bet positions against each of the five drawn numbers.
            for (int p = 0; p < 5; ++p)
                for (int q = 0; q < 5; ++q)
                    if (a[p] == sorteos[d].numeros[static_cast<std::size_t>(q)]) ++n;
            // Star hits: the drawn stars the bet holds (a star written twice is held once).
            for (uint8_t x : sorteos[d].estrellas)
                if (a[5] == x || a[6] == x) ++e;
            // Linear search of kOrdenClases for the (numbers, stars) pair; the class is that
            // pair's position, and lower indices are the better prizes.
            int clase = 0;
            while (kOrdenClases[static_cast<std::size_t>(clase)].numeros != n
                   || kOrdenClases[static_cast<std::size_t>(clase)].estrellas != e)
                ++clase;
            ++cuentas[static_cast<std::size_t>(clase)];
            // Highlighted bets keep their row index and class; below they are sorted by class,
            // then by row.
            if (clase < kClasesMayores) destacado.apuestas.push_back({static_cast<int32_t>(f), static_cast<uint8_t>(clase)});
        }
        for (int c = 0; c < kClasesPremio; ++c) r.clases[static_cast<std::size_t>(c)] += cuentas[static_cast<std::size_t>(c)];
        r.porSorteo.push_back(cuentas);
        if (!destacado.apuestas.empty()) {
            std::sort(destacado.apuestas.begin(), destacado.apuestas.end(), [](auto& x, auto& y) {
                return x.clase != y.clase ? x.clase < y.clase : x.apuesta < y.apuesta;
            });
            // After sorting, the first entry holds the draw's best class.
            destacado.mejorClase = destacado.apuestas.front().clase;
            destacado.apuestasMayores = static_cast<int64_t>(destacado.apuestas.size());
            r.destacados.push_back(destacado);
        }
    }
    return r;
}

// One draw: five distinct numbers of 1..50 and two distinct stars of 1..12, each set ascending.
SorteoHistorico SorteoAlAzar(std::mt19937& g, int32_t fecha)
{
    SorteoHistorico s;
    s.fecha = fecha;
    std::vector<uint8_t> v(50);
    std::iota(v.begin(), v.end(), 1);
    std::shuffle(v.begin(), v.end(), g);
    std::copy_n(v.begin(), 5, s.numeros.begin());
    std::sort(s.numeros.begin(), s.numeros.end());
    std::vector<uint8_t> e(12);
    std::iota(e.begin(), e.end(), 1);
    std::shuffle(e.begin(), e.end(), g);
    s.estrellas = {std::min(e[0], e[1]), std::max(e[0], e[1])};
    return s;
}

// Random bets; some are copies of a draw or share four or three of its
// numbers, so that the high classes occur. Stars include 0 (bets without
// stars) and repeated values.
MatrizBytes ApuestasAlAzar(std::mt19937& g, int cuantas, const std::vector<SorteoHistorico>& sorteos)
{
    MatrizBytes m(7);
    // tipo chooses how much of a draw a bet copies and is reused as a die for the stars; cual
    // needs at least one draw.
    std::uniform_int_distribution<int> estrella(0, 12), cual(0, static_cast<int>(sorteos.size()) - 1), tipo(0, 5);
    for (int i = 0; i < cuantas; ++i) {
        std::set<int> numeros;
        const SorteoHistorico& base = sorteos[static_cast<std::size_t>(cual(g))];
        const int t = tipo(g);
        // t = 0 copies all five numbers, 1 copies four, 2 copies three, and 3 to 5 copy none.
        const int deSorteo = t == 0 ? 5 : t == 1 ? 4 : t == 2 ? 3 : 0;
        for (int k = 0; k < deSorteo; ++k) numeros.insert(base.numeros[static_cast<std::size_t>(k)]);
        std::uniform_int_distribution<int> numero(1, 50);
        while (numeros.size() < 5) numeros.insert(numero(g));
        uint8_t fila[7];
        int p = 0;
        for (int n : numeros) fila[p++] = static_cast<uint8_t>(n);
        // Half of the near-copies (second tipo below 3) also take the draw's stars; otherwise the
        // stars are random in 0..12, and one time in six the second star repeats the first.
        if (t <= 2 && tipo(g) < 3) {
            fila[5] = base.estrellas[0];
            fila[6] = base.estrellas[1];
        } else {
            fila[5] = static_cast<uint8_t>(estrella(g));
            fila[6] = static_cast<uint8_t>(tipo(g) == 0 ? fila[5] : estrella(g));
        }
        m.AnadirFila(fila);
    }
    return m;
}

// A history of cuantos random draws, with fecha rising by one per draw.
std::vector<SorteoHistorico> HistoriaAlAzar(std::mt19937& g, int cuantos)
{
    std::vector<SorteoHistorico> v;
    for (int i = 0; i < cuantos; ++i) v.push_back(SorteoAlAzar(g, 20040101 + i));
    return v;
}

// Checks ComprobarHistorico over the inclusive range against ReferenciaLiteral: totals, per-draw
// counts and best class, then the highlighted draws with every listed bet.
void CompararConReferencia(const MatrizBytes& apuestas, const std::vector<SorteoHistorico>& sorteos, std::size_t desde,
                           std::size_t hasta)
{
    const Referencia ref = ReferenciaLiteral(apuestas, sorteos, desde, hasta);
    // The rows read in one stretch, and in stretches of a few rows (the counting
    // of a group then spans many stretches).
    for (const std::size_t tramo : {OpcionesComprobacionHistorico{}.filasPorTramo, std::size_t{7}}) {
        SCOPED_TRACE(tramo);
        OpcionesComprobacionHistorico opciones;
        // A limit of 1 << 30 lets every highlighted bet be listed, so the lists compare whole.
        opciones.maximoApuestasListadas = 1 << 30;
        opciones.filasPorTramo = tramo;
        const ResultadoComprobacionHistorico r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, desde, hasta, opciones);
        ASSERT_TRUE(r.valido);
        // The range is inclusive, so desde == hasta is one draw.
        EXPECT_EQ(r.sorteos, static_cast<int32_t>(hasta - desde + 1));
        EXPECT_EQ(r.clases, ref.clases);
        ASSERT_EQ(r.porSorteo.size(), ref.porSorteo.size());
        for (std::size_t d = 0; d < ref.porSorteo.size(); ++d) {
            ASSERT_EQ(r.porSorteo[d], ref.porSorteo[d]) << "draw " << desde + d;
            int mejor = 0;
            while (ref.porSorteo[d][static_cast<std::size_t>(mejor)] == 0 && mejor < kClasesPremio - 1) ++mejor;
            EXPECT_EQ(r.mejorClase[d], mejor);
        }
        ASSERT_EQ(r.destacados.size(), ref.destacados.size());
        for (std::size_t i = 0; i < ref.destacados.size(); ++i) {
            const SorteoDestacado& a = r.destacados[i];
            const SorteoDestacado& b = ref.destacados[i];
            EXPECT_EQ(a.sorteo, b.sorteo);
            EXPECT_EQ(a.mejorClase, b.mejorClase);
            EXPECT_EQ(a.apuestasMayores, b.apuestasMayores);
            ASSERT_EQ(a.apuestas.size(), b.apuestas.size());
            for (std::size_t k = 0; k < a.apuestas.size(); ++k) {
                EXPECT_EQ(a.apuestas[k].apuesta, b.apuestas[k].apuesta);
                EXPECT_EQ(a.apuestas[k].clase, b.apuestas[k].clase);
            }
        }
        // A short list is the head of the whole one ("3 + 2" bets only where the higher classes leave room).
        opciones.maximoApuestasListadas = 2;
        // The same run, listing at most two bets per highlighted draw.
        const ResultadoComprobacionHistorico corta = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, desde, hasta, opciones);
        ASSERT_EQ(corta.destacados.size(), ref.destacados.size());
        for (std::size_t i = 0; i < ref.destacados.size(); ++i) {
            const std::vector<AciertoMayor>& toda = ref.destacados[i].apuestas;
            // The listed bets shrink to the first two in the reference order, or fewer when the
            // draw has fewer.
            ASSERT_EQ(corta.destacados[i].apuestas.size(), std::min<std::size_t>(2, toda.size()));
            for (std::size_t k = 0; k < corta.destacados[i].apuestas.size(); ++k)
                EXPECT_EQ(corta.destacados[i].apuestas[k].apuesta, toda[k].apuesta);
        }
    }
}

}  // namespace

TEST(ClasesHistorico, OrdenDeLasDieciochoClases)
{
    // 5+2 first, 2+0 the last class with a prize, 0+0 last.
    EXPECT_EQ(ClaseDeAciertos(5, 2), 0);
    EXPECT_EQ(ClaseDeAciertos(3, 2), 5);
    EXPECT_EQ(ClaseDeAciertos(4, 0), 6);
    EXPECT_EQ(ClaseDeAciertos(2, 0), kClasesConPremio - 1);
    EXPECT_EQ(ClaseDeAciertos(1, 1), kClasesConPremio);
    EXPECT_EQ(ClaseDeAciertos(0, 0), 17);
    // Six hit counts by three star counts give 18 pairs, so 18 distinct classes means each pair
    // has its own.
    std::set<int> vistas;
    for (int n = 0; n <= 5; ++n)
        for (int e = 0; e <= 2; ++e) vistas.insert(ClaseDeAciertos(n, e));
    EXPECT_EQ(vistas.size(), 18u);
}

TEST(ComprobarHistorico, IgualQueApuestaPorSorteoEnCasosAlAzar)
{
    // Fixed seed, so each run builds the same histories, bets and sub-ranges.
    std::mt19937 g(2024);
    struct Caso {
        int sorteos, apuestas;
    };
    // Sizes run from one draw and one bet up to 20000 bets over 30 draws.
    for (const Caso c : {Caso{1, 1}, Caso{12, 40}, Caso{60, 500}, Caso{200, 3000}, Caso{30, 20000}}) {
        SCOPED_TRACE(testing::Message() << c.sorteos << " draws, " << c.apuestas << " bets");
        const std::vector<SorteoHistorico> sorteos = HistoriaAlAzar(g, c.sorteos);
        const MatrizBytes apuestas = ApuestasAlAzar(g, c.apuestas, sorteos);
        std::uniform_int_distribution<int> pos(0, c.sorteos - 1);
        // A random sub-range; a and b may coincide, which gives a one-draw range.
        std::size_t a = static_cast<std::size_t>(pos(g)), b = static_cast<std::size_t>(pos(g));
        if (a > b) std::swap(a, b);
        CompararConReferencia(apuestas, sorteos, 0, sorteos.size() - 1);
        CompararConReferencia(apuestas, sorteos, a, b);
    }
}

TEST(ComprobarHistorico, ApuestasRepetidasYSinEstrellas)
{
    const std::vector<SorteoHistorico> sorteos{{20250131, {1, 23, 32, 42, 47}, {4, 11}}, {20250128, {2, 7, 28, 43, 46}, {5, 12}}};
    MatrizBytes apuestas(7);
    const uint8_t filas[][7] = {
        {1, 23, 32, 42, 47, 4, 11},   // 5+2 in draw 0
        {1, 23, 32, 42, 47, 4, 11},   // the same bet again
        {1, 23, 32, 42, 47, 0, 0},    // no stars: 5+0
        {1, 23, 32, 42, 48, 11, 11},  // a star written twice is held once: 4+1, not 4+2
        {2, 7, 28, 40, 41, 5, 12},    // 3+2 in draw 1
    };
    for (const auto& f : filas) apuestas.AnadirFila(f);
    CompararConReferencia(apuestas, sorteos, 0, 1);
    const ResultadoComprobacionHistorico r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, 0, 1);
    // Class 0 (5+2) holds the two identical bets, class 2 the starless 5+0, class 4 the 4+1 and
    // class 5 the 3+2; class 3 (4+2) stays empty because the repeated star counts once.
    EXPECT_EQ(r.clases[0], 2);
    EXPECT_EQ(r.clases[2], 1);
    EXPECT_EQ(r.clases[3], 0);
    EXPECT_EQ(r.clases[4], 1);
    EXPECT_EQ(r.clases[5], 1);
    ASSERT_EQ(r.destacados.size(), 2u);
    // All four bets that hit draw 0 are highlighted, the 4+1 among them.
    EXPECT_EQ(r.destacados[0].apuestasMayores, 4);
    // The only hit on draw 1 is the 3+2, class 5.
    EXPECT_EQ(r.destacados[1].mejorClase, 5);
}

TEST(ComprobarHistorico, ListaLimitadaYCuentaEntera)
{
    const std::vector<SorteoHistorico> sorteos{{20040213, {16, 29, 32, 36, 41}, {7, 9}}};
    MatrizBytes apuestas(7);
    // Each fifth number outside the draw gives one bet: 50 - 5 = 45 bets; star 7 is drawn and star
    // 1 is not, so each scores 4+1.
    for (int x = 1; x <= 50; ++x) {
        if (x == 16 || x == 29 || x == 32 || x == 36 || x == 41) continue;
        std::array<uint8_t, 7> f{16, 29, 32, 36, static_cast<uint8_t>(x), 7, 1};
        // Adding x can leave the numbers out of order, so the first five are sorted; an unsorted
        // row makes the check invalid.
        std::sort(f.begin(), f.begin() + 5);
        apuestas.AnadirFila(f.data());   // 45 bets of class 4+1
    }
    OpcionesComprobacionHistorico opciones;
    opciones.maximoApuestasListadas = 3;
    const ResultadoComprobacionHistorico r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, 0, 0, opciones);
    ASSERT_EQ(r.destacados.size(), 1u);
    // The count covers all 45 bets while the list stops at three; with equal classes the list goes
    // by row, so rows 0 to 2.
    EXPECT_EQ(r.destacados[0].apuestasMayores, 45);
    ASSERT_EQ(r.destacados[0].apuestas.size(), 3u);
    EXPECT_EQ(r.destacados[0].apuestas[0].apuesta, 0);
    EXPECT_EQ(r.destacados[0].apuestas[2].apuesta, 2);
    EXPECT_EQ(r.clases[4], 45);
}

TEST(ComprobarHistorico, FilasNoValidasYRangoVacio)
{
    const std::vector<SorteoHistorico> sorteos{{20040213, {16, 29, 32, 36, 41}, {7, 9}}};
    MatrizBytes malas(7);
    const uint8_t desordenada[7] = {5, 4, 6, 7, 8, 1, 2};
    malas.AnadirFila(desordenada);
    // A row whose numbers are out of order makes the whole check invalid.
    EXPECT_FALSE(ComprobarHistorico(malas, 1, sorteos, 0, 0).valido);
    MatrizBytes estrella(7);
    const uint8_t alta[7] = {1, 2, 3, 4, 5, 13, 2};
    estrella.AnadirFila(alta);
    // Star 13 is above the 1..12 range, which is also invalid.
    EXPECT_FALSE(ComprobarHistorico(estrella, 1, sorteos, 0, 0).valido);

    MatrizBytes buenas(7);
    const uint8_t buena[7] = {1, 2, 3, 4, 5, 1, 2};
    buenas.AnadirFila(buena);
    // desde past hasta is an empty range: still valid, with no draws and every class at zero.
    const ResultadoComprobacionHistorico vacio = ComprobarHistorico(buenas, 1, sorteos, 1, 0);
    EXPECT_TRUE(vacio.valido);
    EXPECT_EQ(vacio.sorteos, 0);
    EXPECT_EQ(vacio.clases, (std::array<int64_t, kClasesPremio>{}));
}

TEST(ComprobarHistorico, DetenerSinResultado)
{
    std::mt19937 g(7);
    const std::vector<SorteoHistorico> sorteos = HistoriaAlAzar(g, 10);
    const MatrizBytes apuestas = ApuestasAlAzar(g, 100, sorteos);
    OpcionesComprobacionHistorico opciones;
    // The callback refuses at once; the run reports detenido and returns no per-draw counts rather
    // than a partial result.
    opciones.progreso = [](const Progreso&) { return false; };
    const ResultadoComprobacionHistorico r = ComprobarHistorico(apuestas, apuestas.Filas(), sorteos, 0, 9, opciones);
    EXPECT_TRUE(r.detenido);
    EXPECT_TRUE(r.porSorteo.empty());
}

// A hand-made history of four draws.
TEST(EstadisticaSorteos, FrecuenciasAusenciasYParejas)
{
    const std::vector<SorteoHistorico> h{
        {20240102, {1, 2, 3, 4, 5}, {1, 2}},
        {20240105, {1, 10, 20, 30, 40}, {1, 3}},
        {20240109, {2, 10, 21, 31, 41}, {2, 3}},
        {20240112, {1, 2, 22, 32, 50}, {1, 2}},
    };
    // Whole history, draws 0 to 3: number 1 is drawn in draws 0, 1 and 3, number 2 in 0, 2 and 3,
    // number 10 in 1 and 2; star 1 in 0, 1 and 3, star 3 in 1 and 2.
    const EstadisticaSorteos e = CalcularEstadistica(h, 0, 3);
    EXPECT_EQ(e.sorteos, 4);
    EXPECT_EQ(e.frecuenciaNumeros[1], 3);
    EXPECT_EQ(e.frecuenciaNumeros[2], 3);
    EXPECT_EQ(e.frecuenciaNumeros[10], 2);
    EXPECT_EQ(e.frecuenciaNumeros[49], 0);
    EXPECT_EQ(e.frecuenciaEstrellas[1], 3);
    EXPECT_EQ(e.frecuenciaEstrellas[3], 2);
    EXPECT_EQ(e.frecuenciaEstrellas[12], 0);
    // Draws since last: 1 and 2 came out in the last draw, 10 two draws ago... (one draw after it).
    EXPECT_EQ(e.ausenciaNumeros[1], 0);
    EXPECT_EQ(e.ausenciaNumeros[10], 1);
    // 5 last came out in draw 0, with three draws after it.
    EXPECT_EQ(e.ausenciaNumeros[5], 3);
    EXPECT_EQ(e.ausenciaNumeros[49], 4);   // never: the whole range
    EXPECT_EQ(e.ausenciaEstrellas[3], 1);
    EXPECT_EQ(e.ausenciaEstrellas[12], 4);
    // Pair counts are symmetric: 1 and 2 share draws 0 and 3.
    EXPECT_EQ(e.ParejaNumeros(1, 2), 2);
    EXPECT_EQ(e.ParejaNumeros(2, 1), 2);
    EXPECT_EQ(e.ParejaNumeros(10, 2), 1);
    EXPECT_EQ(e.ParejaNumeros(1, 49), 0);
    EXPECT_EQ(e.ParejaEstrellas(1, 2), 2);
    // Stars 2 and 3 come out together only in draw 2.
    EXPECT_EQ(e.ParejaEstrellas(2, 3), 1);

    // A sub-range: the last two draws only.
    const EstadisticaSorteos u = CalcularEstadistica(h, 2, 3);
    EXPECT_EQ(u.sorteos, 2);
    EXPECT_EQ(u.frecuenciaNumeros[1], 1);
    EXPECT_EQ(u.ausenciaNumeros[10], 1);
    // 40 is drawn only in draw 1, outside the sub-range, so its absence equals the sub-range's two
    // draws.
    EXPECT_EQ(u.ausenciaNumeros[40], 2);

    EXPECT_EQ(NumerosPorFrecuencia(e, 2, true), (std::vector<int>{1, 2}));
    // 1 and 2 tie at 3 draws and come out ascending, then 10 with 2.
    EXPECT_EQ(NumerosPorFrecuencia(e, 3, true), (std::vector<int>{1, 2, 10}));
    // The least frequent: 0 times, the smallest numbers first.
    EXPECT_EQ(NumerosPorFrecuencia(e, 2, false), (std::vector<int>{6, 7}));

    // Each count is scaled against the top frequency, 3: a count of 3 gives 100, 2 gives 67, 1
    // gives 33, and a number never drawn gets 1, not 0; indices 1..50 are the numbers.
    const std::array<int, 51> v = ValoracionesPorFrecuencia(e);
    EXPECT_EQ(v[1], 100);
    EXPECT_EQ(v[10], 67);
    EXPECT_EQ(v[3], 33);
    EXPECT_EQ(v[49], 1);
}
