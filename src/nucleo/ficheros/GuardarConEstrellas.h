#pragma once
// Saving a set of bets (numbers only) with the stars of one of the algebra's
// star treatments, written block by block through the safe save: "Al
// Directo" can make a result of many millions of lines that is never held
// whole in memory.

#include <QString>

#include <cstdint>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"
#include "motor/Progreso.h"
#include "motor/utilidades/algebra.h"

// Writes the bets of `numeros` with their stars to `ruta` in the layout
// `formato` / `separador` (EscribirApuestas.h). `progreso` hears of every
// block (hecho = lines written, total = lines to write) and may stop the save;
// a stopped or failed save leaves the previous file as it was and returns
// false, with the system's description in `error` when it failed.
bool GuardarApuestasConEstrellas(const QString& ruta, const MatrizBytes& numeros, EstrellasAlgebra tratamiento,
                                 const std::vector<uint8_t>& estrellas, Aleatorio& aleatorio, int formato,
                                 int separador, const ProgresoCallback& progreso = {}, QString* error = nullptr);
