#include "ventanas/ficheros/DialogoFichero.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

#include "nucleo/Mensaje.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

ManejadorDialogo& ManejadorActual()
{
    static ManejadorDialogo manejador;
    return manejador;
}

// The description without the patterns it shows between parentheses at its end.
QString SinPatrones(const QString& descripcion)
{
    QString d = descripcion.trimmed();
    if (d.endsWith(QLatin1Char(')'))) {
        const qsizetype abre = d.lastIndexOf(QLatin1Char('('));
        if (abre >= 0) d = d.left(abre).trimmed();
    }
    return d;
}

// Cleans what a dialog returned: blanks and anything after a NUL go.
QString Limpiar(const QString& ruta) { return CortarEnNulo(ruta).trimmed(); }

QString Mostrar(bool guardar)
{
    RegistroDialogoFichero& r = DialogoFichero();
    const QStringList filtros = FiltrosQt(r.filtro);
    RespuestaDialogo respuesta;
    if (const ManejadorDialogo& manejador = ManejadorActual()) {
        respuesta = manejador(PeticionDialogo{guardar, r, filtros});
    } else {
        const int indice = std::clamp(r.indiceFiltro, 1, std::max<int>(1, static_cast<int>(filtros.size())));
        QString elegido = filtros.value(indice - 1);
        const QString filtroQt = filtros.join(QStringLiteral(";;"));
        if (guardar) {
            QString inicial = r.nombreFichero.trimmed();
            if (!r.carpetaInicial.isEmpty() && !inicial.isEmpty()) inicial = r.carpetaInicial + QLatin1Char('/') + inicial;
            respuesta.ruta = QFileDialog::getSaveFileName(r.propietario, r.titulo, inicial, filtroQt, &elegido);
        } else if (r.variosFicheros) {
            respuesta.ruta = QFileDialog::getOpenFileNames(r.propietario, r.titulo, r.carpetaInicial, filtroQt, &elegido)
                                 .join(QLatin1Char(';'));
        } else {
            respuesta.ruta = QFileDialog::getOpenFileName(r.propietario, r.titulo, r.carpetaInicial, filtroQt, &elegido);
        }
        respuesta.indiceFiltro = static_cast<int>(filtros.indexOf(elegido)) + 1;
    }

    respuesta.ruta = Limpiar(respuesta.ruta);
    if (respuesta.ruta.isEmpty()) {
        r.resultado = 0;
        return {};
    }
    r.resultado = 1;
    if (respuesta.indiceFiltro >= 1) r.indiceFiltro = respuesta.indiceFiltro;
    r.nombreFichero = respuesta.ruta;
    r.tituloFichero = r.variosFicheros && !guardar ? QString() : QFileInfo(respuesta.ruta).fileName();
    return respuesta.ruta;
}

}  // namespace

RegistroDialogoFichero& DialogoFichero()
{
    static RegistroDialogoFichero registro;
    return registro;
}

QString AbrirFicheroDialogo() { return Mostrar(false); }

QString GuardarFicheroDialogo() { return Mostrar(true); }

bool ConfirmarReemplazo(QWidget* padre, const QString& elegida, const QString& final, int idioma)
{
    if (final == elegida || !QFileInfo::exists(final)) return true;
    return CajaMensaje::Pregunta(padre, Mensaje(29, idioma) + QStringLiteral(" (") + QDir::toNativeSeparators(final) +
                                            QLatin1Char(')'));
}

QString CortarEnNulo(const QString& texto)
{
    const qsizetype nulo = texto.indexOf(QChar(u'\0'));
    return nulo < 0 ? texto : texto.left(nulo);
}

QStringList FiltrosQt(const QString& filtro)
{
    QStringList piezas = filtro.split(QLatin1Char('|'));
    if (!piezas.isEmpty() && piezas.last().isEmpty()) piezas.removeLast();
    QStringList resultado;
    for (qsizetype i = 0; i + 1 < piezas.size(); i += 2) {
        // Some file systems tell letter case apart: a pattern matches both cases.
        QStringList patrones;
        for (QString p : piezas[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
            // The lower-case form first: the save dialog gives a proposed name the
            // extension of the selected filter's first pattern ("Sin guardar.xml").
            for (const QString& forma : {p.toLower(), p, p.toUpper()})
                if (!patrones.contains(forma)) patrones << forma;
        }
        resultado << SinPatrones(piezas[i]) + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return resultado;
}

void EstablecerManejadorDialogo(ManejadorDialogo manejador)
{
    ManejadorActual() = std::move(manejador);
}
