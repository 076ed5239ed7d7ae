// The scrutiny window driven as a user drives it: by objectName, with clicks,
// message boxes and file dialogs answered through their seams. Counts are
// checked against the engine called directly.

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <set>

#include "Ayudas.h"
#include "comprobacion/AyudasComprobacion.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/combinatoria.h"
#include "motor/comprobacion/escrutinio.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/modXML.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/InformeEscrutinio.h"
#include "ventanas/comprobacion/CeldaSorteo.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

constexpr int kEspera = 120000;   // generous: sanitizer builds on a shared machine

// Colours as the tests below use them. kRojo marks a bet cell not drawn, and a draw cell outside
// the main window's system. kVerde marks a draw cell inside that system, and rows such as 4 + 1, 5
// + 0 and 5 + 2. kAmarillo marks rows of 1 + 2 and 2 + 0. kGris marks rows with no hits or no bet.
// kBlanco marks drawn cells and empty ones.
const QColor kVerde(192, 255, 192), kRojo(255, 192, 192), kAmarillo(255, 255, 128), kGris(224, 224, 224),
    kBlanco(255, 255, 255);

// Reads the Window role of the palette, which is where the cells keep their background.
QColor Fondo(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

}  // namespace

// Each test builds a fresh work state and sets its bets and draw. It then drives the window
// through objectNames and waits on its signals whenever a scrutiny or an import may still be
// running.
class PruebaEscrutar : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EstadoTrabajo> estado_;
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<frmEscrutar> ventana_;
    // A temporary folder owned by the test object. The files written by Fichero land here and are
    // removed with it.
    QTemporaryDir carpeta_;

    // Draw cells are numbered from 0 in their objectNames, so Numero(45) is lblNumero with index
    // 44.
    CeldaSorteo* Numero(int n) const { return Control<CeldaSorteo>(ventana_.get(), Nombre("lblNumero", n - 1)); }
    CeldaSorteo* Estrella(int e) const { return Control<CeldaSorteo>(ventana_.get(), Nombre("lblEstrella", e - 1)); }
    QLabel* Etiqueta(const QString& nombre) const { return Control<QLabel>(ventana_.get(), nombre); }
    QWidget* W(const char* nombre) const { return Control<QWidget>(ventana_.get(), QString::fromLatin1(nombre)); }
    // An empty summary splits into one empty string, which is why a cleared summary compares equal
    // to QStringList{QString()}.
    QStringList Resumen() const { return Control<QPlainTextEdit>(ventana_.get(), QStringLiteral("txtPremios"))->toPlainText().split(u'\n'); }
    // The numbers marked in the draw, read cell by cell across 1..50.
    std::set<int> NumerosMarcados() const
    {
        std::set<int> s;
        for (int n = 1; n <= 50; ++n)
            if (Numero(n)->Marcado()) s.insert(n);
        return s;
    }

    // Opens the window with `apuestas` final bets and waits for the first scrutiny.
    void Abrir(int32_t apuestas, bool esperarEscrutinio = true)
    {
        // The spy is made before show, because the first scrutiny can start on showing and end
        // before any wait begins. Waiting only while busy avoids a timeout when it has already
        // ended.
        ventana_ = std::make_unique<frmEscrutar>(*estado_);
        ventana_->setApuestasATRATAR(apuestas);
        QSignalSpy fin(ventana_.get(), &frmEscrutar::escrutinioTerminado);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
        // With esperarEscrutinio false (an incomplete draw, for which no scrutiny runs), no wait
        // is tried, but the window still must not be busy.
        if (esperarEscrutinio && ventana_->Ocupada()) QVERIFY(fin.wait(kEspera));
        QVERIFY(!ventana_->Ocupada());
    }

    void Escrutar()
    {
        // The same order as in Abrir: spy first, then the press, then a wait only while the
        // scrutiny still runs.
        QSignalSpy fin(ventana_.get(), &frmEscrutar::escrutinioTerminado);
        Pulsar(ventana_.get(), QStringLiteral("cmdEscrutar"));
        if (ventana_->Ocupada()) QVERIFY(fin.wait(kEspera));
        QVERIFY(!ventana_->Ocupada());
    }

    // Imports `ruta` in mode 1 through the file-dialog seam and waits for its end.
    void Importar(const QString& ruta)
    {
        // The handler answers every file dialog with `ruta` and mode 1. It is cleared afterwards,
        // so no later dialog gets this answer.
        EstablecerManejadorDialogo([ruta](const PeticionDialogo&) { return RespuestaDialogo{ruta, 1}; });
        QSignalSpy fin(ventana_.get(), &frmEscrutar::importacionTerminada);
        Pulsar(ventana_.get(), QStringLiteral("cmdDesdeFichero"));
        // The wait has no condition. importacionTerminada is expected after a failed import too,
        // as the broken and missing files below rely on.
        QVERIFY(fin.wait(kEspera));
        EstablecerManejadorDialogo({});
        QVERIFY(!ventana_->Ocupada());
    }

    void IrA(const QString& texto)
    {
        auto* caja = Control<QLineEdit>(ventana_.get(), QStringLiteral("txtIrBoleto"));
        // Clearing first keeps earlier text from joining the new digits; Return then asks for the
        // ticket.
        caja->clear();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
    }

    QString Fichero(const char* nombre, const QByteArray& contenido)
    {
        // The full path inside carpeta_, which the tests hand to Importar.
        const QString ruta = carpeta_.filePath(QString::fromLatin1(nombre));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return ruta;
    }

    // Twelve bets: bet k (1..12) is k, k+10, k+20, k+30, k+40 with stars 1, 2.
    void DoceApuestas()
    {
        std::vector<std::array<uint8_t, 7>> filas;
        // k + 40 passes 50 for k = 11 and 12, and std::min clamps both to 50. That makes bet 11
        // into 11 21 31 41 50 and bet 12 into 12 22 32 42 50.
        for (uint8_t k = 1; k <= 12; ++k)
            filas.push_back({k, static_cast<uint8_t>(k + 10), static_cast<uint8_t>(k + 20), static_cast<uint8_t>(k + 30),
                             static_cast<uint8_t>(std::min(50, k + 40)), 1, 2});
        filas[11][4] = 50;   // 12, 22, 32, 42, 50 (ascending)
        PonerApuestas(*estado_, filas);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Registering Progreso lets its values travel through queued signal connections, which
        // need a registered metatype.
        qRegisterMetaType<Progreso>();
    }

    void init()
    {
        buzon_ = std::make_unique<Buzon>();
        // A fresh mailbox and state per test, so the message counts below start from empty.
        estado_ = std::make_unique<EstadoTrabajo>();
    }

    void cleanup()
    {
        // The window goes before the mailbox it may still post to.
        ventana_.reset();
        buzon_.reset();
    }

    void textosEnAmbosIdiomas()
    {
        DoceApuestas();
        for (int idioma : {1, 2}) {
            estado_->Idioma = static_cast<int16_t>(idioma);
            // Twelve bets at five per ticket make three tickets, as the "Boletos : 3" line checks.
            Abrir(12);
            const bool es = idioma == 1;
            QCOMPARE(ventana_->windowTitle(), es ? QStringLiteral("ESCRUTADOR") : QStringLiteral("CHECKER"));
            QCOMPARE(Control<QAbstractButton>(ventana_.get(), QStringLiteral("cmdEscrutar"))->text(),
                     es ? QStringLiteral("&Escrutar") : QStringLiteral("&Check"));
            QCOMPARE(W("cmdEscrutar")->toolTip(), es ? QString::fromUtf8("Escruta la combinación") : QStringLiteral("Checks the combination"));
            QCOMPARE(Control<QAbstractButton>(ventana_.get(), QStringLiteral("cmdAlazar"))->text(),
                     es ? QStringLiteral("&Al azar") : QStringLiteral("&Random"));
            QCOMPARE(Etiqueta(QStringLiteral("lblTitEstrellasGanadoras"))->text(),
                     es ? QStringLiteral("Estrellas Ganadoras") : QStringLiteral("Winning Stars"));
            QCOMPARE(Etiqueta(QStringLiteral("lblIrNumeroBoleto"))->text(),
                     es ? QString::fromUtf8("Ir Nº Boleto :") : QStringLiteral("Go to Ticket No. :"));
            QCOMPARE(Etiqueta(QStringLiteral("lblTitCombinacionNueva"))->text(),
                     es ? QString::fromUtf8("Combinación nueva : ") : QStringLiteral("New Combination : "));
            QCOMPARE(W("cmdRetroceder")->toolTip(), es ? QStringLiteral("Retroceder boleto") : QStringLiteral("Previous ticket"));
            QCOMPARE(W("cmdVerBoletosPremiados")->toolTip(),
                     es ? QString::fromUtf8("Ver informe de número de apuestas premiadas en el Bloc de Notas")
                        : QStringLiteral("View the report of winning bets in the text viewer"));
            QCOMPARE(Resumen().first(), es ? QStringLiteral("Boletos : 3") : QStringLiteral("Tickets : 3"));
            QCOMPARE(Etiqueta(QStringLiteral("lblNumeroBoleto"))->text(),
                     es ? QStringLiteral("Boleto : 1") : QStringLiteral("Ticket : 1"));
            // The print commands and the draw from the history are available.
            for (const char* n : {"cmdImprimir", "cmdImprimirPDF", "cmdSorteoHistorico"}) {
                QVERIFY(!EsPendiente(W(n)));
                QVERIFY(W(n)->isEnabled());
            }
            // A close from the frame is refused; "Volver" closes.
            QVERIFY(!ventana_->close());
            QVERIFY(ventana_->isVisible());
            Pulsar(ventana_.get(), QStringLiteral("cmdVolver"));
            QVERIFY(!ventana_->isVisible());
        }
    }

    // A bet that writes one star twice holds it once: only its first star cell is a hit, as
    // its count of stars (1) says; a star not drawn stays red in both cells.
    void estrellaRepetidaSeAciertaUnaVez()
    {
        // Bet 1 has star 2 in both star columns and bet 2 has star 9 twice; the draw's stars are 2
        // and 7.
        PonerApuestas(*estado_, {{1, 2, 3, 4, 5, 2, 2}, {1, 2, 3, 4, 5, 9, 9}});
        estado_->CombinacionGanadora = {1, 11, 21, 31, 45, 2, 7};
        Abrir(2);
        // Columns run seven per bet row. Row 0 is columns 0..6 with its stars at 5 and 6, and row
        // 1 is columns 7..13 with its stars at 12 and 13.
        QCOMPARE(Etiqueta(Nombre("lblColumna", 5))->text(), QStringLiteral("02"));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 6))->text(), QStringLiteral("02"));
        QCOMPARE(Etiqueta(Nombre("lblAciertosE", 0))->text(), QStringLiteral("1"));
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 5))), kBlanco);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 6))), kRojo);
        QCOMPARE(Etiqueta(Nombre("lblAciertosE", 1))->text(), QStringLiteral("0"));
        // Bet 2's star 9 is not drawn, so both of its star cells are red.
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 12))), kRojo);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 13))), kRojo);
    }

    void doceApuestasTresBoletos()
    {
        DoceApuestas();
        estado_->CombinacionGanadora = {1, 11, 21, 31, 45, 1, 3};
        Abrir(12);
        // 12 bets at five per ticket give 3 tickets. The amount is 12 × 2.5 = 30.00, 2.5 being the
        // figure per bet that the viewer test passes to TextoResumenPremios.
        QCOMPARE(Resumen()[0], QStringLiteral("Boletos : 3"));
        QCOMPARE(Resumen()[1], QStringLiteral("Apuestas : 12"));
        QCOMPARE(Resumen()[2], QStringLiteral("Importe : 30.00"));
        QVERIFY(buzon_->mensajes.isEmpty());
        // Ticket 1: bet 1 holds four drawn numbers and one star.
        QCOMPARE(ventana_->BoletoActual(), 1);
        QCOMPARE(Etiqueta(Nombre("lblNuApuesta", 0))->text(), QStringLiteral("1"));
        // Bet 1 is 1 11 21 31 41 against the draw 1 11 21 31 45, and stars 1 2 against 1 3: four
        // numbers and one star.
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("01"));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 4))->text(), QStringLiteral("41"));
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 0))), kBlanco);   // drawn
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 4))), kRojo);     // not drawn
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 5))), kBlanco);   // star 1 drawn
        QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", 6))), kRojo);     // star 2 not
        QCOMPARE(Etiqueta(Nombre("lblAciertosN", 0))->text(), QStringLiteral("4"));
        QCOMPARE(Etiqueta(Nombre("lblAciertosE", 0))->text(), QStringLiteral("1"));
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 0))), kVerde);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 1))), kGris);   // bet 2: nothing
        QVERIFY(!W("cmdPrimero")->isEnabled());
        QVERIFY(!W("cmdRetroceder")->isEnabled());
        QVERIFY(W("cmdAvanzar")->isEnabled());
        QVERIFY(W("cmdUltimo")->isEnabled());

        // ">>": ticket 3 shows bets 11 and 12, three white empty rows; ">" and ">>" are off.
        Pulsar(ventana_.get(), QStringLiteral("cmdUltimo"));
        QCOMPARE(ventana_->BoletoActual(), 3);
        QCOMPARE(Etiqueta(QStringLiteral("lblNumeroBoleto"))->text(), QStringLiteral("Boleto : 3"));
        QCOMPARE(Etiqueta(Nombre("lblNuApuesta", 0))->text(), QStringLiteral("11"));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("11"));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 7))->text(), QStringLiteral("12"));
        // Ticket 3 holds only bets 11 and 12, in rows 0 and 1 (columns 0..13). Columns 14..34 are
        // rows 2..4 and are left blank.
        for (int c = 14; c < 35; ++c) {
            QVERIFY2(Etiqueta(Nombre("lblColumna", c))->text().isEmpty(), qPrintable(QString::number(c)));
            QCOMPARE(Fondo(Etiqueta(Nombre("lblColumna", c))), kBlanco);
        }
        for (int i = 2; i < 5; ++i) {
            QVERIFY(Etiqueta(Nombre("lblAciertosN", i))->text().isEmpty());
            QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", i))), kGris);
        }
        QVERIFY(!W("cmdAvanzar")->isEnabled());
        QVERIFY(!W("cmdUltimo")->isEnabled());
        QVERIFY(W("cmdRetroceder")->isEnabled());
        QVERIFY(W("cmdPrimero")->isEnabled());
        // Ticket 2 holds bets 6..10, so bet 10 is row 4, and its second star is column 4 × 7 + 6 =
        // 34.
        Pulsar(ventana_.get(), QStringLiteral("cmdRetroceder"));
        QCOMPARE(ventana_->BoletoActual(), 2);
        QCOMPARE(Etiqueta(Nombre("lblColumna", 34))->text(), QStringLiteral("02"));   // bet 10's second star
        Pulsar(ventana_.get(), QStringLiteral("cmdPrimero"));
        QCOMPARE(ventana_->BoletoActual(), 1);

        // Going to a ticket by number: 0, 4 and an empty box give message 42; 2 is shown.
        for (const QString& malo : {QStringLiteral("0"), QStringLiteral("4"), QString()}) {
            buzon_->mensajes.clear();
            IrA(malo);
            QCOMPARE(buzon_->mensajes.size(), 1);
            // Message 42 is followed by the ticket count, here 3.
            QCOMPARE(buzon_->mensajes[0].texto, Mensaje(42, 1) + QStringLiteral("3"));
            QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
            QCOMPARE(ventana_->BoletoActual(), 1);
        }
        buzon_->mensajes.clear();
        IrA(QStringLiteral("2x"));   // the letter is refused by the key filter
        QVERIFY(buzon_->mensajes.isEmpty());
        QCOMPARE(ventana_->BoletoActual(), 2);
    }

    void clasesYColoresDeAciertos()
    {
        // One drawn number and both drawn stars: "De 1 + 2", light yellow. Two numbers, no star:
        // "De 2 + 0", above the separator. A bet without stars never hits a star.
        PonerApuestas(*estado_, {{1, 20, 30, 40, 49, 3, 7}, {1, 2, 30, 40, 49, 4, 5}, {1, 2, 3, 4, 5, 0, 0}});
        estado_->CombinacionGanadora = {1, 2, 3, 4, 5, 3, 7};
        Abrir(3);
        const QStringList r = Resumen();
        QCOMPARE(r.size(), 22);
        QCOMPARE(r[3], QStringLiteral("De 5 + 2 :  -"));
        // Bet 3 is 1 2 3 4 5, all the drawn numbers, with no stars: class 5 + 0, shown green on
        // row 2.
        QCOMPARE(r[5], QStringLiteral("De 5 + 0 :  1"));
        QCOMPARE(r[13], QStringLiteral("De 1 + 2 :  1"));
        QCOMPARE(r[15], QStringLiteral("De 2 + 0 :  1"));
        QCOMPARE(r[16], QStringLiteral("----------------"));
        QCOMPARE(r[21], QStringLiteral("De 0 + 0 :  -"));
        // Bet 1 hits only number 1 plus both stars 3 and 7. Bet 2 hits 1 and 2 but neither star 4
        // nor star 5.
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 0))), kAmarillo);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosE", 0))), kAmarillo);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 1))), kAmarillo);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 2))), kVerde);
        QCOMPARE(Etiqueta(Nombre("lblAciertosE", 2))->text(), QStringLiteral("0"));
        // Column 19 is row 2's first star (2 × 7 + 5), empty because bet 3 has no stars.
        QVERIFY(Etiqueta(Nombre("lblColumna", 19))->text().isEmpty());   // no star to show
    }

    void sorteoIncompletoYSorteoVacio()
    {
        DoceApuestas();
        estado_->CombinacionGanadora = {1, 11, 21, 31, 45, 1, 3};
        Abrir(12);
        QVERIFY(Resumen().size() > 1);
        // Four numbers: the summary of the draw before goes; message 62, nothing else changes.
        QTest::mouseClick(Numero(45), Qt::LeftButton);
        // Clicking a marked number unmarks it, and its slot in the draw becomes 0 at once.
        QCOMPARE(estado_->CombinacionGanadora, (Sorteo{1, 11, 21, 31, 0, 1, 3}));
        Escrutar();
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(62, 1));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        QCOMPARE(Resumen(), QStringList{QString()});
        // Clearing the numbers with stars still marked: message 62 again.
        buzon_->mensajes.clear();
        // imgININumeros clears every number mark.
        Pulsar(ventana_.get(), QStringLiteral("imgININumeros"));
        QVERIFY(NumerosMarcados().empty());
        QCOMPARE(buzon_->mensajes.size(), 1);
        // Nothing marked at all: the scrutiny runs against zeros, without a message.
        buzon_->mensajes.clear();
        QTest::mouseClick(Estrella(1), Qt::LeftButton);
        QTest::mouseClick(Estrella(3), Qt::LeftButton);
        // Unmarking both stars as well leaves the draw all zeros.
        QCOMPARE(estado_->CombinacionGanadora, Sorteo{});
        Escrutar();
        QVERIFY(buzon_->mensajes.isEmpty());
        // Against a draw of zeros, each of the 12 bets lands in 0 + 0.
        QCOMPARE(Resumen()[21], QStringLiteral("De 0 + 0 :  12"));
        // A sixth number and a third star cannot be marked.
        for (int n : {5, 6, 7, 8, 9, 10}) QTest::mouseClick(Numero(n), Qt::LeftButton);
        for (int e : {1, 2, 3}) QTest::mouseClick(Estrella(e), Qt::LeftButton);
        // The sixth number click and the third star click are ignored.
        QCOMPARE(NumerosMarcados(), (std::set<int>{5, 6, 7, 8, 9}));
        QCOMPARE(estado_->CombinacionGanadora, (Sorteo{5, 6, 7, 8, 9, 1, 2}));
        Escrutar();
        // Every bet holds stars 1 and 2, and both are drawn now, so no bet stays in 0 + 0.
        QCOMPARE(Resumen()[21], QStringLiteral("De 0 + 0 :  -"));
    }

    void abrirConUnSorteoIncompleto()
    {
        // A draw of four numbers (from a base): message 62 on opening, the bets shown without
        // hits, the window usable.
        DoceApuestas();
        estado_->CombinacionGanadora = {1, 11, 21, 31, 0, 1, 3};
        // No scrutiny runs on an incomplete draw, so Abrir must not wait for one.
        Abrir(12, false);
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(62, 1));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("01"));
        QVERIFY(Etiqueta(Nombre("lblAciertosN", 0))->text().isEmpty());
        for (const char* n : {"cmdEscrutar", "cmdAlazar", "cmdVolver", "cmdAvanzar", "optModo_0", "optModo_1"})
            QVERIFY2(W(n)->isEnabled(), n);
        // Marking 45 completes the draw as 1 11 21 31 45, after which bet 1 has four hits.
        QTest::mouseClick(Numero(45), Qt::LeftButton);
        buzon_->mensajes.clear();
        Escrutar();
        QVERIFY(buzon_->mensajes.isEmpty());
        QCOMPARE(Etiqueta(Nombre("lblAciertosN", 0))->text(), QStringLiteral("4"));
    }

    // The hits and the summary on screen belong to the bets and the draw on screen: a change of
    // the draw, an import or a change of mode without a new scrutiny shows the bets without hits.
    void losAciertosSonDeLasApuestasYElSorteoEnPantalla()
    {
        DoceApuestas();
        estado_->CombinacionGanadora = {1, 11, 21, 31, 41, 1, 2};
        Abrir(12);
        // Joins the number and star hit counts of a row: "5+2", or "+" when both labels are empty.
        auto aciertos = [this](int fila) {
            return Etiqueta(Nombre("lblAciertosN", fila))->text() + u'+' + Etiqueta(Nombre("lblAciertosE", fila))->text();
        };
        // Bet 1 equals the draw's numbers and stars, giving 5 + 2.
        QCOMPARE(aciertos(0), QStringLiteral("5+2"));
        QVERIFY(Resumen().size() > 1);
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 0))), kVerde);

        // Another draw, incomplete: the hits and the figures of the draw before go.
        QTest::mouseClick(Numero(41), Qt::LeftButton);
        QCOMPARE(aciertos(0), QStringLiteral("+"));
        QCOMPARE(Fondo(Etiqueta(Nombre("lblAciertosN", 0))), kGris);
        QCOMPARE(Resumen(), QStringList{QString()});
        QVERIFY(ventana_->Resultado().AciertosNumeros.empty());
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("01"));   // the bets stay

        // A complete draw and its scrutiny, then a new import in mode 1 with an incomplete draw:
        // the new bets are shown without the old bets' hits.
        QTest::mouseClick(Numero(45), Qt::LeftButton);
        Escrutar();
        QCOMPARE(aciertos(0), QStringLiteral("4+2"));
        // Mode 1 drops the main window's bets and waits for a file.
        Pulsar(ventana_.get(), QStringLiteral("optModo_1"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
        // Unmarking 45 leaves the draw incomplete, so the import below ends with message 62 and no
        // hits.
        QTest::mouseClick(Numero(45), Qt::LeftButton);
        buzon_->mensajes.clear();
        // Two bets separated by CR LF, with two digits per field.
        Importar(Fichero("nuevas.txt", "02 03 04 05 06 01 02\r\n07 08 09 10 11 03 04\r\n"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(62, 1));
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("02"));
        QCOMPARE(aciertos(0), QStringLiteral("+"));
        QCOMPARE(aciertos(1), QStringLiteral("+"));
        QCOMPARE(Resumen(), QStringList{QString()});

        // Back to mode 0 with the draw still incomplete: the twelve bets, without hits.
        Pulsar(ventana_.get(), QStringLiteral("optModo_0"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("01"));
        QCOMPARE(aciertos(0), QStringLiteral("+"));
        QCOMPARE(Resumen(), QStringList{QString()});
        QVERIFY(ventana_->Resultado().AciertosNumeros.empty());
    }

    void coloresDeLasMarcasYSorteoGuardado()
    {
        // The main window's system: numbers 1..10 (NumerosMarcados) and stars 1, 2.
        DoceApuestas();
        // The main window's numbers are 1..10. The draw holds four of them, plus 45 from outside.
        estado_->NumerosMarcados = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        estado_->CombinacionGanadora = {1, 2, 3, 4, 45, 2, 9};
        // Built by hand rather than by Abrir, because setEstrellasPrincipal has to come before
        // show. The spy then waits for the scrutiny that showing starts.
        ventana_ = std::make_unique<frmEscrutar>(*estado_);
        ventana_->setApuestasATRATAR(12);
        ventana_->setEstrellasPrincipal({1, 2});
        QSignalSpy fin(ventana_.get(), &frmEscrutar::escrutinioTerminado);
        ventana_->show();
        QVERIFY(fin.wait(kEspera));
        // The draw cells take the draw's marks, not the system's.
        QCOMPARE(NumerosMarcados(), (std::set<int>{1, 2, 3, 4, 45}));
        QCOMPARE(Numero(1)->Fondo(), kVerde);
        QCOMPARE(Numero(45)->Fondo(), kRojo);
        QCOMPARE(Estrella(2)->Fondo(), kVerde);
        QCOMPARE(Estrella(9)->Fondo(), kRojo);
        QVERIFY(!Numero(6)->Marcado());
        // A hand mark follows the same rule; the draw is rebuilt at once.
        QTest::mouseClick(Numero(45), Qt::LeftButton);
        // 7 is in the system, so it turns green. The draw stays ascending, with 7 in the fifth
        // slot.
        QTest::mouseClick(Numero(7), Qt::LeftButton);
        QCOMPARE(Numero(7)->Fondo(), kVerde);
        QCOMPARE(estado_->CombinacionGanadora, (Sorteo{1, 2, 3, 4, 7, 2, 9}));
        // The draw outlives the window.
        ventana_.reset();
        QCOMPARE(estado_->CombinacionGanadora, (Sorteo{1, 2, 3, 4, 7, 2, 9}));
    }

    void alAzarConservaLosNumerosFijados()
    {
        DoceApuestas();
        estado_->CombinacionGanadora = {3, 17, 28, 40, 50, 4, 11};
        Abrir(12);
        // Right click fixes a marked number (a frame), and unfixes it; an unmarked number cannot be fixed.
        QTest::mouseClick(Numero(2), Qt::RightButton);
        QVERIFY(!Numero(2)->Fijo());
        for (int n : {3, 17, 28, 40, 50}) QTest::mouseClick(Numero(n), Qt::RightButton);
        for (int n : {3, 17, 28, 40, 50}) QVERIFY(Numero(n)->Fijo());
        // With both check boxes on, the random draw covers numbers and stars.
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkNumeros"))->setChecked(true);
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkEstrellas"))->setChecked(true);
        for (int vez = 0; vez < 5; ++vez) {
            Pulsar(ventana_.get(), QStringLiteral("cmdAlazar"));
            QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
            // With all five numbers fixed, only the stars can change on each press.
            QCOMPARE(NumerosMarcados(), (std::set<int>{3, 17, 28, 40, 50}));
            for (int n : {3, 17, 28, 40, 50}) QVERIFY(Numero(n)->Fijo());
            const Sorteo s = estado_->CombinacionGanadora;
            // The stars drawn are distinct, ascending and within 1..12.
            QVERIFY(s[5] >= 1 && s[5] < s[6] && s[6] <= 12);
            QVERIFY(Estrella(s[5])->Marcado() && Estrella(s[6])->Marcado());
        }
        // Two fixed numbers: they stay, three more are drawn; stars stay when chkEstrellas is off.
        QTest::mouseClick(Numero(17), Qt::RightButton);
        QTest::mouseClick(Numero(28), Qt::RightButton);
        QTest::mouseClick(Numero(40), Qt::RightButton);
        Control<QCheckBox>(ventana_.get(), QStringLiteral("chkEstrellas"))->setChecked(false);
        const Sorteo antes = estado_->CombinacionGanadora;
        Pulsar(ventana_.get(), QStringLiteral("cmdAlazar"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
        const std::set<int> marcados = NumerosMarcados();
        // Five numbers are marked, with 3 and 50 among them; the other three are drawn at random.
        QCOMPARE(marcados.size(), 5u);
        QVERIFY(marcados.count(3) && marcados.count(50));
        QCOMPARE(estado_->CombinacionGanadora[5], antes[5]);
        QCOMPARE(estado_->CombinacionGanadora[6], antes[6]);
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void sinApuestasFinalesEsperaUnFichero()
    {
        // With no final bets, the window opens in mode 1 with mode 0 disabled.
        Abrir(0);
        QVERIFY(Control<QRadioButton>(ventana_.get(), Nombre("optModo", 1))->isChecked());
        QVERIFY(!W("optModo_0")->isEnabled());
        QVERIFY(W("cmdDesdeFichero")->isEnabled());
        QVERIFY(W("txtFicheroASCII")->isEnabled());
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuCombinacionNueva"))->text(), QStringLiteral("0"));
        QCOMPARE(Resumen()[1], QStringLiteral("Apuestas : 0"));
        QVERIFY(buzon_->mensajes.isEmpty());
    }

    void importarEnModoNuevoYFicheroRoto()
    {
        DoceApuestas();
        estado_->NumerosMarcados = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        estado_->CombinacionGanadora = {1, 2, 3, 4, 5, 1, 2};
        Abrir(12);
        QCOMPARE(Numero(1)->Fondo(), kVerde);
        Pulsar(ventana_.get(), QStringLiteral("optModo_1"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
        QCOMPARE(ventana_->ApuestasATRATAR(), 0);
        QVERIFY(W("cmdDesdeFichero")->isEnabled());
        QVERIFY(!W("txtApuCombinacionActual")->isEnabled());

        // Seven bets as they stand (a repeat kept).
        QByteArray buenas;
        // Six bets of 01 02 03 04 plus one of 10..15, then a copy of the first, which the import
        // keeps.
        for (int i = 0; i < 6; ++i) buenas += QByteArray("01 02 03 04 ") + QByteArray::number(10 + i) + " 01 03\r\n";
        buenas += "01 02 03 04 10 01 03\r\n";
        const QString ruta = Fichero("buenas.txt", buenas);
        Importar(ruta);
        QVERIFY(buzon_->mensajes.isEmpty());
        QCOMPARE(ventana_->ApuestasATRATAR(), 7);
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuCombinacionNueva"))->text(), QStringLiteral("7"));
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtFicheroASCII"))->text(), QStringLiteral("buenas.txt"));
        QCOMPARE(W("txtFicheroASCII")->toolTip(), ruta);
        QCOMPARE(Resumen()[1], QStringLiteral("Apuestas : 7"));
        QCOMPARE(Resumen()[7], QStringLiteral("De 4 + 1 :  7"));
        QCOMPARE(Numero(1)->Fondo(), kRojo);   // the imported bets are not the main window's system
        QVERIFY(W("cmdEscrutar")->isEnabled());

        // A broken file (a bet out of order on line 2): message 1, the seven bets stay.
        const QString rota = Fichero("rota.txt", "01 02 03 04 05 01 02\r\n05 04 03 02 01 01 02\r\n");
        Importar(rota);
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The message text begins with message 1; the rest of it is not checked.
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(1, 1)));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QCOMPARE(ventana_->ApuestasATRATAR(), 7);
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuCombinacionNueva"))->text(), QStringLiteral("7"));
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtFicheroASCII"))->text(), QStringLiteral("buenas.txt"));
        QCOMPARE(Resumen()[7], QStringLiteral("De 4 + 1 :  7"));
        // The window is usable: a new scrutiny, paging, the other mode.
        for (const char* n : {"cmdEscrutar", "cmdAlazar", "cmdVolver", "cmdDesdeFichero", "optModo_1", "txtIrBoleto"})
            QVERIFY2(W(n)->isEnabled(), n);
        // Seven bets make two tickets, so forward paging is on.
        QVERIFY(W("cmdAvanzar")->isEnabled());
        Escrutar();
        QCOMPARE(Resumen()[7], QStringLiteral("De 4 + 1 :  7"));

        // A file that cannot be opened: message 1 too, nothing lost.
        buzon_->mensajes.clear();
        // A path in the folder that was never written.
        Importar(carpeta_.filePath(QStringLiteral("no_existe.txt")));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(ventana_->ApuestasATRATAR(), 7);

        // Back to mode 0: the main window's twelve bets.
        Pulsar(ventana_.get(), QStringLiteral("optModo_0"));
        QTRY_VERIFY_WITH_TIMEOUT(!ventana_->Ocupada(), kEspera);
        QCOMPARE(ventana_->ApuestasATRATAR(), 12);
        // Back in mode 0, the count of new bets returns to 0 and the file name box empties.
        QCOMPARE(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtApuCombinacionNueva"))->text(), QStringLiteral("0"));
        QVERIFY(Control<QLineEdit>(ventana_.get(), QStringLiteral("txtFicheroASCII"))->text().isEmpty());
        QVERIFY(!W("cmdDesdeFichero")->isEnabled());
        QCOMPARE(Numero(1)->Fondo(), kVerde);
    }

    void sorteoDesdeFueraYResumenEnElVisor()
    {
        DoceApuestas();
        Abrir(12);
        QSignalSpy fin(ventana_.get(), &frmEscrutar::escrutinioTerminado);
        // A draw set from outside may finish its scrutiny before the spy waits, hence the count
        // check before the wait.
        ventana_->EstablecerSorteo({12, 22, 32, 42, 50, 1, 2});
        QVERIFY(fin.count() == 1 || fin.wait(kEspera));
        QCOMPARE(NumerosMarcados(), (std::set<int>{12, 22, 32, 42, 50}));
        QVERIFY(Estrella(1)->Marcado() && Estrella(2)->Marcado());
        // The draw equals bet 12, which alone is 5 + 2.
        QCOMPARE(Resumen()[3], QStringLiteral("De 5 + 2 :  1"));

        // The prize summary in the report viewer, written with CR LF.
        QFile::remove(RutaInforme(QString::fromLatin1(kNombreInformePremios)));
        Pulsar(ventana_.get(), QStringLiteral("cmdVerBoletosPremiados"));
        auto* visor = ventana_->findChild<frmVisorInforme*>();
        QVERIFY(visor);
        QFile f(RutaInforme(QString::fromLatin1(kNombreInformePremios)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString escrito = QString::fromUtf8(f.readAll());
        // The file must match the summary text for 12 bets at 2.5 with the window's own
        // categories, plus a final CR LF.
        QCOMPARE(escrito, TextoResumenPremios(12, 2.5, ventana_->Resultado().categorias, 1) + QStringLiteral("\r\n"));
        visor->close();
    }

    void imprimirYSorteoDelHistorico()
    {
        DoceApuestas();
        Abrir(12);
        // The ticket window prints the bets under scrutiny as its source 1; the report shows them too.
        int origen = -1;
        int32_t imprimir = -1, mostrar = -1;
        // The zero timer fires inside the event loop that the modal dialog runs while Pulsar is
        // blocked in it. So the lambda finds the dialog as the active modal widget, reads it and
        // rejects it.
        QTimer::singleShot(0, [&] {
            if (auto* v = qobject_cast<frmImprimir*>(QApplication::activeModalWidget())) {
                origen = v->publicFormOrigen();
                imprimir = v->publicApuestasImprimir();
                v->done(QDialog::Rejected);
            }
        });
        Pulsar(ventana_.get(), QStringLiteral("cmdImprimir"));
        // Source 1 is the checker window.
        QCOMPARE(origen, 1);
        QCOMPARE(imprimir, 12);
        QTimer::singleShot(0, [&] {
            if (auto* v = qobject_cast<frmImprimirInformePDF*>(QApplication::activeModalWidget())) {
                mostrar = v->publicApuestasMostrar();
                v->done(QDialog::Rejected);
            }
        });
        Pulsar(ventana_.get(), QStringLiteral("cmdImprimirPDF"));
        QCOMPARE(mostrar, 12);

        // The newest past draw of the shipped history (31/01/2025: 1 23 32 42 47 + 4 11) becomes the
        // draw to check, and the scrutiny runs against it.
        QSignalSpy fin(ventana_.get(), &frmEscrutar::escrutinioTerminado);
        QString elegido;
        // Picks row 0 and accepts it, keeping the row's text so the test can check which draw was
        // chosen; accepting sets the draw and starts a scrutiny.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmElegirSorteo*>(QApplication::activeModalWidget());
            if (!d) return;
            auto* lista = Control<QListWidget>(d, QStringLiteral("lstSorteos"));
            lista->setCurrentRow(0);
            elegido = lista->currentItem()->text();
            Pulsar(d, QStringLiteral("cmdAceptar"));
        });
        Pulsar(ventana_.get(), QStringLiteral("cmdSorteoHistorico"));
        QVERIFY2(elegido.startsWith(QStringLiteral("31/01/2025")), qPrintable(elegido));
        // The scrutiny may already be done when the dialog closes.
        QVERIFY(fin.count() == 1 || fin.wait(kEspera));
        QCOMPARE(NumerosMarcados(), (std::set<int>{1, 23, 32, 42, 47}));
        QVERIFY(Estrella(4)->Marcado() && Estrella(11)->Marcado());
        QCOMPARE(estado_->CombinacionGanadora, (std::array<uint8_t, 7>{1, 23, 32, 42, 47, 4, 11}));
        // The past draw shows its date, until the draw is changed by hand.
        QCOMPARE(Etiqueta(QStringLiteral("lblFechaSorteo"))->text(), QStringLiteral("Sorteo del 31/01/2025"));
        // Unmarking 47 is a change by hand, so the date label empties.
        QTest::mouseClick(Numero(47), Qt::LeftButton);
        QVERIFY(Etiqueta(QStringLiteral("lblFechaSorteo"))->text().isEmpty());
    }

    void ventanaPrincipalAbreAmbasVentanas()
    {
        // A real calculation on the main window, then its checker: the summary
        // equals the engine's scrutiny of the same final bets.
        auto filtros = std::make_unique<ConfiguracionFiltros>();
        // Removes the saved configuration so the main window starts from its defaults; it is
        // removed again at the end.
        QFile::remove(RutaConfiguracion());
        frmPrincipal principal(*estado_, *filtros, RutaConfiguracion());
        principal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&principal));

        // No final bets: the analysis shows message 2; the checker opens in mode 1.
        Pulsar(&principal, QStringLiteral("imgAnalisis"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(2, 1));
        bool visto = false;
        // The checker is modal, so Pulsar blocks until it closes. The checks run from the timer
        // inside its event loop and end by pressing cmdVolver.
        QTimer::singleShot(0, this, [&] {
            auto* modal = qobject_cast<frmEscrutar*>(QApplication::activeModalWidget());
            QVERIFY(modal);
            QTRY_VERIFY_WITH_TIMEOUT(!modal->Ocupada(), kEspera);
            visto = Control<QRadioButton>(modal, Nombre("optModo", 1))->isChecked() && modal->ApuestasATRATAR() == 0;
            Pulsar(modal, QStringLiteral("cmdVolver"));
        });
        Pulsar(&principal, QStringLiteral("imgEscrutador"));
        QVERIFY(visto);

        // Nine numbers and three stars are marked on the main window, with reduction type index 1,
        // before the calculation runs.
        for (int n : {3, 7, 11, 15, 19, 22, 28, 31, 36}) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblNumero", n - 1)), Qt::LeftButton);
        for (int e : {2, 6, 9}) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblEstrella", e - 1)), Qt::LeftButton);
        Control<QComboBox>(&principal, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(1);
        QSignalSpy fin(&principal, &frmPrincipal::calculoTerminado);
        Pulsar(&principal, QStringLiteral("lblCalcular"));
        // Waits only if the calculation is still running when Pulsar returns.
        if (principal.Calculando()) QVERIFY(fin.wait(kEspera));
        const auto finales = static_cast<int32_t>(estado_->ApuestasReducidas.Filas());
        QVERIFY(finales > 5);

        estado_->CombinacionGanadora = {3, 7, 11, 22, 40, 2, 9};
        // The engine's own count of categories for the same bets and draw.
        const ContadoresCategorias directas = ContarCategorias(estado_->ApuestasReducidas, static_cast<std::size_t>(finales),
                                                               estado_->CombinacionGanadora);
        QString resumen;
        QTimer::singleShot(0, this, [&] {
            auto* modal = qobject_cast<frmEscrutar*>(QApplication::activeModalWidget());
            QVERIFY(modal);
            // Waits until the scrutiny has produced hits, not only until the window is idle.
            QTRY_VERIFY_WITH_TIMEOUT(!modal->Ocupada() && modal->Resultado().AciertosNumeros.size() > 0, kEspera);
            QVERIFY(Control<QRadioButton>(modal, Nombre("optModo", 0))->isChecked());
            QCOMPARE(modal->ApuestasATRATAR(), finales);
            QCOMPARE(Control<QLineEdit>(modal, QStringLiteral("txtApuCombinacionActual"))->text(), QString::number(finales));
            // The main window's marked numbers and stars are light green.
            QCOMPARE(Control<CeldaSorteo>(modal, Nombre("lblNumero", 2))->Fondo(), kVerde);
            QCOMPARE(Control<CeldaSorteo>(modal, Nombre("lblNumero", 39))->Fondo(), kRojo);
            QCOMPARE(Control<CeldaSorteo>(modal, Nombre("lblEstrella", 8))->Fondo(), kVerde);
            resumen = Control<QPlainTextEdit>(modal, QStringLiteral("txtPremios"))->toPlainText();
            // A new draw by hand: 40 out, 41 in.
            QTest::mouseClick(Control<QWidget>(modal, Nombre("lblNumero", 39)), Qt::LeftButton);
            QTest::mouseClick(Control<QWidget>(modal, Nombre("lblNumero", 40)), Qt::LeftButton);
            Pulsar(modal, QStringLiteral("cmdVolver"));
        });
        Pulsar(&principal, QStringLiteral("imgEscrutador"));
        // The text box holds LF line ends, so the CR LF of the engine's summary text is turned
        // into LF before comparing.
        QCOMPARE(resumen, TextoResumenPremios(finales, 2.5, directas, 1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // The draw is the one shared draw: a base saved now stores it.
        QCOMPARE(principal.LeerDatosBase().CombinacionGanadora, (Sorteo{3, 7, 11, 22, 41, 2, 9}));

        // The analysis opens over the same bets from the menu.
        int32_t analizadas = -1;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal && modal->objectName() == QStringLiteral("frmAnalisis"));
            // lblN index 2 holds the count for number 3.
            analizadas = static_cast<int32_t>(Control<QLabel>(modal, Nombre("lblN", 2))->text().toInt());
            Pulsar(modal, QStringLiteral("cmdVolver"));
        });
        principal.findChild<QAction*>(QStringLiteral("menuAnalisis"))->trigger();
        int32_t conElTres = 0;
        // Counts the bets whose first number is 3. With 3 the lowest marked number and bets held
        // ascending, this is the count of bets holding 3, which the comparison below expects.
        for (std::size_t b = 0; b < estado_->ApuestasReducidas.Filas(); ++b) conElTres += estado_->ApuestasReducidas(b, 0) == 3;
        QCOMPARE(analizadas, conElTres);
        QFile::remove(RutaConfiguracion());
    }

    void sistemaCompletoImportadoSinBloquear()
    {
        // Every 5-number bet (2,118,760 lines) imported in mode 1 and checked: the
        // window's event loop keeps turning while the import and the scrutiny run.
        MatrizBytes todas;
        // Every bet of 5 numbers out of 50: C(50,5) = 2,118,760 rows.
        DesarrollarCombinacion(5, 50, todas);
        QByteArray texto;
        // Each line is 10 digits plus "0102\n", which is 15 bytes, so 16 per row leaves room.
        texto.reserve(static_cast<qsizetype>(todas.Filas()) * 16);
        for (std::size_t r = 0; r < todas.Filas(); ++r) {
            const uint8_t* a = todas.Fila(r);
            for (int p = 0; p < 5; ++p) {
                // Each number is written as two decimal digits: 7 gives '0' then '7'.
                texto.append(static_cast<char>('0' + a[p] / 10));
                texto.append(static_cast<char>('0' + a[p] % 10));
            }
            texto.append("0102\n");   // compact: "01020304050102"
        }
        // The matrix and then the text are freed before the import, so neither sits in memory
        // beside the imported bets.
        todas.Liberar();
        const QString ruta = Fichero("sistema.txt", texto);
        texto.clear();
        // The draw 1 2 3 4 5 + 1 2 equals the file's first bet.
        estado_->CombinacionGanadora = {1, 2, 3, 4, 5, 1, 2};
        // Mode 1 with no bets; the file brings all of them.
        Abrir(0);

        QElapsedTimer reloj;
        qint64 ultimo = 0, mayorHueco = 0;
        // A 10 ms timer records the longest gap between its ticks while Importar waits; a long gap
        // means the event loop stalled. The figure is only logged, not asserted.
        QTimer latido;
        latido.setInterval(10);
        connect(&latido, &QTimer::timeout, this, [&] {
            const qint64 ahora = reloj.elapsed();
            mayorHueco = std::max(mayorHueco, ahora - ultimo);
            ultimo = ahora;
        });
        reloj.start();
        latido.start();
        Importar(ruta);
        latido.stop();
        qInfo("window event loop: longest gap while importing and checking 2,118,760 bets %lld ms (%lld ms in all)",
              mayorHueco, reloj.elapsed());
        QCOMPARE(ventana_->ApuestasATRATAR(), kTotalCombinaciones);
        // 2,118,760 bets at five per ticket make 423,752 tickets.
        QCOMPARE(Resumen()[0], QStringLiteral("Boletos : 423752"));
        // Every bet has stars 1 and 2, so only classes ending in + 2 can be filled. That gives one
        // exact match, no 5 + 1 and no 0 + 0.
        QCOMPARE(Resumen()[3], QStringLiteral("De 5 + 2 :  1"));
        QCOMPARE(Resumen()[4], QStringLiteral("De 5 + 1 :  -"));
        // 4 + 2: one of the five numbers left out, one of the 45 others in: 225 bets.
        QCOMPARE(Resumen()[6], QStringLiteral("De 4 + 2 :  225"));
        QCOMPARE(Resumen()[21], QStringLiteral("De 0 + 0 :  -"));
        Pulsar(ventana_.get(), QStringLiteral("cmdUltimo"));
        // The last ticket holds bets 2,118,756..2,118,760, the last five in ascending order.
        QCOMPARE(ventana_->BoletoActual(), 423752);
        QCOMPARE(Etiqueta(Nombre("lblColumna", 0))->text(), QStringLiteral("45"));   // bet 2,118,756: 45 46 47 48 50
    }
};

QTEST_MAIN(PruebaEscrutar)
#include "test_frmEscrutar.moc"
