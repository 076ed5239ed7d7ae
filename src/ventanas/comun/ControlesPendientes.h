#pragma once
// Commands whose windows are not part of the program yet: they are shown,
// disabled, and stay disabled when the window unlocks its controls. A command
// becomes available when its window is wired in and the mark is removed.

#include <QAction>
#include <QVariant>
#include <QWidget>

inline constexpr const char* kPropiedadPendiente = "torvesaPendiente";

inline void MarcarPendiente(QObject* control)
{
    control->setProperty(kPropiedadPendiente, true);
    if (auto* w = qobject_cast<QWidget*>(control)) w->setEnabled(false);
    if (auto* a = qobject_cast<QAction*>(control)) a->setEnabled(false);
}

inline bool EsPendiente(const QObject* control)
{
    return control->property(kPropiedadPendiente).toBool();
}

// Enables or disables a control; a pending one stays disabled.
inline void Habilitar(QObject* control, bool habilitado)
{
    const bool valor = habilitado && !EsPendiente(control);
    if (auto* w = qobject_cast<QWidget*>(control)) w->setEnabled(valor);
    if (auto* a = qobject_cast<QAction*>(control)) a->setEnabled(valor);
}
