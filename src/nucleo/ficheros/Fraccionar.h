#pragma once
// The splitter's files: the names of the parts beside the source file
// ("xxx_F1.txt", "xxx_F2.txt", ...) and the writing of the parts, each
// through the safe save.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"

// The part files of `rutaOrigen`: its folder, its name without the last
// extension, "_F" and the part number (from 1), ".txt".
QStringList NombresFraccion(const QString& rutaOrigen, int partes);

// Those of `rutas` that exist already.
QStringList FicherosExistentes(const QStringList& rutas);

struct ErrorFraccion {
    int parte = 0;     // the part that failed (from 1); 0 when all were written
    QString error;     // the system's description of the failure
};

// Writes part i (rutas[i]) with the next tamanos[i] bets of `apuestas`, in file
// order, as lines of the layout `formato` / `separador` (EscribirApuestas.h).
// Stops at the first part that fails: the parts before it are written, that
// one keeps its previous content (or does not exist), the later ones are not
// touched. The sizes must add up to at most the rows of `apuestas`.
ErrorFraccion EscribirFraccion(const MatrizBytes& apuestas, const std::vector<int64_t>& tamanos,
                               const QStringList& rutas, int formato, int separador);
