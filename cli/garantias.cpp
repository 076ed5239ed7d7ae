// torvesa garantias: what the final bets guarantee over a system of draws,
// on the numbers only, as the guarantees window shows it: the lines of its
// summary ("085.714% 4 si 5  2-6 de 4, 5-12 de 3, ...").
//
// The final bets come from a calculation (the calculation's options, or a
// base), or, with --fichero and no base, are the bets of a text file as they
// stand: `torvesa garantias --fichero RUEDA.txt --sistema total` measures a
// wheel over every 5-number draw of its numbers.

#include <cstdio>
#include <memory>
#include <string>

#include "OpcionesCalculoCli.h"
#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "motor/combinatoria.h"
#include "motor/comprobacion/garantias.h"
#include "nucleo/ficheros/CalculoBase.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/InformeGarantias.h"

namespace {

// Help footer, shown after the calculation options' help (see Preparar). It is the only place that
// explains the --sistema values, the summary lines on standard output, the counts on standard
// error and the exit codes.
const char* const kPie = R"AYUDA(
--sistema: "total" (every 5-number set of the marked numbers, or of the
file's numbers), "total:K" (every set of K numbers, K = 1..5), "condicionado"
(the bets that passed the filters; with --fichero alone, the file's bets) or
"importado" (the bets of the file; needs --fichero). The default is "total".
As draws, a file's bets are its different sets of five numbers; as final
bets (--fichero alone) every line counts, repeats included.

Standard output: the summary, one line per class of draws from best 5 (for
total:K, from best K) down to best 0: the cumulative percentage, "% b si k"
(in English "% b if k"), then for each hit count h the lowest and highest
number of final bets with h hits among the draws of the class, "lo-hi de h".
Standard error: the lines sorteos= (draws of the system) and apuestas= (final
bets measured).

Exit status: 0 done; 1 refused (the calculation or the file of bets could not
give final bets; stopped with Ctrl+C), with the program's message in its
configured language; 2 a bad or unknown argument.)AYUDA";

// Parsed options of the subcommand. Preparar binds the parser to these fields, and the callback it
// returns reads them later in Ejecutar.
struct Garantias {
    ArgumentosCalculo calculo;
    // With no --sistema given, every 5-number set of the marked numbers is measured.
    std::string sistema = "total";
};

// An option counts as given only if its pointer is set and the parser saw it at least once; a null
// pointer reads as not given.
bool Dada(const CLI::Option* o) { return o && o->count() > 0; }

// The system and k of --sistema.
std::pair<int, int> LeerSistema(const std::string& texto)
{
    // The three plain names all measure draws of five numbers.
    if (texto == "total") return {SistemaTotal, 5};
    if (texto == "condicionado") return {SistemaCondicionado, 5};
    if (texto == "importado") return {SistemaImportado, 5};
    // rfind at position 0 is a prefix test. The text after the six characters "total:" is read by
    // EnteroOpcion, bounded to 1..5; for example "total:3" gives {SistemaTotal, 3}.
    if (texto.rfind("total:", 0) == 0)
        return {SistemaTotal, static_cast<int>(EnteroOpcion("--sistema", texto.substr(6), 1, 5))};
    // Any other spelling, "Total" or "total:" followed by nothing among them, is an argument error
    // (exit 2).
    throw ErrorArgumentos{"--sistema must be total, total:K (K = 1..5), condicionado or importado, not \"" + texto + "\""};
}

int Ejecutar(Garantias& g, int idioma)
{
    const auto [sistema, k] = LeerSistema(g.sistema);
    ArgumentosCalculo& a = g.calculo;
    const bool fichero = Dada(a.optFichero);
    const bool base = Dada(a.optBase);
    // These checks run before any file is read or any calculation starts.
    if (fichero && a.fichero->empty()) throw ErrorArgumentos{"--fichero needs a file name"};
    if (sistema == SistemaImportado && !fichero) throw ErrorArgumentos{"--sistema importado needs --fichero"};
    // With none of the calculation options, --base or --fichero there is nothing to measure.
    if (!HayOpcionesCalculo(a))
        throw ErrorArgumentos{"the final bets are missing: give the calculation's options, --base or --fichero (see --help)"};

    // The file loader or the calculation fills this state: the marked numbers, the file's bets and
    // the reduced bets all come from it.
    EstadoTrabajo estado;
    estado.Idioma = static_cast<int16_t>(idioma);
    // finales points into either lines or estado. Both are declared here, outside the branch, so
    // the table stays alive through the measurement below.
    const MatrizBytes* finales = nullptr;
    std::size_t numFinales = 0;
    // For total systems this stays empty: those draws are enumerated by the engine, not stored.
    MatrizBytes sorteos(5);
    ApuestasDeFichero lineas;
    // A file without a base is taken as the final bets themselves. Any option that would filter or
    // reduce the bets is refused here instead of being silently ignored.
    if (fichero && !base) {
        // The bets of the file as they stand: no filter, no reduction.
        for (const CLI::Option* o : {a.optNumeros, a.optEstrellas, a.optTipo, a.optMetodo, a.optApuestas, a.optPorcentaje,
                                     a.optExactas, a.optCiclos, a.optSegundos, a.optAleatorio, a.optTratamiento})
            if (Dada(o))
                throw ErrorArgumentos{"--fichero without --base takes the file's bets as they stand: " + o->get_name() +
                                      " needs --base"};
        // Every line is a final bet, repeats included (as escrutar and analizar take a file); the
        // systems of draws of the file are its different sets of five.
        lineas = CargarApuestasDeFichero(RutaEntrada(*a.fichero), estado, idioma, true);
        // The reader's text is printed even when loading succeeds, so warnings about skipped lines
        // still reach standard error.
        if (!lineas.lectura.texto.isEmpty()) Error(lineas.lectura.texto);
        // The loader has already reported the reason, so this only returns exit 1.
        if (!lineas.correcto) return kRechazo;
        finales = &lineas.lectura.tabla;
        numFinales = lineas.lectura.tabla.Filas();
        if (sistema != SistemaTotal)
            sorteos = SorteosDeApuestas(estado.ApuestasFichero, static_cast<std::size_t>(estado.NumApuestasFichero));
    } else {
        ConfiguracionFiltros config;
        InformeCalculo informe;
        // A refused or failed calculation passes its own exit status through unchanged.
        const int resultado = EjecutarCalculoCli(a, estado, config, informe, idioma);
        if (resultado != kCorrecto) return resultado;
        finales = &estado.ApuestasReducidas;
        // The count comes from NumApuestasFinales, not from the row count of the reduced table.
        numFinales = NumApuestasFinales(estado);
        if (sistema == SistemaCondicionado) sorteos = SorteosCondicionados(estado.ApuestasCondicionadas, estado.NumerosMarcados);
        if (sistema == SistemaImportado)
            sorteos = SorteosDeApuestas(estado.ApuestasFichero, static_cast<std::size_t>(std::max(estado.NumApuestasFichero, 0)));
    }

    std::vector<uint8_t> clases;
    EstadisticaGarantias estadistica;
    // The measurement polls this callback; it returns false once Ctrl+C sets gInterrumpido, and
    // the measurement then reports it did not finish.
    const ProgresoCallback seguir = [](const Progreso&) { return !gInterrumpido.load(); };
    bool completo;
    int64_t numSorteos;
    if (sistema == SistemaTotal) {
        // The draw count is C(marked, k). For example, 7 marked numbers with k = 5 give 21 draws,
        // and k = 3 gives 35.
        numSorteos = static_cast<int64_t>(NumeroCombinaciones(static_cast<int>(estado.NumerosMarcados.size()), k));
        completo = CalcularGarantiasTotal(estado.NumerosMarcados, k, *finales, numFinales, clases, estadistica, seguir);
    } else {
        numSorteos = static_cast<int64_t>(sorteos.Filas());
        completo = CalcularGarantias(sorteos, 5, *finales, numFinales, clases, estadistica, seguir);
    }
    // An interrupted measurement writes nothing to standard output and exits with 1.
    if (!completo) {
        Error(TextoGarantiasDetenidas(idioma));
        return kRechazo;
    }
    // k is passed as both the top class and the size of a draw, so the summary runs from best k
    // down to best 0.
    QString resumen = MostrarGarantias(estadistica, numSorteos, k, k, idioma).resumen;
    // The window's summary uses CRLF line ends; they are turned into LF for standard output.
    resumen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EscribirSalida(resumen.toUtf8() + '\n');
    // The counts go to standard error so that standard output holds only the summary.
    std::fprintf(stderr, "sorteos=%lld\napuestas=%zu\n", static_cast<long long>(numSorteos), numFinales);
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    // Shared so the options outlive Preparar; the returned callback captures this pointer.
    auto g = std::make_shared<Garantias>();
    app.description("What the final bets guarantee over a system of draws, on the numbers only: for every class of "
                    "draws (the best hit some final bet gets), the cumulative percentage and the lowest and highest "
                    "number of bets with each hit count, as the program's guarantees window shows them.");
    AnadirOpcionesCalculo(app, g->calculo, false);
    // --fichero is declared here rather than by AnadirOpcionesCalculo; its handle is kept so Dada
    // can tell whether it was given.
    g->calculo.optFichero =
        app.add_option("--fichero", g->calculo.fichero,
                       "the bets of this text file: alone, they are the final bets as they stand (a wheel to verify); "
                       "with --base, they are calculated as the program's \"Desde fichero\" mode does")
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
            ->type_name("FILE")
            ->group("A file of bets");
    // Under the Throw policy, giving --sistema twice is a parse error.
    app.add_option("--sistema", g->sistema, "the system of draws: total, total:K, condicionado or importado (default total)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("SYSTEM")
        ->group("Guarantees");
    app.footer(std::string(kAyudaOpcionesCalculo) + "\n" + kPie);
    return [g](int idioma) { return Ejecutar(*g, idioma); };
}

// Registration happens during static initialisation, under the name "garantias".
const RegistroSubcomando registro("garantias", "what the final bets guarantee over a system of draws", &Preparar);

}  // namespace
