// The files of filters 11 and 12 without their dialog: the text file of
// reference bets, the columns file and the percentage file, with good,
// broken, truncated, huge and binary input.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDateTime>

#include <memory>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "nucleo/filtros/FicherosGruposApuestas.h"

namespace {

CargaApuestasTexto Cargar(const QByteArray& texto, ConfiguracionFiltros& config, int grupo)
{
    QBuffer b;
    b.setData(texto);
    b.open(QIODevice::ReadOnly);
    return CargarApuestasTexto(b, config, grupo);
}

class FicherosFiltros : public ::testing::Test {
protected:
    std::unique_ptr<ConfiguracionFiltros> config = std::make_unique<ConfiguracionFiltros>();
};

TEST_F(FicherosFiltros, CargaDeApuestasDeTexto)
{
    // Ranges left by an earlier load, one on bet 1 and one on bet 7000, far beyond the three bets
    // this load holds, so the check below shows the load resets the whole group's range table.
    config->AciertosMinimoApuesta[2][1] = 3;   // a range of an earlier load goes back to 0..5
    config->AciertosMaximoApuesta[2][7000] = 1;
    // Three lines: CR LF, LF, and a last line with no end. Only the first ten characters count,
    // read as five two-digit numbers, so "1020304050 anything after ten" gives 10, 20, 30, 40, 50.
    const CargaApuestasTexto r = Cargar("0102030405\r\n1020304050 anything after ten\n0708091011", *config, 2);
    ASSERT_TRUE(r.correcto) << qPrintable(r.error);
    EXPECT_EQ(r.apuestas, 3);
    EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[2], 3);
    // A loaded bet keeps 0 in its first place and the five numbers after it, and bets are numbered
    // from 1.
    EXPECT_EQ(config->ApuestasGrupo[2][1], (ApuestaCargada{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(config->ApuestasGrupo[2][2], (ApuestaCargada{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(config->ApuestasGrupo[2][3], (ApuestaCargada{0, 7, 8, 9, 10, 11}));
    EXPECT_EQ(config->AciertosMinimoApuesta[2][1], 0);
    // Bet 7000 was never loaded, yet its maximum is back to 5.
    EXPECT_EQ(config->AciertosMaximoApuesta[2][7000], 5);
    EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 0);   // other groups untouched
}

// Whatever wrote the file: a byte order mark, CR LF, LF or CR alone; the last line without an end.
TEST_F(FicherosFiltros, CargaConCualquierFinDeLinea)
{
    // Group 4 of the same configuration is loaded three times, so each load must overwrite what
    // the one before left.
    for (const QByteArray& texto : {QByteArray("0102030405\r1020304050\r0708091011\r"),
                                    QByteArray("\xEF\xBB\xBF" "0102030405\r\n1020304050\r\n0708091011"),
                                    QByteArray("\xEF\xBB\xBF" "0102030405\n1020304050\r0708091011\r\n")}) {
        const CargaApuestasTexto r = Cargar(texto, *config, 4);
        ASSERT_TRUE(r.correcto) << qPrintable(r.error) << " " << texto.toHex().constData();
        EXPECT_EQ(r.apuestas, 3) << texto.toHex().constData();
        EXPECT_EQ(config->ApuestasGrupo[4][1], (ApuestaCargada{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(config->ApuestasGrupo[4][3], (ApuestaCargada{0, 7, 8, 9, 10, 11}));
    }
}

TEST_F(FicherosFiltros, CargaLimitadaA12000Apuestas)
{
    QByteArray texto;
    // 12005 good lines and then a bad one. The load succeeds only if it stops after bet 12000
    // without reading further.
    for (int k = 0; k < 12005; ++k) texto += "0102030405\n";
    texto += "not a bet at all\n";   // beyond the limit: never read
    const CargaApuestasTexto r = Cargar(texto, *config, 5);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.apuestas, 12000);
    EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[5], 12000);
}

TEST_F(FicherosFiltros, CargaFallidaDejaElGrupoVacioYSinNombre)
{
    // Each text has one bad line. The whole load fails, even when earlier lines were good.
    const char* malos[] = {
        "0102030405\n01020304\n",        // a line shorter than ten characters
        "0102030405\n01020x0405\n",      // a field that is not a number
        "0102030405\n\n0102030405\n",    // an empty line
        "0102030451\n",                  // 51 is not a number of the game
        "0002030405\n",                  // nor is 0
        "01-2030405\n",                  // a sign
    };
    QList<QByteArray> textos;
    for (const char* malo : malos) textos << QByteArray(malo);
    static const char binario[] = "\x01\xff\xfe\x00\x10\x80garbage\x00\x00\x00\n";
    textos << QByteArray(binario, sizeof binario - 1);   // binary, NULs included
    for (const QByteArray& malo : textos) {
        // The group is given a name and a count before each load, so the checks below show a
        // failed load clears them rather than keeping the earlier data.
        config->nombreFicheroGRUPOSdeAPUESTAS[3] = "antes.txt";
        config->numeroApuestasTotalesGRUPOSdeAPUESTAS[3] = 9;
        const CargaApuestasTexto r = Cargar(malo, *config, 3);
        EXPECT_FALSE(r.correcto) << malo.toHex().constData();
        EXPECT_EQ(r.apuestas, 0);
        EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[3], 0);
        EXPECT_TRUE(config->nombreFicheroGRUPOSdeAPUESTAS[3].empty());
    }
}

TEST_F(FicherosFiltros, LineaEnormeNoSeLeeEntera)
{
    // One line of 20 MB: only its first characters matter.
    QByteArray texto("0102030405");
    // The first line is ten digits followed by 20 MiB of 'z'. The next line, "1112131415", must
    // still be read as bet 2.
    texto += QByteArray(20 * 1024 * 1024, 'z');
    texto += "\n1112131415\n";
    const CargaApuestasTexto r = Cargar(texto, *config, 1);
    ASSERT_TRUE(r.correcto);
    EXPECT_EQ(r.apuestas, 2);
    EXPECT_EQ(config->ApuestasGrupo[1][2], (ApuestaCargada{0, 11, 12, 13, 14, 15}));
}

TEST_F(FicherosFiltros, FicheroVacioCargaCeroApuestas)
{
    // An empty input is a success with no bets, unlike an empty line inside a file, which fails
    // the load.
    const CargaApuestasTexto r = Cargar(QByteArray(), *config, 1);
    EXPECT_TRUE(r.correcto);
    EXPECT_EQ(r.apuestas, 0);
}

TEST(LineaApuestaGrupo, Formato)
{
    // Bet index right-aligned in five columns, then ". ", the ten digits, six blanks and
    // "min-max". 7 becomes "    7." and 12000 fills the width.
    EXPECT_EQ(LineaApuestaGrupo(7, ApuestaCargada{0, 1, 2, 3, 4, 5}, 0, 5), QStringLiteral("    7. 0102030405      0-5"));
    EXPECT_EQ(LineaApuestaGrupo(12000, ApuestaCargada{0, 10, 20, 30, 40, 50}, 2, 3),
              QStringLiteral("12000. 1020304050      2-3"));
}

// --- Columns file --------------------------------------------------------------

void LlenarGrupo(ConfiguracionFiltros& c, int g, int apuestas)
{
    // The '&' and '<' in the name make the columns file escape it, and reading it back must
    // restore it.
    c.nombreFicheroGRUPOSdeAPUESTAS[g] = "mis apuestas & <otras>.txt";
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = apuestas;
    c.aciertosMinimoGRUPOSdeAPUESTAS[g] = 2;
    c.aciertosMaximoGRUPOSdeAPUESTAS[g] = apuestas - 1;
    for (int k = 1; k <= apuestas; ++k) {
        // Bet k is base+1, base+3, ... base+9 with base = k % 40, so the largest number is 39 + 9
        // = 48, inside 1..50. For k = 1: 2, 4, 6, 8, 10, written "0204060810", with range 1 % 3 =
        // 1 to 3 + 1 = 4, giving aciertos="1-4".
        const auto base = static_cast<uint8_t>(k % 40);
        c.ApuestasGrupo[g][k] = {0, static_cast<uint8_t>(base + 1), static_cast<uint8_t>(base + 3), static_cast<uint8_t>(base + 5),
                                 static_cast<uint8_t>(base + 7), static_cast<uint8_t>(base + 9)};
        c.AciertosMinimoApuesta[g][k] = static_cast<uint8_t>(k % 3);
        c.AciertosMaximoApuesta[g][k] = static_cast<uint8_t>(3 + k % 3);
    }
}

// Header data for EscribirColumnasXML. conGrupo keeps its default, which the round trip relies on
// to write the group.
DatosColumnasXML Datos(int grupo, int lineas)
{
    DatosColumnasXML d;
    d.grupo = grupo;
    d.lineas = lineas;
    d.activado = true;
    d.version = QStringLiteral("1.0");
    d.momento = QDateTime(QDate(2024, 3, 9), QTime(17, 5, 0));
    return d;
}

TEST_F(FicherosFiltros, ColumnasIdaYVueltaEnOtroGrupo)
{
    LlenarGrupo(*config, 2, 250);
    // Written from group 2 and read below into group 4: the group in the file does not decide
    // where it is loaded.
    const QByteArray xml = EscribirColumnasXML(*config, Datos(2, 250));
    EXPECT_TRUE(xml.contains("<Filtro nombre=\"GRUPOSDEAPUESTAS\" activado=\"1\">"));
    EXPECT_TRUE(xml.contains("<apuesta n=\"1\" valor=\"0204060810\" aciertos=\"1-4\"/>"));
    EXPECT_TRUE(xml.contains("<numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"250\"/>"));

    auto otra = std::make_unique<ConfiguracionFiltros>();
    const DocumentoXml doc = LeerDocumentoXmlTexto(xml);
    ASSERT_TRUE(doc.correcto) << qPrintable(doc.error);
    QString error;
    ASSERT_TRUE(LeerColumnasXML(doc.raiz, *otra, 4, &error)) << qPrintable(error);
    EXPECT_EQ(otra->nombreFicheroGRUPOSdeAPUESTAS[4], config->nombreFicheroGRUPOSdeAPUESTAS[2]);
    EXPECT_EQ(otra->numeroApuestasTotalesGRUPOSdeAPUESTAS[4], 250);
    EXPECT_EQ(otra->aciertosMinimoGRUPOSdeAPUESTAS[4], 2);
    EXPECT_EQ(otra->aciertosMaximoGRUPOSdeAPUESTAS[4], 249);
    for (int k = 1; k <= 250; ++k) {
        EXPECT_EQ(otra->ApuestasGrupo[4][k], config->ApuestasGrupo[2][k]) << k;
        EXPECT_EQ(otra->AciertosMinimoApuesta[4][k], config->AciertosMinimoApuesta[2][k]) << k;
        EXPECT_EQ(otra->AciertosMaximoApuesta[4][k], config->AciertosMaximoApuesta[2][k]) << k;
    }
    // Group 2 of the fresh configuration stays empty; only the target group is filled.
    EXPECT_EQ(otra->numeroApuestasTotalesGRUPOSdeAPUESTAS[2], 0);
}

TEST_F(FicherosFiltros, ColumnasSinGrupoCuandoLaCajaEstaEnBlanco)
{
    LlenarGrupo(*config, 1, 3);
    DatosColumnasXML d = Datos(1, 3);
    // With no group element the file still reads as correct, but it loads no bets.
    d.conGrupo = false;
    d.activado = false;
    const QByteArray xml = EscribirColumnasXML(*config, d);
    EXPECT_FALSE(xml.contains("<grupo"));
    EXPECT_TRUE(xml.contains("activado=\"0\""));
    auto otra = std::make_unique<ConfiguracionFiltros>();
    const DocumentoXml doc = LeerDocumentoXmlTexto(xml);
    ASSERT_TRUE(doc.correcto);
    EXPECT_TRUE(LeerColumnasXML(doc.raiz, *otra, 1, nullptr));
    EXPECT_EQ(otra->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 0);
}

TEST_F(FicherosFiltros, ColumnasLeeNombresSinDistinguirMayusculas)
{
    // Element names in every case mix. The range "raro" is not two parts.
    const QByteArray xml =
        "<xml><base><filtros><filtro nombre=\"GRUPOSDEAPUESTAS\"><GRUPO numero=\"3\">"
        "<NOMBREFICHEROGRUPOSDEAPUESTAS valor=\"f.txt\"/><numerocolumnastotalesgruposdeapuestas valor=\"1\"/>"
        "<AciertosMinimoGruposDeApuestas valor=\"1\"/><ACIERTOSMAXIMOGRUPOSDEAPUESTAS valor=\"1\"/>"
        "<Apuestas><Apuesta n=\"1\" valor=\"0506070809\" aciertos=\"raro\"/></Apuestas>"
        "</GRUPO></filtro></filtros></base></xml>";
    const DocumentoXml doc = LeerDocumentoXmlTexto(xml);
    ASSERT_TRUE(doc.correcto);
    QString error;
    ASSERT_TRUE(LeerColumnasXML(doc.raiz, *config, 1, &error)) << qPrintable(error);
    EXPECT_EQ(config->nombreFicheroGRUPOSdeAPUESTAS[1], "f.txt");
    EXPECT_EQ(config->ApuestasGrupo[1][1], (ApuestaCargada{0, 5, 6, 7, 8, 9}));
    // A range that is not two parts gives 0..5.
    EXPECT_EQ(config->AciertosMinimoApuesta[1][1], 0);
    EXPECT_EQ(config->AciertosMaximoApuesta[1][1], 5);
}

TEST_F(FicherosFiltros, ColumnasConDatosMalos)
{
    // Wraps a group fragment in the full path XML / BASE / Filtros / Filtro / grupo, so each case
    // differs only in that fragment.
    const auto documento = [](const QByteArray& grupo) {
        return "<XML><BASE><Filtros><Filtro nombre=\"GRUPOSDEAPUESTAS\" activado=\"1\"><grupo numero=\"1\">" + grupo +
               "</grupo></Filtro></Filtros></BASE></XML>";
    };
    // A count that is not a number, above 12000 or negative; a group range that is not a number or
    // has no value; a bet index outside 1..12000; a bet that is too short or holds 99; a range
    // part that is not a number, or a maximum of 9, above the five numbers of a bet.
    const QByteArray malos[] = {
        "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"doce\"/>",
        "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"12001\"/>",
        "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"-1\"/>",
        "<aciertosMinimoGRUPOSdeAPUESTAS valor=\"x\"/>",
        "<aciertosMaximoGRUPOSdeAPUESTAS/>",
        "<apuestas><apuesta n=\"0\" valor=\"0102030405\" aciertos=\"0-5\"/></apuestas>",
        "<apuestas><apuesta n=\"12001\" valor=\"0102030405\" aciertos=\"0-5\"/></apuestas>",
        "<apuestas><apuesta n=\"1\" valor=\"01020304\" aciertos=\"0-5\"/></apuestas>",
        "<apuestas><apuesta n=\"1\" valor=\"0102030499\" aciertos=\"0-5\"/></apuestas>",
        "<apuestas><apuesta n=\"1\" valor=\"0102030405\" aciertos=\"0-x\"/></apuestas>",
        "<apuestas><apuesta n=\"1\" valor=\"0102030405\" aciertos=\"0-9\"/></apuestas>",
        // The count promises a bet the file does not hold.
        "<numeroColumnasTotalesGRUPOSdeAPUESTAS valor=\"2\"/><apuestas><apuesta n=\"1\" valor=\"0102030405\" aciertos=\"0-5\"/></apuestas>",
    };
    for (const QByteArray& malo : malos) {
        const DocumentoXml doc = LeerDocumentoXmlTexto(documento(malo));
        ASSERT_TRUE(doc.correcto) << malo.constData();
        // A fresh configuration for each case, so one case's partial load cannot hide another's
        // failure.
        auto c = std::make_unique<ConfiguracionFiltros>();
        QString error;
        EXPECT_FALSE(LeerColumnasXML(doc.raiz, *c, 1, &error)) << malo.constData();
        EXPECT_FALSE(error.isEmpty()) << malo.constData();
    }
}

TEST_F(FicherosFiltros, ColumnasQueNoSonDelFiltroNoCarganNada)
{
    // Another filter's name, the right filter with no group, and a bare root. Each is accepted and
    // loads nothing: true here means "not an error", not "loaded".
    const QByteArray otros[] = {
        "<XML><BASE><Filtros><Filtro nombre=\"SUMAS\"><grupo/></Filtro></Filtros></BASE></XML>",
        "<XML><BASE><Filtros><Filtro nombre=\"GRUPOSDEAPUESTAS\"><otro/></Filtro></Filtros></BASE></XML>",
        "<XML/>",
    };
    for (const QByteArray& otro : otros) {
        const DocumentoXml doc = LeerDocumentoXmlTexto(otro);
        ASSERT_TRUE(doc.correcto);
        EXPECT_TRUE(LeerColumnasXML(doc.raiz, *config, 1, nullptr));
        EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[1], 0);
    }
}

TEST_F(FicherosFiltros, BorrarGrupo)
{
    LlenarGrupo(*config, 5, 10);
    // After the clear, the bet ranges go back to 0..5 at every index up to 12000, the same reset a
    // load does.
    BorrarGrupoApuestas(*config, 5);
    EXPECT_TRUE(config->nombreFicheroGRUPOSdeAPUESTAS[5].empty());
    EXPECT_EQ(config->numeroApuestasTotalesGRUPOSdeAPUESTAS[5], 0);
    EXPECT_EQ(config->aciertosMinimoGRUPOSdeAPUESTAS[5], 0);
    EXPECT_EQ(config->aciertosMaximoGRUPOSdeAPUESTAS[5], 0);
    for (int k : {1, 7, 12000}) {
        EXPECT_EQ(config->AciertosMinimoApuesta[5][k], 0);
        EXPECT_EQ(config->AciertosMaximoApuesta[5][k], 5);
    }
}

// --- Percentage file -------------------------------------------------------------

TEST(FicheroPorcentajes, TextoDeCincuentaValores)
{
    // The array has 51 places and the text starts at place 1. With valores[3] = 15, the third
    // field is 15, and 50 values need 49 blanks, ending in CR LF.
    std::array<int, 51> valores{};
    valores[3] = 15;
    valores[50] = 100;
    const QByteArray texto = TextoPorcentajes(valores);
    EXPECT_TRUE(texto.startsWith("0 0 15 0 "));
    EXPECT_TRUE(texto.endsWith(" 0 100\r\n"));
    EXPECT_EQ(texto.count(' '), 49);
}

TEST(FicheroPorcentajes, CamposDeLaPrimeraLinea)
{
    struct Caso {
        QByteArray texto;
        QStringList campos;
    };
    // Fields are split on runs of blanks or tabs, and only the first line is read. A byte above
    // 0x7F that is not UTF-8 comes back as its Latin-1 character, as the \xff case shows.
    const Caso casos[] = {
        {"1 2 3\r\n4 5\r\n", {"1", "2", "3"}},
        {"  7   8\t9  \n", {"7", "8", "9"}},
        {"", {}},
        {"\x01\x02 \xff", {"\x01\x02", QString::fromLatin1("\xff")}},
        {"\xEF\xBB\xBF" "1 2 3\r\n", {"1", "2", "3"}},   // a byte order mark is not part of the line
        {"1 2 3\r4 5\r", {"1", "2", "3"}},              // CR alone ends the line
    };
    for (const Caso& c : casos) {
        QBuffer b;
        b.setData(c.texto);
        b.open(QIODevice::ReadOnly);
        const auto campos = LeerCamposPorcentajes(b);
        ASSERT_TRUE(campos.has_value());
        EXPECT_EQ(*campos, c.campos) << c.texto.constData();
    }
    // A buffer never opened fails every read, so the result is empty optional. An empty file
    // instead gives an empty list.
    QBuffer cerrado;
    EXPECT_FALSE(LeerCamposPorcentajes(cerrado).has_value());
}

}  // namespace
