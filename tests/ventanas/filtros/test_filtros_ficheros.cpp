// The dialogs of filters 11 and 12 with their files: the text load of
// reference bets and its limit, per-bet hit ranges, the checks on leaving,
// the columns file round trip; the valuation groups' store checks and the
// percentage file. File dialogs and message boxes are answered by the test.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "AyudasFiltros.h"
#include "ventanas/filtros/frmFiltroGRUPOSApuestas.h"
#include "ventanas/filtros/frmFiltroVALORACIONES.h"
#include "nucleo/Mensaje.h"

// Each private slot is one test. init builds a fresh record, tick, message recorder, file-dialog
// answers and temporary folder before every test, so no test sees another's messages, queued paths
// or ticks. The dialogs write into config_, and the tests read the results straight from it.
class PruebaFiltrosFicheros : public QObject {
    Q_OBJECT

private:
    // Replaced in init by RegistroNuevo and passed by reference to every dialog, so stored values
    // are checked on this record rather than through the dialog.
    std::unique_ptr<ConfiguracionFiltros> config_;
    // Stands for the filter's tick. Tests clear or set marcada by hand, then check whether an
    // action in the dialog ticked or unticked it.
    CasillaFiltro casilla_;
    // Records every message the dialogs show, with its text, icon and whether it was a yes/no
    // question. respuesta is the answer given to such questions.
    std::unique_ptr<Buzon> buzon_;
    // respuestas queues the paths handed, in order, to the file dialogs. peticiones keeps each
    // request, with its title, filters, owner, suggested name and save flag. When the queue is
    // empty, the dialog is treated as cancelled.
    std::unique_ptr<RespuestasFichero> ficheros_;
    // Holds every file a test writes. Its reset in cleanup deletes them.
    std::unique_ptr<QTemporaryDir> carpeta_;

    // Writes contenido under the temporary folder and returns the full path. qFatal stops the
    // whole run on a failed open or a short write, so no check ever runs against a partial file.
    QString Escribir(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = carpeta_->filePath(nombre);
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size()) qFatal("cannot write %s", qPrintable(ruta));
        return ruta;
    }
    // Builds cuantas CRLF-ended lines of twelve digits. The first pair is 10 + k % 40 and the rest
    // is fixed. For example, k = 3 gives 13 and k = 11999 gives 11999 % 40 = 39, so 49; the list
    // items the tests expect show those pairs.
    static QByteArray Apuestas(int cuantas)
    {
        QByteArray t;
        for (int k = 0; k < cuantas; ++k)
            t += QByteArray::number(10 + k % 40).rightJustified(2, '0') + "0203040549\r\n";
        return t;
    }
    // Loads a text file of bets into the group shown.
    void CargarTexto(QWidget* d, const QString& ruta)
    {
        // The path must be queued before the click, because the load asks for its file during the
        // click.
        ficheros_->respuestas.push_back(ruta);
        Pulsar(d, QStringLiteral("cmdCargarColumnas"));
    }
    static QLineEdit* Caja(QWidget* d, const char* nombre) { return Control<QLineEdit>(d, QString::fromLatin1(nombre)); }
    static QComboBox* Combo(QWidget* d, const QString& nombre) { return Control<QComboBox>(d, nombre); }
    static QListWidget* Lista(QWidget* d) { return Control<QListWidget>(d, QStringLiteral("lstColumnas")); }

