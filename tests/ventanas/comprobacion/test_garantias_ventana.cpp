// The guarantees window driven as a user drives it: systems, k, calculation
// on the worker thread, stop, report and the save of the draws of a class.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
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
#include "motor/combinatoria.h"
#include "motor/comprobacion/garantias.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/InformeGarantias.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"

namespace {

// Timeout in milliseconds for QSignalSpy::wait, so each calculation may run up to five minutes
// before the test fails.
constexpr int kEspera = 300000;   // generous: sanitizer builds on a shared machine

// Builds the inclusive range desde..hasta, so Numeros(1, 7) gives seven marks 1 to 7; each value
// is cast to a byte, so callers stay within 0..255.
std::vector<uint8_t> Numeros(int desde, int hasta)
{
    std::vector<uint8_t> v;
    for (int i = desde; i <= hasta; ++i) v.push_back(static_cast<uint8_t>(i));
    return v;
}

// Marks `marcas`; final bets: the first `finales` 5-sets of the marks (all of them with -1);
// conditioned: every other 5-set (index form); imported: the first 10 5-sets.
std::unique_ptr<EstadoTrabajo> Estado(const std::vector<uint8_t>& marcas, int finales)
{
    auto e = std::make_unique<EstadoTrabajo>();
    e->NumerosMarcados = marcas;
    e->NumNumerosMarcados = static_cast<int16_t>(marcas.size());
    const MatrizBytes todas = SorteosSistemaTotal(marcas, 5);
    // A negative count takes every 5-set of the total system; otherwise the first `finales` rows
    // are taken, so the count must not exceed the rows SorteosSistemaTotal produced.
    const std::size_t n = finales < 0 ? todas.Filas() : static_cast<std::size_t>(finales);
    for (std::size_t r = 0; r < n; ++r) {
        // Each final bet row holds seven bytes: the five numbers of the 5-set are copied over the
        // first five, and the last two keep 1 and 2.
        uint8_t f[7] = {0, 0, 0, 0, 0, 1, 2};
        std::copy_n(todas.Fila(r), 5, f);
        e->ApuestasReducidas.AnadirFila(f);
    }
    e->NumApuestasReducidas = static_cast<int32_t>(n);
    MatrizBytes indices(5);
    DesarrollarCombinacion(5, static_cast<int>(marcas.size()), indices);
    // Taking every second index row halves the set, rounding up: with 7 marks the 21 rows give r =
    // 0, 2, ..., 20, that is 11 conditioned bets, the count the Spanish title test expects.
    for (std::size_t r = 0; r < indices.Filas(); r += 2) e->ApuestasCondicionadas.AnadirFila(indices.Fila(r));
    // At most ten imported rows: with 7 marks, 10 of the 21, which the English title shows as "10
    // Bets".
    for (std::size_t r = 0; r < std::min<std::size_t>(10, todas.Filas()); ++r) e->ApuestasFichero.AnadirFila(todas.Fila(r));
    e->NumApuestasFichero = static_cast<int32_t>(e->ApuestasFichero.Filas());
    return e;
}

QString Texto(const QObject* v, const QString& nombre) { return Control<QLabel>(v, nombre)->text(); }

// Label colours are compared through the WindowText role of the palette, the role a QLabel draws
// its text with.
QColor ColorTexto(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// Clicks cmdContinuar of the save options as soon as they show, after choosing an entry.
void ContestarOpciones(int formato, int separador, int entrada, QStringList* vistas)
{
    // A zero-delay single shot runs only once the event loop turns again, which happens inside the
    // modal loop that cmdGuardar opens, so the options dialog is already active when the lambda
    // looks for it.
    QTimer::singleShot(0, [=] {
        auto* d = QApplication::activeModalWidget();
        // When the active modal widget is not the save options form, the lambda does nothing and
        // no answer is given.
        if (!d || d->objectName() != QLatin1String("frmOpcionesGuardarGarantias")) return;
        auto* tipo = Control<QComboBox>(d, QStringLiteral("cboTipoGarantia"));
        // Every entry of the class list is recorded before one is chosen, so the test can check
        // the offered entries; `vistas` is captured as a pointer and must outlive the click.
        for (int i = 0; i < tipo->count(); ++i) vistas->append(tipo->itemText(i));
        Control<QComboBox>(d, QStringLiteral("cboFormatoNumero"))->setCurrentIndex(formato);
        Control<QComboBox>(d, QStringLiteral("cboSeparacionEstrellas"))->setCurrentIndex(separador);
        tipo->setCurrentIndex(entrada);
        QTest::mouseClick(Control<QWidget>(d, QStringLiteral("cmdContinuar")), Qt::LeftButton);
    });
}

}  // namespace

class PruebaGarantias : public QObject {
    Q_OBJECT

private:
    // Owns the job state the window reads through Datos::estado, so it must live at least as long
    // as ventana_.
    std::unique_ptr<EstadoTrabajo> estado_;
    std::unique_ptr<frmGarantiasTOTAL> ventana_;
    std::unique_ptr<Buzon> buzon_;

