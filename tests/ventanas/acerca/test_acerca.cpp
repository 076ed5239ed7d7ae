// About, credits, version check and the Help commands of the main window.
// The version check talks to a small HTTP server of the test's own on
// 127.0.0.1; the system's viewer and browser are answered through the seam.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QNetworkReply>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Programa.h"
#include "nucleo/acerca/ComprobacionVersion.h"
#include "ventanas/acerca/frmAcercaDe.h"
#include "ventanas/acerca/frmAutor.h"
#include "ventanas/acerca/frmComprobarVersion.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

// Answers every request with `respuesta` (a whole HTTP response), or keeps
// silent when it is empty.
class ServidorPrueba : public QObject {
public:
    explicit ServidorPrueba(QByteArray respuesta) : respuesta_(std::move(respuesta))
    {
        servidor_.listen(QHostAddress::LocalHost);
        QObject::connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop takes
            // all of them until nextPendingConnection gives null.
            while (QTcpSocket* s = servidor_.nextPendingConnection()) {
                // Parenting each socket to this object deletes it with the server at the end of
                // the test.
                s->setParent(this);
                // The socket itself is the context, so the connection goes away with the socket.
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The request is gathered across readyRead chunks and answered only once the
                    // blank line that ends the headers has come. peticion_ is never cleared, so a
                    // later connection is answered on its first chunk. An empty respuesta_ means
                    // the server reads and never answers, which the timeout tests use.
                    peticion_ += s->readAll();
                    if (!peticion_.contains("\r\n\r\n") || respuesta_.isEmpty()) return;
                    s->write(respuesta_);
                    // Closing after the write ends the body, which the row with no Content-Length
                    // relies on: the client knows the body is over only when the connection
                    // closes.
                    s->disconnectFromHost();
                });
            }
        });
    }
    // The path matches the request line that comprobarVersion checks in Peticion.
    QUrl Direccion() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/xml/zelmoraversion.xml").arg(servidor_.serverPort()));
    }
    // Every byte received on every connection; tests check its request line, or only that
    // something arrived.
    const QByteArray& Peticion() const { return peticion_; }

private:
    QTcpServer servidor_;
    QByteArray respuesta_;
    QByteArray peticion_;
};

// Content-Length is the body's byte count: a 10-byte body gives "Content-Length: 10". Callers
// change the status for the error rows and the type for HTML pages.
QByteArray Http(const QByteArray& cuerpo, const QByteArray& estado = "200 OK",
                const QByteArray& tipo = "text/xml; charset=utf-8")
{
    return "HTTP/1.1 " + estado + "\r\nContent-Type: " + tipo + "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) +
           "\r\nConnection: close\r\n\r\n" + cuerpo;
}

// The &#10; in the news attribute is an XML newline, which is why the rows expect "Línea 1\nLínea
// 2" in the news box.
QByteArray Fichero(const char* nombre, const char* version)
{
    return QByteArray("<?xml version=\"1.0\"?><ZELMORA><PROGRAMAS><PROGRAMA nombre=\"") + nombre + "\" version=\"" + version +
           "\" revision=\"2\" fechaversion=\"01/12/2026\"/><NOVEDADES texto=\"Línea 1&#10;Línea 2\"/></PROGRAMAS></ZELMORA>";
}

}  // namespace

// Each private slot is one test; the _data slot feeds comprobarVersion one row per case.
class PruebaAcerca : public QObject {
    Q_OBJECT

private:
    // Runs a check in the window against `direccion` and returns the status box.
    QPlainTextEdit* Comprobar(frmComprobarVersion& ventana, const QUrl& direccion, int tiempoMs = 10000)
    {
        // Address and time limit are set before the click. The spy exists before the click too, so
        // a result signalled during the click itself is not missed.
        ventana.EstablecerDireccion(direccion);
        ventana.EstablecerTiempoMaximo(tiempoMs);
        QSignalSpy hecho(&ventana, &frmComprobarVersion::comprobado);
        Pulsar(&ventana, QStringLiteral("cmdComprobar"));
        // The extra 5000 ms lets the window's own time limit fire first, so a silent server ends
        // in the window's timeout message, not in a test timeout.
        if (hecho.isEmpty()) hecho.wait(tiempoMs + 5000);
        // QCOMPARE returns with no value on failure, which cannot compile in a function that
        // returns a pointer; inside a void lambda the failure is recorded and Comprobar still
        // returns the status box.
        [&] { QCOMPARE(hecho.size(), 1); }();
        return Control<QPlainTextEdit>(&ventana, QStringLiteral("txtEstado"));
    }

