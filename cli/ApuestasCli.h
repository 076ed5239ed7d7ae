#pragma once
// The bets that the checking subcommands (escrutar, analizar) work on: either
// the bets of a text file as they stand (every line, numbers and stars as
// written, repeats kept, as the scrutiny's "Combinación nueva" takes them) or
// the final bets of a calculation given by the calculation's options.

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>

#include "OpcionesCalculoCli.h"
#include "motor/MatrizBytes.h"

struct FuenteApuestasCli {
    std::optional<std::string> fichero;
    CLI::Option* optFichero = nullptr;
    ArgumentosCalculo calculo;
};

// Declares --fichero (the bets as they stand) and the calculation's options.
void AnadirFuenteApuestas(CLI::App& app, FuenteApuestasCli& fuente);

// Reads or calculates the bets into `apuestas` (rows of 7). Throws
// ErrorArgumentos when neither or both sources are given; returns kRechazo
// with the program's message on standard error when the file cannot be read,
// holds no bet, or the calculation is refused.
int CargarApuestasCli(FuenteApuestasCli& fuente, MatrizBytes& apuestas, int idioma);

// The help paragraph on the two sources.
extern const char* const kAyudaFuenteApuestas;
