#pragma once
// The folder each kind of file was last chosen in, kept between runs in
// "carpetas.ini" in the program's folder (the application data folder), so
// that the next open or save dialog of that kind starts there.

#include <QString>

enum class TipoFichero {
    Ninguno,    // the dialog starts where the system chooses
    Bases,      // XML bases
    Apuestas,   // bet files (import, saves of bets)
    Sorteos,    // files of draws
    PDF,        // prints to PDF
    Filtros,    // files of the filter dialogs (groups, percentages)
    Imagenes,   // pictures of the bet report
};

// The folder last used for `tipo`, or empty when none is known or it is gone.
QString CarpetaRecordada(TipoFichero tipo);

// Remembers the folder of `ruta` (a file) for `tipo`; nothing for TipoFichero::Ninguno.
void RecordarCarpeta(TipoFichero tipo, const QString& ruta);
