// Print settings file, ticket picture and report page composition, and their
// painting: geometry is checked on images at 15 twips a pixel.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <set>
#include <tuple>
#include <utility>

#include "motor/EstadoTrabajo.h"
#include "nucleo/impresion/ComposicionBoleto.h"
#include "nucleo/impresion/ConfigImpresion.h"
#include "nucleo/impresion/PaginaInforme.h"
#include "nucleo/impresion/PintarDibujo.h"

namespace {

// Bet matrix of seven columns, five numbers then two stars. The rows are added in the order given,
// so row k is bet k + 1.
MatrizBytes Apuestas(std::initializer_list<std::array<uint8_t, 7>> filas)
{
    MatrizBytes m(7);
    for (const auto& f : filas) m.AnadirFila(f.data());
    return m;
}

// n bets, bet j (from 1) = j, j+1, j+2, j+3, j+4 (numbers wrap in 1..50), stars 1 + j % 12 and 1 + (j + 5) % 12.
MatrizBytes Consecutivas(int n)
{
    MatrizBytes m(7);
    for (int j = 1; j <= n; ++j) {
        std::array<uint8_t, 7> f{};
        // Worked wrap: for j = 48 the numbers are 48, 49, 50, 1, 2. For j = 11 the stars are 1 +
        // 11 % 12 = 12 and 1 + 16 % 12 = 5.
        for (int p = 0; p < 5; ++p) f[p] = static_cast<uint8_t>((j + p - 1) % 50 + 1);
        f[5] = static_cast<uint8_t>(1 + j % 12);
        f[6] = static_cast<uint8_t>(1 + (j + 5) % 12);
        m.AnadirFila(f.data());
    }
    return m;
}

// The crosses of a picture read back: (slot, number) and (slot, star) pairs, by their cells.
struct Marcas {
    // numeros and estrellas hold (slot, value) pairs; sorteos holds draw-type cells 0..2.
    std::set<std::pair<int, int>> numeros, estrellas;
    std::set<int> sorteos;
};

// Only elements whose text is "X" are crosses. Each is matched by exact box equality against every
// number and star cell of slots 1 to 5, then against the three draw-type cells. The first match
// stops the search, so a cross counts once, and one that matches no cell fails the test.
Marcas LeerMarcas(const Dibujo& d)
{
    Marcas m;
    for (const ElementoDibujo& e : d.elementos) {
        if (e.texto != QStringLiteral("X")) continue;
        bool encontrada = false;
        for (int b = 1; b <= 5 && !encontrada; ++b) {
            for (int n = 1; n <= 50 && !encontrada; ++n)
                if (CeldaNumero(b, n) == e.caja) m.numeros.insert({b, n}), encontrada = true;
            for (int s = 1; s <= 12 && !encontrada; ++s)
                if (CeldaEstrella(b, s) == e.caja) m.estrellas.insert({b, s}), encontrada = true;
        }
        for (int t = 0; t < 3 && !encontrada; ++t)
            if (CeldaTipoSorteo(t) == e.caja) m.sorteos.insert(t), encontrada = true;
        EXPECT_TRUE(encontrada) << "a cross outside every cell";
    }
    return m;
}

// Twips to pixels at 15 a pixel, truncating: CeldaNumero(1, 1) = (795, 210, 135, 255) becomes (53,
// 14, 9, 17).
QRect APixeles(const QRect& twips) { return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15}; }

// A pixel counts as ink when its gray level is below the middle of 0..255.
bool Oscuro(QRgb c) { return qGray(c) < 128; }

// QRect's right() and bottom() are inclusive, hence the <= bounds. The rectangle is clipped to the
// image, so boxes partly off it are counted safely.
int OscurosEn(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
            n += Oscuro(img.pixel(x, y));
    return n;
}

// Every dark pixel of the image lies in one of `cajas` (pixels, widened by one), and every box
// holds some.
void ComprobarTinta(const QImage& img, const std::vector<QRect>& cajas)
{
    // First every expected box must hold ink, then no ink may lie outside them. Each box is
    // widened by one pixel to cover the pixel the truncating division in APixeles can lose.
    for (const QRect& c : cajas) EXPECT_GT(OscurosEn(img, c), 0) << "nothing drawn in " << c.x() << "," << c.y();
    int fuera = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!Oscuro(img.pixel(x, y))) continue;
            bool dentro = false;
            for (const QRect& c : cajas) dentro = dentro || c.adjusted(-1, -1, 1, 1).contains(x, y);
            fuera += !dentro;
        }
    EXPECT_EQ(fuera, 0) << "dark pixels outside the expected cells";
}

}  // namespace

