#pragma once
// Opening a file or a web address with the system's own handler (the PDF
// viewer, the text editor, the browser). Tests answer through a handler, so
// that no test ever starts a program of the system.
//
// On desktops where files are opened through `xdg-open`, the opener is started
// here and its exit is heard: when it finds no program for the file it ends
// with an error, which is reported (at once, or later through `alFallar` when
// the opener first ran for a while), instead of the silent success that a
// started opener would otherwise count as.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace AbrirSistema {

// Asks the system to open `url`; false when it reports failure at once. A failure it reports
// after this call has returned calls `alFallar` (on the GUI thread).
bool Abrir(const QUrl& url, std::function<void()> alFallar = {});

// Opens `url` (a local file, or a web address in the browser) with its program; when the
// system has none or its opener fails (now or later), an error box over `padre` says so and
// names what was to be opened.
void AbrirAvisando(QWidget* padre, int idioma, const QUrl& url);
// The same for the local file `ruta`.
void AbrirFichero(QWidget* padre, int idioma, const QString& ruta);
// "ERROR: EL SISTEMA NO TIENE NINGUN PROGRAMA PARA ABRIR EL FICHERO (ruta)" / English.
QString TextoSinPrograma(int idioma, const QString& ruta);
// The same for `url`: a file as above, a web address "... PARA ABRIR LA DIRECCION WEB (url)".
QString TextoSinPrograma(int idioma, const QUrl& url);

// Test seam: while a handler is set, Abrir calls it instead of the system and
// returns its answer. An empty handler brings back the system's.
using Manejador = std::function<bool(const QUrl&)>;
void EstablecerManejador(Manejador manejador);

}  // namespace AbrirSistema
