/*
 * Builds T-if-M covers greedily and recounts how well given bets cover. ReducirTsiM checks its
 * input and lists every 5-subset of the sorted marked numbers' positions as a candidate. It then
 * runs cycles that shuffle the candidate order, clear one shared byte flag per M-subset, and keep
 * each candidate that MarcadorCobertura reports as covering something new. Covers smaller than the
 * best so far are written into the result in value form and published. With profundo, the first
 * such cover, in positions, is handed to BuscarTsiMProfundo, and that search ends the loop.
 * SubconjuntosSinCubrir reuses the same marker to count the M-subsets that a given set of bets
 * leaves uncovered.
 */
#include "motor/utilidades/tsim.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "motor/combinatoria.h"
#include "motor/utilidades/tsimProfundo.h"
#include "motor/utilidades/tsimRecorrido.h"

namespace {

// How often, in candidates, the progress is reported even when the covered
// count stays away from a multiple of 50.
constexpr int kCandidatasEntreAvisos = 4096;

// Marks, for one bet, every uncovered M-subset it covers (by colex rank).
class MarcadorCobertura {
public:
    // `cubiertas` points into a caller's buffer of C(a, M) flags indexed by colex rank; that
    // buffer must outlive the marker.
    MarcadorCobertura(int a, int t, int m, uint8_t* cubiertas) : recorrido_(a, t, m), cub_(cubiertas) {}

    // `posiciones`: np ascending positions 0..a-1 (np 0..5). Returns how many
    // M-subsets it covered that were not covered before (and marks them).
    int64_t Marcar(const uint8_t* posiciones, int np)
    {
        int64_t nuevas = 0;
        // Only flags still at 0 are counted, so a bet reaching 5 subsets, 2 of them already
        // marked, returns 3; the flags persist across calls until the caller clears them.
        recorrido_.Recorrer(posiciones, np, [&](int32_t rango) {
            uint8_t& f = cub_[rango];
            if (f == 0) {
                f = 1;
                ++nuevas;
            }
        });
        return nuevas;
    }

private:
    RecorridoTsiM recorrido_;
    uint8_t* cub_;
};

// Duplicates are found through one flag per value; an empty list passes.
void ComprobarParametros(const std::vector<uint8_t>& numeros, int t, int m)
{
    if (t < 1 || t > 5) throw std::invalid_argument("T " + std::to_string(t) + " is not 1..5");
    if (m < 1 || m > 5) throw std::invalid_argument("M " + std::to_string(m) + " is not 1..5");
    bool visto[kMaxNumero + 1] = {};
    for (uint8_t v : numeros) {
        if (v < 1 || v > kMaxNumero) throw std::invalid_argument("number " + std::to_string(v) + " is not 1..50");
        if (visto[v]) throw std::invalid_argument("number " + std::to_string(v) + " is repeated");
        visto[v] = true;
    }
}

// Reads the precomputed binomial table, so n and k must lie within its bounds.
int32_t Combinaciones(int n, int k)
{
    return detalle::kTablas.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)];
}

}  // namespace

