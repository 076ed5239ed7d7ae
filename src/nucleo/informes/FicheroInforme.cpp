/*
 * Places reports in the application data folder and writes them through GuardarFicheroSeguro. It
 * also names the viewer window from a table of the report files the program writes.
 */
#include "nucleo/informes/FicheroInforme.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "nucleo/ficheros/GuardadoSeguro.h"

QString RutaInforme(const QString& nombre)
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is made on each call, so the write that follows has a folder to go into.
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(nombre);
}

bool EscribirInforme(const QString& nombre, const QString& texto, QString* error)
{
    // The error text is passed straight through from GuardarFicheroSeguro.
    return GuardarFicheroSeguro(RutaInforme(nombre), (texto + QStringLiteral("\r\n")).toUtf8(), error);
}

QString TituloInforme(const QString& nombre, int idioma)
{
    struct Titulo {
        const char* fichero;
        const char16_t* es;
        const char16_t* en;
    };
    static constexpr Titulo kTitulos[] = {
        {"TORVESA_APUESTAS.txt", u"Apuestas reducidas", u"Reduced bets"},
        {"TORVESA_INFORME.txt", u"Resumen de filtros", u"Filter summary"},
        {"TORVESA_RESUMEN.txt", u"Informe de apuestas eliminadas", u"Removed bets report"},
        {"TORVESA_PREMIOS.txt", u"Apuestas premiadas", u"Winning bets"},
        {"TORVESA_GARANTIAS.txt", u"Garantías", u"Guarantees"},
        {"TORVESA_ANALISIS.txt", u"Análisis", u"Analysis"},
        {"TORVESA_GENERADAS.txt", u"Apuestas generadas", u"Generated bets"},
        {"TORVESA_TSIM.txt", u"Reducción T si M", u"T if M cover"},
        {"TORVESA_SISTEMA_PROPIO.txt", u"Sistema propio", u"Own system"},
    };
    // Only the file name is matched, ignoring case, so "C:/x/torvesa_informe.txt" with idioma 1
    // gives "Resumen de filtros - torvesa_informe.txt".
    const QString fichero = QFileInfo(nombre).fileName();
    for (const Titulo& t : kTitulos)
        if (fichero.compare(QLatin1String(t.fichero), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(idioma == 1 ? t.es : t.en) + QStringLiteral(" - ") + fichero;
    // A name not in the table becomes the title as it stands, without any path.
    return fichero;
}
