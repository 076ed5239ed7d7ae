// The algebra's report lines, its save with stars (read back by the import)
// and the target marks of own systems taken from a base.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/GuardarConEstrellas.h"
#include "nucleo/ficheros/MarcasBase.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/informes/InformeAlgebra.h"

namespace {

// Builds a 7-column matrix from literal rows, each holding five numbers followed by two star
// columns.
MatrizBytes Apuestas(std::initializer_list<std::array<uint8_t, 7>> filas)
{
    MatrizBytes m(7);
    for (const auto& f : filas) m.AnadirFila(f.data());
    return m;
}

// Serves the XML from memory through a read-only QBuffer, so LeerMarcasBase's device overload
// parses it without a file.
MarcasBase Marcas(const QByteArray& xml)
{
    QBuffer b;
    b.setData(xml);
    b.open(QIODevice::ReadOnly);
    return LeerMarcasBase(b);
}

}  // namespace

TEST(InformeAlgebra, LineasDeCadaOperacion)
{
    // The default locale sets the thousands separator, so 1500 prints as "1.500" in Spanish and
    // 5000 as "5,000" in English. The last argument, 1 or 2, picks the language of the text.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::Ordenar, true, 1500, 0, 1500, 1),
              (QStringList{QStringLiteral("Proceso de ORDENACION (Descendente) terminado CORRECTAMENTE"), QStringLiteral("Nº Apuestas Ordenadas : 1.500")}));
    // The sum line adds both inputs (10 + 10 = 20), and the last line shows the final count of 10
    // that was passed in.
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::SumarSinRepetidas, false, 10, 10, 10, 1),
              (QStringList{QStringLiteral("Proceso de SUMA de sistemas (quitar repetidas) terminado CORRECTAMENTE"),
                           QStringLiteral("Nº Apuestas Sistema Sumado : 20"), QStringLiteral("Nº Apuestas repetidas : 10"),
                           QStringLiteral("Nº Apuestas FINALES : 10")}));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::Ordenar, false, 5, 0, 5, 2),
              (QStringList{QStringLiteral("ORDER PROCESS (Ascending) completed successfully"), QStringLiteral("Bets : 5")}));
    // The intersection reports 3000 + 2000 as 5,000 with 0 common bets, and shows no final-count
    // line.
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::Interseccion, false, 3000, 2000, 0, 2),
              (QStringList{QStringLiteral("INTERSECTION (common bets) completed successfully"),
                           QStringLiteral("Bets of the summed systems : 5,000"), QStringLiteral("Common bets : 0")}));
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::Restar, false, 3, 2, 1, 2),
              (QStringList{QStringLiteral("SUBTRACTION (system 1 - system 2) completed successfully"), QStringLiteral("Final bets : 1")}));
    EXPECT_EQ(LineasInformeAlgebra(OperacionAlgebra::Sumar, false, 3, 2, 5, 2),
              (QStringList{QStringLiteral("SUM (DIRECT) completed successfully"), QStringLiteral("Bets : 5")}));
    // Restores the C locale so later tests do not inherit English number formatting.
    QLocale::setDefault(QLocale::c());
}

