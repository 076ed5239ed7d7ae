#pragma once
// A small read-only tree of the elements of an XML document: names,
// attributes and child elements in document order. Text, comments and
// processing instructions are dropped, so the blanks and line breaks between
// elements carry no meaning. Built with QXmlStreamReader, which reads without
// recursion; elements nested deeper than the tree keeps are parsed (the
// document must still be well formed) but not stored, so no document can
// exhaust the stack, either when it is read or when the tree is destroyed.
//
// The documents read this way are small (a base is a few kilobytes, the
// largest file of bets a megabyte), so everything beyond what such a file can
// hold is refused before it is built: the file's size, the elements, the
// attributes of one element (counted in the raw text first, because the
// parser's own duplicate check takes a time that grows with their square) and
// the length of one attribute's value. Memory stays near the file's size.
// None of these files needs a document type declaration: one that declares
// entities is refused when it is met, before any reference to them is
// expanded (a short entity referenced many times would otherwise multiply a
// small file into gigabytes of text).

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <optional>
#include <vector>

class QIODevice;
class QXmlStreamReader;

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

// The bound a refused document went past.
enum class LimiteXml { Ninguno, Tamano, Elementos, Atributos, LongitudAtributo, Entidades };

struct DocumentoXml {
    bool correcto = false;   // false: missing, unreadable, too big or not well-formed
    QString error;           // the parser's description when not correct
    LimiteXml limite = LimiteXml::Ninguno;   // set when a bound refused it
    NodoXml raiz;            // the document node: its children are the top-level elements
};

// Elements deeper than this (the document node being level 0) are not stored.
inline constexpr int kProfundidadXml = 32;
// A document with more elements than this (stored or not) is refused.
inline constexpr qint64 kElementosXml = 25000;
// A document longer than this is refused without parsing it.
inline constexpr qint64 kTamanoMaximoXml = qint64(4) * 1024 * 1024;
// An element with more attributes than this is refused.
inline constexpr int kAtributosXml = 16;
// An attribute value longer than this (characters) is refused.
inline constexpr qsizetype kLongitudAtributoXml = 16 * 1024;

// The reason of a refusal for a bound, in the language of the messages (1 Spanish, 2 English).
QString TextoLimiteXml(LimiteXml limite, int idioma);

// True when some tag of `texto` (or a declaration of the document type, which
// may carry tags inside entities) has more than `maximo` attributes. Reads
// the raw text without parsing it, in one pass.
bool ExcedeAtributosXml(QByteArrayView texto, int maximo = kAtributosXml);

// True at a document type declaration that declares entities (the reader stands on its token).
bool DeclaraEntidadesXml(const QXmlStreamReader& lector);

DocumentoXml LeerDocumentoXml(QIODevice& dispositivo);
DocumentoXml LeerDocumentoXml(const QString& ruta);
// Parses a text held in memory.
DocumentoXml LeerDocumentoXmlTexto(const QByteArray& texto);
