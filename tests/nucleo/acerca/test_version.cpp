// The version file's reading, the status texts, and the maker's web address
// in the configuration file.

#include "nucleo/Configuracion.h"
#include "nucleo/Programa.h"
#include "nucleo/acerca/ComprobacionVersion.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// Spanish locale passed to LeerConfiguracion and GuardarConfiguracion; with it the price 2.5 is
// written and read as "2,5".
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);
// Address the tests expect DireccionWeb to fall back to after any refused address; the status
// texts and the version-file address are built from it.
const QString kWeb = QStringLiteral("https://torvesaplus.example");

// One parametrized case: nombre becomes the test's suffix, xml is the raw bytes given to
// LeerFicheroVersion, and the last three fields are what it must return, with the texts compared
// as UTF-8 QStrings.
struct CasoFichero {
    const char* nombre;
    const char* xml;
    bool correcto;
    const char* version;
    const char* novedades;
};

// Each CasoFichero listed in INSTANTIATE_TEST_SUITE_P runs this test once, named by its nombre
// through the lambda at the end of that list.
class LecturaFicheroVersion : public ::testing::TestWithParam<CasoFichero> {};

TEST_P(LecturaFicheroVersion, TomaLaVersionYLasNovedadesDelTercerNivel)
{
    const CasoFichero& c = GetParam();
    // QByteArray(c.xml) copies up to the terminating zero, so the "Vacio" case passes an empty
    // array.
    const FicheroVersion f = LeerFicheroVersion(QByteArray(c.xml));
    EXPECT_EQ(f.xmlCorrecto, c.correcto);
    EXPECT_EQ(f.version, QString::fromUtf8(c.version));
    EXPECT_EQ(f.novedades, QString::fromUtf8(c.novedades));
    // The error code is checked only for cases expected to fail, where it must be non-zero.
    if (!c.correcto) {
        EXPECT_NE(f.codigoError, 0);
    }
}

