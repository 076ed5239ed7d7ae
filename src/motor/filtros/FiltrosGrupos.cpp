// The passes that hold the bet against groups the player set: filters 4
// (groups of numbers), 9 (related groups), 11 (groups of bets) and 12
// (valuations).

#include "motor/filtros/modFiltros.h"
#include "motor/filtros/PasadasFiltros.h"

using namespace pasadas;

// 4. Groups of numbers: every group with numbers must accept the bet's hits in it.
int32_t FiltrarGrupos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    constexpr int kPalabras = (kNumGruposNumeros + 63) / 64;
    // Active group j (in order) is bit j % 64 of word j / 64. All groups are
    // tested on one visit of a bet; a bet fails when one of them rejects it,
    // which marks and counts the same bets as one sweep per group.
    std::array<std::array<uint64_t, 256>, kPalabras> miembro{};
    std::array<std::array<uint64_t, 6>, kPalabras> acepta{};
    std::array<uint64_t, kPalabras> activos{};
    int usados = 0;
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        const FlagsNumeros& numeros = c.GruposNumeros[g];
        if (!AlgunoMarcado(numeros.data() + 1, numeros.data() + numeros.size())) continue;
        const int w = usados / 64;
        const uint64_t bit = uint64_t{1} << (usados % 64);
        ++usados;
        activos[w] |= bit;
        for (int i = 1; i < 256; ++i)
            if (a.valor[i] != 0 && numeros[a.valor[i]] != 0) miembro[w][i] |= bit;
        for (int h = 0; h <= 5; ++h)
            if (c.GruposAciertos[g][h] != 0) acepta[w][h] |= bit;
    }
    if (usados == 0) return 0;
    const int palabras = (usados + 63) / 64;
    std::array<PlanosAceptacion, kPalabras> planos{};
    bool algunaFalla = false;
    for (int w = 0; w < palabras; ++w) {
        planos[w] = Planos(acepta[w]);
        for (int h = 0; h <= 5; ++h) algunaFalla = algunaFalla || (acepta[w][h] & activos[w]) != activos[w];
    }
    if (!algunaFalla) return 0;   // every group accepts every count

    return Recorrer(a, 4, progreso, [&](const uint8_t* f, int32_t) {
        for (int w = 0; w < palabras; ++w) {
            const auto& m = miembro[w];
            const uint64_t ok = Aceptados(m[f[0]], m[f[1]], m[f[2]], m[f[3]], m[f[4]], planos[w].data());
            if ((ok & activos[w]) != activos[w]) return true;
        }
        return false;
    });
}

// 9. Related groups: in each block the conditions must be met by distinct subgroups.
int32_t FiltrarGruposRelacionados(EstadoTrabajo& estado, const ConfiguracionFiltros& c,
                                  const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    // Per active block: the hits of its first k subgroups packed in base 6
    // (a number adds 6^(s-1) for every subgroup s holding it), and the set of
    // packed hits for which some assignment of distinct subgroups exists.
    struct Bloque {
        std::array<uint16_t, 51> codigo{};    // by number 0..50
        std::array<uint64_t, 21> sobrevive{}; // bit per packed hits 0..1295
    };
    std::array<Bloque, kNumBloquesRelacionados> bloques{};
    int usados = 0;
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) {
        const int fila = 4 * (b - 1);
        int k = 0;
        for (int s = 1; s <= 4; ++s) {
            const FlagsNumeros& sub = c.SubgruposNumeros[fila + s];
            k += AlgunoMarcado(sub.data() + 1, sub.data() + sub.size());
        }
        if (k == 0) continue;
        std::array<int, 4> condiciones{};
        int m = 0;
        for (int cond = 1; cond <= 4; ++cond)
            if (AlgunoMarcado(c.CondicionesAciertos[fila + cond])) condiciones[m++] = fila + cond;

        Bloque& bloque = bloques[usados++];
        for (int s = 1; s <= k; ++s)
            for (int v = 1; v <= 50; ++v)
                if (c.SubgruposNumeros[fila + s][v] != 0) bloque.codigo[v] += static_cast<uint16_t>(kPotencia6[s - 1]);
        if (m == 0 || m > k) continue;   // no assignment: every bet fails the block
        for (int codigo = 0; codigo < kPotencia6[k]; ++codigo) {
            const std::array<int, 5> h = Cifras6(codigo, k);
            std::array<unsigned, 4> cumple{};   // per subgroup: the conditions its hits meet
            for (int s = 0; s < k; ++s)
                for (int j = 0; j < m; ++j)
                    if (c.CondicionesAciertos[condiciones[j]][h[s]] != 0) cumple[s] |= 1u << j;
            // Every ordered choice of distinct subgroups for conditions 1..m.
            auto asignable = [&](auto&& self, int j, unsigned usadas) -> bool {
                if (j == m) return true;
                for (int s = 0; s < k; ++s)
                    if (!(usadas >> s & 1u) && (cumple[s] >> j & 1u) && self(self, j + 1, usadas | 1u << s)) return true;
                return false;
            };
            if (asignable(asignable, 0, 0)) bloque.sobrevive[codigo >> 6] |= uint64_t{1} << (codigo & 63);
        }
    }
    if (usados == 0) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 9, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        for (int i = 0; i < usados; ++i) {
            const Bloque& b = bloques[i];
            const unsigned codigo = b.codigo[x1] + b.codigo[x2] + b.codigo[x3] + b.codigo[x4] + b.codigo[x5];
            if (!(b.sobrevive[codigo >> 6] >> (codigo & 63) & 1u)) return true;
        }
        return false;
    });
}

