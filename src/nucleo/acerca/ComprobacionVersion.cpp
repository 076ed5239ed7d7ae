/*
 * Checks over the network whether a newer release is published and turns the outcome into a
 * message in Spanish or English. Comprobar starts one GET together with a single-shot timer;
 * Vigilar aborts an answer that announces or buffers more than kMaximoRespuestaVersion bytes,
 * AlAgotarse aborts on timeout, and AlTerminar, which also follows every abort, picks the error or
 * passes the body through LeerFicheroVersion and EstadoDeFichero before emitting terminado. A
 * non-null respuesta_ marks a check in progress, so only one request runs at a time.
 */
#include "nucleo/acerca/ComprobacionVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

#include "nucleo/ficheros/ArbolXml.h"

FicheroVersion LeerFicheroVersion(const QByteArray& texto)
{
    FicheroVersion r;
    // When ExcedeAtributosXml reports the text, nothing is parsed and the result carries
    // CustomError with xmlCorrecto false.
    if (ExcedeAtributosXml(texto)) {
        r.codigoError = static_cast<int>(QXmlStreamReader::CustomError);
        return r;
    }
    QXmlStreamReader xml(texto);
    int nivel = 0;   // 1 = the document's element
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        // The version file needs no entities; declared ones could multiply it without end.
        if (DeclaraEntidadesXml(xml)) {
            r.codigoError = static_cast<int>(QXmlStreamReader::CustomError);
            return r;
        }
        if (t == QXmlStreamReader::StartElement) {
            ++nivel;
            // Only elements at depth 3 are read: in <R><X><PROGRAMA/></X></R> PROGRAMA is read,
            // but a PROGRAMA directly under the root is not.
            if (nivel != 3) continue;
            const QString nombre = xml.name().toString();
            const QXmlStreamAttributes atributos = xml.attributes();
            // Attribute names match ignoring case; a missing attribute gives an empty text.
            auto atributo = [&](const char* clave) {
                for (const QXmlStreamAttribute& a : atributos)
                    if (a.name().compare(QLatin1String(clave), Qt::CaseInsensitive) == 0) return a.value().toString();
                return QString();
            };
            if (nombre.compare(QLatin1String("PROGRAMA"), Qt::CaseInsensitive) == 0) {
                // A later matching PROGRAMA overwrites the version taken from an earlier one.
                if (atributo("nombre").toUpper() == QLatin1String("TORVESAPLUS")) r.version = atributo("version");
            } else if (nombre.compare(QLatin1String("NOVEDADES"), Qt::CaseInsensitive) == 0) {
                QString novedades = atributo("texto");
                // CR LF first becomes LF so that the second replace does not turn it into CR CR
                // LF.
                novedades.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                novedades.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                r.novedades = novedades;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --nivel;
        }
    }
    // A parse error anywhere discards what was already read and keeps only the reader's error
    // code.
    if (xml.hasError()) {
        r = FicheroVersion{};
        r.codigoError = static_cast<int>(xml.error());
        return r;
    }
    r.xmlCorrecto = true;
    return r;
}

namespace {

QString NoComprobada(int idioma)
{
    return idioma == 1 ? QStringLiteral("No ha sido posible comprobar la versión.")
                       : QStringLiteral("The version could not be checked.");
}

}  // namespace

EstadoVersion EstadoDeFichero(const FicheroVersion& fichero, const QString& versionActual, const QString& web,
                              int idioma)
{
    const bool es = idioma == 1;
    // A file that did not parse is reported as a connection error carrying the XML reader's error
    // code.
    if (!fichero.xmlCorrecto)
        return {NoComprobada(idioma) + QStringLiteral("\r\n") +
                    (es ? QStringLiteral("Error de conexión") : QStringLiteral("Connection error")) +
                    QStringLiteral(" (") + QString::number(fichero.codigoError) + QStringLiteral(")."),
                false};
    // Versions are compared by their first three characters only, so "1.23" and "1.2" count as the
    // same. An empty published version differs from any non-empty current one, and then the
    // message has no "new version" line.
    if (versionActual.left(3) != fichero.version.left(3)) {
        QString texto = es ? QStringLiteral("Existe una nueva versión disponible")
                           : QStringLiteral("There is a new version available");
        if (!fichero.version.isEmpty())
            texto += QStringLiteral("\r\n") + (es ? QStringLiteral("Nueva versión: ") : QStringLiteral("New version: ")) +
                     fichero.version;
        texto += QStringLiteral("\r\n") +
                 (es ? QStringLiteral("Consulte más información en ") : QStringLiteral("See more information at ")) + web;
        return {texto, false, fichero.novedades};
    }
    // The flag is true only in this up-to-date result; the novedades travel with both this and the
    // new-version result.
    return {es ? QStringLiteral("Usted ya tiene la última versión.\r\nNo hay nueva versión disponible.")
               : QStringLiteral("You already have the latest version.\r\nNo new version available."),
            true, fichero.novedades};
}