    frmGarantiasTOTAL* Abrir(const std::vector<uint8_t>& marcas, int finales, int idioma = 1, bool desdeFichero = false)
    {
        // The old window goes first because it still points at the old estado_; replacing estado_
        // first would leave that window pointing at freed state while it is destroyed.
        ventana_.reset();
        estado_ = Estado(marcas, finales);
        frmGarantiasTOTAL::Datos d;
        d.idioma = idioma;
        d.estado = estado_.get();
        d.numApuestas = static_cast<std::size_t>(estado_->NumApuestasReducidas);
        d.desdeFichero = desdeFichero;
        d.condicionadas = static_cast<int64_t>(estado_->ApuestasCondicionadas.Filas());
        ventana_ = std::make_unique<frmGarantiasTOTAL>(d);
        ventana_->show();
        return ventana_.get();
    }

    void Calcular()
    {
        // The spy exists before the click, so a calculoTerminado emitted during or after the click
        // is still caught; wait() spins the event loop so the worker's completion can reach the
        // window.
        QSignalSpy fin(ventana_.get(), &frmGarantiasTOTAL::calculoTerminado);
        Pulsar(ventana_.get(), QStringLiteral("cmdCalcularGarantias"));
        // A failing QVERIFY returns only from this helper; the calling test goes on to its own
        // checks.
        QVERIFY(fin.wait(kEspera));
    }

    void ElegirK(int posicion)
    {
        auto* cbo = Control<QComboBox>(ventana_.get(), QStringLiteral("cboTipoGarantias"));
        cbo->setCurrentIndex(posicion);
        // setCurrentIndex does not emit activated, which Qt sends only for user choices, so it is
        // emitted by hand to run the window's handler as a real pick would.
        emit cbo->activated(posicion);
    }

    bool FilaVisible(const char* base, int n) const
    {
        // Row labels are named base plus number, e.g. "lblApu6"; isVisible is true only while the
        // window itself is shown.
        return Control<QLabel>(ventana_.get(), QString::fromLatin1(base) + QString::number(n))->isVisible();
    }

private slots:
    // Test mode points QStandardPaths at test locations, so reports and saved files stay out of
    // the user's folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A fresh Buzon per test, so message counts such as the 1 and 2 checked when saving start from
    // zero.
    void init() { buzon_ = std::make_unique<Buzon>(); }
    void cleanup()
    {
        // The window goes before the message box, since closing it may still report messages.
        ventana_.reset();
        buzon_.reset();
    }

