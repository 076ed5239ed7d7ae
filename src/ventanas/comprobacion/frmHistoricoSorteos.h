#pragma once
// The draw history window ("Histórico de sorteos" / "Draw history"): the
// loaded history and a range of it; "check" the main window's final bets or
// a bet file over the range (totals of the 13 prize classes, the best draws,
// the money spent); the frequencies of the numbers and stars over the range
// with bar charts, sortable by count and by gap; marking the most or least
// frequent numbers in the main window; saving the frequencies as a
// percentage file of the valuations filter. The history is the program's
// copy (made from the shipped one on first use); a file of draws is added to
// it (or, when the player says so, replaces it) after a question that counts
// the draws gained and lost, a draw typed by hand is added, both through the
// safe save; the history before the last load can be brought back.

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "nucleo/ficheros/CarpetasRecientes.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "motor/MatrizBytes.h"
#include "motor/comprobacion/HistoricoSorteos.h"

class GraficoBarras;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TrabajoLargo;

class frmHistoricoSorteos : public QDialog {
    Q_OBJECT
public:
    struct Contexto {
        int idioma = 1;
        double precioApuesta = 2.5;
        // The main window's final bets (rows of 7) and how many there are.
        const MatrizBytes* apuestasFinales = nullptr;
        int32_t numApuestasFinales = 0;
        // The numbers marked in the main window (for "only marked numbers").
        std::vector<int> numerosMarcados;
        // Marks these numbers (and only these) in the main window.
        std::function<void(const std::vector<int>&)> marcarNumeros;
        // The program's folder, where the copy of the history lives.
        QString carpetaPrograma;
    };

    explicit frmHistoricoSorteos(Contexto contexto, QWidget* padre = nullptr);
    ~frmHistoricoSorteos() override;

    const std::vector<SorteoHistorico>& Sorteos() const { return sorteos_; }
    // The positions of the range's first and last draws (desde > hasta: empty).
    std::size_t Desde() const { return desde_; }
    std::size_t Hasta() const { return hasta_; }
    // The statistics of the range as shown.
    const EstadisticaSorteos& Estadistica() const { return estadistica_; }
    // The last check (empty before the first one).
    const std::optional<ResultadoComprobacionHistorico>& Resultado() const { return resultado_; }
    // A check is running.
    bool Comprobando() const;

    // The order of the frequency views: by number, by count (most first), by gap (longest first).
    enum class Orden { Numero = 0, Frecuencia = 1, Ausencia = 2 };
    void OrdenarFrecuencias(Orden orden);

    // Commands (the buttons call them; tests too).
    void Comprobar();
    void CargarFicheroSorteos();
    // Brings back the history as it was before the last file was loaded (after asking).
    void DeshacerCarga();
    void AnadirSorteoAMano();
    void MarcarEnPrincipal(bool masFrecuentes);
    void GuardarPorcentajes();
    // Adds a draw typed by hand; false (with its message shown) when refused.
    bool AnadirSorteoDado(const SorteoHistorico& sorteo);

signals:
    // A check ended (shown, refused or failed).
    void comprobacionTerminada();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QString T(const char16_t* es, const char16_t* en) const;
    QString TextoOrigenFinales(int32_t apuestas) const;
    // The questions and the warning of a load: add the file, replace the history, dates in conflict.
    QString TextoUnir(const UnionSorteos& u) const;
    QString TextoSustituir(const std::vector<SorteoHistorico>& fichero) const;
    QString TextoConflictos(const std::vector<int32_t>& fechas) const;
    // The shared open (guardar false) or save dialog, starting in the folder last used for
    // `tipo`; the chosen path or empty. A save gives the name ".txt" and asks before replacing.
    QString PedirFichero(bool guardar, const QString& titulo, const QString& filtro, TipoFichero tipo,
                         const QString& nombre = {});
    QWidget* ConstruirComprobar();
    QWidget* ConstruirFrecuencias();
    void CargarHistorico();
    void MostrarHistorico();
    void RangoCambiado();
    void MostrarFrecuencias();
    void MostrarResultado();
    void ElegirFicheroApuestas();
    void Bloquear(bool bloqueada);
    void OrigenCambiado();

    Contexto contexto_;
    std::vector<SorteoHistorico> sorteos_;
    std::size_t desde_ = 1, hasta_ = 0;
    EstadisticaSorteos estadistica_;
    std::optional<ResultadoComprobacionHistorico> resultado_;
    // The bets of the last check (their rows are what the best draws list).
    std::shared_ptr<const MatrizBytes> apuestasComprobadas_;
    int32_t sorteosComprobados_ = 0;
    QString rutaApuestas_;
    Orden orden_ = Orden::Numero;
    TrabajoLargo* trabajo_ = nullptr;

    QLabel* lblSorteos_ = nullptr;
    QDateEdit* dtpDesde_ = nullptr;
    QDateEdit* dtpHasta_ = nullptr;
    QLabel* lblSorteosRango_ = nullptr;
    QPushButton* cmdCargarSorteos_ = nullptr;
    QPushButton* cmdAnadirSorteo_ = nullptr;
    QPushButton* cmdDeshacerCarga_ = nullptr;
    QTabWidget* tabHistorico_ = nullptr;
    // Check view.
    std::array<QRadioButton*, 2> optOrigen_{};
    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QPushButton* cmdComprobar_ = nullptr;
    QLabel* lblComprobando_ = nullptr;
    QTableWidget* tblPremios_ = nullptr;
    QLabel* lblGastado_ = nullptr;
    QTableWidget* tblMejoresSorteos_ = nullptr;
    // Frequency view.
    QComboBox* cboOrden_ = nullptr;
    QTableWidget* tblNumeros_ = nullptr;
    QTableWidget* tblEstrellas_ = nullptr;
    GraficoBarras* graNumeros_ = nullptr;
    GraficoBarras* graEstrellas_ = nullptr;
    QSpinBox* txtCuantos_ = nullptr;
    QPushButton* cmdMarcarMas_ = nullptr;
    QPushButton* cmdMarcarMenos_ = nullptr;
    QCheckBox* chkSoloMarcados_ = nullptr;
    QPushButton* cmdGuardarPorcentajes_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};
