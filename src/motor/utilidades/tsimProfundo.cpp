#include "motor/utilidades/tsimProfundo.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "motor/ConjuntoIndexado.h"
#include "motor/GeneradorRapido.h"
#include "motor/combinatoria.h"
#include "motor/utilidades/tsimRecorrido.h"

namespace {

// Yield to the caller every so many subsets visited.
constexpr int64_t kCederCadaVisitas = int64_t{1} << 16;
// Moves of a cycle: so many per chosen bet, within these bounds.
constexpr int64_t kMovimientosMinimos = 2000;
constexpr int64_t kMovimientosMaximos = 10000;
constexpr int64_t kMovimientosPorApuesta = 2;
// Bets drawn, all covering the chosen uncovered subset, to bring in the best.
constexpr int kCandidatas = 32;
// Up to so many chosen bets the one to drop is the best of all; beyond, the
// best of kSorteoSalida drawn.
constexpr std::size_t kSalidaExacta = 1024;
constexpr int kSorteoSalida = 64;
// Weights are halved when one reaches this.
constexpr int32_t kPesoMaximo = int32_t{1} << 28;

using Bloque = std::array<uint8_t, 5>;

int32_t C(int n, int k) { return detalle::kTablas.c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]; }

class BusquedaTsiM {
public:
    BusquedaTsiM(const std::vector<uint8_t>& numeros, int t, int m, uint64_t semilla, const EventosReduccion& eventos,
                 ResultadoTsiM& r)
        : numeros_(numeros), a_(static_cast<int>(numeros.size())), t_(t), m_(m), objetivos_(C(a_, m)),
          recorrido_(a_, t, m), alcance_(recorrido_.Alcance()), generador_(semilla), eventos_(eventos), r_(r)
    {
        const auto n = static_cast<std::size_t>(objetivos_);
        const auto bloques = static_cast<std::size_t>(C(a_, 5));
        cuenta_.assign(n, 0);
        peso_.assign(n, 1);
        unica_.assign(n, 0);
        descubiertas_.Todos(objetivos_);
        lugar_.assign(bloques, -1);
        perdida_.assign(bloques, 0);
    }

    void Empezar(const MatrizBytes& inicial)
    {
        solucion_.reserve(inicial.Filas() + 1);
        bloques_.reserve(inicial.Filas() + 1);
        for (std::size_t f = 0; f < inicial.Filas(); ++f) {
            Bloque b;
            std::copy_n(inicial.Fila(f), 5, b.begin());
            Entrar(b);
        }
        mejor_ = static_cast<int32_t>(solucion_.size());
        // Bets only covering what others cover go at once, in one pass: a
        // bet's loss only grows as others leave.
        for (std::size_t l = solucion_.size(); l-- > 0 && solucion_.size() > 1;)
            if (perdida_[static_cast<std::size_t>(solucion_[l])] == 0) Salir(solucion_[l]);
    }

    void Buscar();

private:
    int32_t Rango(const Bloque& b) const { return C(b[0], 1) + C(b[1], 2) + C(b[2], 3) + C(b[3], 4) + C(b[4], 5); }

    template <class F>
    void Alcance(const Bloque& b, F&& f)
    {
        recorrido_.Recorrer(b.data(), 5, f);
        visitas_ += alcance_;
    }

    void Entrar(const Bloque& b);
    void Salir(int32_t id);
    Bloque CandidataPara(int32_t u);
    int32_t MenorPerdida() const;
    void Mover();
    int32_t Salida();
    void Pesar();
    int64_t Ganancia(const Bloque& b)
    {
        int64_t g = 0;
        const int32_t* cuenta = cuenta_.data();
        const int32_t* peso = peso_.data();
        Alcance(b, [&](int32_t x) {
            if (cuenta[x] == 0) g += peso[x];
        });
        return g;
    }
    void Publicar();
    bool Ceder();
#ifndef NDEBUG
    int64_t SinCubrirDirecto(std::size_t b) const;
#endif

    const std::vector<uint8_t>& numeros_;
    const int a_, t_, m_;
    const int32_t objetivos_;   // C(a, M)
    RecorridoTsiM recorrido_;
    const int64_t alcance_;     // subsets one bet covers
    GeneradorRapido generador_;
    const EventosReduccion& eventos_;
    ResultadoTsiM& r_;
    int64_t visitas_ = 0;
    int32_t mejor_ = 0;

    std::vector<int32_t> peso_;           // per subset: its weight, grown while it stays uncovered
    int32_t tabu_ = -1;                   // the bet dropped last: not brought back at once
    int32_t ultimaEntrada_ = -1;          // the bet brought in last: not dropped at once
    std::vector<int32_t> cuenta_;         // per subset: chosen bets covering it
    std::vector<int32_t> unica_;          // per subset: exclusive-or of their ranks
    ConjuntoIndexado descubiertas_;       // subsets no chosen bet covers
    std::vector<int32_t> lugar_;          // per bet rank: place in solucion_, or -1
    std::vector<int64_t> perdida_;        // per chosen bet rank: weight of the subsets only it covers
    std::vector<int32_t> solucion_;       // ranks of the chosen bets
    std::vector<Bloque> bloques_;         // their positions, place by place
};

