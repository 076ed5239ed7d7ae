/*
 * Loads and saves the bets of one filter-11 group inside the ConfiguracionFiltros record. The text
 * loader reads ten-character lines through LectorLineas into ApuestasGrupo. It uses the same bet
 * parser, LeerApuesta, that the XML reader applies to each apuesta's valor, so both sources accept
 * the same five two-digit fields. The XML writer emits the element names that LeerColumnasXML
 * later matches in uppercase, with BuscarGrupo walking document, root, base, Filtros and Filtro to
 * reach grupo. Bets are stored 1-based, and this code never fills position 0 of a bet or bet index
 * 0.
 */
#include "nucleo/filtros/FicherosGruposApuestas.h"

#include <QIODevice>
#include <QLocale>
#include <QXmlStreamWriter>

#include <optional>
#include <vector>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/LectorLineas.h"

namespace {

// A two-character field of a bet: a number from 1 to 50 (blanks around it allowed).
std::optional<uint8_t> NumeroCampo(QByteArrayView campo)
{
    // Blanks around the digits are dropped, so " 7" and "7 " both read as 7; a field of blanks
    // alone is rejected.
    const QByteArray limpio = campo.toByteArray().trimmed();
    if (limpio.isEmpty()) return std::nullopt;
    // Only digits pass, so a sign or any other character fails here even though toInt would accept
    // a sign.
    for (char c : limpio)
        if (c < '0' || c > '9') return std::nullopt;
    const int valor = limpio.toInt();
    if (valor < 1 || valor > 50) return std::nullopt;
    return static_cast<uint8_t>(valor);
}

// The five numbers of the first ten characters of `texto`.
std::optional<ApuestaCargada> LeerApuesta(QByteArrayView texto)
{
    if (texto.size() < 10) return std::nullopt;
    ApuestaCargada apuesta{};
    for (int m = 0; m < 5; ++m) {
        // Field m covers characters 2m and 2m+1: "0102030405" gives 1, 2, 3, 4, 5.
        const auto numero = NumeroCampo(texto.sliced(2 * m, 2));
        if (!numero) return std::nullopt;
        // Numbers go to positions 1..5; position 0 keeps the zero from the value-initialisation
        // above.
        apuesta[static_cast<std::size_t>(m + 1)] = *numero;
    }
    return apuesta;
}

// An absent attribute and text that is not a whole number both give nullopt; blanks around the
// digits are allowed.
std::optional<int64_t> Entero(const std::optional<QString>& texto)
{
    if (!texto) return std::nullopt;
    bool ok = false;
    const qlonglong valor = texto->trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return valor;
}

const NodoXml* HijoLlamado(const NodoXml& nodo, const QString& nombreMayusculas)
{
    // Returns the first child whose NombreMayusculas equals the argument, so callers pass the name
    // in capitals as BuscarGrupo does.
    for (const NodoXml& h : nodo.hijos)
        if (h.NombreMayusculas() == nombreMayusculas) return &h;
    return nullptr;
}

// The <grupo> element of the filter-11 <Filtro>, found as the dialog has always looked for it.
const NodoXml* BuscarGrupo(const NodoXml& documento)
{
    // The walk goes document children, their children, then a FILTROS child of those, and enters
    // only elements that have children.
    for (const NodoXml& raiz : documento.hijos) {
        if (raiz.hijos.empty()) continue;
        for (const NodoXml& base : raiz.hijos) {
            if (base.hijos.empty()) continue;
            const NodoXml* filtros = HijoLlamado(base, QStringLiteral("FILTROS"));
            if (!filtros) continue;
            for (const NodoXml& filtro : filtros->hijos) {
                // The element must be a Filtro and also carry nombre GRUPOSDEAPUESTAS, compared
                // exactly as written.
                if (filtro.NombreMayusculas() != QStringLiteral("FILTRO") ||
                    filtro.Atributo(u"nombre") != QStringLiteral("GRUPOSDEAPUESTAS"))
                    continue;
                // Only the first child of the first matching Filtro is considered; if it is not a
                // grupo element the search ends with no group, even when a later Filtro would
                // match.
                if (filtro.hijos.empty() || filtro.hijos.front().NombreMayusculas() != QStringLiteral("GRUPO"))
                    return nullptr;
                return &filtro.hijos.front();
            }
        }
    }
    return nullptr;
}

// Stores the message when a place for it was given and returns false, so readers can end with
// return Fallo(...).
bool Fallo(QString* error, const QString& texto)
{
    if (error) *error = texto;
    return false;
}

}  // namespace

