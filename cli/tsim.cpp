// torvesa tsim: the T-if-M reducer without a window.

#include <chrono>
#include <cstdio>

#include "Subcomandos.h"
#include "motor/utilidades/tsim.h"
#include "nucleo/Mensaje.h"

namespace {

const char* const kPie = R"AYUDA(
The search takes every 5-number bet of the marked numbers in a shuffled order
and keeps a bet when it holds T of some M marked numbers that no bet kept
before holds; a cycle ends at its cover or as soon as it is no smaller than the
best one. Without --ciclos or --segundos the first cover ends the search; with
them the search goes on in cycles until the limit (or Ctrl+C) and keeps the
smallest cover found. T = M = 5 never gives a cover smaller than every bet, so
it needs a limit.

--metodo 2 (deep): after the first cover, a local search for smaller covers
with the same guarantee that goes on until --ciclos, --segundos or Ctrl+C ends
it; without either it runs for 10 seconds (said on standard error). Methods 0
and 1 are the shuffled cycles above.

Standard output (or FILE): the best cover, one bet per line with the stars 1
and 2, "01 02 03 04 05 01 02". Standard error: mejor= (its bets, 0 when none)
and ciclos= (the cycles that reached their end).

Exit status: 0 done; 1 refused (T greater than M, fewer than 5 numbers, no
cover found before the limit or Ctrl+C: nothing is written, an output file
stays as it was; a file that cannot be written), with the program's message;
2 a bad argument.)AYUDA";

// Raw option texts, parsed in Ejecutar. metodo defaults to "1"; giving either ciclos or segundos
// turns the cycles on.
struct Tsim {
    std::string numeros;
    std::string t;
    std::string m;
    std::optional<std::string> ciclos;
    std::optional<std::string> segundos;
    bool aleatorio = false;
    std::string metodo = "1";
    std::optional<std::string> salida;
};

int Ejecutar(const Tsim& a, int idioma)
{
    // An empty --salida is refused before anything is parsed or searched.
    if (a.salida && a.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};
    OpcionesTsiM o;
    o.numeros = ListaOpcion("--numeros", a.numeros, 50);
    // T and M lie in 1..5 because every bet holds five numbers.
    o.t = static_cast<int>(EnteroOpcion("--t", a.t, 1, 5));
    o.m = static_cast<int>(EnteroOpcion("--m", a.m, 1, 5));
    const int metodo = static_cast<int>(EnteroOpcion("--metodo", a.metodo, 0, 2));
    std::optional<int64_t> ciclos;
    if (a.ciclos) ciclos = EnteroOpcion("--ciclos", *a.ciclos, 1, INT32_MAX);
    std::optional<double> segundos;
    if (a.segundos) segundos = RealOpcion("--segundos", *a.segundos, 0, kSegundosMaximos, true);
    o.aleatorio = a.aleatorio;
    // Methods 0 and 1 set nothing different here; only 2 turns on the deep search.
    o.ciclosActivos = ciclos.has_value() || segundos.has_value();
    o.profundo = metodo == 2;
    // M below T is refused with message 74, e.g. --t 3 --m 2.
    if (o.m < o.t) {
        Error(Mensaje(74, idioma));
        return kRechazo;
    }
    // Fewer than five marked numbers cannot form a single bet.
    if (o.numeros.size() < 5) {
        Error(Mensaje(9, idioma));
        return kRechazo;
    }
    // An argument error (status 2), not a refusal: the user must add a limit.
    if (o.t == 5 && o.m == 5 && !o.ciclosActivos)
        throw ErrorArgumentos{"5 si 5 never records a cover: give --ciclos or --segundos"};
    if (o.profundo && !o.ciclosActivos) {
        // Set after ciclosActivos was computed, so this default reaches the search only through
        // the callbacks below.
        segundos = 10.0;
        std::fputs("torvesa: the deep search goes on until it is stopped: running for 10 seconds (see --ciclos, "
                   "--segundos)\n", stderr);
    }

    // The clock starts after every check, just before the search; steady_clock does not jump with
    // changes to the wall clock.
    const auto inicio = std::chrono::steady_clock::now();
    // Always false when no seconds limit is set.
    const auto tiempoAgotado = [&] {
        return segundos &&
               std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() >= *segundos;
    };
    EventosReduccion ev;
    // Both callbacks answer whether the search may go on: no once Ctrl+C set gInterrumpido or time
    // ran out; cicloTerminado also once n reaches --ciclos, so --ciclos 3 stops after the third
    // finished cycle.
    ev.progreso = [&](const Progreso&) { return !gInterrumpido.load() && !tiempoAgotado(); };
    ev.cicloTerminado = [&](int32_t n) {
        return !gInterrumpido.load() && !tiempoAgotado() && !(ciclos && n >= *ciclos);
    };
    // A fresh Aleatorio starts from seed 0 (its constructor); the --aleatorio choice reaches the
    // reducer through o.aleatorio.
    Aleatorio generador;
    const ResultadoTsiM r = ReducirTsiM(o, ev, generador);
    // No cover: the counts still go to standard error, nothing is written and an output file keeps
    // its contents.
    if (r.mejor.Filas() == 0) {
        std::fprintf(stderr, "mejor=0\nciclos=%d\n", r.ciclos);
        Error(TextoSinCubierta(idioma));
        return kRechazo;
    }

    // The cover's 5-number rows are widened to the 7-position output with stars fixed at 1 and 2:
    // 3 8 15 20 41 becomes "03 08 15 20 41 01 02".
    MatrizBytes conEstrellas(7);
    conEstrellas.Redimensionar(r.mejor.Filas());
    for (std::size_t b = 0; b < r.mejor.Filas(); ++b) {
        uint8_t* f = conEstrellas.Fila(b);
        for (int q = 0; q < 5; ++q) f[q] = r.mejor(b, q);
        f[5] = 1;
        f[6] = 2;
    }
    if (!EscribirApuestasCli(conEstrellas, conEstrellas.Filas(), 7, a.salida, idioma)) return kRechazo;
    std::fprintf(stderr, "mejor=%zu\nciclos=%d\n", r.mejor.Filas(), r.ciclos);
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    // Shared so CLI11 can fill the options and the returned closure can still read them after
    // Preparar returns.
    auto a = std::make_shared<Tsim>();
    app.description("Searches for a small set of bets that holds T of any M of the marked numbers (\"T si M\").");
    app.add_option("--numeros", a->numeros, "the marked numbers, e.g. 1,2,3,4,5,6,7 (1..50)")->required()->type_name("LIST");
    app.add_option("--t", a->t, "the guarantee T (1..5)")->required()->type_name("T");
    app.add_option("--m", a->m, "the condition M (1..5)")->required()->type_name("M");
    app.add_option("--ciclos", a->ciclos, "cycles on; stop after N cycles")->type_name("N");
    app.add_option("--segundos", a->segundos, "cycles on; stop after S seconds (above 0)")->type_name("S");
    app.add_option("--metodo", a->metodo, "0 or 1: shuffled cycles (default); 2: deep search after the first cover")
        ->type_name("N");
    app.add_flag("--aleatorio", a->aleatorio, "shuffles seeded from the clock (runs do not repeat)");
    app.add_option("--salida", a->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")->type_name("FILE");
    app.footer(kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

const RegistroSubcomando registro("tsim", "the T-if-M covering reducer", &Preparar);

}  // namespace
