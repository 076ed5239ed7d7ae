/*
 * Splits a matrix of bets into consecutive runs of rows and writes one text file per run, named
 * after the source with "_F<n>.txt" in the source's folder. NombresFraccion, FicherosExistentes
 * and PartesSobrantes let a caller learn beforehand which names will be overwritten and which
 * higher-numbered parts of an earlier split would remain. EscribirFraccion checks every target,
 * writes each run to a temporary file beside its target, and renames them into place only after
 * all are written. Last, it removes the leftovers it was given. The Texto functions build Spanish
 * (idioma 1) or English notices.
 */
#include "nucleo/ficheros/Fraccionar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

// Keeps the folder and drops only the last extension: "/d/juego.v2.txt" with part 3 gives
// "/d/juego.v2_F3.txt". A name whose only dot is its first character (".datos") is kept whole, as
// is one with no dot, and the extension is always ".txt".
QString NombreParte(const QString& rutaOrigen, int parte)
{
    const QFileInfo origen(rutaOrigen);
    QString nombre = origen.fileName();
    const qsizetype punto = nombre.lastIndexOf(QLatin1Char('.'));
    if (punto > 0) nombre.truncate(punto);
    return origen.dir().filePath(nombre + QStringLiteral("_F") + QString::number(parte) + QStringLiteral(".txt"));
}

}  // namespace

QStringList NombresFraccion(const QString& rutaOrigen, int partes)
{
    QStringList rutas;
    for (int i = 1; i <= partes; ++i) rutas << NombreParte(rutaOrigen, i);
    return rutas;
}

QStringList PartesSobrantes(const QString& rutaOrigen, int partes)
{
    QStringList sobrantes;
    // The scan goes on only while consecutive names are regular files: with partes 3 and only F4
    // and F6 present, it returns F4 alone.
    for (int i = partes + 1;; ++i) {
        const QString ruta = NombreParte(rutaOrigen, i);
        const QFileInfo info(ruta);
        // The link test comes first because isFile follows links, so only regular files are ever
        // handed on for removal.
        if (info.isSymLink() || !info.isFile()) break;
        sobrantes << ruta;
    }
    return sobrantes;
}

QStringList FicherosExistentes(const QStringList& rutas)
{
    QStringList existentes;
    for (const QString& r : rutas)
        if (QFileInfo::exists(r)) existentes << r;
    return existentes;
}

namespace {

// Why `ruta` cannot be replaced by a part: empty when it does not exist or is a regular file.
QString DestinoNoReemplazable(const QString& ruta)
{
    const QFileInfo info(ruta);
    // Tested before exists, since QFileInfo follows links; a link is refused even when it points
    // to a regular file.
    if (info.isSymLink()) return QStringLiteral("%1 is a link, not a regular file").arg(ruta);
    if (info.exists() && !info.isFile()) return QStringLiteral("%1 is not a regular file").arg(ruta);
    return {};
}

// Writes `contenido` to a new temporary file beside `ruta`, with the permissions of the file it
// will replace (or the usual ones); its name, or an empty name with `error` set.
QString EscribirTemporal(const QString& ruta, const QByteArray& contenido, QString& error)
{
    QTemporaryFile temporal(ruta + QStringLiteral(".XXXXXX"));
    // Otherwise the temporary would be deleted when `temporal` is destroyed, before
    // EscribirFraccion renames it.
    temporal.setAutoRemove(false);
    if (!temporal.open()) {
        error = temporal.errorString();
        return {};
    }
    const QFileInfo viejo(ruta);
    // An existing target keeps its permissions; a new one gets owner read-write and read for group
    // and others.
    const QFileDevice::Permissions permisos =
        viejo.exists() ? viejo.permissions()
                       : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                             | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    bool bien = EscribirTodo(temporal, contenido) && temporal.flush() && temporal.error() == QFileDevice::NoError;
#ifdef Q_OS_UNIX
    // Puts the data on disk before the rename, so a crash afterwards cannot leave a named part
    // without its content.
    bien = bien && ::fsync(temporal.handle()) == 0;
#endif
    bien = bien && temporal.setPermissions(permisos);
    if (!bien) {
        error = temporal.error() != QFileDevice::NoError ? temporal.errorString() : QStringLiteral("write failed");
        temporal.remove();
        return {};
    }
    temporal.close();
    return temporal.fileName();
}

void Quitar(const QStringList& temporales)
{
    for (const QString& t : temporales) QFile::remove(t);
}

}  // namespace

