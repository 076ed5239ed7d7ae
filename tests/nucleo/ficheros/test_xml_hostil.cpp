// XML documents made to hang the reader or make it take gigabytes: each is
// refused, before the tree is built, with the reason; documents at the bounds
// are still read.

#include <gtest/gtest.h>

#include <QBuffer>

#include "nucleo/acerca/ComprobacionVersion.h"
#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/MarcasBase.h"
#include "nucleo/ficheros/modXML.h"

namespace {

ResultadoAbrirBase Abrir(const QByteArray& texto, DatosBase& d, int idioma = 1)
{
    static ConfiguracionFiltros c;
    QBuffer buffer;
    buffer.setData(texto);
    buffer.open(QIODevice::ReadOnly);
    return AbrirBase(buffer, d, c, false, idioma);
}

QByteArray Base(const QByteArray& secciones) { return "<XML>\r\n<BASE>\r\n" + secciones + "</BASE>\r\n</XML>\r\n"; }

// `n` attributes a0="" a1="" ... on one element.
QByteArray Atributos(int n)
{
    QByteArray t;
    for (int i = 0; i < n; ++i) t += " a" + QByteArray::number(i) + "=\"\"";
    return t;
}

TEST(XmlHostil, AtributosContadosEnElTextoSinAnalizarlo)
{
    struct Caso {
        const char* texto;
        int maximo;
        bool excede;
    };
    const Caso casos[] = {
        {"<a x=\"1\" y='2'/>", 2, false},
        {"<a x=\"1\" y='2'/>", 1, true},
        {"<a\nx = \"1\"\ty='2'\n>texto</a>", 1, true},
        {"<a x=\"=>=<=\" y='a=b=c'/>", 2, false},                       // quoted '=' and '>' are values
        {"<a>x=1 y=2 z=3</a>", 0, false},                               // text between tags
        {"<!-- <a x=1 y=2 z=3> --><a/>", 0, false},
        {"<a><![CDATA[<b x=1 y=2 z=3>]]></a>", 0, false},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", 0, false},
        {"<a x='1'></a><b y='1' z='2'/>", 1, true},                     // the second tag
        // A tag inside an entity's replacement text counts where it is declared.
        {"<!DOCTYPE d [<!ENTITY e \"<a p='1' q='2' r='3'/>\">]><d>&e;</d>", 2, true},
        {"<!DOCTYPE d [<!ENTITY e \"<a p='1'/>\">]><d>&e;</d>", 2, false},
        {"<a x=\"sin cerrar", 5, false},
        {"", 0, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ExcedeAtributosXml(QByteArrayView(c.texto), c.maximo), c.excede) << c.texto;
}

// Each hostile document of a kind (generated here, a few megabytes at most): refused with the
// message of a file that cannot be opened and the bound it went past, in the language asked for.
TEST(XmlHostil, DocumentosHostilesRechazadosConElMotivo)
{
    QByteArray elementosConAtributos;
    for (int i = 0; i < 30000; ++i) elementosConAtributos += "<e" + Atributos(15) + "/>\n";
    QByteArray entidades = "<!DOCTYPE XML [<!ENTITY e \"" + QByteArray("<a/>").repeated(100) + "\"><!ENTITY f \"" +
                           QByteArray("&e;").repeated(300) + "\">]>\n";

    struct Caso {
        const char* nombre;
        QByteArray texto;
        const char* motivoEs;
        const char* motivoEn;
    };
    const Caso casos[] = {
        {"200,000 attributes on one element", "<XML" + Atributos(200000) + "/>",
         "un elemento con más de 16 atributos", "an element with more than 16 attributes"},
        {"17 attributes on a section", Base("<Reduccion" + Atributos(17) + "/>"),
         "un elemento con más de 16 atributos", "an element with more than 16 attributes"},
        {"500,000 empty elements", Base(QByteArray("<a/>").repeated(499990)),
         "más de 25000 elementos", "more than 25000 elements"},
        {"30,000 elements of 15 attributes", Base(elementosConAtributos),
         "más de 25000 elementos", "more than 25000 elements"},
        {"a list attribute of a megabyte",
         Base("<Combinacion><Base_Numeros numeros=\"" + QByteArray("1,").repeated(1 << 19) + "1\"/></Combinacion>"),
         "un atributo de más de 16384 caracteres", "an attribute longer than 16384 characters"},
        {"a file of 5 MB", Base(QByteArray(5 << 20, ' ')), "fichero de más de 4 MB", "file larger than 4 MB"},
        {"an entity of many attributes",
         "<!DOCTYPE XML [<!ENTITY e '<a" + Atributos(100) + "/>'>]>" + Base("&e;"),
         "un elemento con más de 16 atributos", "an element with more than 16 attributes"},
        // 3 MB that would expand to 240 million characters of attribute values.
        {"one entity of 4,000 characters referenced 60,000 times",
         "<!DOCTYPE XML [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]>" +
             Base(QByteArray("<Reduccion><Porcentaje valor=\"&e;\"/></Reduccion>\r\n").repeated(60000)),
         "el documento declara entidades (<!ENTITY>), que estos ficheros no usan",
         "the document declares entities (<!ENTITY>), which these files never use"},
        {"one small entity, used once", "<!DOCTYPE XML [<!ENTITY e \"1\">]>" + Base("<CombinacionGanadora valor=\"&e;\"/>"),
         "el documento declara entidades (<!ENTITY>), que estos ficheros no usan",
         "the document declares entities (<!ENTITY>), which these files never use"},
    };
    for (const Caso& c : casos) {
        for (const int idioma : {1, 2}) {
            DatosBase d;
            d.CombinacionGanadora.fill(9);
            const ResultadoAbrirBase r = Abrir(c.texto, d, idioma);
            EXPECT_FALSE(r.documentoLeido) << c.nombre;
            const QString esperado = idioma == 1 ? QStringLiteral(u"FICHERO : ERROR AL ABRIR EL FICHERO (%1)\r\n")
                                                 : QStringLiteral("FILE : ERROR OPENING THE FILE (%1)\r\n");
            EXPECT_EQ(r.ErroresBase, esperado.arg(QString::fromUtf8(idioma == 1 ? c.motivoEs : c.motivoEn)))
                << c.nombre;
            EXPECT_EQ(d.CombinacionGanadora[0], 9) << c.nombre;   // nothing read, nothing lost
        }
    }

    // Entities that expand into more elements than a file may hold: refused.
    DatosBase d;
    EXPECT_FALSE(Abrir(entidades + Base("<x>&f;</x>"), d).documentoLeido);
}

// Every XML reader of the program refuses declared entities before expanding them: the tree
// reader (bases, columns files of filter 11), the marks of a base for own systems and the version
// file. A document type declaration without entities, and the predefined entities, still read.
TEST(XmlHostil, EntidadesDeclaradasRechazadasEnCadaLector)
{
    const QByteArray muchas = "<!DOCTYPE XML [<!ENTITY e \"" + QByteArray(4000, '7') + "\">]>" +
                              Base("<Combinacion><Base_Numeros numeros=\"1,2\"/></Combinacion>" +
                                   QByteArray("<Tipo valor=\"&e;\"/>").repeated(50000));
    const DocumentoXml doc = LeerDocumentoXmlTexto(muchas);
    EXPECT_FALSE(doc.correcto);
    EXPECT_EQ(doc.limite, LimiteXml::Entidades);

    QBuffer buffer;
    buffer.setData(muchas);
    buffer.open(QIODevice::ReadOnly);
    const MarcasBase marcas = LeerMarcasBase(buffer);
    EXPECT_FALSE(marcas.documentoLeido);
    EXPECT_EQ(marcas.limite, LimiteXml::Entidades);
    EXPECT_FALSE(marcas.numeros[1]);

    const QByteArray version = "<!DOCTYPE XML [<!ENTITY v \"9.9\">]><XML><VERSION><PROGRAMA nombre=\"TORVESAPLUS\" "
                               "version=\"&v;\"/></VERSION></XML>";
    const FicheroVersion v = LeerFicheroVersion(version);
    EXPECT_FALSE(v.xmlCorrecto);
    EXPECT_TRUE(v.version.isEmpty());

    // Without declared entities a document type declaration is harmless.
    const DocumentoXml simple = LeerDocumentoXmlTexto("<!DOCTYPE XML><XML a=\"&amp;&lt;\"/>");
    ASSERT_TRUE(simple.correcto) << simple.error.toStdString();
    EXPECT_EQ(simple.raiz.hijos.at(0).Atributo(u"a"), QStringLiteral("&<"));
    EXPECT_TRUE(LeerFicheroVersion("<!DOCTYPE XML><XML><V><PROGRAMA nombre=\"TORVESAPLUS\" version=\"2.0\"/></V></XML>")
                    .xmlCorrecto);
}

TEST(XmlHostil, DocumentosEnLosLimitesSeLeen)
{
    // The most attributes on a section, a value of the longest length, and as many elements as allowed.
    const QByteArray largo(kLongitudAtributoXml - 1, 'x');
    QByteArray relleno = QByteArray("<r/>").repeated(kElementosXml - 5);   // XML, BASE, Reduccion, Porcentaje, Combinacion...
    DatosBase d;
    const ResultadoAbrirBase r =
        Abrir(Base("<Reduccion" + Atributos(kAtributosXml) + "><Porcentaje valor=\"7" + largo + "\"/></Reduccion>" + relleno), d);
    EXPECT_TRUE(r.documentoLeido) << r.ErroresBase.toStdString();
    EXPECT_EQ(r.ErroresBase, QString());
    EXPECT_EQ(d.porcentaje.size(), kLongitudAtributoXml);

    const DocumentoXml doc = LeerDocumentoXmlTexto("<a" + Atributos(kAtributosXml) + "/>");
    ASSERT_TRUE(doc.correcto) << doc.error.toStdString();
    EXPECT_EQ(doc.raiz.hijos.at(0).atributos.size(), kAtributosXml);
    EXPECT_EQ(LeerDocumentoXmlTexto("<a" + Atributos(kAtributosXml + 1) + "/>").limite, LimiteXml::Atributos);
}

}  // namespace
