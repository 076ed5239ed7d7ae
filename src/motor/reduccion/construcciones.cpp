#include "motor/reduccion/construcciones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "motor/GeneradorRapido.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/profundo.h"
#include "motor/reduccion/vecindario.h"

namespace {

constexpr std::size_t kTamanoRangos = static_cast<std::size_t>(kTotalCombinaciones) + 1;
constexpr int64_t kInfinito = std::numeric_limits<int64_t>::max();
// Parity splits with a part to search built at most (in order of their lower bounds).
constexpr int kDivisionesParidad = 3;
// Parts of fewer numbers are searched in a moment when not stored.
constexpr int kPartePronta = 10;
// The parity columns of X from kRecocidoDesde numbers on are annealed:
// steps per bit of the matrix, the starting temperature (in triples), how
// often it cools, the largest rise it may take. Smaller X climb (steps per
// bit), counting the triples searched for classes this close to half of X:
// the deep search goes further from the covers they make.
constexpr int kRecocidoDesde = 20;
constexpr int64_t kPasosSubida = 200;
constexpr int kCercaDeLaMitad = 6;
constexpr int64_t kPasosParidad = 2000;
constexpr double kTemperaturaParidad = 1.0;
constexpr int64_t kEscalonesParidad = 1000;
constexpr int kMaximoCambioParidad = 24;
// A repair weighs at most so many conditioned bets within reach of a bet left out.
constexpr std::size_t kCandidatasReparacion = 48;

// Columns at one distance from each other, near half of X: the rows of a
// symmetric design (v, k, l) are 2 (k - l) apart; those of the (25, 9, 3)
// design below (found by a search of ours) 12 apart, where no pair of
// columns of 25 bits can do better: 136 bets fewer than the annealing at
// 50 numbers. (The projective plane of order 3 would do the same for 13
// bits, but the deep search goes less far from the covers it makes than
// from the climb's, same size: 20 numbers end 5 s at 422 instead of 414.)
constexpr uint64_t kColumnas25[] = {
    0x1a04526, 0x0053721, 0x0d44348, 0x106098d, 0x0ee2480, 0x112a550, 0x081869c, 0x160a20b, 0x01e8226,
    0x14500f2, 0x0790115, 0x09030c7, 0x050cca1, 0x0086b92, 0x02891e8, 0x0a20a71, 0x042703c, 0x0341c1a,
    0x025e844, 0x1335280, 0x00b444b, 0x1481e44, 0x18cd011, 0x0c39902, 0x1992828,
};

std::vector<uint64_t> ColumnasEquidistantes(int p)
{
    if (p == 25) return {std::begin(kColumnas25), std::end(kColumnas25)};
    return {};
}

// Appends the bets of a design (positions 0..s-1) shifted to start at index `desde` (1-based).
void AnadirDesplazadas(MatrizBytes& salida, const MatrizBytes& diseno, int desde)
{
    uint8_t f[5];
    for (std::size_t r = 0; r < diseno.Filas(); ++r) {
        for (int i = 0; i < 5; ++i) f[i] = static_cast<uint8_t>(diseno(r, i) + desde);
        salida.AnadirFila(f);
    }
}

// Rows in ascending order, repeats dropped.
void OrdenarSinRepetir(MatrizBytes& m)
{
    std::vector<std::array<uint8_t, 5>> filas(m.Filas());
    for (std::size_t r = 0; r < m.Filas(); ++r) std::copy_n(m.Fila(r), 5, filas[r].begin());
    std::sort(filas.begin(), filas.end());
    filas.erase(std::unique(filas.begin(), filas.end()), filas.end());
    m = MatrizBytes(5);
    for (const auto& f : filas) m.AnadirFila(f.data());
}

// Triples needed for the pairs of v points: searched, or at least (the bound).
int64_t TernasDe(int v, bool buscar)
{
    if (v < 2) return 0;
    if (v == 2) return 1;   // the pair and any third number of X
    return buscar ? static_cast<int64_t>(TernasParaPares(v).size()) : CotaSchonheim(v, 3, 2);
}

}  // namespace

MatrizBytes CoberturaPorPartes(const std::vector<int>& tamanos, Disenos& disenos)
{
    MatrizBytes salida(5);
    int desde = 1;
    for (int s : tamanos) {
        const MatrizBytes& d = disenos.Cobertura(s);
        if (d.Vacia()) return MatrizBytes(5);
        AnadirDesplazadas(salida, d, desde);
        desde += s;
    }
    return salida;
}

