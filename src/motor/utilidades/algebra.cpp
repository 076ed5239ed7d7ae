/*
 * Performs set operations and ordering on systems of 5-number bets, and adds the stars when a
 * result is saved. Union without repeats, intersection and difference share one byte per
 * combination: MarcarRangos sets a bit per system at each bet's rank, and RecogerRangos walks
 * every combination in rank order and emits the ones whose bits match. Results of these three
 * operations therefore come out sorted and without repeats. Ordering sorts keys that pack rank and
 * row together, while plain addition concatenates. ApuestasConEstrellas then attaches star pairs
 * and hands the rows to a callback in blocks.
 */
#include "motor/utilidades/algebra.h"

#include <algorithm>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/utilidades/Anticipar.h"

namespace {

// Separate bits, so a bet in both systems ends with both set, giving 3.
constexpr uint8_t kEnSistema1 = 1;
constexpr uint8_t kEnSistema2 = 2;

// Marks the rank of every bet of `sistema` with `bit`. The ranks of a block
// are computed first so that their entries can be fetched ahead of the write.
void MarcarRangos(const MatrizBytes& sistema, std::vector<uint8_t>& marcas, uint8_t bit)
{
    // Ranks are gathered 256 at a time; while entry i is written, the entry 16 places ahead is
    // already being fetched.
    constexpr std::size_t kBloque = 256;
    constexpr std::size_t kAdelanto = 16;
    std::size_t rangos[kBloque];
    uint8_t* m = marcas.data();
    const std::size_t filas = sistema.Filas();
    for (std::size_t inicio = 0; inicio < filas; inicio += kBloque) {
        const std::size_t n = std::min(kBloque, filas - inicio);
        // Ranks start at 1 while marcas starts at index 0, so the rank is lowered by one here,
        // matching RecogerRangos starting at index 0.
        for (std::size_t i = 0; i < n; ++i) rangos[i] = static_cast<std::size_t>(IndiceApuesta(sistema.Fila(inicio + i)) - 1);
        for (std::size_t i = 0; i < n; ++i) {
            if (i + kAdelanto < n) Anticipar(m + rangos[i + kAdelanto]);
            m[rangos[i]] |= bit;
        }
    }
}

// Walks every 5-number set in ascending rank order (the lexicographic order of
// the ascending sets) and appends to `resultado`, as a row of 7, each one
// whose entry in `marcas` satisfies `elegido`.
template <typename Predicado>
void RecogerRangos(const std::vector<uint8_t>& marcas, Predicado elegido, std::vector<uint8_t>& resultado)
{
    const uint8_t* m = marcas.data();
    // Columns 5 and 6, the stars, stay 0 in every emitted row.
    uint8_t fila[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int a = 1; a <= 46; ++a) {
        fila[0] = static_cast<uint8_t>(a);
        for (int b = a + 1; b <= 47; ++b) {
            fila[1] = static_cast<uint8_t>(b);
            for (int c = b + 1; c <= 48; ++c) {
                fila[2] = static_cast<uint8_t>(c);
                for (int d = c + 1; d <= 49; ++d) {
                    fila[3] = static_cast<uint8_t>(d);
                    // m moves one entry per innermost step, so the table is read in rank order,
                    // from 1 2 3 4 5 up to 46 47 48 49 50.
                    for (int e = d + 1; e <= 50; ++e, ++m) {
                        if (!elegido(*m)) continue;
                        fila[4] = static_cast<uint8_t>(e);
                        resultado.insert(resultado.end(), fila, fila + 7);
                    }
                }
            }
        }
    }
}

// Appends the five numbers of every bet of `sistema` as rows of 7 (stars 0).
void CopiarNumeros(const MatrizBytes& sistema, MatrizBytes& resultado)
{
    const std::size_t inicio = resultado.Filas();
    const std::size_t filas = sistema.Filas();
    // The row count is raised first so the appended rows exist; only their first five bytes are
    // written.
    resultado.Recortar(inicio + filas);
    for (std::size_t f = 0; f < filas; ++f) std::copy_n(sistema.Fila(f), 5, resultado.Fila(inicio + f));
}

}  // namespace

