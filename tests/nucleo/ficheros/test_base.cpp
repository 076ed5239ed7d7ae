/*
 * Tests how a base is saved and opened again. Full, filled and default configurations go through
 * IdaYVuelta, which the test names describe as surviving a save and an open. GenerarTextoBase is
 * compared byte for byte with a reference file. A failed save must leave the earlier file as it
 * was. The file also checks how awkward paths are escaped, what NuevaBase resets, how SellarBase
 * stamps a base, and the range for the reduction method. The Base fixture supplies Ruta and dir_,
 * and the data builders come from pruebas_base.
 */
#include "nucleo/ficheros/modXML.h"

#include "ayudas_base.h"

using namespace pruebas_base;

namespace {

TEST_F(Base, TodoConfiguradoSobreviveGuardarYAbrir)
{
    // The complete configuration is changed on top so that the round trip also covers a nonzero
    // bet total and a nonzero BloqueGrupos.
    ConfiguracionFiltros c = ConfiguracionCompleta();
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[1] = 37;   // loaded bets are not kept
    c.BloqueGrupos = 9;
    // The file name has an apostrophe, an ampersand and spaces, so saving and opening are checked
    // on such a name as well as on the default one.
    IdaYVuelta(Ruta(QStringLiteral("O'Brien & Co.xml")), DatosCompletos(), c);
}

TEST_F(Base, TodosLosGruposLlenosSobrevivenGuardarYAbrir)
{
    // Each seed gives a different filled configuration, and each goes through the round trip on
    // the default path.
    for (unsigned semilla : {1u, 2u, 3u}) IdaYVuelta(Ruta(), DatosCompletos(), ConfiguracionLlena(semilla));
}

TEST_F(Base, SinNadaConfiguradoSobreviveGuardarYAbrir)
{
    DatosBase d;
    // Apart from the version, everything stays at its default: no marks, no ASCII file, and only
    // initialised filters.
    d.version = VersionPrograma();
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    IdaYVuelta(Ruta(), d, c);
}

// The exact text: order of the sections and children, attribute forms, escapes, CR LF lines.
TEST(BaseTexto, CoincideConElFicheroDeReferencia)
{
    DatosBase d;
    // The date, time and version are fixed so the generated text can match the reference file byte
    // for byte.
    d.fecha = QStringLiteral("12/12/2026");
    d.hora = QStringLiteral("21:52:11");
    d.version = QStringLiteral("0.1");
    d.MarcarNumeros({42, 3, 17});
    d.MarcarEstrellas({2, 1});
    // Backslashes, an apostrophe and an ampersand put the escaping of attribute values into the
    // reference text.
    d.BaseASCII = QStringLiteral("C:\\mis apuestas\\O'Brien & Co.txt");
    // Index 11 is the last of the twelve filter boxes, so the first, a middle and the last box are
    // written as activated.
    d.filtrosActivados[0] = d.filtrosActivados[3] = d.filtrosActivados[11] = true;
    d.porcentaje = QStringLiteral("50");
    d.activarPorcentaje = true;
    // A null string checks how an empty value is written.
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
    // With four rows per group (see SubgrupoRelacionadoSeNumeraPorFila), index 6 is subgroup 6 and
    // index 5 is condition block 1. Both fall in group 2 (rows 5 to 8), so that group has numbers
    // and conditions.
    c.SubgruposNumeros[6] = Numeros({5, 6});
    c.CondicionesAciertos[5] = Aciertos({1});
    c.CondicionesAciertos[10] = Aciertos({1});   // block 3 has conditions but no numbers: not written
    c.PosicionesNumeros[2] = Numeros({10, 11});
    c.nombreFicheroGRUPOSdeAPUESTAS[2] = "grupo \"2\" <&>.txt";
    c.numeroApuestasTotalesGRUPOSdeAPUESTAS[2] = 500;
    c.aciertosMinimoGRUPOSdeAPUESTAS[2] = 1;
    c.aciertosMaximoGRUPOSdeAPUESTAS[2] = 3;
    // The interval on group 3, value 1, is what makes group 3's values get written.
    c.ValoracionMinima[3][1] = 10;
    c.ValoracionMaxima[3][1] = 20;
    c.valoraciones[3][1] = 5;
    // Index 50 is the last number, so both ends of the value row appear in the reference.
    c.valoraciones[3][50] = 100;
    c.valoraciones[4][1] = 7;   // values without an interval: not written

    const QByteArray esperado = LeerBytes(QStringLiteral(TORVESA_DATOS_PRUEBA "/ficheros/base_referencia.xml"));
    const QByteArray texto = GenerarTextoBase(d, c).toUtf8();
    // Comparing as std::string makes a failure print both texts in full.
    EXPECT_EQ(texto.toStdString(), esperado.toStdString());
}

// ---------------------------------------------------------------------------------------------
// Sections.

TEST_F(Base, UnGuardadoFallidoDejaLaBaseAnterior)
{
    const QString ruta = Ruta();
    const DatosBase d = DatosCompletos();
    const ConfiguracionFiltros c = ConfiguracionCompleta();
    // The first save creates base.xml, the default Ruta(), and its bytes become the text the
    // failed saves must leave in place.
    ASSERT_TRUE(GuardarBase(ruta, d, c));
    const QByteArray anterior = LeerBytes(ruta);

    DatosBase otra = d;
    // Six marked numbers make the new text differ from the saved one, so an overwrite would show.
    otra.MarcarNumeros({1, 2, 3, 4, 5, 6});
    bool guardado = true;
    QString error;
    {
        // The limit lives only inside this block, so the later saves and reads run without it.
        LimiteTamanoFichero limite;
        guardado = GuardarBase(ruta, otra, c, &error);
    }
    EXPECT_FALSE(guardado);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LeerBytes(ruta), anterior);
    // Only base.xml remains, so the failed save leaves no side file behind in the folder.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("base.xml")});

