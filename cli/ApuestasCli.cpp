/*
 * Picks the bets for the checking subcommands from exactly one of two sources: a text file
 * imported as it stands, or the final bets of a calculation run through EjecutarCalculoCli.
 * AnadirFuenteApuestas must run before parsing so that optFichero and the calculation's option
 * pointers exist when CargarApuestasCli counts what was given.
 */
#include "ApuestasCli.h"

#include <QString>

#include "motor/EstadoTrabajo.h"
#include "nucleo/ficheros/modImportar.h"

const char* const kAyudaFuenteApuestas = R"AYUDA(
The bets: --fichero FILE takes every bet of a text file as it stands (numbers
and stars as written, repeats kept), as the program's "Combinación nueva" does;
otherwise the calculation's options (as for "torvesa calcular") give the final
bets of that calculation.)AYUDA";

void AnadirFuenteApuestas(CLI::App& app, FuenteApuestasCli& fuente)
{
    fuente.optFichero = app.add_option("--fichero", fuente.fichero,
                                       "the bets of a text file as they stand (not with the calculation's options)")
                            ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
                            ->type_name("FILE")
                            ->group("Bets");
    AnadirOpcionesCalculo(app, fuente.calculo, false);
}

int CargarApuestasCli(FuenteApuestasCli& fuente, MatrizBytes& apuestas, int idioma)
{
    // A --fichero given with an empty name still counts as given here, and is refused just below.
    const bool conFichero = fuente.optFichero->count() > 0;
    const bool conCalculo = HayOpcionesCalculo(fuente.calculo);
    if (conFichero && conCalculo) throw ErrorArgumentos{"--fichero cannot go with the calculation's options"};
    if (!conFichero && !conCalculo) throw ErrorArgumentos{"give the bets: --fichero FILE or the calculation's options"};
    if (conFichero) {
        if (fuente.fichero->empty()) throw ErrorArgumentos{"--fichero needs a file name"};
        OpcionesImportacion opciones;
        opciones.conEstrellas = true;
        opciones.idioma = idioma;
        // Stars are kept as written; a non-zero message is printed, but only a bet count of zero
        // or less refuses the file.
        ResultadoImportacion r = ImportarASCII(RutaEntrada(*fuente.fichero), opciones);
        if (r.mensaje != 0) Error(r.texto);
        if (r.apuestas <= 0) return kRechazo;
        apuestas = std::move(r.tabla);
        return kCorrecto;
    }
    EstadoTrabajo estado;
    ConfiguracionFiltros config;
    InformeCalculo informe;
    // A refused calculation has already printed its reason, and its status is passed through
    // unchanged.
    const int resultado = EjecutarCalculoCli(fuente.calculo, estado, config, informe, idioma);
    if (resultado != kCorrecto) return resultado;
    apuestas = std::move(estado.ApuestasReducidas);
    if (estado.NumApuestasReducidas == 0) apuestas.Redimensionar(0);
    return kCorrecto;
}
