/*
 * Reduces a set of conditioned five-number bets to a smaller cover, and records the run as a
 * Traza. Literal builds a 0/1 matrix whose columns are the conditioned bets over marked-number
 * indices, plus coverage tables indexed by set rank. It then runs one of three greedy cycle loops
 * (a first-uncovered pick, a two-shared-numbers pick for type 3, or the degree-driven Optimus
 * pick), reshuffling the column order between cycles. Progress values, cycle ends and each
 * improved cover go into the trace, and an optional exact-count step then trims or pads the final
 * cover. Grabadora turns the engine's event callbacks into a Traza of the same shape, so the two
 * can be compared.
 */
#include "oraculo_reduccion.h"

#include <algorithm>

#include "motor/Aleatorio.h"
#include "motor/combinatoria.h"

namespace oraculo {

namespace {

// Size of every rank-indexed table; AjustarApuestas also shuffles ranks 1..N and decodes them as
// sets drawn from 1..50.
constexpr int32_t N = kTotalCombinaciones;

// Everything below counts from 1, as the loops are written: entry 0 of every
// vector is unused.
class Literal {
public:
    // Keeps references to the state and options, so both must outlive the object; n is the count
    // of marked numbers and m the count of conditioned bets.
    Literal(const EstadoTrabajo& e, const OpcionesReduccion& o, int32_t limite)
        : estado(e), op(o), limiteCiclos(limite), n(e.NumNumerosMarcados),
          m(static_cast<int32_t>(e.ApuestasCondicionadas.Filas()))
    {
    }

    Traza Ejecutar()
    {
        // Must run first: every reduction reads the matrix, ranks and column order it fills.
        Preparar();
        generador.Sembrar(1234);
        if (op.tipo == 3) {
            DistanciaMaxima = 3;
            ReducirSimple();
        } else {
            // Distance counts differing places in the 0/1 columns: one swapped number gives 2, two
            // give 4. So type 1 reaches bets sharing four numbers and type 2 bets sharing three,
            // the 5 - tipo that CubiertasPor checks.
            DistanciaMaxima = 2 * op.tipo;
            if (op.metodo == 1) {
                ReducirOptimus();
                // Optimus leaves its cover in index form: into numbers now.
                for (auto& a : ApuestasReducidas)
                    for (auto& x : a) x = estado.NumerosMarcados[x - 1u];
            } else {
                ReducirRapido();
            }
        }
        // Counts cycles that ran to their end, including one that set Detener.
        traza.ciclosTerminados = CicloActual;
        // With no finished cycle there is no cover to adjust, and traza.ajuste stays false.
        if (op.exactas && CicloActual >= 1) {
            traza.ajuste = true;
            AjustarApuestas();
        }
        traza.final = ApuestasReducidas;
        return traza;
    }

private:
    const EstadoTrabajo& estado;
    const OpcionesReduccion& op;
    int32_t limiteCiclos;
    int n;
    int32_t m;
    Traza traza;
    Aleatorio generador;

    // Column b is conditioned bet b: row j is 1 when marked-number index j is in it; Optimus may
    // later rebuild the columns in another order.
    std::vector<std::vector<uint8_t>> MatrizApuestas;   // [index 1..n][column 1..M]
    int32_t NumApuestasMatriz = 0;
    // RangosCondicionadas maps a column to its set rank; Cobertura, CoberturaGuardada and
    // EsCondicionada are indexed by rank; OrdenApuestas lists columns in visiting order.
    std::vector<int32_t> RangosCondicionadas, EsCondicionada, Cobertura, CoberturaGuardada, OrdenApuestas;
    std::vector<uint8_t> SeleccionActual;
    std::vector<Apuesta> ApuestasReducidas;   // value form (index form inside Optimus)

    int DistanciaMaxima = 0;
    std::vector<int32_t> ApuestasElegidas;   // from 1
    int32_t NumElegidas = 0, Cubiertas = 0, PosicionBusqueda = 1, MejorNumApuestas = 0, CicloActual = 0;
    bool Detener = false;
    // Optimus
    int32_t GradoMaximo = 0, Objetivo = 0, Umbral = 0, PasoUmbral = 1, Vueltas = 0, Candidata = 0;

