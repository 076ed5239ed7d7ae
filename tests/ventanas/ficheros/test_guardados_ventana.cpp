// Saves and file dialogs as a player meets them: a save never replaces a file
// without asking, every kind of file dialog starts in the folder last used for
// it (kept between runs), a save says where its file went, the main window
// keeps its width whatever its counts, and every list of bets on screen reads
// the same way.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "Ayudas.h"
#include "AyudasDialogos.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/CarpetasRecientes.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/utilidades/PiezasUtilidades.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"

// Registering ModoExtension as a metatype lets the data-driven test put it in a QTest column and
// read it back with QFETCH.
Q_DECLARE_METATYPE(ModoExtension)

namespace {

// Timeout in milliseconds, so 300000 is five minutes, for every QTRY wait on a generation or
// calculation in a background thread.
constexpr int kEspera = 300000;

// Clicks cmdContinuar of the save options as soon as they show.
void ContestarOpciones()
{
    // The zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // save options. For that reason it must be queued before the click that opens them. If no
    // frmOpcionesGuardar is the active modal widget when it fires, nothing is clicked and the
    // timer is spent.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frmOpcionesGuardar*>(QApplication::activeModalWidget()))
            QTest::mouseClick(Control<QWidget>(d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
    });
}

// Returns false when the file cannot be opened or when fewer bytes are written than given, so a
// failed setup shows up through QVERIFY.
bool Escribir(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

// A file that cannot be opened reads as an empty array rather than failing the test here.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the exact replace question the code under test must show: message 29 in language 1, then
// the path with native separators inside parentheses.
QString Reemplazar(const QString& ruta)
{
    return Mensaje(29, 1) + QStringLiteral(" (") + QDir::toNativeSeparators(ruta) + QLatin1Char(')');
}

}  // namespace

// Each slot gets a fresh temporary folder, message box recorder and file dialog stub from init.
// cleanup drops them again, so no test sees answers or messages left by another.
class PruebaGuardados : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<Dialogos> dialogos_;

