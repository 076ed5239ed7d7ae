// Finder of covering designs: families of 5-sets of v points holding every
// t-subset (t = 2, 3, 4), small enough to be the parts of the large covers.
// Offline tool, not part of the program.
//
//   buscar_disenos buscar V T DIR [SEGUNDOS=60[,LOCAL]] [GRUPO...]
//       for each permutation group on V points (all the ones known for V by
//       default, or those named), the orbits of 5-sets and of t-sets; the
//       orbits chosen so that every t-set is covered, at the smallest number
//       of blocks, by an integer program (COIN-OR CBC, SEGUNDOS each, a
//       greedy choice as its starting point); then a weighted local search
//       on the blocks (LOCAL seconds, SEGUNDOS by default), which may break
//       the symmetry to drop blocks.
//       The smallest cover found is kept in DIR/t<T>_v<V>.txt (replaced only
//       by a smaller one); DIR/hechos.txt lists the runs done, which a later
//       run with the same arguments skips (so a long list of runs resumes).
//   buscar_disenos tabla DIR
//       every design kept in DIR, checked again from scratch, in the table
//       form the program ships (resources/disenos/disenos_k5.txt): one line
//       per design "t v size:" and the blocks, each as five characters of
//       kCifras (point 0..49), one after the other.
//
//   buscar_disenos desempaquetar TABLA DIR
//       every design of a table in that form (the shipped one, say) written
//       into DIR as the file a search keeps, where DIR holds none smaller:
//       a search started there only keeps what beats the table.
//
// Groups: Z (cyclic on V), Z1 (cyclic on V-1, one fixed point), Z<m>x<k>
// (cyclic on k copies of m points), A<d> (x -> a x + b on V prime points, a
// of order d), P and PG (PSL(2, q) and PGL(2, q) on the projective line,
// q = V-1 prime), M<d>x<k> (Z_m on k copies with a multiplier of order d
// acting on every copy), U<a>x<k> (the same with the multiplier a itself),
// F<d> (x -> a x + b over GF(p^2), V = p^2, a of order d; F1: translations),
// G followed by generators as cycles, '|' between them: G(0 1 2)(3 4)|(0 3).
// Any name followed by +<f> is that group on the first V-f points with the
// last f points fixed (Z11x2+1, A11+2, P+1). TSIM is no group: the program's
// own T-if-M deep search (as the constructions run it when a size is missing
// from the table), offered like the others.

#include <coin/Cbc_C_Interface.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "motor/reduccion/disenos.h"

