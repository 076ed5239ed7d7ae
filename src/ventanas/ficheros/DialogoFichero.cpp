/*
 * Implements the shared file dialogs around one static record. Callers fill the record, often
 * through PrepararDialogo, and then call AbrirFicheroDialogo or GuardarFicheroDialogo. Both go
 * through Mostrar, which turns the "description|pattern|" filter into Qt's form, picks the
 * starting folder and asks either the test handler or a QFileDialog. Mostrar then writes the
 * outcome back into the record and remembers the folder for the record's kind. PedirFicheroGuardar
 * adds the extension rule and a second overwrite question on top of the save dialog; the remaining
 * functions word the save and PDF notices.
 */
#include "ventanas/ficheros/DialogoFichero.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

ManejadorDialogo& ManejadorActual()
{
    // The handler starts empty, so the real dialogs are shown until EstablecerManejadorDialogo
    // sets one.
    static ManejadorDialogo manejador;
    return manejador;
}

// The description without the patterns it shows between parentheses at its end.
QString SinPatrones(const QString& descripcion)
{
    QString d = descripcion.trimmed();
    // Only a trailing "(...)" is removed: "Fichero BASE (*.XML)" gives "Fichero BASE", while a
    // description with no closing parenthesis at its end stays whole.
    if (d.endsWith(QLatin1Char(')'))) {
        const qsizetype abre = d.lastIndexOf(QLatin1Char('('));
        if (abre >= 0) d = d.left(abre).trimmed();
    }
    return d;
}

// Cleans what a dialog returned: blanks and anything after a NUL go.
QString Limpiar(const QString& ruta) { return CortarEnNulo(ruta).trimmed(); }

// The folder a dialog starts in: the record's, else the one last used for its kind.
QString CarpetaInicial(const RegistroDialogoFichero& r)
{
    return r.carpetaInicial.isEmpty() ? CarpetaRecordada(r.tipo) : r.carpetaInicial;
}

