/*
 * Tests Mensaje, which turns a message number and a language code into a fixed text. Out-of-range
 * numbers give "ERROR 1", and a code of 1 gives Spanish while every other code tested gives
 * English. The tests check exact texts at the ends of the catalogue and for pieces that are joined
 * with values. They also check that the two two-line messages split on a single "\r\n" and that
 * every number has a distinct, non-blank text in each language.
 */
#include "nucleo/Mensaje.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

namespace {

// Language codes passed as Mensaje's second argument; only 1 selects Spanish, as the test below
// shows.
constexpr int kEspanol = 1;
constexpr int kIngles = 2;

TEST(Mensaje, NumeroFueraDelCatalogoDaError1EnAmbosIdiomas)
{
    // Values just past each end of the catalogue, plus -1 and both 16-bit extremes.
    for (int numero : {0, 91, -1, -32768, 32767}) {
        for (int idioma : {kEspanol, kIngles}) {
            EXPECT_EQ(Mensaje(numero, idioma), QStringLiteral("ERROR 1"))
                << "numero " << numero << " idioma " << idioma;
        }
    }
}

TEST(Mensaje, CualquierIdiomaDistintoDe1EsIngles)
{
    // Message 9 serves as a probe: each code other than 1, even 0 and negatives, yields the
    // English text.
    for (int idioma : {0, 2, 3, -1, 99})
        EXPECT_EQ(Mensaje(9, idioma), QStringLiteral("WARNING: SELECT AT LEAST 5 NUMBERS")) << idioma;
    EXPECT_EQ(Mensaje(9, kEspanol), QStringLiteral("AVISO: DEBE SELECCIONAR MINIMO 5 NUMEROS"));
}

// One exact expected text for a number and language; texto is UTF-16 so accents, "¿", "Ñ" and "º"
// compare exactly.
struct TextoEsperado {
    int numero;
    int idioma;
    const char16_t* texto;
};

// The ends of the catalogue, the pieces joined with values (their blanks matter), the two-line
// messages and texts with accents, "¿", "Ñ" and "º".
const TextoEsperado kTextos[] = {
    {1, kEspanol, u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO"},
    {90, kEspanol, u"ERROR AL GUARDAR LOS PORCENTAJES"},
    {90, kIngles, u"ERROR SAVING THE PERCENTAGES"},
    {3, kEspanol, u"SOLO SE PUEDEN IMPORTAR "},
    {4, kEspanol, u" APUESTAS"},
    {4, kIngles, u" BETS"},
    {3, kIngles, u"THE IMPORT IS LIMITED TO "},
    {18, kIngles, u"ERROR: THE NUMBER OF BETS TO GENERATE MUST NOT EXCEED THE BETS OF THE FULL SYSTEM (it has "},
    {19, kEspanol, u" apuestas)"},
    {25, kIngles, u" : Select at least one hit count"},
    {33, kIngles, u"ERROR: The number of TARGET numbers (red) differs from the SOURCE system"},
    {42, kEspanol, u"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y "},
    {86, kIngles, u"WARNING: SAVED "},
    {5, kEspanol,
     u"AVISO: Se han detectado valores distintos de (01,02,...,50) al importar algunas apuestas, \r\n"
     u"dichos caracteres han sido sustituidos por el 01."},
    {5, kIngles,
     u"WARNING: Some imported bets hold values other than (01,02,...,50), \r\nthose values have been replaced with 01."},
    {6, kEspanol,
     u"AVISO: Se han importado 0 apuestas.\r\n"
     u"El fichero ha de estar en formato: 01020304050607 o 0102030405*0607 o "
     u"01,02,03,04,05+06,07 o 01 02 03 04 05 06 07"},
    {6, kIngles,
     u"WARNING: 0 bets have been imported.\r\n"
     u"The file must be in the format: 01020304050607 or 0102030405*0607 or 01,02,03,04,05+06,07 or "
     u"01 02 03 04 05 06 07"},
    {10, kEspanol, u"NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA CONTINUAR DE TODAS FORMAS ?"},
    {12, kEspanol, u"ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones"},
    {15, kEspanol, u"ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0"},
    {26, kEspanol, u" : No ha marcado ningún número y hay aciertos seleccionados"},
    {60, kEspanol,
     u"Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta "
     u"de dicho fichero."},
    {71, kEspanol, u"SOLO SE PUEDEN AÑADIR 30 VALORES"},
    {88, kIngles, u"BETS NOT FOUND IN THE SOURCE FILE: "},
};

TEST(Mensaje, TextosExactos)
{
    // The comparison is exact, so the leading and trailing blanks of pieces such as " APUESTAS"
    // must match.
    for (const TextoEsperado& caso : kTextos) {
        EXPECT_EQ(Mensaje(caso.numero, caso.idioma), QString::fromUtf16(caso.texto))
            << "numero " << caso.numero << " idioma " << caso.idioma;
    }
}

TEST(Mensaje, LosDosMensajesDeDosLineasSeParten)
{
    for (int numero : {5, 6}) {
        for (int idioma : {kEspanol, kIngles}) {
            const QString texto = Mensaje(numero, idioma);
            EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 1) << numero;
            // Counting "\r" and "\n" separately: a total of 2 with exactly one "\r\n" pair rules
            // out any stray lone "\r" or "\n".
            EXPECT_EQ(texto.count(u'\r') + texto.count(u'\n'), 2) << numero;
        }
    }
}

// All 180 texts exist and the texts of each language are all different (each English text says
// what its own Spanish one says). A row slipped or copied into the wrong number breaks this.
TEST(Mensaje, CatalogoCompletoYSinTextosRepetidosPorError)
{
    QSet<QString> espanoles, ingleses;
    for (int numero = 1; numero <= kNumeroMensajes; ++numero) {
        const QString es = Mensaje(numero, kEspanol);
        const QString en = Mensaje(numero, kIngles);
        // trimmed() makes a text of only blanks count as empty.
        EXPECT_FALSE(es.trimmed().isEmpty()) << numero;
        EXPECT_FALSE(en.trimmed().isEmpty()) << numero;
        // "ERROR 1" here would mean a number inside 1..kNumeroMensajes fell outside the catalogue.
        EXPECT_NE(es, QStringLiteral("ERROR 1")) << numero;
        // An English text equal to its Spanish one is an untranslated row.
        EXPECT_NE(es, en) << numero;
        espanoles.insert(es);
        ingleses.insert(en);
    }
    // The sets drop duplicates, so a text copied into two numbers leaves one fewer entry than
    // kNumeroMensajes.
    EXPECT_EQ(espanoles.size(), kNumeroMensajes);
    EXPECT_EQ(ingleses.size(), kNumeroMensajes);
    // Spot checks on interior English rows tie specific numbers to their texts, which distinctness
    // alone cannot do.
    EXPECT_EQ(Mensaje(30, kIngles), QStringLiteral("ERROR OPENING THE FILE"));
    EXPECT_EQ(Mensaje(58, kIngles), QStringLiteral("THE CURRENT COMBINATION HAS NOT BEEN SAVED IN XML, CLEAR IT ANYWAY ?"));
    EXPECT_EQ(Mensaje(49, kIngles), QStringLiteral("ERROR: THERE IS NO NEXT TICKET"));
    EXPECT_EQ(Mensaje(17, kIngles), QStringLiteral("WARNING: SELECT EXACTLY 2 STARS"));
}

}  // namespace
