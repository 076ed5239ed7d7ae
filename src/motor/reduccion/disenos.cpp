#include "motor/reduccion/disenos.h"

#include <algorithm>
#include <limits>
#include <mutex>

#include "motor/Aleatorio.h"
#include "motor/GeneradorRapido.h"
#include "motor/reduccion/tablaDisenos.h"
#include "motor/utilidades/tsim.h"

int64_t CotaSchonheim(int v, int k, int t)
{
    if (t <= 0) return 1;
    if (v < t) return 0;
    const int64_t dentro = CotaSchonheim(v - 1, k - 1, t - 1);
    return (static_cast<int64_t>(v) * dentro + k - 1) / k;
}

namespace {

// Cycles of a design search without a smaller cover before it ends.
constexpr int32_t kCiclosSinMejora = 8;
// Moves of the triple search per size, at most.
constexpr int64_t kMovimientosTernas = 20000;

// Pairs of v points by triples: a greedy cover, then a weighted local search
// on one triple fewer each time everything is covered, until the bound is
// met or the moves run out. The smallest cover found.
std::vector<Terna> BuscarTernas(int v)
{
    const int64_t cota = CotaSchonheim(v, 3, 2);
    std::vector<int32_t> cuenta(static_cast<std::size_t>(v * v), 0);
    std::vector<int64_t> peso(static_cast<std::size_t>(v * v), 1);
    auto par = [v](int a, int b) { return static_cast<std::size_t>(a < b ? a * v + b : b * v + a); };
    std::vector<Terna> ternas;
    int64_t descubiertos = static_cast<int64_t>(v) * (v - 1) / 2;
    auto poner = [&](const Terna& t, int d) {
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j) {
                int32_t& c = cuenta[par(t[i], t[j])];
                if (d > 0 && c == 0) --descubiertos;
                c += d;
                if (d < 0 && c == 0) ++descubiertos;
            }
    };
    auto ordenada = [](int a, int b, int c) {
        Terna t{static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c)};
        std::sort(t.begin(), t.end());
        return t;
    };
    // Greedy: the first uncovered pair with the third point that covers most.
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b) {
            if (cuenta[par(a, b)] != 0) continue;
            int mejor = -1, mejorGana = -1;
            for (int c = 0; c < v; ++c) {
                if (c == a || c == b) continue;
                const int gana = (cuenta[par(a, c)] == 0) + (cuenta[par(b, c)] == 0);
                if (gana > mejorGana) {
                    mejorGana = gana;
                    mejor = c;
                }
            }
            ternas.push_back(ordenada(a, b, mejor));
            poner(ternas.back(), 1);
        }
    std::vector<Terna> mejor = ternas;
    GeneradorRapido g(0x7e57a5u + static_cast<uint64_t>(v));
    auto perdida = [&](const Terna& t) {
        int64_t p = 0;
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
                if (cuenta[par(t[i], t[j])] == 1) p += peso[par(t[i], t[j])];
        return p;
    };
    auto quitarMenor = [&](std::size_t proteger) {
        std::size_t menor = proteger == 0 && ternas.size() > 1 ? 1 : 0;
        for (std::size_t i = 0; i < ternas.size(); ++i)
            if (i != proteger && perdida(ternas[i]) < perdida(ternas[menor])) menor = i;
        poner(ternas[menor], -1);
        ternas[menor] = ternas.back();
        ternas.pop_back();
    };
    int64_t movimientos = 0;
    while (static_cast<int64_t>(mejor.size()) > cota && movimientos < kMovimientosTernas) {
        if (descubiertos == 0) {
            mejor = ternas;
            quitarMenor(ternas.size());
            continue;
        }
        ++movimientos;
        // A random uncovered pair, the third point of largest weighted gain.
        std::vector<std::pair<int, int>> libres;
        for (int a = 0; a < v; ++a)
            for (int b = a + 1; b < v; ++b)
                if (cuenta[par(a, b)] == 0) libres.emplace_back(a, b);
        const auto [a, b] = libres[static_cast<std::size_t>(g.Menor(libres.size()))];
        int elegido = -1;
        int64_t mejorGana = -1;
        uint64_t empates = 0;
        for (int c = 0; c < v; ++c) {
            if (c == a || c == b) continue;
            const int64_t gana = (cuenta[par(a, c)] == 0 ? peso[par(a, c)] : 0) + (cuenta[par(b, c)] == 0 ? peso[par(b, c)] : 0);
            if (gana > mejorGana) {
                mejorGana = gana;
                elegido = c;
                empates = 1;
            } else if (gana == mejorGana && g.Menor(++empates) == 0) {
                elegido = c;
            }
        }
        const Terna nueva = ordenada(a, b, elegido);
        ternas.push_back(nueva);
        poner(nueva, 1);
        quitarMenor(ternas.size() - 1);
        for (int x = 0; x < v; ++x)
            for (int y = x + 1; y < v; ++y)
                if (cuenta[par(x, y)] == 0) ++peso[par(x, y)];
    }
    if (descubiertos == 0 && ternas.size() < mejor.size()) mejor = ternas;
    return mejor;
}

