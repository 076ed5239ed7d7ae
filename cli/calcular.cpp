// torvesa calcular: the calculation of a combination without a window, as the
// program's calculate command does. The default subcommand: `torvesa --numeros
// ...` is `torvesa calcular --numeros ...`.

#include <cstdio>

#include "OpcionesCalculoCli.h"
#include "Subcomandos.h"
#include "motor/calculo.h"

namespace {

const char* const kPie = R"AYUDA(
Standard output (or FILE): the final bets, one per line, "01 02 03 04 05 06 07".
Standard error: the lines iniciales=, condicionadas=, then eliminadas_K= for
every ticked filter K (1..12, the bets it removed), reducidas=,
multiplicador=, total= and ciclos= (cycles finished), in that order.

Exit status: 0 done; 1 the calculation was refused (fewer than 5 numbers or 2
stars, no bet left, an exact count above the conditioned bets, a reduction
stopped before its first cover (nothing is written: an output file stays as it
was), a base or a file of bets that cannot be read, a file that cannot be
written), with the program's message in its configured language; 2 a bad or
unknown argument.)AYUDA";

// Filled by parsing: calculo by AnadirOpcionesCalculo, salida by --salida.
struct Calcular {
    ArgumentosCalculo calculo;
    std::optional<std::string> salida;
};

int Ejecutar(Calcular& c, int idioma)
{
    // Checked before the calculation, so an empty --salida is exit 2 without spending the
    // calculation's time.
    if (c.salida && c.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};
    EstadoTrabajo estado;
    ConfiguracionFiltros config;
    InformeCalculo informe;
    // Fills estado, config and informe; any status other than kCorrecto is returned unchanged and
    // nothing is written.
    const int resultado = EjecutarCalculoCli(c.calculo, estado, config, informe, idioma);
    if (resultado != kCorrecto) return resultado;

    const OpcionesCalculo& o = c.calculo.calculo;
    // When no bet was reduced the row count is forced to 0, so the writer gets no rows even if the
    // table still holds some.
    const std::size_t filas = estado.NumApuestasReducidas == 0 ? 0 : estado.ApuestasReducidas.Filas();
    if (!EscribirApuestasCli(estado.ApuestasReducidas, filas, 7, c.salida, idioma)) return kRechazo;

    // From a file the initial bets are the ones read; otherwise ApuestasIniciales counts them from
    // the number of marked numbers and stars.
    const auto iniciales = o.desdeFichero ? static_cast<long long>(estado.NumApuestasFichero)
                                          : static_cast<long long>(ApuestasIniciales(static_cast<int>(o.numeros.size()),
                                                                                     static_cast<int>(o.estrellas.size())));
    const auto multiplicador = static_cast<long long>(informe.multiplicador);
    std::fprintf(stderr, "iniciales=%lld\ncondicionadas=%d\n", iniciales, informe.condicionadas);
    // Filter 11 is left out of the run when a group names a file whose bets are not loaded.
    if (informe.grupoSinApuestas != 0 && o.activos[10])
        std::fprintf(stderr, "torvesa: group %d of filter 11 names a file whose bets are not loaded: filter 11 was not applied\n",
                     informe.grupoSinApuestas);
    // Prints eliminadas_K for each ticked filter K = k + 1; filter 11 (index 10) is skipped
    // whenever the warning above said it was not applied.
    for (int k = 0; k < 12; ++k)
        if (o.activos[static_cast<std::size_t>(k)] && !(k == 10 && informe.grupoSinApuestas != 0))
            std::fprintf(stderr, "eliminadas_%d=%d\n", k + 1, estado.EliminadasPorFiltro[static_cast<std::size_t>(k)]);
    // total is the product taken in long long: 1000 reduced bets with multiplicador=66 give
    // total=66000.
    std::fprintf(stderr, "reducidas=%d\nmultiplicador=%lld\ntotal=%lld\nciclos=%d\n", informe.reducidas, multiplicador,
                 static_cast<long long>(informe.reducidas) * multiplicador, informe.ciclos);
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto c = std::make_shared<Calcular>();
    app.description("Develops the marked numbers into every 5-number bet, filters them (with a base), cuts or "
                    "reduces them and gives every bet its stars, as the program's calculate command does.");
    AnadirOpcionesCalculo(app, c->calculo, true);
    app.add_option("--salida", c->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("FILE")
        ->group("Output");
    app.footer(std::string(kAyudaOpcionesCalculo) + "\n" + kPie);
    return [c](int idioma) { return Ejecutar(*c, idioma); };
}

const RegistroSubcomando registro("calcular", "the calculation of a combination (the default subcommand)", &Preparar);

}  // namespace
