#include "nucleo/ficheros/GuardadoSeguro.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AyudasFicheros.h"
#include "nucleo/ficheros/RutasFichero.h"

namespace {

using namespace pruebas_ficheros;

class GuardadoSeguro : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Ruta(const char* nombre = "fichero.txt") const { return dir_.filePath(QLatin1String(nombre)); }
    // Only the files the test made: no temporary file left behind.
    QStringList Ficheros() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir_;
};

TEST_F(GuardadoSeguro, CreaYSustituyeElFichero)
{
    QString error = QStringLiteral("sin tocar");
    ASSERT_TRUE(GuardarFicheroSeguro(Ruta(), QByteArray("uno\r\n"), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("uno\r\n"));
    ASSERT_TRUE(GuardarFicheroSeguro(Ruta(), QByteArray("dos")));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("dos"));
    ASSERT_TRUE(GuardarFicheroSeguro(Ruta(), [](QIODevice& f) { return f.write("tres") == 4; }));
    EXPECT_EQ(LeerBytes(Ruta()), QByteArray("tres"));
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("fichero.txt")});
}

// The write that fails only when the buffer is flushed (a short text under a
// full disk): Qt 6.4's commit() alone would report success and leave an empty
// file. Also a long text that fails while it is written, and a writer that
// gives up.
TEST_F(GuardadoSeguro, UnFalloDejaElFicheroAnteriorEnteroYSinTemporales)
{
    const QByteArray anterior = "el contenido de antes\r\n";
    struct Caso {
        const char* nombre;
        EscritorFichero escritor;
    };
    const QByteArray mega(1 << 20, 'x');
    const Caso casos[] = {
        {"TextoCortoFallaAlVaciarElBufer", [](QIODevice& f) { return f.write("corto") == 5; }},
        {"TextoLargoFallaAlEscribir", [&mega](QIODevice& f) { return f.write(mega) == mega.size(); }},
        {"EscritorQueNoMiraLosErrores", [&mega](QIODevice& f) { f.write(mega); f.write("y"); return true; }},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(EscribirBytes(Ruta(), anterior));
        bool guardado = true;
        QString error;
        {
            LimiteTamanoFichero limite;
            guardado = GuardarFicheroSeguro(Ruta(), c.escritor, &error);
        }
        EXPECT_FALSE(guardado) << c.nombre;
        EXPECT_FALSE(error.isEmpty()) << c.nombre;
        EXPECT_EQ(LeerBytes(Ruta()), anterior) << c.nombre;
        EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("fichero.txt")}) << c.nombre;
    }

    ASSERT_TRUE(EscribirBytes(Ruta(), anterior));
    EXPECT_FALSE(GuardarFicheroSeguro(Ruta(), [](QIODevice& f) { f.write("a medias"); return false; }));
    EXPECT_EQ(LeerBytes(Ruta()), anterior);
    EXPECT_EQ(Ficheros(), QStringList{QStringLiteral("fichero.txt")});
}

TEST_F(GuardadoSeguro, RutaImposibleFallaConUnaDescripcion)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("carpeta")));
    ASSERT_TRUE(EscribirBytes(Ruta("normal.txt"), "x"));
    for (const QString& ruta : {dir_.filePath(QStringLiteral("no/existe/f.txt")), dir_.filePath(QStringLiteral("carpeta")),
                                dir_.filePath(QStringLiteral("normal.txt/dentro.txt"))}) {
        QString error;
        EXPECT_FALSE(GuardarFicheroSeguro(ruta, QByteArray("datos"), &error)) << ruta.toStdString();
        EXPECT_FALSE(error.isEmpty()) << ruta.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir_.filePath(QStringLiteral("carpeta"))).isDir());
    EXPECT_EQ(LeerBytes(Ruta("normal.txt")), QByteArray("x"));
}

