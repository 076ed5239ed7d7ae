#pragma once
// Secondary windows that close only through their own commands: the frame
// shows no close button, and a close request from the frame (or Alt+F4) is
// refused until the window's own rule allows it. Escape in a dialog is the
// window's way back: it clicks its back button (cmdVolver, or cmdCerrar) when
// that button is enabled, and does nothing while it is disabled (long work
// running in the window); a window without such a button follows the close rule.

#include <functional>

class QWidget;

// Removes the close button from the window's frame and installs the refusal.
// `puedeCerrar` is asked at every close request; while it answers false the
// request is ignored. Without it, every request from the frame is refused and
// the window closes only when its own code hides it (QDialog::done and the like).
// Call before the window is shown.
void QuitarMenuCerrar(QWidget* ventana, std::function<bool()> puedeCerrar = {});
