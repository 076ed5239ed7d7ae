#pragma once
// The T-if-M reducer window: the player marks numbers, picks the guarantee T
// and the condition M, and the window searches, in cycles on a worker thread,
// for a small set of bets that holds T of any M marked numbers drawn (with
// "Profundo", a local search for smaller covers after the first one). The
// best cover survives further searches and is released when the window closes.

#include <QDialog>

#include <atomic>
#include <memory>
#include <vector>

#include "motor/MatrizBytes.h"

class CeldaMarca;
class ImagenBoton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TrabajoLargo;

class frmTsiM : public QDialog {
    Q_OBJECT
public:
    explicit frmTsiM(int idioma, QWidget* padre = nullptr);
    // The price of one bet, shown over the lists of bets (2.50 until set).
    void EstablecerPrecio(double precio) { precio_ = precio; }
    ~frmTsiM() override;

    // apuestasMejorReduccion: rows of 5 numbers; empty until a cover is recorded.
    const MatrizBytes& MejorReduccion() const { return apuestasMejorReduccion_; }
    // A search is running.
    bool Buscando() const;
    // The stop control (cmdStop).
    void Detener();

private:
    void MarcasCambiadas();
    void ListasCambiadas();
    void Reducir();
    void Bloquear(bool bloqueado);
    void MostrarCiclos();
    void Terminado(const QString& error);
    void GuardarASCII();
    void VerApuestas();
    void Volver();

    int idioma_;
    double precio_ = 2.5;
    MatrizBytes apuestasMejorReduccion_{5};
    TrabajoLargo* trabajo_ = nullptr;
    // The cycle counter of the running search (lblCiclos), written by the work.
    std::shared_ptr<std::atomic<int32_t>> ciclos_ = std::make_shared<std::atomic<int32_t>>(0);

    std::vector<CeldaMarca*> lblNumero_;
    ImagenBoton* imgALLNumeros_ = nullptr;
    ImagenBoton* imgININumeros_ = nullptr;
    QLabel* lblTipoCombinacion_ = nullptr;
    QLabel* lblApuestasIniciales_ = nullptr;
    QComboBox* cboTipoReduccion_ = nullptr;
    QComboBox* cboM_ = nullptr;
    QLabel* lblTipoReduccion_ = nullptr;
    QLineEdit* txtMejorReduccion_ = nullptr;
    QCheckBox* chkActivarCiclos_ = nullptr;
    QCheckBox* chkAleatorio_ = nullptr;
    QCheckBox* chkProfundo_ = nullptr;
    QPushButton* cmdReducir_ = nullptr;
    QPushButton* cmdGuardarASCII_ = nullptr;
    QPushButton* cmdVerBlocNotas_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
    QFrame* picVentanaEspera_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    QLabel* lblCiclos_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    ImagenBoton* cmdStop_ = nullptr;
};