    void TextosAlAbrirEnLosDosIdiomas()
    {
        // Seven marks give C(7,5) = 21 draws in the total system, and five final bets are current.
        auto* v = Abrir(Numeros(1, 7), 5);
        QCOMPARE(v->windowTitle(), QStringLiteral("Cálculo de Garantías y de Porcentajes sólo sobre Números"));
        QCOMPARE(Texto(v, QStringLiteral("lbltitulo_0")), QStringLiteral("Garantías sobre el SISTEMA TOTAL (21 Apuestas)"));
        // "Desde cero ...": the imported system keeps its plain title and cannot be chosen.
        QCOMPARE(Texto(v, QStringLiteral("lbltitulo_1")), QStringLiteral("Garantías sobre el SISTEMA IMPORTADO"));
        // Not opened from a file, so the imported system cannot be chosen.
        QVERIFY(!Control<QRadioButton>(v, QStringLiteral("optTipoGarantias_1"))->isEnabled());
        QCOMPARE(Texto(v, QStringLiteral("lbltitulo_2")), QStringLiteral("Garantías sobre el SISTEMA CONDICIONADO (11 Apuestas)"));
        QCOMPARE(Texto(v, QStringLiteral("lblTituloApuestas")), QStringLiteral("Apuestas actuales : 5"));
        auto* cbo = Control<QComboBox>(v, QStringLiteral("cboTipoGarantias"));
        // The k list opens on its sixth entry, index 5, matching the "si 5" rows.
        QCOMPARE(cbo->currentIndex(), 5);
        QCOMPARE(cbo->itemText(0), QStringLiteral("Todas"));
        QCOMPARE(cbo->itemText(3), QStringLiteral("si 3 Aciertos"));
        for (int n : {6, 5, 4, 3, 2, 0}) QVERIFY(FilaVisible("lblApu", n));
        QCOMPARE(Control<QPushButton>(v, QStringLiteral("cmdVolver"))->text(), QStringLiteral("&Volver"));
        // The chosen system's title is bright blue (0, 0, 255) and the others dark blue (0, 0,
        // 128).
        QCOMPARE(ColorTexto(Control<QLabel>(v, QStringLiteral("lbltitulo_0"))), QColor(0, 0, 255));
        QCOMPARE(ColorTexto(Control<QLabel>(v, QStringLiteral("lbltitulo_2"))), QColor(0, 0, 128));

        // Language 2 and opened from a file: English texts, and the imported system becomes
        // selectable and shows its 10 bets.
        v = Abrir(Numeros(1, 7), 5, 2, true);
        QCOMPARE(v->windowTitle(), QStringLiteral("Guarantees and Percentages (numbers only)"));
        QCOMPARE(Texto(v, QStringLiteral("lbltitulo_1")), QStringLiteral("Guarantees over the IMPORTED SYSTEM (10 Bets)"));
        QVERIFY(Control<QRadioButton>(v, QStringLiteral("optTipoGarantias_1"))->isEnabled());
        QCOMPARE(Control<QComboBox>(v, QStringLiteral("cboTipoGarantias"))->itemText(5), QStringLiteral("if 5 Hits"));
        QCOMPARE(Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toolTip(), QStringLiteral("Copy/paste this information"));
        QCOMPARE(Control<QPushButton>(v, QStringLiteral("cmdStop"))->toolTip(), QStringLiteral("Stop"));
    }

