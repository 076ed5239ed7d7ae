#include "nucleo/Configuracion.h"

#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/LectorLineas.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kPrecioMaximoLeido = 10.0;

// A valid file is two short lines. Nothing beyond this many bytes is ever read, so a huge or
// binary file costs no more than a small one; a line that does not end within it is an error.
constexpr qsizetype kLimiteLectura = 16 * 1024;

// Reads up to kLimiteLectura + 1 bytes; `completo` tells whether the device ended within the
// first kLimiteLectura bytes. Empty optional on a read error.
std::optional<QByteArray> LeerPrincipio(QIODevice& dispositivo, bool& completo)
{
    QByteArray datos(kLimiteLectura + 1, Qt::Uninitialized);
    qsizetype leidos = 0;
    while (leidos < datos.size()) {
        const qint64 n = dispositivo.read(datos.data() + leidos, datos.size() - leidos);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        leidos += n;
    }
    datos.truncate(leidos);
    completo = leidos <= kLimiteLectura;
    return datos;
}

struct ClaveValor {
    QByteArrayView clave;
    QByteArrayView valor;
};

// Key = text before the first "=", value = everything after it. Empty optional without "=".
std::optional<ClaveValor> Partir(QByteArrayView linea)
{
    const qsizetype igual = linea.indexOf('=');
    if (igual < 0)
        return std::nullopt;
    return ClaveValor{linea.first(igual), linea.sliced(igual + 1)};
}

// Keys are compared ignoring letter case and without trimming blanks.
bool EsClave(QByteArrayView clave, QByteArrayView esperada)
{
    return clave.compare(esperada, Qt::CaseInsensitive) == 0;
}

// The value read as a decimal number in the locale's convention. Empty optional when it is not a
// number (NaN counts as not a number; infinities are numbers and fail the range checks).
std::optional<double> LeerNumero(QByteArrayView valor, const QLocale& locale)
{
    bool ok = false;
    const double numero = locale.toDouble(QString::fromUtf8(valor), &ok);
    if (!ok || std::isnan(numero))
        return std::nullopt;
    return numero;
}

// The price as written by any locale: the file is written with the decimal mark of the locale
// that wrote it and without group separators, so a value of digits with at most one "." or ","
// is read with either mark, and the same file gives the same price under every locale (and from
// a shell with another LANG). Any other value is read in the locale's convention.
std::optional<double> LeerPrecio(QByteArrayView valor, const QLocale& locale)
{
    QByteArray texto = QByteArray(valor.data(), valor.size()).trimmed();
    int marcas = 0;
    bool cifras = false, valido = !texto.isEmpty();
    for (qsizetype i = 0; i < texto.size() && valido; ++i) {
        const char c = texto[i];
        if (c == '.' || c == ',') ++marcas;
        else if (c >= '0' && c <= '9') cifras = true;
        else if (i != 0 || (c != '-' && c != '+')) valido = false;
    }
    if (valido && cifras && marcas <= 1) {
        texto.replace(',', '.');
        bool ok = false;
        const double numero = texto.toDouble(&ok);
        if (ok) return numero;
    }
    return LeerNumero(valor, locale);
}

}  // namespace

QString DireccionWebValida(const QString& texto)
{
    const QUrl url(texto.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https")) || url.host().isEmpty())
        return {};
    return url.toString();
}

QString RutaConfiguracion()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(QString::fromLatin1(kNombreFicheroConfiguracion));
}

Configuracion LeerConfiguracion(const QString& ruta, const QLocale& locale)
{
    // Missing, unreadable or not a regular file (a folder, or a pipe whose opening would block
    // the start-up): the defaults, language not applied.
    if (!QFileInfo(ruta).isFile())
        return {};
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return {};
    return LeerConfiguracion(fichero, locale);
}

Configuracion LeerConfiguracion(QIODevice& dispositivo, const QLocale& locale)
{
    const Configuracion porDefecto;  // what any read error leaves

    bool completo = false;
    const std::optional<QByteArray> datos = LeerPrincipio(dispositivo, completo);
    if (!datos)
        return porDefecto;

    // A line that runs past what was read is not a line: the reading stops before it.
    QByteArray principio = *datos;
    if (!completo)
        principio.truncate(std::max(principio.lastIndexOf('\r'), principio.lastIndexOf('\n')) + 1);
    QBuffer buffer(&principio);
    buffer.open(QIODevice::ReadOnly);
    LectorLineas lineas(buffer);
    const std::optional<QByteArray> linea1 = lineas.Linea(kLimiteLectura);
    const std::optional<QByteArray> linea2 = linea1 ? lineas.Linea(kLimiteLectura) : std::nullopt;
    if (!linea2)
        return porDefecto;
    const std::optional<ClaveValor> precio = Partir(*linea1);
    const std::optional<ClaveValor> idioma = Partir(*linea2);
    if (!precio || !idioma)
        return porDefecto;

    QLocale lectura(locale);
    lectura.setNumberOptions(QLocale::DefaultNumberOptions);

    // Another key on a line is not an error: that line's setting keeps its default.
    Configuracion resultado;
    if (EsClave(precio->clave, "PRECIOAPUESTA")) {
        const std::optional<double> valor = LeerPrecio(precio->valor, lectura);
        if (!valor)
            return porDefecto;
        if (*valor > 0 && *valor <= kPrecioMaximoLeido)
            resultado.PrecioApuesta = *valor;
    }
    if (EsClave(idioma->clave, "IDIOMA")) {
        const std::optional<double> valor = LeerNumero(idioma->valor, lectura);
        if (!valor)
            return porDefecto;
        const double v = *valor;
        if (v < 1 || v > 2)
            resultado.Idioma = 1;
        else
            resultado.Idioma = v < 1.5 ? 1 : 2;  // nearest whole number, 1.5 to the even 2
    }
    resultado.IdiomaAplicado = true;
    // An optional third line gives the maker's web address.
    if (const std::optional<QByteArray> linea3 = lineas.Linea(kLimiteLectura)) {
        const std::optional<ClaveValor> web = Partir(*linea3);
        if (web && EsClave(web->clave, "WEB"))
            resultado.Web = DireccionWebValida(QString::fromUtf8(web->valor));
    }
    return resultado;
}

bool GuardarConfiguracion(const QString& ruta, const Configuracion& configuracion,
                          const QLocale& locale)
{
    // The shortest digits that give back the same double, in fixed notation (some locales do not
    // read back their own exponent form) and without group separators.
    QLocale escritura(locale);
    escritura.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString precio =
        escritura.toString(configuracion.PrecioApuesta, 'f', QLocale::FloatingPointShortest);

    QByteArray texto;
    texto += "PRECIOAPUESTA=";
    texto += precio.toUtf8();
    texto += "\r\n";
    texto += "IDIOMA=";
    texto += QByteArray::number(configuracion.Idioma);
    texto += "\r\n";
    // The web address is the user's own setting: a save that does not set it keeps the file's.
    QString web = DireccionWebValida(configuracion.Web);
    if (web.isEmpty())
        web = LeerConfiguracion(ruta, locale).Web;
    if (!web.isEmpty()) {
        texto += "WEB=";
        texto += web.toUtf8();
        texto += "\r\n";
    }

    return GuardarFicheroSeguro(ruta, texto);
}
