#pragma once
// The star treatment of bet files: a source file (with stars) and a target
// file (numbers only). Treatment 0 gives every target bet the stars of the
// source bet with the same five numbers (or two chosen stars when there is
// none); treatment 1 keeps the source bets whose first and second star lie in
// chosen sets. The source's stars are held in two byte tables over all
// 2,118,760 ranks so that a bet finds its stars with one look-up.

#include <QDialog>

#include <array>
#include <memory>

#include "motor/MatrizBytes.h"
#include "motor/utilidades/tratarEstrellas.h"

class ImagenBoton;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class TrabajoLargo;
struct ResultadoImportacion;

namespace utilidades {
class CargaFichero;
class Rejilla;
}  // namespace utilidades

class frmTratarEstrellas : public QDialog {
    Q_OBJECT
public:
    explicit frmTratarEstrellas(int idioma, QWidget* padre = nullptr);
    // The price of one bet, shown over the lists of bets (2.50 until set).
    void EstablecerPrecio(double precio) { precio_ = precio; }
    ~frmTratarEstrellas() override;

    const TablasEstrellas& Tablas() const { return tablas_; }
    const MatrizBytes& ApuestasOrigen() const { return apuestasFicheroOrigen_; }
    const MatrizBytes& ApuestasDestino() const { return apuestasFicheroDestino_; }
    // The bets written by the last treatment.
    const MatrizBytes& Resultado() const { return resultado_; }
    bool Ocupada() const;

    QString TextoAyuda() const;

signals:
    void trabajoTerminado();

private:
    enum class Tarea { Ninguna, TablasOrigen, CuentaDestino, Guardado };

    void Construir();
    QWidget* ConstruirFichero(bool origen);
    QWidget* ConstruirTratamientos();
    QWidget* ConstruirPanelOrigen();
    void Bloquear(bool bloquear);
    void Cargar(bool origen);
    void Leido(bool origen, const std::shared_ptr<ResultadoImportacion>& r);
    void TrabajoAcabado(const QString& error);
    void MostrarPanelOrigen();
    // The source panel's highlighted numbers and stars, and its two counters.
    void PintarPanelOrigen(const MatrizBytes& apuestas);
    void ElegirTratamiento(int tratamiento);
    void VaciarOrigen();
    void VaciarDestino();
    void Calcular();
    void Guardar(const QString& aviso);

    int idioma_;
    double precio_ = 2.5;
    MatrizBytes apuestasFicheroOrigen_{7};
    MatrizBytes apuestasFicheroDestino_{7};
    TablasEstrellas tablas_;
    MatrizBytes resultado_{7};
    // A load in progress: what it read, and the file it replaces.
    std::shared_ptr<ResultadoImportacion> leido_;
    std::shared_ptr<TablasEstrellas> tablasNuevas_;
    std::shared_ptr<CuentaApuestas> cuentaNueva_;
    QString nombreAnterior_, rutaAnterior_;
    QString rutaGuardado_, avisoGuardado_;
    Tarea tarea_ = Tarea::Ninguna;

    utilidades::CargaFichero* cargaOrigen_ = nullptr;
    utilidades::CargaFichero* cargaDestino_ = nullptr;
    TrabajoLargo* trabajo_ = nullptr;

    QLineEdit* txtFicheroOrigen_ = nullptr;
    QLineEdit* txtFicheroDestino_ = nullptr;
    QLineEdit* txtApuFicheroOrigen_ = nullptr;
    QLineEdit* txtApuFicheroDestino_ = nullptr;
    QPushButton* cmdDesdeFicheroOrigen_ = nullptr;
    QPushButton* cmdDesdeFicheroDestino_ = nullptr;
    ImagenBoton* imgINIFicheroOrigen_ = nullptr;
    ImagenBoton* imgINIFicheroDestino_ = nullptr;
    QPushButton* cmdVerFicheroOrigen_ = nullptr;
    std::array<QRadioButton*, 2> optTipo_{};
    std::array<QFrame*, 2> ShapeCuadro_{};
    utilidades::Rejilla* lblEstrellaRESULTANTES_ = nullptr;
    utilidades::Rejilla* lblEstrellaFiltrada1_ = nullptr;
    utilidades::Rejilla* lblEstrellaFiltrada2_ = nullptr;
    QFrame* picSistemaOrigen_ = nullptr;
    utilidades::Rejilla* lblNumero_ = nullptr;
    utilidades::Rejilla* lblEstrella_ = nullptr;
    QLabel* lblTitNumerosFicheroOrigen_ = nullptr;
    QLabel* lblTitEstrellasFicheroOrigen_ = nullptr;
    QFrame* picFondoProgressBar_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QPushButton* cmdCalcular_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};
