// torvesa imprimir: the tickets or the bet report of a set of bets, to a PDF
// file or to a printer by name, as the printing windows print them. It runs
// without a display (main.cpp starts it on the offscreen platform).

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "ApuestasCli.h"
#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/impresion/ComposicionBoleto.h"
#include "nucleo/impresion/ConfigImpresion.h"
#include "nucleo/impresion/ImpresoraSistema.h"
#include "nucleo/impresion/PaginaInforme.h"
#include "nucleo/impresion/PintarDibujo.h"

namespace {

// Help footer, shown after the bet-source and calculation help. It describes what is printed, the
// destinations and the exit codes.
const char* const kPie = R"AYUDA(
What is printed: --boletos, the tickets (one a page, up to five bets a ticket,
--por-boleto, the header with the name of --nombre and "Bol.: i de N"), placed
at the offsets of config_imp.txt; or --informe, the bet report (twenty boxes of
five bets a page under a header with the totals at the configured price).
--margen-superior and --margen-izquierdo (twips, -40000..40000 as in the ticket
window and config_imp.txt) and --orientacion (horizontal: the page upright, as
the ticket window's "Horizontal"; vertical: the page turned) replace what
config_imp.txt says for this run only; the file is not changed.

Where: --pdf FILE writes a PDF (an existing FILE is replaced only with
--sobrescribir); --impresora NAME sends the document to that installed printer.
A printer that does not accept jobs, or a document that did not become a job on
the print system, is a failure.

Standard output: one line, the pages printed and where.

Exit status: 0 printed; 1 refused (no bets, a file that cannot be read, an
existing PDF, a ticket that the margins put wholly off the page, a printing
failure, with the reason), with the program's message; 2 a bad or unknown
argument (a margin beyond the bound among them).)AYUDA";

// Parsed options. Margins and orientation stay text until Ejecutar, so an omitted one leaves
// config_imp.txt's value in place.
struct Imprimir {
    bool boletos = false, informe = false, sobrescribir = false;
    std::optional<std::string> pdf, impresora, nombre, margenSuperior, margenIzquierdo, orientacion;
    // Kept as text with default "5", then parsed and bounded to 1..5 in Ejecutar.
    std::string porBoleto = "5";
    FuenteApuestasCli fuente;
};

// Trimmed and case-insensitive. horizontal or 0 gives 0, vertical or 1 gives 1; a value of 1 later
// selects landscape pages.
int OrientacionOpcion(const std::string& texto)
{
    QString t = QString::fromLocal8Bit(texto.c_str()).trimmed().toLower();
    if (t == QLatin1String("horizontal") || t == QLatin1String("0")) return 0;
    if (t == QLatin1String("vertical") || t == QLatin1String("1")) return 1;
    throw ErrorArgumentos{"--orientacion is horizontal or vertical, not \"" + texto + "\""};
}

// A margin option, read and bounded as the ticket window's margin boxes are (the same message).
int32_t MargenOpcion(const char* opcion, const std::string& texto, int idioma)
{
    int32_t margen = 0;
    // LeerMargen decides both whether the text is a number and whether it is in the bound.
    switch (LeerMargen(QString::fromLocal8Bit(texto.c_str()), &margen)) {
    case LecturaMargen::Valida:
        return margen;
    case LecturaMargen::NoNumerica:
        throw ErrorArgumentos{std::string(opcion) + " needs a whole number, not \"" + texto + "\""};
    case LecturaMargen::FueraDeIntervalo:
        // Out of range leaves the switch and reaches the throw below with the localized bound
        // message, the same one the ticket window shows.
        break;
    }
    throw ErrorArgumentos{std::string(opcion) + ": " + TextoMargenFueraDeIntervalo(idioma).toStdString() + ", not " + texto};
}

// The base name of the ticket header: --nombre, or the name of the bets' file or base.
QString NombreCabecera(const Imprimir& a)
{
    // --nombre wins, trimmed. Otherwise the file name, without directory, of the bets' file and
    // then of the base is used; with none of these, the name is empty.
    if (a.nombre) return QString::fromLocal8Bit(a.nombre->c_str()).trimmed();
    if (a.fuente.fichero) return QFileInfo(QString::fromLocal8Bit(a.fuente.fichero->c_str())).fileName();
    if (a.fuente.calculo.base) return QFileInfo(QString::fromLocal8Bit(a.fuente.calculo.base->c_str())).fileName();
    return {};
}

int Ejecutar(Imprimir& a, int idioma)
{
    // Both flags are already excluded at parse time; this also catches neither.
    if (a.boletos == a.informe) throw ErrorArgumentos{"give what to print: --boletos or --informe"};
    // Exactly one destination must be given.
    if (a.pdf.has_value() == a.impresora.has_value()) throw ErrorArgumentos{"give where to print: --pdf FILE or --impresora NAME"};
    if (a.pdf && a.pdf->empty()) throw ErrorArgumentos{"--pdf needs a file name"};
    if (a.impresora && a.impresora->empty()) throw ErrorArgumentos{"--impresora needs a printer name"};
    const int porBoleto = static_cast<int>(EnteroOpcion("--por-boleto", a.porBoleto, 1, 5));
    // The settings are changed in memory for this run; config_imp.txt is never written back.
    AjustesImpresion ajustes = LeerAjustesImpresion(RutaConfigImpresion());
    if (a.margenSuperior) ajustes.MargenSuperior = MargenOpcion("--margen-superior", *a.margenSuperior, idioma);
    if (a.margenIzquierdo) ajustes.MargenIzquierdo = MargenOpcion("--margen-izquierdo", *a.margenIzquierdo, idioma);
    if (a.orientacion) ajustes.OrientacionPapel = OrientacionOpcion(*a.orientacion);

    if (a.pdf && !RutaComoTexto(*a.pdf, "--pdf", idioma)) return kRechazo;
    // decodeName converts from the file system's encoding, as Qt file paths need.
    const QString rutaPdf = a.pdf ? QFile::decodeName(QByteArray::fromStdString(*a.pdf)) : QString();
    // An existing PDF is refused before any bets are loaded or anything is printed.
    if (a.pdf && QFileInfo::exists(rutaPdf) && !a.sobrescribir) {
        Error(Mensaje(29, idioma) + QStringLiteral(" (") + rutaPdf + QStringLiteral(") [--sobrescribir]"));
        return kRechazo;
    }

    MatrizBytes apuestas(7);
    const int cargado = CargarApuestasCli(a.fuente, apuestas, idioma);
    if (cargado != kCorrecto) return cargado;
    // Clamped to INT32_MAX because the page composers take 32-bit counts.
    const auto numApuestas = static_cast<int32_t>(std::min<std::size_t>(apuestas.Filas(), INT32_MAX));
    if (numApuestas == 0) {
        Error(Mensaje(2, idioma));
        return kRechazo;
    }

    PintorPaginado pintar;
    int32_t paginas = 0;
    bool apaisado = false;
    TrabajoBoletos trabajo;
    ContenidoInforme contenido;
    if (a.boletos) {
        trabajo.opciones.ApuestasPorBoleto = porBoleto;
        trabajo.opciones.NombreBase = NombreCabecera(a);
        trabajo.apuestas = &apuestas;
        trabajo.numApuestas = numApuestas;
        trabajo.numBoletos = NumeroBoletos(numApuestas, porBoleto);
        trabajo.primero = 1;
        trabajo.ultimo = trabajo.numBoletos;
        trabajo.margenIzquierdo = ajustes.MargenIzquierdo;
        trabajo.margenSuperior = ajustes.MargenSuperior;
        trabajo.idioma = idioma;
        // One ticket a page, so pages equal tickets; all tickets, from 1 to numBoletos, are
        // printed.
        paginas = trabajo.numBoletos;
        // Only tickets use the orientation; the report leaves apaisado false and always prints
        // portrait.
        apaisado = ajustes.OrientacionPapel == 1;
        pintar = [&trabajo](QPagedPaintDevice& d, QString* e) { return ImprimirBoletos(d, trabajo, e); };
    } else {
        contenido.apuestas = &apuestas;
        contenido.numApuestas = numApuestas;
        // The report header totals use the configured price; no command-line price applies here.
        contenido.cabecera = CabeceraInforme(numApuestas, LeerConfiguracion(RutaConfiguracion(), QLocale()).PrecioApuesta);
        paginas = NumeroPaginasInforme(numApuestas);
        // All report pages, from 1 to paginas, are printed.
        pintar = [&contenido, paginas](QPagedPaintDevice& d, QString* e) {
            return ImprimirPaginasInforme(d, contenido, 1, paginas, e);
        };
    }

    QString error;
    // NombreDesconocido::Fallo makes an unknown printer name a failure. The job name tells tickets
    // from report in the print queue.
    const bool impreso =
        a.pdf ? EscribirPDF(rutaPdf, apaisado, pintar, &error)
              : ImprimirEnImpresora(QString::fromLocal8Bit(a.impresora->c_str()), NombreDesconocido::Fallo,
                                    apaisado ? QPageLayout::Landscape : QPageLayout::Portrait,
                                    a.boletos ? QStringLiteral("TORVESAPLUS") : QStringLiteral("TORVESAPLUS_informe"), pintar,
                                    &error);
    // Message 45 carries the painter's or the print system's reason.
    if (!impreso) {
        Error(ConMotivo(Mensaje(45, idioma), error, idioma));
        return kRechazo;
    }
    const QString destino = a.pdf ? rutaPdf : QString::fromLocal8Bit(a.impresora->c_str());
    const QString linea = QString::number(paginas) + TextoPaginas(paginas, idioma) + QStringLiteral(" -> ") +
                          destino;
    // The document is out; a report of it that cannot be written is still a failure.
    if (!EscribirLineaSalida(linea) || !VaciarSalida()) return kRechazo;
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto a = std::make_shared<Imprimir>();
    app.description("Prints the tickets or the bet report of a set of bets, to a PDF file or to a printer.");
    // Flags in the "What" group choose the kind of document; excludes makes giving both a parse
    // error (exit 2).
    auto* boletos = app.add_flag("--boletos", a->boletos, "print the tickets")->group("What");
    auto* informe = app.add_flag("--informe", a->informe, "print the bet report")->group("What");
    boletos->excludes(informe);
    // Helper for the string options: under the Throw policy, a repeated option is a parse error.
    auto opcion = [&app](const char* nombre, std::optional<std::string>& destino, const char* ayuda, const char* tipo,
                         const char* grupo) {
        return app.add_option(nombre, destino, ayuda)
            ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
            ->type_name(tipo)
            ->group(grupo);
    };
    auto* pdf = opcion("--pdf", a->pdf, "write a PDF file", "FILE", "Where");
    auto* impresora = opcion("--impresora", a->impresora, "send to the installed printer of this name", "NAME", "Where");
    // Giving both destinations is a parse error; giving neither is caught in Ejecutar.
    pdf->excludes(impresora);
    app.add_flag("--sobrescribir", a->sobrescribir, "replace an existing PDF file")->group("Where");
    opcion("--margen-superior", a->margenSuperior, "top offset of the ticket picture, twips (config_imp.txt)", "TWIPS", "Page");
    opcion("--margen-izquierdo", a->margenIzquierdo, "left offset of the ticket picture, twips (config_imp.txt)", "TWIPS",
           "Page");
    opcion("--orientacion", a->orientacion, "horizontal (page upright) or vertical (page turned) (config_imp.txt)",
           "horizontal|vertical", "Page");
    app.add_option("--por-boleto", a->porBoleto, "bets on each ticket, 1..5 (5)")
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("N")
        ->group("Page");
    opcion("--nombre", a->nombre, "the base name in the ticket header (the bets' file or base)", "TEXT", "Page");
    // Adds the options that choose where the bets come from, a file or the calculation, bound into
    // a->fuente for CargarApuestasCli.
    AnadirFuenteApuestas(app, a->fuente);
    app.footer(std::string(kAyudaFuenteApuestas) + "\n" + kAyudaOpcionesCalculo + "\n" + kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

const RegistroSubcomando registro("imprimir", "prints the tickets or the bet report to a PDF or a printer", &Preparar);

}  // namespace
