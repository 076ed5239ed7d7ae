// The splitter's part files: names beside the source, parts that add back up
// to the source bet for bet, and a failing part that leaves the rest alone.

#include "nucleo/ficheros/Fraccionar.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QByteArray Contenido(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

void Crear(const QString& ruta, const QByteArray& datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(datos), datos.size());
}

// A re-split that cannot write every part replaces none of the old ones (the
// new part 1 does not land beside the old parts 2..n) and leaves no temporary file.
TEST(Fraccionar, UnaParteQueFallaDejaElJuegoAnteriorEntero)
{
    for (int parteQueFalla : {1, 2, 3}) {
        QTemporaryDir dir;
        const QString origen = dir.filePath(QStringLiteral("s.txt"));
        const QStringList rutas = NombresFraccion(origen, 3);
        QStringList escritas = rutas;
        for (int i = 0; i < 3; ++i) Crear(rutas[i], "antiguo " + QByteArray::number(i + 1) + "\r\n");
        // That part goes to a folder that does not exist: its temporary file cannot be made.
        escritas[parteQueFalla - 1] = dir.filePath(QStringLiteral("no_hay/s_F%1.txt").arg(parteQueFalla));
        const ErrorFraccion e = EscribirFraccion(Origen(), {8, 8, 7}, escritas, FormatoJunto, SeparadorAsterisco);
        EXPECT_EQ(e.parte, parteQueFalla);
        EXPECT_FALSE(e.error.isEmpty());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Contenido(rutas[i]), "antiguo " + QByteArray::number(i + 1) + "\r\n") << parteQueFalla << " " << i;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("s_F1.txt"), QStringLiteral("s_F2.txt"),
                                                                         QStringLiteral("s_F3.txt")}));
    }
}

// A name held by a folder or a link is refused before anything is written: the
// link's target and the other parts stay as they were.
TEST(Fraccionar, UnNombreQueNoEsUnFicheroNormalNoSeReemplaza)
{
    QTemporaryDir dir;
    const QStringList rutas = NombresFraccion(dir.filePath(QStringLiteral("s.txt")), 3);
    Crear(rutas[0], "antiguo\r\n");
    const QString destino = dir.filePath(QStringLiteral("otro.txt"));
    Crear(destino, "de otro\r\n");
    ASSERT_TRUE(QFile::link(destino, rutas[2]));
    ErrorFraccion e = EscribirFraccion(Origen(), {8, 8, 7}, rutas, FormatoJunto, SeparadorAsterisco);
    EXPECT_EQ(e.parte, 3);
    EXPECT_EQ(Contenido(rutas[0]), "antiguo\r\n");
    EXPECT_EQ(Contenido(destino), "de otro\r\n");
    EXPECT_TRUE(QFileInfo(rutas[2]).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(rutas[1]));

    ASSERT_TRUE(QFile::remove(rutas[2]));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("s_F2.txt")));
    e = EscribirFraccion(Origen(), {8, 8, 7}, rutas, FormatoJunto, SeparadorAsterisco);
    EXPECT_EQ(e.parte, 2);
    EXPECT_EQ(Contenido(rutas[0]), "antiguo\r\n");
    EXPECT_FALSE(QFileInfo::exists(rutas[2]));
}

// Written parts replace the old ones and keep their permissions; a stop after a
// part writes none of them.
TEST(Fraccionar, ReemplazaTodoOSeDetieneSinEscribir)
{
    QTemporaryDir dir;
    const QStringList rutas = NombresFraccion(dir.filePath(QStringLiteral("s.txt")), 3);
    Crear(rutas[1], "antiguo\r\n");
    const auto permisos = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(rutas[1], permisos));
    int llamadas = 0;
    ErrorFraccion e = EscribirFraccion(Origen(), {8, 8, 7}, rutas, FormatoJunto, SeparadorAsterisco, [&] { return ++llamadas < 2; });
    EXPECT_TRUE(e.detenido);
    EXPECT_EQ(e.parte, 0);
    EXPECT_EQ(Contenido(rutas[1]), "antiguo\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("s_F2.txt")});

    e = EscribirFraccion(Origen(), {8, 8, 7}, rutas, FormatoJunto, SeparadorAsterisco, [] { return true; });
    EXPECT_EQ(e.parte, 0);
    EXPECT_FALSE(e.detenido);
    EXPECT_EQ(Leer(rutas[0]).Filas(), 8u);
    EXPECT_EQ(Leer(rutas[1]).Filas(), 8u);
    EXPECT_EQ(Leer(rutas[2]).Filas(), 7u);
    EXPECT_EQ(QFileInfo(rutas[1]).permissions(), permisos);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

// A shorter split leaves no part of the earlier set beside it: the parts that
// follow on from the new ones are removed once the new set is in place, and
// only those (a gap ends them; a folder is not a part).
TEST(Fraccionar, LasPartesViejasDeMasSeQuitan)
{
    QTemporaryDir dir;
    const QString origen = dir.filePath(QStringLiteral("s.txt"));
    const QStringList viejas = NombresFraccion(origen, 5);
    for (int i : {0, 1, 2, 3}) Crear(viejas[i], "antiguo\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("s_F6.txt")));
    Crear(dir.filePath(QStringLiteral("s_F7.txt")), "suelto\r\n");
    EXPECT_EQ(PartesSobrantes(origen, 2), (QStringList{viejas[2], viejas[3]}));
    EXPECT_EQ(PartesSobrantes(origen, 4), QStringList{});
    EXPECT_EQ(PartesSobrantes(dir.filePath(QStringLiteral("otro.txt")), 0), QStringList{});

    // A split that fails keeps every old part.
    const QStringList rutas = NombresFraccion(origen, 2);
    ErrorFraccion e = EscribirFraccion(Origen(), {8, 8}, rutas, FormatoJunto, SeparadorAsterisco, [] { return false; },
                                       PartesSobrantes(origen, 2));
    EXPECT_TRUE(e.detenido);
    EXPECT_TRUE(QFileInfo::exists(viejas[3]));
    EXPECT_TRUE(e.quitadas.isEmpty());

    e = EscribirFraccion(Origen(), {8, 8}, rutas, FormatoJunto, SeparadorAsterisco, {}, PartesSobrantes(origen, 2));
    EXPECT_EQ(e.parte, 0);
    EXPECT_EQ(e.quitadas, (QStringList{viejas[2], viejas[3]}));
    EXPECT_TRUE(e.noQuitadas.isEmpty());
    EXPECT_EQ(Leer(rutas[1]).Filas(), 8u);
    EXPECT_FALSE(QFileInfo::exists(viejas[2]));
    EXPECT_FALSE(QFileInfo::exists(viejas[3]));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("s_F7.txt"))));
    EXPECT_EQ(TextoPartesQuitadas(e.quitadas, 2), QStringLiteral("OLD PARTS REMOVED: s_F3.txt, s_F4.txt"));
    EXPECT_TRUE(TextoPartesQuitadas({}, 1).isEmpty());
}

TEST(Fraccionar, TamanosQueNoCabenSonUnError)
{
    const QStringList rutas = NombresFraccion(QStringLiteral("/nada/s.txt"), 2);
    EXPECT_THROW(EscribirFraccion(Origen(), {20, 4}, rutas, 0, 0), std::invalid_argument);
    EXPECT_THROW(EscribirFraccion(Origen(), {1}, rutas, 0, 0), std::invalid_argument);
}

}  // namespace
