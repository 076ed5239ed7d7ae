// The prize summary of the scrutiny and the texts of the analysis, against
// texts written by hand from their layouts.

#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "nucleo/informes/InformeAnalisis.h"
#include "nucleo/informes/InformeEscrutinio.h"

namespace {

// Spanish locale, so amounts use a decimal comma; the label language is chosen separately, by the
// integer argument of each report function.
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);
const QLocale kC = QLocale::c();

}  // namespace

// Counts go in by OrdenCategoria(hits, stars) and come out in prize order, not hit order. With 10
// bets at 2.5 the amount is 25,00 and the expected ticket count is 2; every category left at zero
// shows " -".
TEST(ResumenPremios, LineasSeparadorYGuiones)
{
    ContadoresCategorias c{};
    c[OrdenCategoria(1, 2)] = 1;
    c[OrdenCategoria(2, 0)] = 3;
    c[OrdenCategoria(0, 0)] = 6;
    const QString texto = TextoResumenPremios(10, 2.5, c, 1, kEspana);
    // Twenty-two lines joined by CR LF, with none after the last: three header lines, thirteen
    // categories, the dashed separator after "De 2 + 0", then the five lowest categories.
    const QString esperado = QStringLiteral(
        "Boletos : 2\r\n"
        "Apuestas : 10\r\n"
        "Importe : 25,00\r\n"
        "De 5 + 2 :  -\r\n"
        "De 5 + 1 :  -\r\n"
        "De 5 + 0 :  -\r\n"
        "De 4 + 2 :  -\r\n"
        "De 4 + 1 :  -\r\n"
        "De 3 + 2 :  -\r\n"
        "De 4 + 0 :  -\r\n"
        "De 2 + 2 :  -\r\n"
        "De 3 + 1 :  -\r\n"
        "De 3 + 0 :  -\r\n"
        "De 1 + 2 :  1\r\n"
        "De 2 + 1 :  -\r\n"
        "De 2 + 0 :  3\r\n"
        "----------------\r\n"
        "De 1 + 1 :  -\r\n"
        "De 1 + 0 :  -\r\n"
        "De 0 + 2 :  -\r\n"
        "De 0 + 1 :  -\r\n"
        "De 0 + 0 :  6");
    EXPECT_EQ(texto, esperado);
}

TEST(ResumenPremios, InglesYMarcaDecimal)
{
    ContadoresCategorias c{};
    // Index 0 of the counters is the first row printed, "De 5 + 2".
    c[0] = 2118760;
    // Language 2 gives the English labels. The summary has no trailing line end, so splitting on
    // CR LF gives exactly 22 pieces.
    const QStringList lineas = TextoResumenPremios(12, 2.5, c, 2, kC).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 22);
    EXPECT_EQ(lineas[0], QStringLiteral("Tickets : 3"));
    EXPECT_EQ(lineas[1], QStringLiteral("Bets : 12"));
    EXPECT_EQ(lineas[2], QStringLiteral("Cost : 30.00"));
    EXPECT_EQ(lineas[3], QStringLiteral("De 5 + 2 :  2118760"));   // counts ungrouped
    EXPECT_EQ(lineas[16], QStringLiteral("----------------"));
    // A large amount: "0.00", no grouping, the decimal mark of the locale.
    EXPECT_EQ(ImporteResumen(5296900.0, kEspana), QStringLiteral("5296900,00"));
    // 0.125 is exact in binary, so this expects the tie rounded up to 0.13, not to even.
    EXPECT_EQ(ImporteResumen(0.125, kC), QStringLiteral("0.13"));
    // Zero bets still give a full summary, and language 1 keeps the Spanish labels even under the
    // C locale.
    EXPECT_EQ(TextoResumenPremios(0, 2.5, ContadoresCategorias{}, 1, kC).split(QStringLiteral("\r\n"))[0],
              QStringLiteral("Boletos : 0"));
}

TEST(Analisis, ValoresComoCuentaYComoPorcentaje)
{
    struct Caso { double contador; int64_t total; bool porcentaje; const char* es; const char* c; };
    // A zero count is empty in both modes. Percentages keep at most two decimals and drop trailing
    // zeros, so 1/3 gives 33.33, 2/3 rounds to 66.67, 1/8 gives 12.5 and 1/2 gives 50.
    const Caso casos[] = {
        {0, 10, false, "", ""},
        {0, 10, true, "", ""},
        {7, 10, false, "7", "7"},
        {1, 1, true, "100 %", "100 %"},
        {1, 3, true, "33,33 %", "33.33 %"},
        {2, 3, true, "66,67 %", "66.67 %"},
        {1, 2, true, "50 %", "50 %"},
        {1, 8, true, "12,5 %", "12.5 %"},
        {1, 100000, true, "0 %", "0 %"},   // a non-zero count rounded down to 0.00
    };
    for (const auto& k : casos) {
        EXPECT_EQ(TextoValorAnalisis(k.contador, k.total, k.porcentaje, kEspana), QString::fromUtf8(k.es)) << k.contador;
        EXPECT_EQ(TextoValorAnalisis(k.contador, k.total, k.porcentaje, kC), QString::fromUtf8(k.c)) << k.contador;
    }
}

