// Escape and Enter as in every desktop program, long work that shows it is
// alive, and windows that keep their layout: Escape is each secondary window's
// way back (and does nothing while its long work runs), Enter on a question is
// No, the hit-count picker opens beside its box, the development of every bet
// of 50 numbers shows its progress while it runs, the deep method's process
// window shows its running time, and the windows that show and hide parts of
// themselves keep their size.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comprobacion/AciertosSeleccionados.h"
#include "ventanas/comprobacion/frmAciertos.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/filtros/frmFiltroBase.h"
#include "ventanas/impresion/frmGraficoAyudaReverso.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmVentanaProceso.h"
#include "ventanas/utilidades/frmAlgebra.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"
#include "ventanas/utilidades/frmTsiM.h"

namespace {

// A window under test and what it needs to live.
struct Ventana {
    // Holds whatever the dialog was built from, type-erased so any owner fits; as it is declared
    // before dialogo, members are destroyed in reverse order, so the dialog always goes before
    // this data.
    std::shared_ptr<void> datos;
    std::unique_ptr<QDialog> dialogo;
};

using Fabrica = std::function<Ventana(int idioma)>;

// Builds the filter dialog numbered filtro with a fresh configuration set up by
// InicializarFiltros, no parent and an empty ContextoFiltros; the configuration is stored in datos
// so it lives at least as long as the dialog.
Ventana Filtro(int filtro, int idioma)
{
    auto config = std::make_shared<ConfiguracionFiltros>();
    InicializarFiltros(*config);
    Ventana v;
    v.dialogo = CrearDialogoFiltro(filtro, nullptr, *config, idioma, ContextoFiltros{});
    v.datos = config;
    return v;
}

// Maps each row name to a function that builds that window in a given language; the function-local
// static is built once, on the first call, and the map's key order is the order of the Escape
// rows.
const std::map<QString, Fabrica>& Fabricas()
{
    static const std::map<QString, Fabrica> f = {
        {QStringLiteral("filtro 9"), [](int i) { return Filtro(9, i); }},
        {QStringLiteral("filtro 11"), [](int i) { return Filtro(11, i); }},
        {QStringLiteral("filtro 12"), [](int i) { return Filtro(12, i); }},
        {QStringLiteral("filtro 1"), [](int i) { return Filtro(1, i); }},
        {QStringLiteral("aciertos"),
         [](int i) {
             // The selection handed to frmAciertos is kept in datos, so it lives at least as long
             // as the window built from it.
             auto a = std::make_shared<AciertosSeleccionados>(6, 0);
             return Ventana{a, std::make_unique<frmAciertos>(*a, 0, 5, i)};
         }},
        {QStringLiteral("T si M"), [](int i) { return Ventana{{}, std::make_unique<frmTsiM>(i)}; }},
        {QStringLiteral("escrutador"),
         [](int i) {
             auto e = std::make_shared<EstadoTrabajo>();
             // EstadoTrabajo keeps the language as int16_t, hence the cast from the row's int.
             e->Idioma = static_cast<int16_t>(i);
             return Ventana{e, std::make_unique<frmEscrutar>(*e)};
         }},
        {QStringLiteral("ayuda reverso"), [](int i) { return Ventana{{}, std::make_unique<frmGraficoAyudaReverso>(i)}; }},
        {QStringLiteral("garantias"),
         [](int i) {
             // frmGarantiasTOTAL gets a raw pointer to this state through Datos, so the shared
             // pointer returned in datos is what keeps that pointer valid while the dialog exists.
             auto e = std::make_shared<EstadoTrabajo>();
             frmGarantiasTOTAL::Datos d;
             d.idioma = i;
             d.estado = e.get();
             return Ventana{e, std::make_unique<frmGarantiasTOTAL>(d)};
         }},
        {QStringLiteral("algebra"), [](int i) { return Ventana{{}, std::make_unique<frmAlgebra>(i)}; }},
        {QStringLiteral("fraccionador"), [](int i) { return Ventana{{}, std::make_unique<frmFraccionador>(i)}; }},
        {QStringLiteral("estrellas"), [](int i) { return Ventana{{}, std::make_unique<frmTratarEstrellas>(i)}; }},
        {QStringLiteral("generador"), [](int i) { return Ventana{{}, std::make_unique<frmGeneradorApuestas>(i)}; }},
    };
    return f;
}

// What is on the screen of the waiting panel at one moment of a calculation.
struct Instante {
    // True only when both the waiting panel and its bar are visible; snapshots where either is
    // hidden are skipped when judging progress.
    bool panel;
    // A QProgressBar with minimum and maximum both 0 draws a busy bar; a maximum of 100 is a
    // measured bar.
    int minimo, maximo, valor;
    QString titulo, avance;
};

}  // namespace

