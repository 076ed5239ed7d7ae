/*
 * Tests the bet-file importer: ImportarTexto parses raw bytes and ImportarASCII reads a path or a
 * QIODevice. Either yields a ResultadoImportacion holding a seven-column MatrizBytes (five
 * numbers, two stars), a message code (0 read, 1 refused, 3 cap reached, 6 nothing read), a reason
 * with the refused bet's number, per-value frequencies and whether the layout was compact. A table
 * of small inputs drives a parameterised suite. Other tests cover message texts, fixture files,
 * the bet cap, the progress callback, very large and random input, and QuitarRepetidas.
 */
#include "nucleo/ficheros/modImportar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "AyudasFicheros.h"
#include "motor/combinatoria.h"
#include "nucleo/Mensaje.h"

namespace {

using namespace pruebas_ficheros;
using namespace std::string_view_literals;

using Apuesta = std::array<int, 7>;

// Passes the explicit size so a NUL byte inside the view (as in CeroBytesEnLaLinea, built with the
// sv suffix) stays in the array instead of ending it.
QByteArray Bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Copies row r of the matrix into an int array so rows compare against Apuesta literals; r must be
// below m.Filas().
Apuesta Fila7(const MatrizBytes& m, size_t r)
{
    Apuesta a{};
    // Columns 0 to 4 hold the numbers and 5 to 6 the stars, as the expected arrays in kCasos show.
    for (int p = 0; p < 7; ++p) a[static_cast<size_t>(p)] = m(r, p);
    return a;
}

// ---------------------------------------------------------------------------------------------
// Layouts, skipped lines and the five reasons, on small inputs.

struct Caso {
    // Becomes the test name through PrintTo and the name generator at INSTANTIATE_TEST_SUITE_P, so
    // it must be unique and use only letters, digits or underscores.
    const char* nombre;
    std::string_view contenido;
    bool conEstrellas;
    int32_t apuestas;      // bets read (0 on failure or when nothing was found)
    int mensaje;           // 0, 1 or 6
    // Compared against static_cast<char>(r.motivo), so the MotivoRechazo values are these letters.
    // Per the cases, 'A' is a number outside 1-50, 'B' numbers not strictly ascending, 'C' a star
    // outside 1-12 or not numeric, 'D' fewer than five pieces and 'E' fewer than seven.
    char motivo;           // 'A'..'E' or 0
    int32_t rechazada;     // number of the refused bet
    Apuesta primera;       // the first bet read (when apuestas > 0)
    // Expected FormatoCompacto. The cases show the first line fixes it: a first line with blanks
    // is spaced, while an empty first line counts as compact.
    bool compacto;
};

// Lets gtest print a failing parameter by its name rather than dumping the struct's bytes.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

// Parameterised over Caso; each entry of kCasos becomes one DaLoEsperado run.
class Importacion : public testing::TestWithParam<Caso> {};

TEST_P(Importacion, DaLoEsperado)
{
    const Caso& c = GetParam();
    // Uses the default language, since only codes and counts are checked here.
    const ResultadoImportacion r = ImportarTexto(Bytes(c.contenido), c.conEstrellas);
    EXPECT_EQ(r.apuestas, c.apuestas);
    EXPECT_EQ(r.mensaje, c.mensaje);
    EXPECT_EQ(static_cast<char>(r.motivo), c.motivo);
    EXPECT_EQ(r.apuestaRechazada, c.rechazada);
    EXPECT_EQ(r.FormatoCompacto, c.compacto);
    // The row count must match the bet count, so a refused or empty import also leaves the table
    // empty.
    EXPECT_EQ(r.tabla.Filas(), static_cast<size_t>(c.apuestas));
    if (c.apuestas > 0) {
        // ASSERT guards Fila7 against reading row 0 of an empty table.
        ASSERT_GE(r.tabla.Filas(), 1u);
        EXPECT_EQ(Fila7(r.tabla, 0), c.primera);
    }
}

constexpr Apuesta k1a7 = {1, 2, 3, 4, 5, 6, 7};
// Used only where apuestas is 0, so its zero contents are never compared.
constexpr Apuesta kNinguna = {};

// Compact lines read fixed two-digit fields, skipping the separators * , + - between fields and
// ignoring what follows. Spaced lines split on spaces and those separators and ignore extra
// pieces. With stars, lines shorter than 14 characters are skipped; without stars, 10-character
// lines are read and the star columns stay 0. For example, "1 2 3 4 5 6 7" has 13 characters and
// is skipped, so the next line is bet 1.
const Caso kCasos[] = {
    // The four documented layouts give the same bet.
    {"Compacto", "01020304050607\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"CompactoAsterisco", "0102030405*0607\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"CompactoComasYMas", "01,02,03,04,05+06,07\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"CompactoGuiones", "01-02-03-04-05-06-07\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"Espaciado", "01 02 03 04 05 06 07\r\n", true, 1, 0, 0, 0, k1a7, false},
    {"EspaciadoSinCeros", "1 2 13 24 45 * 3 9\r\n", true, 1, 0, 0, 0, {1, 2, 13, 24, 45, 3, 9}, false},
    {"EspaciadoConSeparadores", "01 02-03+04*05 06*07\r\n", true, 1, 0, 0, 0, k1a7, false},
    {"EspaciadoPiezasDeMasIgnoradas", "01 02 03 04 05 06 07 08 09 x\r\n", true, 1, 0, 0, 0, k1a7, false},
    // A spaced line below 14 characters is skipped and does not count; the next one is bet 1.
    {"EspaciadoCortoSeSalta", "1 2 3 4 5 6 7\r\n1 2 13 24 45 3 9\r\n", true, 1, 0, 0, 0, {1, 2, 13, 24, 45, 3, 9}, false},
    {"CaracteresFinalesIgnorados", "0102030405*0607XYZ\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"EstrellasTalComoSeLeen", "01020304050706\r\n", true, 1, 0, 0, 0, {1, 2, 3, 4, 5, 7, 6}, true},
    {"EstrellasRepetidasSeAceptan", "01020304050909\r\n", true, 1, 0, 0, 0, {1, 2, 3, 4, 5, 9, 9}, true},
    {"SinSaltoFinal", "01020304050607", true, 1, 0, 0, 0, k1a7, true},
    {"SaltosLF", "01020304050607\n46474849501112\n", true, 2, 0, 0, 0, k1a7, true},
    {"SaltosCR", "01020304050607\r46474849501112\r", true, 2, 0, 0, 0, k1a7, true},
    {"MarcaBOM", "\xEF\xBB\xBF" "01 02 03 04 05 06 07\r\n", true, 1, 0, 0, 0, k1a7, false},
    {"PrimeraLineaVaciaEsCompacta", "\r\n01020304050607\r\n", true, 1, 0, 0, 0, k1a7, true},
    {"SinEstrellasCompacto", "0102030405\r\n", false, 1, 0, 0, 0, {1, 2, 3, 4, 5, 0, 0}, true},
    {"SinEstrellasIgnoraLasEstrellas", "01020304059999\r\n", false, 1, 0, 0, 0, {1, 2, 3, 4, 5, 0, 0}, true},
    {"SinEstrellasEspaciado", "01 02 03 04 05\r\n", false, 1, 0, 0, 0, {1, 2, 3, 4, 5, 0, 0}, false},
    {"SinEstrellasLineaDeDiezSeLee", "1 2 3 4 45\r\n", false, 1, 0, 0, 0, {1, 2, 3, 4, 45, 0, 0}, false},

    // The five reasons.
    {"NumerosDesordenados", "05040302010607\r\n", true, 0, 1, 'B', 1, kNinguna, true},
    {"NumeroRepetido", "01010304050607\r\n", true, 0, 1, 'B', 1, kNinguna, true},
    {"EstrellaTrece", "01020304050613\r\n", true, 0, 1, 'C', 1, kNinguna, true},
    {"EstrellaCero", "01020304050600\r\n", true, 0, 1, 'C', 1, kNinguna, true},
    {"EstrellaNoNumerica", "0102030405AB07\r\n", true, 0, 1, 'C', 1, kNinguna, true},
    {"NumeroCincuentaYUno", "01020304510607\r\n", true, 0, 1, 'A', 1, kNinguna, true},
    {"NumeroCero", "00020304050607\r\n", true, 0, 1, 'A', 1, kNinguna, true},
    {"TercerApuestaDesordenada", "01020304050607\r\n02030405060102\r\n03020405060102\r\n", true, 0, 1, 'B', 3,
     kNinguna, true},
    // A compact line after a spaced first line splits into one piece.
    {"CompactaTrasEspaciada", "01 02 03 04 05 06 07\r\n01020304050607\r\n", true, 0, 1, 'D', 2, kNinguna, false},
    {"EspaciadaSinEstrellas", "01 02 03 04 05 06\r\n", true, 0, 1, 'E', 1, kNinguna, false},
    // Numbers are checked before the count of stars.
    {"NumeroMaloAntesQueFaltenEstrellas", "01 02 03 04 99 06\r\n", true, 0, 1, 'A', 1, kNinguna, false},
    {"SinEstrellasMenosDeCinco", "01 02 03 04\r\n", false, 0, 1, 'D', 1, kNinguna, false},
    {"NumeroEnorme", "01 02 03 04 999999999999 06 07\r\n", true, 0, 1, 'A', 1, kNinguna, false},
    {"EstrellaEnorme", "01 02 03 04 05 06 999999999999\r\n", true, 0, 1, 'C', 1, kNinguna, false},
    {"PiezaNoNumerica", "01 02 03 04 5x 06 07\r\n", true, 0, 1, 'A', 1, kNinguna, false},
    {"PiezaDecimal", "01 02 03 04 5.0 06 07\r\n", true, 0, 1, 'A', 1, kNinguna, false},
    {"TabuladoresNoSeparan", "01\t02\t03\t04\t05\t06\t07\r\n", true, 0, 1, 'A', 1, kNinguna, true},
    // Skipped lines do not count: the refused bet is still number 1.
    {"LineasCortasNoCuentan", "\r\nxx\r\n0102\r\n05040302010607\r\n", true, 0, 1, 'B', 1, kNinguna, true},
    {"CeroBytesEnLaLinea", "0102\0""30405060701020304050607\r\n"sv, true, 0, 1, 'A', 1, kNinguna, true},

    // Nothing read: message 6.
    {"Vacio", "", true, 0, 6, 0, 0, kNinguna, true},
    {"SoloSaltos", "\r\n\r\n\n\r", true, 0, 6, 0, 0, kNinguna, true},
    {"SoloLineasCortas", "0102030405\r\n010203040506\r\n", true, 0, 6, 0, 0, kNinguna, true},
    {"EspaciadoSoloCortas", "1 2 3 4 5 6 7\r\n1 2 3 4 5 6 8\r\n", true, 0, 6, 0, 0, kNinguna, false},
};

// The lambda turns each case's nombre into the gtest name, such as Casos/Importacion.Compacto/...
INSTANTIATE_TEST_SUITE_P(Casos, Importacion, testing::ValuesIn(kCasos),
                         [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// ---------------------------------------------------------------------------------------------
// Exact texts of the messages.

TEST(ImportacionTextos, MotivoConNumeroDeApuestaEnAmbosIdiomas)
{
    // The third line reads 03 02, which is not ascending; the second line is in order. So the
    // reason carries "Apuesta 3" / "Bet 3". The third argument selects the language: 1 for Spanish
    // and 2 for English.
    const QByteArray tercera = "01020304050607\r\n02030405060102\r\n03020405060102\r\n";
    EXPECT_EQ(ImportarTexto(tercera, true, 1).texto,
              QStringLiteral(u"ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO ( Apuestas con números no en "
                             u"orden ascendente (Apuesta 3))"));
    EXPECT_EQ(ImportarTexto(tercera, true, 2).texto,
              QStringLiteral("ERROR IMPORTING THE FILE, THE FILE WAS NOT IMPORTED ( Bets with numbers not in ascending order (Bet 3))"));

    // The Spanish texts are UTF-16 literals because they contain accented letters; the English
    // ones fit QLatin1String.
    struct Motivo {
        const char* contenido;
        const char16_t* es;
        const char* en;
    };
    const Motivo motivos[] = {
        {"01020304510607", u"Apuestas con números fuera del intervalo 1-50 (Apuesta 1)",
         "Bets with numbers outside 1-50 (Bet 1)"},
        {"01020304050613", u"Apuestas con estrellas fuera del intervalo 1-12 (Apuesta 1)",
         "Bets with stars outside 1-12 (Bet 1)"},
        {"01 02 03 04 05 06 07\r\n01020304050607", u"Apuesta con menos de 5 números (Apuesta 2)",
         "Bet with fewer than 5 numbers (Bet 2)"},
        {"01 02 03 04 05 06", u"Apuesta con menos de 7 números (Apuesta 1)", "Bet with fewer than 7 numbers (Bet 1)"},
    };
    // A refusal text is Mensaje(1, language), then " ( ", the reason with its bet number, then
    // ")". The first input has no line break and is still read, as in SinSaltoFinal.
    for (const Motivo& m : motivos) {
        EXPECT_EQ(ImportarTexto(m.contenido, true, 1).texto, Mensaje(1, 1) + QStringLiteral(" ( ")
                                                                 + QString::fromUtf16(m.es) + QStringLiteral(")"));
        EXPECT_EQ(ImportarTexto(m.contenido, true, 2).texto,
                  Mensaje(1, 2) + QStringLiteral(" ( ") + QLatin1String(m.en) + QStringLiteral(")"));
    }
}

TEST(ImportacionTextos, NingunaApuestaEsElMensaje6)
{
    // With nothing read, the text is Mensaje(6) alone, with no reason appended.
    EXPECT_EQ(ImportarTexto("", true, 1).texto, Mensaje(6, 1));
    EXPECT_EQ(ImportarTexto("", true, 2).texto, Mensaje(6, 2));
}

TEST(ImportacionTextos, FicheroQueNoSePuedeAbrirEsElMensaje1ConLaDescripcion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A missing file and a directory both fail to open as a file; both must give message 1, no
    // bets and a description framed by " (" and " )".
    for (const QString& ruta : {dir.filePath(QStringLiteral("no_existe.txt")), dir.path()}) {
        const ResultadoImportacion r = ImportarASCII(ruta, OpcionesImportacion{});
        EXPECT_EQ(r.mensaje, 1) << ruta.toStdString();
        EXPECT_EQ(r.apuestas, 0);
        EXPECT_TRUE(r.texto.startsWith(Mensaje(1, 1) + QStringLiteral(" ("))) << r.texto.toStdString();
        EXPECT_TRUE(r.texto.endsWith(QStringLiteral(" )"))) << r.texto.toStdString();
        // Those two frames add four characters, so a longer text proves the description between
        // them is not empty.
        EXPECT_GT(r.texto.size(), Mensaje(1, 1).size() + 4) << "without a description";
    }
}

// ---------------------------------------------------------------------------------------------
// Frequencies.

TEST(ImportacionFrecuencias, CuentanCadaNumeroYEstrellaDeLasApuestasLeidas)
{
    // Stars default to on here. Worked example: number 1 appears in two bets, so numeros[1] is 2.
    // Star 1 appears in bet 1 (01 02) and bet 3 (12 01), so estrellas[1] is 2. The arrays are
    // indexed by value, and index 0 stays 0.
    const ResultadoImportacion r = ImportarTexto("01 02 03 04 05 01 02\r\n01 02 03 04 05 03 04\r\n"
                                                 "10 20 30 40 50 12 01\r\n");
    ASSERT_EQ(r.apuestas, 3);
    std::array<int32_t, 51> numeros{};
    numeros[1] = numeros[2] = numeros[3] = numeros[4] = numeros[5] = 2;
    numeros[10] = numeros[20] = numeros[30] = numeros[40] = numeros[50] = 1;
    EXPECT_EQ(r.FrecuenciaNumeros, numeros);
    std::array<int32_t, 13> estrellas{};
    estrellas[1] = 2;
    estrellas[2] = estrellas[3] = estrellas[4] = estrellas[12] = 1;
    EXPECT_EQ(r.FrecuenciaEstrellas, estrellas);

    // Without stars nothing is counted for them.
    const ResultadoImportacion sin = ImportarTexto("01 02 03 04 05 01 02\r\n", false);
    // Without stars the star columns stay 0 and no star is counted, while the numbers still are.
    EXPECT_EQ(sin.FrecuenciaEstrellas, (std::array<int32_t, 13>{}));
    EXPECT_EQ(sin.FrecuenciaNumeros[5], 1);
}

TEST(ImportacionFrecuencias, UnFalloLasDejaACeroYNoDejaApuestas)
{
    // The third line's second star "0X" is not numeric. The counts from the two good bets before
    // it must be discarded along with the table.
    const ResultadoImportacion r = ImportarTexto("01020304050607\r\n08091011120102\r\n0102030405060X\r\n");
    EXPECT_EQ(r.mensaje, 1);
    EXPECT_EQ(r.FrecuenciaNumeros, (std::array<int32_t, 51>{}));
    EXPECT_EQ(r.FrecuenciaEstrellas, (std::array<int32_t, 13>{}));
    EXPECT_TRUE(r.tabla.Vacia());
}

// ---------------------------------------------------------------------------------------------
// Fixture files: a file saved by a Windows editor and a file of mixed separators.

TEST(ImportacionFicheros, FicherosDeEjemplo)
{
    // The fixture directory comes from the TORVESA_DATOS_PRUEBA string macro joined with
    // "/ficheros/".
    const QString datos = QStringLiteral(TORVESA_DATOS_PRUEBA "/ficheros/");
    {
        // {} gives default OpcionesImportacion, which the expectations show reads stars.
        const ResultadoImportacion r = ImportarASCII(datos + QStringLiteral("espaciado_estrellas.txt"), {});
        ASSERT_EQ(r.mensaje, 0) << r.texto.toStdString();
        EXPECT_FALSE(r.FormatoCompacto);
        EXPECT_EQ(Filas(r.tabla), (std::vector<std::vector<int>>{{3, 17, 22, 41, 48, 2, 11},
                                                                  {1, 2, 13, 24, 45, 3, 9},
                                                                  {5, 10, 15, 20, 25, 12, 1}}));
    }
    {
        const ResultadoImportacion r = ImportarASCII(datos + QStringLiteral("compacto_separadores.txt"), {});
        ASSERT_EQ(r.mensaje, 0) << r.texto.toStdString();
        EXPECT_TRUE(r.FormatoCompacto);
        EXPECT_EQ(Filas(r.tabla), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6, 7},
                                                                  {1, 2, 3, 4, 5, 6, 7},
                                                                  {10, 20, 30, 40, 50, 11, 12},
                                                                  {46, 47, 48, 49, 50, 1, 2}}));
    }
    {
        const ResultadoImportacion r = ImportarASCII(datos + QStringLiteral("desordenada_linea3.txt"), {});
        EXPECT_EQ(r.mensaje, 1);
        EXPECT_EQ(r.motivo, MotivoRechazo::NumerosDesordenados);
        EXPECT_EQ(r.apuestaRechazada, 3);
    }
}

// ---------------------------------------------------------------------------------------------
// The cap of 2,118,760 bets.

// Every 5-number set once in rank order, as compact lines with stars 01 02.
const QByteArray& TodasLasApuestas()
{
    // Built once per process and shared with the progress test: 2,118,760 lines of 16 bytes, about
    // 34 MB.
    static const QByteArray texto = [] {
        MatrizBytes todas;
        // Fills todas with every 5-of-50 set in rank order, per the comment above.
        DesarrollarCombinacion(5, 50, todas);
        QByteArray t;
        t.reserve(static_cast<qsizetype>(todas.Filas()) * 16);
        // A compact line: five two-digit fields, then "*" and stars 01 02. Seventeen bytes hold
        // the sixteen characters plus the terminating NUL.
        char linea[17] = "0000000000*0102\n";
        for (size_t r = 0; r < todas.Filas(); ++r) {
            for (int p = 0; p < 5; ++p) {
                // Numbers never exceed 50, so two digits suffice; 46 becomes '4' and '6'.
                linea[2 * p] = static_cast<char>('0' + todas(r, p) / 10);
                linea[2 * p + 1] = static_cast<char>('0' + todas(r, p) % 10);
            }
            // Appends only the 16 visible bytes, leaving out the NUL.
            t.append(linea, 16);
        }
        return t;
    }();
    return texto;
}

TEST(ImportacionTope, ElTopeAvisaYConservaLasApuestasLeidas)
{
    const QByteArray& todas = TodasLasApuestas();
    {
        // One bet fewer than the cap: no warning.
        const ResultadoImportacion r = ImportarTexto(todas.left(todas.size() - 16));
        // Dropping the last 16 bytes removes exactly one line, giving kTotalCombinaciones - 1 bets
        // and no warning.
        EXPECT_EQ(r.mensaje, 0);
        EXPECT_EQ(r.apuestas, kTotalCombinaciones - 1);
    }
    {
        // Exactly the cap: the warning is shown already.
        const ResultadoImportacion r = ImportarTexto(todas);
        // Reaching the cap exactly already gives message 3 while keeping every bet read.
        EXPECT_EQ(r.mensaje, 3);
        EXPECT_EQ(r.texto, QStringLiteral("SOLO SE PUEDEN IMPORTAR 2118760 APUESTAS"));
        EXPECT_EQ(r.apuestas, kTotalCombinaciones);
        // The last line in rank order is 46 47 48 49 50 with the fixed stars 01 02.
        EXPECT_EQ(Fila7(r.tabla, kTotalCombinaciones - 1), (Apuesta{46, 47, 48, 49, 50, 1, 2}));
        // Each generated line has star 01, so its count equals the number of bets.
        EXPECT_EQ(r.FrecuenciaEstrellas[1], kTotalCombinaciones);
    }
    {
        // More than the cap: the reading stops at once, before a bad bet that follows.
        const ResultadoImportacion r = ImportarTexto(todas + "99999999999999\n", true, 2);
        EXPECT_EQ(r.mensaje, 3);
        EXPECT_EQ(r.texto, QStringLiteral("THE IMPORT IS LIMITED TO 2118760 BETS"));
        EXPECT_EQ(r.apuestas, kTotalCombinaciones);
    }
}

// ---------------------------------------------------------------------------------------------
// Progress and stop.

TEST(ImportacionProgreso, AvisaCada8000ApuestasYPuedeAbandonar)
{
    // The first 20,000 lines of the shared text, at 16 bytes each.
    const QByteArray veinteMil = TodasLasApuestas().left(20000 * 16);
    std::vector<int64_t> avisos;
    OpcionesImportacion opciones;
    // The callback receives the bets done so far; returning true continues the reading.
    opciones.progreso = [&](const Progreso& p) {
        avisos.push_back(p.hecho);
        return true;
    };
    // Exercises the ImportarASCII overload that reads from an open QIODevice.
    QBuffer buffer;
    buffer.setData(veinteMil);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(ImportarASCII(buffer, opciones).apuestas, 20000);
    // The callback fires at 8000 and 16000 only, not for the final 4000.
    EXPECT_EQ(avisos, (std::vector<int64_t>{8000, 16000}));

    // Returning false stops the import. The test expects detenido set, no bets, message 0 and an
    // empty table, so a stop discards the partial read.
    opciones.progreso = [](const Progreso&) { return false; };
    // The first import consumed the buffer, so it is rewound before reuse.
    buffer.seek(0);
    const ResultadoImportacion r = ImportarASCII(buffer, opciones);
    EXPECT_TRUE(r.detenido);
    EXPECT_EQ(r.apuestas, 0);
    EXPECT_EQ(r.mensaje, 0);
    EXPECT_TRUE(r.tabla.Vacia());
}

// ---------------------------------------------------------------------------------------------
// Broken and huge input never crashes and never needs the whole file in memory.

class ImportacionGrande : public testing::Test {
protected:
    // A failed temporary directory ends the test before it writes; QTemporaryDir removes the
    // directory on destruction.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Ruta(const char* nombre) const { return dir_.filePath(QLatin1String(nombre)); }
    QTemporaryDir dir_;
};

TEST_F(ImportacionGrande, FicheroDe200MegasConUnaPrimeraLineaDe100Megas)
{
    // A first line of 100 MB without blanks (compact), 100 MB of short lines, then one bet.
    const QString ruta = Ruta("grande.txt");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first line holds no blanks, so the layout is compact and the bet is read from the
        // first fourteen characters.
        ASSERT_TRUE(f.write("46474849500102") > 0);
        const QByteArray equis(1 << 20, 'X');
        // Writes 100 blocks of 1 << 20 = 1,048,576 'X' bytes after the bet, as trailing text to be
        // ignored.
        for (int i = 0; i < 100; ++i) ASSERT_EQ(f.write(equis), equis.size());
        ASSERT_TRUE(f.write("\r\n") > 0);
        QByteArray cortas;
        // Builds 262,144 copies of "ab\r\n" (4 bytes each), exactly 1 MiB of lines too short to
        // count.
        for (int i = 0; i < (1 << 20) / 4; ++i) cortas += "ab\r\n";
        for (int i = 0; i < 100; ++i) ASSERT_EQ(f.write(cortas), cortas.size());
        // A final bet with no line break becomes bet 2.
        ASSERT_TRUE(f.write("01020304050607") > 0);
    }
    const ResultadoImportacion r = ImportarASCII(ruta, {});
    EXPECT_EQ(r.mensaje, 0) << r.texto.toStdString();
    EXPECT_TRUE(r.FormatoCompacto);
    // The file holds only two bets: the one at the start of the 100 MB line and the last line.
    EXPECT_EQ(Filas(r.tabla), (std::vector<std::vector<int>>{{46, 47, 48, 49, 50, 1, 2}, {1, 2, 3, 4, 5, 6, 7}}));
}

