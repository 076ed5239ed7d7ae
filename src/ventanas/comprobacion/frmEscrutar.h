#pragma once
// The scrutiny window (ESCRUTADOR / CHECKER): checks a set of bets against a
// draw of five numbers and two stars, totals the bets of each result class,
// shows the price of the bets and pages through them a ticket (five bets) at
// a time with the hits of each.
//
// The bets are the main window's final bets (mode 0, "Combinación actual",
// the first ApuestasATRATAR rows of ApuestasReducidas) or the bets of a text
// file as they stand (mode 1, "Combinación nueva"). The draw is the work
// state's CombinacionGanadora: marked on the window's grids when it is shown,
// rebuilt after every change of the marks, so the next opening and a base
// saved afterwards see it.
//
// The scrutiny and the import run on a worker thread through the shared
// long-work helper: the window's controls are disabled (the list below) and
// the "Escrutando ..." caption changes colour every 5 ms until it ends.
//
// The hits and the summary on screen always belong to the bets and the draw
// shown: a change of either clears them until the next scrutiny. A draw taken
// from the history shows its date.
//
// The print commands `cmdImprimir` (tickets) and `cmdImprimirPDF` (the
// detailed report) print the bets under scrutiny (ApuestasEscrutar() and
// ApuestasATRATAR()).

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"
#include "motor/comprobacion/escrutinio.h"

struct EstadoTrabajo;
struct ResultadoImportacion;
class CeldaSorteo;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class ImagenBoton;
class TrabajoLargo;

class frmEscrutar : public QDialog {
    Q_OBJECT
public:
    // `estado` lives for the whole run: the window reads the language, the
    // price, the final bets and the marked numbers, and reads and writes the draw.
    explicit frmEscrutar(EstadoTrabajo& estado, QWidget* padre = nullptr);
    ~frmEscrutar() override;

    // --- Set before the window is shown ---
    // Number of the main window's final bets (0 when there are none).
    void setApuestasATRATAR(int32_t apuestas) { ApuestasATRATAR_ = apuestas; }
    // The stars marked on the main window (1..12): a drawn star among them is light green.
    void setEstrellasPrincipal(const std::vector<uint8_t>& estrellas);

    // Sets the draw to check (numbers and stars as CombinacionGanadora holds
    // them, 0 for an unmarked place). Before the window is shown it only sets
    // the work state's draw; while it is shown it marks the grids as well and
    // runs the scrutiny.
    void EstablecerSorteo(const Sorteo& sorteo);

    // --- What the window holds ---
    int32_t ApuestasATRATAR() const { return ApuestasATRATAR_; }
    // The bets under scrutiny: the first ApuestasATRATAR() rows, 7 positions
    // each (numbers, stars). Valid until the next change of mode or import.
    const MatrizBytes& ApuestasEscrutar() const { return *ApuestasEscrutar_; }
    // Hits of the bets of the last scrutiny and its class counts.
    const ResultadoEscrutinio& Resultado() const { return resultado_; }
    int BoletoActual() const { return BoletoActual_; }
    int NumeroBoletos() const;
    // A scrutiny or an import is running.
    bool Ocupada() const;

    // --- Operations (the window's own commands call them) ---
    // Rebuilds CombinacionGanadora from the marks; true when 5 numbers and 2
    // stars are marked, or nothing at all.
    bool LeerSorteo();
    // Takes the mode's source as the bets under scrutiny (the main window's
    // final bets, or the imported ones) and its first n bets, n being the
    // mode's count box, as ApuestasATRATAR.
    void CargarApuestasEscrutar();
    // Starts the scrutiny; false (after message 62) when the draw is incomplete.
    bool EscrutarApuestas();
    void MostrarBoleto(int boleto);

signals:
    // A scrutiny ended and its summary and first ticket are shown.
    void escrutinioTerminado();
    // An import of a bet file ended (by any of its ways out) and the window is usable again.
    void importacionTerminada();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    enum class Etapa { Ninguna, Importando, Escrutando };

