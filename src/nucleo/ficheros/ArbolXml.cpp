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

DocumentoXml Fallido(const QString& error)
{
    DocumentoXml d;
    d.error = error;
    return d;
}

}  // namespace

DocumentoXml LeerDocumentoXml(QIODevice& dispositivo)
{
    if (!dispositivo.isSequential() && dispositivo.size() - dispositivo.pos() > kTamanoMaximoXml)
        return Fallido(QStringLiteral("file too large"));

    QXmlStreamReader lector(&dispositivo);
    DocumentoXml doc;
    // The open elements that are stored, from the document node down.
    std::vector<NodoXml*> camino{&doc.raiz};
    int profundidad = 0;   // open elements, stored or not
    qint64 elementos = 0;

    while (!lector.atEnd()) {
        const QXmlStreamReader::TokenType token = lector.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++profundidad;
            if (profundidad <= kProfundidadXml && static_cast<int>(camino.size()) == profundidad) {
                if (++elementos > kElementosXml) return Fallido(QStringLiteral("too many elements"));
                NodoXml& padre = *camino.back();
                padre.hijos.push_back(NodoXml{lector.qualifiedName().toString(), lector.attributes(), {}});
                camino.push_back(&padre.hijos.back());
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (static_cast<int>(camino.size()) == profundidad + 1) camino.pop_back();
            --profundidad;
        }
        if (!dispositivo.isSequential() && dispositivo.pos() > kTamanoMaximoXml)
            return Fallido(QStringLiteral("file too large"));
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