TEST_F(ImportacionGrande, LineasDeUnMega)
{
    const QByteArray mega(1 << 20, '9');
    QByteArray espaciado = "01 02 03 04 05 06 07";
    // Adds about 349,525 extra " 08" pieces, which a spaced line ignores after the seventh.
    for (int i = 0; i < (1 << 20) / 3; ++i) espaciado += " 08";
    // The fifth piece of bet 2 is a 1 MiB run of '9', which must give reason 'A'.
    espaciado += "\r\n01 02 03 04 " + mega + " 06 07\r\n";
    ResultadoImportacion r = ImportarTexto(espaciado);
    EXPECT_EQ(r.motivo, MotivoRechazo::NumeroFueraDeIntervalo);
    EXPECT_EQ(r.apuestaRechazada, 2);

    // Compact: only the first fields count, whatever follows.
    r = ImportarTexto("01020304050607" + mega + "\r\n" + mega + "\r\n");
    EXPECT_EQ(r.motivo, MotivoRechazo::NumeroFueraDeIntervalo);   // 99 as the first number of bet 2
    EXPECT_EQ(r.apuestaRechazada, 2);

    // A line of a megabyte of blanks holds no piece at all.
    r = ImportarTexto(QByteArray(1 << 20, ' ') + "\r\n01 02 03 04 05 06 07\r\n");
    EXPECT_EQ(r.motivo, MotivoRechazo::MenosDeCincoNumeros);
    EXPECT_EQ(r.apuestaRechazada, 1);
}

