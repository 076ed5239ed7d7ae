// How the version check window behaves against a hostile server (a plain
// program, not a benchmark): a server on 127.0.0.1 answers with one element
// of many attributes, or with an endless body, and the program reports how
// long the window's event loop was ever kept from running (the longest gap
// between ticks of a 5 ms timer), how long the check took and what it said.
// Peak memory: run it under /usr/bin/time -v.
//   medir_version atributos [N]     one element with N attributes (200000)
//   medir_version cuerpo [MEGAS]    a body of MEGAS megabytes, sent as fast as read (1200)

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "nucleo/Programa.h"
#include "ventanas/acerca/frmComprobarVersion.h"

namespace {

// Writes `total` bytes of blanks after `cabecera`, a piece at a time as the socket drains.
class Emisor : public QObject {
public:
    Emisor(QTcpSocket* s, QByteArray principio, qint64 total)
        : QObject(s), s_(s), pendiente_(std::move(principio)), resto_(total)
    {
        connect(s_, &QTcpSocket::bytesWritten, this, &Emisor::Seguir);
        Seguir();
    }

private:
    void Seguir()
    {
        static const QByteArray trozo(1 << 20, ' ');
        while (s_->bytesToWrite() < (4 << 20)) {
            if (!pendiente_.isEmpty()) {
                s_->write(pendiente_);
                pendiente_.clear();
            } else if (resto_ > 0) {
                const qint64 n = std::min<qint64>(resto_, trozo.size());
                s_->write(trozo.constData(), n);
                resto_ -= n;
            } else {
                s_->disconnectFromHost();
                return;
            }
        }
    }
    QTcpSocket* s_;
    QByteArray pendiente_;
    qint64 resto_;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool atributos = argc < 2 || std::strcmp(argv[1], "cuerpo") != 0;
    const long long n = argc >= 3 ? std::atoll(argv[2]) : (atributos ? 200000 : 1200);

    QByteArray cuerpo;
    qint64 relleno = 0;
    if (atributos) {
        cuerpo = "<?xml version=\"1.0\"?><Z><P><PROGRAMA nombre=\"TORVESAPLUS\"";
        for (long long i = 0; i < n; ++i) cuerpo += " a" + QByteArray::number(i) + "=\"\"";
        cuerpo += "/></P></Z>";
    } else {
        relleno = n << 20;
    }
    const QByteArray cabecera = "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nConnection: close\r\n"
                                + (atributos ? "Content-Length: " + QByteArray::number(cuerpo.size()) + "\r\n" : QByteArray())
                                + "\r\n";

    // The server runs in a thread of its own, so that its work never counts as the window's.
    QThread hilo;
    QTcpServer* servidor = new QTcpServer;
    servidor->listen(QHostAddress::LocalHost);
    const quint16 puerto = servidor->serverPort();
    servidor->moveToThread(&hilo);
    QObject::connect(&hilo, &QThread::finished, servidor, &QObject::deleteLater);
    const QByteArray respuesta = cabecera + cuerpo;
    QObject::connect(servidor, &QTcpServer::newConnection, servidor, [servidor, respuesta, relleno] {
        while (QTcpSocket* s = servidor->nextPendingConnection()) {
            QObject::connect(s, &QTcpSocket::readyRead, s, [s, respuesta, relleno] {
                s->readAll();
                if (s->property("respondido").toBool()) return;
                s->setProperty("respondido", true);
                new Emisor(s, respuesta, relleno);
            });
        }
    });
    hilo.start();

    frmComprobarVersion ventana(2, VersionPrograma(), QStringLiteral("https://torvesaplus.example"));
    ventana.EstablecerDireccion(QUrl(QStringLiteral("http://127.0.0.1:%1/v.xml").arg(puerto)));
    ventana.EstablecerTiempoMaximo(600000);
    ventana.show();

    QElapsedTimer reloj;
    qint64 ultimo = 0, mayorHueco = 0;
    QTimer latido;
    QObject::connect(&latido, &QTimer::timeout, [&] {
        const qint64 ahora = reloj.elapsed();
        mayorHueco = std::max(mayorHueco, ahora - ultimo);
        ultimo = ahora;
    });
    QObject::connect(&ventana, &frmComprobarVersion::comprobado, [&] {
        const qint64 total = reloj.elapsed();
        mayorHueco = std::max(mayorHueco, total - ultimo);
        const auto* estado = ventana.findChild<QPlainTextEdit*>(QStringLiteral("txtEstado"));
        std::printf("answer: %s\nbytes offered: %lld\ncheck took: %lld ms\nlongest event-loop gap: %lld ms\n",
                    atributos ? "one element of many attributes" : "endless body",
                    static_cast<long long>(cabecera.size() + cuerpo.size() + relleno), static_cast<long long>(total),
                    static_cast<long long>(mayorHueco));
        std::printf("status: %s\n", estado ? qPrintable(estado->toPlainText().replace(QLatin1Char('\n'), QLatin1Char(' '))) : "?");
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QObject::connect(&app, &QApplication::aboutToQuit, [&] {
        hilo.quit();
        hilo.wait();
    });
    QTimer::singleShot(100, [&] {
        reloj.start();
        latido.start(5);
        ventana.findChild<QPushButton*>(QStringLiteral("cmdComprobar"))->click();
    });
    return app.exec();
}
