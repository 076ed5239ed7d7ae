#include "motor/comprobacion/HistoricoSorteos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "motor/combinatoria.h"

namespace {

// Subsets of 1 to 4 numbers are ranked in colex order inside their size,
// rank = sum over the i-th smallest x_i (i from 1) of C(x_i - 1, i); the
// sizes follow one another in one table.
constexpr std::array<int32_t, 6> kDesplazamiento{0, 0, 50, 50 + 1225, 50 + 1225 + 19600, 50 + 1225 + 19600 + 230300};
constexpr int32_t kTamanoTabla = kDesplazamiento[5];
constexpr int kSubconjuntos = 30;   // subsets of 1 to 4 of five numbers

inline int32_t Binomial(int m, int k) { return m < 0 ? 0 : detalle::kTablas.c[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)]; }

// Table positions of the 30 subsets of 1..4 numbers of the ascending `n`:
// positions 0..4 the single numbers, 5..14 the pairs, 15..24 the triples,
// 25..29 the sets of four.
constexpr int kInicioTamano[6] = {0, 0, 5, 15, 25, 30};
inline void IndicesSubconjuntos(const uint8_t* n, std::array<int32_t, kSubconjuntos>& indices)
{
    // t[i][j] = C(n[j] - 1, i): the part of n[j] when it is the i-th of its subset.
    const auto& c = detalle::kTablas.c;
    int32_t t[5][5];
    for (int j = 0; j < 5; ++j) {
        const std::size_t m = static_cast<std::size_t>(n[j] - 1);
        for (int i = 1; i <= 4; ++i) t[i][j] = c[m][static_cast<std::size_t>(i)];
    }
    int32_t* x = indices.data();
    for (int a = 0; a < 5; ++a) *x++ = kDesplazamiento[1] + t[1][a];
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b) *x++ = kDesplazamiento[2] + t[1][a] + t[2][b];
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int d = b + 1; d < 5; ++d) *x++ = kDesplazamiento[3] + t[1][a] + t[2][b] + t[3][d];
    const int32_t todos = t[1][0] + t[2][1] + t[3][2] + t[4][3];   // leave out position 4
    *x++ = kDesplazamiento[4] + todos;
    // Leaving out position q shifts every later position down one rank.
    for (int q = 3; q >= 0; --q) {
        int32_t r = 0;
        int i = 1;
        for (int j = 0; j < 5; ++j)
            if (j != q) r += t[i++][j];
        *x++ = kDesplazamiento[4] + r;
    }
}

// Colex rank of five ascending numbers.
inline int32_t Rango5(const uint8_t* n)
{
    return Binomial(n[0] - 1, 1) + Binomial(n[1] - 1, 2) + Binomial(n[2] - 1, 3) + Binomial(n[3] - 1, 4)
           + Binomial(n[4] - 1, 5);
}

bool FilaValida(const uint8_t* fila)
{
    int anterior = 0;
    for (int p = 0; p < 5; ++p) {
        if (fila[p] <= anterior || fila[p] > 50) return false;
        anterior = fila[p];
    }
    return fila[5] <= 12 && fila[6] <= 12;
}

// C(k, h) with its sign (-1)^(k-h), for the inversion.
constexpr std::array<std::array<int64_t, 6>, 6> ConstruirInversion()
{
    std::array<std::array<int64_t, 6>, 6> t{};
    for (int h = 0; h <= 5; ++h)
        for (int k = h; k <= 5; ++k) {
            int64_t c = 1;
            for (int f = 0; f < h; ++f) c = c * (k - f) / (f + 1);
            t[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] = ((k - h) % 2 ? -c : c);
        }
    return t;
}
constexpr auto kInversion = ConstruirInversion();

// A draw's table positions, its colex rank and its stars as a bet's positions.
struct SorteoPreparado {
    std::array<int32_t, kSubconjuntos> indices{};
    int32_t rango = 0;
};

