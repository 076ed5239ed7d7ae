#include "nucleo/ficheros/GuardadoSeguro.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

namespace {

void Anotar(QString* error, const QString& texto)
{
    if (error) *error = texto;
}

// Runs the writer on an open device and flushes it. The explicit flush
// matters: with Qt 6.4, a buffered write that fails only when the buffer is
// emptied (a full disk, a quota, a file size limit) would otherwise go
// unnoticed until after the data was taken as written.
bool Escribir(QFileDevice& fichero, const EscritorFichero& escritor, QString* error)
{
    const bool escrito = escritor(fichero);
    if (escrito && fichero.error() == QFileDevice::NoError && fichero.flush()
        && fichero.error() == QFileDevice::NoError)
        return true;
    if (fichero.error() != QFileDevice::NoError)
        Anotar(error, fichero.errorString());
    else
        Anotar(error, QStringLiteral("write failed"));
    return false;
}

// A device, a pipe or the like, written as it is: nothing is renamed over it.
bool EscribirDirecto(const QString& ruta, const EscritorFichero& escritor, QString* error)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly)) {
        Anotar(error, fichero.errorString());
        return false;
    }
    if (!Escribir(fichero, escritor, error)) return false;
    fichero.close();
    if (fichero.error() != QFileDevice::NoError) {
        Anotar(error, fichero.errorString());
        return false;
    }
    return true;
}

}  // namespace

bool EsDestinoEspecial(const QString& ruta)
{
    const QFileInfo info(ruta);   // follows links
    return info.exists() && !info.isFile();
}

bool EscribirTodo(QIODevice& dispositivo, const char* datos, std::size_t bytes)
{
    const auto total = static_cast<qint64>(bytes);
    qint64 escritos = 0;
    while (escritos < total) {
        const qint64 n = dispositivo.write(datos + escritos, total - escritos);
        if (n <= 0) return false;
        escritos += n;
    }
    return true;
}

bool EscribirTodo(QIODevice& dispositivo, const QByteArray& datos)
{
    return EscribirTodo(dispositivo, datos.constData(), static_cast<std::size_t>(datos.size()));
}

bool GuardarFicheroSeguro(const QString& ruta, const QByteArray& contenido, QString* error, DestinoEspecial especial)
{
    return GuardarFicheroSeguro(
        ruta, [&contenido](QIODevice& fichero) { return EscribirTodo(fichero, contenido); }, error, especial);
}

bool GuardarFicheroSeguro(const QString& ruta, const EscritorFichero& escritor, QString* error, DestinoEspecial especial)
{
    Anotar(error, QString());
    // QSaveFile would rename its temporary file over whatever the path (or
    // the link) names: a device or a pipe would become a regular file.
    if (EsDestinoEspecial(ruta)) {
        if (QFileInfo(ruta).isDir()) {
            Anotar(error, QStringLiteral("is a folder"));
            return false;
        }
        if (especial == DestinoEspecial::Escribir) return EscribirDirecto(ruta, escritor, error);
        Anotar(error, QStringLiteral("not a regular file (a device or a pipe): it is left as it is"));
        return false;
    }
    QSaveFile fichero(ruta);
    // No direct-write fallback: a folder where no temporary file can be made
    // (read-only) fails here instead of truncating the old file in place.
    fichero.setDirectWriteFallback(false);
    if (!fichero.open(QIODevice::WriteOnly)) {
        Anotar(error, fichero.errorString());
        return false;
    }
    if (!Escribir(fichero, escritor, error)) {
        fichero.cancelWriting();
        return false;
    }
    if (!fichero.commit()) {
        Anotar(error, fichero.errorString());
        return false;
    }
    return true;
}
