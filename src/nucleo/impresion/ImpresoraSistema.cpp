/*
 * Prints on an installed printer and checks the print system's state before and after the
 * painting. It resolves the name to a listed printer, or to the system default when the caller
 * allows it. It refuses a printer whose known state rejects jobs, remembers the destination's last
 * job and paints through the caller's pager. It then requires a new job after that one.
 */
#include "nucleo/impresion/ImpresoraSistema.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "nucleo/impresion/SistemaImpresion.h"

namespace {

bool Fallo(QString* error, const QString& texto)
{
    if (error) *error = texto;
    return false;
}

}  // namespace

bool ImprimirEnImpresora(const QString& nombre, NombreDesconocido desconocido, QPageLayout::Orientation orientacion,
                         const QString& nombreDocumento, const PintorPaginado& pintar, QString* error)
{
    // An empty name or one QPrinterInfo does not know counts as unlisted; under PorDefecto the
    // name is then never set, so QPrinter keeps its default printer.
    const bool listada = !nombre.isEmpty() && !QPrinterInfo::printerInfo(nombre).isNull();
    if (!listada && desconocido == NombreDesconocido::Fallo)
        return Fallo(error, QStringLiteral("no printer called ") + nombre);

    QPrinter impresora(QPrinter::HighResolution);
    if (listada) impresora.setPrinterName(nombre);
    impresora.setDocName(nombreDocumento);
    impresora.setPageOrientation(orientacion);
    if (!impresora.isValid()) return Fallo(error, QStringLiteral("no printer available: ") + nombre);

    // Asked before anything is painted: a printer that refuses jobs would swallow the document.
    const QString destino = impresora.printerName();
    const EstadoDestino estado = ConsultarDestino(destino);
    if (estado.conocido && !estado.aceptaTrabajos) return Fallo(error, TextoNoAcepta(destino, estado.motivo));
    // With an unknown state no job is looked up, and the check after painting is skipped.
    const int anterior = estado.conocido ? UltimoTrabajo(destino) : 0;

    QString fallo;
    // The painter's own description wins; a printer left in the Error state with no description
    // gets the generic text.
    if (!pintar(impresora, &fallo) || impresora.printerState() == QPrinter::Error)
        return Fallo(error, fallo.isEmpty() ? QStringLiteral("the printer reported an error") : fallo);

    // The document was handed over when the painting ended: it must now be a job.
    QString motivo;
    // A negative last job, like an unknown state, skips the check that a job was created.
    if (estado.conocido && anterior >= 0 && !TrabajoCreado(destino, anterior, &motivo))
        return Fallo(error, TextoSinTrabajo(destino, motivo));
    return true;
}
