/*
 * Builds value-to-value correspondences for numbers and stars and applies them to every bet of a
 * source system to build the target system. The build stops at the first bet that cannot be
 * carried over. Also supplies random target numbers and random reorderings of the player's lists.
 */
#include "motor/utilidades/sistemasPropios.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

template <std::size_t N>
std::array<uint8_t, N> EnOrden(const std::vector<uint8_t>& origen, const std::vector<uint8_t>& destino)
{
    // The array is zero-initialized, so index 0 and every unpaired source value map to 0, which
    // ConstruirApuestasDestino reads as having no target.
    std::array<uint8_t, N> c{};
    const std::size_t n = std::min(origen.size(), destino.size());
    // The lists pair by position: origen 4, 9, 17 with destino 2, 5, 30, 41 gives 4→2, 9→5, 17→30,
    // and 41 stays unused. Source values outside 1..N-1 are skipped.
    for (std::size_t i = 0; i < n; ++i)
        if (origen[i] > 0 && origen[i] < N) c[origen[i]] = destino[i];
    return c;
}

}  // namespace

CorrespondenciaNumeros CorrespondenciaEnOrden(const std::vector<uint8_t>& origen, const std::vector<uint8_t>& destino)
{
    return EnOrden<51>(origen, destino);
}

CorrespondenciaEstrellas CorrespondenciaEstrellasEnOrden(const std::vector<uint8_t>& origen,
                                                         const std::vector<uint8_t>& destino)
{
    return EnOrden<13>(origen, destino);
}

std::optional<MatrizBytes> ConstruirApuestasDestino(const MatrizBytes& origen, const CorrespondenciaNumeros& numeros,
                                                    const CorrespondenciaEstrellas& estrellas, FalloDestino* fallo)
{
    const std::size_t filas = origen.Filas();
    MatrizBytes destino(7);
    destino.Redimensionar(filas);
    auto fallar = [fallo](MotivoFalloDestino motivo, std::size_t f) {
        if (fallo) *fallo = FalloDestino{motivo, f};
        return std::nullopt;
    };
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* o = origen.Fila(f);
        uint8_t* d = destino.Fila(f);
        for (int p = 0; p < 5; ++p) {
            // Values above 50 would fall outside the table, so they count as having no target, as
            // 0 does through entry 0.
            const uint8_t v = o[p] <= 50 ? numeros[o[p]] : 0;
            if (v == 0) return fallar(MotivoFalloDestino::SinCorrespondencia, f);
            d[p] = v;
        }
        std::sort(d, d + 5);
        // After the sort, any two numbers sent to the same target sit side by side, where
        // adjacent_find finds them.
        if (std::adjacent_find(d, d + 5) != d + 5) return fallar(MotivoFalloDestino::NumerosIguales, f);
        for (int p = 5; p < 7; ++p) {
            // A file read without stars leaves 0 there: it stays 0.
            if (o[p] == 0) continue;
            const uint8_t v = o[p] <= 12 ? estrellas[o[p]] : 0;
            if (v == 0) return fallar(MotivoFalloDestino::SinCorrespondencia, f);
            d[p] = v;
        }
        // The stars swap only when the second is set, so a bet whose only star is in place 5 keeps
        // it there.
        if (d[5] > d[6] && d[6] != 0) std::swap(d[5], d[6]);
        if (d[5] != 0 && d[5] == d[6]) return fallar(MotivoFalloDestino::EstrellasIguales, f);
    }
    return destino;
}

std::vector<uint8_t> NumerosDestinoAlAzar(int k, Aleatorio& aleatorio)
{
    k = std::clamp(k, 0, 50);
    std::vector<uint8_t> lista(50);
    std::iota(lista.begin(), lista.end(), uint8_t{1});
    for (int i = 0; i < k; ++i) std::swap(lista[static_cast<std::size_t>(i)], lista[static_cast<std::size_t>(aleatorio.Entero(50))]);
    lista.resize(static_cast<std::size_t>(k));
    std::sort(lista.begin(), lista.end());
    return lista;
}

std::vector<uint8_t> BarajarOrden(std::vector<uint8_t> lista, Aleatorio& aleatorio)
{
    const auto n = static_cast<int64_t>(lista.size());
    // The list is taken by value, so the caller's list is unchanged; an empty list draws nothing.
    for (int64_t i = 0; i < n; ++i) std::swap(lista[static_cast<std::size_t>(i)], lista[static_cast<std::size_t>(aleatorio.Entero(n))]);
    return lista;
}
