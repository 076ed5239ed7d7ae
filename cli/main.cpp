// torvesa: the calculation of a combination without a window, for batch runs,
// scripts and measurements. Same engine as the program; the language of the
// messages comes from the program's configuration file.

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "nucleo/ficheros/CalculoBase.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/modXML.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"

namespace {

constexpr int kCorrecto = 0;
constexpr int kRechazo = 1;
constexpr int kArgumentos = 2;

const char* const kAyuda = R"AYUDA(Usage: torvesa --numeros LIST --estrellas LIST [options]
       torvesa --base BASE.xml [--fichero BETS.txt] [options]

Develops the marked numbers into every 5-number bet, cuts or reduces them and
gives every bet its stars, as the program's calculate command does (no filters).

Marks:
  --numeros LIST        marked numbers, comma separated, 1..50 (at least 5)
  --estrellas LIST      marked stars, comma separated, 1..12 (at least 2)

Reduction:
  --tipo T              reduction type: 0 "5 (n)" (a cut, default), 1 "4 (n-1)",
                        2 "3 (n-2)", 3 "2 (n-3)"
  --metodo M            0 Fast (default), 1 Optimus (types 1 and 2)
  --apuestas N          target: N bets (N >= 1)
  --porcentaje P        target: P percent of the conditioned bets, 1..100
                        (the default is --porcentaje 100; not with --apuestas)
  --exactas             exactly the N bets of --apuestas
  --ciclos N            cycles on; stop after N cycles
  --segundos S          cycles on; stop after S seconds (may be combined with
                        --ciclos: whichever comes first)
  --aleatorio           shuffle between cycles from the clock (runs do not repeat)
  --tratamiento-estrellas E
                        star treatment: 0 "2 (n)" (default), 1 "1 (n-1)",
                        2 "Random", 3 "Secuential"

A base:
  --base FILE           calculate what the base (an XML file saved by the
                        program) describes: its marks, the settings and ticks
                        of its filters and its reduction options. The options
                        above, given beside it, override the base's. A base
                        with cycles on and neither --ciclos nor --segundos
                        runs for 10 seconds.
  --fichero FILE        with --base: the bets of this text file instead of the
                        base's marks, as the program's "Desde fichero" mode
                        takes them (without repeats; stars given in turn)

Output:
  --salida FILE         write the bets to FILE instead of standard output
  --help                this text

Standard output (or FILE): the final bets, one per line, "01 02 03 04 05 06 07".
Standard error: the lines iniciales=, condicionadas=, then eliminadas_K= for
every ticked filter K (1..12, the bets it removed), reducidas=,
multiplicador=, total= and ciclos= (cycles finished), in that order.

A reduction with cycles, and a "2 (n-3)" reduction with an exact count, run
until their stop: give --ciclos or --segundos, or press Ctrl+C (the best cover
found so far is kept, as with the stop button of the program).

Exit status: 0 done; 1 the calculation was refused (fewer than 5 numbers or 2
stars, no bet left, an exact count above the conditioned bets, a base or a
file of bets that cannot be read, a file that cannot be written), with the
program's message in its configured language;
2 a bad or unknown argument.
)AYUDA";

std::atomic<bool> gInterrumpido{false};

// The first Ctrl+C is the stop control (the best cover is kept and written);
// a second one ends the program at once.
extern "C" void AlInterrumpir(int)
{
    gInterrumpido.store(true);
    std::signal(SIGINT, SIG_DFL);
}

struct ErrorArgumentos {
    std::string texto;
};

int64_t Entero(const std::string& opcion, const std::string& texto, int64_t minimo, int64_t maximo)
{
    std::size_t usados = 0;
    long long v = 0;
    try {
        v = std::stoll(texto, &usados, 10);
    } catch (const std::exception&) {
        throw ErrorArgumentos{opcion + " needs a whole number, not \"" + texto + "\""};
    }
    if (usados != texto.size() || texto.empty() || texto[0] == ' ')
        throw ErrorArgumentos{opcion + " needs a whole number, not \"" + texto + "\""};
    if (v < minimo || v > maximo)
        throw ErrorArgumentos{opcion + " must be between " + std::to_string(minimo) + " and " + std::to_string(maximo)
                              + ", not " + texto};
    return v;
}

