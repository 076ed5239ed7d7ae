#include "motor/filtros/modFiltros.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace {

constexpr int32_t kPasoAviso = 3000;          // bets between two progress calls
constexpr int32_t kPasoAvisoCargadas = 600;   // filter 11: loaded bets between two calls
constexpr uint64_t kOchoEliminadas = 0x0101010101010101ull;
constexpr int kPotencia6[] = {1, 6, 36, 216, 1296, 7776};

bool AlgunoMarcado(const uint8_t* desde, const uint8_t* hasta)
{
    return std::any_of(desde, hasta, [](uint8_t f) { return f != 0; });
}
bool AlgunoMarcado(const FlagsAciertos& f) { return AlgunoMarcado(f.data(), f.data() + f.size()); }
// Figures are numbered 1..7; slot 0 is not a figure.
bool AlgunoMarcado(const FlagsFiguras& f) { return AlgunoMarcado(f.data() + 1, f.data() + f.size()); }

bool Acepta(const FlagsFiguras& figuras, int figura) { return figura >= 1 && figura <= 7 && figuras[figura] != 0; }

// What every pass reads: the bets, their marks and the number behind each index byte.
struct Apuestas {
    const uint8_t* filas = nullptr;
    uint8_t* eliminadas = nullptr;
    int32_t n = 0;
    std::array<uint8_t, 256> valor{};   // index -> number 1..50; 0 for a byte that names no marked number
};

Apuestas Preparar(EstadoTrabajo& estado)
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

PlanosAceptacion Planos(const std::array<uint64_t, 6>& a)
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

int Decena(int numero) { return numero <= 9 ? 0 : numero >= 40 ? 4 : numero / 10; }

// Digits 0..5 of `codigo` in base 6, `cifras` of them.
std::array<int, 5> Cifras6(int codigo, int cifras)
{
    std::array<int, 5> c{};
    for (int i = 0; i < cifras; ++i, codigo /= 6) c[i] = codigo % 6;
    return c;
}

// Sizes of the maximal runs of five ascending numbers whose consecutive pairs are bits 0..3 of `patron`.
std::array<int, 5> Rachas(unsigned patron)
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
int CargadasDe(const ConfiguracionFiltros& c, int g)
{
    return std::clamp<int32_t>(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g], 0, kMaxApuestasGrupo);
}
constexpr std::size_t kMiembrosPorPalabra = 51;   // membership words of numbers 0..50 (0 never matches)
constexpr std::size_t kPlanosPorPalabra = 6;

}  // namespace

int FiguraReparto(std::span<const int> tamanos)
{
    int partes = 0, suma = 0, mayor = 0;
    for (int t : tamanos) {
        if (t < 0) return 0;
        if (t == 0) continue;
        ++partes;
        suma += t;
        mayor = std::max(mayor, t);
    }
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

// 1. Low numbers 1..24, high numbers 25..50.
int32_t FiltrarBajosAltos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const bool altos = AlgunoMarcado(c.Altos), bajos = AlgunoMarcado(c.Bajos);
    std::array<uint8_t, 8> falla{};   // by count of high numbers
    for (int h = 0; h <= 5; ++h) falla[h] = (altos && c.Altos[h] == 0) || (bajos && c.Bajos[5 - h] == 0);
    if (!AlgunoMarcado(falla.data(), falla.data() + 6)) return 0;

    std::array<uint8_t, 256> alto{};
    for (int i = 0; i < 256; ++i) alto[i] = a.valor[i] > 24;
    return Recorrer(a, 1, progreso, [&](const uint8_t* f, int32_t) {
        return falla[alto[f[0]] + alto[f[1]] + alto[f[2]] + alto[f[3]] + alto[f[4]]] != 0;
    });
}

