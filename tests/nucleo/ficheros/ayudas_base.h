/*
 * Builds the fixtures used by the base-file tests: filter configurations set by hand at the edges
 * of their ranges (ConfiguracionCompleta) or filled at random from a seed (ConfiguracionLlena), a
 * full screen state (DatosCompletos) and one that differs from it everywhere (OtroEstado), and
 * Basura as a filter record meant to be overwritten. Base gives each test its own temporary
 * folder, while AbrirTexto and Documento feed XML held in memory to AbrirBase. IdaYVuelta saves
 * and reopens a set-up, checks each field that comes back, then saves again and requires the same
 * bytes.
 */
#pragma once
// What the base file tests share: settings filled every way, a state to
// read over, a folder of one's own, and the save-and-open round trip.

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

namespace pruebas_base {

using namespace pruebas_ficheros;


// Values for the idioma argument of AbrirBase and AbrirTexto.
inline constexpr int kEs = 1;
inline constexpr int kEn = 2;

// ---------------------------------------------------------------------------------------------
// Set-ups to save.

inline FlagsAciertos Aciertos(std::initializer_list<int> cuentas)
{
    // Indexes by the hit count itself, starting at 0, so Aciertos({0, 2, 5}) sets slots 0, 2 and
    // 5.
    FlagsAciertos f{};
    for (int c : cuentas) f[static_cast<size_t>(c)] = 1;
    return f;
}

inline FlagsNumeros Numeros(std::initializer_list<int> numeros)
{
    // Indexes by the number itself, so numbers 1 to 50 use slots 1 to 50 and slot 0 stays 0.
    FlagsNumeros f{};
    for (int n : numeros) f[static_cast<size_t>(n)] = 1;
    return f;
}

inline FlagsFiguras Figuras(std::initializer_list<int> valores)
{
    // The first value goes to slot 1, so seven values fill slots 1 to 7 and slot 0 stays 0.
    FlagsFiguras f{};
    size_t i = 1;
    for (int v : valores) f[i++] = static_cast<uint8_t>(v);
    return f;
}

// Every filter configured, each group-style filter with groups at both ends of its range and a
// related-groups block whose first subgroup is empty.
inline ConfiguracionFiltros ConfiguracionCompleta()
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
    // The comma operator sets both bounds of one distance in a single statement.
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
    // Interval i accepts sums from 15+30(i-1) to 40+30(i-1): i=1 gives 15..40 and i=2 gives
    // 45..70; interval 6's maximum is then replaced with 240.
    for (int i = 1; i <= kNumIntervalosSuma; ++i) {
        c.SumaMinima[i] = static_cast<int16_t>(15 + 30 * (i - 1));
        c.SumaMaxima[i] = static_cast<int16_t>(40 + 30 * (i - 1));
    }
    c.SumaMaxima[6] = 240;
    // Digit d accepts d%3 and d%6 hits: d=4 gives {1, 4}, while d=0 gives only {0} because both
    // are equal.
    for (int d = 0; d <= 9; ++d) c.TerminadosEn[d] = Aciertos({d % 3, d % 6});
    c.SumaTerminacionesMinimo = 3;
    c.SumaTerminacionesMaximo = 40;
    c.FigurasTerminaciones = Figuras({0, 0, 1, 1, 0, 0, 1});
    c.SubgruposNumeros[1] = Numeros({1, 2, 3});
    c.SubgruposNumeros[3] = Numeros({7});
    c.CondicionesAciertos[1] = Aciertos({1});
    c.CondicionesAciertos[4] = Aciertos({0, 5});
    // Row 4*(b-1)+s holds subgroup s of block b: block 2 subgroup 2 is row 6, and block 60
    // subgroup 4 is row 240.
    c.SubgruposNumeros[4 * (2 - 1) + 2] = Numeros({5, 6});   // block 2: subgroup 1 empty, subgroup 2 with numbers
    c.CondicionesAciertos[4 * (2 - 1) + 1] = Aciertos({2});
    c.SubgruposNumeros[4 * 59 + 4] = Numeros({49, 50});     // block 60, subgroup 4
    c.CondicionesAciertos[4 * 59 + 1] = Aciertos({0, 1, 2});
    c.PosicionesNumeros[1] = Numeros({1, 2, 3, 4, 5});
    c.PosicionesNumeros[3] = Numeros({20, 21, 22});
    c.PosicionesNumeros[5] = Numeros({50});
    // The apostrophe, ampersand, angle brackets, quotes and non-ASCII letters in these paths have
    // to come back unchanged after the round trip.
    c.nombreFicheroGRUPOSdeAPUESTAS[1] = "/home/ana/O'Brien & Co/grupo <1> \"a\".txt";
    c.aciertosMinimoGRUPOSdeAPUESTAS[1] = 1;
    c.aciertosMaximoGRUPOSdeAPUESTAS[1] = 3;
    c.nombreFicheroGRUPOSdeAPUESTAS[5] = "/datos/año ñ/grupo5.txt";
    c.aciertosMinimoGRUPOSdeAPUESTAS[5] = 0;
    // Largest int32_t value as the upper bound.
    c.aciertosMaximoGRUPOSdeAPUESTAS[5] = 2147483647;
    for (int g : {1, 10}) {
        for (int i = 1; i <= kNumIntervalosValoracion; ++i) {
            c.ValoracionMinima[g][i] = static_cast<int16_t>(g * 10 + i);
            c.ValoracionMaxima[g][i] = static_cast<int16_t>(g * 100 + i);
        }
        // Every fourth number is valued 0 and the others n*g%101: n=5 with g=10 gives 50.
        for (int n = 1; n <= 50; ++n) c.valoraciones[g][n] = static_cast<int16_t>(n % 4 == 0 ? 0 : n * g % 101);
    }
    c.ValoracionMinima[4][3] = 0;
    c.ValoracionMaxima[4][3] = 9999;   // a group active by one bound only
    c.valoraciones[4][50] = 100;
    return c;
}

