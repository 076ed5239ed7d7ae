// Writes the pictures of the road a player walks, in Spanish: the bet viewer
// with its numbered bets (in English too), the save dialog of a base (Qt's dialog in Spanish)
// and the exit question with its "Sí" and "No". Usage: capturas_camino FOLDER
//
// Runs on any Qt platform (offscreen included); the configuration it touches
// is the test-mode one, never the user's.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "AyudasCapturas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

// Grabs the next modal window of type T once it shows, then `cerrar` closes it.
template <typename T>
void CapturarAlAbrirse(const QString& ruta, bool* ok, std::function<void(T*)> cerrar)
{
    auto* reloj = new QTimer;
    QObject::connect(reloj, &QTimer::timeout, [=] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        reloj->stop();
        reloj->deleteLater();
        QTest::qWait(200);
        *ok = Guardar(w, ruta) && *ok;
        cerrar(w);
    });
    reloj->start(20);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QDir carpeta = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QFile::remove(RutaConfiguracion());
    // The save dialog opens in the working folder: a player's folder of bases, not this tree.
    QTemporaryDir temporal;
    const QString bases = temporal.filePath(QStringLiteral("Euromillones"));
    QDir().mkpath(bases + QStringLiteral("/Sistemas"));
    for (const char* nombre : {"enero.xml", "febrero.xml", "doce-numeros.xml"}) {
        QFile f(bases + u'/' + QLatin1String(nombre));
        if (f.open(QIODevice::WriteOnly)) f.write("<XML/>");
    }
    QDir::setCurrent(bases);

    auto estado = std::make_unique<EstadoTrabajo>();
    auto filtros = std::make_unique<ConfiguracionFiltros>();
    frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) return 3;

    // Eight numbers and three stars, every bet kept ("5 (n)", 100 %), three pairs each.
    for (int n : {3, 7, 11, 19, 26, 35, 42, 48}) Pulsar(&ventana, QStringLiteral("lblNumero_%1").arg(n - 1));
    for (int e : {2, 6, 9}) Pulsar(&ventana, QStringLiteral("lblEstrella_%1").arg(e - 1));
    Pulsar(&ventana, QStringLiteral("optTipo_1"));
    Pulsar(&ventana, QStringLiteral("lblCalcular"));
    if (!Esperar([&] { return !ventana.Calculando(); }, 60000)) return 4;

    // The bet viewer in Spanish, then in English.
    bool ok = true;
    for (const char* idioma : {"es", "en"}) {
        if (QLatin1String(idioma) == QLatin1String("en")) Pulsar(&ventana, QStringLiteral("imgInglaterra"));
        Pulsar(&ventana, QStringLiteral("cmdVerenBlocdeNotas"));
        QTest::qWait(200);
        frmVisorInforme* visor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmVisorInforme*>(w); v && v->isVisible()) visor = v;
        if (!visor) return 5;
        ok = Guardar(visor, carpeta.filePath(QStringLiteral("visor-apuestas-%1.png").arg(QLatin1String(idioma)))) && ok;
        visor->close();
    }
    Pulsar(&ventana, QStringLiteral("imgEspana"));

    CapturarAlAbrirse<QFileDialog>(carpeta.filePath(QStringLiteral("dialogo-fichero-es.png")), &ok,
                                   [](QFileDialog* d) { d->reject(); });
    Pulsar(&ventana, QStringLiteral("cmdGuardarBASE"));

    CapturarAlAbrirse<QMessageBox>(carpeta.filePath(QStringLiteral("pregunta-es.png")), &ok,
                                   [](QMessageBox* caja) { caja->button(QMessageBox::No)->click(); });
    ventana.findChild<QAction*>(QStringLiteral("menuSalir"))->trigger();

    QFile::remove(RutaConfiguracion());
    return ok ? 0 : 6;
}
