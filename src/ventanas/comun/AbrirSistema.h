#pragma once
// Opening a file or a web address with the system's own handler (the PDF
// viewer, the browser). Tests answer through a handler, so that no test ever
// starts a program of the system.

#include <QUrl>

#include <functional>

namespace AbrirSistema {

// Asks the system to open `url`; false when it reports failure.
bool Abrir(const QUrl& url);

// Test seam: while a handler is set, Abrir calls it instead of the system and
// returns its answer. An empty handler brings back the system's.
using Manejador = std::function<bool(const QUrl&)>;
void EstablecerManejador(Manejador manejador);

}  // namespace AbrirSistema
