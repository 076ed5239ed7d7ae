#pragma once
// Filter 7, "Sumas": six alternative intervals of the sum of a bet. The boxes
// are stored when the window closes and every interval is either 0 to 0
// (inactive) or lies within 15..240 with its minimum not above its maximum
// (messages 23, 20, 21, 22); a failed check keeps the window open.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroSUMAS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroSUMAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    std::array<QLineEdit*, 6> txtSumaMinima_{};
    std::array<QLineEdit*, 6> txtSumaMaxima_{};
};
