// Reading bases: labels, names, broken and hostile files, limits.

#include "nucleo/ficheros/modXML.h"

#include "ayudas_base.h"

using namespace pruebas_base;

namespace {

// An empty base writes empty numeros and estrellas attributes rather than leaving them out.
// Reading it into a state that has marks (OtroEstado) must clear both grids with no error, so an
// empty list means no marks, not a missing value.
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

// One case for reading the winning combination attribute: the seven bytes expected afterwards and
// the exact Spanish error text, one CR LF line per failure.
struct CasoGanadora {
    const char* nombre;
    const char* valor;
    std::array<uint8_t, 7> esperada;   // starting from 9,9,9,9,9,9,9
    const char* errores;               // Spanish error list
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const CasoGanadora& c, std::ostream* os) { *os << c.nombre; }

class Ganadora : public testing::TestWithParam<CasoGanadora> {};

TEST_P(Ganadora, SeLeeComoEsperado)
{
    const CasoGanadora& caso = GetParam();
    DatosBase d;
    // Every position starts at 9, so any position the value does not reach, or whose piece fails,
    // shows up as a 9 that was kept.
    d.CombinacionGanadora.fill(9);
    ConfiguracionFiltros c;
    // Documento wraps the fragment in a whole base document; its closing </BASE> tag is relied on
    // further down this file.
    const QByteArray doc = Documento((std::string("<CombinacionGanadora valor=\"") + caso.valor + "\"/>\r\n").c_str());
    const ResultadoAbrirBase r = AbrirTexto(doc, d, c);
    EXPECT_EQ(d.CombinacionGanadora, caso.esperada);
    EXPECT_EQ(r.ErroresBase, QString::fromUtf8(caso.errores));
}

// Positions 5 and 6 are the stars. A star above 12 becomes 0 and gives one line each, so two bad
// stars give two lines. A number above 50 (60) is kept without error. Fewer than seven pieces fill
// only their positions. An eighth piece keeps the first seven and gives "Demasiados valores".
// Unparseable or overflowing pieces keep 9, and -1 counts as overflow for a byte.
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

// The generator names each instance after its case, for example
// Casos/Ganadora.SeLeeComoEsperado/EstrellaTrece.
INSTANTIATE_TEST_SUITE_P(Casos, Ganadora, testing::ValuesIn(kGanadoras),
                         [](const testing::TestParamInfo<CasoGanadora>& i) { return std::string(i.param.nombre); });

TEST(BaseLectura, EtiquetasEnIngles)
{
    DatosBase d;
    ConfiguracionFiltros c;
    // kEn is the last argument, so section names and messages come out in English. The lines
    // follow document order, one per failure: a star of 13, reduction type 9, a non-numeric "x",
    // BaseASCII without valor, and activado="2" on the valoraciones filter.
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
    // Element names in any case are matched, and so is a filter's nombre value ("altosBajos").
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
    // "Valores" with a capital V is not the expected "valores", so that attribute counts as
    // missing.
    const ResultadoAbrirBase r = AbrirTexto(Documento("<Filtros><Filtro nombre=\"PARESIMPARES\" activado=\"1\">"
                                                      "<ParesActivos Valores=\"2\"/></Filtro></Filtros>"),
                                            d, c);
    EXPECT_EQ(r.ErroresBase, QStringLiteral("PARES E IMPARES : Falta el atributo \"valores\"\r\n"));
    // ParesActivos stays empty, but box 4 is still set, because activado was read independently of
    // the child's failure.
    EXPECT_EQ(c.ParesActivos, FlagsAciertos{});
    EXPECT_TRUE(d.filtrosActivados[4]);
}

// A failure does not stop the section, and each check point gives at most one line.
TEST(BaseLectura, UnaLineaPorPuntoDeControlYElRestoSeLee)
{
    // Starting from OtroEstado, a value that is read can be told apart from one that is left
    // alone.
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
    // ALTOS Y BAJOS gives a single line, the missing attribute of the empty <Altos/>, even though
    // Bajos also had "x". Reduccion gives two lines because Tipo and Metodo fail separately.
    EXPECT_EQ(r.ErroresBase, QStringLiteral("ALTOS Y BAJOS : Falta el atributo \"valores\"\r\n"
                                            "SUMAS : Valor fuera de intervalo: 7\r\n"
                                            "REDUCCION : Valor fuera de intervalo: 9\r\n"
                                            u"REDUCCION : Valor no numérico: \"x\"\r\n"));
    // The bad pieces of Bajos are skipped, and the readable 1 and 3 are kept.
    EXPECT_EQ(c.Bajos, Aciertos({1, 3}));
    EXPECT_EQ(c.Decena0109, Aciertos({2}));
    EXPECT_EQ(c.FigurasDecenas, Figuras({1, 0, 1, 0, 0, 0, 1}));
    // activado="0" on SUMAS clears box 6. The earlier failures in ALTOSBAJOS did not stop boxes 0
    // and 1 from being set.
    EXPECT_TRUE(d.filtrosActivados[0] && d.filtrosActivados[1] && !d.filtrosActivados[6]);
    // A range of three pieces, or of one, sets nothing and is no failure.
    EXPECT_EQ(c.SumaMinima[1], 0);
    EXPECT_EQ(c.SumaMaxima[2], 0);
    // Interval 3 is the only well-formed range, so only it sets both bounds. Interval 7 is outside
    // the accepted range and gives the SUMAS line.
    EXPECT_EQ(c.SumaMinima[3], 60);
    EXPECT_EQ(c.SumaMaxima[3], 70);
    EXPECT_EQ(d.tipoReduccion, 0);
    EXPECT_EQ(d.metodo, 0);
    // Porcentaje and ActivarCiclos come after the failing Tipo and Metodo and are still read.
    EXPECT_EQ(d.porcentaje, QStringLiteral("25"));
    EXPECT_TRUE(d.activarCiclos);
}

// A filter absent from the file is reset to its default. Decena1019 is cleared and
// SumaTerminacionesMaximo goes from 20 to 45, while box 1 keeps the true it had before.
TEST(BaseLectura, FiltroAusenteQuedaPorDefectoYSuCasillaComoEstaba)
{
    DatosBase d;
    d.filtrosActivados[1] = true;
    ConfiguracionFiltros c;
    InicializarFiltros(c);
    c.Decena1019 = Aciertos({1});
    c.SumaTerminacionesMaximo = 20;
    // The unknown filter name, even with activado="7", is skipped without any error line.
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
    // For group 5 the rows are 17 to 20, so index 18 is row 2. It is written as subgroup numero
    // 18, while the condition at index 19 is written as bloque 3, its row inside the group.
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
    // Only the AjustesFiltros part is compared, through the base-class reference.
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == static_cast<const AjustesFiltros&>(c));