// 11. Groups of bets: per group, the number of its loaded bets that the
// candidate hits (within each loaded bet's range) must lie in mn..mx.
void PrepararEspacioGruposApuestas(EspacioGruposApuestas& espacio, const ConfiguracionFiltros& c)
{
    int mayor = 0;
    for (int g = 1; g <= kNumGruposApuestas; ++g)
        if (GrupoApuestasConFichero(c, g)) mayor = std::max(mayor, CargadasDe(c, g));
    const std::size_t palabras = (static_cast<std::size_t>(mayor) + 63) / 64;
    const std::size_t necesarias = palabras * (kMiembrosPorPalabra + kPlanosPorPalabra);
    if (espacio.palabras.size() < necesarias) espacio.palabras.resize(necesarias);
    espacio.irregulares.reserve(static_cast<std::size_t>(mayor));
}

int32_t FiltrarGruposApuestas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso,
                              EspacioGruposApuestas* espacio)
{
    const Apuestas a = Preparar(estado);
    EspacioGruposApuestas propio;
    if (espacio == nullptr) espacio = &propio;
    PrepararEspacioGruposApuestas(*espacio, c);   // allocates only when not sized beforehand

    int32_t total = 0;
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        if (!GrupoApuestasConFichero(c, g)) continue;
        const int cargadas = CargadasDe(c, g);
        const int64_t minimo = c.aciertosMinimoGRUPOSdeAPUESTAS[g], maximo = c.aciertosMaximoGRUPOSdeAPUESTAS[g];
        if (cargadas == 0 && minimo <= 0 && maximo >= 0) continue;   // hits 0 of 0 bets: nothing fails

        // Loaded bet k (1-based) is bit (k-1) % 64 of word (k-1) / 64. Per word:
        // the membership words of numbers 0..50, then (after all of them) the
        // acceptance planes of the per-bet ranges. A loaded bet that repeats a
        // number is kept apart and counted position by position.
        const int palabras = (cargadas + 63) / 64;
        uint64_t* miembro = espacio->palabras.data();
        uint64_t* planos = miembro + palabras * kMiembrosPorPalabra;
        std::fill(miembro, miembro + palabras * kMiembrosPorPalabra, 0);
        auto& irregulares = espacio->irregulares;
        irregulares.clear();
        std::array<uint64_t, 6> acepta{};
        for (int k = 1; k <= cargadas; ++k) {
            const ApuestaCargada& apuesta = c.ApuestasGrupo[g][k];
            const uint8_t desde = c.AciertosMinimoApuesta[g][k], hasta = c.AciertosMaximoApuesta[g][k];
            uint64_t vistos = 0;
            bool repite = false;
            for (int p = 1; p <= 5; ++p) {
                const uint8_t u = apuesta[p];
                if (u < 1 || u > 50) continue;
                repite = repite || (vistos >> u & 1u);
                vistos |= uint64_t{1} << u;
            }
            const int w = (k - 1) / 64;
            const uint64_t bit = uint64_t{1} << ((k - 1) % 64);
            if (repite) {
                irregulares.push_back({{apuesta[1], apuesta[2], apuesta[3], apuesta[4], apuesta[5]}, desde, hasta});
            } else {
                for (int p = 1; p <= 5; ++p)
                    if (apuesta[p] >= 1 && apuesta[p] <= 50) miembro[w * kMiembrosPorPalabra + apuesta[p]] |= bit;
                for (int h = 0; h <= 5; ++h)
                    if (desde <= h && h <= hasta) acepta[h] |= bit;
            }
            if (k % 64 == 0 || k == cargadas) {
                const PlanosAceptacion p = Planos(acepta);
                std::copy(p.begin(), p.end(), planos + w * kPlanosPorPalabra);
                acepta = {};
            }
        }

        const auto& valor = a.valor;
        const bool conAvisos = static_cast<bool>(progreso);
        const int32_t r = Recorrer(a, 11, progreso, [&](const uint8_t* f, int32_t fila) -> int {
            const uint8_t x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
            int64_t j = 0;
            for (int w = 0; w < palabras; ++w) {
                const uint64_t* m = miembro + w * kMiembrosPorPalabra;
                j += std::popcount(Aceptados(m[x1], m[x2], m[x3], m[x4], m[x5], planos + w * kPlanosPorPalabra));
                if (j > maximo) return 1;   // no need to look further
                if (conAvisos) {
                    // A 600th loaded bet inside this word?
                    const int hasta = std::min(64 * (w + 1), cargadas);
                    if (hasta / kPasoAvisoCargadas != (64 * w) / kPasoAvisoCargadas &&
                        !Avisar(progreso, Progreso{FaseProgreso::Filtro, 11, fila + 1, a.n}))
                        return -1;
                }
            }
            if (!irregulares.empty()) {
                uint64_t candidata = 0;
                for (uint8_t x : {x1, x2, x3, x4, x5}) candidata |= (uint64_t{1} << x) & ~uint64_t{1};
                for (const auto& ir : irregulares) {
                    int aciertos = 0;
                    for (uint8_t u : ir.numeros) aciertos += u <= 50 && (candidata >> u & 1u);
                    if (ir.minimo <= aciertos && aciertos <= ir.maximo && ++j > maximo) return 1;
                }
            }
            return j < minimo || j > maximo ? 1 : 0;
        });
        if (r < 0) return -1;
        total += r;
    }
    return total;
}