ResultadoTsiM ReducirTsiM(const OpcionesTsiM& opciones, const EventosReduccion& eventos, Aleatorio& generador)
{
    const int t = opciones.t;
    const int m = opciones.m;
    ComprobarParametros(opciones.numeros, t, m);
    ResultadoTsiM r;
    if (t > m) {
        r.estado = EstadoTsiM::TMayorQueM;
        return r;
    }
    generador.Sembrar(1234);
    std::vector<uint8_t> numeros = opciones.numeros;
    std::sort(numeros.begin(), numeros.end());
    const int a = static_cast<int>(numeros.size());
    // Checked before C(a, 5) is used: with fewer than 5 numbers there would be no candidate.
    if (a < 5) {
        r.estado = EstadoTsiM::PocosNumeros;
        return r;
    }

    // Candidates: every 5-subset of the positions, in lexicographic order (0-based positions).
    const int32_t c = Combinaciones(a, 5);
    const int32_t n = Combinaciones(a, m);
    r.candidatas = c;
    r.subconjuntos = n;
    // Rows are filled by the nested loops below in lexicographic order, exactly c of them; for a =
    // 6 these are (0,1,2,3,4) through (1,2,3,4,5), six rows.
    MatrizBytes candidatas(5);
    candidatas.Redimensionar(static_cast<std::size_t>(c));
    {
        std::size_t fila = 0;
        for (int i = 0; i < a; ++i)
            for (int j = i + 1; j < a; ++j)
                for (int k = j + 1; k < a; ++k)
                    for (int l = k + 1; l < a; ++l)
                        for (int q = l + 1; q < a; ++q) {
                            uint8_t* f = candidatas.Fila(fila++);
                            f[0] = static_cast<uint8_t>(i);
                            f[1] = static_cast<uint8_t>(j);
                            f[2] = static_cast<uint8_t>(k);
                            f[3] = static_cast<uint8_t>(l);
                            f[4] = static_cast<uint8_t>(q);
                        }
    }
    std::vector<int32_t> ordenCandidatas(static_cast<std::size_t>(c));
    for (int32_t i = 0; i < c; ++i) ordenCandidatas[static_cast<std::size_t>(i)] = i;
    std::vector<uint8_t> cubiertas(static_cast<std::size_t>(n));
    std::vector<int32_t> elegidas;
    MarcadorCobertura marcador(a, t, m, cubiertas.data());
    // Starting at C(a, M) means any greedy cover with fewer bets than there are M-subsets is
    // recorded.
    int32_t mejorTamano = n;
    int32_t ciclo = 0;
    MatrizBytes inicial(5);   // the first cover in positions, for the deep search

    Progreso aviso;
    aviso.fase = FaseProgreso::Ciclo;
    aviso.total = n;
    // n is at least 1 here, since a >= 5 >= M, so the percentage division is defined.
    const auto avisar = [&](int64_t k) {
        aviso.hecho = k;
        aviso.porcentaje = static_cast<int>(k * 100 / n);
        return Avisar(eventos.progreso, aviso);
    };

    for (;;) {
        if (!avisar(0)) {
            r.detenido = true;
            break;
        }
        std::fill(cubiertas.begin(), cubiertas.end(), uint8_t{0});
        // The swaps act on the previous cycle's order, so even the fixed seed gives a new order
        // each cycle.
        if (opciones.aleatorio)
            generador.SembrarReloj();
        else
            generador.Sembrar(1234);
        for (int32_t i = 0; i < c; ++i)
            std::swap(ordenCandidatas[static_cast<std::size_t>(i)],
                      ordenCandidatas[static_cast<std::size_t>(generador.Entero(c))]);

        int64_t k = 0;
        int64_t ultimoAviso = 0;   // k at the last report (0 was just reported)
        int desdeAviso = 0;
        bool terminar = false;
        elegidas.clear();
        for (int32_t idx = 0; idx < c; ++idx) {
            // A multiple of 50 is reported once: when candidates add nothing and k stays at 100,
            // ultimoAviso blocks a repeat, while desdeAviso still forces a report every 4096
            // candidates.
            if ((k % 50 == 0 && k != ultimoAviso) || ++desdeAviso >= kCandidatasEntreAvisos) {
                ultimoAviso = k;
                desdeAviso = 0;
                if (!avisar(k)) {
                    r.detenido = true;
                    terminar = true;
                    break;
                }
            }
            const int32_t candidata = ordenCandidatas[static_cast<std::size_t>(idx)];
            const int64_t nuevas = marcador.Marcar(candidatas.Fila(static_cast<std::size_t>(candidata)), 5);
            // Candidates adding nothing are never kept, so each kept bet covered something new
            // when it was accepted.
            if (nuevas == 0) continue;
            k += nuevas;
            elegidas.push_back(candidata);
            const auto l = static_cast<int32_t>(elegidas.size());
            // Reaching the best size abandons the cycle; it still counts as finished below.
            if (l >= mejorTamano) break;   // no better than the best: end of this cycle
            if (k == n) {
                mejorTamano = l;
                r.mejor.Redimensionar(static_cast<std::size_t>(l));
                for (int32_t e = 0; e < l; ++e) {
                    const uint8_t* p = candidatas.Fila(static_cast<std::size_t>(elegidas[static_cast<std::size_t>(e)]));
                    uint8_t* f = r.mejor.Fila(static_cast<std::size_t>(e));
                    // Positions index the sorted numbers, so each published row is ascending in
                    // value.
                    for (int q = 0; q < 5; ++q) f[q] = numeros[p[q]];
                }
                r.cicloMejor = ciclo + 1;
                if (eventos.publicado) eventos.publicado(l, ciclo + 1, r.mejor);
                // Only the first recorded cover reaches here with profundo, because the deep
                // search started after this cycle ends the loop.
                if (opciones.profundo) {
                    inicial.Redimensionar(static_cast<std::size_t>(l));
                    for (int32_t e = 0; e < l; ++e)
                        std::copy_n(candidatas.Fila(static_cast<std::size_t>(elegidas[static_cast<std::size_t>(e)])), 5,
                                    inicial.Fila(static_cast<std::size_t>(e)));
                } else if (!opciones.ciclosActivos) {
                    terminar = true;
                }
                break;
            }
        }
        if (terminar) break;
        ++ciclo;
        r.ciclos = ciclo;
        if (eventos.cicloTerminado && !eventos.cicloTerminado(ciclo)) {
            r.detenido = true;
            break;
        }
        if (inicial.Filas() > 0) {
            const auto semilla = static_cast<uint64_t>(generador.Entero(int64_t{1} << 52));
            BuscarTsiMProfundo(numeros, t, m, inicial, semilla, eventos, r);
            break;
        }
    }
    return r;
}