std::vector<uint8_t> Lista(const std::string& opcion, const std::string& texto, int maximo)
{
    std::vector<uint8_t> valores;
    std::vector<bool> visto(static_cast<std::size_t>(maximo) + 1, false);
    std::size_t inicio = 0;
    while (true) {
        const std::size_t coma = texto.find(',', inicio);
        const std::string parte = texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        const auto v = static_cast<int>(Entero(opcion, parte, 1, maximo));
        if (visto[static_cast<std::size_t>(v)]) throw ErrorArgumentos{opcion + " repeats " + parte};
        visto[static_cast<std::size_t>(v)] = true;
        valores.push_back(static_cast<uint8_t>(v));
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
    return valores;
}

struct Argumentos {
    bool ayuda = false;
    OpcionesCalculo calculo;
    std::optional<int64_t> ciclos;
    std::optional<double> segundos;
    std::optional<std::string> salida;
    std::optional<std::string> base;
    std::optional<std::string> fichero;
    std::vector<std::string> dadas;   // the options given, to override a base's
};

Argumentos Leer(const std::vector<std::string>& a)
{
    Argumentos r;
    bool numeros = false, estrellas = false, apuestas = false, porcentaje = false;
    std::vector<std::string> vistas;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& opcion = a[i];
        if (opcion == "--help" || opcion == "-h") {
            r.ayuda = true;
            return r;
        }
        static const std::vector<std::string> conValor = {"--numeros", "--estrellas", "--tipo", "--metodo",
                                                          "--apuestas", "--porcentaje", "--ciclos", "--segundos",
                                                          "--tratamiento-estrellas", "--salida", "--base", "--fichero"};
        static const std::vector<std::string> sinValor = {"--exactas", "--aleatorio"};
        const bool llevaValor = std::find(conValor.begin(), conValor.end(), opcion) != conValor.end();
        if (!llevaValor && std::find(sinValor.begin(), sinValor.end(), opcion) == sinValor.end())
            throw ErrorArgumentos{"unknown argument \"" + opcion + "\" (see --help)"};
        if (std::find(vistas.begin(), vistas.end(), opcion) != vistas.end())
            throw ErrorArgumentos{opcion + " is given twice"};
        vistas.push_back(opcion);
        std::string valor;
        if (llevaValor) {
            if (i + 1 >= a.size()) throw ErrorArgumentos{opcion + " needs a value"};
            valor = a[++i];
        }
        OpcionesCalculo& c = r.calculo;
        if (opcion == "--numeros") {
            c.numeros = Lista(opcion, valor, 50);
            numeros = true;
        } else if (opcion == "--estrellas") {
            c.estrellas = Lista(opcion, valor, 12);
            estrellas = true;
        } else if (opcion == "--tipo") {
            c.tipoReduccion = static_cast<int>(Entero(opcion, valor, 0, 3));
        } else if (opcion == "--metodo") {
            c.metodo = static_cast<int>(Entero(opcion, valor, 0, 1));
        } else if (opcion == "--apuestas") {
            c.numApuestas = Entero(opcion, valor, 1, kTotalCombinaciones);
            c.modoNumero = true;
            apuestas = true;
        } else if (opcion == "--porcentaje") {
            c.porcentaje = Entero(opcion, valor, 1, 100);
            porcentaje = true;
        } else if (opcion == "--exactas") {
            c.exactas = true;
        } else if (opcion == "--ciclos") {
            r.ciclos = Entero(opcion, valor, 1, INT32_MAX);
            c.ciclosActivos = true;
        } else if (opcion == "--segundos") {
            double s = 0;
            std::size_t usados = 0;
            try {
                s = std::stod(valor, &usados);
            } catch (const std::exception&) {
                usados = 0;
            }
            if (usados == 0 || usados != valor.size() || !(s > 0) || s > 1e9)
                throw ErrorArgumentos{"--segundos needs a number of seconds above 0, not \"" + valor + "\""};
            r.segundos = s;
            c.ciclosActivos = true;
        } else if (opcion == "--aleatorio") {
            c.aleatorio = true;
        } else if (opcion == "--tratamiento-estrellas") {
            c.tratamientoEstrellas = static_cast<int>(Entero(opcion, valor, 0, 3));
        } else if (opcion == "--salida") {
            if (valor.empty()) throw ErrorArgumentos{"--salida needs a file name"};
            r.salida = valor;
        } else if (opcion == "--base") {
            if (valor.empty()) throw ErrorArgumentos{"--base needs a file name"};
            r.base = valor;
        } else if (opcion == "--fichero") {
            if (valor.empty()) throw ErrorArgumentos{"--fichero needs a file name"};
            r.fichero = valor;
        }
    }
    r.dadas = vistas;
    if (apuestas && porcentaje) throw ErrorArgumentos{"--apuestas and --porcentaje exclude each other"};
    if (r.fichero && !r.base) throw ErrorArgumentos{"--fichero needs --base"};
    if (r.base) return r;   // the rest comes from the base
    if (!numeros) throw ErrorArgumentos{"--numeros is missing (see --help)"};
    if (!estrellas) throw ErrorArgumentos{"--estrellas is missing (see --help)"};
    if (r.calculo.exactas && !apuestas) throw ErrorArgumentos{"--exactas needs --apuestas"};
    if (!apuestas) r.calculo.porcentaje = r.calculo.porcentaje.value_or(100);
    return r;
}

