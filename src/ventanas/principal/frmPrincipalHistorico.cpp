// The main window's entry to the draw history: "Histórico de sorteos" in the
// Tools menu opens the window with the final bets, the price, the marked
// numbers, and a way back to mark numbers on the grid.

#include <QAction>
#include <QLineEdit>
#include <QStandardPaths>

#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "ventanas/comprobacion/frmHistoricoSorteos.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/principal/frmPrincipal.h"

void frmPrincipal::ConectarHistorico()
{
    connect(findChild<QAction*>(QStringLiteral("menuHistoricoSorteos")), &QAction::triggered, this,
            &frmPrincipal::AbrirHistoricoSorteos);
}

void frmPrincipal::AbrirHistoricoSorteos()
{
    frmHistoricoSorteos::Contexto c;
    c.idioma = estado_.Idioma;
    c.precioApuesta = estado_.PrecioApuesta;
    c.apuestasFinales = &estado_.ApuestasReducidas;
    // Every final bet with its stars, as it is bought and saved (not only the first star pair).
    c.numApuestasFinales =
        LeerCuenta(txtApuestasReducidas_->text()) > 0 ? static_cast<int32_t>(NumApuestasFinales(estado_)) : 0;
    for (int n = 1; n <= 50; ++n)
        if (lblNumero_[static_cast<std::size_t>(n - 1)]->Marcado()) c.numerosMarcados.push_back(n);
    c.marcarNumeros = [this](const std::vector<int>& numeros) {
        MarcarNumeros(false);
        for (int n : numeros)
            if (n >= 1 && n <= 50) lblNumero_[static_cast<std::size_t>(n - 1)]->Marcar(true);
        MarcasCambiadas();
    };
    c.carpetaPrograma = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    frmHistoricoSorteos ventana(std::move(c), this);
    ventana.exec();
}