    // A subgroup numbered outside its group's four rows is refused.
    const ResultadoAbrirBase r = AbrirTexto(Documento("<Filtros><Filtro nombre=\"GRUPOSRELACIONADOS\" activado=\"1\">"
                                                      "<grupo numero=\"2\"><subgrupos><subgrupo numero=\"1\" numeros=\"4\"/>"
                                                      "</subgrupos></grupo></Filtro></Filtros>"),
                                            d, leida);
    // Subgroup 1 belongs to group 1's rows, not group 2's (rows 5 to 8), so it is refused and
    // index 1 is left untouched.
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
    // The file says 500 bets, but the count read is 0, while the file name and the hit bounds are
    // taken as written.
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
    // The fourth argument true reads the base the way the test name calls "from file". The current
    // marks and ASCII path are kept, and estrellasReduccion is set to 3 whatever the base holds.
    const ResultadoAbrirBase r = AbrirTexto(texto, d, leida, true);
    EXPECT_EQ(r.ErroresBase, QString());
    // In this mode the combination is not reported as read, and the base is not flagged as coming
    // from an ASCII file.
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
    // The filters read are compared with Legible(c) rather than with c itself.
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(leida) == Legible(c));
}

TEST(BaseLectura, BaseDeUnFicheroAbiertaDesdeCeroRestauraLasMarcasYAvisa)
{
    const DatosBase guardada = DatosCompletos();
    ConfiguracionFiltros c;
    DatosBase d = OtroEstado();
    // Opened normally (false), a base saved with an ASCII path sets BaseDesdeASCII and returns the
    // path. The marks still come from the base itself.
    const ResultadoAbrirBase r = AbrirTexto(GenerarTextoBase(guardada, c).toUtf8(), d, c, false);
    EXPECT_TRUE(r.BaseDesdeASCII);
    EXPECT_EQ(r.rutaASCII, guardada.BaseASCII);
    EXPECT_EQ(d.numeros, guardada.numeros);
    EXPECT_EQ(d.estrellasReduccion, guardada.estrellasReduccion);
    // The warning embeds the path as written, without escaping, between parentheses, followed by a
    // CR LF and the advice line.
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
    // A fixed seed (5) makes the 4096 random bytes the same on every run.
    QByteArray binario(4096, Qt::Uninitialized);
    std::mt19937 azar(5);
    for (char& b : binario) b = static_cast<char>(azar());
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("binario.xml")), binario));
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("texto.xml")), "01020304050607\r\n"));
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("vacio.xml")), ""));
    // The first 40 bytes of a real document, so the text starts well but is cut.
    ASSERT_TRUE(EscribirBytes(Ruta(QStringLiteral("cortado.xml")), Documento("<CombinacionGanadora valor=\"1\"/>").left(40)));
    // A folder named like a base, and no_existe.xml, which is never created, cover two more ways
    // of failing to open.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("carpeta.xml")));
    for (const char* nombre : {"binario.xml", "texto.xml", "vacio.xml", "cortado.xml", "carpeta.xml", "no_existe.xml"}) {
        DatosBase d = OtroEstado();
        const DatosBase antes = d;
        ConfiguracionFiltros c = Basura();
        const ResultadoAbrirBase r = AbrirBase(Ruta(QString::fromLatin1(nombre)), d, c, false, kEs);
        EXPECT_FALSE(r.documentoLeido) << nombre;
        EXPECT_EQ(r.ErroresBase, QStringLiteral("FICHERO : ERROR AL ABRIR EL FICHERO\r\n")) << nombre;
        // A failed open leaves the data exactly as it was.
        EXPECT_TRUE(d == antes) << nombre;
        ConfiguracionFiltros porDefecto = Basura();
        InicializarFiltros(porDefecto);
        // The filters, however, are reset: starting from Basura, they must equal Basura after
        // InicializarFiltros, even though nothing was read.
        EXPECT_TRUE(c == porDefecto) << nombre;
    }
    DatosBase d;
    ConfiguracionFiltros c;
    EXPECT_EQ(AbrirBase(Ruta(QStringLiteral("texto.xml")), d, c, false, kEn).ErroresBase,
              QStringLiteral("FILE : ERROR OPENING THE FILE\r\n"));
    // TextoErroresBase puts a heading and a blank line in front of the list it is given.
    EXPECT_EQ(TextoErroresBase(QStringLiteral("FILE : ERROR OPENING THE FILE\r\n"), kEn),
              QStringLiteral("ERRORS found opening the BASE:\r\n\r\nFILE : ERROR OPENING THE FILE\r\n"));
}