void BusquedaTsiM::Entrar(const Bloque& b)
{
    const int32_t id = Rango(b);
    assert(lugar_[static_cast<std::size_t>(id)] < 0);
    lugar_[static_cast<std::size_t>(id)] = static_cast<int32_t>(solucion_.size());
    solucion_.push_back(id);
    bloques_.push_back(b);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int64_t* perdida = perdida_.data();
    const int32_t* peso = peso_.data();
    int64_t gana = 0;
    Alcance(b, [&](int32_t x) {
        if (cuenta[x] == 0) {
            descubiertas_.Quitar(x);
            gana += peso[x];
        } else if (cuenta[x] == 1) {
            perdida[unica[x]] -= peso[x];
        }
        ++cuenta[x];
        unica[x] ^= id;
    });
    perdida[id] = gana;
}

void BusquedaTsiM::Salir(int32_t id)
{
    const auto l = static_cast<std::size_t>(lugar_[static_cast<std::size_t>(id)]);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int64_t* perdida = perdida_.data();
    const int32_t* peso = peso_.data();
    Alcance(bloques_[l], [&](int32_t x) {
        --cuenta[x];
        unica[x] ^= id;
        if (cuenta[x] == 0)
            descubiertas_.Anadir(x);
        else if (cuenta[x] == 1)
            perdida[unica[x]] += peso[x];
    });
    solucion_[l] = solucion_.back();
    bloques_[l] = bloques_.back();
    lugar_[static_cast<std::size_t>(solucion_[l])] = static_cast<int32_t>(l);
    solucion_.pop_back();
    bloques_.pop_back();
    lugar_[static_cast<std::size_t>(id)] = -1;
}

// A random bet holding T positions of the uncovered subset u: T of u's
// positions, the rest drawn among all. None is chosen: u would be covered.
Bloque BusquedaTsiM::CandidataPara(int32_t u)
{
    uint8_t s[5];
    int32_t resto = u;
    for (int i = m_ - 1; i >= 0; --i) {
        int x = i;
        while (x + 1 < a_ && C(x + 1, i + 1) <= resto) ++x;
        s[i] = static_cast<uint8_t>(x);
        resto -= C(x, i + 1);
    }
    bool dentro[50] = {};
    Bloque b;
    for (int j = 0; j < t_; ++j) {
        const auto k = static_cast<int>(generador_.Menor(static_cast<uint64_t>(m_ - j))) + j;
        std::swap(s[j], s[k]);
        b[static_cast<std::size_t>(j)] = s[j];
        dentro[s[j]] = true;
    }
    for (int j = t_; j < 5; ++j) {
        uint8_t x;
        do {
            x = static_cast<uint8_t>(generador_.Menor(static_cast<uint64_t>(a_)));
        } while (dentro[x]);
        dentro[x] = true;
        b[static_cast<std::size_t>(j)] = x;
    }
    std::sort(b.begin(), b.end());
    return b;
}

int32_t BusquedaTsiM::MenorPerdida() const
{
    int32_t mejor = solucion_.front();
    for (int32_t o : solucion_)
        if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
    return mejor;
}

// The chosen bet to drop: the smallest loss (ties drawn), never the one just
// brought in; among all of them on small covers, among a few drawn on large ones.
int32_t BusquedaTsiM::Salida()
{
    const int64_t* perdida = perdida_.data();
    int32_t mejor = -1;
    uint64_t empates = 0;
    const auto mirar = [&](int32_t o) {
        if (o == ultimaEntrada_) return;
        if (mejor < 0 || perdida[o] < perdida[mejor]) {
            mejor = o;
            empates = 1;
        } else if (perdida[o] == perdida[mejor] && generador_.Menor(++empates) == 0) {
            mejor = o;
        }
    };
    if (solucion_.size() <= kSalidaExacta) {
        for (int32_t o : solucion_) mirar(o);
        visitas_ += static_cast<int64_t>(solucion_.size());
    } else {
        for (int i = 0; i < kSorteoSalida; ++i) mirar(solucion_[generador_.Menor(solucion_.size())]);
    }
    return mejor >= 0 ? mejor : solucion_.front();
}

// Every uncovered subset weighs one more; all weights halve when one grows too large.
void BusquedaTsiM::Pesar()
{
    int32_t* peso = peso_.data();
    bool grande = false;
    for (int32_t x : descubiertas_) grande |= ++peso[x] >= kPesoMaximo;
    if (!grande) return;
    int64_t* perdida = perdida_.data();
    for (int32_t o : solucion_) perdida[o] = 0;
    for (std::size_t x = 0; x < peso_.size(); ++x) {
        peso_[x] = std::max(1, peso_[x] / 2);
        if (cuenta_[x] == 1) perdida[unica_[x]] += peso_[x];
    }
}

