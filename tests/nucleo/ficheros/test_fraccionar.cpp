// The splitter's part files: names beside the source, parts that add back up
// to the source bet for bet, and a failing part that leaves the rest alone.

#include "nucleo/ficheros/Fraccionar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "motor/utilidades/fraccionador.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/modImportar.h"

namespace {

// 23 different bets with stars, in no particular order.
MatrizBytes Origen()
{
    MatrizBytes m(7);
    for (int i = 0; i < 23; ++i) {
        const uint8_t b[7] = {static_cast<uint8_t>(1 + i), static_cast<uint8_t>(25 + i % 3), static_cast<uint8_t>(30 + i % 5),
                              static_cast<uint8_t>(40 + i % 7), static_cast<uint8_t>(49 + i % 2),
                              static_cast<uint8_t>(1 + i % 12), static_cast<uint8_t>(12 - i % 11)};
        m.AnadirFila(b);
    }
    return m;
}

MatrizBytes Leer(const QString& ruta)
{
    OpcionesImportacion o;
    const auto r = ImportarASCII(ruta, o);
    EXPECT_EQ(r.mensaje, 0) << r.texto.toStdString();
    MatrizBytes m(7);
    for (int32_t b = 0; b < r.apuestas; ++b) m.AnadirFila(r.tabla.Fila(static_cast<std::size_t>(b)));
    return m;
}

TEST(Fraccionar, NombresJuntoAlOrigen)
{
    EXPECT_EQ(NombresFraccion(QStringLiteral("/d/sistema.TXT"), 3),
              (QStringList{"/d/sistema_F1.txt", "/d/sistema_F2.txt", "/d/sistema_F3.txt"}));
    EXPECT_EQ(NombresFraccion(QStringLiteral("/d/mi.sistema.asc"), 1), QStringList{"/d/mi.sistema_F1.txt"});
    EXPECT_EQ(NombresFraccion(QStringLiteral("/d/sin_extension"), 1), QStringList{"/d/sin_extension_F1.txt"});
    EXPECT_EQ(NombresFraccion(QStringLiteral("/d/.oculto"), 1), QStringList{"/d/.oculto_F1.txt"});
}

TEST(Fraccionar, LasPartesSumanElOrigenApuestaAApuesta)
{
    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("origen.txt"));
    ASSERT_TRUE(GuardarApuestasASCII(origen, Origen(), FormatoEspacios, SeparadorMas));
    const MatrizBytes leidas = Leer(origen);
    ASSERT_EQ(leidas, Origen());

    struct Caso {
        Fraccion fraccion;
        int64_t escritas;
    };
    const Caso casos[] = {{FraccionarPorTramos(23, 4), 23}, {FraccionarPorTamanos(23, {5, 1, 10}), 16}};
    for (const Caso& c : casos) {
        ASSERT_EQ(c.fraccion.estado, EstadoFraccion::Correcto);
        const QStringList rutas = NombresFraccion(origen, static_cast<int>(c.fraccion.tamanos.size()));
        for (const QString& r : rutas) QFile::remove(r);
        EXPECT_TRUE(FicherosExistentes(rutas).isEmpty());
        const ErrorFraccion e = EscribirFraccion(leidas, c.fraccion.tamanos, rutas, FormatoJunto, SeparadorAsterisco);
        ASSERT_EQ(e.parte, 0) << e.error.toStdString();
        EXPECT_EQ(FicherosExistentes(rutas), rutas);
        MatrizBytes juntas(7);
        for (int i = 0; i < rutas.size(); ++i) {
            const MatrizBytes parte = Leer(rutas[i]);
            EXPECT_EQ(static_cast<int64_t>(parte.Filas()), c.fraccion.tamanos[static_cast<std::size_t>(i)]);
            juntas.Datos().insert(juntas.Datos().end(), parte.Datos().begin(), parte.Datos().end());
        }
        MatrizBytes esperadas = leidas;
        esperadas.Recortar(static_cast<std::size_t>(c.escritas));
        EXPECT_EQ(juntas, esperadas);
    }
}

TEST(Fraccionar, UnaParteQueFallaDejaLasDemas)
{
    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("s.txt"));
    const QStringList rutas = NombresFraccion(origen, 3);
    // The second part's name is taken by a folder; the third holds an old file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("s_F2.txt")));
    {
        QFile viejo(rutas[2]);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("antiguo\r\n");
    }
    EXPECT_EQ(FicherosExistentes(rutas), (QStringList{rutas[1], rutas[2]}));
    const ErrorFraccion e = EscribirFraccion(Origen(), {8, 8, 7}, rutas, FormatoJunto, SeparadorAsterisco);
    EXPECT_EQ(e.parte, 2);
    EXPECT_FALSE(e.error.isEmpty());
    EXPECT_EQ(Leer(rutas[0]).Filas(), 8u);
    QFile viejo(rutas[2]);
    ASSERT_TRUE(viejo.open(QIODevice::ReadOnly));
    EXPECT_EQ(viejo.readAll(), QByteArray("antiguo\r\n"));
}

TEST(Fraccionar, TamanosQueNoCabenSonUnError)
{
    const QStringList rutas = NombresFraccion(QStringLiteral("/nada/s.txt"), 2);
    EXPECT_THROW(EscribirFraccion(Origen(), {20, 4}, rutas, 0, 0), std::invalid_argument);
    EXPECT_THROW(EscribirFraccion(Origen(), {1}, rutas, 0, 0), std::invalid_argument);
}

}  // namespace