std::vector<int> MejoresPartes(int n, int t, Disenos& disenos, const AvisoCobertura& mejora)
{
    if (n < 10) return {};
    if (t == 3) {
        // Two parts p <= q, outwards from the halves while the bounds can still
        // win. A smaller cover is handed over before a part must be searched
        // (parts at hand take no time: only the smallest of them is shown).
        int64_t mejor = kInfinito;
        std::vector<int> partes;
        bool pendiente = false;
        auto avisar = [&] {
            if (pendiente && mejora) mejora(CoberturaPorPartes(partes, disenos));
            pendiente = false;
        };
        for (int p = n / 2; p >= 5; --p) {
            const int q = n - p;
            if (CotaSchonheim(p, 5, 3) + CotaSchonheim(q, 5, 3) >= mejor) break;
            if (!disenos.ALaMano(p) || !disenos.ALaMano(q)) avisar();
            const int64_t total = disenos.Tamano(p) + disenos.Tamano(q);
            if (disenos.Detenido()) return {};
            if (total < mejor) {
                mejor = total;
                partes = {p, q};
                pendiente = true;
            }
        }
        avisar();
        return partes;
    }
    // t = 2: two to four parts; the cover of every size up to a little over
    // half of the numbers (larger parts only make larger covers), then the
    // best sums.
    const int maxPartes = std::min(4, n / 5);
    std::vector<int64_t> tamano(static_cast<std::size_t>(n + 1), kInfinito);
    for (int s = 5; s <= std::min(n - 5, (n + 1) / 2 + 2); ++s) {
        tamano[static_cast<std::size_t>(s)] = disenos.Tamano(s);
        if (disenos.Detenido()) return {};
    }
    // mejor[g][m]: the smallest sum over g parts of m numbers in all, and the last part's size.
    std::vector<std::vector<std::pair<int64_t, int>>> mejor(
        static_cast<std::size_t>(maxPartes + 1), std::vector<std::pair<int64_t, int>>(static_cast<std::size_t>(n + 1), {kInfinito, 0}));
    for (int s = 5; s <= n; ++s) mejor[1][static_cast<std::size_t>(s)] = {tamano[static_cast<std::size_t>(s)], s};
    for (int g = 2; g <= maxPartes; ++g)
        for (int m = 5 * g; m <= n; ++m)
            for (int s = 5; s <= m - 5 * (g - 1); ++s) {
                const int64_t antes = mejor[static_cast<std::size_t>(g - 1)][static_cast<std::size_t>(m - s)].first;
                if (antes == kInfinito || tamano[static_cast<std::size_t>(s)] == kInfinito) continue;
                const int64_t total = antes + tamano[static_cast<std::size_t>(s)];
                if (total < mejor[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)].first)
                    mejor[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)] = {total, s};
            }
    int mejorG = 0;
    for (int g = 2; g <= maxPartes; ++g)
        if (mejor[static_cast<std::size_t>(g)][static_cast<std::size_t>(n)].first != kInfinito &&
            (mejorG == 0 || mejor[static_cast<std::size_t>(g)][static_cast<std::size_t>(n)].first <
                                mejor[static_cast<std::size_t>(mejorG)][static_cast<std::size_t>(n)].first))
            mejorG = g;
    if (mejorG == 0) return {};
    std::vector<int> partes;
    for (int g = mejorG, m = n; g >= 1; --g) {
        const int s = mejor[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)].second;
        partes.push_back(s);
        m -= s;
    }
    std::sort(partes.begin(), partes.end());
    return partes;
}