    void SistemaDesarrolladoCompletoTodoEnCinco()
    {
        // All 21 5-sets of 3..9 are final bets, so every draw of the total system is itself a bet
        // and lands in the best class.
        auto* v = Abrir(Numeros(3, 9), -1);
        Calcular();
        // On screen in the locale, three decimals on every row (the summary keeps "100.000%").
        QCOMPARE(Texto(v, QStringLiteral("lblPor6")), QLocale().toString(100.0, 'f', 3) + QStringLiteral(" % 5 si 5"));
        QCOMPARE(Texto(v, QStringLiteral("lblde6_6")), QStringLiteral("1-1"));
        QCOMPARE(Control<QLabel>(v, QStringLiteral("lblde6_6"))->toolTip(), QStringLiteral("1-1"));
        QCOMPARE(Texto(v, QStringLiteral("lblApu6")), QStringLiteral("21"));
        QCOMPARE(Texto(v, QStringLiteral("lblApu5")), QStringLiteral("0"));
        QVERIFY(Texto(v, QStringLiteral("lblde5_5")).isEmpty());
        // For a draw equal to one bet among seven marks, 10 bets share 4 numbers (4 of the draw
        // times 1 of the other 2) and 10 share 3 (C(5,3) times C(2,2)); the min-max pairs in the
        // summary read those counts.
        const QString resumen = Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toPlainText();
        // The summary writes its percentages as the table does.
        QVERIFY(resumen.startsWith(Texto(v, QStringLiteral("lblPor6")) +
                                   QStringLiteral("  1-1 de 5, 10-10 de 4, 10-10 de 3, 0-0 de 2, 0-0 de 1, 0-0 de 0\n")));
        // Five line breaks, six lines: one per class, 5 down to 0 hits.
        QCOMPARE(resumen.count(QLatin1Char('\n')), 5);
        QCOMPARE(v->ClaseGarantias(), std::vector<uint8_t>(21, 16));
    }

    void KTresMuestraDeMejorTresACero()
    {
        // Eight marks and four final bets; with k = 3 every draw has three numbers.
        auto* v = Abrir(Numeros(1, 8), 4);
        ElegirK(3);
        // With k = 3 the 5- and 6-hit rows are hidden, and only rows for 3 down to 0 hits remain.
        for (int n : {6, 5}) QVERIFY(!FilaVisible("lblApu", n));
        for (int n : {4, 3, 2, 0}) QVERIFY(FilaVisible("lblPor", n));
        QVERIFY(!Control<QLabel>(v, QStringLiteral("lblde6_1"))->isVisible());
        Calcular();
        QCOMPARE(v->ClaseGarantias().size(), std::size_t{56});   // C(8, 3) draws of three numbers
        // A three-number draw cannot reach 4 or 5 hits, so those classes stay empty.
        QCOMPARE(v->Estadistica().clases[4].cuenta + v->Estadistica().clases[5].cuenta, 0);
        QVERIFY(Texto(v, QStringLiteral("lblPor4")).endsWith(QStringLiteral("% 3 si 3")));
        const QStringList lineas = Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toPlainText().split(QLatin1Char('\n'));
        // Four lines: 3, 2, 1 and 0 hits.
        QCOMPARE(lineas.size(), 4);
        // The 3-sets inside 1 2 3 4 x (x = 5..8): C(4,3) + C(4,2) * 4 = 28 of the 56.
        QVERIFY(lineas[0].startsWith(QLocale().toString(50.0, 'f', 3) + QStringLiteral(" % 3 si 3  1-4 de 3")));
        // Every draw has at least 0 hits with some bet, so the last class covers all 56.
        QVERIFY(lineas[3].startsWith(QLocale().toString(100.0, 'f', 3) + QStringLiteral(" % 0 si 3")));

        // Another k: the rows follow and the results of k = 3 go; "Todas" keeps all rows and takes five numbers.
        ElegirK(0);
        // Back to all rows, and the previous k = 3 results are cleared before recalculating.
        for (int n : {6, 5, 4, 3, 2, 0}) QVERIFY(FilaVisible("lblApu", n));
        QVERIFY(Texto(v, QStringLiteral("lblPor4")).isEmpty());
        Calcular();
        // Five-number draws of eight marks: C(8,5) = 56, the same count as C(8,3) by symmetry.
        QCOMPARE(v->ClaseGarantias().size(), std::size_t{56});   // C(8, 5)
        QCOMPARE(Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toPlainText().count(QLatin1Char('\n')), 5);
        QVERIFY(Texto(v, QStringLiteral("lblPor6")).endsWith(QStringLiteral("% 5 si 5")));
    }

