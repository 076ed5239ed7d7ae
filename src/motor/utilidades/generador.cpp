/*
 * Checks the generator options, then draws distinct random bets by partially shuffling the ranks
 * 1..C(a, 5) of the 5-subsets of the marked numbers. Each drawn rank becomes five positions
 * through CombinacionDeIndice, and the positions index the sorted marked numbers. Progress goes
 * out every 1000 bets, and a stop drops the bets already made. MarcasAlAzar picks random marks for
 * the grids.
 */
#include "motor/utilidades/generador.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "motor/combinatoria.h"

namespace {

void ComprobarValores(const std::vector<uint8_t>& valores, int maximo, const char* que)
{
    // There is one flag per value 0..maximo, so each value is its own index; values 1..maximo are
    // accepted, each only once.
    std::vector<bool> visto(static_cast<std::size_t>(maximo) + 1);
    for (uint8_t v : valores) {
        if (v < 1 || v > maximo)
            throw std::invalid_argument(std::string(que) + " " + std::to_string(v) + " is out of range");
        if (visto[v]) throw std::invalid_argument(std::string(que) + " " + std::to_string(v) + " is repeated");
        visto[v] = true;
    }
}

}  // namespace

EstadoGenerador ComprobarGenerador(const OpcionesGenerador& o)
{
    ComprobarValores(o.numeros, kMaxNumero, "number");
    ComprobarValores(o.estrellas, kMaxEstrella, "star");
    if (o.numeros.size() < 5) return EstadoGenerador::PocosNumeros;
    if (o.apuestas <= 0) return EstadoGenerador::CuentaNoPositiva;
    if (o.estrellas.size() != 2) return EstadoGenerador::EstrellasNoDos;
    // Reached only with at least five numbers and exactly two stars. A count equal to C(a, 5)
    // passes and yields every 5-subset once.
    if (static_cast<double>(o.apuestas) > NumeroCombinaciones(static_cast<int>(o.numeros.size()), 5))
        return EstadoGenerador::DemasiadasApuestas;
    return EstadoGenerador::Correcto;
}

ResultadoGenerador GenerarApuestas(const OpcionesGenerador& o, Aleatorio& generador, const ProgresoCallback& progreso)
{
    ResultadoGenerador r;
    r.estado = ComprobarGenerador(o);
    if (r.estado != EstadoGenerador::Correcto) return r;

    std::vector<uint8_t> numeros = o.numeros;
    std::sort(numeros.begin(), numeros.end());
    const int a = static_cast<int>(numeros.size());
    const uint8_t estrella1 = std::min(o.estrellas[0], o.estrellas[1]);
    const uint8_t estrella2 = std::max(o.estrellas[0], o.estrellas[1]);
    const auto total = static_cast<int32_t>(NumeroCombinaciones(a, 5));
    const auto cuenta = static_cast<int32_t>(o.apuestas);

    // A partial shuffle of the ranks 1..C(a, 5): its first `cuenta` entries are
    // a uniform sample without repeats.
    std::vector<int32_t> rangos(static_cast<std::size_t>(total));
    std::iota(rangos.begin(), rangos.end(), 1);
    r.apuestas.Redimensionar(static_cast<std::size_t>(cuenta));
    Progreso p;
    p.total = cuenta;
    for (int32_t i = 0; i < cuenta; ++i) {
        // Also reported at i = 0, before the first draw. The percentage is computed in 64 bits: i
        // = 3000 of 12000 gives 25.
        if (i % 1000 == 0) {
            p.hecho = i;
            p.porcentaje = static_cast<int>(static_cast<int64_t>(i) * 100 / cuenta);
            if (!Avisar(progreso, p)) {
                r.estado = EstadoGenerador::Detenido;
                r.apuestas.Liberar();
                return r;
            }
        }
        // Swapping entry i with one from i onward keeps the drawn ranks in rangos[0..i] and the
        // undrawn ones after them, so no rank is drawn twice.
        const auto j = i + static_cast<int32_t>(generador.Entero(total - i));
        std::swap(rangos[static_cast<std::size_t>(i)], rangos[static_cast<std::size_t>(j)]);
        uint8_t posiciones[5];
        CombinacionDeIndice(rangos[static_cast<std::size_t>(i)], 5, a, posiciones);
        uint8_t* f = r.apuestas.Fila(static_cast<std::size_t>(i));
        // Position q picks numeros[q - 1]: sorted numbers 3, 8, 12, 20, 31, 44 with positions 1,
        // 2, 4, 5, 6 give the bet 3, 8, 20, 31, 44.
        for (int q = 0; q < 5; ++q) f[q] = numeros[static_cast<std::size_t>(posiciones[q] - 1)];
        f[5] = estrella1;
        f[6] = estrella2;
    }
    p.hecho = cuenta;
    p.porcentaje = 100;
    // The answer to the final report is not used, because the bets are complete by then.
    Avisar(progreso, p);
    return r;
}

std::vector<int> MarcasAlAzar(int k, int total, Aleatorio& generador)
{
    std::vector<int> lista(static_cast<std::size_t>(std::max(total, 0)));
    std::iota(lista.begin(), lista.end(), 1);
    // With total 0 or below, k becomes 0, so the loop never calls Entero and the list is empty.
    k = std::clamp(k, 0, std::max(total, 0));
    for (int p = 0; p < k; ++p)
        std::swap(lista[static_cast<std::size_t>(p)], lista[static_cast<std::size_t>(generador.Entero(total))]);
    lista.resize(static_cast<std::size_t>(k));
    std::sort(lista.begin(), lista.end());
    return lista;
}