    bool ModoNumeroSinExactas() const { return op.modoNumero && !op.exactas; }
    // Integer percent of columns covered, widened before multiplying: 37 of 252 gives 3700 / 252 =
    // 14, so a target of 15 is not met yet.
    int32_t Porcentaje() const { return static_cast<int32_t>(static_cast<int64_t>(Cubiertas) * 100 / NumApuestasMatriz); }

    void Preparar()
    {
        RangosCondicionadas.assign(m + 1, 0);
        Cobertura.assign(N + 1, 0);
        CoberturaGuardada.assign(N + 1, 0);
        // Filled only for Optimus with removed bets; when nothing was removed, Condicionada
        // answers true without reading it.
        if (op.tipo != 3 && op.metodo == 1 && !estado.SinEliminadas) EsCondicionada.assign(N + 1, 0);
        MatrizApuestas.assign(n + 1, std::vector<uint8_t>(m + 1, 0));
        NumApuestasMatriz = m;
        OrdenApuestas.assign(m + 1, 0);
        SeleccionActual.assign(n + 1, 0);
        // Columns start in the order of the conditioned rows, and OrdenApuestas starts as 1..m.
        for (int32_t b = 1; b <= m; ++b) {
            const uint8_t* f = estado.ApuestasCondicionadas.Fila(static_cast<std::size_t>(b - 1));
            for (int p = 0; p < 5; ++p) MatrizApuestas[f[p]][b] = 1;
            RangosCondicionadas[b] = IndiceApuesta(f);
            if (!EsCondicionada.empty()) EsCondicionada[RangosCondicionadas[b]] = 1;
            OrdenApuestas[b] = b;
        }
    }

    // Needs exactly five places set, which every flip in Vecindario keeps; the indices are
    // gathered in ascending order.
    int32_t RangoSeleccion() const
    {
        uint8_t a[5];
        int k = 0;
        for (int j = 1; j <= n && k < 5; ++j)
            if (SeleccionActual[j]) a[k++] = static_cast<uint8_t>(j);
        return IndiceApuesta(a);
    }

    void CopiarColumna(int32_t b)
    {
        for (int j = 1; j <= n; ++j) SeleccionActual[j] = MatrizApuestas[j][b];
    }

    // The set in SeleccionActual, then every set within reach formed in
    // SeleccionActual by flipping places, restored after each one.
    // f(conDistancia4) sees the neighbour in SeleccionActual.
    template <class F>
    void Vecindario(bool incluirElMismo, F&& f)
    {
        // Each swap of a 1 with a 0 replaces one number, giving the 5 * (n - 5) sets sharing four
        // numbers; with n = 7 that is 10.
        if (incluirElMismo) f(false);
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                if (SeleccionActual[i] == SeleccionActual[j]) continue;
                std::swap(SeleccionActual[i], SeleccionActual[j]);
                f(false);
                std::swap(SeleccionActual[i], SeleccionActual[j]);
            }
        // Type 1 stops here; type 2 also reaches sets sharing three numbers.
        if (DistanciaMaxima < 4) return;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                for (int k = j + 1; k <= n; ++k)
                    for (int l = k + 1; l <= n; ++l) {
                        // Exactly two of the four places inside means flipping all four trades two
                        // numbers for two and keeps five set, giving 10 * C(n - 5, 2) such sets.
                        const int dentro = SeleccionActual[i] + SeleccionActual[j] + SeleccionActual[k] + SeleccionActual[l];
                        if (dentro != 2) continue;
                        for (int x : {i, j, k, l}) SeleccionActual[x] ^= 1;
                        f(true);
                        for (int x : {i, j, k, l}) SeleccionActual[x] ^= 1;
                    }
    }

    // Shuffles only positions 1..k, leaving later columns in place; a k of zero or less changes
    // nothing. Without op.aleatorio the seed is 1234 plus the cycle number, so each cycle's
    // shuffle is the same from run to run.
    void BarajarOrden(int32_t k)
    {
        if (op.aleatorio)
            generador.SembrarReloj();
        else
            generador.Sembrar(static_cast<uint64_t>(1234 + CicloActual));
        for (int32_t i = 1; i <= k; ++i) {
            const auto j = static_cast<int32_t>(generador.Uniforme() * k) + 1;
            std::swap(OrdenApuestas[i], OrdenApuestas[j]);
        }
    }