// --- config_imp.txt -----------------------------------------------------------

struct CasoConfig {
    // The name also becomes the test's name through the lambda given to INSTANTIATE_TEST_SUITE_P.
    const char* nombre;
    QByteArray contenido;
    AjustesImpresion esperado;
};

class ConfigImpresionTabla : public ::testing::TestWithParam<CasoConfig> {};

TEST_P(ConfigImpresionTabla, LeeComoDiceLaRegla)
{
    QBuffer b;
    b.setData(GetParam().contenido);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const AjustesImpresion a = LeerAjustesImpresion(b);
    EXPECT_EQ(a.MargenSuperior, GetParam().esperado.MargenSuperior);
    EXPECT_EQ(a.MargenIzquierdo, GetParam().esperado.MargenIzquierdo);
    EXPECT_EQ(a.OrientacionPapel, GetParam().esperado.OrientacionPapel);
}

// The cases show the rule. Three lines give the top margin, left margin and orientation; blanks
// and a leading '+' are accepted. A missing third line (corto) gives all three defaults 1000,
// 1000, 0. An empty third line gives orientation 0 but keeps the margins. The first bad line
// (text, decimal, or beyond int32) takes its default, and every later line does too. A value that
// fits int32 but lies beyond ±40000 is clamped instead.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConfigImpresionTabla,
    ::testing::Values(CasoConfig{"completo", "1200\r\n-300\r\n1\r\n", {1200, -300, 1}},
                      CasoConfig{"blancos", "  50 \r\n\t+70\r\n 0  \r\n", {50, 70, 0}},
                      CasoConfig{"sinFinal", "5\r\n6\r\n1", {5, 6, 1}},
                      CasoConfig{"soloLF", "5\n6\n1\n", {5, 6, 1}},
                      CasoConfig{"corto", "5\r\n6\r\n", {1000, 1000, 0}},
                      CasoConfig{"vacio", "", {1000, 1000, 0}},
                      CasoConfig{"segundaMala", "1500\r\nabc\r\n1\r\n", {1500, 1000, 0}},
                      CasoConfig{"primeraMala", "x\r\n20\r\n1\r\n", {1000, 1000, 0}},
                      CasoConfig{"terceraVacia", "7\r\n8\r\n\r\n", {7, 8, 0}},
                      CasoConfig{"decimal", "7\r\n8.5\r\n1\r\n", {7, 1000, 0}},
                      CasoConfig{"desbordado", "7\r\n99999999999\r\n1\r\n", {7, 1000, 0}},
                      // Margins that would put the picture nowhere (or overflow its coordinates): brought
                      // within a few sheets.
                      CasoConfig{"margenesEnormes", "2147483647\r\n-2147483648\r\n1\r\n", {40000, -40000, 1}},
                      CasoConfig{"margenesEnElLimite", "40000\r\n-40000\r\n0\r\n", {40000, -40000, 0}},
                      // The program's line rules: a byte order mark, CR alone.
                      CasoConfig{"marcaDeOrden", "\xEF\xBB\xBF" "1200\r\n-300\r\n1\r\n", {1200, -300, 1}},
                      CasoConfig{"soloCR", "5\r6\r1\r", {5, 6, 1}},
                      CasoConfig{"binario", QByteArray("\x00\xff\x01\r\n\x02", 6) + QByteArray(100000, '\xfe'), {1000, 1000, 0}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The missing file overwrites the margin of 5 set just before with the default. Saving writes
// three CR LF lines, and reading them back gives the same values.
TEST(ConfigImpresion, FicheroAusenteDaLosValoresPorDefectoYGuardarLosDevuelve)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("config_imp.txt"));
    EstadoTrabajo estado;
    estado.MargenSuperior = 5;
    LeerConfigImpresion(estado, ruta);
    EXPECT_EQ(std::tuple(estado.MargenSuperior, estado.MargenIzquierdo, estado.OrientacionPapel), std::tuple(1000, 1000, 0));

    estado.MargenSuperior = -250;
    estado.MargenIzquierdo = 40;
    estado.OrientacionPapel = 1;
    ASSERT_TRUE(GuardarConfigImpresion(estado, ruta));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("-250\r\n40\r\n1\r\n"));
    EstadoTrabajo leido;
    LeerConfigImpresion(leido, ruta);
    EXPECT_EQ(std::tuple(leido.MargenSuperior, leido.MargenIzquierdo, leido.OrientacionPapel), std::tuple(-250, 40, 1));
}

