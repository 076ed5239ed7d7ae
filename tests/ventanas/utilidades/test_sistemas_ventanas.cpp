// The windows of the algebra of systems, own systems and the star treatment,
// driven as a user drives them: files chosen through the dialog seam,
// message boxes answered through theirs.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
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

#include <memory>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "nucleo/Mensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/utilidades/frmAlgebra.h"
#include "ventanas/utilidades/frmSistemasPropios.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"

namespace {

// Milliseconds that each QSignalSpy::wait below grants a window's background work to emit
// trabajoTerminado before the step fails.
constexpr int kEspera = 120000;

// Answers the file dialogs in turn.
class Dialogos {
public:
    // Installs the process-wide dialog handler. Every request is appended to peticiones. The
    // request is then answered with the oldest queued path, paired with 1, or with a
    // default-constructed RespuestaDialogo once the queue is empty.
    Dialogos()
    {
        EstablecerManejadorDialogo([this](const PeticionDialogo& p) {
            peticiones.append(p);
            return respuestas.isEmpty() ? RespuestaDialogo{} : RespuestaDialogo{respuestas.takeFirst(), 1};
        });
    }
    // Replaces the handler with an empty one, because the installed lambda captures this and would
    // point at a destroyed object in the next test.
    ~Dialogos() { EstablecerManejadorDialogo({}); }
    // Copying is refused because the handler is bound to this one object's address, so a copy
    // would never receive the requests.
    Dialogos(const Dialogos&) = delete;
    Dialogos& operator=(const Dialogos&) = delete;
    // Every request received, in order. Tests read the last one to check a dialog's title or its
    // guardar flag.
    QList<PeticionDialogo> peticiones;
    // Queue of answers consumed front first by takeFirst, so paths must be appended in the order
    // the window will ask for them.
    QStringList respuestas;
};

// Returns true only when the file opened and every byte was written. Truncate makes a rewrite of
// an existing name drop its old contents.
bool Escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// An unopenable file yields an empty array, so a comparison against expected contents fails
// instead of aborting.
QByteArray Leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Clicks cmdContinuar of the save options as soon as they show (layout "01 02 03 04 05*06 07").
void ContestarOpciones()
{
    // The zero-delay timer runs from the event loop, which the modal options dialog's own loop
    // keeps turning. Queuing it before the save click lets it find the dialog once it is active.
    // When no frmOpcionesGuardar is the active modal widget, it does nothing.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<frmOpcionesGuardar*>(QApplication::activeModalWidget());
        if (!d) return;
        Control<QComboBox>(d, QStringLiteral("cboFormatoNumero"))->setCurrentIndex(1);
        Control<QComboBox>(d, QStringLiteral("cboSeparacionEstrellas"))->setCurrentIndex(0);
        QTest::mouseClick(Control<QWidget>(d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
    });
}

// Cells are looked up with a zero-based suffix, so Celda(v, "lblEstrella", 3) asks Nombre for
// index 2.
CeldaMarca* Celda(const QObject* v, const char* nombre, int valor) { return Control<CeldaMarca>(v, Nombre(nombre, valor - 1)); }

// Checks cells 1..n in turn and returns the marked values in ascending order. For example, stars 3
// and 9 of 12 give {3, 9}.
QList<int> Marcados(const QObject* v, const char* nombre, int n)
{
    QList<int> r;
    for (int i = 1; i <= n; ++i)
        if (Celda(v, nombre, i)->Marcado()) r.append(i);
    return r;
}

// Closes every top-level frmVisorInforme, so a viewer opened by a save does not stay open into the
// next test.
void CerrarVisores()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmVisorInforme*>(w)) w->close();
}

}  // namespace

// The fixture gives each test function a fresh temporary directory, message mailbox and dialog
// seam, built in init and dropped in cleanup. The tests read the mailbox's mensajes list for each
// message's text and icon.
class PruebaUtilidades : public QObject {
    Q_OBJECT

private:
    // Holds the files a test writes. It is recreated per test, so names such as origen.txt never
    // collide across tests.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<Dialogos> dialogos_;