TEST(BaseRota, CadaPrefijoDeUnaBaseSeRechazaSinRomperNada)
{
    const QByteArray texto = GenerarTextoBase(DatosCompletos(), ConfiguracionLlena(7)).toUtf8();
    // Every 53rd prefix is tried, starting with the empty one (n = 0). None of them has all its
    // closing tags, so each one must be refused as a whole with the single FICHERO line.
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
    // 20,000 levels of nesting are accepted, and an element outside the expected sections gives no
    // error line.
    for (int i = 0; i < 20000; ++i) profundo += "<a>";
    for (int i = 0; i < 20000; ++i) profundo += "</a>";
    DatosBase d;
    ConfiguracionFiltros c;
    ResultadoAbrirBase r = AbrirTexto(profundo, d, c);
    EXPECT_TRUE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QString());

    // Unclosed, it is not well formed.
    r = AbrirTexto(profundo.left(60000), d, c);
    // 60,000 bytes are exactly the 20,000 opening "<a>" tags (3 bytes each) with no closing tag.
    EXPECT_FALSE(r.documentoLeido);

    // 200,000 of them: more elements than any file holds, refused with the reason.
    r = AbrirTexto(QByteArray("<a>").repeated(200000) + QByteArray("</a>").repeated(200000), d, c);
    // 200,000 elements are above the 25,000 limit, and the reason is appended in parentheses.
    EXPECT_FALSE(r.documentoLeido);
    EXPECT_EQ(r.ErroresBase, QStringLiteral(u"FICHERO : ERROR AL ABRIR EL FICHERO (más de 25000 elementos)\r\n"));

    // Sections below a deep prefix are still found where they belong.
    QByteArray valido = Documento("<CombinacionGanadora valor=\"5,6\"/>\r\n");
    QByteArray bajoElArbol;
    for (int i = 0; i < 100; ++i) bajoElArbol += "<x>";
    for (int i = 0; i < 100; ++i) bajoElArbol += "</x>";
    // A 100-deep tree is inserted just before </BASE>, after the winning combination, which must
    // still be read as a section.
    valido.replace("</BASE>", bajoElArbol + "</BASE>");
    d.CombinacionGanadora.fill(1);
    r = AbrirTexto(valido, d, c);
    EXPECT_EQ(r.ErroresBase, QString());
    // "5,6" sets only the first two positions, and the other five keep the 1 they were filled
    // with.
    EXPECT_EQ(d.CombinacionGanadora, (std::array<uint8_t, 7>{5, 6, 1, 1, 1, 1, 1}));

    // Entities that expand to each other (a "billion laughs"): refused, quickly.
    QByteArray bomba = "<?xml version=\"1.0\"?>\n<!DOCTYPE XML [\n<!ENTITY a0 \"jajajajajajajajajaja\">\n";
    // a0 has 20 characters and each level holds ten references to the one below, so a12 would
    // expand to 20 × 10^12 characters.
    for (int i = 1; i <= 12; ++i)
        bomba += "<!ENTITY a" + QByteArray::number(i) + " \"" + QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    bomba += "]>\n<XML><BASE><Reduccion><Porcentaje valor=\"&a12;\"/></Reduccion></BASE></XML>\n";
    const auto inicio = std::chrono::steady_clock::now();
    d = DatosBase{};
    r = AbrirTexto(bomba, d, c);
    // Both limits (20 seconds, under a million characters) only require that the expansion is cut
    // off. The error text is not pinned.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_LT(d.porcentaje.size(), 1000000);
}

