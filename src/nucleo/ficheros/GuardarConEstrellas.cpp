/*
 * Streams bets with stars into `ruta` through GuardarFicheroSeguro. The writer lambda runs
 * ApuestasConEstrellas, which hands over one block at a time, and each block is formatted and
 * written before the next is made. When the block callback returns false, on a write failure or
 * when progreso stops, the save ends and leaves the old file.
 */
#include "nucleo/ficheros/GuardarConEstrellas.h"

#include <QIODevice>

#include <vector>

#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/GuardadoSeguro.h"

bool GuardarApuestasConEstrellas(const QString& ruta, const MatrizBytes& numeros, EstrellasAlgebra tratamiento,
                                 const std::vector<uint8_t>& estrellas, Aleatorio& aleatorio, int formato,
                                 int separador, const ProgresoCallback& progreso, QString* error)
{
    const int64_t total = FilasConEstrellas(tratamiento, numeros.Filas(), static_cast<int>(estrellas.size()));
    return GuardarFicheroSeguro(
        ruta,
        [&](QIODevice& fichero) {
            int64_t escritas = 0;
            std::vector<char> texto;   // one block's text, its room kept from block to block
            return ApuestasConEstrellas(numeros, tratamiento, estrellas, aleatorio, [&](const MatrizBytes& bloque) {
                const FormatoLinea linea = FormatoLinea::Fichero(formato, separador, LlevaEstrellas(bloque));
                // All lines of a block share one length, so the buffer is sized exactly and keeps
                // its capacity for the next block.
                texto.resize(bloque.Filas() * linea.Longitud());
                char* d = texto.data();
                for (std::size_t b = 0; b < bloque.Filas(); ++b) d = linea.Escribir(bloque.Fila(b), d);
                if (!EscribirTodo(fichero, texto.data(), texto.size())) return false;
                escritas += static_cast<int64_t>(bloque.Filas());
                // Percent of lines written: 250 of 1000 gives 25; a total of 0 gives 100 instead
                // of dividing by zero.
                const int porcentaje = total > 0 ? static_cast<int>(escritas * 100 / total) : 100;
                return Avisar(progreso, Progreso{FaseProgreso::Otro, 0, escritas, total, porcentaje});
            });
        },
        error);
}
