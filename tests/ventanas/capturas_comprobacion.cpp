// Pictures of the scrutiny and the analysis windows, in Spanish and in
// English, over the final bets of a real calculation (twelve numbers, three
// stars, "4 (n-1)"). Usage: capturas_comprobacion FOLDER
//
// Runs on any Qt platform (offscreen included).

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>

#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/comprobacion/frmAnalisis.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

// Renders the widget with grab() and saves the pixmap, whose format QPixmap::save takes from the
// suffix (.png here). It prints "wrote" or "FAILED" and returns the result, so main can fold every
// failure into its exit code.
bool Guardar(QWidget* w, const QString& ruta)
{
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

// Looks the control up by objectName. If it is absent, the program ends with code 2 instead of
// clicking a null pointer, so a renamed control stops the run rather than producing a wrong
// picture.
void Pulsar(QWidget* ventana, const QString& nombre)
{
    QWidget* c = ventana->findChild<QWidget*>(nombre);
    if (!c) {
        std::fprintf(stderr, "missing control %s\n", qPrintable(nombre));
        std::exit(2);
    }
    QTest::mouseClick(c, Qt::LeftButton);
}

}  // namespace

// Exit codes: 1 when the folder is missing, 2 when a control is missing, 3 when the scrutiny
// window is not exposed or does not finish within 20 s, 4 when the analysis window is not exposed,
// 6 when any picture failed, and 0 otherwise.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    // Test mode sends QStandardPaths to its test locations, so no user settings are read or
    // written.
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    // The handler installed here returns false for every message box.
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });

    auto estado = std::make_unique<EstadoTrabajo>();
    ConfiguracionFiltros filtros;
    InicializarFiltros(filtros);
    OpcionesCalculo o;
    o.numeros = {3, 7, 11, 15, 19, 22, 28, 31, 36, 40, 44, 49};
    o.estrellas = {2, 6, 9};
    o.tipoReduccion = 1;
    Aleatorio aleatorio;
    // The calculation fills estado->ApuestasReducidas; its row count becomes the bet count handed
    // to both windows in both passes.
    CalcularCombinacion(*estado, filtros, o, {}, aleatorio);
    const auto filas = static_cast<int32_t>(estado->ApuestasReducidas.Filas());
    std::printf("%d final bets\n", filas);

    bool ok = true;
    // Language 1 gives the "es" suffix and 2 gives "en". Idioma is set before each window is built
    // inside the pass.
    for (int idioma : {1, 2}) {
        estado->Idioma = static_cast<int16_t>(idioma);
        const QString sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        // Five numbers, then two stars. 41 is not among the marked numbers, while stars 2 and 9
        // are among the three marked.
        estado->CombinacionGanadora = {7, 15, 22, 36, 41, 2, 9};
        {
            // Each window lives in its own block, so it is destroyed before the next one is built.
            frmEscrutar escrutar(*estado);
            escrutar.setApuestasATRATAR(filas);
            escrutar.setEstrellasPrincipal(o.estrellas);
            // The spy exists before show(), so a finish signalled during or right after showing is
            // still counted.
            QSignalSpy fin(&escrutar, &frmEscrutar::escrutinioTerminado);
            escrutar.show();
            // When Ocupada() is already false there is no wait; otherwise the scrutiny gets up to
            // 20000 ms, and a timeout returns 3.
            if (!QTest::qWaitForWindowExposed(&escrutar) || (escrutar.Ocupada() && !fin.wait(20000))) return 3;
            // Fix one number (right click) to show its frame, and go to the second ticket.
            QTest::mouseClick(escrutar.findChild<QWidget*>(QStringLiteral("lblNumero_14")), Qt::RightButton);
            // Names are zero-based, so lblNumero_14 is number 15, one of the winning numbers.
            Pulsar(&escrutar, QStringLiteral("cmdAvanzar"));
            QTest::qWait(100);
            // Guardar is evaluated before && ok, so a failed picture never skips the later ones.
            ok = Guardar(&escrutar, carpeta.filePath(QStringLiteral("escrutador-%1.png").arg(sufijo))) && ok;
        }
        {
            frmAnalisis analisis(*estado);
            analisis.setpublicApuestasAnalizar(filas);
            analisis.show();
            if (!QTest::qWaitForWindowExposed(&analisis)) return 4;
            // Only the English pass clicks cmdSwitch before cmdVerParejas.
            if (idioma == 2) Pulsar(&analisis, QStringLiteral("cmdSwitch"));
            Pulsar(&analisis, QStringLiteral("cmdVerParejas"));
            QTest::qWait(100);
            ok = Guardar(&analisis, carpeta.filePath(QStringLiteral("analisis-%1.png").arg(sufijo))) && ok;
        }
    }
    return ok ? 0 : 6;
}
