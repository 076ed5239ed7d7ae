// Pictures of the T-if-M reducer (searching, and with the deep search), the random bet generator (after
// a generation) and the splitter (a file loaded, sizes listed), each in
// Spanish and in English. Usage: capturas_utilidades FOLDER
//
// Runs on any Qt platform (offscreen included); the configuration it touches
// is the test-mode one, never the user's.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "Ayudas.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"
#include "ventanas/utilidades/frmTsiM.h"

namespace {

// Clicks cell base_(n-1) for each number, so number 2 is lblNumero_1 and star 3 is lblEstrella_2.
void Numeros(QWidget* ventana, std::initializer_list<int> numeros, const char* base = "lblNumero")
{
    for (int n : numeros) Pulsar(ventana, QString::fromLatin1(base) + u'_' + QString::number(n - 1));
}

// Polls every 10 ms through QTest::qWait, which keeps processing events, until the condition holds
// or ms pass. It returns the final condition, so a timeout shows as false.
bool Esperar(const std::function<bool()>& condicion, int ms)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion() && reloj.elapsed() < ms) QTest::qWait(10);
    return condicion();
}

bool Guardar(QWidget* w, const QString& ruta)
{
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

}  // namespace

// Exit codes: 2 when the folder is missing, 1 when any picture failed, and 0 otherwise.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: capturas_utilidades FOLDER\n");
        return 2;
    }
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });
    QTemporaryDir dir;
    bool ok = true;

    for (int idioma : {1, 2}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");

        // The reducer while it searches: 20 numbers "3 si 4", cycles on.
        {
            frmTsiM w(idioma);
            w.show();
            Numeros(&w, {2, 5, 7, 11, 13, 17, 19, 23, 24, 29, 31, 33, 37, 38, 41, 43, 44, 46, 47, 50});
            auto* tipo = Control<QComboBox>(&w, QStringLiteral("cboTipoReduccion"));
            tipo->setCurrentIndex(2);
            // setCurrentIndex does not emit activated, which Qt sends only for user choices, so
            // the signal is emitted by hand for whatever listens to it.
            emit tipo->activated(2);
            Pulsar(&w, QStringLiteral("cmdReducir"));
            // Waits until the best reduction is no longer "0", then lets the search run 1.5 s more
            // before the picture.
            Esperar([&] { return Control<QLineEdit>(&w, QStringLiteral("txtMejorReduccion"))->text() != QStringLiteral("0"); }, 60000);
            QTest::qWait(1500);
            ok = Guardar(&w, carpeta + QStringLiteral("/utilidad-tsim-") + sufijo + QStringLiteral(".png")) && ok;
            // The search is stopped and allowed to wind down before the window is destroyed at the
            // end of the block.
            w.Detener();
            Esperar([&] { return !w.Buscando(); }, 60000);
        }

        // The deep search while it runs: 15 numbers "4 si 4".
        {
            frmTsiM w(idioma);
            w.show();
            Numeros(&w, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45});
            Control<QCheckBox>(&w, QStringLiteral("chkProfundo"))->setChecked(true);
            Pulsar(&w, QStringLiteral("cmdReducir"));
            Esperar([&] { return Control<QLineEdit>(&w, QStringLiteral("txtMejorReduccion"))->text() != QStringLiteral("0"); }, 60000);
            // The deep search gets 3 s after its first result.
            QTest::qWait(3000);
            ok = Guardar(&w, carpeta + QStringLiteral("/utilidad-tsim-profundo-") + sufijo + QStringLiteral(".png")) && ok;
            w.Detener();
            Esperar([&] { return !w.Buscando(); }, 60000);
        }

        // The generator after 12 bets of 10 numbers with stars 3 and 8.
        {
            frmGeneradorApuestas w(idioma);
            w.show();
            Numeros(&w, {4, 9, 12, 18, 21, 27, 30, 36, 42, 48});
            Numeros(&w, {3, 8}, "lblEstrella");
            Control<QLineEdit>(&w, QStringLiteral("txtApuestas"))->setText(QStringLiteral("12"));
            Pulsar(&w, QStringLiteral("cmdGenerar"));
            Esperar([&] { return !w.Generando(); }, 60000);
            ok = Guardar(&w, carpeta + QStringLiteral("/utilidad-generador-") + sufijo + QStringLiteral(".png")) && ok;
            // Closes the report viewers the generation opened.
            for (QWidget* v : QApplication::topLevelWidgets())
                if (qobject_cast<frmVisorInforme*>(v)) v->close();
        }

        // The splitter with a file of 2,500 bets loaded and three sizes listed.
        {
            MatrizBytes apuestas(7);
            for (int i = 0; i < 2500; ++i) {
                // Each column cycles through its own range: 1–9, 10–20, 21–33, 34–40, 41–50, then
                // star 1–12 and star 12. For example, i = 10 gives 2 20 31 37 41 and stars 11 and
                // 12.
                const uint8_t b[7] = {static_cast<uint8_t>(1 + i % 9), static_cast<uint8_t>(10 + i % 11),
                                      static_cast<uint8_t>(21 + i % 13), static_cast<uint8_t>(34 + i % 7),
                                      static_cast<uint8_t>(41 + i % 10), static_cast<uint8_t>(1 + i % 12), 12};
                apuestas.AnadirFila(b);
            }
            const QString ruta = dir.filePath(QStringLiteral("SistemaPrimavera.txt"));
            // Written as text with spaces between numbers and an asterisk before the stars.
            GuardarApuestasASCII(ruta, apuestas, FormatoEspacios, SeparadorAsterisco);
            // Installed before the click that asks for the file, and cleared once the picture is
            // taken.
            EstablecerManejadorDialogo([ruta](const PeticionDialogo&) { return RespuestaDialogo{ruta, 1}; });
            frmFraccionador w(idioma);
            w.show();
            Pulsar(&w, QStringLiteral("cmdDesdeFichero"));
            Esperar([&] { return !w.Cargando(); }, 60000);
            // The second splitting type is chosen, then three sizes are added one by one through
            // txtADD and cmdADD.
            Pulsar(&w, QStringLiteral("optTipoFraccionado_1"));
            for (const char* v : {"1000", "800", "500"}) {
                Control<QLineEdit>(&w, QStringLiteral("txtADD"))->setText(QString::fromLatin1(v));
                Pulsar(&w, QStringLiteral("cmdADD"));
            }
            // Row 1 is the second size listed, 800.
            Control<QListWidget>(&w, QStringLiteral("lstNumeroApuestas"))->setCurrentRow(1);
            QTest::qWait(100);
            ok = Guardar(&w, carpeta + QStringLiteral("/utilidad-fraccionador-") + sufijo + QStringLiteral(".png")) && ok;
            EstablecerManejadorDialogo({});
        }
    }
    return ok ? 0 : 1;
}
