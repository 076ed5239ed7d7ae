// The draw history window driven as a user drives it: the shipped history,
// the range, the check of final bets and of a bet file, the frequency views,
// marking numbers in the main window, the percentage file, a newer file of
// draws, a draw added by hand, the picker of a past draw, and the main
// window's menu entry. File dialogs and message boxes go through their seams.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

#include "Ayudas.h"
#include "AyudasDialogos.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comprobacion/GraficoBarras.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comprobacion/frmHistoricoSorteos.h"
#include "nucleo/informes/FormatoInforme.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

// Drives the draw history window, frmHistoricoSorteos, through its controls and accessors, and
// checks what it shows against the same library calls run directly on the shipped history:
// ComprobarHistorico, CalcularEstadistica, NumerosPorFrecuencia and LeerSorteosPrograma. init
// gives every test a fresh temporary folder, a Buzon whose mensajes the tests read and whose
// respuesta answers yes/no questions, a Dialogos that hands prepared paths to file dialogs, and
// three final bets. Abrir builds the window's Contexto from those, so finales_ must be set before
// it is called. Checks end through comprobacionTerminada, and modal dialogs are driven by a
// zero-delay timer queued before the press that opens them.
constexpr int kEspera = 300000;   // generous: sanitizer builds on a shared machine

// Overwrites any existing file; true only when the file opened and every byte was written, so a
// short write fails the QVERIFY that wraps each call.
bool Escribir(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size();
}

// Parses the resource kRecursoSorteos and keeps only the draws of the result, so the tests can
// compute the expected figures over the same 1,812 draws the window loads. The result of open is
// not checked here.
std::vector<SorteoHistorico> HistoricoEntero()
{
    QFile f(QString::fromLatin1(kRecursoSorteos));
    f.open(QIODevice::ReadOnly);
    return LeerSorteos(f, 1).sorteos;
}

// Seven columns per row, five numbers and then two stars, as the rows built in init show; rows are
// appended in the order given.
MatrizBytes Apuestas(std::initializer_list<std::array<uint8_t, 7>> filas)
{
    MatrizBytes m(7);
    for (const auto& f : filas) m.AnadirFila(f.data());
    return m;
}

}  // namespace

// Each private slot is one QtTest test, and QtTest calls init before it and cleanup after it, so
// no window, folder, recorded message or final bet carries over from one test to the next.
class PruebaHistorico : public QObject {
    Q_OBJECT

private:
    // Holds the program folder and every file a test writes; it is deleted from disk when cleanup
    // resets it.
    std::unique_ptr<QTemporaryDir> dir_;
    // The message-box and file-dialog seams; a test primes buzon_->respuesta or
    // dialogos_->Responder before the press that will ask.
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<Dialogos> dialogos_;
    // The main window's final bets as the window sees them. Abrir passes a pointer to this member,
    // so it must outlive every window a test opens, and tests that want no final bets reset it to
    // an empty 7-column matrix before calling Abrir.
    MatrizBytes finales_{7};

    QString Ruta(const char* nombre) const { return dir_->filePath(QString::fromLatin1(nombre)); }
    // The window writes its copy of the history, sorteos.csv, into this folder, and the tests read
    // it back with LeerSorteosPrograma.
    QString Carpeta() const { return dir_->filePath(QStringLiteral("programa")); }

    // Opens and shows a window priced at 2.50 per bet. marcar receives each list of numbers the
    // window marks in the main window, and marcados are the numbers already marked there. The row
    // count is read from finales_ at this moment.
    std::unique_ptr<frmHistoricoSorteos> Abrir(int idioma = 1, std::function<void(const std::vector<int>&)> marcar = {},
                                              std::vector<int> marcados = {})
    {
        frmHistoricoSorteos::Contexto c;
        c.idioma = idioma;
        c.precioApuesta = 2.5;
        c.apuestasFinales = &finales_;
        c.numApuestasFinales = static_cast<int32_t>(finales_.Filas());
        c.carpetaPrograma = Carpeta();
        c.marcarNumeros = std::move(marcar);
        c.numerosMarcados = std::move(marcados);
        auto v = std::make_unique<frmHistoricoSorteos>(std::move(c));
        v->show();
        return v;
    }

    // Presses the check button and waits for the end signal. The spy is created before the press,
    // so a signal emitted during the press is still caught, and the wait is skipped when it
    // already arrived; Comprobando() must then be false.
    static void Comprobar(frmHistoricoSorteos* v)
    {
        QSignalSpy fin(v, &frmHistoricoSorteos::comprobacionTerminada);
        Pulsar(v, QStringLiteral("cmdComprobar"));
        if (fin.isEmpty()) QVERIFY(fin.wait(kEspera));
        QVERIFY(!v->Comprobando());
    }

