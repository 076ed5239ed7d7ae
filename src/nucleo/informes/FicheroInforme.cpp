#include "nucleo/informes/FicheroInforme.h"

#include <QDir>
#include <QStandardPaths>

#include "nucleo/ficheros/GuardadoSeguro.h"

QString RutaInforme(const QString& nombre)
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(nombre);
}

bool EscribirInforme(const QString& nombre, const QString& texto, QString* error)
{
    return GuardarFicheroSeguro(RutaInforme(nombre), (texto + QStringLiteral("\r\n")).toUtf8(), error);
}
