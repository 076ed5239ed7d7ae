// torvesa historico: bets checked against every past draw of a history file,
// or the frequency table of the numbers and stars over the history.

#include <cstdio>

#include "OpcionesCalculoCli.h"
#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "motor/comprobacion/HistoricoSorteos.h"
#include "nucleo/Configuracion.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

const char* const kPie = R"AYUDA(
--sorteos reads a history of draws: our layout (fecha;n1;n2;n3;n4;n5;e1;e2) or
the usual downloads (comma or semicolon, a header naming the date, the balls
and the stars, dates YYYY-MM-DD, DD/MM/YYYY or DD-Mon-YYYY). Without it the
history shipped with the program is used. Lines that cannot be read are
listed on standard error and skipped.

Standard output, checking bets: sorteos=, desde=, hasta=, apuestas=, one
line per result class in the scrutiny's order (5+2=N ... 0+0=N: the (bet,
draw) pairs of that class), importe= (draws x bets x the price of a bet,
the configured one unless --precio gives it),
then one line per draw in which some bet reached one of the six highest
classes, best first: destacado=DATE;N N N N N+E E;CLASS;BETS.
With --frecuencias: sorteos=, desde=, hasta=, then the table
"tipo;valor;veces;sin_salir" with one line per number (numero) and per star
(estrella): the times drawn and the draws since it last came out.

Exit status: 0 done; 1 refused (a history or a file of bets that cannot be
read, a calculation refused), with the program's message; 2 a bad argument.)AYUDA";

// Optional strings keep an absent option apart from an empty one. Dates and price are parsed in
// Ejecutar.
struct Historico {
    ArgumentosCalculo calculo;
    std::optional<std::string> sorteos, fichero, desde, hasta;
    bool frecuencias = false;
    std::optional<std::string> precio;
};

// Converts from the local 8-bit encoding, as command-line text arrives.
QString Q(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }

// An absent date returns 0, which later means no bound. LeerFechaTexto returns 0 for unreadable
// text, so 0 also marks a bad date.
int32_t Fecha(const std::optional<std::string>& texto, const char* opcion)
{
    if (!texto) return 0;
    const int32_t f = LeerFechaTexto(Q(*texto));
    if (f == 0) throw ErrorArgumentos{std::string(opcion) + " must be a date (YYYY-MM-DD, DD/MM/YYYY or DD-Mon-YYYY)"};
    return f;
}

