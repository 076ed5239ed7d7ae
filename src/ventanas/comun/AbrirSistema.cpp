#include "ventanas/comun/AbrirSistema.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>

#include "ventanas/comun/CajaMensaje.h"

namespace {

// How long the opener is waited for before it counts as running the file's program.
constexpr int kEsperaAbridorMs = 1500;

AbrirSistema::Manejador& ManejadorActual()
{
    static AbrirSistema::Manejador manejador;
    return manejador;
}

// The freedesktop opener, where files are opened through it.
QString Abridor()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#else
    return {};
#endif
}

bool AbrirConAbridor(const QString& abridor, const QUrl& url, std::function<void()> alFallar)
{
    auto* proceso = new QProcess;
    proceso->setProgram(abridor);
    proceso->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString()});
    proceso->setProcessChannelMode(QProcess::ForwardedChannels);
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->start();
    if (!proceso->waitForStarted()) {
        delete proceso;
        return false;
    }
    // Most openers hand the file over and end at once; their exit status is the answer.
    if (proceso->waitForFinished(kEsperaAbridorMs)) {
        const bool bien = proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
        delete proceso;
        return bien;
    }
    // Still running: it runs the file's program itself and ends when that ends. Left alone
    // (not killed with the program), it is heard when it ends.
    QObject::connect(proceso, &QProcess::finished, proceso, [proceso, alFallar](int codigo, QProcess::ExitStatus estado) {
        if ((estado != QProcess::NormalExit || codigo != 0) && alFallar) alFallar();
        proceso->deleteLater();
    });
    return true;
}

}  // namespace

namespace AbrirSistema {

bool Abrir(const QUrl& url, std::function<void()> alFallar)
{
    if (ManejadorActual()) return ManejadorActual()(url);
    // Files and web addresses alike: the opener's own answer is heard.
    const QString abridor = Abridor();
    if (!abridor.isEmpty()) return AbrirConAbridor(abridor, url, std::move(alFallar));
    return QDesktopServices::openUrl(url);
}

QString TextoSinPrograma(int idioma, const QString& ruta)
{
    const QString texto = idioma == 1 ? QStringLiteral("ERROR: EL SISTEMA NO TIENE NINGUN PROGRAMA PARA ABRIR EL FICHERO (")
                                      : QStringLiteral("ERROR: THE SYSTEM HAS NO PROGRAM TO OPEN THE FILE (");
    return texto + QDir::toNativeSeparators(ruta) + QLatin1Char(')');
}

QString TextoSinPrograma(int idioma, const QUrl& url)
{
    if (url.isLocalFile()) return TextoSinPrograma(idioma, url.toLocalFile());
    const QString texto = idioma == 1 ? QStringLiteral("ERROR: EL SISTEMA NO TIENE NINGUN PROGRAMA PARA ABRIR LA DIRECCION WEB (")
                                      : QStringLiteral("ERROR: THE SYSTEM HAS NO PROGRAM TO OPEN THE WEB ADDRESS (");
    return texto + url.toString() + QLatin1Char(')');
}

void AbrirAvisando(QWidget* padre, int idioma, const QUrl& url)
{
    QPointer<QWidget> ventana(padre);
    auto avisar = [ventana, idioma, url] { CajaMensaje::Error(ventana.data(), TextoSinPrograma(idioma, url)); };
    if (!Abrir(url, avisar)) avisar();
}

void AbrirFichero(QWidget* padre, int idioma, const QString& ruta)
{
    AbrirAvisando(padre, idioma, QUrl::fromLocalFile(ruta));
}

void EstablecerManejador(Manejador manejador)
{
    ManejadorActual() = std::move(manejador);
}

}  // namespace AbrirSistema
