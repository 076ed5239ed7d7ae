// Time and peak memory of each torvesa subcommand on the largest system: all
// 50 numbers and 12 stars, no reduction (--tipo 0), stars "2 (n)", which is
// 2,118,760 sets x 66 star pairs = 139,838,160 final bets.
//
// Each command runs as a child process (fork + exec) with its standard output
// thrown away; the wall time is measured around it and the peak memory is the
// child's own maximum resident size (getrusage of the child through wait4), so
// one command's memory never hides in another's. The commands run one after
// the other, never together: some take several GB.
//
//   medir_comandos [--torvesa PATH] [--solo NAME[,NAME...]] [--repeticiones N]
//
// A plain program, not a Google Benchmark: one run of a command takes seconds
// and its peak memory is what is measured.

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifndef TORVESA_PROGRAMA
#define TORVESA_PROGRAMA "torvesa"
#endif

namespace {

struct Comando {
    std::string nombre;   // what the table shows
    std::vector<std::string> argumentos;
};

struct Medida {
    bool valida = false;
    int estado = -1;
    double segundos = 0;
    long memoriaKB = 0;
};

std::string Lista(int desde, int hasta)
{
    std::string s;
    for (int v = desde; v <= hasta; ++v) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

std::vector<Comando> Comandos()
{
    const std::vector<std::string> sistema = {"--numeros", Lista(1, 50), "--estrellas", Lista(1, 12), "--tipo", "0",
                                              "--tratamiento-estrellas", "0"};
    auto con = [&](std::vector<std::string> antes, std::vector<std::string> despues = {}) {
        std::vector<std::string> a = std::move(antes);
        a.insert(a.end(), sistema.begin(), sistema.end());
        a.insert(a.end(), despues.begin(), despues.end());
        return a;
    };
    return {
        {"calcular --salida /dev/null", con({"calcular"}, {"--salida", "/dev/null"})},
        {"calcular > /dev/null", con({"calcular"})},
        {"historico", con({"historico"})},
        {"analizar", con({"analizar"})},
        {"escrutar --sorteo 1,2,3,4,5+1,2", con({"escrutar", "--sorteo", "1,2,3,4,5+1,2"})},
    };
}

Medida Ejecutar(const std::string& programa, const Comando& c)
{
    Medida m;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const std::string& a : c.argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto inicio = std::chrono::steady_clock::now();
    const pid_t hijo = fork();
    if (hijo < 0) {
        std::perror("fork");
        return m;
    }
    if (hijo == 0) {
        const int nulo = open("/dev/null", O_WRONLY);
        if (nulo >= 0) dup2(nulo, STDOUT_FILENO);
        // Standard error (the counts) is dropped too: the table is the result.
        if (nulo >= 0) dup2(nulo, STDERR_FILENO);
        execv(programa.c_str(), argv.data());
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    if (wait4(hijo, &estado, 0, &uso) != hijo) {
        std::perror("wait4");
        return m;
    }
    m.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    m.memoriaKB = uso.ru_maxrss;   // kilobytes on Linux
    m.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
    m.valida = true;
    return m;
}

std::vector<std::string> Partes(const std::string& texto)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (inicio <= texto.size()) {
        const std::size_t coma = texto.find(',', inicio);
        partes.push_back(texto.substr(inicio, coma == std::string::npos ? std::string::npos : coma - inicio));
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
    return partes;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string programa = TORVESA_PROGRAMA;
    std::vector<std::string> solo;
    int repeticiones = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--torvesa" && i + 1 < argc) programa = argv[++i];
        else if (a == "--solo" && i + 1 < argc) solo = Partes(argv[++i]);
        else if (a == "--repeticiones" && i + 1 < argc) repeticiones = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr,
                         "usage: %s [--torvesa PATH] [--solo calcular,historico,analizar,escrutar] [--repeticiones N]\n",
                         argv[0]);
            return 2;
        }
    }
    std::printf("torvesa: %s\nsystem: 50 numbers, 12 stars, --tipo 0, stars \"2 (n)\" (139,838,160 final bets)\n\n",
                programa.c_str());
    std::printf("| command | time | peak memory | exit |\n|---|---|---|---|\n");
    std::fflush(stdout);
    int fallos = 0;
    for (const Comando& c : Comandos()) {
        const std::string sub = c.argumentos.front();
        if (!solo.empty() && std::find(solo.begin(), solo.end(), sub) == solo.end()) continue;
        // The best time of the repetitions; the peak memory is the same run after run.
        Medida mejor;
        for (int r = 0; r < repeticiones; ++r) {
            const Medida m = Ejecutar(programa, c);
            if (!m.valida) continue;
            if (!mejor.valida || m.segundos < mejor.segundos) mejor = m;
            mejor.memoriaKB = std::max(mejor.memoriaKB, m.memoriaKB);
        }
        if (!mejor.valida || mejor.estado != 0) ++fallos;
        std::printf("| torvesa %s | %.1f s | %.2f GB | %d |\n", c.nombre.c_str(), mejor.segundos,
                    static_cast<double>(mejor.memoriaKB) * 1024.0 / 1e9, mejor.estado);
        std::fflush(stdout);
    }
    return fallos == 0 ? 0 : 1;
}