// Qt Test runs each private slot in turn; a slot with a _data twin runs once per row that twin
// adds.
class PruebaTeclasYEspera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode sends QStandardPaths to test locations, so the configuration file removed
        // below is not the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Spanish formatting gives the dots and comma expected later, as in "2.118.760" and
        // "22.500,00".
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        // Removing the file at RutaConfiguracion() lets the windows start from their defaults.
        QFile::remove(RutaConfiguracion());
    }

    // --- Escape ---

    void escapeEsLaVueltaAtras_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("idioma");
        // One row per window and language, named with es or en, e.g. "filtro 9 es" with idioma 1
        // and "filtro 9 en" with idioma 2.
        for (const auto& [nombre, fabrica] : Fabricas())
            for (int idioma : {1, 2}) QTest::newRow(qPrintable(nombre + (idioma == 1 ? QStringLiteral(" es") : QStringLiteral(" en")))) << nombre << idioma;
    }

    void escapeEsLaVueltaAtras()
    {
        QFETCH(QString, ventana);
        QFETCH(int, idioma);
        // The Buzon records the messages the windows would show; it must still be empty after
        // Escape.
        Buzon buzon;
        // at() looks the factory up by the row's name; the Ventana keeps both the dialog and its
        // data alive until the end of the slot.
        Ventana v = Fabricas().at(ventana)(idioma);
        v.dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.dialogo.get()));
        // A window that starts with long work of its own (the checker reads the
        // draw history) takes Escape once that work is over and its way back is enabled.
        for (const char* nombre : {"cmdVolver", "cmdCerrar"})
            if (auto* b = v.dialogo->findChild<QAbstractButton*>(QString::fromLatin1(nombre)))
                QTRY_VERIFY_WITH_TIMEOUT(b->isEnabled(), 60000);
        // The key goes to the dialog itself, not to a child, the way a user's Escape reaches the
        // window.
        QTest::keyClick(v.dialogo.get(), Qt::Key_Escape);
        // QTRY_VERIFY keeps the event loop running until the window hides or its default timeout
        // ends.
        QTRY_VERIFY(!v.dialogo->isVisible());
        QVERIFY(buzon.mensajes.isEmpty());
    }

    // The frame's close stays refused: only the way back closes.
    void elMarcoSigueSinCerrar()
    {
        Ventana v = Fabricas().at(QStringLiteral("T si M"))(1);
        v.dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.dialogo.get()));
        // QWidget::close returns false when the window refuses the close, and the window must
        // still be on screen afterwards.
        QVERIFY(!v.dialogo->close());
        QVERIFY(v.dialogo->isVisible());
    }

    // While a search runs, Escape does nothing (Volver is disabled); once stopped, it goes back.
    void escapeEsperaAlTrabajoLargo()
    {
        Buzon buzon;
        frmTsiM v(1);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // Selects the first fourteen numbers, lblNumero_0 to lblNumero_13 as Nombre builds the
        // names.
        for (int n = 1; n <= 14; ++n) Pulsar(&v, Nombre("lblNumero", n - 1));
        Control<QCheckBox>(&v, QStringLiteral("chkActivarCiclos"))->setChecked(true);   // runs until stopped
        Pulsar(&v, QStringLiteral("cmdReducir"));
        // The search must already be running when the click returns, or the Escape below would
        // test an idle window.
        QVERIFY(v.Buscando());
        QTest::keyClick(&v, Qt::Key_Escape);
        // Gives the event loop time to act on Escape, so a window that wrongly closed would be
        // hidden by the check that follows.
        QTest::qWait(50);
        QVERIFY(v.isVisible());
        QVERIFY(v.Buscando());
        // Asks the search to stop; it may take up to a minute to wind down.
        v.Detener();
        QTRY_VERIFY_WITH_TIMEOUT(!v.Buscando(), 60000);
        QTest::keyClick(&v, Qt::Key_Escape);
        QTRY_VERIFY(!v.isVisible());
    }

    // --- Enter and Escape on a question: the safe answer ---

    void preguntaEnterYEscapeSonNo_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Intro") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void preguntaEnterYEscapeSonNo()
    {
        QFETCH(int, tecla);
        // Pregunta then runs the box's own modal loop and blocks, so the checks must be scheduled
        // on a timer before the call.
        CajaMensaje::EstablecerManejador({});   // the real box
        bool vista = false;
        // Fires inside the box's modal loop; if no message box is active the lambda leaves vista
        // false and the test fails below.
        QTimer::singleShot(100, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            vista = true;
            // No must be the default button, which is what makes Enter answer No.
            QCOMPARE(static_cast<QAbstractButton*>(caja->defaultButton()), caja->button(QMessageBox::No));
            QTest::keyClick(caja, static_cast<Qt::Key>(tecla));
        });
        const bool si = CajaMensaje::Pregunta(nullptr, QStringLiteral("¿ Desea borrar la lista ?"));
        QVERIFY(vista);
        // Each of the three keys must end the question with No, so Pregunta returns false.
        QVERIFY(!si);
    }

    // --- The hit-count picker beside its box ---

    void selectorJuntoALaCaja_data()
    {
        QTest::addColumn<QString>("boton");
        QTest::addColumn<QString>("caja");
        QTest::newRow("01 al 24") << QStringLiteral("cmdModificar0124") << QStringLiteral("txtAciertos0124");
        QTest::newRow("25 al 50") << QStringLiteral("cmdModificar2550") << QStringLiteral("txtAciertos2550");
    }

    void selectorJuntoALaCaja()
    {
        QFETCH(QString, boton);
        QFETCH(QString, caja);
        Ventana v = Filtro(1, 1);
        // Puts the window at a known place on screen before it is shown.
        v.dialogo->move(60, 60);
        v.dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.dialogo.get()));
        auto* b = Control<QWidget>(v.dialogo.get(), boton);
        auto* c = Control<QWidget>(v.dialogo.get(), caja);
        // The row is the union of box and button in screen coordinates; with a box at x 100 and
        // width 50 and a button at x 155 and width 20, the row's right edge is 174 and the
        // picker's left edge must fall from 175 to 186.
        const QRect fila = QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).united(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()));
        QRect lugar;
        bool escape = false;
        // The picker is modal, so Pulsar below blocks; this timer runs inside its loop to measure
        // it and close it.
        QTimer::singleShot(100, [&] {
            QWidget* picker = QApplication::activeModalWidget();
            // Nothing is measured if no new modal window has opened; the empty lugar then fails
            // the check below.
            if (!picker || picker == v.dialogo.get()) return;
            // frameGeometry includes the window frame, so the picker's title bar counts as
            // covering the row too.
            lugar = picker->frameGeometry();
            QTest::keyClick(picker, Qt::Key_Escape);   // Escape goes back from the picker too
            escape = !picker->isVisible();
            // If Escape fails, Volver still closes the picker so Pulsar returns and the failure is
            // reported instead of hanging.
            if (!escape) Pulsar(picker, QStringLiteral("cmdVolver"));
        });
        Pulsar(v.dialogo.get(), boton);
        QVERIFY(!lugar.isNull());
        QVERIFY(escape);
        QVERIFY2(!lugar.intersects(fila), "the picker covers its box");
        // Right of the box's button, at the box's height, a few pixels away.
        QVERIFY2(lugar.left() > fila.right() && lugar.left() - fila.right() <= 12,
                 qPrintable(QStringLiteral("picker at x %1, row ends at %2").arg(lugar.left()).arg(fila.right())));
        // The picker must span the vertical centre of the row, that is, sit at the box's height.
        QVERIFY(lugar.top() <= fila.center().y() && lugar.bottom() >= fila.center().y());
    }

    // --- Long work that shows it is alive ---

    // Every bet of 50 numbers developed and run through ten filters: the
    // waiting panel's bar and count move on the screen before the result.
    void desarrolloDe50MuestraSuAvance()
    {
        Buzon buzon;
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        frmPrincipal v(estado, filtros, RutaConfiguracion());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        Pulsar(&v, QStringLiteral("imgALLNumeros"));
        // Chooses stars 2 and 9, lblEstrella_1 and lblEstrella_8.
        for (int e : {2, 9}) Pulsar(&v, Nombre("lblEstrella", e - 1));
        // Turns on ten filter checkboxes, chkFiltros_0 to chkFiltros_9.
        for (int k = 0; k < 10; ++k) Control<QCheckBox>(&v, Nombre("chkFiltros", k))->setChecked(true);

        auto* panel = Control<QWidget>(&v, QStringLiteral("picVentanaEspera"));
        auto* barra = Control<QProgressBar>(panel, QStringLiteral("lblProgressBar"));
        auto* titulo = Control<QLabel>(panel, QStringLiteral("lbltituloProgress"));
        auto* avance = Control<QLabel>(panel, QStringLiteral("lblAvanceProgreso"));
        QList<Instante> vistos;
        // Takes one snapshot of what the panel shows right now.
        auto mirar = [&] {
            vistos.append({panel->isVisible() && barra->isVisible(), barra->minimum(), barra->maximum(), barra->value(),
                           titulo->text(), avance->text()});
        };
        // What the screen shows right after each update the window takes, and between them.
        auto* trabajo = v.findChild<TrabajoLargo*>();
        QVERIFY(trabajo);
        // Snapshots are taken on each progress signal as well as in the polling loop, to catch
        // updates that come between polls.
        connect(trabajo, &TrabajoLargo::progreso, this, mirar);
        QSignalSpy fin(&v, &frmPrincipal::calculoTerminado);
        Pulsar(&v, QStringLiteral("lblCalcular"));
        QElapsedTimer reloj;
        reloj.start();
        // Polls every 5 ms for up to 300 s until calculoTerminado arrives.
        while (fin.isEmpty() && reloj.elapsed() < 300000) {
            mirar();
            QTest::qWait(5);   // the window's event loop runs: it paints and takes the updates
        }
        // Exactly one end signal is expected; zero means the time limit was reached.
        QCOMPARE(fin.size(), 1);
        QVERIFY(!panel->isVisible());
        // The result is checked only after the panel is gone, with Spanish grouping dots.
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuestasIniciales"))->text(), QStringLiteral("2.118.760"));

        bool medida = false, cuenta = false, ocupado = false;
        for (const Instante& i : vistos) {
            if (!i.panel) continue;
            ocupado |= i.minimo == 0 && i.maximo == 0;
            medida |= i.maximo == 100;
            // The count must carry a total and not start with 0, e.g. "350.000 de 2.118.760
            // apuestas" counts and "0 de 2.118.760 apuestas" does not.
            cuenta |= i.maximo == 100 && i.avance.endsWith(QStringLiteral(" de 2.118.760 apuestas")) && !i.avance.startsWith(u'0');
        }
        // Each snapshot becomes "visible:value/maximum text", with repeats dropped, so a failure
        // shows what the screen went through.
        QStringList visto;   // what the screen showed, for the message of a failure
        for (const Instante& i : vistos)
            visto << QStringLiteral("%1:%2/%3 %4").arg(i.panel).arg(i.valor).arg(i.maximo).arg(i.avance);
        visto.removeDuplicates();
        QVERIFY2(medida && cuenta, qPrintable(QStringLiteral("no progress reached the screen while the work ran: ") + visto.join(u'|')));
        QVERIFY2(ocupado, "the bar was never a busy bar in a step without measure");
    }

    // The deep method's process window: a busy bar, a line that says it runs
    // until stopped, and the running time and time since the last smaller cover.
    void procesoProfundoMuestraSuTiempo()
    {
        // Built in Spanish (language 1) with 2.5 as its second argument; Publicar below is checked
        // against that 2.5.
        frmVentanaProceso p(1, 2.5, 1, false, QStringLiteral("4 (n-1)"), QStringLiteral("Profundo"), 2118760);
        p.BuscarHastaDetener();
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        const QSize tamano = p.size();
        auto* barra = Control<QProgressBar>(&p, QStringLiteral("lblProgressBar"));
        auto* tiempo = Control<QLabel>(&p, QStringLiteral("lblTiempo"));
        // The bar starts as a busy bar, with maximum 0.
        QCOMPARE(barra->maximum(), 0);
        p.MostrarProgreso(100);
        QCOMPARE(barra->maximum(), 0);   // a full bar would say nothing
        QVERIFY(Control<QLabel>(&p, QStringLiteral("lblHastaDetener"))->isVisible());
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblHastaDetener"))->text(),
                 QStringLiteral("Busca coberturas menores hasta que pulse Detener"));
        // The clock shows minutes and seconds, starting at 00:00, and must reach 00:01 within five
        // seconds.
        QCOMPARE(tiempo->text(), QStringLiteral("00:00"));
        QTRY_COMPARE_WITH_TIMEOUT(tiempo->text(), QStringLiteral("00:01"), 5000);   // the clock runs
        p.Publicar(9000, 1);
        // 9000 times the 2.5 given to the constructor is 22500, shown as "22.500,00 Euros".
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblPrecioVP"))->text(), QStringLiteral("22.500,00 Euros"));
        // A new result starts the time since the last improvement again, shown after the running
        // time.
        QVERIFY(tiempo->text().endsWith(QStringLiteral(" (última mejora hace 00:00)")));
        p.MostrarTiempo(3723000, 41000);
        // 3723000 ms is 1 h 2 min 3 s, shown as 1:02:03; 41000 ms is 41 s, shown as 00:41.
        QCOMPARE(tiempo->text(), QStringLiteral("1:02:03 (última mejora hace 00:41)"));
        // The longer time line must not make the window grow.
        QCOMPARE(p.size(), tamano);
        p.Terminar();
    }

    void procesoProfundoEnIngles()
    {
        // In English (language 2) with true as fourth argument, the label first speaks of cycles;
        // BuscarHastaDetener changes it to the stop message.
        frmVentanaProceso p(2, 2.5, 1, true, QStringLiteral("3 (n-2)"), QStringLiteral("Deep"), 100);
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblHastaDetener"))->text(),
                 QStringLiteral("With cycles on, the search goes on until it is stopped"));
        p.BuscarHastaDetener();
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblHastaDetener"))->text(),
                 QStringLiteral("Looks for smaller covers until you press Stop"));
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblTitTiempo"))->text(), QStringLiteral("Time :"));
        p.MostrarTiempo(135000, 41000);
        // 135000 ms is 2 min 15 s; under an hour the time has no hours part.
        QCOMPARE(Control<QLabel>(&p, QStringLiteral("lblTiempo"))->text(), QStringLiteral("02:15 (last smaller cover 00:41 ago)"));
        p.Terminar();
    }

    // --- Layouts that keep still, the title, the splitter's folder ---

    void tituloConLaBase()
    {
        Buzon buzon;
        // The temporary folder and the saved base are removed when it goes out of scope.
        QTemporaryDir tmp;
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        frmPrincipal v(estado, filtros, RutaConfiguracion());
        QCOMPARE(v.windowTitle(), QStringLiteral("TORVESAPLUS"));
        const QString ruta = tmp.filePath(QStringLiteral("Euromillones_enero.xml"));
        // Every file dialog now answers with this path; the empty handler restores the normal
        // dialog for later tests.
        EstablecerManejadorDialogo([ruta](const PeticionDialogo&) { return RespuestaDialogo{ruta, 1}; });
        Pulsar(&v, QStringLiteral("cmdGuardarBASE"));
        EstablecerManejadorDialogo({});
        QVERIFY(QFile::exists(ruta));
        // The title carries only the file name, not its folder, before the program name.
        QCOMPARE(v.windowTitle(), QStringLiteral("Euromillones_enero.xml - TORVESAPLUS"));
        Pulsar(&v, QStringLiteral("imgINICombinacion"));   // a new base
        QCOMPARE(v.windowTitle(), QStringLiteral("TORVESAPLUS"));
    }

    void elOrigenNoMueveLosPaneles()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        frmPrincipal v(estado, filtros, RutaConfiguracion());
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // Positions of the option panels and of the first number and star, read in the same order
        // each time so the lists compare element by element.
        auto lugares = [&] {
            QList<QRect> r;
            for (const char* n : {"picOpcionesReduccion", "picApuestas", "picOptionButton", "lblNumero_0", "lblEstrella_0"})
                r << Control<QWidget>(&v, QString::fromLatin1(n))->geometry();
            return r;
        };
        const QList<QRect> antes = lugares();
        Pulsar(&v, QStringLiteral("optBase_1"));
        // Lets layout requests run, so any move caused by the switch would show in the comparison.
        QTest::qWait(20);
        QCOMPARE(lugares(), antes);
        Pulsar(&v, QStringLiteral("optBase_0"));
        QTest::qWait(20);
        QCOMPARE(lugares(), antes);
    }

    void tsimNoCreceAlReducir()
    {
        frmTsiM v(1);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        for (int n = 1; n <= 14; ++n) Pulsar(&v, Nombre("lblNumero", n - 1));
        Control<QCheckBox>(&v, QStringLiteral("chkActivarCiclos"))->setChecked(true);
        const QSize antes = v.size();
        Pulsar(&v, QStringLiteral("cmdReducir"));
        QTest::qWait(100);
        // The waiting panel is on screen while the search runs, and the window has still not
        // grown.
        QVERIFY(Control<QWidget>(&v, QStringLiteral("picVentanaEspera"))->isVisible());
        QCOMPARE(v.size(), antes);
        v.Detener();
        QTRY_VERIFY_WITH_TIMEOUT(!v.Buscando(), 60000);
        // The size must also stay the same after the panel hides when the search stops.
        QCOMPARE(v.size(), antes);
    }

    void estrellasNoCreceConLaBarra()
    {
        frmTratarEstrellas v(1);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QSize antes = v.size();
        // Showing the bar's background must not enlarge the window.
        Control<QWidget>(&v, QStringLiteral("picFondoProgressBar"))->show();
        QTest::qWait(20);
        QCOMPARE(v.size(), antes);
    }

    void imprimirNoCambiaDeAltoConElIntervalo()
    {
        QTemporaryDir tmp;
        MatrizBytes apuestas(7);
        // Fifteen rows of seven values that differ only in their first value, 1 to 15.
        for (int b = 0; b < 15; ++b) {
            const uint8_t fila[7] = {static_cast<uint8_t>(1 + b), 20, 30, 40, 50, 1, 2};
            apuestas.AnadirFila(fila);
        }
        EstadoTrabajo estado;
        frmImprimir v(estado, 0, apuestas, 15, QStringLiteral("base.xml"), nullptr, tmp.filePath(QStringLiteral("config_imp.txt")));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QList<int> altos;
        // Goes through options 0, 1 and 2 and back to 0, noting the height after each.
        for (int i : {0, 1, 2, 0}) {
            Control<QRadioButton>(&v, Nombre("optImBoletos", i))->click();
            QTest::qWait(20);
            altos << v.height();
        }
        // All four heights must equal the first one.
        QCOMPARE(altos, QList<int>(4, altos.first()));
    }

    void fraccionadorNombraLaCarpeta()
    {
        QTemporaryDir tmp;
        const QString fichero = tmp.filePath(QStringLiteral("mis_apuestas.txt"));
        {
            QFile f(fichero);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Four lines, hence the loaded count of "4" expected below.
            f.write("0102030405*0102\n0607080910*0304\n1112131415*0506\n1617181920*0708\n");
        }
        Buzon buzon;
        // Questions raised while splitting are answered Yes.
        buzon.respuesta = true;
        frmFraccionador v(1);
        v.show();
        EstablecerManejadorDialogo([fichero](const PeticionDialogo&) { return RespuestaDialogo{fichero, 1}; });
        Pulsar(&v, QStringLiteral("cmdDesdeFichero"));
        QTRY_COMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuCargadas"))->text(), QStringLiteral("4"));
        EstablecerManejadorDialogo({});
        // Splitting opens a modal window; after 200 ms Continuar is pressed on it so the blocking
        // click below returns.
        QTimer::singleShot(200, [] {
            if (QWidget* d = QApplication::activeModalWidget()) Pulsar(d, QStringLiteral("cmdContinuar"));
        });
        Pulsar(&v, QStringLiteral("cmdFraccionar"));
        // The split file is written next to the original, in the temporary folder.
        QTRY_VERIFY(QFile::exists(tmp.filePath(QStringLiteral("mis_apuestas_F2.txt"))));
        QVERIFY(!buzon.mensajes.isEmpty());
        // The final message must end with the folder, in the platform's own separators, on a line
        // of its own.
        QVERIFY2(buzon.mensajes.last().texto.endsWith(QStringLiteral("\nCarpeta: ") + QDir::toNativeSeparators(tmp.path())),
                 qPrintable(buzon.mensajes.last().texto));
    }
};

// QTEST_MAIN creates the application and runs the slots; the moc include is needed because the
// Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(PruebaTeclasYEspera)
#include "test_teclas_y_espera.moc"