    // A yield point: the covered count so far.
    void Ceder(int64_t cubiertas)
    {
        // Adds to the last progress list and skips a value equal to its last one, as Grabadora's
        // progreso callback does.
        auto& v = traza.avance.back();
        if (v.empty() || v.back() != cubiertas) v.push_back(cubiertas);
    }

    // The stop control of the tests: used once `limiteCiclos` cycles have finished.
    void MostrarCiclos()
    {
        traza.avance.emplace_back();
        traza.ciclos.push_back(CicloActual);
        // A limit of zero or less never stops the run; with a limit of 2, Detener turns on as the
        // second cycle ends, just where cicloTerminado returns false.
        if (limiteCiclos > 0 && CicloActual >= limiteCiclos) Detener = true;
    }

    // Takes the rows by value, so converting indices to numbers does not touch the caller's copy;
    // the published size becomes the bound every later cycle must beat.
    void Publicar(std::vector<Apuesta> filas, bool aNumeros)
    {
        MejorNumApuestas = NumElegidas;
        if (aNumeros)
            for (auto& a : filas)
                for (auto& x : a) x = estado.NumerosMarcados[x - 1u];
        ApuestasReducidas = filas;
        Publicacion p;
        p.cuenta = static_cast<int32_t>(filas.size());
        p.ciclo = CicloActual;
        p.apuestas = filas;
        traza.publicaciones.push_back(p);
    }

    // Rebuilds each chosen column as its ascending marked-number indices, keeping the order of
    // choice.
    std::vector<Apuesta> FilasElegidas(int32_t cuantas) const
    {
        std::vector<Apuesta> filas;
        for (int32_t r = 1; r <= cuantas; ++r) {
            Apuesta a{};
            int k = 0;
            for (int j = 1; j <= n; ++j)
                if (MatrizApuestas[j][ApuestasElegidas[r]]) a[k++] = static_cast<uint8_t>(j);
            filas.push_back(a);
        }
        return filas;
    }

    // --- Fast ---------------------------------------------------------------

    // The next column in order whose own set is uncovered, or 0 when there is none.
    int32_t SiguienteCandidata()
    {
        // Resumes at PosicionBusqueda: earlier positions were already picked or covered, and
        // coverage only grows within a cycle.
        for (int32_t p = PosicionBusqueda; p <= NumApuestasMatriz; ++p) {
            const int32_t b = OrdenApuestas[p];
            if (Cobertura[RangosCondicionadas[b]] > 0) {
                PosicionBusqueda = p + 1;
                CopiarColumna(b);
                return b;
            }
        }
        return 0;
    }

    void ReducirRapido()
    {
        // 1 marks a conditioned rank still uncovered; other ranks stay 0, so neighbours outside
        // the conditioned bets are never counted.
        for (int32_t b = 1; b <= NumApuestasMatriz; ++b) Cobertura[RangosCondicionadas[b]] = 1;
        // Starting above m lets the first cycle that runs to its end publish.
        MejorNumApuestas = NumApuestasMatriz + 1;
        // All-uncovered snapshot, restored before each new cycle.
        CoberturaGuardada = Cobertura;
        while (true) {
            ApuestasElegidas.assign(1, 0);
            NumElegidas = 0;
            Cubiertas = 0;
            PosicionBusqueda = 1;
            while (true) {
                const int32_t b = SiguienteCandidata();
                if (b == 0) break;
                ++NumElegidas;
                // This cycle can no longer beat the best cover; NumElegidas then fails the check
                // below and nothing is published.
                if (NumElegidas >= MejorNumApuestas) break;
                // Marks the pick and every conditioned bet within reach as covered, counting each
                // only once.
                Vecindario(true, [&](bool) {
                    int32_t& c = Cobertura[RangoSeleccion()];
                    if (c > 0) {
                        c = 0;
                        ++Cubiertas;
                    }
                });
                ApuestasElegidas.push_back(b);
                const int32_t d = Porcentaje();
                Ceder(Cubiertas);
                if (Detener) return;
                // In number mode without exact count, the cycle runs to full cover, or stops at
                // the target count when cycles are off; otherwise it stops at the target percent.
                if (ModoNumeroSinExactas() ? (d >= 100 || (!op.ciclosActivos && NumElegidas == op.numApuestasObjetivo))
                                           : d >= op.porcentajeObjetivo)
                    break;
            }
            ++CicloActual;
            bool fin = false;
            if (NumElegidas < MejorNumApuestas) {
                Publicar(FilasElegidas(NumElegidas), true);
                // A single bet cannot be beaten, and in number mode reaching the target count ends
                // the run.
                fin = NumElegidas == 1 || (ModoNumeroSinExactas() && NumElegidas <= op.numApuestasObjetivo);
            }
            MostrarCiclos();
            if (fin || Detener) return;
            Cobertura = CoberturaGuardada;
            BarajarOrden(NumApuestasMatriz);
            // Without cycles, only one pass runs.
            if (!op.ciclosActivos) return;
        }
    }

