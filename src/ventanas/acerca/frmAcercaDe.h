#pragma once
// "Acerca de ..." / "About ...": the program's name and version, its date and
// the maker's web address over a black background where white points drift
// to the right, the larger ones faster. The points move from a timer (about
// 30 frames a second) that runs only while the window is shown.

#include <QDialog>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <random>
#include <vector>

class frmAcercaDe : public QDialog {
    Q_OBJECT
public:
    frmAcercaDe(int idioma, const QString& version, const QString& web, QWidget* padre = nullptr);

    // The animation's timer (tests check it runs while shown and stops on close).
    const QTimer& Reloj() const { return reloj_; }
    // One step of the animation (the timer calls it).
    void Avanzar();

    static constexpr int kPuntos = 151;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    struct Punto {
        double x, y, tamano;
    };
    double Azar();
    void Recolocar(Punto& p);

    QTimer reloj_;
    std::mt19937 azar_{std::random_device{}()};
    std::vector<Punto> puntos_;
};