// The bets grouped by their two star positions (key e1 * 13 + e2), each
// group's rows ascending.
struct GruposEstrellas {
    static constexpr int kGrupos = 13 * 13;
    std::array<std::size_t, kGrupos + 1> inicio{};
    std::vector<int32_t> orden;
};

// Finds the bets of the draw that reached one of the six highest classes:
// those of five and four hits through the ranks of the sets that hold them
// (226 look-ups), those of "3 + 2" by reading the star groups whose stars both
// hit, and only while the list is not full yet (their count is already known).
// The rows of the bets by the colex rank of their numbers: the rows with rank
// r are filas[primera[r] .. primera[r + 1]), ascending.
struct IndicePorRango {
    std::vector<int32_t> primera;
    std::vector<int32_t> filas;

    void Construir(const MatrizBytes& apuestas, std::size_t n)
    {
        primera.assign(static_cast<std::size_t>(kTotalCombinaciones) + 1, 0);
        std::vector<int32_t> rango(n);
        for (std::size_t f = 0; f < n; ++f) {
            rango[f] = Rango5(apuestas.Fila(f));
            ++primera[static_cast<std::size_t>(rango[f]) + 1];
        }
        for (std::size_t r = 1; r < primera.size(); ++r) primera[r] += primera[r - 1];
        filas.resize(n);
        std::vector<int32_t> siguiente(primera.begin(), primera.end() - 1);
        for (std::size_t f = 0; f < n; ++f) filas[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(rango[f])]++)] = static_cast<int32_t>(f);
    }
};

void BuscarMayores(const MatrizBytes& apuestas, const GruposEstrellas& grupos, const IndicePorRango& porRango,
                   const SorteoHistorico& sorteo,
                   const std::array<int64_t, kClasesPremio>& cuentas, int maximo, SorteoDestacado& destacado)
{
    std::array<bool, 51> enSorteo{};
    for (uint8_t n : sorteo.numeros) enSorteo[n] = true;
    std::vector<AciertoMayor> halladas;
    auto probar = [&](std::array<uint8_t, 5> conjunto) {
        std::sort(conjunto.begin(), conjunto.end());
        const int32_t rango = Rango5(conjunto.data());
        const std::size_t r = static_cast<std::size_t>(rango);
        for (int32_t i = porRango.primera[r]; i < porRango.primera[r + 1]; ++i) {
            const int32_t f = porRango.filas[static_cast<std::size_t>(i)];
            const uint8_t* fila = apuestas.Fila(static_cast<std::size_t>(f));
            const int clase = ClaseDeAciertos(NumerosAcertados(fila, sorteo), EstrellasAcertadas(fila, sorteo));
            if (clase < kClasesMayores) halladas.push_back({f, static_cast<uint8_t>(clase)});
        }
    };
    const auto& d = sorteo.numeros;
    if (cuentas[0] + cuentas[1] + cuentas[2] > 0) probar(d);
    if (cuentas[3] + cuentas[4] > 0)
        for (int quitar = 0; quitar < 5; ++quitar)
            for (uint8_t x = 1; x <= 50; ++x) {
                if (enSorteo[x]) continue;
                std::array<uint8_t, 5> c = d;
                c[static_cast<std::size_t>(quitar)] = x;
                probar(c);
            }
    auto porClaseYFila = [](const AciertoMayor& a, const AciertoMayor& b) {
        return a.clase != b.clase ? a.clase < b.clase : a.apuesta < b.apuesta;
    };
    std::sort(halladas.begin(), halladas.end(), porClaseYFila);
    if (cuentas[5] > 0 && static_cast<int>(halladas.size()) < maximo) {
        const std::size_t antes = halladas.size();
        for (int g = 0; g < GruposEstrellas::kGrupos; ++g) {
            const uint8_t estrellas[7] = {0, 0, 0, 0, 0, static_cast<uint8_t>(g / 13), static_cast<uint8_t>(g % 13)};
            if (EstrellasAcertadas(estrellas, sorteo) != 2) continue;
            for (std::size_t i = grupos.inicio[static_cast<std::size_t>(g)]; i < grupos.inicio[static_cast<std::size_t>(g) + 1]; ++i) {
                const int32_t f = grupos.orden[i];
                if (NumerosAcertados(apuestas.Fila(static_cast<std::size_t>(f)), sorteo) == 3) halladas.push_back({f, 5});
            }
        }
        std::sort(halladas.begin() + static_cast<std::ptrdiff_t>(antes), halladas.end(), porClaseYFila);
    }
    destacado.apuestasMayores = cuentas[0] + cuentas[1] + cuentas[2] + cuentas[3] + cuentas[4] + cuentas[5];
    if (static_cast<int>(halladas.size()) > maximo) halladas.resize(static_cast<std::size_t>(std::max(0, maximo)));
    destacado.apuestas = std::move(halladas);
}

}  // namespace

