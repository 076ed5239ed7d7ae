// The hit-count pickers and the count, figure and interval dialogs (filters
// 1, 2, 3, 5, 6, 7 and 8), driven by objectName: what each edit stores and
// when, what ticks the filter in the main window, and every check on closing
// with its message and the window left open.

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStandardPaths>
#include <QTest>

#include "AyudasFiltros.h"
#include "ventanas/comprobacion/frmAciertos.h"
#include "ventanas/comprobacion/frmAciertosGRUPOS.h"
#include "ventanas/filtros/frmFiltroALTOSBAJOS.h"
#include "ventanas/filtros/frmFiltroDECENAS.h"
#include "ventanas/filtros/frmFiltroDISTANCIAS.h"
#include "ventanas/filtros/frmFiltroPARESIMPARES.h"
#include "ventanas/filtros/frmFiltroSEGUIDOS.h"
#include "ventanas/filtros/frmFiltroSUMAS.h"
#include "ventanas/filtros/frmFiltroTERMINACIONES.h"
#include "nucleo/Mensaje.h"

// Each test builds a dialog on a fresh filter configuration and drives it through widget names. It
// then checks the stored flags, the tick recorded in casilla_, and the message boxes caught by
// buzon_.
class PruebaFiltrosDialogos : public QObject {
    Q_OBJECT

private:
    // Rebuilt by RegistroNuevo in init, so every test starts from the configuration's default
    // values.
    std::unique_ptr<ConfiguracionFiltros> config_;
    // The dialogs receive its Contexto(), and marcada tells whether an edit in the dialog ticked
    // the filter in the main window.
    CasillaFiltro casilla_;
    std::unique_ptr<Buzon> buzon_;

