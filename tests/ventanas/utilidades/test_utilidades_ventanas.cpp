// The windows of the T-if-M reducer, the random bet generator and the
// splitter: their controls and texts, their checks and messages, and what
// they leave behind (covers, bets, part files).

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <set>

#include "Ayudas.h"
#include "motor/utilidades/tsim.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/modImportar.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"
#include "ventanas/utilidades/frmTsiM.h"

namespace {

// Timeout in milliseconds for the QTRY_VERIFY_WITH_TIMEOUT waits, five minutes; those macros poll
// and return as soon as the condition holds, so the long limit only costs time when a check fails.
constexpr int kEspera = 300000;   // generous: sanitizer builds on a shared machine

// Answers the file dialogs in turn.
class Dialogos {
public:
    // Installs a handler through EstablecerManejadorDialogo that records every dialog request and
    // answers it with the oldest queued path, so a test queues exactly as many paths as dialogs it
    // expects to open.
    Dialogos()
    {
        // The lambda captures this, so the object must not die while the handler is installed; the
        // destructor removes it.
        EstablecerManejadorDialogo([this](const PeticionDialogo& p) {
            peticiones.append(p);
            // Answers are consumed first in, first out; once the queue is empty every further
            // request gets a default-constructed RespuestaDialogo.
            return respuestas.isEmpty() ? RespuestaDialogo{} : RespuestaDialogo{respuestas.takeFirst(), 1};
        });
    }
    // Installing an empty handler keeps later dialogs from calling a lambda whose captured object
    // is gone.
    ~Dialogos() { EstablecerManejadorDialogo({}); }
    // Every request in the order it was made, so a test can inspect the last one (its
    // registro.titulo, for example).
    QList<PeticionDialogo> peticiones;
    // Paths still to hand out; the test appends to it before the click that opens a dialog.
    QStringList respuestas;
};

// Clicks cmdContinuar of the save options as soon as they show.
void ContestarOpciones()
{
    // A zero-delay timer fires at the next event-loop pass, which is the modal dialog's own loop
    // when the following click opens one, so this must be called just before that click; if no
    // frmOpcionesGuardar is the active modal widget then, it does nothing.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<frmOpcionesGuardar*>(QApplication::activeModalWidget()))
            QTest::mouseClick(Control<QWidget>(d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
    });
}

// Imports the file with default import options and copies the first r.apuestas rows of the
// imported table into a new matrix, so the result compares directly with the matrices the windows
// hold; if the import reports zero bets the matrix is empty.
MatrizBytes LeerApuestas(const QString& ruta)
{
    OpcionesImportacion o;
    const auto r = ImportarASCII(ruta, o);
    // Seven columns per bet: the tests read columns 0 to 4 as numbers and 5 and 6 as stars.
    MatrizBytes m(7);
    for (int32_t b = 0; b < r.apuestas; ++b) m.AnadirFila(r.tabla.Fila(static_cast<std::size_t>(b)));
    return m;
}

// Values are 1-based and controls 0-based: value 27 clicks Nombre(base, 26). Pulsar toggles a
// cell, so marking a value that is already marked unmarks it.
void Marcar(QWidget* ventana, const char* base, std::initializer_list<int> valores)
{
    for (int v : valores) Pulsar(ventana, Nombre(base, v - 1));
}

// Picks the text by the control's type; any other type yields an empty string. Check boxes and
// radio buttons are QAbstractButton, so their captions come back too.
QString TextoDe(QWidget* ventana, const char* nombre)
{
    QObject* o = Control<QObject>(ventana, QString::fromLatin1(nombre));
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->text();
    return {};
}

// setCurrentIndex alone does not emit activated, which Qt sends only on user choice, so the signal
// is emitted by hand to run the window's handlers as a real pick would.
void Activar(QWidget* ventana, const char* combo, int indice)
{
    auto* c = Control<QComboBox>(ventana, QString::fromLatin1(combo));
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after each one, and
// initTestCase once before all.
class PruebaUtilidades : public QObject {
    Q_OBJECT

private:
    // Collects every message the windows show (texto, icono, siNo) and gives the yes/no answer
    // from respuesta; recreated per test so counts start at zero.
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<Dialogos> dialogos_;
    // A fresh temporary directory per test; the previous one is deleted when init replaces it.
    std::unique_ptr<QTemporaryDir> dir_;

    // Joins the name to the current temporary directory as given; no extension is added here.
    QString Ruta(const char* nombre) const { return dir_->filePath(QString::fromLatin1(nombre)); }

private slots:
    void initTestCase()
    {
        // Makes standard locations point to test directories so the windows never touch real user
        // settings.
        QStandardPaths::setTestModeEnabled(true);
        // The counters below depend on this locale's grouping: 2118760 is shown as "2,118,760"
        // even in the Spanish window.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Windows are created and closed in every test; without this, closing the last one would
        // end the application.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        buzon_ = std::make_unique<Buzon>();
        dialogos_ = std::make_unique<Dialogos>();
        dir_ = std::make_unique<QTemporaryDir>();
        // Static save options shared by all windows; reset so each save starts from the same
        // format whatever an earlier test chose.
        frmOpcionesGuardar::FormatoNumerosASCII = 0;
        frmOpcionesGuardar::SeparadorEstrellasASCII = 0;
    }

    void cleanup()
    {
        // Closes any report viewers a test left open so they do not carry into the next test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<frmVisorInforme*>(w)) w->close();
        // The handler is removed before the message box collector, each test ending with neither
        // installed.
        dialogos_.reset();
        buzon_.reset();
    }

    // --- frmTsiM ---------------------------------------------------------------

    void tsimTextosYValoresIniciales()
    {
        // Language 1 gives the Spanish texts and 2 the English ones, as the es flag selects.
        for (int idioma : {1, 2}) {
            frmTsiM w(idioma);
            const bool es = idioma == 1;
            QCOMPARE(w.windowTitle(), es ? QStringLiteral("REDUCTOR T SI M") : QStringLiteral("T IF M REDUCER"));
            // Index 1 is T = 4; with cboM at 4 this gives the "4 si 4" label checked below.
            QCOMPARE(Control<QComboBox>(&w, QStringLiteral("cboTipoReduccion"))->currentIndex(), 1);
            QCOMPARE(Control<QComboBox>(&w, QStringLiteral("cboTipoReduccion"))->itemText(4), QStringLiteral("1 (n-4)"));
            QCOMPARE(Control<QComboBox>(&w, QStringLiteral("cboM"))->currentText(), QStringLiteral("4"));
            QCOMPARE(TextoDe(&w, "lblTipoReduccion"), es ? QStringLiteral("4 si 4") : QStringLiteral("4 if 4"));
            QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QStringLiteral("0"));
            QCOMPARE(TextoDe(&w, "lblTipoCombinacion"), es ? QStringLiteral("0 Números") : QStringLiteral("0 Numbers"));
            QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), es ? QStringLiteral("0 Apuestas") : QStringLiteral("0 Bets"));
            QVERIFY(Control<QCheckBox>(&w, QStringLiteral("chkActivarCiclos"))->isChecked());
            QVERIFY(!Control<QCheckBox>(&w, QStringLiteral("chkAleatorio"))->isChecked());
            QVERIFY(!Control<QCheckBox>(&w, QStringLiteral("chkProfundo"))->isChecked());
            QCOMPARE(TextoDe(&w, "lblTitProfundo"), es ? QStringLiteral("Profundo") : QStringLiteral("Deep"));
            QVERIFY(Control<QWidget>(&w, QStringLiteral("chkProfundo"))->toolTip().contains(es ? QStringLiteral("hasta que se detiene") : QStringLiteral("until it is stopped")));
            QCOMPARE(TextoDe(&w, "cmdReducir"), es ? QStringLiteral("&Reducir") : QStringLiteral("&Reduce"));
            QCOMPARE(TextoDe(&w, "lblTitTipoReduccion"), es ? QStringLiteral("Tipo Reducción (T) :") : QStringLiteral("Cover type (T) :"));
            QCOMPARE(TextoDe(&w, "lblNota"), es ? QStringLiteral("Nota: las estrellas irán en generación al directo y se guardarán siempre la estrella 1 y 2.")
                                                : QStringLiteral("Note: stars will be generated with values 1 and 2."));
            QCOMPARE(Control<QWidget>(&w, QStringLiteral("imgALLNumeros"))->toolTip(),
                     es ? QStringLiteral("Selecciona todos los números") : QStringLiteral("Select all numbers"));
            w.show();
            // The wait panel is only shown while a search runs.
            QVERIFY(!Control<QWidget>(&w, QStringLiteral("picVentanaEspera"))->isVisible());
            QVERIFY(!w.close());   // only cmdVolver closes it
        }
    }

    void tsimContadoresYListas()
    {
        // Five numbers allow C(5,5) = 1 bet; all fifty allow C(50,5) = 2,118,760.
        frmTsiM w(1);
        Marcar(&w, "lblNumero", {3, 9, 27, 40, 50});
        QCOMPARE(TextoDe(&w, "lblTipoCombinacion"), QStringLiteral("5 Números"));
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("1 Apuestas"));
        // Value 27 is cell index 26.
        QVERIFY(Control<CeldaMarca>(&w, Nombre("lblNumero", 26))->Marcado());
        Pulsar(&w, QStringLiteral("imgALLNumeros"));
        QCOMPARE(TextoDe(&w, "lblTipoCombinacion"), QStringLiteral("50 Números"));
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("2,118,760 Apuestas"));
        // imgININumeros clears every number, so the count drops back to 0.
        Pulsar(&w, QStringLiteral("imgININumeros"));
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("0 Apuestas"));
        // cboTipoReduccion indexes count down from T = 5 (index 0) to T = 1 (index 4), so index 2
        // is T = 3; cboM index 0 is M = 5.
        Activar(&w, "cboTipoReduccion", 2);
        QCOMPARE(TextoDe(&w, "lblTipoReduccion"), QStringLiteral("3 si 4"));
        Activar(&w, "cboM", 0);
        QCOMPARE(TextoDe(&w, "lblTipoReduccion"), QStringLiteral("3 si 5"));
    }

    void tsimRechazos()
    {
        frmTsiM w(2);
        w.show();
        Marcar(&w, "lblNumero", {1, 2, 3, 4, 5, 6});
        // With six numbers, T = 5 above M = 4 is refused with message 74 and no search starts.
        Activar(&w, "cboTipoReduccion", 0);   // T = 5, M = 4
        Pulsar(&w, QStringLiteral("cmdReducir"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(74, 2));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QVERIFY(!w.Buscando());
        // Back to T = 4; clearing values 1 and 2 leaves four numbers, fewer than a bet's five,
        // which draws message 9, the same one the generator gives for four numbers.
        Activar(&w, "cboTipoReduccion", 1);
        Pulsar(&w, QStringLiteral("lblNumero_0"));   // 5 numbers left... and one more off
        Pulsar(&w, QStringLiteral("lblNumero_1"));
        Pulsar(&w, QStringLiteral("cmdReducir"));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[1].texto, Mensaje(9, 2));
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Exclamacion);
        QVERIFY(!w.Buscando());
        // A refused search leaves the best count at its initial 0.
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QStringLiteral("0"));
        // Saving or showing with no cover: "no bets".
        Pulsar(&w, QStringLiteral("cmdGuardarASCII"));
        // last() is used because the save attempt may add its message after others.
        QCOMPARE(buzon_->mensajes.last().texto, Mensaje(2, 2));
    }

    void tsimUnCicloDaLaCoberturaDelMotorYSeGuardaConEstrellas()
    {
        // With cycles off one engine run is done, so the window's cover must equal ReducirTsiM
        // called directly with the same numbers, T = 3, M = 4 and a default-constructed Aleatorio.
        frmTsiM w(1);
        w.show();
        Marcar(&w, "lblNumero", {4, 8, 15, 16, 23, 42, 45, 49});
        Activar(&w, "cboTipoReduccion", 2);   // 3 si 4
        Control<QCheckBox>(&w, QStringLiteral("chkActivarCiclos"))->setChecked(false);
        Pulsar(&w, QStringLiteral("cmdReducir"));
        // The search runs in the background; this waits until the window reports it has stopped.
        QTRY_VERIFY_WITH_TIMEOUT(!w.Buscando(), kEspera);
        // A successful reduction shows no message.
        QVERIFY(buzon_->mensajes.isEmpty());

        OpcionesTsiM o;
        o.numeros = {4, 8, 15, 16, 23, 42, 45, 49};
        o.t = 3;
        o.m = 4;
        o.ciclosActivos = false;
        Aleatorio g;
        const ResultadoTsiM esperado = ReducirTsiM(o, {}, g);
        QCOMPARE(w.MejorReduccion(), esperado.mejor);
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QString::number(esperado.mejor.Filas()));
        QVERIFY(!Control<QWidget>(&w, QStringLiteral("picVentanaEspera"))->isVisible());
        QVERIFY(Control<QWidget>(&w, QStringLiteral("cmdVolver"))->isEnabled());
        QVERIFY(Control<QWidget>(&w, QStringLiteral("lblNumero_0"))->isEnabled());

        // Saved with the stars 1 and 2, read back bet for bet.
        dialogos_->respuestas << Ruta("tsim");
        ContestarOpciones();
        Pulsar(&w, QStringLiteral("cmdGuardarASCII"));
        const MatrizBytes leidas = LeerApuestas(Ruta("tsim.txt"));
        QCOMPARE(leidas.Filas(), esperado.mejor.Filas());
        for (std::size_t b = 0; b < leidas.Filas(); ++b) {
            // Columns 0 to 4 are the cover's numbers; columns 5 and 6 always hold stars 1 and 2,
            // as lblNota says.
            for (int q = 0; q < 5; ++q) QCOMPARE(leidas(b, q), esperado.mejor(b, q));
            QCOMPARE(leidas(b, 5), uint8_t(1));
            QCOMPARE(leidas(b, 6), uint8_t(2));
        }
        // Shown in the viewer.
        Pulsar(&w, QStringLiteral("cmdVerBlocNotas"));
        // The viewer is a child of the window, and the file it shows must hold the same bets as
        // the saved one.
        auto* visor = w.findChild<frmVisorInforme*>();
        QVERIFY(visor);
        QCOMPARE(LeerApuestas(visor->Ruta()), leidas);
        // A list click sets the best count to 0; the cover stays until cmdVolver.
        Activar(&w, "cboM", 0);
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QStringLiteral("0"));
        QCOMPARE(w.MejorReduccion(), esperado.mejor);
        Pulsar(&w, QStringLiteral("cmdVolver"));
        // cmdVolver clears the cover and hides the window.
        QVERIFY(w.MejorReduccion().Vacia());
        QVERIFY(!w.isVisible());
    }

    void tsimCiclosBloqueanHastaDetener()
    {
        frmTsiM w(2);
        w.show();
        Pulsar(&w, QStringLiteral("imgALLNumeros"));
        // T = 2 with M = 4 over all fifty numbers, with cycles on by default.
        Activar(&w, "cboTipoReduccion", 3);   // 2 si 4 over 50 numbers: cycles on, never ends alone
        Pulsar(&w, QStringLiteral("cmdReducir"));
        QVERIFY(w.Buscando());
        QVERIFY(Control<QWidget>(&w, QStringLiteral("picVentanaEspera"))->isVisible());
        QCOMPARE(TextoDe(&w, "lbltituloProgress"), QStringLiteral("Reducing ..."));
        // While searching, every input and action control is disabled, down to the last number
        // cell, lblNumero_49.
        for (const char* n : {"cboTipoReduccion", "cboM", "cmdReducir", "cmdGuardarASCII", "cmdVerBlocNotas", "cmdVolver",
                              "imgALLNumeros", "imgININumeros", "chkActivarCiclos", "chkAleatorio", "chkProfundo", "lblNumero_49"})
            QVERIFY2(!Control<QWidget>(&w, QString::fromLatin1(n))->isEnabled(), n);
        // close() is refused during a search as well as when idle.
        QVERIFY(!w.close());
        // Waiting for a non-zero best count and a moved cycle counter proves a cover was found and
        // cycles are running before the stop.
        QTRY_VERIFY_WITH_TIMEOUT(TextoDe(&w, "txtMejorReduccion") != QStringLiteral("0"), kEspera);
        QTRY_VERIFY_WITH_TIMEOUT(TextoDe(&w, "lblCiclos") != QStringLiteral("Current cycle: 0"), kEspera);
        Pulsar(&w, QStringLiteral("cmdStop"));
        // cmdStop only asks the search to end; it finishes asynchronously.
        QTRY_VERIFY_WITH_TIMEOUT(!w.Buscando(), kEspera);
        QVERIFY(!Control<QWidget>(&w, QStringLiteral("picVentanaEspera"))->isVisible());
        QVERIFY(Control<QWidget>(&w, QStringLiteral("cmdVolver"))->isEnabled());
        // After stopping, the shown count equals the rows of the cover the window kept.
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QString::number(w.MejorReduccion().Filas()));
        std::vector<uint8_t> todos;
        for (int v = 1; v <= 50; ++v) todos.push_back(static_cast<uint8_t>(v));
        // Zero uncovered subsets for T = 2, M = 4 over all fifty numbers means the kept cover is
        // complete.
        QCOMPARE(SubconjuntosSinCubrir(todos, 2, 4, w.MejorReduccion()), int64_t{0});
    }

    void tsimProfundoBuscaCoberturasMenoresHastaDetener()
    {
        frmTsiM w(1);
        w.show();
        const std::vector<uint8_t> numeros = {3, 7, 12, 18, 21, 26, 30, 33, 38, 41, 44, 49};
        Marcar(&w, "lblNumero", {3, 7, 12, 18, 21, 26, 30, 33, 38, 41, 44, 49});
        // Index 2 on both combos gives T = 3 and M = 3.
        Activar(&w, "cboTipoReduccion", 2);   // 3 si 3
        Activar(&w, "cboM", 2);
        // Cycles off: the deep search goes on after the first cover anyway.
        Control<QCheckBox>(&w, QStringLiteral("chkActivarCiclos"))->setChecked(false);
        Control<QCheckBox>(&w, QStringLiteral("chkProfundo"))->setChecked(true);
        OpcionesTsiM o;
        o.numeros = numeros;
        o.t = 3;
        o.m = 3;
        o.ciclosActivos = false;
        Aleatorio g;
        // Size of the cover a single engine run gives with the same options, used below to show
        // the deep search went further.
        const auto primera = static_cast<int>(ReducirTsiM(o, {}, g).mejor.Filas());

        Pulsar(&w, QStringLiteral("cmdReducir"));
        QVERIFY(w.Buscando());
        // chkProfundo is locked during the search and unlocked again after it.
        QVERIFY(!Control<QWidget>(&w, QStringLiteral("chkProfundo"))->isEnabled());
        // 29 bets are known to be enough for 12 numbers, 3 if 3; the first cycle gives more.
        QTRY_VERIFY_WITH_TIMEOUT(TextoDe(&w, "txtMejorReduccion").toInt() > 0 &&
                                     TextoDe(&w, "txtMejorReduccion").toInt() <= 29,
                                 kEspera);
        // toInt() of the initial "0" is 0, so the wait above only passed once a real cover of at
        // most 29 bets was shown; a first run above 29 proves that cover came from the deep
        // search.
        QVERIFY(primera > 29);
        // Reaching 29 or fewer does not end a deep search; only the stop does.
        QVERIFY(w.Buscando());
        Pulsar(&w, QStringLiteral("cmdStop"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Buscando(), kEspera);
        QVERIFY(Control<QWidget>(&w, QStringLiteral("chkProfundo"))->isEnabled());
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QString::number(w.MejorReduccion().Filas()));
        // The kept cover is at most 29 bets and complete for T = 3, M = 3 over the twelve numbers.
        QVERIFY(w.MejorReduccion().Filas() <= 29u);
        QCOMPARE(SubconjuntosSinCubrir(numeros, 3, 3, w.MejorReduccion()), int64_t{0});
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void tsimCincoSiCincoNoRegistraNada()
    {
        // Five numbers with T = 5 and M = 5, so only one bet is possible.
        frmTsiM w(1);
        w.show();
        Marcar(&w, "lblNumero", {1, 2, 3, 4, 5});
        Activar(&w, "cboTipoReduccion", 0);
        Activar(&w, "cboM", 0);
        Control<QCheckBox>(&w, QStringLiteral("chkActivarCiclos"))->setChecked(false);
        Pulsar(&w, QStringLiteral("cmdReducir"));
        // Waits until at least one cycle has been counted.
        QTRY_VERIFY_WITH_TIMEOUT(TextoDe(&w, "lblCiclos") != QStringLiteral("Ciclo actual: 0"), kEspera);
        QVERIFY(w.Buscando());   // cycles off, and still searching
        // Detener is called directly instead of through cmdStop.
        w.Detener();
        QTRY_VERIFY_WITH_TIMEOUT(!w.Buscando(), kEspera);
        // Nothing was recorded: the count stays 0 and the cover empty.
        QCOMPARE(TextoDe(&w, "txtMejorReduccion"), QStringLiteral("0"));
        QVERIFY(w.MejorReduccion().Vacia());
    }

    // --- frmGeneradorApuestas ---------------------------------------------------

    void generadorTextosYContadores()
    {
        for (int idioma : {1, 2}) {
            frmGeneradorApuestas w(idioma);
            const bool es = idioma == 1;
            QCOMPARE(w.windowTitle(), es ? QStringLiteral("GENERAR APUESTAS ALEATORIAS POR NUMEROS")
                                         : QStringLiteral("GENERATE RANDOM BETS FROM NUMBERS"));
            QCOMPARE(TextoDe(&w, "txtApuestas"), QStringLiteral("1"));
            // The bet count field takes at most 8 characters.
            QCOMPARE(Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->maxLength(), 8);
            QCOMPARE(Control<QComboBox>(&w, QStringLiteral("cboNumeros"))->currentText(), QStringLiteral("5"));
            QCOMPARE(TextoDe(&w, "cmdAlazar"), es ? QStringLiteral("Azar") : QStringLiteral("Random"));
            QCOMPARE(TextoDe(&w, "lblTitNumeroApuestasaGenerar"),
                     es ? QStringLiteral("Nº Apuestas a Generar :") : QStringLiteral("No. of Bets to Generate :"));
            QCOMPARE(TextoDe(&w, "lblNota"), es ? QStringLiteral("Nota: sólo se pueden seleccionar 2 estrellas e irán en generación al directo.")
                                                : QStringLiteral("Note: exactly 2 stars must be selected."));
        }
        frmGeneradorApuestas w(1);
        Marcar(&w, "lblNumero", {1, 2, 3, 4, 5});
        // Five numbers give C(5,5) = 1 bet; five more make ten, C(10,5) = 252.
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("1 Apuestas"));
        Marcar(&w, "lblNumero", {11, 12, 13, 14, 15});
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("252 Apuestas"));
        Pulsar(&w, QStringLiteral("imgININumeros"));
        QCOMPARE(TextoDe(&w, "lblTipoCombinacion"), QStringLiteral("0 Números"));
        // Star 3 is cell lblEstrella_2.
        Marcar(&w, "lblEstrella", {3});
        QVERIFY(Control<CeldaMarca>(&w, Nombre("lblEstrella", 2))->Marcado());
        Control<QComboBox>(&w, QStringLiteral("cboNumeros"))->setCurrentIndex(6);
        // cmdAlazar redraws the numbers only: with the chosen entry seven cells end up marked,
        // C(7,5) = 21 bets, and the marked star is kept.
        Pulsar(&w, QStringLiteral("cmdAlazar"));
        int marcados = 0;
        for (int i = 0; i < 50; ++i) marcados += Control<CeldaMarca>(&w, Nombre("lblNumero", i))->Marcado();
        QCOMPARE(marcados, 7);
        QCOMPARE(TextoDe(&w, "lblApuestasIniciales"), QStringLiteral("21 Apuestas"));
        QVERIFY(Control<CeldaMarca>(&w, Nombre("lblEstrella", 2))->Marcado());   // stars stay
    }

    void generadorComprobaciones()
    {
        // One rejected input set: numbers, stars and count text, with the message number and icon
        // expected.
        struct Caso {
            std::initializer_list<int> numeros, estrellas;
            const char* cuenta;
            int mensaje;
            IconoMensaje icono;
        };
        // Four numbers draw message 9; a count of "0" or a blank count draws 15; three stars draw
        // 17; seven bets from six numbers, which give only C(6,5) = 6 distinct bets, draw 18.
        const Caso casos[] = {
            {{1, 2, 3, 4}, {1, 2}, "10", 9, IconoMensaje::Exclamacion},
            {{1, 2, 3, 4, 5, 6}, {1, 2}, "0", 15, IconoMensaje::Critico},
            {{1, 2, 3, 4, 5, 6}, {1, 2}, "", 15, IconoMensaje::Critico},
            {{1, 2, 3, 4, 5, 6}, {1, 2, 3}, "10", 17, IconoMensaje::Exclamacion},
            {{1, 2, 3, 4, 5, 6}, {1, 2}, "7", 18, IconoMensaje::Critico},
        };
        for (const Caso& c : casos) {
            frmGeneradorApuestas w(1);
            for (int n : c.numeros) Pulsar(&w, Nombre("lblNumero", n - 1));
            for (int e : c.estrellas) Pulsar(&w, Nombre("lblEstrella", e - 1));
            Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QString::fromLatin1(c.cuenta));
            // Cleared after the marking so only the message from cmdGenerar is counted.
            buzon_->mensajes.clear();
            Pulsar(&w, QStringLiteral("cmdGenerar"));
            QVERIFY(!w.Generando());
            QCOMPARE(buzon_->mensajes.size(), 1);
            // Message 18 is built around the available count: text 18, then "6", then text 19.
            const QString esperado = c.mensaje == 18 ? Mensaje(18, 1) + QStringLiteral("6") + Mensaje(19, 1) : Mensaje(c.mensaje, 1);
            QCOMPARE(buzon_->mensajes[0].texto, esperado);
            QCOMPARE(buzon_->mensajes[0].icono, c.icono);
            // A rejected request leaves no generated bets.
            QVERIFY(w.Generadas().Vacia());
        }
    }

    void generadorApuestasMostradasYGuardadas()
    {
        frmGeneradorApuestas w(2);
        w.show();
        Marcar(&w, "lblNumero", {5, 10, 20, 30, 40, 50});
        // Stars are marked as 11 then 4 but stored as 4 then 11 in every row.
        Marcar(&w, "lblEstrella", {11, 4});
        Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QStringLiteral("6"));
        // Saving is disabled until bets exist.
        QVERIFY(!Control<QWidget>(&w, QStringLiteral("cmdGuardarASCII"))->isEnabled());
        Pulsar(&w, QStringLiteral("cmdGenerar"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Generando(), kEspera);
        QVERIFY(buzon_->mensajes.isEmpty());
        const MatrizBytes& g = w.Generadas();
        // Six bets requested from six numbers is every possible bet, so all six rows must differ.
        QCOMPARE(g.Filas(), std::size_t{6});   // every bet of the six numbers, once
        std::set<std::vector<uint8_t>> distintas;
        for (std::size_t b = 0; b < g.Filas(); ++b) {
            distintas.insert(std::vector<uint8_t>(g.Fila(b), g.Fila(b) + 5));
            QCOMPARE(g(b, 5), uint8_t(4));
            QCOMPARE(g(b, 6), uint8_t(11));
        }
        QCOMPARE(distintas.size(), std::size_t{6});
        // The viewer opens on its own after generating; no click is needed to find it.
        auto* visor = w.findChild<frmVisorInforme*>();
        QVERIFY(visor);
        QCOMPARE(LeerApuestas(visor->Ruta()), g);
        QVERIFY(Control<QWidget>(&w, QStringLiteral("cmdGuardarASCII"))->isEnabled());
        dialogos_->respuestas << Ruta("generadas.txt");
        ContestarOpciones();
        Pulsar(&w, QStringLiteral("cmdGuardarASCII"));
        // The saved file reads back to exactly the generated bets.
        QCOMPARE(LeerApuestas(Ruta("generadas.txt")), g);
    }

    // --- frmFraccionador --------------------------------------------------------

    void fraccionadorModosYLista()
    {
        frmFraccionador w(2);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("SPLIT COMBINATION"));
        QCOMPARE(TextoDe(&w, "lblTipoFraccionado_0"), QStringLiteral("In parts :"));
        // Mode 0, in parts, is selected by default with 2 parts.
        QVERIFY(Control<QRadioButton>(&w, QStringLiteral("optTipoFraccionado_0"))->isChecked());
        QCOMPARE(TextoDe(&w, "txtNumeroTramos"), QStringLiteral("2"));
        // Mode 0 enables only the part count; mode 1 enables only the list controls.
        auto habilitados = [&](bool modo1) {
            QCOMPARE(Control<QWidget>(&w, QStringLiteral("txtNumeroTramos"))->isEnabled(), !modo1);
            for (const char* n : {"txtADD", "cmdADD", "lstNumeroApuestas", "cmdBorrarUNA", "cmdBorrarTODAS"})
                QVERIFY2(Control<QWidget>(&w, QString::fromLatin1(n))->isEnabled() == modo1, n);
        };
        habilitados(false);
        Pulsar(&w, QStringLiteral("optTipoFraccionado_1"));
        habilitados(true);
        // The selected mode's label is drawn in (0, 0, 128), the other in (0, 0, 192).
        QCOMPARE(Control<QLabel>(&w, QStringLiteral("lblTipoFraccionado_1"))->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(Control<QLabel>(&w, QStringLiteral("lblTipoFraccionado_0"))->palette().color(QPalette::WindowText), QColor(0, 0, 192));

        auto* txtADD = Control<QLineEdit>(&w, QStringLiteral("txtADD"));
        for (const char* v : {"10", "20", "30"}) {
            txtADD->setText(QString::fromLatin1(v));
            Pulsar(&w, QStringLiteral("cmdADD"));
        }
        // 10 + 20 + 30 = 60.
        QCOMPARE(TextoDe(&w, "lblTotal"), QStringLiteral("Total: 60"));
        auto* lista = Control<QListWidget>(&w, QStringLiteral("lstNumeroApuestas"));
        // With no row selected, cmdBorrarUNA draws message 72 instead of removing.
        Pulsar(&w, QStringLiteral("cmdBorrarUNA"));
        QCOMPARE(buzon_->mensajes.last().texto, Mensaje(72, 2));
        // Row 1 is the 20, so the total drops from 60 to 40.
        lista->setCurrentRow(1);
        Pulsar(&w, QStringLiteral("cmdBorrarUNA"));
        QCOMPARE(TextoDe(&w, "lblTotal"), QStringLiteral("Total: 40"));
        txtADD->setText(QStringLiteral("1"));
        while (lista->count() < 30) Pulsar(&w, QStringLiteral("cmdADD"));
        buzon_->mensajes.clear();
        Pulsar(&w, QStringLiteral("cmdADD"));
        QCOMPARE(lista->count(), 30);
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(71, 2));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        txtADD->setText(QStringLiteral("  "));
        Pulsar(&w, QStringLiteral("cmdBorrarTODAS"));
        QCOMPARE(TextoDe(&w, "lblTotal"), QStringLiteral("Total: 0"));
        // After the clear, a blank entry adds nothing and the total stays 0.
        Pulsar(&w, QStringLiteral("cmdADD"));   // blank: nothing happens
        QCOMPARE(lista->count(), 0);
        Pulsar(&w, QStringLiteral("optTipoFraccionado_0"));
        habilitados(false);
    }

    void fraccionadorComprobacionesYFicheros()
    {
        // 10 bets in a file with a blank line and a short one (skipped).
        MatrizBytes origen(7);
        for (int i = 0; i < 10; ++i) {
            // Each bet differs in its first and fifth numbers (1 to 10 and 41 to 50); all have
            // stars 3 and 9.
            const uint8_t b[7] = {static_cast<uint8_t>(1 + i), 20, 30, 40, static_cast<uint8_t>(41 + i), 3, 9};
            origen.AnadirFila(b);
        }
        const QString ruta = Ruta("sistema.txt");
        QVERIFY(GuardarApuestasASCII(ruta, origen, FormatoEspacios, SeparadorMas));

        frmFraccionador w(1);
        w.show();
        // Splitting before any file is loaded draws message 82.
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        QCOMPARE(buzon_->mensajes.last().texto, Mensaje(82, 1));
        dialogos_->respuestas << ruta;
        Pulsar(&w, QStringLiteral("cmdDesdeFichero"));
        // The open dialog's title is in the window's language, 1 here.
        QCOMPARE(dialogos_->peticiones.last().registro.titulo, QStringLiteral("Abrir Sistema"));
        // The load runs in the background; wait for it before reading the counters.
        QTRY_VERIFY_WITH_TIMEOUT(!w.Cargando(), kEspera);
        QCOMPARE(TextoDe(&w, "txtApuCargadas"), QStringLiteral("10"));
        QCOMPARE(TextoDe(&w, "txtFicheroASCII"), QStringLiteral("sistema.txt"));
        // The field shows only the file name; the full path goes in its tooltip.
        QCOMPARE(Control<QWidget>(&w, QStringLiteral("txtFicheroASCII"))->toolTip(), ruta);

        struct Caso {
            int modo;
            const char* tramos;
            std::initializer_list<const char*> lista;
            int mensaje;
        };
        // Mode 0 with 1 or a blank part count draws 75; 11 parts, one more than the 10 loaded
        // bets, draws 76; mode 1 with an empty list draws 77; a 0 entry draws 23; 4 + 7 = 11 bets,
        // again above 10, draws 78.
        const Caso casos[] = {{0, "1", {}, 75}, {0, "", {}, 75}, {0, "11", {}, 76}, {1, "", {}, 77},
                              {1, "", {"4", "0"}, 23}, {1, "", {"4", "7"}, 78}};
        for (const Caso& c : casos) {
            Pulsar(&w, QStringLiteral("optTipoFraccionado_%1").arg(c.modo));
            Control<QLineEdit>(&w, QStringLiteral("txtNumeroTramos"))->setText(QString::fromLatin1(c.tramos));
            Pulsar(&w, QStringLiteral("cmdBorrarTODAS"));
            for (const char* v : c.lista) {
                Control<QLineEdit>(&w, QStringLiteral("txtADD"))->setText(QString::fromLatin1(v));
                Pulsar(&w, QStringLiteral("cmdADD"));
            }
            buzon_->mensajes.clear();
            Pulsar(&w, QStringLiteral("cmdFraccionar"));
            QCOMPARE(buzon_->mensajes.size(), 1);
            QCOMPARE(buzon_->mensajes[0].texto, Mensaje(c.mensaje, 1));
            QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        }
        // No rejected case wrote a part file.
        QVERIFY(!QFile::exists(Ruta("sistema_F1.txt")));

        // Three sections: 4, 3, 3 bets that add back up to the file.
        Pulsar(&w, QStringLiteral("optTipoFraccionado_0"));
        Control<QLineEdit>(&w, QStringLiteral("txtNumeroTramos"))->setText(QStringLiteral("3"));
        buzon_->mensajes.clear();
        // Ten bets in three parts: 10 / 3 is 3 remainder 1, and the first part takes the extra
        // bet, giving 4, 3, 3.
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Informacion);
        MatrizBytes juntas(7);
        const int tamanos[] = {4, 3, 3};
        for (int i = 0; i < 3; ++i) {
            const MatrizBytes parte = LeerApuestas(Ruta(QStringLiteral("sistema_F%1.txt").arg(i + 1).toLatin1().constData()));
            QCOMPARE(static_cast<int>(parte.Filas()), tamanos[i]);
            juntas.Datos().insert(juntas.Datos().end(), parte.Datos().begin(), parte.Datos().end());
        }
        // Joining the parts in order rebuilds the file, so the split keeps the bets' order.
        QCOMPARE(juntas, origen);

        // Existing parts: the question; No leaves them as they are.
        QFile::remove(Ruta("sistema_F2.txt"));
        buzon_->mensajes.clear();
        buzon_->respuesta = false;
        Control<QLineEdit>(&w, QStringLiteral("txtNumeroTramos"))->setText(QStringLiteral("2"));
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        // Existing parts make the window ask a yes/no question first.
        QVERIFY(buzon_->mensajes[0].siNo);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(29, 1)));
        QVERIFY(buzon_->mensajes[0].texto.contains(QStringLiteral("sistema_F1.txt")));
        // The old part 3, which two parts would not replace, is named too.
        QVERIFY(buzon_->mensajes[0].texto.contains(QStringLiteral("sistema_F3.txt")));
        QVERIFY(!QFile::exists(Ruta("sistema_F2.txt")));
        // Part 1 still holds the 4 bets from the three-part split.
        QCOMPARE(LeerApuestas(Ruta("sistema_F1.txt")).Filas(), std::size_t{4});
        QVERIFY(QFile::exists(Ruta("sistema_F3.txt")));
        // Yes writes them: 5 and 5, and the old part 3 goes, as the notice says.
        buzon_->respuesta = true;
        buzon_->mensajes.clear();
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        // Ten bets in two parts give 5 and 5.
        QCOMPARE(LeerApuestas(Ruta("sistema_F1.txt")).Filas(), std::size_t{5});
        QCOMPARE(LeerApuestas(Ruta("sistema_F2.txt")).Filas(), std::size_t{5});
        QVERIFY(!QFile::exists(Ruta("sistema_F3.txt")));
        QCOMPARE(buzon_->mensajes.last().icono, IconoMensaje::Informacion);
        QVERIFY(buzon_->mensajes.last().texto.endsWith(QStringLiteral("PARTES ANTIGUAS ELIMINADAS: sistema_F3.txt")));

        // The list mode, then a clear.
        Pulsar(&w, QStringLiteral("optTipoFraccionado_1"));
        Pulsar(&w, QStringLiteral("cmdBorrarTODAS"));
        for (const char* v : {"2", "7"}) {
            Control<QLineEdit>(&w, QStringLiteral("txtADD"))->setText(QString::fromLatin1(v));
            Pulsar(&w, QStringLiteral("cmdADD"));
        }
        // The list asks for parts of 2 and 7 bets, which fits within the ten loaded; respuesta is
        // still true, so any overwrite question is answered Yes.
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        QCOMPARE(LeerApuestas(Ruta("sistema_F2.txt")).Filas(), std::size_t{7});
        // imgINICombinacion unloads the file: the count, the name and the loaded bets are all
        // cleared.
        Pulsar(&w, QStringLiteral("imgINICombinacion"));
        QCOMPARE(TextoDe(&w, "txtApuCargadas"), QStringLiteral("0"));
        QVERIFY(TextoDe(&w, "txtFicheroASCII").isEmpty());
        QVERIFY(w.Cargadas().Vacia());
    }

    void fraccionadorFicheroErroneo()
    {
        const QString ruta = Ruta("malo.txt");
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file whose import fails.
        f.write("01020304050607\r\n05040302010607\r\n");
        f.close();
        frmFraccionador w(1);
        w.show();
        dialogos_->respuestas << ruta;
        Pulsar(&w, QStringLiteral("cmdDesdeFichero"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Cargando(), kEspera);
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The failure shows a critical message starting with message 1, loads nothing and leaves
        // cmdVolver usable.
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(1, 1)));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QCOMPARE(TextoDe(&w, "txtApuCargadas"), QStringLiteral("0"));
        QVERIFY(Control<QWidget>(&w, QStringLiteral("cmdVolver"))->isEnabled());
        QVERIFY(w.Cargadas().Vacia());
    }

    void fraccionadorNoTomaUnFicheroMayorQueElLimite()
    {
        // One bet beyond what can be imported: the parts could not hold the whole file.
        const QString ruta = Ruta("enorme.txt");
        {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray linea("01020304050102\r\n");
            QByteArray bloque;
            // 211 blocks of 10,000 lines plus 8,761 single lines make 2,118,761 bets, one above
            // C(50,5) = 2,118,760; at 16 bytes a line the file is about 34 MB.
            for (int i = 0; i < 10000; ++i) bloque += linea;
            // Each write must report every byte written, or the bet count would fall short.
            for (int i = 0; i < 211; ++i) QCOMPARE(f.write(bloque), bloque.size());
            for (int i = 0; i < 2118761 - 2110000; ++i) QCOMPARE(f.write(linea), linea.size());
        }
        frmFraccionador w(1);
        w.show();
        dialogos_->respuestas << ruta;
        Pulsar(&w, QStringLiteral("cmdDesdeFichero"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.Cargando(), kEspera);
        // The file is removed as soon as the load ends, before the checks below can fail.
        QFile::remove(ruta);
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, QStringLiteral("SOLO SE PUEDEN IMPORTAR 2118760 APUESTAS: FICHERO NO FRACCIONADO"));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QCOMPARE(TextoDe(&w, "txtApuCargadas"), QStringLiteral("0"));
        QVERIFY(w.Cargadas().Vacia());
        buzon_->mensajes.clear();
        // A refused file counts as no file: splitting draws message 82 and writes no part.
        Pulsar(&w, QStringLiteral("cmdFraccionar"));
        QCOMPARE(buzon_->mensajes.last().texto, Mensaje(82, 1));
        QVERIFY(!QFile::exists(Ruta("enorme_F1.txt")));
    }
};

// QTEST_MAIN creates the application object and runs the private slots in declaration order.
QTEST_MAIN(PruebaUtilidades)
#include "test_utilidades_ventanas.moc"
