#pragma once
// Writing a report into the program's folder (the application data folder,
// created when missing): the whole text, then one more CR LF, replacing any
// earlier file atomically.

#include <QString>

// The full path of `nombre` inside the program's folder.
QString RutaInforme(const QString& nombre);

// Writes `texto` + CR LF as UTF-8 to RutaInforme(nombre). On failure returns
// false and the system's description in `error`; an earlier file stays as it was.
bool EscribirInforme(const QString& nombre, const QString& texto, QString* error = nullptr);

// The title of the window that shows the file `nombre` (a name or a path): what
// the file is, in the language `idioma`, then the file's name; a file the
// program does not write itself is titled by its name alone.
QString TituloInforme(const QString& nombre, int idioma);
