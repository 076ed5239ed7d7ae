// The XML tree reader on any bytes: no crash, no sanitizer report, no hang,
// and every document it accepts keeps within its bounds (elements,
// attributes per element, length of a value, depth of the stored tree); a
// text whose raw count of attributes is over the bound is never accepted.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "nucleo/ficheros/ArbolXml.h"

namespace {

void Exigir(bool condicion)
{
    if (!condicion) std::abort();
}

// Walks the stored tree without recursion; counts its elements.
qint64 Recorrer(const NodoXml& raiz)
{
    qint64 elementos = 0;
    std::vector<std::pair<const NodoXml*, int>> pendientes{{&raiz, 0}};
    while (!pendientes.empty()) {
        const auto [nodo, nivel] = pendientes.back();
        pendientes.pop_back();
        Exigir(nivel <= kProfundidadXml);
        Exigir(nodo->atributos.size() <= kAtributosXml);
        for (const QXmlStreamAttribute& a : nodo->atributos) Exigir(a.value().size() <= kLongitudAtributoXml);
        for (const NodoXml& h : nodo->hijos) {
            ++elementos;
            pendientes.push_back({&h, nivel + 1});
        }
    }
    return elementos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray texto(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    const DocumentoXml doc = LeerDocumentoXmlTexto(texto);
    if (!doc.correcto) {
        Exigir(doc.raiz.hijos.empty());
        return 0;
    }
    Exigir(doc.limite == LimiteXml::Ninguno);
    Exigir(!ExcedeAtributosXml(texto));
    Exigir(Recorrer(doc.raiz) <= kElementosXml);
    return 0;
}
