#pragma once
// The splitter's files: the names of the parts beside the source file
// ("xxx_F1.txt", "xxx_F2.txt", ...) and the writing of the parts, each
// through the safe save.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

#include "motor/MatrizBytes.h"

struct ResultadoImportacion;

// The part files of `rutaOrigen`: its folder, its name without the last
// extension, "_F" and the part number (from 1), ".txt".
QStringList NombresFraccion(const QString& rutaOrigen, int partes);

// Those of `rutas` that exist already.
QStringList FicherosExistentes(const QStringList& rutas);

// The parts of an earlier split of `rutaOrigen` that a split into `partes`
// parts would not replace: the regular files xxx_F<partes+1>.txt,
// xxx_F<partes+2>.txt, ... up to the first number that is not one.
QStringList PartesSobrantes(const QString& rutaOrigen, int partes);

struct ErrorFraccion {
    int parte = 0;          // the part that failed (from 1); 0 when all were written
    QString error;          // the system's description of the failure
    bool detenido = false;  // `seguir` asked to stop before the parts were written
    QStringList quitadas;   // old parts removed after the new set was in place
    QStringList noQuitadas; // old parts that could not be removed (with `error`)
};

// Writes part i (rutas[i]) with the next tamanos[i] bets of `apuestas`, in file
// order, as lines of the layout `formato` / `separador` (EscribirApuestas.h).
// All or nothing: every part is first written to a temporary file beside its
// name, and only when all of them are written do they replace the files of
// those names; a part that fails (or a stop) removes the temporary files and
// leaves every old part as it was. A name held by something that is not a
// regular file (a folder, a link, a device) fails before anything is written.
// `seguir` is asked after each part. The sizes must add up to at most the rows
// of `apuestas`. Once every new part is in place, the old parts `sobrantes`
// (PartesSobrantes) are removed, so that no file of an earlier set is left
// beside the new one.
ErrorFraccion EscribirFraccion(const MatrizBytes& apuestas, const std::vector<int64_t>& tamanos,
                               const QStringList& rutas, int formato, int separador,
                               const std::function<bool()>& seguir = {}, const QStringList& sobrantes = {});

// The notice of the old parts removed by a split ("" when none), and the
// error for those that could not be removed ("" when none).
QString TextoPartesQuitadas(const QStringList& quitadas, int idioma);
QString TextoPartesNoQuitadas(const ErrorFraccion& e, int idioma);

// The refusal of a file that holds more bets than can be imported (message 3
// of `lectura`): its parts could not hold the whole file, so none is written.
QString TextoFraccionIncompleta(const ResultadoImportacion& lectura, int idioma);

// A split stopped by the user before any part file was replaced.
QString TextoFraccionDetenida(int idioma);
