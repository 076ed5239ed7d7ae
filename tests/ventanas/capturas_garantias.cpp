// Writes pictures of the guarantees window after a calculation, in Spanish
// and in English: 14 marked numbers reduced "3 (n-2)" by Fast, measured over
// the total system. Usage: capturas_garantias FOLDER
//
// Runs on any Qt platform (offscreen included); it touches no user settings.

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>

#include "AyudasCapturas.h"
#include "motor/Aleatorio.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comun/CajaMensaje.h"

// Exit codes: 1 when the folder is missing, 3 when the window is not exposed, 4 when the
// calculation does not end within 120 s, 5 when a picture failed, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });

    EstadoTrabajo estado;
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    // These filter settings and the active option go into the single calculation made before the
    // loop, so both languages measure the same bets.
    config.ParesActivos[2] = config.ParesActivos[3] = 1;
    OpcionesCalculo o;
    o.numeros = {3, 7, 11, 14, 18, 22, 25, 29, 33, 36, 40, 44, 47, 50};
    o.estrellas = {2, 9};
    o.activos[4] = true;
    o.tipoReduccion = 2;
    o.porcentaje = 100;
    Aleatorio aleatorio;
    const InformeCalculo informe = CalcularCombinacion(estado, config, o, {}, aleatorio);

    bool ok = true;
    for (int idioma : {1, 2}) {
        frmGarantiasTOTAL::Datos d;
        d.idioma = idioma;
        d.estado = &estado;
        // The bet count and the conditioned count come from the calculation's report, not from the
        // window.
        d.numApuestas = static_cast<std::size_t>(informe.reducidas);
        d.condicionadas = informe.condicionadas;
        frmGarantiasTOTAL ventana(d);
        ventana.show();
        if (!QTest::qWaitForWindowExposed(&ventana)) return 3;
        // The spy is armed before the click, so even a quick finish is counted.
        QSignalSpy fin(&ventana, &frmGarantiasTOTAL::calculoTerminado);
        Pulsar(&ventana, QStringLiteral("cmdCalcularGarantias"));
        if (!fin.wait(120000)) return 4;
        // A short wait lets the finished table paint before the grab.
        QTest::qWait(50);
        const QString nombre = QStringLiteral("garantias-%1.png").arg(idioma == 1 ? QStringLiteral("es") : QStringLiteral("en"));
        ok = GuardarConTitulo(&ventana, carpeta.filePath(nombre)) && ok;
    }
    return ok ? 0 : 5;
}
