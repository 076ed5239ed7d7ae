#pragma once
// Standard output, checked. Every subcommand writes what it prints there
// through these functions: a write that fails (a full disk, /dev/full, a
// closed terminal) is remembered, the rest of the output is dropped, and the
// program ends with status 1 and the reason on standard error instead of
// reporting success. main() calls CerrarSalida() once the subcommand is done.

#include <QByteArray>
#include <QString>

#include <string_view>

// Writes `datos` as they are. False when this or an earlier write failed.
bool EscribirSalida(std::string_view datos);
inline bool EscribirSalida(const QByteArray& datos)
{
    return EscribirSalida(std::string_view(datos.constData(), static_cast<std::size_t>(datos.size())));
}
// A line in the system's encoding, followed by a line feed.
bool EscribirLineaSalida(const QString& linea);
// printf-style.
bool EscribirSalidaF(const char* formato, ...) __attribute__((format(printf, 1, 2)));

// Flushes standard output. True when everything written reached it; false
// (once, with "torvesa: standard output: reason" on standard error) otherwise.
bool VaciarSalida();

// Flushes and closes standard output at the end of the program and turns a
// failure into the exit status: `estado` when everything was written,
// kRechazo (1) when not.
int CerrarSalida(int estado);
