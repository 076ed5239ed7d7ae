/*
 * Keeps, for each kind of file, the last folder used, in an INI file under the application data
 * folder. Each call opens the settings afresh through Ajustes, and Clave maps a kind to its key; a
 * kind without a key is neither read nor written.
 */
#include "nucleo/ficheros/CarpetasRecientes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString Clave(TipoFichero tipo)
{
    switch (tipo) {
    case TipoFichero::Bases: return QStringLiteral("carpetas/bases");
    case TipoFichero::Apuestas: return QStringLiteral("carpetas/apuestas");
    case TipoFichero::Sorteos: return QStringLiteral("carpetas/sorteos");
    case TipoFichero::PDF: return QStringLiteral("carpetas/pdf");
    case TipoFichero::Filtros: return QStringLiteral("carpetas/filtros");
    case TipoFichero::Imagenes: return QStringLiteral("carpetas/imagenes");
    case TipoFichero::Ninguno: break;
    }
    return {};
}

QSettings Ajustes()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created first so that the INI file can be written on the first run.
    QDir().mkpath(carpeta);
    return QSettings(QDir(carpeta).filePath(QStringLiteral("carpetas.ini")), QSettings::IniFormat);
}

}  // namespace

QString CarpetaRecordada(TipoFichero tipo)
{
    const QString clave = Clave(tipo);
    if (clave.isEmpty()) return {};
    // A value from a damaged file is only taken when it names a folder that exists.
    const QString carpeta = Ajustes().value(clave).toString().left(4096);
    // A remembered folder that no longer exists gives empty, so the dialog starts where the system
    // chooses.
    if (carpeta.isEmpty() || !QFileInfo(carpeta).isDir()) return {};
    return carpeta;
}

void RecordarCarpeta(TipoFichero tipo, const QString& ruta)
{
    const QString clave = Clave(tipo);
    if (clave.isEmpty() || ruta.isEmpty()) return;
    const QString carpeta = QFileInfo(ruta).absolutePath();
    // Only the file's folder is kept, and only while it exists.
    if (!QFileInfo(carpeta).isDir()) return;
    QSettings ajustes = Ajustes();
    // QSettings writes the change out by the time ajustes is destroyed at the end of the function.
    ajustes.setValue(clave, carpeta);
}