int ClaseDeAciertos(int numeros, int estrellas)
{
    if (numeros < 0 || numeros > 5 || estrellas < 0 || estrellas > 2) return kClasesPremio - 1;
    return OrdenCategoria(numeros, estrellas);
}

int NumerosAcertados(const uint8_t* apuesta, const SorteoHistorico& sorteo)
{
    int aciertos = 0;
    for (int p = 0; p < 5; ++p)
        for (uint8_t n : sorteo.numeros)
            if (apuesta[p] == n) {
                ++aciertos;
                break;
            }
    return aciertos;
}

int EstrellasAcertadas(const uint8_t* apuesta, const SorteoHistorico& sorteo)
{
    // A bet holds each star once: the same star written twice hits once.
    int aciertos = 0;
    for (int p = 5; p < 7; ++p)
        if (apuesta[p] != 0 && (p == 5 || apuesta[p] != apuesta[5])
            && (apuesta[p] == sorteo.estrellas[0] || apuesta[p] == sorteo.estrellas[1]))
            ++aciertos;
    return aciertos;
}

ResultadoComprobacionHistorico ComprobarHistorico(const MatrizBytes& apuestas, std::size_t filas,
                                                  const std::vector<SorteoHistorico>& sorteos, std::size_t desde,
                                                  std::size_t hasta, const OpcionesComprobacionHistorico& opciones)
{
    ResultadoComprobacionHistorico r;
    filas = std::min(filas, apuestas.Filas());
    if (apuestas.Ancho() != 7) {
        r.valido = false;
        return r;
    }
    for (std::size_t f = 0; f < filas; ++f)
        if (!FilaValida(apuestas.Fila(f))) {
            r.valido = false;
            return r;
        }
    if (!sorteos.empty()) hasta = std::min(hasta, sorteos.size() - 1);
    const std::size_t nSorteos = (sorteos.empty() || hasta < desde) ? 0 : hasta - desde + 1;
    r.sorteos = static_cast<int32_t>(nSorteos);
    r.apuestas = static_cast<int64_t>(filas);
    r.porSorteo.assign(nSorteos, {});
    r.mejorClase.assign(nSorteos, kClasesPremio - 1);

    std::vector<SorteoPreparado> preparados(nSorteos);
    for (std::size_t d = 0; d < nSorteos; ++d) {
        IndicesSubconjuntos(sorteos[desde + d].numeros.data(), preparados[d].indices);
        preparados[d].rango = Rango5(sorteos[desde + d].numeros.data());
    }

    // The bets grouped by their two star positions (a counting sort on e1 * 13 + e2).
    constexpr int kGrupos = GruposEstrellas::kGrupos;
    GruposEstrellas grupos;
    auto& inicio = grupos.inicio;
    for (std::size_t f = 0; f < filas; ++f) ++inicio[static_cast<std::size_t>(apuestas(f, 5) * 13 + apuestas(f, 6)) + 1];
    for (int g = 0; g < kGrupos; ++g) inicio[static_cast<std::size_t>(g) + 1] += inicio[static_cast<std::size_t>(g)];
    auto& orden = grupos.orden;
    orden.resize(filas);
    {
        std::array<std::size_t, kGrupos> siguiente{};
        std::copy(inicio.begin(), inicio.end() - 1, siguiente.begin());
        for (std::size_t f = 0; f < filas; ++f)
            orden[siguiente[static_cast<std::size_t>(apuestas(f, 5) * 13 + apuestas(f, 6))]++] = static_cast<int32_t>(f);
    }

    std::vector<int32_t> tabla(static_cast<std::size_t>(kTamanoTabla));
    std::vector<int32_t> rangos;
    std::array<int32_t, kSubconjuntos> indices{};
    int gruposHechos = 0;
    for (int g = 0; g < kGrupos; ++g) {
        const std::size_t a = inicio[static_cast<std::size_t>(g)], b = inicio[static_cast<std::size_t>(g) + 1];
        if (a == b) continue;
        std::fill(tabla.begin(), tabla.end(), 0);
        rangos.clear();
        for (std::size_t i = a; i < b; ++i) {
            const uint8_t* fila = apuestas.Fila(static_cast<std::size_t>(orden[i]));
            IndicesSubconjuntos(fila, indices);
            for (int32_t x : indices) ++tabla[static_cast<std::size_t>(x)];
            rangos.push_back(Rango5(fila));
        }
        std::sort(rangos.begin(), rangos.end());
        const uint8_t estrellasGrupo[7] = {0, 0, 0, 0, 0, static_cast<uint8_t>(g / 13), static_cast<uint8_t>(g % 13)};
        const int64_t tamano = static_cast<int64_t>(b - a);
        for (std::size_t d = 0; d < nSorteos; ++d) {
            const SorteoPreparado& p = preparados[d];
            std::array<int64_t, 6> s{tamano, 0, 0, 0, 0, 0};
            for (int k = 1; k <= 4; ++k)
                for (int i = kInicioTamano[k]; i < kInicioTamano[k + 1]; ++i)
                    s[static_cast<std::size_t>(k)] += tabla[static_cast<std::size_t>(p.indices[static_cast<std::size_t>(i)])];
            const auto [lo, hi] = std::equal_range(rangos.begin(), rangos.end(), p.rango);
            s[5] = hi - lo;
            const int estrellas = EstrellasAcertadas(estrellasGrupo, sorteos[desde + d]);
            for (int h = 0; h <= 5; ++h) {
                int64_t n = 0;
                for (int k = h; k <= 5; ++k) n += kInversion[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] * s[static_cast<std::size_t>(k)];
                if (n) r.porSorteo[d][static_cast<std::size_t>(ClaseDeAciertos(h, estrellas))] += n;
            }
        }
        ++gruposHechos;
        if (!Avisar(opciones.progreso, Progreso{FaseProgreso::Otro, 0, gruposHechos, 0, -1})) {
            ResultadoComprobacionHistorico detenido;
            detenido.detenido = true;
            return detenido;
        }
    }

    // Totals, best classes and the highlighted draws.
    IndicePorRango porRango;
    for (std::size_t d = 0; d < nSorteos; ++d) {
        const auto& cuentas = r.porSorteo[d];
        for (int c = 0; c < kClasesPremio; ++c) r.clases[static_cast<std::size_t>(c)] += cuentas[static_cast<std::size_t>(c)];
        for (int c = 0; c < kClasesPremio; ++c)
            if (cuentas[static_cast<std::size_t>(c)] > 0) {
                r.mejorClase[d] = static_cast<uint8_t>(c);
                break;
            }
        if (r.mejorClase[d] >= kClasesMayores || filas == 0) continue;
        if (porRango.primera.empty()) porRango.Construir(apuestas, filas);
        SorteoDestacado destacado;
        destacado.sorteo = static_cast<int32_t>(desde + d);
        destacado.mejorClase = r.mejorClase[d];
        BuscarMayores(apuestas, grupos, porRango, sorteos[desde + d], cuentas, opciones.maximoApuestasListadas, destacado);
        r.destacados.push_back(std::move(destacado));
    }
    return r;
}

