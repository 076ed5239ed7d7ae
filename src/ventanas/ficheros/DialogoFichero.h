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

class QWidget;

struct RegistroDialogoFichero {
    QWidget* propietario = nullptr;   // the window that owns the dialog
    QString filtro;                   // "description|pattern|..." pairs
    int indiceFiltro = 1;             // in: the pair selected at start (from 1); out: the pair chosen
    QString nombreFichero;            // in (save only): the proposed name; out: the chosen path
    QString tituloFichero;            // out: the chosen file's name without its folder
    QString carpetaInicial;           // empty: the system's default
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

// The save dialog asked before replacing the file it returned (`elegida`), not
// the one its caller writes when it adds an extension (`final`). When `final`
// is another file that already exists, this asks message 29 ("EL FICHERO YA
// EXISTE, ¿ DESEA SOBREESCRIBIRLO ?" and the path) with Yes and No; true when
// the save may go on.
bool ConfirmarReemplazo(QWidget* padre, const QString& elegida, const QString& final, int idioma);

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
