/*
 * Reads and writes the three-line print settings file (top margin, left margin, paper orientation)
 * and checks a margin typed by the user. LeerAjustesImpresion reads at most kLimiteLectura bytes,
 * splits them with LectorLineas and keeps the defaults for anything missing or not numeric.
 * GuardarAjustesImpresion writes CR LF lines through GuardarFicheroSeguro. The EstadoTrabajo
 * functions copy the three values between the work state and that file.
 */
#include "nucleo/impresion/ConfigImpresion.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <optional>

#include "motor/EstadoTrabajo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/LectorLineas.h"

namespace {

// Three short lines: nothing past this many bytes is ever read, so a huge or binary file costs
// no more than a small one.
constexpr qint64 kLimiteLectura = 4096;

// A whole number that fits in 32 bits, blanks around it ignored.
std::optional<int32_t> Entero(const QByteArray& linea)
{
    bool ok = false;
    // toInt fails on text whose value does not fit in an int, so such text counts as not a number.
    const int valor = linea.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return static_cast<int32_t>(valor);
}

}  // namespace

int32_t MargenAcotado(int64_t margen)
{
    // Clamped in 64 bits, so any input folds into the range of plus or minus kMargenMaximo before
    // narrowing.
    return static_cast<int32_t>(std::clamp<int64_t>(margen, -kMargenMaximo, kMargenMaximo));
}

QString TextoMargenFueraDeIntervalo(int idioma)
{
    return (idioma == 1 ? QStringLiteral("El margen ha de estar entre %1 y %2")
                        : QStringLiteral("The margin must be between %1 and %2"))
        .arg(-kMargenMaximo)
        .arg(kMargenMaximo);
}

LecturaMargen LeerMargen(const QString& texto, int32_t* margen)
{
    QStringView t = QStringView(texto).trimmed();
    // One leading sign is allowed: "+12" reads 12 and "-0" reads 0.
    const bool negativo = t.startsWith(u'-');
    if (negativo || t.startsWith(u'+')) t = t.sliced(1);
    if (t.isEmpty() || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return LecturaMargen::NoNumerica;
    while (t.size() > 1 && t.front() == u'0') t = t.sliced(1);
    // Ten digits or more are beyond any margin; fewer fit in 64 bits.
    if (t.size() > 9) return LecturaMargen::FueraDeIntervalo;
    const int64_t valor = (negativo ? -1 : 1) * t.toLongLong();
    // A value that clamping would change is outside the margin range and is reported rather than
    // clamped.
    if (valor != MargenAcotado(valor)) return LecturaMargen::FueraDeIntervalo;
    // The output is written only on success, so the caller's value is kept on any failure.
    if (margen) *margen = static_cast<int32_t>(valor);
    return LecturaMargen::Valida;
}

QString RutaConfigImpresion()
{
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The folder is created before the path is returned, so a later save can write there.
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(QString::fromLatin1(kNombreConfigImpresion));
}

AjustesImpresion LeerAjustesImpresion(const QString& ruta)
{
    // A missing path or a folder gives the defaults of AjustesImpresion.
    if (!QFileInfo(ruta).isFile()) return {};
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly)) return {};
    return LeerAjustesImpresion(fichero);
}

AjustesImpresion LeerAjustesImpresion(QIODevice& dispositivo)
{
    AjustesImpresion ajustes;
    QByteArray datos = dispositivo.read(kLimiteLectura);
    // An empty file keeps all the defaults.
    if (datos.isEmpty()) return ajustes;

    QBuffer principio(&datos);
    principio.open(QIODevice::ReadOnly);
    LectorLineas lector(principio);
    std::array<QByteArray, 3> lineas;
    for (QByteArray& linea : lineas) {
        const std::optional<QByteArray> leida = lector.Linea(kLimiteLectura);
        // Fewer than three lines keeps all the defaults, even for the lines that were present.
        if (!leida) return ajustes;
        linea = *leida;
    }

    int32_t* destinos[] = {&ajustes.MargenSuperior, &ajustes.MargenIzquierdo, &ajustes.OrientacionPapel};
    for (size_t k = 0; k < 3; ++k) {
        const std::optional<int32_t> valor = Entero(lineas[k]);
        // The first non-numeric line stops reading, so later lines keep their defaults; margins
        // are clamped, while orientation is taken as read.
        if (!valor) break;
        *destinos[k] = k < 2 ? MargenAcotado(*valor) : *valor;
    }
    return ajustes;
}

bool GuardarAjustesImpresion(const QString& ruta, const AjustesImpresion& ajustes)
{
    // CR LF follows each value, in the order the reader expects.
    const QByteArray contenido = QByteArray::number(ajustes.MargenSuperior) + "\r\n" +
                                 QByteArray::number(ajustes.MargenIzquierdo) + "\r\n" +
                                 QByteArray::number(ajustes.OrientacionPapel) + "\r\n";
    return GuardarFicheroSeguro(ruta, contenido);
}

void LeerConfigImpresion(EstadoTrabajo& estado, const QString& ruta)
{
    const AjustesImpresion a = LeerAjustesImpresion(ruta);
    estado.MargenSuperior = a.MargenSuperior;
    estado.MargenIzquierdo = a.MargenIzquierdo;
    estado.OrientacionPapel = a.OrientacionPapel;
}

bool GuardarConfigImpresion(const EstadoTrabajo& estado, const QString& ruta)
{
    return GuardarAjustesImpresion(ruta, {estado.MargenSuperior, estado.MargenIzquierdo, estado.OrientacionPapel});
}