// A margin as the boxes and the command line give it: one bound, whatever the digits.
TEST(ConfigImpresion, LeerMargenConUnSoloLimite)
{
    // Unlike the file, which clamps, a margin typed here beyond ±40000 is refused, whatever the
    // number of digits, even past int32. Leading zeros are accepted; anything other than one sign
    // and digits is not a number.
    struct Caso {
        const char* texto;
        LecturaMargen lectura;
        int32_t margen;
    };
    const Caso casos[] = {
        {"1000", LecturaMargen::Valida, 1000},      {" -120 ", LecturaMargen::Valida, -120},
        {"+40000", LecturaMargen::Valida, 40000},   {"-40000", LecturaMargen::Valida, -40000},
        {"000000000000012", LecturaMargen::Valida, 12},
        {"40001", LecturaMargen::FueraDeIntervalo, 0}, {"-40001", LecturaMargen::FueraDeIntervalo, 0},
        {"99999999999", LecturaMargen::FueraDeIntervalo, 0}, {"2147483648", LecturaMargen::FueraDeIntervalo, 0},
        {"-99999999999999999999999999", LecturaMargen::FueraDeIntervalo, 0},
        {"", LecturaMargen::NoNumerica, 0},         {"   ", LecturaMargen::NoNumerica, 0},
        {"10x", LecturaMargen::NoNumerica, 0},      {"1 000", LecturaMargen::NoNumerica, 0},
        {"-", LecturaMargen::NoNumerica, 0},        {"+-5", LecturaMargen::NoNumerica, 0},
    };
    for (const Caso& c : casos) {
        int32_t margen = 0;
        // The margin is checked only on Valida; nothing is asserted about it on the other results.
        EXPECT_EQ(LeerMargen(QString::fromLatin1(c.texto), &margen), c.lectura) << c.texto;
        if (c.lectura == LecturaMargen::Valida) {
            EXPECT_EQ(margen, c.margen) << c.texto;
        }
    }
}

TEST(ConfigImpresion, GuardadoFallidoNoRompeNada)
{
    QTemporaryDir dir;
    EstadoTrabajo estado;
    // The save fails because the parent folders do not exist. Reading a path that is a folder
    // gives the defaults.
    EXPECT_FALSE(GuardarConfigImpresion(estado, dir.filePath(QStringLiteral("no/existe/config_imp.txt"))));
    // A folder where the file should be: read gives the defaults.
    EXPECT_EQ(LeerAjustesImpresion(dir.path()).MargenSuperior, 1000);
}

// --- The ticket picture --------------------------------------------------------

TEST(Boleto, PosicionesDeLasCeldas)
{
    // Number 1 and 50 of slots 1 and 5, star 12 of slot 3, from the cell rules.
    EXPECT_EQ(CeldaNumero(1, 1), QRect(795, 210, 135, 255));
    // Steps taken from the expected rectangles: slots 1485 twips apart, number columns 210 and
    // rows 285 apart, star cells 420 apart in a column starting at y 3045, and every cell 135 by
    // 255.
    EXPECT_EQ(CeldaNumero(1, 50), QRect(795 + 5 * 210, 210 + 4 * 285, 135, 255));
    EXPECT_EQ(CeldaNumero(5, 1), QRect(795 + 4 * 1485, 210, 135, 255));
    EXPECT_EQ(CeldaNumero(5, 50), QRect(795 + 4 * 1485 + 1050, 1350, 135, 255));
    EXPECT_EQ(CeldaEstrella(3, 12), QRect(795 + 2 * 1485 + 2 * 420, 3045 + 3 * 285, 135, 255));
    EXPECT_EQ(CeldaEstrella(1, 1), QRect(795, 3045, 135, 255));
}

