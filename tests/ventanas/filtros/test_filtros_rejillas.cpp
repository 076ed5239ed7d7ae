// The number-grid dialogs (filters 4, 9 and 10): numbers usable only when
// marked in the main window and dropped from the rows a page draws, clicks
// stored at once, paging limits, the checks on closing with their messages,
// and the compaction of related subgroups.

#include <QAbstractButton>
#include <QStandardPaths>
#include <QTest>

#include "AyudasFiltros.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/filtros/frmFiltroGRUPOS.h"
#include "ventanas/filtros/frmFiltroGRURELACIONADOS.h"
#include "ventanas/filtros/frmFiltroPOSICIONES.h"
#include "ventanas/comun/Controles.h"
#include "nucleo/Mensaje.h"

// Qt Test case that runs the filter 4, 9 and 10 dialogs against a fresh configuration, a
// CasillaFiltro context and a Buzon message collector, all rebuilt before each test function. Each
// test builds a dialog over config_, shows it, then presses named controls or clicks grid cells
// through Celda and Clic. It then checks the config_ arrays, the casilla_.marcada flag, window
// titles, label texts and the messages gathered in buzon_. The tests reach cells and labels by
// object name only, so a renamed control in a dialog breaks them here.
class PruebaFiltrosRejillas : public QObject {
    Q_OBJECT

private:
    // Replaced by RegistroNuevo in init, so arrays written by one test never reach the next.
    std::unique_ptr<ConfiguracionFiltros> config_;
    // Reset to {} in init; its marcada flag tells whether a dialog treated an action as an edit,
    // and Contexto is given the numbers the dialog treats as marked.
    CasillaFiltro casilla_;
    // Collects the messages a dialog shows; tests read it through Textos and mensajes, and cleanup
    // destroys it.
    std::unique_ptr<Buzon> buzon_;