// 2. Tens 1..9, 10..19, 20..29, 30..39, 40..50: the figure of the split, then the count of each ten.
int32_t FiltrarDecenas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const std::array<const FlagsAciertos*, 5> decenas = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039,
                                                         &c.Decena4050};
    std::array<bool, 5> activa{};
    for (int t = 0; t < 5; ++t) activa[t] = AlgunoMarcado(*decenas[t]);
    const bool figuras = AlgunoMarcado(c.FigurasDecenas);

    // Verdict by the counts of the five tens, packed in base 6.
    std::array<uint8_t, 7776> falla{};
    bool algunaFalla = false;
    for (int codigo = 0; codigo < 7776; ++codigo) {
        const std::array<int, 5> cuenta = Cifras6(codigo, 5);
        if (cuenta[0] + cuenta[1] + cuenta[2] + cuenta[3] + cuenta[4] > 5) continue;
        bool f = figuras && !Acepta(c.FigurasDecenas, FiguraReparto(cuenta));
        for (int t = 0; t < 5 && !f; ++t) f = activa[t] && (*decenas[t])[cuenta[t]] == 0;
        falla[codigo] = f;
        algunaFalla = algunaFalla || f;
    }
    if (!algunaFalla) return 0;

    std::array<uint16_t, 256> codigo{};
    for (int i = 0; i < 256; ++i)
        if (a.valor[i] != 0) codigo[i] = static_cast<uint16_t>(kPotencia6[Decena(a.valor[i])]);
    return Recorrer(a, 2, progreso, [&](const uint8_t* f, int32_t) {
        return falla[codigo[f[0]] + codigo[f[1]] + codigo[f[2]] + codigo[f[3]] + codigo[f[4]]] != 0;
    });
}

// 3. Gaps between consecutive numbers (optionally sorted) and the span.
int32_t FiltrarDistancias(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    // Per interval, by gap + 64 (gaps of numbers 0..50 lie in -50..50): 1 when
    // the gap is held. An inactive interval holds every gap.
    std::array<std::array<uint8_t, 128>, 5> dentro{};
    const int16_t limites[5][2] = {{c.Distancia12Minima, c.Distancia12Maxima}, {c.Distancia23Minima, c.Distancia23Maxima},
                                   {c.Distancia34Minima, c.Distancia34Maxima}, {c.Distancia45Minima, c.Distancia45Maxima},
                                   {c.Distancia15Minima, c.Distancia15Maxima}};
    bool algunoActivo = false;
    for (int j = 0; j < 5; ++j) {
        const int minimo = limites[j][0], maximo = limites[j][1];
        const bool activo = minimo != 0 || maximo != 0;
        algunoActivo = algunoActivo || activo;
        for (int g = -64; g < 64; ++g) dentro[j][g + 64] = !activo || (minimo <= g && g <= maximo);
    }
    if (!algunoActivo) return 0;

    auto ordenar = [](int& x, int& y) {
        const int menor = std::min(x, y);
        y = std::max(x, y);
        x = menor;
    };
    const auto& valor = a.valor;
    auto recorrer = [&](auto ordenadas) {
        return Recorrer(a, 3, progreso, [&](const uint8_t* f, int32_t) {
            const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
            int g1 = x2 - x1, g2 = x3 - x2, g3 = x4 - x3, g4 = x5 - x4;
            if constexpr (decltype(ordenadas)::value) {   // ascending, as sorting the four gaps leaves them
                ordenar(g1, g2);
                ordenar(g3, g4);
                ordenar(g1, g3);
                ordenar(g2, g4);
                ordenar(g2, g3);
            }
            return (dentro[0][g1 + 64] & dentro[1][g2 + 64] & dentro[2][g3 + 64] & dentro[3][g4 + 64] &
                    dentro[4][x5 - x1 + 64]) == 0;
        });
    };
    return c.DistanciasOrdenadas != 0 ? recorrer(std::true_type{}) : recorrer(std::false_type{});
}

