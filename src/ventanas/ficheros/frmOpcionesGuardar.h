#pragma once
// The save options: how bets are laid out when they are saved as text (the
// number layout and the separator before the stars). The choice is kept for
// the whole run and shared by every window that saves bets this way.

#include <QDialog>

class QComboBox;

class frmOpcionesGuardar : public QDialog {
    Q_OBJECT
public:
    // The stored choices: positions of the two lists (EscribirApuestas.h), 0 at start-up.
    static int FormatoNumerosASCII;
    static int SeparadorEstrellasASCII;

    explicit frmOpcionesGuardar(int idioma, QWidget* padre = nullptr);

protected:
    // Without a control box: the dialog closes only through cmdContinuar.
    void reject() override {}
    void closeEvent(QCloseEvent* evento) override;

private:
    void Continuar();

    QComboBox* cboFormatoNumero_ = nullptr;
    QComboBox* cboSeparacionEstrellas_ = nullptr;
    bool cerrando_ = false;
};