    // Cell of number n in grid `rejilla` (0: lblNumero, 1: lblNumero_G2, ...).
    static CeldaMarca* Celda(QWidget* d, int rejilla, int n)
    {
        // Object names are zero-based while numbers start at 1: grid 0 number 7 is "lblNumero_6",
        // and grid 2 number 33 is "lblNumero_G3_32".
        const QString prefijo = rejilla == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumero_G%1").arg(rejilla + 1);
        return Control<CeldaMarca>(d, prefijo + u'_' + QString::number(n - 1));
    }
    // The filter 4 test relies on a click on a disabled cell reaching no handler and so changing
    // nothing.
    static void Clic(QWidget* d, int rejilla, int n) { QTest::mouseClick(Celda(d, rejilla, n), Qt::LeftButton); }
    static QString Texto(QWidget* d, const QString& nombre) { return Control<QLabel>(d, nombre)->text(); }
    // The name arrives as a C string and is widened with fromLatin1 before the lookup.
    static bool Habilitado(QWidget* d, const char* nombre) { return Control<QWidget>(d, QString::fromLatin1(nombre))->isEnabled(); }

private slots:
    // Test mode points QStandardPaths at test locations, so anything the dialogs save stays out of
    // the user's folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // Runs before every test function and before every data row of the _data tests.
        config_ = RegistroNuevo();
        casilla_ = {};
        buzon_ = std::make_unique<Buzon>();
    }
    void cleanup() { buzon_.reset(); }

    // --- Filter 4 --------------------------------------------------------------

    void grupos_numeroNoMarcadoSeQuitaAlDibujar()
    {
        // On page 1 grid 1 shows group 2; the context below marks only 8, 9 and 10, so number 7
        // must be dropped when drawn.
        for (int n : {7, 8, 9}) config_->GruposNumeros[2][n] = 1;
        config_->GruposNumeros[5][7] = 1;   // page 2: untouched until drawn
        config_->GruposAciertos[2][1] = 1;
        frmFiltroGRUPOS d(*config_, 1, casilla_.Contexto({8, 9, 10}));
        Mostrar(&d);
        QVERIFY(!Celda(&d, 1, 7)->isEnabled());
        QVERIFY(!Celda(&d, 1, 7)->Marcado());
        QVERIFY(Celda(&d, 1, 8)->Marcado());
        QCOMPARE(config_->GruposNumeros[2][7], 0);
        QCOMPARE(config_->GruposNumeros[2][8], 1);
        QCOMPARE(config_->GruposNumeros[5][7], 1);
        // Page 2 shows groups 4 to 6, so drawing it clears group 5's unmarked 7.
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(config_->GruposNumeros[5][7], 0);
        QVERIFY(!casilla_.marcada);   // drawing is not an edit
        // A disabled number cannot be clicked.
        Clic(&d, 0, 7);
        // On page 2 grid 0 is group 4, and 7 is disabled there too.
        QCOMPARE(config_->GruposNumeros[4][7], 0);
    }

    void grupos_paginas()
    {
        // Language 2 gives the English "GROUP n" titles.
        frmFiltroGRUPOS d(*config_, 2, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        QVERIFY(!Habilitado(&d, "cmdMENOSBloque"));
        QVERIFY(Habilitado(&d, "cmdMASBloque"));
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 0)), QStringLiteral("GROUP 1"));
        // 49 presses move from page 1 to page 50; with three groups a page, grid 0 shows group
        // (50-1)*3+1 = 148.
        for (int p = 1; p < 50; ++p) Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(config_->BloqueGrupos, int16_t{50});
        QVERIFY(!Habilitado(&d, "cmdMASBloque"));
        QVERIFY(Habilitado(&d, "cmdMENOSBloque"));
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 0)), QStringLiteral("GROUP 148"));
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 2)), QStringLiteral("GROUP 150"));
        // Edits land in the groups of the page shown.
        Clic(&d, 2, 33);
        // Grid 2 on page 50 is group 150.
        QCOMPARE(config_->GruposNumeros[150][33], 1);
        Pulsar(&d, QStringLiteral("cmdMENOSBloque"));
        // Page 49, grid 1: (49-1)*3+2 = 146.
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 1)), QStringLiteral("GROUP 146"));
    }

    void grupos_clicMarcaYLimpiarNo()
    {
        frmFiltroGRUPOS d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        QCOMPARE(d.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (0/150)"));
        Clic(&d, 1, 12);
        Clic(&d, 1, 30);
        QVERIFY(casilla_.marcada);
        QCOMPARE(config_->GruposNumeros[2][12], 1);
        QCOMPARE(config_->GruposNumeros[2][30], 1);
        Clic(&d, 1, 12);   // toggles back
        QCOMPARE(config_->GruposNumeros[2][12], 0);

        // FlagsAciertos is indexed by hit count from 0, so choosing {1, 2} sets positions 1 and 2,
        // and the text box lists them as "1,2".
        QVERIFY(ElegirAciertos(&d, Nombre("cmdModificar", 1), {1, 2}));
        QCOMPARE(config_->GruposAciertos[2], (FlagsAciertos{0, 1, 1, 0, 0, 0}));
        QCOMPARE(Control<QLineEdit>(&d, Nombre("txtAciertos", 1))->text(), QStringLiteral("1,2"));
        QCOMPARE(d.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (0/150)"));   // not refreshed by other edits

        // Cleared so that the next check shows that clearing a group does not mark the casilla.
        casilla_.marcada = false;
        Pulsar(&d, Nombre("imgININumeros", 1));
        QVERIFY(!casilla_.marcada);
        QCOMPARE(config_->GruposNumeros[2], FlagsNumeros{});
        QVERIFY(!Celda(&d, 1, 30)->Marcado());
        QCOMPARE(d.windowTitle(), QStringLiteral("GRUPOS DE NUMEROS (1/150)"));   // refreshed by clearing
    }

    // Each row gives a group, whether it gets a number, whether it gets a hit count, and the
    // message number expected on closing (0 means the dialog closes with no message).
    void grupos_cierre_data()
    {
        QTest::addColumn<int>("grupo");
        QTest::addColumn<bool>("numeros");
        QTest::addColumn<bool>("aciertos");
        QTest::addColumn<int>("mensaje");
        QTest::newRow("150 numbers, no count") << 150 << true << false << 25;
        QTest::newRow("9 count, no number") << 9 << false << true << 26;
        QTest::newRow("both") << 150 << true << true << 0;
        QTest::newRow("neither") << 1 << false << false << 0;
    }
    void grupos_cierre()
    {
        QFETCH(int, grupo);
        QFETCH(bool, numeros);
        QFETCH(bool, aciertos);
        QFETCH(int, mensaje);
        // Used as an array index, so converted once to size_t.
        const auto g = static_cast<std::size_t>(grupo);
        if (numeros) config_->GruposNumeros[g][4] = 1;
        if (aciertos) config_->GruposAciertos[g][3] = 1;
        // The configuration is kept across both languages, so the same faulty group is checked in
        // each; only the messages are cleared.
        for (int idioma : {1, 2}) {
            buzon_->mensajes.clear();
            frmFiltroGRUPOS d(*config_, idioma, casilla_.Contexto(TodosLosNumeros()));
            // The dialog opens on page 1 even when the faulty group is 150, so the check on
            // closing covers groups that are not shown.
            Mostrar(&d);
            Pulsar(&d, QStringLiteral("cmdVolver"));
            if (mensaje == 0) {
                QVERIFY(!d.isVisible());
                QVERIFY(buzon_->mensajes.isEmpty());
                continue;
            }
            QVERIFY(d.isVisible());
            // The message is assembled as text 24, the group number, then the text chosen by the
            // row.
            QCOMPARE(Textos(*buzon_), QStringList{Mensaje(24, idioma) + QString::number(grupo) + Mensaje(mensaje, idioma)});
            QCOMPARE(config_->BloqueGrupos, int16_t{1});   // the message does not move the page
            d.close();   // the frame runs the same check
            QVERIFY(d.isVisible());
            // One message from Volver and one from close: both run the check.
            QCOMPARE(buzon_->mensajes.size(), 2);
        }
        // After the loop buzon_ holds the English run, so for group 150 texts 24 and 25 join as
        // "ERROR IN GROUP" + "150" + " : Select at least one hit count".
        if (mensaje == 25) QCOMPARE(Textos(*buzon_).value(0), QStringLiteral("ERROR IN GROUP150 : Select at least one hit count"));
    }

    // --- Filter 9 --------------------------------------------------------------

    void relacionados_compactaAlCerrar()
    {
        // Filter 9 has four subgroups per block (block 2 is subgroups 5 to 8), so rows 2 and 4
        // belong to block 1 and row 8 to block 2.
        for (int n : {3, 4}) config_->SubgruposNumeros[2][n] = 1;     // block 1, subgroup 2
        for (int n : {40, 41}) config_->SubgruposNumeros[4][n] = 1;   // block 1, subgroup 4
        config_->CondicionesAciertos[1][1] = 1;
        for (int n : {5}) config_->SubgruposNumeros[8][n] = 1;        // block 2, subgroup 4
        config_->CondicionesAciertos[6][2] = 1;
        frmFiltroGRURELACIONADOS d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        // Closing packs each block's filled subgroups to its first rows: rows 2 and 4 become rows
        // 1 and 2, and row 8 becomes row 5, the first row of block 2.
        Pulsar(&d, QStringLiteral("cmdVolver"));
        QVERIFY(buzon_->mensajes.isEmpty());
        QVERIFY(!d.isVisible());
        FlagsNumeros uno{}, dos{}, tres{};
        uno[3] = uno[4] = 1;
        dos[40] = dos[41] = 1;
        tres[5] = 1;
        QCOMPARE(config_->SubgruposNumeros[1], uno);
        QCOMPARE(config_->SubgruposNumeros[2], dos);
        QCOMPARE(config_->SubgruposNumeros[3], FlagsNumeros{});
        QCOMPARE(config_->SubgruposNumeros[4], FlagsNumeros{});
        QCOMPARE(config_->SubgruposNumeros[5], tres);
        QCOMPARE(config_->SubgruposNumeros[8], FlagsNumeros{});
        // The conditions stay where they were.
        QCOMPARE(config_->CondicionesAciertos[1][1], 1);
        QCOMPARE(config_->CondicionesAciertos[6][2], 1);
    }

    // Each row fills the first N subgroups and the first M conditions of block 37; as the rows
    // show, more conditions than filled subgroups gives 43, subgroups with no condition gives 44,
    // and four of each closes.
    void relacionados_cierre_data()
    {
        QTest::addColumn<int>("subgrupos");
        QTest::addColumn<int>("condiciones");
        QTest::addColumn<int>("mensaje");
        QTest::newRow("2 conditions, 1 subgroup") << 1 << 2 << 43;
        QTest::newRow("conditions only") << 0 << 1 << 43;
        QTest::newRow("subgroups, no condition") << 3 << 0 << 44;
        QTest::newRow("4 and 4") << 4 << 4 << 0;
    }
    void relacionados_cierre()
    {
        QFETCH(int, subgrupos);
        QFETCH(int, condiciones);
        QFETCH(int, mensaje);
        // Block 37 (rows 145..148); the dialog opens on block 1.
        for (int s = 1; s <= subgrupos; ++s) config_->SubgruposNumeros[static_cast<std::size_t>(144 + s)][s] = 1;
        // Condition row 144+c gets hit count 0, so block 37 has c conditions.
        for (int c = 1; c <= condiciones; ++c) config_->CondicionesAciertos[static_cast<std::size_t>(144 + c)][0] = 1;
        frmFiltroGRURELACIONADOS d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        Pulsar(&d, QStringLiteral("cmdVolver"));
        if (mensaje == 0) {
            QVERIFY(!d.isVisible());
            return;
        }
        QVERIFY(d.isVisible());
        // Here the block number (37) is reported, with " : " between it and the message, while the
        // dialog opens on block 1.
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(24, 1) + QStringLiteral("37 : ") + Mensaje(mensaje, 1)});
    }

    // Block 1 holds a valid pair, so the check on closing passes; the test shows that close()
    // still leaves the dialog open while Escape and Volver hide it.
    void relacionados_seSaleConVolverOEscape()
    {
        for (int n : {1, 2}) config_->SubgruposNumeros[1][n] = 1;
        config_->CondicionesAciertos[1][2] = 1;
        frmFiltroGRURELACIONADOS d(*config_, 2, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        d.close();
        QVERIFY(d.isVisible());
        QVERIFY(buzon_->mensajes.isEmpty());
        // 60 blocks in all; the title is read before any edit.
        QCOMPARE(d.windowTitle(), QStringLiteral("RELATED GROUPS (1/60)"));
        QTest::keyClick(&d, Qt::Key_Escape);   // as Volver
        QVERIFY(!d.isVisible());
        // Shown again to check that Volver hides it as well.
        d.show();
        Pulsar(&d, QStringLiteral("cmdVolver"));
        QVERIFY(!d.isVisible());
    }

    void relacionados_bloques()
    {
        frmFiltroGRURELACIONADOS d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        QCOMPARE(Texto(&d, "lblNumeroGrupo"), QStringLiteral("GRUPO 1"));
        QCOMPARE(Texto(&d, "lblTitAciertos"), QStringLiteral("ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS"));
        QVERIFY(!Habilitado(&d, "cmdMENOSBloque"));
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(Texto(&d, "lblNumeroGrupo"), QStringLiteral("GRUPO 2"));
        // Block 2 starts at subgroup 4*(2-1)+1 = 5.
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 0)), QStringLiteral("SUBGRUPO 5"));
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 3)), QStringLiteral("SUBGRUPO 8"));
        // Grid 2 on block 2 is subgroup 7.
        Clic(&d, 2, 20);
        QCOMPARE(config_->SubgruposNumeros[7][20], 1);
        QVERIFY(casilla_.marcada);
        // Grid 3 is subgroup 8; hit count 4 sets position 4.
        QVERIFY(ElegirAciertos(&d, Nombre("cmdModificar", 3), {4}));
        QCOMPARE(config_->CondicionesAciertos[8], (FlagsAciertos{0, 0, 0, 0, 1, 0}));
        QCOMPARE(d.windowTitle(), QStringLiteral("GRUPOS RELACIONADOS (0/60)"));
        Pulsar(&d, Nombre("imgININumeros", 2));
        QCOMPARE(config_->SubgruposNumeros[7], FlagsNumeros{});
        // 58 presses move from block 2 to block 60, whose last grid is subgroup 4*60 = 240.
        for (int b = 2; b < 60; ++b) Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(Texto(&d, "lblNumeroGrupo"), QStringLiteral("GRUPO 60"));
        QCOMPARE(Texto(&d, Nombre("lblTitGrupo", 3)), QStringLiteral("SUBGRUPO 240"));
        QVERIFY(!Habilitado(&d, "cmdMASBloque"));
    }

    void fabricaAbreGruposEnLaPrimeraPagina()
    {
        // Pages left over from earlier use; the factory must move them back to 1.
        config_->BloqueGrupos = 17;
        config_->BloqueGruposRelacionados = 33;
        auto d4 = CrearDialogoFiltro(4, nullptr, *config_, 1, casilla_.Contexto());
        QCOMPARE(config_->BloqueGrupos, int16_t{1});
        auto d9 = CrearDialogoFiltro(9, nullptr, *config_, 1, casilla_.Contexto());
        QCOMPARE(config_->BloqueGruposRelacionados, int16_t{1});
        QCOMPARE(d9->Filtro(), 9);
        // Filter numbers 0 and 13 give no dialog.
        QVERIFY(!CrearDialogoFiltro(0, nullptr, *config_, 1, casilla_.Contexto()));
        QVERIFY(!CrearDialogoFiltro(13, nullptr, *config_, 1, casilla_.Contexto()));
    }

    // --- Filter 10 -------------------------------------------------------------

    void posiciones_clicsAlMomento()
    {
        // Rows are ball positions: grid 2 is ball 3, and the context marks 1, 2, 3, 10 and 20, so
        // 44 is out.
        config_->PosicionesNumeros[3][44] = 1;   // 44 is not marked: dropped on loading
        config_->PosicionesNumeros[3][2] = 1;
        frmFiltroPOSICIONES d(*config_, 2, casilla_.Contexto({1, 2, 3, 10, 20}));
        Mostrar(&d);
        QCOMPARE(Texto(&d, Nombre("lblTitBola", 4)), QStringLiteral("BALL 5"));
        QCOMPARE(config_->PosicionesNumeros[3][44], 0);
        QVERIFY(Celda(&d, 2, 2)->Marcado());
        // Grid 0 is ball 1, so these clicks land in row 1.
        Clic(&d, 0, 1);
        Clic(&d, 0, 20);
        QCOMPARE(config_->PosicionesNumeros[1][1], 1);
        QCOMPARE(config_->PosicionesNumeros[1][20], 1);
        QVERIFY(casilla_.marcada);
        casilla_.marcada = false;
        Pulsar(&d, Nombre("imgININumeros", 2));
        QCOMPARE(config_->PosicionesNumeros[3], FlagsNumeros{});
        QVERIFY(!casilla_.marcada);
        d.close();   // no checks: the frame closes it
        QVERIFY(!d.isVisible());
        // The click stored earlier survives the close.
        QCOMPARE(config_->PosicionesNumeros[1][20], 1);
    }
};

// Builds the main that runs each private slot in order, with init and cleanup around each;
// Q_OBJECT in a .cpp needs the .moc include below.
QTEST_MAIN(PruebaFiltrosRejillas)
#include "test_filtros_rejillas.moc"