TEST(ImportacionBinaria, BytesAlAzarNoRompenNada)
{
    // A fixed seed keeps the 40 rounds repeatable.
    std::mt19937 azar(12345);
    for (int vuelta = 0; vuelta < 40; ++vuelta) {
        // Lengths fall between 0 and 199,999 bytes.
        QByteArray datos(static_cast<qsizetype>(azar() % 200000), Qt::Uninitialized);
        for (char& c : datos) c = static_cast<char>(azar());
        // Half the inputs are made of the characters that matter to the reader.
        if (vuelta % 2) {
            static constexpr char kUtiles[] = "0123456789 *+-,\r\n";
            // sizeof minus 1 leaves out the literal's NUL, so only the listed characters are used.
            for (char& c : datos) c = kUtiles[static_cast<uint8_t>(c) % (sizeof(kUtiles) - 1)];
        }
        for (bool estrellas : {true, false}) {
            const ResultadoImportacion r = ImportarTexto(datos, estrellas);
            // Whatever the input, the rows must match the bet count. Any bet kept must hold five
            // strictly ascending numbers in 1-50; otherwise the import ends with message 1 or 6.
            EXPECT_EQ(r.tabla.Filas(), static_cast<size_t>(r.apuestas));
            if (r.apuestas > 0) {
                for (size_t b = 0; b < r.tabla.Filas(); ++b) {
                    const uint8_t* a = r.tabla.Fila(b);
                    ASSERT_TRUE(a[0] >= 1 && a[0] < a[1] && a[1] < a[2] && a[2] < a[3] && a[3] < a[4] && a[4] <= 50);
                }
            } else {
                EXPECT_TRUE(r.mensaje == 1 || r.mensaje == 6);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Repeated bets.

TEST(QuitarRepetidas, ElCasoDeLaVentanaPrincipal)
{
    // Both bets share the numbers 1 to 5 and differ only in stars, so stars 1, 2, 3 and 4 each
    // appear.
    const ResultadoImportacion r = ImportarTexto("01 02 03 04 05 01 02\r\n01 02 03 04 05 03 04\r\n");
    ASSERT_EQ(r.apuestas, 2);
    int estrellasDistintas = 0;
    for (int s = 1; s <= 12; ++s) estrellasDistintas += r.FrecuenciaEstrellas[s] > 0;
    EXPECT_EQ(estrellasDistintas, 4);

    // The numbers alone decide repeats: the two bets collapse into one unique bet plus one repeat.
    const ApuestasSinRepetidas s = QuitarRepetidas(r.tabla, OrdenSinRepetidas::Rango);
    EXPECT_EQ(s.unicas, 1);
    EXPECT_EQ(s.repetidas, 1);
    EXPECT_EQ(Filas(s.numeros), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    // In rank order the kept row's star columns are 0.
    EXPECT_EQ(Filas(s.conEstrellas), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 0, 0}}));
}

// Random bets with many repeats: rank order and file order against a plain oracle.
TEST(QuitarRepetidas, OrdenDeRangoYOrdenDelFichero)
{
    std::mt19937 azar(777);
    // A seven-column table filled row by row through AnadirFila.
    MatrizBytes tabla(7);
    std::set<int32_t> rangos;
    std::vector<std::array<uint8_t, 7>> primeras;   // first occurrence of each bet, in order
    for (int i = 0; i < 30000; ++i) {
        // Ranks from a small window at both ends, so that repeats are common and the extremes occur.
        const int32_t rango = (i % 2) ? 1 + static_cast<int32_t>(azar() % 5000)
                                      : kTotalCombinaciones - static_cast<int32_t>(azar() % 5000);
        std::array<uint8_t, 7> fila{};
        // Writes the five numbers of that rank into the first five bytes.
        CombinacionDeIndice(rango, 5, 50, fila.data());
        fila[5] = static_cast<uint8_t>(1 + azar() % 12);
        // The stars are random and may be equal; they do not affect which bets are repeats.
        fila[6] = static_cast<uint8_t>(1 + azar() % 12);
        tabla.AnadirFila(fila.data());
        // insert reports a new rank only on its first sighting, so primeras keeps each bet's first
        // occurrence with its own stars.
        if (rangos.insert(rango).second) primeras.push_back(fila);
    }

    const ApuestasSinRepetidas enRango = QuitarRepetidas(tabla, OrdenSinRepetidas::Rango);
    ASSERT_EQ(enRango.unicas, static_cast<int32_t>(rangos.size()));
    EXPECT_EQ(enRango.repetidas, 30000 - enRango.unicas);
    ASSERT_EQ(enRango.numeros.Filas(), rangos.size());
    const std::vector<std::vector<int>> filasEnRango = Filas(enRango.numeros);
    size_t fila = 0;
    // std::set iterates ranks in ascending order, which is the order the Rango output must follow.
    for (const int32_t rango : rangos) {
        std::array<uint8_t, 5> esperada{};
        CombinacionDeIndice(rango, 5, 50, esperada.data());
        ASSERT_EQ(std::vector<int>(esperada.begin(), esperada.end()), filasEnRango[fila]) << "fila " << fila;
        EXPECT_EQ(enRango.conEstrellas(fila, 5), 0);
        EXPECT_EQ(enRango.conEstrellas(fila, 6), 0);
        ++fila;
    }

    // Fichero order must keep the first occurrence of each bet with its original stars.
    const ApuestasSinRepetidas enFichero = QuitarRepetidas(tabla, OrdenSinRepetidas::Fichero);
    ASSERT_EQ(enFichero.conEstrellas.Filas(), primeras.size());
    const std::vector<std::vector<int>> filasEnFichero = Filas(enFichero.conEstrellas);
    for (size_t i = 0; i < primeras.size(); ++i)
        ASSERT_EQ(std::vector<int>(primeras[i].begin(), primeras[i].end()), filasEnFichero[i]);
    // The order chosen does not change how many bets are dropped.
    EXPECT_EQ(enFichero.repetidas, enRango.repetidas);
}

TEST(QuitarRepetidas, Textos)
{
    // The first argument is the repeat count and the second the language.
    EXPECT_EQ(TextoAvisoRepetidas(3, 1),
              QStringLiteral("AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
                             "TOTAL apuestas repetidas: 3"));
    EXPECT_EQ(TextoAvisoRepetidas(1, 2),
              QStringLiteral("WARNING: The imported system has repeated bets and they have been removed\r\n"
                             "TOTAL repeated bets: 1"));
    // The first argument is the number of distinct stars, placed inside the question text.
    EXPECT_EQ(TextoPreguntaEstrellas(4, 1),
              QStringLiteral(u"SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
                             u"LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene 4 estrellas "
                             u"diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?"));
    EXPECT_EQ(TextoPreguntaEstrellas(4, 2),
              QStringLiteral("ONLY THE NUMBERS OF THE COMBINATION ARE USED WHEN IMPORTING, FILTERING OR REDUCING.\r\nTHE STARS WILL BE GIVEN IN SEQUENCE (the imported combination has 4 different stars), "
                             "CONTINUE ANYWAY ?"));
}

}  // namespace