// 4. Groups of numbers: every group with numbers must accept the bet's hits in it.
int32_t FiltrarGrupos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    constexpr int kPalabras = (kNumGruposNumeros + 63) / 64;
    // Active group j (in order) is bit j % 64 of word j / 64. All groups are
    // tested on one visit of a bet; a bet fails when one of them rejects it,
    // which marks and counts the same bets as one sweep per group.
    std::array<std::array<uint64_t, 256>, kPalabras> miembro{};
    std::array<std::array<uint64_t, 6>, kPalabras> acepta{};
    std::array<uint64_t, kPalabras> activos{};
    int usados = 0;
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        const FlagsNumeros& numeros = c.GruposNumeros[g];
        if (!AlgunoMarcado(numeros.data() + 1, numeros.data() + numeros.size())) continue;
        const int w = usados / 64;
        const uint64_t bit = uint64_t{1} << (usados % 64);
        ++usados;
        activos[w] |= bit;
        for (int i = 1; i < 256; ++i)
            if (a.valor[i] != 0 && numeros[a.valor[i]] != 0) miembro[w][i] |= bit;
        for (int h = 0; h <= 5; ++h)
            if (c.GruposAciertos[g][h] != 0) acepta[w][h] |= bit;
    }
    if (usados == 0) return 0;
    const int palabras = (usados + 63) / 64;
    std::array<PlanosAceptacion, kPalabras> planos{};
    bool algunaFalla = false;
    for (int w = 0; w < palabras; ++w) {
        planos[w] = Planos(acepta[w]);
        for (int h = 0; h <= 5; ++h) algunaFalla = algunaFalla || (acepta[w][h] & activos[w]) != activos[w];
    }
    if (!algunaFalla) return 0;   // every group accepts every count

    return Recorrer(a, 4, progreso, [&](const uint8_t* f, int32_t) {
        for (int w = 0; w < palabras; ++w) {
            const auto& m = miembro[w];
            const uint64_t ok = Aceptados(m[f[0]], m[f[1]], m[f[2]], m[f[3]], m[f[4]], planos[w].data());
            if ((ok & activos[w]) != activos[w]) return true;
        }
        return false;
    });
}

// 5. Count of even numbers.
int32_t FiltrarParesImpares(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    if (!AlgunoMarcado(c.ParesActivos)) return 0;
    std::array<uint8_t, 8> falla{};
    for (int e = 0; e <= 5; ++e) falla[e] = c.ParesActivos[e] == 0;
    if (!AlgunoMarcado(falla.data(), falla.data() + 6)) return 0;

    std::array<uint8_t, 256> par{};
    for (int i = 0; i < 256; ++i) par[i] = a.valor[i] != 0 && a.valor[i] % 2 == 0;
    return Recorrer(a, 5, progreso, [&](const uint8_t* f, int32_t) {
        return falla[par[f[0]] + par[f[1]] + par[f[2]] + par[f[3]] + par[f[4]]] != 0;
    });
}

// 6. Runs of consecutive numbers: the figure of the split into runs, then the longest run.
int32_t FiltrarSeguidos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const bool largos = AlgunoMarcado(c.NumerosSeguidos), figuras = AlgunoMarcado(c.FigurasSeguidos);
    if (!largos && !figuras) return 0;

    // Verdict by the pattern of consecutive pairs (bit i: number i+2 = number i+1 plus 1).
    std::array<uint8_t, 16> falla{};
    for (unsigned patron = 0; patron < 16; ++patron) {
        const std::array<int, 5> rachas = Rachas(patron);
        const int mayor = *std::max_element(rachas.begin(), rachas.end());
        falla[patron] = (figuras && !Acepta(c.FigurasSeguidos, FiguraReparto(rachas))) ||
                        (largos && c.NumerosSeguidos[mayor] == 0);
    }
    if (!AlgunoMarcado(falla.data(), falla.data() + falla.size())) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 6, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        const unsigned patron = unsigned(x1 + 1 == x2) | unsigned(x2 + 1 == x3) << 1 | unsigned(x3 + 1 == x4) << 2 |
                                unsigned(x4 + 1 == x5) << 3;
        return falla[patron] != 0;
    });
}

