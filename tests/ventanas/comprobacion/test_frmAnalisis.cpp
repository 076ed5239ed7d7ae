// The analysis window: counts, percentages, the report and the star pairs.

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <memory>

#include "Ayudas.h"
#include "comprobacion/AyudasComprobacion.h"
#include "motor/EstadoTrabajo.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/InformeAnalisis.h"
#include "ventanas/comprobacion/frmAnalisis.h"
#include "ventanas/comun/frmVisorInforme.h"

namespace {

// Background colours the tests expect on the number labels. kAmarillo marks a number that appears
// in at least one analysed bet and kBlanco one that does not, in both the counts and the
// percentages views.
const QColor kAmarillo(255, 255, 128), kBlanco(255, 255, 255);

}  // namespace

// Each test builds a fresh work state, fills its final bets with PonerApuestas, opens the window
// over them and reads its labels, buttons and report file by objectName.
class PruebaAnalisis : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<EstadoTrabajo> estado_;
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<frmAnalisis> ventana_;

    // Maps a number from 1 to its label, whose objectName index starts at 0: N(1) is lblN with
    // index 0. E does the same for stars 1..12.
    QLabel* N(int n) const { return Control<QLabel>(ventana_.get(), Nombre("lblN", n - 1)); }
    QLabel* E(int s) const { return Control<QLabel>(ventana_.get(), Nombre("lblE", s - 1)); }
    // Reads the caption of a label or of a button, so one helper serves both kinds of control the
    // window puts its texts on.
    QString Texto(const char* nombre) const
    {
        QWidget* w = Control<QWidget>(ventana_.get(), QString::fromLatin1(nombre));
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return qobject_cast<QAbstractButton*>(w)->text();
    }

    // The count of bets to analyse is set before show, and the tests read the labels as soon as
    // the window is exposed, with no further wait.
    void Abrir(int32_t apuestas)
    {
        ventana_ = std::make_unique<frmAnalisis>(*estado_);
        ventana_->setpublicApuestasAnalizar(apuestas);
        ventana_->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
    }

