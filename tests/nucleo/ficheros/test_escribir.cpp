#include "nucleo/ficheros/EscribirApuestas.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <random>
#include <string>

#include "AyudasFicheros.h"
#include "motor/combinatoria.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

using namespace pruebas_ficheros;

struct CasoLinea {
    int formato;
    int separador;
    const char* linea;
};

// Every layout of the save options, for the bet 1 2 3 4 5 with stars 6 7.
const CasoLinea kLineas[] = {
    {FormatoJunto, SeparadorAsterisco, "0102030405*0607"},    {FormatoJunto, SeparadorMas, "0102030405+0607"},
    {FormatoJunto, SeparadorGuion, "0102030405-0607"},        {FormatoEspacios, SeparadorAsterisco, "01 02 03 04 05*06 07"},
    {FormatoEspacios, SeparadorMas, "01 02 03 04 05+06 07"},  {FormatoEspacios, SeparadorGuion, "01 02 03 04 05-06 07"},
    {FormatoComas, SeparadorAsterisco, "01,02,03,04,05*06,07"}, {FormatoComas, SeparadorMas, "01,02,03,04,05+06,07"},
    {FormatoComas, SeparadorGuion, "01,02,03,04,05-06,07"},   {FormatoGuiones, SeparadorAsterisco, "01-02-03-04-05*06-07"},
    {FormatoGuiones, SeparadorMas, "01-02-03-04-05+06-07"},   {FormatoGuiones, SeparadorGuion, "01-02-03-04-05-06-07"},
};

TEST(EscribirApuestas, LineaDeCadaFormato)
{
    const uint8_t apuesta[7] = {1, 2, 3, 4, 5, 6, 7};
    for (const CasoLinea& c : kLineas)
        EXPECT_EQ(LineaApuesta(apuesta, c.formato, c.separador), QByteArray(c.linea)) << c.linea;
    const uint8_t sinEstrellas[7] = {10, 20, 30, 40, 50, 0, 0};
    EXPECT_EQ(LineaApuesta(sinEstrellas, FormatoComas, SeparadorMas), QByteArray("10,20,30,40,50"));
}

TEST(EscribirApuestas, TextosDeLasListas)
{
    EXPECT_EQ(TextoFormatoNumeros(0), QStringLiteral("0102030405nn ..."));
    EXPECT_EQ(TextoFormatoNumeros(1), QStringLiteral("01 02 03 04 05 nn ..."));
    EXPECT_EQ(TextoFormatoNumeros(2), QStringLiteral("01,02,03,04,05,nn, ..."));
    EXPECT_EQ(TextoFormatoNumeros(3), QStringLiteral("01-02-03-04-05-nn- ..."));
    EXPECT_EQ(TextoSeparadorEstrellas(0), QStringLiteral("*"));
    EXPECT_EQ(TextoSeparadorEstrellas(1), QStringLiteral("+"));
    EXPECT_EQ(TextoSeparadorEstrellas(2), QStringLiteral("-"));
}

MatrizBytes ApuestasAlAzar(int cuantas, bool conEstrellas)
{
    std::mt19937 azar(4242);
    MatrizBytes m(7);
    for (int i = 0; i < cuantas; ++i) {
        uint8_t fila[7] = {};
        // The extremes of both ranges, and random bets between.
        const int32_t rango = i == 0 ? 1 : i == 1 ? kTotalCombinaciones : 1 + static_cast<int32_t>(azar() % kTotalCombinaciones);
        CombinacionDeIndice(rango, 5, 50, fila);
        if (conEstrellas) {
            fila[5] = static_cast<uint8_t>(i == 0 ? 1 : i == 1 ? 12 : 1 + azar() % 12);
            fila[6] = static_cast<uint8_t>(i == 0 ? 12 : i == 1 ? 1 : 1 + azar() % 12);
        }
        m.AnadirFila(fila);
    }
    return m;
}

// What is saved in any layout reads back as the same bets, in the same order.
TEST(EscribirApuestas, CadaFormatoSeLeeDeNuevo)
{
    const MatrizBytes conEstrellas = ApuestasAlAzar(500, true);
    const MatrizBytes sinEstrellas = ApuestasAlAzar(500, false);
    for (int formato = 0; formato < kNumFormatosNumeros; ++formato) {
        for (int separador = 0; separador < kNumSeparadoresEstrellas; ++separador) {
            const ResultadoImportacion r = ImportarTexto(TextoApuestas(conEstrellas, formato, separador), true);
            EXPECT_EQ(r.mensaje, 0) << formato << "/" << separador << ": " << r.texto.toStdString();
            EXPECT_EQ(r.tabla, conEstrellas) << formato << "/" << separador;

            const ResultadoImportacion s = ImportarTexto(TextoApuestas(sinEstrellas, formato, separador), false);
            EXPECT_EQ(s.mensaje, 0) << formato << "/" << separador << ": " << s.texto.toStdString();
            EXPECT_EQ(s.tabla, sinEstrellas) << formato << "/" << separador;
        }
    }
}

TEST(EscribirApuestas, LineasTerminanEnCRLFYUnaTablaDeCincoNoLlevaEstrellas)
{
    MatrizBytes m(7);
    const uint8_t a[7] = {1, 2, 3, 4, 5, 11, 12}, b[7] = {6, 7, 8, 9, 10, 1, 2};
    m.AnadirFila(a);
    m.AnadirFila(b);
    EXPECT_EQ(TextoApuestas(m, FormatoEspacios, SeparadorAsterisco), QByteArray("01 02 03 04 05*11 12\r\n06 07 08 09 10*01 02\r\n"));
    MatrizBytes cinco(5);
    cinco.AnadirFila(a);
    EXPECT_EQ(TextoApuestas(cinco, FormatoJunto, SeparadorAsterisco), QByteArray("0102030405\r\n"));
    // A bet without stars among bets with stars is not dropped silently on reading.
    const uint8_t sin[7] = {1, 2, 3, 4, 6, 0, 0};
    m.AnadirFila(sin);
    const ResultadoImportacion r = ImportarTexto(TextoApuestas(m, FormatoJunto, SeparadorAsterisco));
    EXPECT_EQ(r.motivo, MotivoRechazo::EstrellaFueraDeIntervalo);
    EXPECT_EQ(r.apuestaRechazada, 3);
}

TEST(EscribirApuestas, GuardarEnFicheroYLeerlo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("apuestas.txt"));
    // More bets than one block of the writer.
    const MatrizBytes apuestas = ApuestasAlAzar(150000, true);
    QString error;
    ASSERT_TRUE(GuardarApuestasASCII(ruta, apuestas, FormatoComas, SeparadorMas, &error)) << error.toStdString();
    const ResultadoImportacion r = ImportarASCII(ruta, {});
    EXPECT_EQ(r.mensaje, 0);
    EXPECT_EQ(r.tabla, apuestas);
}

TEST(EscribirApuestas, UnFalloAlGuardarDejaElFicheroAnterior)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("apuestas.txt"));
    const QByteArray anterior = "01020304050607\r\n";
    ASSERT_TRUE(EscribirBytes(ruta, anterior));
    bool guardado = true;
    QString error;
    {
        LimiteTamanoFichero limite(4096);
        guardado = GuardarApuestasASCII(ruta, ApuestasAlAzar(10000, true), FormatoJunto, SeparadorAsterisco, &error);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LeerBytes(ruta), anterior);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("apuestas.txt")});
}

}  // namespace
