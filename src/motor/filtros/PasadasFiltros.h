#pragma once
// What the passes of the filter engine share (modFiltros.cpp, FiltrosCuentas.cpp,
// FiltrosGrupos.cpp): the bets as every pass reads them, the sweep that skips
// removed bets and calls the progress callback, and the bit-parallel count of
// hits in 64 sets at once. Internal to the engine.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "motor/EstadoTrabajo.h"
#include "motor/Progreso.h"
#include "motor/filtros/ConfiguracionFiltros.h"

namespace pasadas {

constexpr int32_t kPasoAviso = 3000;          // bets between two progress calls
constexpr int32_t kPasoAvisoCargadas = 600;   // filter 11: loaded bets between two calls
constexpr uint64_t kOchoEliminadas = 0x0101010101010101ull;
constexpr int kPotencia6[] = {1, 6, 36, 216, 1296, 7776};

inline bool AlgunoMarcado(const uint8_t* desde, const uint8_t* hasta)
{
    return std::any_of(desde, hasta, [](uint8_t f) { return f != 0; });
}
inline bool AlgunoMarcado(const FlagsAciertos& f) { return AlgunoMarcado(f.data(), f.data() + f.size()); }
// Figures are numbered 1..7; slot 0 is not a figure.
inline bool AlgunoMarcado(const FlagsFiguras& f) { return AlgunoMarcado(f.data() + 1, f.data() + f.size()); }

inline bool Acepta(const FlagsFiguras& figuras, int figura) { return figura >= 1 && figura <= 7 && figuras[figura] != 0; }

// What every pass reads: the bets, their marks and the number behind each index byte.
struct Apuestas {
    const uint8_t* filas = nullptr;
    uint8_t* eliminadas = nullptr;
    int32_t n = 0;
    std::array<uint8_t, 256> valor{};   // index -> number 1..50; 0 for a byte that names no marked number
};

inline Apuestas Preparar(EstadoTrabajo& estado)
{
    const int32_t n = estado.NumApuestasDesarrolladas;
    if (n < 0) throw std::invalid_argument("filtros: número de apuestas negativo");
    if (n > 0 && estado.ApuestasDesarrolladas.Ancho() != 5)
        throw std::invalid_argument("filtros: la matriz de apuestas no tiene 5 posiciones");
    if (static_cast<std::size_t>(n) > estado.ApuestasDesarrolladas.Filas())
        throw std::invalid_argument("filtros: hay menos apuestas desarrolladas que NumApuestasDesarrolladas");
    if (static_cast<std::size_t>(n) > estado.ApuestasEliminadas.size())
        throw std::invalid_argument("filtros: ApuestasEliminadas es más corto que NumApuestasDesarrolladas");

    Apuestas a;
    a.filas = estado.ApuestasDesarrolladas.Datos().data();
    a.eliminadas = estado.ApuestasEliminadas.data();
    a.n = n;
    const std::size_t marcados = std::min<std::size_t>(estado.NumerosMarcados.size(), 255);
    for (std::size_t i = 0; i < marcados; ++i) {
        const uint8_t v = estado.NumerosMarcados[i];
        if (v >= 1 && v <= 50) a.valor[i + 1] = v;
    }
    return a;
}

// Sweeps the bets in order, skipping the removed ones (eight at a time when
// they come in runs). `prueba(fila, r)` says whether bet r fails: a bool, or
// an int that is 1 to fail, 0 to keep and -1 to stop everything.
template <class Prueba>
int32_t Recorrer(const Apuestas& a, int filtro, const ProgresoCallback& progreso, Prueba&& prueba)
{
    using Resultado = decltype(prueba(a.filas, int32_t{0}));
    int32_t quitadas = 0;
    // Returns false to stop.
    auto visitar = [&](int32_t r) -> bool {
        if (a.eliminadas[r] != 0) return true;
        const Resultado falla = prueba(a.filas + 5 * static_cast<std::size_t>(r), r);
        if constexpr (std::is_same_v<Resultado, bool>) {
            a.eliminadas[r] = falla;   // the bet was live: 0 stays 0
            quitadas += falla;
        } else {
            if (falla < 0) return false;
            if (falla) {
                a.eliminadas[r] = 1;
                ++quitadas;
            }
        }
        return true;
    };
    for (int64_t inicio = 0; inicio < a.n; inicio += kPasoAviso) {
        const auto fin = static_cast<int32_t>(std::min<int64_t>(inicio + kPasoAviso, a.n));
        auto r = static_cast<int32_t>(inicio);
        for (; r + 8 <= fin; r += 8) {
            uint64_t ocho;
            std::memcpy(&ocho, a.eliminadas + r, 8);
            if (ocho == kOchoEliminadas) continue;
            if constexpr (std::is_same_v<Resultado, bool>) {
                if (ocho == 0) {   // eight live bets: no test of the marks
                    for (int32_t i = r; i < r + 8; ++i) {
                        const bool falla = prueba(a.filas + 5 * static_cast<std::size_t>(i), i);
                        a.eliminadas[i] = falla;
                        quitadas += falla;
                    }
                    continue;
                }
            }
            for (int32_t i = r; i < r + 8; ++i)
                if (!visitar(i)) return -1;
        }
        for (; r < fin; ++r)
            if (!visitar(r)) return -1;
        if (fin % kPasoAviso == 0 && !Avisar(progreso, Progreso{FaseProgreso::Filtro, filtro, fin, a.n})) return -1;
    }
    return quitadas;
}

// --- Counting 64 sets at once ---------------------------------------------
//
// Bit b of a membership word says whether a number belongs to set b. Adding
// the five words of a bet's numbers bit by bit (three bit planes, counts 0..5)
// gives every set's hits at once; the acceptance planes then pick, per set,
// whether that count is accepted.

// Acceptance planes of 64 sets: from a[h] (bit b set when set b accepts h
// hits) kept as a0, a1^a0, a2, a3^a2, a4, a5^a4 for the selection below.
using PlanosAceptacion = std::array<uint64_t, 6>;

inline PlanosAceptacion Planos(const std::array<uint64_t, 6>& a)
{
    return {a[0], a[1] ^ a[0], a[2], a[3] ^ a[2], a[4], a[5] ^ a[4]};
}

// The sets (bits) whose count of hits among x0..x4 is accepted by planes p.
inline uint64_t Aceptados(uint64_t x0, uint64_t x1, uint64_t x2, uint64_t x3, uint64_t x4, const uint64_t* p)
{
    uint64_t s0 = x0 ^ x1, s1 = x0 & x1, s2 = 0, c;
    c = s0 & x2; s0 ^= x2; s2 |= s1 & c; s1 ^= c;
    c = s0 & x3; s0 ^= x3; s2 |= s1 & c; s1 ^= c;
    c = s0 & x4; s0 ^= x4; s2 |= s1 & c; s1 ^= c;
    const uint64_t m01 = p[0] ^ (s0 & p[1]);
    const uint64_t m23 = p[2] ^ (s0 & p[3]);
    const uint64_t m45 = p[4] ^ (s0 & p[5]);
    const uint64_t m03 = m01 ^ (s1 & (m23 ^ m01));
    return m03 ^ (s2 & (m45 ^ m03));
}

// Pairs of numbers in the same part -> figure (a split of five is told apart by it).
constexpr std::array<int, 11> kFiguraPorPares = {7, 6, 5, 4, 3, 0, 2, 0, 0, 0, 1};

inline int Decena(int numero) { return numero <= 9 ? 0 : numero >= 40 ? 4 : numero / 10; }

// Digits 0..5 of `codigo` in base 6, `cifras` of them.
inline std::array<int, 5> Cifras6(int codigo, int cifras)
{
    std::array<int, 5> c{};
    for (int i = 0; i < cifras; ++i, codigo /= 6) c[i] = codigo % 6;
    return c;
}

// Sizes of the maximal runs of five ascending numbers whose consecutive pairs are bits 0..3 of `patron`.
inline std::array<int, 5> Rachas(unsigned patron)
{
    std::array<int, 5> r{};
    int k = 0, largo = 1;
    for (int i = 0; i < 4; ++i) {
        if (patron >> i & 1u) {
            ++largo;
        } else {
            r[k++] = largo;
            largo = 1;
        }
    }
    r[k] = largo;
    return r;
}

// Filter 11: the longest group in use, clamped to the table.
inline int CargadasDe(const ConfiguracionFiltros& c, int g)
{
    return std::clamp<int32_t>(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g], 0, kMaxApuestasGrupo);
}
constexpr std::size_t kMiembrosPorPalabra = 51;   // membership words of numbers 0..50 (0 never matches)
constexpr std::size_t kPlanosPorPalabra = 6;


}  // namespace pasadas
