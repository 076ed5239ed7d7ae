#pragma once
// Texts of own systems that the window and the command line share.

#include <QString>

#include "motor/MatrizBytes.h"
#include "motor/utilidades/sistemasPropios.h"

// Why a source bet could not be carried over, with the bet's number (from 1)
// and the bet as the source file holds it: "ERROR: La apuesta 3 del sistema
// ORIGEN tiene dos veces la misma estrella (01 02 03 04 05 02 02)", or the
// English text. A missing correspondence gives message 35.
QString TextoFalloDestino(const FalloDestino& fallo, const MatrizBytes& origen, int idioma);