TEST(Boleto, CrucesPintadasEnSusCeldas)
{
    // Slot 1: 1 and 50; slot 3: star 12; slot 5: 1 and 50.
    const MatrizBytes a = Apuestas({{1, 10, 20, 30, 50, 1, 2}, {2, 3, 4, 5, 6, 3, 4}, {7, 8, 9, 11, 12, 5, 12},
                                    {13, 14, 15, 16, 17, 6, 7}, {1, 18, 19, 21, 50, 8, 9}});
    OpcionesBoleto o;
    o.CodigoBarras = false;
    o.Cabecera = false;
    o.TipoSorteo = 1;
    // Five bets from the matrix. The last two arguments are the ticket number and count, as the
    // header test shows: 2, 5 gives "Bol.: 2 de 5".
    const Dibujo d = ComponerBoleto(o, a, 5, 0, 1, 1);
    const QImage img = ImagenDibujo(d);
    // 606 by 309 pixels at 15 twips a pixel.
    ASSERT_EQ(img.size(), QSize(606, 309));

    std::vector<QRect> cajas;
    for (int b = 1; b <= 5; ++b) {
        // The matrix is indexed (row, column), and slot b holds bet b, which is row b - 1.
        for (int p = 0; p < 5; ++p) cajas.push_back(APixeles(CeldaNumero(b, a(b - 1, p))));
        for (int p = 5; p < 7; ++p) cajas.push_back(APixeles(CeldaEstrella(b, a(b - 1, p))));
    }
    cajas.push_back(APixeles(CeldaTipoSorteo(1)));
    ComprobarTinta(img, cajas);

    // The cases named one by one: each cell holds ink, a neighbour holds none.
    for (const QRect& r : {CeldaNumero(1, 1), CeldaNumero(1, 50), CeldaNumero(5, 1), CeldaNumero(5, 50), CeldaEstrella(3, 12)})
        EXPECT_GT(OscurosEn(img, APixeles(r)), 4);
    // No bet in slot 2 holds number 1 (bet 2 is 2 to 6), and bet 3's stars are 5 and 12, so star
    // 11 of slot 3 must be blank.
    EXPECT_EQ(OscurosEn(img, APixeles(CeldaNumero(2, 1))), 0);
    EXPECT_EQ(OscurosEn(img, APixeles(CeldaEstrella(3, 11))), 0);
}

TEST(Boleto, CruzDelTipoDeSorteoYMarcasDelLector)
{
    // No bets: only the draw-type cross and, when asked for, the reader marks may be inked.
    const MatrizBytes a(7);
    for (int tipo = 0; tipo < 3; ++tipo) {
        for (bool lector : {false, true}) {
            OpcionesBoleto o;
            o.TipoSorteo = tipo;
            o.CodigoBarras = lector;
            o.Cabecera = false;
            const QImage img = ImagenDibujo(ComponerBoleto(o, a, 0, 0, 1, 1));
            std::vector<QRect> cajas{APixeles(CeldaTipoSorteo(tipo))};
            if (lector) {
                cajas.push_back(APixeles(CuadradoLector(0)));
                cajas.push_back(APixeles(CuadradoLector(1)));
                for (int l : kLineasLector) cajas.push_back(APixeles(LineaLector(l)));
            }
            SCOPED_TRACE(testing::Message() << "tipo " << tipo << " lector " << lector);
            ComprobarTinta(img, cajas);
            // Lines 2, 4, 5, 6 and 8 are never printed.
            for (int l : {2, 4, 5, 6, 8}) EXPECT_EQ(OscurosEn(img, APixeles(LineaLector(l))), 0);
            // A solid line: its whole box is dark.
            if (lector) {
                // 80 is the pixel area of LineaLector(3) after APixeles, so every pixel of the
                // line is dark.
                EXPECT_EQ(OscurosEn(img, APixeles(LineaLector(3))), 5 * 16);
            }
        }
    }
}

TEST(Boleto, CabeceraYNombreDeBase)
{
    // The name goes in as typed: nothing is put into it, whatever its length.
    const QString treinta = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    OpcionesBoleto o;
    o.NombreBase = treinta;
    const Dibujo d = ComponerBoleto(o, MatrizBytes(7), 0, 0, 2, 5);
    std::map<std::tuple<int, int>, QString> textos;
    for (const auto& e : d.elementos)
        if (e.fuente == FuenteDibujo::Cabecera) textos[{e.caja.x(), e.caja.y()}] = e.texto;
    // Header texts sit on one line at y 2760 twips: the name at x 840, the counter at 3480,
    // "B-870" at 7980, and a non-empty text at 6120.
    EXPECT_EQ(textos[std::tuple(840, 2760)], treinta);
    EXPECT_EQ(textos[std::tuple(3480, 2760)], QStringLiteral("Bol.: 2 de 5"));
    EXPECT_EQ(textos[std::tuple(7980, 2760)], QStringLiteral("B-870"));
    EXPECT_FALSE(textos[std::tuple(6120, 2760)].isEmpty());
    // The header's ink lies on its line, between the number grid and the stars.
    const QImage img = ImagenDibujo(d);
    // 840 / 15 = 56 and 2760 / 15 = 184: the name's box in pixels.
    EXPECT_GT(OscurosEn(img, QRect(56, 184, 140, 17)), 20);

    o.Cabecera = false;
    for (const auto& e : ComponerBoleto(o, MatrizBytes(7), 0, 0, 2, 5).elementos)
        EXPECT_NE(e.fuente, FuenteDibujo::Cabecera);
    // With the header off, the whole header band in pixels holds no ink.
    EXPECT_EQ(OscurosEn(ImagenDibujo(ComponerBoleto(o, MatrizBytes(7), 0, 0, 2, 5)), QRect(40, 180, 560, 22)), 0);   // the header line, right of the reader lines
}

