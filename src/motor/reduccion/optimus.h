#pragma once
// The Optimus method for "4 (n-1)" and "3 (n-2)": at each step a bet that
// newly covers as many conditioned bets as possible, with per-rank gains kept
// up to date as bets are taken; cycles restart from the best cover found,
// partly shuffled, with a falling threshold that varies the choice.
//
// Gains live in Cobertura (by rank). Whether a set is already within reach of
// a bet chosen earlier in the cycle is a bit per rank in EsCondicionada, set
// when that earlier bet was taken, instead of comparing the set with every
// earlier bet.
//
// For "3 (n-2)" a taken bet newly covers thousands of sets, each within reach
// of about ten thousand others at 50 numbers, so lowering every gain at once
// is the whole cost of a cycle. There the gains are kept lazily instead: per
// 4- and 3-subset of the marked indices, the uncovered conditioned sets that
// hold it (cnt4, cnt3), from which the gain of X is exact in 16 lookups,
//   gain(X) = S3(X) - 3 S4(X) + 6 [X uncovered and conditioned],
// S_k the sum of cnt_k over the k-subsets of X (a set sharing j numbers with X
// adds C(j,3) - 3 C(j,4) + 6 C(j,5) = 1 for j >= 3, 0 below). Cobertura is
// then not kept up to date: a bound of each column's gain (gains only fall
// within a cycle), exact when last read, takes its place, and the search
// reads the exact gain only where the bound could change its choice; the
// choices are the same, bet for bet.

#include <cstdint>

#include "motor/reduccion/proceso.h"

// The step by which the threshold falls, from the largest degree.
int32_t PasoUmbral(int32_t gradoMaximo);

class Optimus {
public:
    explicit Optimus(Proceso& proceso);
    void ReducirOptimus();

    static constexpr uint8_t kCondicionada = 1;   // bit of EsCondicionada: a conditioned set
    static constexpr uint8_t kCubierta = 2;       // bit: within reach of a bet taken in this cycle
    static constexpr uint8_t kEnCobertura = 4;    // bit: in the best cover (ReordenarMatriz)

private:
    // Degrees (conditioned sets within reach, by rank); false when stopped.
    bool CalcularGrados();
    // Next candidate by the threshold `umbral`; its gain is added to cubiertas_.
    int32_t ElegirCandidata(int32_t umbral);
    // The same with lazy gains. Tomar ends either scan at position p with gain a.
    int32_t ElegirPerezosa(int32_t umbral);
    int32_t Tomar(int32_t p, int32_t a);
    // After taking `columna`: every conditioned set it newly covers lowers the
    // gain of every set within its reach.
    void ActualizarGrados(int32_t columna);
    // True when the set of `rango` is within reach of no bet taken earlier in this cycle.
    bool NoCubierta(int32_t rango) const { return (marca_[rango] & kCubierta) == 0; }
    // Gain - 1 at the set and at every set within its reach.
    void DescontarVecinos(const uint8_t* conjunto);
    // Columns: the best cover first, in its order, then the other conditioned bets in development order.
    void ReordenarMatriz();
    // Cobertura back to the degrees; covered bits cleared.
    void RestaurarCobertura();
    // Lazy gains: the exact gain of a column, or a bound of it no larger than
    // `limite` when the gain is at most `limite`; and the counts of the
    // subsets of a set (1-based indices) that has just been covered.
    int32_t Ganancia(int32_t columna, int32_t limite) const;
    void RetirarSubconjuntos(const uint8_t* x);

    Proceso& p_;
    EstadoTrabajo& e_;
    const int n_;
    const int cambios_;   // numbers exchanged within reach: 1 or 2
    int32_t m_;
    int32_t* cobertura_ = nullptr;
    uint8_t* marca_ = nullptr;

    int32_t gradoMaximo_ = 0;
    int32_t objetivo_ = 0;
    int32_t posicion_ = 0;
    int32_t candidata_ = 0;
    int64_t cubiertas_ = 0;
    int64_t vecinosDistancia4_ = 0;
    std::vector<int32_t> rangoEnOrden_;   // rank of the column at each position of OrdenApuestas (this cycle)
    std::vector<int32_t> universo_;   // ranks of every 5-set of the marked indices (small n only)
    const bool perezosa_;               // lazy gains ("3 (n-2)")
    std::vector<uint8_t> cuenta4_, cuenta4Guardada_;    // cnt4 by colex index, and after CalcularGrados (lazy gains)
    std::vector<uint16_t> cuenta3_, cuenta3Guardada_;   // cnt3 likewise
    std::vector<int32_t> cotas_;                        // per column: a bound of its gain, exact when last read
    static constexpr int32_t kBloque = 64;
    std::vector<int32_t> maximoBloque_;                 // per block of kBloque positions: a bound of their bounds
};
