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

namespace {

// Both commands need final bets: without them, message 2 and true.
bool SinApuestasFinales(QWidget* ventana, const QLineEdit* cuenta, const EstadoTrabajo& estado)
{
    if (LeerCuenta(cuenta->text()) != 0 && !estado.ApuestasReducidas.Vacia()) return false;
    CajaMensaje::Error(ventana, Mensaje(2, estado.Idioma));
    return true;
}

}  // namespace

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
    if (SinApuestasFinales(this, txtApuestasReducidas_, estado_)) return;
    // The base name: the base file's, or the bet file's in the mode "Desde fichero".
    const char* caja = optBase_[0]->isChecked() ? "txtFicheroBASE" : "txtFicheroASCII";
    const QString nombre = findChild<QLineEdit*>(QString::fromLatin1(caja))->text();
    frmImprimir ventana(estado_, 0, estado_.ApuestasReducidas, static_cast<int32_t>(estado_.ApuestasReducidas.Filas()),
                        nombre, this);
    ventana.exec();
}

void frmPrincipal::ImprimirInformeApuestas()
{
    if (SinApuestasFinales(this, txtApuestasReducidas_, estado_)) return;
    frmImprimirInformePDF ventana(estado_, estado_.ApuestasReducidas, static_cast<int32_t>(estado_.ApuestasReducidas.Filas()),
                                  this);
    ventana.exec();
}
