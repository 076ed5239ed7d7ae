#include "ventanas/comun/QuitarMenuCerrar.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

// The window's own way back ("&Volver" / "&Back", or "&Cerrar" / "&Close"):
// a button of this window (not of a window it opened) that is showing.
QAbstractButton* BotonVolver(QWidget* ventana)
{
    for (const QString& nombre : {QStringLiteral("cmdVolver"), QStringLiteral("cmdCerrar")})
        for (QAbstractButton* b : ventana->findChildren<QAbstractButton*>(nombre))
            if (b->window() == ventana && b->isVisibleTo(ventana)) return b;
    return nullptr;
}

// Watches the window's close requests and the Escape key of a dialog (which
// would otherwise reject it without a close event).
class GuardaCierre : public QObject {
public:
    GuardaCierre(QWidget* ventana, std::function<bool()> puedeCerrar)
        : QObject(ventana), ventana_(ventana), puedeCerrar_(std::move(puedeCerrar))
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Close) {
            if (!Permitido()) {
                evento->ignore();
                return true;
            }
        } else if (evento->type() == QEvent::KeyPress && objeto == ventana_ && qobject_cast<QDialog*>(objeto)) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
                // Escape is the way back, as the window's own button: it does
                // nothing while that button is disabled (long work running).
                if (QAbstractButton* volver = BotonVolver(ventana_)) {
                    if (volver->isEnabled()) volver->click();
                    return true;
                }
                if (!Permitido()) return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool Permitido() const { return puedeCerrar_ && puedeCerrar_(); }

    QWidget* ventana_;
    std::function<bool()> puedeCerrar_;
};

}  // namespace

void QuitarMenuCerrar(QWidget* ventana, std::function<bool()> puedeCerrar)
{
    Qt::WindowFlags banderas = ventana->windowFlags();
    banderas |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    banderas &= ~(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    ventana->setWindowFlags(banderas);
    ventana->installEventFilter(new GuardaCierre(ventana, std::move(puedeCerrar)));
}
