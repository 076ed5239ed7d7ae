// Size of the best cover over time, for measuring the methods against each
// other on a quiet machine; not a test.
//
//   medir_reduccion N TIPO METODO SEGUNDOS
//       one reduction of n marked numbers (1..n, no filter); prints every
//       published cover as "segundos cuenta ciclo", then the final count
//       (CICLOS=k in the environment stops after k cycles).
//   medir_reduccion tabla [FILA...]
//       the quality table of the large systems: for each row one Optimus
//       cycle and one deep run of the row's time, each cover over time, the
//       goal and whether it was met (rows numbered from 1; all by default).
//   medir_reduccion disenos [PUBLICADOS.csv]
//       the covering designs built into the engine, the parts of those
//       covers: for each number of points and t = 2, 3, 4 the stored size,
//       the best published size when a file of them is given (lines
//       "v,k,t,size,..." as the public tables write them) and the Schönheim
//       bound, as the README shows them.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/disenos.h"
#include "motor/reduccion/reduccion.h"
#include "motor/reduccion/tablaDisenos.h"

namespace {

struct Punto {
    double segundos;
    int32_t cuenta;
};

struct Medida {
    std::vector<Punto> puntos;   // every publication
    int32_t final = 0;
    int32_t ciclos = 0;
};

// One reduction of 1..n with no filter, for at most `segundos` (and `ciclos` cycles when > 0).
Medida Medir(int n, int tipo, int metodo, double segundos, int32_t ciclos, bool imprimir)
{
    OpcionesReduccion o;
    o.tipo = tipo;
    o.metodo = metodo;
    o.ciclosActivos = true;
    EstadoTrabajo e;
    std::vector<uint8_t> numeros;
    for (int v = 1; v <= n; ++v) numeros.push_back(static_cast<uint8_t>(v));
    CargarNumerosMarcados(e, numeros);
    DesarrollarCombinacion(5, n, e.ApuestasCondicionadas);
    e.SinEliminadas = true;
    PrepararReduccion(e, o.tipo, o.metodo);

    Medida m;
    const auto inicio = std::chrono::steady_clock::now();
    auto transcurrido = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(); };
    EventosReduccion ev;
    ev.progreso = [&](const Progreso&) { return transcurrido() < segundos; };
    ev.cicloTerminado = [&](int32_t c) { return transcurrido() < segundos && (ciclos == 0 || c < ciclos); };
    ev.publicado = [&](int32_t cuenta, int32_t ciclo, const MatrizBytes&) {
        m.puntos.push_back({transcurrido(), cuenta});
        if (imprimir && std::printf("%.3f %d %d\n", transcurrido(), cuenta, ciclo) < 0) std::exit(1);
        if (imprimir) std::fflush(stdout);
    };
    Aleatorio a;
    const ResultadoReduccion r = Reducir(e, o, ev, a);
    LiberarReduccion(e);
    m.final = r.reducidas;
    m.ciclos = r.ciclos;
    return m;
}

struct Fila {
    int n;
    int tipo;
    double segundos;   // the deep run's time
    int32_t meta;      // the goal: at most so many bets within that time
};

// The systems the deep method is measured on.
const Fila kTabla[] = {
    {20, 2, 5, 32},    {30, 2, 5, 102},    {40, 2, 5, 255},      {50, 2, 10, 491},
    {20, 1, 5, 412},   {25, 1, 60, 1060},  {30, 1, 60, 2450},    {50, 1, 120, 20500},
    {20, 3, 5, 4},     {30, 3, 5, 14},     {50, 3, 5, 37},
};

const char* NombreTipo(int tipo)
{
    return tipo == 1 ? "4 (n-1)" : tipo == 2 ? "3 (n-2)" : "2 (n-3)";
}

int Escribir(const std::string& s)
{
    if (std::fputs(s.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "medir_reduccion: cannot write the table\n");
        return 1;
    }
    return 0;
}

int Tabla(const std::vector<int>& filas)
{
    if (Escribir("| system | Optimus 1st cycle (\"2 (n-3)\": simple) | deep: first cover | deep at the end | goal | met |\n"
                 "|---|---|---|---|---|---|\n"))
        return 1;
    std::string curvas;
    for (int i : filas) {
        const Fila& f = kTabla[i];
        char linea[512];
        // Optimus ("2 (n-3)": the simple reduction) for one cycle, at most the row's time.
        const Medida optimus = Medir(f.n, f.tipo, f.tipo == 3 ? 0 : 1, f.segundos, 1, false);
        const Medida profundo = Medir(f.n, f.tipo, 2, f.segundos, 0, false);
        char primera[64] = "-";
        if (!optimus.puntos.empty())
            std::snprintf(primera, sizeof primera, "%d (%.1f s)", optimus.puntos.front().cuenta, optimus.puntos.front().segundos);
        char inicial[64] = "-";
        if (!profundo.puntos.empty())
            std::snprintf(inicial, sizeof inicial, "%d (%.1f s)", profundo.puntos.front().cuenta, profundo.puntos.front().segundos);
        std::snprintf(linea, sizeof linea, "| %d \"%s\" | %s | %s | %d (%.0f s) | <= %d within %.0f s | %s |\n", f.n,
                      NombreTipo(f.tipo), primera, inicial, profundo.final, f.segundos, f.meta, f.segundos,
                      profundo.final > 0 && profundo.final <= f.meta ? "yes" : "no");
        if (Escribir(linea)) return 1;
        // The size at the first cover and at fixed times.
        curvas += std::to_string(f.n) + " \"" + NombreTipo(f.tipo) + "\":";
        const double marcas[] = {1, 2, 5, 10, 20, 30, 60, 90, 120};
        std::size_t siguiente = 0;
        for (double marca : marcas) {
            if (marca > f.segundos) break;
            while (siguiente < profundo.puntos.size() && profundo.puntos[siguiente].segundos <= marca) ++siguiente;
            char x[48];
            if (siguiente == 0)
                std::snprintf(x, sizeof x, " %.0fs:-", marca);
            else
                std::snprintf(x, sizeof x, " %.0fs:%d", marca, profundo.puntos[siguiente - 1].cuenta);
            curvas += x;
        }
        curvas += "\n";
    }
    return Escribir("\nSize of the deep method's cover at so many seconds:\n" + curvas);
}

