#pragma once
// The algebra of combinations: two systems of bets read from text files, and
// a third built from them (system 1 sorted, the sum with or without repeated
// bets, the intersection, system 1 minus system 2). Only the numbers take
// part. The result is reported in the results panel and can be saved with
// stars given by one of five treatments. Loads, operations and the save run
// on a worker thread while the window's controls are locked.

#include <QDialog>

#include <array>
#include <memory>

#include "motor/MatrizBytes.h"
#include "motor/utilidades/algebra.h"

class ImagenBoton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TrabajoLargo;
struct ResultadoImportacion;

namespace utilidades {
class CargaFichero;
class PanelEspera;
class Rejilla;
}  // namespace utilidades

class frmAlgebra : public QDialog {
    Q_OBJECT
public:
    explicit frmAlgebra(int idioma, QWidget* padre = nullptr);
    // The price of one bet, shown over the lists of bets (2.50 until set).
    void EstablecerPrecio(double precio) { precio_ = precio; }
    ~frmAlgebra() override;

    // The tables of the two systems and of the last result (tests).
    const MatrizBytes& Sistema(int k) const { return sistemas_[static_cast<std::size_t>(k)]; }
    const MatrizBytes& Resultado() const { return apuestasResultado_; }
    // True while a load, an operation or a save runs.
    bool Ocupada() const;

    // The choices of this window that its help text explains.
    QString TextoAyuda() const;

signals:
    // A load, an operation or a save has ended (tests).
    void trabajoTerminado();

private:
    void Construir();
    QWidget* ConstruirSistema(int k);
    void Bloquear(bool bloquear);
    void CargarSistema(int k);
    void SistemaLeido(int k, const std::shared_ptr<ResultadoImportacion>& r);
    void MostrarSistema(int k);
    void VaciarSistema(int k);
    void Calcular();
    void OperacionTerminada(const QString& error);
    void Guardar();
    void GuardadoTerminado(const QString& error);
    OperacionAlgebra OperacionElegida() const;

    int idioma_;
    double precio_ = 2.5;
    std::array<MatrizBytes, 2> sistemas_{MatrizBytes(7), MatrizBytes(7)};
    MatrizBytes apuestasResultado_{7};
    int32_t numApuestasResultado_ = 0;
    bool hayResultado_ = false;
    // A load in progress keeps what was loaded before, to bring it back if the file proves bad.
    MatrizBytes anterior_{7};
    QString nombreAnterior_, rutaAnterior_;
    int cargando_ = -1;
    std::shared_ptr<MatrizBytes> enCurso_;
    QString rutaGuardado_;

    std::array<utilidades::CargaFichero*, 2> carga_{};
    TrabajoLargo* trabajo_ = nullptr;
    enum class Tarea { Ninguna, Operacion, Guardado } tarea_ = Tarea::Ninguna;

    std::array<utilidades::Rejilla*, 2> numeros_{};
    std::array<utilidades::Rejilla*, 2> estrellas_{};
    std::array<QLabel*, 2> lblTitNumeros_{};
    std::array<QLabel*, 2> lblTitEstrellas_{};
    std::array<QLineEdit*, 2> txtApuCargadas_{};
    std::array<QLineEdit*, 2> txtFicheroASCII_{};
    std::array<QPushButton*, 2> cmdDesdeFichero_{};
    std::array<QCheckBox*, 2> chkCargarEstrellas_{};
    std::array<ImagenBoton*, 2> imgINICombinacion_{};
    std::array<QRadioButton*, 5> optTipo_{};
    QComboBox* cboTipoOrdenacion_ = nullptr;
    QPlainTextEdit* txtVentanaResultados_ = nullptr;
    QLabel* lblCalculando_ = nullptr;
    QPushButton* cmdCalcular_ = nullptr;
    utilidades::Rejilla* lblEstrellaRESULTANTES_ = nullptr;
    QComboBox* cboTipoEstrellas_ = nullptr;
    QPushButton* cmdGuardar_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    utilidades::PanelEspera* picVentanaEspera_ = nullptr;
};