    // A value that XML cannot hold fails the save before the file is touched.
    otra.BaseASCII = QStringLiteral("/ruta/con\x01control.txt");
    EXPECT_FALSE(GuardarBase(ruta, otra, c, &error));
    EXPECT_EQ(LeerBytes(ruta), anterior);

    // A path through a folder that does not exist also fails, and the Spanish text of message 28
    // is pinned.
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
    // Tab, CR and LF are written as character references, because in an XML attribute they would
    // otherwise be read back as spaces. The apostrophe, quotes and angle brackets use named
    // entities.
    EXPECT_TRUE(texto.contains(
        QStringLiteral("<BaseASCII valor=\"/a/O&apos;Brien &amp; Co&#9;&lt;x&gt;&#13;&#10;&quot;y&quot;.txt\"/>\r\n")));
    DatosBase leida;
    const ResultadoAbrirBase r = AbrirTexto(texto.toUtf8(), leida, c);
    // The path is read back exactly, through rutaASCII of the result.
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
    // All twelve filter boxes are off after NuevaBase.
    EXPECT_EQ(d.filtrosActivados, (std::array<bool, 12>{}));
    ConfiguracionFiltros porDefecto = ConfiguracionCompleta();
    // The expected value starts from the complete configuration and is reset by
    // InicializarFiltros, so NuevaBase must reset every compared field rather than keep any.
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
    // The Spanish locale's date format is not pinned, so only the day and the start of the time
    // are checked.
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
    // Method 2 is combined with reduction type 3 in the round trip.
    d.metodo = 2;
    d.tipoReduccion = 3;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    IdaYVuelta(Ruta(), d, c);
    EXPECT_EQ(TextoMetodo(2), QStringLiteral("Profundo"));
}

TEST(BaseLectura, MetodoFueraDeIntervaloSeRechaza)
{
    // "2" is the highest accepted method and "3" the first refused one.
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
            // A refused value adds one REDUCCION line and leaves the method at the 1 it had before
            // the read.
            EXPECT_EQ(r.ErroresBase, QStringLiteral("REDUCCION : Valor fuera de intervalo: 3\r\n"));
            EXPECT_EQ(d.metodo, 1);
        }
    }
}