int32_t EstadisticaSorteos::ParejaNumeros(int a, int b) const
{
    if (a > b) std::swap(a, b);
    if (a < 1 || b > 50 || a == b) return 0;
    return parejasNumeros[static_cast<std::size_t>(a * 51 + b)];
}

int32_t EstadisticaSorteos::ParejaEstrellas(int a, int b) const
{
    if (a > b) std::swap(a, b);
    if (a < 1 || b > 12 || a == b) return 0;
    return parejasEstrellas[static_cast<std::size_t>(a * 13 + b)];
}

EstadisticaSorteos CalcularEstadistica(const std::vector<SorteoHistorico>& sorteos, std::size_t desde, std::size_t hasta)
{
    EstadisticaSorteos e;
    if (sorteos.empty() || hasta < desde || desde >= sorteos.size()) return e;
    hasta = std::min(hasta, sorteos.size() - 1);
    e.sorteos = static_cast<int32_t>(hasta - desde + 1);
    e.ausenciaNumeros.fill(e.sorteos);
    e.ausenciaEstrellas.fill(e.sorteos);
    e.ausenciaNumeros[0] = e.ausenciaEstrellas[0] = 0;
    for (std::size_t d = desde; d <= hasta; ++d) {
        const SorteoHistorico& s = sorteos[d];
        const int32_t despues = static_cast<int32_t>(hasta - d);   // draws of the range after this one
        for (std::size_t i = 0; i < 5; ++i) {
            const uint8_t n = s.numeros[i];
            if (n < 1 || n > 50) continue;
            ++e.frecuenciaNumeros[n];
            e.ausenciaNumeros[n] = despues;
            for (std::size_t j = i + 1; j < 5; ++j) {
                const int a = std::min(n, s.numeros[j]), b = std::max(n, s.numeros[j]);
                if (a >= 1 && b <= 50 && a != b) ++e.parejasNumeros[static_cast<std::size_t>(a * 51 + b)];
            }
        }
        for (uint8_t x : s.estrellas)
            if (x >= 1 && x <= 12) {
                ++e.frecuenciaEstrellas[x];
                e.ausenciaEstrellas[x] = despues;
            }
        const int a = std::min(s.estrellas[0], s.estrellas[1]), b = std::max(s.estrellas[0], s.estrellas[1]);
        if (a >= 1 && b <= 12 && a != b) ++e.parejasEstrellas[static_cast<std::size_t>(a * 13 + b)];
    }
    return e;
}

