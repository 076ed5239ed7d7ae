#pragma once
// Own systems: a ready-made system of bets (the source, read from a text
// file) carried over to the player's own numbers and stars (the target,
// marked by hand, at random or from a base). Source numbers go to target
// numbers in ascending order, or as chosen in one list per target number
// (optionally shuffled). The target system can be viewed and saved; printing
// it waits for the ticket printing window.

#include <QDialog>

#include <array>
#include <memory>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"

class ImagenBoton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TrabajoLargo;
struct ResultadoImportacion;

namespace utilidades {
class CargaFichero;
class PanelEspera;
class Rejilla;
}  // namespace utilidades

struct EstadoTrabajo;

class frmSistemasPropios : public QDialog {
    Q_OBJECT
public:
    explicit frmSistemasPropios(int idioma, QWidget* padre = nullptr);
    // The price of one bet, shown over the lists of bets (2.50 until set).
    void EstablecerPrecio(double precio) { precio_ = precio; }
    // The work state the ticket printing window reads (print settings, price); without it the
    // print command stays disabled.
    void EstablecerEstado(EstadoTrabajo* estado);
    ~frmSistemasPropios() override;

    // False as soon as a selected target number or star has the first item of
    // its list ("---" or "----") selected; true otherwise.
    bool chequearCOMBOS() const;

    // The source bets and the target bets built by the last output command
    // (what the ticket printing window takes as its source 2).
    const MatrizBytes& ApuestasOrigen() const { return apuestasOrigen_; }
    const MatrizBytes& ApuestasDestino() const { return apuestasDestino_; }
    bool Ocupada() const;

    QString TextoAyuda() const;

    // A frequency line: the number as two digits, "-", its share of the bets
    // in percent rounded to two decimals (no trailing zeros), "%" ("07-12.5%").
    static QString LineaFrecuencia(int valor, int32_t frecuencia, int32_t apuestas);

signals:
    void trabajoTerminado();

private:
    void Construir();
    QWidget* ConstruirOrigen();
    QWidget* ConstruirDestino();
    void Bloquear(bool bloquear);
    void CargarOrigen();
    void OrigenLeido(const std::shared_ptr<ResultadoImportacion>& r);
    void MostrarOrigen();
    void ReiniciarListas();
    void ContarDestino();
    void DestinoAlAzar();
    void DestinoDesdeBase();
    void ElegirOrden();
    void ListaCambiada(bool estrella, int indice);
    void OrdenAlAzar();
    // The checks of the output commands; builds ApuestasDestino. False (message shown) when refused.
    bool PrepararApuestasDestino();
    void Ver();
    void Guardar();

    int idioma_;
    double precio_ = 2.5;
    MatrizBytes apuestasOrigen_{7};
    MatrizBytes apuestasDestino_{7};
    QString rutaGuardado_;   // the file of the save in progress
    EstadoTrabajo* estado_ = nullptr;
    MatrizBytes anterior_{7};
    QString nombreAnterior_, rutaAnterior_;
    bool actualizando_ = false;   // list changes made by the code are not checked
    Aleatorio aleatorio_;

    utilidades::CargaFichero* carga_ = nullptr;
    TrabajoLargo* trabajo_ = nullptr;

    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    QLineEdit* txtApuCargadas_ = nullptr;
    utilidades::Rejilla* lblNumero_ = nullptr;
    utilidades::Rejilla* lblEstrella_ = nullptr;
    QLabel* lblTitNumerosORIGEN_ = nullptr;
    QLabel* lblTitEstrellasORIGEN_ = nullptr;
    QPlainTextEdit* txtPorcentajesNumeros_ = nullptr;
    QPlainTextEdit* txtPorcentajesEstrellas_ = nullptr;
    utilidades::Rejilla* lblNumeroFINAL_ = nullptr;
    utilidades::Rejilla* lblEstrellaFINAL_ = nullptr;
    QLabel* lblTitNumerosDESTINO_ = nullptr;
    QLabel* lblTitEstrellasDESTINO_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    ImagenBoton* cmdCargarNumerosXML_ = nullptr;
    QCheckBox* chkElegirOrden_ = nullptr;
    std::array<QComboBox*, 50> cboOrden_{};
    std::array<QComboBox*, 12> cboOrdenEstrella_{};
    QPushButton* cmdAlazarOrden_ = nullptr;
    ImagenBoton* cmdVer_ = nullptr;
    ImagenBoton* cmdGuardar_ = nullptr;
    ImagenBoton* cmdImprimir_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    utilidades::PanelEspera* picVentanaEspera_ = nullptr;
};