ErrorFraccion EscribirFraccion(const MatrizBytes& apuestas, const std::vector<int64_t>& tamanos,
                               const QStringList& rutas, int formato, int separador, const std::function<bool()>& seguir,
                               const QStringList& sobrantes)
{
    if (static_cast<std::size_t>(rutas.size()) != tamanos.size())
        throw std::invalid_argument("one file name per part");
    int64_t suma = 0;
    for (int64_t t : tamanos) suma += t;
    // Parts may cover fewer rows than the matrix: with 10 rows and tamanos {4, 4}, rows 8 and 9 go
    // to no part.
    if (suma > static_cast<int64_t>(apuestas.Filas())) throw std::invalid_argument("the parts hold more bets than the file");

    ErrorFraccion resultado;
    // Every name is checked before any temporary is made, so a folder at part 3 fails with parte 3
    // and nothing written.
    for (qsizetype i = 0; i < rutas.size(); ++i) {
        const QString motivo = DestinoNoReemplazable(rutas[i]);
        if (!motivo.isEmpty()) {
            resultado.parte = static_cast<int>(i) + 1;
            resultado.error = motivo;
            return resultado;
        }
    }

    // Every part beside its name first: the old set stays whole until all are written.
    QStringList temporales;
    // Part i holds rows desde..desde+filas-1, each `ancho` bytes: with ancho 7 and tamanos {3, 2},
    // part 1 takes bytes 0–20 and part 2 bytes 21–34.
    std::size_t desde = 0;
    const auto ancho = static_cast<std::ptrdiff_t>(apuestas.Ancho());
    for (std::size_t i = 0; i < tamanos.size(); ++i) {
        const auto filas = static_cast<std::size_t>(tamanos[i]);
        MatrizBytes parte(apuestas.Ancho());
        parte.Datos().assign(apuestas.Datos().begin() + static_cast<std::ptrdiff_t>(desde) * ancho,
                             apuestas.Datos().begin() + static_cast<std::ptrdiff_t>(desde + filas) * ancho);
        QString error;
        const QString temporal = EscribirTemporal(rutas[static_cast<qsizetype>(i)], TextoApuestas(parte, formato, separador), error);
        if (temporal.isEmpty()) {
            Quitar(temporales);
            resultado.parte = static_cast<int>(i) + 1;
            resultado.error = error;
            return resultado;
        }
        temporales << temporal;
        desde += filas;
        // Asked after every part, the last included, so a stop at any point discards all
        // temporaries and changes no target.
        if (seguir && !seguir()) {
            Quitar(temporales);
            resultado.detenido = true;
            return resultado;
        }
    }

    // Then each one takes its name (a rename within the folder replaces the old file at once).
    for (qsizetype i = 0; i < temporales.size(); ++i) {
        if (std::rename(QFile::encodeName(temporales[i]).constData(), QFile::encodeName(rutas[i]).constData()) != 0) {
            resultado.parte = static_cast<int>(i) + 1;
            resultado.error = QString::fromLocal8Bit(std::strerror(errno));
            // By then, parts before i already hold their new content; the slice from i on (the
            // failed temporary and those not yet renamed) is removed.
            Quitar(temporales.mid(i));
            return resultado;
        }
    }
    // The new set is whole: the old parts beyond it go.
    for (const QString& viejo : sobrantes) {
        QFile f(viejo);
        if (f.remove()) {
            resultado.quitadas << viejo;
        } else {
            resultado.noQuitadas << viejo;
            resultado.error = f.errorString();
        }
    }
    return resultado;
}

QString TextoPartesQuitadas(const QStringList& quitadas, int idioma)
{
    if (quitadas.isEmpty()) return {};
    QStringList nombres;
    for (const QString& q : quitadas) nombres << QFileInfo(q).fileName();
    return (idioma == 1 ? QStringLiteral("PARTES ANTIGUAS ELIMINADAS: ") : QStringLiteral("OLD PARTS REMOVED: ")) +
           nombres.join(QStringLiteral(", "));
}

QString TextoPartesNoQuitadas(const ErrorFraccion& e, int idioma)
{
    if (e.noQuitadas.isEmpty()) return {};
    QStringList nombres;
    for (const QString& q : e.noQuitadas) nombres << QFileInfo(q).fileName();
    return (idioma == 1 ? QStringLiteral("ERROR: NO SE HAN PODIDO ELIMINAR LAS PARTES ANTIGUAS: ")
                        : QStringLiteral("ERROR: THE OLD PARTS COULD NOT BE REMOVED: ")) +
           nombres.join(QStringLiteral(", ")) + QStringLiteral(" (") + e.error + QLatin1Char(')');
}

QString TextoFraccionIncompleta(const ResultadoImportacion& lectura, int idioma)
{
    return lectura.texto + (idioma == 1 ? QStringLiteral(": FICHERO NO FRACCIONADO") : QStringLiteral(": FILE NOT SPLIT"));
}

QString TextoFraccionDetenida(int idioma)
{
    return idioma == 1 ? QStringLiteral("FRACCIONADO DETENIDO: NO SE HA ESCRITO NINGUN FICHERO")
                       : QStringLiteral("SPLIT STOPPED: NO FILE WRITTEN");
}
