/*
 * Resets the filter settings and builds a short "active/total" text for four named filter groups.
 * Slot 0 of each per-group array is skipped, and any other name gives an empty text.
 */
#include "motor/filtros/ConfiguracionFiltros.h"

#include <algorithm>

void InicializarFiltros(ConfiguracionFiltros& config)
{
    // The defaults are the member initialisers of AjustesFiltros; the loaded
    // bets of filter 11 sit in the derived part and are not touched.
    static_cast<AjustesFiltros&>(config) = AjustesFiltros{};
}

namespace {

// A group counts as used when any of its flags is nonzero.
bool AlgunoMarcado(const auto& flags)
{
    return std::any_of(flags.begin(), flags.end(), [](uint8_t f) { return f != 0; });
}

std::string Fraccion(int n, int total) { return std::to_string(n) + "/" + std::to_string(total); }

}  // namespace

std::string ResumenFiltro(const ConfiguracionFiltros& config, std::string_view nombre)
{
    if (nombre == "GRUPOS DE NUMEROS") {
        int n = 0;
        for (int g = 1; g <= kNumGruposNumeros; ++g) n += AlgunoMarcado(config.GruposAciertos[g]);
        return Fraccion(n, kNumGruposNumeros);
    }
    if (nombre == "GRUPOS RELACIONADOS") {
        int n = 0;
        for (int b = 1; b <= kNumBloquesRelacionados; ++b) {
            bool conNumeros = false;
            for (int s = 1; s <= 4; ++s) {
                // Block b owns the four subgroup rows 4(b-1)+1 to 4b, so block 2 reads rows 5..8.
                // Entry 0 of each row is not looked at.
                const auto& fila = config.SubgruposNumeros[4 * (b - 1) + s];
                conNumeros = conNumeros || std::any_of(fila.begin() + 1, fila.end(), [](uint8_t f) { return f != 0; });
            }
            n += conNumeros;
        }
        return Fraccion(n, kNumBloquesRelacionados);
    }
    if (nombre == "GRUPOS DE APUESTAS") {
        int n = 0;
        for (int g = 1; g <= kNumGruposApuestas; ++g) n += !config.nombreFicheroGRUPOSdeAPUESTAS[g].empty();
        return Fraccion(n, kNumGruposApuestas);
    }
    if (nombre == "VALORACIONES") {
        int n = 0;
        for (int g = 1; g <= kNumGruposValoracion; ++g) {
            bool activo = false;
            for (int k = 1; k <= kNumIntervalosValoracion; ++k)
                activo = activo || config.ValoracionMinima[g][k] != 0 || config.ValoracionMaxima[g][k] != 0;
            n += activo;
        }
        return Fraccion(n, kNumGruposValoracion);
    }
    // An unknown filter name gives an empty string rather than a fraction.
    return {};
}
