// The manual's chapters and search read from a PDF: a small manual written
// here (headings larger than the text, a numbered list whose steps look like
// chapter titles, a second language starting its numbers again).

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "nucleo/acerca/CapitulosManual.h"

namespace {

const char* const kManual = R"(<html><head><style>
h1 { font-size: 20pt; } h2 { font-size: 14pt; } p, li { font-size: 10pt; }
</style></head><body>
<h1>Manual de prueba</h1>
<h2>1. La ventana principal</h2>
<p>Texto de la ventana principal con los números marcados.</p>
<ol><li>Marque los números.</li><li>Pulse Calcular.</li><li>Mire las apuestas.</li></ol>
<h2 style="page-break-before: always">2. Impresión</h2>
<p>El margen superior mueve las cruces hacia abajo.</p>
<p>2. Una línea numerada del texto normal.</p>
<h1 style="page-break-before: always">Test manual</h1>
<h2>1. The main window</h2>
<p>Text of the main window.</p>
<h2>2. Printing</h2>
<p>The top MARGEN moves the crosses down.</p>
</body></html>)";

class ManualPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        const QString ruta = dir_.filePath(QStringLiteral("manual.pdf"));
        {
            QPdfWriter pdf(ruta);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            QTextDocument doc;
            doc.setHtml(QString::fromUtf8(kManual));
            doc.print(&pdf);
        }
        ASSERT_EQ(documento_.load(ruta), QPdfDocument::Error::None);
    }

    QTemporaryDir dir_;
    QPdfDocument documento_;
};

}  // namespace

TEST_F(ManualPrueba, CapitulosDelTextoSinLosPasosDeUnaLista)
{
    ASSERT_EQ(documento_.pageCount(), 3);
    EXPECT_TRUE(CapitulosDelIndice(documento_).empty());   // this PDF has no outline
    const std::vector<CapituloManual> capitulos = CapitulosManual(documento_);
    std::vector<std::pair<QString, int>> vistos;
    for (const CapituloManual& c : capitulos) vistos.emplace_back(c.titulo, c.pagina);
    const std::vector<std::pair<QString, int>> esperados = {{QStringLiteral("1. La ventana principal"), 0},
                                                            {QStringLiteral("2. Impresión"), 1},
                                                            {QStringLiteral("1. The main window"), 2},
                                                            {QStringLiteral("2. Printing"), 2}};
    EXPECT_EQ(vistos, esperados);
    // The title's place: near the top of its page for a chapter that starts one, lower for the next.
    EXPECT_LT(capitulos[2].lugar.y(), capitulos[3].lugar.y());
}

TEST_F(ManualPrueba, BuscaSinMirarMayusculasNiAcentos)
{
    auto paginas = [this](const QString& texto) {
        std::vector<int> p;
        for (const CoincidenciaManual& c : BuscarEnManual(documento_, texto)) {
            p.push_back(c.pagina);
            EXPECT_FALSE(c.caja.isEmpty());
        }
        return p;
    };
    EXPECT_EQ(paginas(QStringLiteral("margen")), (std::vector<int>{1, 2}));
    EXPECT_EQ(paginas(QStringLiteral("numeros")), (std::vector<int>{0, 0}));   // "números"
    EXPECT_EQ(paginas(QStringLiteral("IMPRESIÓN")), (std::vector<int>{1}));
    EXPECT_TRUE(paginas(QStringLiteral("boleto de lotería")).empty());
    EXPECT_TRUE(paginas(QStringLiteral("   ")).empty());
}
