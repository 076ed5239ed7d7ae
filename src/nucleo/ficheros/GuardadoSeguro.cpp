#include "nucleo/ficheros/GuardadoSeguro.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#endif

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

#ifdef Q_OS_UNIX
bool FalloSistema(QString* error)
{
    Anotar(error, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// Runs the writer on an open descriptor (left open for the caller). On a
// failure errno says why, or is 0 when the writer gave up on its own.
bool EscribirDescriptor(int fd, const EscritorFichero& escritor)
{
    QFile fichero;
    if (!fichero.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) return false;
    errno = 0;
    if (escritor(fichero) && fichero.error() == QFileDevice::NoError && fichero.flush()
        && fichero.error() == QFileDevice::NoError)
        return true;
    if (errno == 0) errno = EIO;
    return false;
}

// The save of GuardarFicheroSeguro on a path of bytes, by the system's calls.
bool GuardarBytes(const QByteArray& ruta, const EscritorFichero& escritor, QString* error, DestinoEspecial especial)
{
    // A link is followed: its target is what gets replaced, as QSaveFile does.
    QByteArray destino = ruta;
    struct stat info {};
    if (::lstat(ruta.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* real = ::realpath(ruta.constData(), nullptr)) {
            destino = real;
            std::free(real);
        }
    }
    const bool existe = ::stat(destino.constData(), &info) == 0;
    if (existe && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) {
            Anotar(error, QStringLiteral("is a folder"));
            return false;
        }
        if (especial != DestinoEspecial::Escribir) {
            Anotar(error, QStringLiteral("not a regular file (a device or a pipe): it is left as it is"));
            return false;
        }
        const int fd = ::open(destino.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return FalloSistema(error);
        if (!EscribirDescriptor(fd, escritor)) {
            const int codigo = errno;
            ::close(fd);
            errno = codigo;
            return FalloSistema(error);
        }
        return ::close(fd) == 0 || FalloSistema(error);
    }
    QByteArray temporal = destino + ".XXXXXX";
    const int fd = ::mkstemp(temporal.data());
    if (fd < 0) return FalloSistema(error);
    mode_t permisos = 0;
    if (existe) {
        permisos = info.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        permisos = 0666 & ~mascara;
    }
    bool bien = EscribirDescriptor(fd, escritor) && ::fsync(fd) == 0 && ::fchmod(fd, permisos) == 0;
    int codigo = bien ? 0 : errno;
    if (::close(fd) != 0 && bien) {
        bien = false;
        codigo = errno;
    }
    if (bien) {
        if (::rename(temporal.constData(), destino.constData()) == 0) return true;
        codigo = errno;
    }
    errno = codigo;
    FalloSistema(error);
    ::unlink(temporal.constData());
    return false;
}
#endif

}  // namespace

bool RutaRepresentable(const QByteArray& ruta)
{
    return QFile::encodeName(QFile::decodeName(ruta)) == ruta;
}

bool GuardarFicheroSeguroNativo(const QByteArray& ruta, const EscritorFichero& escritor, QString* error,
                                DestinoEspecial especial)
{
#ifdef Q_OS_UNIX
    if (!RutaRepresentable(ruta)) {
        Anotar(error, QString());
        return GuardarBytes(ruta, escritor, error, especial);
    }
#endif
    return GuardarFicheroSeguro(QFile::decodeName(ruta), escritor, error, especial);
}

bool GuardarFicheroSeguroNativo(const QByteArray& ruta, const QByteArray& contenido, QString* error,
                                DestinoEspecial especial)
{
    return GuardarFicheroSeguroNativo(
        ruta, [&contenido](QIODevice& fichero) { return EscribirTodo(fichero, contenido); }, error, especial);
}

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
