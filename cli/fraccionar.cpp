// torvesa fraccionar: a file of bets split into several files beside it.

#include <cstdio>

#include <QFile>
#include <QFileInfo>

#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "motor/utilidades/fraccionador.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/Fraccionar.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

const char* const kPie = R"AYUDA(
The bets of FILE (read as the program reads files of bets, with stars) go, in
file order, into FILE's folder as NAME_F1.txt, NAME_F2.txt, ...: with
--tramos in N parts as even as possible (the first parts one bet larger), with
--tamanos in parts of the sizes given (bets after the last part are left out).
Existing part files are replaced only with --sobrescribir; so are the parts
of an earlier split into more parts (NAME_F<N+1>.txt, ... while they follow
on), which are removed once the new parts are in place and listed on standard
error. Lines are written "0102030405*0607".

Standard output: the files written, one per line.

All parts are written before any old part file is replaced: a part that
cannot be written, or Ctrl+C (once or more) while they are written, leaves the
old parts as they were and no temporary file.

Exit status: 0 done; 1 refused (a file that cannot be read or holds more bets
than can be imported, fewer than 2 or more sections than bets, a size of 0,
sizes beyond the bets, part files that exist, a file that cannot be written,
stopped with Ctrl+C), with the program's message; 2 a bad argument.)AYUDA";

// tramos and tamanos are kept as text so that EnteroOpcion checks them; exactly one of the two
// must be given.
struct Fraccionar {
    std::string fichero;
    std::optional<std::string> tramos;
    std::optional<std::string> tamanos;
    bool sobrescribir = false;
};