TEST_F(GuardadoSeguro, CarpetaDeSoloLectura)
{
    const QString carpeta = dir_.filePath(QStringLiteral("solo_lectura"));
    ASSERT_TRUE(QDir().mkdir(carpeta));
    const QString ruta = carpeta + QStringLiteral("/base.xml");
    ASSERT_TRUE(EscribirBytes(ruta, "antes"));
    ASSERT_TRUE(QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // A user who may write anywhere (root) is not stopped by the folder's permissions.
    QFile prueba(carpeta + QStringLiteral("/prueba"));
    const bool puedeEscribir = prueba.open(QIODevice::WriteOnly);
    if (puedeEscribir) {
        prueba.remove();
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Such a user still cannot create files in a read-only file system.
        QString error;
        EXPECT_FALSE(GuardarFicheroSeguro(QStringLiteral("/proc/torvesa_prueba.xml"), QByteArray("x"), &error));
        EXPECT_FALSE(error.isEmpty());
        GTEST_SKIP() << "this user writes into read-only folders; only a read-only file system was tried";
    }
    QString error;
    EXPECT_FALSE(GuardarFicheroSeguro(ruta, QByteArray("despues"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(LeerBytes(ruta), QByteArray("antes"));
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What a path names, after its links: 'r' regular file, 'p' pipe, 'c' character device, 'l'
// when the path itself is still a link.
char Tipo(const QString& ruta, bool seguirEnlace = true)
{
    struct stat s {};
    const QByteArray r = QFile::encodeName(ruta);
    if ((seguirEnlace ? stat(r.constData(), &s) : lstat(r.constData(), &s)) != 0) return '?';
    if (S_ISLNK(s.st_mode)) return 'l';
    if (S_ISFIFO(s.st_mode)) return 'p';
    if (S_ISCHR(s.st_mode)) return 'c';
    return S_ISREG(s.st_mode) ? 'r' : 'o';
}

// A pipe, a link to a pipe and links to devices: a save never renames a regular file over them.
// Refused by default (settings files); written as they are when the caller allows it.
TEST_F(GuardadoSeguro, NuncaSustituyeTuberiasNiDispositivos)
{
    const QString tubo = Ruta("tubo");
    ASSERT_EQ(mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    const QString enlaceTubo = Ruta("enlace_tubo");
    ASSERT_TRUE(QFile::link(tubo, enlaceTubo));
    const QString enlaceNulo = Ruta("enlace_nulo");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), enlaceNulo));

    for (const QString& ruta : {tubo, enlaceTubo, enlaceNulo}) {
        QString error;
        EXPECT_FALSE(GuardarFicheroSeguro(ruta, QByteArray("datos"), &error)) << ruta.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();
        EXPECT_TRUE(EsDestinoEspecial(ruta));
    }
    EXPECT_EQ(Tipo(tubo), 'p');
    EXPECT_EQ(Tipo(enlaceTubo, false), 'l');
    EXPECT_EQ(Tipo(enlaceNulo, false), 'l');
    EXPECT_EQ(Tipo(QStringLiteral("/dev/null")), 'c');

    // Written as it is: the pipe's reader gets the data.
    std::string leido;
    std::thread lector([&] {
        const int fd = open(QFile::encodeName(tubo).constData(), O_RDONLY);
        char trozo[256];
        ssize_t n = 0;
        while (fd >= 0 && (n = read(fd, trozo, sizeof trozo)) > 0) leido.append(trozo, static_cast<std::size_t>(n));
        if (fd >= 0) close(fd);
    });
    QString error;
    const bool escrito = GuardarFicheroSeguro(enlaceTubo, QByteArray("por la tubería\n"), &error, DestinoEspecial::Escribir);
    lector.join();
    EXPECT_TRUE(escrito) << error.toStdString();
    EXPECT_EQ(leido, "por la tubería\n");
    EXPECT_EQ(Tipo(tubo), 'p');
    EXPECT_EQ(Tipo(enlaceTubo, false), 'l');

    EXPECT_TRUE(GuardarFicheroSeguro(enlaceNulo, QByteArray(100000, 'x'), &error, DestinoEspecial::Escribir));
    EXPECT_EQ(Tipo(enlaceNulo, false), 'l');
    EXPECT_EQ(Tipo(QStringLiteral("/dev/null")), 'c');

    // A device that refuses the data: a failure with the system's reason, never a success.
    if (Tipo(QStringLiteral("/dev/full")) == 'c') {
        for (const QByteArray& datos : {QByteArray("corto"), QByteArray(1 << 20, 'x')}) {
            error.clear();
            EXPECT_FALSE(GuardarFicheroSeguro(QStringLiteral("/dev/full"), datos, &error, DestinoEspecial::Escribir));
            EXPECT_FALSE(error.isEmpty());
        }
        EXPECT_EQ(Tipo(QStringLiteral("/dev/full")), 'c');
    }
    // No temporary file and no regular file appeared: the folder holds the pipe and the links only.
    const QStringList todo = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_EQ(todo.size(), 3) << todo.join(u' ').toStdString();
    for (const QString& nombre : todo) EXPECT_NE(Tipo(dir_.filePath(nombre), false), 'r') << nombre.toStdString();
}

// A name that is not text in the locale's encoding (a Latin-1 "ñ" under
// UTF-8) is saved under exactly its bytes, with the same guarantees.
TEST_F(GuardadoSeguro, NombreDeBytesQueNoSonTexto)
{
    const QByteArray carpeta = QFile::encodeName(dir_.path());
    const QByteArray nombre = carpeta + "/a\xf1o.txt";
    ASSERT_FALSE(RutaRepresentable(nombre));
    EXPECT_TRUE(RutaRepresentable(QFile::encodeName(Ruta("año.txt"))));
    const auto leer = [](const QByteArray& ruta) {
        QByteArray datos;
        const int fd = open(ruta.constData(), O_RDONLY);
        char trozo[256];
        ssize_t n = 0;
        while (fd >= 0 && (n = read(fd, trozo, sizeof trozo)) > 0) datos.append(trozo, n);
        if (fd >= 0) close(fd);
        return datos;
    };
    QString error = QStringLiteral("sin tocar");
    ASSERT_TRUE(GuardarFicheroSeguroNativo(nombre, QByteArray("uno\r\n"), &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(leer(nombre), QByteArray("uno\r\n"));
    // Replaced, keeping its permissions; through a link, the link's target.
    ASSERT_EQ(chmod(nombre.constData(), 0640), 0);
    const QByteArray enlace = carpeta + "/enlace\xf1";
    ASSERT_EQ(symlink(nombre.constData(), enlace.constData()), 0);
    ASSERT_TRUE(GuardarFicheroSeguroNativo(enlace, QByteArray("dos"), &error)) << error.toStdString();
    EXPECT_EQ(leer(nombre), QByteArray("dos"));
    struct stat info {};
    ASSERT_EQ(lstat(enlace.constData(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(nombre.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // The file and the link: no temporary file (listed by the system: Qt cannot name them).
    const auto entradas = [&carpeta] {
        std::vector<std::string> nombres;
        if (DIR* d = opendir(carpeta.constData())) {
            while (const dirent* e = readdir(d))
                if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) nombres.emplace_back(e->d_name);
            closedir(d);
        }
        std::sort(nombres.begin(), nombres.end());
        return nombres;
    };
    EXPECT_EQ(entradas(), (std::vector<std::string>{"a\xf1o.txt", "enlace\xf1"}));

    // A pipe is never replaced; a folder fails; a missing folder fails with the system's reason.
    const QByteArray tubo = carpeta + "/tubo\xf1";
    ASSERT_EQ(mkfifo(tubo.constData(), 0600), 0);
    EXPECT_FALSE(GuardarFicheroSeguroNativo(tubo, QByteArray("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a regular file")));
    ASSERT_EQ(lstat(tubo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    const QByteArray subcarpeta = carpeta + "/carpeta\xf1";
    ASSERT_EQ(mkdir(subcarpeta.constData(), 0700), 0);
    EXPECT_FALSE(GuardarFicheroSeguroNativo(subcarpeta, QByteArray("x"), &error));
    EXPECT_EQ(error, QStringLiteral("is a folder"));
    EXPECT_FALSE(GuardarFicheroSeguroNativo(carpeta + "/no\xf1/f.txt", QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A full device refuses the data: a failure, never a success.
    if (Tipo(QStringLiteral("/dev/full")) == 'c') {
        const QByteArray lleno = carpeta + "/lleno\xf1";
        ASSERT_EQ(symlink("/dev/full", lleno.constData()), 0);
        EXPECT_FALSE(GuardarFicheroSeguroNativo(lleno, QByteArray(1 << 16, 'x'), &error, DestinoEspecial::Escribir));
        EXPECT_FALSE(error.isEmpty());
    }
    // Only what the test made; removed here, as the temporary folder cannot name them.
    const std::vector<std::string> quedan = entradas();
    EXPECT_EQ(quedan.size(), Tipo(QStringLiteral("/dev/full")) == 'c' ? 5u : 4u);
    rmdir(subcarpeta.constData());
    for (const std::string& n : quedan) unlink((carpeta + "/" + QByteArray::fromStdString(n)).constData());
}

// ---------------------------------------------------------------------------------------------

TEST(RutasFichero, AjustarExtension)
{
    struct Caso {
        const char* ruta;
        const char* esperada;
    };
    const Caso casos[] = {
        {"/bases/plan.txt", "/bases/plan.xml"},
        {"/bases/plan", "/bases/plan.xml"},
        {"/bases/plan.xml", "/bases/plan.xml"},
        {"/bases/plan.XML", "/bases/plan.xml"},
        {"/bases/plan.", "/bases/plan.xml"},
        {"/bases/a.b.c", "/bases/a.b.xml"},
        {"/bases/plan.backup", "/bases/plan.backup.xml"},   // the "." is seven characters from the end
        {"/bases/plan.bakup", "/bases/plan.xml"},           // six
        {"/mis.bases/plan", "/mis.bases/plan.xml"},         // a dot in a folder is not an extension
        {"/b/.x/plan", "/b/.x/plan.xml"},
        {"C:\\bases\\plan.txt", "C:\\bases\\plan.xml"},
        {"C:\\b.d\\plan", "C:\\b.d\\plan.xml"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AjustarExtension(QString::fromLatin1(c.ruta), QStringLiteral(".xml")), QString::fromLatin1(c.esperada))
            << c.ruta;
    EXPECT_EQ(AjustarExtension(QStringLiteral("/p/valores.dat"), QStringLiteral(".txt")), QStringLiteral("/p/valores.txt"));
}

TEST(RutasFichero, NombreDeRuta)
{
    EXPECT_EQ(NombreDeRuta(QStringLiteral("/home/u/O'Brien & Co.xml")), QStringLiteral("O'Brien & Co.xml"));
    EXPECT_EQ(NombreDeRuta(QStringLiteral("C:\\bases\\plan.xml")), QStringLiteral("plan.xml"));
    EXPECT_EQ(NombreDeRuta(QStringLiteral("plan.xml")), QStringLiteral("plan.xml"));
}

}  // namespace
