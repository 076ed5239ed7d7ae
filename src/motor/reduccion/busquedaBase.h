#pragma once
// What the deep method's two local searches share (internal to the engine):
// the bookkeeping of the chosen bets and of what they reach, yielding,
// counting moves into cycles, publishing.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "motor/ConjuntoIndexado.h"
#include "motor/GeneradorRapido.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/proceso.h"
#include "motor/reduccion/vecindario.h"

namespace busqueda {

constexpr std::size_t kTamanoRangos = static_cast<std::size_t>(kTotalCombinaciones) + 1;
// Yield to the caller every so many sets visited.
constexpr int64_t kCederCadaVisitas = int64_t{1} << 16;
// Moves of a cycle: so many per chosen bet, within these bounds.
constexpr int64_t kMovimientosMinimos = 2000;
constexpr int64_t kMovimientosMaximos = 10000;
constexpr int64_t kMovimientosPorApuesta = 2;

// Members exchanged within reach: "4 (n-1)" 1, "3 (n-2)" 2, "2 (n-3)" 3.
inline int CambiosDelTipo(int tipo) { return tipo == 3 ? 3 : tipo; }

// What both searches keep: the conditioned bets by rank, per conditioned bet
// the chosen bets within reach (their number and the exclusive-or of their
// columns, which names the only one when the number is 1), the chosen bets
// and the uncovered conditioned bets, with the places of each in its list.
class Base {
protected:
    Base(Proceso& proceso);

    const uint8_t* Conjunto(int32_t columna) const { return e_.MatrizApuestas.Fila(static_cast<std::size_t>(columna)); }

    // f(x) for every conditioned bet x within reach of `columna` (itself included).
    template <class F>
    void Alcance(int32_t columna, F&& f)
    {
        const int32_t* columnaDeRango = columnaDeRango_.data();
        vecindario::Recorrer(Conjunto(columna), n_, cambios_, [&](int32_t r, int) {
            const int32_t x = columnaDeRango[r];
            if (x >= 0) f(x);
        });
        visitas_ += tamanoVecindario_;
    }

    bool Cumple() const { return cubiertas_ >= necesarias_; }
    void Publicar();
    // A yield point every so many sets visited; false once the search must end.
    bool CederSiToca()
    {
        if (visitas_ < siguienteCesion_) return true;
        siguienteCesion_ = visitas_ + kCederCadaVisitas;
        return p_.Ceder(FaseProgreso::Ciclo, cubiertas_, m_, PorcentajeCubierto(cubiertas_, m_));
    }
    // Counts a move; at the end of a cycle tells the caller. False once the search must end.
    bool ContarMovimiento(bool& finDeCiclo)
    {
        finDeCiclo = false;
        if (++movimientos_ < std::clamp<int64_t>(kMovimientosPorApuesta * static_cast<int64_t>(solucion_.size()),
                                                 kMovimientosMinimos, kMovimientosMaximos))
            return true;
        movimientos_ = 0;
        finDeCiclo = true;
        ++p_.cicloActual;
        p_.AvisarCiclo();
        return !p_.detener;
    }

    Proceso& p_;
    EstadoTrabajo& e_;
    const int n_;
    const int cambios_;
    const int32_t m_;
    const int64_t tamanoVecindario_;
    int64_t necesarias_ = 0;   // conditioned bets that must be within reach
    int64_t cubiertas_ = 0;
    int64_t visitas_ = 0;
    int64_t siguienteCesion_ = kCederCadaVisitas;
    int64_t movimientos_ = 0;   // moves of the current cycle
    GeneradorRapido generador_;

    std::vector<int32_t> columnaDeRango_;   // by rank: the column of that conditioned set, or -1
    std::vector<int32_t> cuenta_;           // per column: chosen bets within reach
    std::vector<int32_t> unica_;            // per column: exclusive-or of the chosen columns within reach
    ConjuntoIndexado descubiertas_;         // columns within reach of no chosen bet
    ConjuntoIndexado solucion_;             // the chosen columns
};

}  // namespace busqueda
