#include "nucleo/FiltrarTecla.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace {

struct CasoTecla {
    int modo;
    const char16_t* caja;  // the box's text before the key
    int tecla;
    bool pasa;
    bool pitido;
};

void PrintTo(const CasoTecla& c, std::ostream* os)
{
    *os << "modo " << c.modo << ", caja \"" << QString::fromUtf16(c.caja).toStdString()
        << "\", tecla " << c.tecla;
}

constexpr bool Pasa = true;
constexpr bool Rechaza = false;
constexpr bool Pita = true;
constexpr bool Calla = false;

const CasoTecla kCasos[] = {
    // Escape and Backspace pass in every mode, known or not.
    {1, u"12", 27, Pasa, Calla},  {1, u"12", 8, Pasa, Calla},  {4, u"", 27, Pasa, Calla},
    {8, u"-", 8, Pasa, Calla},    {17, u"3", 27, Pasa, Calla}, {0, u"", 8, Pasa, Calla},
    {99, u"", 27, Pasa, Calla},

    // Mode 1: digits only.
    {1, u"", '0', Pasa, Calla},   {1, u"12", '9', Pasa, Calla}, {1, u"", 'a', Rechaza, Pita},
    {1, u"", ' ', Rechaza, Pita}, {1, u"", '-', Rechaza, Pita}, {1, u"", '+', Rechaza, Pita},
    {1, u"1", '.', Rechaza, Pita}, {1, u"1", ',', Rechaza, Pita}, {1, u"1", 13, Rechaza, Pita},
    {1, u"", '/', Rechaza, Pita}, {1, u"", ':', Rechaza, Pita}, {1, u"", 0x0661, Rechaza, Pita},

    // Mode 4: digits, "." and one ",".
    {4, u"", '5', Pasa, Calla},   {4, u"2", '.', Pasa, Calla},  {4, u"2.5", '.', Pasa, Calla},
    {4, u"", ',', Pasa, Calla},   {4, u"2", ',', Pasa, Calla},  {4, u"2.5", ',', Pasa, Calla},
    {4, u"2,5", ',', Rechaza, Pita}, {4, u",", ',', Rechaza, Pita}, {4, u"2,5", '7', Pasa, Calla},
    {4, u"", 'e', Rechaza, Pita}, {4, u"", '-', Rechaza, Pita}, {4, u"", 13, Rechaza, Pita},

    // Mode 8: digits, and a sign only into an empty box; a late sign is dropped without a beep.
    {8, u"", '-', Pasa, Calla},   {8, u"", '+', Pasa, Calla},   {8, u"-", '3', Pasa, Calla},
    {8, u"1", '-', Rechaza, Calla}, {8, u"-", '+', Rechaza, Calla}, {8, u" ", '-', Rechaza, Calla},
    {8, u"", 'x', Rechaza, Pita}, {8, u"", '.', Rechaza, Pita}, {8, u"1", ',', Rechaza, Pita},

    // Mode 17: digits and Enter.
    {17, u"", 13, Pasa, Calla},   {17, u"12", '7', Pasa, Calla}, {17, u"", 'a', Rechaza, Pita},
    {17, u"", 10, Rechaza, Pita}, {17, u"", '-', Rechaza, Pita},

    // Any other mode refuses everything else silently.
    {0, u"", '5', Rechaza, Calla}, {2, u"", 'a', Rechaza, Calla}, {16, u"", 13, Rechaza, Calla},
    {-1, u"", '-', Rechaza, Calla},
};

class FiltrarTeclaCasos : public testing::TestWithParam<CasoTecla> {};

TEST_P(FiltrarTeclaCasos, DejaPasarOAnula)
{
    const CasoTecla& caso = GetParam();
    const ResultadoTecla r = FiltrarTecla(QString::fromUtf16(caso.caja), caso.tecla, caso.modo);
    EXPECT_EQ(r.tecla, caso.pasa ? caso.tecla : 0);
    EXPECT_EQ(r.pitido, caso.pitido);
}

INSTANTIATE_TEST_SUITE_P(Tabla, FiltrarTeclaCasos, testing::ValuesIn(kCasos));

// Types `tecleado` key by key into an empty box filtered in `modo`, as the box would.
struct Tecleo {
    QString caja;
    int pitidos = 0;
};

Tecleo Teclear(int modo, const QString& tecleado)
{
    Tecleo t;
    for (QChar c : tecleado) {
        const ResultadoTecla r = FiltrarTecla(t.caja, c.unicode(), modo);
        if (r.tecla != 0)
            t.caja += QChar(r.tecla);
        t.pitidos += r.pitido ? 1 : 0;
    }
    return t;
}

TEST(FiltrarTecla, SecuenciasTecleadas)
{
    Tecleo t = Teclear(8, QStringLiteral("-12"));
    EXPECT_EQ(t.caja, QStringLiteral("-12"));
    EXPECT_EQ(t.pitidos, 0);

    t = Teclear(8, QStringLiteral("1-2+"));
    EXPECT_EQ(t.caja, QStringLiteral("12"));
    EXPECT_EQ(t.pitidos, 0);

    t = Teclear(4, QStringLiteral("2,5,0"));
    EXPECT_EQ(t.caja, QStringLiteral("2,50"));
    EXPECT_EQ(t.pitidos, 1);

    t = Teclear(1, QStringLiteral("1a2 3"));
    EXPECT_EQ(t.caja, QStringLiteral("123"));
    EXPECT_EQ(t.pitidos, 2);
}

}  // namespace
