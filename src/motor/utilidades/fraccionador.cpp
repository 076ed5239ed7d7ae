/*
 * Computes the sizes of the parts a file's bets are split into. The estado field reports the first
 * check that fails, and tamanos then stays empty. A valid list of sizes is returned exactly as
 * given.
 */
#include "motor/utilidades/fraccionador.h"

Fraccion FraccionarPorTramos(int64_t apuestas, int64_t tramos)
{
    Fraccion f;
    if (apuestas <= 0) {
        f.estado = EstadoFraccion::SinApuestas;
    } else if (tramos < 2) {
        f.estado = EstadoFraccion::TramosNoMayorQueUno;
    } else if (tramos > apuestas) {
        f.estado = EstadoFraccion::TramosMayorQueApuestas;
    } else {
        const int64_t base = apuestas / tramos;
        const int64_t resto = apuestas % tramos;
        // The first resto parts take one extra bet: 11 bets in 4 sections give base 2 and resto 3,
        // so the sizes are 3, 3, 3, 2.
        for (int64_t i = 0; i < tramos; ++i) f.tamanos.push_back(base + (i < resto ? 1 : 0));
    }
    return f;
}

Fraccion FraccionarPorTamanos(int64_t apuestas, const std::vector<int64_t>& tamanos)
{
    Fraccion f;
    if (apuestas <= 0) {
        f.estado = EstadoFraccion::SinApuestas;
        return f;
    }
    if (tamanos.empty()) {
        f.estado = EstadoFraccion::ListaVacia;
        return f;
    }
    int64_t suma = 0;
    for (int64_t t : tamanos) {
        if (t <= 0) {
            f.estado = EstadoFraccion::TamanoNulo;
            return f;
        }
        suma += t;
        // The running sum is checked after each size, so the scan stops at the first part that
        // runs past the bets.
        if (suma > apuestas) {
            f.estado = EstadoFraccion::SumaMayorQueApuestas;
            return f;
        }
    }
    f.tamanos = tamanos;
    return f;
}