MatrizBytes OperarSistemas(OperacionAlgebra operacion, const MatrizBytes& sistema1, const MatrizBytes& sistema2,
                           bool descendente)
{
    MatrizBytes resultado(7);
    const std::size_t n1 = sistema1.Filas();
    const std::size_t n2 = sistema2.Filas();
    switch (operacion) {
    case OperacionAlgebra::Ordenar: {
        // Rank and row together, so each bet is copied back from its own row;
        // bets of equal rank are equal bets and end up next to each other.
        std::vector<uint64_t> claves(n1);
        for (std::size_t f = 0; f < n1; ++f)
            claves[f] = (static_cast<uint64_t>(IndiceApuesta(sistema1.Fila(f))) << 32) | static_cast<uint64_t>(f);
        if (descendente) std::sort(claves.begin(), claves.end(), std::greater<>());
        else std::sort(claves.begin(), claves.end());
        resultado.Redimensionar(n1);
        for (std::size_t f = 0; f < n1; ++f)
            std::copy_n(sistema1.Fila(static_cast<std::size_t>(claves[f] & 0xffffffffu)), 5, resultado.Fila(f));
        return resultado;
    }
    case OperacionAlgebra::Sumar:
        // Keeps every bet of both systems, repeats included, with the first system's rows before
        // the second's.
        resultado.Reservar(n1 + n2);
        CopiarNumeros(sistema1, resultado);
        CopiarNumeros(sistema2, resultado);
        return resultado;
    case OperacionAlgebra::SumarSinRepetidas:
    case OperacionAlgebra::Interseccion:
    case OperacionAlgebra::Restar: {
        // One byte per combination, about two megabytes, built anew on every call.
        std::vector<uint8_t> marcas(static_cast<std::size_t>(kTotalCombinaciones), 0);
        MarcarRangos(sistema1, marcas, kEnSistema1);
        MarcarRangos(sistema2, marcas, kEnSistema2);
        const auto total = static_cast<std::size_t>(kTotalCombinaciones);
        std::vector<uint8_t>& datos = resultado.Datos();
        if (operacion == OperacionAlgebra::SumarSinRepetidas) {
            // Reservations are upper bounds: a union holds no more than n1 + n2 distinct bets and
            // never more than there are combinations.
            datos.reserve(std::min(n1 + n2, total) * 7);
            // Each bet present in either system appears once, even if a system repeats it.
            RecogerRangos(marcas, [](uint8_t m) { return m != 0; }, datos);
        } else if (operacion == OperacionAlgebra::Interseccion) {
            datos.reserve(std::min(std::min(n1, n2), total) * 7);
            // Only bets marked by both systems.
            RecogerRangos(marcas, [](uint8_t m) { return m == (kEnSistema1 | kEnSistema2); }, datos);
        } else {
            datos.reserve(std::min(n1, total) * 7);
            // Only bets of the first system that the second lacks.
            RecogerRangos(marcas, [](uint8_t m) { return m == kEnSistema1; }, datos);
        }
        return resultado;
    }
    }
    return resultado;
}

// --- Stars of the saved result -------------------------------------------

int ComprobarEstrellasAlgebra(EstrellasAlgebra tratamiento, int estrellasSeleccionadas)
{
    switch (tratamiento) {
    // Returns 0 when the number of selected stars suits the treatment and a code particular to the
    // treatment otherwise: exactly two stars, none, or at least two.
    case EstrellasAlgebra::DosFijas: return estrellasSeleccionadas == 2 ? 0 : 66;
    case EstrellasAlgebra::SinEstrellas: return estrellasSeleccionadas == 0 ? 0 : 68;
    case EstrellasAlgebra::AlAzar:
    case EstrellasAlgebra::Secuenciales:
    case EstrellasAlgebra::AlDirecto: return estrellasSeleccionadas >= 2 ? 0 : 67;
    }
    return 0;
}