// 12. Valuations: per active group, the sum of the numbers' values in one of its active intervals.
int32_t FiltrarValoraciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    struct Grupo {
        std::array<int32_t, 51> valor{};   // by number 0..50
        std::array<int32_t, 4> minimo{};
        std::array<uint32_t, 4> ancho{};
        int intervalos = 0;                // usable intervals (minimum <= maximum)
    };
    std::array<Grupo, kNumGruposValoracion> grupos{};
    int usados = 0;
    for (int g = 1; g <= kNumGruposValoracion; ++g) {
        bool activo = false;
        Grupo grupo;
        for (int k = 1; k <= kNumIntervalosValoracion; ++k) {
            const int minimo = c.ValoracionMinima[g][k], maximo = c.ValoracionMaxima[g][k];
            if (minimo == 0 && maximo == 0) continue;
            activo = true;
            if (minimo > maximo) continue;   // holds no sum
            grupo.minimo[grupo.intervalos] = minimo;
            grupo.ancho[grupo.intervalos] = static_cast<uint32_t>(maximo - minimo);
            ++grupo.intervalos;
        }
        if (!activo) continue;
        // The sum of five values is taken in 32 bits: it never overflows.
        for (int v = 1; v <= 50; ++v) grupo.valor[v] = c.valoraciones[g][v];
        grupos[usados++] = grupo;
    }
    if (usados == 0) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 12, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        for (int i = 0; i < usados; ++i) {
            const Grupo& g = grupos[i];
            const int32_t suma = g.valor[x1] + g.valor[x2] + g.valor[x3] + g.valor[x4] + g.valor[x5];
            bool dentro = false;
            for (int k = 0; k < g.intervalos; ++k)
                dentro = dentro || static_cast<uint32_t>(suma - g.minimo[k]) <= g.ancho[k];
            if (!dentro) return true;
        }
        return false;
    });
}