private slots:
    // Test mode keeps report files out of the user's own folders. The US English locale fixes the
    // decimal point, so a percentage reads "100.00 %".
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // A new mailbox and work state per test, so messages and bets from one test never reach the
    // next.
    void init()
    {
        buzon_ = std::make_unique<Buzon>();
        estado_ = std::make_unique<EstadoTrabajo>();
    }

    // The window goes before the mailbox, so the mailbox exists for as long as the window does.
    void cleanup()
    {
        ventana_.reset();
        buzon_.reset();
    }

    void unaApuestaCuentasYPorcentajes()
    {
        PonerApuestas(*estado_, {{1, 2, 3, 4, 5, 1, 2}});
        Abrir(1);
        // With the single bet 1 2 3 4 5, numbers 1..5 show the count "1" on yellow, and every
        // other number stays blank on white.
        for (int n = 1; n <= 50; ++n) {
            QCOMPARE(N(n)->text(), n <= 5 ? QStringLiteral("1") : QString());
            QCOMPARE(N(n)->palette().color(QPalette::Window), n <= 5 ? kAmarillo : kBlanco);
        }
        for (int s = 1; s <= 12; ++s) QCOMPARE(E(s)->text(), s <= 2 ? QStringLiteral("1") : QString());
        QCOMPARE(Texto("cmdSwitch"), QStringLiteral("%"));
        // The switch toggles between counts and percentages, and its caption names the other view:
        // "%" while counts are shown, "Nº" while percentages are.
        Pulsar(ventana_.get(), QStringLiteral("cmdSwitch"));
        QVERIFY(ventana_->EnPorcentajes());
        QCOMPARE(Texto("cmdSwitch"), QString::fromUtf8("Nº"));
        // One bet out of one gives 1 / 1 = 100.00 %.
        QCOMPARE(N(3)->text(), QStringLiteral("100.00 %"));
        QCOMPARE(E(2)->text(), QStringLiteral("100.00 %"));
        QVERIFY(N(6)->text().isEmpty());
        QCOMPARE(N(6)->palette().color(QPalette::Window), kBlanco);
        Pulsar(ventana_.get(), QStringLiteral("cmdSwitch"));
        QCOMPARE(N(3)->text(), QStringLiteral("1"));
        QCOMPARE(Texto("cmdSwitch"), QStringLiteral("%"));
    }

    void soloLasPrimerasApuestasYSinEstrellas()
    {
        // Three bets, the last without stars (a file in "Desde fichero"); only the first two asked for.
        PonerApuestas(*estado_, {{1, 2, 3, 4, 5, 1, 2}, {1, 7, 8, 9, 10, 2, 12}, {1, 2, 3, 4, 6, 0, 0}});
        Abrir(2);
        // Number 1 is in bets 1 and 2, so it reads "2". Number 6 is only in bet 3, outside the two
        // analysed, so its label stays empty. Star 2 is in both analysed bets.
        QCOMPARE(N(1)->text(), QStringLiteral("2"));
        QVERIFY(N(6)->text().isEmpty());
        QCOMPARE(E(2)->text(), QStringLiteral("2"));
        Pulsar(ventana_.get(), QStringLiteral("cmdSwitch"));
        // Number 2 is in bet 1 only: 1 of 2 analysed bets is 50.00 %.
        QCOMPARE(N(2)->text(), QStringLiteral("50.00 %"));
        ventana_.reset();
        // Bets with 0 in both star columns leave every star label empty, while their numbers still
        // count.
        PonerApuestas(*estado_, {{1, 2, 3, 4, 6, 0, 0}, {7, 8, 9, 10, 11, 0, 0}});
        Abrir(2);
        for (int s = 1; s <= 12; ++s) QVERIFY(E(s)->text().isEmpty());
        QCOMPARE(N(11)->text(), QStringLiteral("1"));
    }

    void informeLineasUnoYNueveYVisor()
    {
        PonerApuestas(*estado_, {{1, 10, 19, 28, 46, 1, 5}, {9, 18, 27, 36, 45, 5, 9}, {1, 2, 3, 4, 5, 1, 2}});
        Abrir(3);
        // Removing the report first means the file read below can only be the one this press
        // writes.
        const QString ruta = RutaInforme(QString::fromLatin1(kNombreInformeAnalisis));
        QFile::remove(ruta);
        Pulsar(ventana_.get(), QStringLiteral("cmdVerAnalisis"));
        QVERIFY(buzon_->mensajes.isEmpty());
        auto* visor = ventana_->findChild<frmVisorInforme*>();
        QVERIFY(visor);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The report's lines end in CR LF, so splitting on "\r\n" gives one entry per line.
        const QStringList l = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(l[0], QStringLiteral("TORVESA ANALISIS:"));
        // The row of the column that starts at 1: number 1 is in bets 1 and 3 (count 2), and 10,
        // 19, 28 and 46 are in one bet each. Number 37 is in none and is written "--".
        QCOMPARE(l[4], QStringLiteral("1 2         10 1         19 1         28 1         37 --        46 1         "));
        QCOMPARE(l[12], QStringLiteral("9 1         18 1         27 1         36 1         45 1         "));
        // The star row: star 1 is in bets 1 and 3, star 5 in bets 1 and 2, and star 9 in bet 2
        // only.
        QCOMPARE(l[17], QStringLiteral(" 1 2          5 2          9 1         "));
        visor->close();
        // The percentages view writes its own texts; English titles.
        ventana_.reset();
        // Language 2 gives the English titles and language 1 the Spanish ones, as the next test
        // shows.
        estado_->Idioma = 2;
        Abrir(3);
        Pulsar(ventana_.get(), QStringLiteral("cmdSwitch"));
        Pulsar(ventana_.get(), QStringLiteral("cmdVerAnalisis"));
        QFile g(ruta);
        QVERIFY(g.open(QIODevice::ReadOnly));
        const QStringList m = QString::fromUtf8(g.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(m[0], QStringLiteral("ANALYSIS TORVESA:"));
        // The same counts as percentages of three bets: 2 / 3 = 66.67 % and 1 / 3 = 33.33 %.
        QCOMPARE(m[4], QStringLiteral("1 66.67 %   10 33.33 %   19 33.33 %   28 33.33 %   37 --        46 33.33 %   "));
        QCOMPARE(m[15], QStringLiteral("STARS:"));
    }

    void textosYParejasDeEstrellas()
    {
        PonerApuestas(*estado_, {{1, 2, 3, 4, 5, 3, 9}, {1, 2, 3, 4, 6, 9, 3}, {1, 2, 3, 4, 7, 1, 2}});
        // Each pass opens a new window, which replaces and destroys the one before.
        for (int idioma : {1, 2}) {
            estado_->Idioma = static_cast<int16_t>(idioma);
            Abrir(3);
            const bool es = idioma == 1;
            QCOMPARE(ventana_->windowTitle(), es ? QStringLiteral("ANALISIS") : QStringLiteral("ANALYSIS"));
            QCOMPARE(Texto("cmdVolver"), es ? QStringLiteral("&Volver") : QStringLiteral("&Back"));
            QCOMPARE(Texto("lblTitNumeros"), es ? QString::fromUtf8("Números") : QStringLiteral("Numbers"));
            QCOMPARE(Texto("cmdVerParejas"), es ? QStringLiteral("Parejas") : QStringLiteral("Pairs"));
            QCOMPARE(Control<QWidget>(ventana_.get(), QStringLiteral("cmdVerParejas"))->toolTip(),
                     es ? QString::fromUtf8("Ver análisis de parejas de estrellas") : QStringLiteral("View the analysis of star pairs"));
            QCOMPARE(Control<QWidget>(ventana_.get(), QStringLiteral("cmdVerAnalisis"))->toolTip(),
                     es ? QString::fromUtf8("Muestra en el Bloc de Notas el análisis") : QStringLiteral("Shows the analysis in the text viewer"));
            QCOMPARE(Texto("lblPareja"), es ? QStringLiteral("Pareja") : QStringLiteral("Pair"));
            QCOMPARE(Texto("lblVeces"), es ? QStringLiteral("Veces") : QStringLiteral("Times"));
            QCOMPARE(Texto("cmdCerrar"), es ? QStringLiteral("&Cerrar") : QStringLiteral("&Close"));

            auto* panel = Control<QWidget>(ventana_.get(), QStringLiteral("picParejasEstrellas"));
            QVERIFY(!panel->isVisible());
            Pulsar(ventana_.get(), QStringLiteral("cmdVerParejas"));
            QVERIFY(panel->isVisible());
            const QStringList pares = Control<QPlainTextEdit>(ventana_.get(), QStringLiteral("txtParejas"))->toPlainText().split(u'\n');
            // There is one line per unordered pair of the 12 stars: 12 × 11 / 2 = 66.
            QCOMPARE(pares.size(), 66);
            // Bets 1 and 2 write stars 3 and 9 in opposite orders, and both count as the one pair
            // 03 - 09. Higher counts come first and equal counts follow in ascending pair order,
            // so 01 - 02 (bet 3) comes next and 01 - 03, never written, follows it.
            QCOMPARE(pares[0], QStringLiteral(" 1. 03 - 09: 2"));
            QCOMPARE(pares[1], QStringLiteral(" 2. 01 - 02: 1"));
            QCOMPARE(pares[2], QStringLiteral(" 3. 01 - 03: 0"));
            Pulsar(ventana_.get(), QStringLiteral("cmdCerrar"));
            QVERIFY(!panel->isVisible());
            QVERIFY(!ventana_->close());   // only "Volver" closes it
            Pulsar(ventana_.get(), QStringLiteral("cmdVolver"));
            QVERIFY(!ventana_->isVisible());
        }
    }
};

QTEST_MAIN(PruebaAnalisis)
#include "test_frmAnalisis.moc"
