#pragma once
// The process window: shows a reduction while it runs on the worker thread of
// the calculation (type and method, the best count found so far and the cycle
// that found it, its price, the finished cycles and the progress bar) and
// offers the stop control. It cannot be closed from its frame; the
// calculation closes it when the work has ended.
//
// The price is that of what will be bought: the count times the star
// multiplier (the pairs each bet is played with) times the price of a bet,
// as the main window's total boxes show it.

#include <QDialog>

#include <cstdint>

class QLabel;
class QProgressBar;
class QFrame;
class ImagenBoton;

class frmVentanaProceso : public QDialog {
    Q_OBJECT
public:
    // `idioma` 1 Spanish, 2 English; `multiplicador` the star multiplier of the
    // calculation; `ciclos` whether the search goes on in cycles until stopped;
    // `tipo` and `metodo` are the texts of the main window's lists;
    // `condicionadas` the conditioned count shown at start.
    frmVentanaProceso(int idioma, double precioApuesta, double multiplicador, bool ciclos, const QString& tipo,
                      const QString& metodo, int32_t condicionadas, QWidget* padre = nullptr);

    // Progress bar 0..100.
    void MostrarProgreso(int porcentaje);
    // Finished cycles (lblCiclos).
    void MostrarCiclos(int32_t ciclos);
    // A better cover: its count and the number of the cycle that found it.
    // `precioSimple` writes the price as a plain decimal number (type "2 (n-3)").
    void Publicar(int32_t cuenta, int32_t ciclo, bool precioSimple = false);
    // The exact-count adjustment begins: the stop control goes, the bar restarts
    // and the caption says so.
    void IniciarAjuste();
    // The work has ended: the window may close, and closes.
    void Terminar();

    // The stop control was used (or the work has ended).
    bool Detener() const { return detener_; }
    bool Terminado() const { return terminado_; }

signals:
    // The stop control was used.
    void detencionPedida();

protected:
    void reject() override;

private:
    int idioma_;
    double precio_;   // of one count: a bet's price times the star multiplier
    bool detener_ = false;
    bool terminado_ = false;

    QLabel* lblTipo_ = nullptr;
    QLabel* lblMetodo_ = nullptr;
    QLabel* lblApuestasVP_ = nullptr;
    QLabel* lblPrecioVP_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    QFrame* picFondoProgressBar_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    ImagenBoton* cmdDETENER_ = nullptr;
};
