/*
 * Entry point of the program. It refuses to start when no display is found. Otherwise it names the
 * application and builds the work state and filter settings. It then shows the main window over
 * them and runs the event loop.
 */
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {
bool HayPantalla()
{
#if defined(Q_OS_LINUX)
    // On Linux a display counts as present if any one of the three variables is set. Setting
    // QT_QPA_PLATFORM alone is enough.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}
}  // namespace

int main(int argc, char* argv[])
{
    if (!HayPantalla()) {
        std::fprintf(stderr,
                     "TORVESAPLUS needs a display and none was found.\n"
                     "Start it inside a virtual one:\n  xvfb-run -a -s '-screen 0 1280x900x24' %s\n",
                     argc > 0 ? argv[0] : "torvesaplus");
        // Returns 1 before any QApplication is built.
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TORVESAPLUS"));
    QApplication::setOrganizationName(QStringLiteral("TORVESAPLUS"));

    // The work state and the filter settings exist once for the whole run.
    auto estado = std::make_unique<EstadoTrabajo>();
    auto filtros = std::make_unique<ConfiguracionFiltros>();
    // The window holds the state and filters by reference. They are declared before it, so they
    // are destroyed after it.
    frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
    ventana.show();
    return app.exec();
}