// 7. The sum of the five numbers in one of the active intervals.
int32_t FiltrarSumas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    bool algunoActivo = false;
    std::array<uint8_t, 256> acepta{};   // by sum (at most 5 x 50)
    for (int i = 1; i <= kNumIntervalosSuma; ++i) {
        const int minimo = c.SumaMinima[i], maximo = c.SumaMaxima[i];
        if (minimo == 0 && maximo == 0) continue;
        algunoActivo = true;
        for (int s = std::max(minimo, 0); s <= std::min(maximo, 255); ++s) acepta[s] = 1;
    }
    if (!algunoActivo) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 7, progreso, [&](const uint8_t* f, int32_t) {
        return acepta[valor[f[0]] + valor[f[1]] + valor[f[2]] + valor[f[3]] + valor[f[4]]] == 0;
    });
}

// 8. Last digits: the figure of the split by last digit, the sum of the last
// digits, then the count of each digit.
int32_t FiltrarTerminaciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    std::array<bool, 10> activa{};
    bool algunDigito = false;
    for (int d = 0; d < 10; ++d) algunDigito = (activa[d] = AlgunoMarcado(c.TerminadosEn[d])) || algunDigito;
    const bool figuras = AlgunoMarcado(c.FigurasTerminaciones);
    const int sumaMin = c.SumaTerminacionesMinimo, sumaMax = c.SumaTerminacionesMaximo;
    if (!algunDigito && !figuras && sumaMin == 0 && sumaMax >= 45) return 0;

    // A bet's last digits packed in one word: base-6 counts of digits 0..4
    // (bits 0..12) and of digits 5..9 (bits 13..25), and the digit sum (26..31).
    // Per half: bit 7 = some digit of the half has a rejected count; bits 0..3 =
    // pairs of numbers sharing a digit of the half.
    std::array<std::array<uint8_t, 7776>, 2> mitad{};
    for (int m = 0; m < 2; ++m) {
        for (int codigo = 0; codigo < 7776; ++codigo) {
            const std::array<int, 5> cuenta = Cifras6(codigo, 5);
            if (cuenta[0] + cuenta[1] + cuenta[2] + cuenta[3] + cuenta[4] > 5) continue;
            bool falla = false;
            int pares = 0;
            for (int i = 0; i < 5; ++i) {
                const int d = 5 * m + i;
                falla = falla || (activa[d] && c.TerminadosEn[d][cuenta[i]] == 0);
                pares += cuenta[i] * (cuenta[i] - 1) / 2;
            }
            mitad[m][codigo] = static_cast<uint8_t>((falla ? 0x80 : 0) | pares);
        }
    }
    // Verdict of the figure (by pairs) and the digit sum.
    std::array<std::array<uint8_t, 64>, 21> fallaParesSuma{};
    for (int pares = 0; pares <= 20; ++pares) {
        const int figura = pares < static_cast<int>(kFiguraPorPares.size()) ? kFiguraPorPares[pares] : 0;
        for (int t = 0; t < 64; ++t)
            fallaParesSuma[pares][t] = (figuras && !Acepta(c.FigurasTerminaciones, figura)) || t < sumaMin || t > sumaMax;
    }

    std::array<uint32_t, 256> codigo{};
    for (int i = 0; i < 256; ++i) {
        const int d = a.valor[i] % 10;
        codigo[i] = (d < 5 ? uint32_t(kPotencia6[d]) : uint32_t(kPotencia6[d - 5]) << 13) | uint32_t(d) << 26;
    }
    return Recorrer(a, 8, progreso, [&](const uint8_t* f, int32_t) {
        const uint32_t x = codigo[f[0]] + codigo[f[1]] + codigo[f[2]] + codigo[f[3]] + codigo[f[4]];
        const uint8_t baja = mitad[0][x & 0x1FFF], alta = mitad[1][(x >> 13) & 0x1FFF];
        return ((baja | alta) & 0x80) != 0 || fallaParesSuma[(baja & 0x0F) + (alta & 0x0F)][x >> 26] != 0;
    });
}