// Every group of every group-style filter in use, at random.
inline ConfiguracionFiltros ConfiguracionLlena(unsigned semilla)
{
    // Seeded generator, so the same seed always gives the same configuration.
    std::mt19937 azar(semilla);
    auto bit = [&] { return static_cast<uint8_t>(azar() % 2); };
    ConfiguracionFiltros c = ConfiguracionCompleta();
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        for (int n = 1; n <= 50; ++n) c.GruposNumeros[g][n] = bit();
        for (auto& f : c.GruposAciertos[g]) f = bit();
        // After the random bits, one hit count in each group is forced to 1 so no group is left
        // without any.
        c.GruposAciertos[g][azar() % 6] = 1;
    }
    for (int fila = 1; fila <= kFilasRelacionados; ++fila) {
        for (int n = 1; n <= 50; ++n) c.SubgruposNumeros[fila][n] = azar() % 5 == 0;
        for (auto& f : c.CondicionesAciertos[fila]) f = bit();
    }
    // Puts one number in a random subgroup of each block, so every block has at least one number
    // somewhere.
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
        // The first interval of each valuation group gets the maximum 1, whatever the random draw
        // gave.
        c.ValoracionMaxima[g][1] = 1;
        for (int n = 1; n <= 50; ++n) c.valoraciones[g][n] = static_cast<int16_t>(azar() % 101);
    }
    return c;
}

