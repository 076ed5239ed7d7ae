// The main window's file commands driven as a user drives them: the file
// dialogs and the message boxes answered through their seams.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <set>

#include "AyudasDialogos.h"
#include "AyudasPrincipal.h"
#include "motor/EstadoTrabajo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "ventanas/ficheros/frmGuardandoApuestas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/ficheros/modXML.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "nucleo/Mensaje.h"
#include "ventanas/principal/frmPrincipal.h"

// Qt Test fixture that drives the main window's file commands. For each test slot, init builds a
// fresh window, work state, filter settings, message-box and file-dialog seams and a temporary
// folder, and cleanup tears them down. Tests share nothing except the two static save options,
// which init resets.
class PruebaFicheros : public QObject {
    Q_OBJECT

private:
    // Work state the window is built on. Tests read its results directly (BaseGuardada,
    // ApuestasFichero, EliminadasPorFiltro) and also write fields such as CombinacionGanadora to
    // check what a command keeps or restores.
    std::unique_ptr<EstadoTrabajo> estado_;
    // Filter settings handed to the window by reference. Tests poke its arrays directly, then
    // compare them after a base is opened to check the round trip.
    std::unique_ptr<ConfiguracionFiltros> filtros_;
    // Window under test. cleanup destroys it first, so estado_ and filtros_, which it refers to,
    // outlive it until the next init replaces them.
    std::unique_ptr<frmPrincipal> ventana_;
    // Message-box seam: each box the window shows is recorded in mensajes, and yes/no questions
    // get respuesta as their answer.
    std::unique_ptr<Buzon> buzon_;
    // File-dialog seam: Responder or respuestas queue answers, and peticiones records each request
    // with its record and whether it was a save. With no answer queued, the dialog counts as
    // cancelled, which the cancel cases rely on.
    std::unique_ptr<Dialogos> dialogos_;
    // Per-test scratch folder, so saved and imported files never reach real folders and vanish in
    // cleanup.
    std::unique_ptr<QTemporaryDir> dir_;

    // Path of a file inside the current test's temporary folder; only valid between init and
    // cleanup.
    QString Ruta(const char* nombre) const { return dir_->filePath(QString::fromLatin1(nombre)); }
    // Looks up a child of the main window by object name, typed as T (QWidget unless given).
    template <typename T = QWidget>
    T* C(const char* nombre) const { return Control<T>(ventana_.get(), QString::fromLatin1(nombre)); }
    // Maps the 1-based number n (1 to 50) to the 0-based index used in the cell names, so
    // Numero(1) is lblNumero index 0.
    CeldaMarca* Numero(int n) const { return Control<CeldaMarca>(ventana_.get(), Nombre("lblNumero", n - 1)); }
    // Same mapping for stars, 1 to 12.
    CeldaMarca* Estrella(int e) const { return Control<CeldaMarca>(ventana_.get(), Nombre("lblEstrella", e - 1)); }
    // Filter check box k, already 0-based; the window has twelve of them (0 to 11), as comprobar's
    // loop shows.
    QCheckBox* Casilla(int k) const { return Control<QCheckBox>(ventana_.get(), Nombre("chkFiltros", k)); }
    // Label showing how many bets filter k removed; it reads "-" after a reset.
    QLabel* Eliminadas(int k) const { return Control<QLabel>(ventana_.get(), Nombre("lblNumeroELiminadas", k)); }

