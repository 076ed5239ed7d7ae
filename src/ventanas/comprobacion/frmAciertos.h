#pragma once
// The hit-count picker of the filter dialogs: the counts 0 to 5 as six
// toggles. The caller fills the exchange vector, gives the range of counts
// that may be chosen and shows the window modally; every click writes the
// vector at once, and whatever it holds when the window closes is the choice.

#include <QDialog>

#include <array>

#include "ventanas/comprobacion/AciertosSeleccionados.h"

class CeldaAcierto;

class frmAciertos : public QDialog {
    Q_OBJECT
public:
    // `aciertos` must hold at least six entries; it is read when the window
    // is shown and written on every change. Counts outside
    // [minimoAcierto, maximoAcierto] are shown disabled.
    frmAciertos(AciertosSeleccionados& aciertos, int minimoAcierto, int maximoAcierto, int idioma,
                QWidget* padre = nullptr);

    int MinimoAcierto() const { return minimo_; }
    int MaximoAcierto() const { return maximo_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Dibujar();
    void Alternar(int cuenta);
    void Todos(bool elegir);

    AciertosSeleccionados& aciertos_;
    int minimo_;
    int maximo_;
    std::array<CeldaAcierto*, 6> lblAciertos_{};
};
