// The constructions of large covers, each checked by comparing every set of
// five numbers with every bet (bit masks), for several sizes and splits; with
// filters, the repaired covers checked against the conditioned bets.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "motor/GeneradorRapido.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/construcciones.h"
#include "motor/reduccion/disenos.h"
#include "motor/reduccion/profundo.h"
#include "motor/reduccion/reduccion.h"
#include "ayudas_reduccion.h"

namespace {

using ayudas::Condicionado;
using ayudas::CubiertasPor;
using oraculo::Apuesta;

// Sets of five of 1..n sharing fewer than `minimo` numbers with every bet;
// also checks each bet is five ascending distinct indices 1..n, none repeated.
int64_t FueraDeAlcance(int n, int minimo, const MatrizBytes& apuestas)
{
    std::vector<uint64_t> mascaras;
    for (std::size_t r = 0; r < apuestas.Filas(); ++r) {
        uint64_t x = 0;
        for (int i = 0; i < 5; ++i) {
            const int v = apuestas(r, i);
            EXPECT_TRUE(v >= 1 && v <= n && (i == 0 || v > apuestas(r, i - 1))) << "bet " << r;
            x |= uint64_t{1} << v;
        }
        mascaras.push_back(x);
    }
    EXPECT_EQ(std::set<uint64_t>(mascaras.begin(), mascaras.end()).size(), mascaras.size()) << "a bet is repeated";
    int64_t fuera = 0;
    ayudas::CadaQuinteto(n, [&](uint64_t x) {
        fuera += std::none_of(mascaras.begin(), mascaras.end(), [&](uint64_t b) { return __builtin_popcountll(x & b) >= minimo; });
    });
    return fuera;
}

TEST(Construcciones, CotaSchonheim)
{
    EXPECT_EQ(CotaSchonheim(7, 3, 2), 7);
    EXPECT_EQ(CotaSchonheim(12, 3, 2), 24);
    EXPECT_EQ(CotaSchonheim(20, 5, 3), 116);
    EXPECT_EQ(CotaSchonheim(25, 5, 4), 2550);
    EXPECT_EQ(CotaSchonheim(50, 5, 2), 130);
}

TEST(Construcciones, TernasCubrenCadaPar)
{
    for (int v = 3; v <= 26; ++v) {
        const std::vector<Terna> t = TernasParaPares(v);
        std::set<std::pair<int, int>> pares;
        for (const Terna& x : t) {
            ASSERT_TRUE(x[0] < x[1] && x[1] < x[2] && x[2] < v) << v;
            pares.insert({x[0], x[1]});
            pares.insert({x[0], x[2]});
            pares.insert({x[1], x[2]});
        }
        EXPECT_EQ(static_cast<int>(pares.size()), v * (v - 1) / 2) << v << " points";
        // The bound for odd v (Steiner systems, and one block of five in
        // triples for v = 5 mod 6), near it for even v.
        const int64_t cota = CotaSchonheim(v, 3, 2);
        if (v % 2 == 1) {
            EXPECT_EQ(static_cast<int64_t>(t.size()), cota) << v << " points";
        } else {
            EXPECT_LE(static_cast<int64_t>(t.size()), cota + v / 3) << v << " points";
        }
    }
}

TEST(Construcciones, PartesValidasEnCadaDivision)
{
    struct Caso {
        int t;
        std::vector<int> partes;
    };
    const Caso casos[] = {
        {3, {5, 5}}, {3, {9, 11}}, {3, {6, 10}}, {3, {8, 9}},
        {2, {5, 7}}, {2, {5, 6, 7}}, {2, {5, 5, 5, 5}}, {2, {5, 6, 6, 7}},
    };
    for (const Caso& c : casos) {
        Disenos d(c.t, false, {});
        const MatrizBytes apuestas = CoberturaPorPartes(c.partes, d);
        int n = 0;
        for (int s : c.partes) n += s;
        ASSERT_FALSE(apuestas.Vacia());
        EXPECT_EQ(FueraDeAlcance(n, c.t, apuestas), 0) << "t " << c.t << ", " << c.partes.size() << " parts, " << n;
    }
    // The best split of 20 numbers for three hits: unequal parts, 32 bets.
    Disenos d3(3, false, {});
    const std::vector<int> partes = MejoresPartes(20, 3, d3);
    EXPECT_EQ(partes, (std::vector<int>{9, 11}));
    EXPECT_EQ(CoberturaPorPartes(partes, d3).Filas(), 32u);
    Disenos d2(2, false, {});
    const std::vector<int> cuatro = MejoresPartes(20, 2, d2);
    EXPECT_EQ(cuatro.size(), 4u);
    EXPECT_EQ(CoberturaPorPartes(cuatro, d2).Filas(), 4u);
    EXPECT_TRUE(MejoresPartes(9, 3, d3).empty());
}

TEST(Construcciones, ParidadValidaConCualquierMatriz)
{
    // Valid whatever A is: all zero (one class), random, and the chosen one.
    Disenos d(4, false, {});
    struct Caso {
        int n, p;
    };
    for (const Caso c : {Caso{10, 5}, Caso{12, 7}, Caso{14, 6}, Caso{17, 9}, Caso{18, 12}}) {
        const int q = c.n - c.p;
        GeneradorRapido g(static_cast<uint64_t>(c.n * 100 + c.p));
        std::vector<uint64_t> azar(static_cast<std::size_t>(q));
        for (auto& x : azar) x = g.Siguiente() & ((uint64_t{1} << c.p) - 1);
        const std::vector<uint64_t> elegida = MatrizParidad(c.p, q, 7);
        ASSERT_EQ(elegida.size(), static_cast<std::size_t>(q));
        std::vector<std::size_t> tamanos;
        for (const auto& a : {std::vector<uint64_t>(static_cast<std::size_t>(q), 0), azar, elegida}) {
            const MatrizBytes apuestas = CoberturaPorParidad(c.n, c.p, a, d);
            ASSERT_FALSE(apuestas.Vacia());
            EXPECT_EQ(FueraDeAlcance(c.n, 4, apuestas), 0) << c.n << " numbers, X of " << c.p;
            tamanos.push_back(apuestas.Filas());
        }
        EXPECT_LE(tamanos[2], tamanos[1]) << "the chosen matrix makes more bets than a random one";
    }
    // Where a symmetric design puts every pair of columns at the cheapest
    // distance (half of X, give or take one), the matrix is that design:
    // 25 columns of 25 bits 12 apart, and any 24 of them.
    struct Equidistante {
        int p, q, distancia;
    };
    for (const Equidistante e : {Equidistante{25, 25, 12}, Equidistante{25, 24, 12}}) {
        const std::vector<uint64_t> a = MatrizParidad(e.p, e.q, 1);
        ASSERT_EQ(a.size(), static_cast<std::size_t>(e.q));
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i] >> e.p, 0u) << "X has " << e.p << " numbers";
            for (std::size_t j = i + 1; j < a.size(); ++j)
                EXPECT_EQ(__builtin_popcountll(a[i] ^ a[j]), e.distancia) << "p " << e.p << ", columns " << i << " and " << j;
        }
    }
    // 20 numbers: the best split beats one Optimus cycle (481 bets).
    MatrizBytes mejor(5);
    const int p = MejorParidad(20, d, mejor);
    EXPECT_GE(p, 5);
    EXPECT_LT(mejor.Filas(), 481u);
    EXPECT_EQ(FueraDeAlcance(20, 4, mejor), 0);
}

