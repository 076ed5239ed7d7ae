#pragma once
// The ticket printing window ("PANEL DE IMPRESION"): prints a set of bets onto
// lottery tickets, up to five bets a ticket, one ticket a page, at the offsets
// of the print settings; all tickets, an interval, one, or the next one. The
// printer list holds the installed printers and "PDF" (a file).
//
// How an opener calls it (source 0 the main window's final bets, 1 the bets
// under scrutiny, 2 the own systems' target bets):
//
//     frmImprimir ventana(estado, origen, apuestas, numApuestas, nombreBase, this);
//     ventana.exec();
//
// `apuestas` holds the source table (rows of 7: five numbers 1..50, two stars
// 1..12) and must outlive the window; the first `numApuestas` rows are printed.
// `nombreBase` fills the editable base name (the main window passes its base or
// bet file's name; the others pass nothing). The print settings (offsets,
// orientation) are read from and written back to `estado`, and saved to
// config_imp.txt when the window is left with "Volver".

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

#include "nucleo/impresion/ConfigImpresion.h"

struct EstadoTrabajo;
class MatrizBytes;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct TrabajoBoletos;

class frmImprimir : public QDialog {
    Q_OBJECT
public:
    frmImprimir(EstadoTrabajo& estado, uint8_t publicFormOrigen, const MatrizBytes& apuestas, int32_t publicApuestasImprimir,
                const QString& nombreBase = {}, QWidget* padre = nullptr, const QString& rutaConfig = RutaConfigImpresion());

    uint8_t publicFormOrigen() const { return origen_; }
    int32_t publicApuestasImprimir() const { return numApuestas_; }
    int ApuestasPorBoleto() const { return apuestasPorBoleto_; }
    int32_t NumBoletos() const { return numBoletos_; }

    // The run the window would print for tickets primero..ultimo with its current options.
    TrabajoBoletos Trabajo(int32_t primero, int32_t ultimo) const;
    // The first ticket the chosen print mode prints (1 for all tickets), shown in the picture.
    int32_t PrimerBoletoAImprimir() const;

private:
    void Construir();
    void PonerTextos();
    void CambiarApuestasPorBoleto();
    void CambiarTipoBoleto();
    void CambiarModo();
    bool ComprobarMargenes();
    void PulsarImprimir();
    void PulsarSiguiente();
    void ImprimirBoletos(int32_t primero, int32_t ultimo);
    void ImprimirResumen();
    void Volver();
    void ErrorEnCaja(const QString& texto, QLineEdit* caja);
    void AbrirAyuda();
    void ActualizarVistaPrevia();

    EstadoTrabajo& estado_;
    uint8_t origen_;
    const MatrizBytes& apuestas_;
    int32_t numApuestas_;
    QString rutaConfig_;
    int idioma_;
    int apuestasPorBoleto_ = 5;
    int32_t numBoletos_ = 0;
    bool cerrando_ = false;

    QLineEdit* txtNombreQuinielaBase_ = nullptr;
    QLabel* lblBoletos_ = nullptr;
    QLabel* lblPrecio_ = nullptr;
    QComboBox* cboApuestasPorBoleto_ = nullptr;
    QCheckBox* chkImprimirEstrellas_ = nullptr;
    QCheckBox* chkCodigoBarras_ = nullptr;
    QCheckBox* chkCabeceraBoleto_ = nullptr;
    QComboBox* cboNombreImpresora_ = nullptr;
    QComboBox* cboTipoPapel_ = nullptr;
    QComboBox* cboOrientacion_ = nullptr;
    QComboBox* cboTipoBoleto_ = nullptr;
    QLabel* lblColorBoleto_ = nullptr;
    QLabel* lblTitTipoSorteo_ = nullptr;
    QComboBox* cboTipoSorteo_ = nullptr;
    QLineEdit* txtAnchuraREVERSOBOLETOS_ = nullptr;
    QLineEdit* txtAlturaREVERSOBOLETOS_ = nullptr;
    std::array<QRadioButton*, 3> optImBoletos_{};
    QFrame* picIntervalo_ = nullptr;
    QLineEdit* txtPriBoleto_ = nullptr;
    QLineEdit* txtUltBoleto_ = nullptr;
    QFrame* picNBoleto_ = nullptr;
    QLineEdit* txtNBoleto_ = nullptr;
    QPushButton* cmdImprimirBoletoSiguiente_ = nullptr;
    QLabel* imgReverso_ = nullptr;
};
