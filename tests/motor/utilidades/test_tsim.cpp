// The T-if-M search against the literal loops, its deciding edge cases, its
// stop and its covers.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>

#include "motor/utilidades/tsim.h"
#include "oraculo_tsim.h"

namespace {

// Scattered marks, so that positions and numbers differ.
const uint8_t kNumeros[] = {2, 5, 9, 11, 17, 18, 23, 30, 31, 36, 40, 44, 47, 50};

std::vector<uint8_t> Numeros(int a)
{
    // Takes the first a scattered marks and reverses them, so the engine always receives them in
    // descending order.
    std::vector<uint8_t> v(kNumeros, kNumeros + a);
    std::reverse(v.begin(), v.end());   // any order is accepted
    return v;
}

// Runs the engine's search until `ciclosMaximos` cycles have ended (or its own end) and
// keeps what the oracle keeps.
oraculo::TrazaTsiM Trazar(const OpcionesTsiM& o, int32_t ciclosMaximos, ResultadoTsiM* resultado = nullptr)
{
    oraculo::TrazaTsiM traza;
    EventosReduccion ev;
    // Each published cover must have as many rows of width 5 as the count says. It is copied into
    // the oracle's form along with the cycle that found it, so both traces can be compared as
    // wholes.
    ev.publicado = [&](int32_t cuenta, int32_t ciclo, const MatrizBytes& apuestas) {
        EXPECT_EQ(apuestas.Ancho(), 5);
        EXPECT_EQ(static_cast<int32_t>(apuestas.Filas()), cuenta);
        oraculo::CoberturaTsiM c;
        c.ciclo = ciclo;
        for (std::size_t f = 0; f < apuestas.Filas(); ++f) {
            std::array<uint8_t, 5> b{};
            std::copy_n(apuestas.Fila(f), 5, b.begin());
            c.apuestas.push_back(b);
        }
        traza.coberturas.push_back(std::move(c));
    };
    // Returning false once ciclosMaximos cycles have ended is what stops the engine. This matches
    // the oracle's limit on the same number of ended cycles.
    ev.cicloTerminado = [&](int32_t ciclos) {
        traza.ciclos.push_back(ciclos);
        return ciclos < ciclosMaximos;
    };
    Aleatorio g;
    ResultadoTsiM r = ReducirTsiM(o, ev, g);
    traza.estado = r.estado;
    if (resultado) *resultado = std::move(r);
    return traza;
}

// Puts oracle bets into a width-5 matrix, so they can be checked by SubconjuntosSinCubrir and
// compared with r.mejor.
MatrizBytes Matriz(const std::vector<std::array<uint8_t, 5>>& apuestas)
{
    MatrizBytes m(5);
    for (const auto& b : apuestas) m.AnadirFila(b.data());
    return m;
}

// --- The engine against the literal loops: a, T, M, cycles -------------------

class TsiMContraOraculo : public ::testing::TestWithParam<std::tuple<int, int, int, bool>> {};

TEST_P(TsiMContraOraculo, MismasCoberturasCicloACiclo)
{
    // The combinations give 5 counts of marks × 5 values of T × 5 values of M × cycles on or off =
    // 250 runs.
    const auto [a, t, m, ciclos] = GetParam();
    OpcionesTsiM o;
    o.numeros = Numeros(a);
    o.t = t;
    o.m = m;
    o.ciclosActivos = ciclos;
    // With 11 or 14 marks the literal oracle compares up to C(14, 5) = 2002 candidates against
    // every target in every cycle, so fewer cycles are run.
    const int32_t maximo = a >= 11 ? 4 : 8;
    const oraculo::TrazaTsiM esperada = oraculo::ReducirTsiMLiteral(o, maximo);
    ResultadoTsiM r;
    const oraculo::TrazaTsiM obtenida = Trazar(o, maximo, &r);
    ASSERT_EQ(obtenida.estado, esperada.estado);
    EXPECT_EQ(obtenida.ciclos, esperada.ciclos);
    ASSERT_EQ(obtenida.coberturas.size(), esperada.coberturas.size());
    for (std::size_t i = 0; i < esperada.coberturas.size(); ++i) {
        SCOPED_TRACE("cover " + std::to_string(i + 1));
        EXPECT_EQ(obtenida.coberturas[i], esperada.coberturas[i]);
        // Each one is a cover, and each is strictly smaller than the one before.
        EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, t, m, Matriz(esperada.coberturas[i].apuestas)), 0);
        if (i > 0) {
            EXPECT_LT(esperada.coberturas[i].apuestas.size(), esperada.coberturas[i - 1].apuestas.size());
        }
    }
    // For T > M, only the refusal is checked after the traces: no best cover is kept.
    if (t > m) {
        EXPECT_EQ(obtenida.estado, EstadoTsiM::TMayorQueM);
        EXPECT_TRUE(r.mejor.Vacia());
        return;
    }
    // The result holds the last recorded cover.
    if (!esperada.coberturas.empty()) {
        EXPECT_EQ(r.mejor, Matriz(esperada.coberturas.back().apuestas));
        EXPECT_EQ(r.cicloMejor, esperada.coberturas.back().ciclo);
    } else {
        EXPECT_TRUE(r.mejor.Vacia());
    }
    // With cycles off a recorded cover ends the search; T = M = 5 never records.
    if (t == 5 && m == 5) {
        EXPECT_TRUE(esperada.coberturas.empty());
    }
    if (!ciclos && !esperada.coberturas.empty()) {
        EXPECT_EQ(esperada.coberturas.size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabla, TsiMContraOraculo,
                         ::testing::Combine(::testing::Values(5, 6, 8, 11, 14), ::testing::Range(1, 6),
                                            ::testing::Range(1, 6), ::testing::Bool()),
                         [](const auto& info) {
                             // Builds test names such as a8_3si4_ciclos from a, T, M and the cycle
                             // flag.
                             return "a" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "si" +
                                    std::to_string(std::get<2>(info.param)) +
                                    (std::get<3>(info.param) ? "_ciclos" : "_unCiclo");
                         });

// --- Deciding cases ---------------------------------------------------------

TEST(TsiM, OpcionesPorDefectoSonCuatroSiCuatroConCiclos)
{
    // A default-built option set is 4 si 4 with cycles on and without the random mode.
    const OpcionesTsiM o;
    EXPECT_EQ(o.t, 4);
    EXPECT_EQ(o.m, 4);
    EXPECT_TRUE(o.ciclosActivos);
    EXPECT_FALSE(o.aleatorio);
}

TEST(TsiM, CincoNumerosConMMenorQueCincoDanUnaApuestaEnElPrimerCiclo)
{
    // Five marks give a single candidate, which covers every M-subset when M < 5, so it is
    // recorded in the first cycle with its values sorted. With cycles off that cover ends the
    // search before any cycle is counted.
    for (int m = 1; m <= 4; ++m) {
        for (int t = 1; t <= m; ++t) {
            SCOPED_TRACE(std::to_string(t) + " si " + std::to_string(m));
            OpcionesTsiM o;
            o.numeros = {7, 3, 44, 21, 9};
            o.t = t;
            o.m = m;
            o.ciclosActivos = false;
            ResultadoTsiM r;
            const auto traza = Trazar(o, 100, &r);
            ASSERT_EQ(traza.coberturas.size(), 1u);
            EXPECT_EQ(traza.coberturas[0].ciclo, 1);
            const std::array<uint8_t, 5> esperada{3, 7, 9, 21, 44};
            EXPECT_EQ(traza.coberturas[0].apuestas[0], esperada);
            EXPECT_TRUE(traza.ciclos.empty());   // ended by the cover, no cycle counted
            EXPECT_EQ(r.ciclos, 0);
            EXPECT_FALSE(r.detenido);
        }
    }
}

TEST(TsiM, CincoSiCincoNuncaRegistraYSoloParaAlPedirlo)
{
    for (bool ciclos : {false, true}) {
        OpcionesTsiM o;
        // Seven marks give C(7, 5) = 21 candidates and 21 targets. Nothing is ever recorded, so
        // even with cycles off only the stop on the 12th ended cycle ends the search.
        o.numeros = Numeros(7);
        o.t = 5;
        o.m = 5;
        o.ciclosActivos = ciclos;
        ResultadoTsiM r;
        const auto traza = Trazar(o, 12, &r);
        EXPECT_TRUE(traza.coberturas.empty());
        EXPECT_EQ(traza.ciclos.size(), 12u);   // cycle after cycle until asked to stop
        EXPECT_TRUE(r.detenido);
        EXPECT_TRUE(r.mejor.Vacia());
        EXPECT_EQ(r.candidatas, 21);
        EXPECT_EQ(r.subconjuntos, 21);
    }
}

TEST(TsiM, SinAleatorioDosBusquedasDanLaMismaSecuencia)
{
    OpcionesTsiM o;
    o.numeros = Numeros(13);
    o.t = 3;
    o.m = 4;
    // Without random mode every cycle starts from seed 1234, so two runs must produce identical
    // traces.
    const auto primera = Trazar(o, 10);
    const auto segunda = Trazar(o, 10);
    ASSERT_FALSE(primera.coberturas.empty());
    EXPECT_EQ(primera, segunda);
}

TEST(TsiM, AleatorioDaCoberturasValidasCadaVezMenores)
{
    OpcionesTsiM o;
    o.numeros = Numeros(12);
    o.t = 3;
    o.m = 5;
    o.aleatorio = true;
    // Random mode cannot be compared with the oracle, so only the properties are checked: each
    // cover is complete and smaller than the one before.
    const auto traza = Trazar(o, 10);
    ASSERT_FALSE(traza.coberturas.empty());
    for (std::size_t i = 0; i < traza.coberturas.size(); ++i) {
        EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, 3, 5, Matriz(traza.coberturas[i].apuestas)), 0);
        if (i > 0) {
            EXPECT_LT(traza.coberturas[i].apuestas.size(), traza.coberturas[i - 1].apuestas.size());
        }
    }
}

