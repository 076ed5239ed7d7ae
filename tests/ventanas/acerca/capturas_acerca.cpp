// Writes the pictures of the about window, the version check (after a check
// against a local server that publishes a newer version), the credits and the
// manual viewer (on the printing chapter, the chapter list beside it), in both
// languages, for the README and the manual. Usage: capturas_acerca FOLDER

#include <QApplication>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstdio>
#include <functional>

#include "nucleo/Programa.h"
#include "ventanas/acerca/frmAcercaDe.h"
#include "ventanas/acerca/frmAutor.h"
#include "ventanas/acerca/frmComprobarVersion.h"
#include "ventanas/acerca/frmManual.h"

namespace {

bool Guardar(QWidget* w, const QString& ruta)
{
    const bool ok = w->grab().save(ruta);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(ruta));
    return ok;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    // A server that publishes version 9.9 with two lines of news.
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost);
    const QByteArray cuerpo = "<?xml version=\"1.0\"?><Z><P><PROGRAMA nombre=\"TORVESAPLUS\" version=\"9.9\"/>"
                              "<NOVEDADES texto=\"- Histórico de sorteos&#10;- Nuevo método de reducción\"/></P></Z>";
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = servidor.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, cuerpo] {
            s->readAll();
            s->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
                     "\r\nConnection: close\r\n\r\n" + cuerpo);
            s->disconnectFromHost();
        });
    });

    bool todo = true;
    for (int idioma : {1, 2}) {
        const QString sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        frmAcercaDe acerca(idioma, VersionPrograma(), DireccionWeb());
        acerca.show();
        for (int i = 0; i < 400; ++i) acerca.Avanzar();   // the points spread over the window
        todo &= Guardar(&acerca, carpeta.filePath(QStringLiteral("acerca-%1.png").arg(sufijo)));

        frmComprobarVersion version(idioma, VersionPrograma(), DireccionWeb());
        version.show();
        version.EstablecerDireccion(QUrl(QStringLiteral("http://127.0.0.1:%1/xml/zelmoraversion.xml").arg(servidor.serverPort())));
        QSignalSpy hecho(&version, &frmComprobarVersion::comprobado);
        QTest::mouseClick(version.findChild<QPushButton*>(QStringLiteral("cmdComprobar")), Qt::LeftButton);
        todo &= hecho.wait(10000);
        todo &= Guardar(&version, carpeta.filePath(QStringLiteral("version-%1.png").arg(sufijo)));

        frmAutor autor(idioma);
        autor.show();
        todo &= Guardar(&autor, carpeta.filePath(QStringLiteral("autor-%1.png").arg(sufijo)));

        // The manual viewer on the printing chapter of its language.
        const QString manual = LugaresManual().at(1);
        QDir().mkpath(QFileInfo(manual).path());
        QFile::remove(manual);
        todo &= QFile::copy(QStringLiteral(TORVESA_MANUAL_PRUEBA), manual);
        // The viewer opened at a section (none: the part of its language), made ready, pictured, closed.
        auto fotoVisor = [&](const QString& nombre, const QString& seccion, const std::function<void(frmManual&)>& preparar) {
            frmManual* visor = MostrarManual(nullptr, idioma, seccion);
            if (visor == nullptr) {
                todo = false;
                return;
            }
            visor->resize(1100, 780);
            preparar(*visor);
            QTest::qWait(300);
            todo &= Guardar(visor, carpeta.filePath(QStringLiteral("%1-%2.png").arg(nombre, sufijo)));
            visor->close();
            QTest::qWait(50);
        };
        fotoVisor(QStringLiteral("manual-visor"), {}, [&](frmManual& visor) {
            auto* lista = visor.findChild<QTreeWidget*>(QStringLiteral("lstCapitulos"));
            const QString titulo = idioma == 1 ? QStringLiteral("Impresión") : QStringLiteral("Printing");
            for (QTreeWidgetItemIterator it(lista); *it; ++it)
                if ((*it)->text(0).contains(titulo)) {
                    lista->setCurrentItem(*it);
                    const CapituloManual& c = visor.Capitulos().at((*it)->data(0, Qt::UserRole).toInt());
                    visor.IrAPagina(c.pagina, c.lugar);
                    break;
                }
        });
        // As Help -> Manual opens it (the part of its language), and as F1 in the ticket window
        // opens it (that window's section), with a search's mark.
        fotoVisor(QStringLiteral("manual-visor-inicio"), {}, [](frmManual&) {});
        const QString imprimir = SeccionDeVentana(QStringLiteral("frmImprimir"));
        fotoVisor(QStringLiteral("manual-visor-f1-imprimir"), imprimir, [&](frmManual& visor) {
            visor.IrASeccion(imprimir);
            auto* buscar = visor.findChild<QLineEdit*>(QStringLiteral("txtBuscar"));
            buscar->setText(idioma == 1 ? QStringLiteral("Imp. Sigu.") : QStringLiteral("Print Next"));
            QTest::keyClick(buscar, Qt::Key_Return);
        });
    }
    return todo ? 0 : 1;
}
