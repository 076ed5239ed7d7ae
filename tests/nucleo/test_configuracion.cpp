/*
 * Checks how the two-line configuration of bet price and language is read and written. A table of
 * byte contents is fed through an in-memory buffer to LeerConfiguracion, each case giving the
 * price, the language and whether the language counts as applied. A fixture over a temporary
 * folder then covers real files, directories, pipes, and huge or random files. An endless device
 * checks that reading stops early, and a zero file size limit makes GuardarConfiguracion fail
 * midway. Round trips save under one locale and read under the same or another, and the last test
 * checks the folder RutaConfiguracion builds.
 */
#include "nucleo/Configuracion.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using namespace std::string_view_literals;

// Spain reads and writes a decimal comma; the US locale and C use a point.
const QLocale kEspana(QLocale::Spanish, QLocale::Spain);
const QLocale kEEUU(QLocale::English, QLocale::UnitedStates);
const QLocale kC = QLocale::c();

// Wraps the bytes in a read-only QBuffer so table cases need no file. The buffer lives until
// LeerConfiguracion has returned.
Configuracion LeerTexto(const QByteArray& contenido, const QLocale& locale)
{
    QBuffer buffer;
    buffer.setData(contenido);
    buffer.open(QIODevice::ReadOnly);
    return LeerConfiguracion(buffer, locale);
}

// On an open failure it returns a marker text, so a comparison against the expected bytes fails
// visibly.
QByteArray LeerBytes(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<no se pudo abrir>");
}

// Truncate drops any longer earlier content. The ASSERTs here end only this helper, so the calling
// test goes on after a failure.
void EscribirBytes(const QString& ruta, const QByteArray& datos)
{
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(fichero.write(datos), datos.size());
}

// ---------------------------------------------------------------------------------------------
// Reading: one table of file contents and what they must give.

struct CasoLectura {
    const char* nombre;
    // A string_view, so that cases built with the sv suffix keep their embedded NUL bytes.
    std::string_view contenido;
    // Points to one of the locale constants above, which outlive the table.
    const QLocale* locale;
    double precio;
    int idioma;
    bool aplicado;  // false: a read error, both defaults and no language switch
};

// gtest prints a parameter through PrintTo, so this shows the case name instead of raw bytes.
void PrintTo(const CasoLectura& caso, std::ostream* os)
{
    *os << caso.nombre;
}

class LecturaConfiguracion : public testing::TestWithParam<CasoLectura> {};

TEST_P(LecturaConfiguracion, DaLoEsperado)
{
    const CasoLectura& caso = GetParam();
    // Building the array with the explicit size keeps any NUL byte in the middle.
    const Configuracion c = LeerTexto(QByteArray(caso.contenido.data(), caso.contenido.size()), *caso.locale);
    EXPECT_EQ(c.PrecioApuesta, caso.precio);
    EXPECT_EQ(c.Idioma, caso.idioma);
    EXPECT_EQ(c.IdiomaAplicado, caso.aplicado);
}

