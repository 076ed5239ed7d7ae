// torvesa algebra: the algebra of two systems of bets without a window, as the
// program's algebra window does: system 1 sorted, the two systems added with
// or without repeats, their intersection, system 1 minus system 2.

#include <map>

#include "Subcomandos.h"
#include "motor/utilidades/algebra.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/InformeAlgebra.h"

namespace {

// The footer CLI11 prints after the option list of `torvesa algebra --help`; the output layout and
// exit statuses it states are the ones Ejecutar keeps.
const char* const kPie = R"AYUDA(
Only the five numbers of each bet take part (the files' stars are neither read
nor checked). ordenar / ordenar-desc sort SISTEMA1 by bet, keeping repeated
bets next to each other; sumar writes SISTEMA1 then SISTEMA2 unchanged;
sumar-unicas, interseccion and restar write each bet once, in ascending order.

Standard output (or FILE): the resulting bets, one per line, "01 02 03 04 05".
Standard error: the report lines of the program's results panel.

Exit status: 0 done; 1 refused (a file that cannot be read or holds no bet,
an output file that cannot be written), with the program's message; 2 a bad
or unknown argument.)AYUDA";

// Filled by CLI11 while parsing, through the options Preparar binds to each field, and read by
// Ejecutar only afterwards; an unset optional is how Ejecutar knows that SISTEMA2 or --salida was
// not given.
struct Algebra {
    std::string operacion;
    std::string sistema1;
    std::optional<std::string> sistema2;
    std::optional<std::string> salida;
};

// Reads a system without its stars (they take no part); false, with the import's message, when it has no bet.
bool LeerSistema(const std::string& ruta, MatrizBytes& sistema, int idioma)
{
    OpcionesImportacion opciones;
    opciones.conEstrellas = false;
    opciones.idioma = idioma;
    ResultadoImportacion r = ImportarASCII(RutaEntrada(ruta), opciones);
    // An import message is shown even when bets were read, so a partly read file still says why;
    // only the bet count decides refusal.
    if (r.mensaje != 0) Error(r.texto);
    // Trimmed to the imported count so that Filas() later counts bets only; a count of 0 leaves no
    // rows.
    r.tabla.Recortar(static_cast<std::size_t>(r.apuestas));
    sistema = std::move(r.tabla);
    return r.apuestas > 0;
}

int Ejecutar(const Algebra& a, int idioma)
{
    // Each operation word maps to the engine operation and the descending flag; both sort words
    // share OperacionAlgebra::Ordenar, and only ordenar-desc sets the flag.
    static const std::map<std::string, std::pair<OperacionAlgebra, bool>> kOperaciones = {
        {"ordenar", {OperacionAlgebra::Ordenar, false}},
        {"ordenar-desc", {OperacionAlgebra::Ordenar, true}},
        {"sumar", {OperacionAlgebra::Sumar, false}},
        {"sumar-unicas", {OperacionAlgebra::SumarSinRepetidas, false}},
        {"interseccion", {OperacionAlgebra::Interseccion, false}},
        {"restar", {OperacionAlgebra::Restar, false}},
    };
    // The lookup is exact: a word with other case or spacing is an unknown operation, exit 2.
    const auto it = kOperaciones.find(a.operacion);
    if (it == kOperaciones.end())
        throw ErrorArgumentos{"unknown operation " + a.operacion +
                              " (ordenar, ordenar-desc, sumar, sumar-unicas, interseccion, restar)"};
    const auto [operacion, descendente] = it->second;
    // The sorts work on SISTEMA1 alone and every other operation needs both files; `algebra sumar
    // a.txt` is exit 2 before any file is read.
    if (operacion != OperacionAlgebra::Ordenar && !a.sistema2) throw ErrorArgumentos{a.operacion + " needs SISTEMA2"};
    if (operacion == OperacionAlgebra::Ordenar && a.sistema2) throw ErrorArgumentos{a.operacion + " takes only SISTEMA1"};
    if (a.salida && a.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};

    // s2 stays empty for the sorts and is passed to OperarSistemas that way.
    MatrizBytes s1(7), s2(7);
    // The import's own message, if any, comes first; message 69 then names system 1, and 70 system
    // 2.
    if (!LeerSistema(a.sistema1, s1, idioma)) {
        Error(Mensaje(69, idioma));
        return kRechazo;
    }
    if (a.sistema2 && !LeerSistema(*a.sistema2, s2, idioma)) {
        Error(Mensaje(70, idioma));
        return kRechazo;
    }
    const MatrizBytes resultado = OperarSistemas(operacion, s1, s2, descendente);
    // Width 5: only the numbers are written. The bets are written before the report, so a failed
    // save returns 1 with no report lines.
    if (!EscribirApuestasCli(resultado, resultado.Filas(), 5, a.salida, idioma)) return kRechazo;
    for (const QString& linea :
         LineasInformeAlgebra(operacion, descendente, static_cast<int64_t>(s1.Filas()), static_cast<int64_t>(s2.Filas()),
                              static_cast<int64_t>(resultado.Filas()), idioma))
        Error(linea);
    return kCorrecto;
}

// Called while the command line is built; the shared_ptr keeps the parsed fields alive inside the
// returned lambda, which runs only after parsing.
EjecutarSubcomando Preparar(CLI::App& app)
{
    auto a = std::make_shared<Algebra>();
    app.description("The algebra of two systems of bets read from text files, as the program's algebra window does.");
    app.add_option("OPERACION", a->operacion, "ordenar, ordenar-desc, sumar, sumar-unicas, interseccion or restar")
        ->required();
    app.add_option("SISTEMA1", a->sistema1, "file of bets of system 1")->required();
    app.add_option("SISTEMA2", a->sistema2, "file of bets of system 2 (every operation but the sorts)");
    app.add_option("--salida", a->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("FILE");
    app.footer(kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

// Constructed during static initialisation, so the subcommand is registered before main builds the
// command line.
const RegistroSubcomando registro("algebra", "sort, add, intersect or subtract two systems of bets", &Preparar);

}  // namespace
