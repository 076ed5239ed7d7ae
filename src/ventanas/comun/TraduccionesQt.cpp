#include "ventanas/comun/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Texts Qt's Spanish catalogue leaves in English: the kind of each entry that
// the file dialogs show ("Folder", "txt File", ...).
class TextosQtPropios : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char* desambiguacion, int n) const override
    {
        Q_UNUSED(desambiguacion);
        Q_UNUSED(n);
        if (qstrcmp(contexto, "QAbstractFileIconProvider") != 0 && qstrcmp(contexto, "QFileSystemModel") != 0) return {};
        static const struct {
            const char* ingles;
            const char16_t* espanol;
        } kTextos[] = {
            {"Folder", u"Carpeta"}, {"File Folder", u"Carpeta"}, {"File", u"Fichero"}, {"%1 File", u"Fichero %1"},
            {"Shortcut", u"Acceso directo"}, {"Alias", u"Alias"}, {"Drive", u"Unidad"}, {"Unknown", u"Desconocido"},
        };
        for (const auto& t : kTextos)
            if (qstrcmp(texto, t.ingles) == 0) return QString::fromUtf16(t.espanol);
        return {};
    }
};

QTranslator* Propios()
{
    static QTranslator* propios = nullptr;
    if (!propios && QCoreApplication::instance()) propios = new TextosQtPropios(QCoreApplication::instance());
    return propios;
}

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
    QTranslator* propios = Propios();
    QCoreApplication::removeTranslator(propios);
    if (idioma != 1) {
        QCoreApplication::removeTranslator(catalogo);
        return true;
    }
    // Installed first, so Qt's catalogue (installed last) answers before it.
    QCoreApplication::installTranslator(propios);
    if (catalogo->isEmpty() &&
        !catalogo->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Qt would keep a second entry for a second install: one at a time.
    QCoreApplication::removeTranslator(catalogo);
    QCoreApplication::installTranslator(catalogo);
    return true;
}
