// Writes the pictures of the draw history window: the check view after
// checking 252 bets against the whole history, and the frequency view sorted
// by times drawn, in Spanish and in English. Usage: capturas_historico FOLDER
//
// Runs on any Qt platform (offscreen included); the history it reads is the
// shipped one, copied into a scratch folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "AyudasCapturas.h"
#include "motor/combinatoria.h"
#include "ventanas/comprobacion/frmHistoricoSorteos.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

// Every 5-number bet of ten numbers, the stars going round three pairs.
MatrizBytes Apuestas()
{
    const uint8_t numeros[10] = {1, 7, 12, 19, 20, 23, 32, 42, 44, 47};
    const uint8_t estrellas[3][2] = {{4, 11}, {2, 9}, {3, 8}};
    MatrizBytes indices(5);
    DesarrollarCombinacion(5, 10, indices);
    MatrizBytes m(7);
    for (std::size_t f = 0; f < indices.Filas(); ++f) {
        uint8_t fila[7];
        for (int p = 0; p < 5; ++p) fila[p] = numeros[indices(f, p) - 1];
        fila[5] = estrellas[f % 3][0];
        fila[6] = estrellas[f % 3][1];
        m.AnadirFila(fila);
    }
    return m;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir programa;
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });
    const MatrizBytes apuestas = Apuestas();
    bool ok = true;
    for (int idioma : {1, 2}) {
        frmHistoricoSorteos::Contexto c;
        c.idioma = idioma;
        c.precioApuesta = 2.5;
        c.apuestasFinales = &apuestas;
        c.numApuestasFinales = static_cast<int32_t>(apuestas.Filas());
        c.numerosMarcados = {1, 7, 12, 19, 20, 23, 32, 42, 44, 47};
        c.marcarNumeros = [](const std::vector<int>&) {};
        c.carpetaPrograma = programa.path();
        frmHistoricoSorteos v(std::move(c));
        v.resize(980, 660);
        v.show();
        if (!QTest::qWaitForWindowExposed(&v)) return 3;
        QSignalSpy fin(&v, &frmHistoricoSorteos::comprobacionTerminada);
        v.Comprobar();
        if (fin.isEmpty() && !fin.wait(120000)) return 4;
        QTest::qWait(50);
        const QString sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        ok = Guardar(&v, carpeta.filePath(QStringLiteral("historico-comprobar-%1.png").arg(sufijo))) && ok;
        v.findChild<QTabWidget*>(QStringLiteral("tabHistorico"))->setCurrentIndex(1);
        v.findChild<QComboBox*>(QStringLiteral("cboOrden"))->setCurrentIndex(1);
        QTest::qWait(50);
        ok = Guardar(&v, carpeta.filePath(QStringLiteral("historico-frecuencias-%1.png").arg(sufijo))) && ok;
    }
    return ok ? 0 : 5;
}
