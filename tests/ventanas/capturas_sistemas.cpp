// Writes the pictures of the algebra of systems, own systems and the star
// treatment windows, each in Spanish and in English, with files loaded.
// Usage: capturas_utilidades FOLDER

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/utilidades/frmAlgebra.h"
#include "ventanas/utilidades/frmSistemasPropios.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"

namespace {

// A queue of paths: each Cargar appends one, and the dialog handler hands them out first-in,
// first-out. When the queue is empty the handler gives a default RespuestaDialogo.
QStringList respuestas;

// Writes datos into the temporary folder. A failed open or a short write ends the program with
// code 2.
QString Fichero(const QTemporaryDir& dir, const char* nombre, const QByteArray& datos)
{
    const QString ruta = dir.filePath(QString::fromLatin1(nombre));
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size()) std::exit(2);
    return ruta;
}

// Bets of the 5-subsets of `numeros` (in order) with the stars given in turn.
QByteArray Sistema(const std::vector<int>& numeros, const std::vector<std::pair<int, int>>& estrellas, int maximo)
{
    QByteArray texto;
    const int n = static_cast<int>(numeros.size());
    // k counts the bets written; only the innermost loop checks it against maximo. Ten numbers
    // give 252 subsets, so sistema_a stops at 150; nine numbers give 126, capped at 90 and 40.
    int k = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n && k < maximo; ++e, ++k) {
                        // Star pairs are used in turn: in sistema_a the bets alternate {1, 2} and
                        // {3, 9}.
                        const auto& s = estrellas[static_cast<std::size_t>(k) % estrellas.size()];
                        // Seven zero-padded two-digit fields separated by spaces and ended with
                        // CRLF, for example "03 07 12 18 21 01 02".
                        texto += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\r\n")
                                     .arg(numeros[a], 2, 10, QLatin1Char('0')).arg(numeros[b], 2, 10, QLatin1Char('0'))
                                     .arg(numeros[c], 2, 10, QLatin1Char('0')).arg(numeros[d], 2, 10, QLatin1Char('0'))
                                     .arg(numeros[e], 2, 10, QLatin1Char('0')).arg(s.first, 2, 10, QLatin1Char('0'))
                                     .arg(s.second, 2, 10, QLatin1Char('0'))
                                     .toLatin1();
                    }
    return texto;
}

void Cargar(QDialog* v, const char* boton, const QString& ruta)
{
    // The path is queued before the click because the file request comes during the click. The
    // wait uses the string-based signal trabajoTerminado, and a timeout after 60000 ms ends the
    // program with code 3.
    respuestas.append(ruta);
    QSignalSpy fin(v, SIGNAL(trabajoTerminado()));
    QTest::mouseClick(v->findChild<QWidget*>(QString::fromLatin1(boton)), Qt::LeftButton);
    if (!fin.wait(60000)) std::exit(3);
}

// Unlike the other files, this Pulsar does not check that the control exists.
void Pulsar(QWidget* v, const QString& nombre) { QTest::mouseClick(v->findChild<QWidget*>(nombre), Qt::LeftButton); }

// Shows the window and waits 100 ms before the grab, then prints and returns the save result.
bool Guardar(QWidget* w, const QString& ruta)
{
    w->show();
    QTest::qWait(100);
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // Without an argument the pictures go to the current folder; the exit code is 1 when any
    // picture failed.
    const QString carpeta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(carpeta);
    // Every message box returns true, and every file request is answered from respuestas.
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return true; });
    EstablecerManejadorDialogo([](const PeticionDialogo&) {
        return respuestas.isEmpty() ? RespuestaDialogo{} : RespuestaDialogo{respuestas.takeFirst(), 1};
    });
    QTemporaryDir dir;
    const QString s1 = Fichero(dir, "sistema_a.txt", Sistema({3, 7, 12, 18, 21, 27, 33, 38, 44, 49}, {{1, 2}, {3, 9}}, 150));
    const QString s2 = Fichero(dir, "sistema_b.txt", Sistema({3, 7, 12, 15, 18, 21, 30, 33, 41}, {{4, 5}}, 90));
    const QString origen = Fichero(dir, "sistema_10.txt", Sistema({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {{1, 2}, {2, 1}}, 36));
    // The destination file carries star pair {0, 0} on its 40 bets.
    const QString destino = Fichero(dir, "destino.txt", Sistema({3, 7, 12, 15, 18, 21, 30, 33, 41}, {{0, 0}}, 40));

    bool ok = true;
    for (int idioma : {1, 2}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("-es.png") : QStringLiteral("-en.png");
        {
            frmAlgebra v(idioma);
            v.show();
            Cargar(&v, "cmdDesdeFichero_0", s1);
            Cargar(&v, "cmdDesdeFichero_1", s2);
            // Both files must be loaded, in this order, before the type option and the
            // calculation.
            v.findChild<QRadioButton*>(QStringLiteral("optTipo_3"))->click();
            QSignalSpy fin(&v, SIGNAL(trabajoTerminado()));
            Pulsar(&v, QStringLiteral("cmdCalcular"));
            // The result of this wait is ignored; the picture is taken either way.
            fin.wait(60000);
            // &= still calls Guardar after a failure, so every picture is attempted.
            ok &= Guardar(&v, QDir(carpeta).filePath(QStringLiteral("utilidad-algebra") + sufijo));
        }
        {
            frmSistemasPropios v(idioma);
            v.show();
            Cargar(&v, "cmdDesdeFichero", origen);
            // The final cells are zero-based, so number 4 is lblNumeroFINAL_3.
            for (int n : {4, 9, 13, 17, 22, 26, 31, 35, 40, 47})
                QTest::mouseClick(v.findChild<CeldaMarca*>(QStringLiteral("lblNumeroFINAL_%1").arg(n - 1)), Qt::LeftButton);
            for (int e : {3, 8}) QTest::mouseClick(v.findChild<CeldaMarca*>(QStringLiteral("lblEstrellaFINAL_%1").arg(e - 1)), Qt::LeftButton);
            v.findChild<QCheckBox*>(QStringLiteral("chkElegirOrden"))->click();
            Pulsar(&v, QStringLiteral("cmdAlazarOrden"));
            ok &= Guardar(&v, QDir(carpeta).filePath(QStringLiteral("utilidad-sistemas-propios") + sufijo));
        }
        {
            frmTratarEstrellas v(idioma);
            v.show();
            // Two loads queue two paths, and the origin is answered first.
            Cargar(&v, "cmdDesdeFicheroOrigen", s2);
            Cargar(&v, "cmdDesdeFicheroDestino", destino);
            ok &= Guardar(&v, QDir(carpeta).filePath(QStringLiteral("utilidad-estrellas") + sufijo));
        }
    }
    return ok ? 0 : 1;
}