// In "Nuestro" the "&#10;" line feed inside the attribute must come back as "\r\n"; "OtroProducto"
// shows that NOVEDADES is still read when the PROGRAMA element names another product.
INSTANTIATE_TEST_SUITE_P(
    Casos, LecturaFicheroVersion,
    ::testing::Values(
        CasoFichero{"Nuestro",
                    "<raiz><programas><PROGRAMA nombre=\"TORVESAPLUS\" version=\"0.2\" revision=\"3\" fechaversion=\"1/1/2027\"/>"
                    "<NOVEDADES texto=\"Uno&#10;Dos\"/></programas></raiz>",
                    true, "0.2", "Uno\r\nDos"},
        // Names of elements and attributes without regard to case; the product name in upper case.
        CasoFichero{"MayusculasYMinusculas",
                    "<r><l><programa NOMBRE=\"torvesaPlus\" Version=\"1.0\"/></l></r>", true, "1.0", ""},
        CasoFichero{"OtroProducto",
                    "<r><l><PROGRAMA nombre=\"OTRO\" version=\"9.9\"/><NOVEDADES texto=\"x\"/></l></r>", true, "", "x"},
        // Only the third level counts.
        CasoFichero{"SegundoNivel", "<r><PROGRAMA nombre=\"TORVESAPLUS\" version=\"5.0\"/></r>", true, "", ""},
        CasoFichero{"CuartoNivel", "<r><l><m><PROGRAMA nombre=\"TORVESAPLUS\" version=\"5.0\"/></m></l></r>", true, "", ""},
        CasoFichero{"PaginaHtml",
                    "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head><body>No</body></html>",
                    false, "", ""},
        CasoFichero{"Vacio", "", false, "", ""},
        // More attributes on one element than any version file has: refused without parsing.
        CasoFichero{"DemasiadosAtributos",
                    "<r><l><PROGRAMA nombre=\"TORVESAPLUS\" version=\"1.0\" a1='' a2='' a3='' a4='' a5='' a6='' a7='' a8=''"
                    " a9='' a10='' a11='' a12='' a13='' a14='' a15='' a16='' a17='' a18='' a19='' a20='' a21='' a22=''"
                    " a23='' a24='' a25='' a26='' a27='' a28='' a29='' a30='' a31='' a32='' a33='' a34='' a35='' a36=''"
                    " a37='' a38='' a39='' a40='' a41='' a42='' a43='' a44='' a45='' a46='' a47='' a48='' a49='' a50=''"
                    " a51='' a52='' a53='' a54='' a55='' a56='' a57='' a58='' a59='' a60='' a61='' a62='' a63=''/></l></r>",
                    false, "", ""},
        CasoFichero{"Cortado", "<r><l><PROGRAMA nombre=\"TORVESAPLUS\" version=\"0.1\"/>", false, "", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(EstadoVersion, TextosYColoresDeCadaCaso)
{
    // The initializers give xmlCorrecto, codigoError, version and novedades in that order. A file
    // version "0.1.7" against the program's "0.1" still counts as up to date; the last argument
    // selects the language, 1 Spanish and 2 English.
    FicheroVersion igual{true, 0, QStringLiteral("0.1.7"), {}};
    EstadoVersion e = EstadoDeFichero(igual, QStringLiteral("0.1"), kWeb, 1);
    EXPECT_TRUE(e.alDia);
    EXPECT_EQ(e.texto, QStringLiteral("Usted ya tiene la última versión.\r\nNo hay nueva versión disponible."));
    e = EstadoDeFichero(igual, QStringLiteral("0.1"), kWeb, 2);
    EXPECT_EQ(e.texto, QStringLiteral("You already have the latest version.\r\nNo new version available."));

    // With "0.2" against "0.1" the state is not up to date, the text names the new version and the
    // address given as the third argument, and novedades passes through unchanged.
    FicheroVersion nueva{true, 0, QStringLiteral("0.2"), QStringLiteral("a\r\nb")};
    e = EstadoDeFichero(nueva, QStringLiteral("0.1"), kWeb, 1);
    EXPECT_FALSE(e.alDia);
    EXPECT_EQ(e.texto, QStringLiteral("Existe una nueva versión disponible\r\nNueva versión: 0.2\r\n"
                                      "Consulte más información en https://torvesaplus.example"));
    EXPECT_EQ(e.novedades, QStringLiteral("a\r\nb"));
    e = EstadoDeFichero(nueva, QStringLiteral("0.1"), kWeb, 2);
    EXPECT_EQ(e.texto, QStringLiteral("There is a new version available\r\nNew version: 0.2\r\n"
                                      "See more information at https://torvesaplus.example"));

    // No version found (another product): a new version is announced, without its line.
    e = EstadoDeFichero(FicheroVersion{true, 0, {}, {}}, QStringLiteral("0.1"), kWeb, 1);
    EXPECT_FALSE(e.alDia);
    EXPECT_EQ(e.texto, QStringLiteral("Existe una nueva versión disponible\r\n"
                                      "Consulte más información en https://torvesaplus.example"));

    // A file that could not be parsed reports its codigoError in brackets, with the plain
    // connection-error wording.
    e = EstadoDeFichero(FicheroVersion{false, 4, {}, {}}, QStringLiteral("0.1"), kWeb, 1);
    EXPECT_EQ(e.texto, QStringLiteral("No ha sido posible comprobar la versión.\r\nError de conexión (4)."));
    e = EstadoDeFichero(FicheroVersion{false, 4, {}, {}}, QStringLiteral("0.1"), kWeb, 2);
    EXPECT_EQ(e.texto, QStringLiteral("The version could not be checked.\r\nConnection error (4)."));

    // Code 1 gives the wording that mentions the internet, while code 99 gives the plain
    // connection-error wording; these are the only two codes checked.
    e = EstadoErrorConexion(1, 1);
    EXPECT_EQ(e.texto, QStringLiteral("No ha sido posible comprobar la versión.\r\nError de conexión a internet (1)."));
    EXPECT_FALSE(e.alDia);
    EXPECT_EQ(EstadoErrorConexion(99, 2).texto,
              QStringLiteral("The version could not be checked.\r\nConnection error (99)."));
}

TEST(Programa, DireccionDelFicheroDeVersion)
{
    // The version file is "xml/zelmoraversion.xml" under the web address, with one slash between
    // them whether or not the address already ends in a slash.
    EXPECT_EQ(DireccionFicheroVersion(kWeb).toString(), QStringLiteral("https://torvesaplus.example/xml/zelmoraversion.xml"));
    EXPECT_EQ(DireccionFicheroVersion(QStringLiteral("http://127.0.0.1:8080/sitio/")).toString(),
              QStringLiteral("http://127.0.0.1:8080/sitio/xml/zelmoraversion.xml"));
    EXPECT_FALSE(VersionPrograma().isEmpty());
}

TEST(Programa, LaDireccionWebSoloAceptaHttpYHttps)
{
    // An accepted http address is stored as given, trailing slash included.
    EstablecerDireccionWeb(QStringLiteral("http://127.0.0.1:9/"));
    EXPECT_EQ(DireccionWeb(), QStringLiteral("http://127.0.0.1:9/"));
    // Each refused value (empty, another scheme, plain text, https without a host) brings back
    // kWeb rather than the previously accepted address, since the first pass follows the accepted
    // one set above.
    for (const char* mala : {"", "file:///etc/passwd", "javascript:alert(1)", "no es una direccion", "https://"}) {
        EstablecerDireccionWeb(QString::fromUtf8(mala));
        EXPECT_EQ(DireccionWeb(), kWeb) << mala;
    }
}

// Wraps the text in a read-only QBuffer so LeerConfiguracion reads from memory with the Spanish
// locale.
Configuracion Leer(const QByteArray& texto)
{
    QBuffer b;
    b.setData(texto);
    b.open(QIODevice::ReadOnly);
    return LeerConfiguracion(b, kEspana);
}

TEST(ConfiguracionWeb, TerceraLineaOpcional)
{
    // The WEB key is matched without regard to case; a file: scheme or another key leaves Web
    // empty.
    EXPECT_EQ(Leer("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\nWEB=https://otra.example/torvesa\r\n").Web,
              QStringLiteral("https://otra.example/torvesa"));
    EXPECT_EQ(Leer("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\nweb=http://a.example\r\n").Web, QStringLiteral("http://a.example"));
    EXPECT_TRUE(Leer("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\n").Web.isEmpty());
    EXPECT_TRUE(Leer("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\nWEB=file:///tmp/x\r\n").Web.isEmpty());
    EXPECT_TRUE(Leer("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\nOTRA=https://a.example\r\n").Web.isEmpty());
    // The price and language are read as before whatever the third line holds.
    const Configuracion c = Leer("PRECIOAPUESTA=3\r\nIDIOMA=2\r\nWEB=basura\r\n");
    // "3" without decimals reads as 3.0, and a bad third line does not stop the first two from
    // being read.
    EXPECT_EQ(c.PrecioApuesta, 3.0);
    EXPECT_EQ(c.Idioma, 2);
    EXPECT_TRUE(c.IdiomaAplicado);
}

TEST(ConfiguracionWeb, UnGuardadoConservaLaDireccionDelFichero)
{
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("TORVESA_CONFIG.txt"));
    Configuracion c;
    c.Web = QStringLiteral("https://mia.example");
    // This first save writes the WEB line, which the next save must keep.
    ASSERT_TRUE(GuardarConfiguracion(ruta, c, kEspana));
    // The window saves price and language only: the user's address stays.
    ASSERT_TRUE(GuardarConfiguracion(ruta, Configuracion{4.0, 2}, kEspana));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The second save passes an empty Web, yet the expected bytes keep the first save's address,
    // so GuardarConfiguracion takes it from the file already on disk; 4.0 is written as "4".
    EXPECT_EQ(f.readAll(), QByteArray("PRECIOAPUESTA=4\r\nIDIOMA=2\r\nWEB=https://mia.example\r\n"));
    // Without an address in the file, the file keeps its two lines.
    const QString otra = carpeta.filePath(QStringLiteral("otra.txt"));
    ASSERT_TRUE(GuardarConfiguracion(otra, Configuracion{2.5, 1}, kEspana));
    QFile g(otra);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    // With no earlier file and no address, only the two lines are written, and 2.5 becomes "2,5"
    // in the Spanish locale.
    EXPECT_EQ(g.readAll(), QByteArray("PRECIOAPUESTA=2,5\r\nIDIOMA=1\r\n"));
}

}  // namespace
