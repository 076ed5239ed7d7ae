#pragma once
// Filter 8, "Terminaciones": the accepted counts of each last digit 0..9
// (through the picker, stored at once), the accepted figures of the split by
// last digit and the interval of the sum of the five last digits. Figures and
// sums are stored on closing, once the two sum boxes pass their checks
// (messages 53, 54, 55); a failed check keeps the window open.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroTERMINACIONES : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroTERMINACIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    std::array<QLineEdit*, 10> txtAciertos_{};
    QLineEdit* txtSumaTerminacionesMinimo_ = nullptr;
    QLineEdit* txtSumaTerminacionesMaximo_ = nullptr;
};