    void CambiarDeSistemaLimpiaYColorea()
    {
        // Nine marks give C(9,5) = 126 total draws; the conditioned half keeps 63 of them.
        auto* v = Abrir(Numeros(1, 9), 6, 1, true);
        Calcular();
        QVERIFY(!Texto(v, QStringLiteral("lblPor6")).isEmpty());
        Pulsar(v, QStringLiteral("optTipoGarantias_2"));
        QVERIFY(Texto(v, QStringLiteral("lblPor6")).isEmpty());
        QVERIFY(Control<QLabel>(v, QStringLiteral("lblde6_6"))->toolTip().isEmpty());
        QVERIFY(Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toPlainText().isEmpty());
        // The k list is shown only for the total system.
        QVERIFY(!Control<QComboBox>(v, QStringLiteral("cboTipoGarantias"))->isVisible());
        QCOMPARE(ColorTexto(Control<QLabel>(v, QStringLiteral("lbltitulo_2"))), QColor(0, 0, 255));
        QCOMPARE(ColorTexto(Control<QLabel>(v, QStringLiteral("lbltitulo_0"))), QColor(0, 0, 128));
        // The conditioned system: its draws are the conditioned bets.
        Calcular();
        QCOMPARE(v->ClaseGarantias().size(), estado_->ApuestasCondicionadas.Filas());
        // The imported one, chosen through its title.
        QTest::mouseClick(Control<QLabel>(v, QStringLiteral("lbltitulo_1")), Qt::LeftButton);
        QVERIFY(Control<QRadioButton>(v, QStringLiteral("optTipoGarantias_1"))->isChecked());
        Calcular();
        // The imported system holds the ten rows Estado added.
        QCOMPARE(v->ClaseGarantias().size(), std::size_t{10});
        QCOMPARE(v->Estadistica().clases[5].cuenta, 6);   // the first six imported draws are final bets
        Pulsar(v, QStringLiteral("optTipoGarantias_0"));
        QVERIFY(Control<QComboBox>(v, QStringLiteral("cboTipoGarantias"))->isVisible());
    }

    void DetenerAntesDeMostrarDejaElAviso()
    {
        // Fifty marks give C(50,5) = 2,118,760 draws against 3000 bets, large enough that the
        // calculation is still running when Stop is clicked.
        auto* v = Abrir(Numeros(1, 50), 3000);
        QSignalSpy fin(v, &frmGarantiasTOTAL::calculoTerminado);
        Pulsar(v, QStringLiteral("cmdCalcularGarantias"));
        // While the worker runs, the progress panel shows and every listed control is disabled.
        QVERIFY(Control<QWidget>(v, QStringLiteral("picVentanaGarantias"))->isVisible());
        for (const char* n : {"cmdVolver", "cmdCalcularGarantias", "cboTipoGarantias", "cmdGuardar", "cmdVerInformeTabulado",
                              "optTipoGarantias_0", "txtResumen"})
            QVERIFY2(!Control<QWidget>(v, QString::fromLatin1(n))->isEnabled(), n);
        Pulsar(v, QStringLiteral("cmdStop"));
        // calculoTerminado still arrives after a stop, and the window then re-enables its
        // controls.
        QVERIFY(fin.wait(kEspera));
        QVERIFY(!Control<QWidget>(v, QStringLiteral("picVentanaGarantias"))->isVisible());
        QVERIFY(Control<QWidget>(v, QStringLiteral("cmdVolver"))->isEnabled());
        QCOMPARE(Control<QPlainTextEdit>(v, QStringLiteral("txtResumen"))->toPlainText(),
                 QStringLiteral("Proceso de cálculo de porcentajes/garantías detenido"));
        QVERIFY(Texto(v, QStringLiteral("lblPor6")).isEmpty());
        QVERIFY(v->ClaseGarantias().empty());
    }

