#pragma once
// The calculation that a base describes, for a front end without a window:
// the marks, the ticked filters and the reduction options of DatosBase as the
// options of CalcularCombinacion, and the bets of a file taken in the way of
// the mode "Desde fichero".

#include <QString>

#include <cstdint>

#include "motor/calculo.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/ficheros/modXML.h"

// The options the window would calculate with after opening the base. The
// boxes' texts become numbers (an empty or non-numeric box is an empty box);
// the exact count is not part of a base.
OpcionesCalculo OpcionesDeBase(const DatosBase& datos);

struct ApuestasDeFichero {
    bool correcto = false;       // false: nothing to calculate (see mensaje)
    ResultadoImportacion lectura;   // the import (its message, frequencies; its table only when asked)
    int32_t repetidas = 0;
    std::vector<uint8_t> numeros;   // the numbers and stars the file uses, ascending
    std::vector<uint8_t> estrellas;
};

// Imports `ruta` with stars into estado.ApuestasFichero without repeats and in
// rank order, as the main window does (NumApuestasFichero, NumerosMarcados
// included), and gives the marks the file implies. With `conservarLineas`
// lectura.tabla keeps every line read (lectura.apuestas rows, numbers and
// stars as written, repeats included).
ApuestasDeFichero CargarApuestasDeFichero(const QString& ruta, EstadoTrabajo& estado, int idioma,
                                          bool conservarLineas = false);