std::vector<int> NumerosPorFrecuencia(const EstadisticaSorteos& estadistica, int cuantos, bool mas)
{
    std::vector<int> numeros(50);
    std::iota(numeros.begin(), numeros.end(), 1);
    std::stable_sort(numeros.begin(), numeros.end(), [&](int a, int b) {
        const int32_t fa = estadistica.frecuenciaNumeros[static_cast<std::size_t>(a)];
        const int32_t fb = estadistica.frecuenciaNumeros[static_cast<std::size_t>(b)];
        return mas ? fa > fb : fa < fb;
    });
    numeros.resize(static_cast<std::size_t>(std::clamp(cuantos, 0, 50)));
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

std::array<int, 51> ValoracionesPorFrecuencia(const EstadisticaSorteos& estadistica)
{
    std::array<int, 51> valores{};
    const int32_t maximo = *std::max_element(estadistica.frecuenciaNumeros.begin() + 1, estadistica.frecuenciaNumeros.end());
    for (int n = 1; n <= 50; ++n) {
        const int32_t f = estadistica.frecuenciaNumeros[static_cast<std::size_t>(n)];
        const int v = maximo > 0 ? static_cast<int>(std::lround(100.0 * f / maximo)) : 1;
        valores[static_cast<std::size_t>(n)] = std::clamp(v, 1, 100);
    }
    return valores;
}
