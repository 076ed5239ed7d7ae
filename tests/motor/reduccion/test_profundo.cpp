// The deep method: every cover it publishes is checked here on its own terms
// (each bet a conditioned bet, no repeats, what it reaches counted by direct
// comparison of bets), against the cover it started from, for repeatability
// and for the stop.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "motor/reduccion/profundo.h"
#include "motor/reduccion/reduccion.h"
#include "ayudas_reduccion.h"
#include "oraculo_reduccion.h"

namespace {

using oraculo::Apuesta;
using oraculo::Traza;
using ayudas::Condicionado;
using ayudas::CubiertasPor;


struct Ejecucion {
    Traza traza;
    ResultadoReduccion resultado;
};

// A reduction on a copy of `e`, stopped after `limite` cycles (0: none) or
// when `progreso` says so.
Ejecucion Motor(EstadoTrabajo e, const OpcionesReduccion& o, int32_t limite, ProgresoCallback progreso = {})
{
    oraculo::Grabadora g;
    g.limiteCiclos = limite;
    EventosReduccion ev = g.Eventos();
    if (progreso) ev.progreso = progreso;
    PrepararReduccion(e, o.tipo, o.metodo);
    Aleatorio a;
    Ejecucion x;
    x.resultado = Reducir(e, o, ev, a);
    x.traza = g.traza;
    x.traza.ciclosTerminados = x.resultado.ciclos;
    for (std::size_t r = 0; r < e.ApuestasReducidas.Filas(); ++r) {
        Apuesta b;
        std::copy_n(e.ApuestasReducidas.Fila(r), 5, b.begin());
        x.traza.final.push_back(b);
    }
    EXPECT_EQ(x.resultado.reducidas, e.NumApuestasReducidas);
    LiberarReduccion(e);
    return x;
}

OpcionesReduccion Opciones(int tipo, int metodo)
{
    OpcionesReduccion o;
    o.tipo = tipo;
    o.metodo = metodo;
    return o;
}



// --- Every published cover --------------------------------------------------

struct Caso {
    const char* nombre;
    int n;
    int quitar;       // percent of bets a "filter" removes
    int tipo;
    char objetivo;    // 'p' percentage, 'n' number, 'e' exact
    int64_t valor;
    int32_t limite;   // cycles before the stop control
    bool mejora;      // the search must find a smaller cover than the starting one
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nombre;
}

class CadaCobertura : public ::testing::TestWithParam<Caso> {};

TEST_P(CadaCobertura, ValidaYMenorQueLaDePartida)
{
    const Caso& c = GetParam();
    const EstadoTrabajo e = Condicionado(c.n, c.quitar);
    OpcionesReduccion o = Opciones(c.tipo, 2);
    o.hilos = 2;   // the searches of two threads, published through one
    o.modoNumero = c.objetivo != 'p';
    o.exactas = c.objetivo == 'e';
    if (c.objetivo == 'p') o.porcentajeObjetivo = c.valor;
    else o.numApuestasObjetivo = c.valor;
    const Ejecucion x = Motor(e, o, c.limite);

    // Small systems, filtered ones and shares of the bets start from the
    // first cycle of Optimus ("2 (n-3)": of the simple reduction) with cycles
    // on, bet for bet; large ones from a construction, smaller than that cycle.
    OpcionesReduccion primera = o;
    primera.metodo = c.tipo == 3 ? 0 : 1;
    primera.ciclosActivos = true;
    const Ejecucion partida = Motor(e, primera, 1);
    ASSERT_FALSE(partida.traza.publicaciones.empty());
    ASSERT_FALSE(x.traza.publicaciones.empty());
    if (c.n < 20 || c.quitar > 0 || (c.objetivo == 'p' && c.valor < 100)) {
        EXPECT_TRUE(x.traza.publicaciones.front() == partida.traza.publicaciones.front());
    } else {
        EXPECT_LT(x.traza.publicaciones.front().cuenta, partida.traza.publicaciones.front().cuenta);
        EXPECT_EQ(x.traza.publicaciones.front().ciclo, 1);
    }

    const auto m = static_cast<int64_t>(e.ApuestasCondicionadas.Filas());
    const int64_t necesarias = c.objetivo == 'p' ? (c.valor * m + 99) / 100 : m;
    for (std::size_t i = 0; i < x.traza.publicaciones.size(); ++i) {
        const auto& p = x.traza.publicaciones[i];
        ASSERT_EQ(static_cast<std::size_t>(p.cuenta), p.apuestas.size());
        EXPECT_GE(CubiertasPor(e, c.tipo, p.apuestas), necesarias) << "publication " << i << " of " << p.cuenta;
        if (i > 0) {
            EXPECT_LT(p.cuenta, x.traza.publicaciones[i - 1].cuenta);
            EXPECT_GE(p.ciclo, x.traza.publicaciones[i - 1].ciclo);
        }
    }
    if (c.mejora) {
        EXPECT_GT(x.traza.publicaciones.size(), 1u) << "the search found no smaller cover";
    }
    if (c.objetivo == 'e') {
        EXPECT_TRUE(x.traza.ajuste);
        EXPECT_EQ(static_cast<int64_t>(x.traza.final.size()), c.valor);
        CubiertasPor(e, c.tipo, x.traza.final);   // conditioned, no repeats
        const auto& mejor = x.traza.publicaciones.back().apuestas;
        const std::size_t comunes = std::min(mejor.size(), x.traza.final.size());
        EXPECT_TRUE(std::equal(x.traza.final.begin(), x.traza.final.begin() + static_cast<std::ptrdiff_t>(comunes), mejor.begin()))
            << "the adjustment starts from the best cover";
    } else {
        EXPECT_TRUE(x.traza.final == x.traza.publicaciones.back().apuestas);
    }
    if (c.objetivo == 'n' && x.traza.publicaciones.back().cuenta <= c.valor) {
        EXPECT_FALSE(x.resultado.detenido) << "a met count target ends the search by itself";
    } else {
        EXPECT_TRUE(x.resultado.detenido);
        EXPECT_EQ(x.resultado.ciclos, c.limite);
    }
}

const Caso kCasos[] = {
    {"Cuatro_10", 10, 0, 1, 'p', 100, 60, true},
    {"Cuatro_12", 12, 0, 1, 'p', 100, 60, true},
    {"Cuatro_12Filtro", 12, 35, 1, 'p', 100, 60, true},
    {"Cuatro_11Porcentaje", 11, 0, 1, 'p', 80, 40, true},
    {"Cuatro_11Exactas", 11, 20, 1, 'e', 30, 40, true},
    {"Cuatro_11ExactasCorte", 11, 0, 1, 'e', 8, 40, true},
    {"Cuatro_12Numero", 12, 0, 1, 'n', 38, 400, true},
    {"Tres_12", 12, 0, 2, 'p', 100, 10, false},
    {"Tres_15Filtro", 15, 30, 2, 'p', 100, 30, true},
    {"Tres_14Porcentaje", 14, 10, 2, 'p', 90, 10, false},
    {"Tres_13Exactas", 13, 0, 2, 'e', 12, 30, true},
    {"Dos_12", 12, 0, 3, 'p', 100, 30, true},
    {"Dos_13Filtro", 13, 40, 3, 'p', 100, 10, false},
    {"Dos_14Porcentaje", 14, 0, 3, 'p', 75, 10, false},
    // Small systems where a construction is published when smaller.
    {"Cuatro_16Filtro", 16, 20, 1, 'p', 100, 5, true},
    {"Tres_16Filtro", 16, 25, 2, 'p', 100, 5, true},
    // Large enough to start from a construction: parts of the numbers, parity.
    {"Tres_20Partes", 20, 0, 2, 'p', 100, 5, false},
    {"Tres_20PartesFiltro", 20, 3, 2, 'p', 100, 5, false},
    {"Tres_22PartesFiltroFuerte", 22, 40, 2, 'p', 100, 3, false},
    {"Tres_21PartesPorcentaje", 21, 0, 2, 'p', 95, 5, false},
    {"Dos_20Partes", 20, 0, 3, 'p', 100, 5, false},
    {"Dos_21PartesFiltro", 21, 30, 3, 'p', 100, 5, false},
    {"Tres_20PartesNumero", 20, 0, 2, 'n', 36, 40, false},
    {"Cuatro_20Paridad", 20, 0, 1, 'p', 100, 5, true},
    {"Cuatro_21ParidadFiltro", 21, 25, 1, 'p', 100, 5, true},
    {"Cuatro_20ParidadExactas", 20, 10, 1, 'e', 300, 3, true},
};

INSTANTIATE_TEST_SUITE_P(Profundo, CadaCobertura, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// --- Quality, repeatability, stop -------------------------------------------

TEST(Profundo, MejoraLaCoberturaDeOptimus)
{
    // 12 numbers "4 (n-1)": one Optimus cycle gives 42 bets, 35 are known to suffice.
    const EstadoTrabajo e = Condicionado(12);
    OpcionesReduccion optimus = Opciones(1, 1);
    const Ejecucion a = Motor(e, optimus, 0);
    const Ejecucion b = Motor(e, Opciones(1, 2), 300);
    ASSERT_FALSE(b.traza.publicaciones.empty());
    EXPECT_LE(b.resultado.reducidas, 36);
    EXPECT_LE(b.resultado.reducidas * 100, a.resultado.reducidas * 90);
    EXPECT_EQ(CubiertasPor(e, 1, b.traza.final), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
}

TEST(Profundo, PartesDeLosNumerosEnTresDeCinco)
{
    // 30 numbers "3 (n-2)": one Optimus cycle gives 177 bets; two parts, each
    // with its 3-subsets covered (15 + 15 numbers: 55 + 55 bets are known to
    // suffice), give far fewer, published first.
    const EstadoTrabajo e = Condicionado(30);
    const Ejecucion x = Motor(e, Opciones(2, 2), 2);
    ASSERT_GE(x.traza.publicaciones.size(), 1u);
    const auto& partes = x.traza.publicaciones[0];
    EXPECT_LE(partes.cuenta, 120);
    EXPECT_EQ(CubiertasPor(e, 2, partes.apuestas), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
    // Each bet lies in one part: the first p numbers (as the test lays them
    // out, in ascending order of value) or the others, for one p.
    const std::vector<uint8_t>& valores = e.NumerosMarcados;
    auto lugar = [&](uint8_t v) { return std::find(valores.begin(), valores.end(), v) - valores.begin(); };
    int divisiones = 0;
    for (int p = 5; p <= 25; ++p) {
        divisiones += std::all_of(partes.apuestas.begin(), partes.apuestas.end(), [&](const Apuesta& b) {
            return std::all_of(b.begin(), b.end(), [&](uint8_t v) { return lugar(v) < p; })
                   || std::none_of(b.begin(), b.end(), [&](uint8_t v) { return lugar(v) < p; });
        });
    }
    EXPECT_EQ(divisiones, 1);
}

TEST(Profundo, SinAleatorioSeRepiteConAleatorioVaria)
{
    const EstadoTrabajo e = Condicionado(13, 20);
    OpcionesReduccion o = Opciones(2, 2);
    o.hilos = 1;   // several threads share their covers as they come
    const Ejecucion a = Motor(e, o, 25);
    const Ejecucion b = Motor(e, o, 25);
    EXPECT_TRUE(a.traza == b.traza);

    o.aleatorio = true;
    std::set<std::vector<Apuesta>> finales;
    for (int i = 0; i < 3; ++i) {
        const Ejecucion x = Motor(e, o, 25);
        EXPECT_EQ(CubiertasPor(e, 2, x.traza.final), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
        finales.insert(x.traza.final);
    }
    EXPECT_GT(finales.size(), 1u) << "three runs seeded from the clock gave the same cover";
}

TEST(Profundo, SeDetieneEnSeguida)
{
    // Stop at the first yield of the search (after the starting cover): the
    // stop is read there, and nothing is published after it.
    const EstadoTrabajo e = Condicionado(14);
    bool enBusqueda = false;
    int cedidasEnBusqueda = 0;
    int publicadasTrasDetener = 0;
    oraculo::Grabadora g;
    EventosReduccion ev = g.Eventos();
    auto publicar = ev.publicado;
    ev.publicado = [&](int32_t c, int32_t ciclo, const MatrizBytes& m) {
        if (cedidasEnBusqueda > 0) ++publicadasTrasDetener;
        enBusqueda = true;
        publicar(c, ciclo, m);
    };
    ev.progreso = [&](const Progreso&) {
        if (enBusqueda) ++cedidasEnBusqueda;
        return !enBusqueda;
    };
    EstadoTrabajo copia = e;
    PrepararReduccion(copia, 2, 2);
    Aleatorio a;
    const ResultadoReduccion r = Reducir(copia, Opciones(2, 2), ev, a);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(cedidasEnBusqueda, 1) << "the stop is read at the first yield";
    EXPECT_EQ(publicadasTrasDetener, 0);
    ASSERT_FALSE(g.traza.publicaciones.empty());
    EXPECT_EQ(r.reducidas, g.traza.publicaciones.back().cuenta);
    EXPECT_LE(r.ciclos, 2);
    LiberarReduccion(copia);

    // Stopped while the starting cover is built: nothing published, 0 bets.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        OpcionesReduccion o = Opciones(tipo, 2);
        o.modoNumero = o.exactas = true;
        o.numApuestasObjetivo = 5;
        const Ejecucion x = Motor(Condicionado(12, 30), o, 0, [](const Progreso&) { return false; });
        EXPECT_TRUE(x.traza.publicaciones.empty()) << tipo;
        EXPECT_EQ(x.resultado.reducidas, 0);
        EXPECT_EQ(x.resultado.ciclos, 0);
        EXPECT_TRUE(x.resultado.detenido);
        EXPECT_FALSE(x.traza.ajuste);
    }
}

TEST(Profundo, UnaApuestaTerminaSinBuscar)
{
    // Six numbers: the first cover has one bet, which ends the reduction.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        const Ejecucion x = Motor(Condicionado(6), Opciones(tipo, 2), 0);
        EXPECT_EQ(x.resultado.reducidas, 1) << tipo;
        EXPECT_EQ(x.resultado.ciclos, 1);
        EXPECT_FALSE(x.resultado.detenido);
    }
}

TEST(Profundo, EntradaDelMetodo)
{
    EstadoTrabajo e = Condicionado(8);
    EXPECT_NO_THROW(PrepararReduccion(e, 3, 2));
    LiberarReduccion(e);
    EXPECT_THROW(PrepararReduccion(e, 1, 3), std::invalid_argument);
}

TEST(Profundo, RecuentoIndependienteEnSusDosFormas)
{
    // The debug check counts by comparing bets on small cases and by marking
    // ranks on large ones; both agree with the test's own count.
    for (const auto& [n, tipo, cuantas] : {std::array<int, 3>{11, 1, 9}, {12, 3, 2}, {30, 2, 200}}) {
        EstadoTrabajo e = Condicionado(n, 15);
        PrepararReduccion(e, tipo, 2);
        std::vector<int32_t> columnas;
        std::vector<Apuesta> apuestas;
        for (int i = 0; i < cuantas; ++i) {
            const int32_t c = static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % e.NumApuestasMatriz);
            if (std::find(columnas.begin(), columnas.end(), c) != columnas.end()) continue;
            columnas.push_back(c);
            Apuesta a;
            for (int p = 0; p < 5; ++p) a[p] = e.NumerosMarcados[e.MatrizApuestas(static_cast<std::size_t>(c), p) - 1u];
            apuestas.push_back(a);
        }
        EXPECT_EQ(ContarCubiertasDesdeCero(e, tipo, columnas), CubiertasPor(e, tipo, apuestas)) << n << " " << tipo;
        LiberarReduccion(e);
    }
}

// --- Large covers -------------------------------------------------------------

// Conditioned bets within reach ("4 (n-1)": sharing four numbers) of no bet of
// `apuestas`, each looked up with its own exchanges of one number for another
// marked one; and every chosen bet a conditioned bet, none repeated.
int64_t FueraDeAlcanceCuatro(const EstadoTrabajo& e, const std::vector<Apuesta>& apuestas)
{
    std::set<Apuesta> condicionadas;
    for (std::size_t r = 0; r < e.ApuestasCondicionadas.Filas(); ++r) {
        Apuesta a;
        for (int p = 0; p < 5; ++p) a[p] = e.NumerosMarcados[e.ApuestasCondicionadas(r, p) - 1u];
        condicionadas.insert(a);
    }
    const std::set<Apuesta> elegidas(apuestas.begin(), apuestas.end());
    EXPECT_EQ(elegidas.size(), apuestas.size()) << "a chosen bet is repeated";
    for (const Apuesta& a : elegidas) EXPECT_TRUE(condicionadas.count(a)) << "a chosen bet is not a conditioned bet";
    int64_t fuera = 0;
    for (const Apuesta& x : condicionadas) {
        bool alcanzada = elegidas.count(x) > 0;
        for (int i = 0; i < 5 && !alcanzada; ++i) {
            for (int v = 0; v < e.NumNumerosMarcados && !alcanzada; ++v) {
                const uint8_t t = e.NumerosMarcados[static_cast<std::size_t>(v)];
                if (std::find(x.begin(), x.end(), t) != x.end()) continue;
                Apuesta y = x;
                y[static_cast<std::size_t>(i)] = t;
                std::sort(y.begin(), y.end());
                alcanzada = elegidas.count(y) > 0;
            }
        }
        fuera += !alcanzada;
    }
    return fuera;
}

TEST(Profundo, CoberturasGrandes)
{
    // "4 (n-1)" with starting covers of 600 bets or more: 22 numbers with
    // nothing filtered (the search by steps) and 23 with a filter (the
    // annealing). Each must find smaller valid covers, repeat itself with the
    // fixed seed, and stop by itself when a count target is met.
    struct Caso {
        int n;
        int quitar;
    };
    for (const Caso c : {Caso{22, 0}, Caso{23, 15}}) {
        SCOPED_TRACE(c.n);
        const EstadoTrabajo e = Condicionado(c.n, c.quitar);
        OpcionesReduccion o = Opciones(1, 2);
        o.hilos = 1;   // repeatable on one thread
        const Ejecucion x = Motor(e, o, 60);
        ASSERT_GE(x.traza.publicaciones.size(), 2u);
        ASSERT_GE(x.traza.publicaciones.front().cuenta, 600) << "the starting cover is no longer a large one";
        for (std::size_t i = 0; i < x.traza.publicaciones.size(); ++i) {
            const auto& p = x.traza.publicaciones[i];
            ASSERT_EQ(static_cast<std::size_t>(p.cuenta), p.apuestas.size());
            ASSERT_EQ(FueraDeAlcanceCuatro(e, p.apuestas), 0) << "publication " << i << " of " << p.cuenta;
            if (i > 0) {
                EXPECT_LT(p.cuenta, x.traza.publicaciones[i - 1].cuenta);
            }
        }
        EXPECT_TRUE(x.traza.final == x.traza.publicaciones.back().apuestas);
        EXPECT_TRUE(x.resultado.detenido);
        EXPECT_EQ(x.resultado.ciclos, 60);

        const Ejecucion y = Motor(e, o, 60);
        EXPECT_TRUE(x.traza == y.traza);

        OpcionesReduccion numero = o;
        numero.modoNumero = true;
        numero.numApuestasObjetivo = x.traza.publicaciones.front().cuenta - 3;
        const Ejecucion z = Motor(e, numero, 0);
        EXPECT_FALSE(z.resultado.detenido) << "a met count target ends the search by itself";
        EXPECT_EQ(z.resultado.reducidas, numero.numApuestasObjetivo);
        EXPECT_EQ(FueraDeAlcanceCuatro(e, z.traza.final), 0);
    }
}

// --- Through the calculation ------------------------------------------------

TEST(Profundo, ConFiltrosDesdeElCalculo)
{
    EstadoTrabajo estado;
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    OpcionesCalculo o;
    o.numeros = {3, 9, 14, 22, 27, 31, 38, 41, 45, 50, 6, 17};
    std::sort(o.numeros.begin(), o.numeros.end());
    o.estrellas = {2, 7};
    o.tipoReduccion = 1;
    o.metodo = 2;
    o.activos[4] = true;
    config.ParesActivos[1] = 1;   // one, two or three even numbers
    config.ParesActivos[2] = 1;
    config.ParesActivos[3] = 1;
    EventosCalculo eventos;
    std::vector<int32_t> cuentas;
    eventos.reduccion.publicado = [&](int32_t c, int32_t, const MatrizBytes&) { cuentas.push_back(c); };
    eventos.reduccion.cicloTerminado = [](int32_t c) { return c < 80; };
    Aleatorio aleatorio;
    const InformeCalculo i = CalcularCombinacion(estado, config, o, eventos, aleatorio);
    ASSERT_EQ(i.resultado, ResultadoCalculo::Correcto);
    EXPECT_FALSE(estado.SinEliminadas);
    EXPECT_EQ(i.ciclos, 80);
    EXPECT_TRUE(i.reduccionDetenida);
    ASSERT_GE(cuentas.size(), 2u);
    EXPECT_EQ(i.reducidas, cuentas.back());
    EXPECT_TRUE(estado.Cobertura.empty() && estado.EsCondicionada.empty() && estado.MatrizApuestas.Vacia());
    std::vector<Apuesta> numeros;
    for (int32_t r = 0; r < i.reducidas; ++r) {
        Apuesta a;
        std::copy_n(estado.ApuestasReducidas.Fila(static_cast<std::size_t>(r)), 5, a.begin());
        numeros.push_back(a);
        EXPECT_EQ(estado.ApuestasReducidas(static_cast<std::size_t>(r), 5), 2);
        EXPECT_EQ(estado.ApuestasReducidas(static_cast<std::size_t>(r), 6), 7);
    }
    EXPECT_EQ(CubiertasPor(estado, 1, numeros), i.condicionadas);
}

}  // namespace