    // Reads every cell's Marcado and returns the marked values, 1-based. For example, after
    // Marcar({3, 17}, {}) it returns {3, 17}.
    std::set<int> Marcados(bool estrellas = false) const
    {
        std::set<int> s;
        for (int i = 1; i <= (estrellas ? 12 : 50); ++i)
            if ((estrellas ? Estrella(i) : Numero(i))->Marcado()) s.insert(i);
        return s;
    }
    // Clicks each number cell, then each star cell, with the left button, so the window's own
    // click handling updates its counts as it would for a user.
    void Marcar(const std::vector<int>& numeros, const std::vector<int>& estrellas)
    {
        for (int n : numeros) QTest::mouseClick(Numero(n), Qt::LeftButton);
        for (int e : estrellas) QTest::mouseClick(Estrella(e), Qt::LeftButton);
    }
    // Clicks lblCalcular and waits for calculoTerminado, so the results are read only after the
    // calculation has ended.
    void Calcular() { PulsarYEsperar(ventana_.get(), "lblCalcular", &frmPrincipal::calculoTerminado); }
    // Imports `contenido` through cmdDesdeFichero (the window must be in the mode "Desde fichero").
    void Importar(const QByteArray& contenido, const char* nombre = "apuestas.txt")
    {
        // QVERIFY returns from this helper, not from the calling test, but the failure is still
        // recorded.
        QVERIFY(EscribirFichero(Ruta(nombre), contenido));
        // Queues the file's path as the next answer of the open dialog.
        dialogos_->Responder(Ruta(nombre));
        // The import ends with importacionTerminada; waiting for it keeps later checks from racing
        // it.
        PulsarYEsperar(ventana_.get(), "cmdDesdeFichero", &frmPrincipal::importacionTerminada);
    }
    void ModoFichero()
    {
        // Switching origin with marks present asks first. If buzon_ answers No, the radio falls
        // back and the check below fails.
        QTest::mouseClick(C("optBase_1"), Qt::LeftButton);
        QVERIFY(C<QRadioButton>("optBase_1")->isChecked());
    }
    QStringList Textos() const
    {
        // Texts of every recorded box in order; tests join them into the failure message of
        // QVERIFY2.
        QStringList t;
        for (const MensajeCaja& m : buzon_->mensajes) t << m.texto;
        return t;
    }

private slots:
    void initTestCase()
    {
        // Makes QStandardPaths point at test locations, so nothing the window stores lands in the
        // user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        // Fixes number formatting, for example the dot in the viewer's "157.50".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Closing a dialog or viewer must not quit the application while the remaining slots still
        // run.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // Removing the stored configuration makes each window start from defaults.
        QFile::remove(RutaConfiguracion());
        dir_ = std::make_unique<QTemporaryDir>();
        // Without a valid folder every Ruta would be meaningless, so the test stops here.
        QVERIFY(dir_->isValid());
        buzon_ = std::make_unique<Buzon>();
        dialogos_ = std::make_unique<Dialogos>();
        // Static save choices outlive any window, and opcionesDeGuardado and
        // guardarYVerLasApuestas change them, so they go back to 0 before each test.
        frmOpcionesGuardar::FormatoNumerosASCII = 0;
        frmOpcionesGuardar::SeparadorEstrellasASCII = 0;
        // The window takes the state and the filters by reference, so both must exist before it.
        estado_ = std::make_unique<EstadoTrabajo>();
        filtros_ = std::make_unique<ConfiguracionFiltros>();
        ventana_ = std::make_unique<frmPrincipal>(*estado_, *filtros_, RutaConfiguracion());
        ventana_->show();
        // Tests check isVisible and click controls, which needs a shown, exposed window.
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    }

    void cleanup()
    {
        // Viewer windows opened by cmdVerenBlocdeNotas are top-level, so they are found by object
        // name and deleted to keep them out of the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmVisorInforme")) delete w;
        // The window goes before the seams and the folder it may still refer to.
        ventana_.reset();
        dialogos_.reset();
        buzon_.reset();
        dir_.reset();
        // The window may have written its configuration, so it is removed again.
        QFile::remove(RutaConfiguracion());
    }

    // --- The dialog seam and the save options ----------------------------------------

