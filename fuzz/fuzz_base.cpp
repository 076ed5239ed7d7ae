// AbrirBase on any bytes: no crash, no sanitizer report. Whatever it reads,
// written again and read back is a fixed point: the second reading reports no
// error and writes the very same text.

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/modXML.h"

namespace {

void Exigir(bool condicion)
{
    if (!condicion) std::abort();
}

ResultadoAbrirBase Abrir(const QByteArray& texto, DatosBase& d, ConfiguracionFiltros& c, bool desdeFichero, int idioma)
{
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return AbrirBase(buffer, d, c, desdeFichero, idioma);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano == 0) return 0;
    const bool desdeFichero = datos[0] & 1;
    const int idioma = (datos[0] & 2) ? 1 : 2;
    static ConfiguracionFiltros c;   // large: kept between runs, reset by every opening
    DatosBase d;
    const QByteArray texto(reinterpret_cast<const char*>(datos + 1), static_cast<qsizetype>(tamano - 1));
    const ResultadoAbrirBase r = Abrir(texto, d, c, desdeFichero, idioma);
    Exigir(r.documentoLeido || r.ErroresBase.count(QLatin1Char('\n')) == 1);
    if (!r.documentoLeido) return 0;

    if (!desdeFichero) d.BaseASCII = r.rutaASCII;
    const QString primera = GenerarTextoBase(d, c);
    if (!LeerDocumentoXmlTexto(primera.toUtf8()).correcto) return 0;   // GuardarBase refuses it (message 28)

    DatosBase d2;
    static ConfiguracionFiltros c2;
    const ResultadoAbrirBase r2 = Abrir(primera.toUtf8(), d2, c2, false, idioma);
    Exigir(r2.documentoLeido);
    Exigir(r2.ErroresBase.isEmpty());
    d2.BaseASCII = r2.rutaASCII;
    Exigir(GenerarTextoBase(d2, c2) == primera);
    return 0;
}