// A Steiner triple system on v points (v = 1, 3 mod 6: every pair in exactly
// one triple), by hill-climbing: a point x with pairs left and two points y,
// z it has no triple with; {x, y, z} comes in, and the triple that held
// {y, z}, if any, goes out. Each step keeps every pair in at most one triple.
// With `bloque` = 5 (v = 5 mod 6) the pairs of the points 0..4 are left to
// one block of five, covered at the end by four triples: (v^2 - v + 4) / 6
// triples in all, the fewest that hold every pair of such v.
std::vector<Terna> SistemaSteiner(int v, int bloque = 0)
{
    const auto V = static_cast<std::size_t>(v);
    constexpr int kDelBloque = 1 << 20;    // a pair of the block of five
    std::vector<int> tercero(V * V, -1);   // the third point of the triple holding the pair
    std::vector<int> libres(V, v - 1);     // per point: pairs not yet in a triple
    for (int a = 0; a < bloque; ++a) {
        libres[static_cast<std::size_t>(a)] -= bloque - 1;
        for (int b = 0; b < bloque; ++b)
            if (a != b) tercero[static_cast<std::size_t>(a) * V + static_cast<std::size_t>(b)] = kDelBloque;
    }
    int64_t triples = 0;
    const int64_t total = (static_cast<int64_t>(v) * (v - 1) / 2 - bloque * (bloque - 1) / 2) / 3;
    GeneradorRapido g(0x57e1u + static_cast<uint64_t>(v));
    auto poner = [&](int a, int b, int c, int d) {
        tercero[static_cast<std::size_t>(a) * V + static_cast<std::size_t>(b)] = d < 0 ? -1 : c;
        tercero[static_cast<std::size_t>(b) * V + static_cast<std::size_t>(a)] = d < 0 ? -1 : c;
    };
    auto cambiar = [&](int a, int b, int c, int d) {   // d = +1 adds {a, b, c}, -1 removes it
        poner(a, b, c, d);
        poner(a, c, b, d);
        poner(b, c, a, d);
        libres[static_cast<std::size_t>(a)] -= 2 * d;
        libres[static_cast<std::size_t>(b)] -= 2 * d;
        libres[static_cast<std::size_t>(c)] -= 2 * d;
        triples += d;
    };
    std::vector<int> fuera;
    while (triples < total) {
        int x;
        do {
            x = static_cast<int>(g.Menor(V));
        } while (libres[static_cast<std::size_t>(x)] == 0);
        fuera.clear();
        for (int u = 0; u < v; ++u)
            if (u != x && tercero[static_cast<std::size_t>(x) * V + static_cast<std::size_t>(u)] < 0) fuera.push_back(u);
        const std::size_t i = g.Menor(fuera.size());
        std::size_t j = g.Menor(fuera.size() - 1);
        if (j >= i) ++j;
        const int y = fuera[i], z = fuera[j];
        const int w = tercero[static_cast<std::size_t>(y) * V + static_cast<std::size_t>(z)];
        if (w == kDelBloque) continue;
        if (w >= 0) cambiar(w, y, z, -1);
        cambiar(x, y, z, +1);
    }
    std::vector<Terna> ternas;
    for (int a = 0; a < v; ++a)
        for (int b = a + 1; b < v; ++b) {
            const int c = tercero[static_cast<std::size_t>(a) * V + static_cast<std::size_t>(b)];
            if (c > b && c != kDelBloque) ternas.push_back({static_cast<uint8_t>(a), static_cast<uint8_t>(b), static_cast<uint8_t>(c)});
        }
    if (bloque == 5)
        for (const Terna& t : {Terna{0, 1, 2}, Terna{0, 3, 4}, Terna{1, 3, 4}, Terna{2, 3, 4}}) ternas.push_back(t);
    std::sort(ternas.begin(), ternas.end());
    return ternas;
}

