/*
 * Path helpers that find a file's name after the later of its last slash or backslash.
 */
#include "nucleo/ficheros/RutasFichero.h"

#include <algorithm>

namespace {

qsizetype UltimoSeparador(const QString& ruta)
{
    // lastIndexOf gives -1 when neither separator occurs, so a bare name is returned whole.
    return std::max(ruta.lastIndexOf(QLatin1Char('/')), ruta.lastIndexOf(QLatin1Char('\\')));
}

}  // namespace

QString AjustarExtension(const QString& ruta, const QString& extension)
{
    const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
    const bool enElNombre = punto > UltimoSeparador(ruta);
    if (enElNombre && punto >= ruta.size() - 6) return ruta.left(punto) + extension;
    return ruta + extension;
}

QString NombreDeRuta(const QString& ruta)
{
    return ruta.mid(UltimoSeparador(ruta) + 1);
}
