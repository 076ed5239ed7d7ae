// LeerSorteos on any bytes: no crash, no sanitizer report, and what comes back
// is always a history of valid draws, sorted by date without a date twice,
// with consistent refusals; written back in our layout it reads the same, and
// the statistics of the draws found add up.

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

#include "motor/comprobacion/HistoricoSorteos.h"
#include "nucleo/ficheros/HistoricoSorteos.h"

namespace {

void Exigir(bool condicion)
{
    if (!condicion) std::abort();
}

LecturaSorteos Leer(const QByteArray& texto, int idioma)
{
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return LeerSorteos(buffer, idioma);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QByteArray texto(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
    const LecturaSorteos r = Leer(texto, tamano % 2 ? 1 : 2);

    Exigir(r.Correcta() == !r.sorteos.empty());
    Exigir(r.totalRechazadas >= static_cast<int>(r.rechazadas.size()));
    Exigir(r.rechazadas.size() <= static_cast<size_t>(kMaximoRechazadas));
    for (size_t i = 0; i < r.sorteos.size(); ++i) {
        const SorteoHistorico& s = r.sorteos[i];
        Exigir(SorteoValido(s));
        Exigir(s.numeros[0] < s.numeros[1] && s.numeros[1] < s.numeros[2] && s.numeros[2] < s.numeros[3]
               && s.numeros[3] < s.numeros[4] && s.estrellas[0] < s.estrellas[1]);
        if (i > 0) Exigir(r.sorteos[i - 1].fecha < s.fecha);
    }
    for (size_t i = 1; i < r.rechazadas.size(); ++i) Exigir(r.rechazadas[i - 1].linea <= r.rechazadas[i].linea);
    for (const LineaRechazada& l : r.rechazadas) Exigir(l.linea >= 1 && !TextoRechazo(l, 1).isEmpty());
    if (!r.Correcta()) return 0;

    const LecturaSorteos otra = Leer(TextoSorteos(r.sorteos), 1);
    Exigir(otra.Correcta() && otra.sorteos == r.sorteos && otra.totalRechazadas == 0);

    const EstadisticaSorteos e = CalcularEstadistica(r.sorteos, 0, r.sorteos.size() - 1);
    int64_t numeros = 0;
    for (int n = 1; n <= 50; ++n) numeros += e.frecuenciaNumeros[static_cast<size_t>(n)];
    Exigir(numeros == 5 * static_cast<int64_t>(r.sorteos.size()));
    return 0;
}
