#include "nucleo/ficheros/modXML.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <random>
#include <string>

#include "AyudasFicheros.h"
#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/Mensaje.h"

namespace {

using namespace pruebas_ficheros;

constexpr int kEs = 1;
constexpr int kEn = 2;

// ---------------------------------------------------------------------------------------------
// Set-ups to save.

FlagsAciertos Aciertos(std::initializer_list<int> cuentas)
{
    FlagsAciertos f{};
    for (int c : cuentas) f[static_cast<size_t>(c)] = 1;
    return f;
}

FlagsNumeros Numeros(std::initializer_list<int> numeros)
{
    FlagsNumeros f{};
    for (int n : numeros) f[static_cast<size_t>(n)] = 1;
    return f;
}

FlagsFiguras Figuras(std::initializer_list<int> valores)
{
    FlagsFiguras f{};
    size_t i = 1;
    for (int v : valores) f[i++] = static_cast<uint8_t>(v);
    return f;
}

// Every filter configured, each group-style filter with groups at both ends of its range and a
// related-groups block whose first subgroup is empty.
ConfiguracionFiltros ConfiguracionCompleta()
{
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    c.Bajos = Aciertos({0, 2, 5});
    c.Altos = Aciertos({3});
    c.Decena0109 = Aciertos({0, 1});
    c.Decena1019 = Aciertos({1, 2});
    c.Decena2029 = Aciertos({2});
    c.Decena3039 = Aciertos({0, 3, 4});
    c.Decena4050 = Aciertos({5});
    c.FigurasDecenas = Figuras({0, 1, 1, 0, 1, 0, 1});
    c.Distancia12Minima = 1, c.Distancia12Maxima = 9;
    c.Distancia23Minima = 2, c.Distancia23Maxima = 10;
    c.Distancia34Minima = 3, c.Distancia34Maxima = 11;
    c.Distancia45Minima = 4, c.Distancia45Maxima = 12;
    c.Distancia15Minima = 20, c.Distancia15Maxima = 45;
    c.DistanciasOrdenadas = 1;
    c.GruposNumeros[1] = Numeros({1, 2, 3, 50});
    c.GruposAciertos[1] = Aciertos({1, 2});
    c.GruposNumeros[77] = Numeros({10, 20});
    c.GruposAciertos[77] = Aciertos({0});
    c.GruposNumeros[150] = Numeros({44});
    c.GruposAciertos[150] = Aciertos({0, 1, 2, 3, 4, 5});
    c.ParesActivos = Aciertos({2, 3});
    c.NumerosSeguidos = Aciertos({1, 2});
    c.FigurasSeguidos = Figuras({1, 1, 1, 1, 1, 1, 0});
    for (int i = 1; i <= kNumIntervalosSuma; ++i) {
        c.SumaMinima[i] = static_cast<int16_t>(15 + 30 * (i - 1));
        c.SumaMaxima[i] = static_cast<int16_t>(40 + 30 * (i - 1));
    }
    c.SumaMaxima[6] = 240;
    for (int d = 0; d <= 9; ++d) c.TerminadosEn[d] = Aciertos({d % 3, d % 6});
    c.SumaTerminacionesMinimo = 3;
    c.SumaTerminacionesMaximo = 40;
    c.FigurasTerminaciones = Figuras({0, 0, 1, 1, 0, 0, 1});
    c.SubgruposNumeros[1] = Numeros({1, 2, 3});
    c.SubgruposNumeros[3] = Numeros({7});
    c.CondicionesAciertos[1] = Aciertos({1});
    c.CondicionesAciertos[4] = Aciertos({0, 5});
    c.SubgruposNumeros[4 * (2 - 1) + 2] = Numeros({5, 6});   // block 2: subgroup 1 empty, subgroup 2 with numbers
    c.CondicionesAciertos[4 * (2 - 1) + 1] = Aciertos({2});
    c.SubgruposNumeros[4 * 59 + 4] = Numeros({49, 50});     // block 60, subgroup 4
    c.CondicionesAciertos[4 * 59 + 1] = Aciertos({0, 1, 2});
    c.PosicionesNumeros[1] = Numeros({1, 2, 3, 4, 5});
    c.PosicionesNumeros[3] = Numeros({20, 21, 22});
    c.PosicionesNumeros[5] = Numeros({50});
    c.nombreFicheroGRUPOSdeAPUESTAS[1] = "/home/ana/O'Brien & Co/grupo <1> \"a\".txt";
    c.aciertosMinimoGRUPOSdeAPUESTAS[1] = 1;
    c.aciertosMaximoGRUPOSdeAPUESTAS[1] = 3;
    c.nombreFicheroGRUPOSdeAPUESTAS[5] = "/datos/año ñ/grupo5.txt";
    c.aciertosMinimoGRUPOSdeAPUESTAS[5] = 0;
    c.aciertosMaximoGRUPOSdeAPUESTAS[5] = 2147483647;
    for (int g : {1, 10}) {
        for (int i = 1; i <= kNumIntervalosValoracion; ++i) {
            c.ValoracionMinima[g][i] = static_cast<int16_t>(g * 10 + i);
            c.ValoracionMaxima[g][i] = static_cast<int16_t>(g * 100 + i);
        }
        for (int n = 1; n <= 50; ++n) c.valoraciones[g][n] = static_cast<int16_t>(n % 4 == 0 ? 0 : n * g % 101);
    }
    c.ValoracionMinima[4][3] = 0;
    c.ValoracionMaxima[4][3] = 9999;   // a group active by one bound only
    c.valoraciones[4][50] = 100;
    return c;
}

// Every group of every group-style filter in use, at random.
ConfiguracionFiltros ConfiguracionLlena(unsigned semilla)
{
    std::mt19937 azar(semilla);
    auto bit = [&] { return static_cast<uint8_t>(azar() % 2); };
    ConfiguracionFiltros c = ConfiguracionCompleta();
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        for (int n = 1; n <= 50; ++n) c.GruposNumeros[g][n] = bit();
        for (auto& f : c.GruposAciertos[g]) f = bit();
        c.GruposAciertos[g][azar() % 6] = 1;
    }
    for (int fila = 1; fila <= kFilasRelacionados; ++fila) {
        for (int n = 1; n <= 50; ++n) c.SubgruposNumeros[fila][n] = azar() % 5 == 0;
        for (auto& f : c.CondicionesAciertos[fila]) f = bit();
    }
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) c.SubgruposNumeros[4 * (b - 1) + 1 + azar() % 4][1 + azar() % 50] = 1;
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        c.nombreFicheroGRUPOSdeAPUESTAS[g] = "g" + std::to_string(g) + " & 'x'.txt";
        c.aciertosMinimoGRUPOSdeAPUESTAS[g] = static_cast<int32_t>(azar() % 100);
        c.aciertosMaximoGRUPOSdeAPUESTAS[g] = static_cast<int32_t>(azar() % 100000);
    }
    for (int g = 1; g <= kNumGruposValoracion; ++g) {
        for (int i = 1; i <= kNumIntervalosValoracion; ++i) {
            c.ValoracionMinima[g][i] = static_cast<int16_t>(azar() % 5000);
            c.ValoracionMaxima[g][i] = static_cast<int16_t>(azar() % 10000);
        }
        c.ValoracionMaxima[g][1] = 1;
        for (int n = 1; n <= 50; ++n) c.valoraciones[g][n] = static_cast<int16_t>(azar() % 101);
    }
    return c;
}

