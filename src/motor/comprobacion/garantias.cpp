#include "motor/comprobacion/garantias.h"

#include <algorithm>

#include "motor/combinatoria.h"

namespace {

// C(m, k) for m = 0..50, k = 0..5.
const auto& kC = detalle::kTablas.c;

// Per subset mask of a draw's positions (1..31): its size and its highest position.
struct Mascaras {
    std::array<uint8_t, 32> tamano{};
    std::array<uint8_t, 32> alta{};
};
constexpr Mascaras ConstruirMascaras()
{
    Mascaras m{};
    for (int s = 1; s < 32; ++s) {
        for (int b = 0; b < 5; ++b)
            if (s & (1 << b)) {
                ++m.tamano[s];
                m.alta[s] = static_cast<uint8_t>(b);
            }
    }
    return m;
}
constexpr Mascaras kMascaras = ConstruirMascaras();

// Colex rank (from 0) of every subset of the ascending numbers a[0..m-1]:
// the sum over the subset's i-th element (from 1) of C(value - 1, i). Each
// mask adds one term to the rank of the mask without its highest position.
inline void RangosSubconjuntos(const uint8_t* a, int m, int32_t* rango)
{
    rango[0] = 0;
    const int limite = 1 << m;
    for (int s = 1; s < limite; ++s) {
        const int alta = kMascaras.alta[s];
        rango[s] = rango[s ^ (1 << alta)] + kC[a[alta] - 1][kMascaras.tamano[s]];
    }
}

// Insertion sort of a few numbers (a draw or a bet).
inline void OrdenarPocos(uint8_t* a, int m)
{
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && a[j - 1] > a[j]; --j) std::swap(a[j - 1], a[j]);
}

inline void Invertir(const int64_t* f, int m, int64_t* cuentas);

Progreso ProgresoSorteos(int64_t hecho, int64_t total)
{
    Progreso p;
    p.fase = FaseProgreso::Otro;
    p.hecho = hecho;
    p.total = total;
    p.porcentaje = total > 0 ? static_cast<int>(hecho * 100 / total) : 0;
    return p;
}

}  // namespace

double PorcentajeAcumulado(const EstadisticaGarantias& estadistica, int mejor, int64_t sorteos)
{
    if (sorteos <= 0) return 0.0;
    double suma = 0.0;
    for (int c = mejor; c <= 5; ++c) suma += static_cast<double>(estadistica.clases[c].cuenta) * 100.0 / static_cast<double>(sorteos);
    return suma;
}

MatrizBytes SorteosSistemaTotal(const std::vector<uint8_t>& numerosMarcados, int k)
{
    MatrizBytes indices(5);
    DesarrollarCombinacion(k, static_cast<int>(numerosMarcados.size()), indices);
    for (std::size_t r = 0; r < indices.Filas(); ++r) {
        uint8_t* f = indices.Fila(r);
        for (int p = 0; p < k; ++p) f[p] = numerosMarcados[f[p] - 1u];
    }
    return indices;
}

MatrizBytes SorteosCondicionados(const MatrizBytes& condicionadas, const std::vector<uint8_t>& numerosMarcados)
{
    MatrizBytes sorteos(5);
    sorteos.Redimensionar(condicionadas.Filas());
    for (std::size_t r = 0; r < condicionadas.Filas(); ++r)
        for (int p = 0; p < 5; ++p) sorteos(r, p) = numerosMarcados[condicionadas(r, p) - 1u];
    return sorteos;
}

MatrizBytes SorteosDeApuestas(const MatrizBytes& apuestas, std::size_t filas)
{
    filas = std::min(filas, apuestas.Filas());
    MatrizBytes sorteos(5);
    sorteos.Redimensionar(filas);
    for (std::size_t r = 0; r < filas; ++r) std::copy_n(apuestas.Fila(r), 5, sorteos.Fila(r));
    return sorteos;
}

