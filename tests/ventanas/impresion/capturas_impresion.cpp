// Writes the printing pictures of the README and the manual: the ticket panel (on ticket 1 and on
// ticket 2), the report window and the offsets help picture (each in Spanish and English), and a printed ticket
// page and a report page taken from the PDFs the painter writes (pdftoppm,
// poppler-utils). Usage: capturas_impresion FOLDER
//
// Runs on any Qt platform (offscreen included); the configuration it touches
// is the test-mode one, never the user's.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "motor/EstadoTrabajo.h"
#include "nucleo/impresion/PintarDibujo.h"
#include "ventanas/impresion/frmGraficoAyudaReverso.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"

namespace {

// Fifteen bets of a reduction (numbers ascending, two stars each).
MatrizBytes Muestra()
{
    const uint8_t filas[15][7] = {
        {3, 12, 24, 38, 47, 2, 9},  {7, 15, 19, 33, 50, 4, 11}, {1, 9, 28, 30, 42, 1, 6},   {11, 21, 26, 35, 44, 3, 12},
        {5, 18, 23, 40, 49, 7, 8},  {2, 14, 27, 36, 45, 5, 10}, {6, 13, 22, 31, 48, 2, 3},  {8, 17, 29, 39, 41, 6, 9},
        {4, 10, 20, 34, 46, 1, 12}, {16, 25, 32, 37, 43, 4, 7}, {3, 15, 28, 36, 50, 8, 11}, {9, 19, 24, 31, 44, 2, 5},
        {1, 12, 23, 35, 47, 3, 10}, {7, 14, 26, 38, 42, 6, 12}, {11, 20, 27, 39, 48, 1, 4}};
    MatrizBytes m(7);
    for (const auto& f : filas) m.AnadirFila(f);
    return m;
}

// `n` bets of five distinct numbers and two distinct stars, ascending, from a fixed seed.
MatrizBytes Sorteadas(int n)
{
    MatrizBytes m(7);
    uint32_t x = 20260213;
    auto siguiente = [&x](int tope) {
        x = x * 1664525u + 1013904223u;
        return static_cast<int>((x >> 8) % static_cast<uint32_t>(tope));
    };
    for (int j = 0; j < n; ++j) {
        std::vector<uint8_t> numeros, estrellas;
        while (numeros.size() < 5) {
            const auto v = static_cast<uint8_t>(siguiente(50) + 1);
            if (std::find(numeros.begin(), numeros.end(), v) == numeros.end()) numeros.push_back(v);
        }
        while (estrellas.size() < 2) {
            const auto v = static_cast<uint8_t>(siguiente(12) + 1);
            if (std::find(estrellas.begin(), estrellas.end(), v) == estrellas.end()) estrellas.push_back(v);
        }
        std::sort(numeros.begin(), numeros.end());
        std::sort(estrellas.begin(), estrellas.end());
        const uint8_t f[7] = {numeros[0], numeros[1], numeros[2], numeros[3], numeros[4], estrellas[0], estrellas[1]};
        m.AnadirFila(f);
    }
    return m;
}

// The ticket picture over the face of a ticket: every number and star cell drawn faint with its
// value, so that each cross can be seen in its cell; `escala` pixels for each of the plain picture's.
bool BoletoSobreRejilla(const TrabajoBoletos& t, double escala, const QString& ruta)
{
    const double kTwipsPorPixel = 8.0 / escala;
    const Dibujo d = ComponerBoletoDeTrabajo(t, 1);
    QImage img(qRound(kAnchoBoleto / kTwipsPorPixel), qRound(kAltoBoleto / kTwipsPorPixel), QImage::Format_RGB32);
    img.fill(QColor(255, 250, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / kTwipsPorPixel, 1.0 / kTwipsPorPixel);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(95);
    p.setFont(f);
    auto celda = [&](const QRect& c, int valor, const QColor& color) {
        p.setPen(QPen(color, 8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(c);
        p.drawText(c.adjusted(0, 0, 0, -20), Qt::AlignHCenter | Qt::AlignBottom, QString::number(valor));
    };
    for (int b = 1; b <= 5; ++b) {
        for (int n = 1; n <= 50; ++n) celda(CeldaNumero(b, n), n, QColor(215, 120, 120));
        for (int s = 1; s <= 12; ++s) celda(CeldaEstrella(b, s), s, QColor(110, 130, 220));
    }
    for (int k = 0; k < 3; ++k) celda(CeldaTipoSorteo(k), k + 1, QColor(120, 170, 120));
    PintarDibujo(p, d);
    p.end();
    const bool ok = img.save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

bool Guardar(QWidget* w, const QString& ruta)
{
    w->show();
    QApplication::processEvents();
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    w->hide();
    return ok;
}

// Page `pagina` of `pdf` as a PNG at `ppp` dots an inch.
bool Pagina(const QString& pdf, int pagina, int ppp, const QString& png)
{
    QString base = png;
    base.chop(4);
    const int codigo = QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                                     QStringLiteral("-r"), QString::number(ppp),
                                                                     QStringLiteral("-f"), QString::number(pagina),
                                                                     QStringLiteral("-l"), QString::number(pagina), pdf, base});
    const bool ok = codigo == 0 && QFile::exists(png);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(png));
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: capturas_impresion FOLDER\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(carpeta.path());
    bool bien = true;

    const MatrizBytes apuestas = Muestra();
    QTemporaryDir tmp;
    for (int idioma : {1, 2}) {
        EstadoTrabajo estado;
        estado.Idioma = static_cast<int16_t>(idioma);
        frmImprimir ventana(estado, 0, apuestas, 15, QStringLiteral("Euromillones_enero.xml"), nullptr,
                            tmp.filePath(QStringLiteral("config_imp.txt")));
        bien &= Guardar(&ventana, carpeta.filePath(idioma == 1 ? QStringLiteral("imprimir-boletos-es.png")
                                                               : QStringLiteral("imprimir-boletos-en.png")));
        // The picture follows the ticket to print: ticket 2 (bets 6 to 10).
        ventana.findChild<QLineEdit*>(QStringLiteral("txtNBoleto"))->setText(QStringLiteral("2"));
        bien &= Guardar(&ventana, carpeta.filePath(QStringLiteral("vista-previa-boleto-2-%1.png")
                                                       .arg(idioma == 1 ? QStringLiteral("es") : QStringLiteral("en"))));
    }
    for (int idioma : {1, 2}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("-es.png") : QStringLiteral("-en.png");
        EstadoTrabajo estado;
        estado.Idioma = static_cast<int16_t>(idioma);
        frmImprimirInformePDF ventana(estado, apuestas, 15);
        bien &= Guardar(&ventana, carpeta.filePath(QStringLiteral("imprimir-informe") + sufijo));
        frmGraficoAyudaReverso ayuda(idioma);
        bien &= Guardar(&ayuda, carpeta.filePath(QStringLiteral("ayuda-reverso") + sufijo));
    }

    // A printed ticket (ticket 1 of 3, portrait, the default offsets) and a report page.
    TrabajoBoletos t;
    t.opciones.NombreBase = QStringLiteral("Sin guardar.xml");
    t.apuestas = &apuestas;
    t.numApuestas = 15;
    t.numBoletos = NumeroBoletos(15, 5);
    t.primero = t.ultimo = 1;
    const QString boletos = tmp.filePath(QStringLiteral("boletos.pdf")), informe = tmp.filePath(QStringLiteral("informe.pdf"));
    QString error;
    bien &= ImprimirBoletosPDF(boletos, t, false, &error);
    // Pages and pictures as fine as the screen's (QT_SCALE_FACTOR=2 doubles them all).
    const double escala = app.devicePixelRatio();
    bien &= BoletoSobreRejilla(t, escala, carpeta.filePath(QStringLiteral("boleto-sobre-rejilla.png")));
    const MatrizBytes cien = Sorteadas(100);
    ContenidoInforme c;
    c.apuestas = &cien;
    c.numApuestas = 100;
    c.cabecera = CabeceraInforme(100, 2.5);
    c.pie = QStringLiteral("Sorteo del viernes");
    bien &= ImprimirInformePDF(informe, c, 1, 1, &error);
    bien &= Pagina(boletos, 1, qRound(110 * escala), carpeta.filePath(QStringLiteral("boleto-impreso.png")));
    bien &= Pagina(informe, 1, qRound(80 * escala), carpeta.filePath(QStringLiteral("informe-impreso.png")));
    return bien ? 0 : 1;
}
