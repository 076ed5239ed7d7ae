// The printing windows: the ticket panel (load, counts, the print modes and
// their messages, the margins and config_imp.txt, printing through the "PDF"
// entry and reading the PDF back with poppler), the help picture, the bet
// report window (totals, page choice, scroll bar, header and footer editing,
// logo, printing pages) and the main window's openers.
//
// With TORVESA_COLA_CUPS=queue the test `colaCups` prints three tickets to that
// printer by name (the CUPS end-to-end script sets it); otherwise it is skipped.

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Mensaje.h"
#include "nucleo/impresion/ConfigImpresion.h"
#include "nucleo/impresion/PintarDibujo.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/impresion/frmGraficoAyudaReverso.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

// Answers the file dialogs with the queued paths (none: cancel) and counts the requests.
class Dialogos {
public:
    // Installs a handler that every file dialog goes through: each request is appended to
    // peticiones, and the first queued path is handed back with 1 as its second field; with the
    // queue empty a default-constructed answer is returned, which the tests treat as a cancel.
    Dialogos()
    {
        EstablecerManejadorDialogo([this](const PeticionDialogo& p) {
            peticiones.append(p);
            return rutas.isEmpty() ? RespuestaDialogo{} : RespuestaDialogo{rutas.takeFirst(), 1};
        });
    }
    // Clears the handler so that no later dialog reaches a lambda holding the `this` of a
    // destroyed object.
    ~Dialogos() { EstablecerManejadorDialogo({}); }
    // Copying is deleted because the installed lambda captures `this`, so a copy would leave the
    // handler filling the original's lists.
    Dialogos(const Dialogos&) = delete;
    Dialogos& operator=(const Dialogos&) = delete;

    // Every request in the order made; tests check it is empty to prove that a refusal stopped
    // before asking for a file.
    QList<PeticionDialogo> peticiones;
    // Paths taken from the front, one per dialog; a test queues as many as the dialogs it expects
    // to be answered.
    QStringList rutas;
};

// n bets: bet j = j, j+1, ..., j+4 (wrapping in 1..50), stars 1 + j % 11 and 12.
MatrizBytes Apuestas(int n)
{
    // Seven columns per row: five numbers and two stars.
    MatrizBytes m(7);
    for (int j = 1; j <= n; ++j) {
        uint8_t f[7];
        // (j + p - 1) % 50 + 1 keeps each number in 1..50; for j = 47 the bet is 47, 48, 49, 50,
        // 1.
        for (int p = 0; p < 5; ++p) f[p] = static_cast<uint8_t>((j + p - 1) % 50 + 1);
        // 1 + j % 11 ranges over 1..11, so it never repeats the fixed second star 12; j = 10 gives
        // 11 and j = 11 gives 1.
        f[5] = static_cast<uint8_t>(1 + j % 11);
        f[6] = 12;
        m.AnadirFila(f);
    }
    return m;
}