const CasoLectura kCasosLectura[] = {
    // Price range: above 0 and at most 10, else 2.5 (not an error: the language still applies).
    {"PrecioNormal", "PRECIOAPUESTA=3.5\r\nIDIOMA=2\r\n", &kEEUU, 3.5, 2, true},
    {"PrecioCero", "PRECIOAPUESTA=0\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"PrecioNegativo", "PRECIOAPUESTA=-1.5\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"PrecioDiezExacto", "PRECIOAPUESTA=10\r\nIDIOMA=2\r\n", &kEEUU, 10.0, 2, true},
    {"PrecioDiezYMedio", "PRECIOAPUESTA=10.5\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"PrecioPequeno", "PRECIOAPUESTA=0.01\r\nIDIOMA=1\r\n", &kEEUU, 0.01, 1, true},
    {"PrecioTreinta", "PRECIOAPUESTA=30\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"PrecioInfinito", "PRECIOAPUESTA=inf\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"BlancosAlrededorDelNumero", "PRECIOAPUESTA= 4 \r\nIDIOMA= 2\r\n", &kEEUU, 4.0, 2, true},

    // Language: 1 when below 1 or above 2, else the nearest whole number with halves to even.
    {"IdiomaUno", "PRECIOAPUESTA=4\r\nIDIOMA=1\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaUnoYMedioEsIngles", "PRECIOAPUESTA=4\r\nIDIOMA=1.5\r\n", &kEEUU, 4.0, 2, true},
    {"IdiomaUnoCuatro", "PRECIOAPUESTA=4\r\nIDIOMA=1.4\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaDosYMedio", "PRECIOAPUESTA=4\r\nIDIOMA=2.5\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaTres", "PRECIOAPUESTA=4\r\nIDIOMA=3\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaCero", "PRECIOAPUESTA=4\r\nIDIOMA=0\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaNegativo", "PRECIOAPUESTA=4\r\nIDIOMA=-2\r\n", &kEEUU, 4.0, 1, true},
    {"IdiomaUnoComaCincoEnEspana", "PRECIOAPUESTA=4\r\nIDIOMA=1,5\r\n", &kEspana, 4.0, 2, true},

    // Keys: any letter case, no trimming; another key gives the default of that line only.
    {"ClavesEnMinusculas", "precioapuesta=4\r\nidioma=2\r\n", &kEEUU, 4.0, 2, true},
    {"ClavesMezcladas", "PrecioApuesta=4\r\nIdioma=2\r\n", &kEEUU, 4.0, 2, true},
    {"BlancoAntesDelIgual", "PRECIOAPUESTA =4\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"BlancoAntesDeLaClave", " PRECIOAPUESTA=4\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"OtraClaveEnLinea1NoLeeSuValor", "PRECIO=caro\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    {"OtraClaveEnLinea2", "PRECIOAPUESTA=4\r\nLANGUAGE=2\r\n", &kEEUU, 4.0, 1, true},
    {"LineasCambiadasDeOrden", "IDIOMA=2\r\nPRECIOAPUESTA=4\r\n", &kEEUU, 2.5, 1, true},

    // Read errors: both defaults, language not applied.
    {"Vacio", "", &kEEUU, 2.5, 1, false},
    {"SoloUnaLinea", "PRECIOAPUESTA=4\r\n", &kEEUU, 2.5, 1, false},
    {"SoloUnaLineaSinSalto", "PRECIOAPUESTA=4", &kEEUU, 2.5, 1, false},
    {"Linea1SinIgual", "PRECIOAPUESTA4\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"Linea2SinIgual", "PRECIOAPUESTA=4\r\nIDIOMA2\r\n", &kEEUU, 2.5, 1, false},
    {"Linea1Vacia", "\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"Linea2Vacia", "PRECIOAPUESTA=4\r\n\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"PrecioNoNumerico", "PRECIOAPUESTA=caro\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"PrecioVacio", "PRECIOAPUESTA=\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"PrecioNaN", "PRECIOAPUESTA=nan\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"IdiomaNoNumerico", "PRECIOAPUESTA=4\r\nIDIOMA=dos\r\n", &kEEUU, 2.5, 1, false},
    {"IdiomaNaN", "PRECIOAPUESTA=4\r\nIDIOMA=nan\r\n", &kEEUU, 2.5, 1, false},
    // The value is everything after the first "=", so a second "=" belongs to it.
    {"PrecioConDosIguales", "PRECIOAPUESTA=4=5\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"IdiomaConDosIguales", "PRECIOAPUESTA=4\r\nIDIOMA==2\r\n", &kEEUU, 2.5, 1, false},

    // Line ends: CR LF, LF, CR, none at the end; a UTF-8 BOM and extra lines are harmless.
    {"SaltosLF", "PRECIOAPUESTA=4\nIDIOMA=2\n", &kEEUU, 4.0, 2, true},
    {"SaltosCR", "PRECIOAPUESTA=4\rIDIOMA=2\r", &kEEUU, 4.0, 2, true},
    {"SinSaltoFinal", "PRECIOAPUESTA=4\r\nIDIOMA=2", &kEEUU, 4.0, 2, true},
    {"SaltosMezclados", "PRECIOAPUESTA=4\rIDIOMA=2\r\n", &kEEUU, 4.0, 2, true},
    {"MarcaBOM", "\xEF\xBB\xBFPRECIOAPUESTA=4\r\nIDIOMA=2\r\n", &kEEUU, 4.0, 2, true},
    {"LineasDeMas", "PRECIOAPUESTA=4\r\nIDIOMA=2\r\nOTRA COSA\r\n\x01\x02", &kEEUU, 4.0, 2, true},

    // The decimal separator is the locale's: a Spanish file holds "2,75".
    {"ComaEnEspana", "PRECIOAPUESTA=2,75\r\nIDIOMA=2\r\n", &kEspana, 2.75, 2, true},
    {"DiezComaCincoEnEspana", "PRECIOAPUESTA=10,5\r\nIDIOMA=2\r\n", &kEspana, 2.5, 2, true},
    {"DiezComaCeroEnEspana", "PRECIOAPUESTA=10,0\r\nIDIOMA=2\r\n", &kEspana, 10.0, 2, true},
    // A price written under another locale keeps its value: either decimal mark is read.
    {"PuntoEnEspana", "PRECIOAPUESTA=2.75\r\nIDIOMA=2\r\n", &kEspana, 2.75, 2, true},
    {"ComaEnEEUU", "PRECIOAPUESTA=2,75\r\nIDIOMA=2\r\n", &kEEUU, 2.75, 2, true},
    {"ComaEnC", "PRECIOAPUESTA=3,5\r\nIDIOMA=1\r\n", &kC, 3.5, 1, true},
    {"ComaSinCifraEntera", "PRECIOAPUESTA=,5\r\nIDIOMA=2\r\n", &kEEUU, 0.5, 2, true},
    {"DiezComaCincoEnEEUU", "PRECIOAPUESTA=10,5\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
    // Two marks are not a price written by this program: the locale's reading decides.
    {"DosMarcasEnEEUU", "PRECIOAPUESTA=1,2.5\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},
    {"SoloUnaComa", "PRECIOAPUESTA=,\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 1, false},

    // Binary rubbish: without "=" it is a read error; with "=" its keys are just other keys.
    {"BinarioSinIgual", "\x00\x01\xFF\x80\x00\r\n\xFE\x00\x7F"sv, &kEEUU, 2.5, 1, false},
    {"BinarioConIgual", "\x00\x01\xFF=\x80\x00\r\n\xFE=\x00\x7F"sv, &kEEUU, 2.5, 1, true},
    {"ValorConNulo", "PRECIOAPUESTA=4\x00\r\nIDIOMA=2\r\n"sv, &kEEUU, 2.5, 1, false},
    {"ClaveConBytesNoAscii", "PRECIOAPUEST\xC1=4\r\nIDIOMA=2\r\n", &kEEUU, 2.5, 2, true},
};

// The generator turns each nombre into the test name. gtest requires these names to be unique and
// made of letters, digits and underscores, which every nombre in the table is.
INSTANTIATE_TEST_SUITE_P(Casos, LecturaConfiguracion, testing::ValuesIn(kCasosLectura),
                         [](const testing::TestParamInfo<CasoLectura>& info) {
                             return std::string(info.param.nombre);
                         });

// ---------------------------------------------------------------------------------------------
// Reading from disk: missing, not a file, huge and binary files.

class FicheroConfiguracion : public testing::Test {
protected:
    // An invalid temporary folder stops the test before any path is used.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Paths default to the configuration file's own name inside the temporary folder.
    QString Ruta(const QString& nombre = QStringLiteral("TORVESA_CONFIG.txt")) const
    {
        return dir_.filePath(nombre);
    }
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

// The result of any failed read: price 2.5, language 1, and the language not applied.
void EsperarPorDefecto(const Configuracion& c)
{
    EXPECT_EQ(c.PrecioApuesta, 2.5);
    EXPECT_EQ(c.Idioma, 1);
    EXPECT_FALSE(c.IdiomaAplicado);
}

TEST_F(FicheroConfiguracion, SinFicheroOConAlgoQueNoEsUnFicheroDaLosValoresPorDefecto)
{
    EsperarPorDefecto(LeerConfiguracion(Ruta(), kEspana));

    // A directory with the file's name must count as no file.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("TORVESA_CONFIG.txt")));
    EsperarPorDefecto(LeerConfiguracion(Ruta(), kEspana));

    // Opening a pipe with no writer would block the start-up for ever.
    const QString tuberia = Ruta(QStringLiteral("tuberia"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    EsperarPorDefecto(LeerConfiguracion(tuberia, kEspana));
}

TEST_F(FicheroConfiguracion, LeeUnFicheroCorrecto)
{
    EscribirBytes(Ruta(), "PRECIOAPUESTA=1,5\r\nIDIOMA=2\r\n");
    const Configuracion c = LeerConfiguracion(Ruta(), kEspana);
    EXPECT_EQ(c.PrecioApuesta, 1.5);
    EXPECT_EQ(c.Idioma, 2);
    EXPECT_TRUE(c.IdiomaAplicado);
}

// 10 MiB of digits in one line, alone or followed by a valid line, and then as a huge language
// line. Every case falls back to the defaults, with the language not applied.
TEST_F(FicheroConfiguracion, UnaLineaDeDiezMegasDaLosValoresPorDefecto)
{
    const QByteArray cifras(10 * 1024 * 1024, '9');
    EscribirBytes(Ruta(), "PRECIOAPUESTA=" + cifras);
    EsperarPorDefecto(LeerConfiguracion(Ruta(), kEEUU));

    // Also when a valid second line follows the huge first one.
    EscribirBytes(Ruta(), "PRECIOAPUESTA=" + cifras + "\r\nIDIOMA=2\r\n");
    EsperarPorDefecto(LeerConfiguracion(Ruta(), kEEUU));

    // And a huge second line.
    EscribirBytes(Ruta(), "PRECIOAPUESTA=4\r\nIDIOMA=" + QByteArray(10 * 1024 * 1024, '2'));
    EsperarPorDefecto(LeerConfiguracion(Ruta(), kEEUU));
}

// A device that never ends: `principio` and then `relleno` forever. Counts what was read.
class FlujoSinFin : public QIODevice {
public:
    // Opens itself, so callers can read from it at once.
    FlujoSinFin(QByteArray principio, char relleno) : principio_(std::move(principio)), relleno_(relleno)
    {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so the reader has no size or position to rely on.
    bool isSequential() const override { return true; }
    qint64 leidos() const { return leidos_; }

protected:
    // Fills every requested byte and returns the full count, never 0 or -1, so no end of data is
    // ever reported. leidos_ advances per byte, crossing from principio_ to relleno_.
    qint64 readData(char* datos, qint64 maximo) override
    {
        for (qint64 i = 0; i < maximo; ++i, ++leidos_)
            datos[i] = leidos_ < principio_.size() ? principio_[leidos_] : relleno_;
        return maximo;
    }
    // Writing is refused with -1, since the device is only read.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray principio_;
    char relleno_;
    qint64 leidos_ = 0;
};

TEST(LecturaAcotada, UnaLineaSinFinNoSeLeeEntera)
{
    FlujoSinFin flujo("PRECIOAPUESTA=", '9');
    EsperarPorDefecto(LeerConfiguracion(flujo, kEEUU));
    // The reader must stop after at most 64 KiB, though the line never ends.
    EXPECT_LE(flujo.leidos(), 64 * 1024);
}

TEST(LecturaAcotada, LoQueSigueALasDosLineasNoSeLee)
{
    FlujoSinFin flujo("PRECIOAPUESTA=4\r\nIDIOMA=2\r\n", '\xAA');
    const Configuracion c = LeerConfiguracion(flujo, kEEUU);
    EXPECT_EQ(c.PrecioApuesta, 4.0);
    EXPECT_EQ(c.Idioma, 2);
    EXPECT_TRUE(c.IdiomaAplicado);
    // The 0xAA filler after the two lines is never needed, and reading stays within the same
    // bound.
    EXPECT_LE(flujo.leidos(), 64 * 1024);
}

TEST_F(FicheroConfiguracion, UnFicheroBinarioDaLosValoresPorDefecto)
{
    // A fixed seed makes the 20 rounds of 64 KiB random bytes the same on every run.
    std::mt19937 generador(20240611);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        QByteArray datos(64 * 1024, Qt::Uninitialized);
        for (char& byte : datos)
            byte = static_cast<char>(generador());
        EscribirBytes(Ruta(), datos);
        // Whether a random line happens to hold an "=" only decides if the (default) language
        // is applied; the values are the defaults either way.
        const Configuracion c = LeerConfiguracion(Ruta(), kEEUU);
        EXPECT_EQ(c.PrecioApuesta, 2.5);
        EXPECT_EQ(c.Idioma, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing.

TEST_F(FicheroConfiguracion, EscribeDosLineasConElSeparadorDelLocale)
{
    // The earlier, longer content must vanish, leaving exactly the two new lines.
    EscribirBytes(Ruta(), QByteArray(500, 'x') + "\r\nrestos de un fichero anterior\r\n");
    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{2.5, 2}, kEspana));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("PRECIOAPUESTA=2,5\r\nIDIOMA=2\r\n"));

    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{2.5, 1}, kEEUU));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("PRECIOAPUESTA=2.5\r\nIDIOMA=1\r\n"));

    // 10.0 is written as plain 10 with no decimals, just as 2.5 became 2,5 under Spain and 2.5
    // under the US.
    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{10.0, 1}, kEspana));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("PRECIOAPUESTA=10\r\nIDIOMA=1\r\n"));

    // Shortest digits that give the double back, never grouped.
    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{0.1 + 0.2, 1}, kEEUU));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("PRECIOAPUESTA=0.30000000000000004\r\nIDIOMA=1\r\n"));
    // Germany groups thousands with a point, yet 1234.5 is written as 1234,5 with no group mark.
    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{1234.5, 1}, QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("PRECIOAPUESTA=1234,5\r\nIDIOMA=1\r\n"));
}

// What is written under one locale is read back identically under any other (a file written
// with Spanish settings and read by a shell with another LANG keeps its price).
TEST_F(FicheroConfiguracion, IdaYVueltaEntreLocales)
{
    // Five locales, the comma ones (Spain, Germany, France) and the point ones (US, C), cross
    // every price written with every reader. The match must be exact, not approximate.
    const QLocale locales[] = {kEspana, kEEUU, QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France), QLocale::c()};
    for (const QLocale& escritura : locales)
        for (double precio : {3.5, 2.75, 0.35, 10.0, 0.1 + 0.2}) {
            ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{precio, 2}, escritura));
            for (const QLocale& lectura : locales) {
                const Configuracion c = LeerConfiguracion(Ruta(), lectura);
                EXPECT_EQ(c.PrecioApuesta, precio) << escritura.name().toStdString() << " -> " << lectura.name().toStdString();
                EXPECT_EQ(c.Idioma, 2);
            }
        }
}

