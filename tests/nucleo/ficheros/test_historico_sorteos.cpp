// The reader of draw files: the shipped history, every accepted layout, every
// reason a line is refused, the order and the repeats; writing, adding a
// draw, the program's copy, and the percentage file made from the history.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "motor/comprobacion/HistoricoSorteos.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/filtros/FicheroPorcentajes.h"

namespace {

// Wraps the test bytes in a read-only QBuffer so LeerSorteos reads them with no file on disk.
// Language 1 gives the Spanish texts and 2 the English ones, as the two TextoRechazo checks
// further down show.
LecturaSorteos Leer(const QByteArray& texto, int idioma = 1)
{
    QBuffer b;
    b.setData(texto);
    b.open(QIODevice::ReadOnly);
    return LeerSorteos(b, idioma);
}

// The two draws every accepted layout must produce, with the date as a yyyymmdd integer and the
// numbers and stars ascending. kPrimero is also the first draw of the shipped history.
const SorteoHistorico kPrimero{20040213, {16, 29, 32, 36, 41}, {7, 9}};
const SorteoHistorico kSegundo{20040220, {7, 13, 39, 47, 50}, {2, 5}};

}  // namespace

TEST(LeerSorteos, ElHistoricoQueAcompanaAlProgramaSeLeeEntero)
{
    // The count of 1812 and the last draw pin down the exact shipped resource. Adding draws to it
    // means updating both, and the 1812 in the copy and percentage tests below as well.
    QFile recurso(QString::fromLatin1(kRecursoSorteos));
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    const LecturaSorteos r = LeerSorteos(recurso, 1);
    ASSERT_TRUE(r.Correcta()) << r.error.toStdString();
    EXPECT_TRUE(r.conCabecera);
    EXPECT_EQ(r.totalRechazadas, 0);
    ASSERT_EQ(r.sorteos.size(), 1812u);
    EXPECT_EQ(r.sorteos.front(), kPrimero);
    EXPECT_EQ(r.sorteos.back(), (SorteoHistorico{20250131, {1, 23, 32, 42, 47}, {4, 11}}));
    EXPECT_TRUE(std::is_sorted(r.sorteos.begin(), r.sorteos.end(),
                               [](const SorteoHistorico& a, const SorteoHistorico& b) { return a.fecha < b.fecha; }));
    // ASSERT stops at the first draw that fails and names its date.
    for (const SorteoHistorico& s : r.sorteos) ASSERT_TRUE(SorteoValido(s)) << s.fecha;
}

