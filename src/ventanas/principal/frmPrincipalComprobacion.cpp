// The main window's entries of the scrutiny and the analysis.

#include <QAction>
#include <QLineEdit>

#include "motor/EstadoTrabajo.h"
#include "nucleo/Mensaje.h"
#include "ventanas/comprobacion/frmAnalisis.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/principal/frmPrincipal.h"

// Opens the scrutiny and analysis dialogs from the main window. ConectarComprobacion finds the
// toolbar images and menu actions by the object names given when the window was built, and sends
// both of each pair to the same slot, so a click and a menu choice act alike. Both slots do
// nothing while calculando_ is set and run their dialog modally over the shared estado_.
void frmPrincipal::ConectarComprobacion()
{
    auto boton = [this](const char* nombre) { return findChild<QAbstractButton*>(QString::fromLatin1(nombre)); };
    auto accion = [this](const char* nombre) { return findChild<QAction*>(QString::fromLatin1(nombre)); };
    connect(boton("imgEscrutador"), &QAbstractButton::clicked, this, &frmPrincipal::AbrirEscrutador);
    connect(accion("menuEscrutador"), &QAction::triggered, this, &frmPrincipal::AbrirEscrutador);
    connect(boton("imgAnalisis"), &QAbstractButton::clicked, this, &frmPrincipal::AbrirAnalisis);
    connect(accion("menuAnalisis"), &QAction::triggered, this, &frmPrincipal::AbrirAnalisis);
}

void frmPrincipal::AbrirEscrutador()
{
    if (calculando_) return;
    frmEscrutar ventana(estado_, this);
    // The count comes from the text shown in the box, not from the matrix. When it reads 0, the
    // scrutiny gets 0 bets even if estado_ still holds rows.
    const bool hay = LeerCuenta(txtApuestasReducidas_->text()) > 0;
    ventana.setApuestasATRATAR(hay ? static_cast<int32_t>(estado_.ApuestasReducidas.Filas()) : 0);
    ventana.setEstrellasPrincipal(EstrellasMarcadasEnRejilla());
    ventana.exec();
}

void frmPrincipal::AbrirAnalisis()
{
    if (calculando_) return;
    if (LeerCuenta(txtApuestasReducidas_->text()) == 0) {
        CajaMensaje::Error(this, Mensaje(2, estado_.Idioma));
        return;
    }
    frmAnalisis ventana(estado_, this);
    ventana.setpublicApuestasAnalizar(static_cast<int32_t>(estado_.ApuestasReducidas.Filas()));
    ventana.exec();
}
