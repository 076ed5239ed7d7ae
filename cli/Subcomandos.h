#pragma once
// The subcommands of torvesa. Each lives in one file of this folder and
// registers itself with one static RegistroSubcomando; main.cpp builds the
// command line (CLI11) from the registered ones and runs the one chosen.

#include <CLI/CLI.hpp>

#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/MatrizBytes.h"

constexpr int kCorrecto = 0;    // done
constexpr int kRechazo = 1;     // refused: the program's message on standard error
constexpr int kArgumentos = 2;  // a bad or unknown argument

// What a subcommand runs once its arguments are parsed: it gets the language
// of the messages (1 Spanish, 2 English) and returns the exit status.
using EjecutarSubcomando = std::function<int(int idioma)>;
// Declares the subcommand's options on its CLI::App and returns what runs it.
using PrepararSubcomando = EjecutarSubcomando (*)(CLI::App& app);

struct Subcomando {
    std::string nombre;
    std::string resumen;
    PrepararSubcomando preparar = nullptr;
};

// One static object per subcommand file:
//   static const RegistroSubcomando registro("escrutar", "Checks bets against a draw", &Preparar);
struct RegistroSubcomando {
    RegistroSubcomando(const char* nombre, const char* resumen, PrepararSubcomando preparar);
};

// The registered subcommands, in name order.
std::vector<Subcomando> Subcomandos();

// A check after parsing failed: "torvesa: texto" on standard error, exit 2.
struct ErrorArgumentos {
    std::string texto;
};

// One line on standard error.
void Error(const QString& texto);

// Ctrl+C: the first one sets this flag (the stop control of the program: long
// work keeps its best result), a second one ends the program at once with a
// word on standard error and status 130, unless a SinInterrupcionInmediata is
// alive: then the work in hand sees the flag and ends cleanly (a third one
// ends it at once all the same).
extern std::atomic<bool> gInterrumpido;
// Installs the handler; called again, it only changes the language of its word.
void ArmarInterrupcion(int idioma);

// While alive, a second Ctrl+C does not end the program at once: for work that
// would leave temporary or half-written files behind.
class SinInterrupcionInmediata {
public:
    SinInterrupcionInmediata();
    ~SinInterrupcionInmediata();
    SinInterrupcionInmediata(const SinInterrupcionInmediata&) = delete;
    SinInterrupcionInmediata& operator=(const SinInterrupcionInmediata&) = delete;
};

// A search that ended before it found a cover: there is no bet to give.
QString TextoSinCubierta(int idioma);

// File names from the command line are taken as the system gave them (bytes).
// RutaEntrada: a name for the readers. A name that is text in the locale's
// encoding is decoded; another one (a Latin-1 "ñ" under a UTF-8 locale) is
// opened by its bytes and named by its open descriptor, so that every reader
// reads that very file.
QString RutaEntrada(const std::string& ruta);
// False, with a message on standard error, when `ruta` is a name that only
// exists as bytes (for the outputs that need a name as text: the splitter's
// parts, a PDF).
bool RutaComoTexto(const std::string& ruta, const char* opcion, int idioma);

// Bets as lines "01 02 03 04 05 06 07" (rows of `ancho` bytes: 7 with the
// stars, 5 without) on standard output (no `salida`, or "-"), or in the file
// `salida` through the safe save (a device or a pipe is written as it is).
// False, with message 28 on standard error, when the save fails, or with the
// reason when standard output fails.
bool EscribirApuestasCli(const MatrizBytes& apuestas, std::size_t filas, int ancho,
                         const std::optional<std::string>& salida, int idioma);

// The one reader of the command line's numbers (they throw ErrorArgumentos naming the option):
// the whole text, locale-independent, finite, within minimo..maximo (above minimo when
// minimoExcluido).
long long EnteroOpcion(const std::string& opcion, const std::string& texto, long long minimo, long long maximo);
double RealOpcion(const std::string& opcion, const std::string& texto, double minimo, double maximo,
                  bool minimoExcluido = false);
// The longest run --segundos may ask for.
constexpr double kSegundosMaximos = 1e9;
// A comma-separated list of distinct whole numbers 1..maximo.
std::vector<uint8_t> ListaOpcion(const std::string& opcion, const std::string& texto, int maximo);