std::vector<uint64_t> MatrizParidad(int p, int q, uint64_t semilla)
{
    // Triples for a column pair at distance d: classes of d and p - d numbers.
    // The annealing counts them by their bounds (the sizes the triple search
    // finds are uneven from one class size to the next, which traps it); the
    // climb of small X by the triples it will use near half of X.
    const bool recocido = p >= kRecocidoDesde;
    std::vector<int64_t> coste(static_cast<std::size_t>(p + 1));
    for (int d = 0; d <= p; ++d) {
        const bool cerca = !recocido && std::abs(2 * d - p) <= 2 * kCercaDeLaMitad;
        coste[static_cast<std::size_t>(d)] = TernasDe(d, cerca) + TernasDe(p - d, cerca);
    }
    const int64_t minimo = *std::min_element(coste.begin(), coste.end());
    if (std::vector<uint64_t> fijas = ColumnasEquidistantes(p); static_cast<int>(fijas.size()) >= q) {
        fijas.resize(static_cast<std::size_t>(q));
        if (coste[static_cast<std::size_t>(__builtin_popcountll(fijas[0] ^ fijas[1]))] == minimo) return fijas;
    }
    GeneradorRapido g(semilla);
    const uint64_t mascara = p >= 64 ? ~uint64_t{0} : (uint64_t{1} << p) - 1;
    std::vector<uint64_t> columnas(static_cast<std::size_t>(q));
    for (auto& c : columnas) c = g.Siguiente() & mascara;
    const auto Q = static_cast<std::size_t>(q);
    std::vector<int> distancia(Q * Q, 0);
    int64_t total = 0;
    for (std::size_t a = 0; a < Q; ++a)
        for (std::size_t b = a + 1; b < Q; ++b) {
            const int d = __builtin_popcountll(columnas[a] ^ columnas[b]);
            distancia[a * Q + b] = distancia[b * Q + a] = d;
            total += coste[static_cast<std::size_t>(d)];
        }
    std::vector<uint64_t> mejor = columnas;
    int64_t mejorTotal = total;
    // Annealing: an uphill move of c triples is taken with probability
    // exp(-c / T), T falling from kTemperaturaParidad to 0 in steps.
    const int64_t pasos = (recocido ? kPasosParidad : kPasosSubida) * static_cast<int64_t>(p) * q;
    const int64_t porEscalon = std::max<int64_t>(1, pasos / kEscalonesParidad);
    std::array<uint32_t, kMaximoCambioParidad + 1> umbral{};   // out of 2^32 for a rise of c
    for (int64_t paso = 0; paso < pasos; ++paso) {
        if (recocido && paso % porEscalon == 0) {
            const double temperatura = kTemperaturaParidad * (1.0 - static_cast<double>(paso) / static_cast<double>(pasos));
            for (int c = 1; c <= kMaximoCambioParidad; ++c)
                umbral[static_cast<std::size_t>(c)] = static_cast<uint32_t>(std::exp(-c / temperatura) * 4294967295.0);
        }
        const int x = static_cast<int>(g.Menor(static_cast<uint64_t>(p)));
        const auto y = static_cast<std::size_t>(g.Menor(Q));
        const uint64_t bit = (columnas[y] >> x) & 1u;
        int64_t cambio = 0;
        for (std::size_t o = 0; o < Q; ++o) {
            if (o == y) continue;
            const int d = distancia[y * Q + o];
            const int nueva = ((columnas[o] >> x) & 1u) == bit ? d + 1 : d - 1;
            cambio += coste[static_cast<std::size_t>(nueva)] - coste[static_cast<std::size_t>(d)];
        }
        if (recocido) {
            if (cambio > 0 && (cambio > kMaximoCambioParidad || static_cast<uint32_t>(g.Siguiente()) >= umbral[static_cast<std::size_t>(cambio)]))
                continue;
        } else if (cambio > 0 && g.Menor(1000) != 0) {
            continue;   // downhill and level moves; now and then an uphill one to leave a plateau
        }
        columnas[y] ^= uint64_t{1} << x;
        for (std::size_t o = 0; o < Q; ++o) {
            if (o == y) continue;
            const int d = ((columnas[o] >> x) & 1u) == bit ? distancia[y * Q + o] + 1 : distancia[y * Q + o] - 1;
            distancia[y * Q + o] = distancia[o * Q + y] = d;
        }
        total += cambio;
        if (total < mejorTotal) {
            mejorTotal = total;
            mejor = columnas;
        }
    }
    return mejor;
}

MatrizBytes CoberturaPorParidad(int n, int p, const std::vector<uint64_t>& columnas, Disenos& disenos)
{
    const int q = n - p;
    MatrizBytes salida(5);
    const MatrizBytes& dx = disenos.Cobertura(p);
    if (dx.Vacia()) return MatrizBytes(5);
    AnadirDesplazadas(salida, dx, 1);
    const MatrizBytes& dy = disenos.Cobertura(q);
    if (dy.Vacia()) return MatrizBytes(5);
    AnadirDesplazadas(salida, dy, p + 1);
    std::vector<uint8_t> clases[2];
    uint8_t f[5];
    for (int y1 = 0; y1 < q; ++y1)
        for (int y2 = y1 + 1; y2 < q; ++y2) {
            const uint64_t diferencia = columnas[static_cast<std::size_t>(y1)] ^ columnas[static_cast<std::size_t>(y2)];
            clases[0].clear();
            clases[1].clear();
            for (int x = 0; x < p; ++x) clases[(diferencia >> x) & 1u].push_back(static_cast<uint8_t>(x + 1));
            f[3] = static_cast<uint8_t>(p + 1 + y1);
            f[4] = static_cast<uint8_t>(p + 1 + y2);
            for (const auto& k : clases) {
                if (k.size() == 2) {
                    // The pair and the first number of X outside it.
                    uint8_t tercero = 1;
                    while (tercero == k[0] || tercero == k[1]) ++tercero;
                    uint8_t t[3] = {k[0], k[1], tercero};
                    std::sort(t, t + 3);
                    std::copy_n(t, 3, f);
                    salida.AnadirFila(f);
                } else if (k.size() >= 3) {
                    for (const Terna& t : TernasParaPares(static_cast<int>(k.size()))) {
                        for (int i = 0; i < 3; ++i) f[i] = k[t[static_cast<std::size_t>(i)]];
                        salida.AnadirFila(f);
                    }
                }
            }
        }
    OrdenarSinRepetir(salida);
    return salida;
}