// Each accepted layout gives the same two draws.
TEST(LeerSorteos, FormatosAceptados)
{
    struct Caso {
        const char* nombre;
        QByteArray texto;
    };
    // Two of the layouts are out of date order, with numbers and stars swapped, yet both expect
    // kPrimero then kSegundo. So the reader sorts draws by date and orders each draw's values. In
    // the last case the columns are matched by the number in their names, not by position, and a
    // line of empty fields counts as blank, not refused.
    const Caso casos[] = {
        {"propio", "fecha;n1;n2;n3;n4;n5;e1;e2\n2004-02-13;16;29;32;36;41;7;9\n2004-02-20;7;13;39;47;50;2;5\n"},
        {"propio sin cabecera, CR LF", "2004-02-13;16;29;32;36;41;7;9\r\n2004-02-20;7;13;39;47;50;2;5\r\n"},
        {"columnas inglesas, DD-Mon-YYYY, otras columnas, desorden",
         "DrawDate,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Lucky Star 1,Lucky Star 2,UK Millionaire Maker,DrawNumber\n"
         "20-Feb-2004,47,13,7,50,39,5,2,\"ABC 12345\",2\n"
         "13-Feb-2004,36,16,29,32,41,9,7,\"XYZ 1\",1\n"},
        {"columnas españolas, DD/MM/YYYY, comillas, BOM",
         "\xEF\xBB\xBF\"Fecha\";\"Número 1\";\"Número 2\";\"Número 3\";\"Número 4\";\"Número 5\";\"Estrella 1\";\"Estrella 2\"\n"
         "\"13/02/2004\";\"16\";\"29\";\"32\";\"36\";\"41\";\"7\";\"9\"\n"
         "20/02/2004;7;13;39;47;50;2;5\n"},
        {"fecha al final, columnas sin número, tabuladores, meses en español",
         "Bola\tBola\tBola\tBola\tBola\tEstrella\tEstrella\tDia\n"
         "16\t29\t32\t36\t41\t7\t9\t13-feb-2004\n"
         "7\t13\t39\t47\t50\t2\t5\t20-Feb-2004\n"},
        {"solo CR, BOM", "\xEF\xBB\xBF" "fecha;n1;n2;n3;n4;n5;e1;e2\r2004-02-13;16;29;32;36;41;7;9\r2004-02-20;7;13;39;47;50;2;5\r"},
        {"columnas numeradas en otro orden y líneas vacías",
         "e2,e1,n5,n4,n3,n2,n1,date\n\n9,7,41,36,32,29,16,2004-02-13\n,,,,,,,\n5,2,50,47,39,13,7,2004-02-20\n\n"},
    };
    for (const Caso& c : casos) {
        // All cases run the same checks, so the trace names the case behind each failure.
        SCOPED_TRACE(c.nombre);
        const LecturaSorteos r = Leer(c.texto);
        ASSERT_TRUE(r.Correcta()) << r.error.toStdString();
        // On failure this prints the refused lines, which says why a layout was not understood.
        EXPECT_EQ(r.totalRechazadas, 0) << TextoRechazos(r, 1).toStdString();
        ASSERT_EQ(r.sorteos.size(), 2u);
        EXPECT_EQ(r.sorteos[0], kPrimero);
        EXPECT_EQ(r.sorteos[1], kSegundo);
    }
}

// Each reason, with its line number; the good lines around are kept.
TEST(LeerSorteos, LineasRechazadasConSuNumeroYMotivo)
{
    // Line numbers count from 1, header included, so they match what an editor shows.
    const QByteArray texto =
        "fecha;n1;n2;n3;n4;n5;e1;e2\n"     // 1
        "2004-02-13;16;29;32;36;41;7;9\n"  // 2 good
        "2004-02-27;14;18;19;31\n"         // 3 fields missing
        "2004-02-30;14;18;19;31;37;4;5\n"  // 4 no 30 February
        "27.02.2004;14;18;19;31;37;4;5\n"  // 5 not a date form
        "2004-03-05;4;7;x3;37;39;1;5\n"    // 6 not a number
        "2004-03-05;4;7;33;37;51;1;5\n"    // 7 ball 51
        "2004-03-05;4;7;33;37;0;1;5\n"     // 8 ball 0
        "2004-03-05;4;7;33;37;37;1;5\n"    // 9 repeated ball
        "2004-03-05;4;7;33;37;39;1;13\n"   // 10 star 13
        "2004-03-05;4;7;33;37;39;5;5\n"    // 11 repeated star
        "2004-02-13;1;2;3;4;5;1;2\n"       // 12 date of line 2, other result
        "2004-02-13;41;36;32;29;16;9;7\n"  // 13 the same draw again: one draw
        "2004-02-20;7;13;39;47;50;2;5\n"   // 14 good
        "2004-02-20;7;13;39;47;50;2;-5\n"; // 15 negative star: not a number
    const LecturaSorteos r = Leer(texto);
    ASSERT_TRUE(r.Correcta());
    ASSERT_EQ(r.sorteos.size(), 2u);
    EXPECT_EQ(r.sorteos[0], kPrimero);
    EXPECT_EQ(r.sorteos[1], kSegundo);
    EXPECT_EQ(r.repetidasIguales, 1);
    const std::vector<std::pair<int, MotivoSorteo>> esperado{
        {3, MotivoSorteo::FaltanCampos},          {4, MotivoSorteo::FechaNoValida},
        {5, MotivoSorteo::FechaNoValida},         {6, MotivoSorteo::CampoNoNumerico},
        {7, MotivoSorteo::NumeroFueraDeIntervalo}, {8, MotivoSorteo::NumeroFueraDeIntervalo},
        {9, MotivoSorteo::NumerosRepetidos},       {10, MotivoSorteo::EstrellaFueraDeIntervalo},
        {11, MotivoSorteo::EstrellasRepetidas},    {12, MotivoSorteo::FechaRepetida},
        {15, MotivoSorteo::CampoNoNumerico},
    };
    ASSERT_EQ(r.rechazadas.size(), esperado.size());
    EXPECT_EQ(r.totalRechazadas, static_cast<int>(esperado.size()));
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        EXPECT_EQ(r.rechazadas[i].linea, esperado[i].first) << i;
        EXPECT_EQ(r.rechazadas[i].motivo, esperado[i].second) << i;
    }
    EXPECT_EQ(TextoRechazo(r.rechazadas[4], 1), QStringLiteral(u"Sorteo con números fuera del intervalo 1-50 (Línea 7)"));
    EXPECT_EQ(TextoRechazo(r.rechazadas[4], 2), QStringLiteral("Draw with numbers not in 1-50 (Line 7)"));
    // With a third argument of 2, the English text splits into three pieces at CR LF. The next
    // check shows that it ends with the total, 11, which is esperado.size().
    EXPECT_EQ(TextoRechazos(r, 2, 2).split(QStringLiteral("\r\n")).size(), 3);
    EXPECT_TRUE(TextoRechazos(r, 2, 2).endsWith(QStringLiteral("(11 lines refused in all)")));
}