TEST_F(Base, FicherosEnormesYValoresEnormes)
{
    // A file beyond any base's size is refused without reading it into memory.
    const QString ruta = Ruta(QStringLiteral("enorme.xml"));
    {
        // The file is written with QFile directly, so its size can go beyond what any base
        // generator would produce.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<XML><BASE>");
        // 1 << 20 is one MiB of blanks, so the five writes make about 5 MiB, over the 4 MB limit
        // in the message.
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
    // Porcentaje and NuApuestas are kept as text, so long or huge values are stored as they are.
    // Tipo and the distances are numeric fields, where 999999999999 overflows.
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
    // 32767 is accepted and 32768 overflows, so the distance fields hold at most 32767.
    EXPECT_EQ(c.Distancia12Maxima, 32767);
    EXPECT_EQ(c.Distancia23Minima, 0);
    // Sixty values are given, so the first 50 are stored and the extra ones give "Demasiados
    // valores".
    for (int n = 1; n <= 50; ++n) ASSERT_EQ(c.valoraciones[1][n], 1);
    // 5,000 sevens overflow as a position number, so the row is left empty.
    EXPECT_EQ(c.PosicionesNumeros[1], FlagsNumeros{});
    // Four lines in all: REDUCCION, DISTANCIAS, VALORACIONES and POSICIONES. DISTANCIAS has two
    // failing values but gives one line, which names 32768.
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
    // 5,000 failing Tipo elements give exactly 200 lines, so the error list is capped.
    EXPECT_EQ(r.ErroresBase.count(QStringLiteral("\r\n")), 200);
}

// ---------------------------------------------------------------------------------------------
// Saving.

}  // namespace
