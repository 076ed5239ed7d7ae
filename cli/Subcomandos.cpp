#include "Subcomandos.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>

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

extern "C" void AlInterrumpir(int)
{
    gInterrumpido.store(true);
    std::signal(SIGINT, SIG_DFL);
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

void ArmarInterrupcion()
{
    std::signal(SIGINT, AlInterrumpir);
}

bool EscribirApuestasCli(const MatrizBytes& apuestas, std::size_t filas, int ancho,
                         const std::optional<std::string>& salida, int idioma)
{
    // Written a block at a time: the text of millions of bets never sits whole in memory.
    const FormatoLinea formato = FormatoLinea::Espacios(std::min(ancho, apuestas.Ancho()));
    if (salida && *salida != "-") {
        QString fallo;
        // An output the user named may be a device or a pipe: written as it is, never replaced.
        const bool guardado = GuardarFicheroSeguro(
            QString::fromLocal8Bit(salida->c_str()),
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

long long EnteroOpcion(const std::string& opcion, const std::string& texto, long long minimo, long long maximo)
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
