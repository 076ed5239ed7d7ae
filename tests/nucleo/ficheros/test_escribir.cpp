/*
 * Tests writing bets as ASCII text. It covers the line for each number format and star separator,
 * the texts of the option lists, and reading the written text back with ImportarTexto and
 * ImportarASCII. It also covers the block writer EscribirApuestasEnBloques, with its per-block
 * progress reports, and how it stops when a write or a progress callback returns false. Saves
 * through GuardarApuestasASCII and GuardarFicheroSeguro must leave the earlier file and no side
 * file when they fail. ApuestasAlAzar builds the same bet tables on every call with the same
 * arguments.
 */
#include "nucleo/ficheros/EscribirApuestas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <vector>
#include <string>

#include "AyudasFicheros.h"
#include "motor/combinatoria.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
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
    // Bet 1 2 3 4 5 with stars 6 7, the bet written out by every entry of kLineas.
    const uint8_t apuesta[7] = {1, 2, 3, 4, 5, 6, 7};
    for (const CasoLinea& c : kLineas)
        EXPECT_EQ(LineaApuesta(apuesta, c.formato, c.separador), QByteArray(c.linea)) << c.linea;
    // Stars of 0 write neither the separator nor the stars, so the line ends after the fifth
    // number.
    const uint8_t sinEstrellas[7] = {10, 20, 30, 40, 50, 0, 0};
    EXPECT_EQ(LineaApuesta(sinEstrellas, FormatoComas, SeparadorMas), QByteArray("10,20,30,40,50"));
}

TEST(EscribirApuestas, TextosDeLasListas)
{
    // Format labels 0 to 3 match FormatoJunto, FormatoEspacios, FormatoComas and FormatoGuiones as
    // they appear in kLineas. Separators 0 to 2 are asterisk, plus and hyphen.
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
    // A fixed seed makes every table reproducible across runs and across calls.
    std::mt19937 azar(4242);
    // Width 7 even without stars, where positions 5 and 6 stay at the 0 from fila's
    // initialisation.
    MatrizBytes m(7);
    for (int i = 0; i < cuantas; ++i) {
        uint8_t fila[7] = {};
        // The extremes of both ranges, and random bets between.
        const int32_t rango = i == 0 ? 1 : i == 1 ? kTotalCombinaciones : 1 + static_cast<int32_t>(azar() % kTotalCombinaciones);
        // The combination index runs from 1 to kTotalCombinaciones, and it is decoded into 5
        // numbers out of 50.
        CombinacionDeIndice(rango, 5, 50, fila);
        if (conEstrellas) {
            // Row 0 gets stars 1 and 12 and row 1 gets 12 and 1, so both ends of the star range
            // appear in both positions.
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
            // The second argument tells the importer whether stars are expected, matching how the
            // table was built.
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
    // Each line ends in CR LF, including the last.
    EXPECT_EQ(TextoApuestas(m, FormatoEspacios, SeparadorAsterisco), QByteArray("01 02 03 04 05*11 12\r\n06 07 08 09 10*01 02\r\n"));
    MatrizBytes cinco(5);
    cinco.AnadirFila(a);
    // A table of width 5 writes no separator and no stars, even though row a has stars.
    EXPECT_EQ(TextoApuestas(cinco, FormatoJunto, SeparadorAsterisco), QByteArray("0102030405\r\n"));
    // A bet without stars among bets with stars is not dropped silently on reading.
    const uint8_t sin[7] = {1, 2, 3, 4, 6, 0, 0};
    m.AnadirFila(sin);
    const ResultadoImportacion r = ImportarTexto(TextoApuestas(m, FormatoJunto, SeparadorAsterisco));
    // The third bet (1-based) has stars 0, so reading refuses it as a star out of range rather
    // than leaving it out.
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
    // 150,000 bets are more than one block of the writer, so the file is built from several
    // blocks.
    QString error;
    ASSERT_TRUE(GuardarApuestasASCII(ruta, apuestas, FormatoComas, SeparadorMas, &error)) << error.toStdString();
    // Empty options ({}) are enough to read back what was written.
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
        // 4096 bytes are far below 10,000 bets of 15 bytes or more each, so the save must fail
        // partway through.
        LimiteTamanoFichero limite(4096);
        guardado = GuardarApuestasASCII(ruta, ApuestasAlAzar(10000, true), FormatoJunto, SeparadorAsterisco, &error);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LeerBytes(ruta), anterior);
    // Only the original file is left, so the failed save cleaned up after itself.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("apuestas.txt")});
}

// --- Writing in blocks ---------------------------------------------------------

// The text handed over block by block, joined.
struct Recogido {
    // The blocks joined in the order they were handed over.
    QByteArray texto;
    int bloques = 0;
    // One progress report each time the writer calls back, kept to check the count and the last
    // values.
    std::vector<Progreso> avisos;
};

Recogido EnBloques(const MatrizBytes& apuestas, std::size_t filas, const FormatoLinea& formato, std::size_t bytesBloque)
{
    Recogido r;
    // Both callbacks always return true, so the writer must finish and return true.
    const bool bien = EscribirApuestasEnBloques(
        apuestas, filas, formato,
        [&](const char* datos, std::size_t n) {
            r.texto.append(datos, static_cast<qsizetype>(n));
            ++r.bloques;
            return true;
        },
        [&](const Progreso& p) {
            r.avisos.push_back(p);
            return true;
        },
        bytesBloque);
    EXPECT_TRUE(bien);
    return r;
}

TEST(EscribirApuestas, EnBloquesElMismoTextoQueDeUnaVez)
{
    const MatrizBytes apuestas = ApuestasAlAzar(1000, true);
    const FormatoLinea fichero = FormatoLinea::Fichero(FormatoEspacios, SeparadorMas, true);
    // "01 02 03 04 05+06 07" is 20 characters, plus CR LF, which makes 22.
    ASSERT_EQ(fichero.Longitud(), 22u);
    // One line a block, a block that ends inside a line, several lines, all in one.
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{22}, std::size_t{100}, std::size_t{4096}, kBytesBloqueApuestas}) {
        SCOPED_TRACE(bytes);
        const Recogido r = EnBloques(apuestas, apuestas.Filas(), fichero, bytes);
        EXPECT_EQ(r.texto, TextoApuestas(apuestas, FormatoEspacios, SeparadorMas));
        // A block holds whole lines, at least one. With 100 bytes that is 4 lines, so 1,000 bets
        // make 250 blocks, and with 4096 bytes it is 186 lines, so ceil(1000 / 186) = 6 blocks.
        const std::size_t porBloque = std::max<std::size_t>(1, bytes / 22);
        EXPECT_EQ(r.bloques, static_cast<int>((1000 + porBloque - 1) / porBloque));
        // Progress is reported once per block, and the last report says 1000 of 1000, 100 percent.
        ASSERT_EQ(r.avisos.size(), static_cast<std::size_t>(r.bloques));
        EXPECT_EQ(r.avisos.back().hecho, 1000);
        EXPECT_EQ(r.avisos.back().total, 1000);
        EXPECT_EQ(r.avisos.back().porcentaje, 100);
    }
    // The command line's layout: every position spaced, LF; only the rows asked for.
    MatrizBytes dos(7);
    const uint8_t a[7] = {1, 9, 10, 49, 50, 0, 12}, b[7] = {2, 3, 4, 5, 6, 7, 8};
    dos.AnadirFila(a);
    dos.AnadirFila(b);
    // Espacios(7) spaces every position, writes 00 for an empty star and ends lines in LF. At 21
    // bytes a line, a 25-byte block holds one line.
    EXPECT_EQ(EnBloques(dos, 2, FormatoLinea::Espacios(7), 25).texto, QByteArray("01 09 10 49 50 00 12\n02 03 04 05 06 07 08\n"));
    // Only the first row is written, and only its first five positions.
    EXPECT_EQ(EnBloques(dos, 1, FormatoLinea::Espacios(5), 1 << 20).texto, QByteArray("01 09 10 49 50\n"));
    // Zero rows hand over no block at all.
    EXPECT_EQ(EnBloques(dos, 0, FormatoLinea::Espacios(7), 1 << 20).bloques, 0);
}

