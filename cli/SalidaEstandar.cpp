/*
 * Keeps standard output in a single failure state: the first failed write or flush records its
 * reason, and every later write returns false without writing. VaciarSalida prints that reason
 * once, and CerrarSalida makes it the exit status.
 */
#include "SalidaEstandar.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "Subcomandos.h"

namespace {

// The reason of the first failure; empty while every write worked.
std::string& Fallo()
{
    static std::string fallo;
    return fallo;
}

bool reportado = false;

bool Anotar(int numeroError)
{
    // Only the first reason is kept; an errno of 0 becomes the generic "write failed".
    if (Fallo().empty()) Fallo() = numeroError != 0 ? std::strerror(numeroError) : "write failed";
    return false;
}

}  // namespace

bool EscribirSalida(std::string_view datos)
{
    if (!Fallo().empty()) return false;
    if (datos.empty()) return true;
    errno = 0;
    // ferror also catches an error flag left on stdout by an earlier buffered write.
    if (std::fwrite(datos.data(), 1, datos.size(), stdout) != datos.size() || std::ferror(stdout)) return Anotar(errno);
    return true;
}

bool EscribirLineaSalida(const QString& linea)
{
    QByteArray texto = linea.toLocal8Bit();
    texto.append('\n');
    return EscribirSalida(texto);
}

bool EscribirSalidaF(const char* formato, ...)
{
    if (!Fallo().empty()) return false;
    char corto[512];
    std::va_list args;
    va_start(args, formato);
    std::va_list copia;
    // The copy is needed because the first vsnprintf consumes args. For example, a 600-character
    // text gives n = 600, too long for 512 bytes, so it is formatted again into 601 bytes and the
    // terminating zero is popped.
    va_copy(copia, args);
    const int n = std::vsnprintf(corto, sizeof corto, formato, args);
    va_end(args);
    bool bien = n >= 0;
    if (bien && static_cast<std::size_t>(n) < sizeof corto) {
        bien = EscribirSalida(std::string_view(corto, static_cast<std::size_t>(n)));
    } else if (bien) {
        std::string largo(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(largo.data(), largo.size(), formato, copia);
        largo.pop_back();
        bien = EscribirSalida(largo);
    }
    va_end(copia);
    return bien;
}

bool VaciarSalida()
{
    if (Fallo().empty()) {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout)) Anotar(errno);
    }
    if (Fallo().empty()) return true;
    // reportado limits the message to one line, however often VaciarSalida is called.
    if (!reportado) {
        reportado = true;
        std::fprintf(stderr, "torvesa: standard output: %s\n", Fallo().c_str());
    }
    return false;
}

int CerrarSalida(int estado)
{
    bool bien = VaciarSalida();
    if (bien) {
        // Closing reports what a file system only notices at the end (a quota, NFS).
        errno = 0;
        if (std::fclose(stdout) != 0) {
            Anotar(errno);
            bien = VaciarSalida();   // reports it (nothing is written to the closed stream)
        }
    }
    return bien ? estado : kRechazo;
}