DatosBase DatosCompletos()
{
    DatosBase d;
    d.fecha = QStringLiteral("12/12/2026");
    d.hora = QStringLiteral("21:52:11");
    d.version = QStringLiteral("0.1");
    d.MarcarNumeros({3, 17, 22, 41, 48, 50, 1});
    d.MarcarEstrellas({1, 12, 5});
    d.CombinacionGanadora = {7, 14, 21, 28, 35, 3, 9};
    d.BaseASCII = QStringLiteral("/home/ana/O'Brien & Co/apuestas <1>.txt");
    for (size_t k = 0; k < 12; ++k) d.filtrosActivados[k] = k % 3 != 1;
    d.tipoReduccion = 2;
    d.metodo = 1;
    d.porcentaje = QStringLiteral("37");
    d.activarPorcentaje = true;
    d.nuApuestas = QStringLiteral("120");
    d.activarCiclos = true;
    d.aleatorio = false;
    d.estrellasReduccion = 2;
    return d;
}

// What the reader can give back of a record: the loaded-bet totals are always 0 and the pages
// of the dialogs are not in the base.
AjustesFiltros Legible(const ConfiguracionFiltros& c)
{
    AjustesFiltros a = c;
    a.numeroApuestasTotalesGRUPOSdeAPUESTAS.fill(0);
    a.BloqueGrupos = a.BloqueGruposRelacionados = a.GrupoApuestasActual = a.ValoracionActual = 1;
    return a;
}

// A state on screen that differs from `d` in everything the base sets.
DatosBase OtroEstado()
{
    DatosBase o;
    o.MarcarNumeros({9, 10});
    o.MarcarEstrellas({7});
    o.CombinacionGanadora = {40, 41, 42, 43, 44, 10, 11};
    o.filtrosActivados.fill(false);
    o.filtrosActivados[1] = true;
    o.tipoReduccion = 0;
    o.metodo = 0;
    o.porcentaje = QStringLiteral("100");
    o.nuApuestas = QStringLiteral("1");
    o.activarCiclos = false;
    o.aleatorio = true;
    o.estrellasReduccion = 0;
    return o;
}

ConfiguracionFiltros Basura()
{
    ConfiguracionFiltros c = ConfiguracionLlena(99);
    c.BloqueGrupos = 7;
    c.SumaTerminacionesMaximo = 12;
    return c;
}

class Base : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Ruta(const QString& nombre = QStringLiteral("base.xml")) const { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

ResultadoAbrirBase AbrirTexto(const QByteArray& texto, DatosBase& d, ConfiguracionFiltros& c, bool desdeFichero = false,
                              int idioma = kEs)
{
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return AbrirBase(buffer, d, c, desdeFichero, idioma);
}

// A document holding the given sections under XML/BASE.
QByteArray Documento(const char* secciones) { return QByteArray("<XML>\r\n<BASE>\r\n") + secciones + "</BASE>\r\n</XML>\r\n"; }

// ---------------------------------------------------------------------------------------------
// Round trip.

void IdaYVuelta(const QString& ruta, const DatosBase& datos, const ConfiguracionFiltros& config)
{
    QString error;
    ASSERT_TRUE(GuardarBase(ruta, datos, config, &error)) << error.toStdString();
    const QByteArray primera = LeerBytes(ruta);
    EXPECT_EQ(primera, GenerarTextoBase(datos, config).toUtf8());

    DatosBase leidos = OtroEstado();
    ConfiguracionFiltros leida = Basura();
    const ResultadoAbrirBase r = AbrirBase(ruta, leidos, leida, false, kEs);
    EXPECT_TRUE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QString()) << r.ErroresBase.toStdString();
    EXPECT_TRUE(r.combinacionLeida);
    EXPECT_EQ(r.BaseDesdeASCII, !datos.BaseASCII.isEmpty());
    EXPECT_EQ(r.rutaASCII, datos.BaseASCII);

