#include "motor/reduccion/ponderada.h"

#include "motor/reduccion/busquedaBase.h"

namespace {

using busqueda::Base;
using busqueda::kCederCadaVisitas;

// The ceiling of a weight; cycles without a smaller cover before the search starts afresh.
constexpr int32_t kPesoMaximo = int32_t{1} << 24;
constexpr int32_t kCiclosSinMejora = 10;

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
        if (finDeCiclo && (p_.cicloActual - ultimaMejora >= kCiclosSinMejora || Atrasada())) return true;
    }
}

}  // namespace

void BuscarPonderada(Proceso& proceso, std::vector<int32_t> inicio)
{
    std::vector<int32_t> mejor = std::move(inicio);
    while (Ponderada(proceso, std::vector<int32_t>(mejor)).Buscar(mejor)) busqueda::TomarComun(proceso, mejor);
}
