#pragma once
// The random bet generator window: the player marks at least five numbers and
// exactly two stars and asks for a number of bets; the window draws them (no
// bet twice) on a worker thread, shows them and offers to save them.

#include <QDialog>

#include <memory>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/MatrizBytes.h"

class CeldaMarca;
class ImagenBoton;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TrabajoLargo;

class frmGeneradorApuestas : public QDialog {
    Q_OBJECT
public:
    explicit frmGeneradorApuestas(int idioma, QWidget* padre = nullptr);
    // The price of one bet, shown over the lists of bets (2.50 until set).
    void EstablecerPrecio(double precio) { precio_ = precio; }
    ~frmGeneradorApuestas() override;

    // The bets of the last generation (rows of 7), empty before the first.
    const MatrizBytes& Generadas() const { return generadas_; }
    bool Generando() const;

private:
    void MarcasCambiadas();
    void NumerosAlAzar();
    void Generar();
    void Bloquear(bool bloqueado);
    void Terminado(const QString& error);

    int idioma_;
    double precio_ = 2.5;
    Aleatorio aleatorio_;
    MatrizBytes generadas_{7};
    std::shared_ptr<MatrizBytes> enCurso_;
    TrabajoLargo* trabajo_ = nullptr;

    std::vector<CeldaMarca*> lblNumero_;
    std::vector<CeldaMarca*> lblEstrella_;
    QLabel* lblTipoCombinacion_ = nullptr;
    QLabel* lblApuestasIniciales_ = nullptr;
    ImagenBoton* imgININumeros_ = nullptr;
    QPushButton* cmdAlazar_ = nullptr;
    QComboBox* cboNumeros_ = nullptr;
    QLineEdit* txtApuestas_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QPushButton* cmdGenerar_ = nullptr;
    QPushButton* cmdGuardarASCII_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};
