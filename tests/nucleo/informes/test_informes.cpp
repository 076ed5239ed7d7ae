// The two filter reports, byte for byte against texts written by hand from
// the layout of each report, and the file they end up in.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <memory>

#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/FormatoInforme.h"
#include "nucleo/informes/InformeEliminadas.h"
#include "nucleo/informes/InformeFiltros.h"

namespace {

// Reads a fixture from the test data folder set at build time. A missing file records a failure
// but lets the test go on, comparing against empty bytes.
QByteArray LeerFixture(const char* nombre)
{
    QFile f(QStringLiteral(TORVESA_DATOS_PRUEBA "/informes/") + QString::fromLatin1(nombre));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "missing fixture " << nombre;
    return f.readAll();
}

// The fixtures are kept with LF line ends; the reports end every line in CR LF.
QString Esperado(const char* nombre)
{
    QByteArray texto = LeerFixture(nombre);
    // A CR already in the fixture would become CR CR LF after the replacement and would hide a
    // mismatch in line ends.
    EXPECT_FALSE(texto.contains('\r')) << nombre;
    texto.replace("\n", "\r\n");
    return QString::fromUtf8(texto);
}

// Spanish regional format for every test ("." groups, "," decimals).
class Informes : public ::testing::Test {
protected:
    // The default locale drives the grouping and decimal marks the reports print. It is set before
    // each test and put back to C afterwards, so no other test inherits it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

DatosInformeFiltros DatosBase(int idioma)
{
    DatosInformeFiltros d;
    d.idioma = idioma;
    d.version = QStringLiteral("1.0");
    d.web = QStringLiteral("https://torvesaplus.example");
    // Numbers and stars are flags indexed from zero, so number n is entry n - 1. Twelve numbers
    // and three stars are chosen.
    for (int n : {1, 2, 3, 7, 10, 17, 24, 25, 33, 41, 46, 50}) d.numeros[static_cast<std::size_t>(n - 1)] = true;
    for (int e : {2, 5, 12}) d.estrellas[static_cast<std::size_t>(e - 1)] = true;
    return d;
}

// Every filter ticked, each with settings that show its layout.
DatosInformeFiltros DatosTodos(int idioma)
{
    DatosInformeFiltros d = DatosBase(idioma);
    d.nombreCombinacion = QStringLiteral("Prueba.xml");
    // With no reduced count and no file of bets, the bet line uses these 12345 conditioned bets
    // times the multiplier 66.
    d.condicionadas = 12345;
    d.reducidas = 0;
    d.numApuestasFichero = 0;
    d.multiplicador = 66;
    d.precioApuesta = 2.5;
    d.baseDesdeFichero = true;
    d.rutaFicheroASCII = QStringLiteral("/tmp/apuestas.txt");
    d.activos.fill(true);
    return d;
}

std::unique_ptr<ConfiguracionFiltros> ConfiguracionTodos()
{
    auto c = std::make_unique<ConfiguracionFiltros>();
    // InicializarFiltros sets the defaults first. The assignments below override the fields each
    // filter section needs in order to show its layout.
    InicializarFiltros(*c);
    c->Bajos = {0, 0, 1, 1, 0, 0};
    c->Altos = {0, 0, 1, 1, 1, 0};
    c->Decena0109 = {1, 1, 0, 0, 0, 0};
    c->Decena2029 = {0, 1, 0, 0, 0, 0};
    c->Decena4050 = {0, 0, 0, 0, 0, 1};
    c->FigurasDecenas[3] = c->FigurasDecenas[5] = 1;
    c->Distancia12Minima = 1;
    c->Distancia12Maxima = 5;
    c->Distancia34Minima = 2;
    c->Distancia34Maxima = 9;
    c->DistanciasOrdenadas = 1;
    c->Distancia15Minima = 10;
    c->Distancia15Maxima = 45;
    // Groups 7 and 150 have numbers and at least one accepted count, so both are listed, unlike
    // group 20.
    for (int n : {1, 2, 3}) c->GruposNumeros[7][n] = 1;
    c->GruposAciertos[7] = {0, 1, 1, 0, 0, 0};
    for (int n : {46, 50}) c->GruposNumeros[150][n] = 1;
    c->GruposAciertos[150] = {1, 0, 0, 0, 0, 0};
    c->GruposNumeros[20][5] = 1;   // numbers but no accepted count: not listed
    c->ParesActivos = {0, 1, 1, 0, 0, 0};
    c->NumerosSeguidos = {1, 1, 1, 0, 0, 0};   // entry 0 is never a run length
    c->FigurasSeguidos[7] = 1;
    c->SumaMinima[1] = 100;
    c->SumaMaxima[1] = 150;
    c->SumaMinima[3] = 15;
    c->SumaMaxima[3] = 240;
    c->TerminadosEn[0] = {1, 1, 0, 0, 0, 0};
    c->TerminadosEn[9] = {0, 0, 0, 0, 0, 1};
    c->FigurasTerminaciones[1] = c->FigurasTerminaciones[2] = 1;
    c->SumaTerminacionesMinimo = 5;
    c->SumaTerminacionesMaximo = 40;
    // Subgroups 1, 2 and 9 pair numbers with accepted conditions, while condition 17 gets one with
    // no numbers.
    for (int n : {1, 2, 3}) c->SubgruposNumeros[1][n] = 1;
    for (int n : {10, 17}) c->SubgruposNumeros[2][n] = 1;
    c->CondicionesAciertos[1] = {0, 0, 1, 0, 0, 0};
    c->CondicionesAciertos[2] = {1, 1, 0, 0, 0, 0};
    for (int n : {24, 25}) c->SubgruposNumeros[9][n] = 1;
    c->CondicionesAciertos[9] = {0, 1, 0, 0, 0, 0};
    c->CondicionesAciertos[17] = {0, 0, 1, 0, 0, 0};   // block 5: a condition, no numbers
    c->PosicionesNumeros[1][1] = c->PosicionesNumeros[1][2] = 1;
    c->PosicionesNumeros[5][50] = 1;
    // The name keeps its surrounding spaces. Being non-blank, unlike group 4's, it is listed with
    // its total of 30 and its hit range of 1 to 3.
    c->nombreFicheroGRUPOSdeAPUESTAS[2] = "  ref.txt ";
    c->numeroApuestasTotalesGRUPOSdeAPUESTAS[2] = 30;
    c->aciertosMinimoGRUPOSdeAPUESTAS[2] = 1;
    c->aciertosMaximoGRUPOSdeAPUESTAS[2] = 3;
    c->nombreFicheroGRUPOSdeAPUESTAS[4] = "   ";   // blank: not listed
    // Valuation set 3 gets an active interval of 100-200 and values for four numbers, while set 5
    // below has values but no interval.
    c->ValoracionMinima[3][1] = 100;
    c->ValoracionMaxima[3][1] = 200;
    c->valoraciones[3][1] = 7;
    c->valoraciones[3][10] = 15;
    c->valoraciones[3][46] = 100;
    c->valoraciones[3][25] = 50;
    c->valoraciones[5][4] = 30;   // values without an active interval: not listed
    return c;
}

TEST_F(Informes, TodosLosFiltrosEnEspanolYEnIngles)
{
    const auto config = ConfiguracionTodos();
    // The fixtures are compared whole, so any change of wording, spacing or order in either
    // language must be mirrored in them.
    EXPECT_EQ(GenerarInformeFiltros(DatosTodos(1), *config), Esperado("informe_todos_es.txt"));
    EXPECT_EQ(GenerarInformeFiltros(DatosTodos(2), *config), Esperado("informe_todos_en.txt"));
}

TEST_F(Informes, SinFiltrosTerminaTrasLasEstrellas)
{
    // DatosBase leaves every filter unticked, so the report stops after the stars however much is
    // configured. The reduced count of 1500 sets the bets even though no file is given.
    auto config = ConfiguracionTodos();   // settings present, but nothing ticked
    DatosInformeFiltros d = DatosBase(1);
    d.nombreCombinacion = QStringLiteral("Sin guardar.xml");
    d.condicionadas = 9999;
    d.reducidas = 1500;   // a reduced count decides the bets even without a file
    d.multiplicador = 1;
    d.precioApuesta = 2.5;
    EXPECT_EQ(GenerarInformeFiltros(d, *config), Esperado("informe_ninguno_es.txt"));
}

TEST_F(Informes, CuentaDeApuestasSegunFicheroYReduccion)
{
    const auto config = std::make_unique<ConfiguracionFiltros>();
    struct Caso {
        int32_t fichero;
        int64_t condicionadas, reducidas;
        const char* linea;
    };
    // The count shown is the reduced one when it is non-zero, otherwise the conditioned one when
    // no file is set; with a file and no reduction it is 0. The product uses the locale's
    // grouping, so 700 x 2 gives 1.400.
    const Caso casos[] = {
        {0, 700, 0, "Nº de Apuestas     : 700 x 2 = 1.400"},
        {0, 700, 5, "Nº de Apuestas     : 5 x 2 = 10"},
        {3, 700, 0, "Nº de Apuestas     : 0 x 2 = 0"},   // bets of a file, not yet reduced
    };
    for (const Caso& c : casos) {
        DatosInformeFiltros d = DatosBase(1);
        d.numApuestasFichero = c.fichero;
        d.condicionadas = c.condicionadas;
        d.reducidas = c.reducidas;
        d.multiplicador = 2;
        const QStringList lineas = GenerarInformeFiltros(d, *config).split(QStringLiteral("\r\n"));
        // value returns an empty string when the report has fewer than six lines, so a short
        // report fails the comparison instead of going out of range.
        EXPECT_EQ(lineas.value(5), QString::fromUtf8(c.linea)) << c.fichero << " " << c.reducidas;
    }
}

TEST_F(Informes, FiltrosConAjustesPorDefecto)
{
    // A default-constructed configuration, without InicializarFiltros, shows what an unset filter
    // prints. Filter 7 lists its six intervals at 0-0 followed by a blank line, and the others
    // print only their title.
    const auto config = std::make_unique<ConfiguracionFiltros>();
    DatosInformeFiltros d = DatosBase(1);
    d.activos[3] = true;    // filter 4: title only
    d.activos[6] = true;    // filter 7: six intervals 0-0
    d.activos[11] = true;   // filter 12: title only, the text ends there
    const QString t = GenerarInformeFiltros(d, *config);
    const QString esperado = QStringLiteral(
        "FILTROS\r\n\r\n"
        "Filtro GRUPOS DE NUMEROS:\r\n"
        "Filtro SUMAS:\r\n"
        "Intervalo 1(Suma Mín-Máx): 0-0\r\nIntervalo 2(Suma Mín-Máx): 0-0\r\nIntervalo 3(Suma Mín-Máx): 0-0\r\n"
        "Intervalo 4(Suma Mín-Máx): 0-0\r\nIntervalo 5(Suma Mín-Máx): 0-0\r\nIntervalo 6(Suma Mín-Máx): 0-0\r\n\r\n"
        "Filtro VALORACIONES:\r\n");
    // On failure, the last 400 characters are printed to show where the ending differs.
    EXPECT_TRUE(t.endsWith(esperado)) << qPrintable(t.right(400));
}

DatosResumenEliminadas ResumenTodos(int idioma)
{
    DatosResumenEliminadas d;
    d.idioma = idioma;
    d.iniciales = 2118760;
    d.condicionadas = 618738;
    d.reducidas = 1000;
    d.multiplicador = 6;
    // There are twelve counts, one per filter, zeros included, and every filter is ticked.
    d.eliminadasPorFiltro = {1000000, 250000, 0, 12, 7, 0, 1, 99999, 0, 0, 3, 150000};
    d.activos.fill(true);
    return d;
}

TEST_F(Informes, ResumenDeEliminadas)
{
    EXPECT_EQ(GenerarResumenEliminadas(ResumenTodos(1)), Esperado("resumen_todos_es.txt"));
    EXPECT_EQ(GenerarResumenEliminadas(ResumenTodos(2)), Esperado("resumen_todos_en.txt"));
    DatosResumenEliminadas ninguno;   // before any calculation, nothing ticked
    // Default data, with all counts zero and nothing ticked, must still give the fixed Spanish
    // text of its fixture.
    EXPECT_EQ(GenerarResumenEliminadas(ninguno), Esperado("resumen_ninguno_es.txt"));
}

TEST_F(Informes, ResumenCuentaTodasLasEliminadasYSoloListaLasMarcadas)
{
    // A filter ticked after the calculation is listed with the count of the last run.
    DatosResumenEliminadas d;
    d.iniciales = 100;
    d.condicionadas = 60;
    d.multiplicador = 1;
    d.eliminadasPorFiltro = {30, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0};
    d.activos[7] = true;
    d.activos[8] = true;
    const QStringList lineas = GenerarResumenEliminadas(d).split(QStringLiteral("\r\n"));
    // Only filters 8 and 9 are listed, yet the total of 40 takes in filter 1's 30. The text ends
    // with CR LF, so the split leaves an empty ninth element.
    ASSERT_EQ(lineas.size(), 9);
    EXPECT_EQ(lineas[1], QStringLiteral("TOTAL Apuestas Eliminadas: 40 x 1 = 40"));
    EXPECT_EQ(lineas[6], QStringLiteral("8.TERMINACIONES: 10 x 1 = 10"));
    EXPECT_EQ(lineas[7], QStringLiteral("9.GRUPOS RELACIONADOS: 0 x 1 = 0"));
    EXPECT_EQ(lineas[8], QString());
}

TEST(FormatoInforme, CuentasEImportesEnCadaLocale)
{
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    struct Caso {
        int64_t valor;
        const char* es;
        const char* en;
    };
    const Caso cuentas[] = {{0, "0", "0"},       {7, "7", "7"},           {999, "999", "999"},
                            {1000, "1.000", "1,000"}, {6000, "6.000", "6,000"}, {2118760, "2.118.760", "2,118,760"},
                            {-1234, "-1.234", "-1,234"}};
    // Counts group thousands with the locale's mark and keep the sign. Amounts always carry two
    // decimals, and 0.005 rounds up to 0,01.
    for (const Caso& c : cuentas) {
        EXPECT_EQ(CuentaInforme(c.valor, es), QString::fromLatin1(c.es));
        EXPECT_EQ(CuentaInforme(c.valor, en), QString::fromLatin1(c.en));
    }
    EXPECT_EQ(ImporteInforme(0, es), QStringLiteral("0,00"));
    EXPECT_EQ(ImporteInforme(2.5, es), QStringLiteral("2,50"));
    EXPECT_EQ(ImporteInforme(1234.5, es), QStringLiteral("1.234,50"));
    EXPECT_EQ(ImporteInforme(1234.5, en), QStringLiteral("1,234.50"));
    EXPECT_EQ(ImporteInforme(5296900.0, es), QStringLiteral("5.296.900,00"));
    EXPECT_EQ(ImporteInforme(0.005, es), QStringLiteral("0,01"));
}

TEST_F(Informes, FicheroEnLaCarpetaDelProgramaConUnSaltoMas)
{
    const QString texto = GenerarResumenEliminadas(ResumenTodos(1));
    QString error;
    // The report goes to the application data folder, which the test mode set in main points at a
    // test-only location. The file holds the text plus one more CR LF.
    ASSERT_TRUE(EscribirInforme(QString::fromLatin1(kNombreResumenEliminadas), texto, &error)) << qPrintable(error);
    const QString ruta = RutaInforme(QString::fromLatin1(kNombreResumenEliminadas));
    EXPECT_EQ(QFileInfo(ruta).dir().absolutePath(),
              QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).absolutePath());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray esperado = LeerFixture("resumen_todos_es.txt");
    esperado.replace("\n", "\r\n");
    EXPECT_EQ(f.readAll(), esperado + "\r\n");

    // A second report replaces the first.
    ASSERT_TRUE(EscribirInforme(QString::fromLatin1(kNombreResumenEliminadas), QStringLiteral("x\r\n")));
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("x\r\n\r\n"));
}

TEST_F(Informes, FicheroQueNoSePuedeEscribirDaElError)
{
    // A folder in the report's place: the save fails with a description.
    const QString ruta = RutaInforme(QStringLiteral("informe_carpeta.txt"));
    // mkpath puts a directory where the report would go, so opening that path as a file fails. The
    // directory must survive, and it is removed at the end so later runs start clean.
    QDir().mkpath(ruta);
    QString error;
    EXPECT_FALSE(EscribirInforme(QStringLiteral("informe_carpeta.txt"), QStringLiteral("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo(ruta).isDir());
    QDir(ruta).removeRecursively();
}

}  // namespace

int main(int argc, char** argv)
{
    // QStandardPaths needs the application object and its name to build AppDataLocation. Test
    // mode, enabled before any test runs, keeps the reports out of the user's real folders.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("TORVESAPLUS-pruebas-informes"));
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
