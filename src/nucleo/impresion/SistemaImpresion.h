#pragma once
// What the print system (CUPS) itself says about a printer and a print job.
// Qt's printing back end hands a document to the spooler and does not report
// a refusal, so a print run asks the spooler before (does the printer accept
// jobs?) and after (did a job come into being?). Where the program is built
// without CUPS, or the printer is not one of its destinations, nothing is
// known and the checks let the run pass.

#include <QString>

struct EstadoDestino {
    bool conocido = false;          // the print system knows the printer
    bool aceptaTrabajos = true;     // it accepts new jobs
    QString motivo;                 // why not: the printer's state message or reasons
};

// The printer `nombre` ("queue" or "queue/instance") as the print system sees it now.
EstadoDestino ConsultarDestino(const QString& nombre);

// The highest job number of this user's jobs on the printer, finished ones included (0: none;
// -1 when the print system cannot be asked).
int UltimoTrabajo(const QString& nombre);

// Called right after a document was handed to the print system: true when a job numbered above
// `anterior` exists for this user on the printer. Otherwise false and `motivo` holds the print
// system's answer to the submission (or the printer's state).
bool TrabajoCreado(const QString& nombre, int anterior, QString* motivo);

// "PRINTER does not accept jobs (reason)" and "PRINTER made no job (reason)": the descriptions
// that go inside message 45.
QString TextoNoAcepta(const QString& nombre, const QString& motivo);
QString TextoSinTrabajo(const QString& nombre, const QString& motivo);
