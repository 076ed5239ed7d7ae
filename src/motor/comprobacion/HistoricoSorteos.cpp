#include "motor/comprobacion/HistoricoSorteos.h"

#include <algorithm>
#include <bit>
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

// A draw's table positions and the colex rank of its five numbers.
struct SorteoPreparado {
    std::array<int32_t, kSubconjuntos> indices{};
    int32_t rango = 0;
};

// The bets are grouped by their two star positions (key e1 * 13 + e2).
constexpr int kGrupos = 13 * 13;
inline std::size_t Grupo(const uint8_t* fila) { return static_cast<std::size_t>(fila[5] * 13 + fila[6]); }

// The numbers of a row or a draw as bits 1..50, so that hits are one popcount.
inline uint64_t Mascara(const uint8_t* n)
{
    return (uint64_t{1} << n[0]) | (uint64_t{1} << n[1]) | (uint64_t{1} << n[2]) | (uint64_t{1} << n[3])
           | (uint64_t{1} << n[4]);
}

// A set of colex ranks: a bit per rank tells at once whether a row's rank is
// in it; the ranks ascending (with what each stands for) tell which.
struct ConjuntoRangos {
    std::vector<uint64_t> bits = std::vector<uint64_t>((static_cast<std::size_t>(kTotalCombinaciones) + 63) / 64, 0);

    void Marcar(int32_t r) { bits[static_cast<std::size_t>(r) >> 6] |= uint64_t{1} << (r & 63); }
    bool Contiene(int32_t r) const { return (bits[static_cast<std::size_t>(r) >> 6] >> (r & 63)) & 1; }
};

// The counting reads the bets where they are, in passes over the rows: a
// pass takes up to kGruposPorPasada star groups, each with its own subset
// table, and the rows of every stretch of `filasPorTramo` rows are first put
// in order of group (their offsets only), so that a group's table stays in
// cache while its rows are counted. Memory: the tables of one pass and the
// offsets of one stretch, whatever the number of bets.
constexpr std::size_t kGruposPorPasada = 24;

struct Conteo {
    const MatrizBytes& apuestas;
    std::size_t filas;
    const std::vector<SorteoHistorico>& sorteos;
    std::size_t desde;
    const std::vector<SorteoPreparado>& preparados;
    const std::array<std::size_t, kGrupos>& tamanos;
    std::size_t filasPorTramo;
    const ProgresoCallback& progreso;