    // Field by field: what the reader sets, and the whole filter record.
    EXPECT_EQ(leidos.numeros, datos.numeros);
    EXPECT_EQ(leidos.estrellas, datos.estrellas);
    EXPECT_EQ(leidos.CombinacionGanadora, datos.CombinacionGanadora);
    EXPECT_EQ(leidos.filtrosActivados, datos.filtrosActivados);
    EXPECT_EQ(leidos.tipoReduccion, datos.tipoReduccion);
    EXPECT_EQ(leidos.metodo, datos.metodo);
    EXPECT_EQ(leidos.porcentaje, datos.porcentaje);
    EXPECT_EQ(leidos.activarPorcentaje, datos.activarPorcentaje);
    EXPECT_EQ(leidos.nuApuestas, datos.nuApuestas);
    EXPECT_EQ(leidos.activarCiclos, datos.activarCiclos);
    EXPECT_EQ(leidos.aleatorio, datos.aleatorio);
    EXPECT_EQ(leidos.estrellasReduccion, datos.estrellasReduccion);
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == Legible(config));
    EXPECT_EQ(leida.SumaTerminacionesMaximo, config.SumaTerminacionesMaximo);
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        EXPECT_EQ(leida.nombreFicheroGRUPOSdeAPUESTAS[g], config.nombreFicheroGRUPOSdeAPUESTAS[g]);
        EXPECT_EQ(leida.numeroApuestasTotalesGRUPOSdeAPUESTAS[g], 0);
    }

    // A second save of what was read writes the same bytes (the header and the ASCII path are
    // not read back: the window keeps them).
    leidos.fecha = datos.fecha;
    leidos.hora = datos.hora;
    leidos.version = datos.version;
    leidos.BaseASCII = r.rutaASCII;
    const QString segunda = ruta + QStringLiteral(".2.xml");
    ASSERT_TRUE(GuardarBase(segunda, leidos, leida, &error)) << error.toStdString();
    EXPECT_EQ(LeerBytes(segunda), primera);
}

TEST_F(Base, TodoConfiguradoSobreviveGuardarYAbrir)
{
    ConfiguracionFiltros c = ConfiguracionCompleta();
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[1] = 37;   // loaded bets are not kept
    c.BloqueGrupos = 9;
    IdaYVuelta(Ruta(QStringLiteral("O'Brien & Co.xml")), DatosCompletos(), c);
}

TEST_F(Base, TodosLosGruposLlenosSobrevivenGuardarYAbrir)
{
    for (unsigned semilla : {1u, 2u, 3u}) IdaYVuelta(Ruta(), DatosCompletos(), ConfiguracionLlena(semilla));
}

TEST_F(Base, SinNadaConfiguradoSobreviveGuardarYAbrir)
{
    DatosBase d;
    d.version = VersionPrograma();
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    IdaYVuelta(Ruta(), d, c);
}

// The exact text: order of the sections and children, attribute forms, escapes, CR LF lines.
TEST(BaseTexto, CoincideConElFicheroDeReferencia)
{
    DatosBase d;
    d.fecha = QStringLiteral("12/12/2026");
    d.hora = QStringLiteral("21:52:11");
    d.version = QStringLiteral("0.1");
    d.MarcarNumeros({42, 3, 17});
    d.MarcarEstrellas({2, 1});
    d.BaseASCII = QStringLiteral("C:\\mis apuestas\\O'Brien & Co.txt");
    d.filtrosActivados[0] = d.filtrosActivados[3] = d.filtrosActivados[11] = true;
    d.porcentaje = QStringLiteral("50");
    d.activarPorcentaje = true;
    d.nuApuestas = QString();
    d.estrellasReduccion = 3;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    c.Bajos = Aciertos({2, 3});
    c.FigurasDecenas = Figuras({1, 0, 0, 0, 0, 0, 1});
    c.Distancia15Maxima = 45;
    c.GruposNumeros[7] = Numeros({1, 2, 3});
    c.GruposAciertos[7] = Aciertos({2});
    c.GruposNumeros[8] = Numeros({4});   // numbers without an accepted count: not written
    c.SumaMinima[2] = 100;
    c.SumaMaxima[2] = 150;
    c.SubgruposNumeros[6] = Numeros({5, 6});
    c.CondicionesAciertos[5] = Aciertos({1});
    c.CondicionesAciertos[10] = Aciertos({1});   // block 3 has conditions but no numbers: not written
    c.PosicionesNumeros[2] = Numeros({10, 11});
    c.nombreFicheroGRUPOSdeAPUESTAS[2] = "grupo \"2\" <&>.txt";
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[2] = 500;
    c.aciertosMinimoGRUPOSdeAPUESTAS[2] = 1;
    c.aciertosMaximoGRUPOSdeAPUESTAS[2] = 3;
    c.ValoracionMinima[3][1] = 10;
    c.ValoracionMaxima[3][1] = 20;
    c.valoraciones[3][1] = 5;
    c.valoraciones[3][50] = 100;
    c.valoraciones[4][1] = 7;   // values without an interval: not written

    const QByteArray esperado = LeerBytes(QStringLiteral(TORVESA_DATOS_PRUEBA "/ficheros/base_referencia.xml"));
    const QByteArray texto = GenerarTextoBase(d, c).toUtf8();
    EXPECT_EQ(texto.toStdString(), esperado.toStdString());
}

// ---------------------------------------------------------------------------------------------
// Sections.