TEST(LeerSorteos, FicherosQueNoSonUnHistorico)
{
    struct Caso {
        const char* nombre;
        QByteArray texto;
    };
    // Each of these fails as a whole. "solo líneas malas" shows that a file whose every line is
    // refused is not a history. A mix of good and bad lines, as above, still reads correctly.
    const Caso casos[] = {
        {"vacío", ""},
        {"cabecera sin estrellas", "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5\n2004-02-13,16,29,32,36,41\n"},
        {"cabecera sin fecha", "n1;n2;n3;n4;n5;e1;e2\n16;29;32;36;41;7;9\n"},
        {"solo cabecera", "fecha;n1;n2;n3;n4;n5;e1;e2\n"},
        {"texto binario", QByteArray("\x00\x01\x02\xff\xfe\n\x00\x00", 8)},
        {"solo líneas malas", "2004-02-13;1;1;1;1;1;1;1\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const LecturaSorteos r = Leer(c.texto, 2);
        EXPECT_FALSE(r.Correcta());
        EXPECT_TRUE(r.sorteos.empty());
        // The leading phrase is the language-2 wording, because Leer was called with 2.
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("ERROR OPENING THE FILE (")));
    }
    // The path overload also reports a file that cannot be opened as not correct.
    const LecturaSorteos noExiste = LeerSorteos(QStringLiteral("/nonexistent/sorteos.csv"), 1);
    EXPECT_FALSE(noExiste.Correcta());
}

TEST(LeerSorteos, LineaDemasiadoLargaSeRechazaSinPerderLasDemas)
{
    QByteArray texto = "2004-02-13;16;29;32;36;41;7;9\n2004-02-14;" + QByteArray(100000, '1') + "\n2004-02-20;7;13;39;47;50;2;5\n";
    const LecturaSorteos r = Leer(texto);
    ASSERT_TRUE(r.Correcta());
    EXPECT_EQ(r.sorteos.size(), 2u);
    ASSERT_EQ(r.rechazadas.size(), 1u);
    EXPECT_EQ(r.rechazadas[0].linea, 2);
}

