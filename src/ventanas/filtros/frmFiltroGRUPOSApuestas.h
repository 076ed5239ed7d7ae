#pragma once
// Filter 11, "Grupos Apuestas": five groups of reference bets, one shown at a
// time. A group is loaded from a text file of bets (up to 12000), its bets get
// hit ranges (how many numbers a candidate must share with each), and it gets
// overall bounds (how many of its bets a candidate must hit); a group can be
// saved to and opened from a columns file (XML). Loads, clears, range edits
// and XML opens change the record at once; the file name and the two bounds
// of the group shown are stored when the group changes or the dialog is left.
// The dialog is left through cmdVolver only, and only when every group's
// bounds are consistent.

#include "ventanas/filtros/frmFiltroBase.h"

class QComboBox;
class QListWidget;

class frmFiltroGRUPOSApuestas : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroGRUPOSApuestas(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                            QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    int Grupo() const;
    void MostrarGrupo();
    // The list and the range combos without bets: emptied, reset and disabled.
    void VaciarControles();
    // The group shown emptied, on the dialog and in the record.
    void BorrarGrupo();
    // The file box (trimmed), the minimum and the maximum into the record.
    void GuardarCajas();
    void CambiarGrupo(int paso);
    void RefrescarTitulo();
    void LlenarLista();

    void CargarFicheroTexto();
    void ModificarAciertos();
    void GuardarColumnasXML();
    void AbrirColumnasXML();

    QLabel* lblNumeroGrupo_ = nullptr;
    QPushButton* cmdMENOSBloque_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
    QLineEdit* txtFichero_ = nullptr;
    QListWidget* lstColumnas_ = nullptr;
    QComboBox* cboI1_ = nullptr;
    QComboBox* cboI2_ = nullptr;
    QComboBox* cboAciertosMIN_ = nullptr;
    QComboBox* cboAciertosMAX_ = nullptr;
    QLineEdit* txtAciertosMINIMO_ = nullptr;
    QLineEdit* txtAciertosMAXIMO_ = nullptr;
};