TEST(BaseLectura, BaseSinMarcasVaciaLasRejillasSinErrores)
{
    DatosBase vacia;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    const QString texto = GenerarTextoBase(vacia, c);
    EXPECT_TRUE(texto.contains(QStringLiteral("<Base_Numeros numeros=\"\"/>\r\n<Base_Estrellas estrellas=\"\"/>\r\n")));
    DatosBase d = OtroEstado();
    const ResultadoAbrirBase r = AbrirTexto(texto.toUtf8(), d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_TRUE(d.NumerosMarcados().empty());
    EXPECT_TRUE(d.EstrellasMarcadas().empty());
}

struct CasoGanadora {
    const char* nombre;
    const char* valor;
    std::array<uint8_t, 7> esperada;   // starting from 9,9,9,9,9,9,9
    const char* errores;               // Spanish error list
};

void PrintTo(const CasoGanadora& c, std::ostream* os) { *os << c.nombre; }

class Ganadora : public testing::TestWithParam<CasoGanadora> {};

TEST_P(Ganadora, SeLeeComoEsperado)
{
    const CasoGanadora& caso = GetParam();
    DatosBase d;
    d.CombinacionGanadora.fill(9);
    ConfiguracionFiltros c;
    const QByteArray doc = Documento((std::string("<CombinacionGanadora valor=\"") + caso.valor + "\"/>\r\n").c_str());
    const ResultadoAbrirBase r = AbrirTexto(doc, d, c);
    EXPECT_EQ(d.CombinacionGanadora, caso.esperada);
    EXPECT_EQ(r.ErroresBase, QString::fromUtf8(caso.errores));
}

const CasoGanadora kGanadoras[] = {
    {"Completa", "1,2,3,4,5,6,7", {1, 2, 3, 4, 5, 6, 7}, ""},
    {"ConCeros", "0,0,0,0,0,0,0", {0, 0, 0, 0, 0, 0, 0}, ""},
    {"EstrellaTrece", "1,2,3,4,5,13,7", {1, 2, 3, 4, 5, 0, 7}, "COMBINACION GANADORA : ESTRELLAS MAYORES DE 12\r\n"},
    {"DosEstrellasMalas", "1,2,3,4,5,13,200", {1, 2, 3, 4, 5, 0, 0},
     "COMBINACION GANADORA : ESTRELLAS MAYORES DE 12\r\nCOMBINACION GANADORA : ESTRELLAS MAYORES DE 12\r\n"},
    {"NumeroAltoSeGuarda", "60,2,3,4,5,6,7", {60, 2, 3, 4, 5, 6, 7}, ""},
    {"SoloTresPiezas", "1,2,3", {1, 2, 3, 9, 9, 9, 9}, ""},
    {"Vacia", "", {9, 9, 9, 9, 9, 9, 9}, ""},
    {"OctavaPieza", "1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6, 7}, "COMBINACION GANADORA : Demasiados valores\r\n"},
    // Bad pieces keep their position's value; one line for the section (the last failure).
    {"PiezasMalas", "1,x,3,999999999999,5,6,7", {1, 9, 3, 9, 5, 6, 7},
     "COMBINACION GANADORA : Desbordamiento: \"999999999999\"\r\n"},
    {"ByteNegativo", "-1,2,3,4,5,6,7", {9, 2, 3, 4, 5, 6, 7}, "COMBINACION GANADORA : Desbordamiento: \"-1\"\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Casos, Ganadora, testing::ValuesIn(kGanadoras),
                         [](const testing::TestParamInfo<CasoGanadora>& i) { return std::string(i.param.nombre); });

TEST(BaseLectura, EtiquetasEnIngles)
{
    DatosBase d;
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(Documento("<CombinacionGanadora valor=\"1,2,3,4,5,13,7\"/>\r\n"
                                                      "<Reduccion><Tipo valor=\"9\"/></Reduccion>\r\n"
                                                      "<Combinacion><Base_Numeros numeros=\"1,x\"/></Combinacion>"
                                                      "<BaseASCII/>"
                                                      "<Filtros><Filtro nombre=\"valoraciones\" activado=\"2\"/></Filtros>"),
                                            d, c, false, kEn);
    EXPECT_EQ(r.ErroresBase, QStringLiteral("WINNING NUMBERS : STARS > 12\r\n"
                                            "COVER : Value out of range: 9\r\n"
                                            "NUMBERS : Not a number: \"x\"\r\n"
                                            "BASE ASCII : Missing attribute \"valor\"\r\n"
                                            "PERCENTAGES : Value out of range: 2\r\n"));
}

TEST(BaseLectura, NombresDeElementoSinDistinguirMayusculas)
{
    DatosBase d;
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(
        "<xml><base><COMBINACION><base_numeros numeros=\"5,6\"/><BASE_ESTRELLAS estrellas=\"3\"/></COMBINACION>"
        "<filtros><filtro nombre=\"altosBajos\" activado=\"1\"><BAJOS valores=\"4\"/></filtro></filtros>"
        "<REDUCCION><tipo valor=\"3\"/><eStReLlAs valor=\"1\"/></REDUCCION></base></xml>",
        d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_EQ(d.NumerosMarcados(), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(d.EstrellasMarcadas(), (std::vector<uint8_t>{3}));
    EXPECT_TRUE(d.filtrosActivados[0]);
    EXPECT_EQ(c.Bajos, Aciertos({4}));
    EXPECT_EQ(d.tipoReduccion, 3);
    EXPECT_EQ(d.estrellasReduccion, 1);
}

// Attribute names are matched exactly.
TEST(BaseLectura, NombresDeAtributoExactos)
{
    DatosBase d;
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(Documento("<Filtros><Filtro nombre=\"PARESIMPARES\" activado=\"1\">"
                                                      "<ParesActivos Valores=\"2\"/></Filtro></Filtros>"),
                                            d, c);
    EXPECT_EQ(r.ErroresBase, QStringLiteral("PARES E IMPARES : Falta el atributo \"valores\"\r\n"));
    EXPECT_EQ(c.ParesActivos, FlagsAciertos{});
    EXPECT_TRUE(d.filtrosActivados[4]);
}

// A failure does not stop the section, and each check point gives at most one line.
TEST(BaseLectura, UnaLineaPorPuntoDeControlYElRestoSeLee)
{
    DatosBase d = OtroEstado();
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(
        Documento("<Filtros>\r\n"
                  "<Filtro nombre=\"ALTOSBAJOS\" activado=\"1\"><Bajos valores=\"1,x,3,9\"/><Altos/></Filtro>\r\n"
                  "<Filtro nombre=\"DECENAS\" activado=\"1\"><Decena0109 valores=\"2\"/>"
                  "<FigurasDecenas valores=\"1,0,1,0,0,0,1\"/></Filtro>\r\n"
                  "<Filtro nombre=\"SUMAS\" activado=\"0\"><intervalos><intervalo numero=\"1\" suma=\"1-2-3\"/>"
                  "<intervalo numero=\"2\" suma=\"50\"/><intervalo numero=\"3\" suma=\"60-70\"/>"
                  "<intervalo numero=\"7\" suma=\"1-2\"/></intervalos></Filtro>\r\n"
                  "</Filtros>\r\n"
                  "<Reduccion><Tipo valor=\"9\"/><Metodo valor=\"x\"/><Porcentaje valor=\"25\"/>"
                  "<ActivarCiclos valor=\"1\"/></Reduccion>\r\n"),
        d, c);
    EXPECT_EQ(r.ErroresBase, QStringLiteral("ALTOS Y BAJOS : Falta el atributo \"valores\"\r\n"
                                            "SUMAS : Valor fuera de intervalo: 7\r\n"
                                            "REDUCCION : Valor fuera de intervalo: 9\r\n"
                                            u"REDUCCION : Valor no numérico: \"x\"\r\n"));
    EXPECT_EQ(c.Bajos, Aciertos({1, 3}));
    EXPECT_EQ(c.Decena0109, Aciertos({2}));
    EXPECT_EQ(c.FigurasDecenas, Figuras({1, 0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(d.filtrosActivados[0] && d.filtrosActivados[1] && !d.filtrosActivados[6]);
    // A range of three pieces, or of one, sets nothing and is no failure.
    EXPECT_EQ(c.SumaMinima[1], 0);
    EXPECT_EQ(c.SumaMaxima[2], 0);
    EXPECT_EQ(c.SumaMinima[3], 60);
    EXPECT_EQ(c.SumaMaxima[3], 70);
    EXPECT_EQ(d.tipoReduccion, 0);
    EXPECT_EQ(d.metodo, 0);
    EXPECT_EQ(d.porcentaje, QStringLiteral("25"));
    EXPECT_TRUE(d.activarCiclos);
}

TEST(BaseLectura, FiltroAusenteQuedaPorDefectoYSuCasillaComoEstaba)
{
    DatosBase d;
    d.filtrosActivados[1] = true;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    c.Decena1019 = Aciertos({1});
    c.SumaTerminacionesMaximo = 20;
    const ResultadoAbrirBase r = AbrirTexto(Documento("<Filtros><Filtro nombre=\"ALTOSBAJOS\" activado=\"1\">"
                                                      "<Bajos valores=\"1\"/></Filtro>"
                                                      "<Filtro nombre=\"DESCONOCIDO\" activado=\"7\"/></Filtros>"),
                                            d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_EQ(c.Decena1019, FlagsAciertos{});
    EXPECT_EQ(c.SumaTerminacionesMaximo, 45);
    EXPECT_TRUE(d.filtrosActivados[1]);
    EXPECT_TRUE(d.filtrosActivados[0]);
}

TEST(BaseLectura, SubgrupoRelacionadoSeNumeraPorFila)
{
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    const int g = 5;
    c.SubgruposNumeros[4 * (g - 1) + 2] = Numeros({8, 9});
    c.CondicionesAciertos[4 * (g - 1) + 3] = Aciertos({2});
    const QString texto = GenerarTextoBase(DatosBase{}, c);
    EXPECT_TRUE(texto.contains(QStringLiteral("<grupo numero=\"5\">\r\n<subgrupos>\r\n<subgrupo numero=\"18\" numeros=\"8,9\"/>\r\n"
                                              "</subgrupos>\r\n<condiciones>\r\n<aciertos bloque=\"3\" valores=\"2\"/>\r\n"
                                              "</condiciones>\r\n</grupo>\r\n")))
        << texto.toStdString();
    DatosBase d;
    ConfiguracionFiltros leida;
    EXPECT_EQ(AbrirTexto(texto.toUtf8(), d, leida).ErroresBase, QString());
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == static_cast<const AjustesFiltros&>(c));

    // A subgroup numbered outside its group's four rows is refused.
    const ResultadoAbrirBase r = AbrirTexto(Documento("<Filtros><Filtro nombre=\"GRUPOSRELACIONADOS\" activado=\"1\">"
                                                      "<grupo numero=\"2\"><subgrupos><subgrupo numero=\"1\" numeros=\"4\"/>"
                                                      "</subgrupos></grupo></Filtro></Filtros>"),
                                            d, leida);
    EXPECT_EQ(r.ErroresBase, QStringLiteral("GRUPOSRELACIONADOS : Valor fuera de intervalo: 1\r\n"));
    EXPECT_EQ(leida.SubgruposNumeros[1], FlagsNumeros{});
}

TEST(BaseLectura, GrupoDeApuestasSiempreConCeroApuestas)
{
    DatosBase d;
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(
        Documento("<Filtros><Filtro nombre=\"GRUPOSDEAPUESTAS\" activado=\"1\"><grupo numero=\"3\">"
                  "<nombreFicheroGRUPOSdeAPUESTAS valor=\"g.txt\"/><numeroApuestasTotalesGRUPOSdeAPUESTAS valor=\"500\"/>"
                  "<aciertosMinimoGRUPOSdeAPUESTAS valor=\"2\"/><aciertosMaximoGRUPOSdeAPUESTAS valor=\"4\"/>"
                  "</grupo></Filtro></Filtros>"),
        d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_EQ(c.nombreFicheroGRUPOSdeAPUESTAS[3], "g.txt");
    EXPECT_EQ(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[3], 0);
    EXPECT_EQ(c.aciertosMinimoGRUPOSdeAPUESTAS[3], 2);
    EXPECT_EQ(c.aciertosMaximoGRUPOSdeAPUESTAS[3], 4);
}

TEST(BaseLectura, DesdeFicheroConservaMarcasYFicheroYPoneLasEstrellasEnSecuencial)
{
    const DatosBase guardada = DatosCompletos();   // star treatment 2, an ASCII path, marks
    ConfiguracionFiltros c = ConfiguracionCompleta();
    const QByteArray texto = GenerarTextoBase(guardada, c).toUtf8();

    DatosBase d = OtroEstado();
    d.BaseASCII = QStringLiteral("/importado.txt");
    const DatosBase antes = d;
    ConfiguracionFiltros leida;
    const ResultadoAbrirBase r = AbrirTexto(texto, d, leida, true);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_FALSE(r.combinacionLeida);
    EXPECT_FALSE(r.BaseDesdeASCII);
    EXPECT_EQ(d.numeros, antes.numeros);
    EXPECT_EQ(d.estrellas, antes.estrellas);
    EXPECT_EQ(d.BaseASCII, antes.BaseASCII);
    EXPECT_EQ(d.estrellasReduccion, 3);
    // The rest comes from the base.
    EXPECT_EQ(d.CombinacionGanadora, guardada.CombinacionGanadora);
    EXPECT_EQ(d.filtrosActivados, guardada.filtrosActivados);
    EXPECT_EQ(d.tipoReduccion, guardada.tipoReduccion);
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == Legible(c));
}

TEST(BaseLectura, BaseDeUnFicheroAbiertaDesdeCeroRestauraLasMarcasYAvisa)
{
    const DatosBase guardada = DatosCompletos();
    ConfiguracionFiltros c;
    DatosBase d = OtroEstado();
    const ResultadoAbrirBase r = AbrirTexto(GenerarTextoBase(guardada, c).toUtf8(), d, c, false);
    EXPECT_TRUE(r.BaseDesdeASCII);
    EXPECT_EQ(r.rutaASCII, guardada.BaseASCII);
    EXPECT_EQ(d.numeros, guardada.numeros);
    EXPECT_EQ(d.estrellasReduccion, guardada.estrellasReduccion);
    EXPECT_EQ(TextoAvisoBaseASCII(r.rutaASCII, kEs),
              QStringLiteral(u"AVISO : La Base fue importada desde el fichero en ASCII: (/home/ana/O'Brien & Co/apuestas <1>.txt)\r\n"
                             u"Debe importarlo de nuevo con la opción 'Desde fichero' si quiere que su Combinación parta de "
                             u"dicho fichero."));
    EXPECT_EQ(TextoAvisoBaseASCII(QStringLiteral("/a.txt"), kEn),
              QStringLiteral("WARNING : The base was imported from the ASCII file: (/a.txt)\r\nImport it again with 'From file' if your "
                             "combination should start from that file."));
}

// ---------------------------------------------------------------------------------------------
// Files that are not bases.

TEST_F(Base, LoQueNoEsXmlSoloDaLaLineaFichero)
{
    QByteArray binario(4096, Qt::Uninitialized);
    std::mt19937 azar(5);
    for (char& b : binario) b = static_cast<char>(azar());
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("binario.xml")), binario));
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("texto.xml")), "01020304050607\r\n"));
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("vacio.xml")), ""));
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("cortado.xml")), Documento("<CombinacionGanadora valor=\"1\"/>").left(40)));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("carpeta.xml")));
    for (const char* nombre : {"binario.xml", "texto.xml", "vacio.xml", "cortado.xml", "carpeta.xml", "no_existe.xml"}) {
        DatosBase d = OtroEstado();
        const DatosBase antes = d;
        ConfiguracionFiltros c = Basura();
        const ResultadoAbrirBase r = AbrirBase(Ruta(QString::fromLatin1(nombre)), d, c, false, kEs);
        EXPECT_FALSE(r.documentoLeido) << nombre;
        EXPECT_EQ(r.ErroresBase, QStringLiteral("FICHERO : ERROR AL ABRIR EL FICHERO\r\n")) << nombre;
        EXPECT_TRUE(d == antes) << nombre;
        ConfiguracionFiltros porDefecto = Basura();
        InicializarFiltros(porDefecto);
        EXPECT_TRUE(c == porDefecto) << nombre;
    }
    DatosBase d;
    ConfiguracionFiltros c;
    EXPECT_EQ(AbrirBase(Ruta(QStringLiteral("texto.xml")), d, c, false, kEn).ErroresBase,
              QStringLiteral("FILE : ERROR OPENING THE FILE\r\n"));
    EXPECT_EQ(TextoErroresBase(QStringLiteral("FILE : ERROR OPENING THE FILE\r\n"), kEn),
              QStringLiteral("ERRORS found opening the BASE:\r\n\r\nFILE : ERROR OPENING THE FILE\r\n"));
}

