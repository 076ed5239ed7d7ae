// Pictures of the details a new player meets first, each in Spanish and in
// English: the count boxes of filter 1, the viewer of generated bets, the draw
// history and the price dialog at their natural size, the main window after a
// save of the final bets, the open dialog of a bet file, the origin of the
// bets, the main window with every number and star marked, the analysis in
// percentages and the guarantees table.
// Usage: capturas_detalles FOLDER TAG (the pictures are called NAME-TAG-es.png)
//
// Runs on any Qt platform (offscreen included); the configuration it touches
// is the test-mode one, never the user's. Run it with QT_SCALE_FACTOR=1.5 to
// see the windows at 150 %.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "AyudasCapturas.h"
#include "motor/Aleatorio.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comprobacion/frmAnalisis.h"
#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comprobacion/frmHistoricoSorteos.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"

namespace {

// main sets the folder, tag and suffix before any Foto. Ruta turns a picture name into its full
// path.
SerieFotos g_fotos;
// Collects every picture's result; main returns 5 if any of them failed.
bool g_ok = true;

// Waits 60 ms so pending layout and paint events run before the grab. The save comes before &&
// g_ok, so one failure does not stop later pictures.
void Foto(QWidget* w, const char* nombre)
{
    QTest::qWait(60);
    g_ok = Guardar(w, g_fotos.Ruta(nombre)) && g_ok;
}

// Closes every top-level report viewer, so viewers opened by a generation or an import do not
// linger into the next pictures.
void CerrarVisores()
{
    for (QWidget* v : QApplication::topLevelWidgets())
        if (qobject_cast<frmVisorInforme*>(v)) v->close();
}

// Every 5-number bet of ten numbers, the stars going round three pairs.
MatrizBytes Apuestas()
{
    const uint8_t numeros[10] = {1, 7, 12, 19, 20, 23, 32, 42, 44, 47};
    const uint8_t estrellas[3][2] = {{4, 11}, {2, 9}, {3, 8}};
    // The indices are 1-based: index 1 maps to numeros[0] = 1 and index 10 to 47. Ten numbers
    // taken five at a time give 252 rows.
    MatrizBytes indices(5);
    DesarrollarCombinacion(5, 10, indices);
    MatrizBytes m(7);
    for (std::size_t f = 0; f < indices.Filas(); ++f) {
        uint8_t fila[7];
        for (int p = 0; p < 5; ++p) fila[p] = numeros[indices(f, p) - 1];
        // Stars cycle with f % 3: row 0 gets {4, 11}, row 1 {2, 9}, row 2 {3, 8}, and row 3 {4,
        // 11} again.
        fila[5] = estrellas[f % 3][0];
        fila[6] = estrellas[f % 3][1];
        m.AnadirFila(fila);
    }
    return m;
}

void Filtro1(int idioma)
{
    // A fresh, default-initialised configuration on each call, so nothing from the previous
    // language pass carries over.
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    config.Altos[2] = config.Altos[3] = 1;
    ContextoFiltros contexto;
    // The dialog for filter 1 has a null parent, so it is a top-level window of its own.
    auto dialogo = CrearDialogoFiltro(1, nullptr, config, idioma, contexto);
    dialogo->show();
    Foto(dialogo.get(), "detalle1-cajas-aciertos");
}

void VisorGenerador(int idioma)
{
    frmGeneradorApuestas w(idioma);
    w.show();
    // Cells are zero-based, so number 4 is lblNumero_3 and star 3 is lblEstrella_2.
    for (int n : {4, 9, 12, 18, 21, 27, 30, 36, 42, 48}) Pulsar(&w, QStringLiteral("lblNumero_%1").arg(n - 1));
    for (int e : {3, 8}) Pulsar(&w, QStringLiteral("lblEstrella_%1").arg(e - 1));
    Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QStringLiteral("12"));
    Pulsar(&w, QStringLiteral("cmdGenerar"));
    // Polls until Generando() is false, for at most 60000 ms.
    Esperar([&] { return !w.Generando(); }, 60000);
    for (QWidget* v : QApplication::topLevelWidgets())
        if (qobject_cast<frmVisorInforme*>(v) && v->isVisible()) Foto(v, "detalle2-visor-generador");
    CerrarVisores();
}

