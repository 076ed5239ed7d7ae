// The random bet generator and the splitter's distribution.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "motor/utilidades/fraccionador.h"
#include "motor/utilidades/generador.h"

namespace {

// Builds n distinct marks running down from 50 in steps of 2: 50, 48, 46 and so on. The marks
// therefore arrive in descending order.
OpcionesGenerador Opciones(int numeros, std::vector<uint8_t> estrellas, int64_t apuestas)
{
    OpcionesGenerador o;
    for (int v = 0; v < numeros; ++v) o.numeros.push_back(static_cast<uint8_t>(50 - 2 * v));
    o.estrellas = std::move(estrellas);
    o.apuestas = apuestas;
    return o;
}

TEST(Generador, ComprobacionesEnOrden)
{
    struct Caso {
        int numeros;
        std::vector<uint8_t> estrellas;
        int64_t apuestas;
        EstadoGenerador esperado;
    };
    // The order of the checks shows in the cases. The count of numbers is checked first, then a
    // count of bets of zero or less, then the number of stars, and last whether the bets exceed
    // C(n, 5). For example, 7 bets from 6 marks is too many, since C(6, 5) = 6.
    const Caso casos[] = {
        {4, {1, 2}, 10, EstadoGenerador::PocosNumeros},
        {4, {1}, 0, EstadoGenerador::PocosNumeros},   // the count of numbers first
        {6, {1, 2, 3}, 0, EstadoGenerador::CuentaNoPositiva},
        {6, {1, 2}, -3, EstadoGenerador::CuentaNoPositiva},
        {6, {1, 2, 3}, 10, EstadoGenerador::EstrellasNoDos},
        {6, {}, 1, EstadoGenerador::EstrellasNoDos},
        {6, {4, 9}, 7, EstadoGenerador::DemasiadasApuestas},   // C(6, 5) = 6
        {6, {4, 9}, 6, EstadoGenerador::Correcto},
        {5, {12, 1}, 1, EstadoGenerador::Correcto},
    };
    for (const auto& c : casos) {
        const auto o = Opciones(c.numeros, c.estrellas, c.apuestas);
        EXPECT_EQ(ComprobarGenerador(o), c.esperado) << c.numeros << " numbers, " << c.apuestas << " bets";
        Aleatorio g;
        // GenerarApuestas reports the same status as ComprobarGenerador, and on any failure it
        // leaves the bet matrix empty.
        const auto r = GenerarApuestas(o, g);
        EXPECT_EQ(r.estado, c.esperado);
        if (c.esperado != EstadoGenerador::Correcto) {
            EXPECT_TRUE(r.apuestas.Vacia());
        }
    }
    Aleatorio g;
    // Values outside the allowed range throw instead of returning a status: a star of 13, a
    // repeated star, or a number of 51.
    EXPECT_THROW(GenerarApuestas(Opciones(5, {1, 13}, 1), g), std::invalid_argument);
    EXPECT_THROW(GenerarApuestas(Opciones(5, {3, 3}, 1), g), std::invalid_argument);
    OpcionesGenerador fuera = Opciones(5, {1, 2}, 1);
    fuera.numeros[0] = 51;
    EXPECT_THROW(GenerarApuestas(fuera, g), std::invalid_argument);
}

TEST(Generador, ApuestasDeLosNumerosMarcadosSinRepetir)
{
    // For each count, the rows are distinct bets of 5 marked numbers in strictly ascending order.
    // The stars are stored sorted: 9, 3 becomes 3 then 9 in columns 5 and 6.
    for (int64_t cuenta : {1, 100, 252}) {   // 252 = C(10, 5): every bet once
        const auto o = Opciones(10, {9, 3}, cuenta);
        Aleatorio g;
        g.Sembrar(7);
        const auto r = GenerarApuestas(o, g);
        ASSERT_EQ(r.estado, EstadoGenerador::Correcto);
        ASSERT_EQ(r.apuestas.Filas(), static_cast<std::size_t>(cuenta));
        std::set<std::vector<uint8_t>> vistas;
        for (std::size_t b = 0; b < r.apuestas.Filas(); ++b) {
            const uint8_t* f = r.apuestas.Fila(b);
            for (int q = 0; q < 5; ++q) {
                EXPECT_NE(std::find(o.numeros.begin(), o.numeros.end(), f[q]), o.numeros.end());
                if (q > 0) {
                    EXPECT_LT(f[q - 1], f[q]);
                }
            }
            EXPECT_EQ(f[5], 3);
            EXPECT_EQ(f[6], 9);
            vistas.insert(std::vector<uint8_t>(f, f + 5));
        }
        EXPECT_EQ(vistas.size(), static_cast<std::size_t>(cuenta));
    }
}

TEST(Generador, LaSemillaDecideYElOrdenEsAlAzar)
{
    const auto o = Opciones(20, {1, 2}, 500);
    Aleatorio g1, g2, g3;
    g1.Sembrar(11);
    g2.Sembrar(11);
    g3.Sembrar(12);
    // The same seed gives the same matrix and a different seed gives a different one. The order
    // check looks for a row that sorts before the one above it.
    const auto a = GenerarApuestas(o, g1).apuestas;
    EXPECT_EQ(a, GenerarApuestas(o, g2).apuestas);
    EXPECT_NE(a, GenerarApuestas(o, g3).apuestas);
    // Not the development order: some bet comes before a smaller one.
    bool desordenada = false;
    for (std::size_t b = 1; b < a.Filas() && !desordenada; ++b)
        desordenada = std::lexicographical_compare(a.Fila(b), a.Fila(b) + 5, a.Fila(b - 1), a.Fila(b - 1) + 5);
    EXPECT_TRUE(desordenada);
}

TEST(Generador, ProgresoYDetencion)
{
    // C(12, 5) = 792. Progress is reported only at 0 and at 792, each time with a total of 792.
    const auto o = Opciones(12, {1, 2}, 792);
    Aleatorio g;
    std::vector<int64_t> hechos;
    auto r = GenerarApuestas(o, g, [&](const Progreso& p) {
        hechos.push_back(p.hecho);
        EXPECT_EQ(p.total, 792);
        return true;
    });
    EXPECT_EQ(r.estado, EstadoGenerador::Correcto);
    EXPECT_EQ(hechos, (std::vector<int64_t>{0, 792}));
    // A callback that refuses at once gives Detenido and leaves no bets.
    r = GenerarApuestas(o, g, [](const Progreso&) { return false; });
    EXPECT_EQ(r.estado, EstadoGenerador::Detenido);
    EXPECT_TRUE(r.apuestas.Vacia());
}

TEST(Generador, MarcasAlAzar)
{
    Aleatorio g;
    g.Sembrar(3);
    for (int k : {0, 1, 7, 50}) {
        // Each result is k distinct values in 1..50, in ascending order. Asking for 60 values out
        // of a limit of 12 gives 12 values.
        const auto m = MarcasAlAzar(k, 50, g);
        ASSERT_EQ(m.size(), static_cast<std::size_t>(k));
        EXPECT_TRUE(std::is_sorted(m.begin(), m.end()));
        EXPECT_EQ(std::set<int>(m.begin(), m.end()).size(), m.size());
        for (int v : m) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, 50);
        }
    }
    EXPECT_EQ(MarcasAlAzar(60, 12, g).size(), 12u);
}

