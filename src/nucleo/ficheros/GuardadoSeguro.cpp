#include "nucleo/ficheros/GuardadoSeguro.h"

#include <QFileDevice>
#include <QIODevice>
#include <QSaveFile>

namespace {

void Anotar(QString* error, const QString& texto)
{
    if (error) *error = texto;
}

}  // namespace

bool EscribirTodo(QIODevice& dispositivo, const QByteArray& datos)
{
    qint64 escritos = 0;
    while (escritos < datos.size()) {
        const qint64 n = dispositivo.write(datos.constData() + escritos, datos.size() - escritos);
        if (n <= 0) return false;
        escritos += n;
    }
    return true;
}

bool GuardarFicheroSeguro(const QString& ruta, const QByteArray& contenido, QString* error)
{
    return GuardarFicheroSeguro(ruta, [&contenido](QIODevice& fichero) { return EscribirTodo(fichero, contenido); }, error);
}

bool GuardarFicheroSeguro(const QString& ruta, const EscritorFichero& escritor, QString* error)
{
    Anotar(error, QString());
    QSaveFile fichero(ruta);
    // No direct-write fallback: a folder where no temporary file can be made
    // (read-only) fails here instead of truncating the old file in place.
    fichero.setDirectWriteFallback(false);
    if (!fichero.open(QIODevice::WriteOnly)) {
        Anotar(error, fichero.errorString());
        return false;
    }
    const bool escrito = escritor(fichero);
    // The explicit flush before commit() matters: with Qt 6.4, a buffered
    // write that fails when commit() flushes it (a full disk, a quota, a file
    // size limit) goes unnoticed, and commit() would replace the old file with
    // a truncated one. Flushing first makes the failure visible here.
    if (!escrito || fichero.error() != QFileDevice::NoError || !fichero.flush()
        || fichero.error() != QFileDevice::NoError) {
        if (fichero.error() != QFileDevice::NoError)
            Anotar(error, fichero.errorString());
        else if (!escrito)
            Anotar(error, QStringLiteral("write failed"));
        fichero.cancelWriting();
        return false;
    }
    if (!fichero.commit()) {
        Anotar(error, fichero.errorString());
        return false;
    }
    return true;
}
