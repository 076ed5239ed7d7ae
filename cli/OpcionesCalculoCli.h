#pragma once
// The calculation's options on the command line, shared by `torvesa calcular`
// and by the subcommands that work on the final bets of a calculation.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "Subcomandos.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"

struct ArgumentosCalculo {
    // Filled by EjecutarCalculoCli from the texts below (and from the base).
    OpcionesCalculo calculo;
    std::optional<int64_t> ciclos;
    std::optional<double> segundos;
    std::optional<std::string> base;
    std::optional<std::string> fichero;

    // The texts as given, checked after parsing.
    std::string numeros, estrellas, tipo, metodo, apuestas, porcentaje, ciclosTexto, segundosTexto, tratamiento, hilos;
    bool exactas = false;
    bool aleatorio = false;
    // The declared options (a null one was not declared), to tell which were given.
    CLI::Option *optNumeros = nullptr, *optEstrellas = nullptr, *optTipo = nullptr, *optMetodo = nullptr,
                *optApuestas = nullptr, *optPorcentaje = nullptr, *optExactas = nullptr, *optCiclos = nullptr,
                *optSegundos = nullptr, *optAleatorio = nullptr, *optTratamiento = nullptr, *optBase = nullptr,
                *optFichero = nullptr, *optHilos = nullptr;
};

// Declares --numeros --estrellas --tipo --metodo --apuestas --porcentaje
// --exactas --ciclos --segundos --aleatorio --hilos --tratamiento-estrellas --base,
// and --fichero (the bets of a text file, with --base) when conFichero.
void AnadirOpcionesCalculo(CLI::App& app, ArgumentosCalculo& a, bool conFichero);

// Was any of the calculation's options given?
bool HayOpcionesCalculo(const ArgumentosCalculo& a);

// Checks what was given (throws ErrorArgumentos), runs the calculation as the
// program's calculate command does (Ctrl+C is the stop control), and leaves the
// final bets in estado.ApuestasReducidas (estado.NumApuestasReducidas rows of 7).
// Returns kCorrecto, or kRechazo with the program's message on standard error.
int EjecutarCalculoCli(ArgumentosCalculo& a, EstadoTrabajo& estado, ConfiguracionFiltros& config,
                       InformeCalculo& informe, int idioma);

// The help text's paragraph on the calculation's options, for the footers.
extern const char* const kAyudaOpcionesCalculo;