int64_t SubconjuntosSinCubrir(const std::vector<uint8_t>& numeros, int t, int m, const MatrizBytes& apuestas)
{
    ComprobarParametros(numeros, t, m);
    std::vector<uint8_t> ordenados = numeros;
    std::sort(ordenados.begin(), ordenados.end());
    const int a = static_cast<int>(ordenados.size());
    // With fewer numbers than M there is no M-subset, hence nothing uncovered.
    if (a < m) return 0;
    // Maps each value to its position in the sorted list; -1 marks values outside `numeros`.
    int posicion[kMaxNumero + 1];
    std::fill(std::begin(posicion), std::end(posicion), -1);
    for (int i = 0; i < a; ++i) posicion[ordenados[static_cast<std::size_t>(i)]] = i;

    const int32_t n = Combinaciones(a, m);
    std::vector<uint8_t> cubiertas(static_cast<std::size_t>(n));
    MarcadorCobertura marcador(a, t, m, cubiertas.data());
    int64_t cubiertasTotal = 0;
    for (std::size_t b = 0; b < apuestas.Filas(); ++b) {
        const uint8_t* f = apuestas.Fila(b);
        // The bet's distinct marked numbers as positions, ascending.
        bool enApuesta[kMaxNumero] = {};
        // Repeated or unmarked numbers in a bet collapse or drop out, so np may fall below 5, and
        // below T the bet covers nothing.
        for (int q = 0; q < 5; ++q)
            if (f[q] >= 1 && f[q] <= kMaxNumero && posicion[f[q]] >= 0) enApuesta[posicion[f[q]]] = true;
        uint8_t p[5];
        int np = 0;
        for (int x = 0; x < a; ++x)
            if (enApuesta[x]) p[np++] = static_cast<uint8_t>(x);
        cubiertasTotal += marcador.Marcar(p, np);
    }
    // Each subset is counted only the first time any bet marks it, so the subtraction yields the
    // uncovered count.
    return n - cubiertasTotal;
}
