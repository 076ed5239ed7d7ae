#pragma once
// Widgets shared by the filter dialogs: the grid of the numbers 1 to 50, and
// two labels that keep their caption exactly as written while drawing its
// pieces (the parts between runs of two or more blanks) where the dialog's
// controls are: over columns of boxes, or around boxes set inside the caption.

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class CeldaMarca;

// The pieces of a caption: split at runs of two or more blanks, empty pieces dropped.
QStringList PiezasTexto(const QString& texto);

// A caption whose pieces are drawn centred over other widgets of the window
// (column headings, or the "OR" between two columns). text() is the caption.
class EtiquetaAnclada : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaAnclada(const QString& texto, QWidget* padre = nullptr);

    // Piece `pieza` is centred over `a`, or over the middle of `a` and `b`.
    void Anclar(int pieza, QWidget* a, QWidget* b = nullptr);
    // Piece `pieza` ends just before `a` (a caption to the left of its box).
    void AnclarAntes(int pieza, QWidget* a);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Ancla {
        QWidget* a = nullptr;
        QWidget* b = nullptr;
        bool antes = false;
    };
    std::vector<Ancla> anclas_;
};

// A caption with controls set into it: control k sits right after piece k
// (a caption "Suma :          -" with two boxes reads "Suma : [ ] - [ ]").
// The controls become children of the label. text() is the caption.
class EtiquetaConCajas : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetaConCajas(const QString& texto, QWidget* padre = nullptr);

    // Sets `control` after piece `pieza`.
    void Insertar(int pieza, QWidget* control);
    // Piece `pieza` takes at least `ancho` pixels (so that the controls of
    // several captions line up); its text stays left-aligned.
    void AnchoMinimoPieza(int pieza, int ancho);
    // The natural width of piece `pieza`.
    int AnchoPieza(int pieza) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // x of every piece and control, laid out left to right.
    struct Colocacion {
        std::vector<int> piezas;
        std::vector<int> controles;
        int ancho = 0;
    };
    Colocacion Colocar() const;

    std::vector<QWidget*> controles_;   // by piece, null where none
    std::vector<int> anchosMinimos_;    // by piece
};

// The 50 numbers as clickable cells, laid out like the main window's grid (nine
// rows; column c holds 9c+1..9c+9). A selected cell has an opaque light yellow
// background; an unselected one is transparent with dark blue text. Disabled
// cells (numbers not marked in the main window) cannot be clicked.
class RejillaNumeros : public QWidget {
    Q_OBJECT
public:
    // Cells are named prefijo_0 .. prefijo_49 (prefijo_i is number i+1).
    RejillaNumeros(const QString& prefijo, QWidget* padre = nullptr);

    CeldaMarca* Celda(int numero) const { return celdas_[static_cast<std::size_t>(numero - 1)]; }

    // Enables the cells of the numbers marked in the main window ([n] for number n), disables the rest.
    void Habilitar(const std::array<bool, 51>& marcados);
    // Draws the row: a number is shown selected when its flag is 1 and its
    // cell is enabled; every other number is shown unselected and its flag set to 0.
    void Mostrar(std::array<uint8_t, 51>& fila);
    // The state of the 50 cells into the row (1 selected, 0 not).
    void Guardar(std::array<uint8_t, 51>& fila) const;
    // Every cell unselected.
    void Limpiar();

signals:
    // An enabled cell was clicked; it has already toggled.
    void numeroPulsado(int numero);

private:
    std::array<CeldaMarca*, 50> celdas_{};
};