int Ejecutar(Historico& h, int idioma)
{
    const bool conFichero = h.fichero.has_value();
    const bool conCalculo = HayOpcionesCalculo(h.calculo);
    if (h.frecuencias && (conFichero || conCalculo))
        throw ErrorArgumentos{"--frecuencias takes no bets (neither --fichero nor the calculation's options)"};
    // Equality catches both mistakes at once: both sources given, or neither.
    if (!h.frecuencias && conFichero == conCalculo)
        throw ErrorArgumentos{"give the bets with --fichero or with the calculation's options (one of the two), or --frecuencias"};
    const int32_t desde = Fecha(h.desde, "--desde"), hasta = Fecha(h.hasta, "--hasta");
    std::optional<double> precioDado;
    // The price is bounded to 0..1000.
    if (h.precio) precioDado = RealOpcion("--precio", *h.precio, 0, 1000);

    // Without --sorteos, the history shipped as a resource is read.
    const LecturaSorteos lectura = LeerSorteos(h.sorteos ? RutaEntrada(*h.sorteos) : QString::fromLatin1(kRecursoSorteos), idioma);
    if (!lectura.Correcta()) {
        Error(lectura.error);
        return kRechazo;
    }
    // Rejected lines are reported, but the run goes on with the lines that were read.
    if (lectura.totalRechazadas > 0) Error(TextoRechazos(lectura, idioma));
    const std::vector<SorteoHistorico>& sorteos = lectura.sorteos;
    // The two loops trim from each end, which relies on the history being in ascending date order;
    // a bound of 0 skips its loop. For example, dates 1..10 with desde 3 and hasta 7 give a = 2, b
    // = 7: five draws.
    std::size_t a = 0, b = sorteos.size();   // the range [a, b)
    while (a < sorteos.size() && desde && sorteos[a].fecha < desde) ++a;
    while (b > a && hasta && sorteos[b - 1].fecha > hasta) --b;
    // The engine takes the range as first and last positions: an empty range
    // is given as a last position before the first.
    const std::size_t primero = b > a ? a : 1, ultimo = b > a ? b - 1 : 0;
    // The count printed is the size of the range, not of the whole history.
    EscribirSalidaF("sorteos=%zu\n", b - a);
    // desde= and hasta= print the dates of the first and last draws in the range, not the option
    // values; they are omitted when the range is empty.
    if (b > a)
        EscribirSalidaF("desde=%s\nhasta=%s\n", qPrintable(TextoFecha(sorteos[a].fecha)), qPrintable(TextoFecha(sorteos[b - 1].fecha)));

    if (h.frecuencias) {
        const EstadisticaSorteos e = CalcularEstadistica(sorteos, primero, ultimo);
        EscribirSalidaF("tipo;valor;veces;sin_salir\n");
        // The statistics arrays are indexed by the value itself, numbers 1..50 and stars 1..12;
        // slot 0 is never printed.
        for (int n = 1; n <= 50; ++n)
            EscribirSalidaF("numero;%d;%d;%d\n", n, e.frecuenciaNumeros[static_cast<std::size_t>(n)],
                        e.ausenciaNumeros[static_cast<std::size_t>(n)]);
        for (int s = 1; s <= 12; ++s)
            EscribirSalidaF("estrella;%d;%d;%d\n", s, e.frecuenciaEstrellas[static_cast<std::size_t>(s)],
                        e.ausenciaEstrellas[static_cast<std::size_t>(s)]);
        return kCorrecto;
    }

    MatrizBytes apuestas(7);
    std::size_t filas = 0;
    // The configuration is read only when --precio is absent.
    const double precio = precioDado ? *precioDado : LeerConfiguracion(RutaConfiguracion(), QLocale()).PrecioApuesta;
    if (conFichero) {
        OpcionesImportacion o;
        o.conEstrellas = true;
        o.idioma = idioma;
        ResultadoImportacion r = ImportarASCII(RutaEntrada(*h.fichero), o);
        // Zero imported bets is a refusal, and the import's text is the reason.
        if (r.apuestas == 0) {
            Error(r.texto);
            return kRechazo;
        }
        // With some bets read, the import's text is printed as a warning.
        if (!r.texto.isEmpty()) Error(r.texto);
        apuestas = std::move(r.tabla);
        filas = apuestas.Filas();
    } else {
        EstadoTrabajo estado;
        ConfiguracionFiltros config;
        InformeCalculo informe;
        const int resultado = EjecutarCalculoCli(h.calculo, estado, config, informe, idioma);
        if (resultado != kCorrecto) return resultado;
        // The count is taken before the table is moved out of estado.
        filas = NumApuestasFinales(estado);
        apuestas = std::move(estado.ApuestasReducidas);
    }
    OpcionesComprobacionHistorico o;
    o.maximoApuestasListadas = 0;
    const ResultadoComprobacionHistorico r = ComprobarHistorico(apuestas, filas, sorteos, primero, ultimo, o);
    EscribirSalidaF("apuestas=%zu\n", filas);
    // One line per class, in kOrdenClases order, from 5+2 down to 0+0.
    for (int c = 0; c < kClasesPremio; ++c)
        EscribirSalidaF("%d+%d=%lld\n", kOrdenClases[static_cast<std::size_t>(c)].numeros, kOrdenClases[static_cast<std::size_t>(c)].estrellas,
                    static_cast<long long>(r.clases[static_cast<std::size_t>(c)]));
    // Cost only: draws × bets × price, with no prizes counted. For example, 100 draws × 10 bets ×
    // 2.50 gives 2500.00.
    EscribirSalidaF("importe=%.2f\n", static_cast<double>(b - a) * static_cast<double>(filas) * precio);
    // Pointers are sorted, so the engine's list of highlighted draws stays in its own order.
    std::vector<const SorteoDestacado*> orden;
    for (const SorteoDestacado& d : r.destacados) orden.push_back(&d);
    // A lower mejorClase (nearer the front of kOrdenClases) comes first; within a class the higher
    // draw index comes first. The stable sort keeps the engine's order for exact ties.
    std::stable_sort(orden.begin(), orden.end(), [](const SorteoDestacado* x, const SorteoDestacado* y) {
        return x->mejorClase != y->mejorClase ? x->mejorClase < y->mejorClase : x->sorteo > y->sorteo;
    });
    for (const SorteoDestacado* d : orden) {
        // d->sorteo indexes the whole history, not the range.
        const SorteoHistorico& s = sorteos[static_cast<std::size_t>(d->sorteo)];
        const ClaseAciertos c = kOrdenClases[d->mejorClase];
        EscribirSalidaF("destacado=%s;%02d %02d %02d %02d %02d+%02d %02d;%d+%d;%lld\n", qPrintable(TextoFecha(s.fecha)), s.numeros[0],
                    s.numeros[1], s.numeros[2], s.numeros[3], s.numeros[4], s.estrellas[0], s.estrellas[1], c.numeros, c.estrellas,
                    static_cast<long long>(d->apuestasMayores));
    }
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto h = std::make_shared<Historico>();
    app.description("Checks bets against every past draw of a history (the (bet, draw) pairs in each result class and "
                    "the draws with the highest classes), or writes the frequencies of the numbers and stars.");
    app.add_option("--sorteos", h->sorteos, "the history of draws (default: the one shipped with the program)")
        ->type_name("FILE")->group("History");
    app.add_option("--desde", h->desde, "first date of the range")->type_name("DATE")->group("History");
    app.add_option("--hasta", h->hasta, "last date of the range")->type_name("DATE")->group("History");
    app.add_flag("--frecuencias", h->frecuencias, "write the frequency table instead of checking bets")->group("History");
    app.add_option("--fichero", h->fichero, "the bets of a text file, numbers and stars as written")
        ->type_name("FILE")->group("Bets");
    app.add_option("--precio", h->precio, "price of a bet for importe= (default: the configured price)")
        ->type_name("EUROS")->group("Bets");
    AnadirOpcionesCalculo(app, h->calculo, false);
    app.footer(std::string(kAyudaOpcionesCalculo) + "\n" + kPie);
    return [h](int idioma) { return Ejecutar(*h, idioma); };
}

const RegistroSubcomando registro("historico", "bets against every past draw, or the frequencies of the draws", &Preparar);

}  // namespace
