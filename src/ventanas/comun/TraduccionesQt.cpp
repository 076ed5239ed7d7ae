#include "ventanas/comun/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// One catalogue for the whole run, owned by the application object.
QTranslator* Catalogo()
{
    static QTranslator* catalogo = nullptr;
    if (!catalogo && QCoreApplication::instance()) catalogo = new QTranslator(QCoreApplication::instance());
    return catalogo;
}

}  // namespace

bool AplicarTraduccionesQt(int idioma)
{
    QTranslator* catalogo = Catalogo();
    if (!catalogo) return false;
    if (idioma != 1) {
        QCoreApplication::removeTranslator(catalogo);
        return true;
    }
    if (catalogo->isEmpty() &&
        !catalogo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Qt would keep a second entry for a second install: one at a time.
    QCoreApplication::removeTranslator(catalogo);
    QCoreApplication::installTranslator(catalogo);
    return true;
}
