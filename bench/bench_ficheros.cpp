// The import of a file of every 5-number bet (2,118,760 lines in the spaced
// layout with stars) and the removal of its repeats through the presence map,
// as the main window's "Desde fichero" import does them.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "motor/combinatoria.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

// "01 02 03 04 05 06 07" CR LF for every set in rank order, the star pairs in turn.
const QByteArray& TextoTodas()
{
    static const QByteArray texto = [] {
        MatrizBytes todas;
        DesarrollarCombinacion(5, 50, todas);
        QByteArray t;
        t.reserve(static_cast<qsizetype>(todas.Filas()) * 22);
        char linea[23] = "00 00 00 00 00 00 00\r\n";
        for (size_t r = 0; r < todas.Filas(); ++r) {
            const uint8_t valores[7] = {todas(r, 0), todas(r, 1), todas(r, 2), todas(r, 3), todas(r, 4),
                                        static_cast<uint8_t>(1 + r % 11), static_cast<uint8_t>(12 - r % 11)};
            for (int p = 0; p < 7; ++p) {
                linea[3 * p] = static_cast<char>('0' + valores[p] / 10);
                linea[3 * p + 1] = static_cast<char>('0' + valores[p] % 10);
            }
            t.append(linea, 22);
        }
        return t;
    }();
    return texto;
}

void Comprobar(benchmark::State& state, const ResultadoImportacion& r, const ApuestasSinRepetidas& s)
{
    if (r.apuestas != kTotalCombinaciones || s.unicas != kTotalCombinaciones || s.repetidas != 0)
        state.SkipWithError("unexpected result");
}

// From memory: the reader and the presence map alone.
void BM_ImportarTodasYQuitarRepetidas(benchmark::State& state)
{
    const QByteArray& texto = TextoTodas();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(texto);
        buffer.open(QIODevice::ReadOnly);
        const ResultadoImportacion r = ImportarASCII(buffer, OpcionesImportacion{});
        const ApuestasSinRepetidas s = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Rango);
        benchmark::DoNotOptimize(s.numeros.Datos().data());
        Comprobar(state, r, s);
    }
    state.SetBytesProcessed(state.iterations() * texto.size());
}
BENCHMARK(BM_ImportarTodasYQuitarRepetidas)->Unit(benchmark::kMillisecond);

// From a file on disk (in the page cache after the first pass), as the window does it.
void BM_ImportarFicheroTodasYQuitarRepetidas(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("todas.txt"));
    {
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(TextoTodas()) != TextoTodas().size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    for (auto _ : state) {
        const ResultadoImportacion r = ImportarASCII(ruta, OpcionesImportacion{});
        const ApuestasSinRepetidas s = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Rango);
        benchmark::DoNotOptimize(s.numeros.Datos().data());
        Comprobar(state, r, s);
    }
    state.SetBytesProcessed(state.iterations() * TextoTodas().size());
}
BENCHMARK(BM_ImportarFicheroTodasYQuitarRepetidas)->Unit(benchmark::kMillisecond);

// The two steps apart.
void BM_SoloImportar(benchmark::State& state)
{
    const QByteArray& texto = TextoTodas();
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(texto);
        buffer.open(QIODevice::ReadOnly);
        const ResultadoImportacion r = ImportarASCII(buffer, OpcionesImportacion{});
        benchmark::DoNotOptimize(r.tabla.Datos().data());
    }
}
BENCHMARK(BM_SoloImportar)->Unit(benchmark::kMillisecond);

void BM_SoloQuitarRepetidas(benchmark::State& state)
{
    QBuffer buffer;
    buffer.setData(TextoTodas());
    buffer.open(QIODevice::ReadOnly);
    const ResultadoImportacion r = ImportarASCII(buffer, OpcionesImportacion{});
    for (auto _ : state) {
        const ApuestasSinRepetidas s = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Rango);
        benchmark::DoNotOptimize(s.numeros.Datos().data());
    }
}
BENCHMARK(BM_SoloQuitarRepetidas)->Unit(benchmark::kMillisecond);

}  // namespace
