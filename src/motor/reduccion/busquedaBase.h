#pragma once
// What the deep method's local search keeps (internal to the engine):
// the bookkeeping of the chosen bets and of what they reach, yielding,
// counting moves into cycles, publishing.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <mutex>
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

// The searches running at once on several threads share the smallest cover
// any of them found; `fin` tells the helpers to end.
struct Compartido {
    std::atomic<int32_t> cuenta{std::numeric_limits<int32_t>::max()};
    std::atomic<bool> fin{false};
    std::mutex cerrojo;
    std::vector<int32_t> mejor;   // columns

    void Ofrecer(const std::vector<int32_t>& columnas)
    {
        std::lock_guard<std::mutex> l(cerrojo);
        if (static_cast<int32_t>(columnas.size()) >= cuenta.load()) return;
        mejor = columnas;
        cuenta.store(static_cast<int32_t>(columnas.size()));
    }
    std::vector<int32_t> Mejor()
    {
        std::lock_guard<std::mutex> l(cerrojo);
        return mejor;
    }
};

// The cover a search starts again from when another thread is ahead of it
// (true): the common best, and the count it must beat from then on.
inline bool TomarComun(Proceso& p, std::vector<int32_t>& inicio)
{
    if (p.compartido == nullptr || p.compartido->fin.load()) return false;
    std::vector<int32_t> comun = p.compartido->Mejor();
    if (comun.empty() || comun.size() >= inicio.size()) return false;
    inicio = std::move(comun);
    p.mejorNumApuestas = std::min(p.mejorNumApuestas, static_cast<int32_t>(inicio.size()));
    return true;
}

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
    // On the caller's thread it also publishes a smaller cover another thread found.
    bool CederSiToca()
    {
        if (visitas_ < siguienteCesion_) return true;
        siguienteCesion_ = visitas_ + kCederCadaVisitas;
        if (!p_.Ceder(FaseProgreso::Ciclo, cubiertas_, m_, PorcentajeCubierto(cubiertas_, m_))) return false;
        return PublicarAjena();
    }
    bool PublicarAjena();
    // A helper thread whose level another thread's cover already meets: time
    // to start again from that cover. The caller's thread keeps its own
    // course, as if it searched alone, so more threads never find less than
    // one in the same time (given a core each).
    bool Atrasada() const
    {
        return p_.auxiliar && p_.compartido != nullptr && p_.compartido->cuenta.load() <= static_cast<int32_t>(solucion_.size());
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