private slots:
    // Test mode sends the standard locations to test folders, so nothing the dialogs write under
    // them lands in the user's own folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        config_ = RegistroNuevo();
        casilla_ = {};
        buzon_ = std::make_unique<Buzon>();
        ficheros_ = std::make_unique<RespuestasFichero>();
        carpeta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(carpeta_->isValid());
    }
    // config_ is not reset here; the next init replaces it. The folder's reset removes every file
    // the test wrote.
    void cleanup()
    {
        ficheros_.reset();
        buzon_.reset();
        carpeta_.reset();
    }

    // --- Filter 11 ---------------------------------------------------------------

    void gruposApuestas_cargaLimitadaA12000()
    {
        // One line more than the limit, so the load must stop at 12000.
        const QString ruta = Escribir(QStringLiteral("muchas.txt"), Apuestas(12001));
        // Built with 1, the dialog's texts are Spanish; built with 2 they are English, as the
        // expected strings in later tests show. The group shown first is group 1, hence index [1].
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        CargarTexto(&d, ruta);
        // The first request is the load's file dialog, and its title names the expected line
        // format.
        QCOMPARE(ficheros_->peticiones.at(0).registro.titulo, QStringLiteral("Cargar Apuestas - Formato: 0102030405"));
        QCOMPARE(Textos(*buzon_), QStringList{QStringLiteral("Se han cargado 12000 Apuestas (máximo 12000)")});
        // Hitting the limit is a warning, not a failure: the 12000 bets stay loaded.
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        QCOMPARE(Lista(&d)->count(), 12000);
        // The last item is bet 12000, whose first pair is 49 by the arithmetic in Apuestas. It
        // carries the default range 0-5.
        QCOMPARE(Lista(&d)->item(11999)->text(), QStringLiteral("12000. 4902030405      0-5"));
        // The upper bet combo moves to the number of bets loaded.
        QCOMPARE(Combo(&d, "cboI2")->currentText(), QStringLiteral("12000"));
        QCOMPARE(config_->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 12000);
        // Loading bets ticks filter 11.
        QVERIFY(casilla_.marcada);
    }

    void gruposApuestas_cargaDe30YMaximoAlSalir()
    {
        const QString ruta = Escribir(QStringLiteral("treinta.txt"), Apuestas(30));
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        CargarTexto(&d, ruta);
        // The box shows the bare file name, while its tooltip keeps the full path.
        QCOMPARE(Caja(&d, "txtFichero")->text(), QStringLiteral("treinta.txt"));
        QCOMPARE(Caja(&d, "txtFichero")->toolTip(), ruta);
        QCOMPARE(Caja(&d, "txtAciertosMINIMO")->text(), QStringLiteral("0"));
        // After a load, the group's bounds become 0 and the number of bets loaded.
        QCOMPARE(Caja(&d, "txtAciertosMAXIMO")->text(), QStringLiteral("30"));
        // Item numbers are right-aligned, so bet 1 is padded with spaces.
        QCOMPARE(Lista(&d)->item(0)->text(), QStringLiteral("    1. 1002030405      0-5"));
        QVERIFY(config_->nombreFicheroGRUPOSdeAPUESTAS[1].empty());   // stored on leaving

        // Cleared so the following checks see only the messages given on leaving.
        buzon_->mensajes.clear();
        // 31 is one more than the 30 bets loaded.
        Caja(&d, "txtAciertosMAXIMO")->setText("31");
        Pulsar(&d, QStringLiteral("cmdVolver"));
        // A failed check on leaving keeps the dialog open.
        QVERIFY(d.isVisible());
        QCOMPARE(Textos(*buzon_), QStringList{QStringLiteral(
            "ERROR en GRUPO 1: El número de aciertos máximo es mayor que el número Total de Apuestas cargadas (Hay 30 cargadas)")});
        // A minimum of 5 over a maximum of 4 gives the second check's error.
        Caja(&d, "txtAciertosMINIMO")->setText("5");
        Caja(&d, "txtAciertosMAXIMO")->setText("4");
        Pulsar(&d, QStringLiteral("cmdVolver"));
        // value(1) is read because the earlier error is still in the recorder.
        QCOMPARE(Textos(*buzon_).value(1), QStringLiteral("ERROR en GRUPO 1: El número de aciertos mínimo ha de ser menor que el máximo"));
        // Blank boxes count as 0.
        Caja(&d, "txtAciertosMAXIMO")->setText("");
        Caja(&d, "txtAciertosMINIMO")->setText("");
        Pulsar(&d, QStringLiteral("cmdVolver"));
        // With both boxes read as 0 the checks pass and the dialog closes.
        QVERIFY(!d.isVisible());
        // The file name reaches the record only now, on leaving.
        QCOMPARE(config_->nombreFicheroGRUPOSdeAPUESTAS[1], "treinta.txt");
        QCOMPARE(config_->aciertosMaximoGRUPOSdeAPUESTAS[1], 0);
        QVERIFY(casilla_.marcada);
    }

    void gruposApuestas_cargaFallida()
    {
        // The second line holds too few digits, so the whole load fails.
        const QString ruta = Escribir(QStringLiteral("mala.txt"), "0102030405\r\n01020\r\n");
        // A name stored beforehand lets the test see that a failed load clears it.
        config_->nombreFicheroGRUPOSdeAPUESTAS[1] = "anterior.txt";
        // Built with 2, so message 83 is expected in English.
        frmFiltroGRUPOSApuestas d(*config_, 2, casilla_.Contexto());
        Mostrar(&d);
        CargarTexto(&d, ruta);
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(83, 2)});
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        // A failed load leaves the group empty: no name, no list items, no count, and the earlier
        // name is gone too.
        QCOMPARE(Caja(&d, "txtFichero")->text(), QString());
        QCOMPARE(Lista(&d)->count(), 0);
        QVERIFY(Lista(&d)->isVisible());
        QCOMPARE(config_->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 0);
        QVERIFY(config_->nombreFicheroGRUPOSdeAPUESTAS[1].empty());
        // A cancelled file dialog changes nothing.
        Pulsar(&d, QStringLiteral("cmdCargarColumnas"));
        // The path was used up by the failed load, so this click finds no answer and adds no
        // message.
        QCOMPARE(buzon_->mensajes.size(), 1);
    }

    void gruposApuestas_modificarAciertos()
    {
        const QString ruta = Escribir(QStringLiteral("veinte.txt"), Apuestas(20));
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // Modifying with nothing loaded gives message 82 instead.
        Pulsar(&d, QStringLiteral("cmdModificar"));   // nothing loaded
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(82, 1)});
        CargarTexto(&d, ruta);
        buzon_->mensajes.clear();
        // Cleared so the test can see that the modification ticks again.
        casilla_.marcada = false;

        // cboI1 and cboI2 count bets from 1: index 4 is bet 5 and index 9 is bet 10. The hit
        // combos count from 0: index 2 is 2 and index 3 is 3. So bets 5 to 10 get the range 2-3.
        Combo(&d, "cboI1")->setCurrentIndex(4);
        Combo(&d, "cboI2")->setCurrentIndex(9);
        Combo(&d, "cboAciertosMIN")->setCurrentIndex(2);
        Combo(&d, "cboAciertosMAX")->setCurrentIndex(3);
        Pulsar(&d, QStringLiteral("cmdModificar"));
        QVERIFY(buzon_->mensajes.isEmpty());
        for (int k = 1; k <= 20; ++k) {
            const bool dentro = k >= 5 && k <= 10;
            QCOMPARE(Lista(&d)->item(k - 1)->text().endsWith(dentro ? QStringLiteral("      2-3") : QStringLiteral("      0-5")), true);
            // The per-bet arrays are indexed [group][bet], with bets counted from 1.
            QCOMPARE(config_->AciertosMinimoApuesta[1][k], uint8_t(dentro ? 2 : 0));
            QCOMPARE(config_->AciertosMaximoApuesta[1][k], uint8_t(dentro ? 3 : 5));
        }
        QVERIFY(casilla_.marcada);

        // A maximum of 1 below the minimum of 2 gives the first error.
        Combo(&d, "cboAciertosMAX")->setCurrentIndex(1);
        Pulsar(&d, QStringLiteral("cmdModificar"));
        Combo(&d, "cboAciertosMAX")->setCurrentIndex(5);
        // Index 2 is bet 3, below the lower bet 5, which gives the second error.
        Combo(&d, "cboI2")->setCurrentIndex(2);
        Pulsar(&d, QStringLiteral("cmdModificar"));
        QCOMPARE(Textos(*buzon_),
                 (QStringList{QStringLiteral("ERROR: El número de aciertos mínimo de la Apuesta ha de ser menor que el máximo"),
                              QStringLiteral("ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo")}));
        // Neither refused press changed anything: bet 5 still has the maximum 3 from before.
        QCOMPARE(config_->AciertosMaximoApuesta[1][5], uint8_t{3});
    }

    void gruposApuestas_columnasIdaYVueltaEnOtroGrupo()
    {
        const QString texto = Escribir(QStringLiteral("doce.txt"), Apuestas(12));
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // The load and the save below work on group 2.
        Pulsar(&d, QStringLiteral("cmdMASBloque"));   // group 2
        CargarTexto(&d, texto);
        // Bets 3 and 4 (indexes 2 and 3) get a minimum of 1 hit.
        Combo(&d, "cboI1")->setCurrentIndex(2);
        Combo(&d, "cboI2")->setCurrentIndex(3);
        Combo(&d, "cboAciertosMIN")->setCurrentIndex(1);
        Pulsar(&d, QStringLiteral("cmdModificar"));
        Caja(&d, "txtAciertosMINIMO")->setText("2");
        Caja(&d, "txtAciertosMAXIMO")->setText("7");

        // The chosen name ends in .dat, but the file is written as grupo.xml, as checked below.
        ficheros_->respuestas.push_back(carpeta_->filePath(QStringLiteral("grupo.dat")));
        Pulsar(&d, QStringLiteral("cmdGuardarColumnasXML"));
        const PeticionDialogo& guardar = ficheros_->peticiones.back();
        QVERIFY(guardar.guardar);
        // The save dialog is owned by the filter dialog.
        QCOMPARE(guardar.registro.propietario, static_cast<QWidget*>(&d));
        QCOMPARE(guardar.filtrosQt.value(0), QStringLiteral("Ficheros de Grupos (*.xml *.XML)"));
        QCOMPARE(guardar.registro.titulo, QStringLiteral("Guardar Grupo 2 en formato XML"));
        // The suggested name follows the group number.
        QCOMPARE(guardar.registro.nombreFichero, QStringLiteral("Grupo2.xml"));
        const QString xml = carpeta_->filePath(QStringLiteral("grupo.xml"));
        QVERIFY(QFile::exists(xml));

        // Opened into group 4, where nothing is loaded: no question.
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblNumeroGrupo"))->text(), QStringLiteral("GRUPO 4"));
        // The message count before the open, to show that the open adds none.
        const int mensajes = static_cast<int>(buzon_->mensajes.size());
        ficheros_->respuestas.push_back(xml);
        Pulsar(&d, QStringLiteral("cmdAbrirColumnasXML"));
        QCOMPARE(static_cast<int>(buzon_->mensajes.size()), mensajes);
        QCOMPARE(Lista(&d)->count(), 12);
        // The text file name and the bounds come back from the saved file along with the bets.
        QCOMPARE(Caja(&d, "txtFichero")->text(), QStringLiteral("doce.txt"));
        QCOMPARE(Caja(&d, "txtAciertosMINIMO")->text(), QStringLiteral("2"));
        QCOMPARE(Caja(&d, "txtAciertosMAXIMO")->text(), QStringLiteral("7"));
        // Item 3 is bet 4: 10 + 3 gives 13, and it carries the range 1-5 set in group 2.
        QCOMPARE(Lista(&d)->item(3)->text(), QStringLiteral("    4. 1302030405      1-5"));
        for (int k = 1; k <= 12; ++k) {
            // Group 4 now holds the same bets and minimums as group 2.
            QCOMPARE(config_->ApuestasGrupo[4][k], config_->ApuestasGrupo[2][k]);
            QCOMPARE(config_->AciertosMinimoApuesta[4][k], config_->AciertosMinimoApuesta[2][k]);
        }

        // With bets loaded the open asks first; No leaves the group as it is.
        buzon_->respuesta = false;
        ficheros_->respuestas.push_back(xml);
        Pulsar(&d, QStringLiteral("cmdAbrirColumnasXML"));
        // The last message shown was a yes/no question.
        QVERIFY(buzon_->mensajes.back().siNo);
        QCOMPARE(ficheros_->respuestas.size(), std::size_t{1});   // the file dialog was not shown
        ficheros_->respuestas.clear();
    }

    void gruposApuestas_columnasRotas()
    {
        const QString texto = Escribir(QStringLiteral("tres.txt"), Apuestas(3));
        // The file stops after the opening tags.
        const QString roto = Escribir(QStringLiteral("roto.xml"), "<XML><BASE><Filtros>");
        // The file is well formed, but the bet count is a word, not a number.
        const QString malo = Escribir(QStringLiteral("malo.xml"),
            "<XML><BASE><Filtros><Filtro nombre=\"GRUPOSDEAPUESTAS\"><grupo numero=\"1\">"
            "<nombreFicheroGRUPOSdeAPUESTAS valor=\"x.txt\"/><numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"muchas\"/>"
            "</grupo></Filtro></Filtros></BASE></XML>");
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        for (const QString& xml : {roto, malo}) {
            // Loaded again on each pass so the group has bets and the open asks first.
            CargarTexto(&d, texto);
            buzon_->mensajes.clear();
            // Answering Yes lets the open go on to read the broken file.
            buzon_->respuesta = true;
            ficheros_->respuestas.push_back(xml);
            Pulsar(&d, QStringLiteral("cmdAbrirColumnasXML"));
            QCOMPARE(buzon_->mensajes.size(), 2);   // the question, then the error
            // The error is message 30 followed by a detail in brackets.
            QVERIFY(buzon_->mensajes[1].texto.startsWith(Mensaje(30, 1) + QStringLiteral(" (")));
            // A failed open leaves the group empty, just as a failed load does.
            QCOMPARE(Lista(&d)->count(), 0);
            QCOMPARE(config_->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 0);
            QVERIFY(config_->nombreFicheroGRUPOSdeAPUESTAS[1].empty());
        }
    }

    void gruposApuestas_guardarFalla()
    {
        const QString texto = Escribir(QStringLiteral("tres.txt"), Apuestas(3));
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // Saving with nothing loaded gives message 82.
        Pulsar(&d, QStringLiteral("cmdGuardarColumnasXML"));
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(82, 1)});
        CargarTexto(&d, texto);
        buzon_->mensajes.clear();
        // The subfolder does not exist, so the write cannot succeed.
        ficheros_->respuestas.push_back(carpeta_->filePath(QStringLiteral("no/existe/grupo.xml")));
        Pulsar(&d, QStringLiteral("cmdGuardarColumnasXML"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The write error is message 28 with a detail in brackets.
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(28, 1) + QStringLiteral(" (")));
    }

    void gruposApuestas_nombreSinApuestasDesmarcaAlSalir()
    {
        // As after opening a base: a file name, bounds, no loaded bets.
        config_->nombreFicheroGRUPOSdeAPUESTAS[3] = "base.txt";
        frmFiltroGRUPOSApuestas d(*config_, 2, casilla_.Contexto());
        // Ticked beforehand so the test can see that leaving unticks it.
        casilla_.marcada = true;
        Mostrar(&d);
        // The title counts one group of five, matching the one group given a name.
        QCOMPARE(d.windowTitle(), QStringLiteral("GROUPS OF BETS (1/5)"));
        // Two presses move the dialog from group 1 to group 3.
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(Caja(&d, "txtFichero")->text(), QStringLiteral("base.txt"));
        QCOMPARE(Lista(&d)->count(), 0);
        // Leaving is not refused here; the dialog warns, closes and unticks the filter.
        Pulsar(&d, QStringLiteral("cmdVolver"));
        QVERIFY(!d.isVisible());
        QCOMPARE(Textos(*buzon_), QStringList{QStringLiteral(
            "WARNING GROUP 3: The bets are not loaded, load the file by hand.\r\n"
            "The filter will be disabled if you do not.")});
        QVERIFY(!casilla_.marcada);
    }

    void gruposApuestas_cambioDeGrupoGuardaCajasYBorrarMarca()
    {
        frmFiltroGRUPOSApuestas d(*config_, 1, casilla_.Contexto());
        Mostrar(&d);
        // The window has no close button, and close() does not hide it either.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        d.close();
        QVERIFY(d.isVisible());
        // On group 1 there is no group before, so the back button is off.
        QVERIFY(!Control<QWidget>(&d, QStringLiteral("cmdMENOSBloque"))->isEnabled());
        // The box starts at 0, the letter is refused and 3 is appended, which gives "03".
        QTest::keyClicks(Caja(&d, "txtAciertosMINIMO"), "x3");
        QCOMPARE(Caja(&d, "txtAciertosMINIMO")->text(), QStringLiteral("03"));
        QVERIFY(!casilla_.marcada);   // typing in the bounds does not tick filter 11
        // Moving to another group stores the boxes, so "03" is stored as 3.
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(config_->aciertosMinimoGRUPOSdeAPUESTAS[1], 3);
        for (int g = 2; g < 5; ++g) Pulsar(&d, QStringLiteral("cmdMASBloque"));
        // On group 5 there is no next group.
        QVERIFY(!Control<QWidget>(&d, QStringLiteral("cmdMASBloque"))->isEnabled());
        // Clearing the group ticks the filter, turns off the bet combos and returns the hit combos
        // to 0 and 5.
        Pulsar(&d, QStringLiteral("cmdBorrarColumnas"));
        QVERIFY(casilla_.marcada);
        QVERIFY(!Combo(&d, "cboI1")->isEnabled());
        QCOMPARE(Combo(&d, "cboI1")->currentText(), QStringLiteral("0"));
        QCOMPARE(Combo(&d, "cboAciertosMAX")->currentText(), QStringLiteral("5"));
    }

    // --- Filter 12 ---------------------------------------------------------------

    void valoraciones_grupoVacioSinMensaje()
    {
        // The list holds the marked numbers; only these get value combos.
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto({1, 2, 3}));
        Mostrar(&d);
        // No group holds values yet, so the title counts 0 of 10 groups.
        QCOMPARE(d.windowTitle(), QStringLiteral("VALORACIONES (0/10)"));
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QVERIFY(buzon_->mensajes.isEmpty());
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblNumeroGrupo"))->text(), QStringLiteral("GRUPO 2"));
        // The current group goes into the record as the dialog moves.
        QCOMPARE(config_->ValoracionActual, int16_t{2});
    }

    void valoraciones_intervaloSinValoresYLuegoConValores()
    {
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto({1, 2, 3, 4, 5, 6}));
        Mostrar(&d);
        // Index 0 is interval 1 of the group; it is given bounds while no number has a value.
        Control<QLineEdit>(&d, Nombre("txtValoracionMinima", 0))->setText("50");
        Control<QLineEdit>(&d, Nombre("txtValoracionMaxima", 0))->setText("120");
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(Textos(*buzon_), QStringList{QStringLiteral("ERROR en GRUPO 1: ") + Mensaje(80, 1)});
        // The move is refused: the group stays at 1 and nothing is stored.
        QCOMPARE(config_->ValoracionActual, int16_t{1});
        QCOMPARE(config_->ValoracionMinima[1][1], int16_t{0});
        // A combo's index equals the value shown: numbers 1 to 5 get 5, 10, 15, 20 and 25, which
        // sum to 75.
        for (int n = 1; n <= 5; ++n) Combo(&d, Nombre("cboPorcentaje", n - 1))->setCurrentIndex(n * 5);
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblSumaPorcentajes"))->text(), QStringLiteral("75"));
        Pulsar(&d, QStringLiteral("cmdMASBloque"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(config_->ValoracionActual, int16_t{2});
        QCOMPARE(config_->ValoracionMinima[1][1], int16_t{50});
        QCOMPARE(config_->ValoracionMaxima[1][1], int16_t{120});
        // Number 3 got index 15. Number 6 is marked but was left unset, so it stores 0.
        QCOMPARE(config_->valoraciones[1][3], int16_t{15});
        QCOMPARE(config_->valoraciones[1][6], int16_t{0});
        // One group now holds values, so the title counts 1 of 10.
        QCOMPARE(d.windowTitle(), QStringLiteral("VALORACIONES (1/10)"));
        // Back on group 1 the values are shown again.
        Pulsar(&d, QStringLiteral("cmdMENOSBloque"));
        // Back on group 1, number 5 shows its 25 again.
        QCOMPARE(Combo(&d, Nombre("cboPorcentaje", 4))->currentText(), QStringLiteral("25"));
    }

    void valoraciones_comprobaciones_data()
    {
        QTest::addColumn<QString>("minimo");   // interval 3
        QTest::addColumn<QString>("maximo");
        QTest::addColumn<int>("valor");        // of number 2
        QTest::addColumn<int>("mensaje");
        // A blank minimum is refused with message 23 and is not read as 0, unlike the bounds of
        // filter 11.
        QTest::newRow("blank") << "" << "10" << 5 << 23;
        QTest::newRow("max below min") << "20" << "10" << 5 << 79;
        // Values with an interval of 0-0 give message 81.
        QTest::newRow("values, no interval") << "0" << "0" << 5 << 81;
        // A message of 0 means the dialog must close without error.
        QTest::newRow("fine") << "10" << "20" << 5 << 0;
    }
    void valoraciones_comprobaciones()
    {
        QFETCH(QString, minimo);
        QFETCH(QString, maximo);
        QFETCH(int, valor);
        QFETCH(int, mensaje);
        // Built with 2, so the error prefix below is English. Only number 2 is marked.
        frmFiltroVALORACIONES d(*config_, 2, casilla_.Contexto({2}));
        Mostrar(&d);
        Control<QLineEdit>(&d, Nombre("txtValoracionMinima", 2))->setText(minimo);
        Control<QLineEdit>(&d, Nombre("txtValoracionMaxima", 2))->setText(maximo);
        // Index 1 is number 2, the one marked number.
        Combo(&d, Nombre("cboPorcentaje", 1))->setCurrentIndex(valor);
        Pulsar(&d, QStringLiteral("cmdVolver"));
        if (mensaje == 0) {
            QVERIFY(!d.isVisible());
            // On success the typed maximum is stored for interval 3.
            QCOMPARE(config_->ValoracionMaxima[1][3], int16_t(maximo.toInt()));
            return;
        }
        QVERIFY(d.isVisible());
        QCOMPARE(Textos(*buzon_), QStringList{QStringLiteral("ERROR IN GROUP 1: ") + Mensaje(mensaje, 2)});
        // Values reach the record before the checks on them; the bounds do not.
        QCOMPARE(config_->valoraciones[1][2], int16_t(mensaje == 81 ? valor : 0));
        QCOMPARE(config_->ValoracionMaxima[1][3], int16_t{0});
    }

    void valoraciones_numeroNoMarcadoGuarda0()
    {
        config_->valoraciones[1][7] = 40;
        config_->valoraciones[1][8] = 60;
        config_->ValoracionMinima[1][1] = 10;
        config_->ValoracionMaxima[1][1] = 100;
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto({8}));
        Mostrar(&d);
        // Index 6 is number 7, which is not marked: its combo is off and shows dashes even though
        // the record holds 40 for it.
        QComboBox* siete = Combo(&d, Nombre("cboPorcentaje", 6));
        QVERIFY(!siete->isEnabled());
        QCOMPARE(siete->currentText(), QStringLiteral("------"));
        QCOMPARE(Combo(&d, Nombre("cboPorcentaje", 7))->currentText(), QStringLiteral("60"));
        // The label counts the marked numbers, only 8 here.
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblTitValoracionesSeleccionadas"))->text(), QStringLiteral("1 Valoraciones Seleccionadas"));
        Pulsar(&d, QStringLiteral("cmdVolver"));
        QVERIFY(!d.isVisible());
        // Leaving writes 0 over the value of the unmarked number 7 and keeps 60 for number 8.
        QCOMPARE(config_->valoraciones[1][7], int16_t{0});
        QCOMPARE(config_->valoraciones[1][8], int16_t{60});
    }

    void valoraciones_teclearYFocoMarcan()
    {
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto({4}));
        Mostrar(&d);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        d.close();
        QVERIFY(d.isVisible());
        // A single key in an interval box is enough to tick filter 12.
        QTest::keyClick(Control<QLineEdit>(&d, Nombre("txtValoracionMaxima", 3)), Qt::Key_Q);
        QVERIFY(casilla_.marcada);
        casilla_.marcada = false;
        // Focus entering a value combo also ticks the filter. The event is sent straight to the
        // combo.
        QFocusEvent entrada(QEvent::FocusIn);
        QApplication::sendEvent(Combo(&d, Nombre("cboPorcentaje", 3)), &entrada);
        QVERIFY(casilla_.marcada);
    }

    void valoraciones_ficheroDePorcentajes()
    {
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        // Numbers 3, 10 and 50 get 6, 20 and 100; every other number stays 0.
        for (int n : {3, 10, 50}) Combo(&d, Nombre("cboPorcentaje", n - 1))->setCurrentIndex(n * 2);
        const struct {
            const char* elegido;
            const char* escrito;
        } rutas[] = {{"p.dat", "p.txt"}, {"sin_extension", "sin_extension.txt"}};
        for (const auto& r : rutas) {
            ficheros_->respuestas.push_back(carpeta_->filePath(QString::fromLatin1(r.elegido)));
            Pulsar(&d, QStringLiteral("cmdGuardarPorcentajes"));
            QFile f(carpeta_->filePath(QString::fromLatin1(r.escrito)));
            QVERIFY2(f.open(QIODevice::ReadOnly), r.escrito);
            const QByteArray linea = f.readAll();
            // The line holds one field per number, in order: number 3 is 6 and number 10 is 20.
            QVERIFY(linea.startsWith("0 0 6 0 0 0 0 0 0 20 0"));
            // Number 49 is 0 and number 50 is 100, and the line ends in CRLF.
            QVERIFY(linea.endsWith(" 0 100\r\n"));
        }
        QCOMPARE(ficheros_->peticiones.back().registro.titulo, QStringLiteral("Guardar Porcentajes"));
        // The save says where the file went.
        QVERIFY(buzon_->mensajes.last().texto.startsWith(QStringLiteral("Fichero guardado en:")));
        buzon_->mensajes.clear();

        // The reset empties every combo, so the sum falls to 0.
        Pulsar(&d, QStringLiteral("imgININumeros"));
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblSumaPorcentajes"))->text(), QStringLiteral("0"));
        ficheros_->respuestas.push_back(carpeta_->filePath(QStringLiteral("p.txt")));
        Pulsar(&d, QStringLiteral("cmdAbrirPorcentajes"));
        // A good file opens without any message.
        QVERIFY(buzon_->mensajes.isEmpty());
        QCOMPARE(Combo(&d, Nombre("cboPorcentaje", 9))->currentText(), QStringLiteral("20"));
        // The reloaded values sum to 6 + 20 + 100 = 126.
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblSumaPorcentajes"))->text(), QStringLiteral("126"));
        QCOMPARE(config_->valoraciones[1][10], int16_t{0});   // into the combos only
    }

    void valoraciones_ficheroMalo_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("puestos");   // combos set before the failure (value 7 each)
        QByteArray cuarentaYNueve;
        for (int n = 0; n < 49; ++n) cuarentaYNueve += "7 ";
        // All 49 fields are read into the combos before the missing fiftieth value makes the open
        // fail.
        QTest::newRow("49 fields") << cuarentaYNueve << 49;
        // The two values before the word are kept, and the rest stay unset.
        QTest::newRow("not a number") << QByteArray("7 7 siete 7") << 2;
        // 101 is out of range, so only the first 7 is kept.
        QTest::newRow("101") << QByteArray("7 101 7") << 1;
        QTest::newRow("binary") << QByteArray("\x01\x02\xff\xfe", 4) << 0;
    }
    void valoraciones_ficheroMalo()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(int, puestos);
        frmFiltroVALORACIONES d(*config_, 1, casilla_.Contexto(TodosLosNumeros()));
        Mostrar(&d);
        ficheros_->respuestas.push_back(Escribir(QStringLiteral("malo.txt"), contenido));
        Pulsar(&d, QStringLiteral("cmdAbrirPorcentajes"));
        // Every bad file gives message 89.
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(89, 1)});
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(Combo(&d, Nombre("cboPorcentaje", n - 1))->currentText(), n <= puestos ? QStringLiteral("7") : QStringLiteral("------"));
        // The sum counts only the values set, for example 49 × 7 = 343 for the first row.
        QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblSumaPorcentajes"))->text(), QString::number(7 * puestos));
    }

    void valoraciones_valorParaNumeroNoMarcadoFalla()
    {
        // Only number 1 is marked, and the texts are English.
        frmFiltroVALORACIONES d(*config_, 2, casilla_.Contexto({1}));
        Mostrar(&d);
        // The file gives 9 to number 1 and 8 to number 2, which is not marked, followed by 0 for
        // numbers 3 to 50.
        QByteArray linea = "9 8";
        for (int n = 3; n <= 50; ++n) linea += " 0";
        ficheros_->respuestas.push_back(Escribir(QStringLiteral("p.txt"), linea));
        Pulsar(&d, QStringLiteral("cmdAbrirPorcentajes"));
        // The request carries its filter as description and pattern pairs, each followed by a bar.
        QCOMPARE(ficheros_->peticiones.back().registro.filtro,
                 QStringLiteral("Percentage files (*.TXT)|*.TXT|All files (*.*)|*.*|"));
        QCOMPARE(Textos(*buzon_), QStringList{Mensaje(89, 2)});
        // Number 1 keeps the 9 read before the open failed on number 2.
        QCOMPARE(Combo(&d, Nombre("cboPorcentaje", 0))->currentText(), QStringLiteral("9"));
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test. The class declares
// Q_OBJECT in this file, so the moc output is included at the end.
QTEST_MAIN(PruebaFiltrosFicheros)
#include "test_filtros_ficheros.moc"