CargaApuestasTexto CargarApuestasTexto(QIODevice& fichero, ConfiguracionFiltros& config, int grupo)
{
    CargaApuestasTexto resultado;
    // On failure the group's count and file name are reset and the result reports zero bets; bets
    // already copied into ApuestasGrupo remain but lie beyond the count of 0.
    auto fallar = [&](const QString& error) {
        config.numeroApuestasTotalesGRUPOSdeAPUESTAS[grupo] = 0;
        config.nombreFicheroGRUPOSdeAPUESTAS[grupo].clear();
        resultado.correcto = false;
        resultado.apuestas = 0;
        resultado.error = error;
        return resultado;
    };

    int32_t k = 0;
    LectorLineas lineas(fichero);
    // At most kMaxApuestasGrupo lines are read; any further lines are left unread.
    while (k < kMaxApuestasGrupo) {
        // Only the first ten characters of a line make its bet.
        const std::optional<QByteArray> linea = lineas.Linea(10);
        // The read error is tested before the end of input, so a failed read is not taken for the
        // end of the file.
        if (lineas.ErrorLectura()) return fallar(lineas.TextoError());
        if (!linea) break;
        const auto apuesta = LeerApuesta(*linea);
        // k is still the number of lines accepted so far, so k + 1 is the 1-based number of the
        // failing line.
        if (!apuesta) return fallar(QStringLiteral("line %1").arg(k + 1));
        // k is raised first so bets are stored from index 1: after three lines bets 1..3 are
        // filled and k is 3.
        ++k;
        config.ApuestasGrupo[grupo][k] = *apuesta;
    }
    // The ranges are reset for every slot of the group, not only for the bets just read.
    config.AciertosMinimoApuesta[grupo].fill(0);
    config.AciertosMaximoApuesta[grupo].fill(5);
    config.numeroApuestasTotalesGRUPOSdeAPUESTAS[grupo] = k;
    resultado.correcto = true;
    resultado.apuestas = k;
    return resultado;
}

QString DigitosApuesta(const ApuestaCargada& apuesta)
{
    QString digitos;
    // Each number is padded to two digits, so 1, 12, 3, 40, 5 give "0112034005".
    for (int m = 1; m <= 5; ++m) digitos += QString::number(apuesta[static_cast<std::size_t>(m)]).rightJustified(2, u'0');
    return digitos;
}

QString LineaApuestaGrupo(int k, const ApuestaCargada& apuesta, int minimo, int maximo)
{
    // k is padded to five characters but never cut, so a k of six digits makes a longer line.
    return QString::number(k).rightJustified(5, u' ') + QStringLiteral(". ") + DigitosApuesta(apuesta) +
           QStringLiteral("      ") + QString::number(minimo) + u'-' + QString::number(maximo);
}

void BorrarGrupoApuestas(ConfiguracionFiltros& config, int grupo)
{
    // Unlike a failed load, this also zeroes the group's minimum and maximum hits.
    config.AciertosMinimoApuesta[grupo].fill(0);
    config.AciertosMaximoApuesta[grupo].fill(5);
    config.numeroApuestasTotalesGRUPOSdeAPUESTAS[grupo] = 0;
    config.aciertosMinimoGRUPOSdeAPUESTAS[grupo] = 0;
    config.aciertosMaximoGRUPOSdeAPUESTAS[grupo] = 0;
    config.nombreFicheroGRUPOSdeAPUESTAS[grupo].clear();
}

