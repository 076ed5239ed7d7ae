/*
 * Turns the calculation's command-line options into OpcionesCalculo and runs the calculation, with
 * Ctrl+C and a time or cycle budget as its stop. AnadirOpcionesCalculo declares the options as
 * plain texts. After parsing, LeerDadas checks each one with the shared number readers, and with
 * --base, PrepararBase loads the base (and a file of bets) and lays only the given options over
 * it. EjecutarCalculoCli calls these in that order and maps the calculation's result to kCorrecto
 * or kRechazo, printing the reason for each refusal.
 */
#include "OpcionesCalculoCli.h"

#include <chrono>
#include <cstdio>
#include <exception>

#include "motor/Aleatorio.h"
#include "motor/combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/CalculoBase.h"
#include "nucleo/ficheros/modXML.h"

const char* const kAyudaOpcionesCalculo = R"AYUDA(
A base (--base) gives the marks, the settings and ticks of its filters and its
reduction options; the options given beside it override the base's. A base
with cycles on and neither --ciclos nor --segundos runs for 10 seconds.
A reduction with cycles, and a "2 (n-3)" reduction with an exact count, run
until their stop: give --ciclos or --segundos, or press Ctrl+C (the best cover
found so far is kept, as with the stop button of the program). The deep method
(--metodo 2) always searches until its stop, cycles or not; with neither
--ciclos nor --segundos it runs for 10 seconds.)AYUDA";

