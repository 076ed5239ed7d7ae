#include "nucleo/ficheros/LectorLineas.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include <vector>

namespace {

// Every line of `texto` read with blocks of `bloque` bytes, whole (Linea) or joined from its pieces.
std::vector<QByteArray> Lineas(const QByteArray& texto, qint64 bloque, bool porTrozos)
{
    QBuffer b;
    b.setData(texto);
    b.open(QIODevice::ReadOnly);
    LectorLineas lector(b, bloque);
    std::vector<QByteArray> lineas;
    if (!porTrozos) {
        while (const std::optional<QByteArray> l = lector.Linea(1 << 20)) lineas.push_back(*l);
    } else {
        QByteArray actual;
        QByteArrayView trozo;
        LectorLineas::Trozo t;
        while ((t = lector.Siguiente(trozo)) != LectorLineas::Trozo::FinDeDatos) {
            actual += trozo.toByteArray();
            if (t == LectorLineas::Trozo::FinDeLinea) lineas.push_back(std::exchange(actual, QByteArray()));
        }
    }
    EXPECT_EQ(lector.Lineas(), static_cast<qint64>(lineas.size()));
    return lineas;
}

// The same lines whatever the block size: a CR LF or a byte order mark split between two blocks
// is still one line end, or one mark.
TEST(LectorLineas, ReglasDeLaImportacionEnCualquierBloque)
{
    struct Caso {
        QByteArray texto;
        std::vector<QByteArray> lineas;
    };
    const Caso casos[] = {
        {"uno\r\ndos\r\n", {"uno", "dos"}},
        {"uno\ndos\n", {"uno", "dos"}},
        {"uno\rdos\r", {"uno", "dos"}},
        {"uno\r\ndos\rtres\ncuatro", {"uno", "dos", "tres", "cuatro"}},
        {"\xEF\xBB\xBFuno\r\n", {"uno"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"uno\xEF\xBB\xBF\n", {"uno\xEF\xBB\xBF"}},   // only at the very start
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},                           // LF then CR: two line ends
        {"\r\r\n\n", {"", "", ""}},
        {"", {}},
        {QByteArray("a\0b\r\n", 5), {QByteArray("a\0b", 3)}},
    };
    for (const Caso& c : casos)
        for (const qint64 bloque : {1, 2, 3, 4, 7, 65536})
            for (const bool porTrozos : {false, true})
                EXPECT_EQ(Lineas(c.texto, bloque, porTrozos), c.lineas)
                    << c.texto.toHex().constData() << " block " << bloque << (porTrozos ? " pieces" : " lines");
}

TEST(LectorLineas, LineaLargaSeCortaYSeSabe)
{
    // Five megabytes in one line, then a short one: only the first bytes are kept.
    QByteArray texto = QByteArray(5 << 20, 'x') + "\r\ncorta";
    QBuffer b(&texto);
    b.open(QIODevice::ReadOnly);
    LectorLineas lector(b, 4096);
    bool larga = false;
    EXPECT_EQ(lector.Linea(10, &larga), QByteArray(10, 'x'));
    EXPECT_TRUE(larga);
    EXPECT_EQ(lector.Linea(10, &larga), QByteArray("corta"));
    EXPECT_FALSE(larga);
    EXPECT_EQ(lector.Linea(10, &larga), std::nullopt);
    EXPECT_FALSE(lector.ErrorLectura());
}

TEST(LectorLineas, ErrorDeLecturaSeDistingueDelFinal)
{
    QBuffer cerrado;   // never opened: every read fails
    LectorLineas lector(cerrado);
    EXPECT_EQ(lector.Linea(100), std::nullopt);
    EXPECT_TRUE(lector.ErrorLectura());
    EXPECT_FALSE(lector.TextoError().isEmpty());

    // Bytes already taken from the device come first, mark included.
    QBuffer resto;
    resto.setData("do\r\ntres");
    resto.open(QIODevice::ReadOnly);
    LectorLineas conPrincipio(resto, 2, QByteArray("\xEF\xBB\xBFuno\rdos"));
    EXPECT_EQ(conPrincipio.Linea(100), QByteArray("uno"));
    EXPECT_EQ(conPrincipio.Linea(100), QByteArray("dosdo"));
    EXPECT_EQ(conPrincipio.Linea(100), QByteArray("tres"));
}

}  // namespace
