#pragma once
// The process window: shows a reduction while it runs on the worker thread of
// the calculation (type and method, the best count found so far and the cycle
// that found it, its price, the finished cycles and the progress bar) and
// offers the stop control. It cannot be closed from its frame; the
// calculation closes it when the work has ended.
//
// A search that goes on until it is stopped (cycles on, or the deep method)
// says so in the window, and the window shows how long the search has run and
// how long ago it found its last smaller cover, so that a long wait with the
// same count still shows the work alive.
//
// The price is that of what will be bought: the count times the star
// multiplier (the pairs each bet is played with) times the price of a bet,
// as the main window's total boxes show it.

#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>

class QLabel;
class QProgressBar;
class QFrame;
class QTimer;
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

    // The deep method: it looks for smaller covers until it is stopped, so the
    // bar turns into a busy bar (a percentage would stay full) and a line says so.
    void BuscarHastaDetener();
    // Progress bar 0..100 (ignored while the bar is a busy bar).
    void MostrarProgreso(int porcentaje);
    // The time line: the search's running time and, once a cover has been
    // published, the time since the last one. Called every second.
    void MostrarTiempo(qint64 msDesdeInicio, qint64 msDesdeMejora);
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
    bool sinFin_ = false;       // the bar is a busy bar
    bool publicado_ = false;    // a cover has been published
    QElapsedTimer inicio_;
    QElapsedTimer mejora_;
    QTimer* reloj_ = nullptr;

    QLabel* lblTipo_ = nullptr;
    QLabel* lblMetodo_ = nullptr;
    QLabel* lblApuestasVP_ = nullptr;
    QLabel* lblPrecioVP_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    QLabel* lblTiempo_ = nullptr;
    QLabel* lblHastaDetener_ = nullptr;
    QFrame* picFondoProgressBar_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    ImagenBoton* cmdDETENER_ = nullptr;
};
