// torvesa estrellas: the star treatment of bet files without a window.
//   copiar:  every different bet of the target file gets the stars of the
//            source bet with the same numbers, or the two stars given;
//   filtrar: every source bet whose first and second stars lie in the
//            values given.
// A source bet is repeated when an earlier line has the same numbers and the
// same stars (written once); copiar takes the stars of the last source line
// with the target bet's numbers.

#include <algorithm>

#include "Subcomandos.h"
#include "motor/utilidades/tratarEstrellas.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

const char* const kPie = R"AYUDA(
Standard output (or FILE): the bets, one per line, "01 02 03 04 05 06 07".
Standard error: origen= (different source bets: numbers and stars),
repetidas_origen= (lines repeating both), and for
copiar destino=, repetidas_destino=, encontradas=, no_encontradas= (target
bets that took the stars given); for filtrar apuestas=.

Exit status: 0 done; 1 refused (a file that cannot be read or holds no bet,
not exactly two stars for copiar, no value for a star of filtrar, no source
bet kept by filtrar, an output file that cannot be written), with the
program's message; 2 a bad or unknown argument.)AYUDA";

struct Estrellas {
    std::string origen;
    std::string destino;
    std::string estrellas;
    std::string estrella1;
    std::string estrella2;
    std::optional<std::string> salida;
    CLI::App* copiar = nullptr;
};

bool Leer(const std::string& ruta, bool conEstrellas, MatrizBytes& tabla, int idioma)
{
    OpcionesImportacion opciones;
    opciones.conEstrellas = conEstrellas;
    opciones.idioma = idioma;
    ResultadoImportacion r = ImportarASCII(RutaEntrada(ruta), opciones);
    if (r.mensaje != 0) Error(r.texto);
    r.tabla.Recortar(static_cast<std::size_t>(r.apuestas));
    tabla = std::move(r.tabla);
    return r.apuestas > 0;
}

int Ejecutar(const Estrellas& e, int idioma)
{
    const bool copiar = e.copiar->parsed();
    if (e.salida && e.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};
    std::vector<uint8_t> pares, primeras, segundas;
    // The two stars of a bet are written ascending, whatever the order given (as the window does).
    if (copiar) {
        pares = ListaOpcion("--estrellas", e.estrellas, 12);
        std::sort(pares.begin(), pares.end());
    }
    if (!copiar && !e.estrella1.empty()) primeras = ListaOpcion("--estrella1", e.estrella1, 12);
    if (!copiar && !e.estrella2.empty()) segundas = ListaOpcion("--estrella2", e.estrella2, 12);

    MatrizBytes origen(7);
    if (!Leer(e.origen, true, origen, idioma)) {
        Error(Mensaje(84, idioma));
        return kRechazo;
    }
    TablasEstrellas tablas;
    CargarTablasEstrellas(origen, tablas);
    std::fprintf(stderr, "origen=%d\nrepetidas_origen=%d\n", tablas.diferentes, tablas.repetidas);
    MatrizBytes resultado(7);
    if (copiar) {
        MatrizBytes destino(7);
        if (!Leer(e.destino, false, destino, idioma)) {
            Error(Mensaje(87, idioma));
            return kRechazo;
        }
        if (pares.size() != 2) {
            Error(Mensaje(66, idioma));
            return kRechazo;
        }
        const CuentaApuestas cuenta = ContarDiferentes(destino);
        ResultadoCopiaEstrellas r = CopiarEstrellas(destino, tablas, pares[0], pares[1]);
        std::fprintf(stderr, "destino=%d\nrepetidas_destino=%d\nencontradas=%d\nno_encontradas=%d\n", cuenta.diferentes,
                     cuenta.repetidas, r.encontradas, r.noEncontradas);
        resultado = std::move(r.apuestas);
    } else {
        if (primeras.empty() || segundas.empty()) {
            Error(Mensaje(85, idioma));
            return kRechazo;
        }
        std::array<bool, 13> p{}, s{};
        for (uint8_t v : primeras) p[v] = true;
        for (uint8_t v : segundas) s[v] = true;
        resultado = FiltrarPorEstrellas(origen, p, s);
        std::fprintf(stderr, "apuestas=%zu\n", resultado.Filas());
        if (resultado.Filas() == 0) {
            // Nothing to write: refused as the window refuses it, the output left as it was.
            Error(Mensaje(65, idioma));
            return kRechazo;
        }
    }
    return EscribirApuestasCli(resultado, resultado.Filas(), 7, e.salida, idioma) ? kCorrecto : kRechazo;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto e = std::make_shared<Estrellas>();
    app.description("The star treatment of bet files, as the program's star treatment window does.");
    app.require_subcommand(1, 1);
    e->copiar = app.add_subcommand("copiar", "give the target file's bets the stars of the same source bets");
    e->copiar->add_option("--origen", e->origen, "file of bets with stars")->required()->type_name("FILE");
    e->copiar->add_option("--destino", e->destino, "file of bets (numbers only)")->required()->type_name("FILE");
    e->copiar->add_option("--estrellas", e->estrellas, "the two stars for bets the source lacks, e.g. 1,2")
        ->required()
        ->type_name("E1,E2");
    CLI::App* filtrar = app.add_subcommand("filtrar", "keep the source bets whose stars lie in the values given");
    filtrar->add_option("--origen", e->origen, "file of bets with stars")->required()->type_name("FILE");
    filtrar->add_option("--estrella1", e->estrella1, "allowed values of the first star, e.g. 1,3,5")->type_name("LIST");
    filtrar->add_option("--estrella2", e->estrella2, "allowed values of the second star")->type_name("LIST");
    for (CLI::App* sub : {e->copiar, filtrar}) {
        sub->add_option("--salida", e->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
            ->type_name("FILE");
        sub->footer(kPie);
    }
    app.footer(kPie);
    return [e](int idioma) { return Ejecutar(*e, idioma); };
}

const RegistroSubcomando registro("estrellas", "copy or filter the stars of bet files", &Preparar);

}  // namespace
