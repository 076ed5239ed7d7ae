#include "Subcomandos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QFile>

#include <QIODevice>

#include "SalidaEstandar.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/GuardadoSeguro.h"

namespace {

std::vector<Subcomando>& Registro()
{
    static std::vector<Subcomando> registro;
    return registro;
}

// Work that must not be cut short (it leaves a temporary file or a half-made
// set of files when it is) counts itself here.
std::atomic<int> gSecciones{0};
std::atomic<int> gInterrupciones{0};
// What a Ctrl+C that ends the program at once writes, in the messages' language.
std::atomic<const char*> gTextoFin{"torvesa: interrupted\n"};

extern "C" void AlInterrumpir(int)
{
    gInterrumpido.store(true);
    const int n = gInterrupciones.fetch_add(1) + 1;
    // The first Ctrl+C is the stop control; a further one ends the program at
    // once, except inside a section, which ends at its next check (there only
    // a third one ends it at once: a write that blocks on a pipe).
    if (n == 1 || (gSecciones.load() > 0 && n < 3)) return;
    const char* texto = gTextoFin.load();
    const ssize_t escrito = ::write(STDERR_FILENO, texto, std::strlen(texto));
    (void)escrito;
    ::_exit(130);
}

}  // namespace

std::atomic<bool> gInterrumpido{false};

RegistroSubcomando::RegistroSubcomando(const char* nombre, const char* resumen, PrepararSubcomando preparar)
{
    Registro().push_back(Subcomando{nombre, resumen, preparar});
}

std::vector<Subcomando> Subcomandos()
{
    std::vector<Subcomando> lista = Registro();
    std::sort(lista.begin(), lista.end(), [](const Subcomando& a, const Subcomando& b) { return a.nombre < b.nombre; });
    return lista;
}

void Error(const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

QString TextoSinCubierta(int idioma)
{
    return idioma == 1 ? QStringLiteral("ERROR: LA REDUCCION HA TERMINADO SIN ENCONTRAR UNA CUBIERTA: NINGUNA APUESTA "
                                        "(EL FICHERO DE SALIDA NO SE HA TOCADO)")
                       : QStringLiteral("ERROR: THE REDUCTION ENDED WITHOUT FINDING A COVER: NO TICKETS "
                                        "(THE OUTPUT FILE WAS NOT TOUCHED)");
}

void ArmarInterrupcion(int idioma)
{
    gTextoFin.store(idioma == 1 ? "torvesa: interrumpido (Ctrl+C otra vez): trabajo abandonado\n"
                                : "torvesa: interrupted (Ctrl+C again): work abandoned\n");
    struct sigaction accion {};
    accion.sa_handler = AlInterrumpir;
    sigemptyset(&accion.sa_mask);
    accion.sa_flags = SA_RESTART;
    sigaction(SIGINT, &accion, nullptr);
}

SinInterrupcionInmediata::SinInterrupcionInmediata() { gSecciones.fetch_add(1); }
SinInterrupcionInmediata::~SinInterrupcionInmediata() { gSecciones.fetch_sub(1); }

QString RutaEntrada(const std::string& ruta)
{
    const QByteArray bytes(ruta.data(), static_cast<qsizetype>(ruta.size()));
    if (RutaRepresentable(bytes)) return QFile::decodeName(bytes);
#ifdef __linux__
    // Non-blocking, so that a pipe does not hold the program here (the readers refuse it).
    const int fd = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd >= 0) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        // Open until the program ends: the readers open it again by this name.
        return QStringLiteral("/proc/self/fd/%1").arg(fd);
    }
#endif
    return QFile::decodeName(bytes);
}

bool RutaComoTexto(const std::string& ruta, const char* opcion, int idioma)
{
    if (RutaRepresentable(QByteArray(ruta.data(), static_cast<qsizetype>(ruta.size())))) return true;
    Error((idioma == 1 ? QStringLiteral("ERROR: EL NOMBRE DE %1 NO ES TEXTO EN LA CODIFICACION DEL SISTEMA, "
                                        "CAMBIELO: NO SE HA ESCRITO NADA")
                       : QStringLiteral("ERROR: THE NAME OF %1 IS NOT TEXT IN THE SYSTEM'S ENCODING, RENAME IT: "
                                        "NOTHING WAS WRITTEN"))
              .arg(QString::fromLatin1(opcion)));
    return false;
}

