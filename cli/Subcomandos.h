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
// work keeps its best result), a second one ends the program at once.
extern std::atomic<bool> gInterrumpido;
void ArmarInterrupcion();

// Bets as lines "01 02 03 04 05 06 07" (rows of `ancho` bytes: 7 with the
// stars, 5 without) on standard output (no `salida`, or "-"), or in the file
// `salida` through the safe save (a device or a pipe is written as it is).
// False, with message 28 on standard error, when the save fails, or with the
// reason when standard output fails.
bool EscribirApuestasCli(const MatrizBytes& apuestas, std::size_t filas, int ancho,
                         const std::optional<std::string>& salida, int idioma);

// Value checks shared by the subcommands (they throw ErrorArgumentos naming the option).
long long EnteroOpcion(const std::string& opcion, const std::string& texto, long long minimo, long long maximo);
// A comma-separated list of distinct whole numbers 1..maximo.
std::vector<uint8_t> ListaOpcion(const std::string& opcion, const std::string& texto, int maximo);
