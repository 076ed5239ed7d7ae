#pragma once
// The shared open and save dialogs. A caller fills the one record
// `DialogoFichero()` (owner, filter list, title and, when it needs them, the
// filter index and the proposed file name), calls AbrirFicheroDialogo or
// GuardarFicheroDialogo, and gets the chosen path, or an empty text when the
// user cancelled. The record is shared and never reset between calls.
//
// Filters are written as pairs of a description and a pattern, each followed
// by "|": "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|".
//
// Tests answer the dialogs through a handler instead of showing them.

#include <QString>
#include <QStringList>

#include <functional>

#include "nucleo/ficheros/CarpetasRecientes.h"

class QWidget;

struct RegistroDialogoFichero {
    QWidget* propietario = nullptr;   // the window that owns the dialog
    QString filtro;                   // "description|pattern|..." pairs
    int indiceFiltro = 1;             // in: the pair selected at start (from 1); out: the pair chosen
    QString nombreFichero;            // in (save only): the proposed name; out: the chosen path
    QString tituloFichero;            // out: the chosen file's name without its folder
    QString carpetaInicial;           // empty: the folder last used for `tipo` (or the system's default)
    TipoFichero tipo = TipoFichero::Ninguno;   // the kind of file, whose folder is remembered
    QString extensionPorDefecto;      // empty
    QString titulo;                   // the dialog's title
    bool variosFicheros = false;      // the open dialog returns several files joined by ";"
    int resultado = 0;                // 1 when the last dialog was accepted, 0 when cancelled
};

// The record, one for the whole program.
RegistroDialogoFichero& DialogoFichero();

// Shows the open dialog; the chosen path (several joined by ";" with
// `variosFicheros`), or an empty text.
QString AbrirFicheroDialogo();
// Shows the save dialog (it asks before replacing a file); the chosen path or an empty text.
QString GuardarFicheroDialogo();

// How a save gives the chosen name its extension.
enum class ModoExtension {
    SiFalta,   // added when the name has no extension ("foo" -> "foo.txt"; "foo.asc" stays)
    Cambiar,   // also replaces a short one ("foo.txt" -> "foo.xml"), as AjustarExtension does
};

// Every save of the program asks its file here: the save dialog as the record
// holds it, then the extension. The dialog asked before replacing the file it
// returned; when the extension makes it another file that already exists, this
// asks message 29 ("EL FICHERO YA EXISTE, ¿ DESEA SOBREESCRIBIRLO ?" and the
// path) with Yes and No, over the record's owner. The path to write, or empty
// when the user cancelled or answered No.
QString PedirFicheroGuardar(int idioma, const QString& extension, ModoExtension modo = ModoExtension::SiFalta);

// What a window says once a save has written its file: "Fichero guardado en:" /
// "File saved to:" and the full path.
QString TextoGuardado(int idioma, const QString& ruta);
// The same in an information box over `padre`.
void AvisarGuardado(QWidget* padre, int idioma, const QString& ruta);
// After a print to PDF: where the file went, and a question whether to open it
// now; Yes opens it with the system's viewer (message 30 when that fails).
void AvisarPDF(QWidget* padre, int idioma, const QString& ruta);

// The filter list of bet files ("Ficheros de Apuestas (*.TXT)|*.TXT|..." or
// its English form), as every window that opens or saves bets offers it.
QString FiltroApuestas(int idioma);

// Fills the record for one call: owner, filter list (index 1), title, the
// proposed name (save only) and the kind of file (the dialog starts in the
// folder last used for that kind); one file at a time.
void PrepararDialogo(QWidget* propietario, const QString& filtro, const QString& titulo, const QString& nombre = {},
                     TipoFichero tipo = TipoFichero::Ninguno);

// The text before its first NUL, or the whole text when it holds none.
QString CortarEnNulo(const QString& texto);

// The filter list in Qt's form, one entry per pair ("Fichero BASE (*.XML *.xml)",
// "Todos los archivos (*)"): each description keeps its words, its patterns are
// the pair's patterns in both letter cases, and "*.*" matches every file, with
// or without an extension.
QStringList FiltrosQt(const QString& filtro);

// --- Test seam ----------------------------------------------------------------

struct PeticionDialogo {
    bool guardar = false;
    RegistroDialogoFichero registro;   // the record as the caller left it
    QStringList filtrosQt;             // what the real dialog would offer
    QString carpeta;                   // the folder the dialog starts in (empty: the system's choice)
};
// The path the user "chooses" (empty: cancel) and the filter pair chosen (from 1).
struct RespuestaDialogo {
    QString ruta;
    int indiceFiltro = 1;
};
using ManejadorDialogo = std::function<RespuestaDialogo(const PeticionDialogo&)>;
// While a handler is set, no dialog is shown: the handler answers. An empty
// handler brings back the real dialogs.
void EstablecerManejadorDialogo(ManejadorDialogo manejador);
