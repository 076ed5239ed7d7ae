#include "motor/utilidades/tratarEstrellas.h"

#include <algorithm>

#include "motor/combinatoria.h"
#include "motor/utilidades/Anticipar.h"

namespace {

constexpr std::size_t kAvisoCada = 10000;

std::size_t Posicion(const uint8_t* fila) { return static_cast<std::size_t>(IndiceApuesta(fila) - 1); }


}  // namespace

void TablasEstrellas::Liberar()
{
    std::vector<uint8_t>().swap(estrella1PorIndice);
    std::vector<uint8_t>().swap(estrella2PorIndice);
    diferentes = 0;
    repetidas = 0;
}

bool CargarTablasEstrellas(const MatrizBytes& origen, TablasEstrellas& tablas, const ProgresoCallback& progreso)
{
    const auto total = static_cast<std::size_t>(kTotalCombinaciones);
    tablas.estrella1PorIndice.assign(total, 0);
    tablas.estrella2PorIndice.assign(total, 0);
    tablas.diferentes = 0;
    tablas.repetidas = 0;
    const std::size_t filas = origen.Filas();
    uint8_t* e1 = tablas.estrella1PorIndice.data();
    uint8_t* e2 = tablas.estrella2PorIndice.data();
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* a = origen.Fila(f);
        const std::size_t r = Posicion(a);
        // Every source bet carries its stars (1..12), so 0 in both means "not met yet".
        if (e1[r] == 0 && e2[r] == 0) ++tablas.diferentes;
        else ++tablas.repetidas;
        e1[r] = a[5];
        e2[r] = a[6];
        if ((f + 1) % kAvisoCada == 0 &&
            !Avisar(progreso, Progreso{FaseProgreso::Otro, 0, static_cast<int64_t>(f + 1), static_cast<int64_t>(filas), -1})) {
            tablas.Liberar();
            return false;
        }
    }
    return true;
}

CuentaApuestas ContarDiferentes(const MatrizBytes& apuestas, const ProgresoCallback& progreso)
{
    std::vector<uint8_t> visto(static_cast<std::size_t>(kTotalCombinaciones), 0);
    CuentaApuestas c;
    const std::size_t filas = apuestas.Filas();
    for (std::size_t f = 0; f < filas; ++f) {
        uint8_t& v = visto[Posicion(apuestas.Fila(f))];
        if (v) ++c.repetidas;
        else ++c.diferentes;
        v = 1;
        if ((f + 1) % kAvisoCada == 0)
            Avisar(progreso, Progreso{FaseProgreso::Otro, 0, static_cast<int64_t>(f + 1), static_cast<int64_t>(filas), -1});
    }
    return c;
}

ResultadoCopiaEstrellas CopiarEstrellas(const MatrizBytes& destino, const TablasEstrellas& tablas, uint8_t estrella1,
                                        uint8_t estrella2)
{
    ResultadoCopiaEstrellas r;
    const std::size_t filas = destino.Filas();
    // One bit per rank for the bets already written (265 KB: stays in cache).
    std::vector<uint64_t> visto(static_cast<std::size_t>(kTotalCombinaciones) / 64 + 1, 0);
    r.apuestas.Redimensionar(filas);
    const bool hayTablas = !tablas.Vacias();
    const uint8_t* e1 = hayTablas ? tablas.estrella1PorIndice.data() : nullptr;
    const uint8_t* e2 = hayTablas ? tablas.estrella2PorIndice.data() : nullptr;
    std::size_t escritas = 0;
    // The ranks of a block first, so that the star tables can be fetched ahead
    // of their use: a shuffled target reads them at random.
    constexpr std::size_t kBloque = 256;
    constexpr std::size_t kAdelanto = 16;
    std::size_t rangos[kBloque];
    for (std::size_t inicio = 0; inicio < filas; inicio += kBloque) {
        const std::size_t n = std::min(kBloque, filas - inicio);
        for (std::size_t i = 0; i < n; ++i) rangos[i] = Posicion(destino.Fila(inicio + i));
        for (std::size_t i = 0; i < n; ++i) {
            if (hayTablas && i + kAdelanto < n) {
                Anticipar(e1 + rangos[i + kAdelanto]);
                Anticipar(e2 + rangos[i + kAdelanto]);
            }
            const std::size_t p = rangos[i];
            uint64_t& palabra = visto[p >> 6];
            const uint64_t bit = uint64_t{1} << (p & 63);
            if (palabra & bit) continue;
            palabra |= bit;
            uint8_t* d = r.apuestas.Fila(escritas++);
            std::copy_n(destino.Fila(inicio + i), 5, d);
            const uint8_t s1 = hayTablas ? e1[p] : 0;
            const uint8_t s2 = hayTablas ? e2[p] : 0;
            if (s1 == 0 && s2 == 0) {
                d[5] = estrella1;
                d[6] = estrella2;
                ++r.noEncontradas;
            } else {
                d[5] = s1;
                d[6] = s2;
                ++r.encontradas;
            }
        }
    }
    r.apuestas.Recortar(escritas);
    return r;
}

MatrizBytes FiltrarPorEstrellas(const MatrizBytes& origen, const TablasEstrellas& tablas,
                                const std::array<bool, 13>& primera, const std::array<bool, 13>& segunda)
{
    MatrizBytes resultado(7);
    if (tablas.Vacias()) return resultado;
    const std::size_t filas = origen.Filas();
    std::vector<uint8_t> visto(static_cast<std::size_t>(kTotalCombinaciones), 0);
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* a = origen.Fila(f);
        const std::size_t p = Posicion(a);
        if (visto[p]) continue;
        visto[p] = 1;
        const uint8_t s1 = tablas.estrella1PorIndice[p];
        const uint8_t s2 = tablas.estrella2PorIndice[p];
        if (s1 > 12 || s2 > 12 || !primera[s1] || !segunda[s2]) continue;
        uint8_t fila[7];
        std::copy_n(a, 5, fila);
        fila[5] = s1;
        fila[6] = s2;
        resultado.AnadirFila(fila);
    }
    return resultado;
}