QString Mostrar(bool guardar)
{
    RegistroDialogoFichero& r = DialogoFichero();
    const QStringList filtros = FiltrosQt(r.filtro);
    const QString carpeta = CarpetaInicial(r);
    RespuestaDialogo respuesta;
    // A non-empty handler replaces the dialog entirely. Its answer then goes through the same
    // cleanup and record update as a real dialog's.
    if (const ManejadorDialogo& manejador = ManejadorActual()) {
        respuesta = manejador(PeticionDialogo{guardar, r, filtros, carpeta});
    } else {
        // The record's index counts from 1 and is clamped into the list. With 3 filters, an index
        // of 0 becomes 1 and 7 becomes 3. With no filters it stays 1, and the preselected filter
        // is empty.
        const int indice = std::clamp(r.indiceFiltro, 1, std::max<int>(1, static_cast<int>(filtros.size())));
        QString elegido = filtros.value(indice - 1);
        const QString filtroQt = filtros.join(QStringLiteral(";;"));
        if (guardar) {
            QString inicial = r.nombreFichero.trimmed();
            // A relative proposed name is placed in the start folder: "apuestas.txt" with folder
            // "/home/x" starts as "/home/x/apuestas.txt". An empty name starts at the folder
            // itself.
            if (!carpeta.isEmpty() && QFileInfo(inicial).isRelative())
                inicial = inicial.isEmpty() ? carpeta : carpeta + QLatin1Char('/') + inicial;
            respuesta.ruta = QFileDialog::getSaveFileName(r.propietario, r.titulo, inicial, filtroQt, &elegido);
        } else if (r.variosFicheros) {
            respuesta.ruta = QFileDialog::getOpenFileNames(r.propietario, r.titulo, carpeta, filtroQt, &elegido)
                                 .join(QLatin1Char(';'));
        } else {
            respuesta.ruta = QFileDialog::getOpenFileName(r.propietario, r.titulo, carpeta, filtroQt, &elegido);
        }
        // If Qt hands back a filter text that is not in the list, indexOf gives -1 and the index
        // becomes 0. The update below ignores 0, so the record keeps its old index.
        respuesta.indiceFiltro = static_cast<int>(filtros.indexOf(elegido)) + 1;
    }

    respuesta.ruta = Limpiar(respuesta.ruta);
    // A cancel only sets resultado to 0; the rest of the record keeps what the caller left in it.
    if (respuesta.ruta.isEmpty()) {
        r.resultado = 0;
        return {};
    }
    r.resultado = 1;
    if (respuesta.indiceFiltro >= 1) r.indiceFiltro = respuesta.indiceFiltro;
    r.nombreFichero = respuesta.ruta;
    // With several files, nombreFichero holds the ";"-joined list and tituloFichero is cleared,
    // since no single name applies.
    r.tituloFichero = r.variosFicheros && !guardar ? QString() : QFileInfo(respuesta.ruta).fileName();
    // Only the folder of the first chosen file is remembered for the kind.
    RecordarCarpeta(r.tipo, respuesta.ruta.section(QLatin1Char(';'), 0, 0));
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

QString PedirFicheroGuardar(int idioma, const QString& extension, ModoExtension modo)
{
    const QString elegida = GuardarFicheroDialogo();
    if (elegida.isEmpty()) return {};
    QString final = elegida;
    // SiFalta looks for a dot only in the name part that NombreDeRuta returns, not in the whole
    // path.
    if (modo == ModoExtension::Cambiar) final = AjustarExtension(elegida, extension);
    else if (!NombreDeRuta(elegida).contains(QLatin1Char('.'))) final = elegida + extension;
    // The dialog asked about the file it returned, not about the one the extension gives.
    if (final == elegida || !(QFileInfo::exists(final) || QFileInfo(final).isSymLink())) return final;
    // The question names the changed path in native separators. Answering No returns an empty
    // text, just as a cancel does.
    const QString pregunta = Mensaje(29, idioma) + QStringLiteral(" (") + QDir::toNativeSeparators(final) + QLatin1Char(')');
    return CajaMensaje::Pregunta(DialogoFichero().propietario, pregunta) ? final : QString();
}

QString TextoGuardado(int idioma, const QString& ruta)
{
    return (idioma == 1 ? QStringLiteral("Fichero guardado en:") : QStringLiteral("File saved to:")) + QLatin1Char('\n') +
           QDir::toNativeSeparators(QFileInfo(ruta).absoluteFilePath());
}

void AvisarGuardado(QWidget* padre, int idioma, const QString& ruta)
{
    CajaMensaje::Informacion(padre, TextoGuardado(idioma, ruta));
}

void AvisarPDF(QWidget* padre, int idioma, const QString& ruta)
{
    const QString pregunta = TextoGuardado(idioma, ruta) + QStringLiteral("\n\n") +
                             (idioma == 1 ? QStringLiteral("¿ DESEA ABRIRLO AHORA ?") : QStringLiteral("DO YOU WANT TO OPEN IT NOW ?"));
    if (!CajaMensaje::Pregunta(padre, pregunta)) return;
    if (!AbrirSistema::Abrir(QUrl::fromLocalFile(QFileInfo(ruta).absoluteFilePath())))
        CajaMensaje::Error(padre, Mensaje(30, idioma) + QStringLiteral(" (") + QDir::toNativeSeparators(ruta) + QLatin1Char(')'));
}

QString CortarEnNulo(const QString& texto)
{
    // A text holding no NUL comes back unchanged.
    const qsizetype nulo = texto.indexOf(QChar(u'\0'));
    return nulo < 0 ? texto : texto.left(nulo);
}

QStringList FiltrosQt(const QString& filtro)
{
    QStringList piezas = filtro.split(QLatin1Char('|'));
    // The trailing "|" leaves an empty last piece, which is dropped here. A leftover description
    // with no pattern after it is skipped by the pair loop.
    if (!piezas.isEmpty() && piezas.last().isEmpty()) piezas.removeLast();
    QStringList resultado;
    for (qsizetype i = 0; i + 1 < piezas.size(); i += 2) {
        // Some file systems tell letter case apart: a pattern matches both cases.
        QStringList patrones;
        for (QString p : piezas[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            p = p.trimmed();
            // "*.*" becomes "*" so that files without any extension match as well.
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
            // The lower-case form first: the save dialog gives a proposed name the
            // extension of the selected filter's first pattern ("Sin guardar.xml").
            for (const QString& forma : {p.toLower(), p, p.toUpper()})
                if (!patrones.contains(forma)) patrones << forma;
        }
        // For example, "Ficheros de Apuestas (*.TXT)|*.TXT" becomes "Ficheros de Apuestas (*.txt
        // *.TXT)". A pattern of "*" yields only "*", since its three forms are equal.
        resultado << SinPatrones(piezas[i]) + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return resultado;
}

void EstablecerManejadorDialogo(ManejadorDialogo manejador)
{
    ManejadorActual() = std::move(manejador);
}

QString FiltroApuestas(int idioma)
{
    return idioma == 1
               ? QStringLiteral("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|"
                                "Todos los archivos (*.*)|*.*|")
               : QStringLiteral("Files (*.TXT)|*.TXT|Files (*.ASC)|*.ASC|All Files (*.*)|*.*|");
}

void PrepararDialogo(QWidget* propietario, const QString& filtro, const QString& titulo, const QString& nombre,
                     TipoFichero tipo)
{
    RegistroDialogoFichero& r = DialogoFichero();
    r.tipo = tipo;
    r.propietario = propietario;
    r.filtro = filtro;
    // The filter index goes back to 1 and the dialog to one file at a time. carpetaInicial and
    // extensionPorDefecto keep whatever an earlier caller left.
    r.indiceFiltro = 1;
    r.nombreFichero = nombre;
    r.titulo = titulo;
    r.variosFicheros = false;
}
