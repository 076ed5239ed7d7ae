// The utility cores: the algebra of two systems against a plain reference,
// the star treatments of the algebra's save, own systems and the star tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "motor/combinatoria.h"
#include "motor/utilidades/algebra.h"
#include "motor/utilidades/sistemasPropios.h"
#include "motor/utilidades/tratarEstrellas.h"

namespace {

using Apuesta = std::array<uint8_t, 5>;
using Fila7 = std::array<uint8_t, 7>;

MatrizBytes Matriz(const std::vector<Fila7>& filas)
{
    MatrizBytes m(7);
    for (const Fila7& f : filas) m.AnadirFila(f.data());
    return m;
}

std::vector<Fila7> Filas(const MatrizBytes& m)
{
    std::vector<Fila7> v;
    for (std::size_t f = 0; f < m.Filas(); ++f) {
        Fila7 x{};
        std::copy_n(m.Fila(f), 7, x.begin());
        v.push_back(x);
    }
    return v;
}

std::vector<Apuesta> Numeros(const MatrizBytes& m)
{
    std::vector<Apuesta> v;
    for (std::size_t f = 0; f < m.Filas(); ++f) {
        Apuesta a{};
        std::copy_n(m.Fila(f), 5, a.begin());
        v.push_back(a);
    }
    return v;
}

// A random system of `n` bets over the numbers 1..`hasta` (small ranges make
// repeats and common bets likely), with random stars.
MatrizBytes SistemaAlAzar(std::mt19937& g, std::size_t n, int hasta)
{
    MatrizBytes m(7);
    std::vector<uint8_t> todos(static_cast<std::size_t>(hasta));
    for (int i = 0; i < hasta; ++i) todos[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
    for (std::size_t k = 0; k < n; ++k) {
        std::shuffle(todos.begin(), todos.end(), g);
        Fila7 f{};
        std::copy_n(todos.begin(), 5, f.begin());
        std::sort(f.begin(), f.begin() + 5);
        f[5] = static_cast<uint8_t>(1 + g() % 12);
        f[6] = static_cast<uint8_t>(1 + g() % 12);
        m.AnadirFila(f.data());
    }
    return m;
}

// The sort as the literal loop does it: the ranks as doubles through the
// quicksort, then every rank turned back into its numbers.
std::vector<Apuesta> OrdenarLiteral(const MatrizBytes& s, bool descendente)
{
    std::vector<double> rangos(s.Filas() + 1);
    for (std::size_t f = 0; f < s.Filas(); ++f) rangos[f + 1] = IndiceApuesta(s.Fila(f));
    if (!s.Filas()) return {};
    const auto hasta = static_cast<int32_t>(s.Filas());
    if (descendente) OrdenarDescendente(rangos.data(), 1, hasta);
    else OrdenarAscendente(rangos.data(), 1, hasta);
    std::vector<Apuesta> r;
    for (int32_t i = 1; i <= hasta; ++i) {
        Apuesta a{};
        CombinacionDeIndice(static_cast<int32_t>(rangos[static_cast<std::size_t>(i)]), 5, 50, a.data());
        r.push_back(a);
    }
    return r;
}

// The plain reference of operations 2 to 4: sets of bets (the lexicographic
// order of ascending sets is the rank order).
std::vector<Apuesta> Referencia(OperacionAlgebra op, const MatrizBytes& s1, const MatrizBytes& s2)
{
    const std::vector<Apuesta> v1 = Numeros(s1), v2 = Numeros(s2);
    const std::set<Apuesta> a(v1.begin(), v1.end()), b(v2.begin(), v2.end());
    std::vector<Apuesta> r;
    if (op == OperacionAlgebra::SumarSinRepetidas) std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    if (op == OperacionAlgebra::Interseccion) std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    if (op == OperacionAlgebra::Restar) std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    return r;
}

bool SinEstrellas(const MatrizBytes& m)
{
    for (std::size_t f = 0; f < m.Filas(); ++f)
        if (m(f, 5) != 0 || m(f, 6) != 0) return false;
    return m.Ancho() == 7;
}

}  // namespace

// --- Algebra ---------------------------------------------------------------

TEST(Algebra, OperacionesContraLaReferenciaEnSistemasAlAzar)
{
    std::mt19937 g(15);
    // (bets of system 1, of system 2, numbers drawn from 1..hasta)
    const std::array<std::array<int, 3>, 5> casos{{{200, 150, 9}, {1, 300, 8}, {500, 1, 50}, {0, 40, 7}, {3000, 2500, 12}}};
    for (const auto& c : casos) {
        const MatrizBytes s1 = SistemaAlAzar(g, static_cast<std::size_t>(c[0]), c[2]);
        const MatrizBytes s2 = SistemaAlAzar(g, static_cast<std::size_t>(c[1]), c[2]);
        SCOPED_TRACE(testing::Message() << c[0] << " / " << c[1] << " over 1.." << c[2]);
        for (bool desc : {false, true}) {
            const MatrizBytes r = OperarSistemas(OperacionAlgebra::Ordenar, s1, s2, desc);
            EXPECT_EQ(Numeros(r), OrdenarLiteral(s1, desc));
            EXPECT_TRUE(SinEstrellas(r));
        }
        const MatrizBytes suma = OperarSistemas(OperacionAlgebra::Sumar, s1, s2);
        std::vector<Apuesta> esperada = Numeros(s1);
        for (const Apuesta& a : Numeros(s2)) esperada.push_back(a);
        EXPECT_EQ(Numeros(suma), esperada);
        EXPECT_TRUE(SinEstrellas(suma));
        for (OperacionAlgebra op : {OperacionAlgebra::SumarSinRepetidas, OperacionAlgebra::Interseccion, OperacionAlgebra::Restar}) {
            const MatrizBytes r = OperarSistemas(op, s1, s2);
            EXPECT_EQ(Numeros(r), Referencia(op, s1, s2)) << static_cast<int>(op);
            EXPECT_TRUE(SinEstrellas(r));
        }
    }
}

TEST(Algebra, CasosDeBorde)
{
    std::mt19937 g(3);
    // Ten different bets.
    MatrizBytes diez(7);
    while (diez.Filas() < 10) {
        MatrizBytes una = SistemaAlAzar(g, 1, 50);
        bool repetida = false;
        for (std::size_t f = 0; f < diez.Filas(); ++f) repetida |= std::equal(una.Fila(0), una.Fila(0) + 5, diez.Fila(f));
        if (!repetida) diez.AnadirFila(una.Fila(0));
    }
    // Sum with itself without repeats: 10 bets (10 repeated of 20).
    EXPECT_EQ(OperarSistemas(OperacionAlgebra::SumarSinRepetidas, diez, diez).Filas(), 10u);
    // A system minus itself: nothing.
    EXPECT_EQ(OperarSistemas(OperacionAlgebra::Restar, diez, diez).Filas(), 0u);
    // No common bet: an empty intersection.
    const MatrizBytes bajos = Matriz({{1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 6, 1, 2}});
    const MatrizBytes altos = Matriz({{46, 47, 48, 49, 50, 1, 2}});
    EXPECT_EQ(OperarSistemas(OperacionAlgebra::Interseccion, bajos, altos).Filas(), 0u);
    // Minus an unrelated system: system 1 without its repeats, in rank order.
    const MatrizBytes conRepetidas = Matriz({{7, 8, 9, 10, 11, 1, 2}, {1, 2, 3, 4, 6, 3, 4}, {7, 8, 9, 10, 11, 5, 6}});
    EXPECT_EQ(Numeros(OperarSistemas(OperacionAlgebra::Restar, conRepetidas, altos)),
              (std::vector<Apuesta>{{1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}}));
    // Sorting keeps the two copies of a repeated bet next to each other.
    EXPECT_EQ(Numeros(OperarSistemas(OperacionAlgebra::Ordenar, conRepetidas, MatrizBytes(7))),
              (std::vector<Apuesta>{{1, 2, 3, 4, 6}, {7, 8, 9, 10, 11}, {7, 8, 9, 10, 11}}));
    // The extremes of the rank table are found.
    const MatrizBytes extremos = Matriz({{46, 47, 48, 49, 50, 0, 0}, {1, 2, 3, 4, 5, 0, 0}});
    EXPECT_EQ(Numeros(OperarSistemas(OperacionAlgebra::SumarSinRepetidas, extremos, extremos)),
              (std::vector<Apuesta>{{1, 2, 3, 4, 5}, {46, 47, 48, 49, 50}}));
    // Rows of five positions are accepted as well.
    MatrizBytes cinco(5);
    const uint8_t c[5] = {1, 2, 3, 4, 5};
    cinco.AnadirFila(c);
    EXPECT_EQ(OperarSistemas(OperacionAlgebra::Interseccion, cinco, extremos).Filas(), 1u);
}

TEST(Algebra, ComprobacionDeLasEstrellasDelGuardado)
{
    struct Caso { EstrellasAlgebra t; int estrellas; int mensaje; };
    const Caso casos[] = {
        {EstrellasAlgebra::DosFijas, 2, 0},     {EstrellasAlgebra::DosFijas, 1, 66},  {EstrellasAlgebra::DosFijas, 3, 66},
        {EstrellasAlgebra::AlAzar, 2, 0},       {EstrellasAlgebra::AlAzar, 1, 67},    {EstrellasAlgebra::SinEstrellas, 0, 0},
        {EstrellasAlgebra::SinEstrellas, 2, 68}, {EstrellasAlgebra::Secuenciales, 5, 0}, {EstrellasAlgebra::Secuenciales, 0, 67},
        {EstrellasAlgebra::AlDirecto, 12, 0},   {EstrellasAlgebra::AlDirecto, 1, 67},
    };
    for (const Caso& c : casos) EXPECT_EQ(ComprobarEstrellasAlgebra(c.t, c.estrellas), c.mensaje) << static_cast<int>(c.t) << " " << c.estrellas;
    EXPECT_EQ(FilasConEstrellas(EstrellasAlgebra::AlDirecto, 10, 4), 60);
    EXPECT_EQ(FilasConEstrellas(EstrellasAlgebra::Secuenciales, 10, 4), 10);
}

TEST(Algebra, TratamientosDeEstrellasDelGuardado)
{
    const MatrizBytes numeros = Matriz({{1, 2, 3, 4, 5, 0, 0}, {1, 2, 3, 4, 6, 0, 0}, {1, 2, 3, 4, 7, 0, 0}, {1, 2, 3, 4, 8, 0, 0}});
    Aleatorio aleatorio;
    auto recoger = [&](EstrellasAlgebra t, const std::vector<uint8_t>& e, std::size_t bloque) {
        std::vector<Fila7> filas;
        EXPECT_TRUE(ApuestasConEstrellas(numeros, t, e, aleatorio, [&](const MatrizBytes& b) {
            EXPECT_LE(b.Filas(), bloque);
            for (const Fila7& f : Filas(b)) filas.push_back(f);
            return true;
        }, bloque));
        return filas;
    };
    // Two fixed: the same pair everywhere, ascending whatever the selection order.
    for (const Fila7& f : recoger(EstrellasAlgebra::DosFijas, {9, 3}, 3)) {
        EXPECT_EQ(f[5], 3);
        EXPECT_EQ(f[6], 9);
    }
    // Without stars.
    for (const Fila7& f : recoger(EstrellasAlgebra::SinEstrellas, {}, 2)) EXPECT_EQ(f[5] + f[6], 0);
    // In turn: pairs (1,2), (1,3), (2,3), then (1,2) again.
    const auto sec = recoger(EstrellasAlgebra::Secuenciales, {3, 1, 2}, 100);
    ASSERT_EQ(sec.size(), 4u);
    const std::array<std::array<uint8_t, 2>, 4> pares{{{1, 2}, {1, 3}, {2, 3}, {1, 2}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sec[i][5], pares[i][0]);
        EXPECT_EQ(sec[i][6], pares[i][1]);
        EXPECT_EQ(sec[i][4], numeros(i, 4));
    }
    // Direct: all bets with pair 1, then with pair 2, then with pair 3.
    const auto directo = recoger(EstrellasAlgebra::AlDirecto, {1, 2, 3}, 5);
    ASSERT_EQ(directo.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(directo[i][4], numeros(i % 4, 4));
        EXPECT_EQ(directo[i][5], pares[i / 4][0]);
        EXPECT_EQ(directo[i][6], pares[i / 4][1]);
    }
    // Random: always one of the pairs of the selection.
    for (const Fila7& f : recoger(EstrellasAlgebra::AlAzar, {4, 7, 11}, 2)) {
        EXPECT_LT(f[5], f[6]);
        EXPECT_TRUE(std::set<int>({4, 7, 11}).count(f[5]) && std::set<int>({4, 7, 11}).count(f[6]));
    }
    // The receiver can stop the delivery.
    int llamadas = 0;
    EXPECT_FALSE(ApuestasConEstrellas(numeros, EstrellasAlgebra::AlDirecto, {1, 2, 3}, aleatorio, [&](const MatrizBytes&) {
        ++llamadas;
        return false;
    }, 2));
    EXPECT_EQ(llamadas, 1);
}

// --- Own systems ---------------------------------------------------------

TEST(SistemasPropios, DiezNumerosYDosEstrellasEnOrdenYElegidos)
{
    // A source over 1..10 with the stars 1 and 2.
    const MatrizBytes origen = Matriz({{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 2, 1}, {1, 3, 5, 7, 9, 1, 2}});
    const std::vector<uint8_t> fuente{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<uint8_t> destino{5, 11, 17, 23, 29, 31, 37, 41, 43, 47};
    const auto numeros = CorrespondenciaEnOrden(fuente, destino);
    const auto estrellas = CorrespondenciaEstrellasEnOrden({1, 2}, {8, 12});
    const auto r = ConstruirApuestasDestino(origen, numeros, estrellas);
    ASSERT_TRUE(r);
    EXPECT_EQ(Filas(*r), (std::vector<Fila7>{{5, 11, 17, 23, 29, 8, 12}, {31, 37, 41, 43, 47, 8, 12}, {5, 17, 29, 37, 43, 8, 12}}));

    // Chosen: reversed, so the numbers are re-sorted and the stars too.
    CorrespondenciaNumeros inversa{};
    for (std::size_t i = 0; i < 10; ++i) inversa[fuente[i]] = destino[9 - i];
    CorrespondenciaEstrellas estrellasInversas{};
    estrellasInversas[1] = 12;
    estrellasInversas[2] = 8;
    const auto r2 = ConstruirApuestasDestino(origen, inversa, estrellasInversas);
    ASSERT_TRUE(r2);
    EXPECT_EQ(Filas(*r2), (std::vector<Fila7>{{31, 37, 41, 43, 47, 8, 12}, {5, 11, 17, 23, 29, 8, 12}, {11, 23, 31, 41, 47, 8, 12}}));

    // A number without a target, or two numbers onto one target: refused.
    CorrespondenciaNumeros incompleta = numeros;
    incompleta[9] = 0;
    EXPECT_FALSE(ConstruirApuestasDestino(origen, incompleta, estrellas));
    CorrespondenciaNumeros doble = numeros;
    doble[2] = doble[1];
    EXPECT_FALSE(ConstruirApuestasDestino(origen, doble, estrellas));

    // Each refusal says why and which source bet.
    struct Caso {
        MatrizBytes origen;
        CorrespondenciaNumeros numeros;
        CorrespondenciaEstrellas estrellas;
        MotivoFalloDestino motivo;
        std::size_t apuesta;
    };
    CorrespondenciaEstrellas unaSola = estrellas;
    unaSola[2] = unaSola[1];
    const Caso casos[] = {
        {origen, incompleta, estrellas, MotivoFalloDestino::SinCorrespondencia, 1},
        {origen, doble, estrellas, MotivoFalloDestino::NumerosIguales, 0},
        {origen, numeros, unaSola, MotivoFalloDestino::EstrellasIguales, 0},
        {Matriz({{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 2, 2}}), numeros, estrellas, MotivoFalloDestino::EstrellasIguales, 1},
    };
    for (const Caso& c : casos) {
        FalloDestino fallo;
        fallo.apuesta = 99;
        EXPECT_FALSE(ConstruirApuestasDestino(c.origen, c.numeros, c.estrellas, &fallo));
        EXPECT_EQ(fallo.motivo, c.motivo);
        EXPECT_EQ(fallo.apuesta, c.apuesta);
    }
}

TEST(SistemasPropios, AzarYOrdenAlAzar)
{
    Aleatorio a;
    a.Sembrar(7);
    for (int k : {0, 1, 5, 49, 50}) {
        const auto v = NumerosDestinoAlAzar(k, a);
        ASSERT_EQ(v.size(), static_cast<std::size_t>(k));
        EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
        EXPECT_EQ(std::adjacent_find(v.begin(), v.end()), v.end());
        for (uint8_t n : v) EXPECT_TRUE(n >= 1 && n <= 50);
    }
    const std::vector<uint8_t> lista{3, 9, 14, 20, 27, 33};
    std::vector<uint8_t> b = BarajarOrden(lista, a);
    std::sort(b.begin(), b.end());
    EXPECT_EQ(b, lista);
}

// --- Star tables -----------------------------------------------------------

TEST(TratarEstrellas, LaUltimaLineaDaLasEstrellasDeLaCopia)
{
    // The same numbers with other stars is another bet; the same numbers and stars, a repeat.
    const MatrizBytes origen = Matriz({{1, 2, 3, 4, 5, 1, 2}, {7, 8, 9, 10, 11, 3, 4}, {1, 2, 3, 4, 5, 5, 6},
                                       {7, 8, 9, 10, 11, 3, 4}});
    TablasEstrellas t;
    ASSERT_TRUE(CargarTablasEstrellas(origen, t));
    EXPECT_EQ(t.diferentes, 3);
    EXPECT_EQ(t.repetidas, 1);
    const uint8_t a[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(t.estrella1PorIndice[static_cast<std::size_t>(IndiceApuesta(a) - 1)], 5);
    EXPECT_EQ(t.estrella2PorIndice[static_cast<std::size_t>(IndiceApuesta(a) - 1)], 6);

    // Copy: found bets take the stars of the last source line, the others the
    // defaults; a repeated target bet is written once, at its first line.
    const MatrizBytes destino = Matriz({{7, 8, 9, 10, 11, 0, 0}, {20, 21, 22, 23, 24, 0, 0}, {1, 2, 3, 4, 5, 0, 0}, {7, 8, 9, 10, 11, 0, 0}});
    const ResultadoCopiaEstrellas c = CopiarEstrellas(destino, t, 9, 12);
    EXPECT_EQ(Filas(c.apuestas), (std::vector<Fila7>{{7, 8, 9, 10, 11, 3, 4}, {20, 21, 22, 23, 24, 9, 12}, {1, 2, 3, 4, 5, 5, 6}}));
    EXPECT_EQ(c.encontradas, 2);
    EXPECT_EQ(c.noEncontradas, 1);
}

TEST(TratarEstrellas, ElFiltroTomaCadaLineaConSusEstrellas)
{
    const MatrizBytes origen = Matriz({{1, 2, 3, 4, 5, 1, 2}, {7, 8, 9, 10, 11, 3, 4}, {1, 2, 3, 4, 5, 5, 6},
                                       {7, 8, 9, 10, 11, 3, 4}, {1, 2, 3, 4, 5, 1, 6}});
    struct Caso {
        std::vector<uint8_t> primera, segunda;
        std::vector<Fila7> esperadas;
    };
    const std::vector<Caso> casos{
        {{5, 3}, {6}, {{1, 2, 3, 4, 5, 5, 6}}},
        {{5, 3}, {6, 4}, {{7, 8, 9, 10, 11, 3, 4}, {1, 2, 3, 4, 5, 5, 6}}},   // file order, the repeat once
        {{1}, {2, 6}, {{1, 2, 3, 4, 5, 1, 2}, {1, 2, 3, 4, 5, 1, 6}}},        // earlier lines of the same numbers
        {{2}, {1}, {}},                                                        // stars are read in their place
    };
    for (const Caso& c : casos) {
        std::array<bool, 13> primera{}, segunda{};
        for (uint8_t e : c.primera) primera[e] = true;
        for (uint8_t e : c.segunda) segunda[e] = true;
        EXPECT_EQ(Filas(FiltrarPorEstrellas(origen, primera, segunda)), c.esperadas);
    }

    // A file saved with three stars: every set of five once per star pair. The
    // filter on one pair gives every set, whichever pair its last line has.
    std::vector<Fila7> filas;
    const std::vector<uint8_t> n{3, 9, 14, 22, 31, 40, 47};
    int conjuntos = 0;
    for (std::size_t i = 0; i < n.size(); ++i)
        for (std::size_t j = i + 1; j < n.size(); ++j) {
            Fila7 f{};
            std::size_t q = 0;
            for (std::size_t k = 0; k < n.size(); ++k)
                if (k != i && k != j) f[q++] = n[k];
            for (auto [e1, e2] : {std::pair<uint8_t, uint8_t>{2, 5}, {2, 9}, {5, 9}}) {
                f[5] = e1;
                f[6] = e2;
                filas.push_back(f);
            }
            ++conjuntos;
        }
    const MatrizBytes guardado = Matriz(filas);
    TablasEstrellas t;
    ASSERT_TRUE(CargarTablasEstrellas(guardado, t));
    EXPECT_EQ(t.diferentes, 3 * conjuntos);
    EXPECT_EQ(t.repetidas, 0);
    std::array<bool, 13> primera{}, segunda{};
    primera[2] = true;
    segunda[5] = true;
    const MatrizBytes r = FiltrarPorEstrellas(guardado, primera, segunda);
    ASSERT_EQ(r.Filas(), static_cast<std::size_t>(conjuntos));
    for (std::size_t b = 0; b < r.Filas(); ++b) EXPECT_TRUE(r(b, 5) == 2 && r(b, 6) == 5);
}

TEST(TratarEstrellas, DiferentesYProgreso)
{
    // Ten lines with three repeats: seven different.
    std::vector<Fila7> filas;
    for (uint8_t i = 1; i <= 7; ++i) filas.push_back({i, 20, 30, 40, 50, 0, 0});
    for (uint8_t i = 1; i <= 3; ++i) filas.push_back({i, 20, 30, 40, 50, 0, 0});
    const CuentaApuestas c = ContarDiferentes(Matriz(filas));
    EXPECT_EQ(c.diferentes, 7);
    EXPECT_EQ(c.repetidas, 3);

    // The load reports every 10,000 bets and stops when asked.
    std::mt19937 g(1);
    const MatrizBytes grande = SistemaAlAzar(g, 25000, 50);
    TablasEstrellas t;
    std::vector<int64_t> avisos;
    ASSERT_TRUE(CargarTablasEstrellas(grande, t, [&](const Progreso& p) {
        avisos.push_back(p.hecho);
        return true;
    }));
    EXPECT_EQ(avisos, (std::vector<int64_t>{10000, 20000}));
    EXPECT_EQ(t.diferentes + t.repetidas, 25000);
    EXPECT_FALSE(CargarTablasEstrellas(grande, t, [](const Progreso&) { return false; }));
    EXPECT_TRUE(t.Vacias());
    // Without tables every target bet takes the defaults.
    const ResultadoCopiaEstrellas sin = CopiarEstrellas(Matriz(filas), t, 1, 2);
    EXPECT_EQ(sin.noEncontradas, 7);
    EXPECT_EQ(sin.apuestas.Filas(), 7u);
}