TEST(TsiM, RechazosSinBusqueda)
{
    EventosReduccion ev;
    bool llamado = false;
    ev.progreso = [&](const Progreso&) { return llamado = true; };
    Aleatorio g;
    OpcionesTsiM o;
    // Four marks are refused, and T > M is refused even with two marks. In none of these refusals
    // is progress ever reported.
    o.numeros = {1, 2, 3, 4};
    EXPECT_EQ(ReducirTsiM(o, ev, g).estado, EstadoTsiM::PocosNumeros);
    o.numeros = Numeros(8);
    o.t = 5;
    o.m = 4;
    EXPECT_EQ(ReducirTsiM(o, ev, g).estado, EstadoTsiM::TMayorQueM);
    // T > M is refused before the count of numbers is looked at.
    o.numeros = {1, 2};
    EXPECT_EQ(ReducirTsiM(o, ev, g).estado, EstadoTsiM::TMayorQueM);
    EXPECT_FALSE(llamado);
}

TEST(TsiM, ParametrosFueraDeRangoSonUnError)
{
    Aleatorio g;
    // Each of these throws: T = 0, M = 6, a mark of 51, a mark of 0, or a repeated mark 4.
    const std::vector<std::tuple<std::vector<uint8_t>, int, int>> casos = {
        {{1, 2, 3, 4, 5}, 0, 4}, {{1, 2, 3, 4, 5}, 4, 6}, {{1, 2, 3, 4, 51}, 4, 4}, {{1, 2, 3, 4, 0}, 4, 4},
        {{1, 2, 3, 4, 4, 6}, 4, 4}};
    for (const auto& [numeros, t, m] : casos) {
        OpcionesTsiM o;
        o.numeros = numeros;
        o.t = t;
        o.m = m;
        EXPECT_THROW(ReducirTsiM(o, {}, g), std::invalid_argument);
    }
}