    void filtrosDeLosDialogos()
    {
        // Each "label|pattern|" pair becomes one Qt filter. "*.XML" gains its lower-case form,
        // "*.*" becomes "*", and the trailing pipe adds no empty entry.
        QCOMPARE(FiltrosQt(QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|")),
                 (QStringList{QStringLiteral("Fichero BASE (*.xml *.XML)"), QStringLiteral("Todos los archivos (*)")}));
        QCOMPARE(FiltrosQt(QStringLiteral("Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|")),
                 (QStringList{QStringLiteral("Files (*.txt *.TXT)"), QStringLiteral("Files (*.asc *.ASC)"),
                              QStringLiteral("All Files (*)")}));
        // Semicolon-separated patterns become space-separated, each as lower then upper case in
        // turn: "*.a;*.B" gives "*.a *.A *.b *.B".
        QCOMPARE(FiltrosQt(QStringLiteral("Dos (*.a;*.B)|*.a;*.B|")), QStringList{QStringLiteral("Dos (*.a *.A *.b *.B)")});
        QCOMPARE(CortarEnNulo(QStringLiteral("abc")), QStringLiteral("abc"));
        // The text is 15 UTF-16 units: 8 for "/a/b.txt", one NUL and 6 for "basura". Everything
        // from the NUL on is dropped.
        QCOMPARE(CortarEnNulo(QString::fromUtf16(u"/a/b.txt\0basura", 15)), QStringLiteral("/a/b.txt"));

        // A path returned with blanks and NULs after it is cut to the real path.
        RegistroDialogoFichero& r = DialogoFichero();
        r.filtro = QStringLiteral("Files (*.TXT)|*.TXT|All Files (*.*)|*.*|");
        r.indiceFiltro = 1;
        r.titulo = QStringLiteral("Abrir Fichero");
        // The explicit length keeps the embedded NULs and blanks in the answer. The 2 is the
        // filter index chosen in the dialog.
        dialogos_->respuestas.append(RespuestaDialogo{QString::fromUtf16(u"/datos/apuestas.txt   \0\0  ", 27), 2});
        QCOMPARE(AbrirFicheroDialogo(), QStringLiteral("/datos/apuestas.txt"));
        // The chosen filter index is stored back, and tituloFichero gets only the file name,
        // without the folder.
        QCOMPARE(r.indiceFiltro, 2);
        QCOMPARE(r.tituloFichero, QStringLiteral("apuestas.txt"));
        QCOMPARE(r.resultado, 1);
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir Fichero"));
        // Opening and saving go through the same record; the request's guardar flag tells them
        // apart.
        QVERIFY(!dialogos_->peticiones.last().guardar);
        // Cancelling gives the empty text and leaves the record's choices.
        QCOMPARE(GuardarFicheroDialogo(), QString());
        QCOMPARE(r.resultado, 0);
        QCOMPARE(r.indiceFiltro, 2);
        QVERIFY(dialogos_->peticiones.last().guardar);
    }

    void opcionesDeGuardado()
    {
        // With these stored choices the dialog is expected to open showing the comma layout and
        // "+" below, in either language.
        frmOpcionesGuardar::FormatoNumerosASCII = 2;
        frmOpcionesGuardar::SeparadorEstrellasASCII = 1;
        // Language 1 gives the Spanish texts and 2 the English ones.
        for (int idioma : {1, 2}) {
            frmOpcionesGuardar d(idioma, ventana_.get());
            QCOMPARE(d.windowTitle(), idioma == 1 ? QStringLiteral("Opciones") : QStringLiteral("Options"));
            QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblTitFormatoNumero"))->text(),
                     idioma == 1 ? QStringLiteral("Formato :") : QStringLiteral("Format :"));
            QCOMPARE(Control<QLabel>(&d, QStringLiteral("lblEtqEstrellas"))->text(),
                     idioma == 1 ? QStringLiteral(u"Separación Estrellas :") : QStringLiteral("Star separator :"));
            QCOMPARE(Control<QAbstractButton>(&d, QStringLiteral("cmdContinuar"))->text(),
                     idioma == 1 ? QStringLiteral("&Continuar") : QStringLiteral("&Continue"));
            QCOMPARE(Control<QComboBox>(&d, QStringLiteral("cboFormatoNumero"))->currentText(), QStringLiteral("01,02,03,04,05,nn, ..."));
            QCOMPARE(Control<QComboBox>(&d, QStringLiteral("cboSeparacionEstrellas"))->currentText(), QStringLiteral("+"));
        }
        // Only cmdContinuar closes it, and it stores the two choices.
        frmOpcionesGuardar d(1, ventana_.get());
        d.show();
        // Neither Escape nor close() hides the dialog, so a choice cannot be skipped.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(d.isVisible());
        d.close();
        QVERIFY(d.isVisible());
        Control<QComboBox>(&d, QStringLiteral("cboFormatoNumero"))->setCurrentIndex(3);
        Control<QComboBox>(&d, QStringLiteral("cboSeparacionEstrellas"))->setCurrentIndex(2);
        // The combo indices, 3 and 2 here, are stored in the statics when Continuar is clicked.
        QTest::mouseClick(Control<QWidget>(&d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(frmOpcionesGuardar::FormatoNumerosASCII, 3);
        QCOMPARE(frmOpcionesGuardar::SeparadorEstrellasASCII, 2);
    }

    // --- The base ------------------------------------------------------------------

    void guardarYAbrirLaBase()
    {
        // Six numbers and two stars, plus filter boxes, raw filter arrays, combos, options and a
        // winning draw. All of it must survive a save and an open.
        Marcar({3, 17, 22, 41, 48, 50}, {1, 12});
        Casilla(0)->setChecked(true);
        Casilla(11)->setChecked(true);
        filtros_->Bajos[2] = 1;
        filtros_->GruposNumeros[7][5] = 1;
        filtros_->GruposAciertos[7][1] = 1;
        C<QComboBox>("cboTipoReduccion")->setCurrentIndex(2);
        C<QComboBox>("cboMetodo")->setCurrentIndex(1);
        C<QComboBox>("cboTipoReduccionEstrellas")->setCurrentIndex(1);
        QTest::mouseClick(C("optTipo_0"), Qt::LeftButton);
        C<QLineEdit>("txtNUApuestas")->setText(QStringLiteral("12"));
        C<QCheckBox>("chkActivarCiclos")->setChecked(true);
        estado_->CombinacionGanadora = {9, 19, 29, 39, 49, 4, 8};
        // Snapshots taken before saving, compared after the reopen.
        const DatosBase antes = ventana_->LeerDatosBase();
        const AjustesFiltros filtrosAntes = *filtros_;
        QVERIFY(!estado_->BaseGuardada);

        // Saving to plan.txt writes plan.xml.
        dialogos_->Responder(Ruta("plan.txt"));
        QTest::mouseClick(C("cmdGuardarBASE"), Qt::LeftButton);
        QVERIFY2(buzon_->mensajes.isEmpty(), qPrintable(Textos().join(u'|')));
        const PeticionDialogo& p = dialogos_->peticiones.last();
        QVERIFY(p.guardar);
        QCOMPARE(p.registro.filtro, QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|"));
        QCOMPARE(p.registro.titulo, QStringLiteral("Guardar una BASE de TORVESAPLUS en XML"));
        // "Sin guardar.xml" is the name shown while the base has no file.
        QCOMPARE(p.registro.nombreFichero, QStringLiteral("Sin guardar.xml"));
        QVERIFY(QFile::exists(Ruta("plan.xml")));
        QVERIFY(!QFile::exists(Ruta("plan.txt")));
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("plan.xml"));
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->toolTip(), Ruta("plan.xml"));
        QVERIFY(estado_->BaseGuardada);
        const QByteArray guardado = LeerFichero(Ruta("plan.xml"));
        QVERIFY(guardado.contains("<Base_Numeros numeros=\"3,17,22,41,48,50\"/>\r\n"));
        // The file records the program name and VersionPrograma().
        QVERIFY(guardado.contains("<Programa nombre=\"TORVESAPLUS\" version=\"" + VersionPrograma().toUtf8() + "\"/>"));

        // A new base clears it all; opening the file brings it back.
        QTest::mouseClick(C("imgINICombinacion"), Qt::LeftButton);
        // The new-base command cleared the marks, the filter box and the filter array, and reset
        // the shown name.
        QVERIFY(Marcados().empty());
        QVERIFY(!Casilla(0)->isChecked());
        QCOMPARE(filtros_->Bajos[2], 0);
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("Sin guardar.xml"));
        // Changed after the clear, so only the open can bring back the saved values.
        C<QComboBox>("cboMetodo")->setCurrentIndex(0);
        estado_->CombinacionGanadora = {1, 2, 3, 4, 5, 6, 7};

        dialogos_->Responder(Ruta("plan.xml"));
        QAction* abrir = C<QAction>("menuAbrirBaseXML");
        abrir->trigger();
        QVERIFY2(buzon_->mensajes.isEmpty(), qPrintable(Textos().join(u'|')));
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir una BASE de TORVESAPLUS en XML"));
        DatosBase despues = ventana_->LeerDatosBase();
        // BaseASCII is copied over so that every other field of the base is compared.
        despues.BaseASCII = antes.BaseASCII;
        QVERIFY(despues == antes);
        // Casting compares only the AjustesFiltros part of the filter settings.
        QVERIFY(static_cast<const AjustesFiltros&>(*filtros_) == filtrosAntes);
        QCOMPARE(Marcados(), (std::set<int>{3, 17, 22, 41, 48, 50}));
        QCOMPARE(C<QLineEdit>("txtApuestasIniciales")->text(), QStringLiteral("6"));
        QCOMPARE(C<QLabel>("lblTipoCombinacion")->text(), QStringLiteral(u"6 Números y 2 Estrellas"));
        QVERIFY(!C<QLineEdit>("txtPorcentaje")->isEnabled());
        QVERIFY(estado_->BaseGuardada);
    }

