#pragma once
// The numbers and stars of the combination kept in a base, read for another
// window (the target of own systems): every element of the document's third
// level named "Combinacion" (in any letter case) replaces the marks with the
// numbers of its "Base_Numeros" (attribute "numeros") and the stars of its
// "Base_Estrellas" (attribute "estrellas"), lists split at ","; values outside
// 1..50 or 1..12 and pieces that are not numbers are skipped silently.

#include <QString>

#include <array>

#include "nucleo/ficheros/ArbolXml.h"

class QIODevice;

struct MarcasBase {
    bool documentoLeido = false;       // false: missing, unreadable or not well-formed XML
    LimiteXml limite = LimiteXml::Ninguno;   // the reader's bound that refused it, if one did
    bool combinacion = false;          // a "Combinacion" element was found
    std::array<bool, 51> numeros{};    // [1..50]
    std::array<bool, 13> estrellas{};  // [1..12]
};

MarcasBase LeerMarcasBase(const QString& ruta);
MarcasBase LeerMarcasBase(QIODevice& dispositivo);
