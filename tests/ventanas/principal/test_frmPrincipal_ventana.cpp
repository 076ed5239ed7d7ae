// The main window driven as a user drives it (see test_frmPrincipal.cpp):
// the controls' messages, stopping long work, the deep method, language,
// closing, prices, commands, filters, highlights, guarantees and the
// utility windows.

#include "BasePrincipal.h"

class PruebaPrincipalVentana : public BasePrincipal {
    Q_OBJECT

private slots:
    // As in the main test case, Preparar and Limpiar run around every slot, so each slot starts
    // from its own marks and an empty message list.
    void initTestCase() { Iniciar(); }
    void init() { Preparar(); }
    void cleanup() { Limpiar(); }

    // Refused calculations, each recorded by the message seam in order: four numbers give message
    // 9, five numbers with one star give message 11, and filters that remove every bet give
    // message 12.
    void mensajesDeLosControles()
    {
        Marcar({1, 2, 3, 4}, {1, 2});
        // Four numbers are fewer than the five that a bet needs.
        Pulsar(ventana_.get(), QStringLiteral("lblCalcular"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(9, 1));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);

        // Star 2 is clicked again, so it unmarks, leaving five numbers and a single star.
        Marcar({5}, {2});
        // The menu action takes the same path as the Calculate label.
        ventana_->findChild<QAction*>(QStringLiteral("menuCalcularCombinacion"))->trigger();
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[1].texto, Mensaje(11, 1));
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Exclamacion);
        QVERIFY(estado_->BaseGuardada == false);   // from the marks, not from the refused calculation
        QVERIFY(!ventana_->Calculando());

        // Filters that leave nothing: message 12, counts on screen.
        Marcar({}, {2});
        filtros_->ParesActivos[5] = 1;   // only five even numbers; the marks are 1..5
        Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", 4))->setChecked(true);
        Calcular();
        QCOMPARE(buzon_->mensajes.size(), 3);
        QCOMPARE(buzon_->mensajes[2].texto, Mensaje(12, 1));
        QCOMPARE(buzon_->mensajes[2].icono, IconoMensaje::Critico);
        QCOMPARE(Texto("txtApuestasCondicionadas"), QStringLiteral("0"));
        // The numbers 1 to 5 make a single bet, which filter 5 removes, so its label shows 1 and
        // nothing is left to reduce.
        QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", 4))->text(), QStringLiteral("1"));
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("0"));
    }

    // A group-of-bets filter that has a file name but no bets only warns: its box is unticked and
    // the calculation goes on without it.
    void grupoDeApuestasSinCargar()
    {
        filtros_->nombreFicheroGRUPOSdeAPUESTAS[2] = "apuestas.txt";   // a name, no bets loaded
        Marcar({1, 2, 3, 4, 5, 6}, {1, 2});
        auto* chk = Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", 10));
        chk->setChecked(true);
        Calcular();
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(QStringLiteral("AVISO: El grupo 2 del filtro (GRUPOS de APUESTAS)")));
        QVERIFY(buzon_->mensajes[0].texto.endsWith(QStringLiteral("El filtro no será tenido en cuenta al condicionar.")));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        QVERIFY(!chk->isChecked());
        QCOMPARE(Texto("txtApuestasCondicionadas"), QStringLiteral("6"));   // the calculation went on without it
        QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", 10))->text(), QStringLiteral("-"));
    }

    void numeroExactoMayorQueElSistema()
    {
        // Making the main window active lets the focus check at the end see which box holds focus.
        ventana_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
        // Six numbers give C(6,5) = 6 conditioned bets, so asking for exactly 7 exceeds them.
        Marcar({1, 2, 3, 4, 5, 6}, {1, 2});
        ElegirCombo("cboTipoReduccion", 1);
        Pulsar(ventana_.get(), Nombre("optTipo", 0));
        Escribir("txtNUApuestas", QStringLiteral("7"));
        auto* exactas = Control<QCheckBox>(ventana_.get(), QStringLiteral("chkApuestasExactas"));
        QVERIFY(exactas->isEnabled());
        exactas->setChecked(true);
        Calcular();
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto,
                 QStringLiteral("ERROR: HA ELEGIDO REDUCIR CON NUMERO EXACTO DE APUESTAS Y DICHO NUMERO SUPERA EL "
                                "SISTEMA CONDICIONADO GENERADO, CAMBIE EL NUMERO"));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        // The conditioned count is still shown after the refusal, and the typed number is kept for
        // the user to change.
        QCOMPARE(Texto("txtApuestasCondicionadas"), QStringLiteral("6"));
        QCOMPARE(Texto("txtNUApuestas"), QStringLiteral("7"));
        // The focus is checked with retries, since it may arrive through later events.
        QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(ventana_.get(), QStringLiteral("txtNUApuestas")));

        // Six is exactly the conditioned count: accepted, and the result has six bets.
        Escribir("txtNUApuestas", QStringLiteral("6"));
        Calcular();
        // Still one message: the accepted calculation adds none.
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("6"));
    }

    // Choosing the percentage unticks and disables the exact-count box and disables the number
    // box.
    void porcentajeDeshabilitaExactas()
    {
        auto* exactas = Control<QCheckBox>(ventana_.get(), QStringLiteral("chkApuestasExactas"));
        Pulsar(ventana_.get(), Nombre("optTipo", 0));
        QVERIFY(Control<QWidget>(ventana_.get(), QStringLiteral("txtNUApuestas"))->isEnabled());
        QVERIFY(!Control<QWidget>(ventana_.get(), QStringLiteral("txtPorcentaje"))->isEnabled());
        exactas->setChecked(true);
        Pulsar(ventana_.get(), Nombre("optTipo", 1));
        QVERIFY(!exactas->isChecked());
        QVERIFY(!exactas->isEnabled());
        QVERIFY(!Control<QWidget>(ventana_.get(), QStringLiteral("txtNUApuestas"))->isEnabled());
        Escribir("txtPorcentaje", QStringLiteral("37"));
        // cmdPorcentaje puts the percentage back to 100.
        Pulsar(ventana_.get(), QStringLiteral("cmdPorcentaje"));
        QCOMPARE(Texto("txtPorcentaje"), QStringLiteral("100"));

        // The key filter of the boxes lets digits only.
        auto* caja = Control<QLineEdit>(ventana_.get(), QStringLiteral("txtPorcentaje"));
        caja->clear();
        caja->setFocus();
        // Letters, the minus sign and the point are dropped as they are typed.
        QTest::keyClicks(caja, QStringLiteral("4a-5."));
        QCOMPARE(caja->text(), QStringLiteral("45"));
    }

    // Empty boxes are filled before calculating. The percentage becomes 100, keeping all 21 bets
    // of seven numbers, and the number of bets becomes 1.
    void cajasVaciasSeNormalizan()
    {
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        Escribir("txtPorcentaje", QString());
        Calcular();
        QCOMPARE(Texto("txtPorcentaje"), QStringLiteral("100"));
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("21"));
        Pulsar(ventana_.get(), Nombre("optTipo", 0));
        Escribir("txtNUApuestas", QString());
        Calcular();
        QCOMPARE(Texto("txtNUApuestas"), QStringLiteral("1"));
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("1"));
    }

    void detenerUnaReduccionLarga()
    {
        // 50 numbers, "3 (n-2)" Fast with cycles: it runs until the stop control is used.
        Pulsar(ventana_.get(), QStringLiteral("imgALLNumeros"));
        Marcar({}, {1, 2});
        ElegirCombo("cboTipoReduccion", 2);
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkActivarCiclos"))->setChecked(true);

        // While it runs, measure how long the window's event loop goes without turning.
        QElapsedTimer reloj;
        // ultimo holds the time of the last tick and mayorHueco the widest gap seen between ticks.
        // Ticks come every 10 ms, so a much wider gap means the loop was held. The figure is only
        // logged, not asserted.
        qint64 ultimo = 0, mayorHueco = 0;
        QTimer latido;
        latido.setInterval(10);
        connect(&latido, &QTimer::timeout, this, [&] {
            const qint64 ahora = reloj.elapsed();
            mayorHueco = std::max(mayorHueco, ahora - ultimo);
            ultimo = ahora;
        });
        // The slot waits on calculoTerminado after the stop.
        QSignalSpy fin(ventana_.get(), &frmPrincipal::calculoTerminado);
        reloj.start();
        latido.start();
        Pulsar(ventana_.get(), QStringLiteral("lblCalcular"));
        // While it runs, the marks, the language pictures and the File menu are locked and the
        // waiting picture is shown.
        QVERIFY(ventana_->Calculando());
        QVERIFY(!Numero(1)->isEnabled());   // locked
        QVERIFY(!Control<QWidget>(ventana_.get(), QStringLiteral("imgEspana"))->isEnabled());
        QVERIFY(!ventana_->findChild<QMenu*>(QStringLiteral("menuArchivo"))->menuAction()->isEnabled());
        QVERIFY(Control<QWidget>(ventana_.get(), QStringLiteral("picVentanaEspera"))->isVisible());

        // The process window appears only once the work is under way, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(ventana_->VentanaProceso() != nullptr, kEsperaCalculo);
        frmVentanaProceso* proceso = ventana_->VentanaProceso();
        QVERIFY(proceso->isVisible());
        QCOMPARE(proceso->windowTitle(), QStringLiteral("Reduciendo..."));
        QCOMPARE(Control<QLabel>(proceso, QStringLiteral("lblTipo"))->text(), QStringLiteral("3 (n-2)"));
        QCOMPARE(Control<QLabel>(proceso, QStringLiteral("lblMetodo"))->text(), QStringLiteral("Fast"));
        // Fifty numbers with no filter are conditioned to all C(50,5) = 2,118,760 bets.
        QCOMPARE(Texto("txtApuestasCondicionadas"), QStringLiteral("2,118,760"));

        // Wait for a couple of finished cycles so that a cover has been published.
        auto* ciclos = Control<QLabel>(proceso, QStringLiteral("lblCiclos"));
        QTRY_VERIFY_WITH_TIMEOUT(ciclos->text().toInt() >= 2, kEsperaCalculo);
        auto* apuestas = Control<QLabel>(proceso, QStringLiteral("lblApuestasVP"));
        // The tool tip names the cycle that produced the cover shown.
        QVERIFY(apuestas->toolTip().startsWith(QStringLiteral("Obtenida en el ciclo: ")));
        QCOMPARE(Texto("txtApuestasReducidas"), apuestas->text());   // each improvement reaches the main window

        // Neither window closes while it runs, and no question is asked.
        QVERIFY(!proceso->close());
        QVERIFY(proceso->isVisible());
        QVERIFY(!ventana_->close());
        QVERIFY(ventana_->isVisible());
        QVERIFY(buzon_->mensajes.isEmpty());

        // The gap is taken before the stop, so the stop's own handling is not counted in it.
        const qint64 huecoMientrasCorre = mayorHueco;
        QElapsedTimer parada;
        parada.start();
        QTest::mouseClick(Control<QWidget>(proceso, QStringLiteral("cmdDETENER")), Qt::LeftButton);
        // Read right after the click. The final count may end below this reading but never above
        // it, as checked below.
        const QString mejor = apuestas->text();
        QVERIFY(fin.wait(kEsperaCalculo));
        const qint64 msHastaParar = parada.elapsed();
        qInfo("window event loop: longest gap while reducing %lld ms; stop answered in %lld ms", huecoMientrasCorre,
              msHastaParar);

        QVERIFY(!ventana_->Calculando());
        QVERIFY(ventana_->VentanaProceso() == nullptr);
        // The best published cover stays (a publication may land between reading it and the stop).
        const int64_t reducidas = LeerCuenta(Texto("txtApuestasReducidas"));
        QVERIFY(reducidas > 0);
        QVERIFY(reducidas <= LeerCuenta(mejor));
        // The stored count and the stored rows must both agree with the screen.
        QCOMPARE(static_cast<int64_t>(estado_->NumApuestasReducidas), reducidas);
        QCOMPARE(static_cast<int64_t>(estado_->ApuestasReducidas.Filas()), reducidas);   // one star pair
        QVERIFY(Numero(1)->isEnabled());
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void detenerAntesDelPrimerResultado()
    {
        // Stopped as soon as the process window opens: what stays is the last
        // cover the window showed, or 0 when none was published.
        Pulsar(ventana_.get(), QStringLiteral("imgALLNumeros"));
        Marcar({}, {1, 2});
        ElegirCombo("cboTipoReduccion", 2);
        // With cycles on the reduction runs until it is stopped, so the process
        // window is still open when the test looks for it (one cycle alone can
        // end between two looks).
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkActivarCiclos"))->setChecked(true);
        // Both spies are made before the click, so no publication or end of work can be missed.
        auto* reducidas = Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuestasReducidas"));
        QSignalSpy fin(ventana_.get(), &frmPrincipal::calculoTerminado);
        // Listening from the start: a first cover may be shown before the test
        // sees the process window.
        QSignalSpy publicados(reducidas, &QLineEdit::textChanged);
        Pulsar(ventana_.get(), QStringLiteral("lblCalcular"));
        QTRY_VERIFY_WITH_TIMEOUT(ventana_->VentanaProceso() != nullptr, kEsperaCalculo);
        QTest::mouseClick(Control<QWidget>(ventana_->VentanaProceso(), QStringLiteral("cmdDETENER")), Qt::LeftButton);
        QVERIFY(fin.wait(kEsperaCalculo));
        // With nothing published the box reads 0; otherwise the last text it received must remain.
        const QString esperado = publicados.isEmpty() ? QStringLiteral("0") : publicados.last().at(0).toString();
        QCOMPARE(reducidas->text(), esperado);
        QCOMPARE(static_cast<int64_t>(estado_->NumApuestasReducidas), LeerCuenta(esperado));
        // With one star pair the total equals the reduced count.
        QCOMPARE(Texto("txtTOTALReducidasAUX"), esperado);   // one star pair
        qInfo("stopped with %s reduced bets", qPrintable(esperado));
    }

    // Ten numbers give C(10,5) = 252 conditioned bets, from which exactly 40 must remain.
    void ajusteExacto()
    {
        // Exact count with cycles off: one cycle covering everything, then the
        // adjustment to exactly the number asked.
        Marcar({3, 6, 9, 12, 15, 18, 21, 24, 27, 30}, {1, 12});
        ElegirCombo("cboTipoReduccion", 2);
        Pulsar(ventana_.get(), Nombre("optTipo", 0));
        Escribir("txtNUApuestas", QStringLiteral("40"));
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkApuestasExactas"))->setChecked(true);
        // TitulosDeProceso is installed on the whole application for the length of the
        // calculation, so the process window's titles are seen whenever that window opens. It is
        // removed straight after so it cannot watch anything that follows.
        TitulosDeProceso titulos;
        qApp->installEventFilter(&titulos);
        Calcular();
        qApp->removeEventFilter(&titulos);
        QVERIFY(buzon_->mensajes.isEmpty());
        // On failure, the titles seen are printed joined by '|'.
        QVERIFY2(titulos.vistos.contains(QStringLiteral("Ajustando Apuestas ...")), qPrintable(titulos.vistos.join(u'|')));
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("40"));
        QCOMPARE(estado_->NumApuestasReducidas, int32_t(40));
    }

    void metodoProfundo()
    {
        // The third method: its name and tool tip follow the language.
        auto* metodo = Control<QComboBox>(ventana_.get(), QStringLiteral("cboMetodo"));
        QCOMPARE(metodo->count(), 3);
        QCOMPARE(metodo->itemText(2), QStringLiteral("Profundo"));
        QVERIFY(metodo->itemData(2, Qt::ToolTipRole).toString().contains(QStringLiteral("hasta que se detiene")));
        // Index 2 is English and 1 is Spanish, the same values idiomaIdaYVuelta reads back from
        // estado_->Idioma.
        ventana_->CambiarIdioma(2);
        QCOMPARE(metodo->itemText(2), QStringLiteral("Deep"));
        QVERIFY(metodo->itemData(2, Qt::ToolTipRole).toString().contains(QStringLiteral("until it is stopped")));
        QCOMPARE(metodo->itemText(1), QStringLiteral("Optimus"));
        ventana_->CambiarIdioma(1);
        QCOMPARE(metodo->itemText(2), QStringLiteral("Profundo"));

        // 12 numbers "4 (n-1)", cycles off: it searches on past the first
        // cover, publishing smaller ones, until the stop control is used.
        Marcar({1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45}, {3, 8});
        // Reduction type index 1 with method index 2, the third method.
        ElegirCombo("cboTipoReduccion", 1);
        ElegirCombo("cboMetodo", 2);
        QSignalSpy fin(ventana_.get(), &frmPrincipal::calculoTerminado);
        auto* reducidas = Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuestasReducidas"));
        QSignalSpy publicados(reducidas, &QLineEdit::textChanged);
        Pulsar(ventana_.get(), QStringLiteral("lblCalcular"));
        QTRY_VERIFY_WITH_TIMEOUT(ventana_->VentanaProceso() != nullptr, kEsperaCalculo);
        frmVentanaProceso* proceso = ventana_->VentanaProceso();
        QCOMPARE(Control<QLabel>(proceso, QStringLiteral("lblMetodo"))->text(), QStringLiteral("Profundo"));
        auto* apuestas = Control<QLabel>(proceso, QStringLiteral("lblApuestasVP"));
        // One Optimus cycle gives 42 bets for these marks; the search goes below 40.
        QTRY_VERIFY_WITH_TIMEOUT(apuestas->toolTip().size() > 0 && apuestas->text().toInt() < 40, kEsperaCalculo);
        QVERIFY(ventana_->Calculando());
        QTest::mouseClick(Control<QWidget>(proceso, QStringLiteral("cmdDETENER")), Qt::LeftButton);
        QVERIFY(fin.wait(kEsperaCalculo));
        // At least two texts must have been published: a first cover and then a smaller one.
        QVERIFY(publicados.size() >= 2);
        const int64_t cuenta = LeerCuenta(reducidas->text());
        QVERIFY(cuenta < 40);
        QCOMPARE(static_cast<int64_t>(estado_->NumApuestasReducidas), cuenta);
        QCOMPARE(static_cast<int64_t>(estado_->ApuestasReducidas.Filas()), cuenta);   // one star pair
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void idiomaIdaYVuelta()
    {
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3});
        const QMap<QString, QString> espanol = Textos();
        // Textos gives the window's texts by key; more than 150 keys make the comparison cover a
        // large part of the window.
        QVERIFY(espanol.size() > 150);

        Pulsar(ventana_.get(), QStringLiteral("imgInglaterra"));
        QCOMPARE(estado_->Idioma, int16_t(2));
        const QMap<QString, QString> ingles = Textos();
        // Both languages must expose the same keys, so only the values can differ.
        QCOMPARE(ingles.keys(), espanol.keys());
        const QList<std::pair<QString, QString>> muestras = {
            {QStringLiteral("menuArchivo#"), QStringLiteral("&File")},
            {QStringLiteral("menuSalir#"), QStringLiteral("Exit")},
            {QStringLiteral("menuCambiarPrecioApuesta#"), QStringLiteral("Change Bet Price")},
            {QStringLiteral("lblCalcular#"), QStringLiteral("    Calculate")},
            {QStringLiteral("lblCalcular?"), QStringLiteral("Calculate Combination")},
            {QStringLiteral("lblFiltro_0#"), QStringLiteral("1.Low & High numbers")},
            {QStringLiteral("lblFiltro_11#"), QStringLiteral("12.Percentages")},
            {QStringLiteral("lblTitApuestasCondicionadas#"), QStringLiteral("Conditioned bets :")},
            {QStringLiteral("imgINIFila_8?"), QStringLiteral("Marks/Unmarks this row")},
            {QStringLiteral("lblNumeroELiminadas_3?"), QStringLiteral("Number of bets removed by the filter")},
            {QStringLiteral("cmdAlazar#"), QStringLiteral("Random")},
            {QStringLiteral("lblTipoCombinacion#"), QStringLiteral("7 Numbers and 3 Stars")},
            {QStringLiteral("lbltituloProgress#"), QStringLiteral("Saving please wait ...")},
            {QStringLiteral("optTipo_1#"), QStringLiteral("Percentage")},
            {QStringLiteral("txtApuestasIniciales#"), QStringLiteral("21")},
        };
        for (const auto& [clave, texto] : muestras) QCOMPARE(ingles.value(clave), texto);
        int cambiados = 0;
        // Counts the keys whose English value differs from the Spanish one; more than 100 of them
        // must change.
        for (auto it = espanol.cbegin(); it != espanol.cend(); ++it) cambiados += ingles.value(it.key()) != it.value();
        QVERIFY2(cambiados > 100, qPrintable(QString::number(cambiados)));

        // Kept in the configuration file, and read back by the next start.
        const Configuracion leida = LeerConfiguracion(RutaConfiguracion(), QLocale());
        QVERIFY(leida.IdiomaAplicado);
        QCOMPARE(leida.Idioma, int16_t(2));
        {
            EstadoTrabajo otroEstado;
            ConfiguracionFiltros otrosFiltros;
            frmPrincipal otra(otroEstado, otrosFiltros, RutaConfiguracion());
            QCOMPARE(otroEstado.Idioma, int16_t(2));
            QCOMPARE(Control<QLabel>(&otra, QStringLiteral("lblTitNumeros"))->text(), QStringLiteral("Numbers"));
        }

        Pulsar(ventana_.get(), QStringLiteral("imgEspana"));
        QCOMPARE(estado_->Idioma, int16_t(1));
        // Going back to Spanish must restore every text exactly.
        QCOMPARE(Textos(), espanol);
        QCOMPARE(LeerConfiguracion(RutaConfiguracion(), QLocale()).Idioma, int16_t(1));
    }

    void cierre_data()
    {
        // The columns are: whether marks changed, whether the window closes through the Exit menu,
        // the answer given to the question, and whether the window must end up closed.
        QTest::addColumn<bool>("cambios");
        QTest::addColumn<bool>("porMenu");
        QTest::addColumn<bool>("respuesta");
        QTest::addColumn<bool>("cierra");
        QTest::newRow("sin cambios") << false << false << false << true;
        QTest::newRow("sin cambios, Salir") << false << true << false << true;
        QTest::newRow("cambios, No") << true << false << false << false;
        QTest::newRow("cambios, Sí") << true << false << true << true;
        QTest::newRow("cambios, Salir, No") << true << true << false << false;
        QTest::newRow("cambios, Salir, Sí") << true << true << true << true;
    }

    void cierre()
    {
        QFETCH(bool, cambios);
        QFETCH(bool, porMenu);
        QFETCH(bool, respuesta);
        QFETCH(bool, cierra);
        if (cambios) QTest::mouseClick(Numero(7), Qt::LeftButton);
        // The message seam gives this answer to any yes/no question.
        buzon_->respuesta = respuesta;
        if (porMenu) ventana_->findChild<QAction*>(QStringLiteral("menuSalir"))->trigger();
        else ventana_->close();
        QCOMPARE(ventana_->isVisible(), !cierra);
        // The question (message 39) is asked only when there are unsaved changes, and answering No
        // keeps the window open.
        QCOMPARE(buzon_->mensajes.size(), cambios ? 1 : 0);
        if (cambios) {
            QCOMPARE(buzon_->mensajes[0].texto, Mensaje(39, 1));
            QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Pregunta);
            QVERIFY(buzon_->mensajes[0].siNo);
        }
    }

    void precioDeLaApuesta()
    {
        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2, 3});
        Calcular();   // 21 bets, 3 pairs
        // The dialog through the menu, answered as soon as it shows.
        std::function<void()> responder = [&responder] {
            auto* dialogo = qobject_cast<frmCambiarPrecioApuesta*>(QApplication::activeModalWidget());
            if (!dialogo) {
                QTimer::singleShot(10, responder);
                return;
            }
            Control<QLineEdit>(dialogo, QStringLiteral("txtPrecioporApuesta"))->setText(QStringLiteral("1.4"));
            // Typing 1.4 and then pressing cmdMas leaves a price of 1.5, as checked below.
            Pulsar(dialogo, QStringLiteral("cmdMas"));
            Pulsar(dialogo, QStringLiteral("cmdVolver"));
        };
        QTimer::singleShot(0, responder);
        ventana_->findChild<QAction*>(QStringLiteral("menuCambiarPrecioApuesta"))->trigger();
        QCOMPARE(estado_->PrecioApuesta, 1.5);
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("21"));   // counts unchanged
        // 21 bets at 1.5 cost 31.50 Euros, and the total with three star pairs is 63 × 1.5 =
        // 94.50.
        QCOMPARE(Ayuda("txtApuestasIniciales"), QStringLiteral("31.50 Euros"));
        QCOMPARE(Ayuda("txtApuestasReducidas"), QStringLiteral("31.50 Euros"));
        QCOMPARE(Ayuda("txtTOTALReducidasAUX"), QStringLiteral("94.50 Euros"));
        const Configuracion leida = LeerConfiguracion(RutaConfiguracion(), QLocale());
        // The new price is also written to the configuration file.
        QCOMPARE(leida.PrecioApuesta, 1.5);

        // 1,000 bets at 1.5.
        Pulsar(ventana_.get(), QStringLiteral("imgININumeros"));
        Marcar({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {});
        Escribir("txtPorcentaje", QStringLiteral("33"));
        Calcular();   // 3003 conditioned, 33 % = 990.99 -> 991
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("991"));
        ventana_->AplicarPrecio(1.5);
        // 3003 conditioned bets at 1.5 cost 4,504.50 Euros.
        QCOMPARE(Ayuda("txtApuestasCondicionadas"), QStringLiteral("4,504.50 Euros"));
    }

    void todosLosComandosDisponibles()
    {
        // Every command of the window has its window now: none carries the pending mark, and all
        // are enabled at start and again when a calculation unlocks the window.
        const QStringList imagenes = {
            QStringLiteral("imgCalcular"), QStringLiteral("lblCalcular"), QStringLiteral("imgEspana"),
            QStringLiteral("imgInglaterra"), QStringLiteral("imgDesactivarFiltros"), QStringLiteral("imgGarantias"),
            QStringLiteral("imgEscrutador"), QStringLiteral("imgAnalisis"), QStringLiteral("imgSistemasPropios"),
            QStringLiteral("imgImprimir"), QStringLiteral("imgAyuda"), QStringLiteral("cmdGeneradorApuestas"),
            QStringLiteral("cmdImprimirInformeApuestas")};
        const QStringList menus = {
            QStringLiteral("menuCalcularCombinacion"), QStringLiteral("menuImprimirCombinacion"),
            QStringLiteral("menuAnalisis"), QStringLiteral("menuGarantiasYPremios"), QStringLiteral("menuEscrutador"),
            QStringLiteral("menuGeneradorApuestas"), QStringLiteral("menuSistemasPropios"), QStringLiteral("menuAlgebra"),
            QStringLiteral("menuFraccionar"), QStringLiteral("menuReductorTsiM"), QStringLiteral("menuTratarEstrellas"),
            QStringLiteral("menuHistoricoSorteos"), QStringLiteral("menuManual"), QStringLiteral("menuWeb"),
            QStringLiteral("menuComprobarVersion"), QStringLiteral("menuCambiarPrecioApuesta"),
            QStringLiteral("menuAcercade"), QStringLiteral("menuSalir")};
        // Each control must be enabled and must not carry the mark that EsPendiente checks for.
        auto comprobar = [&] {
            for (const QString& n : imagenes) {
                QVERIFY2(Control<QWidget>(ventana_.get(), n)->isEnabled(), qPrintable(n));
                QVERIFY2(!EsPendiente(Control<QWidget>(ventana_.get(), n)), qPrintable(n));
            }
            for (const QString& n : menus) {
                QVERIFY2(Control<QAction>(ventana_.get(), n)->isEnabled(), qPrintable(n));
                QVERIFY2(!EsPendiente(Control<QAction>(ventana_.get(), n)), qPrintable(n));
            }
        };
        comprobar();
        Marcar({1, 2, 3, 4, 5, 6}, {1, 2});
        // A calculation locks the window and then unlocks it, so the second check covers the
        // unlocked state.
        Calcular();
        comprobar();
    }

    void nombreDeFiltroAbreSuDialogo()
    {
        // Filter 4 opens on its first page whatever page it was left on; an
        // edit in the dialog ticks the filter's box; the set-up counts as changed.
        filtros_->BloqueGrupos = 7;
        // The set-up is marked saved first, so turning unsaved can only come from opening the
        // filter.
        estado_->BaseGuardada = true;
        QString abierto;
        int16_t pagina = 0;
        std::function<void()> responder = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                QTimer::singleShot(10, responder);
                return;
            }
            abierto = modal->objectName();
            // Read while the dialog is open, before cmdVolver closes it.
            pagina = filtros_->BloqueGrupos;
            Pulsar(modal, QStringLiteral("cmdVolver"));
        };
        QTimer::singleShot(0, responder);
        // lblFiltro_3 is the fourth filter's name.
        Pulsar(ventana_.get(), Nombre("lblFiltro", 3));
        QCOMPARE(abierto, QStringLiteral("frmFiltroGRUPOS"));
        QCOMPARE(pagina, int16_t{1});
        QVERIFY(!estado_->BaseGuardada);
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void resaltadoYMarcos()
    {
        auto* filtro = Control<QLabel>(ventana_.get(), Nombre("lblFiltro", 3));
        // One enter event and one leave event are reused for every control below.
        QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(filtro, &entrada);
        for (int k = 0; k < 12; ++k) {
            auto* l = Control<QLabel>(ventana_.get(), Nombre("lblFiltro", k));
            QCOMPARE(l->font().underline(), k == 3);
            // Only the hovered name is underlined and in the lighter blue; the others stay in the
            // darker blue.
            QCOMPARE(l->palette().color(QPalette::WindowText), k == 3 ? QColor(0, 0, 192) : QColor(0, 0, 128));
        }
        QEvent salida(QEvent::Leave);
        QApplication::sendEvent(filtro, &salida);
        QVERIFY(!filtro->font().underline());

        // A picture shows its frame only while the pointer is over it.
        for (const char* n : {"imgCalcular", "imgEspana", "lblCalcular"}) {
            auto* imagen = Control<ImagenBoton>(ventana_.get(), QString::fromLatin1(n));
            QVERIFY(!imagen->MarcoVisible());
            QApplication::sendEvent(imagen, &entrada);
            QVERIFY(imagen->MarcoVisible());
            QApplication::sendEvent(imagen, &salida);
            QVERIFY(!imagen->MarcoVisible());
        }
        // A disabled picture shows no frame.
        auto* apagada = Control<ImagenBoton>(ventana_.get(), QStringLiteral("imgImprimir"));
        apagada->setEnabled(false);
        QApplication::sendEvent(apagada, &entrada);
        QVERIFY(!apagada->MarcoVisible());
        // Enabled again so later steps see the picture as it was.
        apagada->setEnabled(true);
    }

    void garantiasConLasApuestasFinales()
    {
        // Without final bets: message 2, nothing opens.
        Pulsar(ventana_.get(), QStringLiteral("imgGarantias"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // With no final bets the action stops at this error and opens nothing.
        QCOMPARE(buzon_->mensajes[0].texto, QStringLiteral("ERROR: No hay apuestas generadas"));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);

        Marcar({1, 2, 3, 4, 5, 6, 7}, {1, 2});
        Calcular();
        QString abierto, titulo;
        auto responder = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // The window opens modally, so the zero-delay timer fires inside its loop. With no
            // modal widget the answer does nothing.
            if (!modal) return;
            abierto = modal->objectName();
            titulo = Control<QLabel>(modal, QStringLiteral("lblTituloApuestas"))->text();
            Pulsar(modal, QStringLiteral("cmdVolver"));
        };
        QTimer::singleShot(0, responder);
        Pulsar(ventana_.get(), QStringLiteral("imgGarantias"));
        QCOMPARE(abierto, QStringLiteral("frmGarantiasTOTAL"));
        // The title carries the count of final bets: seven numbers and two stars give 21.
        QCOMPARE(titulo, QStringLiteral("Apuestas actuales : 21"));
        abierto.clear();
        QTimer::singleShot(0, responder);
        Control<QAction>(ventana_.get(), QStringLiteral("menuGarantiasYPremios"))->trigger();
        QCOMPARE(abierto, QStringLiteral("frmGarantiasTOTAL"));
        // Opening with bets adds no message beyond the first error.
        QCOMPARE(buzon_->mensajes.size(), 1);
    }

    void desactivarFiltros()
    {
        // Three boxes are ticked and a filter setting is changed before the reset.
        for (int k : {0, 4, 9}) Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", k))->setChecked(true);
        filtros_->Altos[2] = 1;
        Pulsar(ventana_.get(), QStringLiteral("imgDesactivarFiltros"));
        for (int k = 0; k < 12; ++k) QVERIFY(!Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", k))->isChecked());
        // Unticking the boxes leaves the filter settings untouched.
        QCOMPARE(filtros_->Altos[2], uint8_t(1));   // the settings stay
    }

    void utilidadesAbrenSuVentanaEnElIdioma()
    {
        // Each entry opens its window modally, in the window's language; its back button closes it.
        struct Entrada {
            const char* control;
            bool menu;
            const char* ventana;
            const char* tituloIngles;
        };
        // Each entry gives the control, whether it is a menu action, the window it opens and that
        // window's English title.
        const Entrada entradas[] = {{"menuReductorTsiM", true, "frmTsiM", "T IF M REDUCER"},
                                    {"menuGeneradorApuestas", true, "frmGeneradorApuestas", "GENERATE RANDOM BETS FROM NUMBERS"},
                                    {"cmdGeneradorApuestas", false, "frmGeneradorApuestas", "GENERATE RANDOM BETS FROM NUMBERS"},
                                    {"menuFraccionar", true, "frmFraccionador", "SPLIT COMBINATION"}};
        // Switched to English first, so each window must open with its English title.
        Pulsar(ventana_.get(), QStringLiteral("imgInglaterra"));
        for (const Entrada& e : entradas) {
            QString abierta, titulo;
            std::function<void()> responder = [&] {
                QWidget* modal = QApplication::activeModalWidget();
                // Only a modal widget other than the main window counts as the opened utility.
                if (!modal || modal == ventana_.get()) {
                    QTimer::singleShot(10, responder);
                    return;
                }
                abierta = modal->objectName();
                titulo = modal->windowTitle();
                Pulsar(modal, QStringLiteral("cmdVolver"));
            };
            QTimer::singleShot(0, responder);
            if (e.menu) {
                auto* a = Control<QAction>(ventana_.get(), QString::fromLatin1(e.control));
                // On failure, the control's name is printed.
                QVERIFY2(a->isEnabled(), e.control);
                a->trigger();
            } else {
                QVERIFY2(Control<QWidget>(ventana_.get(), QString::fromLatin1(e.control))->isEnabled(), e.control);
                Pulsar(ventana_.get(), QString::fromLatin1(e.control));
            }
            QCOMPARE(abierta, QString::fromLatin1(e.ventana));
            QCOMPARE(titulo, QString::fromLatin1(e.tituloIngles));
        }
    }
};

QTEST_MAIN(PruebaPrincipalVentana)
#include "test_frmPrincipal_ventana.moc"