namespace {

constexpr char kCifras[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN";
using Perm = std::vector<int>;
using Bloque = std::array<uint8_t, 5>;

int64_t Binomial(int n, int k)
{
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// No cover of the t-subsets of v points by k-sets is smaller.
int64_t Schonheim(int v, int k, int t)
{
    if (t <= 0) return 1;
    return (static_cast<int64_t>(v) * Schonheim(v - 1, k - 1, t - 1) + k - 1) / k;
}

struct Combinatoria {
    int v;
    std::vector<std::vector<int64_t>> c;   // c[n][k]
    explicit Combinatoria(int v_) : v(v_), c(static_cast<std::size_t>(v_ + 1), std::vector<int64_t>(6, 0))
    {
        for (int n = 0; n <= v; ++n)
            for (int k = 0; k <= 5; ++k) c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = Binomial(n, k);
    }
    // Colex rank of an ascending k-set.
    int64_t Rango(const int* a, int k) const
    {
        int64_t r = 0;
        for (int i = 0; i < k; ++i) r += c[static_cast<std::size_t>(a[i])][static_cast<std::size_t>(i + 1)];
        return r;
    }
    void Desrango(int64_t r, int k, int* a) const
    {
        int x = v - 1;
        for (int i = k; i >= 1; --i) {
            while (c[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)] > r) --x;
            a[i - 1] = x;
            r -= c[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)];
            --x;
        }
    }
};

int Potencia(int a, int e, int m)
{
    int64_t r = 1, b = a % m;
    for (; e > 0; e >>= 1, b = b * b % m)
        if (e & 1) r = r * b % m;
    return static_cast<int>(r);
}

bool EsPrimo(int p)
{
    if (p < 2) return false;
    for (int d = 2; d * d <= p; ++d)
        if (p % d == 0) return false;
    return true;
}

// An element of order d in Z_p^*, p prime, d | p - 1 (0 if none).
int DeOrden(int p, int d)
{
    for (int g = 2; g < p; ++g) {
        bool primitiva = true;
        for (int q = 2; q < p; ++q)
            if ((p - 1) % q == 0 && EsPrimo(q) && Potencia(g, (p - 1) / q, p) == 1) primitiva = false;
        if (primitiva) return (p - 1) % d == 0 ? Potencia(g, (p - 1) / d, p) : 0;
    }
    return p == 2 && d == 1 ? 1 : 0;
}

// An element of order d in the units of Z_m (0 if none): for a prime m a
// power of a primitive root, otherwise the smallest one.
int UnidadDeOrden(int m, int d)
{
    if (EsPrimo(m)) return DeOrden(m, d);
    for (int a = 2; a < m; ++a) {
        if (std::gcd(a, m) != 1) continue;
        int orden = 1;
        for (int64_t x = a; x != 1; x = x * a % m) ++orden;
        if (orden == d) return a;
    }
    return 0;
}

std::vector<Perm> Grupo(const std::string& nombre, int v);

// "NAME+f": the group NAME on the first v - f points, the last f fixed.
std::vector<Perm> ConFijos(const std::string& nombre, int v)
{
    const std::size_t mas = nombre.rfind('+');
    const int fijos = std::atoi(nombre.c_str() + mas + 1);
    if (fijos < 1 || fijos >= v - 4) return {};
    std::vector<Perm> g = Grupo(nombre.substr(0, mas), v - fijos);
    for (Perm& p : g)
        for (int x = v - fijos; x < v; ++x) p.push_back(x);
    return g;
}

// Generators of a named group on v points; empty if the name does not fit v.
// "G(0 1 2)(3 4)|(0 3)...": the group generated by permutations written as
// cycles, one generator after each '|' (points 0..v-1, each once in a generator).
std::vector<Perm> PorCiclos(const std::string& texto, int v)
{
    std::vector<Perm> g;
    std::stringstream generadores(texto);
    std::string gen;
    while (std::getline(generadores, gen, '|')) {
        Perm p(static_cast<std::size_t>(v));
        for (int i = 0; i < v; ++i) p[static_cast<std::size_t>(i)] = i;
        std::vector<uint8_t> visto(static_cast<std::size_t>(v), 0);
        std::size_t i = 0;
        while (i < gen.size()) {
            if (gen[i] != '(') return {};
            const std::size_t fin = gen.find(')', i);
            if (fin == std::string::npos) return {};
            std::istringstream ciclo(gen.substr(i + 1, fin - i - 1));
            std::vector<int> c;
            for (int x; ciclo >> x;) {
                if (x < 0 || x >= v || visto[static_cast<std::size_t>(x)]) return {};
                visto[static_cast<std::size_t>(x)] = 1;
                c.push_back(x);
            }
            for (std::size_t j = 0; j < c.size(); ++j) p[static_cast<std::size_t>(c[j])] = c[(j + 1) % c.size()];
            i = fin + 1;
        }
        g.push_back(p);
    }
    return g;
}

std::vector<Perm> Grupo(const std::string& nombre, int v)
{
    if (nombre.empty()) return {};
    if (const std::size_t mas = nombre.rfind('+'); mas != std::string::npos && mas > 0) return ConFijos(nombre, v);
    if (nombre[0] == 'G') return PorCiclos(nombre.substr(1), v);
    std::vector<Perm> g;
    auto ciclico = [&](int m, int k, int fijos) {
        if (m * k + fijos != v || m < 2) return;
        Perm p(static_cast<std::size_t>(v));
        for (int i = 0; i < v; ++i) p[static_cast<std::size_t>(i)] = i;
        for (int c = 0; c < k; ++c)
            for (int i = 0; i < m; ++i) p[static_cast<std::size_t>(c * m + i)] = c * m + (i + 1) % m;
        g.push_back(p);
    };
    if (nombre == "Z") {
        ciclico(v, 1, 0);
    } else if (nombre == "Z1") {
        ciclico(v - 1, 1, 1);
    } else if (nombre[0] == 'Z') {
        int m = 0, k = 0;
        if (std::sscanf(nombre.c_str(), "Z%dx%d", &m, &k) == 2) ciclico(m, k, 0);
    } else if (nombre[0] == 'A' || nombre[0] == 'M' || nombre[0] == 'U') {
        int d = 0, k = 1, a = 0;
        if (nombre[0] == 'A')
            std::sscanf(nombre.c_str(), "A%d", &d);
        else if (nombre[0] == 'M')
            std::sscanf(nombre.c_str(), "M%dx%d", &d, &k);
        else
            std::sscanf(nombre.c_str(), "U%dx%d", &a, &k);
        if (k < 1 || v % k != 0) return {};
        const int m = v / k;
        if (nombre[0] == 'A' && !EsPrimo(m)) return {};
        if (nombre[0] == 'U') {
            if (a < 2 || a >= m || std::gcd(a, m) != 1) return {};
        } else {
            if (d < 2) return {};
            a = UnidadDeOrden(m, d);
        }
        if (a == 0) return {};
        ciclico(m, k, 0);
        Perm p(static_cast<std::size_t>(v));
        for (int c = 0; c < k; ++c)
            for (int i = 0; i < m; ++i) p[static_cast<std::size_t>(c * m + i)] = c * m + static_cast<int>(int64_t{a} * i % m);
        g.push_back(p);
    } else if (nombre[0] == 'F') {
        // x -> a x + b over GF(p^2), v = p^2, a of order d: elements x + y w,
        // w^2 = r (a non-square mod p), numbered x + p y.
        int d = 0;
        std::sscanf(nombre.c_str(), "F%d", &d);
        int p = 2;
        while (p * p < v) ++p;
        if (p * p != v || !EsPrimo(p) || p == 2 || d < 1 || (v - 1) % d != 0) return {};
        int r = 2;
        while (Potencia(r, (p - 1) / 2, p) != p - 1) ++r;
        auto por = [&](int u, int w) {
            const int a = u % p, b = u / p, c = w % p, e = w / p;
            return (a * c + r * b * e) % p + p * ((a * e + b * c) % p);
        };
        auto orden = [&](int u) {
            int k = 1;
            for (int x = u; x != 1; x = por(x, u)) ++k;
            return k;
        };
        int a = 0;
        for (int u = 2; u < v && a == 0; ++u)
            if (orden(u) == v - 1) a = u;
        int ad = 1;
        for (int i = 0; i < (v - 1) / d; ++i) ad = por(ad, a);
        Perm t1(static_cast<std::size_t>(v)), tw(static_cast<std::size_t>(v)), m(static_cast<std::size_t>(v));
        for (int x = 0; x < v; ++x) {
            t1[static_cast<std::size_t>(x)] = (x % p + 1) % p + p * (x / p);
            tw[static_cast<std::size_t>(x)] = x % p + p * ((x / p + 1) % p);
            m[static_cast<std::size_t>(x)] = por(ad, x);
        }
        g = {t1, tw};
        if (d > 1) g.push_back(m);
    } else if (nombre == "P" || nombre == "PG") {
        const int q = v - 1;
        if (!EsPrimo(q) || q < 5) return {};
        const int inf = q;
        Perm t(static_cast<std::size_t>(v)), m(static_cast<std::size_t>(v)), s(static_cast<std::size_t>(v));
        const int a = DeOrden(q, q - 1);
        const int a2 = static_cast<int>(int64_t{a} * a % q);
        for (int x = 0; x < q; ++x) {
            t[static_cast<std::size_t>(x)] = (x + 1) % q;
            m[static_cast<std::size_t>(x)] = static_cast<int>(int64_t{a2} * x % q);
            s[static_cast<std::size_t>(x)] = x == 0 ? inf : (q - Potencia(x, q - 2, q)) % q;   // -1/x
        }
        t[static_cast<std::size_t>(inf)] = inf;
        m[static_cast<std::size_t>(inf)] = inf;
        s[static_cast<std::size_t>(inf)] = 0;
        g = {t, m, s};
        if (nombre == "PG") {
            // PGL(2, q): x -> a x with a primitive as well.
            Perm u(static_cast<std::size_t>(v));
            for (int x = 0; x < q; ++x) u[static_cast<std::size_t>(x)] = static_cast<int>(int64_t{a} * x % q);
            u[static_cast<std::size_t>(inf)] = inf;
            g.push_back(u);
        }
    }
    return g;
}

// The groups tried by default on v points, larger ones (fewer orbits) first.
std::vector<std::string> GruposPara(int v)
{
    std::vector<std::string> n;
    if (EsPrimo(v - 1) && v - 1 >= 5) n.push_back("P");
    if (EsPrimo(v))
        for (int d : {10, 8, 6, 5, 4, 3, 2})
            if ((v - 1) % d == 0) n.push_back("A" + std::to_string(d));
    for (int k = 2; k <= 4; ++k)
        if (v % k == 0 && EsPrimo(v / k))
            for (int d : {6, 4, 3, 2})
                if ((v / k - 1) % d == 0) n.push_back("M" + std::to_string(d) + "x" + std::to_string(k));
    n.push_back("Z");
    n.push_back("Z1");
    for (int k = 2; k <= 4; ++k) {
        if (v % k == 0 && v / k >= 3) n.push_back("Z" + std::to_string(v / k) + "x" + std::to_string(k));
        if ((v - 1) % k == 0 && (v - 1) / k >= 3) n.push_back("Z" + std::to_string((v - 1) / k) + "x" + std::to_string(k) + "+1");
    }
    return n;
}

// Orbits of the k-sets under the group: per rank the orbit, per orbit its ranks.
struct Orbitas {
    std::vector<int32_t> deRango;
    std::vector<std::vector<int64_t>> miembros;
};

Orbitas CalcularOrbitas(const Combinatoria& cb, int k, const std::vector<Perm>& g)
{
    const int64_t total = cb.c[static_cast<std::size_t>(cb.v)][static_cast<std::size_t>(k)];
    Orbitas o;
    o.deRango.assign(static_cast<std::size_t>(total), -1);
    int a[5], b[5];
    for (int64_t r = 0; r < total; ++r) {
        if (o.deRango[static_cast<std::size_t>(r)] >= 0) continue;
        const auto id = static_cast<int32_t>(o.miembros.size());
        o.miembros.emplace_back();
        std::vector<int64_t>& m = o.miembros.back();
        m.push_back(r);
        o.deRango[static_cast<std::size_t>(r)] = id;
        for (std::size_t i = 0; i < m.size(); ++i) {
            cb.Desrango(m[i], k, a);
            for (const Perm& p : g) {
                for (int j = 0; j < k; ++j) {
                    int x = p[static_cast<std::size_t>(a[j])], i = j;
                    for (; i > 0 && b[i - 1] > x; --i) b[i] = b[i - 1];
                    b[i] = x;
                }
                const int64_t s = cb.Rango(b, k);
                if (o.deRango[static_cast<std::size_t>(s)] < 0) {
                    o.deRango[static_cast<std::size_t>(s)] = id;
                    m.push_back(s);
                }
            }
        }
    }
    return o;
}

// Calls f(rank) for every t-subset of the block.
template <class F>
void Subconjuntos(const Combinatoria& cb, const Bloque& x, int t, F&& f)
{
    int idx[5] = {0, 1, 2, 3, 4}, a[5];
    while (true) {
        for (int j = 0; j < t; ++j) a[j] = x[static_cast<std::size_t>(idx[j])];
        f(cb.Rango(a, t));
        int i = t - 1;
        while (i >= 0 && idx[i] == 5 - t + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < t; ++j) idx[j] = idx[j - 1] + 1;
    }
}

Bloque DeRango(const Combinatoria& cb, int64_t r)
{
    int a[5];
    cb.Desrango(r, 5, a);
    Bloque b;
    for (int i = 0; i < 5; ++i) b[static_cast<std::size_t>(i)] = static_cast<uint8_t>(a[i]);
    return b;
}

// Every t-subset of 0..v-1 in some block, checked from scratch.
bool Cubre(const Combinatoria& cb, int t, const std::vector<Bloque>& bloques)
{
    std::vector<uint8_t> visto(static_cast<std::size_t>(cb.c[static_cast<std::size_t>(cb.v)][static_cast<std::size_t>(t)]), 0);
    for (const Bloque& b : bloques) {
        for (int i = 0; i < 5; ++i)
            if (b[static_cast<std::size_t>(i)] >= cb.v || (i > 0 && b[static_cast<std::size_t>(i)] <= b[static_cast<std::size_t>(i - 1)])) return false;
        Subconjuntos(cb, b, t, [&](int64_t r) { visto[static_cast<std::size_t>(r)] = 1; });
    }
    return std::find(visto.begin(), visto.end(), 0) == visto.end();
}

// Orbits of 5-sets covering every orbit of t-sets: greedy, then CBC from it.
std::vector<Bloque> PorOrbitas(const Combinatoria& cb, int t, const std::vector<Perm>& g, double segundos, bool& optimo)
{
    const Orbitas o5 = CalcularOrbitas(cb, 5, g);
    const Orbitas ot = CalcularOrbitas(cb, t, g);
    const auto columnas = static_cast<int>(o5.miembros.size());
    const auto filas = static_cast<int>(ot.miembros.size());
    std::vector<std::vector<int>> cubre(static_cast<std::size_t>(columnas));
    for (int j = 0; j < columnas; ++j) {
        std::set<int> s;
        Subconjuntos(cb, DeRango(cb, o5.miembros[static_cast<std::size_t>(j)][0]), t,
                     [&](int64_t r) { s.insert(ot.deRango[static_cast<std::size_t>(r)]); });
        cubre[static_cast<std::size_t>(j)].assign(s.begin(), s.end());
    }
    // Greedy: most new t-orbits per block.
    std::vector<uint8_t> hecha(static_cast<std::size_t>(filas), 0);
    std::vector<double> inicio(static_cast<std::size_t>(columnas), 0.0);
    for (int quedan = filas; quedan > 0;) {
        int mejor = -1;
        double razon = 0;
        for (int j = 0; j < columnas; ++j) {
            int nuevas = 0;
            for (int f : cubre[static_cast<std::size_t>(j)]) nuevas += hecha[static_cast<std::size_t>(f)] == 0;
            const double x = static_cast<double>(nuevas) / static_cast<double>(o5.miembros[static_cast<std::size_t>(j)].size());
            if (x > razon) {
                razon = x;
                mejor = j;
            }
        }
        inicio[static_cast<std::size_t>(mejor)] = 1.0;
        for (int f : cubre[static_cast<std::size_t>(mejor)]) quedan -= hecha[static_cast<std::size_t>(f)] == 0, hecha[static_cast<std::size_t>(f)] = 1;
    }
    std::vector<int> comienzo;
    std::vector<int> indice;
    std::vector<double> valor, inf(static_cast<std::size_t>(columnas), 0.0), sup(static_cast<std::size_t>(columnas), 1.0), coste;
    for (int j = 0; j < columnas; ++j) {
        comienzo.push_back(static_cast<int>(indice.size()));
        for (int f : cubre[static_cast<std::size_t>(j)]) {
            indice.push_back(f);
            valor.push_back(1.0);
        }
        coste.push_back(static_cast<double>(o5.miembros[static_cast<std::size_t>(j)].size()));
    }
    comienzo.push_back(static_cast<int>(indice.size()));
    std::vector<double> filaInf(static_cast<std::size_t>(filas), 1.0), filaSup(static_cast<std::size_t>(filas), 1e30);
    Cbc_Model* modelo = Cbc_newModel();
    Cbc_loadProblem(modelo, columnas, filas, comienzo.data(), indice.data(), valor.data(), inf.data(), sup.data(), coste.data(),
                    filaInf.data(), filaSup.data());
    for (int j = 0; j < columnas; ++j) Cbc_setInteger(modelo, j);
    std::vector<int> todas(static_cast<std::size_t>(columnas));
    for (int j = 0; j < columnas; ++j) todas[static_cast<std::size_t>(j)] = j;
    Cbc_setMIPStartI(modelo, columnas, todas.data(), inicio.data());
    Cbc_setMaximumSeconds(modelo, segundos);
    Cbc_setLogLevel(modelo, 0);
    Cbc_solve(modelo);
    std::vector<double> x = inicio;
    if (Cbc_numberSavedSolutions(modelo) > 0) {
        const double* s = Cbc_getColSolution(modelo);
        x.assign(s, s + columnas);
    }
    optimo = Cbc_isProvenOptimal(modelo) != 0;
    Cbc_deleteModel(modelo);
    std::vector<Bloque> bloques;
    for (int j = 0; j < columnas; ++j)
        if (x[static_cast<std::size_t>(j)] > 0.5)
            for (int64_t r : o5.miembros[static_cast<std::size_t>(j)]) bloques.push_back(DeRango(cb, r));
    if (!Cubre(cb, t, bloques)) {
        // The solver's answer is unusable: the greedy one is valid by construction.
        bloques.clear();
        for (int j = 0; j < columnas; ++j)
            if (inicio[static_cast<std::size_t>(j)] > 0.5)
                for (int64_t r : o5.miembros[static_cast<std::size_t>(j)]) bloques.push_back(DeRango(cb, r));
    }
    return bloques;
}

// Weighted local search on blocks: whenever everything is covered, the
// cheapest block goes; otherwise an uncovered t-set brings in the 5-set
// around it of largest weighted gain, the block of smallest loss goes, and
// the uncovered t-sets weigh more. The smallest cover found.
std::vector<Bloque> BusquedaLocal(const Combinatoria& cb, int t, std::vector<Bloque> bloques, double segundos, uint64_t semilla)
{
    const int v = cb.v;
    const int64_t cota = Schonheim(v, 5, t);
    const auto T = static_cast<std::size_t>(cb.c[static_cast<std::size_t>(v)][static_cast<std::size_t>(t)]);
    std::vector<int32_t> cuenta(T, 0);
    std::vector<int64_t> peso(T, 1);
    std::vector<int64_t> libres;   // uncovered t-sets
    std::vector<int64_t> enLibres(T, -1);
    auto poner = [&](const Bloque& b, int d) {
        Subconjuntos(cb, b, t, [&](int64_t r) {
            auto& c = cuenta[static_cast<std::size_t>(r)];
            c += d;
            if (d > 0 && c == 1) {
                const int64_t i = enLibres[static_cast<std::size_t>(r)];
                enLibres[static_cast<std::size_t>(libres.back())] = i;
                libres[static_cast<std::size_t>(i)] = libres.back();
                libres.pop_back();
                enLibres[static_cast<std::size_t>(r)] = -1;
            } else if (d < 0 && c == 0) {
                enLibres[static_cast<std::size_t>(r)] = static_cast<int64_t>(libres.size());
                libres.push_back(r);
            }
        });
    };
    for (std::size_t r = 0; r < T; ++r) {
        enLibres[r] = static_cast<int64_t>(libres.size());
        libres.push_back(static_cast<int64_t>(r));
    }
    for (const Bloque& b : bloques) poner(b, 1);
    auto perdida = [&](const Bloque& b) {
        int64_t p = 0;
        Subconjuntos(cb, b, t, [&](int64_t r) {
            if (cuenta[static_cast<std::size_t>(r)] == 1) p += peso[static_cast<std::size_t>(r)];
        });
        return p;
    };
    auto quitarMenor = [&](std::size_t proteger) {
        std::size_t menor = proteger == 0 ? 1 : 0;
        int64_t pm = perdida(bloques[menor]);
        for (std::size_t i = 0; i < bloques.size(); ++i) {
            if (i == proteger) continue;
            const int64_t p = perdida(bloques[i]);
            if (p < pm) pm = p, menor = i;
        }
        poner(bloques[menor], -1);
        bloques[menor] = bloques.back();
        bloques.pop_back();
    };
    std::vector<Bloque> mejor = bloques;
    std::mt19937_64 g(semilla);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::duration<double>(segundos);
    int a[5];
    for (int64_t paso = 0;; ++paso) {
        if (libres.empty()) {
            if (bloques.size() < mejor.size()) mejor = bloques;
            if (static_cast<int64_t>(bloques.size()) <= cota) break;
            quitarMenor(bloques.size());
            continue;
        }
        if ((paso & 255) == 0 && std::chrono::steady_clock::now() > fin) break;
        const int64_t u = libres[g() % libres.size()];
        cb.Desrango(u, t, a);
        std::vector<int> fuera;
        for (int x = 0; x < v; ++x)
            if (std::find(a, a + t, x) == a + t) fuera.push_back(x);
        // Every way to complete u to five points.
        Bloque elegido{};
        int64_t mejorGana = -1;
        uint64_t empates = 0;
        int idx[3] = {0, 1, 2};
        const int resto = 5 - t;
        const int nf = static_cast<int>(fuera.size());
        while (true) {
            int x[5];
            for (int j = 0; j < t; ++j) x[j] = a[j];
            for (int j = 0; j < resto; ++j) x[t + j] = fuera[static_cast<std::size_t>(idx[j])];
            std::sort(x, x + 5);
            Bloque b;
            for (int j = 0; j < 5; ++j) b[static_cast<std::size_t>(j)] = static_cast<uint8_t>(x[j]);
            int64_t gana = 0;
            Subconjuntos(cb, b, t, [&](int64_t r) {
                if (cuenta[static_cast<std::size_t>(r)] == 0) gana += peso[static_cast<std::size_t>(r)];
            });
            if (gana > mejorGana) {
                mejorGana = gana;
                elegido = b;
                empates = 1;
            } else if (gana == mejorGana && g() % ++empates == 0) {
                elegido = b;
            }
            int i = resto - 1;
            while (i >= 0 && idx[i] == nf - resto + i) --i;
            if (i < 0) break;
            ++idx[i];
            for (int j = i + 1; j < resto; ++j) idx[j] = idx[j - 1] + 1;
        }
        bloques.push_back(elegido);
        poner(elegido, 1);
        quitarMenor(bloques.size() - 1);
        for (int64_t r : libres) ++peso[static_cast<std::size_t>(r)];
    }
    return mejor;
}

std::string Fichero(const std::string& dir, int v, int t)
{
    return dir + "/t" + std::to_string(t) + "_v" + std::to_string(v) + ".txt";
}

std::vector<Bloque> Leer(const std::string& ruta, int v)
{
    std::ifstream f(ruta);
    std::vector<Bloque> b;
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream s(linea);
        Bloque x;
        int y[5];
        if (!(s >> y[0] >> y[1] >> y[2] >> y[3] >> y[4])) return {};
        for (int i = 0; i < 5; ++i) {
            if (y[i] < 0 || y[i] >= v) return {};
            x[static_cast<std::size_t>(i)] = static_cast<uint8_t>(y[i]);
        }
        b.push_back(x);
    }
    return b;
}

