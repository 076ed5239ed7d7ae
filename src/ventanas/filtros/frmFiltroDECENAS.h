#pragma once
// Filter 2, "Decenas": the accepted counts of each of the five tens (stored
// at once through the picker) and the accepted figures of the split over the
// tens (stored when the window closes, however it is closed).

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroDECENAS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroDECENAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    std::array<QLineEdit*, 5> cajas_{};
};