TEST(EscribirSorteos, IdaYVueltaYAnadirUnSorteo)
{
    // TextoSorteos followed by LeerSorteos returns the same vector. The text has the own-format
    // header and CR LF line ends.
    std::vector<SorteoHistorico> v{kPrimero, kSegundo};
    const LecturaSorteos r = Leer(TextoSorteos(v));
    ASSERT_TRUE(r.Correcta());
    EXPECT_EQ(r.sorteos, v);
    EXPECT_TRUE(TextoSorteos(v).startsWith("fecha;n1;n2;n3;n4;n5;e1;e2\r\n2004-02-13;16;29;32;36;41;7;9\r\n"));

    // A draw by hand goes in date order, its numbers sorted.
    EXPECT_TRUE(AnadirSorteo(v, SorteoHistorico{20040217, {5, 4, 3, 2, 1}, {12, 1}}));
    // 20040217 falls between 13 and 20 February, so the added draw lands at index 1. Its numbers
    // 5..1 become 1..5 and its stars 12,1 become 1,12.
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1], (SorteoHistorico{20040217, {1, 2, 3, 4, 5}, {1, 12}}));
    // Its date again: the same result changes nothing, another one is refused.
    EXPECT_TRUE(AnadirSorteo(v, SorteoHistorico{20040217, {1, 2, 3, 4, 5}, {1, 12}}));
    // One number differs on a date already present, so the call returns false and the vector keeps
    // three draws.
    EXPECT_FALSE(AnadirSorteo(v, SorteoHistorico{20040217, {1, 2, 3, 4, 6}, {1, 12}}));
    EXPECT_EQ(v.size(), 3u);

    EXPECT_TRUE(SorteoValido(kPrimero));
    // These three are refused for 30 February, a repeated number and a repeated star.
    EXPECT_FALSE(SorteoValido(SorteoHistorico{20040230, {1, 2, 3, 4, 5}, {1, 2}}));
    EXPECT_FALSE(SorteoValido(SorteoHistorico{20040213, {1, 2, 3, 4, 4}, {1, 2}}));
    EXPECT_FALSE(SorteoValido(SorteoHistorico{20040213, {1, 2, 3, 4, 5}, {2, 2}}));
    EXPECT_EQ(TextoFechaCorta(20040213, 1), QStringLiteral("13/02/2004"));
}

TEST(EscribirSorteos, LaCopiaDelProgramaSeHaceUnaVez)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QString sub = QDir(carpeta.path()).filePath(QStringLiteral("programa"));
    // The folder does not exist beforehand, yet the returned path already reads the 1812 shipped
    // draws.
    const QString ruta = RutaSorteosPrograma(sub);
    ASSERT_FALSE(ruta.isEmpty());
    EXPECT_EQ(LeerSorteos(ruta, 1).sorteos.size(), 1812u);
    // Once there, the copy is the user's: it is not replaced by the resource.
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The scope closes the file, so the one-draw text is on disk before the path is asked for
        // again.
        f.write(TextoSorteos({kPrimero}));
    }
    // A second call returns the same path and leaves the user's one-draw file as it is.
    EXPECT_EQ(RutaSorteosPrograma(sub), ruta);
    EXPECT_EQ(LeerSorteos(ruta, 1).sorteos.size(), 1u);
}