TEST(TsiM, DetenerEnElPrimerAvisoNoHaceNada)
{
    EventosReduccion ev;
    // Refusing the very first report stops the search before any cycle ends or any cover is
    // published.
    ev.progreso = [](const Progreso&) { return false; };
    bool publicado = false;
    ev.publicado = [&](int32_t, int32_t, const MatrizBytes&) { publicado = true; };
    OpcionesTsiM o;
    o.numeros = Numeros(10);
    Aleatorio g;
    const auto r = ReducirTsiM(o, ev, g);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.ciclos, 0);
    EXPECT_TRUE(r.mejor.Vacia());
    EXPECT_FALSE(publicado);
}

TEST(TsiM, DetenerAMitadDeCicloGuardaLaMejorCobertura)
{
    OpcionesTsiM o;
    o.numeros = Numeros(14);
    o.t = 4;
    o.m = 4;   // each bet covers at most 5 new 4-subsets: the count meets multiples of 50
    // Stopped at the first report past the start of a cycle, once two cycles have ended.
    EventosReduccion ev;
    int32_t ciclosTerminados = 0;
    MatrizBytes ultima(5);
    int64_t hechoAlParar = -1;
    // The total is C(14, 4) = 1001 targets, and the percentage is hecho × 100 / 1001 using integer
    // division. Reports at hecho = 0 are let through, so the stop lands mid-cycle.
    ev.progreso = [&](const Progreso& p) {
        EXPECT_EQ(p.fase, FaseProgreso::Ciclo);
        EXPECT_EQ(p.total, 1001);
        EXPECT_EQ(p.porcentaje, static_cast<int>(p.hecho * 100 / 1001));
        if (ciclosTerminados < 2 || p.hecho == 0) return true;
        hechoAlParar = p.hecho;
        return false;
    };
    ev.publicado = [&](int32_t, int32_t, const MatrizBytes& m) { ultima = m; };
    ev.cicloTerminado = [&](int32_t c) {
        ciclosTerminados = c;
        return c < 50;
    };
    Aleatorio g;
    const auto r = ReducirTsiM(o, ev, g);
    EXPECT_TRUE(r.detenido);
    EXPECT_GT(hechoAlParar, 0);
    EXPECT_EQ(hechoAlParar % 50, 0);
    EXPECT_GE(r.ciclos, 2);
    EXPECT_LT(r.ciclos, 50);
    ASSERT_FALSE(r.mejor.Vacia());
    EXPECT_EQ(r.mejor, ultima);
    EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, 4, 4, r.mejor), 0);
}