    // Adds every group's pairs to r.porSorteo. False when stopped.
    bool Contar(ResultadoComprobacionHistorico& r) const
    {
        // The distinct ranks of the draws: a row with one of them hits all five numbers of those draws.
        ConjuntoRangos deSorteos;
        std::vector<int32_t> rangos;
        for (const SorteoPreparado& p : preparados) rangos.push_back(p.rango);
        std::sort(rangos.begin(), rangos.end());
        rangos.erase(std::unique(rangos.begin(), rangos.end()), rangos.end());
        for (int32_t x : rangos) deSorteos.Marcar(x);
        auto posicion = [&](int32_t x) {
            return static_cast<std::size_t>(std::lower_bound(rangos.begin(), rangos.end(), x) - rangos.begin());
        };

        std::vector<std::size_t> presentes;
        for (std::size_t g = 0; g < static_cast<std::size_t>(kGrupos); ++g)
            if (tamanos[g] > 0) presentes.push_back(g);
        const std::size_t ranuras = std::min(kGruposPorPasada, presentes.size());
        std::vector<int32_t> tablas(ranuras * static_cast<std::size_t>(kTamanoTabla));
        std::vector<int32_t> iguales(ranuras * rangos.size());
        const std::size_t tramo = std::max<std::size_t>(1, std::min(filasPorTramo, filas));
        std::vector<uint32_t> desplazamientos(tramo);
        std::vector<uint8_t> ranuraFila(tramo);
        std::array<int, kGrupos> ranura{};
        std::array<int32_t, kSubconjuntos> indices{};
        int gruposHechos = 0;
        for (std::size_t primero = 0; primero < presentes.size(); primero += ranuras) {
            const std::size_t enPasada = std::min(ranuras, presentes.size() - primero);
            ranura.fill(-1);
            for (std::size_t i = 0; i < enPasada; ++i) ranura[presentes[primero + i]] = static_cast<int>(i);
            std::fill(tablas.begin(), tablas.end(), 0);
            std::fill(iguales.begin(), iguales.end(), 0);
            for (std::size_t t0 = 0; t0 < filas; t0 += tramo) {
                const std::size_t t1 = std::min(filas, t0 + tramo);
                std::array<std::size_t, kGruposPorPasada + 1> inicio{};
                for (std::size_t f = t0; f < t1; ++f) {
                    const int s = ranura[Grupo(apuestas.Fila(f))];
                    ranuraFila[f - t0] = static_cast<uint8_t>(s < 0 ? 255 : s);
                    if (s >= 0) ++inicio[static_cast<std::size_t>(s) + 1];
                }
                for (std::size_t s = 0; s < enPasada; ++s) inicio[s + 1] += inicio[s];
                std::array<std::size_t, kGruposPorPasada> siguiente{};
                std::copy(inicio.begin(), inicio.begin() + static_cast<std::ptrdiff_t>(enPasada), siguiente.begin());
                for (std::size_t f = t0; f < t1; ++f)
                    if (ranuraFila[f - t0] != 255) desplazamientos[siguiente[ranuraFila[f - t0]]++] = static_cast<uint32_t>(f - t0);
                for (std::size_t s = 0; s < enPasada; ++s) {
                    int32_t* tabla = tablas.data() + s * static_cast<std::size_t>(kTamanoTabla);
                    int32_t* igual = iguales.data() + s * rangos.size();
                    for (std::size_t i = inicio[s]; i < inicio[s + 1]; ++i) {
                        const uint8_t* fila = apuestas.Fila(t0 + desplazamientos[i]);
                        IndicesSubconjuntos(fila, indices);
                        for (int32_t x : indices) ++tabla[static_cast<std::size_t>(x)];
                        const int32_t rango = Rango5(fila);
                        if (deSorteos.Contiene(rango)) ++igual[posicion(rango)];
                    }
                }
                if (!Avisar(progreso, Progreso{FaseProgreso::Otro, 0, gruposHechos, 0, -1})) return false;
            }
            for (std::size_t s = 0; s < enPasada; ++s) {
                const std::size_t g = presentes[primero + s];
                AnadirGrupo(g, tablas.data() + s * static_cast<std::size_t>(kTamanoTabla), iguales.data() + s * rangos.size(),
                            rangos, r);
                ++gruposHechos;
                if (!Avisar(progreso, Progreso{FaseProgreso::Otro, 0, gruposHechos, 0, -1})) return false;
            }
        }
        return true;
    }

    // The classes of the group's bets in every draw, from the sums of its
    // table over the draw's subsets (S_1..S_4), the bets equal to the draw
    // (S_5) and the group's size (S_0).
    void AnadirGrupo(std::size_t g, const int32_t* tabla, const int32_t* igual, const std::vector<int32_t>& rangos,
                     ResultadoComprobacionHistorico& r) const
    {
        const uint8_t estrellasGrupo[7] = {0, 0, 0, 0, 0, static_cast<uint8_t>(g / 13), static_cast<uint8_t>(g % 13)};
        const auto tamano = static_cast<int64_t>(tamanos[g]);
        for (std::size_t d = 0; d < preparados.size(); ++d) {
            const SorteoPreparado& p = preparados[d];
            std::array<int64_t, 6> s{tamano, 0, 0, 0, 0, 0};
            for (int k = 1; k <= 4; ++k)
                for (int i = kInicioTamano[k]; i < kInicioTamano[k + 1]; ++i)
                    s[static_cast<std::size_t>(k)] += tabla[static_cast<std::size_t>(p.indices[static_cast<std::size_t>(i)])];
            const auto u = std::lower_bound(rangos.begin(), rangos.end(), p.rango) - rangos.begin();
            s[5] = igual[u];
            const int estrellas = EstrellasAcertadas(estrellasGrupo, sorteos[desde + d]);
            for (int h = 0; h <= 5; ++h) {
                int64_t n = 0;
                for (int k = h; k <= 5; ++k) n += kInversion[static_cast<std::size_t>(h)][static_cast<std::size_t>(k)] * s[static_cast<std::size_t>(k)];
                if (n) r.porSorteo[d][static_cast<std::size_t>(ClaseDeAciertos(h, estrellas))] += n;
            }
        }
    }
};

