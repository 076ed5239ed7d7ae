#pragma once
// A bar chart painted with QPainter: one bar per value, its label under it,
// the highest value marked on the axis. Used by the draw history for the
// frequencies of the numbers and of the stars.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class GraficoBarras : public QWidget {
    Q_OBJECT
public:
    explicit GraficoBarras(const QColor& color, QWidget* padre = nullptr);

    // The bars in the order shown: a label and a value each.
    void EstablecerValores(const QStringList& etiquetas, const std::vector<int>& valores);
    void EstablecerTitulo(const QString& titulo);

    const std::vector<int>& Valores() const { return valores_; }
    const QStringList& Etiquetas() const { return etiquetas_; }

    QSize sizeHint() const override { return {520, 170}; }
    QSize minimumSizeHint() const override { return {260, 120}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
    QString titulo_;
    QStringList etiquetas_;
    std::vector<int> valores_;
};
