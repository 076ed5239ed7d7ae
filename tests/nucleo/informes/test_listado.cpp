// The final bets as a numbered listing for the screen.

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "nucleo/informes/ListadoApuestas.h"

namespace {

// Builds bets of the given width from seven-byte rows. The fifth number runs from 5 to 44 as b
// grows, so consecutive bets differ, and the stars are always 11 and 12.
MatrizBytes Apuestas(std::size_t cuantas, int ancho)
{
    MatrizBytes m(ancho);
    for (std::size_t b = 0; b < cuantas; ++b) {
        const uint8_t fila[7] = {1, 2, 3, 4, static_cast<uint8_t>(5 + b % 40), 11, 12};
        m.AnadirFila(fila);
    }
    return m;
}

}  // namespace

TEST(ListadoApuestas, CabeceraNumerosAlineadosYEstrellasSeparadas)
{
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    // The limit of 100 exceeds the 12 bets, so all are listed, split on LF. 12 bets at 2.5 give
    // 30,00, ranks are padded to the two digits of 12, and bet 12 ends its numbers with 5 + 11 =
    // 16.
    const QStringList lineas = ListadoApuestas(Apuestas(12, 7), 100, 2.5, 1, espanol).split(u'\n');
    EXPECT_EQ(lineas.value(0), QStringLiteral("Apuestas: 12   Precio: 30,00 Euros"));
    EXPECT_EQ(lineas.value(1), QString());
    EXPECT_EQ(lineas.value(2), QStringLiteral(" 1. 01 02 03 04 05 + 11 12"));
    EXPECT_EQ(lineas.value(13), QStringLiteral("12. 01 02 03 04 16 + 11 12"));
    EXPECT_EQ(lineas.size(), 15);   // header, blank, 12 bets, the empty text after the last "\n"
}

TEST(ListadoApuestas, SinEstrellasYCortado)
{
    const QLocale ingles(QLocale::English, QLocale::UnitedStates);
    // Only 2 of 1500 bets are shown, with ranks padded to four characters. The English locale
    // groups thousands, 1500 × 2.5 gives 3,750.00, and the remaining 1498 go on the last line.
    const QString texto = ListadoApuestas(Apuestas(1500, 5), 2, 2.5, 2, ingles);
    EXPECT_EQ(texto, QStringLiteral("Bets: 1,500   Price: 3,750.00 Euros\n\n"
                                    "   1. 01 02 03 04 05\n   2. 01 02 03 04 06\n"
                                    "... (1,498 more bets in the file)\n"));
    // An empty matrix gives only the header and a blank line, in Spanish since the language is 1.
    EXPECT_EQ(ListadoApuestas(MatrizBytes(7), 10, 2.5, 1, ingles), QStringLiteral("Apuestas: 0   Precio: 0.00 Euros\n\n"));
}

TEST(ListadoApuestas, ParcialCuentaElTotal)
{
    const QLocale ingles(QLocale::English, QLocale::UnitedStates);
    // The matrix holds 2 bets, but the header and the remainder use the given total: 1500 × 2.0 =
    // 3,000.00 and 1500 − 2 = 1498.
    EXPECT_EQ(ListadoApuestasParcial(Apuestas(2, 7), 1500, 2.0, 2, ingles),
              QStringLiteral("Bets: 1,500   Price: 3,000.00 Euros\n\n"
                             "   1. 01 02 03 04 05 + 11 12\n   2. 01 02 03 04 06 + 11 12\n"
                             "... (1,498 more bets in the file)\n"));
}

TEST(ListadoApuestas, LineasDeFicheroEnCadaDisposicion)
{
    // Accepted lines have two-digit fields run together or split by spaces, commas or dashes, with
    // a mark before the stars. Five fields alone give width 5.
    struct Caso { const char* linea; int ancho; uint8_t esperada[7]; };
    const Caso buenas[] = {
        {"0102030405*1112\r\n", 7, {1, 2, 3, 4, 5, 11, 12}},
        {"01 02 03 04 50+01 02\n", 7, {1, 2, 3, 4, 50, 1, 2}},
        {"01,02,03,04,05,-11,12", 7, {1, 2, 3, 4, 5, 11, 12}},
        {"01-02-03-04-05-*11-12-", 7, {1, 2, 3, 4, 5, 11, 12}},
        {"0102030405", 5, {1, 2, 3, 4, 5, 0, 0}},
    };
    for (const Caso& c : buenas) {
        uint8_t apuesta[7] = {};
        int ancho = 0;
        ASSERT_TRUE(ApuestaDeLinea(QByteArrayView(c.linea), apuesta, ancho)) << c.linea;
        EXPECT_EQ(ancho, c.ancho) << c.linea;
        // Only the first ancho bytes are compared.
        for (int p = 0; p < c.ancho; ++p) EXPECT_EQ(apuesta[p], c.esperada[p]) << c.linea << " " << p;
    }
    // Anything else is not a bet of ours: the viewer then shows the file as it is.
    for (const char* mala : {"", "\r\n", "1 2 3 4 5", "0102030405*11", "0102030405*111213", "0102030451*0102",
                             "0102030405*1301", "01 02 03 04 05 06 07 08", "hola", "01;02;03;04;05"}) {
        // Rejected lines include single digits, one or three stars, a number 51, a star 13, eight
        // fields, letters and semicolons.
        uint8_t apuesta[7] = {};
        int ancho = 0;
        EXPECT_FALSE(ApuestaDeLinea(QByteArrayView(mala), apuesta, ancho)) << mala;
    }
}
