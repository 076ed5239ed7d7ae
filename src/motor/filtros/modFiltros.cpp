// The engine's entry points: the figure of a split, the run of the ticked
// filters in order, and the questions about filter 11's groups. The passes
// themselves are in FiltrosCuentas.cpp and FiltrosGrupos.cpp.

#include "motor/filtros/modFiltros.h"
#include "motor/filtros/PasadasFiltros.h"

using namespace pasadas;

// Counts the non-zero sizes, their sum and the largest, then picks the figure from the number of
// parts. With two parts, a largest of 4 means 4-1 and otherwise 3-2. With three, a largest of 3
// means 3-1-1 and otherwise 2-2-1. For example, {2,0,2,1} gives three parts, largest 2, figure 5.
int FiguraReparto(std::span<const int> tamanos)
{
    int partes = 0, suma = 0, mayor = 0;
    for (int t : tamanos) {
        // A single negative size spoils the whole split, even after valid ones.
        if (t < 0) return 0;
        if (t == 0) continue;
        ++partes;
        suma += t;
        mayor = std::max(mayor, t);
    }
    // An empty span sums to 0 and lands here too.
    if (suma != 5) return 0;
    switch (partes) {
    case 1: return 1;
    case 2: return mayor == 4 ? 2 : 3;
    case 3: return mayor == 3 ? 4 : 5;
    case 4: return 6;
    case 5: return 7;
    default: return 0;
    }
}

int32_t AplicarFiltros(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const FiltrosActivos& activos,
                       const ProgresoCallback& progreso)
{
    // Preparar throws before EliminadasPorFiltro is cleared, so bad input leaves the counts as
    // they were.
    const int32_t n = Preparar(estado).n;   // checks the input before anything changes
    estado.EliminadasPorFiltro.fill(0);

    EspacioGruposApuestas espacio;
    // kPasadas holds nullptr in slot 10 because filter 11 takes the extra work space; the loop
    // calls FiltrarGruposApuestas for that slot instead.
    if (activos[10]) PrepararEspacioGruposApuestas(espacio, config);

    using Pasada = int32_t (*)(EstadoTrabajo&, const ConfiguracionFiltros&, const ProgresoCallback&);
    static constexpr std::array<Pasada, kNumFiltros> kPasadas = {
        FiltrarBajosAltos, FiltrarDecenas, FiltrarDistancias,    FiltrarGrupos,
        FiltrarParesImpares, FiltrarSeguidos, FiltrarSumas,      FiltrarTerminaciones,
        FiltrarGruposRelacionados, FiltrarPosiciones, nullptr,   FiltrarValoraciones,
    };
    int32_t total = 0;
    for (int i = 0; i < kNumFiltros; ++i) {
        if (!activos[i]) continue;
        // hecho 0 marks the start of filter i+1. A refusal returns -1, leaving only the earlier
        // filters' counts written.
        if (!Avisar(progreso, Progreso{FaseProgreso::Filtro, i + 1, 0, n})) return -1;
        const int32_t quitadas =
            i == 10 ? FiltrarGruposApuestas(estado, config, progreso, &espacio) : kPasadas[i](estado, config, progreso);
        // A stopped pass leaves its own EliminadasPorFiltro entry at the 0 set above.
        if (quitadas < 0) return -1;
        estado.EliminadasPorFiltro[i] = quitadas;
        total += quitadas;
    }
    return total;
}

bool GrupoApuestasConFichero(const ConfiguracionFiltros& config, int grupo)
{
    // The name array is indexed by the group number itself, so slot 0 is never read.
    if (grupo < 1 || grupo > kNumGruposApuestas) return false;
    const std::string& nombre = config.nombreFicheroGRUPOSdeAPUESTAS[grupo];
    // An empty name, or one made only of blanks, finds no non-blank character and yields false.
    return nombre.find_first_not_of(' ') != std::string::npos;
}

int PrimerGrupoSinApuestas(const ConfiguracionFiltros& config)
{
    for (int g = 1; g <= kNumGruposApuestas; ++g)
        if (GrupoApuestasConFichero(config, g) && config.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] <= 0) return g;
    return 0;
}
