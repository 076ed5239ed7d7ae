#pragma once
// The eliminated-bets report of the last calculation (TORVESA_RESUMEN.txt):
// the developed, removed, conditioned and reduced counts and what each ticked
// filter removed, every quantity also multiplied by the star multiplier.
// Lines end in CR LF; counts are grouped as the user's locale groups them.

#include <QString>

#include <array>
#include <cstdint>

#include "motor/calculo.h"

inline constexpr auto kNombreResumenEliminadas = "TORVESA_RESUMEN.txt";

struct DatosResumenEliminadas {
    int idioma = 1;                             // 1 Spanish, else English
    int64_t iniciales = 0;                      // txtApuestasIniciales, read as a number
    int64_t condicionadas = 0;                  // txtApuestasCondicionadas
    int64_t reducidas = 0;                      // txtApuestasReducidas
    int64_t multiplicador = 0;                  // star multiplier (lblEstrellasCondicionadasAUX)
    std::array<int32_t, 12> eliminadasPorFiltro{};   // EliminadasPorFiltro, filter k at k-1
    FiltrosActivos activos{};                   // tick of filter k at k-1
};

// The report's text (without the extra line break the file gets).
QString GenerarResumenEliminadas(const DatosResumenEliminadas& datos);