    // Writes datos under the test's directory and returns the full path. A write failure stops the
    // whole run through qFatal.
    QString Fichero(const char* nombre, const QByteArray& datos)
    {
        const QString ruta = dir_->filePath(QString::fromLatin1(nombre));
        if (!Escribir(ruta, datos)) qFatal("cannot write %s", nombre);
        return ruta;
    }
    // Clicks `boton` after queueing `ruta` as the dialog's answer and waits for the window's work.
    void CargarPor(QDialog* v, const char* boton, const QString& ruta)
    {
        // The answer must be queued before the click because the handler takes the first queued
        // path when the window asks. The spy is created before Pulsar so an emission during the
        // click is not missed.
        dialogos_->respuestas.append(ruta);
        QSignalSpy fin(v, SIGNAL(trabajoTerminado()));
        Pulsar(v, QString::fromLatin1(boton));
        QVERIFY(fin.wait(kEspera));
    }
    // For each message, records the first n in 1..90 whose language-1 text the message begins
    // with. Empty texts are skipped because every string starts with one. A message matching none
    // adds nothing, so the result can be shorter than mensajes, and language-2 tests compare texts
    // directly.
    QList<int> Numeros() const
    {
        QList<int> r;
        for (const MensajeCaja& m : buzon_->mensajes) {
            for (int n = 1; n <= 90; ++n)
                if (m.texto.startsWith(Mensaje(n, 1)) && !Mensaje(n, 1).isEmpty()) {
                    r.append(n);
                    break;
                }
        }
        return r;
    }

private slots:
    // Test mode points QStandardPaths at test locations, so settings written by the windows stay
    // out of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // frmOpcionesGuardar's format and star separator are class-level values that outlive a window.
    // They are reset here so one test's save choices cannot leak into the next.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        buzon_ = std::make_unique<Buzon>();
        dialogos_ = std::make_unique<Dialogos>();
        frmOpcionesGuardar::FormatoNumerosASCII = 0;
        frmOpcionesGuardar::SeparadorEstrellasASCII = 0;
    }
    // Viewers are closed first, before the directory holding the files they show is removed. The
    // handler goes before the mailbox and the directory it may still name.
    void cleanup()
    {
        CerrarVisores();
        dialogos_.reset();
        buzon_.reset();
        dir_.reset();
    }

    // --- Algebra -------------------------------------------------------------------

    void algebraMensaje69ConSoloElSistema2()
    {
        // The constructor argument selects the language: 1 gives the Spanish titles checked here,
        // 2 the English ones.
        frmAlgebra v(1);
        // Only system 2 is loaded, so each of the five operations must refuse with a single
        // critical message 69 and start no background work.
        CargarPor(&v, "cmdDesdeFichero_1", Fichero("s2.txt", "01 02 03 04 05 01 02\r\n"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuCargadas_1"))->text(), QStringLiteral("1"));
        // Message 69 is expected for every operation, so each radio button 0..4 is tried with a
        // cleared mailbox.
        for (int op = 0; op < 5; ++op) {
            Control<QRadioButton>(&v, Nombre("optTipo", op))->click();
            buzon_->mensajes.clear();
            Pulsar(&v, QStringLiteral("cmdCalcular"));
            QCOMPARE(buzon_->mensajes.size(), 1);
            QCOMPARE(buzon_->mensajes[0].texto, Mensaje(69, 1));
            QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        }
    }

    void algebraCargaOperaYCuentaRepetidas()
    {
        frmAlgebra v(1);
        QCOMPARE(v.windowTitle(), QStringLiteral("ALGEBRA DE COMBINACIONES"));
        // Ten different bets over 1..14 with the stars 3 and 9.
        QByteArray diez;
        // Bet i runs i..i+4 zero-padded. i=1 gives "01 02 03 04 05 03 09" and i=10 gives "10 11 12
        // 13 14 03 09", so the numbers span 1..14, which the label shows as 14 Números.
        for (int i = 1; i <= 10; ++i) diez += QStringLiteral("%1 %2 %3 %4 %5 03 09\r\n").arg(i, 2, 10, QLatin1Char('0')).arg(i + 1, 2, 10, QLatin1Char('0')).arg(i + 2, 2, 10, QLatin1Char('0')).arg(i + 3, 2, 10, QLatin1Char('0')).arg(i + 4, 2, 10, QLatin1Char('0')).toLatin1();
        const QString ruta = Fichero("diez.txt", diez);
        // The text field shows only the file name and keeps the full path in its tooltip.
        CargarPor(&v, "cmdDesdeFichero_0", ruta);
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir Sistema"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtFicheroASCII_0"))->text(), QStringLiteral("diez.txt"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtFicheroASCII_0"))->toolTip(), ruta);
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosS1"))->text(), QStringLiteral("14 Números"));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitEstrellasS1"))->text(), QStringLiteral("2 Estrellas"));
        // Only the stars present in the file, 3 and 9, are marked among the 12 star cells.
        QCOMPARE(Marcados(&v, "lblEstrella", 12), (QList<int>{3, 9}));
        // System 2 without its stars.
        Control<QCheckBox>(&v, QStringLiteral("chkCargarEstrellas_1"))->setChecked(false);
        CargarPor(&v, "cmdDesdeFichero_1", ruta);
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitEstrellasS2"))->text(), QStringLiteral("0 Estrellas"));

        // Sum without repeats of a system with itself.
        Control<QRadioButton>(&v, Nombre("optTipo", 2))->click();
        QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QVERIFY(fin.wait(kEspera));
        QCOMPARE(Control<QPlainTextEdit>(&v, QStringLiteral("txtVentanaResultados"))->toPlainText(),
                 QStringLiteral("Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE\n"
                                "Nº Apuestas Sistema Sumado : 20\nNº Apuestas repetidas : 10\nNº Apuestas FINALES : 10\n"));
        QCOMPARE(v.Resultado().Filas(), 10u);
        // Choosing another operation empties the panel.
        QTest::mouseClick(Control<QWidget>(&v, Nombre("lblUtilidad", 4)), Qt::LeftButton);
        QVERIFY(Control<QRadioButton>(&v, Nombre("optTipo", 4))->isChecked());
        QVERIFY(Control<QPlainTextEdit>(&v, QStringLiteral("txtVentanaResultados"))->toPlainText().isEmpty());

        // A broken file: message 1, and system 1 as it was.
        buzon_->mensajes.clear();
        // The second line lists the first line's numbers in descending order. The load must yield
        // message 1 and leave system 1, its file name, count and number label untouched.
        CargarPor(&v, "cmdDesdeFichero_0", Fichero("roto.txt", "01 02 03 04 05 01 02\r\n05 04 03 02 01 01 02\r\n"));
        QCOMPARE(Numeros(), QList<int>{1});
        QCOMPARE(v.Sistema(0).Filas(), 10u);
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtFicheroASCII_0"))->text(), QStringLiteral("diez.txt"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuCargadas_0"))->text(), QStringLiteral("10"));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosS1"))->text(), QStringLiteral("14 Números"));

        // The reset image empties system 2; then subtraction gives message 70.
        Pulsar(&v, QStringLiteral("imgINICombinacion_1"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuCargadas_1"))->text(), QStringLiteral("0"));
        QVERIFY(Control<QLineEdit>(&v, QStringLiteral("txtFicheroASCII_1"))->toolTip().isEmpty());
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QCOMPARE(Numeros(), QList<int>{70});
    }

    void algebraGuardaConEstrellas()
    {
        frmAlgebra v(1);
        buzon_->mensajes.clear();
        // Saving before any calculation has produced a result gives message 64.
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        QCOMPARE(Numeros(), QList<int>{64});   // nothing calculated yet

        // Calcular with no operation chosen here keeps all three rows, including the two lines
        // with the same numbers.
        CargarPor(&v, "cmdDesdeFichero_0", Fichero("s1.txt", "01 02 03 04 06 01 02\r\n01 02 03 04 05 01 02\r\n01 02 03 04 06 05 06\r\n"));
        QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
        Pulsar(&v, QStringLiteral("cmdCalcular"));   // sort ascending
        QVERIFY(fin.wait(kEspera));
        QCOMPARE(v.Resultado().Filas(), 3u);

        // The star selection must fit the treatment: 66, 68, 67.
        auto* tipo = Control<QComboBox>(&v, QStringLiteral("cboTipoEstrellas"));
        QCOMPARE(tipo->currentText(), QStringLiteral("Dos Fijas"));
        QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", 7), Qt::LeftButton);   // 1, 2, 7
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        tipo->setCurrentIndex(2);
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        for (int e : {1, 2}) QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", e), Qt::LeftButton);   // 7 alone
        tipo->setCurrentIndex(4);
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        QCOMPARE(Numeros(), (QList<int>{66, 68, 67}));

        // "Al Directo" with 7 and 11: each bet once per pair, in rank order.
        QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", 11), Qt::LeftButton);
        const QString ruta = dir_->filePath(QStringLiteral("resultado"));
        dialogos_->respuestas.append(ruta);
        ContestarOpciones();
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        // The spy fin was created before the earlier calculation. wait looks for a new emission,
        // so the same spy serves each later step.
        QVERIFY(fin.wait(kEspera));
        QCOMPARE(Leer(ruta + QStringLiteral(".txt")),
                 QByteArray("01 02 03 04 05*07 11\r\n01 02 03 04 06*07 11\r\n01 02 03 04 06*07 11\r\n"));
        // The last dialog request must have been a save dialog.
        QCOMPARE(dialogos_->peticiones.last().guardar, true);
        // The saved file is shown in the viewer.
        bool visor = false;
        // The viewer is a separate top-level window, so the check scans all top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets()) visor |= qobject_cast<frmVisorInforme*>(w) != nullptr;
        QVERIFY(visor);

        // An intersection with nothing in common cannot be saved: message 65.
        CargarPor(&v, "cmdDesdeFichero_1", Fichero("s2.txt", "10 20 30 40 50 01 02\r\n"));
        Control<QRadioButton>(&v, Nombre("optTipo", 3))->click();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QVERIFY(fin.wait(kEspera));
        QVERIFY(Control<QPlainTextEdit>(&v, QStringLiteral("txtVentanaResultados"))->toPlainText().contains(QStringLiteral("Nº Apuestas COMUNES : 0")));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        QCOMPARE(Numeros(), QList<int>{65});
    }

    // --- Own systems ----------------------------------------------------------------

    void propiosOrigenDeDiezNumerosYDosEstrellas()
    {
        // The C locale makes the percentages use a decimal point. LineaFrecuencia(7, 1, 8) is 1/8
        // = 12.5%, and 1/3 is shown to two decimals as 33.33%.
        QLocale::setDefault(QLocale::c());
        frmSistemasPropios v(1);
        // Choosing the order is disabled until a source is loaded.
        QVERIFY(!Control<QCheckBox>(&v, QStringLiteral("chkElegirOrden"))->isEnabled());
        // Numbers 1..10 and stars 1, 2; number 1 in 2 of 4 bets.
        CargarPor(&v, "cmdDesdeFichero",
                  Fichero("origen.txt", "01 02 03 04 05 01 02\r\n06 07 08 09 10 01 02\r\n01 03 05 07 09 02 01\r\n02 04 06 08 10 01 02\r\n"));
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir Fichero"));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosORIGEN"))->text(), QStringLiteral("10 Números"));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitEstrellasORIGEN"))->text(), QStringLiteral("2 Estrellas"));
        // Number 1 appears in bets 1 and 3 of 4, hence 50%. Stars 1 and 2 appear in every bet,
        // including the third's "02 01", hence 100% each.
        const QStringList lineas = Control<QPlainTextEdit>(&v, QStringLiteral("txtPorcentajesNumeros"))->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lineas.size(), 10);
        QCOMPARE(lineas[0], QStringLiteral("01-50%"));
        QCOMPARE(Control<QPlainTextEdit>(&v, QStringLiteral("txtPorcentajesEstrellas"))->toPlainText(), QStringLiteral("01-100%\n02-100%\n"));
        QCOMPARE(Control<QComboBox>(&v, QStringLiteral("cboNumeros"))->currentText(), QStringLiteral("10"));
        QVERIFY(Control<QCheckBox>(&v, QStringLiteral("chkElegirOrden"))->isEnabled());
        QCOMPARE(frmSistemasPropios::LineaFrecuencia(7, 1, 8), QStringLiteral("07-12.5%"));
        QCOMPARE(frmSistemasPropios::LineaFrecuencia(7, 1, 3), QStringLiteral("07-33.33%"));

        // In order onto 11..20 and the stars 5, 9: the viewer file holds the carried bets.
        for (int n = 11; n <= 20; ++n) QTest::mouseClick(Celda(&v, "lblNumeroFINAL", n), Qt::LeftButton);
        QTest::mouseClick(Celda(&v, "lblEstrellaFINAL", 9), Qt::LeftButton);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdVer"));
        QCOMPARE(Numeros(), QList<int>{34});   // one target star for two source stars
        QTest::mouseClick(Celda(&v, "lblEstrellaFINAL", 5), Qt::LeftButton);
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitEstrellasDESTINO"))->text(), QStringLiteral("2 Estrellas"));
        const QString ruta = dir_->filePath(QStringLiteral("destino.txt"));
        dialogos_->respuestas.append(ruta);
        ContestarOpciones();
        QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        QVERIFY(fin.wait(kEspera));
        // Source numbers map in order onto 11..20 and stars 1, 2 onto 5, 9. "01 03 05 07 09 02 01"
        // thus becomes "11 13 15 17 19*05 09", with the stars written in ascending order.
        QCOMPARE(Leer(ruta), QByteArray("11 12 13 14 15*05 09\r\n16 17 18 19 20*05 09\r\n11 13 15 17 19*05 09\r\n12 14 16 18 20*05 09\r\n"));
        // Without a work state there is nothing to print with; with one, the ticket window gets the
        // target bets as its source 2.
        QVERIFY(!Control<QWidget>(&v, QStringLiteral("cmdImprimir"))->isEnabled());
        EstadoTrabajo estado;
        v.EstablecerEstado(&estado);
        QVERIFY(Control<QWidget>(&v, QStringLiteral("cmdImprimir"))->isEnabled());
        int origen = -1;
        int32_t imprimir = -1;
        // Queued before the click, this reads the modal print window's source and bet count, then
        // rejects it so the click returns. If the window never appears, origen stays -1 and the
        // comparison fails.
        QTimer::singleShot(0, [&] {
            if (auto* w = qobject_cast<frmImprimir*>(QApplication::activeModalWidget())) {
                origen = w->publicFormOrigen();
                imprimir = w->publicApuestasImprimir();
                w->done(QDialog::Rejected);
            }
        });
        Pulsar(&v, QStringLiteral("cmdImprimir"));
        QCOMPARE(origen, 2);
        QCOMPARE(imprimir, 4);
        v.EstablecerEstado(nullptr);

        // A broken file keeps the source.
        buzon_->mensajes.clear();
        // The line carries star 13, past the 12 star cells. It must give message 1 and keep the
        // four source bets.
        CargarPor(&v, "cmdDesdeFichero", Fichero("roto.txt", "01 02 03 04 05 01 13\r\n"));
        QCOMPARE(Numeros(), QList<int>{1});
        QCOMPARE(v.ApuestasOrigen().Filas(), 4u);
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosORIGEN"))->text(), QStringLiteral("10 Números"));
    }

    void propiosUnaApuestaConLaMismaEstrellaDosVeces()
    {
        // The source's second bet writes star 2 twice: it cannot be carried over, and the message
        // names that bet instead of asking to fill the lists.
        QLocale::setDefault(QLocale::c());
        frmSistemasPropios v(1);
        CargarPor(&v, "cmdDesdeFichero", Fichero("doble.txt", "01 02 03 04 05 01 02\r\n06 07 08 09 10 02 02\r\n"));
        // Before the refusal nothing wrong is shown: star 2 is held by both bets (100 %), not 150 %.
        QCOMPARE(Control<QPlainTextEdit>(&v, QStringLiteral("txtPorcentajesEstrellas"))->toPlainText(), QStringLiteral("01-50%\n02-100%\n"));
        for (int n = 11; n <= 20; ++n) QTest::mouseClick(Celda(&v, "lblNumeroFINAL", n), Qt::LeftButton);
        for (int e : {5, 9}) QTest::mouseClick(Celda(&v, "lblEstrellaFINAL", e), Qt::LeftButton);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdVer"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The bet number is one-based and the message quotes the offending line exactly as it was
        // read.
        QCOMPARE(buzon_->mensajes[0].texto,
                 QStringLiteral("ERROR: La apuesta 2 del sistema ORIGEN tiene dos veces la misma estrella (06 07 08 09 10 02 02)"));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        // The help says what the print button does today.
        for (int idioma : {1, 2}) {
            const QString ayuda = frmSistemasPropios(idioma).TextoAyuda();
            QVERIFY(!ayuda.contains(QStringLiteral(u"disponible")) && !ayuda.contains(QStringLiteral("will be available")));
            QVERIFY(ayuda.contains(idioma == 1 ? QStringLiteral("boletos") : QStringLiteral("ticket printing window")));
        }
    }

    void propiosOrdenElegido()
    {
        frmSistemasPropios v(1);
        auto* chk = Control<QCheckBox>(&v, QStringLiteral("chkElegirOrden"));
        auto* azarOrden = Control<QWidget>(&v, QStringLiteral("cmdAlazarOrden"));
        QVERIFY(!azarOrden->isEnabled());
        // The source holds numbers 1..6 and stars 1, 2. Six target numbers and two target stars
        // are marked, so each list offers "---" plus the six source numbers.
        CargarPor(&v, "cmdDesdeFichero", Fichero("origen.txt", "01 02 03 04 05 01 02\r\n02 03 04 05 06 02 01\r\n"));
        for (int n : {10, 20, 30, 40, 45, 50}) QTest::mouseClick(Celda(&v, "lblNumeroFINAL", n), Qt::LeftButton);
        for (int e : {11, 12}) QTest::mouseClick(Celda(&v, "lblEstrellaFINAL", e), Qt::LeftButton);
        chk->click();
        QVERIFY(azarOrden->isEnabled());
        // Order lists use a zero-based suffix, so target 10's list is index 9 and target 20's is
        // index 19.
        auto* lista10 = Control<QComboBox>(&v, Nombre("cboOrden", 9));
        auto* lista20 = Control<QComboBox>(&v, Nombre("cboOrden", 19));
        QVERIFY(lista10->isEnabled());
        QCOMPARE(lista10->count(), 7);   // "---" and the six source numbers
        QCOMPARE(lista10->itemText(0), QStringLiteral("---"));

        // The same source number twice: message 36 and the second list back to "---".
        buzon_->mensajes.clear();
        // Index 6 is source number 6. Picking it in a second list gives message 36 and puts that
        // list back to "---". The star lists behave the same, with message 37.
        lista10->setCurrentIndex(6);   // source 6
        lista20->setCurrentIndex(6);
        QCOMPARE(Numeros(), QList<int>{36});
        QCOMPARE(lista20->currentIndex(), 0);
        auto* estrella11 = Control<QComboBox>(&v, Nombre("cboOrdenEstrella", 10));
        auto* estrella12 = Control<QComboBox>(&v, Nombre("cboOrdenEstrella", 11));
        estrella11->setCurrentIndex(2);
        estrella12->setCurrentIndex(2);
        QCOMPARE(Numeros(), (QList<int>{36, 37}));
        QCOMPARE(estrella12->currentIndex(), 0);

        // An incomplete choice is refused (message 35); chequearCOMBOS says so.
        QVERIFY(!v.chequearCOMBOS());
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdVer"));
        QCOMPARE(Numeros(), QList<int>{35});

        // Random order fills every target number's list with a different source number.
        Pulsar(&v, QStringLiteral("cmdAlazarOrden"));
        estrella12->setCurrentIndex(1);
        QVERIFY(v.chequearCOMBOS());
        QSet<QString> elegidos;
        for (int n : {10, 20, 30, 40, 45, 50}) elegidos.insert(Control<QComboBox>(&v, Nombre("cboOrden", n - 1))->currentText());
        QCOMPARE(elegidos.size(), 6);
        // Choose: 1->50, 2->45, ..., 6->10, star 1->12, 2->11; bets re-sorted.
        const int destino[] = {50, 45, 40, 30, 20, 10};
        // Every list is first cleared to "---" so that assigning source i+1 never collides with a
        // value left by the random fill, which would raise message 36 and undo the choice.
        for (int i = 0; i < 6; ++i) Control<QComboBox>(&v, Nombre("cboOrden", destino[i] - 1))->setCurrentIndex(0);
        for (int i = 0; i < 6; ++i) Control<QComboBox>(&v, Nombre("cboOrden", destino[i] - 1))->setCurrentIndex(i + 1);
        // Star 12 passes through "---" and back to index 1, ending with source star 2 on 11 and
        // source star 1 on 12.
        estrella11->setCurrentIndex(2);
        estrella12->setCurrentIndex(0);
        estrella12->setCurrentIndex(1);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdVer"));
        QVERIFY(buzon_->mensajes.isEmpty());
        // Bet "01 02 03 04 05 01 02" maps to 50 45 40 30 20 with stars 12 11. Sorted, this gives
        // 20 30 40 45 50 11 12.
        QCOMPARE(v.ApuestasDestino().Filas(), 2u);
        const uint8_t* a = v.ApuestasDestino().Fila(0);
        QCOMPARE(QList<int>({a[0], a[1], a[2], a[3], a[4], a[5], a[6]}), (QList<int>{20, 30, 40, 45, 50, 11, 12}));

        // Unchecking disables the lists and the random order.
        chk->click();
        QVERIFY(!azarOrden->isEnabled());
        QVERIFY(!lista10->isEnabled());
        QCOMPARE(lista10->currentIndex(), 0);
    }

    void propiosDestinoAlAzar()
    {
        frmSistemasPropios v(1);
        // Without a source "Elegir orden" and the random order are disabled.
        QVERIFY(!Control<QWidget>(&v, QStringLiteral("chkElegirOrden"))->isEnabled());
        QVERIFY(!Control<QWidget>(&v, QStringLiteral("cmdAlazarOrden"))->isEnabled());
        buzon_->mensajes.clear();
        // Saving with no source loaded gives message 32.
        Pulsar(&v, QStringLiteral("cmdGuardar"));
        QCOMPARE(Numeros(), QList<int>{32});
        // Random target: exactly five different numbers; the stars are left alone.
        QTest::mouseClick(Celda(&v, "lblEstrellaFINAL", 4), Qt::LeftButton);
        // Index 4 is the entry that yields 5 numbers, as the label then shows. Twenty random draws
        // each mark exactly five numbers, and the marked star 4 is never touched.
        Control<QComboBox>(&v, QStringLiteral("cboNumeros"))->setCurrentIndex(4);
        for (int i = 0; i < 20; ++i) {
            Pulsar(&v, QStringLiteral("cmdAlazar"));
            QCOMPARE(Marcados(&v, "lblNumeroFINAL", 50).size(), 5);
        }
        QCOMPARE(Marcados(&v, "lblEstrellaFINAL", 12), QList<int>{4});
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosDESTINO"))->text(), QStringLiteral("5 Números"));
    }

    void propiosMensaje73SinOrigenEnLasListas()
    {
        frmSistemasPropios v(1);
        CargarPor(&v, "cmdDesdeFichero", Fichero("origen.txt", "01 02 03 04 05 01 02\r\n"));
        for (int n = 21; n <= 25; ++n) QTest::mouseClick(Celda(&v, "lblNumeroFINAL", n), Qt::LeftButton);
        // Box checked but the lists were not filled (only "----"): message 73.
        auto* chk = Control<QCheckBox>(&v, QStringLiteral("chkElegirOrden"));
        // The check and uncheck let the window do its own list handling first. The 50 lists are
        // then rewritten to hold only "----", so random order finds no source numbers and gives
        // message 73.
        chk->click();
        chk->click();
        for (int i = 0; i < 50; ++i) {
            auto* c = Control<QComboBox>(&v, Nombre("cboOrden", i));
            c->clear();
            c->addItem(QStringLiteral("----"));
        }
        chk->setChecked(true);
        Control<QWidget>(&v, QStringLiteral("cmdAlazarOrden"))->setEnabled(true);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdAlazarOrden"));
        QCOMPARE(Numeros(), QList<int>{73});
    }

    void propiosDestinoDesdeUnaBase()
    {
        frmSistemasPropios v(1);
        // Number 7 is marked first so the test can see whether a failed load leaves the marks
        // alone.
        QTest::mouseClick(Celda(&v, "lblNumeroFINAL", 7), Qt::LeftButton);
        // An unparsable base: message 30, marks unchanged.
        dialogos_->respuestas.append(Fichero("rota.xml", "<XML><BASE><Combinacion>"));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCargarNumerosXML"));
        QCOMPARE(Numeros(), QList<int>{30});
        QCOMPARE(Marcados(&v, "lblNumeroFINAL", 50), QList<int>{7});
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir una BASE de TORVESAPLUS en XML"));
        // A base: its combination replaces the marks.
        dialogos_->respuestas.append(Fichero("base.xml",
                                             "<XML>\r\n<BASE>\r\n<Combinacion>\r\n<Base_Numeros numeros=\"3,17,42\"/>\r\n"
                                             "<Base_Estrellas estrellas=\"2,12\"/>\r\n</Combinacion>\r\n</BASE>\r\n</XML>\r\n"));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCargarNumerosXML"));
        QVERIFY(buzon_->mensajes.isEmpty());
        // A parsed base replaces the marks entirely, so 7 is unmarked and only 3, 17 and 42
        // remain, with stars 2 and 12.
        QCOMPARE(Marcados(&v, "lblNumeroFINAL", 50), (QList<int>{3, 17, 42}));
        QCOMPARE(Marcados(&v, "lblEstrellaFINAL", 12), (QList<int>{2, 12}));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosDESTINO"))->text(), QStringLiteral("3 Números"));
        // A base that declares entities: message 30 with the reason, marks unchanged.
        dialogos_->respuestas.append(Fichero("entidades.xml", "<!DOCTYPE XML [<!ENTITY n \"3,4\">]><XML><BASE><Combinacion>"
                                                             "<Base_Numeros numeros=\"&n;\"/></Combinacion></BASE></XML>"));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCargarNumerosXML"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // A refused base appends the reason in parentheses to message 30 and keeps the previous
        // marks.
        QCOMPARE(buzon_->mensajes[0].texto,
                 Mensaje(30, 1) + QStringLiteral(" (el documento declara entidades (<!ENTITY>), que estos ficheros no usan)"));
        QCOMPARE(Marcados(&v, "lblNumeroFINAL", 50), (QList<int>{3, 17, 42}));
    }

    // --- Star treatment ----------------------------------------------------------------

    void estrellasCargasYRepetidas()
    {
        frmTratarEstrellas v(1);
        // The window is shown because the source panel's isVisible check below can only be true
        // inside a visible window.
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // The same five numbers twice: the later stars win the copy, but with other stars
        // they are another bet; the same numbers and stars again is the one repeat.
        CargarPor(&v, "cmdDesdeFicheroOrigen",
                  Fichero("origen.txt", "01 02 03 04 05 01 02\r\n06 07 08 09 10 03 04\r\n01 02 03 04 05 11 12\r\n"
                                        "06 07 08 09 10 03 04\r\n"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuFicheroOrigen"))->text(), QStringLiteral("3"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        QVERIFY(buzon_->mensajes[0].texto.endsWith(QStringLiteral("TOTAL apuestas repetidas: 1")));
        QCOMPARE(v.Tablas().estrella1PorIndice[0], 11);
        QCOMPARE(v.Tablas().estrella2PorIndice[0], 12);
        // A target of 10 lines with 3 repeats: 7, and the warning.
        QByteArray destino;
        for (int i = 1; i <= 7; ++i) destino += QStringLiteral("%1 20 30 40 50\r\n").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        destino += "01 20 30 40 50\r\n02 20 30 40 50\r\n03 20 30 40 50\r\n";
        buzon_->mensajes.clear();
        CargarPor(&v, "cmdDesdeFicheroDestino", Fichero("destino.txt", destino));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuFicheroDestino"))->text(), QStringLiteral("7"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].texto.endsWith(QStringLiteral("TOTAL apuestas repetidas: 3")));
        // The source panel shows the numbers and stars of the source.
        Pulsar(&v, QStringLiteral("cmdVerFicheroOrigen"));
        QVERIFY(Control<QWidget>(&v, QStringLiteral("picSistemaOrigen"))->isVisible());
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitNumerosFicheroOrigen"))->text(), QStringLiteral("10 Números"));
        QCOMPARE(Control<QLabel>(&v, QStringLiteral("lblTitEstrellasFicheroOrigen"))->text(), QStringLiteral("6 Estrellas"));
        QVERIFY(!Control<QWidget>(&v, QStringLiteral("cmdCalcular"))->isEnabled());
        Pulsar(&v, QStringLiteral("imgCerrarVerFicheroOrigen"));
        QVERIFY(Control<QWidget>(&v, QStringLiteral("cmdCalcular"))->isEnabled());

        // A broken source file: message 1, the source as it was.
        buzon_->mensajes.clear();
        // A failed load leaves the source's 3 distinct entries, count and file name as they were.
        CargarPor(&v, "cmdDesdeFicheroOrigen", Fichero("roto.txt", "01 02 03 04 05 13 02\r\n"));
        QCOMPARE(Numeros(), QList<int>{1});
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtApuFicheroOrigen"))->text(), QStringLiteral("3"));
        QCOMPARE(Control<QLineEdit>(&v, QStringLiteral("txtFicheroOrigen"))->text(), QStringLiteral("origen.txt"));
        QCOMPARE(v.Tablas().diferentes, 3);

        // Copy: found bets take the source stars, the others 1 and 2; the notice counts them.
        const QString ruta = dir_->filePath(QStringLiteral("copia.txt"));
        dialogos_->respuestas.append(ruta);
        ContestarOpciones();
        buzon_->mensajes.clear();
        QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QVERIFY(fin.wait(kEspera));
        const QByteArray copia = Leer(ruta);
        QCOMPARE(copia.count('\n'), 7);
        QVERIFY(copia.startsWith("01 20 30 40 50*01 02\r\n"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, QStringLiteral("AVISO: SE HAN GUARDADO 7 APUESTAS\r\nNº APUESTAS NO ENCONTRADAS EN EL FICHERO ORIGEN: 7") +
                                                QStringLiteral("\n\n") + TextoGuardado(1, ruta));

        // Filter: every source line whose stars match, not only the last one of its numbers.
        QTest::mouseClick(Control<QWidget>(&v, Nombre("lblOption", 1)), Qt::LeftButton);
        for (int e : {1, 11}) QTest::mouseClick(Celda(&v, "lblEstrellaFiltrada1", e), Qt::LeftButton);
        for (int e : {2, 12}) QTest::mouseClick(Celda(&v, "lblEstrellaFiltrada2", e), Qt::LeftButton);
        const QString filtradas = dir_->filePath(QStringLiteral("filtradas.txt"));
        dialogos_->respuestas.append(filtradas);
        ContestarOpciones();
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QVERIFY(fin.wait(kEspera));
        QCOMPARE(Leer(filtradas), QByteArray("01 02 03 04 05*01 02\r\n01 02 03 04 05*11 12\r\n"));
        QVERIFY(buzon_->mensajes.last().texto.startsWith(QStringLiteral("AVISO: SE HAN GUARDADO 2 APUESTAS")));
    }

    void estrellasMensajesDeCalcular()
    {
        // Language 2: with nothing loaded, both Calcular and the source viewer give message 84.
        // With only a source, Calcular gives 87.
        frmTratarEstrellas v(2);
        QCOMPARE(v.windowTitle(), QStringLiteral("STAR TREATMENT IN FILES"));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        Pulsar(&v, QStringLiteral("cmdVerFicheroOrigen"));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(84, 2));
        QCOMPARE(buzon_->mensajes[1].texto, Mensaje(84, 2));
        CargarPor(&v, "cmdDesdeFicheroOrigen", Fichero("origen.txt", "01 02 03 04 05 01 02\r\n06 07 08 09 10 03 04\r\n"));
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QCOMPARE(buzon_->mensajes.last().texto, Mensaje(87, 2));
        CargarPor(&v, "cmdDesdeFicheroDestino", Fichero("destino.txt", "01 02 03 04 05\r\n"));
        // One default star, then three: message 66 each time.
        QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", 2), Qt::LeftButton);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", 2), Qt::LeftButton);
        QTest::mouseClick(Celda(&v, "lblEstrellaRESULTANTES", 3), Qt::LeftButton);
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(66, 2));
        QCOMPARE(buzon_->mensajes[1].texto, Mensaje(66, 2));

        // Treatment 1 with values for the first star only: message 85; the frames follow the choice.
        QTest::mouseClick(Control<QWidget>(&v, Nombre("lblOption", 1)), Qt::LeftButton);
        QCOMPARE(Control<QFrame>(&v, Nombre("ShapeCuadro", 1))->lineWidth(), 4);
        QCOMPARE(Control<QFrame>(&v, Nombre("ShapeCuadro", 0))->lineWidth(), 1);
        QTest::mouseClick(Celda(&v, "lblEstrellaFiltrada1", 3), Qt::LeftButton);
        buzon_->mensajes.clear();
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // A first-star filter without any second-star value gives message 85.
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(85, 2));
        // With a second-star value: the source bets with first star 3 and second 4.
        QTest::mouseClick(Celda(&v, "lblEstrellaFiltrada2", 4), Qt::LeftButton);
        const QString ruta = dir_->filePath(QStringLiteral("filtro.txt"));
        dialogos_->respuestas.append(ruta);
        ContestarOpciones();
        buzon_->mensajes.clear();
        QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
        Pulsar(&v, QStringLiteral("cmdCalcular"));
        QVERIFY(fin.wait(kEspera));
        // Only the source bet with first star 3 and second star 4 passes. The English notice uses
        // no line break between the count and the saved-file text.
        QCOMPARE(Leer(ruta), QByteArray("06 07 08 09 10*03 04\r\n"));
        QCOMPARE(buzon_->mensajes.last().texto, QStringLiteral("WARNING: SAVED 1 BETS\n\n") + TextoGuardado(2, ruta));
    }

    void ventanasSeCierranSoloConVolver()
    {
        // One window of each kind in language 2. Each is checked in turn to stay open on close()
        // and hide only through its Back button.
        frmAlgebra a(2);
        frmSistemasPropios p(2);
        frmTratarEstrellas t(2);
        for (QDialog* d : {static_cast<QDialog*>(&a), static_cast<QDialog*>(&p), static_cast<QDialog*>(&t)}) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            d->close();
            // A plain close request must leave the window visible. Only cmdVolver, labelled
            // "&Back" in English, hides it.
            QVERIFY(d->isVisible());
            QCOMPARE(Control<QPushButton>(d, QStringLiteral("cmdVolver"))->text(), QStringLiteral("&Back"));
            Pulsar(d, QStringLiteral("cmdVolver"));
            QVERIFY(!d->isVisible());
        }
    }
};

// QTEST_MAIN builds the application and runs the private slots. The moc include is needed because
// the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(PruebaUtilidades)
#include "test_sistemas_ventanas.moc"
