// Size of the best cover over time: runs one reduction of n marked numbers
// (1..n, no filter) for a number of seconds and prints every published cover
// as "segundos cuenta ciclo", then the final count. For measuring the methods
// against each other on a quiet machine; not a test.
//
//   medir_reduccion N TIPO METODO SEGUNDOS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/reduccion/reduccion.h"

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: medir_reduccion N TIPO METODO SEGUNDOS\n");
        return 2;
    }
    const int n = std::atoi(argv[1]);
    OpcionesReduccion o;
    o.tipo = std::atoi(argv[2]);
    o.metodo = std::atoi(argv[3]);
    o.ciclosActivos = true;
    const double segundos = std::atof(argv[4]);
    if (n < 5 || n > 50 || o.tipo < 1 || o.tipo > 3 || o.metodo < 0 || o.metodo > 2 || segundos <= 0) {
        std::fprintf(stderr, "medir_reduccion: bad arguments\n");
        return 2;
    }

    EstadoTrabajo e;
    std::vector<uint8_t> numeros;
    for (int v = 1; v <= n; ++v) numeros.push_back(static_cast<uint8_t>(v));
    CargarNumerosMarcados(e, numeros);
    DesarrollarCombinacion(5, n, e.ApuestasCondicionadas);
    e.SinEliminadas = true;
    PrepararReduccion(e, o.tipo, o.metodo);

    const auto inicio = std::chrono::steady_clock::now();
    auto transcurrido = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count(); };
    EventosReduccion ev;
    ev.progreso = [&](const Progreso&) { return transcurrido() < segundos; };
    const int32_t limite = std::getenv("CICLOS") ? std::atoi(std::getenv("CICLOS")) : 0;
    ev.cicloTerminado = [&](int32_t c) { return transcurrido() < segundos && (limite == 0 || c < limite); };
    ev.publicado = [&](int32_t cuenta, int32_t ciclo, const MatrizBytes&) {
        std::printf("%.3f %d %d\n", transcurrido(), cuenta, ciclo);
        std::fflush(stdout);
    };
    Aleatorio a;
    const ResultadoReduccion r = Reducir(e, o, ev, a);
    std::printf("final %d ciclos %d\n", r.reducidas, r.ciclos);
    return 0;
}