TEST(EscribirApuestas, UnaEscrituraQueFallaAMitadDetieneLosBloques)
{
    const MatrizBytes apuestas = ApuestasAlAzar(1000, true);
    int llamadas = 0;
    // 2100 bytes hold 100 lines of 21 bytes, so 1,000 bets would take 10 blocks. The writer
    // returns false on the third call and makes no fourth call. An empty progress callback is
    // accepted.
    const bool bien = EscribirApuestasEnBloques(apuestas, apuestas.Filas(), FormatoLinea::Espacios(7),
                                                [&](const char*, std::size_t) { return ++llamadas < 3; }, {}, 2100);
    EXPECT_FALSE(bien);
    EXPECT_EQ(llamadas, 3);
}

TEST(EscribirApuestas, UnDispositivoLlenoEsUnError)
{
    // Every write to /dev/full fails, so the test is skipped where that device does not exist.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists()) GTEST_SKIP() << "no /dev/full";
    const MatrizBytes apuestas = ApuestasAlAzar(150000, true);   // several blocks
    QString error;
    const bool guardado = GuardarFicheroSeguro(
        QStringLiteral("/dev/full"),
        [&](QIODevice& fichero) {
            // EscribirTodo writes each block to the device opened by GuardarFicheroSeguro. Its
            // failure ends the writer, and with it the save.
            return EscribirApuestasEnBloques(apuestas, apuestas.Filas(), FormatoLinea::Espacios(7),
                                             [&](const char* d, std::size_t n) { return EscribirTodo(fichero, d, n); });
        },
        &error, DestinoEspecial::Escribir);
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(error.isEmpty());
}

TEST(EscribirApuestas, UnGuardadoQueFallaOSeDetieneAMitadDejaElFicheroAnterior)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ruta = dir.filePath(QStringLiteral("apuestas.txt"));
    const QByteArray anterior = "01020304050607\r\n";
    // 150,000 lines of 22 bytes make 3,300,000 bytes.
    const MatrizBytes apuestas = ApuestasAlAzar(150000, true);   // 3.3 MB in the spaced layout: four blocks
    for (const bool detener : {false, true}) {
        SCOPED_TRACE(detener ? "stopped" : "file size limit");
        ASSERT_TRUE(EscribirBytes(ruta, anterior));
        int bloques = 0;
        // When the save is stopped, the callback returns false on the second report. Under the
        // size limit it always returns true.
        const ProgresoCallback progreso = [&](const Progreso&) { return ++bloques < 2 || !detener; };
        bool guardado = true;
        QString error;
        {
            // The limit lets the first block through and stops the second.
            LimiteTamanoFichero limite(detener ? RLIM_INFINITY : 1536 * 1024);
            guardado = GuardarApuestasASCII(ruta, apuestas, FormatoEspacios, SeparadorAsterisco, &error, progreso);
        }
        EXPECT_FALSE(guardado);
        EXPECT_FALSE(error.isEmpty());
        // When stopped, two reports were made. Under the limit the second block fails before its
        // report, leaving one.
        EXPECT_EQ(bloques, detener ? 2 : 1);
        EXPECT_EQ(LeerBytes(ruta), anterior);
        // In both cases the earlier text stays and no side file remains in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("apuestas.txt")});
    }
}

}  // namespace
