// The reader of config_imp.txt on any bytes: no crash, no sanitizer report,
// and the settings read back are exactly what writing them gives (a file the
// reader accepts survives a write and a second read unchanged).

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

#include "nucleo/impresion/ConfigImpresion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    if (!buffer.open(QIODevice::ReadOnly)) return 0;
    const AjustesImpresion a = LeerAjustesImpresion(buffer);

    const QByteArray escrito = QByteArray::number(a.MargenSuperior) + "\r\n" + QByteArray::number(a.MargenIzquierdo) +
                               "\r\n" + QByteArray::number(a.OrientacionPapel) + "\r\n";
    QBuffer otra;
    otra.setData(escrito);
    if (!otra.open(QIODevice::ReadOnly)) return 0;
    const AjustesImpresion b = LeerAjustesImpresion(otra);
    if (a.MargenSuperior != b.MargenSuperior || a.MargenIzquierdo != b.MargenIzquierdo ||
        a.OrientacionPapel != b.OrientacionPapel)
        std::abort();
    return 0;
}
