#pragma once
// A print run on an installed printer, with the print system's own word on
// it: a printer that does not accept jobs is refused before anything is
// painted, and a document that did not become a job on the spooler is a
// failure, not a success. Used by the printing windows and by `torvesa
// imprimir`.

#include <QPageLayout>
#include <QString>

#include "nucleo/impresion/PintarDibujo.h"

// How a printer name that the system does not list is taken.
enum class NombreDesconocido {
    PorDefecto,   // the system's default printer prints (the windows' rule)
    Fallo         // the run fails, naming the printer (the command line)
};

// Paints through `pintar` on the printer `nombre` in the given orientation as the document
// `nombreDocumento`. False with the description in `error` when there is no printer, the
// printer does not accept jobs, the painting fails or the print system made no job of it.
bool ImprimirEnImpresora(const QString& nombre, NombreDesconocido desconocido, QPageLayout::Orientation orientacion,
                         const QString& nombreDocumento, const PintorPaginado& pintar, QString* error);
