#pragma once
// The files of filter 11 ("Grupos Apuestas"): the text file of reference bets
// loaded into one group, and the columns file, a small XML document that keeps
// one group with its bets and hit ranges. No widgets: the settings dialog
// shows the boxes, these functions read and write the record.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

#include "motor/filtros/ConfiguracionFiltros.h"

class QIODevice;
struct NodoXml;

// --- Text file of bets ------------------------------------------------------

struct CargaApuestasTexto {
    bool correcto = false;
    int32_t apuestas = 0;   // bets loaded (0 after a failure)
    QString error;          // what was wrong, when not correcto
};

// Reads group `grupo` (1..5) from a text file of one bet a line: characters
// 1-2, 3-4, 5-6, 7-8 and 9-10 are the five numbers (two digits each, 01..50);
// the rest of a line is ignored, and so are the lines after the 12000th.
// Success: the bets are in ApuestasGrupo, every per-bet range of the group is
// 0..5 and the group's count is the number of bets read. Failure (a line
// shorter than ten characters, a field that is not a number from 1 to 50, a
// read error): the group's count is 0 and its file name empty.
CargaApuestasTexto CargarApuestasTexto(QIODevice& fichero, ConfiguracionFiltros& config, int grupo);

// The five numbers of a loaded bet as ten digits ("0102030405").
QString DigitosApuesta(const ApuestaCargada& apuesta);

// The dialog's list line of loaded bet k: k right-aligned in five, ". ", the
// ten digits, six blanks and the hits range ("    7. 0102030405      0-5").
QString LineaApuestaGrupo(int k, const ApuestaCargada& apuesta, int minimo, int maximo);

// Clears group `grupo` in the record: every per-bet range of its 12000 slots
// back to 0..5, its count, minimum and maximum to 0 and its file name emptied.
void BorrarGrupoApuestas(ConfiguracionFiltros& config, int grupo);

// --- Columns file -----------------------------------------------------------

struct DatosColumnasXML {
    int grupo = 1;              // the group written (1..5)
    int lineas = 0;             // bets 1..lineas are written (the dialog's list)
    bool conGrupo = true;       // false when the dialog's file box is blank: no <grupo>
    bool activado = false;      // the tick of filter 11 in the main window
    QString version;            // the program's version text
    QDateTime momento;          // date and time of writing
};

// The document of one group, UTF-8, one element a line.
QByteArray EscribirColumnasXML(const ConfiguracionFiltros& config, const DatosColumnasXML& datos);

// Reads a parsed columns file into group `grupo` (1..5), whatever group it was
// saved from. The caller clears the group first. Returns false, with a
// description in `error`, when a value is not a number, a bet number is
// outside 1..12000, a bet's numbers are not five numbers from 1 to 50, a range
// holds a count above 5, or the count of bets promises a bet the file does
// not hold; the group is then partly read and the caller clears it again.
bool LeerColumnasXML(const NodoXml& documento, ConfiguracionFiltros& config, int grupo, QString* error);
