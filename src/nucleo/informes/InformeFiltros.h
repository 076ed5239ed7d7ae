#pragma once
// The summary report of the set-up (TORVESA_INFORME.txt): the combination's
// name, size and price, the marked numbers and stars, the source file of an
// imported base and the settings of every ticked filter. Plain text, every
// line ended by CR LF; counts and prices in the user's locale (QLocale()).

#include <QString>

#include <array>
#include <cstdint>

#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"

inline constexpr auto kNombreInformeFiltros = "TORVESA_INFORME.txt";

// What the report reads from the main window.
struct DatosInformeFiltros {
    int idioma = 1;                    // 1 Spanish, else English
    QString version;                   // the program's version text
    QString web;                       // the maker's web address
    QString nombreCombinacion;         // txtFicheroBASE
    int64_t condicionadas = 0;         // txtApuestasCondicionadas, read as a number
    int64_t reducidas = 0;             // txtApuestasReducidas, read as a number
    int64_t multiplicador = 0;         // star multiplier (lblEstrellasCondicionadasAUX)
    int32_t numApuestasFichero = 0;    // NumApuestasFichero
    double precioApuesta = 2.5;
    std::array<bool, 50> numeros{};    // number n marked at n-1
    std::array<bool, 12> estrellas{};  // star e marked at e-1
    bool baseDesdeFichero = false;     // optBase(1): the bets come from a text file
    QString rutaFicheroASCII;          // that file's path
    FiltrosActivos activos{};          // tick of filter k at k-1
};

// The report's text (without the extra line break the file gets).
QString GenerarInformeFiltros(const DatosInformeFiltros& datos, const ConfiguracionFiltros& config);