    // --- "2 (n-3)" -------------------------------------------------------------

    void ReducirSimple()
    {
        // Works on column numbers through cubierta, with no rank table or neighbourhood: two bets
        // cover each other when they share at least two marked-number indices.
        const int32_t M = m;
        std::vector<uint8_t> cubierta(M + 1, 0);
        std::vector<Apuesta> elegidas;
        MejorNumApuestas = M + 1;
        CicloActual = 0;
        auto fila = [&](int32_t b) {
            Apuesta a;
            std::copy_n(estado.ApuestasCondicionadas.Fila(static_cast<std::size_t>(b - 1)), 5, a.begin());
            return a;
        };
        while (!Detener) {
            std::fill(cubierta.begin(), cubierta.end(), 0);
            Cubiertas = 0;
            int32_t i = 0;
            int32_t d = 0;
            elegidas.clear();
            Ceder(0);
            for (int32_t p = 1; p <= M; ++p) {
                // Reports progress every 100 positions of the order, so long passes still report.
                if (p % 100 == 0) Ceder(Cubiertas);
                const int32_t b = OrdenApuestas[p];
                if (cubierta[b]) continue;
                cubierta[b] = 1;
                ++Cubiertas;
                ++i;
                // More picks than the best count cannot improve, so the pick is left out and i
                // fails i < MejorNumApuestas below.
                if (i > MejorNumApuestas) break;
                elegidas.push_back(fila(b));
                const Apuesta ab = fila(b);
                for (int32_t c = 1; c <= M; ++c) {
                    if (cubierta[c]) continue;
                    const Apuesta ac = fila(c);
                    int comunes = 0;
                    for (uint8_t x : ab)
                        for (uint8_t y : ac) comunes += x == y;
                    // Rows {1,2,3,4,5} and {2,5,6,7,8} share 2 and 5, so the second is covered.
                    if (comunes >= 2) {
                        cubierta[c] = 1;
                        ++Cubiertas;
                    }
                }
                d = static_cast<int32_t>(static_cast<int64_t>(Cubiertas) * 100 / M);
                if (!op.modoNumero || op.exactas) {
                    if (d >= op.porcentajeObjetivo) break;
                } else if (!op.ciclosActivos && i == op.numApuestasObjetivo) {
                    break;
                }
            }
            // Counted here so that a cycle that ends the reduction counts as finished.
            ++CicloActual;
            bool fin = false;
            if (i < MejorNumApuestas) {
                NumElegidas = i;
                Publicar(elegidas, true);
                // A percentage run without cycles ends after its first published cover.
                fin = (!op.modoNumero && !op.ciclosActivos) || i == 1 || (ModoNumeroSinExactas() && i <= op.numApuestasObjetivo);
            }
            MostrarCiclos();
            if (fin) return;
            // The loop ends only through fin or Detener.
            BarajarOrden(M);
        }
    }

    // --- Optimus ------------------------------------------------------------

    bool Condicionada(int32_t rango) const { return estado.SinEliminadas || EsCondicionada[rango] == 1; }

