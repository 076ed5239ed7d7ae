#pragma once
// A control that a window shows and hides as its state changes (a waiting
// panel, the fields of one mode) keeps its place in the layout while hidden,
// so that the rest of the window does not move or change size each time.

#include <QSizePolicy>
#include <QWidget>

inline void ReservarLugar(QWidget* control)
{
    if (!control) return;
    QSizePolicy politica = control->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    control->setSizePolicy(politica);
}
