// The main window's print commands: the final bets on tickets (toolbar image
// and Developments menu) and the detailed report of the final bets.

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

#include "motor/EstadoTrabajo.h"
#include "nucleo/Mensaje.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"
#include "ventanas/principal/frmPrincipal.h"

void frmPrincipal::ConectarImpresion()
{
    connect(findChild<QAbstractButton*>(QStringLiteral("imgImprimir")), &QAbstractButton::clicked, this,
            &frmPrincipal::ImprimirBoletos);
    connect(findChild<QAction*>(QStringLiteral("menuImprimirCombinacion")), &QAction::triggered, this,
            &frmPrincipal::ImprimirBoletos);
    connect(findChild<QAbstractButton*>(QStringLiteral("cmdImprimirInformeApuestas")), &QAbstractButton::clicked, this,
            &frmPrincipal::ImprimirInformeApuestas);
}

void frmPrincipal::ImprimirBoletos()
{
    if (LeerCuenta(txtApuestasReducidas_->text()) == 0 || estado_.ApuestasReducidas.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, estado_.Idioma));
        return;
    }
    // The base name: the base file's, or the bet file's in the mode "Desde fichero".
    const char* caja = optBase_[0]->isChecked() ? "txtFicheroBASE" : "txtFicheroASCII";
    const QString nombre = findChild<QLineEdit*>(QString::fromLatin1(caja))->text();
    frmImprimir ventana(estado_, 0, estado_.ApuestasReducidas, static_cast<int32_t>(estado_.ApuestasReducidas.Filas()),
                        nombre, this);
    ventana.exec();
}

void frmPrincipal::ImprimirInformeApuestas()
{
    if (LeerCuenta(txtApuestasReducidas_->text()) == 0 || estado_.ApuestasReducidas.Vacia()) {
        CajaMensaje::Error(this, Mensaje(2, estado_.Idioma));
        return;
    }
    frmImprimirInformePDF ventana(estado_, estado_.ApuestasReducidas, static_cast<int32_t>(estado_.ApuestasReducidas.Filas()),
                                  this);
    ventana.exec();
}
