#include "ventanas/comun/QuitarMenuCerrar.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace {

// Watches the window's close requests and the Escape key of a dialog (which
// would otherwise reject it without a close event).
class GuardaCierre : public QObject {
public:
    GuardaCierre(QWidget* ventana, std::function<bool()> puedeCerrar)
        : QObject(ventana), puedeCerrar_(std::move(puedeCerrar))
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
        } else if (evento->type() == QEvent::KeyPress && qobject_cast<QDialog*>(objeto)) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier && !Permitido()) return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool Permitido() const { return puedeCerrar_ && puedeCerrar_(); }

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