void Error(const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

QString TextoExactasExcedidas(int idioma)
{
    return idioma == 1 ? QStringLiteral("ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO NUMERO SUPERA EL "
                                        "SISTEMA CONDICIONADO GENERADO, CAMBIE EL NUMERO")
                       : QStringLiteral("ERROR: REQUESTED NUMBER OF TICKETS EXCEEDS FILTERING SYSTEM");
}

QByteArray Apuestas(const MatrizBytes& apuestas, std::size_t filas)
{
    QByteArray texto;
    texto.reserve(static_cast<qsizetype>(filas * 21));
    char linea[32];
    for (std::size_t r = 0; r < filas; ++r) {
        const uint8_t* f = apuestas.Fila(r);
        std::snprintf(linea, sizeof linea, "%02d %02d %02d %02d %02d %02d %02d\n", f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        texto.append(linea);
    }
    return texto;
}

bool Dada(const Argumentos& args, const char* opcion)
{
    return std::find(args.dadas.begin(), args.dadas.end(), opcion) != args.dadas.end();
}

// The calculation of a base (and of a file of bets): the base's options with
// the flags given beside it on top. False when there is nothing to calculate
// (the reason is on standard error).
bool PrepararBase(Argumentos& args, EstadoTrabajo& estado, ConfiguracionFiltros& config, int idioma)
{
    DatosBase datos;
    const bool desdeFichero = args.fichero.has_value();
    const ResultadoAbrirBase leida =
        AbrirBase(QString::fromLocal8Bit(args.base->c_str()), datos, config, desdeFichero, idioma);
    if (!leida.ErroresBase.isEmpty()) Error(TextoErroresBase(leida.ErroresBase, idioma).trimmed());
    if (!leida.documentoLeido) return false;
    if (leida.BaseDesdeASCII) Error(TextoAvisoBaseASCII(leida.rutaASCII, idioma));

    OpcionesCalculo o = OpcionesDeBase(datos);
    if (desdeFichero) {
        const ApuestasDeFichero f = CargarApuestasDeFichero(QString::fromLocal8Bit(args.fichero->c_str()), estado, idioma);
        if (!f.lectura.texto.isEmpty()) Error(f.lectura.texto);
        if (!f.correcto) return false;
        if (f.repetidas > 0) Error(TextoAvisoRepetidas(f.repetidas, idioma));
        o.numeros = f.numeros;
        o.estrellas = f.estrellas;
        o.desdeFichero = true;
        // The bets of a file get their stars in turn.
        o.tratamientoEstrellas = EstrellasSecuencial;
        if (f.estrellas.size() > 2)
            std::fprintf(stderr, "torvesa: the file uses %zu different stars: only its numbers are combined, "
                                 "the stars are given in turn\n", f.estrellas.size());
    }

    const OpcionesCalculo& dadas = args.calculo;
    if (Dada(args, "--numeros")) o.numeros = dadas.numeros;
    if (Dada(args, "--estrellas")) o.estrellas = dadas.estrellas;
    if (Dada(args, "--tipo")) o.tipoReduccion = dadas.tipoReduccion;
    if (Dada(args, "--metodo")) o.metodo = dadas.metodo;
    if (Dada(args, "--tratamiento-estrellas")) o.tratamientoEstrellas = dadas.tratamientoEstrellas;
    if (Dada(args, "--apuestas")) {
        o.modoNumero = true;
        o.numApuestas = dadas.numApuestas;
    }
    if (Dada(args, "--porcentaje")) {
        o.modoNumero = false;
        o.porcentaje = dadas.porcentaje;
    }
    if (Dada(args, "--exactas")) o.exactas = true;
    if (Dada(args, "--aleatorio")) o.aleatorio = true;
    if (args.ciclos || args.segundos) o.ciclosActivos = true;
    if (o.exactas && !o.modoNumero) {
        std::fputs("torvesa: --exactas needs a number of bets (--apuestas, or a base in that mode)\n", stderr);
        return false;
    }
    if (o.ciclosActivos && o.tipoReduccion != 0 && !args.ciclos && !args.segundos) {
        args.segundos = 10.0;
        std::fputs("torvesa: the base turns cycles on: running for 10 seconds (see --ciclos, --segundos)\n", stderr);
    }
    args.calculo = o;
    return true;
}

int Ejecutar(Argumentos args, int idioma)
{
    EstadoTrabajo estado;
    estado.Idioma = static_cast<int16_t>(idioma);
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    Aleatorio aleatorio;
    if (args.base && !PrepararBase(args, estado, config, idioma)) return kRechazo;

    const auto inicio = std::chrono::steady_clock::now();
    auto tiempoAgotado = [&] {
        return args.segundos
               && std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() >= *args.segundos;
    };
    EventosCalculo eventos;
    eventos.reduccion.progreso = [&](const Progreso&) { return !gInterrumpido.load() && !tiempoAgotado(); };
    eventos.reduccion.cicloTerminado = [&](int32_t ciclos) {
        return !gInterrumpido.load() && !tiempoAgotado() && !(args.ciclos && ciclos >= *args.ciclos);
    };

    const InformeCalculo informe = CalcularCombinacion(estado, config, args.calculo, eventos, aleatorio);
    switch (informe.resultado) {
    case ResultadoCalculo::FaltanNumeros: Error(Mensaje(9, idioma)); return kRechazo;
    case ResultadoCalculo::FaltanEstrellas: Error(Mensaje(11, idioma)); return kRechazo;
    case ResultadoCalculo::SinCondicionadas: Error(Mensaje(12, idioma)); return kRechazo;
    case ResultadoCalculo::ExactasExcedidas: Error(TextoExactasExcedidas(idioma)); return kRechazo;
    case ResultadoCalculo::Detenido: Error(QStringLiteral("ERROR: stopped")); return kRechazo;
    case ResultadoCalculo::Correcto: break;
    }

    const std::size_t filas = estado.NumApuestasReducidas == 0 ? 0 : estado.ApuestasReducidas.Filas();
    const QByteArray texto = Apuestas(estado.ApuestasReducidas, filas);
    if (args.salida) {
        QString fallo;
        if (!GuardarFicheroSeguro(QString::fromLocal8Bit(args.salida->c_str()), texto, &fallo)) {
            Error(Mensaje(28, idioma) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
            return kRechazo;
        }
    } else {
        std::fwrite(texto.constData(), 1, static_cast<std::size_t>(texto.size()), stdout);
        std::fflush(stdout);
    }

    const auto iniciales = args.calculo.desdeFichero
                               ? static_cast<long long>(estado.NumApuestasFichero)
                               : static_cast<long long>(ApuestasIniciales(static_cast<int>(args.calculo.numeros.size()),
                                                                          static_cast<int>(args.calculo.estrellas.size())));
    const auto multiplicador = static_cast<long long>(informe.multiplicador);
    std::fprintf(stderr, "iniciales=%lld\ncondicionadas=%d\n", iniciales, informe.condicionadas);
    // Filter 11 is left out of the run when a group names a file whose bets are not loaded.
    if (informe.grupoSinApuestas != 0 && args.calculo.activos[10])
        std::fprintf(stderr, "torvesa: group %d of filter 11 names a file whose bets are not loaded: filter 11 was not applied\n",
                     informe.grupoSinApuestas);
    for (int k = 0; k < 12; ++k)
        if (args.calculo.activos[static_cast<std::size_t>(k)] && !(k == 10 && informe.grupoSinApuestas != 0))
            std::fprintf(stderr, "eliminadas_%d=%d\n", k + 1, estado.EliminadasPorFiltro[static_cast<std::size_t>(k)]);
    std::fprintf(stderr, "reducidas=%d\nmultiplicador=%lld\ntotal=%lld\nciclos=%d\n", informe.reducidas, multiplicador,
                 static_cast<long long>(informe.reducidas) * multiplicador, informe.ciclos);
    return kCorrecto;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TORVESAPLUS"));
    QCoreApplication::setOrganizationName(QStringLiteral("TORVESAPLUS"));

    std::vector<std::string> a;
    for (int i = 1; i < argc; ++i) a.emplace_back(argv[i]);
    Argumentos args;
    try {
        args = Leer(a);
    } catch (const ErrorArgumentos& e) {
        std::fprintf(stderr, "torvesa: %s\n", e.texto.c_str());
        return kArgumentos;
    }
    if (args.ayuda) {
        std::fputs(kAyuda, stdout);
        return kCorrecto;
    }

    const int idioma = LeerConfiguracion(RutaConfiguracion(), QLocale()).Idioma == 1 ? 1 : 2;
    std::signal(SIGINT, AlInterrumpir);
    try {
        return Ejecutar(args, idioma);
    } catch (const std::exception& e) {
        Error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
        return kRechazo;
    }
}
