/*
 * Checks the guarantee report built from an EstadisticaGarantias, which holds a draw count per
 * class plus the minimum and maximum for each hit level. MostrarGarantias turns these into
 * percentage rows, cell texts and a CR LF summary, in Spanish (idioma 1) or English (idioma 2). It
 * gives both a fixed, zero-padded number form and one that follows the reader's locale.
 * FilaGarantiaVisible and the position argument decide which rows, counted from the top, are
 * shown. The helpers for padding and bet lines are tested on their own. A round trip saves the
 * draws of one class with GuardarSorteosDeClase and reads them back with ImportarASCII, and the
 * last test checks the table laid out by GenerarInformeGarantias.
 */
#include "nucleo/informes/InformeGarantias.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "motor/comprobacion/garantias.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

// 7 draws: 6 of best 4 and 1 of best 3, with the cells of the example line.
EstadisticaGarantias Ejemplo()
{
    // minimo and maximo are indexed by hit count. Index 5 of both classes and index 4 of class 3
    // are left at kMinimoInicial, because those cells lie above each class's best and print
    // nothing.
    EstadisticaGarantias e;
    e.clases[4].cuenta = 6;
    e.clases[4].minimo = {0, 0, 1, 5, 2, kMinimoInicial};
    e.clases[4].maximo = {0, 3, 9, 12, 6, 0};
    e.clases[3].cuenta = 1;
    e.clases[3].minimo = {4, 3, 2, 1, kMinimoInicial, kMinimoInicial};
    e.clases[3].maximo = {4, 3, 2, 1, 0, 0};
    return e;
}

TEST(InformeGarantias, LineasDelResumenEnLosDosIdiomas)
{
    const TextosGarantias es = MostrarGarantias(Ejemplo(), 7, 5, 5, 1);
    // Percentages accumulate from the top. Row 4 takes classes 5 and 4, 0 + 6 of 7 draws =
    // 85.714%, and row 3 adds class 3's single draw for 7 of 7. Each cell reads minimo-maximo for
    // that hit count, so class 4 at 3 hits gives 5-12.
    EXPECT_EQ(es.resumen, QStringLiteral("000.000% 5 si 5\r\n"
                                         "085.714% 4 si 5  2-6 de 4, 5-12 de 3, 1-9 de 2, 0-3 de 1, 0-0 de 0\r\n"
                                         "100.000% 3 si 5  1-1 de 3, 2-2 de 2, 3-3 de 1, 4-4 de 0\r\n"
                                         "100.000% 2 si 5\r\n"
                                         "100.000% 1 si 5\r\n"
                                         "100.000% 0 si 5"));
    EXPECT_EQ(es.cuenta[4], QStringLiteral("6"));
    EXPECT_EQ(es.celda[4][3], QStringLiteral("5-12"));
    EXPECT_TRUE(es.celda[4][5].isEmpty());   // above the row's best
    EXPECT_TRUE(es.celda[5][5].isEmpty());   // a class without draws

    // The table on screen: the same three decimals on every row, in the reader's locale.
    const TextosGarantias pantalla = MostrarGarantias(Ejemplo(), 7, 5, 5, 1, QLocale(QLocale::Spanish, QLocale::Spain));
    // porcentajePantalla uses the locale's decimal comma, a space before % and no leading zeros,
    // while porcentaje keeps the zero-padded, point-decimal form.
    EXPECT_EQ(pantalla.porcentajePantalla[5], QStringLiteral("0,000 % 5 si 5"));
    EXPECT_EQ(pantalla.porcentajePantalla[4], QStringLiteral("85,714 % 4 si 5"));
    EXPECT_EQ(pantalla.porcentajePantalla[3], QStringLiteral("100,000 % 3 si 5"));
    EXPECT_EQ(pantalla.porcentaje[4], QStringLiteral("085.714% 4 si 5"));
    // The window's copy of the summary reads as its table; the report's keeps its fixed form.
    EXPECT_EQ(pantalla.resumenPantalla, QStringLiteral("0,000 % 5 si 5\r\n"
                                                       "85,714 % 4 si 5  2-6 de 4, 5-12 de 3, 1-9 de 2, 0-3 de 1, 0-0 de 0\r\n"
                                                       "100,000 % 3 si 5  1-1 de 3, 2-2 de 2, 3-3 de 1, 4-4 de 0\r\n"
                                                       "100,000 % 2 si 5\r\n"
                                                       "100,000 % 1 si 5\r\n"
                                                       "100,000 % 0 si 5"));
    EXPECT_EQ(pantalla.resumen, es.resumen);

    // Position 0 shows every row, and idioma 2 switches the joining words to if and of.
    const TextosGarantias en = MostrarGarantias(Ejemplo(), 7, 5, 0, 2);
    EXPECT_TRUE(en.resumen.contains(QStringLiteral("085.714% 4 if 5  2-6 of 4, 5-12 of 3, 1-9 of 2, 0-3 of 1, 0-0 of 0\r\n")));
    EXPECT_EQ(en.resumen.count(QStringLiteral("\r\n")), 5);   // "All": six rows
}