// One move: drop a bet, bring in the best of a few bets covering a random
// uncovered subset, weigh the subsets still uncovered.
void BusquedaTsiM::Mover()
{
    tabu_ = Salida();
    Salir(tabu_);
    const int32_t u = descubiertas_[generador_.Menor(descubiertas_.size())];
    Bloque elegido = CandidataPara(u);
    int64_t mejorGanancia = -1;
    uint64_t empates = 0;
    for (int i = 0; i < kCandidatas; ++i) {
        const Bloque b = i == 0 ? elegido : CandidataPara(u);
        if (Rango(b) == tabu_) continue;
        const int64_t g = Ganancia(b);
        if (g > mejorGanancia) {
            mejorGanancia = g;
            elegido = b;
            empates = 1;
        } else if (g == mejorGanancia && generador_.Menor(++empates) == 0) {
            elegido = b;
        }
    }
    Entrar(elegido);
    ultimaEntrada_ = solucion_.back();
    Pesar();
}

#ifndef NDEBUG
// The M-subsets no chosen bet holds T of, counted without the search's walk:
// every subset against every bet by bit masks of positions (through the
// reducer's own recount when that is too slow).
int64_t BusquedaTsiM::SinCubrirDirecto(std::size_t b) const
{
    if (static_cast<int64_t>(objetivos_) * static_cast<int64_t>(b) > 50'000'000)
        return SubconjuntosSinCubrir(numeros_, t_, m_, r_.mejor);
    std::vector<uint64_t> mascaras;
    for (const Bloque& bloque : bloques_) {
        uint64_t x = 0;
        for (uint8_t p : bloque) x |= uint64_t{1} << p;
        mascaras.push_back(x);
    }
    int64_t sinCubrir = 0;
    int s[5];
    for (int i = 0; i < m_; ++i) s[i] = i;
    while (true) {
        uint64_t x = 0;
        for (int i = 0; i < m_; ++i) x |= uint64_t{1} << s[i];
        bool cubierto = false;
        for (uint64_t y : mascaras) {
            if (__builtin_popcountll(x & y) >= t_) {
                cubierto = true;
                break;
            }
        }
        sinCubrir += !cubierto;
        int i = m_ - 1;
        while (i >= 0 && s[i] == a_ - m_ + i) --i;
        if (i < 0) break;
        ++s[i];
        for (int j = i + 1; j < m_; ++j) s[j] = s[j - 1] + 1;
    }
    return sinCubrir;
}
#endif

// Publishes the chosen bets (a cover) and records them.
void BusquedaTsiM::Publicar()
{
    const auto b = solucion_.size();
    r_.mejor.Redimensionar(b);
    for (std::size_t i = 0; i < b; ++i) {
        uint8_t* f = r_.mejor.Fila(i);
        for (int q = 0; q < 5; ++q) f[q] = numeros_[bloques_[i][static_cast<std::size_t>(q)]];
    }
    assert(SinCubrirDirecto(b) == 0);
    mejor_ = static_cast<int32_t>(b);
    r_.cicloMejor = r_.ciclos + 1;
    if (eventos_.publicado) eventos_.publicado(mejor_, r_.cicloMejor, r_.mejor);
}

bool BusquedaTsiM::Ceder()
{
    Progreso aviso;
    aviso.fase = FaseProgreso::Ciclo;
    aviso.total = objetivos_;
    aviso.hecho = objetivos_ - static_cast<int64_t>(descubiertas_.size());
    aviso.porcentaje = static_cast<int>(aviso.hecho * 100 / objetivos_);
    return Avisar(eventos_.progreso, aviso);
}

void BusquedaTsiM::Buscar()
{
    int64_t movimientos = 0;
    int64_t siguienteCesion = visitas_ + kCederCadaVisitas;
    while (true) {
        while (descubiertas_.empty()) {
            const auto b = static_cast<int32_t>(solucion_.size());
            visitas_ += 2 * b;   // the scan below and the publication: work between two yields
            const int32_t o = MenorPerdida();
            if (perdida_[static_cast<std::size_t>(o)] == 0 && b > 1) {
                Salir(o);   // a redundant bet: a smaller cover, published with the next one
                continue;
            }
            if (b < mejor_) Publicar();
            if (b <= 1) return;
            Salir(o);
        }
        Mover();
        if (visitas_ >= siguienteCesion) {
            siguienteCesion = visitas_ + kCederCadaVisitas;
            if (!Ceder()) {
                r_.detenido = true;
                return;
            }
        }
        if (++movimientos >= std::clamp<int64_t>(kMovimientosPorApuesta * static_cast<int64_t>(solucion_.size()),
                                                 kMovimientosMinimos, kMovimientosMaximos)) {
            movimientos = 0;
            ++r_.ciclos;
            if (eventos_.cicloTerminado && !eventos_.cicloTerminado(r_.ciclos)) {
                r_.detenido = true;
                return;
            }
        }
    }
}

}  // namespace

void BuscarTsiMProfundo(const std::vector<uint8_t>& numeros, int t, int m, const MatrizBytes& inicial, uint64_t semilla,
                        const EventosReduccion& eventos, ResultadoTsiM& r)
{
    if (inicial.Filas() == 0) return;
    BusquedaTsiM busqueda(numeros, t, m, semilla, eventos, r);
    busqueda.Empezar(inicial);
    busqueda.Buscar();
}
