#include "motor/comprobacion/escrutinio.h"

#include <algorithm>

namespace {

constexpr std::size_t kIntervaloProgreso = 8000;

// One byte per possible value: 1 where the value is a drawn number (or star).
// Looking a value up replaces comparing it with every drawn value; place 0
// stays 0 so that an unmarked place or a missing star never hits.
struct TablasSorteo {
    std::array<uint8_t, 256> numero{};
    std::array<uint8_t, 256> estrella{};
    explicit TablasSorteo(const Sorteo& s)
    {
        for (int p = 0; p < 5; ++p) numero[s[p]] = 1;
        estrella[s[5]] = 1;
        estrella[s[6]] = 1;
        numero[0] = 0;
        estrella[0] = 0;
    }
};

// The class position for every (numbers hit, stars hit), flattened as n * 3 + e.
constexpr std::array<uint8_t, 18> kOrdenPlano = [] {
    std::array<uint8_t, 18> t{};
    for (int n = 0; n <= 5; ++n)
        for (int e = 0; e <= 2; ++e) t[static_cast<std::size_t>(n * 3 + e)] = static_cast<uint8_t>(OrdenCategoria(n, e));
    return t;
}();

// Shared loop of the two entry points; `guardar` keeps the hits of every bet.
template <bool guardar>
bool Recorrer(const MatrizBytes& apuestas, std::size_t filas, const Sorteo& sorteo, ContadoresCategorias& cuentas,
              uint8_t* aciertosN, uint8_t* aciertosE, const ProgresoCallback& progreso)
{
    const TablasSorteo t(sorteo);
    const int ancho = apuestas.Ancho();
    const bool conEstrellas = ancho >= 7;
    filas = std::min(filas, apuestas.Filas());
    // Counted in 32 bits per block (a block holds at most 8000 bets), added up per block.
    std::array<uint32_t, 18> bloque{};
    const uint8_t* fila = apuestas.Datos().data();
    std::size_t b = 0;
    while (b < filas) {
        const std::size_t fin = std::min(filas, b + kIntervaloProgreso);
        for (; b < fin; ++b, fila += ancho) {
            const unsigned n = t.numero[fila[0]] + t.numero[fila[1]] + t.numero[fila[2]] + t.numero[fila[3]] +
                               t.numero[fila[4]];
            // A bet holds each star once: the same star written twice hits once.
            const unsigned e = conEstrellas ? t.estrella[fila[5]] + (t.estrella[fila[6]] & (fila[6] != fila[5])) : 0u;
            ++bloque[n * 3 + e];
            if constexpr (guardar) {
                aciertosN[b] = static_cast<uint8_t>(n);
                aciertosE[b] = static_cast<uint8_t>(e);
            }
        }
        for (std::size_t i = 0; i < bloque.size(); ++i) cuentas[kOrdenPlano[i]] += bloque[i];
        bloque.fill(0);
        if (b < filas && !Avisar(progreso, Progreso{FaseProgreso::Otro, 0, static_cast<int64_t>(b),
                                                     static_cast<int64_t>(filas), -1}))
            return false;
    }
    return true;
}

}  // namespace

bool SorteoCompleto(const Sorteo& s)
{
    std::array<bool, 51> numeros{};
    for (int p = 0; p < 5; ++p) {
        if (s[p] < 1 || s[p] > 50 || numeros[s[p]]) return false;
        numeros[s[p]] = true;
    }
    return s[5] >= 1 && s[5] <= 12 && s[6] >= 1 && s[6] <= 12 && s[5] != s[6];
}

bool SorteoVacio(const Sorteo& s)
{
    return std::all_of(s.begin(), s.end(), [](uint8_t v) { return v == 0; });
}

AciertosApuesta ContarAciertos(const uint8_t* apuesta, int ancho, const Sorteo& sorteo)
{
    AciertosApuesta a;
    for (int p = 0; p < 5; ++p)
        if (apuesta[p] != 0 && std::find(sorteo.begin(), sorteo.begin() + 5, apuesta[p]) != sorteo.begin() + 5)
            ++a.numeros;
    if (ancho >= 7)
        for (int p = 5; p < 7; ++p)
            if (apuesta[p] != 0 && (p == 5 || apuesta[p] != apuesta[5]) && (apuesta[p] == sorteo[5] || apuesta[p] == sorteo[6]))
                ++a.estrellas;
    return a;
}

bool EscrutarApuestas(const MatrizBytes& apuestas, std::size_t filas, const Sorteo& sorteo,
                      ResultadoEscrutinio& resultado, const ProgresoCallback& progreso)
{
    filas = std::min(filas, apuestas.Filas());
    resultado.categorias.fill(0);
    resultado.AciertosNumeros.assign(filas, 0);
    resultado.AciertosEstrellas.assign(filas, 0);
    return Recorrer<true>(apuestas, filas, sorteo, resultado.categorias, resultado.AciertosNumeros.data(),
                          resultado.AciertosEstrellas.data(), progreso);
}

ContadoresCategorias ContarCategorias(const MatrizBytes& apuestas, std::size_t filas, const Sorteo& sorteo)
{
    ContadoresCategorias cuentas{};
    Recorrer<false>(apuestas, filas, sorteo, cuentas, nullptr, nullptr, {});
    return cuentas;
}