    void GuardarLosSorteosDeUnaClase()
    {
        QTemporaryDir dir;
        auto* v = Abrir(Numeros(1, 8), 3);
        // Before a calculation there is nothing to save.
        Pulsar(v, QStringLiteral("cmdGuardar"));
        // Without results the save only warns, with one exclamation message.
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Exclamacion);
        Calcular();
        QStringList vistas;
        const QString ruta = dir.filePath(QStringLiteral("cuatro"));
        // Answers only save dialogs, returning the temporary path; any other dialog request gets
        // an empty reply.
        EstablecerManejadorDialogo([&](const PeticionDialogo& p) {
            return p.guardar ? RespuestaDialogo{ruta, 1} : RespuestaDialogo{};
        });
        ContestarOpciones(3, 0, 1, &vistas);   // "01-02-...", "*", the second entry: best 4
        Pulsar(v, QStringLiteral("cmdGuardar"));
        // The handler is cleared after the click, so later dialogs get no answer from this test.
        EstablecerManejadorDialogo({});
        QCOMPARE(vistas, (QStringList{QStringLiteral("5 si 5"), QStringLiteral("4 si 5"), QStringLiteral("3 si 5"),
                                      QStringLiteral("2 si 5"), QStringLiteral("1 si 5"), QStringLiteral("0 si 5")}));
        OpcionesImportacion o;
        // The file is written with ".txt" added to the chosen path, and reading it back as ASCII
        // gives one bet per draw of the class.
        const ResultadoImportacion r = ImportarASCII(ruta + QStringLiteral(".txt"), o);
        // The second entry is the 4-hit class, so the saved bets number that class's count.
        QCOMPARE(r.apuestas, v->Estadistica().clases[4].cuenta);
        QVERIFY(r.apuestas > 0);
        QFile f(ruta + QStringLiteral(".txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray primera = f.readLine();
        // The number format and star separator chosen in ContestarOpciones show at the end of the
        // first line, and lines end in CRLF.
        QVERIFY(primera.endsWith("*01-02\r\n"));
        // The save says where the file went.
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[1].texto, TextoGuardado(1, ruta + QStringLiteral(".txt")));
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Informacion);
    }

    void InformeTabuladoEnElVisor()
    {
        auto* v = Abrir(Numeros(1, 8), 3, 2);
        Calcular();
        Pulsar(v, QStringLiteral("cmdVerInformeTabulado"));
        // The viewer is created as a child of the window, so findChild reaches it.
        auto* visor = v->findChild<frmVisorInforme*>();
        QVERIFY(visor);
        // The tabulated report is read from the file the viewer shows, and it is checked against
        // the English texts and a table cell.
        QFile f(RutaInforme(QString::fromLatin1(kNombreInformeGarantias)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY(texto.contains(QStringLiteral("Current bets : 3")));
        QVERIFY(texto.contains(QStringLiteral("Best")));
        QVERIFY(texto.contains(Texto(v, QStringLiteral("lblde5_5"))));
        // Deleting the viewer here also removes it from the window's children before cleanup
        // destroys the window.
        delete visor;
    }

    void SoloVolverYEscapeCierran()
    {
        auto* v = Abrir(Numeros(1, 7), 2);
        // close() from outside leaves the window open.
        v->close();
        QVERIFY(v->isVisible());   // the frame does not close it
        QTest::keyClick(v, Qt::Key_Escape);   // Escape is Volver
        QVERIFY(!v->isVisible());
        // Escape closes with Accepted, the same result as Volver.
        QCOMPARE(v->result(), int(QDialog::Accepted));
        v->show();
        Pulsar(v, QStringLiteral("cmdVolver"));
        QVERIFY(!v->isVisible());
        QCOMPARE(v->result(), int(QDialog::Accepted));
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init and cleanup around every
// test.
QTEST_MAIN(PruebaGarantias)
#include "test_garantias_ventana.moc"
