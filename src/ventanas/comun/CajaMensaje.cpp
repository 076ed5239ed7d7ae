/*
 * Shows every message box of the program through one function that either hands the message to a
 * replaceable handler or builds a modal QMessageBox with a fixed title, the icon of its kind and
 * the buttons of a question or a plain notice. The four public calls only fill a MensajeCaja and
 * pass it on. A handler set through EstablecerManejador takes over all of them until an empty one
 * is set.
 */
#include "ventanas/comun/CajaMensaje.h"

#include <QMessageBox>

namespace {

CajaMensaje::Manejador& ManejadorActual()
{
    // Function-local static, so the handler exists from first use and starts empty; an empty
    // std::function tests false in Mostrar, which then shows a real box.
    static CajaMensaje::Manejador manejador;
    return manejador;
}

QMessageBox::Icon IconoQt(IconoMensaje icono)
{
    switch (icono) {
    case IconoMensaje::Critico: return QMessageBox::Critical;
    case IconoMensaje::Exclamacion: return QMessageBox::Warning;
    case IconoMensaje::Pregunta: return QMessageBox::Question;
    case IconoMensaje::Informacion: break;
    }
    // Informacion, and any value not listed above, gets the information icon.
    return QMessageBox::Information;
}

bool Mostrar(QWidget* padre, const MensajeCaja& mensaje)
{
    if (const auto& manejador = ManejadorActual())
        return manejador(mensaje);

    QMessageBox caja(IconoQt(mensaje.icono), QStringLiteral("TORVESA"), mensaje.texto, QMessageBox::NoButton, padre);
    if (mensaje.siNo) {
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        caja.setDefaultButton(QMessageBox::No);
        caja.setEscapeButton(QMessageBox::No);
    } else {
        caja.setStandardButtons(QMessageBox::Ok);
    }
    // A plain box has only Ok, so exec never returns Yes and the result is false; the callers of
    // plain boxes ignore it.
    return caja.exec() == QMessageBox::Yes;
}

}  // namespace

namespace CajaMensaje {

void Error(QWidget* padre, const QString& texto)
{
    Mostrar(padre, {texto, IconoMensaje::Critico, false});
}

void Aviso(QWidget* padre, const QString& texto)
{
    Mostrar(padre, {texto, IconoMensaje::Exclamacion, false});
}

void Informacion(QWidget* padre, const QString& texto)
{
    Mostrar(padre, {texto, IconoMensaje::Informacion, false});
}

bool Pregunta(QWidget* padre, const QString& texto)
{
    return Mostrar(padre, {texto, IconoMensaje::Pregunta, true});
}

void EstablecerManejador(Manejador manejador)
{
    ManejadorActual() = std::move(manejador);
}

}  // namespace CajaMensaje