namespace {

bool Dada(const CLI::Option* o)
{
    // True only for an option that was declared and given; a null pointer is an option this
    // command did not declare, such as --fichero without conFichero.
    return o != nullptr && o->count() > 0;
}

CLI::Option* Valor(CLI::App& app, const char* nombre, std::string& destino, const char* descripcion, const char* tipo)
{
    // Each valued option is read into a string and cannot be given twice, so its number is checked
    // later by LeerDadas, which gives its own messages.
    return app.add_option(nombre, destino, descripcion)->multi_option_policy(CLI::MultiOptionPolicy::Throw)->type_name(tipo);
}

// The options given, read from their texts (without a base: everything).
void LeerDadas(ArgumentosCalculo& a)
{
    OpcionesCalculo& c = a.calculo;
    // Each comma-separated item must be a whole number within 1..50 for numbers or 1..12 for
    // stars, and no item may repeat.
    if (Dada(a.optNumeros)) c.numeros = ListaOpcion("--numeros", a.numeros, 50);
    if (Dada(a.optEstrellas)) c.estrellas = ListaOpcion("--estrellas", a.estrellas, 12);
    if (Dada(a.optTipo)) c.tipoReduccion = static_cast<int>(EnteroOpcion("--tipo", a.tipo, 0, 3));
    if (Dada(a.optMetodo)) c.metodo = static_cast<int>(EnteroOpcion("--metodo", a.metodo, 0, 2));
    if (Dada(a.optApuestas)) {
        // A count of bets switches the target to number mode; its upper bound is
        // kTotalCombinaciones.
        c.numApuestas = EnteroOpcion("--apuestas", a.apuestas, 1, kTotalCombinaciones);
        c.modoNumero = true;
    }
    if (Dada(a.optPorcentaje)) c.porcentaje = EnteroOpcion("--porcentaje", a.porcentaje, 1, 100);
    if (Dada(a.optExactas)) c.exactas = true;
    if (Dada(a.optCiclos)) {
        a.ciclos = EnteroOpcion("--ciclos", a.ciclosTexto, 1, INT32_MAX);
        c.ciclosActivos = true;
    }
    if (Dada(a.optSegundos)) {
        // Either stop turns cycles on; the final true excludes the minimum, so the seconds must be
        // above zero and --segundos 0 is refused.
        a.segundos = RealOpcion("--segundos", a.segundosTexto, 0, kSegundosMaximos, true);
        c.ciclosActivos = true;
    }
    if (Dada(a.optAleatorio)) c.aleatorio = true;
    if (Dada(a.optHilos)) c.hilos = static_cast<int>(EnteroOpcion("--hilos", a.hilos, 1, 256));
    if (Dada(a.optTratamiento))
        c.tratamientoEstrellas = static_cast<int>(EnteroOpcion("--tratamiento-estrellas", a.tratamiento, 0, 3));
    if (Dada(a.optBase)) {
        if (a.base->empty()) throw ErrorArgumentos{"--base needs a file name"};
    }
    // These checks run before the early return for a base, so a bad --base or --fichero
    // combination is refused whatever the base holds.
    if (Dada(a.optFichero) && a.fichero->empty()) throw ErrorArgumentos{"--fichero needs a file name"};
    if (Dada(a.optApuestas) && Dada(a.optPorcentaje)) throw ErrorArgumentos{"--apuestas and --porcentaje exclude each other"};
    if (Dada(a.optFichero) && !Dada(a.optBase)) throw ErrorArgumentos{"--fichero needs --base"};
    // The bets of a file get their stars in turn, as in the program's "Desde fichero" mode: another
    // treatment would write other bets than the counts describe.
    if (Dada(a.optFichero) && Dada(a.optTratamiento))
        throw ErrorArgumentos{"--tratamiento-estrellas cannot go with --fichero: the bets of a file get their stars in turn"};
    if (Dada(a.optBase)) return;   // the rest comes from the base
    // Reached only without a base, where nothing else can supply the marks.
    if (!Dada(a.optNumeros)) throw ErrorArgumentos{"--numeros is missing (see --help)"};
    if (!Dada(a.optEstrellas)) throw ErrorArgumentos{"--estrellas is missing (see --help)"};
    if (c.exactas && !Dada(a.optApuestas)) throw ErrorArgumentos{"--exactas needs --apuestas"};
    // Without a base and without --apuestas, the target is a percentage: 100 unless --porcentaje
    // gave one.
    if (!Dada(a.optApuestas)) c.porcentaje = c.porcentaje.value_or(100);
}

// The calculation of a base (and of a file of bets): the base's options with
// the options given beside it on top. False when there is nothing to calculate
// (the reason is on standard error).
bool PrepararBase(ArgumentosCalculo& a, EstadoTrabajo& estado, ConfiguracionFiltros& config, int idioma)
{
    DatosBase datos;
    const bool desdeFichero = Dada(a.optFichero);
    // Errors in the base are printed even when it was read; only an unread document stops here.
    const ResultadoAbrirBase leida = AbrirBase(RutaEntrada(*a.base), datos, config, desdeFichero, idioma);
    if (!leida.ErroresBase.isEmpty()) Error(TextoErroresBase(leida.ErroresBase, idioma).trimmed());
    if (!leida.documentoLeido) return false;
    if (leida.BaseDesdeASCII) Error(TextoAvisoBaseASCII(leida.rutaASCII, idioma));

    OpcionesCalculo o = OpcionesDeBase(datos);
    if (desdeFichero) {
        // The file's bets replace the base's marks: their numbers and stars become the marks, and
        // repeated bets are reported on standard error.
        const ApuestasDeFichero f = CargarApuestasDeFichero(RutaEntrada(*a.fichero), estado, idioma);
        if (!f.lectura.texto.isEmpty()) Error(f.lectura.texto);
        if (!f.correcto) return false;
        if (f.repetidas > 0) Error(TextoAvisoRepetidas(f.repetidas, idioma));
        o.numeros = f.numeros;
        o.estrellas = f.estrellas;
        o.desdeFichero = true;
        // The bets of a file get their stars in turn.
        o.tratamientoEstrellas = EstrellasSecuencial;
        // With more than two stars only the numbers are combined, so the user is told that the
        // stars are handed out in turn.
        if (f.estrellas.size() > 2)
            std::fprintf(stderr, "torvesa: the file uses %zu different stars: only its numbers are combined, "
                                 "the stars are given in turn\n", f.estrellas.size());
    }

    const OpcionesCalculo& dadas = a.calculo;
    if (Dada(a.optNumeros)) o.numeros = dadas.numeros;
    if (Dada(a.optEstrellas)) o.estrellas = dadas.estrellas;
    if (Dada(a.optTipo)) o.tipoReduccion = dadas.tipoReduccion;
    if (Dada(a.optMetodo)) o.metodo = dadas.metodo;
    if (Dada(a.optTratamiento)) o.tratamientoEstrellas = dadas.tratamientoEstrellas;
    if (Dada(a.optApuestas)) {
        o.modoNumero = true;
        o.numApuestas = dadas.numApuestas;
    }
    // Both this and --apuestas together were refused in LeerDadas, so this only moves a base that
    // was in number mode to a percentage.
    if (Dada(a.optPorcentaje)) {
        o.modoNumero = false;
        o.porcentaje = dadas.porcentaje;
    }
    if (Dada(a.optExactas)) o.exactas = true;
    if (Dada(a.optAleatorio)) o.aleatorio = true;
    if (Dada(a.optHilos)) o.hilos = dadas.hilos;
    // LeerDadas marked cycles on in a.calculo, which o replaces below; a given --ciclos or
    // --segundos turns them on again over a base that had them off.
    if (a.ciclos || a.segundos) o.ciclosActivos = true;
    // Checked here and not in LeerDadas, because the number mode may come from the base.
    if (o.exactas && !o.modoNumero) {
        std::fputs("torvesa: --exactas needs a number of bets (--apuestas, or a base in that mode)\n", stderr);
        return false;
    }
    // Without a stop, a base with cycles on and a type other than 0 would run until Ctrl+C. The 10
    // seconds set here also keep the deep-method check in EjecutarCalculoCli from printing a
    // second notice.
    if (o.ciclosActivos && o.tipoReduccion != 0 && !a.ciclos && !a.segundos) {
        a.segundos = 10.0;
        std::fputs("torvesa: the base turns cycles on: running for 10 seconds (see --ciclos, --segundos)\n", stderr);
    }
    a.calculo = o;
    return true;
}

}  // namespace