QByteArray EscribirColumnasXML(const ConfiguracionFiltros& config, const DatosColumnasXML& d)
{
    const int g = d.grupo;
    QByteArray texto;
    QXmlStreamWriter x(&texto);
    x.setAutoFormatting(true);
    // Auto-formatting with zero indent puts each element on its own line with no leading blanks.
    x.setAutoFormattingIndent(0);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("XML"));
    x.writeStartElement(QStringLiteral("BASE"));
    // writeEmptyElement followed by writeAttribute adds the attributes to that empty element,
    // which is how each valor element gets its value.
    x.writeEmptyElement(QStringLiteral("DatosGeneracionFicheroXML"));
    // Date and time use the current locale's short format, so the written text depends on the
    // user's locale.
    x.writeAttribute(QStringLiteral("fecha"), QLocale().toString(d.momento.date(), QLocale::ShortFormat));
    x.writeAttribute(QStringLiteral("hora"), QLocale().toString(d.momento.time(), QLocale::ShortFormat));
    x.writeEmptyElement(QStringLiteral("Programa"));
    x.writeAttribute(QStringLiteral("nombre"), QStringLiteral("TORVESA"));
    x.writeAttribute(QStringLiteral("version"), d.version);
    x.writeStartElement(QStringLiteral("Filtros"));
    x.writeStartElement(QStringLiteral("Filtro"));
    x.writeAttribute(QStringLiteral("nombre"), QStringLiteral("GRUPOSDEAPUESTAS"));
    x.writeAttribute(QStringLiteral("activado"), d.activado ? QStringLiteral("1") : QStringLiteral("0"));
    if (d.conGrupo) {
        auto valor = [&x](const QString& elemento, const QString& v) {
            x.writeEmptyElement(elemento);
            x.writeAttribute(QStringLiteral("valor"), v);
        };
        x.writeStartElement(QStringLiteral("grupo"));
        x.writeAttribute(QStringLiteral("numero"), QString::number(g));
        valor(QStringLiteral("nombreFicheroGRUPOSdeAPUESTAS"), QString::fromStdString(config.nombreFicheroGRUPOSdeAPUESTAS[g]));
        // The count goes under the name numeroColumnasTotalesGRUPOSdeAPUESTAS, which
        // LeerColumnasXML matches in uppercase.
        valor(QStringLiteral("numeroColumnasTotalesGRUPOSdeAPUESTAS"), QString::number(config.numeroApuestasTotalesGRUPOSdeAPUESTAS[g]));
        valor(QStringLiteral("aciertosMinimoGRUPOSdeAPUESTAS"), QString::number(config.aciertosMinimoGRUPOSdeAPUESTAS[g]));
        valor(QStringLiteral("aciertosMaximoGRUPOSdeAPUESTAS"), QString::number(config.aciertosMaximoGRUPOSdeAPUESTAS[g]));
        x.writeStartElement(QStringLiteral("apuestas"));
        // The bets written are capped at kMaxApuestasGrupo whatever d.lineas says; a d.lineas of 0
        // or less leaves apuestas with no bets.
        for (int k = 1; k <= std::min(d.lineas, kMaxApuestasGrupo); ++k) {
            x.writeEmptyElement(QStringLiteral("apuesta"));
            x.writeAttribute(QStringLiteral("n"), QString::number(k));
            x.writeAttribute(QStringLiteral("valor"), DigitosApuesta(config.ApuestasGrupo[g][k]));
            // Each bet's range is written as "minimo-maximo", the form the reader splits at the
            // dash.
            x.writeAttribute(QStringLiteral("aciertos"), QString::number(config.AciertosMinimoApuesta[g][k]) + u'-' +
                                                             QString::number(config.AciertosMaximoApuesta[g][k]));
        }
        x.writeEndElement();   // apuestas
        x.writeEndElement();   // grupo
    }
    // writeEndDocument closes every element still open, including Filtro, Filtros, BASE and XML.
    x.writeEndDocument();
    texto += '\n';
    return texto;
}