TEST(Construcciones, ReparadasConFiltros)
{
    // Bets a filter removed are replaced; every conditioned bet is reached,
    // counted by direct comparison, and nothing else is chosen.
    struct Caso {
        int n, quitar, tipo;
    };
    for (const Caso c : {Caso{14, 20, 1}, Caso{16, 40, 1}, Caso{16, 25, 2}, Caso{20, 50, 2}, Caso{20, 30, 3}}) {
        EstadoTrabajo e = Condicionado(c.n, c.quitar);
        PrepararReduccion(e, c.tipo, 2);
        MatrizBytes apuestas(5);
        if (c.tipo == 1) {
            Disenos d(4, false, {});
            MejorParidad(c.n, d, apuestas);
        } else {
            Disenos d(c.tipo == 2 ? 3 : 2, false, {});
            apuestas = CoberturaPorPartes(MejoresPartes(c.n, c.tipo == 2 ? 3 : 2, d), d);
        }
        ASSERT_FALSE(apuestas.Vacia());
        const std::vector<int32_t> columnas = ColumnasReparadas(e, c.tipo, apuestas);
        std::vector<Apuesta> valores;
        for (int32_t col : columnas) {
            Apuesta a;
            for (int i = 0; i < 5; ++i) a[static_cast<std::size_t>(i)] = e.NumerosMarcados[e.MatrizApuestas(static_cast<std::size_t>(col), i) - 1u];
            valores.push_back(a);
        }
        EXPECT_EQ(CubiertasPor(e, c.tipo, valores), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()))
            << c.n << " numbers, " << c.quitar << " % removed, type " << c.tipo;
        LiberarReduccion(e);
    }
}

}  // namespace
