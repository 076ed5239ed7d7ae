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

TablaSubconjuntos::TablaSubconjuntos(const MatrizBytes& apuestas, std::size_t numApuestas)
{
    numApuestas = std::min(numApuestas, apuestas.Filas());
    numApuestas_ = static_cast<int64_t>(numApuestas);
    for (int j = 1; j <= 5; ++j) cuenta_[j].assign(static_cast<std::size_t>(kC[50][j]), 0);
    std::array<int32_t, 32> rango{};
    for (std::size_t r = 0; r < numApuestas; ++r) {
        // The bet's distinct numbers in 1..50, ascending.
        std::array<uint8_t, 5> a{};
        int m = 0;
        const uint8_t* f = apuestas.Fila(r);
        for (int p = 0; p < 5; ++p)
            if (f[p] >= 1 && f[p] <= 50) a[m++] = f[p];
        OrdenarPocos(a.data(), m);
        m = static_cast<int>(std::unique(a.begin(), a.begin() + m) - a.begin());
        RangosSubconjuntos(a.data(), m, rango.data());
        for (int s = 1; s < (1 << m); ++s) ++cuenta_[kMascaras.tamano[s]][static_cast<std::size_t>(rango[s])];
    }
}

void TablaSubconjuntos::ContarAciertos(const uint8_t* sorteo, int m, int64_t* cuentas) const
{
    std::array<int32_t, 32> rango;
    RangosSubconjuntos(sorteo, m, rango.data());
    // F(j): over the bets, C(hits, j).
    std::array<int64_t, 6> f{};
    f[0] = numApuestas_;
    for (int s = 1; s < (1 << m); ++s) f[kMascaras.tamano[s]] += cuenta_[kMascaras.tamano[s]][static_cast<std::size_t>(rango[s])];
    for (int h = 0; h <= m; ++h) {
        int64_t c = 0;
        for (int j = h; j <= m; ++j) {
            const int64_t termino = static_cast<int64_t>(kC[j][h]) * f[j];
            c += ((j - h) & 1) ? -termino : termino;
        }
        cuentas[h] = c;
    }
}

bool CalcularGarantias(const MatrizBytes& sorteos, int numerosSorteo, const MatrizBytes& apuestas,
                       std::size_t numApuestas, std::vector<uint8_t>& clases, EstadisticaGarantias& estadistica,
                       const ProgresoCallback& progreso)
{
    const int m = std::clamp(numerosSorteo, 1, 5);
    const std::size_t total = sorteos.Filas();
    clases.assign(total, 0);
    const TablaSubconjuntos tabla(apuestas, numApuestas);
    const bool sinApuestas = tabla.NumApuestas() == 0;

    std::array<int64_t, 6> cuentas{};
    std::array<uint8_t, 5> sorteo{};
    for (std::size_t d = 0; d < total; ++d) {
        if ((d + 1) % kIntervaloSorteos == 0 &&
            !Avisar(progreso, ProgresoSorteos(static_cast<int64_t>(d + 1), static_cast<int64_t>(total))))
            return false;
        if (sinApuestas) continue;   // a draw against no bets gets no class
        std::copy_n(sorteos.Fila(d), m, sorteo.begin());
        OrdenarPocos(sorteo.data(), m);
        tabla.ContarAciertos(sorteo.data(), m, cuentas.data());
        int mejor = m;
        while (mejor > 0 && cuentas[mejor] == 0) --mejor;
        clases[d] = static_cast<uint8_t>(kClaseBase + mejor);
        ClaseEstadistica& c = estadistica.clases[mejor];
        ++c.cuenta;
        for (int g = 0; g <= mejor; ++g) {
            const auto v = static_cast<int32_t>(cuentas[g]);
            if (v < c.minimo[g]) c.minimo[g] = v;
            if (v > c.maximo[g]) c.maximo[g] = v;
        }
    }
    Avisar(progreso, ProgresoSorteos(static_cast<int64_t>(total), static_cast<int64_t>(total)));
    return true;
}