TEST(InformeGarantias, FilasVisiblesSegunK)
{
    // Position 0 behaves like position 5. Any other position p makes p the first row, so rows b <=
    // p are visible and the summary has p + 1 rows joined by p CR LF, with none at the end.
    struct Caso { int posicion; int primera; };
    const Caso casos[] = {{0, 5}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const Caso& c : casos) {
        for (int b = 0; b <= 5; ++b) EXPECT_EQ(FilaGarantiaVisible(b, c.posicion), b <= c.primera) << c.posicion << " " << b;
        // The third argument only changes the "si 3" text. The percentages stay those of the
        // example: 0% at best 5, 85.714% at 4 and 100% below that.
        const QString r = MostrarGarantias(Ejemplo(), 7, 3, c.posicion, 1).resumen;
        const QString cifra = c.primera == 5 ? QStringLiteral("000.000") : c.primera == 4 ? QStringLiteral("085.714")
                                                                                          : QStringLiteral("100.000");
        EXPECT_TRUE(r.startsWith(cifra + QStringLiteral("% %1 si 3").arg(c.primera))) << r.toStdString();
        EXPECT_EQ(r.count(QStringLiteral("\r\n")), c.primera) << c.posicion;
        EXPECT_FALSE(r.endsWith(QStringLiteral("\r\n")));
    }
}

TEST(InformeGarantias, SistemaCompletoTodoEnCinco)
{
    // All 21 draws fall in class 5, so row 5 is already 100%. Its cells are read from index 5
    // down: 1-1, 10-10, 10-10, 0-0.
    EstadisticaGarantias e;
    e.clases[5].cuenta = 21;
    e.clases[5].minimo = {0, 0, 0, 10, 10, 1};
    e.clases[5].maximo = {0, 0, 0, 10, 10, 1};
    const TextosGarantias t = MostrarGarantias(e, 21, 5, 5, 1);
    EXPECT_EQ(t.porcentaje[5], QStringLiteral("100.000% 5 si 5"));
    EXPECT_EQ(t.celda[5][5], QStringLiteral("1-1"));
    EXPECT_TRUE(t.resumen.startsWith(QStringLiteral("100.000% 5 si 5  1-1 de 5, 10-10 de 4, 10-10 de 3, 0-0 de 2")));
    // No draws at all: every percentage is 0.
    EXPECT_EQ(MostrarGarantias(EstadisticaGarantias(), 0, 5, 5, 2).porcentaje[0], QStringLiteral("000.000% 0 if 5"));
}