int64_t FilasConEstrellas(EstrellasAlgebra tratamiento, std::size_t apuestas, int estrellasSeleccionadas)
{
    const auto n = static_cast<int64_t>(apuestas);
    if (tratamiento != EstrellasAlgebra::AlDirecto) return n;
    // AlDirecto repeats every bet once per star pair: 10 bets with 4 stars give 6 pairs and 60
    // rows.
    const int64_t pares = static_cast<int64_t>(estrellasSeleccionadas) * (estrellasSeleccionadas - 1) / 2;
    return n * pares;
}

bool ApuestasConEstrellas(const MatrizBytes& numeros, EstrellasAlgebra tratamiento, const std::vector<uint8_t>& estrellas,
                          Aleatorio& aleatorio, const std::function<bool(const MatrizBytes& bloque)>& entregar,
                          std::size_t filasBloque)
{
    // A block size of 0 is raised to 1.
    filasBloque = std::max<std::size_t>(filasBloque, 1);
    const std::vector<ParEstrellas> pares =
        tratamiento == EstrellasAlgebra::SinEstrellas ? std::vector<ParEstrellas>{}
                                                      : GenerarParesEstrellas(estrellas, Estrellas2n);
    const std::size_t p = pares.size();
    const std::size_t n = numeros.Filas();
    // AlDirecto makes one full pass over the bets per pair, and every other treatment makes a
    // single pass.
    const std::size_t vueltas = tratamiento == EstrellasAlgebra::AlDirecto ? p : 1;
    // A treatment of pairs without a pair cannot give any bet its stars.
    if (tratamiento != EstrellasAlgebra::SinEstrellas && p == 0) return false;

    MatrizBytes bloque(7);
    // The block never holds more rows than there are bets; with no bets it still has one row, but
    // nothing is delivered.
    bloque.Redimensionar(std::min(filasBloque, std::max<std::size_t>(n, 1)));
    std::size_t enBloque = 0;
    auto vaciar = [&]() {
        // An empty block is not handed on, so the callback never receives zero rows.
        if (enBloque == 0) return true;
        // The block is cut to the rows filled, handed on, and then grown back to full size for
        // reuse.
        bloque.Recortar(enBloque);
        const bool seguir = entregar(bloque);
        bloque.Recortar(std::min(filasBloque, std::max<std::size_t>(n, 1)));
        enBloque = 0;
        return seguir;
    };
    for (std::size_t vuelta = 0; vuelta < vueltas; ++vuelta) {
        for (std::size_t a = 0; a < n; ++a) {
            uint8_t* d = bloque.Fila(enBloque);
            std::copy_n(numeros.Fila(a), 5, d);
            ParEstrellas par{};
            switch (tratamiento) {
            case EstrellasAlgebra::DosFijas: par = pares[0]; break;
            // Draws a random pair per bet from aleatorio, so the result depends on the generator's
            // state.
            case EstrellasAlgebra::AlAzar: par = pares[static_cast<std::size_t>(aleatorio.Entero(static_cast<int64_t>(p)))]; break;
            case EstrellasAlgebra::SinEstrellas: break;
            // Pairs are taken in turn: with 3 pairs, bet 4 gets pairs[1].
            case EstrellasAlgebra::Secuenciales: par = pares[a % p]; break;
            case EstrellasAlgebra::AlDirecto: par = pares[vuelta]; break;
            }
            d[5] = par.primera;
            d[6] = par.segunda;
            // A full block is flushed at once, and a false from the callback stops everything and
            // returns false.
            if (++enBloque == bloque.Filas() && !vaciar()) return false;
        }
    }
    // Hands on the last, partly filled block; the result is true only when every delivery asked to
    // go on.
    return vaciar();
}
