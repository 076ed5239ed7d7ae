// The main window driven as a user drives it: by objectName, with clicks,
// message boxes answered through the seam. Counts are checked against the
// engine called directly with the same options. Marks, counts and the
// calculation here; messages, stops, language and the other windows in
// test_frmPrincipal_ventana.cpp.

#include "BasePrincipal.h"

class PruebaPrincipal : public BasePrincipal {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before all slots, and init and cleanup around each slot, so
    // Preparar and Limpiar bracket every test below.
    void initTestCase() { Iniciar(); }
    void init() { Preparar(); }
    void cleanup() { Limpiar(); }

    // Before any mark: no counts, five numbers and two stars offered for the random marks, the
    // first entry of each reduction combo, every filter count shown as a dash, and the set-up
    // counted as saved at a price of 2.5 per bet.
    void estadoInicial()
    {
        QCOMPARE(ventana_->windowTitle(), QStringLiteral("TORVESAPLUS"));
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("0 Números y 0 Estrellas"));
        QCOMPARE(Texto("txtApuestasIniciales"), QStringLiteral("0"));
        QCOMPARE(Texto("txtFicheroBASE"), QStringLiteral("Sin guardar.xml"));
        QCOMPARE(Control<QComboBox>(ventana_.get(), QStringLiteral("cboNumeros"))->currentText(), QStringLiteral("5"));
        QCOMPARE(Control<QComboBox>(ventana_.get(), QStringLiteral("cboEstrellas"))->currentText(), QStringLiteral("2"));
        for (const char* c : {"cboTipoReduccion", "cboMetodo", "cboTipoReduccionEstrellas"})
            QCOMPARE(Control<QComboBox>(ventana_.get(), QString::fromLatin1(c))->currentIndex(), 0);
        // Twelve labels, one per filter, are reached through Nombre with indexes 0 to 11.
        for (int k = 0; k < 12; ++k) QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", k))->text(), QStringLiteral("-"));
        QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblFiltro", 0))->text(), QStringLiteral("1.Bajos y Altos"));
        QVERIFY(estado_->BaseGuardada);
        QCOMPARE(estado_->PrecioApuesta, 2.5);
        QVERIFY(!Control<QWidget>(ventana_.get(), QStringLiteral("picVentanaEspera"))->isVisible());
    }

    void marcasYCuentaInicial()
    {
        // Six numbers give C(6,5) = 6 five-number bets and two stars give a single pair, so the
        // window shows 6 bets and 6 × 2.5 = 15.00 Euros.
        Marcar({4, 8, 15, 16, 23, 42}, {3, 7});
        QVERIFY(Numero(15)->Marcado());
        QVERIFY(Numero(15)->autoFillBackground());   // a marked cell is opaque
        QCOMPARE(Numero(15)->palette().color(QPalette::Window), QColor(255, 255, 128));
        QVERIFY(!Numero(14)->Marcado());
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("6 Números y 2 Estrellas"));
        QCOMPARE(Texto("txtApuestasIniciales"), QStringLiteral("6"));
        QCOMPARE(Ayuda("txtApuestasIniciales"), QStringLiteral("15.00 Euros"));
        // Any change of marks leaves the set-up unsaved.
        QVERIFY(!estado_->BaseGuardada);

        // Unmarking 42 leaves five numbers and so one bet. The conditioned count also reads 1,
        // while the reduced count stays 0 because no calculation has run.
        QTest::mouseClick(Numero(42), Qt::LeftButton);   // a marked number unmarks
        QVERIFY(!Numero(42)->Marcado());
        QCOMPARE(Texto("txtApuestasIniciales"), QStringLiteral("1"));
        QCOMPARE(Texto("txtApuestasCondicionadas"), QStringLiteral("1"));
        QCOMPARE(Texto("txtApuestasReducidas"), QStringLiteral("0"));
        QTest::mouseClick(Estrella(7), Qt::LeftButton);   // fewer than two stars: 0
        QCOMPARE(Texto("txtApuestasIniciales"), QStringLiteral("0"));
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("5 Números y 1 Estrellas"));
    }

    void cuentasConSeparadores()
    {
        // All 50 numbers give C(50,5) = 2,118,760 bets, written with comma thousands separators.
        // The price is 2,118,760 × 2.5 = 5,296,900.00 Euros.
        Pulsar(ventana_.get(), QStringLiteral("imgALLNumeros"));
        Marcar({}, {1, 2});
        QCOMPARE(Texto("txtApuestasIniciales"), QStringLiteral("2,118,760"));
        QCOMPARE(Ayuda("txtApuestasIniciales"), QStringLiteral("5,296,900.00 Euros"));
        // One star pair makes the multiplier 1, so the total equals the initial count.
        QCOMPARE(Texto("txtTOTALInicialesAUX"), QStringLiteral("2,118,760"));
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("50 Números y 2 Estrellas"));
    }

    // Column c holds 9c+1 to 9c+9 and row r holds r+1, r+10, r+19 and so on. Rows 5 to 8 and
    // column 5 are shorter because the numbers stop at 50.
    void filasYColumnas_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<std::vector<int>>("numeros");
        QTest::newRow("fila 0") << Nombre("imgINIFila", 0) << std::vector<int>{1, 10, 19, 28, 37, 46};
        QTest::newRow("fila 4") << Nombre("imgINIFila", 4) << std::vector<int>{5, 14, 23, 32, 41, 50};
        QTest::newRow("fila 5") << Nombre("imgINIFila", 5) << std::vector<int>{6, 15, 24, 33, 42};
        QTest::newRow("fila 8") << Nombre("imgINIFila", 8) << std::vector<int>{9, 18, 27, 36, 45};
        QTest::newRow("columna 0") << Nombre("imgINIColumna", 0) << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("columna 5") << Nombre("imgINIColumna", 5) << std::vector<int>{46, 47, 48, 49, 50};
    }

    void filasYColumnas()
    {
        QFETCH(QString, control);
        QFETCH(std::vector<int>, numeros);
        // Compared as a set, so the order in which the group is marked does not matter.
        const std::set<int> esperado(numeros.begin(), numeros.end());
        Pulsar(ventana_.get(), control);
        QCOMPARE(NumerosMarcados(), esperado);
        QVERIFY(!estado_->BaseGuardada);
        // A second click on a fully marked group clears it.
        Pulsar(ventana_.get(), control);
        QVERIFY(NumerosMarcados().empty());

        // Only the first number marked: it decides, one click clears the whole group.
        QTest::mouseClick(Numero(numeros.front()), Qt::LeftButton);
        Pulsar(ventana_.get(), control);
        QVERIFY(NumerosMarcados().empty());
        // The first one unmarked and another marked: one click marks them all.
        QTest::mouseClick(Numero(numeros.back()), Qt::LeftButton);
        Pulsar(ventana_.get(), control);
        QCOMPARE(NumerosMarcados(), esperado);
    }

    // Twelve stars make C(12,2) = 66 pairs, which is the multiplier shown in
    // lblEstrellasInicialesAUX.
    void todosYNinguno()
    {
        Pulsar(ventana_.get(), QStringLiteral("imgALLNumeros"));
        QCOMPARE(NumerosMarcados().size(), std::size_t(50));
        Pulsar(ventana_.get(), QStringLiteral("imgALLEstrellas"));
        QCOMPARE(EstrellasMarcadas(), 12);
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("50 Números y 12 Estrellas"));
        QCOMPARE(Etiqueta("lblEstrellasInicialesAUX"), QStringLiteral("66"));
        // Clearing the numbers leaves the stars as they are, and the star control later leaves the
        // numbers alone.
        Pulsar(ventana_.get(), QStringLiteral("imgININumeros"));
        QVERIFY(NumerosMarcados().empty());
        QCOMPARE(EstrellasMarcadas(), 12);
        Pulsar(ventana_.get(), QStringLiteral("imgINIEstrellas"));
        QCOMPARE(EstrellasMarcadas(), 0);
        QCOMPARE(Etiqueta("lblTipoCombinacion"), QStringLiteral("0 Números y 0 Estrellas"));
    }

    // The rows span the extremes: one of each, the default counts, middle counts, one short of
    // all, and all.
    void marcasAlAzar_data()
    {
        QTest::addColumn<int>("numeros");
        QTest::addColumn<int>("estrellas");
        QTest::newRow("1 y 1") << 1 << 1;
        QTest::newRow("5 y 2") << 5 << 2;
        QTest::newRow("12 y 7") << 12 << 7;
        QTest::newRow("49 y 11") << 49 << 11;
        QTest::newRow("todos") << 50 << 12;
    }

    void marcasAlAzar()
    {
        QFETCH(int, numeros);
        QFETCH(int, estrellas);
        Pulsar(ventana_.get(), QStringLiteral("imgALLNumeros"));   // the random marks replace these
        Control<QComboBox>(ventana_.get(), QStringLiteral("cboNumeros"))->setCurrentText(QString::number(numeros));
        Control<QComboBox>(ventana_.get(), QStringLiteral("cboEstrellas"))->setCurrentText(QString::number(estrellas));
        // Each press draws new random marks, so twenty presses check that the count asked for is
        // met every time rather than on one draw.
        for (int vez = 0; vez < 20; ++vez) {
            Pulsar(ventana_.get(), QStringLiteral("cmdAlazar"));
            Pulsar(ventana_.get(), QStringLiteral("cmdAlazarEstrellas"));
            QCOMPARE(NumerosMarcados().size(), std::size_t(numeros));
            QCOMPARE(EstrellasMarcadas(), estrellas);
        }
        QCOMPARE(Etiqueta("lblTipoCombinacion"),
                 QStringLiteral("%1 Números y %2 Estrellas").arg(numeros).arg(estrellas));
    }

    // Each row gives the marked stars, the star treatment index and the expected factor on the
    // number bets. One star gives 0, three stars with the first treatment give C(3,2) = 3, and
    // twelve give 66.
    void multiplicadoresDeEstrellas_data()
    {
        QTest::addColumn<std::vector<int>>("estrellas");
        QTest::addColumn<int>("tratamiento");
        QTest::addColumn<QString>("multiplicador");
        QTest::newRow("1 estrella") << std::vector<int>{4} << 0 << QStringLiteral("0");
        QTest::newRow("3 con 2 (n)") << std::vector<int>{1, 5, 9} << 0 << QStringLiteral("3");
        QTest::newRow("3 con 1 (n-1)") << std::vector<int>{1, 5, 9} << 1 << QStringLiteral("2");
        QTest::newRow("4 con 1 (n-1)") << std::vector<int>{1, 5, 9, 12} << 1 << QStringLiteral("2");
        QTest::newRow("5 con Random") << std::vector<int>{1, 2, 3, 4, 5} << 2 << QStringLiteral("1");
        QTest::newRow("5 con Secuential") << std::vector<int>{1, 2, 3, 4, 5} << 3 << QStringLiteral("1");
        QTest::newRow("12 con 2 (n)") << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 0 << QStringLiteral("66");
    }

    void multiplicadoresDeEstrellas()
    {
        QFETCH(std::vector<int>, estrellas);
        QFETCH(int, tratamiento);
        QFETCH(QString, multiplicador);
        // Seven fixed numbers, so the only variables are the stars and the treatment.
        Marcar({1, 2, 3, 4, 5, 6, 7}, estrellas);
        ElegirCombo("cboTipoReduccionEstrellas", tratamiento);
        // The same multiplier must appear in the initial, conditioned and reduced columns.
        for (const char* aux : {"lblEstrellasInicialesAUX", "lblEstrellasCondicionadasAUX", "lblEstrellasReducidasAUX"})
            QCOMPARE(Etiqueta(aux), multiplicador);
        const int m = multiplicador.toInt();
        // Seven numbers give C(7,5) = 21 bets, but fewer than two stars give none. For example,
        // three stars with treatment 1 give 21 × 2 = 42 bets and 42 × 2.5 Euros.
        const int iniciales = estrellas.size() >= 2 ? 21 : 0;
        QCOMPARE(Texto("txtTOTALInicialesAUX"), FormatoCuenta(iniciales * m));
        QCOMPARE(Ayuda("txtTOTALInicialesAUX"), FormatoPrecio(iniciales * m * 2.5));
    }

    // Each row holds the numbers and stars, the reduction type, method and star treatment indexes,
    // and whether the count is a number of bets or a percentage. It also holds both box values,
    // whether cycles are on and whether the first filter is ticked.
    void calculoComoElMotor_data()
    {
        QTest::addColumn<std::vector<int>>("numeros");
        QTest::addColumn<std::vector<int>>("estrellas");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("metodo");
        QTest::addColumn<int>("tratamiento");
        QTest::addColumn<bool>("modoNumero");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("porcentaje");
        QTest::addColumn<bool>("ciclos");
        QTest::addColumn<bool>("filtro1");
        const std::vector<int> nueve{2, 9, 14, 20, 27, 33, 38, 41, 47};
        const std::vector<int> doce{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45};
        QTest::newRow("5 (n) 50 %") << std::vector<int>{1, 2, 3, 4, 5, 6} << std::vector<int>{1, 2} << 0 << 0 << 0 << false
                                     << QStringLiteral("1") << QStringLiteral("50") << false << false;
        QTest::newRow("5 (n) 4 apuestas, 3 estrellas") << nueve << std::vector<int>{1, 5, 9} << 0 << 0 << 1 << true
                                                        << QStringLiteral("4") << QStringLiteral("100") << false << false;
        QTest::newRow("4 (n-1) Fast") << nueve << std::vector<int>{3, 8, 11} << 1 << 0 << 0 << false << QStringLiteral("1")
                                      << QStringLiteral("100") << false << false;
        QTest::newRow("4 (n-1) Optimus con filtro") << doce << std::vector<int>{3, 8} << 1 << 1 << 0 << false
                                                    << QStringLiteral("1") << QStringLiteral("100") << false << true;
        QTest::newRow("3 (n-2) Fast 3 apuestas") << doce << std::vector<int>{2, 4, 6, 8} << 2 << 0 << 3 << true
                                                 << QStringLiteral("3") << QStringLiteral("100") << false << false;
        // With cycles, a number of bets met by the first cycle ends the reduction there.
        QTest::newRow("4 (n-1) Fast ciclos 500 apuestas") << doce << std::vector<int>{2, 4, 6, 8} << 1 << 0 << 2 << true
                                                          << QStringLiteral("500") << QStringLiteral("100") << true << false;
        QTest::newRow("3 (n-2) Optimus 90 %") << doce << std::vector<int>{2, 4, 6, 8} << 2 << 1 << 1 << false
                                              << QStringLiteral("1") << QStringLiteral("90") << false << false;
        QTest::newRow("2 (n-3)") << nueve << std::vector<int>{5, 6} << 3 << 0 << 0 << false << QStringLiteral("1")
                                 << QStringLiteral("100") << false << true;
    }

    // The window is driven with the row's options, then CalcularCombinacion runs on the same
    // filters and equal options. Every count, total, price and stored bet the window shows must
    // match the engine's report.
    void calculoComoElMotor()
    {
        QFETCH(std::vector<int>, numeros);
        QFETCH(std::vector<int>, estrellas);
        QFETCH(int, tipo);
        QFETCH(int, metodo);
        QFETCH(int, tratamiento);
        QFETCH(bool, modoNumero);
        QFETCH(QString, numero);
        QFETCH(QString, porcentaje);
        QFETCH(bool, ciclos);
        QFETCH(bool, filtro1);

        if (filtro1) filtros_->Altos[2] = 1;   // keeps the bets with two numbers above 24
        Marcar(numeros, estrellas);
        ElegirCombo("cboTipoReduccion", tipo);
        ElegirCombo("cboMetodo", metodo);
        ElegirCombo("cboTipoReduccionEstrellas", tratamiento);
        // optTipo_0 chooses a number of bets and optTipo_1 a percentage.
        Pulsar(ventana_.get(), modoNumero ? Nombre("optTipo", 0) : Nombre("optTipo", 1));
        Escribir("txtNUApuestas", numero);
        Escribir("txtPorcentaje", porcentaje);
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkActivarCiclos"))->setChecked(ciclos);
        Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", 0))->setChecked(filtro1);
        Calcular();
        // No message may come out of the calculation; if one does, its text is printed with the
        // failure.
        QVERIFY2(buzon_->mensajes.isEmpty(), qPrintable(buzon_->mensajes.value(0).texto));

        // The same calculation straight through the engine.
        OpcionesCalculo o;
        // The marks are handed to the engine as byte values, in the row's order.
        for (int n : numeros) o.numeros.push_back(static_cast<uint8_t>(n));
        for (int e : estrellas) o.estrellas.push_back(static_cast<uint8_t>(e));
        // Index 0 of activos matches chkFiltros_0, the box ticked in the window.
        o.activos[0] = filtro1;
        o.tipoReduccion = tipo;
        o.metodo = metodo;
        o.tratamientoEstrellas = tratamiento;
        o.modoNumero = modoNumero;
        // Both box values are passed whichever mode is chosen, just as the window holds both.
        o.numApuestas = numero.toLongLong();
        o.porcentaje = porcentaje.toLongLong();
        o.ciclosActivos = ciclos;
        EstadoTrabajo directo;
        Aleatorio aleatorio;
        // A fresh EstadoTrabajo but the very filters object the window uses, so filter settings
        // cannot differ between the two runs.
        const InformeCalculo informe = CalcularCombinacion(directo, *filtros_, o, {}, aleatorio);
        QCOMPARE(informe.resultado, ResultadoCalculo::Correcto);
        QVERIFY(informe.reducidas > 0);
        // The reduced count is bounded by the conditioned count only without cycles; the cycles
        // row asks for 500 bets.
        if (!ciclos) QVERIFY(informe.reducidas <= informe.condicionadas);

        // Every total is a count times the star multiplier, and every price is that total times
        // 2.5.
        const double m = informe.multiplicador;
        QCOMPARE(Texto("txtApuestasCondicionadas"), FormatoCuenta(informe.condicionadas));
        QCOMPARE(Texto("txtApuestasReducidas"), FormatoCuenta(informe.reducidas));
        QCOMPARE(Ayuda("txtApuestasReducidas"), FormatoPrecio(informe.reducidas * 2.5));
        QCOMPARE(Etiqueta("lblEstrellasReducidasAUX"), FormatoCuenta(m));
        QCOMPARE(Texto("txtTOTALCondicionadasAUX"), FormatoCuenta(informe.condicionadas * m));
        QCOMPARE(Texto("txtTOTALReducidasAUX"), FormatoCuenta(informe.reducidas * m));
        QCOMPARE(Ayuda("txtTOTALReducidasAUX"), FormatoPrecio(informe.reducidas * m * 2.5));
        // Apart from random star pairs, the bets the window stores must equal the engine's bets
        // cell for cell.
        if (tratamiento != EstrellasAleatorio) {
            QCOMPARE(estado_->ApuestasReducidas, directo.ApuestasReducidas);
        } else {
            // Random pairs are drawn from the clock: the numbers agree, the stars are a marked pair.
            QCOMPARE(estado_->ApuestasReducidas.Filas(), directo.ApuestasReducidas.Filas());
            const std::set<int> marcadas(estrellas.begin(), estrellas.end());
            for (std::size_t r = 0; r < directo.ApuestasReducidas.Filas(); ++r) {
                // Columns 0 to 4 hold the five numbers, and columns 5 and 6 hold the star pair in
                // ascending order.
                for (int p = 0; p < 5; ++p) QCOMPARE(estado_->ApuestasReducidas(r, p), directo.ApuestasReducidas(r, p));
                const int a = estado_->ApuestasReducidas(r, 5), b = estado_->ApuestasReducidas(r, 6);
                QVERIFY(a < b && marcadas.count(a) && marcadas.count(b));
            }
        }
        // One stored row per number bet and star pair; for example, 4 reduced bets with 3 pairs
        // give 12 rows.
        QCOMPARE(estado_->ApuestasReducidas.Filas(), static_cast<std::size_t>(informe.reducidas * m));
        // Only filter 0 can be on here, so its label shows the engine's removed count and every
        // other label keeps its dash.
        QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", 0))->text(),
                 filtro1 ? FormatoCuenta(directo.EliminadasPorFiltro[0]) : QStringLiteral("-"));
        if (filtro1) QVERIFY(directo.EliminadasPorFiltro[0] > 0);
        for (int k = 1; k < 12; ++k) QCOMPARE(Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", k))->text(), QStringLiteral("-"));
        QVERIFY(!estado_->BaseGuardada);
        // Once a calculation has finished, no process window is left.
        QVERIFY(ventana_->VentanaProceso() == nullptr);
        QVERIFY(Numero(1)->isEnabled());   // unlocked again
    }
};

QTEST_MAIN(PruebaPrincipal)
#include "test_frmPrincipal.moc"