TEST(TsiM, CincuentaNumerosCuatroSiCuatroCubreEnUnCiclo)
{
    OpcionesTsiM o;
    for (int v = 1; v <= 50; ++v) o.numeros.push_back(static_cast<uint8_t>(v));
    o.ciclosActivos = false;
    Aleatorio g;
    // The search runs with C(50, 5) candidates against C(50, 4) targets, and with cycles off it
    // ends after the first cycle's cover.
    const auto r = ReducirTsiM(o, {}, g);
    EXPECT_EQ(r.candidatas, 2118760);
    EXPECT_EQ(r.subconjuntos, 230300);
    ASSERT_FALSE(r.mejor.Vacia());
    EXPECT_EQ(r.cicloMejor, 1);
    // Each bet holds C(5, 4) = 5 of the C(50, 4) 4-subsets.
    EXPECT_GE(r.mejor.Filas(), 230300u / 5);
    EXPECT_EQ(SubconjuntosSinCubrir(o.numeros, 4, 4, r.mejor), 0);
}

// --- The cover check --------------------------------------------------------

TEST(SubconjuntosSinCubrir, CuentaLoQueFalta)
{
    const std::vector<uint8_t> numeros = {1, 2, 3, 4, 5, 6};
    MatrizBytes m(5);
    const uint8_t b1[] = {1, 2, 3, 4, 5};
    m.AnadirFila(b1);
    // 6 numbers "5 si 5": 6 subsets, the bet covers one.
    EXPECT_EQ(SubconjuntosSinCubrir(numeros, 5, 5, m), 5);
    // "4 si 5": every 5-subset shares at least 4 with {1..5}.
    EXPECT_EQ(SubconjuntosSinCubrir(numeros, 4, 5, m), 0);
    // "3 si 3": the 3-subsets holding 6 are missing: C(5, 2) = 10.
    EXPECT_EQ(SubconjuntosSinCubrir(numeros, 3, 3, m), 10);
    // Numbers outside the marks count for nothing.
    MatrizBytes fuera(5);
    const uint8_t b2[] = {2, 3, 4, 5, 50};
    fuera.AnadirFila(b2);
    // Only 2 3 4 5 of this bet are marked, so it covers C(4, 3) = 4 of the C(6, 3) = 20 3-subsets.
    // That leaves 16 uncovered.
    EXPECT_EQ(SubconjuntosSinCubrir(numeros, 3, 3, fuera), 20 - 4);
    // An empty matrix covers nothing, so all 6 single-number subsets remain uncovered.
    EXPECT_EQ(SubconjuntosSinCubrir(numeros, 1, 1, MatrizBytes(5)), 6);
}

}  // namespace