// Every header text stays inside its own cell, whatever its length, and no cell lies over
// another: a name too long for its cell is drawn narrower, all of it, and never under the counter.
TEST(Boleto, CadaTextoDeLaCabeceraQuedaEnSuCelda)
{
    // The four header cells are checked pairwise, so none overlaps another.
    const std::vector<QRect> celdas = {CajaNombreBase(), CajaNumeroBoleto(), CajaUrl(), CajaTipoBoleto()};
    for (std::size_t i = 0; i < celdas.size(); ++i)
        for (std::size_t j = i + 1; j < celdas.size(); ++j)
            EXPECT_FALSE(celdas[i].intersects(celdas[j])) << "cells " << i << " and " << j << " overlap";

    const QString largo = QStringLiteral("Mi_base_de_Euromillones_2025_enero_semana_3.xml");   // 47 characters
    const QString sinBlancos = QString(60, u'W');
    for (const QString& nombre : {QStringLiteral("corto.xml"), QString(30, u'M'), largo, sinBlancos}) {
        OpcionesBoleto o;
        o.NombreBase = nombre;
        o.CodigoBarras = false;
        // A six-digit ticket number and count give the counter its widest text.
        const Dibujo d = ComponerBoleto(o, MatrizBytes(7), 0, 0, 123456, 123456);
        for (const ElementoDibujo& e : d.elementos) {
            if (e.fuente != FuenteDibujo::Cabecera) continue;
            Dibujo solo;
            solo.tamano = d.tamano;
            solo.elementos = {e};
            // At 5 twips a pixel; the cell in pixels, rounded outwards.
            const QImage img = ImagenDibujo(solo, 5.0);
            const QRect celda(e.caja.x() / 5, e.caja.y() / 5, (e.caja.width() + 4) / 5, (e.caja.height() + 4) / 5);
            int fuera = 0, dentro = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (Oscuro(img.pixel(x, y))) (celda.adjusted(-1, -1, 1, 1).contains(x, y) ? dentro : fuera)++;
            EXPECT_EQ(fuera, 0) << qPrintable(e.texto) << " runs out of its cell";
            EXPECT_GT(dentro, 0) << qPrintable(e.texto) << " is not drawn";
        }
    }
    // Too long names are narrower, not cut: their pictures differ from those of their first
    // 27 characters, and the ink spreads over the cell's right part.
    auto nombreSolo = [](const QString& nombre) {
        OpcionesBoleto o;
        o.NombreBase = nombre;
        Dibujo d = ComponerBoleto(o, MatrizBytes(7), 0, 0, 1, 1);
        // Keeps only the element drawn in the name's cell, so the two images compare the name
        // alone.
        std::erase_if(d.elementos, [](const ElementoDibujo& e) { return e.caja != CajaNombreBase(); });
        return ImagenDibujo(d, 5.0);
    };
    for (const QString& nombre : {largo, QString(30, u'M')}) {
        // If a long name were cut to what fits, its image would equal that of its first 27
        // characters.
        EXPECT_NE(nombreSolo(nombre), nombreSolo(nombre.left(27))) << qPrintable(nombre);
        // A strip 150 twips wide (30 pixels) ending at the cell's right edge, 255 twips (51
        // pixels) high.
        const QRect derecha((CajaNombreBase().right() - 150) / 5, CajaNombreBase().y() / 5, 30, 51);
        EXPECT_GT(OscurosEn(nombreSolo(nombre), derecha), 0) << qPrintable(nombre);
    }
}