int MejorParidad(int n, Disenos& disenos, MatrizBytes& mejor, const AvisoCobertura& mejora)
{
    if (n < 10) return 0;
    // Lower bound of each split: the bounds of the two 4-subset covers and of
    // the best classes for every pair of Y. The classes can only be near even
    // for all pairs when Y has few columns for the bits of X (q columns of p
    // bits at distances near p / 2 need q <= p + 1 or so): Y is the smaller side.
    // Splits whose parts are at hand (or small, searched in a moment) come
    // first: the sizes of large parts still to be searched are only bounds,
    // far below what a search finds.
    auto pronto = [&](int s) { return disenos.ALaMano(s) || s < kPartePronta; };
    // A part at hand counts with its size, one still to be searched with its bound.
    auto parte = [&](int s) { return disenos.ALaMano(s) ? disenos.Tamano(s) : CotaSchonheim(s, 5, 4); };
    bool hayPronta = false;
    for (int p = (n + 1) / 2; p <= n - 5; ++p) hayPronta = hayPronta || (pronto(p) && pronto(n - p));
    std::vector<std::pair<int64_t, int>> cotas;
    for (int p = (n + 1) / 2; p <= n - 5; ++p) {
        const int q = n - p;
        if (hayPronta && !(pronto(p) && pronto(q))) continue;
        int64_t minimo = kInfinito;
        for (int d = 0; d <= p; ++d) minimo = std::min(minimo, TernasDe(d, false) + TernasDe(p - d, false));
        cotas.emplace_back(parte(p) + parte(q) + static_cast<int64_t>(q) * (q - 1) / 2 * minimo, p);
    }
    std::sort(cotas.begin(), cotas.end());
    int mejorP = 0;
    int hechas = 0;
    bool pendiente = false;
    auto avisar = [&] {
        if (pendiente && mejora) mejora(mejor);
        pendiente = false;
    };
    for (const auto& [cota, p] : cotas) {
        // Every split of parts at hand is built (each in a moment); of the
        // others only the first few.
        if ((!hayPronta && hechas >= kDivisionesParidad) || (mejorP != 0 && cota >= static_cast<int64_t>(mejor.Filas()))) break;
        // A smaller cover is handed over before a part must be searched.
        if (!disenos.ALaMano(p) || !disenos.ALaMano(n - p)) avisar();
        const std::vector<uint64_t> a = MatrizParidad(p, n - p, 0x5eed0000u + static_cast<uint64_t>(p * 64 + n));
        MatrizBytes cobertura = CoberturaPorParidad(n, p, a, disenos);
        if (disenos.Detenido()) return 0;
        ++hechas;
        if (!cobertura.Vacia() && (mejorP == 0 || cobertura.Filas() < mejor.Filas())) {
            mejor = std::move(cobertura);
            mejorP = p;
            pendiente = true;
        }
    }
    avisar();
    return mejorP;
}