// Runs a poppler command-line tool and returns its standard output decoded as UTF-8.
QString Poppler(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // A timeout after 60 seconds or a nonzero exit calls qFatal, which ends the whole test run
    // rather than failing one test, with the tool's stderr in the message.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) qFatal("%s failed: %s", qPrintable(programa), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page count of a PDF, read from the "Pages:" line of pdfinfo; -1 if no such line is found.
int Paginas(const QString& pdf)
{
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QStringLiteral("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// True when the first page is wider than it is tall, read from pdfinfo's "Page size:" line.
bool Apaisado(const QString& pdf)
{
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& l : info.split(u'\n'))
        if (l.startsWith(QStringLiteral("Page size:"))) {
            // After the label and trimming, the line reads "width x height pts", so items 0 and 2
            // are the two sizes; "842 x 595 pts" gives 842 > 595, landscape.
            const QStringList p = l.mid(10).trimmed().split(u' ');
            return p.value(0).toDouble() > p.value(2).toDouble();
        }
    // With no size line the PDF counts as portrait.
    return false;
}

// Chooses the "PDF" entry of the printer list, which the check requires to be the last item, so
// printing goes to a file asked for through the dialog handler.
void SeleccionarPDF(QComboBox* impresoras)
{
    impresoras->setCurrentIndex(impresoras->findText(QStringLiteral("PDF")));
    QVERIFY(impresoras->currentIndex() == impresoras->count() - 1);
}

// Runs `accion` once the next modal window is up, then leaves it through `boton`.
void AlAbrirse(const QString& nombreVentana, std::function<void(QWidget*)> accion, QString* vista)
{
    // A zero-delay timer runs once the event loop turns again, which happens inside the modal
    // window's own loop after it opens, since the calling test is blocked until that window
    // closes.
    QTimer::singleShot(0, [=] {
        QWidget* w = QApplication::activeModalWidget();
        // If no modal window is up when the timer fires, nothing is recorded and nothing is
        // clicked.
        if (!w) return;
        *vista = w->objectName();
        if (w->objectName() == nombreVentana) accion(w);
        // The window is closed through cmdVolver if it has one, else cmdCerrar; with neither it
        // stays open and the caller stays blocked.
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdVolver"))) b->click();
        else if (auto* c = w->findChild<QPushButton*>(QStringLiteral("cmdCerrar"))) c->click();
    });
}

}  // namespace

// Qt Test suite for the printing windows; each private slot is one test, and slots ending in _data
// supply its rows.
class PruebaImpresion : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of config_imp.txt inside the temporary folder; it is handed to each frmImprimir and
    // removed before every test.
    QString rutaConfig_;

    // Builds a path inside the temporary folder, which is removed with the suite object.
    QString Ruta(const char* nombre) const { return dir_.filePath(QString::fromLatin1(nombre)); }

private slots:
    void initTestCase()
    {
        // Test mode sends standard locations to test folders, keeping the user's own settings
        // untouched.
        QStandardPaths::setTestModeEnabled(true);
        // A US English default locale gives texts with a decimal point, such as "37.50 Euros";
        // informeCargaYTotales switches it briefly and sets it back.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(dir_.isValid());
        // Set once here; every test reuses the same path.
        rutaConfig_ = Ruta("config_imp.txt");
    }

    // Each test starts with no saved print configuration, which ventanaNoSeCierraPorElMarco relies
    // on when it checks the file is only written on Volver.
    void init() { QFile::remove(rutaConfig_); }

    // --- frmImprimir ---

    void cargaConSusValores_data()
    {
        // idioma 1 expects Spanish texts and 2 English ones; origen 0 expects the base name to be
        // shown and 1 an empty name box.
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("origen");
        QTest::newRow("es, origen 0") << 1 << 0;
        QTest::newRow("en, origen 1") << 2 << 1;
    }
    void cargaConSusValores()
    {
        QFETCH(int, idioma);
        QFETCH(int, origen);
        EstadoTrabajo estado;
        estado.Idioma = static_cast<int16_t>(idioma);
        estado.PrecioApuesta = 2.5;
        // Margins and orientation are read from the state: the boxes must show -120 and 800 and
        // the orientation combo index 1.
        estado.MargenSuperior = -120;
        estado.MargenIzquierdo = 800;
        estado.OrientacionPapel = 1;
        const MatrizBytes a = Apuestas(15);
        // The name is passed with padding; origen 0 must show it trimmed as "mi base.xml".
        frmImprimir v(estado, static_cast<uint8_t>(origen), a, 15, QStringLiteral("  mi base.xml "), nullptr, rutaConfig_);
        QCOMPARE(v.windowTitle(), idioma == 1 ? QStringLiteral("PANEL DE IMPRESION") : QStringLiteral("PRINTING PANEL"));
        QCOMPARE(Control<QComboBox>(&v, "cboApuestasPorBoleto")->currentText(), QStringLiteral("5"));
        // The stored value is the item's index; an English reader gets English captions.
        QCOMPARE(Control<QComboBox>(&v, "cboTipoPapel")->currentData().toInt(), 2);
        QCOMPARE(Control<QComboBox>(&v, "cboTipoPapel")->currentText(),
                 idioma == 1 ? QStringLiteral("Reverso Boletos") : QStringLiteral("Back of tickets"));
        QCOMPARE(Control<QComboBox>(&v, "cboTipoSorteo")->itemText(0),
                 idioma == 1 ? QString::fromUtf16(u"España: Un sorteo") : QStringLiteral("Spain: One draw"));
        // 15 bets at the default of 5 per ticket make 3 tickets.
        QCOMPARE(Control<QLabel>(&v, "lblBoletos")->text(),
                 idioma == 1 ? QStringLiteral("3 (15 Apuestas)") : QStringLiteral("3 (15 Bets)"));
        // 15 bets at 2.5 each cost 37.50; the text is the same in both languages.
        QCOMPARE(Control<QLabel>(&v, "lblPrecio")->text(), QStringLiteral("37.50 Euros"));
        QCOMPARE(Control<QLineEdit>(&v, "txtNombreQuinielaBase")->text(), origen == 0 ? QStringLiteral("mi base.xml") : QString());
        for (const char* c : {"chkImprimirEstrellas", "chkCodigoBarras", "chkCabeceraBoleto"})
            QVERIFY(Control<QCheckBox>(&v, c)->isChecked());
        // The window opens in one-ticket mode, so only that mode's box is visible after show().
        QVERIFY(Control<QRadioButton>(&v, "optImBoletos_2")->isChecked());
        QCOMPARE(Control<QLineEdit>(&v, "txtAlturaREVERSOBOLETOS")->text(), QStringLiteral("-120"));
        QCOMPARE(Control<QLineEdit>(&v, "txtAnchuraREVERSOBOLETOS")->text(), QStringLiteral("800"));
        QCOMPARE(Control<QComboBox>(&v, "cboOrientacion")->currentIndex(), 1);
        QCOMPARE(Control<QComboBox>(&v, "cboTipoSorteo")->currentIndex(), 0);
        QCOMPARE(Control<QLabel>(&v, "lblColorBoleto")->text(), idioma == 1 ? QStringLiteral("EUROMILLONES 1Sor./1Sem./2Semanas   870")
                                                                            : QStringLiteral("EUROMILLONES 1 draw/1 week/2 weeks   870"));
        auto* impresoras = Control<QComboBox>(&v, "cboNombreImpresora");
        QCOMPARE(impresoras->itemText(impresoras->count() - 1), QStringLiteral("PDF"));
        // The printer combo's tooltip repeats the chosen printer's name.
        QCOMPARE(impresoras->toolTip(), impresoras->currentText());
        QVERIFY(!Control<QLabel>(&v, "lblTitMargenIzquierdo")->toolTip().isEmpty());
        QCOMPARE(Control<QPushButton>(&v, "cmdVolver")->text(), idioma == 1 ? QStringLiteral("&Volver") : QStringLiteral("&Back"));
        v.show();
        QVERIFY(Control<QWidget>(&v, "cboTipoSorteo")->isVisible());
        QVERIFY(Control<QWidget>(&v, "picNBoleto")->isVisible());
        QVERIFY(!Control<QWidget>(&v, "picIntervalo")->isVisible());
        // Clicking the caption beside the "all" option selects mode 0, which hides the ticket
        // number box and the "next" button.
        Pulsar(&v, "lblTitImprimirTodos");
        QVERIFY(Control<QRadioButton>(&v, "optImBoletos_0")->isChecked());
        QVERIFY(!Control<QWidget>(&v, "picNBoleto")->isVisible());
        QVERIFY(!Control<QWidget>(&v, "cmdImprimirBoletoSiguiente")->isVisible());
        // Mode 1 brings up the interval boxes.
        Control<QRadioButton>(&v, "optImBoletos_1")->click();
        QVERIFY(Control<QWidget>(&v, "picIntervalo")->isVisible());
    }

    void boletosSegunApuestasPorBoleto_data()
    {
        QTest::addColumn<int>("apuestas");
        QTest::addColumn<int>("porBoleto");
        QTest::addColumn<int>("boletos");
        // Each row is bets, bets per ticket and expected tickets, rounding up: 7 at 5 gives 2, 10
        // at 3 gives 4.
        QTest::newRow("7 a 5") << 7 << 5 << 2;
        QTest::newRow("10 a 5") << 10 << 5 << 2;
        QTest::newRow("10 a 3") << 10 << 3 << 4;
        QTest::newRow("1 a 1") << 1 << 1 << 1;
    }
    void boletosSegunApuestasPorBoleto()
    {
        QFETCH(int, apuestas);
        QFETCH(int, porBoleto);
        QFETCH(int, boletos);
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(apuestas);
        frmImprimir v(estado, 0, a, apuestas, {}, nullptr, rutaConfig_);
        auto* cbo = Control<QComboBox>(&v, "cboApuestasPorBoleto");
        // The combo's index is one less than the bets per ticket.
        cbo->setCurrentIndex(porBoleto - 1);
        // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so
        // the signal is emitted by hand to make the window recount.
        emit cbo->activated(porBoleto - 1);
        QCOMPARE(v.ApuestasPorBoleto(), porBoleto);
        QCOMPARE(v.NumBoletos(), boletos);
        // The label begins with the ticket count, then a space and an opening parenthesis.
        QVERIFY(Control<QLabel>(&v, "lblBoletos")->text().startsWith(QString::number(boletos) + QStringLiteral(" (")));
    }

    // Every refusal of the print modes: its message, and nothing printed (no file asked for).
    void mensajesDeLosModos_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("primero");
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<bool>("siguiente");
        QTest::addColumn<QString>("mensaje");
        // Messages 42 and 46 end with the ticket count, here 3 for 15 bets at 5 per ticket.
        const QString m42 = Mensaje(42, 1) + QStringLiteral("3"), m46 = Mensaje(46, 1) + QStringLiteral("3");
        // Each row is the mode (0 all, 1 interval, 2 one ticket), the first and last boxes,
        // whether "next" is pressed, and the expected message.
        QTest::newRow("uno: 0") << 2 << "0" << "" << false << m42;
        QTest::newRow("uno: 4 de 3") << 2 << "4" << "" << false << m42;
        QTest::newRow("uno: vacío") << 2 << "" << "" << false << m42;
        // A number of twenty digits, too long for any integer type, must be refused like any other
        // out-of-range ticket.
        QTest::newRow("uno: enorme") << 2 << "99999999999999999999" << "" << false << m42;
        QTest::newRow("intervalo: vacío") << 1 << "" << "2" << false << Mensaje(47, 1);
        QTest::newRow("intervalo: al revés") << 1 << "3" << "2" << false << m46;
        QTest::newRow("intervalo: pasado") << 1 << "1" << "4" << false << m46;
        QTest::newRow("intervalo: desde 0") << 1 << "0" << "2" << false << m46;
        // "All" asks a question first; answering No is treated as a refusal.
        QTest::newRow("todos: No") << 0 << "" << "" << false << Mensaje(48, 1);
        // "Next" after the last ticket, or after 0, cannot print.
        QTest::newRow("siguiente del último") << 2 << "3" << "" << true << Mensaje(49, 1);
        QTest::newRow("siguiente de 0") << 2 << "0" << "" << true << Mensaje(49, 1);
    }
    void mensajesDeLosModos()
    {
        QFETCH(int, modo);
        QFETCH(QString, primero);
        QFETCH(QString, ultimo);
        QFETCH(bool, siguiente);
        QFETCH(QString, mensaje);
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(15);
        // A state left at its defaults, with an empty base name.
        frmImprimir v(estado, 0, a, 15, {}, nullptr, rutaConfig_);
        // With the PDF entry chosen, any print that got past the checks would ask for a file, so
        // an empty request list proves nothing was printed.
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        Control<QRadioButton>(&v, QStringLiteral("optImBoletos_%1").arg(modo))->click();
        if (modo == 1) {
            Control<QLineEdit>(&v, "txtPriBoleto")->setText(primero);
            Control<QLineEdit>(&v, "txtUltBoleto")->setText(ultimo);
        } else {
            Control<QLineEdit>(&v, "txtNBoleto")->setText(primero);
        }
        Buzon buzon;
        // Every question is answered No.
        buzon.respuesta = false;
        Dialogos dialogos;
        Pulsar(&v, siguiente ? "cmdImprimirBoletoSiguiente" : "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, mensaje);
        // Only the "all" case shows a question; every other refusal is an error.
        QCOMPARE(buzon.mensajes[0].icono, modo == 0 ? IconoMensaje::Pregunta : IconoMensaje::Critico);
        QVERIFY(dialogos.peticiones.isEmpty());
        // A refused "next" leaves the ticket number unchanged.
        if (siguiente) QCOMPARE(Control<QLineEdit>(&v, "txtNBoleto")->text(), primero);
    }

    // Tickets 2 to 3 of 15 bets in landscape through the "PDF" entry; then "next" after ticket 2.
    void imprimeAPdf()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(15);
        frmImprimir v(estado, 0, a, 15, QStringLiteral("prueba.xml"), nullptr, rutaConfig_);
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        // Orientation index 1 must give landscape pages.
        Control<QComboBox>(&v, "cboOrientacion")->setCurrentIndex(1);
        Control<QRadioButton>(&v, "optImBoletos_1")->click();
        Control<QLineEdit>(&v, "txtPriBoleto")->setText(QStringLiteral("2"));
        Control<QLineEdit>(&v, "txtUltBoleto")->setText(QStringLiteral("3"));
        Buzon buzon;
        Dialogos dialogos;
        const QString pdf = Ruta("intervalo");   // no extension: ".pdf" is added
        dialogos.rutas << pdf;
        // Prints tickets 2 and 3 to the path queued above.
        Pulsar(&v, "cmdImprimir");
        // The only word is where the PDF went, with the offer to open it (answered No).
        QCOMPARE(buzon.mensajes.size(), 1);
        // siNo marks a yes/no question, here the offer to open the PDF, which the default answer
        // declines.
        QVERIFY(buzon.mensajes[0].siNo && buzon.mensajes[0].texto.contains(QStringLiteral(".pdf")));
        QCOMPARE(dialogos.peticiones.size(), 1);
        // The request is a save dialog.
        QVERIFY(dialogos.peticiones[0].guardar);
        // One page per ticket: two tickets, two pages.
        QCOMPARE(Paginas(pdf + QStringLiteral(".pdf")), 2);
        QVERIFY(Apaisado(pdf + QStringLiteral(".pdf")));
        const QString texto = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf + QStringLiteral(".pdf"), QStringLiteral("-")});
        // Each ticket prints its counter out of the total of 3 tickets, and ticket 1 must be
        // absent.
        QVERIFY(texto.contains(QStringLiteral("Bol.: 2 de 3")));
        QVERIFY(texto.contains(QStringLiteral("Bol.: 3 de 3")));
        QVERIFY(!texto.contains(QStringLiteral("Bol.: 1 de 3")));
        // The base name passed to the window is printed on the tickets.
        QVERIFY(texto.contains(QStringLiteral("prueba.xml")));
        buzon.mensajes.clear();

        // One ticket mode: "next" from 2 prints ticket 3 alone, in portrait.
        Control<QComboBox>(&v, "cboOrientacion")->setCurrentIndex(0);
        Control<QRadioButton>(&v, "optImBoletos_2")->click();
        Control<QLineEdit>(&v, "txtNBoleto")->setText(QStringLiteral("2"));
        dialogos.rutas << Ruta("siguiente.pdf");
        Pulsar(&v, "cmdImprimirBoletoSiguiente");
        QCOMPARE(buzon.mensajes.size(), 1);   // where the PDF went
        QVERIFY(buzon.mensajes[0].siNo);
        // "Next" from 2 moves the box on to 3 and prints only that ticket.
        QCOMPARE(Control<QLineEdit>(&v, "txtNBoleto")->text(), QStringLiteral("3"));
        QCOMPARE(Paginas(Ruta("siguiente.pdf")), 1);
        QVERIFY(!Apaisado(Ruta("siguiente.pdf")));
        QVERIFY(Poppler(QStringLiteral("pdftotext"), {Ruta("siguiente.pdf"), QStringLiteral("-")}).contains(QStringLiteral("Bol.: 3 de 3")));
        buzon.mensajes.clear();

        // "All", answered Yes; a cancelled file dialog prints nothing and says nothing.
        // (Yes also answers the offer to open the PDF: no viewer is started.)
        AbrirSistema::EstablecerManejador([](const QUrl&) { return true; });
        Control<QRadioButton>(&v, "optImBoletos_0")->click();
        buzon.respuesta = true;
        // No path is queued yet: the question is answered Yes, the file dialog is cancelled, and
        // no further message follows.
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, Mensaje(48, 1));
        dialogos.rutas << Ruta("todos.pdf");
        Pulsar(&v, "cmdImprimir");
        AbrirSistema::EstablecerManejador({});
        // All three tickets, one per page.
        QCOMPARE(Paginas(Ruta("todos.pdf")), 3);
    }

    void fallosAlImprimirDanElMensaje45()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(5);
        frmImprimir v(estado, 0, a, 5, {}, nullptr, rutaConfig_);
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        Buzon buzon;
        Dialogos dialogos;
        // A path in a folder that does not exist, so writing the PDF fails.
        dialogos.rutas << Ruta("no/existe/boletos.pdf");
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        // Message 45 is followed by a reason in parentheses.
        QVERIFY(buzon.mensajes[0].texto.startsWith(Mensaje(45, 1) + QStringLiteral(" (")));
        QVERIFY(buzon.mensajes[0].texto.endsWith(u')'));
        // More than three extra characters means the parentheses hold a reason that is not empty.
        QVERIFY(buzon.mensajes[0].texto.size() > Mensaje(45, 1).size() + 3);
        QCOMPARE(buzon.mensajes[0].icono, IconoMensaje::Critico);
        // A failed print leaves no partial file.
        QVERIFY(!QFile::exists(Ruta("no/existe/boletos.pdf")));
    }

    // A margin left empty or holding text prints with 1000 and shows "1000"; negatives stay.
    // "Volver" keeps the margins and the orientation and writes config_imp.txt.
    void margenesYConfiguracion()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(5);
        frmImprimir v(estado, 0, a, 5, {}, nullptr, rutaConfig_);
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        auto* izquierdo = Control<QLineEdit>(&v, "txtAnchuraREVERSOBOLETOS");
        auto* superior = Control<QLineEdit>(&v, "txtAlturaREVERSOBOLETOS");
        izquierdo->setText(QString());
        // A lone sign does not form a number and is treated like an empty box.
        superior->setText(QStringLiteral("-"));
        Buzon buzon;
        Dialogos dialogos;
        dialogos.rutas << Ruta("margenes.pdf");
        Pulsar(&v, "cmdImprimir");
        // Printing writes the fallback value back into both boxes.
        QCOMPARE(izquierdo->text(), QStringLiteral("1000"));
        QCOMPARE(superior->text(), QStringLiteral("1000"));
        // Trabajo(1, 1) is the job for ticket 1 alone and carries the left margin that was used.
        QCOMPARE(v.Trabajo(1, 1).margenIzquierdo, 1000);

        // Typing through the key filter: a sign only while the box is empty.
        izquierdo->clear();
        // The key filter keeps the leading minus, drops the letter and drops the second minus,
        // which arrives once the box is not empty: "-25a0-" becomes "-250".
        QTest::keyClicks(izquierdo, QStringLiteral("-25a0-"));
        QCOMPARE(izquierdo->text(), QStringLiteral("-250"));
        // Text set directly bypasses the key filter, so Volver must also turn it into 1000.
        superior->setText(QStringLiteral("abc"));
        Control<QComboBox>(&v, "cboOrientacion")->setCurrentIndex(1);
        Pulsar(&v, "cmdVolver");
        QCOMPARE(v.result(), int(QDialog::Accepted));
        QCOMPARE(estado.MargenIzquierdo, -250);
        QCOMPARE(estado.MargenSuperior, 1000);
        QCOMPARE(estado.OrientacionPapel, 1);
        QFile f(rutaConfig_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds the top margin, the left margin and the orientation, each ending with CR
        // LF.
        QCOMPARE(f.readAll(), QByteArray("1000\r\n-250\r\n1\r\n"));
    }

    // A margin beyond a few sheets is refused in its box, however many digits it has (nothing
    // printed, the window stays); the bound itself is taken, but a ticket that lands wholly off
    // the page is a printing failure (no blank page called printed); Volver keeps the bound.
    void margenesFueraDelPapel()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(5);
        frmImprimir v(estado, 0, a, 5, {}, nullptr, rutaConfig_);
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        auto* izquierdo = Control<QLineEdit>(&v, "txtAnchuraREVERSOBOLETOS");
        auto* superior = Control<QLineEdit>(&v, "txtAlturaREVERSOBOLETOS");
        Buzon buzon;
        Dialogos dialogos;
        // Each value lies beyond ±40000: 2147483647 fits a 32-bit int, 99999999999 does not, and
        // the last is too long even for 64 bits.
        for (const char* valor : {"2147483647", "-40001", "99999999999", "-99999999999999999999999"}) {
            buzon.mensajes.clear();
            izquierdo->setText(QStringLiteral("0"));
            // Only the top box gets the bad value; the left box holds 0.
            superior->setText(QString::fromLatin1(valor));
            Pulsar(&v, "cmdImprimir");
            QCOMPARE(buzon.mensajes.size(), 1);
            QCOMPARE(buzon.mensajes[0].texto, QStringLiteral("El margen ha de estar entre -40000 y 40000"));
            QVERIFY(dialogos.peticiones.isEmpty());
            // The refused text is left in its box as typed.
            QCOMPARE(superior->text(), QString::fromLatin1(valor));
            Pulsar(&v, "cmdVolver");
            // Volver refuses the same margin with a second message, and the window is not
            // accepted.
            QCOMPARE(buzon.mensajes.size(), 2);
            QCOMPARE(v.result(), int(QDialog::Rejected));
        }
        buzon.mensajes.clear();
        superior->setText(QStringLiteral("40000"));
        izquierdo->setText(QStringLiteral("-40000"));
        dialogos.rutas << Ruta("margen_limite.pdf");
        // The bounds pass the range check, but with them ticket 1 falls wholly outside the page.
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].icono, IconoMensaje::Critico);
        // The reason names the ticket and both margins, left first.
        QCOMPARE(buzon.mensajes[0].texto,
                 Mensaje(45, 1) + QStringLiteral(u" (el boleto 1 queda fuera de la página con los márgenes -40000 (izquierdo) "
                                                 u"y 40000 (superior))"));
        // The failure leaves no PDF behind.
        QVERIFY(!QFile::exists(Ruta("margen_limite.pdf")));
        // Partly on the page, it prints.
        buzon.mensajes.clear();
        // With these margins part of the ticket still lies on the page, so it prints normally.
        superior->setText(QStringLiteral("12000"));
        izquierdo->setText(QStringLiteral("-8000"));
        dialogos.rutas << Ruta("margen_borde.pdf");
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        QVERIFY(buzon.mensajes[0].siNo && buzon.mensajes[0].texto.contains(QStringLiteral("margen_borde.pdf")));
        QCOMPARE(Paginas(Ruta("margen_borde.pdf")), 1);
        superior->setText(QStringLiteral("40000"));
        izquierdo->setText(QStringLiteral("-40000"));
        // Volver accepts the bounds and stores them in the state.
        Pulsar(&v, "cmdVolver");
        QCOMPARE(v.result(), int(QDialog::Accepted));
        QCOMPARE(std::pair(estado.MargenSuperior, estado.MargenIzquierdo), std::pair(40000, -40000));
    }

    void ventanaNoSeCierraPorElMarco()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(5);
        frmImprimir v(estado, 0, a, 5, {}, nullptr, rutaConfig_);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        // A close request from the window frame is ignored and writes no configuration.
        v.close();
        QVERIFY(v.isVisible());
        QVERIFY(!QFile::exists(rutaConfig_));
        // Only Volver closes the window, and it writes config_imp.txt.
        Pulsar(&v, "cmdVolver");
        QVERIFY(!v.isVisible());
        QVERIFY(QFile::exists(rutaConfig_));
    }

    void ayudaDelReverso()
    {
        EstadoTrabajo estado;
        estado.Idioma = 2;
        const MatrizBytes a = Apuestas(5);
        frmImprimir v(estado, 0, a, 5, {}, nullptr, rutaConfig_);
        QString vista;
        QString titulo;
        // Records the title of the help window once it is up, then closes it through its button.
        AlAbrirse(QStringLiteral("frmGraficoAyudaReverso"), [&](QWidget* w) { titulo = w->windowTitle(); }, &vista);
        Pulsar(&v, "cmdGraficoAyudaImpresionReverso");
        QCOMPARE(vista, QStringLiteral("frmGraficoAyudaReverso"));
        // The state's language 2 reaches the help window, whose title is English.
        QCOMPARE(titulo, QStringLiteral("Picture explaining the settings for the back of the tickets"));
    }

    // With TORVESA_COLA_CUPS set: three tickets (15 bets, all, landscape) to that printer by name.
    void colaCups()
    {
        const QString cola = qEnvironmentVariable("TORVESA_COLA_CUPS");
        // QSKIP marks the test skipped and ends it without failing.
        if (cola.isEmpty()) QSKIP("TORVESA_COLA_CUPS not set (the CUPS end-to-end script sets it)");
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(15);
        frmImprimir v(estado, 0, a, 15, QStringLiteral("cups.xml"), nullptr, rutaConfig_);
        auto* impresoras = Control<QComboBox>(&v, "cboNombreImpresora");
        // The queue must appear under its own name in the printer list.
        const int i = impresoras->findText(cola);
        QVERIFY2(i >= 0, qPrintable(QStringLiteral("queue %1 not in the printer list").arg(cola)));
        impresoras->setCurrentIndex(i);
        Control<QComboBox>(&v, "cboOrientacion")->setCurrentIndex(1);
        Control<QRadioButton>(&v, "optImBoletos_0")->click();
        Buzon buzon;
        buzon.respuesta = true;
        Dialogos dialogos;
        Pulsar(&v, "cmdImprimir");
        // A real printer needs no file, so the only message is the "all" question, answered Yes,
        // and no file dialog is asked for.
        QCOMPARE(buzon.mensajes.size(), 1);   // the question of message 48, and no error
        QCOMPARE(buzon.mensajes[0].texto, Mensaje(48, 1));
        QVERIFY(dialogos.peticiones.isEmpty());
    }

    // The picture beside the margins is the first ticket the print mode will print: the real
    // base name, its bets and its counter, following the options.
    void vistaPreviaEsElPrimerBoletoAImprimir()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(12);
        frmImprimir v(estado, 0, a, 12, QStringLiteral("mi_base.xml"), nullptr, rutaConfig_);
        auto* imagen = Control<QLabel>(&v, "imgReverso");
        // The label's picture against the ticket composed for `boleto` (inside its grey frame).
        auto muestra = [&](int32_t boleto) {
            QImage vista = imagen->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            QImage esperada = ImagenDibujo(ComponerBoletoDeTrabajo(v.Trabajo(boleto, boleto), boleto), 30.0)
                                  .convertToFormat(QImage::Format_RGB32);
            if (vista.size() != esperada.size()) return false;
            // A 1-pixel border is left out of the comparison, since the label draws its frame
            // there.
            const QRect dentro = vista.rect().adjusted(1, 1, -1, -1);
            return vista.copy(dentro) == esperada.copy(dentro);
        };
        // Checks the composed ticket itself holds the base name and the counter, so the picture
        // comparisons below are about the right content.
        const Dibujo primero = ComponerBoletoDeTrabajo(v.Trabajo(1, 1), 1);
        QStringList textos;
        for (const ElementoDibujo& e : primero.elementos) textos << e.texto;
        QVERIFY(textos.contains(QStringLiteral("mi_base.xml")));
        // 12 bets at 5 per ticket make 3 tickets.
        QVERIFY(textos.contains(QStringLiteral("Bol.: 1 de 3")));

        // One ticket (the mode on opening): the ticket of its box.
        QCOMPARE(v.PrimerBoletoAImprimir(), 1);
        QVERIFY(muestra(1));
        // The picture differs between tickets, so a match identifies the ticket shown.
        QVERIFY(!muestra(2));
        Control<QLineEdit>(&v, "txtNBoleto")->setText(QStringLiteral("3"));
        // Typing a ticket number updates the preview without any other action.
        QCOMPARE(v.PrimerBoletoAImprimir(), 3);
        QVERIFY(muestra(3));
        // An interval: its first ticket; all: the first.
        Control<QRadioButton>(&v, "optImBoletos_1")->click();
        Control<QLineEdit>(&v, "txtPriBoleto")->setText(QStringLiteral("2"));
        QCOMPARE(v.PrimerBoletoAImprimir(), 2);
        QVERIFY(muestra(2));
        Control<QRadioButton>(&v, "optImBoletos_0")->click();
        QCOMPARE(v.PrimerBoletoAImprimir(), 1);
        QVERIFY(muestra(1));
        // The options and the base name follow.
        Control<QLineEdit>(&v, "txtNombreQuinielaBase")->setText(QStringLiteral("otra.xml"));
        // Changing the base name or an option keeps the preview equal to the ticket that would
        // print now.
        QVERIFY(muestra(1));
        Control<QCheckBox>(&v, "chkImprimirEstrellas")->setChecked(false);
        QVERIFY(muestra(1));
        auto* porBoleto = Control<QComboBox>(&v, "cboApuestasPorBoleto");
        porBoleto->setCurrentIndex(1);
        // Index 1 means 2 bets per ticket, so the 12 bets make 6 tickets.
        emit porBoleto->activated(1);
        QCOMPARE(v.NumBoletos(), 6);
        QVERIFY(muestra(1));
        // A number beyond the tickets there are shows the nearest one.
        Control<QRadioButton>(&v, "optImBoletos_2")->click();
        Control<QLineEdit>(&v, "txtNBoleto")->setText(QStringLiteral("99"));
        // A number past the last ticket is taken as the last one, here 6.
        QCOMPARE(v.PrimerBoletoAImprimir(), 6);
        QVERIFY(muestra(6));
    }

    // With TORVESA_COLA_CUPS_RECHAZA=queue (a queue that rejects jobs, or refuses the job sent,
    // set by the CUPS script): both windows say that printing failed, with the print system's
    // reason (TORVESA_MOTIVO_RECHAZO holds a part of it).
    void colaCupsQueRechaza()
    {
        const QString cola = qEnvironmentVariable("TORVESA_COLA_CUPS_RECHAZA");
        if (cola.isEmpty()) QSKIP("TORVESA_COLA_CUPS_RECHAZA not set (the CUPS end-to-end script sets it)");
        // A part of the expected reason, looked for in both messages.
        const QString motivo = qEnvironmentVariable("TORVESA_MOTIVO_RECHAZO");
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(15);
        Buzon buzon;
        Dialogos dialogos;
        {
            frmImprimir v(estado, 0, a, 15, QStringLiteral("cups.xml"), nullptr, rutaConfig_);
            auto* impresoras = Control<QComboBox>(&v, "cboNombreImpresora");
            impresoras->setCurrentIndex(impresoras->findText(cola));
            QVERIFY(impresoras->currentIndex() >= 0);
            // A real queue needs no file, so neither window asks for one; the last check confirms
            // this.
            Pulsar(&v, "cmdImprimir");
        }
        {
            frmImprimirInformePDF v(estado, a, 15);
            auto* impresoras = Control<QComboBox>(&v, "cboNombreImpresora");
            impresoras->setCurrentIndex(impresoras->findText(cola));
            Pulsar(&v, "cmdImprimir");
        }
        // One failure message per window.
        QCOMPARE(buzon.mensajes.size(), 2);
        for (const MensajeCaja& m : buzon.mensajes) {
            // Each message is written to the test log so the script's output shows the reason.
            qInfo("%s", qPrintable(m.texto));
            QVERIFY2(m.texto.startsWith(Mensaje(45, 1) + QStringLiteral(" (")), qPrintable(m.texto));
            QVERIFY2(m.texto.contains(cola) && m.texto.contains(motivo), qPrintable(m.texto));
            QCOMPARE(m.icono, IconoMensaje::Critico);
        }
        QVERIFY(dialogos.peticiones.isEmpty());
    }

    // --- frmImprimirInformePDF ---

    void informeCargaYTotales()
    {
        // The Spanish locale is in force only while the window is built, so the total shows
        // "30,00" with a comma; the US locale is set back at once for the rest of the suite.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        EstadoTrabajo estado;
        estado.PrecioApuesta = 2.5;
        const MatrizBytes a = Apuestas(12);
        frmImprimirInformePDF v(estado, a, 12);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(v.windowTitle(), QStringLiteral("Imprimir Informe de apuestas"));
        QCOMPARE(Control<QLabel>(&v, "lblCabecera")->text(),
                 QStringLiteral("JUEGO DE EUROMILLONES\nTotal Boletos  : 3\nTotal Apuestas : 12\nTotal Importe  : 30,00 Euros\n"));
        QCOMPARE(v.NumeroPaginas(), 1);
        QCOMPARE(Control<QLabel>(&v, "lblNumeroPagina")->text(), QStringLiteral("Página 1/1"));
        QVERIFY(Control<QLabel>(&v, "lblBoleto_2")->text().startsWith(QStringLiteral("Boleto 3/3\n11  12\n")));
        // There are only 3 tickets, so the fourth ticket label is hidden.
        QVERIFY(Control<QLabel>(&v, "lblBoleto_3")->isHidden());
        auto* paginas = Control<QComboBox>(&v, "cboNumeroPaginas");
        // The page choice opens on "Todas"; index 1 is one page and index 2 an interval.
        QCOMPARE(paginas->currentText(), QStringLiteral("Todas"));
        v.show();
        QVERIFY(!Control<QWidget>(&v, "txtNPaginaINI")->isVisible());
        // One page needs only the first page box.
        paginas->setCurrentIndex(1);
        QVERIFY(Control<QWidget>(&v, "txtNPaginaINI")->isVisible());
        QVERIFY(!Control<QWidget>(&v, "txtNPaginaFIN")->isVisible());
        // An interval shows the end box and the separator line.
        paginas->setCurrentIndex(2);
        QVERIFY(Control<QWidget>(&v, "lineSeparacion")->isVisible());
        QVERIFY(Control<QWidget>(&v, "txtNPaginaFIN")->isVisible());

        // The page is taller than its frame: the bar moves it.
        auto* barra = Control<QScrollBar>(&v, "VScroll1");
        auto* pagina = Control<QWidget>(&v, "picPagina");
        QVERIFY(barra->isVisible());
        QCOMPARE(barra->minimum(), 0);
        // The range is how much of the page lies below the frame; with a frame 500 pixels high the
        // maximum is 277.
        QCOMPARE(barra->maximum(), 775 - Control<QWidget>(&v, "picContenedor")->height() + 2);
        barra->setValue(barra->maximum());
        // At the maximum the page moves up by that range from its rest offset of 1, and its bottom
        // edge meets the frame's height minus 2, in the example y -276 and bottom 498.
        QCOMPARE(pagina->y(), 1 - barra->maximum());
        QCOMPARE(pagina->geometry().bottom(), Control<QWidget>(&v, "picContenedor")->height() - 2);
    }

    void informeEnIngles()
    {
        EstadoTrabajo estado;
        // Language 2 changes the title and the combo texts but not the header.
        estado.Idioma = 2;
        const MatrizBytes a = Apuestas(7);
        frmImprimirInformePDF v(estado, a, 7);
        QCOMPARE(v.windowTitle(), QStringLiteral("Print Bet Report"));
        QCOMPARE(Control<QComboBox>(&v, "cboNumeroPaginas")->itemText(2), QStringLiteral("Interval"));
        // The header stays in Spanish.
        QVERIFY(Control<QLabel>(&v, "lblCabecera")->text().startsWith(QStringLiteral("JUEGO DE EUROMILLONES\nTotal Boletos  : 2\n")));
    }

    // Clicking the header, typing, then clicking the footer stores the text in the header first.
    void editarCabeceraYPie()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(7);
        frmImprimirInformePDF v(estado, a, 7);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* cabecera = Control<QLabel>(&v, "lblCabecera");
        auto* pie = Control<QLabel>(&v, "lblPie");
        auto* edicion = Control<QPlainTextEdit>(&v, "txtEdicion");
        // A click on the header lays the edit box over it with the header's text.
        QTest::mouseClick(cabecera, Qt::LeftButton);
        QVERIFY(edicion->isVisible());
        QCOMPARE(edicion->geometry(), cabecera->geometry());
        QCOMPARE(edicion->toPlainText(), cabecera->text());
        // Selecting all makes the typing replace the header's text.
        edicion->selectAll();
        QTest::keyClicks(edicion, QStringLiteral("MI PEÑA"));
        // Clicking the footer first stores the edited text in the header, then moves the box over
        // the footer.
        QTest::mouseClick(pie, Qt::LeftButton);
        QCOMPARE(cabecera->text(), QStringLiteral("MI PEÑA"));
        QCOMPARE(edicion->geometry(), pie->geometry());
        QTest::keyClicks(edicion, QStringLiteral("pie"));
        // Losing focus stores the footer text and hides the edit box.
        Control<QLineEdit>(&v, "txtImagen")->setFocus();   // focus leaves the box
        QVERIFY(!edicion->isVisible());
        QCOMPARE(pie->text(), QStringLiteral("pie"));
        // Contenido() reflects the edited texts.
        QCOMPARE(v.Contenido().cabecera, QStringLiteral("MI PEÑA"));
        QCOMPARE(v.Contenido().pie, QStringLiteral("pie"));
    }

    void logo()
    {
        EstadoTrabajo estado;
        const MatrizBytes a = Apuestas(7);
        frmImprimirInformePDF v(estado, a, 7);
        Buzon buzon;
        Dialogos dialogos;
        // A path to a file that is not there: message 63 follows and the image box stays empty.
        dialogos.rutas << Ruta("no-existe.jpg");
        Pulsar(&v, "cmdAbrirImagen");
        QCOMPARE(dialogos.peticiones.size(), 1);
        // The filter uses description|pattern pairs separated by pipes, one per format.
        QCOMPARE(dialogos.peticiones[0].registro.filtro,
                 QStringLiteral("Ficheros gráficos (*.jpg)|*.jpg|Ficheros gráficos (*.bmp)|*.bmp|Ficheros gráficos (*.gif)|*.gif|"));
        QCOMPARE(dialogos.peticiones[0].registro.titulo, QStringLiteral("Abrir Imagen"));
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, Mensaje(63, 1));
        QVERIFY(Control<QLineEdit>(&v, "txtImagen")->text().isEmpty());

        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        // A real 40 by 20 bitmap the window can load.
        QVERIFY(img.save(Ruta("logo.bmp")));
        dialogos.rutas << Ruta("logo.bmp");
        Pulsar(&v, "cmdAbrirImagen");
        // A readable picture adds no message: the count stays at the earlier 1.
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(Control<QLineEdit>(&v, "txtImagen")->text(), Ruta("logo.bmp"));
        QVERIFY(!v.Contenido().logo.isNull());
        // cmdIniImagen clears both the path and the logo.
        Pulsar(&v, "cmdIniImagen");
        QVERIFY(Control<QLineEdit>(&v, "txtImagen")->text().isEmpty());
        QVERIFY(v.Contenido().logo.isNull());
    }

    void informeImprimePaginas()
    {
        EstadoTrabajo estado;
        // 101 bets at 5 per ticket make 21 tickets; the checks below show 20 on page 1 and ticket
        // 21 alone on page 2.
        const MatrizBytes a = Apuestas(101);
        frmImprimirInformePDF v(estado, a, 101);
        QCOMPARE(v.NumeroPaginas(), 2);
        SeleccionarPDF(Control<QComboBox>(&v, "cboNombreImpresora"));
        Buzon buzon;
        Dialogos dialogos;
        dialogos.rutas << Ruta("informe-todo.pdf");
        Pulsar(&v, "cmdImprimir");
        // The only word is where the PDF went, with the offer to open it (answered No).
        QCOMPARE(buzon.mensajes.size(), 1);
        QVERIFY(buzon.mensajes[0].siNo && buzon.mensajes[0].texto.contains(QStringLiteral(".pdf")));
        QCOMPARE(Paginas(Ruta("informe-todo.pdf")), 2);

        // One page: the second, which the window also shows.
        Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(1);
        Control<QLineEdit>(&v, "txtNPaginaINI")->setText(QStringLiteral("2"));
        QCOMPARE(v.PaginaMostrada(), 2);
        QCOMPARE(Control<QLabel>(&v, "lblBoleto_0")->text().section(u'\n', 0, 0), QStringLiteral("Boleto 21/21"));
        // Page 2 holds a single ticket, so the second ticket label is hidden.
        QVERIFY(Control<QLabel>(&v, "lblBoleto_1")->isHidden());
        dialogos.rutas << Ruta("informe-2.pdf");
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(Paginas(Ruta("informe-2.pdf")), 1);
        const QString texto = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Ruta("informe-2.pdf"), QStringLiteral("-")});
        // The printed page carries its number out of the total, and ticket 21.
        QVERIFY(texto.contains(QStringLiteral("Página 2/2")));
        QVERIFY(texto.contains(QStringLiteral("Boleto 21/21")));
        buzon.mensajes.clear();

        // A page out of range: a message, nothing asked.
        Control<QComboBox>(&v, "cboNumeroPaginas")->setCurrentIndex(2);
        Control<QLineEdit>(&v, "txtNPaginaINI")->setText(QStringLiteral("2"));
        Control<QLineEdit>(&v, "txtNPaginaFIN")->setText(QStringLiteral("3"));
        // Request count before printing, so the check below proves no new dialog was asked for.
        const int pedidas = dialogos.peticiones.size();
        Pulsar(&v, "cmdImprimir");
        QCOMPARE(buzon.mensajes.size(), 1);
        // The message ends with the number of pages, 2.
        QVERIFY(buzon.mensajes[0].texto.endsWith(QStringLiteral(" 2")));
        QCOMPARE(dialogos.peticiones.size(), pedidas);
    }

    // --- The main window's openers ---

    void abridoresDeLaVentanaPrincipal()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros config;
        // The main window's configuration path lies in the temporary folder.
        frmPrincipal principal(estado, config, Ruta("TORVESA_CONFIG.txt"));
        // The openers are enabled before any bets exist; they refuse when pressed instead.
        for (const char* n : {"imgImprimir", "cmdImprimirInformeApuestas"}) QVERIFY(Control<QWidget>(&principal, n)->isEnabled());
        QVERIFY(Control<QAction>(&principal, "menuImprimirCombinacion")->isEnabled());

        // No final bets yet: message 2, no window.
        {
            Buzon buzon;
            Pulsar(&principal, "imgImprimir");
            Pulsar(&principal, "cmdImprimirInformeApuestas");
            // Each press gives one message and neither opens a window; the first is message 2.
            QCOMPARE(buzon.mensajes.size(), 2);
            QCOMPARE(buzon.mensajes[0].texto, Mensaje(2, 1));
        }

        // Calculate 6 numbers and 2 stars: 6 final bets.
        for (int i : {0, 1, 2, 3, 4, 5}) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblNumero", i)), Qt::LeftButton);
        for (int i : {0, 1}) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblEstrella", i)), Qt::LeftButton);
        // The spy is set up before the calculation starts so the end signal cannot be missed.
        QSignalSpy fin(&principal, &frmPrincipal::calculoTerminado);
        principal.CalcularCombinacion();
        // The calculation reports its end through calculoTerminado; the test waits up to 60
        // seconds for it.
        QVERIFY(fin.wait(60000));
        QCOMPARE(estado.ApuestasReducidas.Filas(), size_t(6));

        QString vista, boletos, nombre;
        // Reads the ticket count and the base name from the print panel before it is closed.
        AlAbrirse(QStringLiteral("frmImprimir"), [&](QWidget* w) {
            boletos = w->findChild<QLabel*>(QStringLiteral("lblBoletos"))->text();
            nombre = w->findChild<QLineEdit*>(QStringLiteral("txtNombreQuinielaBase"))->text();
        }, &vista);
        Pulsar(&principal, "imgImprimir");
        QCOMPARE(vista, QStringLiteral("frmImprimir"));
        // 6 bets at 5 per ticket make 2 tickets.
        QCOMPARE(boletos, QStringLiteral("2 (6 Apuestas)"));
        // A base that was never saved appears under this name.
        QCOMPARE(nombre, QStringLiteral("Sin guardar.xml"));

        vista.clear();
        QString cabecera;
        // Reads the report header before the window is closed.
        AlAbrirse(QStringLiteral("frmImprimirInformePDF"), [&](QWidget* w) {
            cabecera = w->findChild<QLabel*>(QStringLiteral("lblCabecera"))->text();
        }, &vista);
        Pulsar(&principal, "cmdImprimirInformeApuestas");
        QCOMPARE(vista, QStringLiteral("frmImprimirInformePDF"));
        QVERIFY(cabecera.contains(QStringLiteral("Total Apuestas : 6\n")));
    }
};

// QTEST_MAIN builds the application object and runs every test slot; the moc include is needed
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(PruebaImpresion)
#include "test_impresion_ventanas.moc"