TEST(Fraccionador, PorTramos)
{
    struct Caso {
        int64_t apuestas, tramos;
        EstadoFraccion estado;
        std::vector<int64_t> tamanos;
    };
    // The parts differ by at most one bet, with the larger parts first: 10 split into 3 gives 4 3
    // 3, and 11 gives 4 4 3. Any failing status leaves the list of sizes empty.
    const Caso casos[] = {
        {10, 3, EstadoFraccion::Correcto, {4, 3, 3}},
        {11, 3, EstadoFraccion::Correcto, {4, 4, 3}},
        {9, 3, EstadoFraccion::Correcto, {3, 3, 3}},
        {2, 2, EstadoFraccion::Correcto, {1, 1}},
        {7, 7, EstadoFraccion::Correcto, {1, 1, 1, 1, 1, 1, 1}},
        {10, 1, EstadoFraccion::TramosNoMayorQueUno, {}},
        {10, 0, EstadoFraccion::TramosNoMayorQueUno, {}},
        {10, 11, EstadoFraccion::TramosMayorQueApuestas, {}},
        {0, 2, EstadoFraccion::SinApuestas, {}},
    };
    for (const auto& c : casos) {
        const auto f = FraccionarPorTramos(c.apuestas, c.tramos);
        EXPECT_EQ(f.estado, c.estado) << c.apuestas << " / " << c.tramos;
        EXPECT_EQ(f.tamanos, c.tamanos) << c.apuestas << " / " << c.tramos;
    }
    // A big file: every bet in exactly one part.
    const auto f = FraccionarPorTramos(2118760, 9999);
    int64_t suma = 0;
    for (int64_t t : f.tamanos) suma += t;
    EXPECT_EQ(suma, 2118760);
    EXPECT_EQ(f.tamanos.front() - f.tamanos.back(), 1);
}

TEST(Fraccionador, PorTamanos)
{
    struct Caso {
        int64_t apuestas;
        std::vector<int64_t> lista;
        EstadoFraccion estado;
    };
    // A valid list is returned exactly as given, even when its sum is below the bet count. A sum
    // above the count, an empty list, a zero size or zero bets each give their own status, with an
    // empty list of sizes.
    const Caso casos[] = {
        {60, {10, 20, 30}, EstadoFraccion::Correcto},
        {61, {10, 20, 30}, EstadoFraccion::Correcto},   // the last bet is left out
        {59, {10, 20, 30}, EstadoFraccion::SumaMayorQueApuestas},
        {59, {}, EstadoFraccion::ListaVacia},
        {59, {10, 0, 5}, EstadoFraccion::TamanoNulo},
        {0, {1}, EstadoFraccion::SinApuestas},
    };
    for (const auto& c : casos) {
        const auto f = FraccionarPorTamanos(c.apuestas, c.lista);
        EXPECT_EQ(f.estado, c.estado) << c.apuestas;
        if (c.estado == EstadoFraccion::Correcto) {
            EXPECT_EQ(f.tamanos, c.lista);
        } else {
            EXPECT_TRUE(f.tamanos.empty());
        }
    }
}

}  // namespace