    void abrirConErroresYSinGuardar()
    {
        // Star 13 is out of range. The open reports it, zeroes that slot and keeps the other six
        // values, as the check on CombinacionGanadora shows.
        const QByteArray base = "<XML><BASE><CombinacionGanadora valor=\"1,2,3,4,5,13,7\"/></BASE></XML>";
        QVERIFY(EscribirFichero(Ruta("mala.xml"), base));
        // Plain text under an .xml name, which the reader cannot parse.
        QVERIFY(EscribirFichero(Ruta("texto.xml"), "01 02 03 04 05 06 07\r\n"));

        // Unsaved marks: message 10, and No ends the command before any dialog.
        Marcar({1}, {});
        // The marks are unsaved, so opening asks message 10 first; No is the answer here.
        buzon_->respuesta = false;
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(10, 1));
        QVERIFY(buzon_->mensajes[0].siNo);
        QVERIFY(dialogos_->peticiones.isEmpty());
        // Cancelling the dialog changes nothing either.
        buzon_->respuesta = true;
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("Sin guardar.xml"));
        QVERIFY(!estado_->BaseGuardada);

        buzon_->mensajes.clear();
        dialogos_->Responder(Ruta("mala.xml"));
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        // Two boxes: the unsaved-marks question is still asked, because BaseGuardada is false, and
        // then the error list.
        QCOMPARE(buzon_->mensajes.size(), 2);   // the question, then the errors
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Critico);
        QCOMPARE(buzon_->mensajes[1].texto,
                 QStringLiteral("ERRORES detectados al abrir la BASE:\r\n\r\nCOMBINACION GANADORA : ESTRELLAS MAYORES DE 12\r\n"));
        QCOMPARE(estado_->CombinacionGanadora, (std::array<uint8_t, 7>{1, 2, 3, 4, 5, 0, 7}));
        // Even with errors, the file counts as the loaded, saved base.
        QVERIFY(estado_->BaseGuardada);
        QCOMPARE(Marcados(), std::set<int>{1});   // no Combinacion section: the marks stay

        // Not XML at all: the grids stay, the filters go back to their defaults, one line.
        filtros_->Altos[1] = 1;
        buzon_->mensajes.clear();
        dialogos_->Responder(Ruta("texto.xml"));
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        // No question this time: the previous open left BaseGuardada true, so only the error line
        // appears.
        QCOMPARE(Textos(), QStringList{QStringLiteral("ERRORES detectados al abrir la BASE:\r\n\r\nFICHERO : ERROR AL ABRIR EL FICHERO\r\n")});
        QCOMPARE(Marcados(), std::set<int>{1});
        QCOMPARE(filtros_->Altos[1], 0);
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("texto.xml"));
    }

    void baseDeUnFicheroAbiertaDesdeCero()
    {
        DatosBase d;
        d.MarcarNumeros({5, 6, 7, 8, 9});
        d.MarcarEstrellas({2, 3});
        // A path with an apostrophe and an ampersand. The warning below must show it unchanged
        // after the XML round trip.
        d.BaseASCII = QStringLiteral("/home/ana/O'Brien & Co.txt");
        ConfiguracionFiltros c;
        InicializarFiltros(c);
        // Written straight with GuardarBase, not through the window, so the file claims to come
        // from an imported text file.
        QVERIFY(GuardarBase(Ruta("desde_fichero.xml"), d, c));
        dialogos_->Responder(Ruta("desde_fichero.xml"));
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        QCOMPARE(Marcados(), (std::set<int>{5, 6, 7, 8, 9}));
        // Nothing is marked in the fresh window, so no question is asked. The only box is the
        // warning, built by TextoAvisoBaseASCII.
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        QCOMPARE(buzon_->mensajes[0].texto, TextoAvisoBaseASCII(d.BaseASCII, 1));
        // In this mode the text-file name is not carried over.
        QVERIFY(C<QLineEdit>("txtFicheroASCII")->text().isEmpty());
    }

    void guardadoFallido()
    {
        Marcar({1, 2, 3, 4, 5}, {1, 2});
        // The subfolders do not exist under the temporary folder, so the write fails.
        dialogos_->Responder(Ruta("no/existe/base.xml"));
        QTest::mouseClick(C("cmdGuardarBASE"), Qt::LeftButton);
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(QStringLiteral("ERROR AL GUARDAR EL FICHERO")));
        QCOMPARE(C<QLineEdit>("txtFicheroBASE")->text(), QStringLiteral("Sin guardar.xml"));
        // After a failed save the base keeps its unsaved name and state.
        QVERIFY(!estado_->BaseGuardada);
        // Cancelling the dialog: nothing at all.
        QTest::mouseClick(C("cmdGuardarBASE"), Qt::LeftButton);
        QCOMPARE(buzon_->mensajes.size(), 1);
    }

    void nuevaBasePregunta()
    {
        Marcar({1, 2, 3, 4, 5, 6}, {1, 2});
        Casilla(3)->setChecked(true);
        C<QComboBox>("cboTipoReduccion")->setCurrentIndex(1);
        estado_->CombinacionGanadora = {10, 11, 12, 13, 14, 1, 2};
        // No to message 58 leaves every mark in place.
        buzon_->respuesta = false;
        C<QAction>("menuNuevaBaseXML")->trigger();
        QCOMPARE(Textos(), QStringList{Mensaje(58, 1)});
        QCOMPARE(Marcados().size(), 6u);
        buzon_->respuesta = true;
        C<QAction>("menuNuevaBaseXML")->trigger();
        QVERIFY(Marcados().empty());
        QVERIFY(Marcados(true).empty());
        QVERIFY(!Casilla(3)->isChecked());
        // An empty new base counts as saved, so the next command does not ask.
        QVERIFY(estado_->BaseGuardada);
        QCOMPARE(C<QLineEdit>("txtApuestasIniciales")->text(), QStringLiteral("0"));
        // The draw and the reduction options stay.
        QCOMPARE(C<QComboBox>("cboTipoReduccion")->currentIndex(), 1);
        QCOMPARE(estado_->CombinacionGanadora, (std::array<uint8_t, 7>{10, 11, 12, 13, 14, 1, 2}));
    }

    // --- Origin of the bets and the import -----------------------------------------

    void cambioDeOrigen()
    {
        // At start the file controls are hidden.
        QVERIFY(!C("txtFicheroASCII")->isVisible());
        QVERIFY(!C("cmdDesdeFichero")->isVisible());
        QVERIFY(C("imgINICombinacion")->isVisible());
        // Both modes read as choices that can be taken.
        QVERIFY(C("lblTitDesdeCero")->isEnabled());
        QVERIFY(C("lblTitDesdeFichero")->isEnabled());
        Marcar({1, 2, 3, 4, 5}, {1, 2});
        C<QComboBox>("cboTipoReduccionEstrellas")->setCurrentIndex(1);

        // The switch would clear the marks: it asks first, and No keeps them.
        const QString pregunta = QStringLiteral(
            "HAY NÚMEROS MARCADOS O APUESTAS FINALES Y SE BORRARAN, ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
        buzon_->respuesta = false;
        // Answering No puts the choice back on optBase_0, and the marks and controls stay.
        QTest::mouseClick(C("optBase_1"), Qt::LeftButton);
        QCOMPARE(Textos(), QStringList{pregunta});
        QVERIFY(buzon_->mensajes[0].siNo);
        QVERIFY(C<QRadioButton>("optBase_0")->isChecked());
        QCOMPARE(Marcados(), (std::set<int>{1, 2, 3, 4, 5}));
        QVERIFY(!C("txtFicheroASCII")->isVisible());

        buzon_->mensajes.clear();
        buzon_->respuesta = true;
        // Yes this time; ModoFichero also checks that the radio really switched.
        ModoFichero();
        QCOMPARE(Textos(), QStringList{pregunta});
        QVERIFY(Marcados().empty());
        QVERIFY(C("txtFicheroASCII")->isVisible());
        QVERIFY(C("cmdDesdeFichero")->isVisible());
        QVERIFY(C("lblTitFichero")->isVisible());
        QVERIFY(!C("imgINICombinacion")->isVisible());
        QVERIFY(!C("imgALLNumeros")->isVisible());
        QVERIFY(!Numero(1)->isEnabled());
        QVERIFY(!C("cmdAlazar")->isEnabled());
        QVERIFY(C("lblTitDesdeCero")->isEnabled());
        QVERIFY(C("lblTitDesdeFichero")->isEnabled());
        // In file mode the star reduction is locked, and set to index 3.
        QVERIFY(!C("cboTipoReduccionEstrellas")->isEnabled());
        QCOMPARE(C<QComboBox>("cboTipoReduccionEstrellas")->currentIndex(), 3);

        // With a file loaded the switch asks first; No keeps everything.
        Importar("01 02 03 04 05 06 07\r\n01 02 03 04 06 06 07\r\n");
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("apuestas.txt"));
        buzon_->mensajes.clear();
        buzon_->respuesta = false;
        QTest::mouseClick(C("optBase_0"), Qt::LeftButton);
        // With a file loaded, switching back asks message 16.
        QCOMPARE(Textos(), QStringList{Mensaje(16, 1)});
        QVERIFY(C<QRadioButton>("optBase_1")->isChecked());
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->text(), QStringLiteral("apuestas.txt"));
        QCOMPARE(Marcados(), (std::set<int>{1, 2, 3, 4, 5, 6}));

        buzon_->respuesta = true;
        QTest::mouseClick(C("optBase_0"), Qt::LeftButton);
        QVERIFY(C<QRadioButton>("optBase_0")->isChecked());
        QVERIFY(Marcados().empty());
        QVERIFY(C<QLineEdit>("txtFicheroASCII")->text().isEmpty());
        QVERIFY(C<QLineEdit>("txtFicheroASCII")->toolTip().isEmpty());
        QVERIFY(!C("txtFicheroASCII")->isVisible());
        QVERIFY(Numero(1)->isEnabled());
        QVERIFY(C("cboTipoReduccionEstrellas")->isEnabled());
        // Back in from-scratch mode, the star reduction is free again and returns to index 0.
        QCOMPARE(C<QComboBox>("cboTipoReduccionEstrellas")->currentIndex(), 0);
        // The imported bets themselves stay until the next import.
        QCOMPARE(estado_->ApuestasFichero.Filas(), 2u);
    }

    void importarConEstrellasYRepetidas()
    {
        ModoFichero();
        // The stars {1, 2} and {3, 4} make four different stars, and the two lines share their
        // five numbers.
        Importar("01 02 03 04 05 01 02\r\n01 02 03 04 05 03 04\r\n");
        // The star question (4 different stars) comes first, then the repeat warning.
        // Answered No: nothing imported, and no warning about repeats.
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, TextoPreguntaEstrellas(4, 1));
        QVERIFY(buzon_->mensajes[0].siNo);
        QVERIFY(Marcados().empty());
        QCOMPARE(estado_->NumApuestasFichero, 0);
        QVERIFY(estado_->ApuestasFichero.Vacia());

        buzon_->mensajes.clear();
        buzon_->respuesta = true;
        // With Yes, the repeat warning follows, and the two lines collapse into one stored row.
        Importar("01 02 03 04 05 01 02\r\n01 02 03 04 05 03 04\r\n");
        QCOMPARE(Textos(), (QStringList{TextoPreguntaEstrellas(4, 1), TextoAvisoRepetidas(1, 1)}));
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Exclamacion);
        QCOMPARE(Marcados(), (std::set<int>{1, 2, 3, 4, 5}));
        QCOMPARE(Marcados(true), (std::set<int>{1, 2, 3, 4}));
        QCOMPARE(C<QComboBox>("cboTipoReduccionEstrellas")->currentIndex(), 3);
        QCOMPARE(estado_->NumApuestasFichero, 1);
        QCOMPARE(estado_->ApuestasFichero.Filas(), 1u);
        // The imported bets are no final bets: those come, with stars, from the next calculation.
        QVERIFY(estado_->ApuestasReducidas.Vacia());
        QCOMPARE(C<QLineEdit>("txtApuestasReducidas")->text(), QStringLiteral("0"));
        QCOMPARE(estado_->NumerosMarcados, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
        QCOMPARE(C<QLineEdit>("txtApuestasIniciales")->text(), QStringLiteral("1"));
        QCOMPARE(C<QLineEdit>("txtApuestasCondicionadas")->text(), QStringLiteral("1"));
        QCOMPARE(C<QLabel>("lblTipoCombinacion")->text(), QStringLiteral(u"5 Números y 4 Estrellas"));
        QCOMPARE(C<QLineEdit>("txtFicheroASCII")->toolTip(), Ruta("apuestas.txt"));
        QVERIFY(C("cmdDesdeFichero")->isEnabled());
        // The wait panel is hidden again once the import is done.
        QVERIFY(!C("picVentanaEspera")->isVisible());
    }

    void importarFicheroMalo()
    {
        ModoFichero();
        // The third line starts 20 19, so the whole file is rejected even though the first two
        // lines are fine.
        Importar("01 02 03 04 05 01 02\r\n08 09 10 11 12 01 02\r\n20 19 30 40 50 01 02\r\n");
        QCOMPARE(Textos(), QStringList{QStringLiteral(u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con "
                                                      u"números no en orden ascendente (Apuesta 3))")});
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QVERIFY(Marcados().empty());
        QCOMPARE(estado_->NumApuestasFichero, 0);
        QCOMPARE(C<QLineEdit>("txtApuestasIniciales")->text(), QStringLiteral("0"));
        QCOMPARE(C<QLineEdit>("txtApuestasCondicionadas")->text(), QStringLiteral("0"));
        QVERIFY(C("cmdDesdeFichero")->isEnabled());

        buzon_->mensajes.clear();
        // An empty file gets message 6 instead.
        Importar("");
        QCOMPARE(Textos(), QStringList{Mensaje(6, 1)});
        // Cancelling the dialog does nothing.
        buzon_->mensajes.clear();
        QTest::mouseClick(C("cmdDesdeFichero"), Qt::LeftButton);
        // A cancelled dialog starts no import and no calculation.
        QVERIFY(!ventana_->Calculando());
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    // --- The final bets as text ----------------------------------------------------

    void guardarYVerLasApuestas()
    {
        // Nothing calculated yet: message 2.
        QTest::mouseClick(C("cmdGuardarReduccion"), Qt::LeftButton);
        QTest::mouseClick(C("cmdVerenBlocdeNotas"), Qt::LeftButton);
        // With no final bets, both commands report message 2 and never open a dialog.
        QCOMPARE(Textos(), (QStringList{Mensaje(2, 1), Mensaje(2, 1)}));
        QVERIFY(dialogos_->peticiones.isEmpty());

        buzon_->mensajes.clear();
        Marcar({2, 4, 6, 8, 10, 12, 14}, {3, 5, 7});
        // Seven numbers and three stars, calculated, give the final bets to save.
        Calcular();
        QVERIFY(estado_->ApuestasReducidas.Filas() > 0);

        // Queues the answers for the options dialog that the save shows before the file dialog.
        ContestarOpciones(FormatoComas, SeparadorMas);
        // A name without an extension is saved as finales.txt.
        dialogos_->Responder(Ruta("finales"));
        QTest::mouseClick(C("cmdGuardarReduccion"), Qt::LeftButton);
        QVERIFY2(buzon_->mensajes.isEmpty(), qPrintable(Textos().join(u'|')));
        QCOMPARE(frmOpcionesGuardar::FormatoNumerosASCII, static_cast<int>(FormatoComas));
        const QByteArray texto = LeerFichero(Ruta("finales.txt"));
        // The comma layout with "+" before the stars.
        QVERIFY(texto.startsWith("02,04,06,08,10+"));
        OpcionesImportacion opciones;
        const ResultadoImportacion leidas = ImportarASCII(Ruta("finales.txt"), opciones);
        QCOMPARE(leidas.mensaje, 0);
        // Reading the saved file back with the importer gives the same table, so the text
        // round-trips.
        QVERIFY(leidas.tabla == estado_->ApuestasReducidas);

        // The menu entry does the same.
        ContestarOpciones(FormatoEspacios, SeparadorAsterisco);
        // The .asc extension is kept as given.
        dialogos_->Responder(Ruta("menu.asc"));
        C<QAction>("menuGuardarASCII")->trigger();
        QVERIFY(LeerFichero(Ruta("menu.asc")).startsWith("02 04 06 08 10*"));

        // A failed save: message 7.
        ContestarOpciones(FormatoJunto, SeparadorAsterisco);
        dialogos_->Responder(Ruta("no/existe/f.txt"));
        QTest::mouseClick(C("cmdGuardarReduccion"), Qt::LeftButton);
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The box starts with message 7 and may carry more text after it.
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(7, 1)));

        // The viewer shows them in the chosen layout, from a file in the program's folder.
        QTest::mouseClick(C("cmdVerenBlocdeNotas"), Qt::LeftButton);
        frmVisorInforme* visor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* v = qobject_cast<frmVisorInforme*>(w)) visor = v;
        QVERIFY(visor);
        QCOMPARE(visor->Ruta(), RutaInforme(QStringLiteral("TORVESA_APUESTAS.txt")));
        const QString mostrado = Control<QPlainTextEdit>(visor, QStringLiteral("txtInforme"))->toPlainText();
        // 157.50 is 63 bets at 2.50 each. The viewer lays the bets out in its own numbered form,
        // whatever layout was chosen.
        QVERIFY2(mostrado.startsWith(QStringLiteral("Apuestas: 63   Precio: 157.50 Euros\n\n 1. 02 04 06 08 10 + 03 05\n")),
                 qPrintable(mostrado.left(80)));
        // The viewer's file is written with the last chosen options, here joined numbers and an
        // asterisk.
        QCOMPARE(LeerFichero(visor->Ruta()), TextoApuestas(estado_->ApuestasReducidas, FormatoJunto, SeparadorAsterisco));
    }

    // A long save runs in its progress window: left alone it finishes, and its
    // cancel button stops it, leaving the old file as it was.
    void guardadoLargoConProgreso()
    {
        MatrizBytes muchas(7);
        // 3,000,000 rows of 17 bytes each make 51,000,000 bytes. That is long enough that the
        // progress window is still open when the timer fires.
        muchas.Redimensionar(3'000'000);   // about 48 MB of text
        for (std::size_t f = 0; f < muchas.Filas(); ++f) {
            // The fifth number is 5 + f % 40, so it cycles through 5 to 44.
            const uint8_t fila[7] = {1, 2, 3, 4, static_cast<uint8_t>(5 + f % 40), 1, 2};
            std::copy(fila, fila + 7, muchas.Fila(f));
        }
        const QString ruta = Ruta("largo.txt");
        // Written first, so a cancelled save can be shown to leave it untouched.
        const QByteArray viejo = "01020304050607\r\n";
        QFile fichero(ruta);
        QVERIFY(fichero.open(QIODevice::WriteOnly));
        fichero.write(viejo);
        fichero.close();

        // A zero timer fires once, when Guardar's progress window runs the event loop. It clicks
        // cmdCancelar, so only the first save is cancelled.
        QTimer::singleShot(0, this, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("frmGuardandoApuestas") && w->isVisible()) {
                    QCOMPARE(w->windowTitle(), QStringLiteral("TORVESA"));
                    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdCancelar")), Qt::LeftButton);
                }
        });
        QString error;
        QCOMPARE(static_cast<int>(frmGuardandoApuestas::Guardar(ventana_.get(), ruta, muchas, FormatoJunto,
                                                               SeparadorAsterisco, 1, &error)),
                 static_cast<int>(ResultadoGuardado::Cancelado));
        QCOMPARE(LeerFichero(ruta), viejo);
        // Only largo.txt itself is left, with no partial or temporary file beside it.
        QCOMPARE(QDir(QFileInfo(ruta).path()).entryList({QStringLiteral("largo.txt*")}, QDir::Files).size(), 1);

        // The timer has already fired, so this save runs to the end.
        QCOMPARE(static_cast<int>(frmGuardandoApuestas::Guardar(ventana_.get(), ruta, muchas, FormatoJunto,
                                                               SeparadorAsterisco, 1, &error)),
                 static_cast<int>(ResultadoGuardado::Guardado));
        // Each row is "0102030405*0102\r\n": 10 number digits, the separator, 4 star digits and
        // CRLF.
        QCOMPARE(QFileInfo(ruta).size(), static_cast<qint64>(muchas.Filas() * 17));
        // Rows 0 and 1 have fifth numbers 5 and 6.
        QVERIFY(LeerFichero(ruta).startsWith("0102030405*0102\r\n0102030406*0102\r\n"));
    }

    // Opening a base, a new base, an import and a switch of origin all set the
    // counts of removed bets back to "-".
    void reiniciosDeEliminadas()
    {
        auto calcularConFiltro = [&] {
            // Marks are added only when none exist. After an import the cells are filled from the
            // file and are locked.
            if (Marcados().empty()) Marcar({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2});
            // With this parity setting, filter 4 must remove something, or the reset checks would
            // prove nothing.
            filtros_->ParesActivos = {1, 1, 1, 0, 1, 1};
            Casilla(4)->setChecked(true);
            Calcular();
            QVERIFY(Eliminadas(4)->text() != QStringLiteral("-"));
            QVERIFY(estado_->EliminadasPorFiltro[4] > 0);
        };
        auto comprobar = [&](const char* que) {
            for (int k = 0; k < 12; ++k) QVERIFY2(Eliminadas(k)->text() == QStringLiteral("-"), que);
            // The counters must all be zero, not just shown as "-".
            QVERIFY2(estado_->EliminadasPorFiltro == (std::array<int32_t, 12>{}), que);
        };
        // Yes to every question, so each command goes ahead.
        buzon_->respuesta = true;

        calcularConFiltro();
        C<QAction>("menuNuevaBaseXML")->trigger();
        comprobar("nueva");

        calcularConFiltro();
        DatosBase d;
        ConfiguracionFiltros c;
        InicializarFiltros(c);
        // An empty base, saved directly and then opened through the window.
        QVERIFY(GuardarBase(Ruta("b.xml"), d, c));
        dialogos_->Responder(Ruta("b.xml"));
        QTest::mouseClick(C("cmdAbrirBASE"), Qt::LeftButton);
        comprobar("abrir");

        calcularConFiltro();
        // Switching origin with marks present asks, and Yes clears them along with the counts.
        ModoFichero();
        comprobar("origen");

        Importar("01 02 03 04 05 01 02\r\n01 02 03 04 06 01 02\r\n01 02 03 04 07 01 02\r\n");
        calcularConFiltro();
        // The second import must reset the counts that the calculation on the first import set.
        Importar("01 02 03 04 05 01 02\r\n");
        comprobar("importar");
    }
};

// Builds the QApplication and runs each private slot, with init and cleanup around every test.
QTEST_MAIN(PruebaFicheros)
#include "test_ficheros_ventana.moc"