std::vector<Terna> TernasSinCache(int v);

std::vector<Terna> TernasSinCache(int v)
{
    if (v == 3) return {Terna{0, 1, 2}};
    if (v % 6 == 1 || v % 6 == 3) return SistemaSteiner(v);
    if (v % 6 == 5 && v > 5) return SistemaSteiner(v, 5);
    // The pairs of v - 1 points, and the last point's pairs two by two, or
    // what the search finds when smaller.
    std::vector<Terna> t = TernasSinCache(v - 1);
    const auto ultimo = static_cast<uint8_t>(v - 1);
    for (int a = 0; a < v - 1; a += 2) {
        const int b = a + 1 < v - 1 ? a + 1 : 0;
        t.push_back({static_cast<uint8_t>(std::min(a, b)), static_cast<uint8_t>(std::max(a, b)), ultimo});
    }
    std::vector<Terna> buscadas = BuscarTernas(v);
    return buscadas.size() < t.size() ? buscadas : t;
}

}  // namespace

std::vector<Terna> TernasParaPares(int v)
{
    static std::mutex cerrojo;
    static std::map<int, std::vector<Terna>> hechas;
    std::lock_guard<std::mutex> l(cerrojo);
    auto it = hechas.find(v);
    if (it == hechas.end()) it = hechas.emplace(v, TernasSinCache(v)).first;
    return it->second;
}

Disenos::Disenos(int t, bool aleatorio, ProgresoCallback progreso, bool guardados)
    : t_(t), aleatorio_(aleatorio), guardados_(guardados), progreso_(std::move(progreso))
{
}

bool Disenos::ALaMano(int s) const
{
    return (guardados_ && DisenoGuardado(t_, s) != nullptr) || hechas_.count(s) != 0;
}

int32_t Disenos::CiclosPara(int s, int t)
{
    // Larger parts need more moves to settle; a cycle is 2000 to 10000 moves.
    if (t <= 2) return 2 + s / 10;
    return 10 + 2 * s;
}

const MatrizBytes& Disenos::Cobertura(int s)
{
    if (detenido_) return vacia_;
    // The shipped table first: found once offline, far smaller than what a
    // search of a few seconds finds on large parts.
    if (const MatrizBytes* guardado = guardados_ ? DisenoGuardado(t_, s) : nullptr) return *guardado;
    auto it = hechas_.find(s);
    if (it != hechas_.end()) return it->second;
    OpcionesTsiM o;
    for (int v = 1; v <= s; ++v) o.numeros.push_back(static_cast<uint8_t>(v));
    o.t = t_;
    o.m = t_;
    o.profundo = true;
    o.aleatorio = aleatorio_;
    const int32_t ciclos = CiclosPara(s, t_);
    EventosReduccion ev;
    ev.progreso = [&](const Progreso& p) {
        if (!Avisar(progreso_, p)) detenido_ = true;
        return !detenido_;
    };
    // No cover is smaller than the bound: a cover that meets it ends the
    // search, and so do kCiclosSinMejora cycles without a smaller cover
    // (except for t = 3, whose covers keep shrinking slowly for long).
    const int64_t cota = CotaSchonheim(s, 5, t_);
    int64_t mejor = std::numeric_limits<int64_t>::max();
    int32_t ultimaMejora = 0, ciclo = 0;
    ev.publicado = [&](int32_t cuenta, int32_t, const MatrizBytes&) {
        mejor = cuenta;
        ultimaMejora = ciclo;
    };
    ev.cicloTerminado = [&](int32_t c) {
        ciclo = c;
        return c < ciclos && (t_ == 3 || c - ultimaMejora < kCiclosSinMejora) && !detenido_ && mejor > cota;
    };
    Aleatorio generador;
    const ResultadoTsiM r = ReducirTsiM(o, ev, generador);
    if (detenido_ || r.mejor.Vacia()) return vacia_;
    MatrizBytes posiciones(5);
    posiciones.Redimensionar(r.mejor.Filas());
    for (std::size_t f = 0; f < r.mejor.Filas(); ++f) {
        uint8_t* d = posiciones.Fila(f);
        for (int i = 0; i < 5; ++i) d[i] = static_cast<uint8_t>(r.mejor(f, i) - 1);
        std::sort(d, d + 5);
    }
    return hechas_.emplace(s, std::move(posiciones)).first->second;
}