bool Guardar(const std::string& dir, int v, int t, const std::vector<Bloque>& b, const std::string& origen)
{
    const std::string ruta = Fichero(dir, v, t), tmp = ruta + ".tmp";
    {
        std::ofstream f(tmp);
        f << "# v=" << v << " t=" << t << " size=" << b.size() << " from " << origen << "\n";
        for (const Bloque& x : b) f << int(x[0]) << ' ' << int(x[1]) << ' ' << int(x[2]) << ' ' << int(x[3]) << ' ' << int(x[4]) << '\n';
        if (!f.flush()) return false;
    }
    return std::rename(tmp.c_str(), ruta.c_str()) == 0;
}

int Buscar(int v, int t, const std::string& dir, double segundos, double local, std::vector<std::string> grupos)
{
    const Combinatoria cb(v);
    if (grupos.empty()) grupos = GruposPara(v);
    std::set<std::string> hechos;
    {
        std::ifstream f(dir + "/hechos.txt");
        std::string l;
        while (std::getline(f, l)) hechos.insert(l);
    }
    std::vector<Bloque> mejor = Leer(Fichero(dir, v, t), v);
    if (!mejor.empty() && !Cubre(cb, t, mejor)) mejor.clear();
    auto apuntar = [&](const std::string& clave) {
        std::ofstream f(dir + "/hechos.txt", std::ios::app);
        f << clave << '\n';
    };
    auto ofrecer = [&](const std::vector<Bloque>& b, const std::string& origen) {
        if (!Cubre(cb, t, b)) {
            std::fprintf(stderr, "buscar_disenos: %s gave an invalid cover, dropped\n", origen.c_str());
            return;
        }
        std::printf("v=%d t=%d %s: %zu%s\n", v, t, origen.c_str(), b.size(), mejor.empty() || b.size() < mejor.size() ? " (best)" : "");
        std::fflush(stdout);
        if (mejor.empty() || b.size() < mejor.size()) {
            mejor = b;
            if (!Guardar(dir, v, t, mejor, origen)) std::fprintf(stderr, "buscar_disenos: cannot write %s\n", Fichero(dir, v, t).c_str());
        }
    };
    const auto cota = static_cast<std::size_t>(Schonheim(v, 5, t));
    for (const std::string& nombre : grupos) {
        if (!mejor.empty() && mejor.size() <= cota) break;   // nothing smaller exists
        const std::string clave = std::to_string(v) + " " + std::to_string(t) + " " + nombre + " " + std::to_string(static_cast<int>(segundos)) +
                                  "," + std::to_string(static_cast<int>(local));
        if (hechos.count(clave)) continue;
        if (nombre == "TSIM") {
            Disenos d(t, false, {}, false);
            const MatrizBytes& m = d.Cobertura(v);
            std::vector<Bloque> b(m.Filas());
            for (std::size_t r = 0; r < m.Filas(); ++r)
                for (int i = 0; i < 5; ++i) b[r][static_cast<std::size_t>(i)] = m(r, i);
            ofrecer(b, "T-if-M search");
            apuntar(clave);
            continue;
        }
        const std::vector<Perm> g = Grupo(nombre, v);
        if (g.empty()) {
            std::fprintf(stderr, "buscar_disenos: group %s does not act on %d points\n", nombre.c_str(), v);
            continue;
        }
        bool optimo = false;
        std::vector<Bloque> b = PorOrbitas(cb, t, g, segundos, optimo);
        ofrecer(b, nombre + (optimo ? " (optimal over orbits)" : ""));
        if (local > 0) ofrecer(BusquedaLocal(cb, t, b, local, std::hash<std::string>{}(clave)), nombre + " + local search");
        apuntar(clave);
    }
    if (!mejor.empty() && mejor.size() > cota) {
        const std::string clave = std::to_string(v) + " " + std::to_string(t) + " local " + std::to_string(mejor.size()) + " " +
                                  std::to_string(static_cast<int>(segundos));
        if (!hechos.count(clave) && local > 0) {
            ofrecer(BusquedaLocal(cb, t, mejor, local, std::hash<std::string>{}(clave)), "local search on the best");
            apuntar(clave);
        }
    }
    return mejor.empty() ? 1 : 0;
}