// A file put together with the history: new dates added in order, the same draw counted once,
// another result on a known date reported and the history's draw kept.
TEST(UnirSorteos, PorFechaSinSustituirNada)
{
    // bOtro shares b's date with one number changed, and d is older than every other draw.
    const SorteoHistorico a{20250103, {1, 2, 3, 4, 5}, {1, 2}}, b{20250107, {6, 7, 8, 9, 10}, {3, 4}},
        c{20250110, {11, 12, 13, 14, 15}, {5, 6}}, bOtro{20250107, {6, 7, 8, 9, 11}, {3, 4}},
        d{20250101, {16, 17, 18, 19, 20}, {7, 8}};
    struct Caso {
        const char* nombre;
        std::vector<SorteoHistorico> historico, fichero, esperado;
        int anadidos, iguales;
        std::vector<int32_t> conflictos;
        int perdidos, ganados;   // replacing the history with the file
    };
    // For example, in "a newer file" b is in both, giving iguales 1, and c is new, giving anadidos
    // 1. Only a has no date in the file, so perdidos is 1, and only c has no date in the history,
    // so ganados is 1.
    const Caso casos[] = {
        {"empty history", {}, {a, b}, {a, b}, 2, 0, {}, 0, 2},
        {"a newer file", {a, b}, {b, c}, {a, b, c}, 1, 1, {}, 1, 1},
        {"an older draw goes first", {b, c}, {d}, {d, b, c}, 1, 0, {}, 2, 1},
        {"a conflict keeps the history's", {a, b}, {bOtro, c}, {a, b, c}, 1, 0, {20250107}, 1, 1},
        {"the same file", {a, b}, {a, b}, {a, b}, 0, 2, {}, 0, 0},
    };
    for (const Caso& k : casos) {
        const UnionSorteos u = UnirSorteos(k.historico, k.fichero);
        EXPECT_EQ(u.sorteos, k.esperado) << k.nombre;
        EXPECT_EQ(u.anadidos, k.anadidos) << k.nombre;
        EXPECT_EQ(u.iguales, k.iguales) << k.nombre;
        EXPECT_EQ(u.conflictos, k.conflictos) << k.nombre;
        // This counts draws of the first list whose date is absent from the second. In the
        // conflict case bOtro's date matches b, so only a counts.
        EXPECT_EQ(SorteosSinFechaEn(k.historico, k.fichero), k.perdidos) << k.nombre;
        EXPECT_EQ(SorteosSinFechaEn(k.fichero, k.historico), k.ganados) << k.nombre;
    }
}

// One step back: the history before a load is kept beside the program's copy until forgotten.
TEST(EscribirSorteos, ElHistoricoAnteriorSeGuardaYSeOlvida)
{
    QTemporaryDir carpeta;
    const QString sub = QDir(carpeta.path()).filePath(QStringLiteral("programa"));
    // Before any save, nothing is there and reading it is not correct.
    EXPECT_FALSE(HaySorteosAnteriores(sub));
    EXPECT_FALSE(LeerSorteosAnteriores(sub, 1).Correcta());
    ASSERT_TRUE(GuardarSorteosAnteriores(sub, {kPrimero}));
    EXPECT_TRUE(HaySorteosAnteriores(sub));
    EXPECT_EQ(LeerSorteosAnteriores(sub, 1).sorteos, std::vector<SorteoHistorico>{kPrimero});
    // After this the earlier history is gone.
    OlvidarSorteosAnteriores(sub);
    EXPECT_FALSE(HaySorteosAnteriores(sub));
}

// The frequencies of the shipped history as a percentage file, read back by
// the valuations filter's reader.
TEST(PorcentajesDelHistorico, IdaYVueltaPorElLectorDelFiltro)
{
    QFile recurso(QString::fromLatin1(kRecursoSorteos));
    ASSERT_TRUE(recurso.open(QIODevice::ReadOnly));
    const std::vector<SorteoHistorico> sorteos = LeerSorteos(recurso, 1).sorteos;
    // The range 0 to size-1 is inclusive, so every draw of the history is counted.
    const EstadisticaSorteos e = CalcularEstadistica(sorteos, 0, sorteos.size() - 1);
    int total = 0;
    for (int n = 1; n <= 50; ++n) total += e.frecuenciaNumeros[static_cast<std::size_t>(n)];
    // Each draw adds five numbers, so the frequencies sum to 5 × 1812 = 9060.
    EXPECT_EQ(total, 5 * 1812);
    // valores is indexed by number 1..50, and index 0 is not read here.
    const std::array<int, 51> valores = ValoracionesPorFrecuencia(e);

    QBuffer b;
    b.setData(TextoPorcentajes(valores));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    // The filter's reader yields 50 fields in number order: field n-1 holds number n.
    const std::optional<QStringList> campos = LeerCamposPorcentajes(b);
    ASSERT_TRUE(campos.has_value());
    ASSERT_EQ(campos->size(), 50);
    bool hayCien = false;
    for (int n = 1; n <= 50; ++n) {
        bool ok = false;
        const int v = campos->at(n - 1).toInt(&ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(v, valores[static_cast<std::size_t>(n)]);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 100);
        hayCien = hayCien || v == 100;
    }
    // At least one number reaches the top value of 100.
    EXPECT_TRUE(hayCien);
}
