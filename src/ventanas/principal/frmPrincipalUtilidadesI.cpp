// The main window's entries of the T-if-M reducer, the random bet generator
// and the splitter: each opens its window, modally, in the current language.

#include <QAction>
#include <QPushButton>

#include "motor/EstadoTrabajo.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"
#include "ventanas/utilidades/frmTsiM.h"

void frmPrincipal::ConectarUtilidadesI()
{
    auto accion = [this](const char* nombre) { return findChild<QAction*>(QString::fromLatin1(nombre)); };
    auto generador = [this] {
        frmGeneradorApuestas ventana(estado_.Idioma, this);
        ventana.EstablecerPrecio(estado_.PrecioApuesta);
        ventana.exec();
    };
    connect(accion("menuGeneradorApuestas"), &QAction::triggered, this, generador);
    connect(findChild<QPushButton*>(QStringLiteral("cmdGeneradorApuestas")), &QPushButton::clicked, this, generador);
    connect(accion("menuReductorTsiM"), &QAction::triggered, this, [this] {
        frmTsiM ventana(estado_.Idioma, this);
        ventana.EstablecerPrecio(estado_.PrecioApuesta);
        ventana.exec();
    });
    connect(accion("menuFraccionar"), &QAction::triggered, this, [this] {
        frmFraccionador ventana(estado_.Idioma, this);
        ventana.exec();
    });
}
