#include "motor/reduccion/profundo.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <vector>

#include "motor/ConjuntoIndexado.h"
#include "motor/GeneradorRapido.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/grupos.h"
#include "motor/reduccion/vecindario.h"

namespace {
constexpr std::size_t kTamanoRangos = static_cast<std::size_t>(kTotalCombinaciones) + 1;
// Yield to the caller every so many sets visited.
constexpr int64_t kCederCadaVisitas = int64_t{1} << 16;
// Moves of a cycle: so many per chosen bet, within these bounds.
constexpr int64_t kMovimientosMinimos = 2000;
constexpr int64_t kMovimientosMaximos = 10000;
constexpr int64_t kMovimientosPorApuesta = 2;
// Temperature: starts high, falls by kEnfriamiento every cycle, and goes back
// up when it falls below kTemperaturaMinima. Large neighbourhoods make many
// moves that cost a single uncovered bet: they start cooler. When the
// uncovered bets pile up far beyond what the level started with, the search
// is too hot for this system and cools faster from then on.
constexpr double kTemperaturaInicial = 1.0;
constexpr double kTemperaturaInicialGrande = 0.4;
constexpr int64_t kVecindarioGrande = 300;
constexpr double kTemperaturaMinima = 0.02;
constexpr double kEnfriamiento = 0.95;
// Half the moves drop a chosen bet within reach of the one brought in (a
// local exchange), half any chosen bet; in both cases the one with the
// smallest loss among so many drawn.
constexpr double kSalidaCercana = 0.5;
constexpr int kSorteoSalida = 8;
// Tries to draw a conditioned bet within reach before walking the neighbourhood.
constexpr int kIntentosSorteo = 8;
// Weighted search: for starting covers of so many bets or more (and
// neighbourhoods up to kVecindarioGrande); the ceiling of a weight; cycles
// without a smaller cover before it starts afresh.
constexpr int32_t kApuestasPonderada = 600;
constexpr int32_t kPesoMaximo = int32_t{1} << 24;
constexpr int32_t kCiclosSinMejora = 10;
// Cycles of the T-if-M deep search given to each group of a group cover.
constexpr int32_t kCiclosPorGrupo = 30;


int CambiosDelTipo(int tipo) { return tipo == 3 ? 3 : tipo; }

// Shared numbers of two ascending 5-sets.
int Comunes(const uint8_t* a, const uint8_t* b)
{
    int i = 0, j = 0, c = 0;
    while (i < 5 && j < 5) {
        if (a[i] == b[j]) {
            ++c;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return c;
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

Base::Base(Proceso& proceso)
    : p_(proceso), e_(proceso.estado), n_(proceso.estado.NumNumerosMarcados), cambios_(CambiosDelTipo(proceso.opciones.tipo)),
      m_(proceso.estado.NumApuestasMatriz), tamanoVecindario_(vecindario::TamanoVecindario(n_, cambios_)),
      generador_(0)
{
    generador_ = GeneradorRapido(static_cast<uint64_t>(p_.aleatorio.Entero(int64_t{1} << 52)));

    necesarias_ = NecesariasPara(p_);

    const auto mm = static_cast<std::size_t>(m_);
    columnaDeRango_.assign(kTamanoRangos, -1);
    for (int32_t b = 0; b < m_; ++b) columnaDeRango_[static_cast<std::size_t>(e_.RangosCondicionadas[static_cast<std::size_t>(b)])] = b;
    cuenta_.assign(mm, 0);
    unica_.assign(mm, 0);
    solucion_.Ninguno(m_);
    descubiertas_.Todos(m_);
}

void Base::Publicar()
{
#ifndef NDEBUG
    {
        std::vector<int32_t> ordenadas = solucion_.Miembros();
        std::sort(ordenadas.begin(), ordenadas.end());
        assert(std::adjacent_find(ordenadas.begin(), ordenadas.end()) == ordenadas.end());
        assert(ContarCubiertasDesdeCero(e_, p_.opciones.tipo, solucion_.Miembros()) == cubiertas_);
        assert(cubiertas_ >= necesarias_);
    }
#endif
    p_.Publicar(solucion_.Miembros(), p_.cicloActual + 1);
    p_.mejorNumApuestas = static_cast<int32_t>(solucion_.size());
}

// --- Simulated annealing ------------------------------------------------------

class Busqueda : public Base {
public:
    Busqueda(Proceso& proceso, const std::vector<int32_t>& inicial);
    void Buscar();

private:
    int32_t Entrar(int32_t c);
    void Salir(int32_t c);
    int32_t CandidataPara(int32_t u);
    int32_t SalidaSorteada();
    int32_t MenorPerdida() const;
    void Mover(double temperatura);

    std::vector<int32_t> perdida_;          // per chosen column: conditioned bets only it covers
    std::vector<int32_t> cercanas_;         // chosen columns within reach of the last one brought in

    // The neighbourhood by number of exchanged members, for drawing a neighbour.
    int64_t tamanoPorCambios_[4] = {1, 0, 0, 0};
    uint8_t mascaras_[4][10] = {};
    int numMascaras_[4] = {};
};

Busqueda::Busqueda(Proceso& proceso, const std::vector<int32_t>& inicial) : Base(proceso)
{
    for (int k = 1; k <= cambios_; ++k)
        tamanoPorCambios_[k] =
            static_cast<int64_t>(NumeroCombinaciones(5, k)) * static_cast<int64_t>(NumeroCombinaciones(n_ - 5, k));
    for (int mascara = 0; mascara < 32; ++mascara) {
        const int k = vecindario::BitsEnCinco(mascara);
        if (k >= 1 && k <= 3) mascaras_[k][numMascaras_[k]++] = static_cast<uint8_t>(mascara);
    }
    perdida_.assign(static_cast<std::size_t>(m_), 0);
    solucion_.Reservar(inicial.size() + 1);
    for (int32_t c : inicial) Entrar(c);
}

int32_t Busqueda::Entrar(int32_t c)
{
    int32_t gana = 0;
    solucion_.Anadir(c);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int32_t* perdida = perdida_.data();
    perdida[c] = 0;
    cercanas_.clear();
    Alcance(c, [&](int32_t x) {
        if (solucion_.Contiene(x) && x != c) cercanas_.push_back(x);
        if (cuenta[x] == 0) {
            descubiertas_.Quitar(x);
            ++gana;
        } else if (cuenta[x] == 1) {
            --perdida[unica[x]];
        }
        ++cuenta[x];
        unica[x] ^= c;
    });
    perdida[c] = gana;
    cubiertas_ += gana;
    return gana;
}

void Busqueda::Salir(int32_t c)
{
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int32_t* perdida = perdida_.data();
    int32_t pierde = 0;
    Alcance(c, [&](int32_t x) {
        --cuenta[x];
        unica[x] ^= c;
        if (cuenta[x] == 0) {
            descubiertas_.Anadir(x);
            ++pierde;
        } else if (cuenta[x] == 1) {
            ++perdida[unica[x]];
        }
    });
    cubiertas_ -= pierde;
    solucion_.Quitar(c);
}

// A conditioned bet within reach of the uncovered u (u itself included),
// uniform among them. None of them is chosen: u would be covered.
int32_t Busqueda::CandidataPara(int32_t u)
{
    const uint8_t* s = Conjunto(u);
    uint8_t fuera[50];
    const int m = vecindario::Complemento(s, n_, fuera);
    for (int intento = 0; intento < kIntentosSorteo; ++intento) {
        auto r = static_cast<int64_t>(generador_.Menor(static_cast<uint64_t>(tamanoVecindario_)));
        if (r == 0) return u;
        int k = 1;
        --r;
        while (k < cambios_ && r >= tamanoPorCambios_[k]) r -= tamanoPorCambios_[k++];
        const uint8_t mascara = mascaras_[k][generador_.Menor(static_cast<uint64_t>(numMascaras_[k]))];
        uint8_t x[5];
        int nx = 0;
        for (int i = 0; i < 5; ++i)
            if (!(mascara & (1 << i))) x[nx++] = s[i];
        int elegidos[3];
        for (int j = 0; j < k; ++j) {
            int v;
            do {
                v = static_cast<int>(generador_.Menor(static_cast<uint64_t>(m)));
            } while (std::find(elegidos, elegidos + j, v) != elegidos + j);
            elegidos[j] = v;
            x[nx++] = fuera[v];
        }
        std::sort(x, x + 5);
        const int32_t c = columnaDeRango_[static_cast<std::size_t>(IndiceApuesta(x))];
        if (c >= 0) {
            assert(!solucion_.Contiene(c));
            return c;
        }
    }
    // Most sets within reach were removed by the filters: draw among the
    // conditioned ones while walking the neighbourhood.
    int32_t elegida = u;
    uint64_t vistas = 0;
    Alcance(u, [&](int32_t x) {
        if (generador_.Menor(++vistas) == 0) elegida = x;
    });
    return elegida;
}

// Among a few chosen bets drawn at random (never the last one, just brought
// in), the one with the smallest loss.
int32_t Busqueda::SalidaSorteada()
{
    if (!cercanas_.empty() && generador_.Uniforme() < kSalidaCercana) {
        int32_t mejor = cercanas_[static_cast<std::size_t>(generador_.Menor(cercanas_.size()))];
        for (int i = 1; i < kSorteoSalida; ++i) {
            const int32_t o = cercanas_[static_cast<std::size_t>(generador_.Menor(cercanas_.size()))];
            if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
        }
        return mejor;
    }
    const auto candidatas = static_cast<uint64_t>(solucion_.size() - 1);
    int32_t mejor = solucion_[static_cast<std::size_t>(generador_.Menor(candidatas))];
    for (int i = 1; i < kSorteoSalida; ++i) {
        const int32_t o = solucion_[static_cast<std::size_t>(generador_.Menor(candidatas))];
        if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
    }
    return mejor;
}

int32_t Busqueda::MenorPerdida() const
{
    int32_t mejor = solucion_.front();
    for (int32_t o : solucion_)
        if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
    return mejor;
}

void Busqueda::Mover(double temperatura)
{
    const int32_t u = descubiertas_[static_cast<std::size_t>(generador_.Menor(descubiertas_.size()))];
    const int32_t c = CandidataPara(u);
    const int32_t gana = Entrar(c);
    const int32_t o = SalidaSorteada();
    const int32_t peor = perdida_[static_cast<std::size_t>(o)] - gana;
    if (peor <= 0 || generador_.Uniforme() < std::exp(-static_cast<double>(peor) / temperatura))
        Salir(o);
    else
        Salir(c);
}

void Busqueda::Buscar()
{
    double inicial = tamanoVecindario_ > kVecindarioGrande ? kTemperaturaInicialGrande : kTemperaturaInicial;
    double temperatura = kTemperaturaMinima;   // the first pass is a cold descent
    int64_t costeNivel = 0;   // uncovered bets beyond the target when the level began
    siguienteCesion_ = visitas_ + kCederCadaVisitas;
    while (true) {
        while (Cumple()) {
            const auto b = static_cast<int32_t>(solucion_.size());
            if (b < p_.mejorNumApuestas) {
                Publicar();
                if (p_.FinDeReduccion(b)) return;
            }
            if (b <= 1) return;
            Salir(MenorPerdida());
            costeNivel = necesarias_ - cubiertas_;
        }
        Mover(temperatura);
        if (!CederSiToca()) return;
        bool finDeCiclo = false;
        if (!ContarMovimiento(finDeCiclo)) return;
        if (finDeCiclo) {
            temperatura *= kEnfriamiento;
            if (descubiertas_.size() > 20 + 2 * static_cast<std::size_t>(costeNivel)) {
                temperatura *= 0.5;
                inicial = std::max(inicial * 0.7, 2 * kTemperaturaMinima);
            }
            if (temperatura < kTemperaturaMinima) temperatura = inicial;
        }
    }
}

// --- Weighted local search ------------------------------------------------------

// For large covers (see ReducirProfundo). Every conditioned bet has a weight,
// 1 at first; the score of a chosen bet is its loss (the weights of the
// conditioned bets only it reaches), of any other conditioned bet its gain
// (the weights of the uncovered ones it would reach). A move takes a random
// uncovered conditioned bet u, brings in the bet within reach of u of largest
// gain (preferring bets whose surroundings changed since they were last
// dropped, so that a dropped bet does not come straight back; among equals the
// one that waited longest) and drops the chosen bet of smallest loss (never the
// one just brought in; among equals the oldest). The move is kept when the
// loss is no larger than the gain; otherwise it is undone and every uncovered
// conditioned bet weighs one more, which makes the bets around them more
// attractive until some exchange pays off. When such moves stop finding
// smaller covers, the search ends and hands back the best cover it found.
class Ponderada : public Base {
public:
    Ponderada(Proceso& proceso, const std::vector<int32_t>& inicial);
    // Runs until the search must end (false) or stalls (true); `mejor` is the
    // smallest cover found, the starting one if none.
    bool Buscar(std::vector<int32_t>& mejor);

private:
    void Entrar(int32_t c);
    void Salir(int32_t c);
    int32_t Salida() const;
    int32_t EntradaPara(int32_t u);
    void Mover();
    void SubirPesos();

    // The chosen bets in a binary heap by loss, then by when they came in.
    bool Antes(int32_t a, int32_t b) const
    {
        const int64_t pa = puntos_[static_cast<std::size_t>(a)], pb = puntos_[static_cast<std::size_t>(b)];
        return pa < pb || (pa == pb && instante_[static_cast<std::size_t>(a)] < instante_[static_cast<std::size_t>(b)]);
    }
    void Colocar(std::size_t i, int32_t c)
    {
        monticulo_[i] = c;
        enMonticulo_[static_cast<std::size_t>(c)] = static_cast<int32_t>(i);
    }
    void Subir(std::size_t i);
    void Bajar(std::size_t i);
    void Meter(int32_t c);
    void Sacar(int32_t c);

    std::vector<int32_t> peso_;         // per column
    std::vector<int64_t> puntos_;       // per column: loss if chosen, else gain
    std::vector<int64_t> instante_;     // per column: move when it last came in or out
    std::vector<uint8_t> cambiada_;     // per column: its surroundings changed since it was last dropped
    std::vector<int32_t> monticulo_;    // the chosen columns, smallest loss first
    std::vector<int32_t> enMonticulo_;  // per column: place in monticulo_, or -1
    int64_t paso_ = 0;
    int32_t ultimaEntrada_ = -1;
};

Ponderada::Ponderada(Proceso& proceso, const std::vector<int32_t>& inicial) : Base(proceso)
{
    const auto mm = static_cast<std::size_t>(m_);
    peso_.assign(mm, 1);
    puntos_.assign(mm, 0);
    instante_.assign(mm, 0);
    cambiada_.assign(mm, 1);
    enMonticulo_.assign(mm, -1);
    // The starting cover with all weights 1 (the losses of the chosen bets),
    // then the gains that the uncovered bets give, if any are left.
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int64_t* puntos = puntos_.data();
    solucion_.Reservar(inicial.size() + 1);
    for (int32_t c : inicial) {
        solucion_.Anadir(c);
        Alcance(c, [&](int32_t x) {
            if (cuenta[x] == 0) {
                descubiertas_.Quitar(x);
                ++cubiertas_;
                ++puntos[c];
            } else if (cuenta[x] == 1) {
                --puntos[unica[x]];
            }
            ++cuenta[x];
            unica[x] ^= c;
        });
    }
    for (int32_t x : descubiertas_) Alcance(x, [&](int32_t y) { ++puntos[y]; });
    monticulo_.reserve(solucion_.size() + 1);
    for (int32_t c : solucion_) Meter(c);
}

void Ponderada::Subir(std::size_t i)
{
    const int32_t c = monticulo_[i];
    while (i > 0) {
        const std::size_t padre = (i - 1) / 2;
        if (!Antes(c, monticulo_[padre])) break;
        Colocar(i, monticulo_[padre]);
        i = padre;
    }
    Colocar(i, c);
}

void Ponderada::Bajar(std::size_t i)
{
    const int32_t c = monticulo_[i];
    const std::size_t total = monticulo_.size();
    while (true) {
        std::size_t hijo = 2 * i + 1;
        if (hijo >= total) break;
        if (hijo + 1 < total && Antes(monticulo_[hijo + 1], monticulo_[hijo])) ++hijo;
        if (!Antes(monticulo_[hijo], c)) break;
        Colocar(i, monticulo_[hijo]);
        i = hijo;
    }
    Colocar(i, c);
}

void Ponderada::Meter(int32_t c)
{
    monticulo_.push_back(c);
    Subir(monticulo_.size() - 1);
}

void Ponderada::Sacar(int32_t c)
{
    const auto i = static_cast<std::size_t>(enMonticulo_[static_cast<std::size_t>(c)]);
    enMonticulo_[static_cast<std::size_t>(c)] = -1;
    const int32_t ultima = monticulo_.back();
    monticulo_.pop_back();
    if (ultima == c) return;
    Colocar(i, ultima);
    Subir(i);
    Bajar(static_cast<std::size_t>(enMonticulo_[static_cast<std::size_t>(ultima)]));
}

void Ponderada::Entrar(int32_t c)
{
    // The gain of c becomes its loss as it stands: what it reaches alone now is
    // what was uncovered within its reach.
    solucion_.Anadir(c);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int64_t* puntos = puntos_.data();
    uint8_t* cambiada = cambiada_.data();
    const int32_t* peso = peso_.data();
    Alcance(c, [&](int32_t x) {
        if (cuenta[x] == 0) {
            descubiertas_.Quitar(x);
            ++cubiertas_;
            const int32_t w = peso[x];
            Alcance(x, [&](int32_t y) {
                puntos[y] -= w;
                cambiada[y] = 1;
            });
            puntos[c] += w;   // c was among them
        } else if (cuenta[x] == 1) {
            const int32_t o = unica[x];
            puntos[o] -= peso[x];
            Subir(static_cast<std::size_t>(enMonticulo_[static_cast<std::size_t>(o)]));
        }
        ++cuenta[x];
        unica[x] ^= c;
    });
    instante_[static_cast<std::size_t>(c)] = paso_;
    Meter(c);
}

void Ponderada::Salir(int32_t c)
{
    // Likewise the loss of c becomes its gain.
    Sacar(c);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int64_t* puntos = puntos_.data();
    uint8_t* cambiada = cambiada_.data();
    const int32_t* peso = peso_.data();
    Alcance(c, [&](int32_t x) {
        --cuenta[x];
        unica[x] ^= c;
        if (cuenta[x] == 0) {
            descubiertas_.Anadir(x);
            --cubiertas_;
            const int32_t w = peso[x];
            Alcance(x, [&](int32_t y) {
                puntos[y] += w;
                cambiada[y] = 1;
            });
            puntos[c] -= w;   // c was among them
        } else if (cuenta[x] == 1) {
            const int32_t o = unica[x];
            puntos[o] += peso[x];
            Bajar(static_cast<std::size_t>(enMonticulo_[static_cast<std::size_t>(o)]));
        }
    });
    solucion_.Quitar(c);
    cambiada_[static_cast<std::size_t>(c)] = 0;
    instante_[static_cast<std::size_t>(c)] = paso_;
}

// The chosen bet of smallest loss, never the one just brought in (then the
// next smallest, one of the two below the first in the heap).
int32_t Ponderada::Salida() const
{
    const int32_t primera = monticulo_.front();
    if (primera != ultimaEntrada_ || monticulo_.size() == 1) return primera;
    if (monticulo_.size() == 2 || Antes(monticulo_[1], monticulo_[2])) return monticulo_[1];
    return monticulo_[2];
}

// The conditioned bet within reach of the uncovered u (none of them chosen)
// to bring in.
int32_t Ponderada::EntradaPara(int32_t u)
{
    int32_t mejor = -1;
    bool mejorCambiada = false;
    const int64_t* puntos = puntos_.data();
    const int64_t* instante = instante_.data();
    const uint8_t* cambiada = cambiada_.data();
    Alcance(u, [&](int32_t y) {
        const bool cy = cambiada[y] != 0;
        if (mejor < 0 || (cy && !mejorCambiada)) {
            mejor = y;
            mejorCambiada = cy;
            return;
        }
        if (cy != mejorCambiada) return;
        if (puntos[y] > puntos[mejor] || (puntos[y] == puntos[mejor] && instante[y] < instante[mejor])) mejor = y;
    });
    return mejor;
}

void Ponderada::SubirPesos()
{
    int64_t* puntos = puntos_.data();
    for (int32_t x : descubiertas_) {
        if (peso_[static_cast<std::size_t>(x)] >= kPesoMaximo) continue;
        ++peso_[static_cast<std::size_t>(x)];
        Alcance(x, [&](int32_t y) { ++puntos[y]; });
    }
}

void Ponderada::Mover()
{
    const int32_t u = descubiertas_[static_cast<std::size_t>(generador_.Menor(descubiertas_.size()))];
    const int32_t c = EntradaPara(u);
    const int64_t gana = puntos_[static_cast<std::size_t>(c)];
    Entrar(c);
    ultimaEntrada_ = c;
    const int32_t o = Salida();
    if (puntos_[static_cast<std::size_t>(o)] <= gana) {
        Salir(o);
    } else {
        Salir(c);
        SubirPesos();
    }
    ++paso_;
}

bool Ponderada::Buscar(std::vector<int32_t>& mejor)
{
    mejor = solucion_.Miembros();
    int32_t ultimaMejora = p_.cicloActual;
    siguienteCesion_ = visitas_ + kCederCadaVisitas;
    while (true) {
        while (Cumple()) {
            const auto b = static_cast<int32_t>(solucion_.size());
            if (b < p_.mejorNumApuestas) {
                Publicar();
                mejor = solucion_.Miembros();
                ultimaMejora = p_.cicloActual;
                if (p_.FinDeReduccion(b)) return false;
            }
            if (b <= 1) return false;
            Salir(monticulo_.front());
            ++paso_;
        }
        Mover();
        if (!CederSiToca()) return false;
        bool finDeCiclo = false;
        if (!ContarMovimiento(finDeCiclo)) return false;
        if (finDeCiclo && p_.cicloActual - ultimaMejora >= kCiclosSinMejora) return true;
    }
}
}  // namespace

int64_t NecesariasPara(const Proceso& p)
{
    const int64_t objetivo = p.ObjetivoNumero() ? 100 : p.opciones.porcentajeObjetivo;
    return (objetivo * p.estado.NumApuestasMatriz + 99) / 100;
}

int64_t ContarCubiertasDesdeCero(const EstadoTrabajo& estado, int tipo, const std::vector<int32_t>& columnas)
{
    const int32_t m = estado.NumApuestasMatriz;
    const int minimo = tipo == 3 ? 2 : 5 - tipo;
    int64_t cubiertas = 0;
    if (static_cast<int64_t>(m) * static_cast<int64_t>(columnas.size()) <= 20'000'000) {
        for (int32_t b = 0; b < m; ++b) {
            const uint8_t* x = estado.MatrizApuestas.Fila(static_cast<std::size_t>(b));
            for (int32_t c : columnas) {
                if (Comunes(x, estado.MatrizApuestas.Fila(static_cast<std::size_t>(c))) >= minimo) {
                    ++cubiertas;
                    break;
                }
            }
        }
        return cubiertas;
    }
    std::vector<uint8_t> alcanzado(kTamanoRangos, 0);
    for (int32_t c : columnas)
        vecindario::RecorrerConConjunto(estado.MatrizApuestas.Fila(static_cast<std::size_t>(c)), estado.NumNumerosMarcados,
                                        CambiosDelTipo(tipo), [&](int32_t, int, const uint8_t* x) {
                                            alcanzado[static_cast<std::size_t>(IndiceApuesta(x))] = 1;
                                        });
    for (int32_t b = 0; b < m; ++b) cubiertas += alcanzado[static_cast<std::size_t>(estado.RangosCondicionadas[static_cast<std::size_t>(b)])];
    return cubiertas;
}

void ReducirProfundo(Proceso& proceso)
{
    // The starting cover: one cycle of Optimus ("2 (n-3)": of the simple
    // reduction), run as with cycles on so that it covers what the target
    // asks; its progress, stop and publication go to the caller as they are.
    bool parado = false;
    EventosReduccion interior = proceso.eventos;
    interior.progreso = [&](const Progreso& x) {
        if (proceso.eventos.progreso && !proceso.eventos.progreso(x)) parado = true;
        return !parado;
    };
    interior.cicloTerminado = [&](int32_t c) {
        if (proceso.eventos.cicloTerminado && !proceso.eventos.cicloTerminado(c)) parado = true;
        return false;   // one cycle only
    };
    OpcionesReduccion opciones = proceso.opciones;
    opciones.ciclosActivos = true;
    Proceso inicial(proceso.estado, opciones, interior, proceso.aleatorio);
    if (opciones.tipo == 3)
        ReducirSimple(inicial);
    else
        ReducirOptimus(inicial);
    // The Optimus vectors are not needed any more.
    std::vector<int32_t>().swap(proceso.estado.Cobertura);
    std::vector<int32_t>().swap(proceso.estado.CoberturaGuardada);
    std::vector<uint8_t>().swap(proceso.estado.EsCondicionada);

    proceso.cicloActual = inicial.cicloActual;
    proceso.detener = parado;
    if (inicial.cicloActual == 0 || parado) return;
    std::vector<int32_t> inicio = std::move(inicial.elegidas);
    proceso.mejorNumApuestas = static_cast<int32_t>(inicio.size());
    if (proceso.FinDeReduccion(proceso.mejorNumApuestas)) return;

    // "3 (n-2)" and "2 (n-3)": a cover of groups of the numbers, published
    // when smaller. The search still starts from the first cover (from the
    // group cover it finds less on some systems, e.g. 16 numbers) and publishes
    // only what is smaller than both.
    const std::vector<int32_t> grupos = CoberturaPorGrupos(proceso, kCiclosPorGrupo);
    if (proceso.detener) return;
    if (!grupos.empty() && static_cast<int32_t>(grupos.size()) < proceso.mejorNumApuestas) {
        proceso.Publicar(grupos, proceso.cicloActual + 1);
        proceso.mejorNumApuestas = static_cast<int32_t>(grupos.size());
        if (proceso.FinDeReduccion(proceso.mejorNumApuestas)) return;
    }
    const auto cuenta = static_cast<int32_t>(inicio.size());

    if (opciones.aleatorio)
        proceso.aleatorio.SembrarReloj();
    else
        proceso.aleatorio.Sembrar(4321);

    // Large covers of everything with small neighbourhoods: the weighted
    // search, started afresh (weights back to 1) from the best cover found
    // whenever it stalls.
    const int cambios = CambiosDelTipo(opciones.tipo);
    if (NecesariasPara(proceso) == proceso.estado.NumApuestasMatriz && cuenta >= kApuestasPonderada &&
        vecindario::TamanoVecindario(proceso.estado.NumNumerosMarcados, cambios) <= kVecindarioGrande) {
        std::vector<int32_t> mejor = inicio;
        while (Ponderada(proceso, std::vector<int32_t>(mejor)).Buscar(mejor)) {
        }
        return;
    }
    Busqueda(proceso, inicio).Buscar();
}