TEST(BaseRota, CadaPrefijoDeUnaBaseSeRechazaSinRomperNada)
{
    const QByteArray texto = GenerarTextoBase(DatosCompletos(), ConfiguracionLlena(7)).toUtf8();
    for (qsizetype n = 0; n < texto.size(); n += 53) {
        DatosBase d;
        ConfiguracionFiltros c;
        const ResultadoAbrirBase r = AbrirTexto(texto.left(n), d, c);
        ASSERT_FALSE(r.documentoLeido) << n;
        ASSERT_EQ(r.ErroresBase, QStringLiteral("FICHERO : ERROR AL ABRIR EL FICHERO\r\n")) << n;
    }
}

TEST(BaseRota, AnidamientoProfundoYEntidadesEnCadena)
{
    // 20,000 nested elements: read without recursion; nothing is a section.
    QByteArray profundo;
    for (int i = 0; i < 20000; ++i) profundo += "<a>";
    for (int i = 0; i < 20000; ++i) profundo += "</a>";
    DatosBase d;
    ConfiguracionFiltros c;
    ResultadoAbrirBase r = AbrirTexto(profundo, d, c);
    EXPECT_TRUE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QString());

    // Unclosed, it is not well formed.
    r = AbrirTexto(profundo.left(60000), d, c);
    EXPECT_FALSE(r.documentoLeido);

    // 200,000 of them: more elements than any file holds, refused with the reason.
    r = AbrirTexto(QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000), d, c);
    EXPECT_FALSE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QStringLiteral(u"FICHERO : ERROR AL ABRIR EL FICHERO (más de 25000 elementos)\r\n"));

    // Sections below a deep prefix are still found where they belong.
    QByteArray valido = Documento("<CombinacionGanadora valor=\"5,6\"/>\r\n");
    QByteArray bajoElArbol;
    for (int i = 0; i < 100; ++i) bajoElArbol += "<x>";
    for (int i = 0; i < 100; ++i) bajoElArbol += "</x>";
    valido.replace("</BASE>", bajoElArbol + "</BASE>");
    d.CombinacionGanadora.fill(1);
    r = AbrirTexto(valido, d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_EQ(d.CombinacionGanadora, (std::array<uint8_t, 7>{5, 6, 1, 1, 1, 1, 1}));

    // Entities that expand to each other (a "billion laughs"): refused, quickly.
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE XML [\n<!ENTITY a0 \"jajajajajajajajajaja\">\n";
    for (int i = 1; i <= 12; ++i)
        bomba += "<!ENTITY a" + QByteArray::number(i) + " \"" + QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    bomba += "]>\n<XML><BASE><Reduccion><Porcentaje valor=\"&a12;\"/></Reduccion></BASE></XML>\n";
    const auto inicio = std::chrono::steady_clock::now();
    d = DatosBase{};
    r = AbrirTexto(bomba, d, c);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_LT(d.porcentaje.size(), 1000000);
}

TEST_F(Base, FicherosEnormesYValoresEnormes)
{
    // A file beyond any base's size is refused without reading it into memory.
    const QString ruta = Ruta(QStringLiteral("enorme.xml"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<XML><BASE>");
        const QByteArray blancos(1 << 20, ' ');
        for (int i = 0; i < 5; ++i) ASSERT_EQ(f.write(blancos), blancos.size());
        f.write("</BASE></XML>");
    }
    DatosBase d;
    ConfiguracionFiltros c;
    EXPECT_EQ(AbrirBase(ruta, d, c, false, kEs).ErroresBase,
              QStringLiteral(u"FICHERO : ERROR AL ABRIR EL FICHERO (fichero de más de 4 MB)\r\n"));

    // A long attribute (within the reader's bound) is read as the text it is; numbers too big for
    // their field are failures.
    const QByteArray mega(kLongitudAtributoXml, '7');
    const ResultadoAbrirBase r = AbrirTexto(
        Documento(("<Reduccion><Porcentaje valor=\"" + mega + "\"/><NuApuestas valor=\"999999999999\"/>"
                   "<Tipo valor=\"999999999999\"/></Reduccion>"
                   "<Filtros><Filtro nombre=\"DISTANCIAS\" activado=\"1\"><Distancia12Minima valor=\"999999999999\"/>"
                   "<Distancia12Maxima valor=\"32767\"/><Distancia23Minima valor=\"32768\"/></Filtro>"
                   "<Filtro nombre=\"VALORACIONES\" activado=\"1\"><grupo numero=\"1\"><valoraciones valores=\"" +
                   QByteArray("1,").repeated(60) + "\"/></grupo></Filtro>"
                   "<Filtro nombre=\"POSICIONES\" activado=\"1\"><Bola id=\"1\" valores=\"" + mega.left(5000) + "\"/></Filtro>"
                   "</Filtros>")
                      .constData()),
        d, c);
    EXPECT_EQ(d.porcentaje.size(), mega.size());
    EXPECT_EQ(d.nuApuestas, QStringLiteral("999999999999"));
    EXPECT_EQ(c.Distancia12Minima, 0);
    EXPECT_EQ(c.Distancia12Maxima, 32767);
    EXPECT_EQ(c.Distancia23Minima, 0);
    for (int n = 1; n <= 50; ++n) ASSERT_EQ(c.valoraciones[1][n], 1);
    EXPECT_EQ(c.PosicionesNumeros[1], FlagsNumeros{});
    EXPECT_EQ(r.ErroresBase.count(QStringLiteral("\r\n")), 4) << r.ErroresBase.toStdString();
    EXPECT_TRUE(r.ErroresBase.startsWith(QStringLiteral("REDUCCION : Desbordamiento")));
    EXPECT_TRUE(r.ErroresBase.contains(QStringLiteral("DISTANCIAS : Desbordamiento: \"32768\"")));
    EXPECT_TRUE(r.ErroresBase.contains(QStringLiteral("VALORACIONES : Demasiados valores")));
    EXPECT_TRUE(r.ErroresBase.contains(QStringLiteral("POSICIONES : Desbordamiento")));
}

TEST(BaseRota, ListaDeErroresAcotada)
{
    QByteArray muchos = "<XML><BASE><Reduccion>";
    for (int i = 0; i < 5000; ++i) muchos += "<Tipo valor=\"x\"/>";
    muchos += "</Reduccion></BASE></XML>";
    DatosBase d;
    ConfiguracionFiltros c;
    const ResultadoAbrirBase r = AbrirTexto(muchos, d, c);
    EXPECT_EQ(r.ErroresBase.count(QStringLiteral("\r\n")), 200);
}

// ---------------------------------------------------------------------------------------------
// Saving.

TEST_F(Base, UnGuardadoFallidoDejaLaBaseAnterior)
{
    const QString ruta = Ruta();
    const DatosBase d = DatosCompletos();
    const ConfiguracionFiltros c = ConfiguracionCompleta();
    ASSERT_TRUE(GuardarBase(ruta, d, c));
    const QByteArray anterior = LeerBytes(ruta);

    DatosBase otra = d;
    otra.MarcarNumeros({1, 2, 3, 4, 5, 6});
    bool guardado = true;
    QString error;
    {
        LimiteTamanoFichero limite;
        guardado = GuardarBase(ruta, otra, c, &error);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LeerBytes(ruta), anterior);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.xml")});

    // A value that XML cannot hold fails the save before the file is touched.
    otra.BaseASCII = QStringLiteral("/ruta/con\x01control.txt");
    EXPECT_FALSE(GuardarBase(ruta, otra, c, &error));
    EXPECT_EQ(LeerBytes(ruta), anterior);

    EXPECT_FALSE(GuardarBase(Ruta(QStringLiteral("no/existe/base.xml")), d, c, &error));
    EXPECT_EQ(Mensaje(28, kEs), QStringLiteral("ERROR AL GUARDAR EL FICHERO"));
}

TEST(BaseTexto, RutaConApostrofoYAmpersandYSaltos)
{
    DatosBase d;
    d.BaseASCII = QStringLiteral("/a/O'Brien & Co\t<x>\r\n\"y\".txt");
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    const QString texto = GenerarTextoBase(d, c);
    EXPECT_TRUE(texto.contains(
        QStringLiteral("<BaseASCII valor=\"/a/O&apos;Brien &amp; Co&#9;&lt;x&gt;&#13;&#10;&quot;y&quot;.txt\"/>\r\n")));
    DatosBase leida;
    const ResultadoAbrirBase r = AbrirTexto(texto.toUtf8(), leida, c);
    EXPECT_EQ(r.rutaASCII, d.BaseASCII);
}

TEST(BaseNueva, LimpiaMarcasFicheroCasillasYFiltros)
{
    DatosBase d = DatosCompletos();
    ConfiguracionFiltros c = ConfiguracionCompleta();
    NuevaBase(d, c);
    EXPECT_TRUE(d.NumerosMarcados().empty());
    EXPECT_TRUE(d.EstrellasMarcadas().empty());
    EXPECT_TRUE(d.BaseASCII.isEmpty());
    EXPECT_EQ(d.filtrosActivados, (std::array<bool, 12>{}));
    ConfiguracionFiltros porDefecto = ConfiguracionCompleta();
    InicializarFiltros(porDefecto);
    EXPECT_TRUE(c == porDefecto);
    // The draw and the reduction options stay.
    const DatosBase completos = DatosCompletos();
    EXPECT_EQ(d.CombinacionGanadora, completos.CombinacionGanadora);
    EXPECT_EQ(d.tipoReduccion, completos.tipoReduccion);
    EXPECT_EQ(d.porcentaje, completos.porcentaje);
    EXPECT_EQ(d.estrellasReduccion, completos.estrellasReduccion);
}

TEST(BaseTexto, SellarPoneFechaHoraYVersion)
{
    DatosBase d;
    SellarBase(d, QDateTime(QDate(2026, 12, 12), QTime(21, 52, 11)), QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_TRUE(d.fecha.contains(QStringLiteral("12"))) << d.fecha.toStdString();
    EXPECT_TRUE(d.hora.startsWith(QStringLiteral("21:52:11"))) << d.hora.toStdString();
    EXPECT_EQ(d.version, VersionPrograma());
    EXPECT_FALSE(d.version.isEmpty());
}

}  // namespace

// The deep method is method 2 of the base: written as "Profundo", read back;
// a position beyond it is refused and leaves the method as it was.
TEST_F(Base, MetodoProfundoSobreviveGuardarYAbrir)
{
    DatosBase d = DatosCompletos();
    d.metodo = 2;
    d.tipoReduccion = 3;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    IdaYVuelta(Ruta(), d, c);
    EXPECT_EQ(TextoMetodo(2), QStringLiteral("Profundo"));
}

TEST(BaseLectura, MetodoFueraDeIntervaloSeRechaza)
{
    for (const char* valor : {"2", "3"}) {
        DatosBase d;
        d.metodo = 1;
        ConfiguracionFiltros c;
        const ResultadoAbrirBase r = AbrirTexto(
            QStringLiteral("<xml><base><Reduccion><Metodo descripcion=\"x\" valor=\"%1\"/></Reduccion></base></xml>")
                .arg(QString::fromLatin1(valor))
                .toUtf8(),
            d, c);
        if (valor[0] == '2') {
            EXPECT_EQ(r.ErroresBase, QString());
            EXPECT_EQ(d.metodo, 2);
        } else {
            EXPECT_EQ(r.ErroresBase, QStringLiteral("REDUCCION : Valor fuera de intervalo: 3\r\n"));
            EXPECT_EQ(d.metodo, 1);
        }
    }
}