int Ejecutar(const Fraccionar& a, int idioma)
{
    // Both given, or neither, is exit 2 before anything is read.
    if (a.tramos.has_value() == a.tamanos.has_value()) throw ErrorArgumentos{"give either --tramos or --tamanos"};
    int64_t tramos = 0;
    std::vector<int64_t> tamanos;
    // 0 and 1 pass this check; FraccionarPorTramos then decides, and its state becomes a message
    // and exit 1.
    if (a.tramos) tramos = EnteroOpcion("--tramos", *a.tramos, 0, 9999999);
    if (a.tamanos) {
        // Splits the list at each comma and reads every piece: "100,250,50" gives 100, 250 and 50,
        // and a trailing comma passes an empty last piece to EnteroOpcion.
        std::size_t inicio = 0;
        while (true) {
            const std::size_t coma = a.tamanos->find(',', inicio);
            tamanos.push_back(EnteroOpcion("--tamanos",
                                           a.tamanos->substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio),
                                           0, 9999999));
            if (coma == std::string::npos) break;
            inicio = coma + 1;
        }
        // The count is checked only after every size has been read and checked.
        if (tamanos.size() > 30) throw ErrorArgumentos{"--tamanos takes at most 30 sizes"};
    }

    // The parts are named after the file: a name that is not text cannot give them names.
    if (!RutaComoTexto(a.fichero, "FILE", idioma)) return kRechazo;
    const QString ruta = RutaEntrada(a.fichero);
    OpcionesImportacion opciones;
    opciones.idioma = idioma;
    // The progress callback returns false once Ctrl+C has set the flag, which stops the import.
    opciones.progreso = [](const Progreso&) { return !gInterrumpido.load(); };
    ResultadoImportacion lectura = ImportarASCII(ruta, opciones);
    // The flag is checked again, since Ctrl+C may come after the last progress call.
    if (lectura.detenido || gInterrumpido.load()) {
        Error(TextoFraccionDetenida(idioma));
        return kRechazo;
    }
    // The parts must hold the whole file: a file beyond the import limit is not split at all.
    if (lectura.mensaje == 3) {
        // Message 3 is handled apart from the other import messages, with its own text and exit 1.
        Error(TextoFraccionIncompleta(lectura, idioma));
        return kRechazo;
    }
    // Other import messages are shown, but the split goes on whenever bets were read.
    if (lectura.mensaje != 0) Error(lectura.texto);
    // No bets: exit 1, with only the import's own message, if it gave one.
    if (lectura.apuestas <= 0) return kRechazo;
    lectura.tabla.Recortar(static_cast<std::size_t>(lectura.apuestas));

    const Fraccion f = a.tramos ? FraccionarPorTramos(lectura.apuestas, tramos) : FraccionarPorTamanos(lectura.apuestas, tamanos);
    int mensaje = 0;
    // Each refused state of the split becomes one program message; only Correcto goes on.
    switch (f.estado) {
    case EstadoFraccion::Correcto: break;
    case EstadoFraccion::SinApuestas: mensaje = 82; break;
    case EstadoFraccion::TramosNoMayorQueUno: mensaje = 75; break;
    case EstadoFraccion::TramosMayorQueApuestas: mensaje = 76; break;
    case EstadoFraccion::ListaVacia: mensaje = 77; break;
    case EstadoFraccion::TamanoNulo: mensaje = 23; break;
    case EstadoFraccion::SumaMayorQueApuestas: mensaje = 78; break;
    }
    if (mensaje != 0) {
        Error(Mensaje(mensaje, idioma));
        return kRechazo;
    }
    // The new part names, NAME_F1.txt up to NAME_F<N>.txt, beside the source file.
    const QStringList rutas = NombresFraccion(ruta, static_cast<int>(f.tamanos.size()));
    // The parts of an earlier, longer split are part of the set too: replaced means removed.
    const QStringList sobrantes = PartesSobrantes(ruta, static_cast<int>(f.tamanos.size()));
    // Any new name that exists, or any leftover part, refuses the split unless --sobrescribir is
    // given, and the message lists them all.
    const QStringList existentes = FicherosExistentes(rutas) + sobrantes;
    if (!existentes.isEmpty() && !a.sobrescribir) {
        Error(Mensaje(29, idioma) + QStringLiteral(" (") + existentes.join(QStringLiteral(", ")) +
              QStringLiteral(") [--sobrescribir]"));
        return kRechazo;
    }
    // The block limits SinInterrupcionInmediata to the writing: once it ends, a second Ctrl+C ends
    // the program at once again.
    ErrorFraccion e;
    {
        // Ctrl+C while the parts are written is the stop control: no temporary file stays behind.
        const SinInterrupcionInmediata seccion;
        // EscribirFraccion gets the stop test and the leftover parts, which it removes once the
        // new parts are in place.
        e = EscribirFraccion(lectura.tabla, f.tamanos, rutas, FormatoJunto, SeparadorAsterisco,
                             [] { return !gInterrumpido.load(); }, sobrantes);
    }
    // A stop during the writing is exit 1.
    if (e.detenido) {
        Error(TextoFraccionDetenida(idioma));
        return kRechazo;
    }
    // e.parte is the 1-based number of the part that failed, 0 when all were written: parte 2
    // names rutas[1].
    if (e.parte != 0) {
        Error(Mensaje(28, idioma) + QStringLiteral(" (") + rutas[e.parte - 1] + QStringLiteral(": ") + e.error +
              QLatin1Char(')'));
        return kRechazo;
    }
    // Names are converted with QFile::encodeName, the file system's encoding, before they are
    // written.
    for (const QString& r : rutas) EscribirSalidaF("%s\n", QFile::encodeName(r).constData());
    if (!e.quitadas.isEmpty()) Error(TextoPartesQuitadas(e.quitadas, idioma));
    // Leftover parts that could not be removed make it exit 1 even though the new parts were
    // written and listed.
    if (!e.noQuitadas.isEmpty()) {
        Error(TextoPartesNoQuitadas(e, idioma));
        return kRechazo;
    }
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    // The shared_ptr outlives Preparar inside the lambda, which runs Ejecutar once parsing has
    // filled the fields.
    auto a = std::make_shared<Fraccionar>();
    app.description("Splits a file of bets into several files beside it (NAME_F1.txt, NAME_F2.txt, ...).");
    app.add_option("fichero", a->fichero, "the file of bets to split")->required()->type_name("FILE");
    app.add_option("--tramos", a->tramos, "split into N parts")->type_name("N");
    app.add_option("--tamanos", a->tamanos, "split into parts of these sizes (at most 30), e.g. 100,250,50")->type_name("A,B,C");
    app.add_flag("--sobrescribir", a->sobrescribir, "replace part files that exist already");
    app.footer(kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

const RegistroSubcomando registro("fraccionar", "splits a file of bets into parts", &Preparar);

}  // namespace
