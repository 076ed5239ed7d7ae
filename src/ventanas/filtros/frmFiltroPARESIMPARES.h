#pragma once
// Filter 5, "Pares e Impares": one tick box per split of the five numbers into
// even and odd ones (0 even and 5 odd, ..., 5 even and 0 odd). A click stores
// the box at once; nothing is stored on closing.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroPARESIMPARES : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroPARESIMPARES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;

private:
    std::array<QCheckBox*, 6> chkParesImpares_{};
};