void Historico(int idioma, const QString& programa)
{
    // apuestas is declared before the window that points to it through apuestasFinales, so it
    // outlives that window.
    const MatrizBytes apuestas = Apuestas();
    frmHistoricoSorteos::Contexto c;
    c.idioma = idioma;
    c.precioApuesta = 2.5;
    c.apuestasFinales = &apuestas;
    c.numApuestasFinales = static_cast<int32_t>(apuestas.Filas());
    c.numerosMarcados = {1, 7, 12, 19, 20, 23, 32, 42, 44, 47};
    c.marcarNumeros = [](const std::vector<int>&) {};
    c.carpetaPrograma = programa;
    frmHistoricoSorteos v(std::move(c));
    v.show();
    if (!QTest::qWaitForWindowExposed(&v)) return;
    // The spy is made before Comprobar(). A check that ends synchronously is therefore already
    // recorded, and isEmpty() skips the 120 s wait.
    QSignalSpy fin(&v, &frmHistoricoSorteos::comprobacionTerminada);
    v.Comprobar();
    if (fin.isEmpty()) fin.wait(120000);
    Foto(&v, "detalle3-historico");
}

void Precio(int idioma)
{
    frmCambiarPrecioApuesta d(idioma, 2.5);
    d.show();
    Foto(&d, "detalle3-precio");
}