// On paper: the text of a PDF ticket holds the name whole (no blank put into it) and the
// counter whole, and their boxes do not meet, with a six-digit ticket count.
TEST(Pdf, CabeceraEnteraYSinSolaparEnElPdf)
{
    QTemporaryDir dir;
    const QString nombre = QStringLiteral("Mi base de Euromillones 2025.xml");
    const MatrizBytes a = Consecutivas(5);
    TrabajoBoletos t;
    t.opciones.NombreBase = nombre;
    t.apuestas = &a;
    t.numApuestas = 5;
    t.numBoletos = 423752;
    // First and last ticket are the same, so only ticket 423752 is printed, with the six-digit
    // counter.
    t.primero = t.ultimo = 423752;
    const QString ruta = dir.filePath(QStringLiteral("cabecera.pdf"));
    QString error;
    ASSERT_TRUE(ImprimirBoletosPDF(ruta, t, false, &error)) << error.toStdString();

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(ruta), QPdfDocument::Error::None);
    const QString texto = pdf.getAllText(0).text();
    const QString contador = QStringLiteral("Bol.: 423752 de 423752");
    const qsizetype enNombre = texto.indexOf(nombre), enContador = texto.indexOf(contador);
    ASSERT_GE(enNombre, 0) << texto.toStdString();
    ASSERT_GE(enContador, 0) << texto.toStdString();
    // Bounding boxes of the two texts on page 0. The name's right edge must not pass the counter's
    // left edge.
    const QRectF cajaNombre = pdf.getSelectionAtIndex(0, static_cast<int>(enNombre), static_cast<int>(nombre.size())).boundingRectangle();
    const QRectF cajaContador =
        pdf.getSelectionAtIndex(0, static_cast<int>(enContador), static_cast<int>(contador.size())).boundingRectangle();
    ASSERT_FALSE(cajaNombre.isEmpty());
    ASSERT_FALSE(cajaContador.isEmpty());
    EXPECT_LE(cajaNombre.right(), cajaContador.left())
        << cajaNombre.right() << " > " << cajaContador.left() << ": the name runs under the counter";
}

TEST(Boleto, EstrellasSoloCuandoSeImprimen)
{
    const MatrizBytes a = Apuestas({{1, 2, 3, 4, 5, 6, 7}});
    OpcionesBoleto o;
    // With stars off, the five numbers are still crossed but no star cell is.
    o.ImprimirEstrellas = false;
    const Marcas m = LeerMarcas(ComponerBoleto(o, a, 1, 0, 1, 1));
    EXPECT_EQ(m.numeros.size(), 5u);
    EXPECT_TRUE(m.estrellas.empty());
}

TEST(Boleto, ReparteLasApuestasPorBoleto)
{
    struct Caso {
        int apuestas, porBoleto, boleto;
        std::vector<int> esperadas;   // bet (from 1) in slot 1, 2, ...
    };
    const Caso casos[] = {
        {15, 5, 2, {6, 7, 8, 9, 10}},   // tickets 2 to 3 start with bet 6 in slot 1
        {15, 5, 3, {11, 12, 13, 14, 15}},
        {9, 3, 1, {1, 2, 3}},           // 3 a ticket: slots 1 to 3 only
        {9, 3, 3, {7, 8, 9}},
        {7, 5, 2, {6, 7}},              // 7 bets on 2 tickets: the second holds two
        {10, 5, 2, {6, 7, 8, 9, 10}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.apuestas << " bets, " << c.porBoleto << " a ticket, ticket " << c.boleto);
        const MatrizBytes a = Consecutivas(c.apuestas);
        TrabajoBoletos t;
        t.opciones.ApuestasPorBoleto = c.porBoleto;
        t.apuestas = &a;
        t.numApuestas = c.apuestas;
        // The ticket count rounds up: 7 bets at 5 a ticket is 2 tickets.
        t.numBoletos = NumeroBoletos(c.apuestas, c.porBoleto);
        // Ticket n of a job starts at bet (n - 1) × porBoleto + 1. Ticket 2 at 5 a ticket starts
        // at bet 6.
        const Marcas m = LeerMarcas(ComponerBoletoDeTrabajo(t, c.boleto));
        Marcas esperado;
        for (size_t k = 0; k < c.esperadas.size(); ++k) {
            const int b = static_cast<int>(k) + 1;
            // Expected crosses come from the matrix rows themselves, row = bet - 1.
            for (int p = 0; p < 5; ++p) esperado.numeros.insert({b, a(c.esperadas[k] - 1, p)});
            for (int p = 5; p < 7; ++p) esperado.estrellas.insert({b, a(c.esperadas[k] - 1, p)});
        }
        EXPECT_EQ(m.numeros, esperado.numeros);
        EXPECT_EQ(m.estrellas, esperado.estrellas);
    }
    EXPECT_EQ(NumeroBoletos(7, 5), 2);
    EXPECT_EQ(NumeroBoletos(10, 5), 2);
    EXPECT_EQ(NumeroBoletos(0, 5), 0);
    EXPECT_EQ(NumeroBoletos(1, 1), 1);
}

