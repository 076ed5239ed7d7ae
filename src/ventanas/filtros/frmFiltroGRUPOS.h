#pragma once
// Filter 4, "Grupos de números": 150 groups of numbers, three to a page (page
// p shows groups 3p-2..3p), each with its accepted hit counts. Every click
// and picker edit is stored at once; drawing a page drops from its groups the
// numbers not marked in the main window. The window closes (however it is
// closed) only when no group has numbers without counts or counts without
// numbers (message 24 + group + 25 or 26).

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class RejillaNumeros;

class frmFiltroGRUPOS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroGRUPOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

    static constexpr int kPaginas = kNumGruposNumeros / 3;

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    int Pagina() const;
    int GrupoDe(int i) const { return 3 * Pagina() - 2 + i; }
    void DibujarPagina();
    void CambiarPagina(int paso);
    void RefrescarTitulo();

    std::array<RejillaNumeros*, 3> rejillas_{};
    std::array<QLabel*, 3> lblTitGrupo_{};
    std::array<QLineEdit*, 3> txtAciertos_{};
    QPushButton* cmdMENOSBloque_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
};