// 9. Related groups: in each block the conditions must be met by distinct subgroups.
int32_t FiltrarGruposRelacionados(EstadoTrabajo& estado, const ConfiguracionFiltros& c,
                                  const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    // Per active block: the hits of its first k subgroups packed in base 6
    // (a number adds 6^(s-1) for every subgroup s holding it), and the set of
    // packed hits for which some assignment of distinct subgroups exists.
    struct Bloque {
        std::array<uint16_t, 51> codigo{};    // by number 0..50
        std::array<uint64_t, 21> sobrevive{}; // bit per packed hits 0..1295
    };
    std::array<Bloque, kNumBloquesRelacionados> bloques{};
    int usados = 0;
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) {
        const int fila = 4 * (b - 1);
        int k = 0;
        for (int s = 1; s <= 4; ++s) {
            const FlagsNumeros& sub = c.SubgruposNumeros[fila + s];
            k += AlgunoMarcado(sub.data() + 1, sub.data() + sub.size());
        }
        if (k == 0) continue;
        std::array<int, 4> condiciones{};
        int m = 0;
        for (int cond = 1; cond <= 4; ++cond)
            if (AlgunoMarcado(c.CondicionesAciertos[fila + cond])) condiciones[m++] = fila + cond;

        Bloque& bloque = bloques[usados++];
        for (int s = 1; s <= k; ++s)
            for (int v = 1; v <= 50; ++v)
                if (c.SubgruposNumeros[fila + s][v] != 0) bloque.codigo[v] += static_cast<uint16_t>(kPotencia6[s - 1]);
        if (m == 0 || m > k) continue;   // no assignment: every bet fails the block
        for (int codigo = 0; codigo < kPotencia6[k]; ++codigo) {
            const std::array<int, 5> h = Cifras6(codigo, k);
            std::array<unsigned, 4> cumple{};   // per subgroup: the conditions its hits meet
            for (int s = 0; s < k; ++s)
                for (int j = 0; j < m; ++j)
                    if (c.CondicionesAciertos[condiciones[j]][h[s]] != 0) cumple[s] |= 1u << j;
            // Every ordered choice of distinct subgroups for conditions 1..m.
            auto asignable = [&](auto&& self, int j, unsigned usadas) -> bool {
                if (j == m) return true;
                for (int s = 0; s < k; ++s)
                    if (!(usadas >> s & 1u) && (cumple[s] >> j & 1u) && self(self, j + 1, usadas | 1u << s)) return true;
                return false;
            };
            if (asignable(asignable, 0, 0)) bloque.sobrevive[codigo >> 6] |= uint64_t{1} << (codigo & 63);
        }
    }
    if (usados == 0) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 9, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        for (int i = 0; i < usados; ++i) {
            const Bloque& b = bloques[i];
            const unsigned codigo = b.codigo[x1] + b.codigo[x2] + b.codigo[x3] + b.codigo[x4] + b.codigo[x5];
            if (!(b.sobrevive[codigo >> 6] >> (codigo & 63) & 1u)) return true;
        }
        return false;
    });
}

// 10. Numbers allowed in each position of the sorted bet.
int32_t FiltrarPosiciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    std::array<std::array<uint8_t, 256>, 5> permitido{};
    bool algunaActiva = false;
    for (int p = 1; p <= 5; ++p) {
        const FlagsNumeros& pos = c.PosicionesNumeros[p];
        const bool activa = AlgunoMarcado(pos.data() + 1, pos.data() + pos.size());
        algunaActiva = algunaActiva || activa;
        for (int i = 0; i < 256; ++i) permitido[p - 1][i] = !activa || (a.valor[i] != 0 && pos[a.valor[i]] != 0);
    }
    if (!algunaActiva) return 0;

    return Recorrer(a, 10, progreso, [&](const uint8_t* f, int32_t) {
        return (permitido[0][f[0]] & permitido[1][f[1]] & permitido[2][f[2]] & permitido[3][f[3]] &
                permitido[4][f[4]]) == 0;
    });
}

// 11. Groups of bets: per group, the number of its loaded bets that the
// candidate hits (within each loaded bet's range) must lie in mn..mx.
void PrepararEspacioGruposApuestas(EspacioGruposApuestas& espacio, const ConfiguracionFiltros& c)
{
    int mayor = 0;
    for (int g = 1; g <= kNumGruposApuestas; ++g)
        if (GrupoApuestasConFichero(c, g)) mayor = std::max(mayor, CargadasDe(c, g));
    const std::size_t palabras = (static_cast<std::size_t>(mayor) + 63) / 64;
    const std::size_t necesarias = palabras * (kMiembrosPorPalabra + kPlanosPorPalabra);
    if (espacio.palabras.size() < necesarias) espacio.palabras.resize(necesarias);
    espacio.irregulares.reserve(static_cast<std::size_t>(mayor));
}