    // Returns an empty string for a cell without an item, so a missing cell makes the comparison
    // fail instead of dereferencing null.
    static QString Texto(frmHistoricoSorteos* v, const char* tabla, int fila, int columna)
    {
        const QTableWidgetItem* i = Control<QTableWidget>(v, QString::fromLatin1(tabla))->item(fila, columna);
        return i ? i->text() : QString();
    }

private slots:
    void initTestCase()
    {
        // Spanish formatting for every window, whatever its language: that is why English texts
        // still read "1.812 draws" and amounts read "2,50".
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    void init()
    {
        // A new folder per test, so the program folder starts empty and the window creates its
        // copy of the history from the shipped one.
        dir_ = std::make_unique<QTemporaryDir>();
        buzon_ = std::make_unique<Buzon>();
        dialogos_ = std::make_unique<Dialogos>();
        // The last draw of the history (5+2), one with 4 of its numbers and one star (4+1), one bet with nothing.
        finales_ = Apuestas({{1, 23, 32, 42, 47, 4, 11}, {1, 23, 32, 42, 48, 4, 1}, {3, 5, 6, 8, 9, 1, 2}});
    }
    void cleanup()
    {
        // Released in the reverse order of init.
        dialogos_.reset();
        buzon_.reset();
        dir_.reset();
    }

    // Language 1 gives Spanish texts and language 2 English ones. Both load 1,812 draws with the
    // whole range selected, Desde 0 to Hasta 1811, and show no message.
    void abreElHistoricoQueAcompanaAlPrograma()
    {
        for (int idioma : {1, 2}) {
            auto v = Abrir(idioma);
            QCOMPARE(v->windowTitle(), idioma == 1 ? QStringLiteral(u"Histórico de sorteos") : QStringLiteral("Draw history"));
            QCOMPARE(v->Sorteos().size(), std::size_t{1812});
            const QString texto = Control<QLabel>(v.get(), QStringLiteral("lblSorteos"))->text();
            QCOMPARE(texto, idioma == 1 ? QStringLiteral("1.812 sorteos, del 13/02/2004 al 31/01/2025")
                                        : QStringLiteral("1.812 draws, from 13/02/2004 to 31/01/2025"));
            QCOMPARE(v->Desde(), std::size_t{0});
            QCOMPARE(v->Hasta(), std::size_t{1811});
            QVERIFY(buzon_->mensajes.isEmpty());
        }
        // The program's copy was made from the shipped history on first use.
        QCOMPARE(LeerSorteos(QDir(Carpeta()).filePath(QStringLiteral("sorteos.csv")), 1).sorteos.size(), std::size_t{1812});
    }

    void compruebaLasApuestasFinalesEnTodoElHistorico()
    {
        auto v = Abrir();
        // optOrigen_0 is the final-bets source, checked when finales_ has rows.
        QVERIFY(Control<QRadioButton>(v.get(), QStringLiteral("optOrigen_0"))->isChecked());
        Comprobar(v.get());
        QVERIFY(v->Resultado().has_value());
        const std::vector<SorteoHistorico> h = HistoricoEntero();
        // Reference result: the same bets, all rows, over the whole history from index 0 to size -
        // 1.
        const ResultadoComprobacionHistorico directo = ComprobarHistorico(finales_, finales_.Filas(), h, 0, h.size() - 1);
        QCOMPARE(v->Resultado()->clases, directo.clases);
        // 13 prize classes, "-" for none; 5+2 once.
        QCOMPARE(Texto(v.get(), "tblPremios", 0, 0), QStringLiteral("De 5 + 2"));
        QCOMPARE(Texto(v.get(), "tblPremios", 0, 1), QStringLiteral("1"));
        QCOMPARE(Texto(v.get(), "tblPremios", 12, 0), QStringLiteral("De 2 + 0"));
        QCOMPARE(Control<QTableWidget>(v.get(), QStringLiteral("tblPremios"))->rowCount(), kClasesConPremio);
        // Each of the kClasesConPremio rows shows its count through CuentaInforme, or "-" when the
        // count is zero.
        for (int c = 0; c < kClasesConPremio; ++c) {
            const int64_t n = directo.clases[static_cast<std::size_t>(c)];
            QCOMPARE(Texto(v.get(), "tblPremios", c, 1), n ? CuentaInforme(n) : QStringLiteral("-"));
        }
        // Money: 1,812 draws x 3 bets x 2.50.
        QCOMPARE(Control<QLabel>(v.get(), QStringLiteral("lblGastado"))->text(),
                 QStringLiteral("Gastado: 1.812 sorteos x 3 apuestas x 2,50 Euros = 13.590,00 Euros"));
        // The best draw first: 31/01/2025 with 5 + 2, its bets listed.
        QCOMPARE(Texto(v.get(), "tblMejoresSorteos", 0, 0), QStringLiteral("31/01/2025"));
        QCOMPARE(Texto(v.get(), "tblMejoresSorteos", 0, 2), QStringLiteral("5 + 2"));
        // 2 matches the two of init's three bets that win in that draw (5 + 2 and 4 + 1); column 4
        // starts with the winning bet and its class.
        QCOMPARE(Texto(v.get(), "tblMejoresSorteos", 0, 3), QStringLiteral("2"));
        QVERIFY(Texto(v.get(), "tblMejoresSorteos", 0, 4).startsWith(QStringLiteral("01 23 32 42 47 + 04 11 (5 + 2)")));
        QCOMPARE(Control<QTableWidget>(v.get(), QStringLiteral("tblMejoresSorteos"))->rowCount(),
                 static_cast<int>(directo.destacados.size()));
    }

    void compruebaUnFicheroDeApuestasYUnFicheroRoto()
    {
        // Emptied before Abrir, so the window gets zero final bets and disables that source.
        finales_ = MatrizBytes(7);
        auto v = Abrir(2);
        // No final bets: the file mode is the only one.
        QVERIFY(!Control<QRadioButton>(v.get(), QStringLiteral("optOrigen_0"))->isEnabled());
        QVERIFY(Control<QRadioButton>(v.get(), QStringLiteral("optOrigen_1"))->isChecked());
        // Checking before any file has been chosen is refused with exactly one message, whose text
        // is Mensaje(82, 2).
        Pulsar(v.get(), QStringLiteral("cmdComprobar"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].texto, Mensaje(82, 2));

        // Two bets in the text layout, CRLF-terminated, five numbers and then two stars.
        QVERIFY(Escribir(Ruta("apuestas.txt"), "01 23 32 42 47 04 11\r\n02 07 28 43 46 05 12\r\n"));
        // Dialogos hands this path to the next file dialog; the box then shows only the file name.
        dialogos_->Responder(Ruta("apuestas.txt"));
        Pulsar(v.get(), QStringLiteral("cmdDesdeFichero"));
        QCOMPARE(Control<QLineEdit>(v.get(), QStringLiteral("txtFicheroASCII"))->text(), QStringLiteral("apuestas.txt"));
        Comprobar(v.get());
        QVERIFY(v->Resultado().has_value());
        QCOMPARE(v->Resultado()->apuestas, int64_t{2});
        QCOMPARE(v->Resultado()->clases[0], int64_t{2});   // each is the result of one draw
        QCOMPARE(Texto(v.get(), "tblMejoresSorteos", 0, 0), QStringLiteral("31/01/2025"));
        // The best draws come newest first when the class is equal: 31/01 before 28/01.
        QCOMPARE(Texto(v.get(), "tblMejoresSorteos", 1, 0), QStringLiteral("28/01/2025"));

        // A broken file: the import's message, no result, the window usable.
        QVERIFY(Escribir(Ruta("rota.txt"), "01 02 03 04 99 01 02\r\n"));
        // The broken file is only chosen here; the import error shows up at the check, which
        // parses the file.
        dialogos_->Responder(Ruta("rota.txt"));
        Pulsar(v.get(), QStringLiteral("cmdDesdeFichero"));
        buzon_->mensajes.clear();
        Comprobar(v.get());
        QCOMPARE(buzon_->mensajes.size(), 1);
        // The import error is critical, starts with Mensaje(1, 2) and clears the previous result,
        // so the prize table is back to "-".
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(1, 2)));
        QVERIFY(!v->Resultado().has_value());
        QCOMPARE(Texto(v.get(), "tblPremios", 0, 1), QStringLiteral("-"));
        QVERIFY(Control<QWidget>(v.get(), QStringLiteral("cmdComprobar"))->isEnabled());
        QVERIFY(Control<QWidget>(v.get(), QStringLiteral("cmdVolver"))->isEnabled());
    }

    void elIntervaloCambiaFrecuenciasYComprobacion()
    {
        auto v = Abrir();
        Comprobar(v.get());
        QVERIFY(v->Resultado().has_value());
        // Moving only the start date narrows the range to the draws from that date on; Desde and
        // Hasta are indexes into Sorteos().
        Control<QDateEdit>(v.get(), QStringLiteral("dtpDesde"))->setDate(QDate(2025, 1, 1));
        // January 2025: 9 draws (Tuesdays and Fridays from the 3rd to the 31st).
        QCOMPARE(v->Hasta() - v->Desde() + 1, std::size_t{9});
        QCOMPARE(Control<QLabel>(v.get(), QStringLiteral("lblSorteosRango"))->text(), QStringLiteral("9 sorteos en el intervalo"));
        const std::vector<SorteoHistorico> h = HistoricoEntero();
        // The last nine draws, h.size() - 9 to h.size() - 1, are January 2025, so the window's
        // statistics must equal CalcularEstadistica over exactly those indexes.
        const EstadisticaSorteos e = CalcularEstadistica(h, h.size() - 9, h.size() - 1);
        QCOMPARE(v->Estadistica().frecuenciaNumeros, e.frecuenciaNumeros);
        QCOMPARE(v->Estadistica().ausenciaEstrellas, e.ausenciaEstrellas);
        // The old check was over another range.
        QVERIFY(!v->Resultado().has_value());
        Comprobar(v.get());
        // sorteos counts the draws checked: 9 for this range.
        QCOMPARE(v->Resultado()->sorteos, 9);
        // A range without draws.
        Control<QDateEdit>(v.get(), QStringLiteral("dtpDesde"))->setDate(QDate(2025, 1, 29));
        // 29 to 30 January 2025 holds no draw (there are draws on the 28th and the 31st), so the
        // check is refused with one critical message.
        Control<QDateEdit>(v.get(), QStringLiteral("dtpHasta"))->setDate(QDate(2025, 1, 30));
        buzon_->mensajes.clear();
        Pulsar(v.get(), QStringLiteral("cmdComprobar"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
    }

    void frecuenciasOrdenadasPorVecesYPorAusencia()
    {
        auto v = Abrir();
        auto* tabla = Control<QTableWidget>(v.get(), QStringLiteral("tblFrecuenciaNumeros"));
        auto* grafico = Control<GraficoBarras>(v.get(), QStringLiteral("graNumeros"));
        const EstadisticaSorteos& e = v->Estadistica();
        // One row per number from 1 to 50. In the default order row 0 is number 1, and the chart's
        // first bar is frecuenciaNumeros[1], an array indexed from 1.
        QCOMPARE(tabla->rowCount(), 50);
        QCOMPARE(tabla->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grafico->Valores().size(), std::size_t{50});
        QCOMPARE(grafico->Valores()[0], e.frecuenciaNumeros[1]);

        // Order 1 sorts by times drawn, highest first: every row's count is at least the next
        // one's, in the table and in the chart alike.
        Control<QComboBox>(v.get(), QStringLiteral("cboOrden"))->setCurrentIndex(1);
        for (int f = 1; f < 50; ++f) {
            // Counts carry Spanish thousands dots, which are removed before toInt so that "1.234"
            // reads as 1234.
            QVERIFY(tabla->item(f - 1, 1)->text().remove(u'.').toInt() >= tabla->item(f, 1)->text().remove(u'.').toInt());
            QVERIFY(grafico->Valores()[static_cast<std::size_t>(f - 1)] >= grafico->Valores()[static_cast<std::size_t>(f)]);
        }
        // The top row is the most frequent number, so NumerosPorFrecuencia asked for one number,
        // most frequent first, must return it alone.
        const int primero = tabla->item(0, 0)->text().toInt();
        QCOMPARE(grafico->Etiquetas().front(), QString::number(primero));
        QCOMPARE(NumerosPorFrecuencia(e, 1, true), std::vector<int>{primero});

        // A click on the gap header sorts by draws since last.
        QTest::mouseClick(tabla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(tabla->horizontalHeader()->sectionViewportPosition(2) + 5, 5));
        // A click on the header of column 2 sets the combo box to order 2, and the star table
        // follows the same order on its column 2.
        QCOMPARE(Control<QComboBox>(v.get(), QStringLiteral("cboOrden"))->currentIndex(), 2);
        auto* estrellas = Control<QTableWidget>(v.get(), QStringLiteral("tblFrecuenciaEstrellas"));
        QCOMPARE(estrellas->rowCount(), 12);
        for (int f = 1; f < 12; ++f)
            QVERIFY(estrellas->item(f - 1, 2)->text().toInt() >= estrellas->item(f, 2)->text().toInt());
        // The last draw's stars have not been missing at all: they are last.
        QCOMPARE(estrellas->item(11, 2)->text(), QStringLiteral("0"));
    }

    void marcaEnLaVentanaPrincipalLosMasYMenosFrecuentes()
    {
        std::vector<std::vector<int>> recibidos;
        // Collects every list of numbers the window sends to the main window.
        auto marcar = [&](const std::vector<int>& n) { recibidos.push_back(n); };
        auto v = Abrir(1, marcar);
        // Six numbers per marking.
        Control<QSpinBox>(v.get(), QStringLiteral("txtCuantos"))->setValue(6);
        auto* finales = Control<QRadioButton>(v.get(), QStringLiteral("optOrigen_0"));
        // The main window holds final bets: a question first, and No leaves everything as it was.
        buzon_->respuesta = false;
        // respuesta false answers No: nothing is sent, only the question is recorded, and the
        // final-bets source stays enabled and checked.
        Pulsar(v.get(), QStringLiteral("cmdMarcarMas"));
        QVERIFY(recibidos.empty());
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].siNo);
        QCOMPARE(buzon_->mensajes[0].texto,
                 QStringLiteral(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL Y SE PERDERAN SUS APUESTAS "
                                u"FINALES, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"));
        QVERIFY(finales->isEnabled() && finales->isChecked());
        // Yes: marked; the main window's final bets are gone, so they are no longer offered.
        buzon_->respuesta = true;
        // Yes sends the numbers, and the window then treats the main window's final bets as gone:
        // the source shows 0 and is disabled.
        Pulsar(v.get(), QStringLiteral("cmdMarcarMas"));
        QCOMPARE(recibidos.size(), std::size_t{1});
        QVERIFY(!finales->isEnabled());
        QVERIFY(!finales->isChecked());
        QCOMPARE(finales->text(), QStringLiteral("Apuestas finales de la ventana principal (0)"));
        // Now only marks would be replaced, and the question says just that.
        Pulsar(v.get(), QStringLiteral("cmdMarcarMenos"));
        QCOMPARE(recibidos.size(), std::size_t{2});
        // cmdMarcarMas sends the six most frequent numbers and cmdMarcarMenos the six least
        // frequent.
        QCOMPARE(recibidos[0], NumerosPorFrecuencia(v->Estadistica(), 6, true));
        QCOMPARE(recibidos[1], NumerosPorFrecuencia(v->Estadistica(), 6, false));
        QCOMPARE(recibidos[0].size(), std::size_t{6});
        QCOMPARE(buzon_->mensajes.size(), 5);   // the two answers, then marked, asked, marked
        QCOMPARE(buzon_->mensajes[3].texto,
                 QStringLiteral(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"));
        QVERIFY(!buzon_->mensajes[4].siNo);

        // Nothing marked and no final bets in the main window: nothing to lose, nothing asked.
        finales_ = MatrizBytes(7);
        // The collector is reused, so its count goes on from 2 to 3; v stays open meanwhile.
        auto w = Abrir(2, marcar);
        buzon_->mensajes.clear();
        Pulsar(w.get(), QStringLiteral("cmdMarcarMas"));
        QCOMPARE(recibidos.size(), std::size_t{3});
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(!buzon_->mensajes[0].siNo);
    }

    void guardaLasFrecuenciasComoFicheroDePorcentajes()
    {
        // Without marks every number gets a value; the extension becomes .txt.
        {
            auto v = Abrir();
            QVERIFY(!Control<QCheckBox>(v.get(), QStringLiteral("chkSoloMarcados"))->isEnabled());
            dialogos_->Responder(Ruta("valores.dat"));
            Pulsar(v.get(), QStringLiteral("cmdGuardarPorcentajes"));
            QFile f(Ruta("valores.txt"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The file holds one field per number, 50 here, compared with
            // ValoracionesPorFrecuencia, whose array of 51 is indexed from 1 to 50.
            const std::optional<QStringList> campos = LeerCamposPorcentajes(f);
            QVERIFY(campos && campos->size() == 50);
            const std::array<int, 51> esperado = ValoracionesPorFrecuencia(v->Estadistica());
            for (int n = 1; n <= 50; ++n) QCOMPARE(campos->at(n - 1).toInt(), esperado[static_cast<std::size_t>(n)]);
        }
        // With marks in the main window only they get a value (filter 12 takes no other).
        {
            // With 3, 17 and 44 marked in the main window, "only marked" starts checked, and only
            // those three get a value above zero.
            auto v = Abrir(1, {}, {3, 17, 44});
            QVERIFY(Control<QCheckBox>(v.get(), QStringLiteral("chkSoloMarcados"))->isChecked());
            dialogos_->Responder(Ruta("marcados.txt"));
            Pulsar(v.get(), QStringLiteral("cmdGuardarPorcentajes"));
            QFile f(Ruta("marcados.txt"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList campos = *LeerCamposPorcentajes(f);
            for (int n = 1; n <= 50; ++n) QCOMPARE(campos.at(n - 1).toInt() > 0, n == 3 || n == 17 || n == 44);
        }
        // A save that fails: message 90 with the reason.
        auto v = Abrir();
        // The folders in this path do not exist, so the save fails.
        dialogos_->Responder(dir_->filePath(QStringLiteral("no/existe/valores.txt")));
        buzon_->mensajes.clear();
        Pulsar(v.get(), QStringLiteral("cmdGuardarPorcentajes"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(90, 1) + QStringLiteral(" (")));
    }

    void cargaUnFicheroDeSorteosMasReciente()
    {
        auto v = Abrir(2);
        // A broken file: its message, the history as it was.
        QVERIFY(Escribir(Ruta("malo.csv"), "Date,Ball 1\n2025-02-04,1\n"));
        // A header and a line with a single ball cannot be read as draws: one critical message,
        // the history keeps its 1,812 draws and there is nothing to undo.
        dialogos_->Responder(Ruta("malo.csv"));
        Pulsar(v.get(), QStringLiteral("cmdCargarSorteos"));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QCOMPARE(v->Sorteos().size(), std::size_t{1812});
        QVERIFY(!Control<QPushButton>(v.get(), QStringLiteral("cmdDeshacerCarga"))->isEnabled());

        // A draw typed by hand, then a file of another layout with one bad line, one new draw and
        // one the history holds: asked first, added (Yes), the hand's draw still there.
        const SorteoHistorico aMano{20250207, {9, 10, 11, 12, 50}, {1, 12}};
        // Added by hand before the load, so the merge must keep it.
        QVERIFY(v->AnadirSorteoDado(aMano));
        QVERIFY(Escribir(Ruta("nuevo.csv"), "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,Lucky Star 2\n"
                                             "04-Feb-2025,4,15,20,33,41,2,8\n"
                                             "07-Feb-2025,4,15,20,33,41,2,13\n"
                                             "31-Jan-2025,1,23,32,42,47,4,11\n"));
        dialogos_->Responder(Ruta("nuevo.csv"));
        buzon_->mensajes.clear();
        buzon_->respuesta = true;
        Pulsar(v.get(), QStringLiteral("cmdCargarSorteos"));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QVERIFY(buzon_->mensajes[0].siNo);
        // 1 new (04-Feb), 1 already there (31-Jan), and 0 conflicts, because the rejected 07-Feb
        // is never compared with the 07-Feb draw added by hand.
        QCOMPARE(buzon_->mensajes[0].texto,
                 QStringLiteral("ADD THE DRAWS OF THE FILE TO THE HISTORY ?\r\n\r\n1 new draws will be added; 1 were already "
                                "there; 0 with another result on a date already loaded will not be changed.\r\n\r\n(No: "
                                "replace the history with the file)"));
        QCOMPARE(buzon_->mensajes[1].icono, IconoMensaje::Exclamacion);
        QVERIFY(buzon_->mensajes[1].texto.contains(QStringLiteral("Draw with stars not in 1-12 (Line 3)")));
        // 1,812 + the draw added by hand + 04-Feb = 1,814, and the program's copy on disk is
        // rewritten to match.
        QCOMPARE(v->Sorteos().size(), std::size_t{1814});
        QVERIFY(std::find(v->Sorteos().begin(), v->Sorteos().end(), aMano) != v->Sorteos().end());
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos, v->Sorteos());
        QVERIFY(Control<QPushButton>(v.get(), QStringLiteral("cmdDeshacerCarga"))->isEnabled());

        // Another result on a date the history holds: reported, the history's draw kept.
        QVERIFY(Escribir(Ruta("otro.csv"), "fecha;n1;n2;n3;n4;n5;e1;e2\n2025-01-31;1;2;3;4;5;1;2\n"));
        // Another layout again, with semicolons and ISO dates; its single draw gives 31/01/2025 a
        // different result.
        dialogos_->Responder(Ruta("otro.csv"));
        buzon_->mensajes.clear();
        Pulsar(v.get(), QStringLiteral("cmdCargarSorteos"));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(buzon_->mensajes[1].texto, QStringLiteral("WARNING: Draws of the file with another result on a date already "
                                                           "loaded (the history's is kept):\r\n31/01/2025"));
        QCOMPARE(v->Sorteos().size(), std::size_t{1814});

        // No to adding, No to replacing: nothing changes.
        int pregunta = 0;
        QList<bool> respuestas;
        QStringList textos;
        // This handler records every text and answers the yes/no questions from respuestas in
        // turn, No once they run out; plain notices always get false.
        CajaMensaje::EstablecerManejador([&](const MensajeCaja& m) {
            textos << m.texto;
            return m.siNo && pregunta < respuestas.size() ? respuestas[pregunta++] : false;
        });
        respuestas = {false, false};
        dialogos_->Responder(Ruta("nuevo.csv"));
        Pulsar(v.get(), QStringLiteral("cmdCargarSorteos"));
        QCOMPARE(textos.size(), 2);
        // The file's two valid draws, 31-Jan and 04-Feb, are both already held: 1,814 - 2 = 1,812
        // would be lost and 0 gained.
        QCOMPARE(textos[1], QStringLiteral("REPLACE THE %1 DRAWS OF THE HISTORY WITH THE 2 OF THE FILE ?\r\n\r\n%2 draws the "
                                           "file lacks will be lost and 0 gained. The previous history can be brought back "
                                           "with \"Undo load\".")
                                .arg(FormatoCuenta(1814), FormatoCuenta(1812)));
        // Two Noes change nothing, in memory or on disk.
        QCOMPARE(v->Sorteos().size(), std::size_t{1814});
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos.size(), std::size_t{1814});

        // No to adding, Yes to replacing: the file is the history; "Undo load" brings the 1,814 back.
        pregunta = 0;
        respuestas = {false, true};
        dialogos_->Responder(Ruta("nuevo.csv"));
        Pulsar(v.get(), QStringLiteral("cmdCargarSorteos"));
        // Replacing leaves only the file's two valid draws, on screen and on disk.
        QCOMPARE(v->Sorteos().size(), std::size_t{2});
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos, v->Sorteos());
        QCOMPARE(Control<QLabel>(v.get(), QStringLiteral("lblSorteos"))->text(),
                 QStringLiteral("2 draws, from 31/01/2025 to 04/02/2025"));
        pregunta = 0;
        // One Yes, for the undo question.
        respuestas = {true};
        textos.clear();
        Pulsar(v.get(), QStringLiteral("cmdDeshacerCarga"));
        QCOMPARE(textos.size(), 1);
        QVERIFY(textos[0].startsWith(QStringLiteral("BRING BACK THE %1 DRAWS").arg(FormatoCuenta(1814))));
        // Undo brings back all 1,814 draws, the draw added by hand included, on disk too, and then
        // disables itself.
        QCOMPARE(v->Sorteos().size(), std::size_t{1814});
        QVERIFY(std::find(v->Sorteos().begin(), v->Sorteos().end(), aMano) != v->Sorteos().end());
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos.size(), std::size_t{1814});
        QVERIFY(!Control<QPushButton>(v.get(), QStringLiteral("cmdDeshacerCarga"))->isEnabled());
        // Clears the handler, whose lambda refers to locals of this test that go out of scope on
        // return.
        CajaMensaje::EstablecerManejador({});
    }

    void anadeUnSorteoAMano()
    {
        auto v = Abrir();
        // Numbers and stars are given out of order.
        const SorteoHistorico nuevo{20250204, {33, 4, 15, 20, 41}, {8, 2}};
        QVERIFY(v->AnadirSorteoDado(nuevo));
        QCOMPARE(v->Sorteos().size(), std::size_t{1813});
        // Stored sorted: 33, 4, 15, 20, 41 becomes 4, 15, 20, 33, 41 and stars 8, 2 become 2, 8;
        // as the latest date it goes last.
        QCOMPARE(v->Sorteos().back(), (SorteoHistorico{20250204, {4, 15, 20, 33, 41}, {2, 8}}));
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos.size(), std::size_t{1813});
        QVERIFY(buzon_->mensajes.isEmpty());
        // Refused: the same date with another result, a repeated number; nothing changes.
        QVERIFY(!v->AnadirSorteoDado(SorteoHistorico{20250204, {1, 2, 3, 4, 5}, {1, 2}}));
        // Number 4 is repeated. Each of the two refusals shows one message, and the copy on disk
        // keeps 1,813 draws.
        QVERIFY(!v->AnadirSorteoDado(SorteoHistorico{20250207, {1, 2, 3, 4, 4}, {1, 2}}));
        QCOMPARE(buzon_->mensajes.size(), 2);
        QCOMPARE(LeerSorteosPrograma(Carpeta(), 1).sorteos.size(), std::size_t{1813});

        // Through the dialog, as typed by the user.
        QTimer::singleShot(0, [] {
            // The zero-delay timer fires once the dialog's own event loop runs, so the active
            // modal widget is the add dialog.
            QWidget* d = QApplication::activeModalWidget();
            QVERIFY(d && d->objectName() == QStringLiteral("frmAnadirSorteo"));
            Control<QDateEdit>(d, QStringLiteral("dtpFecha"))->setDate(QDate(2025, 2, 7));
            // Five numbers and then two stars, unsorted again: 50, 9, 10, 11, 12 and 12, 1.
            const int valores[7] = {50, 9, 10, 11, 12, 12, 1};
            for (int i = 0; i < 7; ++i)
                Control<QSpinBox>(d, i < 5 ? QStringLiteral("txtNumero_%1").arg(i) : QStringLiteral("txtEstrella_%1").arg(i - 5))
                    ->setValue(valores[i]);
            Control<QDialogButtonBox>(d, QStringLiteral("botones"))->button(QDialogButtonBox::Ok)->click();
        });
        // Pulsar returns only after the timer's OK click has closed the dialog.
        Pulsar(v.get(), QStringLiteral("cmdAnadirSorteo"));
        QCOMPARE(v->Sorteos().size(), std::size_t{1814});
        QCOMPARE(v->Sorteos().back(), (SorteoHistorico{20250207, {9, 10, 11, 12, 50}, {1, 12}}));
    }

    void eligeUnSorteoPasado()
    {
        const std::vector<SorteoHistorico> h = HistoricoEntero();
        // English picker over the whole history; the list runs newest first.
        frmElegirSorteo d(h, 2);
        auto* lista = Control<QListWidget>(&d, QStringLiteral("lstSorteos"));
        QCOMPARE(lista->count(), 1812);
        QCOMPARE(lista->item(0)->text(), QStringLiteral("31/01/2025   01 23 32 42 47 + 04 11"));
        // Row 1 is the second newest draw, h[h.size() - 2].
        lista->setCurrentRow(1);
        // The press is queued, so it runs inside exec() and ends the dialog.
        QTimer::singleShot(0, &d, [&d] { Pulsar(&d, QStringLiteral("cmdAceptar")); });
        d.exec();
        QCOMPARE(d.SorteoElegido(), std::optional<SorteoHistorico>(h[h.size() - 2]));

        // cmdVolver closes without a choice, so SorteoElegido stays empty.
        frmElegirSorteo otro(h, 1);
        QTimer::singleShot(0, &otro, [&otro] { Pulsar(&otro, QStringLiteral("cmdVolver")); });
        otro.exec();
        QVERIFY(!otro.SorteoElegido().has_value());
    }

    void laVentanaPrincipalLaAbreYRecibeLasMarcas()
    {
        // Test mode moves AppDataLocation to a test folder, and any sorteos.csv left there by an
        // earlier run is removed before the main window is built.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sorteos.csv")));
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        frmPrincipal principal(estado, filtros, Ruta("config.txt"));
        principal.show();
        auto* accion = Control<QAction>(&principal, QStringLiteral("menuHistoricoSorteos"));
        QVERIFY(accion->isEnabled());
        QCOMPARE(accion->text(), QStringLiteral(u"Histórico de sorteos"));
        // The English flag changes the menu text and the language the history window opens in.
        Pulsar(&principal, QStringLiteral("imgInglaterra"));
        QCOMPARE(accion->text(), QStringLiteral("Draw history"));

        std::vector<int> esperados;
        // Runs inside the modal history window that trigger() opens: it marks the five most
        // frequent numbers, keeps them as the expected set and closes.
        QTimer::singleShot(0, [&esperados] {
            auto* v = qobject_cast<frmHistoricoSorteos*>(QApplication::activeModalWidget());
            QVERIFY(v);
            QCOMPARE(v->windowTitle(), QStringLiteral("Draw history"));
            Control<QSpinBox>(v, QStringLiteral("txtCuantos"))->setValue(5);
            Pulsar(v, QStringLiteral("cmdMarcarMas"));
            esperados = NumerosPorFrecuencia(v->Estadistica(), 5, true);
            Pulsar(v, QStringLiteral("cmdVolver"));
        });
        // trigger() returns only after the modal window has closed, so esperados is filled by
        // then.
        accion->trigger();
        QCOMPARE(esperados.size(), std::size_t{5});
        for (int n = 1; n <= 50; ++n) {
            // Of the 50 number cells, exactly the five that were sent are marked.
            const bool marcado = Control<CeldaMarca>(&principal, Nombre("lblNumero", n - 1))->Marcado();
            QCOMPARE(marcado, std::find(esperados.begin(), esperados.end(), n) != esperados.end());
        }
        QVERIFY(!estado.BaseGuardada);
    }

    // The main window's final bets reach the check exactly as they are bought and saved: every
    // star pair of the star treatment, with its count and spending; and the guarantees measure
    // the same bets. Marking from the history asks before it throws them away.
    void lasApuestasFinalesLleganConTodosSusParesDeEstrellas()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sorteos.csv")));
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        frmPrincipal principal(estado, filtros, Ruta("config.txt"));
        principal.show();
        // Marks numbers 1 to 7 and stars 2, 7 and 9; three stars give three star pairs.
        for (int n = 1; n <= 7; ++n) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblNumero", n - 1)), Qt::LeftButton);
        for (int e : {2, 7, 9}) QTest::mouseClick(Control<QWidget>(&principal, Nombre("lblEstrella", e - 1)), Qt::LeftButton);
        QSignalSpy fin(&principal, &frmPrincipal::calculoTerminado);
        Pulsar(&principal, QStringLiteral("lblCalcular"));
        // The wait is needed only when the calculation is still running after the press.
        if (principal.Calculando()) QVERIFY(fin.wait(kEspera));
        QCOMPARE(Control<QLineEdit>(&principal, QStringLiteral("txtApuestasReducidas"))->text(), QStringLiteral("21"));
        const MatrizBytes compradas = estado.ApuestasReducidas;
        QCOMPARE(compradas.Filas(), std::size_t{63});   // 21 sets x 3 star pairs

        const std::vector<SorteoHistorico> h = HistoricoEntero();
        // Reference over the 63 bought bets, checked against the whole history.
        const ResultadoComprobacionHistorico directo = ComprobarHistorico(compradas, compradas.Filas(), h, 0, h.size() - 1);
        QString origen, gastado;
        std::optional<ResultadoComprobacionHistorico> resultado;
        // Inside the modal history window: reads the source label, checks, copies the result and
        // the spending text, answers No to marking and closes.
        QTimer::singleShot(0, [&] {
            auto* v = qobject_cast<frmHistoricoSorteos*>(QApplication::activeModalWidget());
            QVERIFY(v);
            origen = Control<QRadioButton>(v, QStringLiteral("optOrigen_0"))->text();
            Comprobar(v);
            resultado = v->Resultado();
            gastado = Control<QLabel>(v, QStringLiteral("lblGastado"))->text();
            // Marking asks first; No keeps the main window's marks and bets.
            buzon_->respuesta = false;
            Pulsar(v, QStringLiteral("cmdMarcarMas"));
            Pulsar(v, QStringLiteral("cmdVolver"));
        });
        Control<QAction>(&principal, QStringLiteral("menuHistoricoSorteos"))->trigger();
        QCOMPARE(origen, QStringLiteral("Apuestas finales de la ventana principal (63)"));
        QVERIFY(resultado.has_value());
        QCOMPARE(resultado->apuestas, int64_t{63});
        QCOMPARE(resultado->clases, directo.clases);
        // 1,812 draws x 63 bets x 2.50 = 285,390.00.
        QCOMPARE(gastado, QStringLiteral("Gastado: 1.812 sorteos x 63 apuestas x 2,50 Euros = 285.390,00 Euros"));
        // The marking question was the only message, and answering No left the 21 reduced sets and
        // the marks on 1 to 7 as they were.
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].siNo);
        QCOMPARE(Control<QLineEdit>(&principal, QStringLiteral("txtApuestasReducidas"))->text(), QStringLiteral("21"));
        for (int n = 1; n <= 50; ++n)
            QCOMPARE(Control<CeldaMarca>(&principal, Nombre("lblNumero", n - 1))->Marcado(), n <= 7);

        QString garantias;
        // The guarantees window opened next must count the same 63 bets.
        QTimer::singleShot(0, [&] {
            QWidget* g = QApplication::activeModalWidget();
            QVERIFY(g);
            garantias = Control<QLabel>(g, QStringLiteral("lblTituloApuestas"))->text();
            Pulsar(g, QStringLiteral("cmdVolver"));
        });
        Pulsar(&principal, QStringLiteral("imgGarantias"));
        QCOMPARE(garantias, QStringLiteral("Apuestas actuales : 63"));
    }
};

// QTEST_MAIN supplies main with a QApplication, which the widget tests need.
QTEST_MAIN(PruebaHistorico)
#include "test_historico_ventana.moc"
