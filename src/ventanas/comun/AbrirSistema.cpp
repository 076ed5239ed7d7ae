#include "ventanas/comun/AbrirSistema.h"

#include <QDesktopServices>

namespace {

AbrirSistema::Manejador& ManejadorActual()
{
    static AbrirSistema::Manejador manejador;
    return manejador;
}

}  // namespace

namespace AbrirSistema {

bool Abrir(const QUrl& url)
{
    if (ManejadorActual()) return ManejadorActual()(url);
    return QDesktopServices::openUrl(url);
}

void EstablecerManejador(Manejador manejador)
{
    ManejadorActual() = std::move(manejador);
}

}  // namespace AbrirSistema
