// The covering designs shipped with the program, each read again here from
// the built-in text on its own and checked from scratch; the reader's
// refusals; and the deep method's first covers of large systems, assembled
// from them, checked against every set of five numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/disenos.h"
#include "motor/reduccion/reduccion.h"
#include "motor/reduccion/tablaDisenos.h"

#include "ayudas_reduccion.h"

namespace {

int64_t Binomial(int n, int k)
{
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// Colex rank of a k-set given as a bit mask.
int64_t Rango(uint64_t mascara)
{
    int64_t r = 0;
    int i = 1;
    while (mascara != 0) {
        const int x = __builtin_ctzll(mascara);
        r += Binomial(x, i++);
        mascara &= mascara - 1;
    }
    return r;
}

// Calls f(mask) for every k-subset of the bits of `conjunto`.
template <class F>
void Subconjuntos(uint64_t conjunto, int k, F&& f)
{
    int bits[50], n = 0;
    for (uint64_t m = conjunto; m != 0; m &= m - 1) bits[n++] = __builtin_ctzll(m);
    int idx[5];
    for (int i = 0; i < k; ++i) idx[i] = i;
    while (true) {
        uint64_t x = 0;
        for (int i = 0; i < k; ++i) x |= uint64_t{1} << bits[idx[i]];
        f(x);
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// t-subsets of 0..v-1 in no block (blocks as bit masks).
int64_t SinCubrir(int v, int t, const std::vector<uint64_t>& bloques)
{
    std::vector<uint8_t> visto(static_cast<std::size_t>(Binomial(v, t)), 0);
    for (uint64_t b : bloques) Subconjuntos(b, t, [&](uint64_t x) { visto[static_cast<std::size_t>(Rango(x))] = 1; });
    return std::count(visto.begin(), visto.end(), 0);
}

TEST(TablaDisenos, CadaDisenoGuardadoCubreSusSubconjuntos)
{
    // The built-in text, line by line, decoded here without the engine's reader.
    std::istringstream texto{std::string(TextoTablaDisenos())};
    std::string linea;
    int disenos = 0;
    // Designs the constructions of the large covers rest on, at the best
    // published sizes: the Steiner systems S(3,5,17), S(3,5,26) and
    // S(4,5,23), the triple cover of 23 points that makes 40 numbers
    // "3 (n-2)" 68 + 187 bets, S(4,5,11).
    struct Conocido {
        int t, v, tamano;
        bool hallado;
    };
    Conocido conocidos[] = {{3, 17, 68, false}, {3, 26, 260, false}, {4, 23, 1771, false}, {3, 23, 187, false}, {4, 11, 66, false}};
    while (std::getline(texto, linea)) {
        if (linea.empty()) continue;
        int t = 0, v = 0, tamano = 0, leidos = 0;
        ASSERT_EQ(std::sscanf(linea.c_str(), "%d %d %d:%n", &t, &v, &tamano, &leidos), 3) << linea.substr(0, 40);
        const std::string bloques = linea.substr(static_cast<std::size_t>(leidos));
        SCOPED_TRACE("t " + std::to_string(t) + ", v " + std::to_string(v));
        ASSERT_EQ(bloques.size(), static_cast<std::size_t>(tamano) * 5) << "the size in the table is not the number of blocks";
        std::vector<uint64_t> mascaras;
        for (std::size_t b = 0; b < static_cast<std::size_t>(tamano); ++b) {
            uint64_t m = 0;
            for (std::size_t i = 0; i < 5; ++i) {
                const char* c = std::strchr(kCifrasDisenos, bloques[5 * b + i]);
                ASSERT_TRUE(c != nullptr);
                const int x = static_cast<int>(c - kCifrasDisenos);
                ASSERT_LT(x, v);
                m |= uint64_t{1} << x;
            }
            ASSERT_EQ(__builtin_popcountll(m), 5) << "block " << b << " repeats a point";
            mascaras.push_back(m);
        }
        EXPECT_EQ(SinCubrir(v, t, mascaras), 0);
        // What the engine hands out is this design.
        const MatrizBytes* guardado = DisenoGuardado(t, v);
        ASSERT_NE(guardado, nullptr);
        ASSERT_EQ(guardado->Filas(), static_cast<std::size_t>(tamano));
        for (std::size_t b = 0; b < guardado->Filas(); ++b) {
            uint64_t m = 0;
            for (int i = 0; i < 5; ++i) m |= uint64_t{1} << (*guardado)(b, i);
            ASSERT_EQ(m, mascaras[b]);
        }
        // The parts of the constructions come from the table.
        Disenos d(t, false, {});
        EXPECT_EQ(&d.Cobertura(v), guardado);
        for (auto& [tc, vc, tamanoConocido, hallado] : conocidos)
            hallado = hallado || (t == tc && v == vc && tamano <= tamanoConocido);
        ++disenos;
    }
    EXPECT_GE(disenos, 40);
    for (const auto& [t, v, tamano, hallado] : conocidos)
        EXPECT_TRUE(hallado) << "t " << t << ", v " << v << ": no stored design of " << tamano << " blocks or fewer";
    EXPECT_EQ(DisenoGuardado(3, 51), nullptr);
}

TEST(TablaDisenos, LecturaRechazaLoMalFormado)
{
    struct Caso {
        const char* texto;
        bool valida;
    };
    const Caso casos[] = {
        {"3 5 1:01234\n", true},
        {"\n3 5 1:01234\r\n\n2 6 2:0123401235\n", true},
        {"1 5 1:01234\n", false},          // t out of range
        {"3 4 1:01234\n", false},          // v out of range
        {"3 51 1:01234\n", false},
        {"3 5 2:01234\n", false},          // fewer blocks than the size
        {"3 5 1:012345\n", false},         // a stray character
        {"3 5 0:\n", false},               // no block
        {"3 5 7:", false},                 // more blocks than C(5, 5)
        {"3 6 1:01236\n", false},          // a point outside 0..v-1
        {"3 6 1:01243\n", false},          // not ascending
        {"3 6 1:0123*\n", false},          // not a point
        {"3 5 1:01234\n3 5 1:01234\n", false},   // the same design twice
        {"3 5 1 01234\n", false},          // no colon
        {"3 5 1234567:01234\n", false},    // a size of too many digits
    };
    for (const Caso& c : casos) {
        TablaDisenos tabla;
        std::string error;
        EXPECT_EQ(LeerTablaDisenos(c.texto, tabla, error), c.valida) << c.texto;
        if (!c.valida) {
            EXPECT_TRUE(tabla.empty()) << c.texto;
            EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
        }
    }
    TablaDisenos tabla;
    std::string error;
    ASSERT_TRUE(LeerTablaDisenos("2 6 2:0123401235\n", tabla, error));
    ASSERT_EQ(tabla.count({2, 6}), 1u);
    EXPECT_EQ(tabla.at({2, 6}).Filas(), 2u);
    EXPECT_EQ(tabla.at({2, 6})(1, 4), 5);
}

// --- The deep method's first cover of large systems --------------------------

struct Primera {
    int32_t cuenta = 0;
    std::vector<uint64_t> apuestas;   // numbers as bit masks
};

// The first cover the deep method publishes for the numbers 1..n, no filter;
// the search is stopped right after it.
Primera PrimeraCobertura(int n, int tipo)
{
    EstadoTrabajo e;
    std::vector<uint8_t> numeros;
    for (int v = 1; v <= n; ++v) numeros.push_back(static_cast<uint8_t>(v));
    CargarNumerosMarcados(e, numeros);
    DesarrollarCombinacion(5, n, e.ApuestasCondicionadas);
    e.SinEliminadas = true;
    OpcionesReduccion o;
    o.tipo = tipo;
    o.metodo = 2;
    o.hilos = 1;
    PrepararReduccion(e, tipo, 2);
    Primera p;
    EventosReduccion ev;
    ev.publicado = [&](int32_t cuenta, int32_t, const MatrizBytes& m) {
        if (p.cuenta != 0) return;
        p.cuenta = cuenta;
        for (std::size_t r = 0; r < m.Filas(); ++r) {
            uint64_t x = 0;
            for (int i = 0; i < 5; ++i) x |= uint64_t{1} << m(r, i);
            p.apuestas.push_back(x);
        }
    };
    ev.progreso = [&](const Progreso&) { return p.cuenta == 0; };
    ev.cicloTerminado = [&](int32_t) { return p.cuenta == 0; };
    Aleatorio a;
    Reducir(e, o, ev, a);
    LiberarReduccion(e);
    return p;
}

// Sets of five of 1..n holding no m numbers of one bet: every m-subset held
// by a bet is marked, then each set of five looks for one of its own.
int64_t FueraDeAlcance(int n, int m, const std::vector<uint64_t>& apuestas)
{
    std::vector<uint8_t> dentro(static_cast<std::size_t>(Binomial(n + 1, m)), 0);
    for (uint64_t b : apuestas) Subconjuntos(b, m, [&](uint64_t x) { dentro[static_cast<std::size_t>(Rango(x))] = 1; });
    int64_t fuera = 0;
    ayudas::CadaQuinteto(n, [&](uint64_t x) {
        bool alcanzada = false;
        Subconjuntos(x, m, [&](uint64_t y) { alcanzada = alcanzada || dentro[static_cast<std::size_t>(Rango(y))] != 0; });
        fuera += !alcanzada;
    });
    return fuera;
}

TEST(TablaDisenos, PrimeraCoberturaDeLosSistemasGrandes)
{
    // Bets at most: what the stored parts give with the best split (the
    // table shipped now), all at hand, so the first cover comes at once.
    struct Caso {
        int n, tipo;
        int32_t maximo;
    };
    const Caso casos[] = {
        {20, 2, 32}, {30, 2, 102}, {40, 2, 255}, {50, 2, 497},
        {20, 3, 4}, {30, 3, 14}, {50, 3, 37},
        {25, 1, 1137}, {50, 1, 20610},
    };
    for (const Caso& c : casos) {
        const Primera p = PrimeraCobertura(c.n, c.tipo);
        const int m = c.tipo == 3 ? 2 : 5 - c.tipo;
        EXPECT_GT(p.cuenta, 0) << c.n << " numbers, type " << c.tipo;
        EXPECT_EQ(static_cast<std::size_t>(p.cuenta), p.apuestas.size());
        EXPECT_LE(p.cuenta, c.maximo) << c.n << " numbers, type " << c.tipo;
        for (uint64_t b : p.apuestas) ASSERT_EQ(__builtin_popcountll(b), 5);
        EXPECT_EQ(FueraDeAlcance(c.n, m, p.apuestas), 0) << c.n << " numbers, type " << c.tipo;
    }
}

}  // namespace
