/*
 * Translates the program's own English failure reasons into Spanish when idioma is 1, by matching
 * the reason against a table of anchored patterns and rebuilding the Spanish template with the
 * captured pieces. The first matching pattern wins, so "made no job on (.+?): (.*)" must come
 * before the shorter form, whose "(.+)" would also swallow the ": reason".
 * DotMatchesEverythingOption lets a captured name or system text span line breaks.
 */
#include "nucleo/TextoMotivo.h"

#include <QRegularExpression>

namespace {

// Each English reason as its producer writes it, and its Spanish form; %1 and
// %2 stand for the captured names and texts, in order.
struct Motivo {
    const char* ingles;   // anchored pattern
    const char16_t* espanol;
};

constexpr Motivo kMotivos[] = {
    {"write failed", u"falló la escritura"},
    {"is a folder", u"es una carpeta"},
    {"not a file", u"no es un fichero"},
    {"not a regular file \\(a device or a pipe\\): it is left as it is",
     u"no es un fichero normal (es un dispositivo o una tubería): se deja como está"},
    {"(.+) is a link, not a regular file", u"%1 es un enlace, no un fichero normal"},
    {"(.+) is not a regular file", u"%1 no es un fichero normal"},
    {"no printer called (.*)", u"no hay ninguna impresora llamada %1"},
    {"no printer available: (.*)", u"no hay ninguna impresora disponible: %1"},
    {"the printer reported an error", u"la impresora informó de un error"},
    {"(.+) does not accept jobs: (.*)", u"%1 no acepta trabajos: %2"},
    {"(.+) does not accept jobs", u"%1 no acepta trabajos"},
    {"the print system made no job on (.+?): (.*)", u"el sistema de impresión no creó ningún trabajo en %1: %2"},
    {"the print system made no job on (.+)", u"el sistema de impresión no creó ningún trabajo en %1"},
    {"Out of memory", u"memoria insuficiente"},
    {"Unknown error", u"error desconocido"},
};

}  // namespace

QString MotivoEnIdioma(const QString& motivo, int idioma)
{
    // Any idioma other than 1 gets the reason exactly as it came.
    if (idioma != 1) return motivo;
    for (const Motivo& m : kMotivos) {
        const QRegularExpression patron(QRegularExpression::anchoredPattern(QString::fromLatin1(m.ingles)),
                                        QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch r = patron.match(motivo);
        if (!r.hasMatch()) continue;
        QString texto = QString::fromUtf16(m.espanol);
        // Captured texts are put in one pass, so a "%2" inside a name stays as it is.
        for (int k = patron.captureCount(); k >= 1; --k)
            texto.replace(QStringLiteral("%") + QString::number(k), QStringLiteral("\x01%1\x01").arg(k));
        QString final;
        const QStringList piezas = texto.split(QChar(1));
        for (int i = 0; i < piezas.size(); ++i)
            final += (i % 2 == 1) ? r.captured(piezas[i].toInt()) : piezas[i];
        return final;
    }
    // A text that no pattern matches, such as a reason given by the system or the print system, is
    // returned unchanged.
    return motivo;
}

QString ConMotivo(const QString& mensaje, const QString& motivo, int idioma)
{
    // An empty reason adds no " ()" to the message.
    if (motivo.isEmpty()) return mensaje;
    return mensaje + QStringLiteral(" (") + MotivoEnIdioma(motivo, idioma) + QLatin1Char(')');
}