// The open dialog of a bet file, as the player sees it after a first import
// from another folder.
void DialogoImportar(frmPrincipal& ventana, const QString& fichero)
{
    // The first click gets fichero from the handler and imports it. The handler is then cleared,
    // so the second click opens a real QFileDialog.
    EstablecerManejadorDialogo([fichero](const PeticionDialogo&) { return RespuestaDialogo{fichero, 1}; });
    Pulsar(&ventana, QStringLiteral("cmdDesdeFichero"));
    Esperar([&] { return !ventana.Calculando(); }, 60000);
    EstablecerManejadorDialogo({});
    // The timer is armed before the second click because the modal dialog blocks inside its own
    // event loop. The timer fires in that loop, takes the picture and rejects the dialog.
    QTimer::singleShot(400, [] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            Foto(d, "detalle6-dialogo-abrir");
            d->reject();
        }
    });
    Pulsar(&ventana, QStringLiteral("cmdDesdeFichero"));
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Exit codes: 1 when arguments are missing, 2 when the bet file cannot be created, 3 when the
    // main window is not exposed, 5 when any picture failed, and 0 otherwise.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER TAG\n", argv[0]);
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    g_fotos.carpeta = QString::fromLocal8Bit(argv[1]);
    g_fotos.etiqueta = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_fotos.carpeta);
    // Removes the configuration file at RutaConfiguracion(), here and again before returning, so
    // each run starts from defaults.
    QFile::remove(RutaConfiguracion());
    // Unlike the other picture programs, this handler returns true for every message box.
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return true; });
    // The scratch folder holds the import file, the saved bets and the program folder used by the
    // history window; it is removed when main returns.
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath(QStringLiteral("apuestas"));
    const QString fichero = tmp.filePath(QStringLiteral("apuestas/mis_apuestas.txt"));
    {
        QFile f(fichero);
        if (!f.open(QIODevice::WriteOnly)) return 2;
        // Three bets, each written as five two-digit numbers, an asterisk and two two-digit stars.
        f.write("0102030405*0102\n0607080910*0304\n1112131415*0506\n");
    }

    // A calculation to show in the analysis and the guarantees.
    EstadoTrabajo calculado;
    ConfiguracionFiltros configCalculo;
    InicializarFiltros(configCalculo);
    OpcionesCalculo o;
    o.numeros = {3, 7, 11, 14, 18, 22, 25, 29, 33, 36, 40, 44, 47, 50};
    o.estrellas = {2, 9, 11};
    o.tipoReduccion = 2;
    o.porcentaje = 100;
    Aleatorio aleatorio;
    // Calculated once, before the loop; informe.reducidas and informe.condicionadas feed both
    // language passes.
    const InformeCalculo informe = CalcularCombinacion(calculado, configCalculo, o, {}, aleatorio);

    for (int idioma : {1, 2}) {
        g_fotos.sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        calculado.Idioma = idioma;
        Filtro1(idioma);
        VisorGenerador(idioma);
        Historico(idioma, tmp.path());
        Precio(idioma);

        {
            frmAnalisis a(calculado);
            a.setpublicApuestasAnalizar(informe.reducidas);
            a.show();
            QTest::qWait(50);
            Pulsar(&a, QStringLiteral("cmdSwitch"));
            Foto(&a, "detalle9-analisis");
        }
        {
            frmGarantiasTOTAL::Datos d;
            d.idioma = idioma;
            d.estado = &calculado;
            d.numApuestas = static_cast<std::size_t>(informe.reducidas);
            d.condicionadas = informe.condicionadas;
            frmGarantiasTOTAL g(d);
            g.show();
            // Armed after show() and before the click, so the end of the guarantees calculation is
            // caught.
            QSignalSpy fin(&g, &frmGarantiasTOTAL::calculoTerminado);
            Pulsar(&g, QStringLiteral("cmdCalcularGarantias"));
            // The wait's result is ignored, so the picture is taken even after a timeout.
            fin.wait(120000);
            Foto(&g, "detalle9-garantias");
        }

        // Fresh state and filters for each pass. They are declared before ventana, so they outlive
        // it.
        auto estado = std::make_unique<EstadoTrabajo>();
        auto filtros = std::make_unique<ConfiguracionFiltros>();
        frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
        ventana.CambiarIdioma(idioma);
        ventana.show();
        if (!QTest::qWaitForWindowExposed(&ventana)) return 3;
        for (int n : {3, 7, 11, 15, 19, 22, 28, 31, 36, 40, 44, 49}) Pulsar(&ventana, QStringLiteral("lblNumero_%1").arg(n - 1));
        for (int e : {2, 6, 9}) Pulsar(&ventana, QStringLiteral("lblEstrella_%1").arg(e - 1));
        // Index 1 of the reduction type combo is chosen before calculating.
        Control<QComboBox>(&ventana, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(1);
        Pulsar(&ventana, QStringLiteral("lblCalcular"));
        Esperar([&] { return !ventana.Calculando(); }, 60000);
        Foto(&ventana, "detalle7-origen");

        // The final bets saved as text.
        const QString guardado = tmp.filePath(QStringLiteral("apuestas/finales"));
        // The save path comes from the handler. The 300 ms timer clicks cmdContinuar in whichever
        // modal window is active by then, because that window blocks the click below until it
        // closes.
        EstablecerManejadorDialogo([guardado](const PeticionDialogo&) { return RespuestaDialogo{guardado, 1}; });
        QTimer::singleShot(300, [] {
            if (QWidget* d = QApplication::activeModalWidget()) Pulsar(d, QStringLiteral("cmdContinuar"));
        });
        Pulsar(&ventana, QStringLiteral("cmdGuardarReduccion"));
        EstablecerManejadorDialogo({});
        Foto(&ventana, "detalle4-guardar-ascii");

        // Every number and star: the largest counts.
        Pulsar(&ventana, QStringLiteral("imgALLNumeros"));
        Pulsar(&ventana, QStringLiteral("imgALLEstrellas"));
        QTest::qWait(100);
        std::printf("width with every mark: %d\n", ventana.width());
        Foto(&ventana, "detalle8-todas-marcadas");
        Pulsar(&ventana, QStringLiteral("imgININumeros"));
        Pulsar(&ventana, QStringLiteral("imgINIEstrellas"));
        QTest::qWait(100);
        std::printf("width after clearing: %d\n", ventana.width());

        // optBase_1 is selected before the import dialog is shown.
        Pulsar(&ventana, QStringLiteral("optBase_1"));
        QTest::qWait(50);
        DialogoImportar(ventana, fichero);
        CerrarVisores();
        // Hidden before the pass ends and ventana is destroyed, so the next language starts with
        // no main window on screen.
        ventana.hide();
    }
    QFile::remove(RutaConfiguracion());
    return g_ok ? 0 : 5;
}
