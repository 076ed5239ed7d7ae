#include "nucleo/ficheros/ArbolXml.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QXmlStreamReader>

std::optional<QString> NodoXml::Atributo(QStringView nombreAtributo) const
{
    for (const QXmlStreamAttribute& a : atributos)
        if (a.qualifiedName() == nombreAtributo) return a.value().toString();
    return std::nullopt;
}

namespace {

DocumentoXml Fallido(const QString& error, LimiteXml limite = LimiteXml::Ninguno)
{
    DocumentoXml d;
    d.error = error;
    d.limite = limite;
    return d;
}

DocumentoXml Excedido(LimiteXml limite) { return Fallido(TextoLimiteXml(limite, 2), limite); }

// Where `fin` starts at or after `desde`, or the end of `texto`.
qsizetype Buscar(QByteArrayView texto, qsizetype desde, QByteArrayView fin)
{
    const qsizetype i = texto.indexOf(fin, desde);
    return i < 0 ? texto.size() : i + fin.size();
}

// The whole content of the device, or nothing when it is longer than `limite`
// (found without reading more than `limite` and one piece). A read error is
// left in `error`.
std::optional<QByteArray> LeerAcotado(QIODevice& dispositivo, qint64 limite, QString& error)
{
    if (!dispositivo.isSequential() && dispositivo.size() - dispositivo.pos() > limite) return std::nullopt;
    QByteArray datos;
    char trozo[16 * 1024];
    while (true) {
        const qint64 n = dispositivo.read(trozo, sizeof trozo);
        if (n < 0) error = dispositivo.errorString();
        if (n <= 0) break;
        datos.append(trozo, n);
        if (datos.size() > limite) return std::nullopt;
    }
    return datos;
}

}  // namespace

QString TextoLimiteXml(LimiteXml limite, int idioma)
{
    const bool es = idioma == 1;
    switch (limite) {
    case LimiteXml::Tamano:
        return es ? QStringLiteral(u"fichero de más de %1 MB").arg(kTamanoMaximoXml >> 20)
                  : QStringLiteral("file larger than %1 MB").arg(kTamanoMaximoXml >> 20);
    case LimiteXml::Elementos:
        return es ? QStringLiteral(u"más de %1 elementos").arg(kElementosXml)
                  : QStringLiteral("more than %1 elements").arg(kElementosXml);
    case LimiteXml::Atributos:
        return es ? QStringLiteral(u"un elemento con más de %1 atributos").arg(kAtributosXml)
                  : QStringLiteral("an element with more than %1 attributes").arg(kAtributosXml);
    case LimiteXml::LongitudAtributo:
        return es ? QStringLiteral(u"un atributo de más de %1 caracteres").arg(kLongitudAtributoXml)
                  : QStringLiteral("an attribute longer than %1 characters").arg(kLongitudAtributoXml);
    case LimiteXml::Entidades:
        return es ? QStringLiteral(u"el documento declara entidades (<!ENTITY>), que estos ficheros no usan")
                  : QStringLiteral("the document declares entities (<!ENTITY>), which these files never use");
    case LimiteXml::Ninguno:
        break;
    }
    return {};
}

bool ExcedeAtributosXml(QByteArrayView texto, int maximo)
{
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (true) {
        i = texto.indexOf('<', i);
        if (i < 0) return false;
        const QByteArrayView resto = texto.sliced(i);
        if (resto.startsWith("<!--")) {
            i = Buscar(texto, i + 4, "-->");
        } else if (resto.startsWith("<![CDATA[")) {
            i = Buscar(texto, i + 9, "]]>");
        } else if (resto.startsWith("<?")) {
            i = Buscar(texto, i + 2, "?>");
        } else {
            // A tag, or a declaration (<!DOCTYPE, <!ENTITY ...>) up to its '>'
            // outside quotes. In a tag every '=' outside quotes starts an
            // attribute's value; in a declaration the quoted text may itself
            // hold tags (an entity's replacement text), so every '=' counts.
            const bool declaracion = resto.startsWith("<!");
            int iguales = 0;
            char comilla = 0;
            ++i;
            for (; i < n; ++i) {
                const char c = texto[i];
                if (comilla != 0) {
                    if (c == comilla) comilla = 0;
                    else if (declaracion && c == '=' && ++iguales > maximo) return true;
                } else if (c == '"' || c == '\'') {
                    comilla = c;
                } else if (c == '=') {
                    if (++iguales > maximo) return true;
                } else if (c == '>' || (c == '<' && !declaracion)) {
                    break;
                }
            }
        }
    }
}

bool DeclaraEntidadesXml(const QXmlStreamReader& lector)
{
    return lector.tokenType() == QXmlStreamReader::DTD && !lector.entityDeclarations().isEmpty();
}

DocumentoXml LeerDocumentoXml(QIODevice& dispositivo)
{
    QString errorLectura;
    const std::optional<QByteArray> texto = LeerAcotado(dispositivo, kTamanoMaximoXml, errorLectura);
    if (!texto) return Excedido(LimiteXml::Tamano);
    if (!errorLectura.isEmpty()) return Fallido(errorLectura);
    if (ExcedeAtributosXml(*texto)) return Excedido(LimiteXml::Atributos);

    QXmlStreamReader lector(*texto);
    DocumentoXml doc;
    // The open elements that are stored, from the document node down.
    std::vector<NodoXml*> camino{&doc.raiz};
    int profundidad = 0;   // open elements, stored or not
    qint64 elementos = 0;

    while (!lector.atEnd()) {
        const QXmlStreamReader::TokenType token = lector.readNext();
        if (DeclaraEntidadesXml(lector)) return Excedido(LimiteXml::Entidades);
        if (token == QXmlStreamReader::StartElement) {
            ++profundidad;
            // Every element counts, stored or not: entities can also make them.
            if (++elementos > kElementosXml) return Excedido(LimiteXml::Elementos);
            const QXmlStreamAttributes& atributos = lector.attributes();
            if (atributos.size() > kAtributosXml) return Excedido(LimiteXml::Atributos);
            for (const QXmlStreamAttribute& a : atributos)
                if (a.value().size() > kLongitudAtributoXml) return Excedido(LimiteXml::LongitudAtributo);
            if (profundidad <= kProfundidadXml && static_cast<int>(camino.size()) == profundidad) {
                // A list of its own, of its own size: sharing the reader's would keep, for every
                // element, a copy of the reader's whole reserved list once the reader moves on.
                QXmlStreamAttributes propios;
                if (!atributos.isEmpty()) {
                    propios.reserve(atributos.size());
                    for (const QXmlStreamAttribute& a : atributos) propios.append(a);
                }
                NodoXml& padre = *camino.back();
                padre.hijos.push_back(NodoXml{lector.qualifiedName().toString(), std::move(propios), {}});
                camino.push_back(&padre.hijos.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (static_cast<int>(camino.size()) == profundidad + 1) camino.pop_back();
            --profundidad;
        }
    }
    if (lector.hasError()) return Fallido(lector.errorString());
    doc.correcto = true;
    return doc;
}

DocumentoXml LeerDocumentoXml(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isFile()) return Fallido(QStringLiteral("not a file"));
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return Fallido(fichero.errorString());
    return LeerDocumentoXml(fichero);
}

DocumentoXml LeerDocumentoXmlTexto(const QByteArray& texto)
{
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return LeerDocumentoXml(buffer);
}
