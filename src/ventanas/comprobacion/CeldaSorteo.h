#pragma once
// One cell of the scrutiny's draw grids (a number 1..50 or a star 1..12).
// A marked cell is opaque with the background it was given (light green for
// a number of the main window's system, light red otherwise); an unmarked one
// is transparent. A marked number can also be fixed: a thick frame is drawn
// around it. Mark and fixed state are read back from the cell itself.

#include <QColor>
#include <QLabel>

class CeldaSorteo : public QLabel {
    Q_OBJECT
public:
    // `textoMarcado` / `textoSinMarcar`: the text colour in each state.
    CeldaSorteo(int valor, const QColor& textoMarcado, const QColor& textoSinMarcar, QWidget* padre = nullptr);

    int Valor() const { return valor_; }
    bool Marcado() const { return autoFillBackground(); }
    bool Fijo() const { return fijo_; }
    QColor Fondo() const { return palette().color(QPalette::Window); }

    // Marks the cell on `fondo`; unmarking also clears the fixed state.
    void Marcar(const QColor& fondo);
    void Desmarcar();
    void Fijar(bool fijo);

signals:
    void pulsada();          // left click
    void pulsadaDerecha();   // right click

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void ColorTexto(const QColor& color);

    int valor_;
    QColor textoMarcado_;
    QColor textoSinMarcar_;
    bool fijo_ = false;
};