EstadoVersion EstadoErrorConexion(int numeroError, int idioma)
{
    // numeroError is either a QNetworkReply error code or an HTTP status such as 404.
    return {NoComprobada(idioma) + QStringLiteral("\r\n") +
                (idioma == 1 ? QStringLiteral("Error de conexión a internet") : QStringLiteral("Connection error")) +
                QStringLiteral(" (") + QString::number(numeroError) + QStringLiteral(")."),
            false};
}

ComprobadorVersion::ComprobadorVersion(QObject* padre)
    : QObject(padre), red_(new QNetworkAccessManager(this)), reloj_(new QTimer(this))
{
    reloj_->setSingleShot(true);
    connect(reloj_, &QTimer::timeout, this, &ComprobadorVersion::AlAgotarse);
}

// Timeouts and over-long answers reuse QNetworkReply codes, so they show as numbers in the same
// message as real network errors.
int ComprobadorVersion::ErrorTiempoAgotado()
{
    return static_cast<int>(QNetworkReply::TimeoutError);
}

int ComprobadorVersion::ErrorRespuestaDemasiadoLarga()
{
    return static_cast<int>(QNetworkReply::UnknownContentError);
}

void ComprobadorVersion::Comprobar(const QUrl& direccion, const QString& versionActual, const QString& web, int idioma,
                                   int tiempoMaximoMs)
{
    // While a check is running, a new call does nothing and its arguments are not stored.
    if (respuesta_ != nullptr) return;
    versionActual_ = versionActual;
    web_ = web;
    idioma_ = idioma;
    // Both flags are reset for each request because AlTerminar reads them to tell its own aborts
    // from a real network error.
    agotado_ = false;
    demasiadoLarga_ = false;
    QNetworkRequest peticion(direccion);
    // Redirects are followed only when they are not less safe, so https is not turned into http;
    // AlwaysNetwork bypasses the cache so each check fetches the file afresh.
    peticion.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    respuesta_ = red_->get(peticion);
    // Qt keeps at most this much of the answer; the rest waits in the socket until it is cancelled.
    respuesta_->setReadBufferSize(kMaximoRespuestaVersion + 1);
    // Vigilar runs on metaDataChanged, where the announced Content-Length is known before the
    // body, and on readyRead, where the buffered amount is known.
    connect(respuesta_, &QNetworkReply::metaDataChanged, this, &ComprobadorVersion::Vigilar);
    connect(respuesta_, &QNetworkReply::readyRead, this, &ComprobadorVersion::Vigilar);
    connect(respuesta_, &QNetworkReply::finished, this, &ComprobadorVersion::AlTerminar);
    reloj_->start(tiempoMaximoMs);
}

void ComprobadorVersion::AlAgotarse()
{
    // A timeout arriving after AlTerminar has already cleared respuesta_ does nothing.
    if (respuesta_ == nullptr) return;
    agotado_ = true;
    respuesta_->abort();   // finished follows
}

void ComprobadorVersion::Vigilar()
{
    // Once the answer is marked too long it is already aborting, so later signals are ignored.
    if (respuesta_ == nullptr || demasiadoLarga_) return;
    const QVariant anunciada = respuesta_->header(QNetworkRequest::ContentLengthHeader);
    // With a limit of N, an answer announcing N+1 bytes is aborted at its headers, and one without
    // Content-Length is aborted once the N+1 bytes allowed by setReadBufferSize are waiting.
    if (respuesta_->bytesAvailable() > kMaximoRespuestaVersion
        || (anunciada.isValid() && anunciada.toLongLong() > kMaximoRespuestaVersion)) {
        demasiadoLarga_ = true;
        respuesta_->abort();   // finished follows
    }
}

void ComprobadorVersion::AlTerminar()
{
    reloj_->stop();
    QNetworkReply* respuesta = respuesta_;
    // respuesta_ is cleared before terminado is emitted, so a slot can start a new Comprobar;
    // deleteLater keeps the reply readable until control returns to the event loop.
    respuesta_ = nullptr;
    respuesta->deleteLater();
    // Only a successful answer is read as the version file; an error page (404, 500) is a
    // connection error with its status, no answer at all one with the network's error.
    const QVariant estadoHttp = respuesta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int codigo = estadoHttp.isValid() ? estadoHttp.toInt() : 0;
    EstadoVersion estado;
    // The flags are tested first because an abort leaves OperationCanceledError in error(); a
    // missing HTTP status means no answer arrived at all.
    if (agotado_)
        estado = EstadoErrorConexion(ErrorTiempoAgotado(), idioma_);
    else if (demasiadoLarga_)
        estado = EstadoErrorConexion(ErrorRespuestaDemasiadoLarga(), idioma_);
    else if (!estadoHttp.isValid())
        estado = EstadoErrorConexion(static_cast<int>(respuesta->error()), idioma_);
    else if (codigo < 200 || codigo > 299)
        estado = EstadoErrorConexion(codigo, idioma_);
    else
        estado = EstadoDeFichero(LeerFicheroVersion(respuesta->read(kMaximoRespuestaVersion)), versionActual_, web_,
                                 idioma_);
    emit terminado(estado);
}