    // A set's degree is how many conditioned bets lie within its reach, itself included.
    void CalcularGrados()
    {
        if (estado.SinEliminadas) {
            // With nothing removed, every bet has the same degree: itself, 5 * (n - 5) one-number
            // swaps and, for type 2, 10 * C(n - 5, 2) two-number swaps; n = 10 gives 26 for type 1
            // and 126 for type 2.
            int32_t g = 1 + 5 * (n - 5);
            if (op.tipo == 2) g += 10 * static_cast<int32_t>(NumeroCombinaciones(n - 5, 2));
            for (int32_t b = 1; b <= NumApuestasMatriz; ++b) Cobertura[RangosCondicionadas[b]] = g;
            return;
        }
        // Each conditioned bet adds 1 to every set within its reach; since reach is symmetric,
        // this counts the conditioned bets reaching each rank.
        for (int32_t j = 1; j <= NumApuestasMatriz; ++j) {
            CopiarColumna(j);
            Vecindario(true, [&](bool) { ++Cobertura[RangoSeleccion()]; });
        }
    }

    // Takes the first column, from PosicionBusqueda on, whose degree equals Objetivo. Below u the
    // running value only rises; at u or more, the next column replaces the candidate whatever its
    // degree. If a resumed scan finds no match, Objetivo and the running value drop by one and the
    // scan restarts at 1; a scan already from 1 ends with the last candidate.
    void ElegirCandidata(int32_t u)
    {
        int32_t a = 0;
        while (true) {
            const bool desdeUno = PosicionBusqueda == 1;
            for (int32_t p = PosicionBusqueda; p <= NumApuestasMatriz; ++p) {
                const int32_t b = OrdenApuestas[p];
                const int32_t v = Cobertura[RangosCondicionadas[b]];
                if (a >= u || v > a) {
                    a = v;
                    Candidata = b;
                    if (a == Objetivo) {
                        PosicionBusqueda = p + 1;
                        CopiarColumna(Candidata);
                        Objetivo = a;
                        // ActualizarGrados keeps each degree at the count of uncovered conditioned
                        // bets in reach, so the degree is what this pick adds to Cubiertas.
                        Cubiertas += a;
                        return;
                    }
                }
            }
            if (desdeUno) break;
            --Objetivo;
            --a;
            PosicionBusqueda = 1;
        }
        CopiarColumna(Candidata);
        Objetivo = a;
        Cubiertas += a;
    }

    // True when the set in SeleccionActual lies beyond DistanciaMaxima from every chosen bet
    // except the newest, that is, it was uncovered before the latest pick.
    bool NoCubierta() const
    {
        for (int32_t r = 1; r <= NumElegidas - 1; ++r) {
            const int32_t e = ApuestasElegidas[r];
            int diferentes = 0;
            for (int j = 1; j <= n; ++j) {
                if (MatrizApuestas[j][e] != SeleccionActual[j]) ++diferentes;
                // Stops counting as soon as the set is out of reach of this bet.
                if (diferentes > DistanciaMaxima) break;
            }
            if (diferentes <= DistanciaMaxima) return false;
        }
        return true;
    }

    void DescontarVecinos()
    {
        Vecindario(true, [&](bool) { --Cobertura[RangoSeleccion()]; });
    }

    // The new pick and each conditioned neighbour uncovered until now become covered, so each
    // takes 1 off the degree of every set it reaches. The nested Vecindario calls share
    // SeleccionActual, which works because every flip is undone before the outer one is.
    void ActualizarGrados()
    {
        if (NoCubierta()) DescontarVecinos();
        Vecindario(false, [&](bool) {
            if (Condicionada(RangoSeleccion()) && NoCubierta()) DescontarVecinos();
        });
    }