// The screen variant always prints two decimals, so 383 of 1000 gives 38,30 %; a zero count is
// still empty.
TEST(Analisis, PorcentajesEnPantallaConDosDecimales)
{
    struct Caso { double contador; int64_t total; bool porcentaje; const char* es; const char* c; };
    const Caso casos[] = {
        {0, 10, true, "", ""},
        {7, 10, false, "7", "7"},
        {1, 1, true, "100,00 %", "100.00 %"},
        {1, 3, true, "33,33 %", "33.33 %"},
        {383, 1000, true, "38,30 %", "38.30 %"},
        {1, 8, true, "12,50 %", "12.50 %"},
        {1, 100000, true, "0,00 %", "0.00 %"},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(TextoValorPantalla(k.contador, k.total, k.porcentaje, kEspana), QString::fromUtf8(k.es)) << k.contador;
        EXPECT_EQ(TextoValorPantalla(k.contador, k.total, k.porcentaje, kC), QString::fromUtf8(k.c)) << k.contador;
    }
}

TEST(Analisis, InformeLineasUnoYNueve)
{
    // One bet 1-2-3-4-5 with stars 1 and 2, counts view.
    std::array<QString, 50> n;
    // Index i of each array holds the text for number or star i + 1. The texts go in already
    // formatted, and an empty one prints as "--".
    std::array<QString, 12> e;
    for (int i = 0; i < 5; ++i) n[i] = QStringLiteral("1");
    e[0] = e[1] = QStringLiteral("1");
    n[45] = QStringLiteral("100 %");   // a percentage text, to see the padding of a longer value
    // Each cell is the number, a space and its text padded to ten characters. Numbers run down
    // nine rows, so row 1 holds 1, 10, ..., 46 and row 9 stops at 45.
    const QStringList l = TextoInformeAnalisis(n, e, 1).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 22);   // the last line ends with CR LF too: an empty piece after it
    EXPECT_EQ(l[0], QStringLiteral("TORVESA ANALISIS:"));
    EXPECT_EQ(l[1], QString());
    EXPECT_EQ(l[2], QStringLiteral("NUMEROS:"));
    EXPECT_EQ(l[3], QString());
    // Line 1: 1, 10, 19, 28, 37, 46.
    EXPECT_EQ(l[4], QStringLiteral("1 1         10 --        19 --        28 --        37 --        46 100 %     "));
    // Line 9: 9, 18, 27, 36, 45 only.
    EXPECT_EQ(l[12], QStringLiteral("9 --        18 --        27 --        36 --        45 --        "));
    EXPECT_EQ(l[13], QString());
    EXPECT_EQ(l[14], QString());
    EXPECT_EQ(l[15], QStringLiteral("ESTRELLAS:"));
    EXPECT_EQ(l[16], QString());
    // Star cells begin with an extra space and run down four rows of three: 1, 5, 9, then 2, 6,
    // 10, up to 4, 8, 12.
    EXPECT_EQ(l[17], QStringLiteral(" 1 1          5 --         9 --        "));
    EXPECT_EQ(l[18], QStringLiteral(" 2 1          6 --         10 --        "));
    EXPECT_EQ(l[20], QStringLiteral(" 4 --         8 --         12 --        "));
    EXPECT_EQ(l[21], QString());
    const QStringList en = TextoInformeAnalisis(n, e, 2).split(QStringLiteral("\r\n"));
    EXPECT_EQ(en[0], QStringLiteral("ANALYSIS TORVESA:"));
    EXPECT_EQ(en[2], QStringLiteral("NUMBERS:"));
    EXPECT_EQ(en[15], QStringLiteral("STARS:"));
}

TEST(Analisis, ListaDeParesDeEstrellas)
{
    std::array<int32_t, kNumParesEstrellas> c{};
    QStringList l = TextoParesEstrellas(c).split(QStringLiteral("\r\n"));
    ASSERT_EQ(l.size(), 66);
    // With all counts at zero, the pairs come in their own order, 01-02 first and 11-12 last, and
    // the rank is right-aligned in two characters.
    EXPECT_EQ(l[0], QStringLiteral(" 1. 01 - 02: 0"));
    EXPECT_EQ(l[65], QStringLiteral("66. 11 - 12: 0"));
    c[OrdenPar(3, 9)] = 5;
    c[OrdenPar(11, 12)] = 5;
    c[OrdenPar(1, 2)] = 1;
    // Higher counts come first and equal counts keep pair order. So 03-09 precedes 11-12 at 5,
    // then 01-02 at 1, then the zero pairs from 01-03.
    l = TextoParesEstrellas(c).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l[0], QStringLiteral(" 1. 03 - 09: 5"));
    EXPECT_EQ(l[1], QStringLiteral(" 2. 11 - 12: 5"));
    EXPECT_EQ(l[2], QStringLiteral(" 3. 01 - 02: 1"));
    EXPECT_EQ(l[3], QStringLiteral(" 4. 01 - 03: 0"));
}
