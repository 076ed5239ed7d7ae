#pragma once
// Filter 3, "Distancias": intervals of the four gaps between the sorted
// numbers and of the span, and the switch that sorts the gaps before they are
// compared. Everything is stored when the window closes and the checks pass
// (messages 50, 51, 52, 56, 57); a failed check keeps the window open.

#include <array>

#include "ventanas/filtros/frmFiltroBase.h"

class frmFiltroDISTANCIAS : public frmFiltroBase {
    Q_OBJECT
public:
    frmFiltroDISTANCIAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre = nullptr);

protected:
    void Cargar() override;
    bool AlCerrar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Intervals 12, 23, 34, 45 and 15 (the span), in this order.
    static constexpr int kNumIntervalos = 5;
    // Width label j shows maximum minus minimum of interval j when neither box is blank.
    void RefrescarDiferencia(int j);

    std::array<QLineEdit*, kNumIntervalos> txtMin_{};
    std::array<QLineEdit*, kNumIntervalos> txtMax_{};
    std::array<QLabel*, 4> lblDiferencia_{};
    QCheckBox* chkOrdenadas_ = nullptr;
};
