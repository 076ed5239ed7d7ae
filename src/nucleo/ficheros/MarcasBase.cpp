/*
 * Collects which balls and stars a base file marks. It walks the parsed XML three levels below its
 * root and reads the comma lists of its COMBINACION sections. A document that failed to parse
 * gives marks with documentoLeido false and is not walked.
 */
#include "nucleo/ficheros/MarcasBase.h"

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/LecturaValores.h"

namespace {

template <std::size_t Tam>
void LeerLista(const NodoXml& nodo, const char* atributo, std::array<bool, Tam>& marcas, ErroresBase& errores)
{
    const std::optional<QString> lista = lectura::Atributo(nodo, atributo, errores);
    if (!lista) return;
    for (const QString& pieza : lectura::Piezas(*lista, QLatin1Char(','))) {
        const std::optional<int64_t> v = lectura::Entero16(pieza, errores);
        // Pieces that are not numbers, and values outside 1..Tam-1, are dropped, so index 0 is
        // never set.
        if (v && *v >= 1 && *v < static_cast<int64_t>(Tam)) marcas[static_cast<std::size_t>(*v)] = true;
    }
}

MarcasBase Recorrer(const DocumentoXml& doc)
{
    MarcasBase m;
    m.documentoLeido = doc.correcto;
    m.limite = doc.limite;
    if (!doc.correcto) return m;
    ErroresBase ignorados(1);   // faults while walking are skipped without a word
    for (const NodoXml& raiz : doc.raiz.hijos) {
        for (const NodoXml& base : raiz.hijos) {
            for (const NodoXml& seccion : base.hijos) {
                // Section names are compared in upper case. Each COMBINACION clears the marks
                // first, so only the last one found counts.
                if (seccion.NombreMayusculas() != QLatin1String("COMBINACION")) continue;
                m.combinacion = true;
                m.numeros.fill(false);
                m.estrellas.fill(false);
                for (const NodoXml& hijo : seccion.hijos) {
                    const QString nombre = hijo.NombreMayusculas();
                    if (nombre == QLatin1String("BASE_NUMEROS")) LeerLista(hijo, "numeros", m.numeros, ignorados);
                    else if (nombre == QLatin1String("BASE_ESTRELLAS")) LeerLista(hijo, "estrellas", m.estrellas, ignorados);
                }
            }
        }
    }
    return m;
}

}  // namespace

MarcasBase LeerMarcasBase(const QString& ruta) { return Recorrer(LeerDocumentoXml(ruta)); }

MarcasBase LeerMarcasBase(QIODevice& dispositivo) { return Recorrer(LeerDocumentoXml(dispositivo)); }
