// torvesa propios: own systems without a window: the bets of a source file
// carried over to the numbers and stars given, the i-th smallest source
// number to the i-th smallest number given (and likewise for the stars).

#include <algorithm>

#include "Subcomandos.h"
#include "motor/utilidades/sistemasPropios.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/TextosSistemasPropios.h"

namespace {

const char* const kPie = R"AYUDA(
--numeros must list as many numbers as the source file uses, --estrellas as
many stars. Each target bet is a set: its numbers, and its two stars, are
written in ascending order.

Standard output (or FILE): the target bets, one per line, "01 02 03 04 05 06 07".
Standard error: origen_numeros=, origen_estrellas= (the source's numbers and
stars in ascending order) and apuestas=.

Exit status: 0 done; 1 refused (a source that cannot be read or holds no bet,
counts that differ from the source's, a source bet that holds the same star
twice, an output file that cannot be written),
with the program's message; 2 a bad or unknown argument.)AYUDA";

// Options as raw text, filled by CLI11 during parsing and converted and checked only in Ejecutar;
// an unset salida means standard output.
struct Propios {
    std::string origen;
    std::string numeros;
    std::string estrellas;
    std::optional<std::string> salida;
};

// Joins the values with commas and no trailing comma: {3,8,15} gives "3,8,15", and an empty list
// gives "".
std::string Lista(const std::vector<uint8_t>& valores)
{
    std::string texto;
    for (uint8_t v : valores) texto += (texto.empty() ? "" : ",") + std::to_string(v);
    return texto;
}

int Ejecutar(const Propios& p, int idioma)
{
    std::vector<uint8_t> numeros = ListaOpcion("--numeros", p.numeros, 50);
    std::vector<uint8_t> estrellas = ListaOpcion("--estrellas", p.estrellas, 12);
    // Sorting pairs the i-th smallest given value with the i-th smallest source value, because the
    // source lists below are built in ascending order too.
    std::sort(numeros.begin(), numeros.end());
    std::sort(estrellas.begin(), estrellas.end());
    // An empty --salida is an argument error, raised before the source file is read.
    if (p.salida && p.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};

    OpcionesImportacion opciones;
    opciones.conEstrellas = true;
    opciones.idioma = idioma;
    ResultadoImportacion r = ImportarASCII(RutaEntrada(p.origen), opciones);
    // A nonzero message is shown but does not by itself refuse the run; only a source with no bet
    // read does.
    if (r.mensaje != 0) Error(r.texto);
    if (r.apuestas == 0) {
        Error(Mensaje(32, idioma));
        return kRechazo;
    }
    // Trims the table to exactly the bets counted, so no row beyond them reaches the mapping.
    r.tabla.Recortar(static_cast<std::size_t>(r.apuestas));
    std::vector<uint8_t> origenNumeros, origenEstrellas;
    // A value belongs to the source when its frequency is above zero; walking 1..50 and 1..12 in
    // order leaves both lists ascending.
    for (int v = 1; v <= 50; ++v)
        if (r.FrecuenciaNumeros[static_cast<std::size_t>(v)] > 0) origenNumeros.push_back(static_cast<uint8_t>(v));
    for (int v = 1; v <= 12; ++v)
        if (r.FrecuenciaEstrellas[static_cast<std::size_t>(v)] > 0) origenEstrellas.push_back(static_cast<uint8_t>(v));
    // Printed before the count checks, so a refused run still shows which numbers and stars the
    // source uses.
    std::fprintf(stderr, "origen_numeros=%s\norigen_estrellas=%s\n", Lista(origenNumeros).c_str(), Lista(origenEstrellas).c_str());
    // The counts must match exactly: a source using 7 numbers with --numeros giving 6 is refused
    // with message 33.
    if (numeros.size() != origenNumeros.size()) {
        Error(Mensaje(33, idioma));
        return kRechazo;
    }
    if (estrellas.size() != origenEstrellas.size()) {
        Error(Mensaje(34, idioma));
        return kRechazo;
    }
    // Filled only when ConstruirApuestasDestino returns nothing; TextoFalloDestino turns it into
    // the message shown.
    FalloDestino fallo;
    const std::optional<MatrizBytes> destino =
        ConstruirApuestasDestino(r.tabla, CorrespondenciaEnOrden(origenNumeros, numeros),
                                 CorrespondenciaEstrellasEnOrden(origenEstrellas, estrellas), &fallo);
    if (!destino) {
        Error(TextoFalloDestino(fallo, r.tabla, idioma));
        return kRechazo;
    }
    // Seven positions per row: the five numbers and the two stars.
    if (!EscribirApuestasCli(*destino, destino->Filas(), 7, p.salida, idioma)) return kRechazo;
    std::fprintf(stderr, "apuestas=%zu\n", destino->Filas());
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    // Shared so the options outlive Preparar: CLI11 writes into them during parsing and the
    // returned closure reads them when the subcommand runs.
    auto p = std::make_shared<Propios>();
    app.description("Own systems: a system of bets carried over to your own numbers and stars, in order.");
    app.add_option("--origen", p->origen, "file of bets of the source system (with stars)")->required()->type_name("FILE");
    app.add_option("--numeros", p->numeros, "the target numbers, e.g. 3,8,15,...")->required()->type_name("LIST");
    app.add_option("--estrellas", p->estrellas, "the target stars, e.g. 2,9")->required()->type_name("LIST");
    // With the Throw policy, giving --salida twice is a parse error rather than one value silently
    // winning.
    app.add_option("--salida", p->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("FILE");
    app.footer(kPie);
    return [p](int idioma) { return Ejecutar(*p, idioma); };
}

const RegistroSubcomando registro("propios", "carry a system of bets over to your own numbers and stars", &Preparar);

}  // namespace