inline DatosBase DatosCompletos()
{
    DatosBase d;
    d.fecha = QStringLiteral("12/12/2026");
    d.hora = QStringLiteral("21:52:11");
    d.version = QStringLiteral("0.1");
    d.MarcarNumeros({3, 17, 22, 41, 48, 50, 1});
    d.MarcarEstrellas({1, 12, 5});
    d.CombinacionGanadora = {7, 14, 21, 28, 35, 3, 9};
    d.BaseASCII = QStringLiteral("/home/ana/O'Brien & Co/apuestas <1>.txt");
    // Filters whose index k has k%3 != 1 are on: 0, 2, 3, 5 and so on.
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
inline AjustesFiltros Legible(const ConfiguracionFiltros& c)
{
    // Copies only the AjustesFiltros part of c, then zeroes the loaded-bet totals and sets the
    // four page indices to 1, as the reader leaves them.
    AjustesFiltros a = c;
    a.numeroApuestasTotalesGRUPOSdeAPUESTAS.fill(0);
    a.BloqueGrupos = a.BloqueGruposRelacionados = a.GrupoApuestasActual = a.ValoracionActual = 1;
    return a;
}

// A state on screen that differs from `d` in everything the base sets.
inline DatosBase OtroEstado()
{
    DatosBase o;
    o.MarcarNumeros({9, 10});
    o.MarcarEstrellas({7});
    o.CombinacionGanadora = {40, 41, 42, 43, 44, 10, 11};
    // All filters are off except filter 1, the opposite of most of DatosCompletos.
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

inline ConfiguracionFiltros Basura()
{
    // Seed 99, page 7 and a SumaTerminacionesMaximo of 12 differ from ConfiguracionCompleta's 40,
    // so a reader that leaves a field untouched fails the comparisons in IdaYVuelta.
    ConfiguracionFiltros c = ConfiguracionLlena(99);
    c.BloqueGrupos = 7;
    c.SumaTerminacionesMaximo = 12;
    return c;
}

class Base : public testing::Test {
protected:
    // An assertion in SetUp stops the test if the temporary folder could not be created.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Ruta(const QString& nombre = QStringLiteral("base.xml")) const { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

// Reads from an in-memory buffer, so tests can give any text, malformed or not, without writing a
// file.
inline ResultadoAbrirBase AbrirTexto(const QByteArray& texto, DatosBase& d, ConfiguracionFiltros& c, bool desdeFichero = false,
                              int idioma = kEs)
{
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return AbrirBase(buffer, d, c, desdeFichero, idioma);
}

// A document holding the given sections under XML/BASE.
inline QByteArray Documento(const char* secciones) { return QByteArray("<XML>\r\n<BASE>\r\n") + secciones + "</BASE>\r\n</XML>\r\n"; }

// ---------------------------------------------------------------------------------------------
// Round trip.

inline void IdaYVuelta(const QString& ruta, const DatosBase& datos, const ConfiguracionFiltros& config)
{
    QString error;
    // On failure the message from GuardarBase is printed with the assertion.
    ASSERT_TRUE(GuardarBase(ruta, datos, config, &error)) << error.toStdString();
    const QByteArray primera = LeerBytes(ruta);
    // The saved bytes must equal GenerarTextoBase's text encoded as UTF-8.
    EXPECT_EQ(primera, GenerarTextoBase(datos, config).toUtf8());

    // Reading into a different state and a scrambled record means each matching field was actually
    // set by the reader.
    DatosBase leidos = OtroEstado();
    ConfiguracionFiltros leida = Basura();
    const ResultadoAbrirBase r = AbrirBase(ruta, leidos, leida, false, kEs);
    EXPECT_TRUE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QString()) << r.ErroresBase.toStdString();
    EXPECT_TRUE(r.combinacionLeida);
    // BaseDesdeASCII must be true exactly when the saved set-up had an ASCII path.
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
    // Compares only the AjustesFiltros part of what was read with what the reader can give back of
    // the saved record.
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == Legible(config));
    // SumaTerminacionesMaximo is checked on its own as well, against Basura's 12.
    EXPECT_EQ(leida.SumaTerminacionesMaximo, config.SumaTerminacionesMaximo);
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        EXPECT_EQ(leida.nombreFicheroGRUPOSdeAPUESTAS[g], config.nombreFicheroGRUPOSdeAPUESTAS[g]);
        EXPECT_EQ(leida.numeroApuestasTotalesGRUPOSdeAPUESTAS[g], 0);
    }

    // A second save of what was read writes the same bytes (the header and the ASCII path are
    // not read back: the window keeps them).
    leidos.fecha = datos.fecha;
    // Copies the header fields back from the original, since the reader does not set them.
    leidos.hora = datos.hora;
    leidos.version = datos.version;
    leidos.BaseASCII = r.rutaASCII;
    const QString segunda = ruta + QStringLiteral(".2.xml");
    // Saves to a second file beside the first so the two sets of bytes can be compared.
    ASSERT_TRUE(GuardarBase(segunda, leidos, leida, &error)) << error.toStdString();
    EXPECT_EQ(LeerBytes(segunda), primera);
}

}  // namespace pruebas_base
