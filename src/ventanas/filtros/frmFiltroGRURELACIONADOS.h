#pragma once
// Filter 9, "Gru. Relacionados": 60 blocks, each with four subgroups of
// numbers and four conditions (sets of accepted hit counts). Every click and
// picker edit is stored at once; drawing a block drops from its subgroups the
// numbers not marked in the main window. The window is left through cmdVolver
// only, and only when no block has more conditions than subgroups with
// numbers, nor subgroups with numbers and no condition (messages 43, 44);
// then the subgroups of every block are compacted to the front, which the
// filter engine relies on.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class RejillaNumeros;

class frmFiltroGRURELACIONADOS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroGRURELACIONADOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                             QWidget* padre = nullptr);

    // Moves the non-empty subgroups of block b (1..60) to its front, keeping
    // their order; the conditions stay where they are.
    static void CompactarBloque(ConfiguracionFiltros& config, int bloque);

protected:
    void Cargar() override;
    bool AlCerrar() override;

private:
    int Bloque() const;
    // Row of subgroup (or condition) s (0..3) of the block shown.
    std::size_t Fila(int s) const { return static_cast<std::size_t>(4 * (Bloque() - 1) + s + 1); }
    void DibujarBloque();
    void CambiarBloque(int paso);
    void RefrescarTitulo();

    std::array<RejillaNumeros*, 4> rejillas_{};
    std::array<QLabel*, 4> lblTitGrupo_{};
    std::array<QLineEdit*, 4> txtAciertos_{};
    QLabel* lblNumeroGrupo_ = nullptr;
    QPushButton* cmdMENOSBloque_ = nullptr;
    QPushButton* cmdMASBloque_ = nullptr;
};