void AnadirOpcionesCalculo(CLI::App& app, ArgumentosCalculo& a, bool conFichero)
{
    // Valued options land in the text fields of ArgumentosCalculo and are converted only by
    // LeerDadas; the returned pointers are how the rest of the code tells whether each one was
    // given.
    a.optNumeros = Valor(app, "--numeros", a.numeros, "marked numbers, comma separated, 1..50 (at least 5)", "LIST")->group("Marks");
    a.optEstrellas = Valor(app, "--estrellas", a.estrellas, "marked stars, comma separated, 1..12 (at least 2)", "LIST")->group("Marks");
    const char* reduccion = "Reduction";
    a.optTipo = Valor(app, "--tipo", a.tipo,
                      "reduction type: 0 \"5 (n)\" (a cut, default), 1 \"4 (n-1)\", 2 \"3 (n-2)\", 3 \"2 (n-3)\"", "T")
                    ->group(reduccion);
    a.optMetodo = Valor(app, "--metodo", a.metodo, "0 Fast (default), 1 Optimus (types 1 and 2), 2 Deep (types 1..3: from the Optimus cover, searches for smaller covers until it is stopped)", "M")->group(reduccion);
    a.optApuestas = Valor(app, "--apuestas", a.apuestas, "target: N bets (N >= 1)", "N")->group(reduccion);
    a.optPorcentaje = Valor(app, "--porcentaje", a.porcentaje,
                            "target: P percent of the conditioned bets, 1..100 (the default is 100; not with --apuestas)", "P")
                          ->group(reduccion);
    a.optExactas = app.add_flag("--exactas", a.exactas, "exactly the N bets of --apuestas")->group(reduccion);
    a.optCiclos = Valor(app, "--ciclos", a.ciclosTexto, "cycles on; stop after N cycles", "N")->group(reduccion);
    a.optSegundos = Valor(app, "--segundos", a.segundosTexto,
                          "cycles on; stop after S seconds (with --ciclos: whichever comes first)", "S")
                        ->group(reduccion);
    a.optAleatorio =
        app.add_flag("--aleatorio", a.aleatorio, "shuffle between cycles from the clock (runs do not repeat)")->group(reduccion);
    a.optHilos = Valor(app, "--hilos", a.hilos,
                       "threads of the deep method, 1..256 (default: one per core; runs repeat on one only)", "N")
                     ->group(reduccion);
    a.optTratamiento = Valor(app, "--tratamiento-estrellas", a.tratamiento,
                             "star treatment: 0 \"2 (n)\" (default), 1 \"1 (n-1)\", 2 \"Random\", 3 \"Sequential\"", "E")
                           ->group(reduccion);
    a.optBase = app.add_option("--base", a.base,
                               "calculate what the base (an XML file saved by the program) describes: marks, filters "
                               "and reduction options; the options above override the base's")
                    ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
                    ->type_name("FILE")
                    ->group("A base");
    if (conFichero)
        a.optFichero = app.add_option("--fichero", a.fichero,
                                      "with --base: the bets of this text file instead of the base's marks, as the "
                                      "program's \"Desde fichero\" mode takes them (without repeats; stars in turn)")
                           ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
                           ->type_name("FILE")
                           ->group("A base");
}