bool EscribirApuestasCli(const MatrizBytes& apuestas, std::size_t filas, int ancho,
                         const std::optional<std::string>& salida, int idioma)
{
    // Written a block at a time: the text of millions of bets never sits whole in memory.
    const FormatoLinea formato = FormatoLinea::Espacios(std::min(ancho, apuestas.Ancho()));
    if (salida && *salida != "-") {
        QString fallo;
        // An output the user named may be a device or a pipe: written as it is, never replaced.
        const SinInterrupcionInmediata seccion;   // no temporary file left behind
        const bool guardado = GuardarFicheroSeguroNativo(
            QByteArray(salida->data(), static_cast<qsizetype>(salida->size())),
            [&](QIODevice& fichero) {
                return EscribirApuestasEnBloques(apuestas, filas, formato, [&](const char* datos, std::size_t bytes) {
                    return EscribirTodo(fichero, datos, bytes);
                });
            },
            &fallo, DestinoEspecial::Escribir);
        if (!guardado) {
            Error(Mensaje(28, idioma) + QStringLiteral(" (") + fallo + QStringLiteral(")"));
            return false;
        }
        return true;
    }
    EscribirApuestasEnBloques(apuestas, filas, formato, [](const char* datos, std::size_t bytes) {
        return EscribirSalida(std::string_view(datos, bytes));
    });
    // Flushed here, so that a failure is known (and reported) before anything reports success.
    return VaciarSalida();
}

// Every number of the command line goes through these two: the whole text must
// be the number, in the C form whatever the locale (digits, an optional "-",
// for a real a "." and an exponent), finite and within its bounds.
long long EnteroOpcion(const std::string& opcion, const std::string& texto, long long minimo, long long maximo)
{
    long long v = 0;
    const char* fin = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fin, v, 10);
    if (ec == std::errc::result_out_of_range)
        throw ErrorArgumentos{opcion + " must be between " + std::to_string(minimo) + " and " + std::to_string(maximo)
                              + ", not " + texto};
    if (ec != std::errc() || p != fin || texto.empty())
        throw ErrorArgumentos{opcion + " needs a whole number, not \"" + texto + "\""};
    if (v < minimo || v > maximo)
        throw ErrorArgumentos{opcion + " must be between " + std::to_string(minimo) + " and " + std::to_string(maximo)
                              + ", not " + texto};
    return v;
}

double RealOpcion(const std::string& opcion, const std::string& texto, double minimo, double maximo, bool minimoExcluido)
{
    double v = 0;
    const char* fin = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fin, v, std::chars_format::general);
    const auto limites = [&] {
        std::ostringstream o;
        o << opcion << " must be " << (minimoExcluido ? "above " : "at least ") << minimo << " and at most " << maximo
          << ", not " << texto;
        return o.str();
    };
    if (ec == std::errc::result_out_of_range && p == fin) throw ErrorArgumentos{limites()};
    if (ec != std::errc() || p != fin || texto.empty() || !std::isfinite(v))
        throw ErrorArgumentos{opcion + " needs a number, not \"" + texto + "\""};
    if (v < minimo || (minimoExcluido && v == minimo) || v > maximo) throw ErrorArgumentos{limites()};
    return v;
}

std::vector<uint8_t> ListaOpcion(const std::string& opcion, const std::string& texto, int maximo)
{
    std::vector<uint8_t> valores;
    std::vector<bool> visto(static_cast<std::size_t>(maximo) + 1, false);
    std::size_t inicio = 0;
    while (true) {
        const std::size_t coma = texto.find(',', inicio);
        const std::string parte = texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio);
        const auto v = static_cast<int>(EnteroOpcion(opcion, parte, 1, maximo));
        if (visto[static_cast<std::size_t>(v)]) throw ErrorArgumentos{opcion + " repeats " + parte};
        visto[static_cast<std::size_t>(v)] = true;
        valores.push_back(static_cast<uint8_t>(v));
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
    return valores;
}
