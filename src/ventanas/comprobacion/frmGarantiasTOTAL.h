#pragma once
// The guarantees window: what the final bets guarantee, on the numbers only,
// over the total system of the marks (draws of k numbers), the imported
// system or the conditioned system. Per class of draws (the best hit some
// bet gets), the count of draws, the cumulative percentage, and the lowest
// and highest number of bets with each hit count; the same as copyable text,
// as a tabulated report, and the draws of one class saved as a bet file.
//
// The calculation runs on a worker thread with the waiting panel and its stop
// control. Closed only by cmdVolver.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "motor/EstadoTrabajo.h"
#include "motor/comprobacion/garantias.h"

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TrabajoLargo;
class EtiquetaPulsable;

class frmGarantiasTOTAL : public QDialog {
    Q_OBJECT
public:
    struct Datos {
        int idioma = 1;
        const EstadoTrabajo* estado = nullptr;   // marks, final, imported and conditioned bets (read only)
        std::size_t numApuestas = 0;             // final bets measured: every row of ApuestasReducidas
        bool desdeFichero = false;               // the main window's mode "Desde fichero"
        int64_t condicionadas = 0;               // the main window's conditioned count
    };
    explicit frmGarantiasTOTAL(const Datos& datos, QWidget* padre = nullptr);
    ~frmGarantiasTOTAL() override;

    // The last calculation's results (empty classes before one or after a change).
    const EstadisticaGarantias& Estadistica() const { return estadistica_; }
    const std::vector<uint8_t>& ClaseGarantias() const { return clases_; }
    bool CalculoEnMarcha() const;

signals:
    // A calculation ended (shown, or stopped).
    void calculoTerminado();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Disenar();
    void PonerTextos();
    void AlinearCabecera();
    void ElegirSistema(int sistema);
    void CambiarK(int posicion);
    void Limpiar();
    void CalcularGarantias();
    void AlTerminar(const QString& error);
    void Detener();
    void MostrarGarantias();
    void MostrarPanelEspera(bool visible);
    void VerInformeTabulado();
    void Guardar();
    int Sistema() const;
    int KDePosicion(int posicion) const { return posicion <= 0 ? 5 : posicion; }
    int64_t SorteosSistema(int sistema) const;
    MatrizBytes TablaSorteos(int sistema, int k) const;

    Datos datos_;
    // Results of the last calculation: system, k, draws, classes, statistics.
    int sistemaCalculado_ = -1;
    int kCalculado_ = 5;
    int64_t sorteosCalculados_ = 0;
    std::vector<uint8_t> clases_;
    EstadisticaGarantias estadistica_;
    // The work's own copy until it reaches the window's thread.
    std::vector<uint8_t> clasesTrabajo_;
    EstadisticaGarantias estadisticaTrabajo_;
    bool completoTrabajo_ = false;
    int sistemaTrabajo_ = 0, kTrabajo_ = 5;
    int64_t sorteosTrabajo_ = 0;

    TrabajoLargo* trabajo_ = nullptr;
    bool cerrando_ = false;

    QLabel* lblTituloApuestas_ = nullptr;
    std::array<QRadioButton*, 3> optTipoGarantias_{};
    std::array<EtiquetaPulsable*, 3> lbltitulo_{};
    QComboBox* cboTipoGarantias_ = nullptr;
    QLabel* lblApuestas_ = nullptr;
    QLabel* lblPorcentajes_ = nullptr;
    QLabel* lblDe_ = nullptr;
    // By class (best hit 0..5).
    std::array<QLabel*, 6> lblApu_{};
    std::array<QLabel*, 6> lblPor_{};
    std::array<std::array<QLabel*, 6>, 6> lblde_{};   // [best][hits]
    QPlainTextEdit* txtResumen_ = nullptr;
    QPushButton* cmdCalcularGarantias_ = nullptr;
    QPushButton* cmdVerInformeTabulado_ = nullptr;
    QPushButton* cmdGuardar_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QFrame* picVentanaGarantias_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    QFrame* picFondoProgressBar_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QPushButton* cmdStop_ = nullptr;
};