// What is written in a locale is read back identically in the same locale.
TEST_F(FicheroConfiguracion, IdaYVueltaEnElMismoLocale)
{
    const QLocale locales[] = {kEspana, kEEUU, QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France), QLocale::c()};
    // The prices include values with no exact binary form, one just below the ceiling of 10, and
    // 1e-7. Each must come back bit for bit in the same locale.
    const double precios[] = {2.5, 10.0, 0.1, 1.05, 7.3, 0.1 + 0.2, 9.999999999999998, 1e-7, 0.35};
    for (const QLocale& locale : locales) {
        for (double precio : precios) {
            for (int16_t idioma : {int16_t(1), int16_t(2)}) {
                ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{precio, idioma}, locale));
                const Configuracion c = LeerConfiguracion(Ruta(), locale);
                EXPECT_EQ(c.PrecioApuesta, precio) << locale.name().toStdString() << " " << precio;
                EXPECT_EQ(c.Idioma, idioma) << locale.name().toStdString();
                EXPECT_TRUE(c.IdiomaAplicado);
            }
        }
    }
}

TEST_F(FicheroConfiguracion, UnPrecioGuardadoPorEncimaDe10SeOlvidaAlLeer)
{
    // Saving accepts 30; only the read resets the price to 2.5, while language 2 still applies.
    ASSERT_TRUE(GuardarConfiguracion(Ruta(), Configuracion{30.0, 2}, kEspana));
    const Configuracion c = LeerConfiguracion(Ruta(), kEspana);
    EXPECT_EQ(c.PrecioApuesta, 2.5);
    EXPECT_EQ(c.Idioma, 2);
    EXPECT_TRUE(c.IdiomaAplicado);
}