bool HayOpcionesCalculo(const ArgumentosCalculo& a)
{
    // Flags count as given too, so a lone --aleatorio is enough to make the calculation the source
    // of bets.
    for (const CLI::Option* o : {a.optNumeros, a.optEstrellas, a.optTipo, a.optMetodo, a.optApuestas, a.optPorcentaje,
                                 a.optExactas, a.optCiclos, a.optSegundos, a.optAleatorio, a.optHilos, a.optTratamiento, a.optBase,
                                 a.optFichero})
        if (Dada(o)) return true;
    return false;
}

int EjecutarCalculoCli(ArgumentosCalculo& a, EstadoTrabajo& estado, ConfiguracionFiltros& config,
                       InformeCalculo& informe, int idioma)
{
    // Argument errors are thrown here, before the filters are set up or any file is opened.
    LeerDadas(a);
    estado.Idioma = static_cast<int16_t>(idioma);
    InicializarFiltros(config);
    Aleatorio aleatorio;
    // The base is loaded after LeerDadas so that the given options go on top of it; a refusal has
    // already printed its reason.
    if (Dada(a.optBase) && !PrepararBase(a, estado, config, idioma)) return kRechazo;
    // Tested after the base, so a deep method chosen by the base also gets the 10-second default;
    // type 0 is left alone.
    if (a.calculo.metodo == 2 && a.calculo.tipoReduccion != 0 && !a.ciclos && !a.segundos) {
        a.segundos = 10.0;
        std::fputs("torvesa: the deep method searches until it is stopped: running for 10 seconds (see --ciclos, "
                   "--segundos)\n", stderr);
    }

    const auto inicio = std::chrono::steady_clock::now();
    // Wall-clock time counted from the start of the calculation itself, not from loading the base;
    // without --segundos it never runs out.
    auto tiempoAgotado = [&] {
        return a.segundos && std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() >= *a.segundos;
    };
    EventosCalculo eventos;
    // Returning false from either event is the stop; the first Ctrl+C sets gInterrumpido.
    eventos.reduccion.progreso = [&](const Progreso&) { return !gInterrumpido.load() && !tiempoAgotado(); };
    eventos.reduccion.cicloTerminado = [&](int32_t ciclos) {
        // The cycle count is checked only when a cycle ends: with --ciclos 3, the third call gets
        // ciclos 3, and since 3 >= 3 the run stops after that cycle.
        return !gInterrumpido.load() && !tiempoAgotado() && !(a.ciclos && ciclos >= *a.ciclos);
    };

    informe = CalcularCombinacion(estado, config, a.calculo, eventos, aleatorio);
    // Each failed result prints the program's own message in the chosen language and refuses; a
    // stopped calculation counts as a refusal too.
    switch (informe.resultado) {
    case ResultadoCalculo::FaltanNumeros: Error(Mensaje(9, idioma)); return kRechazo;
    case ResultadoCalculo::FaltanEstrellas: Error(Mensaje(11, idioma)); return kRechazo;
    case ResultadoCalculo::SinCondicionadas: Error(Mensaje(12, idioma)); return kRechazo;
    case ResultadoCalculo::ExactasExcedidas: Error(TextoErrorExactas(idioma)); return kRechazo;
    case ResultadoCalculo::Detenido: Error(QStringLiteral("ERROR: stopped")); return kRechazo;
    case ResultadoCalculo::Correcto: break;
    }
    // A reduction stopped before its first cover has no final bet: nothing to give.
    if (estado.NumApuestasReducidas <= 0) {
        Error(TextoSinCubierta(idioma));
        return kRechazo;
    }
    return kCorrecto;
}
