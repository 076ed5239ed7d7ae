/*
 * Holds the program's version text from the build, a web address for the run that starts as the
 * built-in one, and the derived places of the published version file and of the manual. The
 * address lives in one function-local static, so DireccionWeb returns whatever
 * EstablecerDireccionWeb last stored.
 */
#include "nucleo/Programa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "nucleo/Configuracion.h"

#ifndef TORVESA_VERSION
#error "TORVESA_VERSION comes from the build (the project's version)"
#endif

namespace {

QString& Direccion()
{
    static QString direccion = QString::fromUtf16(kDireccionWebPorDefecto);
    return direccion;
}

}  // namespace

QString VersionPrograma()
{
    return QStringLiteral(TORVESA_VERSION);
}

QString DireccionWeb()
{
    return Direccion();
}

void EstablecerDireccionWeb(const QString& direccion)
{
    const QString valida = DireccionWebValida(direccion);
    // An address that DireccionWebValida refuses brings back the built-in one rather than keeping
    // the previous setting.
    Direccion() = valida.isEmpty() ? QString::fromUtf16(kDireccionWebPorDefecto) : valida;
}

QUrl DireccionFicheroVersion(const QString& web)
{
    QUrl url(web);
    QString ruta = url.path();
    // Without the added slash a path "/site" would join as "/sitexml/..."; an empty path becomes
    // "/".
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    url.setPath(ruta + QStringLiteral("xml/zelmoraversion.xml"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QStringList LugaresManual()
{
    const QString nombre = QString::fromUtf16(kNombreManual);
    const QString ejecutable = QCoreApplication::applicationDirPath();
    return {QDir(ejecutable).filePath(nombre),
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(nombre),
            QDir(ejecutable).filePath(QStringLiteral("../share/torvesaplus/") + nombre)};
}

QString RutaManual()
{
    // cleanPath folds the "../" of the third place, so the returned path has no ".." in it.
    for (const QString& ruta : LugaresManual())
        if (QFileInfo(ruta).isFile()) return QDir::cleanPath(ruta);
    return {};
}
