#pragma once
// Small widgets of the main window and the process window: the cells of the
// number and star grids, the picture buttons with their hover frame, and the
// clickable labels of the filter list and of the option titles.

#include <QAbstractButton>
#include <QColor>
#include <QIcon>
#include <QLabel>

// A picture used as a button. While the pointer is over it (and it is
// enabled) a frame is drawn around it; a disabled one is drawn greyed. With a
// text, the picture sits on the left and the text (blanks trimmed) beside it.
class ImagenBoton : public QAbstractButton {
    Q_OBJECT
public:
    ImagenBoton(const QIcon& icono, int lado, QWidget* padre = nullptr);

    // The hover frame is showing.
    bool MarcoVisible() const { return marco_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void changeEvent(QEvent*) override;

private:
    int lado_;
    bool marco_ = false;
};

// One cell of a number or star grid. The mark lives in the cell itself: a
// marked cell is opaque with the marked background, an unmarked one is
// transparent, and Marcado() reads it back from there.
class CeldaMarca : public QLabel {
    Q_OBJECT
public:
    struct Colores {
        QColor fondoMarcado;
        QColor textoMarcado;
        QColor textoSinMarcar;
    };
    CeldaMarca(const QString& texto, const Colores& colores, QWidget* padre = nullptr);

    bool Marcado() const { return autoFillBackground(); }
    void Marcar(bool marcado);

signals:
    void pulsada();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    Colores colores_;
};

// A label that reports a left click (option titles, filter names).
class EtiquetaPulsable : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void pulsada();
    void entrada();
    void salida();

protected:
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
};