// Best published sizes by (t, v) for 5-sets, from "v,k,t,size,..." lines;
// false when the file cannot be read or a line is not understood.
bool LeerPublicados(const char* ruta, std::map<std::pair<int, int>, int64_t>& publicados)
{
    std::ifstream f(ruta);
    if (!f) return false;
    std::string linea;
    for (int n = 0; std::getline(f, linea); ++n) {
        if (n > 100000 || linea.size() > 200) return false;
        int v = 0, k = 0, t = 0;
        long long tamano = 0;
        if (std::sscanf(linea.c_str(), "%d,%d,%d,%lld", &v, &k, &t, &tamano) != 4) {
            if (n == 0) continue;   // the header
            return false;
        }
        if (k == 5 && v >= 5 && v <= 50 && t >= 2 && t <= 4 && tamano > 0) publicados[{t, v}] = tamano;
    }
    return true;
}

int TablaDeDisenos(const char* ruta)
{
    std::map<std::pair<int, int>, int64_t> publicados;
    if (ruta != nullptr && !LeerPublicados(ruta, publicados)) {
        std::fprintf(stderr, "medir_reduccion: cannot read the published sizes in %s\n", ruta);
        return 1;
    }
    std::string s = ruta != nullptr ? "Stored size / best published (Schönheim bound); * marks a stored size above the published one.\n\n"
                                    : "Stored size (Schönheim bound).\n\n";
    s += "| points | pairs (t = 2) | triples (t = 3) | 4-sets (t = 4) |\n|---|---|---|---|\n";
    int encima = 0, iguales = 0;
    for (int v = 6; v <= 50; ++v) {
        std::string fila = "| " + std::to_string(v) + " |";
        bool alguno = false;
        for (int t = 2; t <= 4; ++t) {
            const MatrizBytes* d = DisenoGuardado(t, v);
            if (d == nullptr) {
                fila += " - |";
                continue;
            }
            alguno = true;
            const auto tamano = static_cast<int64_t>(d->Filas());
            fila += " " + std::to_string(tamano);
            const auto p = publicados.find({t, v});
            if (p != publicados.end()) {
                fila += " / " + std::to_string(p->second);
                if (tamano > p->second) {
                    fila += "*";
                    ++encima;
                } else {
                    ++iguales;
                }
            }
            fila += " (" + std::to_string(CotaSchonheim(v, 5, t)) + ") |";
        }
        if (alguno) s += fila + "\n";
    }
    if (ruta != nullptr)
        s += "\n" + std::to_string(iguales) + " stored designs at or below the published size, " + std::to_string(encima) + " above it.\n";
    return Escribir(s);
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr int kFilas = static_cast<int>(sizeof kTabla / sizeof kTabla[0]);
    if (argc >= 2 && std::strcmp(argv[1], "tabla") == 0) {
        std::vector<int> filas;
        for (int i = 2; i < argc; ++i) {
            const int k = std::atoi(argv[i]);
            if (k < 1 || k > kFilas) {
                std::fprintf(stderr, "medir_reduccion: rows are 1..%d\n", kFilas);
                return 2;
            }
            filas.push_back(k - 1);
        }
        if (filas.empty())
            for (int k = 0; k < kFilas; ++k) filas.push_back(k);
        return Tabla(filas);
    }
    if (argc >= 2 && argc <= 3 && std::strcmp(argv[1], "disenos") == 0) return TablaDeDisenos(argc == 3 ? argv[2] : nullptr);
    if (argc != 5) {
        std::fprintf(stderr, "usage: medir_reduccion N TIPO METODO SEGUNDOS | medir_reduccion tabla [FILA...] | medir_reduccion disenos [PUBLICADOS.csv]\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    const int tipo = std::atoi(argv[2]);
    const int metodo = std::atoi(argv[3]);
    const double segundos = std::atof(argv[4]);
    if (n < 5 || n > 50 || tipo < 1 || tipo > 3 || metodo < 0 || metodo > 2 || segundos <= 0) {
        std::fprintf(stderr, "medir_reduccion: bad arguments\n");
        return 2;
    }
    const int32_t limite = std::getenv("CICLOS") ? std::atoi(std::getenv("CICLOS")) : 0;
    const Medida m = Medir(n, tipo, metodo, segundos, limite, true);
    if (std::printf("final %d ciclos %d\n", m.final, m.ciclos) < 0) return 1;
    return 0;
}