int32_t FiltrarGruposApuestas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso,
                              EspacioGruposApuestas* espacio)
{
    const Apuestas a = Preparar(estado);
    EspacioGruposApuestas propio;
    if (espacio == nullptr) espacio = &propio;
    PrepararEspacioGruposApuestas(*espacio, c);   // allocates only when not sized beforehand

    int32_t total = 0;
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        if (!GrupoApuestasConFichero(c, g)) continue;
        const int cargadas = CargadasDe(c, g);
        const int64_t minimo = c.aciertosMinimoGRUPOSdeAPUESTAS[g], maximo = c.aciertosMaximoGRUPOSdeAPUESTAS[g];
        if (cargadas == 0 && minimo <= 0 && maximo >= 0) continue;   // hits 0 of 0 bets: nothing fails

        // Loaded bet k (1-based) is bit (k-1) % 64 of word (k-1) / 64. Per word:
        // the membership words of numbers 0..50, then (after all of them) the
        // acceptance planes of the per-bet ranges. A loaded bet that repeats a
        // number is kept apart and counted position by position.
        const int palabras = (cargadas + 63) / 64;
        uint64_t* miembro = espacio->palabras.data();
        uint64_t* planos = miembro + palabras * kMiembrosPorPalabra;
        std::fill(miembro, miembro + palabras * kMiembrosPorPalabra, 0);
        auto& irregulares = espacio->irregulares;
        irregulares.clear();
        std::array<uint64_t, 6> acepta{};
        for (int k = 1; k <= cargadas; ++k) {
            const ApuestaCargada& apuesta = c.ApuestasGrupo[g][k];
            const uint8_t desde = c.AciertosMinimoApuesta[g][k], hasta = c.AciertosMaximoApuesta[g][k];
            uint64_t vistos = 0;
            bool repite = false;
            for (int p = 1; p <= 5; ++p) {
                const uint8_t u = apuesta[p];
                if (u < 1 || u > 50) continue;
                repite = repite || (vistos >> u & 1u);
                vistos |= uint64_t{1} << u;
            }
            const int w = (k - 1) / 64;
            const uint64_t bit = uint64_t{1} << ((k - 1) % 64);
            if (repite) {
                irregulares.push_back({{apuesta[1], apuesta[2], apuesta[3], apuesta[4], apuesta[5]}, desde, hasta});
            } else {
                for (int p = 1; p <= 5; ++p)
                    if (apuesta[p] >= 1 && apuesta[p] <= 50) miembro[w * kMiembrosPorPalabra + apuesta[p]] |= bit;
                for (int h = 0; h <= 5; ++h)
                    if (desde <= h && h <= hasta) acepta[h] |= bit;
            }
            if (k % 64 == 0 || k == cargadas) {
                const PlanosAceptacion p = Planos(acepta);
                std::copy(p.begin(), p.end(), planos + w * kPlanosPorPalabra);
                acepta = {};
            }
        }

        const auto& valor = a.valor;
        const bool conAvisos = static_cast<bool>(progreso);
        const int32_t r = Recorrer(a, 11, progreso, [&](const uint8_t* f, int32_t fila) -> int {
            const uint8_t x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
            int64_t j = 0;
            for (int w = 0; w < palabras; ++w) {
                const uint64_t* m = miembro + w * kMiembrosPorPalabra;
                j += std::popcount(Aceptados(m[x1], m[x2], m[x3], m[x4], m[x5], planos + w * kPlanosPorPalabra));
                if (j > maximo) return 1;   // no need to look further
                if (conAvisos) {
                    // A 600th loaded bet inside this word?
                    const int hasta = std::min(64 * (w + 1), cargadas);
                    if (hasta / kPasoAvisoCargadas != (64 * w) / kPasoAvisoCargadas &&
                        !Avisar(progreso, Progreso{FaseProgreso::Filtro, 11, fila + 1, a.n}))
                        return -1;
                }
            }
            if (!irregulares.empty()) {
                uint64_t candidata = 0;
                for (uint8_t x : {x1, x2, x3, x4, x5}) candidata |= (uint64_t{1} << x) & ~uint64_t{1};
                for (const auto& ir : irregulares) {
                    int aciertos = 0;
                    for (uint8_t u : ir.numeros) aciertos += u <= 50 && (candidata >> u & 1u);
                    if (ir.minimo <= aciertos && aciertos <= ir.maximo && ++j > maximo) return 1;
                }
            }
            return j < minimo || j > maximo ? 1 : 0;
        });
        if (r < 0) return -1;
        total += r;
    }
    return total;
}