    // Puts the best cover's bets in columns 1..r and the other conditioned bets after them, in row
    // order. ApuestasReducidas is still in index form here, so its ranks match the rows'.
    void ReordenarMatriz()
    {
        const int32_t r = static_cast<int32_t>(ApuestasReducidas.size());
        MatrizApuestas.assign(n + 1, std::vector<uint8_t>(m + 1, 0));
        NumApuestasMatriz = m;
        // Keeps the cover's bets from being placed twice.
        std::vector<uint8_t> marcado(N + 1, 0);
        int32_t columna = 0;
        for (int32_t f = 0; f < r; ++f) {
            ++columna;
            for (uint8_t x : ApuestasReducidas[f]) MatrizApuestas[x][columna] = 1;
            RangosCondicionadas[columna] = IndiceApuesta(ApuestasReducidas[f].data());
            marcado[RangosCondicionadas[columna]] = 1;
        }
        for (int32_t b = 1; b <= m; ++b) {
            const uint8_t* f = estado.ApuestasCondicionadas.Fila(static_cast<std::size_t>(b - 1));
            const int32_t rango = IndiceApuesta(f);
            if (marcado[rango]) continue;
            ++columna;
            for (int p = 0; p < 5; ++p) MatrizApuestas[f[p]][columna] = 1;
            RangosCondicionadas[columna] = rango;
        }
    }

    void ReducirOptimus()
    {
        CalcularGrados();
        MejorNumApuestas = NumApuestasMatriz + 1;
        CoberturaGuardada = Cobertura;
        // The threshold starts at the largest degree; PasoUmbral scales how fast it drops, so a
        // largest degree of 126 gives steps of 10.
        GradoMaximo = *std::max_element(Cobertura.begin() + 1, Cobertura.end());
        Umbral = GradoMaximo;
        PasoUmbral = GradoMaximo > 1000 ? 100 : GradoMaximo > 500 ? 50 : GradoMaximo > 200 ? 20 : GradoMaximo > 50 ? 10 : 1;
        Vueltas = 0;
        Candidata = OrdenApuestas[1];
        while (true) {
            ApuestasElegidas.assign(1, 0);
            Cubiertas = 0;
            NumElegidas = 0;
            Objetivo = GradoMaximo;
            PosicionBusqueda = 1;
            while (true) {
                ElegirCandidata(Umbral);
                ++NumElegidas;
                if (NumElegidas >= MejorNumApuestas) break;
                ApuestasElegidas.push_back(Candidata);
                const int32_t d = Porcentaje();
                Ceder(Cubiertas);
                if (Detener) return;
                if (ModoNumeroSinExactas() ? (d >= 100 || (!op.ciclosActivos && NumElegidas == op.numApuestasObjetivo))
                                           : d >= op.porcentajeObjetivo)
                    break;
                // Degrees are updated only when the cycle goes on.
                ActualizarGrados();
            }
            ++CicloActual;
            bool fin = false;
            bool mejora = false;
            if (NumElegidas < MejorNumApuestas) {
                mejora = true;
                Publicar(FilasElegidas(NumElegidas), false);
                // The callback shows numbers; the cover itself stays in index form.
                for (auto& a : traza.publicaciones.back().apuestas)
                    for (auto& x : a) x = estado.NumerosMarcados[x - 1u];
                fin = NumElegidas == 1 || (ModoNumeroSinExactas() && NumElegidas <= op.numApuestasObjetivo);
            }
            MostrarCiclos();
            if (fin || Detener) return;
            // After an improvement the next cycle starts from the identity order over the rebuilt
            // matrix, best cover first.
            if (mejora) {
                for (int32_t i = 1; i <= NumApuestasMatriz; ++i) OrdenApuestas[i] = i;
                ReordenarMatriz();
            }
            Cobertura = CoberturaGuardada;
            // At the top threshold, the first tenth of the columns less one is shuffled (252
            // columns give 24); otherwise only the first MejorNumApuestas - 1 positions are.
            const int32_t numBarajar = Umbral >= GradoMaximo ? NumApuestasMatriz / 10 - 1 : MejorNumApuestas - 1;
            ++Vueltas;
            // Resets after the sixth cycle, then every five: the order returns to identity and the
            // threshold drops; with 126 and step 10 it runs 126, 116, ..., 6, then wraps to 126.
            if (Vueltas > 5) {
                for (int32_t i = 1; i <= NumApuestasMatriz; ++i) OrdenApuestas[i] = i;
                Vueltas = 1;
                if (Umbral <= 1) {
                    Umbral = GradoMaximo;
                } else {
                    Umbral -= PasoUmbral;
                    if (Umbral < 1) Umbral = GradoMaximo;
                }
            }
            BarajarOrden(numBarajar);
            if (!op.ciclosActivos) return;
        }
    }