    QLineEdit* Caja(QWidget* w, const QString& nombre) { return Control<QLineEdit>(w, nombre); }
    void Volver(QWidget* w) { Pulsar(w, QStringLiteral("cmdVolver")); }
    // Closes a dialog as the window frame does.
    void CerrarMarco(QWidget* w) { w->close(); }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        config_ = RegistroNuevo();
        casilla_ = {};
        buzon_ = std::make_unique<Buzon>();
    }
    void cleanup() { buzon_.reset(); }

    // --- Pickers ------------------------------------------------------------

    void picker_rangoYTodos()
    {
        AciertosSeleccionados v{1, 0, 0, 1, 0, 0};
        // The picker allows counts 1 to 5, so count 0 is disabled. Its value is still drawn and
        // kept exactly as the caller set it.
        frmAciertos picker(v, 1, 5, 1, nullptr);
        Mostrar(&picker);
        Picker p(&picker);
        QVERIFY(!p.Cuenta(0)->isEnabled());
        QVERIFY(p.Cuenta(0)->Elegido());   // drawn as the caller set it
        QVERIFY(p.Cuenta(3)->Elegido() && !p.Cuenta(2)->Elegido());
        p.Pulsar(0);   // disabled: nothing happens
        QCOMPARE(v[0], uint8_t{1});
        // imgNinguno clears only the enabled counts, so v[0] keeps its 1.
        Pulsar(&picker, QStringLiteral("imgNinguno"));
        QCOMPARE(v, (AciertosSeleccionados{1, 0, 0, 0, 0, 0}));
        Pulsar(&picker, QStringLiteral("imgTodos"));
        // imgTodos also leaves the disabled count alone; v[0] stays 1 only because it was already
        // set.
        QCOMPARE(v, (AciertosSeleccionados{1, 1, 1, 1, 1, 1}));
        // Pressing a chosen count turns it off, so one press toggles.
        p.Pulsar(4);
        QCOMPARE(v[4], uint8_t{0});
        QVERIFY(!p.Cuenta(4)->Elegido());
        QCOMPARE(picker.windowTitle(), QStringLiteral("ACIERTOS"));
    }

    void picker_sinPulsarDevuelveLoMismo()
    {
        AciertosSeleccionados v{0, 1, 0, 0, 1, 0};
        const AciertosSeleccionados antes = v;
        // The last argument selects the language: 2 gives the English title "HITS", where 1 gave
        // "ACIERTOS" above.
        frmAciertos picker(v, 0, 5, 2, nullptr);
        Mostrar(&picker);
        // Leaving with cmdVolver and no presses must leave the caller's vector unchanged.
        Volver(&picker);
        QVERIFY(!picker.isVisible());
        QCOMPARE(v, antes);
        QCOMPARE(picker.windowTitle(), QStringLiteral("HITS"));
    }

    void pickerGrupos_todosIncluyeLosDeshabilitados()
    {
        AciertosSeleccionados v;
        // Counts 3 to 40 are enabled. The constructor grows the empty vector to 51 entries, for
        // counts 0 to 50.
        frmAciertosGRUPOS picker(v, 3, 40, 1, QStringLiteral("Aciertos"), nullptr);
        Mostrar(&picker);
        QCOMPARE(v.size(), std::size_t{51});
        Picker p(&picker);
        QVERIFY(!p.Cuenta(2)->isEnabled() && p.Cuenta(3)->isEnabled() && !p.Cuenta(41)->isEnabled());
        Pulsar(&picker, QStringLiteral("cmdTodos"));
        // Unlike imgNinguno in frmAciertos, cmdTodos here also sets the disabled counts 0 to 2.
        // Only 41 to 50, above the maximum, stay 0.
        for (int c = 0; c <= 50; ++c) QCOMPARE(v[static_cast<std::size_t>(c)], static_cast<uint8_t>(c <= 40 ? 1 : 0));
        QVERIFY(p.Cuenta(1)->Elegido());
        p.Pulsar(10);
        QCOMPARE(v[10], uint8_t{0});
        Pulsar(&picker, QStringLiteral("cmdNinguno"));
        // cmdNinguno clears every entry, the disabled ones included, so no 1 remains anywhere.
        QCOMPARE(std::count(v.begin(), v.end(), 1), 0);
        // The title passed to the constructor is shown as it is in lblTitulo.
        QCOMPARE(Control<QLabel>(&picker, QStringLiteral("lblTitulo"))->text(), QStringLiteral("Aciertos"));
    }

    // --- Filter 1 --------------------------------------------------------------

    void altosBajos_pickerGuardaAlMomento()
    {
        frmFiltroALTOSBAJOS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        QCOMPARE(d.windowTitle(), QStringLiteral("BAJOS Y ALTOS"));
        // With default flags both hit boxes start empty.
        QCOMPARE(Caja(&d, "txtAciertos0124")->text(), QString());
        QCOMPARE(Caja(&d, "txtAciertos2550")->text(), QString());
        QCOMPARE(Control<QLabel>(&d, "lbl2550")->text(), QStringLiteral("25 al 50 : "));

        // Choosing counts 2 and 3 writes the box as the comma list "2,3" and stores Altos at once,
        // before any close. Bajos, the other row, is untouched.
        QVERIFY(ElegirAciertos(&d, "cmdModificar2550", {2, 3}));
        QCOMPARE(Caja(&d, "txtAciertos2550")->text(), QStringLiteral("2,3"));
        QCOMPARE(config_->Altos, (FlagsAciertos{0, 0, 1, 1, 0, 0}));
        QCOMPARE(config_->Bajos, FlagsAciertos{});
        QVERIFY(casilla_.marcada);

        // Choosing nothing empties the box and clears every flag of the list.
        QVERIFY(ElegirAciertos(&d, "cmdModificar2550", {2, 3}));
        QCOMPARE(Caja(&d, "txtAciertos2550")->text(), QString());
        QCOMPARE(config_->Altos, FlagsAciertos{});

        // The frame closes it; nothing more is stored.
        CerrarMarco(&d);
        QVERIFY(!d.isVisible());
        // Closing is never refused here, and no message appears.
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void altosBajos_laCajaAbreSuPicker()
    {
        frmFiltroALTOSBAJOS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        QLineEdit* caja = Caja(&d, "txtAciertos2550");
        // Locked, and drawn so: the window's colour behind the text.
        QVERIFY(caja->isReadOnly());
        // The box keeps the window colour as its base, so it does not look like an editable field.
        QCOMPARE(caja->palette().color(QPalette::Active, QPalette::Base), d.palette().color(QPalette::Active, QPalette::Window));

        // A click on the box opens the picker of its row.
        auto atendido = ResponderPicker([](Picker& p) { p.Pulsar(4); });
        QTest::mouseClick(caja, Qt::LeftButton);
        QVERIFY(*atendido);
        QCOMPARE(caja->text(), QStringLiteral("4"));
        QCOMPARE(config_->Altos, (FlagsAciertos{0, 0, 0, 0, 1, 0}));
        QVERIFY(casilla_.marcada);

        // So does Enter on the box; typing still changes nothing.
        caja->setFocus();
        QTest::keyClicks(caja, QStringLiteral("12"));
        // The box is read-only, so the typed "12" is ignored and the text stays "4".
        QCOMPARE(caja->text(), QStringLiteral("4"));
        atendido = ResponderPicker([](Picker& p) { p.Pulsar(1); });
        QTest::keyClick(caja, Qt::Key_Return);
        QVERIFY(*atendido);
        // The new choice of 1 is added to the stored 4, and the list is written in ascending
        // order.
        QCOMPARE(caja->text(), QStringLiteral("1,4"));
        QCOMPARE(Caja(&d, "txtAciertos0124")->text(), QString());
    }

    void altosBajos_cargaYTextosEnIngles()
    {
        config_->Bajos = {1, 0, 0, 0, 0, 1};
        frmFiltroALTOSBAJOS d(*config_, 2, casilla_.Contexto());
        Mostrar(&d);
        QCOMPARE(d.windowTitle(), QStringLiteral("LOW AND HIGH NUMBERS"));
        // Stored Bajos flags at counts 0 and 5 are loaded into the box as "0,5" when the dialog
        // opens.
        QCOMPARE(Caja(&d, "txtAciertos0124")->text(), QStringLiteral("0,5"));
        QCOMPARE(Control<QLabel>(&d, "lbl0124")->text(), QStringLiteral("01 to 24 : "));
        QCOMPARE(Control<QPushButton>(&d, "cmdVolver")->text(), QStringLiteral("&Back"));
        QVERIFY(!casilla_.marcada);   // opening ticks nothing
    }

    // --- Filter 2 --------------------------------------------------------------

    void decenas_figurasSeGuardanAlCerrar_data()
    {
        QTest::addColumn<bool>("porMarco");
        QTest::newRow("cmdVolver") << false;
        QTest::newRow("marco") << true;
    }
    void decenas_figurasSeGuardanAlCerrar()
    {
        QFETCH(bool, porMarco);
        // Figures are one-based in storage but zero-based in names: chkFigura index i stands for
        // FigurasDecenas[i + 1]. So flag 7 is checkbox 6, and checkbox 2 below is flag 3.
        config_->FigurasDecenas[7] = 1;
        frmFiltroDECENAS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        auto* figura3 = Control<QCheckBox>(&d, Nombre("chkFigura", 2));
        QVERIFY(Control<QCheckBox>(&d, Nombre("chkFigura", 6))->isChecked());
        QCOMPARE(Control<QLabel>(&d, Nombre("lblTipoFigura", 3))->text(), QStringLiteral("3-2"));
        QTest::mouseClick(figura3, Qt::LeftButton);
        QVERIFY(casilla_.marcada);                    // ticked at the click
        // The click ticks the filter at once, but the figure flag waits for the close.
        QCOMPARE(config_->FigurasDecenas[3], 0);      // stored only on closing
        porMarco ? CerrarMarco(&d) : Volver(&d);
        QVERIFY(!d.isVisible());
        // Both ways of closing store the checkbox states, giving the preset flag 7 plus the
        // clicked flag 3.
        QCOMPARE(config_->FigurasDecenas, (FlagsFiguras{0, 0, 0, 1, 0, 0, 0, 1}));
    }

    void decenas_cadaDecenaConSuLista()
    {
        frmFiltroDECENAS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // Each decade button edits only its own list, so the 40–50 and 10–19 choices do not spread
        // to 01–09.
        QVERIFY(ElegirAciertos(&d, "cmdModificar4050", {0, 5}));
        QVERIFY(ElegirAciertos(&d, "cmdModificar1019", {1}));
        QCOMPARE(config_->Decena4050, (FlagsAciertos{1, 0, 0, 0, 0, 1}));
        QCOMPARE(config_->Decena1019, (FlagsAciertos{0, 1, 0, 0, 0, 0}));
        QCOMPARE(config_->Decena0109, FlagsAciertos{});
        QCOMPARE(Caja(&d, "txtAciertos4050")->text(), QStringLiteral("0,5"));
    }

    // --- Filter 5 --------------------------------------------------------------

    void paresImpares_clicGuardaAlMomento()
    {
        config_->ParesActivos[4] = 1;
        frmFiltroPARESIMPARES d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // Unlike the figures, these checkboxes share their index with ParesActivos: box 4 shows
        // flag 4.
        QVERIFY(Control<QCheckBox>(&d, Nombre("chkParesImpares", 4))->isChecked());
        QCOMPARE(Control<QLabel>(&d, Nombre("lblParesImpares", 2))->text(), QStringLiteral("  2            3"));
        QTest::mouseClick(Control<QCheckBox>(&d, Nombre("chkParesImpares", 0)), Qt::LeftButton);
        // Here a click stores at once, and a second click on a checked box clears its flag.
        QCOMPARE(config_->ParesActivos, (FlagsAciertos{1, 0, 0, 0, 1, 0}));
        QVERIFY(casilla_.marcada);
        QTest::mouseClick(Control<QCheckBox>(&d, Nombre("chkParesImpares", 4)), Qt::LeftButton);
        QCOMPARE(config_->ParesActivos, (FlagsAciertos{1, 0, 0, 0, 0, 0}));
    }

    // --- Filter 6 --------------------------------------------------------------

    void seguidos_pickerSinCeroYFigurasAlCerrar()
    {
        frmFiltroSEGUIDOS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        bool ceroHabilitado = true;
        auto atendido = ResponderPicker([&](Picker& p) {
            // The consecutive-number picker disables count 0. imgTodos then sets 1 to 5, and
            // pressing 5 turns it off, leaving 1 to 4.
            ceroHabilitado = p.Cuenta(0)->isEnabled();
            Pulsar(p.Ventana(), QStringLiteral("imgTodos"));
            p.Pulsar(5);
        });
        Pulsar(&d, QStringLiteral("cmdModificar"));
        QVERIFY(*atendido);
        QVERIFY(!ceroHabilitado);
        QCOMPARE(config_->NumerosSeguidos, (FlagsAciertos{0, 1, 1, 1, 1, 0}));
        QCOMPARE(Caja(&d, "txtNumero")->text(), QStringLiteral("1,2,3,4"));
        QCOMPARE(Control<QLabel>(&d, Nombre("lblEjemplos", 2))->text(), QStringLiteral("01 02 03 07 09->3"));
        // chkFigura index 0 stands for FigurasSeguidos[1]. It is stored only when cmdVolver closes
        // the dialog.
        QTest::mouseClick(Control<QCheckBox>(&d, Nombre("chkFigura", 0)), Qt::LeftButton);
        QCOMPARE(config_->FigurasSeguidos[1], 0);
        Volver(&d);
        QCOMPARE(config_->FigurasSeguidos[1], 1);
    }

    // --- Filter 8 --------------------------------------------------------------

    void terminaciones_cierre_data()
    {
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        // The message column holds a message number. 0 means the close is accepted and the dialog
        // hides.
        QTest::addColumn<int>("mensaje");   // 0: closes
        QTest::newRow("7-7") << "7" << "7" << 0;
        QTest::newRow("0-45") << "0" << "45" << 0;
        // 99 is accepted, so no upper bound is checked beyond the maximum not being below the
        // minimum.
        QTest::newRow("above 45 accepted") << "3" << "99" << 0;
        QTest::newRow("8-7") << "8" << "7" << 55;
        // A single space counts as blank. When both boxes are blank, the minimum's message 53 is
        // the one shown.
        QTest::newRow("minimum blank") << " " << "7" << 53;
        QTest::newRow("maximum blank") << "3" << "" << 54;
        QTest::newRow("both blank") << "" << "" << 53;
    }
    void terminaciones_cierre()
    {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, mensaje);
        frmFiltroTERMINACIONES d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        QCOMPARE(Caja(&d, "txtSumaTerminacionesMinimo")->text(), QStringLiteral("0"));
        QCOMPARE(Caja(&d, "txtSumaTerminacionesMaximo")->text(), QStringLiteral("45"));
        // chkFigura index 4 stands for FigurasTerminaciones[5]. A refused close must drop it
        // together with the sums.
        QTest::mouseClick(Control<QCheckBox>(&d, Nombre("chkFigura", 4)), Qt::LeftButton);
        Caja(&d, "txtSumaTerminacionesMinimo")->setText(minimo);
        Caja(&d, "txtSumaTerminacionesMaximo")->setText(maximo);
        Volver(&d);
        if (mensaje == 0) {
            QVERIFY(buzon_->mensajes.isEmpty());
            QVERIFY(!d.isVisible());
            QCOMPARE(config_->SumaTerminacionesMinimo, uint8_t(minimo.toInt()));
            QCOMPARE(config_->SumaTerminacionesMaximo, uint8_t(maximo.toInt()));
            QCOMPARE(config_->FigurasTerminaciones[5], 1);
        } else {
            QCOMPARE(Textos(*buzon_), QStringList{Mensaje(mensaje, 1)});
            QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
            QVERIFY(d.isVisible());
            // Nothing stored, figures included.
            QCOMPARE(config_->SumaTerminacionesMinimo, uint8_t{0});
            QCOMPARE(config_->SumaTerminacionesMaximo, uint8_t{45});
            QCOMPARE(config_->FigurasTerminaciones[5], 0);
            // The frame goes through the same check.
            CerrarMarco(&d);
            QVERIFY(d.isVisible());
            QCOMPARE(buzon_->mensajes.size(), 2);
        }
    }

    void terminaciones_teclearMarcaAunqueSeRechace()
    {
        frmFiltroTERMINACIONES d(*config_, 2, casilla_.Contexto());
        Mostrar(&d);
        QLineEdit* caja = Caja(&d, "txtSumaTerminacionesMinimo");
        caja->clear();
        // The letter is refused, yet the keypress alone ticks the filter.
        QTest::keyClick(caja, Qt::Key_A);
        QCOMPARE(caja->text(), QString());   // refused
        QVERIFY(casilla_.marcada);           // yet the filter is ticked
        QTest::keyClicks(caja, "123");
        // The box takes two digits at most, so the third keystroke is dropped.
        QCOMPARE(caja->text(), QStringLiteral("12"));   // two digits at most
        QCOMPARE(Control<QLabel>(&d, Nombre("lblTitTerminados", 3))->text(), QStringLiteral("Ending in 3 :"));
        QCOMPARE(caja->toolTip(), QStringLiteral("Minimum value 0(10,20,30,40,50)"));
    }

    void terminaciones_listaDeUnDigito()
    {
        frmFiltroTERMINACIONES d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // The button, the box and TerminadosEn all use the same index, so digit 9's list leaves
        // digit 8's empty.
        QVERIFY(ElegirAciertos(&d, Nombre("cmdModificar", 9), {0, 1}));
        QCOMPARE(config_->TerminadosEn[9], (FlagsAciertos{1, 1, 0, 0, 0, 0}));
        QCOMPARE(Caja(&d, Nombre("txtAciertos", 9))->text(), QStringLiteral("0,1"));
        QCOMPARE(config_->TerminadosEn[8], FlagsAciertos{});
    }

    // --- Filter 7 --------------------------------------------------------------

    void sumas_cierre_data()
    {
        // Intervals are counted from 1 in the data and in SumaMinima/SumaMaxima, whose index 0
        // these tests never set. The boxes are zero-based, so the code uses intervalo - 1.
        QTest::addColumn<int>("intervalo");   // 1..6
        QTest::addColumn<QString>("minimo");
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<int>("mensaje");
        QTest::newRow("15-240 accepted") << 1 << "15" << "240" << 0;
        // 0–0 is accepted, while 0–100 is treated as active and refused with message 20, like 14.
        QTest::newRow("all 0-0") << 1 << "0" << "0" << 0;
        QTest::newRow("14-100") << 1 << "14" << "100" << 20;
        // The rows refuse a minimum below 15 with message 20 and a maximum above 240 with message
        // 21. A minimum above its maximum gets message 22, and a blank minimum message 23.
        QTest::newRow("100-241") << 4 << "100" << "241" << 21;
        QTest::newRow("100-99") << 6 << "100" << "99" << 22;
        QTest::newRow("0-100 is active") << 2 << "0" << "100" << 20;
        QTest::newRow("blank of an inactive interval") << 3 << "" << "0" << 23;
    }
    void sumas_cierre()
    {
        QFETCH(int, intervalo);
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, mensaje);
        frmFiltroSUMAS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        QCOMPARE(Caja(&d, Nombre("txtSumaMinima", 5))->text(), QStringLiteral("0"));
        Caja(&d, Nombre("txtSumaMinima", intervalo - 1))->setText(minimo);
        Caja(&d, Nombre("txtSumaMaxima", intervalo - 1))->setText(maximo);
        Volver(&d);
        if (mensaje == 0) {
            QVERIFY(!d.isVisible());
            QCOMPARE(config_->SumaMinima[static_cast<std::size_t>(intervalo)], int16_t(minimo.toInt()));
            QCOMPARE(config_->SumaMaxima[static_cast<std::size_t>(intervalo)], int16_t(maximo.toInt()));
        } else {
            QCOMPARE(Textos(*buzon_), QStringList{Mensaje(mensaje, 1)});
            QVERIFY(d.isVisible());
            // On a refused close neither array holds any value, so every interval is left as it
            // was.
            QCOMPARE(config_->SumaMinima, (std::array<int16_t, 7>{}));
            QCOMPARE(config_->SumaMaxima, (std::array<int16_t, 7>{}));
        }
    }

    void sumas_primerIntervaloQueFallaYTeclear()
    {
        frmFiltroSUMAS d(*config_, 2, casilla_.Contexto());
        Mostrar(&d);
        // Interval 2 fails before interval 5 is looked at.
        Caja(&d, Nombre("txtSumaMinima", 1))->setText("300");
        Caja(&d, Nombre("txtSumaMaxima", 1))->setText("310");
        Caja(&d, Nombre("txtSumaMinima", 4))->setText("");
        Volver(&d);
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(21, 2)});
        // A refused close does not tick the filter.
        QVERIFY(!casilla_.marcada);
        // The minus sign is refused and the box keeps "0", but the keypress ticks the filter.
        QTest::keyClick(Caja(&d, Nombre("txtSumaMaxima", 3)), Qt::Key_Minus);
        QVERIFY(casilla_.marcada);
        QCOMPARE(Caja(&d, Nombre("txtSumaMaxima", 3))->text(), QStringLiteral("0"));
        QCOMPARE(Control<QLabel>(&d, "lblSumaMaxima")->text(), QStringLiteral("Maximum Sum :"));
    }

    // --- Filter 3 --------------------------------------------------------------

    void distancias_cierre_data()
    {
        QTest::addColumn<bool>("ordenadas");
        // Ten values as minimum and maximum pairs for 12, 23, 34, 45 and the 1-to-5 span. A width
        // is maximum minus minimum.
        QTest::addColumn<QStringList>("valores");   // min,max of 12, 23, 34, 45, 15
        QTest::addColumn<QString>("mensaje");      // empty: closes
        const QString m52 = Mensaje(52, 1);
        QTest::newRow("all 0") << false << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"} << QString();
        // A minimum above its maximum gives message 52 followed by the pair's description, here
        // numbers 3 and 4.
        QTest::newRow("5-3 in 3 and 4") << false << QStringList{"1", "2", "0", "0", "5", "3", "0", "0", "0", "0"}
                                        << m52 + QStringLiteral("(números 3 y 4)");
        QTest::newRow("span 9-8") << false << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "9", "8"}
                                  << m52 + QStringLiteral("(números del 1 al 5)");
        QTest::newRow("minimum blank") << false << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "", "5"} << Mensaje(50, 1);
        QTest::newRow("maximum blank") << false << QStringList{"0", "", "0", "0", "0", "0", "0", "0", "0", "5"} << Mensaje(51, 1);
        // With ordered distances on, widths 1, 2, 3, 6 pass, while widths 3, 2, 4, 5 and a single
        // filled pair are refused. Left unordered, widths 3, 2 pass.
        QTest::newRow("ordered, only 12") << true << QStringList{"1", "1", "0", "0", "0", "0", "0", "0", "0", "0"} << Mensaje(56, 1);
        QTest::newRow("ordered, widths 1 2 3 6") << true << QStringList{"1", "2", "1", "3", "2", "5", "3", "9", "0", "0"} << QString();
        QTest::newRow("ordered, widths 3 2 4 5") << true << QStringList{"1", "4", "1", "3", "1", "5", "1", "6", "0", "0"} << Mensaje(57, 1);
        QTest::newRow("ordered, all 0") << true << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "4", "40"} << QString();
        QTest::newRow("not ordered, widths 3 2") << false << QStringList{"1", "4", "1", "3", "0", "0", "0", "0", "0", "0"} << QString();
    }
    void distancias_cierre()
    {
        QFETCH(bool, ordenadas);
        QFETCH(QStringList, valores);
        QFETCH(QString, mensaje);
        frmFiltroDISTANCIAS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        const char* sufijos[] = {"12", "23", "34", "45", "15"};
        for (int j = 0; j < 5; ++j) {
            Caja(&d, QStringLiteral("txtDistancia%1Min").arg(QLatin1String(sufijos[j])))->setText(valores[2 * j]);
            Caja(&d, QStringLiteral("txtDistancia%1Max").arg(QLatin1String(sufijos[j])))->setText(valores[2 * j + 1]);
        }
        if (ordenadas) QTest::mouseClick(Control<QCheckBox>(&d, "chkOrdenadas"), Qt::LeftButton);
        // Clicking chkOrdenadas does not tick the filter.
        QVERIFY(!casilla_.marcada);   // the switch does not tick the filter
        Volver(&d);
        if (mensaje.isEmpty()) {
            QVERIFY(buzon_->mensajes.isEmpty());
            QVERIFY(!d.isVisible());
            QCOMPARE(config_->DistanciasOrdenadas, int16_t(ordenadas));
            QCOMPARE(config_->Distancia34Maxima, int16_t(valores[5].toInt()));
            QCOMPARE(config_->Distancia15Minima, int16_t(valores[8].toInt()));
        } else {
            QCOMPARE(Textos(*buzon_), QStringList{mensaje});
            QVERIFY(d.isVisible());
            // Comparing only the AjustesFiltros part against a default one shows that a refused
            // close stores no value at all.
            QCOMPARE(static_cast<const AjustesFiltros&>(*config_), AjustesFiltros{});
        }
    }

    void distancias_anchoAlSalirDeLaCaja()
    {
        config_->Distancia23Minima = 2;
        config_->Distancia23Maxima = 7;
        frmFiltroDISTANCIAS d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // The width label of pair 23 shows 7 - 2 = 5 as soon as the dialog opens.
        QCOMPARE(Control<QLabel>(&d, Nombre("lblDiferencia", 1))->text(), QStringLiteral("5"));
        QLineEdit* maximo = Caja(&d, "txtDistancia12Max");
        maximo->setText("9");
        QFocusEvent salida(QEvent::FocusOut);
        // The width is recalculated when the box loses focus: a minimum of 0 and a new maximum of
        // 9 give 9.
        QApplication::sendEvent(maximo, &salida);
        QCOMPARE(Control<QLabel>(&d, Nombre("lblDiferencia", 0))->text(), QStringLiteral("9"));
        // A blank box leaves the width as it was.
        Caja(&d, "txtDistancia23Min")->clear();
        QApplication::sendEvent(Caja(&d, "txtDistancia23Min"), &salida);
        // A blank minimum leaves the width label at its previous 5 rather than recalculating it.
        QCOMPARE(Control<QLabel>(&d, Nombre("lblDiferencia", 1))->text(), QStringLiteral("5"));
        // Even a refused letter in the span box ticks the filter.
        QTest::keyClick(Caja(&d, "txtDistancia15Max"), Qt::Key_X);
        QVERIFY(casilla_.marcada);
        QCOMPARE(Control<QLabel>(&d, "lbl15")->text(), QStringLiteral("General (números del 1 al 5) :         -"));
    }
};

QTEST_MAIN(PruebaFiltrosDialogos)
#include "test_filtros_dialogos.moc"
