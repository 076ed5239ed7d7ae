#pragma once
// The splitter window: loads a file of bets and writes its bets into several
// files beside it (xxx_F1.txt, xxx_F2.txt, ...), either in a number of
// sections or in parts of the sizes of a list (at most 30).

#include <QDialog>

#include <memory>

#include "motor/MatrizBytes.h"

class EtiquetaPulsable;
class ImagenBoton;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TrabajoLargo;
struct ResultadoImportacion;

class frmFraccionador : public QDialog {
    Q_OBJECT
public:
    explicit frmFraccionador(int idioma, QWidget* padre = nullptr);
    ~frmFraccionador() override;

    static constexpr int kMaxValores = 30;

    const MatrizBytes& Cargadas() const { return cargadas_; }
    QString RutaCargada() const { return ruta_; }
    bool Cargando() const;

private:
    void Cargar();
    void Cargada(const QString& error);
    void Inicializar();
    void ElegirModo(int modo);
    void Anadir();
    void BorrarUna();
    void MostrarTotal();
    void Fraccionar();
    void Bloquear(bool bloqueado);

    int idioma_;
    int modo_ = 0;
    MatrizBytes cargadas_{7};
    QString ruta_;
    std::shared_ptr<ResultadoImportacion> lectura_;
    TrabajoLargo* trabajo_ = nullptr;

    QLineEdit* txtFicheroASCII_ = nullptr;
    QPushButton* cmdDesdeFichero_ = nullptr;
    ImagenBoton* imgINICombinacion_ = nullptr;
    QLineEdit* txtApuCargadas_ = nullptr;
    QRadioButton* optTipoFraccionado_[2] = {};
    EtiquetaPulsable* lblTipoFraccionado_[2] = {};
    QLineEdit* txtNumeroTramos_ = nullptr;
    QLineEdit* txtADD_ = nullptr;
    ImagenBoton* cmdADD_ = nullptr;
    QListWidget* lstNumeroApuestas_ = nullptr;
    QPushButton* cmdBorrarUNA_ = nullptr;
    QPushButton* cmdBorrarTODAS_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QPushButton* cmdFraccionar_ = nullptr;
    QPushButton* cmdVolver_ = nullptr;
};