TEST_F(FicheroConfiguracion, NoPuedeEscribirDentroDeUnFichero)
{
    // A plain file stands where the folder should be, and "falta" does not exist; both saves must
    // return false.
    EscribirBytes(Ruta(QStringLiteral("no_es_carpeta")), "x");
    EXPECT_FALSE(GuardarConfiguracion(Ruta(QStringLiteral("no_es_carpeta/TORVESA_CONFIG.txt")),
                                      Configuracion{}, kEEUU));
    EXPECT_FALSE(GuardarConfiguracion(Ruta(QStringLiteral("falta/TORVESA_CONFIG.txt")),
                                      Configuracion{}, kEEUU));
}

TEST_F(FicheroConfiguracion, UnaCarpetaSoloLecturaDejaElFicheroAnterior)
{
    const QByteArray anterior = "PRECIOAPUESTA=4\r\nIDIOMA=2\r\n";
    EscribirBytes(Ruta(), anterior);
    QFile carpeta(dir_.path());
    const QFileDevice::Permissions permisos = carpeta.permissions();
    // Owner read and search only, so nothing new can be created in the folder.
    ASSERT_TRUE(carpeta.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QFile prueba(Ruta(QStringLiteral("sonda")));
    // A probe file shows whether the permission really restricts this user. When it does not,
    // nothing is checked.
    const bool escribible = prueba.open(QIODevice::WriteOnly);
    prueba.close();
    if (!escribible) {
        EXPECT_FALSE(GuardarConfiguracion(Ruta(), Configuracion{7.0, 1}, kEEUU));
        EXPECT_EQ(LeerBytes(Ruta()), anterior);
    }
    // Restored before the skip, because GTEST_SKIP returns from the test and the folder must be
    // writable again to be removed.
    carpeta.setPermissions(permisos);
    if (escribible)
        GTEST_SKIP() << "permissions do not restrict this user";
}

// Writes that fail half-way (a full disk, a quota) are simulated with a file size limit of zero:
// the save must report false and leave the previous file whole, with no stray temporary file.
class LimiteTamanoFichero {
public:
    // Keeps the previous limit and SIGXFSZ handler, then ignores that signal so a write past the
    // limit fails with an error instead of ending the process. Only then is the soft limit lowered
    // to zero, so no write under the zero limit meets the default handler.
    LimiteTamanoFichero()
    {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior_;
        limite.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Restores the limit first and the handler second, so the default handler never sees the zero
    // limit.
    ~LimiteTamanoFichero()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }

private:
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};

TEST_F(FicheroConfiguracion, UnaEscrituraFallidaDejaElFicheroAnterior)
{
    const QByteArray anterior = "PRECIOAPUESTA=4\r\nIDIOMA=2\r\n";
    EscribirBytes(Ruta(), anterior);
    bool guardado = true;
    {
        // The limit covers only the save and is lifted before the file is read back.
        LimiteTamanoFichero limite;
        guardado = GuardarConfiguracion(Ruta(), Configuracion{7.0, 1}, kEEUU);
    }
    EXPECT_FALSE(guardado);
    EXPECT_EQ(LeerBytes(Ruta()), anterior);
    // Listing only regular files, the folder must hold just the configuration file, with no
    // temporary file left by the failed save.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("TORVESA_CONFIG.txt")});
}

// ---------------------------------------------------------------------------------------------

TEST(RutaConfiguracion, EstaEnLaCarpetaDelProgramaYLaCrea)
{
    // A name of our own, so that only our own folder is created and removed.
    QStandardPaths::setTestModeEnabled(true);
    // Test mode sends writable locations to a test area, and the process id makes the folder name
    // new for this run.
    const QString nombreAnterior = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(
        QStringLiteral("torvesa_prueba_ruta_%1").arg(QCoreApplication::applicationPid()));
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(carpeta.isEmpty());
    // The folder must not exist beforehand, so only RutaConfiguracion can have created it.
    ASSERT_FALSE(QFileInfo::exists(carpeta));

    const QString ruta = RutaConfiguracion();
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("TORVESA_CONFIG.txt"));
    EXPECT_EQ(QFileInfo(ruta).absolutePath(), QFileInfo(carpeta).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    // The new folder must accept a save at once.
    EXPECT_TRUE(GuardarConfiguracion(ruta, Configuracion{3.0, 2}, QLocale::c()));

    // Removes the folder and restores the name and test mode for later tests.
    QDir(carpeta).removeRecursively();
    QCoreApplication::setApplicationName(nombreAnterior);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace
