/*
 * Asks the CUPS spooler, when the build defines TORVESA_CON_CUPS, about a printer destination and
 * the jobs on it. ConsultarDestino looks the destination up by queue and instance and reads
 * whether it accepts jobs. UltimoTrabajo reads the highest job id among this user's jobs on the
 * queue. A caller reads UltimoTrabajo before submitting and passes that value to TrabajoCreado
 * right after; TrabajoCreado compares it with a fresh reading and, when no new job shows, picks a
 * reason. Without CUPS each function returns the value that lets printing go on.
 */
#include "nucleo/impresion/SistemaImpresion.h"

#include <algorithm>

#ifdef TORVESA_CON_CUPS
#include <cups/cups.h>
#include <cups/ipp.h>

#include <QByteArray>
#include <QStringList>
#endif

namespace {

#ifdef TORVESA_CON_CUPS

// Queue and instance of "queue/instance".
struct NombreDestino {
    // The name splits at the first slash: "P1/borrador" gives cola "P1" and instancia "borrador",
    // while "P1" leaves instancia empty.
    QByteArray cola, instancia;
    explicit NombreDestino(const QString& nombre)
    {
        const qsizetype barra = nombre.indexOf(QLatin1Char('/'));
        cola = (barra < 0 ? nombre : nombre.left(barra)).toUtf8();
        if (barra >= 0) instancia = nombre.mid(barra + 1).toUtf8();
    }
};

QString UltimoError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// The printer's state message, asked of the spooler at `uri` (empty when it has none).
QString MensajeEstado(const char* uri)
{
    // A destination that reports no printer URI gets no request and no message.
    if (!uri || !*uri) return {};
    ipp_t* peticion = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(peticion, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(peticion, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // cupsDoRequest takes ownership of the request and frees it. Only the response, which is null
    // when the request fails, is deleted here.
    ipp_t* respuesta = cupsDoRequest(CUPS_HTTP_DEFAULT, peticion, "/");
    QString texto;
    if (respuesta) {
        if (ipp_attribute_t* a = ippFindAttribute(respuesta, "printer-state-message", IPP_TAG_ZERO))
            texto = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
        ippDelete(respuesta);
    }
    return texto;
}

#endif

}  // namespace

EstadoDestino ConsultarDestino(const QString& nombre)
{
    EstadoDestino estado;
#ifdef TORVESA_CON_CUPS
    // An empty name stays unknown, and aceptaTrabajos keeps its default of true, so the run is not
    // stopped.
    if (nombre.isEmpty()) return estado;
    const NombreDestino n(nombre);
    cups_dest_t* destino =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.cola.constData(), n.instancia.isEmpty() ? nullptr : n.instancia.constData());
    if (!destino) return estado;
    estado.conocido = true;
    auto opcion = [destino](const char* clave) { return cupsGetOption(clave, destino->num_options, destino->options); };
    const char* acepta = opcion("printer-is-accepting-jobs");
    // A missing option counts as accepting; only the literal "false" refuses.
    estado.aceptaTrabajos = !acepta || qstrcmp(acepta, "false") != 0;
    if (!estado.aceptaTrabajos) {
        estado.motivo = MensajeEstado(opcion("printer-uri-supported"));
        const QString razones = QString::fromUtf8(opcion("printer-state-reasons")).trimmed();
        // The state message wins. The reasons are the fallback, except their "none" value, which
        // explains nothing.
        if (estado.motivo.isEmpty() && razones != QLatin1String("none")) estado.motivo = razones;
    }
    cupsFreeDests(1, destino);
#else
    Q_UNUSED(nombre);
#endif
    return estado;
}

int UltimoTrabajo(const QString& nombre)
{
#ifdef TORVESA_CON_CUPS
    const NombreDestino n(nombre);
    cups_job_t* trabajos = nullptr;
    // The 1 limits the listing to this user's jobs, and CUPS_WHICHJOBS_ALL keeps finished ones, so
    // a job that completes at once still raises the highest id.
    const int cuantos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, n.cola.constData(), 1, CUPS_WHICHJOBS_ALL);
    if (cuantos < 0) return -1;
    int ultimo = 0;
    // Ids 12, 15 and 14 give 15; no jobs give 0.
    for (int i = 0; i < cuantos; ++i) ultimo = std::max(ultimo, trabajos[i].id);
    cupsFreeJobs(cuantos, trabajos);
    return ultimo;
#else
    Q_UNUSED(nombre);
    return 0;
#endif
}

bool TrabajoCreado(const QString& nombre, int anterior, QString* motivo)
{
#ifdef TORVESA_CON_CUPS
    // The answer to the submission first: the spooler's last word to this thread is Qt's request.
    const bool envioFallido = cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE;
    const QString respuesta = envioFallido ? UltimoError() : QString();
    // UltimoTrabajo makes its own request and replaces the thread's last error, so the submission
    // status has to be read before this call.
    const int ultimo = UltimoTrabajo(nombre);
    // With anterior 15, a new job 16 passes; an equal or lower id means no job was made.
    if (ultimo > anterior) return true;
    if (motivo) {
        // The reason follows this precedence: the submission's error, then the failure of the job
        // query, then the printer's state, which may itself be empty.
        if (!respuesta.isEmpty()) *motivo = respuesta;
        else if (ultimo < 0) *motivo = UltimoError();
        else {
            const EstadoDestino estado = ConsultarDestino(nombre);
            *motivo = estado.motivo;
        }
    }
    return false;
#else
    Q_UNUSED(nombre);
    Q_UNUSED(anterior);
    Q_UNUSED(motivo);
    return true;
#endif
}

QString TextoNoAcepta(const QString& nombre, const QString& motivo)
{
    QString t = nombre + QStringLiteral(" does not accept jobs");
    // An empty reason leaves no colon: "P1 does not accept jobs" against "P1 does not accept jobs:
    // paused".
    if (!motivo.isEmpty()) t += QStringLiteral(": ") + motivo;
    return t;
}

QString TextoSinTrabajo(const QString& nombre, const QString& motivo)
{
    QString t = QStringLiteral("the print system made no job on ") + nombre;
    if (!motivo.isEmpty()) t += QStringLiteral(": ") + motivo;
    return t;
}
