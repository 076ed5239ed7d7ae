#include "nucleo/ficheros/Fraccionar.h"

#include <QDir>
#include <QFileInfo>

#include <stdexcept>

#include "nucleo/ficheros/EscribirApuestas.h"

QStringList NombresFraccion(const QString& rutaOrigen, int partes)
{
    const QFileInfo origen(rutaOrigen);
    QString nombre = origen.fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto > 0) nombre.truncate(punto);
    QStringList rutas;
    for (int i = 1; i <= partes; ++i)
        rutas << origen.dir().filePath(nombre + QStringLiteral("_F") + QString::number(i) + QStringLiteral(".txt"));
    return rutas;
}

QStringList FicherosExistentes(const QStringList& rutas)
{
    QStringList existentes;
    for (const QString& r : rutas)
        if (QFileInfo::exists(r)) existentes << r;
    return existentes;
}

ErrorFraccion EscribirFraccion(const MatrizBytes& apuestas, const std::vector<int64_t>& tamanos,
                               const QStringList& rutas, int formato, int separador)
{
    if (static_cast<std::size_t>(rutas.size()) != tamanos.size())
        throw std::invalid_argument("one file name per part");
    int64_t suma = 0;
    for (int64_t t : tamanos) suma += t;
    if (suma > static_cast<int64_t>(apuestas.Filas())) throw std::invalid_argument("the parts hold more bets than the file");

    ErrorFraccion resultado;
    std::size_t desde = 0;
    for (std::size_t i = 0; i < tamanos.size(); ++i) {
        const auto filas = static_cast<std::size_t>(tamanos[i]);
        MatrizBytes parte(apuestas.Ancho());
        const auto ancho = static_cast<std::ptrdiff_t>(apuestas.Ancho());
        parte.Datos().assign(apuestas.Datos().begin() + static_cast<std::ptrdiff_t>(desde) * ancho,
                             apuestas.Datos().begin() + static_cast<std::ptrdiff_t>(desde + filas) * ancho);
        QString error;
        if (!GuardarApuestasASCII(rutas[static_cast<qsizetype>(i)], parte, formato, separador, &error)) {
            resultado.parte = static_cast<int>(i) + 1;
            resultado.error = error;
            return resultado;
        }
        desde += filas;
    }
    return resultado;
}
