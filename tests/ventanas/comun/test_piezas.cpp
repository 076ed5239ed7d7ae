// The pieces the windows are built from: the long-work helper, the close
// refusal of secondary windows, the process window and the price dialog.

#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <atomic>
#include <stdexcept>

#include "Ayudas.h"
#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/principal/frmVentanaProceso.h"

// Tests four building blocks of the windows on their own. TrabajoLargo runs a function off the
// calling thread and delivers progress, queued calls and a final terminado signal on the GUI
// thread. QuitarMenuCerrar removes the close button and lets a dialog close only when its
// predicate allows. frmVentanaProceso is the progress window of a reduction, and
// frmCambiarPrecioApuesta is the price dialog, with its parsing and formatting. The worker tests
// synchronise through atomics and a spy on terminado, whose argument is empty on success and
// otherwise carries the error text; the English locale gives amounts such as "3,086,417.50".
class PruebaPiezas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode keeps standard paths away from the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        // English (US) formatting: commas for thousands and a point for decimals.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Registers Progreso with the meta-type system, which queued delivery and QSignalSpy need
        // for a custom argument type.
        qRegisterMetaType<Progreso>();
    }

    // --- TrabajoLargo ---

    void progresoLimitadoYUltimoEntregado()
    {
        TrabajoLargo trabajo;
        QList<int64_t> recibidos;
        // Every throttled delivery must arrive on the GUI thread, not on the worker.
        connect(&trabajo, &TrabajoLargo::progreso, this, [&](const Progreso& p) {
            QCOMPARE(QThread::currentThread(), qApp->thread());
            recibidos.append(p.hecho);
        });
        QSignalSpy fin(&trabajo, &TrabajoLargo::terminado);
        std::atomic<int64_t> avisos{0};
        QElapsedTimer reloj;
        reloj.start();
        // The work calls Avisar with a rising count for 400 ms; avisos keeps the last count.
        QVERIFY(trabajo.Iniciar([&] {
            QElapsedTimer propio;
            propio.start();
            int64_t i = 0;
            while (propio.elapsed() < 400) {
                Progreso p;
                p.hecho = ++i;
                trabajo.Avisar(p);
            }
            avisos = i;
        }));
        // Iniciar returns while the work is still running.
        QVERIFY(trabajo.EnMarcha());
        QVERIFY(fin.wait(20000));
        const qint64 ms = reloj.elapsed();
        QVERIFY(!trabajo.EnMarcha());
        // An empty text means the work ended without throwing.
        QCOMPARE(fin.at(0).at(0).toString(), QString());
        // More than 1000 reports in about 400 ms, so the size bound below holds only if most of
        // them are dropped.
        QVERIFY(avisos > 1000);
        // At most one update per interval (plus the one at the end), and the newest figures last.
        QVERIFY2(recibidos.size() <= ms / TrabajoLargo::kIntervaloMs + 2, qPrintable(QString::number(recibidos.size())));
        QVERIFY(!recibidos.isEmpty());
        // The last report reaches the GUI thread even when it falls inside an interval, so the
        // last value delivered equals avisos.
        QCOMPARE(recibidos.last(), avisos.load());
        // Deliveries keep their order: the counts never go down.
        QVERIFY(std::is_sorted(recibidos.begin(), recibidos.end()));
    }

    void entregasEnOrdenAntesDeTerminar()
    {
        TrabajoLargo trabajo;
        QStringList orden;
        // Connected before the spy, so "fin" is appended when terminado arrives.
        connect(&trabajo, &TrabajoLargo::terminado, this, [&](const QString&) { orden.append(QStringLiteral("fin")); });
        QSignalSpy fin(&trabajo, &TrabajoLargo::terminado);
        // Each EnHiloVentana call queues a function for the GUI thread.
        trabajo.Iniciar([&] {
            for (int i = 0; i < 200; ++i)
                trabajo.EnHiloVentana([&orden, i] {
                    QCOMPARE(QThread::currentThread(), qApp->thread());
                    orden.append(QString::number(i));
                });
        });
        QVERIFY(fin.wait(20000));
        // 200 queued calls plus "fin" from terminado make 201 entries, and the order check shows
        // terminado comes after all of them.
        QCOMPARE(orden.size(), 201);
        for (int i = 0; i < 200; ++i) QCOMPARE(orden[i], QString::number(i));
        QCOMPARE(orden.last(), QStringLiteral("fin"));
    }

    void excepcionesYSegundoInicio()
    {
        TrabajoLargo trabajo;
        QSignalSpy fin(&trabajo, &TrabajoLargo::terminado);
        std::atomic<bool> soltar{false};
        // The work waits on soltar, so the second Iniciar is tried while the first is still
        // running.
        QVERIFY(trabajo.Iniciar([&] {
            while (!soltar) QThread::msleep(1);
            throw std::runtime_error("bet matrix too large");
        }));
        QVERIFY(!trabajo.Iniciar([] {}));   // one work at a time
        soltar = true;
        QVERIFY(fin.wait(20000));
        // The runtime_error message becomes the text of terminado.
        QCOMPARE(fin.at(0).at(0).toString(), QStringLiteral("bet matrix too large"));

        // A new work can start once the first has ended; a bad_alloc still gives a non-empty text,
        // read from the second spy entry.
        QVERIFY(trabajo.Iniciar([] { throw std::bad_alloc(); }));
        QVERIFY(fin.wait(20000));
        QVERIFY(!fin.at(1).at(0).toString().isEmpty());
    }

    void detenerLlegaAlTrabajo()
    {
        TrabajoLargo trabajo;
        QSignalSpy fin(&trabajo, &TrabajoLargo::terminado);
        std::atomic<bool> empezado{false};
        // Taken before Iniciar and reused by both works; it returns whether the work should go on.
        ProgresoCallback avisar = trabajo.Callback();
        trabajo.Iniciar([&] {
            empezado = true;
            // Spins until the callback returns false, which here only Detener causes.
            while (avisar(Progreso{})) {
            }
        });
        // Spins the event loop until the worker has started, so Detener reaches a running work.
        QTRY_VERIFY(empezado);
        QVERIFY(!trabajo.DetencionPedida());
        trabajo.Detener();
        QVERIFY(fin.wait(20000));
        // A new work starts with the flag cleared.
        trabajo.Iniciar([&] { QVERIFY(avisar(Progreso{})); });
        QVERIFY(fin.wait(20000));
    }

    void destruirDetieneYEspera()
    {
        std::atomic<bool> salio{false};
        std::atomic<bool> empezado{false};
        {
            TrabajoLargo trabajo;
            // Avisar returns false once a stop has been asked; only that ends this loop.
            trabajo.Iniciar([&] {
                empezado = true;
                while (trabajo.Avisar(Progreso{})) {
                }
                salio = true;
            });
            QTRY_VERIFY(empezado);
        }
        // The destructor ran at the closing brace: salio being true shows it stopped the work and
        // waited for it before returning.
        QVERIFY(salio);
        QTest::qWait(20);   // a delivery queued for the gone object is dropped, not run
    }

    // --- QuitarMenuCerrar ---

    void cierreSoloCuandoSePermite()
    {
        QDialog dialogo;
        bool permitido = false;
        // The predicate is read at each close attempt, so changing permitido later changes the
        // outcome.
        QuitarMenuCerrar(&dialogo, [&] { return permitido; });
        QVERIFY(!(dialogo.windowFlags() & Qt::WindowCloseButtonHint));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QVERIFY(!dialogo.close());
        // Escape, which QDialog turns into reject, is refused as well.
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        QVERIFY(dialogo.isVisible());
        permitido = true;
        QVERIFY(dialogo.close());
        QVERIFY(!dialogo.isVisible());
    }

    // --- frmVentanaProceso ---

    void ventanaProcesoEnIngles()
    {
        // Language 2 gives the English texts; 2.5 is the price per bet and 1234567 the starting
        // bet count.
        frmVentanaProceso proceso(2, 2.5, 1, false, QStringLiteral("4 (n-1)"), QStringLiteral("Optimus"), 1234567);
        proceso.show();
        QVERIFY(QTest::qWaitForWindowExposed(&proceso));
        QCOMPARE(proceso.windowTitle(), QStringLiteral("Reducing..."));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblTitApuestas"))->text(), QStringLiteral("Bets :"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblTitCicloActual"))->text(), QStringLiteral("Current cycle :"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblTipo"))->text(), QStringLiteral("4 (n-1)"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblMetodo"))->text(), QStringLiteral("Optimus"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblApuestasVP"))->text(), QStringLiteral("1,234,567"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblApuestasVP"))->toolTip(), QString());
        // 1,234,567 bets x 2.50 = 3,086,417.50.
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblPrecioVP"))->text(), QStringLiteral("3,086,417.50 Euros"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblCiclos"))->text(), QStringLiteral("0"));
        QCOMPARE(Control<QWidget>(&proceso, QStringLiteral("cmdDETENER"))->toolTip(), QStringLiteral("Stop"));

        proceso.MostrarProgreso(42);
        QCOMPARE(Control<QProgressBar>(&proceso, QStringLiteral("lblProgressBar"))->value(), 42);
        // Publicar shows the new bet count and its price and names the cycle in the tooltip: 1,500
        // x 2.50 = 3,750.00.
        proceso.Publicar(1500, 3);
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblApuestasVP"))->text(), QStringLiteral("1,500"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblApuestasVP"))->toolTip(), QStringLiteral("Cycle: 3"));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblPrecioVP"))->text(), QStringLiteral("3,750.00 Euros"));
        proceso.Publicar(1500, 4, true);   // type "2 (n-3)": a plain number
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblPrecioVP"))->text(), QStringLiteral("3750 Euros"));
        proceso.MostrarCiclos(7);
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblCiclos"))->text(), QStringLiteral("7"));

        // Two presses of the stop button emit detencionPedida only once, and Detener() then
        // reports true.
        QSignalSpy parada(&proceso, &frmVentanaProceso::detencionPedida);
        Pulsar(&proceso, QStringLiteral("cmdDETENER"));
        Pulsar(&proceso, QStringLiteral("cmdDETENER"));
        QCOMPARE(parada.size(), 1);
        QVERIFY(proceso.Detener());
        QVERIFY(!proceso.close());   // the work has not ended yet
        QTest::keyClick(&proceso, Qt::Key_Escape);
        QVERIFY(proceso.isVisible());

        // The adjusting phase: a new title, the stop button hidden and the bar back to 0.
        proceso.IniciarAjuste();
        QCOMPARE(proceso.windowTitle(), QStringLiteral("Adjusting Bets ..."));
        QVERIFY(!Control<QWidget>(&proceso, QStringLiteral("cmdDETENER"))->isVisible());
        QCOMPARE(Control<QProgressBar>(&proceso, QStringLiteral("lblProgressBar"))->value(), 0);
        // Terminar closes the window that close() and Escape could not.
        proceso.Terminar();
        QVERIFY(!proceso.isVisible());
    }

    void ventanaProcesoEnEspanol()
    {
        // Language 1 gives the Spanish texts; they are set at construction, without showing the
        // window.
        frmVentanaProceso proceso(1, 2.5, 1, false, QStringLiteral("2 (n-3)"), QStringLiteral("Fast"), 10);
        QCOMPARE(proceso.windowTitle(), QStringLiteral("Reduciendo..."));
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblTitMetodo"))->text(), QStringLiteral("Método :"));
        QCOMPARE(Control<QWidget>(&proceso, QStringLiteral("cmdDETENER"))->toolTip(), QStringLiteral("Detener el proceso"));
        proceso.Publicar(4, 2);
        QCOMPARE(Control<QLabel>(&proceso, QStringLiteral("lblApuestasVP"))->toolTip(), QStringLiteral("Obtenida en el ciclo: 2"));
        proceso.IniciarAjuste();
        QCOMPARE(proceso.windowTitle(), QStringLiteral("Ajustando Apuestas ..."));
    }

    // --- frmCambiarPrecioApuesta ---

    void precioMasYMenos_data()
    {
        QTest::addColumn<double>("inicial");
        QTest::addColumn<QString>("texto");     // typed over the price, empty to keep it
        QTest::addColumn<QString>("botones");   // "+" and "-" presses in order
        QTest::addColumn<QString>("mostrado");  // the box after the presses
        QTest::addColumn<double>("guardado");   // the price after closing
        // From 29.95, one or two "+" presses both show 30.05, yet the saved price is 30.0, the
        // same value 45 ends at in the out-of-range row.
        QTest::newRow("mas en 29.95") << 2.5 << QStringLiteral("29.95") << QStringLiteral("+") << QStringLiteral("30.05") << 30.0;
        QTest::newRow("mas dos veces") << 2.5 << QStringLiteral("29.95") << QStringLiteral("++") << QStringLiteral("30.05") << 30.0;
        QTest::newRow("menos en 0.05") << 2.5 << QStringLiteral("0.05") << QStringLiteral("-") << QStringLiteral("0.00") << 0.0;
        QTest::newRow("menos en 0") << 0.0 << QString() << QStringLiteral("-") << QStringLiteral("0.00") << 0.0;
        // Each press moves by 0.10: 2.5 + 3 x 0.10 = 2.80 and 2.5 - 2 x 0.10 = 2.30, and "-" from
        // 0.05 or 0 stops at 0.00.
        QTest::newRow("mas desde 2.5") << 2.5 << QString() << QStringLiteral("+++") << QStringLiteral("2.80") << 2.8;
        QTest::newRow("menos desde 2.5") << 2.5 << QString() << QStringLiteral("--") << QStringLiteral("2.30") << 2.3;
        QTest::newRow("sin botones") << 7.25 << QString() << QString() << QStringLiteral("7.25") << 7.25;
        // Unreadable text counts as 0 for a press, so "1..2" plus one press gives 0.10; a blank
        // box saves 0.0 and "12,5" saves 12.5.
        QTest::newRow("texto que no es numero") << 2.5 << QStringLiteral("1..2") << QStringLiteral("+") << QStringLiteral("0.10") << 0.1;
        QTest::newRow("coma decimal") << 2.5 << QStringLiteral("12,5") << QString() << QStringLiteral("12,5") << 12.5;
        QTest::newRow("fuera de rango") << 2.5 << QStringLiteral("45") << QString() << QStringLiteral("45") << 30.0;
        QTest::newRow("vacio") << 2.5 << QStringLiteral(" ") << QString() << QStringLiteral(" ") << 0.0;
    }

    void precioMasYMenos()
    {
        QFETCH(double, inicial);
        QFETCH(QString, texto);
        QFETCH(QString, botones);
        QFETCH(QString, mostrado);
        QFETCH(double, guardado);
        frmCambiarPrecioApuesta dialogo(1, inicial);
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        auto* caja = Control<QLineEdit>(&dialogo, QStringLiteral("txtPrecioporApuesta"));
        // The box opens with the initial price, formatted by the same FormatoPrecioCaja used for
        // the check after closing.
        QCOMPARE(caja->text(), frmCambiarPrecioApuesta::FormatoPrecioCaja(inicial));
        if (!texto.isEmpty()) caja->setText(texto);
        for (QChar b : botones) Pulsar(&dialogo, b == u'+' ? QStringLiteral("cmdMas") : QStringLiteral("cmdMenos"));
        QCOMPARE(caja->text(), mostrado);
        // Closing rewrites the box with the stored price, so both the box and Precio() show the
        // parsed and limited value.
        Pulsar(&dialogo, QStringLiteral("cmdVolver"));
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(caja->text(), frmCambiarPrecioApuesta::FormatoPrecioCaja(guardado));
        QCOMPARE(dialogo.Precio(), guardado);
    }

    void precioTeclasYFoco()
    {
        // Language 2 gives the English title, label and button texts.
        frmCambiarPrecioApuesta dialogo(2, 2.5);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Change Price"));
        QCOMPARE(Control<QLabel>(&dialogo, QStringLiteral("lblTitPrecio"))->text(), QStringLiteral("Price"));
        QCOMPARE(Control<QAbstractButton>(&dialogo, QStringLiteral("cmdVolver"))->text(), QStringLiteral("&Back"));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        auto* caja = Control<QLineEdit>(&dialogo, QStringLiteral("txtPrecioporApuesta"));
        QCOMPARE(caja->toolTip(), QStringLiteral("Euros"));
        caja->clear();
        caja->setFocus();
        QTest::keyClicks(caja, QStringLiteral("1,x2,3"));   // letters and a second "," refused
        QCOMPARE(caja->text(), QStringLiteral("1,23"));

        // The "+" press shows what the box then holds; closing by Escape keeps the price too.
        caja->setText(QStringLiteral("3.3"));
        // 3.3 + 0.10 = 3.40, shown with two decimals.
        Pulsar(&dialogo, QStringLiteral("cmdMas"));
        QCOMPARE(caja->text(), QStringLiteral("3.40"));
        // Escape closes the dialog too, and the stored price is the 3.40 in the box.
        QTest::keyClick(&dialogo, Qt::Key_Escape);
        QVERIFY(!dialogo.isVisible());
        QCOMPARE(dialogo.Precio(), 3.4);
    }

    void precioLeido_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("valor");
        // Either "." or "," is the decimal point; two separators, blanks or letters give no value.
        QTest::newRow("punto") << QStringLiteral("2.5") << true << 2.5;
        QTest::newRow("coma") << QStringLiteral("2,5") << true << 2.5;
        QTest::newRow("entero") << QStringLiteral("7") << true << 7.0;
        QTest::newRow("dos puntos") << QStringLiteral("1.2.3") << false << 0.0;
        QTest::newRow("blanco") << QStringLiteral("  ") << false << 0.0;
        QTest::newRow("letras") << QStringLiteral("dos") << false << 0.0;
    }

    void precioLeido()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(double, valor);
        // Static, so it is tested without a dialog.
        const std::optional<double> leido = frmCambiarPrecioApuesta::LeerPrecio(texto);
        QCOMPARE(leido.has_value(), valido);
        if (valido) QCOMPARE(*leido, valor);
    }
};

// QTEST_MAIN supplies main with a QApplication for the dialog tests.
QTEST_MAIN(PruebaPiezas)
#include "test_piezas.moc"