TablaSubconjuntos::TablaSubconjuntos(const std::array<bool, 51>& enUniverso, const MatrizBytes& apuestas,
                                     std::size_t numApuestas)
{
    int u = 0;
    for (int v = 1; v <= 50; ++v)
        if (enUniverso[v]) nuevo_[v] = static_cast<uint8_t>(++u);
    numApuestas = std::min(numApuestas, apuestas.Filas());
    numApuestas_ = static_cast<int64_t>(numApuestas);
    for (int j = 1; j <= 5; ++j) cuenta_[j].assign(static_cast<std::size_t>(kC[u][j]), 0);
    std::array<int32_t, 32> rango{};
    for (std::size_t r = 0; r < numApuestas; ++r) {
        // The bet's distinct numbers in the universe, renumbered, ascending.
        std::array<uint8_t, 5> a{};
        int m = 0;
        const uint8_t* f = apuestas.Fila(r);
        for (int p = 0; p < 5; ++p)
            if (nuevo_[f[p]] != 0) a[m++] = nuevo_[f[p]];
        OrdenarPocos(a.data(), m);
        m = static_cast<int>(std::unique(a.begin(), a.begin() + m) - a.begin());
        RangosSubconjuntos(a.data(), m, rango.data());
        for (int s = 1; s < (1 << m); ++s) ++cuenta_[kMascaras.tamano[s]][static_cast<std::size_t>(rango[s])];
    }
}

void TablaSubconjuntos::ContarAciertos(const uint8_t* sorteo, int m, int64_t* cuentas) const
{
    std::array<uint8_t, 5> a{};
    for (int p = 0; p < m; ++p) a[p] = nuevo_[sorteo[p]];
    OrdenarPocos(a.data(), m);
    std::array<int32_t, 32> rango;
    RangosSubconjuntos(a.data(), m, rango.data());
    // F(j): over the bets, C(hits, j).
    std::array<int64_t, 6> f{};
    f[0] = numApuestas_;
    for (int s = 1; s < (1 << m); ++s) f[kMascaras.tamano[s]] += cuenta_[kMascaras.tamano[s]][static_cast<std::size_t>(rango[s])];
    Invertir(f.data(), m, cuentas);
}

namespace {

// The class of a draw from its counts by hits (0..m), and its statistics.
inline uint8_t Clasificar(const int64_t* cuentas, int m, EstadisticaGarantias& estadistica)
{
    int mejor = m;
    while (mejor > 0 && cuentas[mejor] == 0) --mejor;
    ClaseEstadistica& c = estadistica.clases[mejor];
    ++c.cuenta;
    for (int g = 0; g <= mejor; ++g) {
        const auto v = static_cast<int32_t>(cuentas[g]);
        if (v < c.minimo[g]) c.minimo[g] = v;
        if (v > c.maximo[g]) c.maximo[g] = v;
    }
    return static_cast<uint8_t>(kClaseBase + mejor);
}

// Bets with exactly h hits from F(j) = sum over bets of C(hits, j), j = 0..m.
inline void Invertir(const int64_t* f, int m, int64_t* cuentas)
{
    for (int h = 0; h <= m; ++h) {
        int64_t c = 0;
        for (int j = h; j <= m; ++j) {
            const int64_t termino = static_cast<int64_t>(kC[j][h]) * f[j];
            c += ((j - h) & 1) ? -termino : termino;
        }
        cuentas[h] = c;
    }
}

}  // namespace