bool LeerColumnasXML(const NodoXml& documento, ConfiguracionFiltros& config, int g, QString* error)
{
    const NodoXml* grupo = BuscarGrupo(documento);
    // A document without the group is not an error: the group stays as the caller cleared it.
    if (!grupo) return true;

    // The bets a file promises (its count) and the ones it holds.
    std::optional<int64_t> total;
    // Indexed by bet number with slot 0 unused; it records which bets the file held, for the check
    // against the count at the end.
    std::vector<bool> leida(kMaxApuestasGrupo + 1, false);
    for (const NodoXml& hijo : grupo->hijos) {
        const QString nombre = hijo.NombreMayusculas();
        if (nombre == QStringLiteral("NOMBREFICHEROGRUPOSDEAPUESTAS")) {
            const QString valor = hijo.Atributo(u"valor").value_or(QString());
            config.nombreFicheroGRUPOSdeAPUESTAS[g] = valor.toStdString();
        } else if (nombre == QStringLiteral("NUMEROCOLUMNASTOTALESGRUPOSDEAPUESTAS")) {
            total = Entero(hijo.Atributo(u"valor"));
            // The count must lie in 0..kMaxApuestasGrupo, which also keeps the final check inside
            // leida.
            if (!total || *total < 0 || *total > kMaxApuestasGrupo)
                return Fallo(error, QStringLiteral("numeroColumnasTotalesGRUPOSdeAPUESTAS"));
            config.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = static_cast<int32_t>(*total);
        } else if (nombre == QStringLiteral("ACIERTOSMINIMOGRUPOSDEAPUESTAS") ||
                   nombre == QStringLiteral("ACIERTOSMAXIMOGRUPOSDEAPUESTAS")) {
            const auto valor = Entero(hijo.Atributo(u"valor"));
            // The error text is the element's name as written in the file.
            if (!valor || *valor < 0 || *valor > INT32_MAX) return Fallo(error, hijo.nombre);
            (nombre.contains(QStringLiteral("MINIMO")) ? config.aciertosMinimoGRUPOSdeAPUESTAS
                                                       : config.aciertosMaximoGRUPOSdeAPUESTAS)[g] =
                static_cast<int32_t>(*valor);
        } else if (nombre == QStringLiteral("APUESTAS")) {
            for (const NodoXml& apuesta : hijo.hijos) {
                const auto k = Entero(apuesta.Atributo(u"n"));
                // n must be 1..kMaxApuestasGrupo; a repeated n overwrites the earlier bet.
                if (!k || *k < 1 || *k > kMaxApuestasGrupo) return Fallo(error, QStringLiteral("apuesta n"));
                // The valor text is converted to Latin-1 and parsed like a text-file line, so
                // characters after the tenth are ignored.
                const auto numeros = LeerApuesta(apuesta.Atributo(u"valor").value_or(QString()).toLatin1());
                if (!numeros) return Fallo(error, QStringLiteral("apuesta %1").arg(*k));
                config.ApuestasGrupo[g][*k] = *numeros;
                leida[static_cast<std::size_t>(*k)] = true;

                // A missing aciertos attribute, or one that does not split into exactly two parts,
                // gives the full 0..5 range; a well-formed pair with a count above 5 is an error.
                uint8_t minimo = 0, maximo = 5;
                const QStringList partes = apuesta.Atributo(u"aciertos").value_or(QString()).split(u'-');
                if (partes.size() == 2) {
                    bool ok1 = false, ok2 = false;
                    const uint v1 = partes[0].trimmed().toUInt(&ok1);
                    const uint v2 = partes[1].trimmed().toUInt(&ok2);
                    if (!ok1 || !ok2 || v1 > 5 || v2 > 5) return Fallo(error, QStringLiteral("aciertos %1").arg(*k));
                    minimo = static_cast<uint8_t>(v1);
                    maximo = static_cast<uint8_t>(v2);
                }
                config.AciertosMinimoApuesta[g][*k] = minimo;
                config.AciertosMaximoApuesta[g][*k] = maximo;
            }
        }
    }
    // Every bet from 1 to the count must have appeared, whatever order the elements came in; bets
    // beyond the count are kept. Without a count element, the value already in the record is used.
    for (int k = 1; k <= config.numeroApuestasTotalesGRUPOSdeAPUESTAS[g]; ++k)
        if (!leida[static_cast<std::size_t>(k)]) return Fallo(error, QStringLiteral("apuesta %1").arg(k));
    return true;
}