// 12. Valuations: per active group, the sum of the numbers' values in one of its active intervals.
int32_t FiltrarValoraciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    struct Grupo {
        std::array<int32_t, 51> valor{};   // by number 0..50
        std::array<int32_t, 4> minimo{};
        std::array<uint32_t, 4> ancho{};
        int intervalos = 0;                // usable intervals (minimum <= maximum)
    };
    std::array<Grupo, kNumGruposValoracion> grupos{};
    int usados = 0;
    for (int g = 1; g <= kNumGruposValoracion; ++g) {
        bool activo = false;
        Grupo grupo;
        for (int k = 1; k <= kNumIntervalosValoracion; ++k) {
            const int minimo = c.ValoracionMinima[g][k], maximo = c.ValoracionMaxima[g][k];
            if (minimo == 0 && maximo == 0) continue;
            activo = true;
            if (minimo > maximo) continue;   // holds no sum
            grupo.minimo[grupo.intervalos] = minimo;
            grupo.ancho[grupo.intervalos] = static_cast<uint32_t>(maximo - minimo);
            ++grupo.intervalos;
        }
        if (!activo) continue;
        // The sum of five values is taken in 32 bits: it never overflows.
        for (int v = 1; v <= 50; ++v) grupo.valor[v] = c.valoraciones[g][v];
        grupos[usados++] = grupo;
    }
    if (usados == 0) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 12, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        for (int i = 0; i < usados; ++i) {
            const Grupo& g = grupos[i];
            const int32_t suma = g.valor[x1] + g.valor[x2] + g.valor[x3] + g.valor[x4] + g.valor[x5];
            bool dentro = false;
            for (int k = 0; k < g.intervalos; ++k)
                dentro = dentro || static_cast<uint32_t>(suma - g.minimo[k]) <= g.ancho[k];
            if (!dentro) return true;
        }
        return false;
    });
}

int32_t AplicarFiltros(EstadoTrabajo& estado, const ConfiguracionFiltros& config, const FiltrosActivos& activos,
                       const ProgresoCallback& progreso)
{
    const int32_t n = Preparar(estado).n;   // checks the input before anything changes
    estado.EliminadasPorFiltro.fill(0);

    EspacioGruposApuestas espacio;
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
        if (!Avisar(progreso, Progreso{FaseProgreso::Filtro, i + 1, 0, n})) return -1;
        const int32_t quitadas =
            i == 10 ? FiltrarGruposApuestas(estado, config, progreso, &espacio) : kPasadas[i](estado, config, progreso);
        if (quitadas < 0) return -1;
        estado.EliminadasPorFiltro[i] = quitadas;
        total += quitadas;
    }
    return total;
}

bool GrupoApuestasConFichero(const ConfiguracionFiltros& config, int grupo)
{
    if (grupo < 1 || grupo > kNumGruposApuestas) return false;
    const std::string& nombre = config.nombreFicheroGRUPOSdeAPUESTAS[grupo];
    return nombre.find_first_not_of(' ') != std::string::npos;
}

int PrimerGrupoSinApuestas(const ConfiguracionFiltros& config)
{
    for (int g = 1; g <= kNumGruposApuestas; ++g)
        if (GrupoApuestasConFichero(config, g) && config.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] <= 0) return g;
    return 0;
}