bool CalcularGarantias(const MatrizBytes& sorteos, int numerosSorteo, const MatrizBytes& apuestas,
                       std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica,
                       const ProgresoCallback& progreso)
{
    const int m = std::clamp(numerosSorteo, 1, 5);
    const std::size_t total = sorteos.Filas();
    clases.assign(total, 0);
    // The numbers that can be drawn; a draw's value outside 1..50 can never be hit.
    std::array<bool, 51> enUniverso{};
    for (std::size_t d = 0; d < total; ++d)
        for (int p = 0; p < m; ++p) {
            const uint8_t v = sorteos(d, p);
            if (v >= 1 && v <= 50) enUniverso[v] = true;
        }
    const TablaSubconjuntos tabla(enUniverso, apuestas, numApuestas);
    const bool sinApuestas = tabla.NumApuestas() == 0;

    std::array<int64_t, 6> cuentas{};
    std::array<uint8_t, 5> sorteo{};
    for (std::size_t d = 0; d < total; ++d) {
        if ((d + 1) % kIntervaloSorteos == 0 &&
            !Avisar(progreso, ProgresoSorteos(static_cast<int64_t>(d + 1), static_cast<int64_t>(total))))
            return false;
        if (sinApuestas) continue;   // a draw against no bets gets no class
        // The drawn numbers that can be hit; one outside 1..50 only adds a miss
        // to every bet. (The draw tables never repeat a number; a repeat would
        // count once.)
        int n = 0;
        for (int p = 0; p < m; ++p) {
            const uint8_t v = sorteos(d, p);
            if (v >= 1 && v <= 50 && std::find(sorteo.begin(), sorteo.begin() + n, v) == sorteo.begin() + n)
                sorteo[n++] = v;
        }
        tabla.ContarAciertos(sorteo.data(), n, cuentas.data());
        clases[d] = Clasificar(cuentas.data(), n, estadistica);
    }
    if (total % kIntervaloSorteos != 0 || total == 0)
        Avisar(progreso, ProgresoSorteos(static_cast<int64_t>(total), static_cast<int64_t>(total)));
    return true;
}

namespace {

// The total system for draws of K numbers over the universe 1..u (see
// CalcularGarantiasTotal). `avisar(hechos)` reports progress; false stops.
template <int K, typename FuncionAviso>
bool RecorrerSistemaTotal(const TablaSubconjuntos& tabla, int u, int64_t total, std::vector<uint8_t>& clases,
                          EstadisticaGarantias& estadistica, FuncionAviso&& avisar)
{
    constexpr int t = K - 1;                  // the draw's highest numbers, fixed within a block
    constexpr int subconjuntos = 1 << t;
    const int64_t n = tabla.NumApuestas();
    std::array<const int32_t*, 6> cuenta{};
    for (int j = 1; j <= 5; ++j) cuenta[j] = tabla.Cuentas(j);

    std::array<int, 4> suf{};   // ascending, renumbered; the running number stays below suf[0]
    for (int i = 0; i < t; ++i) suf[i] = i + 2;
    // Per subset of the fixed numbers (mask over their positions): its rank
    // and where the sets {a} + subset start in the table of their size (a = 1
    // first), grouped by the size of {a} + subset.
    constexpr std::array<int, 6> kPorTamano = [] {
        std::array<int, 6> g{};
        for (int s = 0; s < subconjuntos; ++s) ++g[kMascaras.tamano[s] + 1];
        return g;
    }();
    std::array<std::array<const int32_t*, 6>, 6> columna{};
    std::array<int32_t, subconjuntos> base{}, rango{};
    std::array<int64_t, 6> fijo{};
    int64_t hechos = 0;
    while (true) {
        const int filas = (t > 0 ? suf[0] : u + 1) - 1;
        // Lexicographic index (from 0) of {a} + fixed numbers: total - 1 - sum of C(u - value, K - position + 1).
        int64_t indiceFijo = total - 1;
        for (int i = 0; i < t; ++i) indiceFijo -= kC[u - suf[i]][K - i - 1];
        fijo.fill(0);
        fijo[0] = n;
        std::array<int, 6> usados{};
        columna[1][usados[1]++] = cuenta[1];
        for (int s = 1; s < subconjuntos; ++s) {
            const int alta = kMascaras.alta[s];
            const int m = kMascaras.tamano[s];
            const int resto = s ^ (1 << alta);
            base[s] = base[resto] + kC[suf[alta] - 1][m + 1];
            rango[s] = rango[resto] + kC[suf[alta] - 1][m];
            fijo[m] += cuenta[m][rango[s]];
            columna[m + 1][usados[m + 1]++] = cuenta[m + 1] + base[s];
        }
        if (n > 0)
            for (int a = 0; a < filas; ++a) {
                std::array<int64_t, 6> f = fijo;
#pragma GCC unroll 6
                for (int j = 1; j <= K; ++j) {
                    int64_t suma = 0;
                    for (int i = 0; i < kPorTamano[j]; ++i) suma += columna[j][i][a];
                    f[j] += suma;
                }
                // Bets with exactly h hits: sum over j >= h of (-1)^(j-h) C(j, h) F(j).
                std::array<int64_t, 6> cuentas{};
#pragma GCC unroll 6
                for (int h = 0; h <= K; ++h) {
                    int64_t c = 0;
#pragma GCC unroll 6
                    for (int j = h; j <= K; ++j) c += (((j - h) & 1) ? -1 : 1) * static_cast<int64_t>(kC[j][h]) * f[j];
                    cuentas[h] = c;
                }
                clases[static_cast<std::size_t>(indiceFijo - kC[u - a - 1][K])] = Clasificar(cuentas.data(), K, estadistica);
            }
        hechos += filas;
        if (!avisar(hechos)) return false;
        // Next fixed numbers: t-subsets of 2..u in colex order.
        int i = 0;
        while (i < t && suf[i] + 1 == (i + 1 < t ? suf[i + 1] : u + 1)) ++i;
        if (i >= t) break;
        ++suf[i];
        for (int q = 0; q < i; ++q) suf[q] = q + 2;
    }
    return true;
}

}  // namespace