TEST(GuardarConEstrellas, CadaTratamientoSeLeeDeNuevo)
{
    QTemporaryDir dir;
    const MatrizBytes numeros = Apuestas({{1, 2, 3, 4, 5, 0, 0}, {10, 20, 30, 40, 50, 0, 0}, {2, 4, 6, 8, 10, 0, 0}});
    Aleatorio aleatorio;
    // filas is the row count expected back. AlDirecto with three stars gives 9, three times the
    // three number rows.
    struct Caso { EstrellasAlgebra t; std::vector<uint8_t> estrellas; int filas; };
    const Caso casos[] = {{EstrellasAlgebra::DosFijas, {4, 11}, 3}, {EstrellasAlgebra::SinEstrellas, {}, 3},
                          {EstrellasAlgebra::Secuenciales, {1, 2, 3}, 3}, {EstrellasAlgebra::AlDirecto, {1, 2, 3}, 9},
                          {EstrellasAlgebra::AlAzar, {5, 6}, 3}};
    // Every number format is saved to the same path, overwriting the previous case, with formato %
    // 3 as the last argument.
    for (int formato = 0; formato < kNumFormatosNumeros; ++formato) {
        for (const Caso& c : casos) {
            const QString ruta = dir.filePath(QStringLiteral("r.txt"));
            ASSERT_TRUE(GuardarApuestasConEstrellas(ruta, numeros, c.t, c.estrellas, aleatorio, formato, formato % 3));
            OpcionesImportacion o;
            // The import is told to read stars unless the save wrote none.
            o.conEstrellas = c.t != EstrellasAlgebra::SinEstrellas;
            const ResultadoImportacion r = ImportarASCII(ruta, o);
            ASSERT_EQ(r.apuestas, c.filas) << formato << " " << static_cast<int>(c.t) << " " << r.texto.toStdString();
            for (int f = 0; f < c.filas; ++f) {
                // Row f must carry the five numbers of source row f % 3; in the 9-row AlDirecto
                // case, row 4 matches row 1.
                EXPECT_TRUE(std::equal(r.tabla.Fila(static_cast<std::size_t>(f)), r.tabla.Fila(static_cast<std::size_t>(f)) + 5,
                                       numeros.Fila(static_cast<std::size_t>(f % 3))));
                // Only DosFijas has stars known in advance: 4 and 11 in columns 5 and 6.
                if (c.t == EstrellasAlgebra::DosFijas) {
                    EXPECT_EQ(r.tabla(static_cast<std::size_t>(f), 5), 4);
                    EXPECT_EQ(r.tabla(static_cast<std::size_t>(f), 6), 11);
                }
            }
        }
    }
}

TEST(GuardarConEstrellas, UnGuardadoDetenidoDejaElFicheroAnterior)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("r.txt"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    MatrizBytes numeros(7);
    const uint8_t a[7] = {1, 2, 3, 4, 5, 0, 0};
    // Enough rows for the save to call the progress callback before it finishes.
    for (int i = 0; i < 70000; ++i) numeros.AnadirFila(a);
    Aleatorio aleatorio;
    int avisos = 0;
    // The callback returns false on its first call, which stops the save and makes it return
    // false.
    EXPECT_FALSE(GuardarApuestasConEstrellas(ruta, numeros, EstrellasAlgebra::DosFijas, {1, 2}, aleatorio, 0, 0,
                                             [&](const Progreso&) { return ++avisos < 1; }));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old contents remain, and the folder holds that single file, so the stopped save left no
    // other file behind.
    EXPECT_EQ(f.readAll(), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(MarcasBase, CombinacionDeUnaBase)
{
    // The numbers 0, 51 and "x" are not marked, and neither is the star 13. Only 3, 17, 42 and 50,
    // and the stars 2 and 12, end up true.
    const MarcasBase m = Marcas(
        "<XML>\r\n<BASE>\r\n<Programa nombre=\"TORVESAPLUS\"/>\r\n<COMBINACION>\r\n"
        "<Base_Numeros numeros=\"3,17,42,0,51,x,50\"/>\r\n<base_estrellas estrellas=\"2,12,13\"/>\r\n"
        "</COMBINACION>\r\n</BASE>\r\n</XML>\r\n");
    ASSERT_TRUE(m.documentoLeido);
    ASSERT_TRUE(m.combinacion);
    std::array<bool, 51> n{};
    n[3] = n[17] = n[42] = n[50] = true;
    EXPECT_EQ(m.numeros, n);
    std::array<bool, 13> e{};
    e[2] = e[12] = true;
    EXPECT_EQ(m.estrellas, e);

    // Not well formed: nothing read.
    const MarcasBase roto = Marcas("<XML><BASE><Combinacion><Base_Numeros numeros=\"1,2\"></BASE>");
    // Base_Numeros and Combinacion are never closed, so the document does not parse and nothing is
    // marked.
    EXPECT_FALSE(roto.documentoLeido);
    EXPECT_FALSE(roto.combinacion);
    // Well formed but without a combination at the third level.
    const MarcasBase sin = Marcas("<XML><Combinacion><Base_Numeros numeros=\"1,2\"/></Combinacion></XML>");
    // The document parses, but its Combinacion sits only at the second level, so combinacion stays
    // false.
    EXPECT_TRUE(sin.documentoLeido);
    EXPECT_FALSE(sin.combinacion);
    // A path that cannot be opened leaves documentoLeido false.
    EXPECT_FALSE(LeerMarcasBase(QStringLiteral("/nonexistent/base.xml")).documentoLeido);
}