    // Every file a test writes or asks for lives inside the temporary folder, so paths can be
    // compared exactly.
    QString Ruta(const QString& nombre) const { return dir_->filePath(nombre); }
    // The texts of all recorded message boxes, in the order they were shown, for comparison
    // against whole expected lists.
    QStringList Textos() const
    {
        QStringList t;
        for (const MensajeCaja& m : buzon_->mensajes) t << m.texto;
        return t;
    }

private slots:
    void initTestCase()
    {
        // Test mode points QStandardPaths at test locations, so the settings and remembered-folder
        // files removed in init are never the user's own.
        QStandardPaths::setTestModeEnabled(true);
        // Closing the report viewers in cleanup must not end the application while further tests
        // remain.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        // Every test starts without remembered folders.
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("carpetas.ini")));
        // Removing the settings file as well as carpetas.ini makes every main window start from
        // defaults.
        QFile::remove(RutaConfiguracion());
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        buzon_ = std::make_unique<Buzon>();
        dialogos_ = std::make_unique<Dialogos>();
        // Both save-layout settings are static and outlive a test, so they are reset here.
        // Otherwise the file-layout regex in the viewer test would depend on what an earlier test
        // chose.
        frmOpcionesGuardar::FormatoNumerosASCII = 0;
        frmOpcionesGuardar::SeparadorEstrellasASCII = 0;
    }

    void cleanup()
    {
        // The generator opens frmVisorInforme windows as top-level widgets, and they would
        // otherwise stay open into the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmVisorInforme*>(w)) w->close();
        dialogos_.reset();
        buzon_.reset();
        // Passing an empty function puts back whatever opener AbrirSistema uses by default after
        // pdfOfreceAbrirse replaced it.
        AbrirSistema::EstablecerManejador({});
    }

    // --- Replacing a file ---------------------------------------------------------

    void guardarPreguntaSoloPorLoQueElDialogoNoPregunto_data()
    {
        // Each row is a name typed in the dialog, a file already on disk, and the extension rule.
        // The expected outcome is whether a replace question appears and which path comes back.
        QTest::addColumn<QString>("elegido");         // what the dialog returns
        QTest::addColumn<QString>("existente");       // a file already there
        QTest::addColumn<ModoExtension>("modo");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<bool>("si");                 // the answer to a question
        QTest::addColumn<QString>("esperado");        // the path to write ("" = nothing)
        QTest::addColumn<bool>("pregunta");
        const auto S = ModoExtension::SiFalta;
        const auto C = ModoExtension::Cambiar;
        // The rows show that a question appears only when the extension is added after the dialog
        // closes. For example, "foo" becomes "foo.txt", which exists. A name the dialog returned
        // whole ("foo.txt", "foo.asc") is not asked about again. In Cambiar mode "base.txt"
        // becomes "base.xml", which exists, so that row asks.
        QTest::newRow("name over an existing .txt, No") << "foo" << "foo.txt" << S << ".txt" << false << "" << true;
        QTest::newRow("name over an existing .txt, Yes") << "foo" << "foo.txt" << S << ".txt" << true << "foo.txt" << true;
        QTest::newRow("new name") << "foo" << "" << S << ".txt" << false << "foo.txt" << false;
        QTest::newRow("the dialog's own file") << "foo.txt" << "foo.txt" << S << ".txt" << false << "foo.txt" << false;
        QTest::newRow("an extension of its own") << "foo.asc" << "foo.txt" << S << ".txt" << false << "foo.asc" << false;
        QTest::newRow("a base's extension replaced, No") << "base.txt" << "base.xml" << C << ".xml" << false << "" << true;
        QTest::newRow("a PDF without extension, Yes") << "tickets" << "tickets.pdf" << S << ".pdf" << true << "tickets.pdf" << true;
        QTest::newRow("cancel") << "" << "foo.txt" << S << ".txt" << true << "" << false;
    }

    void guardarPreguntaSoloPorLoQueElDialogoNoPregunto()
    {
        QFETCH(QString, elegido);
        QFETCH(QString, existente);
        QFETCH(ModoExtension, modo);
        QFETCH(QString, extension);
        QFETCH(bool, si);
        QFETCH(QString, esperado);
        QFETCH(bool, pregunta);
        // "old" as content only marks the file as present.
        if (!existente.isEmpty()) QVERIFY(Escribir(Ruta(existente), "old"));
        buzon_->respuesta = si;
        // An empty name in the row becomes a null path, which is how the stub reports a cancelled
        // dialog.
        dialogos_->Responder(elegido.isEmpty() ? QString() : Ruta(elegido));
        PrepararDialogo(nullptr, FiltroApuestas(1), QStringLiteral("t"));
        const QString ruta = PedirFicheroGuardar(1, extension, modo);
        QCOMPARE(ruta, esperado.isEmpty() ? QString() : Ruta(esperado));
        // When there is no question the list must be empty, so a cancelled dialog or a new name
        // shows no message at all.
        QCOMPARE(Textos(), pregunta ? QStringList{Reemplazar(Ruta(existente))} : QStringList{});
        // The replace question has to be a yes/no box, not just an information notice.
        if (pregunta) QVERIFY(buzon_->mensajes[0].siNo);
    }

    void utilidadesNoReemplazanSinPreguntar()
    {
        // The save of the utility windows (algebra, own systems, star treatment).
        QVERIFY(Escribir(Ruta(QStringLiteral("mias.txt")), "old"));
        // The dialog returns "mias" without an extension, so the utility save adds ".txt" and hits
        // the existing file. The expected empty result shows the question was declined.
        dialogos_->Responder(Ruta(QStringLiteral("mias")));
        ContestarOpciones();
        QWidget ventana;
        QCOMPARE(utilidades::PedirRutaGuardado(&ventana, 1, QStringLiteral("t")), QString());
        QCOMPARE(Textos(), QStringList{Reemplazar(Ruta(QStringLiteral("mias.txt")))});

        // The generator's save (and the T-if-M reducer's): No keeps the file as it was.
        frmGeneradorApuestas w(1);
        w.show();
        // The labels are zero-based, so n - 1 picks numbers 5, 10, 20, 30, 40 and 50. The same
        // applies to stars 4 and 11 below.
        for (int n : {5, 10, 20, 30, 40, 50}) Pulsar(&w, Nombre("lblNumero", n - 1));
        for (int e : {4, 11}) Pulsar(&w, Nombre("lblEstrella", e - 1));
        Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QStringLiteral("6"));
        Pulsar(&w, QStringLiteral("cmdGenerar"));
        // Generation ends on its own, so the test waits until the window reports it is no longer
        // generating.
        QTRY_VERIFY_WITH_TIMEOUT(!w.Generando(), kEspera);
        // Messages from generating are dropped so that only what the save shows is compared.
        buzon_->mensajes.clear();
        dialogos_->Responder(Ruta(QStringLiteral("mias")));
        ContestarOpciones();
        Pulsar(&w, QStringLiteral("cmdGuardarASCII"));
        QCOMPARE(Textos(), QStringList{Reemplazar(Ruta(QStringLiteral("mias.txt")))});
        // A declined question must leave the file's bytes untouched, not just skip a message.
        QCOMPARE(Leer(Ruta(QStringLiteral("mias.txt"))), QByteArray("old"));

        // Yes replaces it, and the window says where the bets went.
        buzon_->mensajes.clear();
        buzon_->respuesta = true;
        dialogos_->Responder(Ruta(QStringLiteral("mias")));
        ContestarOpciones();
        Pulsar(&w, QStringLiteral("cmdGuardarASCII"));
        // Six newline characters, one per generated bet, show the file was really replaced.
        QCOMPARE(Leer(Ruta(QStringLiteral("mias.txt"))).count('\n'), 6);
        // After Yes the recorder must hold exactly two boxes: the question, then the notice naming
        // the saved file.
        QCOMPARE(Textos(), (QStringList{Reemplazar(Ruta(QStringLiteral("mias.txt"))),
                                        TextoGuardado(1, Ruta(QStringLiteral("mias.txt")))}));
        QVERIFY(Textos().last().contains(QDir::toNativeSeparators(Ruta(QStringLiteral("mias.txt")))));
        // The closing notice uses the information icon, unlike the critical icon of a failure.
        QCOMPARE(buzon_->mensajes.last().icono, IconoMensaje::Informacion);
    }

    // --- Remembered folders ---------------------------------------------------------

    void cadaTipoEmpiezaEnSuUltimaCarpeta()
    {
        QDir(dir_->path()).mkpath(QStringLiteral("apuestas"));
        QDir(dir_->path()).mkpath(QStringLiteral("bases"));
        const QString apuestas = Ruta(QStringLiteral("apuestas"));
        const QString bases = Ruta(QStringLiteral("bases"));

        // Nothing remembered yet: the system chooses.
        dialogos_->Responder(apuestas + QStringLiteral("/a.txt"));
        PrepararDialogo(nullptr, FiltroApuestas(1), QStringLiteral("t"), {}, TipoFichero::Apuestas);
        AbrirFicheroDialogo();
        // An empty folder in the request means the dialog gets no starting folder of its own.
        QCOMPARE(dialogos_->peticiones.last().carpeta, QString());

        dialogos_->Responder(bases + QStringLiteral("/b.xml"));
        PrepararDialogo(nullptr, QStringLiteral("x|*.xml|"), QStringLiteral("t"), {}, TipoFichero::Bases);
        // Saving a base records "bases" for the Bases kind only. The apuestas folder was already
        // recorded by the open above.
        GuardarFicheroDialogo();

        // Each kind comes back to its own folder, a cancel changes nothing.
        for (int vez = 0; vez < 2; ++vez) {
            PrepararDialogo(nullptr, FiltroApuestas(1), QStringLiteral("t"), {}, TipoFichero::Apuestas);
            AbrirFicheroDialogo();
            QCOMPARE(dialogos_->peticiones.last().carpeta, apuestas);
            PrepararDialogo(nullptr, QStringLiteral("x|*.xml|"), QStringLiteral("t"), {}, TipoFichero::Bases);
            AbrirFicheroDialogo();
            QCOMPARE(dialogos_->peticiones.last().carpeta, bases);
        }
        PrepararDialogo(nullptr, QStringLiteral("p|*.pdf|"), QStringLiteral("t"), {}, TipoFichero::PDF);
        AbrirFicheroDialogo();
        // PDF was never used, so it still has no folder, even though two other kinds do.
        QCOMPARE(dialogos_->peticiones.last().carpeta, QString());

        // Kept between runs: the settings file holds them; a folder that is gone is not offered.
        QCOMPARE(CarpetaRecordada(TipoFichero::Apuestas), apuestas);
        // The folder is deleted on disk while its path is still stored, and CarpetaRecordada must
        // then return nothing.
        QVERIFY(QDir(bases).removeRecursively());
        QCOMPARE(CarpetaRecordada(TipoFichero::Bases), QString());
    }

    void ventanaPrincipalRecuerdaLaCarpetaDeApuestas()
    {
        QDir(dir_->path()).mkpath(QStringLiteral("mis apuestas"));
        const QString fichero = Ruta(QStringLiteral("mis apuestas/sistema.txt"));
        // A one-line file of five numbers and two stars in CRLF form, enough for the import to
        // finish and fill txtFicheroASCII.
        QVERIFY(Escribir(fichero, "01 02 03 04 05 01 02\r\n"));
        EstadoTrabajo estado;
        ConfiguracionFiltros config;
        {
            // The window lives in its own block and is destroyed before the second one is built.
            // The second one can then learn the folder only from stored settings.
            frmPrincipal v(estado, config, RutaConfiguracion());
            v.show();
            QTest::mouseClick(Control(&v, QStringLiteral("optBase_1")), Qt::LeftButton);
            dialogos_->Responder(fichero);
            Pulsar(&v, QStringLiteral("cmdDesdeFichero"));
            QTRY_VERIFY_WITH_TIMEOUT(!v.Calculando(), kEspera);
            QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtFicheroASCII"))->text(), QStringLiteral("sistema.txt"));
        }
        // A new window (a new run) starts the import, and the save of the final bets, there.
        buzon_->respuesta = true;
        frmPrincipal v(estado, config, RutaConfiguracion());
        v.show();
        QTest::mouseClick(Control(&v, QStringLiteral("optBase_1")), Qt::LeftButton);
        Pulsar(&v, QStringLiteral("cmdDesdeFichero"));
        // No answer is queued for this dialog. Only the request it received, its starting folder
        // and its open/save kind is checked.
        QCOMPARE(dialogos_->peticiones.last().carpeta, Ruta(QStringLiteral("mis apuestas")));
        QVERIFY(!dialogos_->peticiones.last().guardar);
        Control<QAction>(&v, QStringLiteral("menuAbrirBaseXML"))->trigger();
        // The XML base menu uses its own kind, which nothing has recorded, so it gets no folder.
        QCOMPARE(dialogos_->peticiones.last().carpeta, QString());
    }

    // --- What a save says ---------------------------------------------------------------

    void ventanaPrincipalDiceDondeGuardo()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros config;
        frmPrincipal v(estado, config, RutaConfiguracion());
        v.show();
        for (int n = 1; n <= 6; ++n) Pulsar(&v, Nombre("lblNumero", n - 1));
        for (int e = 1; e <= 2; ++e) Pulsar(&v, Nombre("lblEstrella", e - 1));
        Pulsar(&v, QStringLiteral("lblCalcular"));
        QTRY_VERIFY_WITH_TIMEOUT(!v.Calculando(), kEspera);
        // Nothing has been saved yet, so the status bar must be empty. A message there afterwards
        // can only come from the save.
        QVERIFY(v.statusBar()->currentMessage().isEmpty());

        dialogos_->Responder(Ruta(QStringLiteral("finales")));
        ContestarOpciones();
        Pulsar(&v, QStringLiteral("cmdGuardarReduccion"));
        // The dialog returned "finales" and the options were confirmed, so ".txt" was added before
        // writing.
        QVERIFY(QFile::exists(Ruta(QStringLiteral("finales.txt"))));
        QCOMPARE(v.statusBar()->currentMessage(),
                 QStringLiteral("Fichero guardado en: ") + QDir::toNativeSeparators(Ruta(QStringLiteral("finales.txt"))));

        // The base too, and in the language of the window.
        Pulsar(&v, QStringLiteral("imgInglaterra"));
        dialogos_->Responder(Ruta(QStringLiteral("mi base")));
        Control<QAction>(&v, QStringLiteral("menuGuardarBaseXML"))->trigger();
        QCOMPARE(v.statusBar()->currentMessage(),
                 QStringLiteral("File saved to: ") + QDir::toNativeSeparators(Ruta(QStringLiteral("mi base.xml"))));
        // Both saves report only through the status bar. Not one message box appears.
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void pdfOfreceAbrirse()
    {
        QList<QUrl> abiertas;
        // The replacement opener records every URL it is asked to open and reports success without
        // starting anything.
        AbrirSistema::EstablecerManejador([&](const QUrl& u) {
            abiertas << u;
            return true;
        });
        const QString pdf = Ruta(QStringLiteral("boletos.pdf"));
        // The notice starts with the same saved-file text as other saves and asks yes/no. A
        // declined answer opens nothing.
        AvisarPDF(nullptr, 2, pdf);   // No: nothing opens
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].siNo);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(TextoGuardado(2, pdf)));
        QVERIFY(abiertas.isEmpty());
        buzon_->respuesta = true;
        AvisarPDF(nullptr, 2, pdf);
        QCOMPARE(abiertas, QList<QUrl>{QUrl::fromLocalFile(pdf)});

        // A viewer that cannot start is said, not kept quiet.
        AbrirSistema::EstablecerManejador([](const QUrl&) { return false; });
        buzon_->mensajes.clear();
        AvisarPDF(nullptr, 2, pdf);
        // Messages were cleared, so two boxes means the question and then a critical error when
        // the opener reports failure.
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Critico);
    }

    // --- Lists of bets and the width of the main window ----------------------------------

    void visorDeUtilidadesComoElDeLaVentanaPrincipal()
    {
        frmGeneradorApuestas w(1);
        // With six bets at 3.5 each, the header total expected below is 21.00, formatted by the
        // current locale.
        w.EstablecerPrecio(3.5);
        w.show();
        for (int n : {5, 10, 20, 30, 40, 50}) Pulsar(&w, Nombre("lblNumero", n - 1));
        for (int e : {4, 11}) Pulsar(&w, Nombre("lblEstrella", e - 1));
        Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QStringLiteral("6"));
        Pulsar(&w, QStringLiteral("cmdGenerar"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Generando(), kEspera);
        auto* visor = w.findChild<frmVisorInforme*>();
        QVERIFY(visor);
        QVERIFY(visor->findChild<QPlainTextEdit*>());
        const QString texto = visor->findChild<QPlainTextEdit*>()->toPlainText();
        const QStringList lineas = texto.split(u'\n');
        QVERIFY2(lineas[0].startsWith(QStringLiteral("Apuestas: 6")), qPrintable(lineas[0]));
        QVERIFY2(lineas[0].contains(QLocale().toString(21.0, 'f', 2)), qPrintable(lineas[0]));
        // The third line of the viewer holds the first bet, numbered "1.", five two-digit numbers,
        // then " + " and the chosen stars 04 11.
        QVERIFY2(QRegularExpression(QStringLiteral("^1\\. \\d\\d \\d\\d \\d\\d \\d\\d \\d\\d \\+ 04 11$")).match(lineas[2]).hasMatch(),
                 qPrintable(lineas[2]));
        // The file keeps the layout chosen in the save options.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{10}\\*0411\\r?$")).match(QString::fromLatin1(Leer(visor->Ruta()).split('\n')[0])).hasMatch());
    }

    void ventanaPrincipalNoSeEnsanchaConCuentasGrandes()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros config;
        frmPrincipal v(estado, config, RutaConfiguracion());
        v.show();
        // Waiting for exposure lets the layout settle, so the width taken next is the one every
        // later check must match.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const int ancho = v.width();
        Pulsar(&v, QStringLiteral("imgALLNumeros"));
        Pulsar(&v, QStringLiteral("imgALLEstrellas"));
        QApplication::processEvents();
        // Selecting every number and star makes the initial total 139838160. In the current locale
        // this is the widest count this text box shows here, and the window must still not grow.
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtTOTALInicialesAUX"))->text(), QLocale().toString(139838160.0, 'f', 0));
        QCOMPARE(v.width(), ancho);
        Pulsar(&v, QStringLiteral("imgININumeros"));
        QApplication::processEvents();
        QCOMPARE(v.width(), ancho);

        // Final bets with a dear price: 20 numbers, every star, all the bets, 30 Euros each.
        for (int n = 1; n <= 20; ++n) Pulsar(&v, Nombre("lblNumero", n - 1));
        Control<QComboBox>(&v, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(0);
        v.AplicarPrecio(30.0);
        Pulsar(&v, QStringLiteral("lblCalcular"));
        QTRY_VERIFY_WITH_TIMEOUT(!v.Calculando(), kEspera);
        QApplication::processEvents();
        auto* precio = Control<QLabel>(&v, QStringLiteral("lblPrecioTotal"));
        // 15504 × 66 = 1023264 bets, and × 30 gives 30697920.00, followed by " Euros".
        QCOMPARE(precio->text(), QLocale().toString(15504.0 * 66 * 30, 'f', 2) + QStringLiteral(" Euros"));
        // The label must be at least as wide as its text, so the large price is shown in full
        // without widening the window.
        QVERIFY(precio->width() >= precio->fontMetrics().horizontalAdvance(precio->text()));
        QCOMPARE(v.width(), ancho);
    }
};

QTEST_MAIN(PruebaGuardados)
#include "test_guardados_ventana.moc"
