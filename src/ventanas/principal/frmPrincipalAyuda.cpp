/*
 * Wires the main window's Help commands by looking up its actions and buttons by object name, and
 * skips any that are not found. The connected lambdas keep pointers to the window and to the
 * language variable, so each command reads the language at the moment it runs, and that variable
 * must stay alive as long as the window. An event filter on cmdAlazar opens the credits on Alt +
 * right click and swallows that press.
 */
#include "ventanas/principal/frmPrincipalAyuda.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QUrl>

#include "nucleo/Mensaje.h"
#include "nucleo/Programa.h"
#include "ventanas/acerca/frmAcercaDe.h"
#include "ventanas/acerca/frmAutor.h"
#include "ventanas/acerca/frmComprobarVersion.h"
#include "ventanas/acerca/frmManual.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

// Alt + right button on cmdAlazar opens the credits.
class FiltroAutor : public QObject {
public:
    // The filter is parented to the window, so Qt deletes it with the window. It keeps a reference
    // to the language, which is read each time the credits open.
    FiltroAutor(QMainWindow& ventana, const int16_t& idioma) : QObject(&ventana), ventana_(ventana), idioma_(idioma) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress) {
            const auto* raton = static_cast<QMouseEvent*>(evento);
            // Both the right button and Alt must be held. Returning true eats the press, so
            // cmdAlazar never sees it. Every other event passes on unchanged.
            if (raton->button() == Qt::RightButton && (raton->modifiers() & Qt::AltModifier)) {
                frmAutor autor(idioma_, &ventana_);
                autor.exec();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QMainWindow& ventana_;
    const int16_t& idioma_;
};

}  // namespace

void AbrirManual(QMainWindow& ventana, int idioma)
{
    MostrarManual(&ventana, idioma);
}

void ConectarAyuda(QMainWindow& ventana, const int16_t& idioma)
{
    // findChild searches the window's whole child tree and returns null when no action has that
    // name. The entry is then left unwired.
    auto accion = [&](const char* nombre) { return ventana.findChild<QAction*>(QString::fromLatin1(nombre)); };
    QMainWindow* v = &ventana;
    // The connected lambdas copy these two pointers rather than the parameters. They run long
    // after this call, so the window and the language they point to must outlive the connections.
    const int16_t* i = &idioma;

    if (QAction* web = accion("menuWeb")) {
        web->setText(QStringLiteral("Web: ") + DireccionWeb());
        // Using the window as the context object drops each connection when the window is
        // destroyed.
        QObject::connect(web, &QAction::triggered, v, [v, i] { AbrirSistema::AbrirAvisando(v, *i, QUrl(DireccionWeb())); });
    }
    if (QAction* manual = accion("menuManual"))
        QObject::connect(manual, &QAction::triggered, v, [v, i] { AbrirManual(*v, *i); });
    if (auto* imgAyuda = ventana.findChild<QAbstractButton*>(QStringLiteral("imgAyuda")))
        QObject::connect(imgAyuda, &QAbstractButton::clicked, v, [v, i] { AbrirManual(*v, *i); });
    if (QAction* version = accion("menuComprobarVersion"))
        QObject::connect(version, &QAction::triggered, v, [v, i] {
            // Each check builds a fresh modal dialog on the stack. It is destroyed when exec
            // returns.
            frmComprobarVersion ventanaVersion(*i, VersionPrograma(), DireccionWeb(), v);
            ventanaVersion.exec();
        });
    if (QAction* acerca = accion("menuAcercade"))
        QObject::connect(acerca, &QAction::triggered, v, [v, i] {
            frmAcercaDe acercaDe(*i, VersionPrograma(), DireccionWeb(), v);
            acercaDe.exec();
        });
    ActivarAyudaF1(&ventana, idioma);
    if (auto* azar = ventana.findChild<QAbstractButton*>(QStringLiteral("cmdAlazar")))
        azar->installEventFilter(new FiltroAutor(ventana, idioma));
}
