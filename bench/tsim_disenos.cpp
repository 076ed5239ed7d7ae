// The T-if-M reducer on covering designs with a known best size: for T = M
// (3 and 4) and 10, 12, 15, 20 numbers, the size of the first cycle's cover
// and the best cover after a time budget, beside the best known C(v, 5, t)
// from a table "v,k,t,best_known_size,lower_bound,...".
//
//     tsim_disenos TABLA.csv [SEGUNDOS=60] [ciclos|profundo] [V...]
//
// "ciclos" (the default) runs the shuffled cycles, "profundo" the deep search
// after the first cycle; numbers after it pick the values of v (default 10 12
// 15 20).
//
// The budget is processor time of this program, so that a shared machine
// gives the search the same work as an idle one would; the wall time is
// printed beside it. The cases run one after the other.

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "motor/utilidades/tsim.h"

namespace {

double Proceso()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Pared()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// (v, t) -> (best known, lower bound) for k = 5.
std::map<std::pair<int, int>, std::pair<long, long>> LeerTabla(const char* ruta)
{
    std::map<std::pair<int, int>, std::pair<long, long>> tabla;
    std::ifstream f(ruta);
    std::string linea;
    std::getline(f, linea);   // header
    while (std::getline(f, linea)) {
        std::stringstream s(linea);
        std::string campo[5];
        for (auto& c : campo) std::getline(s, c, ',');
        if (campo[1] != "5") continue;
        tabla[{std::atoi(campo[0].c_str()), std::atoi(campo[2].c_str())}] = {std::atol(campo[3].c_str()),
                                                                             std::atol(campo[4].c_str())};
    }
    return tabla;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tsim_disenos TABLA.csv [SEGUNDOS]\n");
        return 2;
    }
    const auto tabla = LeerTabla(argv[1]);
    const double segundos = argc > 2 ? std::atof(argv[2]) : 60.0;
    const std::string modo = argc > 3 ? argv[3] : "ciclos";
    if (modo != "ciclos" && modo != "profundo") {
        std::fprintf(stderr, "tsim_disenos: the mode is ciclos or profundo\n");
        return 2;
    }
    const bool profundo = modo == "profundo";
    std::vector<int> valores;
    for (int i = 4; i < argc; ++i) valores.push_back(std::atoi(argv[i]));
    if (valores.empty()) valores = {10, 12, 15, 20};
    std::printf("%-4s %-7s %8s %8s %8s %8s %10s %8s %8s\n", "v", "T si M", "ciclo1", "mejor", "conocido", "cota",
                "ciclos", "cpu_s", "pared_s");
    for (int v : valores) {
        for (int t : {3, 4}) {
            OpcionesTsiM o;
            for (int n = 1; n <= v; ++n) o.numeros.push_back(static_cast<uint8_t>(n));
            o.t = t;
            o.m = t;
            o.profundo = profundo;
            long primero = 0;
            const double cpu0 = Proceso();
            const double pared0 = Pared();
            EventosReduccion ev;
            ev.publicado = [&](int32_t cuenta, int32_t ciclo, const MatrizBytes&) {
                if (ciclo == 1) primero = cuenta;
            };
            ev.progreso = [&](const Progreso&) { return Proceso() - cpu0 < segundos; };
            ev.cicloTerminado = [&](int32_t) { return Proceso() - cpu0 < segundos; };
            Aleatorio g;
            const ResultadoTsiM r = ReducirTsiM(o, ev, g);
            const auto it = tabla.find({v, t});
            std::printf("%-4d %d si %d  %8ld %8zu %8ld %8ld %10d %8.1f %8.1f\n", v, t, t, primero, r.mejor.Filas(),
                        it == tabla.end() ? -1L : it->second.first, it == tabla.end() ? -1L : it->second.second,
                        r.ciclos, Proceso() - cpu0, Pared() - pared0);
            std::fflush(stdout);
        }
    }
    return 0;
}
