#pragma once
// Filter 12, "Valoraciones": ten valuation groups, each a value 1..100 for
// some of the numbers and four intervals of the sum of the values of a bet.
// One group is edited at a time; the combos and boxes are a working copy that
// reaches the record when the group is stored (group change or closing),
// after its checks (messages 23, 79, 80, 81). A percentage file saves or loads
// the 50 values of the group shown. The dialog is left through cmdVolver only.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class QComboBox;

class frmFiltroVALORACIONES : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroVALORACIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int Grupo() const;
    void MostrarGrupo();
    // Checks and stores the group shown; false (after its message) when a check fails.
    bool GuardarGrupo();
    void CambiarGrupo(int paso);
    void RefrescarSuma();
    void RefrescarTitulo();
    // The value a combo shows (0 for "------").
    int Valor(int numero) const;
    // Shows `valor` in the combo of `numero`; false when the combo does not offer it.
    bool PonerValor(int numero, int valor);
    void AbrirPorcentajes();
    void GuardarPorcentajes();
    void ErrorGrupo(int mensaje);

    QLabel* lblNumeroGrupo_ = nullptr;
    QPushButton* cmdMENOSBloque_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
    std::array<QComboBox*, 50> cboPorcentaje_{};
    QLabel* lblTitValoracionesSeleccionadas_ = nullptr;
    QLabel* lblSumaPorcentajes_ = nullptr;
    std::array<QLineEdit*, 4> txtValoracionMinima_{};
    std::array<QLineEdit*, 4> txtValoracionMaxima_{};
};
