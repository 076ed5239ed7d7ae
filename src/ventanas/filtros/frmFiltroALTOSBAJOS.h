#pragma once
// Filter 1, "Bajos y Altos": the accepted counts of low numbers (1..24) and of
// high numbers (25..50), each edited with the hit-count picker and stored at
// once. Nothing is stored on closing.

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroALTOSBAJOS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroALTOSBAJOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;

private:
    QLineEdit* txtAciertos0124_ = nullptr;
    QLineEdit* txtAciertos2550_ = nullptr;
};
