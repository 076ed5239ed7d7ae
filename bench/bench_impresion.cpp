// Printing to a PDF file: 1,000 tickets (5,000 bets, five to a ticket) and
// the bet report of the same 5,000 bets (50 pages), through the same painter
// the printer uses. Counters: the file's size and its bytes a page.
// With TORVESA_PDF_BENCH=folder the last files are kept there (for pdftoppm).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <random>

#include "nucleo/impresion/PintarDibujo.h"

namespace {

// 5,000 sorted bets of five distinct numbers and two distinct stars, from a fixed seed.
MatrizBytes Apuestas(int n)
{
    // Five numbers are the sorted first five of a shuffle of 1..50, and two stars the sorted first
    // two of a shuffle of 1..12; prefixes of a permutation cannot repeat a value.
    MatrizBytes m(7);
    // The fixed seed 13 makes both benchmarks print the same bets on every run.
    std::mt19937 g(13);
    for (int j = 0; j < n; ++j) {
        std::array<uint8_t, 50> todos{};
        for (int i = 0; i < 50; ++i) todos[i] = static_cast<uint8_t>(i + 1);
        std::shuffle(todos.begin(), todos.end(), g);
        std::sort(todos.begin(), todos.begin() + 5);
        std::array<uint8_t, 12> estrellas{};
        for (int i = 0; i < 12; ++i) estrellas[i] = static_cast<uint8_t>(i + 1);
        std::shuffle(estrellas.begin(), estrellas.end(), g);
        std::sort(estrellas.begin(), estrellas.begin() + 2);
        const uint8_t f[7] = {todos[0], todos[1], todos[2], todos[3], todos[4], estrellas[0], estrellas[1]};
        m.AnadirFila(f);
    }
    return m;
}

QString Carpeta(QTemporaryDir& tmp)
{
    // When TORVESA_PDF_BENCH is set, its folder is created and used, so the PDFs outlive the run;
    // otherwise they go into tmp.
    const QByteArray guardar = qgetenv("TORVESA_PDF_BENCH");
    if (!guardar.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(guardar));
        return QString::fromLocal8Bit(guardar);
    }
    return tmp.path();
}

void BM_BoletosPDF(benchmark::State& state)
{
    const MatrizBytes apuestas = Apuestas(5000);
    QTemporaryDir tmp;
    const QString ruta = QDir(Carpeta(tmp)).filePath(QStringLiteral("boletos.pdf"));
    TrabajoBoletos t;
    t.opciones.NombreBase = QStringLiteral("Sin guardar.xml");
    t.apuestas = &apuestas;
    t.numApuestas = 5000;
    // With five bets a ticket, 5000 bets make 1,000 tickets, all printed from the first to the
    // last.
    t.numBoletos = NumeroBoletos(5000, 5);
    t.primero = 1;
    t.ultimo = t.numBoletos;
    for (auto _ : state) {
        QString error;
        if (!ImprimirBoletosPDF(ruta, t, false, &error)) state.SkipWithError(qPrintable(error));
    }
    // The size read after the loop is that of the last file written; bytes_por_pagina divides it
    // by numBoletos, the same value reported as paginas.
    const double bytes = static_cast<double>(QFileInfo(ruta).size());
    state.counters["bytes"] = bytes;
    state.counters["bytes_por_pagina"] = bytes / t.numBoletos;
    state.counters["paginas"] = t.numBoletos;
}
BENCHMARK(BM_BoletosPDF)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InformePDF(benchmark::State& state)
{
    const MatrizBytes apuestas = Apuestas(5000);
    QTemporaryDir tmp;
    const QString ruta = QDir(Carpeta(tmp)).filePath(QStringLiteral("informe.pdf"));
    ContenidoInforme c;
    c.apuestas = &apuestas;
    c.numApuestas = 5000;
    c.cabecera = CabeceraInforme(5000, 2.5);
    // Pages 1 through paginas are printed, which is the whole report for 5000 bets.
    const int32_t paginas = NumeroPaginasInforme(5000);
    for (auto _ : state) {
        QString error;
        if (!ImprimirInformePDF(ruta, c, 1, paginas, &error)) state.SkipWithError(qPrintable(error));
    }
    const double bytes = static_cast<double>(QFileInfo(ruta).size());
    state.counters["bytes"] = bytes;
    state.counters["bytes_por_pagina"] = bytes / paginas;
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_InformePDF)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when none was chosen, so the painter runs without a
    // display; it has to be set before QGuiApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
