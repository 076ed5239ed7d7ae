#pragma once
// The save options of the guarantees: the number layout and the star
// separator (the choices shared with frmOpcionesGuardar) and which class of
// draws to save, one entry per visible row ("4 si 5").

#include <QDialog>
#include <QString>
#include <QVector>

#include <cstdint>

class QComboBox;

class frmOpcionesGuardarGarantias : public QDialog {
    Q_OBJECT
public:
    struct Entrada {
        QString texto;    // the row's percentage text after "% "
        uint8_t codigo;   // its class code (11 + best)
    };
    frmOpcionesGuardarGarantias(int idioma, const QVector<Entrada>& entradas, QWidget* padre = nullptr);

    // The class chosen with cmdContinuar (0 before).
    uint8_t ClaseElegida() const { return clase_; }

protected:
    // Without a control box: the dialog closes only through cmdContinuar.
    void reject() override {}
    void closeEvent(QCloseEvent* evento) override;

private:
    void Continuar();

    QComboBox* cboFormatoNumero_ = nullptr;
    QComboBox* cboSeparacionEstrellas_ = nullptr;
    QComboBox* cboTipoGarantia_ = nullptr;
    uint8_t clase_ = 0;
    bool cerrando_ = false;
};
