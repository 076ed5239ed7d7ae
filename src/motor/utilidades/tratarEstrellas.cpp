/*
 * Builds per-rank star tables from a source file and uses them to give stars to a target file.
 * Also filters a source by allowed stars and counts distinct 5-number sets. Each operation turns a
 * bet's numbers into a 0-based rank through IndiceApuesta and indexes arrays of
 * kTotalCombinaciones entries by it, so each lookup takes constant time. ApuestasVistas records
 * which bets (numbers and stars) were already met, for the load and the filter. CopiarEstrellas
 * reads the tables that CargarTablasEstrellas filled; with empty tables every target bet takes the
 * default stars.
 */
#include "motor/utilidades/tratarEstrellas.h"

#include <algorithm>
#include <unordered_set>

#include "motor/combinatoria.h"
#include "motor/utilidades/Anticipar.h"

namespace {

constexpr std::size_t kAvisoCada = 10000;

std::size_t Posicion(const uint8_t* fila) { return static_cast<std::size_t>(IndiceApuesta(fila) - 1); }

// The bets (five numbers and two stars) met so far: the first star pair of
// each rank in a byte per rank, the rarer further pairs of a rank in a set.
class ApuestasVistas {
public:
    ApuestasVistas() : primera_(static_cast<std::size_t>(kTotalCombinaciones), 0) {}

    // True the first time these numbers and stars are met.
    bool Nueva(std::size_t rango, uint8_t e1, uint8_t e2)
    {
        // Packs a star pair into one byte, keeping 0 for "none": stars 3 and 7 give 3 * 13 + 7 + 1
        // = 47, and 12 and 12 give 169. A bet without stars (0 and 0) gives 1.
        const uint8_t par = e1 <= 12 && e2 <= 12 ? static_cast<uint8_t>(e1 * 13 + e2 + 1) : 0;
        uint8_t& p = primera_[rango];
        if (p == 0 && par != 0) {
            p = par;
            return true;
        }
        // The first pair met for a rank is answered from the byte alone. Any other pair goes to
        // the set, keyed by the rank in the high bits and the two stars in the low 16 bits, and
        // insert tells whether it was new.
        if (p == par) return false;
        return otras_.insert((static_cast<uint64_t>(rango) << 16) | (static_cast<uint64_t>(e1) << 8) | e2).second;
    }

private:
    std::vector<uint8_t> primera_;   // 0: no pair met yet; else e1 * 13 + e2 + 1
    std::unordered_set<uint64_t> otras_;
};


}  // namespace

void TablasEstrellas::Liberar()
{
    // Swapping with an empty vector releases the memory, which clear would keep.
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
    ApuestasVistas vistas;
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* a = origen.Fila(f);
        const std::size_t r = Posicion(a);
        if (vistas.Nueva(r, a[5], a[6])) ++tablas.diferentes;
        else ++tablas.repetidas;
        // The stars are written for every line, so a later line with the same numbers overwrites
        // the stars of an earlier one.
        e1[r] = a[5];
        e2[r] = a[6];
        if ((f + 1) % kAvisoCada == 0 &&
            !Avisar(progreso, Progreso{FaseProgreso::Otro, 0, static_cast<int64_t>(f + 1), static_cast<int64_t>(filas), -1})) {
            // A stop leaves no partial tables: Liberar empties them, so Vacias then reports true.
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
        // The answer from Avisar is not used, so the count always runs through every row.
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
            // Rank p lives in word p / 64 at bit p mod 64, so rank 130 uses word 2, bit 2. A set
            // bit means this bet was already written, and it is skipped.
            uint64_t& palabra = visto[p >> 6];
            const uint64_t bit = uint64_t{1} << (p & 63);
            if (palabra & bit) continue;
            palabra |= bit;
            uint8_t* d = r.apuestas.Fila(escritas++);
            std::copy_n(destino.Fila(inicio + i), 5, d);
            const uint8_t s1 = hayTablas ? e1[p] : 0;
            const uint8_t s2 = hayTablas ? e2[p] : 0;
            // A rank that no source bet set, or whose source bet had no stars, reads 0 and 0 and
            // takes the default stars.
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
    // Repeated target bets leave fewer rows written than were sized, so the matrix is cut to the
    // rows actually filled.
    r.apuestas.Recortar(escritas);
    return r;
}

MatrizBytes FiltrarPorEstrellas(const MatrizBytes& origen, const std::array<bool, 13>& primera,
                                const std::array<bool, 13>& segunda)
{
    MatrizBytes resultado(7);
    const std::size_t filas = origen.Filas();
    ApuestasVistas vistas;
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* a = origen.Fila(f);
        const uint8_t s1 = a[5];
        const uint8_t s2 = a[6];
        // The range check comes first, so the 13-entry arrays primera and segunda are never
        // indexed past 12.
        if (s1 > 12 || s2 > 12 || !primera[s1] || !segunda[s2]) continue;
        if (!vistas.Nueva(Posicion(a), s1, s2)) continue;
        resultado.AnadirFila(a);
    }
    return resultado;
}
