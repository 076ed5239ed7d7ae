// ImportarASCII and QuitarRepetidas on any bytes: no crash, no sanitizer
// report, and what comes back is always a set of valid bets with consistent
// counters.

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

#include "motor/combinatoria.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

void Exigir(bool condicion)
{
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    // The first byte is needed for the options, so an empty input is skipped.
    if (tamano == 0) return 0;
    // The first byte chooses the options; the rest is the file.
    OpcionesImportacion opciones;
    // Bit 0 turns the stars on and bit 1 picks language 1, otherwise 2: a first byte of 0x03 gives
    // stars and language 1.
    opciones.conEstrellas = datos[0] & 1;
    opciones.idioma = (datos[0] & 2) ? 1 : 2;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(datos + 1), static_cast<qsizetype>(tamano - 1));
    buffer.open(QIODevice::ReadOnly);
    const ResultadoImportacion r = ImportarASCII(buffer, opciones);

    Exigir(r.tabla.Filas() == static_cast<size_t>(r.apuestas));
    // Bets come back exactly when the message is 0 or 3; any other message leaves none.
    Exigir((r.apuestas > 0) == (r.mensaje == 0 || r.mensaje == 3));
    Exigir(r.mensaje == 0 || !r.texto.isEmpty());
    int64_t numeros = 0, estrellas = 0;
    for (int n = 1; n <= 50; ++n) numeros += r.FrecuenciaNumeros[n];
    for (int s = 1; s <= 12; ++s) estrellas += r.FrecuenciaEstrellas[s];
    // Index 0 of both frequency arrays is never counted.
    Exigir(r.FrecuenciaNumeros[0] == 0 && r.FrecuenciaEstrellas[0] == 0);
    // Each bet adds five number counts and, with stars, two star counts, so the totals are fixed
    // multiples of the bets.
    Exigir(numeros == 5 * int64_t{r.apuestas});
    Exigir(estrellas == (opciones.conEstrellas ? 2 * int64_t{r.apuestas} : 0));
    for (size_t b = 0; b < r.tabla.Filas(); ++b) {
        const uint8_t* a = r.tabla.Fila(b);
        // Numbers strictly ascending within 1..50; stars within 1..12, or both 0 when the file is
        // read without stars.
        Exigir(a[0] >= 1 && a[0] < a[1] && a[1] < a[2] && a[2] < a[3] && a[3] < a[4] && a[4] <= 50);
        if (opciones.conEstrellas)
            Exigir(a[5] >= 1 && a[5] <= 12 && a[6] >= 1 && a[6] <= 12);
        else
            Exigir(a[5] == 0 && a[6] == 0);
    }
    if (r.apuestas == 0) return 0;

    const ApuestasSinRepetidas s = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Rango);
    // Every bet is either unique or repeated, and in rank order the unique rows strictly increase
    // by IndiceApuesta.
    Exigir(s.unicas + s.repetidas == r.apuestas);
    Exigir(s.numeros.Filas() == static_cast<size_t>(s.unicas));
    for (size_t b = 1; b < s.numeros.Filas(); ++b) Exigir(IndiceApuesta(s.numeros.Fila(b - 1)) < IndiceApuesta(s.numeros.Fila(b)));
    const ApuestasSinRepetidas f = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Fichero);
    // File order must find the same number of unique bets as rank order.
    Exigir(f.unicas == s.unicas && f.conEstrellas.Filas() == static_cast<size_t>(s.unicas));
    return 0;
}
