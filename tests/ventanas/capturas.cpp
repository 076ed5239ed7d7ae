// Writes the screenshots of the README: the main window in Spanish and in
// English with a calculated combination, and the process window while a
// reduction runs. Usage: capturas_ventanas FOLDER
//
// Runs on any Qt platform (offscreen included); the configuration it touches
// is the test-mode one, never the user's.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>

#include "AyudasCapturas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/comun/CajaMensaje.h"
#include "nucleo/Configuracion.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmVentanaProceso.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QFile::remove(RutaConfiguracion());
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });

    auto estado = std::make_unique<EstadoTrabajo>();
    auto filtros = std::make_unique<ConfiguracionFiltros>();
    frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) return 3;

    // A combination of 12 numbers and 3 stars, two filters, "4 (n-1)".
    for (int n : {3, 7, 11, 15, 19, 22, 28, 31, 36, 40, 44, 49}) Pulsar(&ventana, QStringLiteral("lblNumero_%1").arg(n - 1));
    for (int e : {2, 6, 9}) Pulsar(&ventana, QStringLiteral("lblEstrella_%1").arg(e - 1));
    Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_0"))->setChecked(true);
    Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_4"))->setChecked(true);
    Control<QComboBox>(&ventana, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(1);
    Pulsar(&ventana, QStringLiteral("lblCalcular"));
    if (!Esperar([&] { return !ventana.Calculando(); }, 60000)) return 4;
    QTest::qWait(100);
    bool ok = Guardar(&ventana, carpeta.filePath(QStringLiteral("ventana-principal-es.png")));
    Pulsar(&ventana, QStringLiteral("imgInglaterra"));
    QTest::qWait(100);
    ok = Guardar(&ventana, carpeta.filePath(QStringLiteral("ventana-principal-en.png"))) && ok;
    Pulsar(&ventana, QStringLiteral("imgEspana"));

    // A long reduction: 50 numbers, "3 (n-2)" Fast with cycles; grab the
    // process window once a cover has been published, then stop it.
    Pulsar(&ventana, QStringLiteral("imgALLNumeros"));
    Control<QComboBox>(&ventana, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(2);
    Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_0"))->setChecked(false);
    Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_4"))->setChecked(false);
    Control<QCheckBox>(&ventana, QStringLiteral("chkActivarCiclos"))->setChecked(true);
    Pulsar(&ventana, QStringLiteral("lblCalcular"));
    if (!Esperar([&] { return ventana.VentanaProceso() != nullptr; }, 120000)) return 5;
    frmVentanaProceso* proceso = ventana.VentanaProceso();
    Esperar([&] { return proceso->findChild<QLabel*>(QStringLiteral("lblApuestasVP"))->toolTip().size() > 0; }, 120000);
    QTest::qWait(1500);
    ok = Guardar(proceso, carpeta.filePath(QStringLiteral("ventana-proceso.png"))) && ok;
    QTest::mouseClick(Control<QWidget>(proceso, QStringLiteral("cmdDETENER")), Qt::LeftButton);
    Esperar([&] { return !ventana.Calculando(); }, 60000);
    QFile::remove(RutaConfiguracion());
    return ok ? 0 : 6;
}