    // Tests compare this with green (0, 128, 0) for success and red (192, 0, 0) for every failure.
    static QColor Color(QPlainTextEdit* caja) { return caja->palette().color(QPalette::Text); }

private slots:
    // Test mode points the standard locations at test folders, so removing the manuals and writing
    // config never touches the user's own files.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void comprobarVersion_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QByteArray>("respuesta");
        QTest::addColumn<bool>("verde");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("novedades");
        const QString web = QStringLiteral("https://torvesaplus.example");
        // Versions are built from the first three characters of the program's version; the first
        // row adds a "9" to them and still expects the "latest version" text.
        const QByteArray version = VersionPrograma().left(3).toUtf8();
        QTest::newRow("misma version, es") << 1 << Http(Fichero("TORVESAPLUS", version + "9")) << true
                                         << QStringLiteral("Usted ya tiene la última versión.\nNo hay nueva versión disponible.")
                                         << QStringLiteral("Línea 1\nLínea 2");
        QTest::newRow("misma version, en") << 2 << Http(Fichero("TORVESAPLUS", version)) << true
                                         << QStringLiteral("You already have the latest version.\nNo new version available.")
                                         << QStringLiteral("Línea 1\nLínea 2");
        QTest::newRow("nueva, es") << 1 << Http(Fichero("TORVESAPLUS", "9.9")) << false
                                   << QStringLiteral("Existe una nueva versión disponible\nNueva versión: 9.9\n"
                                                     "Consulte más información en ") + web
                                   << QStringLiteral("Línea 1\nLínea 2");
        QTest::newRow("nueva, en") << 2 << Http(Fichero("TORVESAPLUS", "9.9")) << false
                                   << QStringLiteral("There is a new version available\nNew version: 9.9\n"
                                                     "See more information at ") + web
                                   << QStringLiteral("Línea 1\nLínea 2");
        // A file that names another program still counts as a newer version, but its text has no
        // "Nueva versión:" line.
        QTest::newRow("otro producto") << 1 << Http(Fichero("OTROPROGRAMA", version)) << false
                                       << QStringLiteral("Existe una nueva versión disponible\n"
                                                         "Consulte más información en ") + web
                                       << QStringLiteral("Línea 1\nLínea 2");
        // The page is used twice: behind an error status, and behind 200 OK, where the parser
        // alone must reject it.
        const QByteArray html = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>404</title></head>"
                                "<body><p>Not found<br></body></html>";
        // An error status is a connection error with the status, whatever the page says.
        QTest::newRow("pagina de error 404, es")
            << 1 << Http(html, "404 Not Found", "text/html") << false
            << QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión a internet (404).")
            << QString();
        // A 500 status wins over a body that is a good version file: the row expects the error and
        // empty news.
        QTest::newRow("error 500 con un fichero de version, en")
            << 2 << Http(Fichero("TORVESAPLUS", version), "500 Internal Server Error") << false
            << QStringLiteral("The version could not be checked.\nConnection error (500).") << QString();
        // An answer longer than any version file: cut, a connection error, whether its length
        // is announced or not.
        QByteArray atributos = "<?xml version=\"1.0\"?><ZELMORA><PROGRAMAS><PROGRAMA";
        // Each attribute takes at least 6 bytes, so the body is over 1,200,000 bytes.
        for (int i = 0; i < 200000; ++i) atributos += " a" + QByteArray::number(i) + "=\"\"";
        atributos += "/></PROGRAMAS></ZELMORA>";
        // Both long rows expect the same text, with the too-long error code in parentheses.
        const QString larga = QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión a internet (%1).")
                                  .arg(ComprobadorVersion::ErrorRespuestaDemasiadoLarga());
        QTest::newRow("200000 atributos") << 1 << Http(atributos) << false << larga << QString();
        // No Content-Length: the client learns the length only by reading, and the padding of
        // kMaximoRespuestaVersion spaces after a good file must still be cut.
        QTest::newRow("respuesta larga sin longitud")
            << 1 << "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n\r\n" + Fichero("TORVESAPLUS", version)
                    + QByteArray(kMaximoRespuestaVersion, ' ')
            << false << larga << QString();
        // Just under the bound: read as the version file.
        QTest::newRow("respuesta en el limite")
            << 2 << Http(Fichero("TORVESAPLUS", version) + QByteArray(kMaximoRespuestaVersion - 400, ' ')) << true
            << QStringLiteral("You already have the latest version.\nNo new version available.")
            << QStringLiteral("Línea 1\nLínea 2");
        // The expected code is whatever LeerFicheroVersion reports for this page, so the row
        // follows the parser rather than a fixed number.
        QTest::newRow("pagina de error, en")
            << 2 << Http(html, "200 OK", "text/html") << false
            << QStringLiteral("The version could not be checked.\nConnection error (%1).")
                   .arg(LeerFicheroVersion(html).codigoError)
            << QString();
    }

    void comprobarVersion()
    {
        QFETCH(int, idioma);
        QFETCH(QByteArray, respuesta);
        QFETCH(bool, verde);
        QFETCH(QString, estado);
        QFETCH(QString, novedades);
        // A fresh server per row, so Peticion holds only this row's request.
        ServidorPrueba servidor(respuesta);
        frmComprobarVersion ventana(idioma, VersionPrograma(), QStringLiteral("https://torvesaplus.example"));
        // Before any check, the version box already shows the program's own version.
        QCOMPARE(Control<QLineEdit>(&ventana, QStringLiteral("txtVersion"))->text(), VersionPrograma());
        QPlainTextEdit* txtEstado = Comprobar(ventana, servidor.Direccion());
        QCOMPARE(txtEstado->toPlainText(), estado);
        QCOMPARE(Color(txtEstado), verde ? QColor(0, 128, 0) : QColor(192, 0, 0));
        QCOMPARE(Control<QPlainTextEdit>(&ventana, QStringLiteral("txtNovedades"))->toPlainText(), novedades);
        // After the result the busy label is hidden again and the button is back on, whatever the
        // outcome.
        QVERIFY(Control<QLabel>(&ventana, QStringLiteral("lblComprobando"))->isHidden());
        QVERIFY(Control<QPushButton>(&ventana, QStringLiteral("cmdComprobar"))->isEnabled());
        // The window asks with a plain GET for the exact path of the address it was given.
        QVERIFY(servidor.Peticion().startsWith("GET /xml/zelmoraversion.xml HTTP/1.1"));
    }

    void conexionRechazada()
    {
        // A port nobody listens on: a server that is closed right after it got its port.
        quint16 puerto = 0;
        {
            // The server lives only inside the braces; once it is destroyed its port is free, so a
            // connection to it is refused.
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost));
            puerto = s.serverPort();
        }
        for (int idioma : {1, 2}) {
            frmComprobarVersion ventana(idioma, VersionPrograma(), DireccionWeb());
            QPlainTextEdit* txtEstado =
                Comprobar(ventana, QUrl(QStringLiteral("http://127.0.0.1:%1/xml/zelmoraversion.xml").arg(puerto)));
            const QString esperado =
                idioma == 1 ? QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión a internet (%1).")
                            : QStringLiteral("The version could not be checked.\nConnection error (%1).");
            // The number in the message is the numeric value of
            // QNetworkReply::ConnectionRefusedError.
            QCOMPARE(txtEstado->toPlainText(), esperado.arg(static_cast<int>(QNetworkReply::ConnectionRefusedError)));
            QCOMPARE(Color(txtEstado), QColor(192, 0, 0));
        }
    }

    void servidorMudoAgotaElTiempo()
    {
        // An empty answer makes the server keep silent, so only the 800 ms limit can end the
        // check.
        ServidorPrueba mudo{QByteArray()};
        frmComprobarVersion ventana(1, VersionPrograma(), DireccionWeb());
        QPlainTextEdit* txtEstado = Comprobar(ventana, mudo.Direccion(), 800);
        QCOMPARE(txtEstado->toPlainText(),
                 QStringLiteral("No ha sido posible comprobar la versión.\nError de conexión a internet (%1).")
                     .arg(ComprobadorVersion::ErrorTiempoAgotado()));
        // The request did arrive, so the timeout came after connecting, not from a refused
        // connection.
        QVERIFY(!mudo.Peticion().isEmpty());
    }

    void mientrasComprueba()
    {
        // While it waits, "Comprobando ..." shows, the check button is off and the window answers.
        ServidorPrueba mudo{QByteArray()};
        frmComprobarVersion ventana(2, VersionPrograma(), DireccionWeb());
        // Shown, because isVisible is false for any child of a hidden window.
        ventana.show();
        ventana.EstablecerDireccion(mudo.Direccion());
        ventana.EstablecerTiempoMaximo(600);
        QSignalSpy hecho(&ventana, &frmComprobarVersion::comprobado);
        Pulsar(&ventana, QStringLiteral("cmdComprobar"));
        auto* lbl = Control<QLabel>(&ventana, QStringLiteral("lblComprobando"));
        // Checked right after the click, before any event loop runs, so the busy state must be set
        // while the click is handled.
        QVERIFY(lbl->isVisible());
        QCOMPARE(lbl->text(), QStringLiteral("Checking ..."));
        QVERIFY(!Control<QPushButton>(&ventana, QStringLiteral("cmdComprobar"))->isEnabled());
        // 5000 ms covers the 600 ms limit set above with room to spare.
        QVERIFY(hecho.wait(5000));
        QVERIFY(!lbl->isVisible());
    }

    void textosDeLasVentanas()
    {
        frmComprobarVersion es(1, QStringLiteral("0.1"), DireccionWeb());
        QCOMPARE(es.windowTitle(), QStringLiteral("Comprobar versión"));
        QCOMPARE(Control<QLabel>(&es, QStringLiteral("lblVersion"))->text(), QStringLiteral("Versión Actual"));
        QCOMPARE(Control<QPushButton>(&es, QStringLiteral("cmdVolver"))->text(), QStringLiteral("&Volver"));
        frmComprobarVersion en(2, QStringLiteral("0.1"), DireccionWeb());
        QCOMPARE(en.windowTitle(), QStringLiteral("Check version"));
        QCOMPARE(Control<QLabel>(&en, QStringLiteral("lblNovedades"))->text(), QStringLiteral("News"));
        QCOMPARE(Control<QPushButton>(&en, QStringLiteral("cmdComprobar"))->text(), QStringLiteral("Check"));

        frmAcercaDe acerca(1, QStringLiteral("0.1"), QStringLiteral("https://w.example"));
        QCOMPARE(acerca.windowTitle(), QStringLiteral("Acerca de ..."));
        QCOMPARE(Control<QLabel>(&acerca, QStringLiteral("lblPrograma"))->text(), QStringLiteral("TORVESAPLUS 0.1"));
        // The date shown is the same whatever version string the window is given.
        QCOMPARE(Control<QLabel>(&acerca, QStringLiteral("lblFecha"))->text(), QStringLiteral("24/09/2016"));
        QCOMPARE(Control<QLabel>(&acerca, QStringLiteral("lblLinkZelmora"))->toolTip(), QStringLiteral("Ir a https://w.example"));
        frmAcercaDe about(2, QStringLiteral("0.1"), QStringLiteral("https://w.example"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About ..."));
        QCOMPARE(Control<QLabel>(&about, QStringLiteral("lblLinkZelmora"))->toolTip(), QStringLiteral("Go to https://w.example"));
    }

    void elEnlaceAbreLaWeb()
    {
        QList<QUrl> abiertas;
        // Returning false tells the window the system has no program for the address, which must
        // be reported in a message box.
        AbrirSistema::EstablecerManejador([&](const QUrl& u) {
            abiertas.append(u);
            return false;   // no browser: said in a box
        });
        // Buzon collects the messages the window would show, each with its text and icon.
        Buzon buzon;
        frmAcercaDe acerca(2, QStringLiteral("0.1"), QStringLiteral("https://w.example"));
        QTest::mouseClick(Control<QLabel>(&acerca, QStringLiteral("lblLinkZelmora")), Qt::LeftButton);
        // The handler is cleared before the checks: a failing QCOMPARE returns at once and would
        // leave the handler holding a reference to the local list.
        AbrirSistema::EstablecerManejador({});
        QCOMPARE(abiertas, QList<QUrl>{QUrl(QStringLiteral("https://w.example"))});
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, QStringLiteral("ERROR: THE SYSTEM HAS NO PROGRAM TO OPEN THE WEB ADDRESS (https://w.example)"));
    }

    void laAnimacionSoloCorreMientrasSeVe()
    {
        frmAcercaDe acerca(2, QStringLiteral("0.1"), DireccionWeb());
        // The timer runs only between show and close.
        QVERIFY(!acerca.Reloj().isActive());
        acerca.show();
        QVERIFY(acerca.Reloj().isActive());
        QVERIFY(acerca.Reloj().interval() >= 30 && acerca.Reloj().interval() <= 40);
        const QImage antes = acerca.grab().toImage();
        // Avanzar is called directly, 60 steps, instead of waiting for the timer, so the picture
        // changes without any delay.
        for (int i = 0; i < 60; ++i) acerca.Avanzar();
        QVERIFY(acerca.grab().toImage() != antes);   // the points moved
        acerca.close();
        QVERIFY(!acerca.Reloj().isActive());
    }

    void creditosResaltaYVuelve()
    {
        frmAutor autor(1);
        autor.show();
        QCOMPARE(autor.windowTitle(), QStringLiteral("AUTOR"));
        auto* volver = Control<QPushButton>(&autor, QStringLiteral("cmdVolver"));
        QCOMPARE(volver->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
        QVERIFY(!autor.VolverResaltado());
        // An Enter event sent straight to the button turns the highlight on; moving the mouse over
        // picICONOS turns it off.
        QEvent entrar(QEvent::Enter);
        QApplication::sendEvent(volver, &entrar);
        QVERIFY(autor.VolverResaltado());
        QTest::mouseMove(Control<QWidget>(&autor, QStringLiteral("picICONOS")), QPoint(3, 3));
        QVERIFY(!autor.VolverResaltado());
        // A close from the frame is ignored; the back button closes it.
        autor.close();
        QVERIFY(autor.isVisible());
        QTest::mouseClick(volver, Qt::LeftButton);
        QVERIFY(!autor.isVisible());
        QCOMPARE(autor.result(), int(QDialog::Accepted));
    }

    void ayudaDeLaVentanaPrincipal()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        QTemporaryDir carpeta;
        // The config file lives in a temporary folder, so the main window reads and writes nothing
        // outside it.
        frmPrincipal ventana(estado, filtros, carpeta.filePath(QStringLiteral("config.txt")));
        // QVERIFY2 names the action that failed.
        for (const char* n : {"menuManual", "menuWeb", "menuComprobarVersion", "menuAcercade"})
            QVERIFY2(Control<QAction>(&ventana, QString::fromLatin1(n))->isEnabled(), n);
        QVERIFY(Control<QWidget>(&ventana, QStringLiteral("imgAyuda"))->isEnabled());
        QCOMPARE(Control<QAction>(&ventana, QStringLiteral("menuWeb"))->text(), QStringLiteral("Web: ") + DireccionWeb());

        QList<QUrl> abiertas;
        bool respuesta = true;
        AbrirSistema::EstablecerManejador([&](const QUrl& u) {
            abiertas.append(u);
            return respuesta;
        });
        Buzon buzon;
        // No manual anywhere: message 40.
        for (const QString& ruta : LugaresManual()) QFile::remove(ruta);
        Control<QAction>(&ventana, QStringLiteral("menuManual"))->trigger();
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, Mensaje(40, 1));
        QCOMPARE(buzon.mensajes[0].icono, IconoMensaje::Critico);
        QVERIFY(abiertas.isEmpty());

        // A manual in the program's folder that is not a readable PDF: message 40 too; the
        // program's own viewer does not open and the system's viewer is not asked.
        const QString enCarpeta = LugaresManual().at(1);
        QDir().mkpath(QFileInfo(enCarpeta).path());
        QFile pdf(enCarpeta);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
        pdf.close();
        Pulsar(&ventana, QStringLiteral("imgAyuda"));
        QCOMPARE(buzon.mensajes.size(), 2);
        QCOMPARE(buzon.mensajes[1].texto, Mensaje(40, 1));
        QVERIFY(abiertas.isEmpty());
        QVERIFY(!ventana.findChild<QDialog*>(QStringLiteral("frmManual")));
        // Removed so the next steps, and cleanup, start with no manual.
        QFile::remove(enCarpeta);

        // The web command opens the address; a failing or missing opener is reported through
        // the manual's helper, naming the address.
        Control<QAction>(&ventana, QStringLiteral("menuWeb"))->trigger();
        // A successful open adds no message: the count stays at 2.
        QCOMPARE(abiertas.last(), QUrl(DireccionWeb()));
        QCOMPARE(buzon.mensajes.size(), 2);
        // From here the handler reports failure, so the same command adds the Spanish message with
        // the address.
        respuesta = false;
        Control<QAction>(&ventana, QStringLiteral("menuWeb"))->trigger();
        QCOMPARE(buzon.mensajes.size(), 3);
        QCOMPARE(buzon.mensajes[2].texto, QStringLiteral("ERROR: EL SISTEMA NO TIENE NINGUN PROGRAMA PARA ABRIR LA DIRECCION WEB (")
                                              + QUrl(DireccionWeb()).toString() + u')');
        QCOMPARE(buzon.mensajes[2].icono, IconoMensaje::Critico);
        // Cleared so the block below runs the real opener, not the handler.
        AbrirSistema::EstablecerManejador({});

        // Without the seam: an opener that fails is heard too (a stand-in xdg-open on the PATH).
        {
            // Within this block the opener run ends with status 3; the message count rises to 4
            // once the block has ended.
            AbridorFalso abridor("exit 3");
            Control<QAction>(&ventana, QStringLiteral("menuWeb"))->trigger();
        }
        QCOMPARE(buzon.mensajes.size(), 4);
        QVERIFY(buzon.mensajes[3].texto.contains(QStringLiteral("DIRECCION WEB")));
    }

    void altClicDerechoEnAzarAbreLosCreditos()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        QTemporaryDir carpeta;
        frmPrincipal ventana(estado, filtros, carpeta.filePath(QStringLiteral("config.txt")));
        ventana.show();
        bool vista = false;
        // Zero delay: the timer fires inside the credits' modal loop, checks which window is modal
        // and closes it with cmdVolver, so mousePress below can return.
        QTimer::singleShot(0, [&] {
            auto* abierta = qobject_cast<frmAutor*>(QApplication::activeModalWidget());
            vista = abierta != nullptr;
            if (abierta) QTest::mouseClick(Control<QPushButton>(abierta, QStringLiteral("cmdVolver")), Qt::LeftButton);
        });
        QTest::mousePress(Control<QWidget>(&ventana, QStringLiteral("cmdAlazar")), Qt::RightButton, Qt::AltModifier);
        QVERIFY(vista);
        // No modal window is left open after the credits close.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // A plain right click opens nothing.
        bool otra = false;
        // With no modal loop to run in, the timer fires during qWait, and it must find nothing
        // modal after a plain right click.
        QTimer::singleShot(0, [&] { otra = QApplication::activeModalWidget() != nullptr; });
        QTest::mousePress(Control<QWidget>(&ventana, QStringLiteral("cmdAlazar")), Qt::RightButton);
        QTest::qWait(10);
        QVERIFY(!otra);
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in the order they are declared.
QTEST_MAIN(PruebaAcerca)
#include "test_acerca.moc"