// Lists the bets of the highlighted draws, best class first, then by row, at
// most `maximo` a draw, in one pass over the rows: the bets of five and four
// hits are found through the ranks of the sets that hold them (226 a draw),
// those of "3 + 2" in the star groups whose stars both hit the draw. Each
// class keeps its first `maximo` rows, which is all the list can show; the
// "3 + 2" rows are listed only when the higher classes leave room.
bool ListarMayores(const MatrizBytes& apuestas, std::size_t filas, const std::vector<SorteoHistorico>& sorteos,
                   const ResultadoComprobacionHistorico& r, std::size_t desde, int maximo,
                   const ProgresoCallback& progreso, std::vector<SorteoDestacado>& destacados)
{
    struct Buscado {
        int32_t rango;
        int32_t destacado;
    };
    const std::size_t n = destacados.size();
    std::vector<Buscado> buscados;
    std::array<std::vector<int32_t>, kGrupos> tresYDosPorGrupo;
    std::vector<uint64_t> mascaras(n);
    ConjuntoRangos marcados;
    for (std::size_t i = 0; i < n; ++i) {
        const SorteoHistorico& sorteo = sorteos[static_cast<std::size_t>(destacados[i].sorteo)];
        const auto& cuentas = r.porSorteo[static_cast<std::size_t>(destacados[i].sorteo) - desde];
        const auto& d = sorteo.numeros;
        mascaras[i] = Mascara(d.data());
        auto buscar = [&](std::array<uint8_t, 5> conjunto) {
            std::sort(conjunto.begin(), conjunto.end());
            buscados.push_back({Rango5(conjunto.data()), static_cast<int32_t>(i)});
            marcados.Marcar(buscados.back().rango);
        };
        if (cuentas[0] + cuentas[1] + cuentas[2] > 0) buscar(d);
        if (cuentas[3] + cuentas[4] > 0)
            for (std::size_t quitar = 0; quitar < 5; ++quitar)
                for (uint8_t x = 1; x <= 50; ++x) {
                    if ((mascaras[i] >> x) & 1) continue;
                    std::array<uint8_t, 5> c = d;
                    c[quitar] = x;
                    buscar(c);
                }
        if (cuentas[5] > 0)
            for (int g = 0; g < kGrupos; ++g) {
                const uint8_t estrellas[7] = {0, 0, 0, 0, 0, static_cast<uint8_t>(g / 13), static_cast<uint8_t>(g % 13)};
                if (EstrellasAcertadas(estrellas, sorteo) == 2) tresYDosPorGrupo[static_cast<std::size_t>(g)].push_back(static_cast<int32_t>(i));
            }
    }
    std::sort(buscados.begin(), buscados.end(),
              [](const Buscado& a, const Buscado& b) { return a.rango != b.rango ? a.rango < b.rango : a.destacado < b.destacado; });

    const auto tope = static_cast<std::size_t>(maximo);
    std::vector<std::array<std::size_t, kClasesMayores>> porClase(n);
    std::vector<std::vector<AciertoMayor>> halladas(n), tresYDos(n);
    constexpr std::size_t kAviso = std::size_t{1} << 22;
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* fila = apuestas.Fila(f);
        const int32_t rango = Rango5(fila);
        if (marcados.Contiene(rango)) {
            auto it = std::lower_bound(buscados.begin(), buscados.end(), rango,
                                       [](const Buscado& b, int32_t x) { return b.rango < x; });
            for (; it != buscados.end() && it->rango == rango; ++it) {
                const auto i = static_cast<std::size_t>(it->destacado);
                const SorteoHistorico& sorteo = sorteos[static_cast<std::size_t>(destacados[i].sorteo)];
                const int clase = ClaseDeAciertos(NumerosAcertados(fila, sorteo), EstrellasAcertadas(fila, sorteo));
                if (clase < kClasesMayores && porClase[i][static_cast<std::size_t>(clase)] < tope) {
                    ++porClase[i][static_cast<std::size_t>(clase)];
                    halladas[i].push_back({static_cast<int32_t>(f), static_cast<uint8_t>(clase)});
                }
            }
        }
        // A draw leaves its group's list once it has all the "3 + 2" rows it can show.
        std::vector<int32_t>& lista = tresYDosPorGrupo[Grupo(fila)];
        if (!lista.empty()) {
            const uint64_t mascara = Mascara(fila);
            for (std::size_t k = 0; k < lista.size();) {
                const auto i = static_cast<std::size_t>(lista[k]);
                if (std::popcount(mascara & mascaras[i]) == 3) {
                    tresYDos[i].push_back({static_cast<int32_t>(f), 5});
                    if (tresYDos[i].size() >= tope) {
                        lista[k] = lista.back();
                        lista.pop_back();
                        continue;
                    }
                }
                ++k;
            }
        }
        if ((f + 1) % kAviso == 0 && !Avisar(progreso, Progreso{FaseProgreso::Otro, 0, 0, 0, -1})) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<AciertoMayor>& lista = halladas[i];
        std::sort(lista.begin(), lista.end(), [](const AciertoMayor& a, const AciertoMayor& b) {
            return a.clase != b.clase ? a.clase < b.clase : a.apuesta < b.apuesta;
        });
        if (lista.size() < tope) lista.insert(lista.end(), tresYDos[i].begin(), tresYDos[i].end());
        if (lista.size() > tope) lista.resize(tope);
        destacados[i].apuestas = std::move(lista);
    }
    return true;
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
    std::array<std::size_t, kGrupos> tamanos{};
    for (std::size_t f = 0; f < filas; ++f) {
        if (!FilaValida(apuestas.Fila(f))) {
            r.valido = false;
            return r;
        }
        ++tamanos[Grupo(apuestas.Fila(f))];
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
    const Conteo conteo{apuestas, filas, sorteos, desde, preparados, tamanos, opciones.filasPorTramo, opciones.progreso};
    if (nSorteos > 0 && !conteo.Contar(r)) {
        ResultadoComprobacionHistorico detenido;
        detenido.detenido = true;
        return detenido;
    }

    // Totals, best classes and the highlighted draws.
    for (std::size_t d = 0; d < nSorteos; ++d) {
        const auto& cuentas = r.porSorteo[d];
        for (int c = 0; c < kClasesPremio; ++c) r.clases[static_cast<std::size_t>(c)] += cuentas[static_cast<std::size_t>(c)];
        for (int c = 0; c < kClasesPremio; ++c)
            if (cuentas[static_cast<std::size_t>(c)] > 0) {
                r.mejorClase[d] = static_cast<uint8_t>(c);
                break;
            }
        if (r.mejorClase[d] >= kClasesMayores || filas == 0) continue;
        SorteoDestacado destacado;
        destacado.sorteo = static_cast<int32_t>(desde + d);
        destacado.mejorClase = r.mejorClase[d];
        destacado.apuestasMayores = cuentas[0] + cuentas[1] + cuentas[2] + cuentas[3] + cuentas[4] + cuentas[5];
        r.destacados.push_back(std::move(destacado));
    }
    if (opciones.maximoApuestasListadas > 0 && !r.destacados.empty()
        && !ListarMayores(apuestas, filas, sorteos, r, desde, opciones.maximoApuestasListadas, opciones.progreso,
                          r.destacados)) {
        ResultadoComprobacionHistorico detenido;
        detenido.detenido = true;
        return detenido;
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
