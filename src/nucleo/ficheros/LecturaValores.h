#pragma once
// How the base reader turns attribute values into numbers, and the
// descriptions of what can go wrong (used inside nucleo/ficheros only).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/modXML.h"

namespace lectura {

// The attribute, or a failure "missing attribute" and nothing.
std::optional<QString> Atributo(const NodoXml& nodo, const char* nombre, ErroresBase& errores);

// A whole number (blanks around it allowed, a sign allowed) within [minimo,
// maximo], the range of the type it is stored in. A piece that is not a whole
// number, or one beyond the type, is a failure and gives nothing.
std::optional<int64_t> Entero(const QString& texto, int64_t minimo, int64_t maximo, ErroresBase& errores);
inline std::optional<int64_t> Entero16(const QString& t, ErroresBase& e) { return Entero(t, INT16_MIN, INT16_MAX, e); }
inline std::optional<int64_t> Entero32(const QString& t, ErroresBase& e) { return Entero(t, INT32_MIN, INT32_MAX, e); }
inline std::optional<int64_t> Byte(const QString& t, ErroresBase& e) { return Entero(t, 0, 255, e); }

// A value outside the positions of a table: a failure.
void FueraDeIntervalo(int64_t valor, ErroresBase& errores);
// More pieces than the table has places: a failure.
void DemasiadosValores(ErroresBase& errores);

// The pieces of a list split at `separador`; a blank list has none.
QStringList Piezas(const QString& texto, QChar separador);

}  // namespace lectura
