#pragma once
// A small read-only tree of the elements of an XML document: names,
// attributes and child elements in document order. Text, comments and
// processing instructions are dropped, so the blanks and line breaks between
// elements carry no meaning. Built with QXmlStreamReader, which reads without
// recursion; elements nested deeper than the tree keeps are parsed (the
// document must still be well formed) but not stored, so no document can
// exhaust the stack, either when it is read or when the tree is destroyed.

#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

class QIODevice;

struct NodoXml {
    QString nombre;
    QXmlStreamAttributes atributos;
    std::vector<NodoXml> hijos;

    // The value of the attribute of exactly this name, or nothing when the
    // element has no such attribute.
    std::optional<QString> Atributo(QStringView nombreAtributo) const;
    // The upper-case form of the element's name (names are compared without regard to case).
    QString NombreMayusculas() const { return nombre.toUpper(); }
};

struct DocumentoXml {
    bool correcto = false;   // false: missing, unreadable, too big or not well-formed
    QString error;           // the parser's description when not correct
    NodoXml raiz;            // the document node: its children are the top-level elements
};

// Elements deeper than this (the document node being level 0) are not stored.
inline constexpr int kProfundidadXml = 32;
// A document with more stored elements than this is refused.
inline constexpr qint64 kElementosXml = 500000;
// A document longer than this is refused without parsing it.
inline constexpr qint64 kTamanoMaximoXml = qint64(64) * 1024 * 1024;

DocumentoXml LeerDocumentoXml(QIODevice& dispositivo);
DocumentoXml LeerDocumentoXml(const QString& ruta);
// Parses a text held in memory.
DocumentoXml LeerDocumentoXmlTexto(const QByteArray& texto);