int Tabla(const std::string& dir)
{
    for (int t = 2; t <= 4; ++t)
        for (int v = 5; v <= 50; ++v) {
            std::vector<Bloque> b = Leer(Fichero(dir, v, t), v);
            if (b.empty()) continue;
            std::sort(b.begin(), b.end());
            if (!Cubre(Combinatoria(v), t, b)) {
                std::fprintf(stderr, "buscar_disenos: %s is not a cover, left out\n", Fichero(dir, v, t).c_str());
                continue;
            }
            std::string l = std::to_string(t) + " " + std::to_string(v) + " " + std::to_string(b.size()) + ":";
            for (const Bloque& x : b)
                for (uint8_t y : x) l += kCifras[y];
            if (std::printf("%s\n", l.c_str()) < 0) return 1;
        }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int Desempaquetar(const std::string& tabla, const std::string& dir)
{
    std::ifstream f(tabla);
    if (!f) {
        std::fprintf(stderr, "buscar_disenos: cannot read %s\n", tabla.c_str());
        return 1;
    }
    std::string linea;
    int escritos = 0;
    while (std::getline(f, linea)) {
        int t = 0, v = 0, n = 0, leidos = 0;
        if (std::sscanf(linea.c_str(), "%d %d %d:%n", &t, &v, &n, &leidos) != 3 || t < 2 || t > 4 || v < 6 || v > 50 ||
            linea.size() != static_cast<std::size_t>(leidos) + 5 * static_cast<std::size_t>(n)) {
            std::fprintf(stderr, "buscar_disenos: line not understood in %s\n", tabla.c_str());
            return 1;
        }
        std::vector<Bloque> b(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < b.size() * 5; ++i) {
            const char* c = std::strchr(kCifras, linea[static_cast<std::size_t>(leidos) + i]);
            if (c == nullptr || *c == 0 || c - kCifras >= v) {
                std::fprintf(stderr, "buscar_disenos: point out of range in %s\n", tabla.c_str());
                return 1;
            }
            b[i / 5][i % 5] = static_cast<uint8_t>(c - kCifras);
        }
        if (!Cubre(Combinatoria(v), t, b)) {
            std::fprintf(stderr, "buscar_disenos: t=%d v=%d of %s is not a cover, left out\n", t, v, tabla.c_str());
            continue;
        }
        const std::vector<Bloque> hay = Leer(Fichero(dir, v, t), v);
        if (!hay.empty() && hay.size() <= b.size()) continue;
        if (!Guardar(dir, v, t, b, "table " + tabla)) {
            std::fprintf(stderr, "buscar_disenos: cannot write %s\n", Fichero(dir, v, t).c_str());
            return 1;
        }
        ++escritos;
    }
    std::printf("%d designs written into %s\n", escritos, dir.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "tabla") return Tabla(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "desempaquetar") return Desempaquetar(argv[2], argv[3]);
    if (argc >= 5 && std::string(argv[1]) == "buscar") {
        const int v = std::atoi(argv[2]), t = std::atoi(argv[3]);
        double segundos = 60.0, local = -1;
        if (argc >= 6 && std::sscanf(argv[5], "%lf,%lf", &segundos, &local) < 1) segundos = -1;
        if (local < 0) local = segundos;
        if (v < 6 || v > 50 || t < 2 || t > 4 || segundos <= 0) {
            std::fprintf(stderr, "buscar_disenos: V is 6..50, T 2..4, SEGUNDOS > 0\n");
            return 2;
        }
        std::vector<std::string> grupos(argv + std::min(argc, 6), argv + argc);
        return Buscar(v, t, argv[4], segundos, local, grupos);
    }
    std::fprintf(stderr, "usage: buscar_disenos buscar V T DIR [SEGUNDOS[,LOCAL] [GRUPO...]] | tabla DIR | desempaquetar TABLA DIR\n");
    return 2;
}