TEST(Boleto, ValoresFueraDeRangoNoMarcanNada)
{
    // Numbers 0 and 51 and stars 13 and 0 are out of range and get no cross. Only one bet exists,
    // so only slot 1 is marked although five are asked for.
    const MatrizBytes a = Apuestas({{0, 51, 3, 4, 5, 13, 0}});
    const Marcas m = LeerMarcas(ComponerBoleto(OpcionesBoleto{}, a, 5, 0, 1, 1));   // 5 bets asked, 1 held
    EXPECT_EQ(m.numeros, (std::set<std::pair<int, int>>{{1, 3}, {1, 4}, {1, 5}}));
    EXPECT_TRUE(m.estrellas.empty());
}

// --- The report page --------------------------------------------------------------

TEST(Informe, CajasYPaginas)
{
    // The pairs fit five bets a box and twenty boxes a page, both rounded up: 101 bets gives 21
    // boxes on 2 pages, and 5000 gives 1000 boxes on 50 pages.
    const std::tuple<int, int, int> casos[] = {{0, 0, 0}, {1, 1, 1}, {7, 2, 1}, {100, 20, 1}, {101, 21, 2}, {200, 40, 2}, {5000, 1000, 50}};
    for (const auto& [apuestas, cajas, paginas] : casos) {
        EXPECT_EQ(NumeroCajasInforme(apuestas), cajas) << apuestas;
        EXPECT_EQ(NumeroPaginasInforme(apuestas), paginas) << apuestas;
    }
}

