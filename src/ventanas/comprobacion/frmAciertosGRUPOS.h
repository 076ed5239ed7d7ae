#pragma once
// The wide hit-count picker: the counts 0 to 50 as toggles, with "all" and
// "none" buttons and a title line given by the caller. It works as
// frmAciertos does: the exchange vector is read when the window is shown and
// written on every change, and there is no cancel. No window of the program
// opens it at present; it is ready for a filter that counts more than five hits.

#include <QDialog>

#include <array>

#include "ventanas/comprobacion/AciertosSeleccionados.h"

class CeldaAcierto;
class QLabel;

class frmAciertosGRUPOS : public QDialog {
    Q_OBJECT
public:
    // `aciertos` is resized to 51 entries when shorter. Counts outside
    // [minimoAcierto, maximoAcierto] are shown disabled; "all" and "none" act
    // on every count from 0 to maximoAcierto, the disabled ones included.
    frmAciertosGRUPOS(AciertosSeleccionados& aciertos, int minimoAcierto, int maximoAcierto, int idioma,
                      const QString& titulo, QWidget* padre = nullptr);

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
    std::array<CeldaAcierto*, 51> lblAciertos_{};
};