    void Construir();
    QWidget* ConstruirSorteo();
    QWidget* ConstruirModo();
    QWidget* ConstruirResumen();
    QWidget* ConstruirBoleto();
    void Conectar();
    void PonerTextos();

    // Marks.
    QColor FondoNumero(int numero) const;
    QColor FondoEstrella(int estrella) const;
    bool ModoActualConApuestas() const;
    void MarcarSorteoGuardado();
    void PulsarNumero(int indice);
    void FijarNumero(int indice);
    void PulsarEstrella(int indice);
    void IniciarNumeros();
    void AlAzar();

    // Modes, import, controls.
    void CambiarModo(int indice);
    void DesdeFichero();
    void ImportacionLeida();
    void RestaurarTrasFallo();
    void HabilitarControles(bool habilitar);
    void AlTerminarTrabajo(const QString& error);
    void EscrutinioHecho();
    // The draw on the grids changed: reads it and forgets what belonged to the draw before.
    void SorteoCambiado();
    // Clears the hits and the summary of the last scrutiny (the ticket is shown again without them).
    void OlvidarEscrutinio();
    // "Sorteo del dd/mm/yyyy" under the grids for a draw of the history; 0 clears it.
    void MostrarFechaSorteo(int32_t fecha);
    void LimpiarBoleto();
    void IrBoleto();
    void VerBoletosPremiados();

    EstadoTrabajo& estado_;
    int32_t ApuestasATRATAR_ = 0;
    bool conApuestasPrincipal_ = false;   // the main window had final bets when the window was shown
    std::array<bool, 13> estrellasPrincipal_{};
    std::shared_ptr<const MatrizBytes> ApuestasEscrutar_ = std::make_shared<const MatrizBytes>(7);
    ResultadoEscrutinio resultado_;
    int BoletoActual_ = 1;
    bool mostrada_ = false;
    Aleatorio aleatorio_;

    // The imported bets of mode 1, and what the import before them left (kept
    // when a new import fails, so a broken file loses nothing).
    struct Importados {
        std::shared_ptr<const MatrizBytes> tabla;
        int32_t apuestas = 0;
        QString nombre;
        QString ruta;
    };
    Importados importados_;
    Importados anteriores_;
    std::shared_ptr<ResultadoImportacion> lectura_;
    std::shared_ptr<ResultadoEscrutinio> enCurso_;
    Etapa etapa_ = Etapa::Ninguna;
    bool escrutarTrasImportar_ = false;
    TrabajoLargo* trabajo_ = nullptr;

    std::array<CeldaSorteo*, 50> lblNumero_{};
    std::array<CeldaSorteo*, 12> lblEstrella_{};
    std::array<QRadioButton*, 2> optModo_{};
    std::array<QLabel*, 5> lblNuApuesta_{};
    std::array<QLabel*, 35> lblColumna_{};
    std::array<QLabel*, 5> lblAciertosN_{};
    std::array<QLabel*, 5> lblAciertosE_{};
    QLabel* lblNumeroBoleto_ = nullptr;
    QLabel* lblEscrutando_ = nullptr;
    QLabel* lblFechaSorteo_ = nullptr;
    QLabel* lblTitCombinacionActual_ = nullptr;
    QLabel* lblTitCombinacionNueva_ = nullptr;
    QLineEdit* txtApuCombinacionActual_ = nullptr;
    QLineEdit* txtApuCombinacionNueva_ = nullptr;
    QLineEdit* txtFicheroASCII_ = nullptr;
    QLineEdit* txtIrBoleto_ = nullptr;
    QPlainTextEdit* txtPremios_ = nullptr;
    QCheckBox* chkNumeros_ = nullptr;
    QCheckBox* chkEstrellas_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QPushButton* cmdPrimero_ = nullptr;
    QPushButton* cmdRetroceder_ = nullptr;
    QPushButton* cmdAvanzar_ = nullptr;
    QPushButton* cmdUltimo_ = nullptr;
    QTimer* Timer1_ = nullptr;
};