    // --- Exact count --------------------------------------------------------

    void AjustarApuestas()
    {
        const auto r = static_cast<int64_t>(ApuestasReducidas.size());
        const int64_t t = op.numApuestasObjetivo;
        if (r == t) return;
        // A longer cover keeps its first t bets; a shorter one is padded.
        if (r > t) {
            ApuestasReducidas.resize(static_cast<std::size_t>(t));
            return;
        }
        std::vector<Apuesta> ajustadas(ApuestasReducidas.begin(), ApuestasReducidas.end());
        // After the next two loops a 0 marks a conditioned bet not yet in the cover, the only
        // ranks taken below; these are ranks of number sets, not index sets.
        std::vector<uint8_t> libre(N + 1, 1);
        std::vector<int32_t> orden(N + 1);
        for (int32_t i = 1; i <= N; ++i) orden[i] = i;
        for (std::size_t b = 0; b < estado.ApuestasCondicionadas.Filas(); ++b) {
            Apuesta a;
            for (int p = 0; p < 5; ++p) a[p] = estado.NumerosMarcados[estado.ApuestasCondicionadas(b, p) - 1u];
            libre[IndiceApuesta(a.data())] = 0;
        }
        for (const auto& a : ApuestasReducidas) libre[IndiceApuesta(a.data())] = 1;
        // A fixed seed and three shuffle passes give a repeatable padding order.
        generador.Sembrar(1);
        for (int pasada = 0; pasada < 3; ++pasada)
            for (int32_t j = 1; j <= N; ++j) {
                const auto k = static_cast<int32_t>(generador.Uniforme() * N + 1);
                std::swap(orden[j], orden[k]);
            }
        // Stops at t bets, or when conditioned bets run out, which can leave fewer than t.
        for (int32_t j = 1; j <= N && static_cast<int64_t>(ajustadas.size()) < t; ++j) {
            if (libre[orden[j]] != 0) continue;
            Apuesta a;
            // Decodes the rank into five numbers from 1..50.
            CombinacionDeIndice(orden[j], 5, 50, a.data());
            ajustadas.push_back(a);
        }
        ApuestasReducidas = ajustadas;
    }
};

}  // namespace

// Runs one reduction and returns its trace; a limit of zero or less lets it end by itself.
Traza Reducir(const EstadoTrabajo& estado, const OpcionesReduccion& opciones, int32_t limiteCiclos)
{
    return Literal(estado, opciones, limiteCiclos).Ejecutar();
}

// Builds callbacks that write the engine's events into traza in the shape Literal writes.
EventosReduccion Grabadora::Eventos()
{
    EventosReduccion e;
    e.publicado = [this](int32_t cuenta, int32_t ciclo, const MatrizBytes& apuestas) {
        Publicacion p;
        p.cuenta = cuenta;
        p.ciclo = ciclo;
        for (std::size_t r = 0; r < apuestas.Filas(); ++r) {
            Apuesta a;
            std::copy_n(apuestas.Fila(r), 5, a.begin());
            p.apuestas.push_back(a);
        }
        traza.publicaciones.push_back(p);
    };
    // Keeps only cycle-phase progress, skipping repeats as Ceder does; returning true lets the
    // engine go on.
    e.progreso = [this](const Progreso& p) {
        if (p.fase == FaseProgreso::Ciclo) {
            auto& v = traza.avance.back();
            if (v.empty() || v.back() != p.hecho) v.push_back(p.hecho);
        }
        return true;
    };
    e.cicloTerminado = [this](int32_t ciclos) {
        traza.avance.emplace_back();
        traza.ciclos.push_back(ciclos);
        // False once the limit is reached, the same test MostrarCiclos uses to set Detener.
        return limiteCiclos <= 0 || ciclos < limiteCiclos;
    };
    // Records only that the exact-count step began.
    e.inicioAjuste = [this] { traza.ajuste = true; };
    return e;
}

}  // namespace oraculo