std::vector<int32_t> ColumnasReparadas(const EstadoTrabajo& e, int tipo, const MatrizBytes& apuestas)
{
    const int n = e.NumNumerosMarcados;
    const int32_t m = e.NumApuestasMatriz;
    const int cambios = tipo == 3 ? 3 : tipo;
    std::vector<int32_t> columnaDeRango(kTamanoRangos, -1);
    for (int32_t b = 0; b < m; ++b) columnaDeRango[static_cast<std::size_t>(e.RangosCondicionadas[static_cast<std::size_t>(b)])] = b;
    std::vector<uint8_t> usada(static_cast<std::size_t>(m), 0);
    std::vector<int32_t> columnas;
    bool faltan = false;
    for (std::size_t r = 0; r < apuestas.Filas(); ++r) {
        const int32_t c = columnaDeRango[static_cast<std::size_t>(IndiceApuesta(apuestas.Fila(r)))];
        if (c < 0) {
            faltan = true;
            continue;
        }
        if (usada[static_cast<std::size_t>(c)] != 0) continue;
        usada[static_cast<std::size_t>(c)] = 1;
        columnas.push_back(c);
    }
    if (!faltan) return columnas;

    // What the kept bets reach; then, for each conditioned bet left out, the
    // conditioned bet within its reach that reaches most of those left out
    // (among a few drawn when there are many).
    std::vector<uint8_t> alcanzada(kTamanoRangos, 0);
    auto marcar = [&](int32_t c) {
        vecindario::Recorrer(e.MatrizApuestas.Fila(static_cast<std::size_t>(c)), n, cambios,
                             [&](int32_t r, int) { alcanzada[static_cast<std::size_t>(r)] = 1; });
    };
    for (int32_t c : columnas) marcar(c);
    GeneradorRapido g(0x4e9a4u);
    std::vector<int32_t> cerca;
    for (int32_t b = 0; b < m; ++b) {
        if (alcanzada[static_cast<std::size_t>(e.RangosCondicionadas[static_cast<std::size_t>(b)])] != 0) continue;
        cerca.clear();
        vecindario::Recorrer(e.MatrizApuestas.Fila(static_cast<std::size_t>(b)), n, cambios, [&](int32_t r, int) {
            const int32_t z = columnaDeRango[static_cast<std::size_t>(r)];
            if (z >= 0) cerca.push_back(z);
        });
        for (std::size_t i = 0; i < cerca.size() && i < kCandidatasReparacion; ++i)
            std::swap(cerca[i], cerca[i + g.Menor(cerca.size() - i)]);
        cerca.resize(std::min(cerca.size(), kCandidatasReparacion));
        int32_t elegida = b;
        int64_t mejor = -1;
        for (int32_t z : cerca) {
            int64_t gana = 0;
            vecindario::Recorrer(e.MatrizApuestas.Fila(static_cast<std::size_t>(z)), n, cambios, [&](int32_t w, int) {
                gana += columnaDeRango[static_cast<std::size_t>(w)] >= 0 && alcanzada[static_cast<std::size_t>(w)] == 0;
            });
            if (gana > mejor) {
                mejor = gana;
                elegida = z;
            }
        }
        columnas.push_back(elegida);
        marcar(elegida);
    }
    return columnas;
}

std::vector<int32_t> CoberturaConstruida(Proceso& proceso, const std::function<void(const std::vector<int32_t>&)>& mejora)
{
    const int tipo = proceso.opciones.tipo;
    const int n = proceso.estado.NumNumerosMarcados;
    if (n < 10) return {};
    const int t = tipo == 1 ? 4 : tipo == 2 ? 3 : 2;
    Disenos disenos(t, proceso.opciones.aleatorio, [&](const Progreso& p) {
        return proceso.Ceder(FaseProgreso::Ciclo, p.hecho, p.total, p.porcentaje);
    });
    // A cover as columns, repaired and checked; empty when the check fails.
    auto comoColumnas = [&](const MatrizBytes& apuestas) {
        std::vector<int32_t> columnas = ColumnasReparadas(proceso.estado, tipo, apuestas);
        if (columnas.empty() || ContarCubiertasDesdeCero(proceso.estado, tipo, columnas) < NecesariasPara(proceso)) return std::vector<int32_t>();
        return columnas;
    };
    std::vector<int32_t> ultima;
    AvisoCobertura aviso;
    if (mejora) {
        aviso = [&](const MatrizBytes& apuestas) {
            if (apuestas.Vacia() || proceso.detener) return;
            std::vector<int32_t> columnas = comoColumnas(apuestas);
            if (columnas.empty() || (!ultima.empty() && columnas.size() >= ultima.size())) return;
            ultima = std::move(columnas);
            mejora(ultima);
        };
    }
    MatrizBytes apuestas(5);
    if (tipo == 1) {
        MejorParidad(n, disenos, apuestas, aviso);
    } else {
        const std::vector<int> partes = MejoresPartes(n, t, disenos, aviso);
        if (!partes.empty()) apuestas = CoberturaPorPartes(partes, disenos);
    }
    if (proceso.detener || disenos.Detenido() || apuestas.Vacia()) return {};
    if (mejora) {
        // Every smaller cover has been handed over already; the last is the result.
        if (tipo == 3) aviso(apuestas);
        return ultima;
    }
    return comoColumnas(apuestas);
}
