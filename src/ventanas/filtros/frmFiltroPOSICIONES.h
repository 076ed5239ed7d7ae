#pragma once
// Filter 10, "Posiciones": the numbers allowed in each of the five positions
// of the sorted bet ("BOLA 1" is the smallest number). Every click is stored
// at once; loading drops the numbers not marked in the main window. No checks
// on closing.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class RejillaNumeros;

class frmFiltroPOSICIONES : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroPOSICIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;

private:
    std::array<RejillaNumeros*, 5> rejillas_{};
};
