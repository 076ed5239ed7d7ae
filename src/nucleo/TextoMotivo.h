#pragma once
// The reasons the program itself gives when something fails ("is a folder",
// "no printer called X", ...) are written in English where they arise, below
// the windows and without a language. They reach the user inside a message
// of the catalogue, between parentheses; these functions put them in the
// user's language there. A reason that comes from the operating system or the
// print system (a file error, the reason a printer gave) is shown as it came.

#include <QString>

// `motivo` in the language `idioma` (1 Spanish, otherwise English): a reason
// of the program's own is translated, with the names and system texts it
// carries kept as they are; any other text is returned unchanged.
QString MotivoEnIdioma(const QString& motivo, int idioma);

// `mensaje`, then " (", the reason in the language, ")"; `mensaje` alone when
// there is no reason.
QString ConMotivo(const QString& mensaje, const QString& motivo, int idioma);