TEST(InformeGarantias, AjustarTexto)
{
    struct Caso { const char* texto; int ancho; const char* alineacion; const char* esperado; };
    const Caso casos[] = {
        {"ab", 5, "D", "   ab"}, {"ab", 5, "I", "ab   "}, {"abc", 3, "D", "abc"},
        {"", 3, "I", "   "},     {"abcdef", 4, "D", "    "}, {"1-9", 6, "D", "   1-9"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AjustarTexto(QString::fromUtf8(c.texto), c.ancho, QString::fromUtf8(c.alineacion)),
                  QString::fromUtf8(c.esperado))
            << c.texto;
}

TEST(InformeGarantias, FormatearApuestaGarantia)
{
    MatrizBytes s(5);
    const uint8_t a[5] = {1, 2, 3, 4, 5}, b[5] = {7, 12, 40, 99, 99};
    s.AnadirFila(a);
    s.AnadirFila(b);
    // Numbers are printed two digits wide and joined by the separator, which may be empty. The
    // part after the star separator is 01 and 02 in each case here, not taken from the row. The
    // last argument limits how many columns are printed, so row 1's 99 entries are left out.
    EXPECT_EQ(FormatearApuestaGarantia(s, 0, QStringLiteral("-"), QStringLiteral("*"), 5), QStringLiteral("01-02-03-04-05*01-02"));
    EXPECT_EQ(FormatearApuestaGarantia(s, 0, QString(), QStringLiteral("+"), 5), QStringLiteral("0102030405+0102"));
    EXPECT_EQ(FormatearApuestaGarantia(s, 1, QStringLiteral(" "), QStringLiteral("*"), 3), QStringLiteral("07 12 40*01 02"));
}

// The draws of a class, saved in every layout, read back by the import.
TEST(InformeGarantias, SorteosDeUnaClaseSeLeenConLaImportacion)
{
    // The final row repeats the first five numbers and adds 1 and 2, which come back as columns 5
    // and 6 of every imported row.
    const MatrizBytes sorteos = SorteosSistemaTotal({3, 8, 14, 22, 35, 41, 50}, 5);
    MatrizBytes finales(7);
    const uint8_t f[7] = {3, 8, 14, 22, 35, 1, 2};
    finales.AnadirFila(f);
    std::vector<uint8_t> clases;
    EstadisticaGarantias e;
    ASSERT_TRUE(CalcularGarantias(sorteos, 5, finales, 1, clases, e));
    ASSERT_EQ(e.clases[3].cuenta, 10);   // three of the bet's five and both other numbers
    QTemporaryDir dir;
    // Every number layout, crossed with every star separator, must import back exactly the draws
    // whose entry in clases is 14, in the same order, since i only advances on those draws.
    for (int formato = 0; formato < kNumFormatosNumeros; ++formato)
        for (int sep = 0; sep < kNumSeparadoresEstrellas; ++sep) {
            const QString ruta = dir.filePath(QStringLiteral("c%1%2.txt").arg(formato).arg(sep));
            ASSERT_TRUE(GuardarSorteosDeClase(ruta, sorteos, clases, 14, 5, formato, sep));
            OpcionesImportacion o;
            const ResultadoImportacion r = ImportarASCII(ruta, o);
            ASSERT_EQ(r.apuestas, e.clases[3].cuenta) << formato << sep << r.texto.toStdString();
            for (std::size_t i = 0, d = 0; d < clases.size(); ++d) {
                if (clases[d] != 14) continue;
                for (int p = 0; p < 5; ++p) EXPECT_EQ(r.tabla(i, p), sorteos(d, p));
                EXPECT_EQ(r.tabla(i, 5), 1);
                EXPECT_EQ(r.tabla(i, 6), 2);
                ++i;
            }
        }
    // A save that cannot be made says so and leaves no file.
    QString error;
    // The folder does not exist inside the temporary directory, so the file cannot be opened for
    // writing.
    EXPECT_FALSE(GuardarSorteosDeClase(dir.filePath(QStringLiteral("no/hay/carpeta.txt")), sorteos, clases, 14, 5, 0, 0, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(InformeGarantias, InformeTabulado)
{
    DatosInformeGarantias d;
    d.idioma = 1;
    d.sorteos = 7;
    d.apuestas = 3;
    d.posicion = 4;
    d.estadistica = Ejemplo();
    // Position 4 shows rows best 4 to best 0. The header is found by its Spanish word, and the row
    // for best 4 sits two lines below it.
    const QStringList l = GenerarInformeGarantias(d).split(QStringLiteral("\r\n"));
    const int cab = static_cast<int>(l.indexOf(QRegularExpression(QStringLiteral("^Mejor.*"))));
    ASSERT_GE(cab, 0);
    // Rows best 4 to best 0 under the header, every one as wide as it.
    ASSERT_GT(l.size(), cab + 6);
    EXPECT_TRUE(l[cab + 2].startsWith(QStringLiteral("4 ")));
    EXPECT_TRUE(l[cab + 2].contains(QStringLiteral("085.714 %")));
    EXPECT_TRUE(l[cab + 2].contains(QStringLiteral("5-12")));
    EXPECT_TRUE(l[cab + 6].startsWith(QStringLiteral("0 ")));
    // The header and every line through best 0 share the header's width, which checks the padding
    // of every cell.
    for (int i = cab; i <= cab + 6; ++i) EXPECT_EQ(l[i].size(), l[cab].size()) << i;
}

}  // namespace
