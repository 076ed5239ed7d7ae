/*
 * Reads and writes the one-line percentage file: the reader returns the first line's
 * blank-separated fields, and the writer joins the values of numbers 1 to 50 into one line.
 */
#include "nucleo/filtros/FicheroPorcentajes.h"

#include <QIODevice>
#include <QRegularExpression>

#include "nucleo/ficheros/LectorLineas.h"

std::optional<QStringList> LeerCamposPorcentajes(QIODevice& fichero)
{
    if (!fichero.isReadable()) return std::nullopt;
    LectorLineas lineas(fichero);
    // A file with no line at all yields an empty line and so an empty list, not nullopt; only a
    // read error gives nullopt.
    const QByteArray linea = lineas.Linea(64 * 1024).value_or(QByteArray());
    if (lineas.ErrorLectura()) return std::nullopt;
    const QString texto = QString::fromLatin1(linea).trimmed();
    return texto.split(QRegularExpression(QStringLiteral("[ \t]+")), Qt::SkipEmptyParts);
}

QByteArray TextoPorcentajes(const std::array<int, 51>& valores)
{
    QByteArray texto;
    for (int n = 1; n <= 50; ++n) {
        if (n > 1) texto += ' ';
        texto += QByteArray::number(valores[static_cast<std::size_t>(n)]);
    }
    texto += "\r\n";
    return texto;
}
