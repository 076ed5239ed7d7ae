/*
 * Checks the reduction engine in four ways: parameterized cases run the engine and the literal
 * oracle on the same conditioned bets and compare their traces; large Optimus runs are folded into
 * a hash held against a fixed value; single tests pin the behaviours that decide the result
 * (stops, count and percentage targets, exact count); and the path through CalcularCombinacion is
 * checked end to end. Every engine run goes through Motor. Motor copies the state and calls
 * PrepararReduccion, then Reducir with the recorder's callbacks wrapped to count yields. It then
 * checks the shape of ApuestasReducidas and that the rank-indexed vectors are gone, and calls
 * LiberarReduccion, in that order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/reduccion.h"
#include "motor/reduccion/vecindario.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ayudas_reduccion.h"
#include "oraculo_reduccion.h"

namespace {

using oraculo::Apuesta;
using oraculo::Traza;
using ayudas::Comunes;
using ayudas::Condicionado;
using ayudas::CubiertasPor;


// Only type and method are set; every other field keeps the default of OpcionesReduccion, and each
// test overrides what it needs.
OpcionesReduccion Opciones(int tipo, int metodo)
{
    OpcionesReduccion o;
    o.tipo = tipo;
    o.metodo = metodo;
    return o;
}

// Both vectors are indexed by cycle minus one. They start with one entry for cycle 1 and gain one
// at each cicloTerminado, so the last entry belongs to a cycle that never finished, or stays
// untouched after the final one.
struct Ejecucion {
    Traza traza;
    ResultadoReduccion resultado;
    std::vector<int> cedidasPorCiclo;   // yields of the cycle phase, per cycle
    std::vector<int64_t> primerasCubiertas;   // `hecho` at the first yield of each cycle
};

// The engine on a copy of `e`, stopped after `limite` cycles (0: none).
Ejecucion Motor(EstadoTrabajo e, const OpcionesReduccion& o, int32_t limite = 0, ProgresoCallback progreso = {})
{
    Ejecucion x;
    oraculo::Grabadora g;
    g.limiteCiclos = limite;
    EventosReduccion ev = g.Eventos();
    // The entry for the first cycle is seeded here, because the wrapped cicloTerminado only adds
    // the entry for the cycle that follows.
    x.cedidasPorCiclo.push_back(0);
    x.primerasCubiertas.push_back(-1);
    auto ciclo = ev.cicloTerminado;
    // The new entry is pushed before the recorder decides whether to stop, so the counters of the
    // next cycle exist even when its return value ends the run.
    ev.cicloTerminado = [&](int32_t c) {
        x.cedidasPorCiclo.push_back(0);
        x.primerasCubiertas.push_back(-1);
        return ciclo(c);
    };
    auto grabar = ev.progreso;
    // The recorder's progress callback is called first, so the trace sees every yield even when
    // the caller's callback asks to stop.
    ev.progreso = [&, grabar](const Progreso& p) {
        grabar(p);
        // Only cycle-phase yields with hecho above zero are counted. The first such value is the
        // covered count after the first chosen bet: for 7 numbers, type 1, it is 11.
        if (p.fase == FaseProgreso::Ciclo && p.hecho > 0) {
            ++x.cedidasPorCiclo.back();
            if (x.primerasCubiertas.back() < 0) x.primerasCubiertas.back() = p.hecho;
        }
        // With no callback given, the yield always answers true, so only the recorder's cycle
        // limit can stop the run.
        return progreso ? progreso(p) : true;
    };
    PrepararReduccion(e, o.tipo, o.metodo);
    Aleatorio a;
    x.resultado = Reducir(e, o, ev, a);
    x.traza = g.traza;
    x.traza.ciclosTerminados = x.resultado.ciclos;
    for (std::size_t r = 0; r < e.ApuestasReducidas.Filas(); ++r) {
        Apuesta b;
        std::copy_n(e.ApuestasReducidas.Fila(r), 5, b.begin());
        x.traza.final.push_back(b);
        // Columns 5 and 6 (the star places) must stay zero, because the reduction alone writes
        // only the five numbers of each row.
        EXPECT_EQ(e.ApuestasReducidas(r, 5), 0);
        EXPECT_EQ(e.ApuestasReducidas(r, 6), 0);
    }
    EXPECT_EQ(e.ApuestasReducidas.Ancho(), 7);
    EXPECT_EQ(x.resultado.reducidas, e.NumApuestasReducidas);
    EXPECT_EQ(static_cast<std::size_t>(e.NumApuestasReducidas), e.ApuestasReducidas.Filas());
    // These vectors must already be empty when Reducir returns, before LiberarReduccion is called.
    EXPECT_TRUE(e.Cobertura.empty() && e.CoberturaGuardada.empty() && e.EsCondicionada.empty())
        << "the rank-indexed vectors outlive the reduction";
    // The state was taken by value, so releasing it here leaves the caller's conditioned state
    // intact for the next run or the oracle.
    LiberarReduccion(e);
    return x;
}



// Compares field by field rather than with operator==, so a failure names the publication or
// cycle. The size assertions return from this helper before the loops could index past the shorter
// vector.
void CompararTrazas(const Traza& motor, const Traza& oraculo)
{
    ASSERT_EQ(motor.publicaciones.size(), oraculo.publicaciones.size());
    for (std::size_t i = 0; i < motor.publicaciones.size(); ++i) {
        const auto& a = motor.publicaciones[i];
        const auto& b = oraculo.publicaciones[i];
        EXPECT_EQ(a.cuenta, b.cuenta) << "publication " << i;
        EXPECT_EQ(a.ciclo, b.ciclo) << "publication " << i;
        EXPECT_TRUE(a.apuestas == b.apuestas) << "publication " << i << " differs in its bets";
    }
    EXPECT_EQ(motor.ciclos, oraculo.ciclos);
    ASSERT_EQ(motor.avance.size(), oraculo.avance.size());
    for (std::size_t c = 0; c < motor.avance.size(); ++c)
        EXPECT_EQ(motor.avance[c], oraculo.avance[c]) << "progress of cycle " << c + 1;
    EXPECT_EQ(motor.ciclosTerminados, oraculo.ciclosTerminados);
    EXPECT_EQ(motor.ajuste, oraculo.ajuste);
    EXPECT_TRUE(motor.final == oraculo.final) << "final bets differ";
}

// --- The neighbourhood ------------------------------------------------------

TEST(Vecindario, VisitaCadaConjuntoAlAlcanceUnaVez)
{
    // Four five-number sets: the lowest, a mixed one, the highest of 20, and one reaching both
    // ends; a set whose largest number exceeds n is skipped below.
    const std::array<uint8_t, 5> conjuntos[] = {{1, 2, 3, 4, 5}, {3, 7, 8, 12, 20}, {16, 17, 18, 19, 20}, {1, 9, 10, 11, 20}};
    for (int n : {5, 6, 9, 20}) {
        MatrizBytes todas;
        // todas receives the development of every set of five over n numbers; the expected
        // neighbourhood is found by brute force over these rows.
        DesarrollarCombinacion(5, n, todas);
        for (const auto& s : conjuntos) {
            if (s[4] > n) continue;
            // A neighbourhood of k takes every set sharing at least 5 - k numbers, itself
            // included. For n = 6 and k = 1 that is itself plus 5 x 1 exchanges, 6 sets: all
            // C(6,5).
            for (int k = 1; k <= 3; ++k) {
                std::multiset<int32_t> vistos;
                std::vector<int> cambiosVistos;
                // Recorrer reports a rank and a change count; RecorrerConConjunto also hands over
                // the set, whose rank must equal the one reported.
                vecindario::Recorrer(s.data(), n, k, [&](int32_t r, int c) {
                    vistos.insert(r);
                    cambiosVistos.push_back(c);
                });
                std::vector<int32_t> conConjunto;
                vecindario::RecorrerConConjunto(s.data(), n, k, [&](int32_t r, int, const uint8_t* x) {
                    EXPECT_EQ(IndiceApuesta(x), r);
                    conConjunto.push_back(r);
                });
                std::multiset<int32_t> esperados;
                for (std::size_t f = 0; f < todas.Filas(); ++f) {
                    Apuesta a, b;
                    std::copy_n(todas.Fila(f), 5, a.begin());
                    std::copy_n(s.begin(), 5, b.begin());
                    if (Comunes(a, b) >= 5 - k) esperados.insert(IndiceApuesta(todas.Fila(f)));
                }
                // Multisets are compared, so a set visited twice shows up as a mismatch, not as a
                // hidden duplicate.
                EXPECT_EQ(vistos, esperados) << "n " << n << " k " << k;
                EXPECT_EQ(std::multiset<int32_t>(conConjunto.begin(), conConjunto.end()), esperados);
                // The closed-form size must agree with the number of visits, duplicates included.
                EXPECT_EQ(static_cast<int64_t>(vistos.size()), vecindario::TamanoVecindario(n, k));
                ASSERT_FALSE(cambiosVistos.empty());
                EXPECT_EQ(cambiosVistos.front(), 0);   // the set itself first
                EXPECT_EQ(*vistos.begin() <= IndiceApuesta(s.data()), true);
            }
        }
    }
}

// --- The fast paths against the literal loops -----------------------------

struct Caso {
    const char* nombre;
    int n;
    int quitar;          // percent of bets a "filter" removes
    int tipo;
    int metodo;
    char objetivo;       // 'p' percentage, 'n' number, 'e' exact
    // A percentage when objetivo is 'p', otherwise a bet count.
    int64_t valor;
    // Copied into ciclosActivos.
    bool ciclos;
    int32_t limite;      // cycles before the stop control (0: none)
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nombre;
}

class FrenteAlOraculo : public ::testing::TestWithParam<Caso> {};

TEST_P(FrenteAlOraculo, MismasCoberturasCicloACiclo)
{
    const Caso& c = GetParam();
    const EstadoTrabajo e = Condicionado(c.n, c.quitar);
    OpcionesReduccion o = Opciones(c.tipo, c.metodo);
    o.ciclosActivos = c.ciclos;
    o.modoNumero = c.objetivo != 'p';
    o.exactas = c.objetivo == 'e';
    if (c.objetivo == 'p') o.porcentajeObjetivo = c.valor;
    else o.numApuestasObjetivo = c.valor;

    // Engine and oracle receive the same state, options and cycle limit, so their traces must
    // agree publication for publication.
    const Ejecucion motor = Motor(e, o, c.limite);
    const Traza literal = oraculo::Reducir(e, o, c.limite);
    CompararTrazas(motor.traza, literal);

    // And every result checked on its own.
    const auto m = static_cast<int64_t>(e.ApuestasCondicionadas.Filas());
    ASSERT_FALSE(motor.traza.publicaciones.empty());
    for (std::size_t i = 0; i < motor.traza.publicaciones.size(); ++i) {
        const auto& p = motor.traza.publicaciones[i];
        const int64_t cubiertas = CubiertasPor(e, c.tipo, p.apuestas);
        if (i > 0) {
            EXPECT_LT(p.cuenta, motor.traza.publicaciones[i - 1].cuenta);
        }
        // Integer division truncates, the same rule the engine uses: 127 of 252 gives 12700 / 252
        // = 50, which meets 50.
        if (c.objetivo == 'p') {
            EXPECT_GE(cubiertas * 100 / m, c.valor);
        } else if (c.objetivo == 'e' || c.ciclos || c.tipo == 3) {
            // A number target with cycles either meets the count or covers everything.
            if (!(c.objetivo == 'n' && p.cuenta <= c.valor)) {
                // A publication of an exact target, of a run with cycles, or of type 3 must cover
                // every conditioned bet, unless it already meets a number target.
                EXPECT_EQ(cubiertas, m);
            }
        } else {
            // For types 1 and 2 without cycles, a number target stops at exactly that count, so a
            // publication has that many bets or covers everything.
            EXPECT_TRUE(p.cuenta == c.valor || cubiertas == m);
        }
    }
    if (c.objetivo == 'e') {
        // The exact count holds whether the adjustment cut the cover or filled it up. The call
        // below runs only for the checks CubiertasPor makes inside, and its count is ignored.
        EXPECT_EQ(static_cast<int64_t>(motor.traza.final.size()), c.valor);
        CubiertasPor(e, c.tipo, motor.traza.final);   // conditioned, no repeats
    }
    // A run counts as stopped only when its last finished cycle is the limit itself; a run that
    // ends earlier by its own rule is not checked here.
    if (c.limite > 0 && !motor.traza.ciclos.empty() && motor.traza.ciclos.back() == c.limite) {
        EXPECT_TRUE(motor.resultado.detenido);
    }
}

// The digit in each name is the hits of the type: 4 for type 1, 3 for type 2; "Simple" is type 3.
// "Rapido" is method 0 and "Optimus" is method 1, and the number after the underscore is how many
// numbers are marked.
const Caso kCasos[] = {
    {"Rapido4_6", 6, 0, 1, 0, 'p', 100, false, 0},
    {"Rapido4_7", 7, 0, 1, 0, 'p', 100, false, 0},
    {"Rapido4_9Mitad", 9, 0, 1, 0, 'p', 50, false, 0},
    {"Rapido4_12Numero3", 12, 0, 1, 0, 'n', 3, false, 0},
    {"Rapido4_12Numero10Ciclos", 12, 0, 1, 0, 'n', 10, true, 30},
    {"Rapido4_13FiltroCiclos", 13, 30, 1, 0, 'p', 100, true, 25},
    {"Rapido3_10Ciclos", 10, 0, 2, 0, 'p', 100, true, 20},
    {"Rapido3_12FiltroPorcentaje", 12, 45, 2, 0, 'p', 80, true, 15},
    {"Rapido3_11ExactasCorte", 11, 0, 2, 0, 'e', 2, false, 0},
    {"Rapido4_10ExactasCompletar", 10, 20, 1, 0, 'e', 60, true, 6},
    {"Optimus4_7Ciclos", 7, 0, 1, 1, 'p', 100, true, 40},
    {"Optimus4_10Ciclos", 10, 0, 1, 1, 'p', 100, true, 40},
    {"Optimus4_15UmbralDaLaVuelta", 15, 0, 1, 1, 'p', 100, true, 45},
    {"Optimus4_12Filtro", 12, 35, 1, 1, 'p', 100, true, 30},
    {"Optimus4_11FiltroNumero", 11, 20, 1, 1, 'n', 12, false, 0},
    {"Optimus4_11NumeroCiclos", 11, 0, 1, 1, 'n', 25, true, 40},
    {"Optimus3_10Ciclos", 10, 0, 2, 1, 'p', 100, true, 25},
    {"Optimus3_13FiltroPorcentaje", 13, 40, 2, 1, 'p', 85, true, 12},
    {"Optimus3_12ExactasCompletar", 12, 0, 2, 1, 'e', 30, true, 8},
    {"Optimus4_9ExactasCorte", 9, 10, 1, 1, 'e', 3, false, 0},
    {"Simple_8", 8, 0, 3, 0, 'p', 100, false, 0},
    {"Simple_13Ciclos", 13, 0, 3, 0, 'p', 100, true, 15},
    {"Simple_12FiltroNumero", 12, 40, 3, 0, 'n', 2, false, 0},
    {"Simple_12NumeroCiclos", 12, 0, 3, 0, 'n', 3, true, 40},
    {"Simple_11ExactasSinCiclos", 11, 25, 3, 0, 'e', 20, false, 6},
    {"Simple_14Porcentaje", 14, 0, 3, 1, 'p', 70, true, 10},
};

// The lambda makes each case's nombre the name of its test.
INSTANTIATE_TEST_SUITE_P(Reduccion, FrenteAlOraculo, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// Optimus on systems too large for the literal loops: everything the run
// shows (each publication, cycle ends, progress, final bets) folded into one
// number, fixed when the method's bookkeeping was changed for speed.
uint64_t Huella(const Traza& t)
{
    // FNV-1a over 64 bits: the offset basis, then XOR each byte and multiply by the prime. Each
    // value is fed as 8 bytes, low byte first.
    uint64_t h = 1469598103934665603ull;
    auto mezclar = [&h](int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    // The order is publications (count, cycle, bets), cycle ends, progress and final bets.
    // ciclosTerminados and ajuste are not folded in.
    for (const auto& p : t.publicaciones) {
        mezclar(p.cuenta);
        mezclar(p.ciclo);
        for (const Apuesta& a : p.apuestas)
            for (uint8_t v : a) mezclar(v);
    }
    for (int32_t c : t.ciclos) mezclar(c);
    for (const auto& ciclo : t.avance)
        for (int64_t v : ciclo) mezclar(v);
    for (const Apuesta& a : t.final)
        for (uint8_t v : a) mezclar(v);
    return h;
}

TEST(Reduccion, OptimusGrandeMismasCoberturas)
{
    struct Grande {
        int n, quitar, tipo, limite;
        uint64_t huella;
    };
    // The fixed hashes pin the exact sequence of choices, so any change in order or tie-breaking
    // changes them even when the covers stay valid.
    const Grande casos[] = {
        {24, 0, 2, 3, 14145100498208811357ull},    // no filter: degrees in closed form
        {20, 25, 2, 8, 448546749591479203ull},     // a filter; from cycle 6 on a lowered threshold
        {16, 10, 2, 40, 16478410902870490087ull},  // the threshold wraps
        {19, 15, 1, 8, 310651509085870236ull},
    };
    for (const Grande& c : casos) {
        OpcionesReduccion o = Opciones(c.tipo, 1);
        o.ciclosActivos = true;
        // Cycles are on and the recorder stops each run at its limit, so the hash also covers
        // where the run ended.
        const auto x = Motor(Condicionado(c.n, c.quitar), o, c.limite);
        EXPECT_EQ(Huella(x.traza), c.huella) << c.n << " numbers, type " << c.tipo;
    }
}

// --- Behaviour that decides the result ------------------------------------

TEST(Reduccion, SeisNumerosUnaApuestaEnCadaTipo)
{
    const EstadoTrabajo e = Condicionado(6);
    // Type 3 is run only with method 0, while the other types run both methods. Any two sets of
    // five out of six share four numbers, so one bet suffices.
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int metodo = 0; metodo <= (tipo == 3 ? 0 : 1); ++metodo) {
            const auto x = Motor(e, Opciones(tipo, metodo));
            ASSERT_EQ(x.traza.final.size(), 1u) << tipo << " " << metodo;
            // The first candidate in development order.
            EXPECT_EQ(x.traza.final[0], (Apuesta{1, 8, 15, 22, 29}));
            EXPECT_EQ(x.resultado.ciclos, 1);
        }
}

TEST(Reduccion, SieteNumerosElPrimerCandidatoCubreOnce)
{
    // 7 numbers give C(7,5) = 21 conditioned bets. A bet shares four numbers with 5 x 2 = 10
    // others (drop one of its five, add one of the two it lacks), which makes 11 with itself.
    const EstadoTrabajo e = Condicionado(7);
    for (int metodo : {0, 1}) {
        OpcionesReduccion o = Opciones(1, metodo);
        const auto x = Motor(e, o);
        EXPECT_EQ(x.primerasCubiertas[0], 11) << "method " << metodo;   // itself and the 10 sharing 4
        EXPECT_GT(x.traza.final.size(), 1u);
        EXPECT_LE(x.traza.final.size(), 21u);
        EXPECT_EQ(CubiertasPor(e, 1, x.traza.final), 21);
    }
}

TEST(Reduccion, CicloQueNoMejoraSeAbandonaYCuenta)
{
    // 12 numbers with cycles on and a limit of 30 cycles.
    const EstadoTrabajo e = Condicionado(12);
    OpcionesReduccion o = Opciones(1, 0);
    o.ciclosActivos = true;
    const auto x = Motor(e, o, 30);
    // Cycle ends must arrive as 1, 2, ..., 30 with none skipped.
    ASSERT_EQ(x.traza.ciclos.size(), 30u);
    for (int32_t i = 0; i < 30; ++i) EXPECT_EQ(x.traza.ciclos[static_cast<std::size_t>(i)], i + 1);
    // A cycle without a publication took exactly best - 1 bets and then gave up.
    std::size_t siguiente = 0;
    // mejor follows the best count published so far; a cycle that beats it yields once per bet it
    // chooses.
    int32_t mejor = 0;
    int abandonados = 0;
    for (int32_t ciclo = 1; ciclo <= 30; ++ciclo) {
        const int cedidas = x.cedidasPorCiclo[static_cast<std::size_t>(ciclo - 1)];
        if (siguiente < x.traza.publicaciones.size() && x.traza.publicaciones[siguiente].ciclo == ciclo) {
            mejor = x.traza.publicaciones[siguiente++].cuenta;
            EXPECT_EQ(cedidas, mejor);
        } else {
            EXPECT_EQ(cedidas, mejor - 1) << "cycle " << ciclo;
            ++abandonados;
        }
    }
    EXPECT_GT(abandonados, 0);
    EXPECT_TRUE(x.resultado.detenido);
}

// The progress callback refuses from its first call, so nothing finishes. Method 1 runs on a
// filtered state (30 % removed).
TEST(Reduccion, DetenerAntesDelPrimerResultadoDejaCero)
{
    for (int tipo = 1; tipo <= 3; ++tipo)
        for (int metodo = 0; metodo <= 1; ++metodo) {
            OpcionesReduccion o = Opciones(tipo, metodo);
            o.exactas = true;   // no adjustment either: no cycle finished
            o.modoNumero = true;
            o.numApuestasObjetivo = 5;
            const auto x = Motor(Condicionado(12, metodo == 1 ? 30 : 0), o, 0, [](const Progreso&) { return false; });
            EXPECT_TRUE(x.traza.publicaciones.empty()) << tipo << " " << metodo;
            EXPECT_TRUE(x.traza.final.empty());
            EXPECT_EQ(x.resultado.reducidas, 0);
            EXPECT_EQ(x.resultado.ciclos, 0);
            EXPECT_TRUE(x.resultado.detenido);
            EXPECT_FALSE(x.traza.ajuste);
        }
}

TEST(Reduccion, DetenerConservaLaMejorCobertura)
{
    // Stop in the middle of the third cycle: the best of the first two stays.
    OpcionesReduccion o = Opciones(2, 1);
    o.ciclosActivos = true;
    int ciclos = 0;
    EstadoTrabajo e = Condicionado(11);
    oraculo::Grabadora g;
    EventosReduccion ev = g.Eventos();
    auto grabar = ev.cicloTerminado;
    ev.cicloTerminado = [&](int32_t c) {
        ciclos = c;
        return grabar(c);
    };
    int cedidas = 0;
    // Short-circuit: ++cedidas runs only on cycle-phase yields once two cycles have ended, so the
    // stop falls on the third yield of cycle 3.
    ev.progreso = [&](const Progreso& p) { return !(ciclos == 2 && p.fase == FaseProgreso::Ciclo && ++cedidas == 3); };
    PrepararReduccion(e, 2, 1);
    Aleatorio a;
    const auto r = Reducir(e, o, ev, a);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.ciclos, 2);
    ASSERT_FALSE(g.traza.publicaciones.empty());
    EXPECT_EQ(r.reducidas, g.traza.publicaciones.back().cuenta);
    EXPECT_EQ(e.ApuestasReducidas.Filas(), static_cast<std::size_t>(g.traza.publicaciones.back().cuenta));
    LiberarReduccion(e);
}

TEST(Reduccion, DetenerMientrasSeCuentanLosGrados)
{
    // 20 numbers with a filter: the degrees are counted and yield every 2500 sets.
    OpcionesReduccion o = Opciones(2, 1);
    // The run stops at the first degree-phase yield with hecho of 2500 or more, before any cover
    // exists.
    const auto x = Motor(Condicionado(20, 10), o, 0, [](const Progreso& p) { return p.fase != FaseProgreso::Grados || p.hecho < 2500; });
    EXPECT_TRUE(x.traza.publicaciones.empty());
    EXPECT_EQ(x.resultado.ciclos, 0);
    EXPECT_EQ(x.resultado.reducidas, 0);
}

TEST(Reduccion, ObjetivoNumeroConCiclosTerminaAlCumplirse)
{
    // 30 bets are easily met by the first cycle of 9 numbers: no second cycle.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        OpcionesReduccion o = Opciones(tipo, 0);
        o.ciclosActivos = true;
        o.modoNumero = true;
        o.numApuestasObjetivo = 30;
        // Method 0 with cycles on for each type; the target of 30 bets is above what the first
        // cycle produces for 9 numbers.
        const auto x = Motor(Condicionado(9), o);
        EXPECT_EQ(x.resultado.ciclos, 1) << tipo;
        EXPECT_FALSE(x.resultado.detenido);
        EXPECT_EQ(x.traza.publicaciones.size(), 1u);
    }
}

TEST(Reduccion, ObjetivoNumeroSinCiclosParaEnEseNumero)
{
    const EstadoTrabajo e = Condicionado(12);
    for (int metodo : {0, 1}) {
        OpcionesReduccion o = Opciones(1, metodo);
        o.modoNumero = true;
        // Without cycles, a target of 3 stops the choice at three bets, below a full cover of 12
        // numbers.
        o.numApuestasObjetivo = 3;
        const auto x = Motor(e, o);
        ASSERT_EQ(x.traza.final.size(), 3u);
        EXPECT_LT(CubiertasPor(e, 1, x.traza.final), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
    }
}

TEST(Reduccion, PorcentajeSeAlcanzaTruncado)
{
    const EstadoTrabajo e = Condicionado(10);
    OpcionesReduccion o = Opciones(1, 0);
    // Only the percentage is set, so the choice stops at the first bet that reaches 50 % as
    // truncated.
    o.porcentajeObjetivo = 50;
    const auto x = Motor(e, o);
    const auto m = static_cast<int64_t>(e.ApuestasCondicionadas.Filas());
    const auto todas = x.traza.final;
    EXPECT_GE(CubiertasPor(e, 1, todas) * 100 / m, 50);
    // One bet fewer would not have reached it.
    const std::vector<Apuesta> menos(todas.begin(), todas.end() - 1);
    EXPECT_LT(CubiertasPor(e, 1, menos) * 100 / m, 50);
}

TEST(Reduccion, SinAleatorioSeRepite)
{
    // No random option is set, so two runs from the same state must match in everything they show.
    const EstadoTrabajo e = Condicionado(13, 20);
    for (int metodo : {0, 1}) {
        OpcionesReduccion o = Opciones(1, metodo);
        o.ciclosActivos = true;
        const auto a = Motor(e, o, 12);
        const auto b = Motor(e, o, 12);
        CompararTrazas(a.traza, b.traza);
    }
}

TEST(Reduccion, AleatorioDaCoberturasValidas)
{
    const EstadoTrabajo e = Condicionado(11);
    for (int tipo = 1; tipo <= 3; ++tipo) {
        // Type 2 uses Optimus, the others method 0. Random orders differ between runs, so only the
        // cover's validity is checked.
        OpcionesReduccion o = Opciones(tipo, tipo == 2 ? 1 : 0);
        o.ciclosActivos = true;
        o.aleatorio = true;
        const auto x = Motor(e, o, 8);
        EXPECT_EQ(CubiertasPor(e, tipo, x.traza.final), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
    }
}

// --- Exact count ------------------------------------------------------------

TEST(Reduccion, ExactasCortaGuardandoLasPrimeras)
{
    // A target of 7 lies below the first cover, so the adjustment keeps its first seven bets in
    // order.
    const EstadoTrabajo e = Condicionado(11);
    OpcionesReduccion o = Opciones(1, 0);
    o.modoNumero = true;
    o.exactas = true;
    o.numApuestasObjetivo = 7;
    const auto x = Motor(e, o);
    ASSERT_EQ(x.traza.publicaciones.size(), 1u);
    const auto& cobertura = x.traza.publicaciones[0].apuestas;
    ASSERT_GT(cobertura.size(), 7u);
    EXPECT_EQ(CubiertasPor(e, 1, cobertura), static_cast<int64_t>(e.ApuestasCondicionadas.Filas()));
    EXPECT_TRUE(x.traza.final == std::vector<Apuesta>(cobertura.begin(), cobertura.begin() + 7));
    EXPECT_TRUE(x.traza.ajuste);
}

TEST(Reduccion, ExactasCompletaConTodasLasCondicionadas)
{
    // The target equals every conditioned bet, so the cover is followed by the remaining
    // conditioned bets until all m are chosen.
    const EstadoTrabajo e = Condicionado(9, 30);
    const auto m = static_cast<int64_t>(e.ApuestasCondicionadas.Filas());
    OpcionesReduccion o = Opciones(2, 1);
    o.modoNumero = true;
    o.exactas = true;
    o.numApuestasObjetivo = m;
    const auto x = Motor(e, o);
    ASSERT_EQ(static_cast<int64_t>(x.traza.final.size()), m);
    EXPECT_EQ(CubiertasPor(e, 2, x.traza.final), m);   // each conditioned bet once (no repeats checked inside)
    // The cover comes first, in its order.
    ASSERT_EQ(x.traza.publicaciones.size(), 1u);
    const auto& cobertura = x.traza.publicaciones.back().apuestas;
    EXPECT_TRUE(std::equal(cobertura.begin(), cobertura.end(), x.traza.final.begin()));
}

TEST(Reduccion, ExactasIgualNoCambiaNadaYSeRepite)
{
    // A target equal to the free run's size leaves its bets unchanged; 40 forces filling, which
    // must repeat and stay within 1..50.
    const EstadoTrabajo e = Condicionado(10);
    OpcionesReduccion o = Opciones(1, 0);
    const auto libre = Motor(e, o);
    o.modoNumero = true;
    o.exactas = true;
    o.numApuestasObjetivo = static_cast<int64_t>(libre.traza.final.size());
    EXPECT_TRUE(Motor(e, o).traza.final == libre.traza.final);

    o.numApuestasObjetivo = 40;
    const auto a = Motor(e, o);
    const auto b = Motor(e, o);
    EXPECT_EQ(a.traza.final.size(), 40u);
    EXPECT_TRUE(a.traza.final == b.traza.final);
    for (const auto& x : a.traza.final)
        for (uint8_t v : x) EXPECT_TRUE(v >= 1 && v <= 50);
}

TEST(Reduccion, ExactasConUnaSolaApuestaTambienSeAjusta)
{
    // "2 (n-3)" over 6 numbers: one bet covers everything and ends the reduction
    // in its first cycle; the exact count must still be met.
    OpcionesReduccion o = Opciones(3, 0);
    o.modoNumero = true;
    o.exactas = true;
    o.numApuestasObjetivo = 4;
    const auto x = Motor(Condicionado(6), o);
    EXPECT_EQ(x.resultado.ciclos, 1);
    EXPECT_EQ(x.traza.final.size(), 4u);
}

TEST(Reduccion, ExactasSinCiclosEnDosNMenosTresSigueHastaDetener)
{
    // The exact count asks "2 (n-3)" for every cycle it can make, cycles box or not.
    OpcionesReduccion o = Opciones(3, 0);
    o.modoNumero = true;
    o.exactas = true;
    o.numApuestasObjetivo = 10;
    const auto x = Motor(Condicionado(12), o, 7);
    EXPECT_EQ(x.resultado.ciclos, 7);
    EXPECT_TRUE(x.resultado.detenido);
    EXPECT_EQ(x.traza.final.size(), 10u);
}

// --- Pieces -----------------------------------------------------------------

TEST(Reduccion, BarajarOrden)
{
    // BarajarOrden takes the order, how many leading entries to shuffle, a flag, the cycle and the
    // generator.
    std::vector<int32_t> base(50);
    for (int32_t i = 0; i < 50; ++i) base[static_cast<std::size_t>(i)] = i;
    Aleatorio g;
    auto a = base, b = base;
    BarajarOrden(a, 30, false, 3, g);
    // Reseeding g in between changes nothing: the shuffle seeds itself from the cycle number.
    g.Sembrar(99);
    BarajarOrden(b, 30, false, 3, g);
    EXPECT_EQ(a, b);   // reseeded from the cycle, whatever came before
    EXPECT_TRUE(std::equal(a.begin() + 30, a.end(), base.begin() + 30));   // only the first 30 move
    EXPECT_TRUE(std::is_permutation(a.begin(), a.begin() + 30, base.begin()));
    EXPECT_NE(a, base);
    auto c = base;
    BarajarOrden(c, 30, false, 4, g);
    EXPECT_NE(a, c);
    // A count of 1 or less leaves the order as it was.
    for (int32_t k : {-1, 0, 1}) {
        auto d = base;
        BarajarOrden(d, k, false, 3, g);
        EXPECT_EQ(d, base);
    }
}

TEST(Reduccion, NormalizacionDeLasCajas)
{
    // A missing count or one below 1 becomes 1; a missing percentage or one above 100 becomes 100,
    // and 0 is kept.
    EXPECT_EQ(NormalizarNumeroReduccion(std::nullopt), 1);
    EXPECT_EQ(NormalizarNumeroReduccion(0), 1);
    EXPECT_EQ(NormalizarNumeroReduccion(-3), 1);
    EXPECT_EQ(NormalizarNumeroReduccion(17), 17);
    EXPECT_EQ(NormalizarPorcentajeReduccion(std::nullopt), 100);
    EXPECT_EQ(NormalizarPorcentajeReduccion(101), 100);
    EXPECT_EQ(NormalizarPorcentajeReduccion(100), 100);
    EXPECT_EQ(NormalizarPorcentajeReduccion(0), 0);
    EXPECT_EQ(NormalizarPorcentajeReduccion(35), 35);
}

TEST(Reduccion, EntradaInvalidaSeRechaza)
{
    EstadoTrabajo e = Condicionado(8);
    // Rejected: types outside 1..3, method 3, a repeated conditioned bet, an index 0 not among the
    // marked numbers, no conditioned bets, and Reducir before PrepararReduccion.
    EXPECT_THROW(PrepararReduccion(e, 0, 0), std::invalid_argument);
    EXPECT_THROW(PrepararReduccion(e, 4, 0), std::invalid_argument);
    EXPECT_THROW(PrepararReduccion(e, 1, 3), std::invalid_argument);

    EstadoTrabajo repetida = e;
    repetida.ApuestasCondicionadas.AnadirFila(e.ApuestasCondicionadas.Fila(3));
    EXPECT_THROW(PrepararReduccion(repetida, 1, 0), std::invalid_argument);
    // A rejected preparation frees what it had allocated.
    EXPECT_TRUE(repetida.RangosCondicionadas.empty());   // nothing left allocated

    EstadoTrabajo fuera = e;
    const uint8_t sinMarcar[5] = {0, 2, 3, 4, 5};   // a number of a file that is not marked
    fuera.ApuestasCondicionadas.AnadirFila(sinMarcar);
    EXPECT_THROW(PrepararReduccion(fuera, 2, 1), std::invalid_argument);

    EstadoTrabajo vacio = e;
    vacio.ApuestasCondicionadas = MatrizBytes(5);
    EXPECT_THROW(PrepararReduccion(vacio, 1, 0), std::invalid_argument);

    Aleatorio a;
    EXPECT_THROW(Reducir(e, Opciones(1, 0), {}, a), std::invalid_argument);   // not prepared
}

// --- Through the calculation ------------------------------------------------

class CalculoConReduccion : public ::testing::Test {
protected:
    // Each test sets eventos and config before calling; state, generator and filters persist in
    // the fixture across calls within a test.
    InformeCalculo Calcular(OpcionesCalculo o) { return CalcularCombinacion(estado, config, std::move(o), eventos, aleatorio); }
    EstadoTrabajo estado;
    // The filters start from InicializarFiltros, so each test changes only the settings it needs.
    ConfiguracionFiltros config = [] {
        ConfiguracionFiltros c;
        InicializarFiltros(c);
        return c;
    }();
    EventosCalculo eventos;
    Aleatorio aleatorio;
};

TEST_F(CalculoConReduccion, ReduceDaEstrellasYLibera)
{
    OpcionesCalculo o;
    // 10 numbers and 3 stars with type 2, Optimus, and one filter active: two or three even
    // numbers.
    o.numeros = {3, 9, 14, 22, 27, 31, 38, 41, 45, 50};
    o.estrellas = {2, 7, 11};
    o.tipoReduccion = 2;
    o.metodo = 1;
    o.activos[4] = true;
    config.ParesActivos[2] = 1;   // two or three even numbers
    config.ParesActivos[3] = 1;
    OpcionesReduccion vistas;
    int publicaciones = 0;
    eventos.inicioReduccion = [&](const OpcionesReduccion& r) { vistas = r; };
    eventos.reduccion.publicado = [&](int32_t, int32_t, const MatrizBytes&) { ++publicaciones; };
    const auto i = Calcular(o);
    ASSERT_EQ(i.resultado, ResultadoCalculo::Correcto);
    EXPECT_EQ(vistas.tipo, 2);
    EXPECT_EQ(vistas.porcentajeObjetivo, 100);
    EXPECT_EQ(publicaciones, 1);
    EXPECT_EQ(i.ciclos, 1);
    EXPECT_FALSE(estado.SinEliminadas);
    ASSERT_GT(i.reducidas, 0);
    // Each reduced bet is written once per pair of stars; 3 stars make 3 pairs, and the first row
    // gets stars 2 and 7.
    EXPECT_EQ(estado.ApuestasReducidas.Filas(), static_cast<std::size_t>(i.reducidas) * 3);   // "2 (n)": 3 pairs
    EXPECT_EQ(estado.ApuestasReducidas(0, 5), 2);
    EXPECT_EQ(estado.ApuestasReducidas(0, 6), 7);
    EXPECT_TRUE(estado.Cobertura.empty() && estado.CoberturaGuardada.empty() && estado.EsCondicionada.empty()
                && estado.RangosCondicionadas.empty() && estado.OrdenApuestas.empty() && estado.MatrizApuestas.Vacia());

    // The same conditioned bets through the literal loops give the same bets.
    std::vector<Apuesta> numeros;
    for (int32_t r = 0; r < i.reducidas; ++r) {
        Apuesta a;
        std::copy_n(estado.ApuestasReducidas.Fila(static_cast<std::size_t>(r)), 5, a.begin());
        numeros.push_back(a);
    }
    // The oracle reruns from the conditioned bets the calculation left, with the options
    // inicioReduccion reported.
    const Traza literal = oraculo::Reducir(estado, vistas, 0);
    EXPECT_TRUE(literal.final == numeros);
    EXPECT_EQ(CubiertasPor(estado, 2, numeros), i.condicionadas);
}

TEST_F(CalculoConReduccion, DetenidaAntesDelPrimerResultadoQuedaCero)
{
    // A previous result is planted, so a reduction stopped before its first cover must clear it to
    // zero rows.
    estado.ApuestasReducidas = MatrizBytes(7);
    const uint8_t vieja[7] = {1, 2, 3, 4, 5, 1, 2};
    estado.ApuestasReducidas.AnadirFila(vieja);   // the previous calculation's bets
    estado.NumApuestasReducidas = 1;
    OpcionesCalculo o;
    for (uint8_t n = 1; n <= 12; ++n) o.numeros.push_back(n);
    o.estrellas = {1, 2};
    o.tipoReduccion = 1;
    eventos.reduccion.progreso = [](const Progreso&) { return false; };
    const auto i = Calcular(o);
    EXPECT_EQ(i.resultado, ResultadoCalculo::Correcto);
    EXPECT_TRUE(i.reduccionDetenida);
    EXPECT_EQ(i.reducidas, 0);
    EXPECT_EQ(estado.NumApuestasReducidas, 0);
    EXPECT_EQ(estado.ApuestasReducidas.Filas(), 0u);
}

TEST_F(CalculoConReduccion, OpcionesDeLaVentana)
{
    OpcionesCalculo o;
    o.tipoReduccion = 3;
    // A count of 0 becomes 1 and a percentage of 250 becomes 100; with exactas the percentage is
    // forced to 100.
    o.numApuestas = 0;
    o.porcentaje = 250;
    auto r = OpcionesDeReduccion(o);
    EXPECT_EQ(r.numApuestasObjetivo, 1);
    EXPECT_EQ(r.porcentajeObjetivo, 100);
    o.porcentaje = 40;
    o.exactas = true;
    EXPECT_EQ(OpcionesDeReduccion(o).porcentajeObjetivo, 100);   // an exact count covers everything first
    o.exactas = false;
    EXPECT_EQ(OpcionesDeReduccion(o).porcentajeObjetivo, 40);
}

}  // namespace
