#pragma once
// Saving a large set of bets as text from a window: the save runs on a worker
// thread while a small window shows how far it has gone, with a button that
// cancels it. A cancelled or failed save leaves the old file exactly as it
// was (the safe save); the bets are read where they are, never copied.
//
// A save of fewer than kFilasSinProgreso bets is done at once, without the
// window: it takes less time than the window would take to show.

#include <QDialog>
#include <QString>

#include <cstddef>

#include "motor/MatrizBytes.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TrabajoLargo;
struct Progreso;

enum class ResultadoGuardado { Guardado, Cancelado, Fallido };

class frmGuardandoApuestas : public QDialog {
    Q_OBJECT
public:
    static constexpr std::size_t kFilasSinProgreso = 1'000'000;

    // Saves `apuestas` to `ruta` in the layout `formato` / `separador`
    // (EscribirApuestas.h); with `umbral` bets or more through this window.
    // On failure, `error` receives the system's description.
    static ResultadoGuardado Guardar(QWidget* padre, const QString& ruta, const MatrizBytes& apuestas, int formato,
                                     int separador, int idioma, QString* error = nullptr,
                                     std::size_t umbral = kFilasSinProgreso);

private:
    frmGuardandoApuestas(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador, int idioma,
                         QWidget* padre);
    void Mostrar(const Progreso& progreso);
    void Terminado(const QString& error);

protected:
    // Escape and the frame's close button cancel the save (the window closes when it has stopped).
    void reject() override;
    void closeEvent(QCloseEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    const QString ruta_;
    const MatrizBytes& apuestas_;
    const int formato_, separador_;
    TrabajoLargo* trabajo_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QPushButton* cmdCancelar_ = nullptr;
    bool iniciado_ = false, terminado_ = false;
    ResultadoGuardado resultado_ = ResultadoGuardado::Fallido;
    QString error_;
};