bool CalcularGarantiasTotal(const std::vector<uint8_t>& numerosMarcados, int k, const MatrizBytes& apuestas,
                            std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica,
                            const ProgresoCallback& progreso)
{
    k = std::clamp(k, 1, 5);
    const int u = static_cast<int>(numerosMarcados.size());
    bool ascendentes = u <= 50;
    for (int i = 0; i < u && ascendentes; ++i)
        ascendentes = numerosMarcados[i] >= 1 && numerosMarcados[i] <= 50 && (i == 0 || numerosMarcados[i - 1] < numerosMarcados[i]);
    if (!ascendentes)   // not marks as the main window keeps them: the draw table, in its order
        return CalcularGarantias(SorteosSistemaTotal(numerosMarcados, k), k, apuestas, numApuestas, clases, estadistica,
                                 progreso);
    const int64_t total = u >= k ? kC[u][k] : 0;
    clases.assign(static_cast<std::size_t>(total), 0);
    std::array<bool, 51> enUniverso{};
    for (uint8_t v : numerosMarcados) enUniverso[v] = true;
    const TablaSubconjuntos tabla(enUniverso, apuestas, numApuestas);
    if (total == 0) {
        Avisar(progreso, ProgresoSorteos(0, 0));
        return true;
    }
    int64_t siguienteAviso = kIntervaloSorteos;
    auto avisar = [&](int64_t hechos) {
        while (hechos >= siguienteAviso) {
            if (!Avisar(progreso, ProgresoSorteos(siguienteAviso, total))) return false;
            siguienteAviso += kIntervaloSorteos;
        }
        return true;
    };
    bool completo = false;
    switch (k) {
    case 1: completo = RecorrerSistemaTotal<1>(tabla, u, total, clases, estadistica, avisar); break;
    case 2: completo = RecorrerSistemaTotal<2>(tabla, u, total, clases, estadistica, avisar); break;
    case 3: completo = RecorrerSistemaTotal<3>(tabla, u, total, clases, estadistica, avisar); break;
    case 4: completo = RecorrerSistemaTotal<4>(tabla, u, total, clases, estadistica, avisar); break;
    default: completo = RecorrerSistemaTotal<5>(tabla, u, total, clases, estadistica, avisar); break;
    }
    if (!completo) return false;
    if (total % kIntervaloSorteos != 0) Avisar(progreso, ProgresoSorteos(total, total));
    return true;
}
