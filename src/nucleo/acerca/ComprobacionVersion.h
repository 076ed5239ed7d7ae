#pragma once
// The version check: the published version file of the maker's site, read
// with the program's rules, and the status texts the check window shows.
// ComprobadorVersion fetches the file without blocking (an HTTP GET with a
// time-out) and reports the status once.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// What the version file says. The elements of interest sit at the third level
// (document -> element -> element -> these) and their names are compared
// without regard to case: PROGRAMA (its `nombre`, in upper case, must be
// "TORVESAPLUS"; its `version` is taken) and NOVEDADES (its `texto`, with every
// line feed turned into CR LF).
struct FicheroVersion {
    bool xmlCorrecto = false;
    int codigoError = 0;     // the XML reader's error code when the text is not well-formed
    QString version;         // empty when no matching PROGRAMA element gives one
    QString novedades;
};

// A version file is under a kilobyte: an answer longer than this is not one.
inline constexpr qint64 kMaximoRespuestaVersion = 64 * 1024;

// Reads the version file. A text with an element of more attributes than any
// version file has is refused unparsed (the parser's time grows with their square).
FicheroVersion LeerFicheroVersion(const QByteArray& texto);

// The status box: its text and whether it is green (up to date) or red.
struct EstadoVersion {
    QString texto;
    bool alDia = false;
    QString novedades{};   // the news of the version file (CR LF line ends), empty without one
};

// The status of a version file read: the parser's error, a new version (with
// the "Nueva versión: " line only when a version was found), or up to date.
// Only the first three characters of the two versions are compared.
EstadoVersion EstadoDeFichero(const FicheroVersion& fichero, const QString& versionActual, const QString& web,
                              int idioma);
// The status when the request failed (no connection, refused, time-out, ...).
EstadoVersion EstadoErrorConexion(int numeroError, int idioma);

// One check at a time. `Comprobar` starts the GET of `direccion`; `terminado`
// comes once, with the status, when the answer, an error or the time-out
// (in milliseconds) arrives. Nothing touches the network before Comprobar.
// Only a successful HTTP answer (2xx) is read as the version file, and never
// more than kMaximoRespuestaVersion bytes of it are kept: another status or a
// longer answer is a connection error with its number (the HTTP status, or
// ErrorRespuestaDemasiadoLarga()).
class ComprobadorVersion : public QObject {
    Q_OBJECT
public:
    explicit ComprobadorVersion(QObject* padre = nullptr);
    void Comprobar(const QUrl& direccion, const QString& versionActual, const QString& web, int idioma,
                   int tiempoMaximoMs = 10000);
    bool Comprobando() const { return respuesta_ != nullptr; }

    // The error number of a time-out (the request is cancelled).
    static int ErrorTiempoAgotado();
    // The error number of an answer longer than any version file (the request is cancelled
    // once more than kMaximoRespuestaVersion bytes arrive, or are announced).
    static int ErrorRespuestaDemasiadoLarga();

signals:
    void terminado(const EstadoVersion& estado);

private:
    void AlTerminar();
    void AlAgotarse();
    void Vigilar();

    QNetworkAccessManager* red_ = nullptr;
    QNetworkReply* respuesta_ = nullptr;
    QTimer* reloj_ = nullptr;
    bool agotado_ = false;
    bool demasiadoLarga_ = false;
    QString versionActual_;
    QString web_;
    int idioma_ = 1;
};