TEST(Informe, CabeceraConLosTotales)
{
    // Spanish formats use a decimal comma and a thousands dot. 12 bets at 2.5 is 30.00, on 3
    // tickets; 5000 bets gives 12500. The default is set back to English after, since later tests
    // read numbers in that locale.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(CabeceraInforme(12, 2.5), QStringLiteral("JUEGO DE EUROMILLONES\r\nTotal Boletos  : 3\r\nTotal Apuestas : 12\r\n"
                                                       "Total Importe  : 30,00 Euros\r\n"));
    EXPECT_TRUE(CabeceraInforme(5000, 2.5).contains(QStringLiteral("Total Importe  : 12.500,00 Euros")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(CabeceraInforme(12, 2.5).contains(QStringLiteral("Total Importe  : 30.00 Euros")));
}

TEST(Informe, TextoDeUnaCajaSigueLaMuestra)
{
    const MatrizBytes a = Apuestas({{1, 2, 3, 4, 5, 10, 11}, {6, 17, 28, 39, 50, 1, 12}, {1, 2, 3, 4, 5, 6, 7},
                                    {1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}, {11, 22, 33, 44, 45, 2, 9},
                                    {1, 2, 3, 4, 5, 6, 7}});
    // One column per bet: five numbers, a "+" row, then two stars, each two digits, in columns
    // four wide, with no final newline. Ticket 1 of 7 bets holds bets 1 to 5; ticket 2 holds bets
    // 6 and 7.
    EXPECT_EQ(TextoCajaInforme(a, 7, 1, 2), QStringLiteral("Boleto 1/2\n"
                                                           "01  06  01  01  01\n"
                                                           "02  17  02  02  02\n"
                                                           "03  28  03  03  03\n"
                                                           "04  39  04  04  04\n"
                                                           "05  50  05  05  05\n"
                                                           "+   +   +   +   +\n"
                                                           "10  01  06  06  06\n"
                                                           "11  12  07  07  07"));
    EXPECT_EQ(TextoCajaInforme(a, 7, 2, 2), QStringLiteral("Boleto 2/2\n11  01\n22  02\n33  03\n44  04\n45  05\n+   +\n02  06\n09  07"));
    EXPECT_EQ(TextoNumeroPagina(2, 5), QStringLiteral("Página 2/5"));
}

TEST(Informe, PaginaConSusCajas)
{
    const MatrizBytes a = Consecutivas(101);
    ContenidoInforme c;
    c.apuestas = &a;
    c.numApuestas = 101;
    c.cabecera = CabeceraInforme(101, 2.5);
    c.pie = QStringLiteral("pie");
    auto cajas = [](const Dibujo& d) {
        int n = 0;
        for (const auto& e : d.elementos) n += e.texto.startsWith(QStringLiteral("Boleto "));
        return n;
    };
    // 101 bets make 21 boxes: 20 on page 1 and the last alone on page 2, where box 0 is ticket 21.
    const Dibujo p1 = ComponerPaginaInforme(c, 1), p2 = ComponerPaginaInforme(c, 2);
    EXPECT_EQ(cajas(p1), 20);
    EXPECT_EQ(cajas(p2), 1);
    bool vista = false;
    for (const auto& e : p2.elementos) {
        if (e.caja == CajaBoletoInforme(0)) {
            EXPECT_TRUE(e.texto.startsWith(QStringLiteral("Boleto 21/21\n")));
        }
        if (e.caja == CajaNumeroPaginaInforme()) {
            EXPECT_EQ(e.texto, QStringLiteral("Página 2/2"));
            vista = true;
        }
    }
    EXPECT_TRUE(vista);
    EXPECT_EQ(CajaBoletoInforme(5), QRect(2280, 3120, 2055, 1935));
    EXPECT_EQ(CajaBoletoInforme(19), QRect(6600, 9240, 2055, 1935));

    // Painted: every box's border and text inside the page, and the last row of page 1 inked.
    const QImage img = ImagenDibujo(p1);
    ASSERT_EQ(img.size(), QSize(585, 775));
    // The box is shrunk by three pixels on each side to leave out its border, so the ink counted
    // is its text.
    EXPECT_GT(OscurosEn(img, APixeles(CajaBoletoInforme(19)).adjusted(3, 3, -3, -3)), 50);
    // Page 2 has no box 19, so that area stays blank.
    EXPECT_EQ(OscurosEn(ImagenDibujo(p2), APixeles(CajaBoletoInforme(19))), 0);
}

// --- PDF --------------------------------------------------------------------

TEST(Pdf, BoletosEInformeAUnFichero)
{
    QTemporaryDir dir;
    const MatrizBytes a = Consecutivas(15);
    TrabajoBoletos t;
    t.apuestas = &a;
    t.numApuestas = 15;
    t.numBoletos = 3;
    t.primero = 1;
    t.ultimo = 3;
    const QString ruta = dir.filePath(QStringLiteral("b.pdf"));
    QString error;
    ASSERT_TRUE(ImprimirBoletosPDF(ruta, t, true, &error)) << error.toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // 15 bets at the default five a ticket make tickets 1 to 3, one page each. Requiring LF or CR
    // after "/Type /Page" keeps "/Type /Pages" out of the count.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 3);

    ContenidoInforme c;
    c.apuestas = &a;
    c.numApuestas = 15;
    ASSERT_TRUE(ImprimirInformePDF(dir.filePath(QStringLiteral("i.pdf")), c, 1, 1, &error));

    // Margins that put every ticket wholly off the A4 page: a failure that says so, no file;
    // a ticket partly on the page prints.
    for (const auto& [izquierdo, superior] : {std::pair(40000, 1000), std::pair(1000, 40000), std::pair(-9100, 0),
                                             std::pair(0, -4700)}) {
        TrabajoBoletos fuera = t;
        fuera.margenIzquierdo = izquierdo;
        fuera.margenSuperior = superior;
        fuera.idioma = 2;
        const QString rutaFuera = dir.filePath(QStringLiteral("fuera.pdf"));
        EXPECT_FALSE(ImprimirBoletosPDF(rutaFuera, fuera, false, &error)) << izquierdo << " " << superior;
        EXPECT_TRUE(error.startsWith(QStringLiteral("ticket 1 lies off the page"))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(rutaFuera));
    }
    TrabajoBoletos borde = t;
    borde.margenIzquierdo = -8000;   // only the right reader square lands, at the page's foot
    borde.margenSuperior = 12000;
    EXPECT_TRUE(ImprimirBoletosPDF(dir.filePath(QStringLiteral("borde.pdf")), borde, false, &error)) << error.toStdString();

    // A folder that does not exist: false with a description, nothing written.
    const QString mala = dir.filePath(QStringLiteral("no/b.pdf"));
    EXPECT_FALSE(ImprimirBoletosPDF(mala, t, false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(mala));
}

int main(int argc, char** argv)
{
    // Set before QGuiApplication exists, so that text and images render without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Test mode keeps standard paths away from the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    // English default locale, so formatted numbers are predictable; the report header test changes
    // it and sets it back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
