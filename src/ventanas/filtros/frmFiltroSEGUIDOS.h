#pragma once
// Filter 6, "Seguidos": the accepted lengths of the longest run of consecutive
// numbers (1..5, through the picker, stored at once) and the accepted figures
// of the split into runs (stored when the window closes, however it is closed).

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroSEGUIDOS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroSEGUIDOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    QLineEdit* txtNumero_ = nullptr;
};
