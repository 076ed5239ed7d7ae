/*
 * Builds the "posiciones" window: one number grid per ball position 1..5, each with a clear
 * button. A click in a grid writes that grid into config_.PosicionesNumeros[p+1] and marks the
 * filter. The clear button empties both the grid and its stored row. Cargar first limits every
 * grid to the numbers marked in the main window, then shows the stored row.
 */
#include "ventanas/filtros/frmFiltroPOSICIONES.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/filtros/ControlesFiltros.h"

frmFiltroPOSICIONES::frmFiltroPOSICIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                         QWidget* padre)
    : frmFiltroBase(10, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroPOSICIONES"));
    setWindowTitle(T(u"POSICIONES", u"POSITIONS"));

    auto* bolas = new QHBoxLayout;
    bolas->setSpacing(8);
    for (int p = 0; p < 5; ++p) {
        // The first panel keeps the plain "lblNumero" prefix; the others get "lblNumero_G2" to
        // "lblNumero_G5".
        const QString prefijo = p == 0 ? QStringLiteral("lblNumero") : QStringLiteral("lblNumero_G%1").arg(p + 1);
        const PanelRejilla panel = CrearPanelRejilla(QStringLiteral("lblTitBola_%1").arg(p),
                                                     QStringLiteral("imgININumeros_%1").arg(p), prefijo);
        panel.titulo->setText(T(u"BOLA ", u"BALL ") + QString::number(p + 1));
        rejillas_[static_cast<std::size_t>(p)] = panel.rejilla;
        bolas->addWidget(panel.panel);
        // Position rows are stored from index 1, so BOLA 1 uses PosicionesNumeros[1] and slot 0 is
        // not touched here.
        const std::size_t posicion = static_cast<std::size_t>(p + 1);
        connect(panel.rejilla, &RejillaNumeros::numeroPulsado, this, [this, p, posicion] {
            rejillas_[static_cast<std::size_t>(p)]->Guardar(config_.PosicionesNumeros[posicion]);
            MarcarFiltro();
        });
        connect(panel.limpiar, &QAbstractButton::clicked, this, [this, p, posicion] {
            rejillas_[static_cast<std::size_t>(p)]->Limpiar();
            // Zeroes the whole stored row for this position, not only the numbers the grid shows.
            config_.PosicionesNumeros[posicion].fill(0);
        });
    }

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(12, 12, 12, 10);
    principal->addLayout(bolas);
    principal->addSpacing(6);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    Terminar(principal);
}

void frmFiltroPOSICIONES::Cargar()
{
    for (std::size_t p = 0; p < rejillas_.size(); ++p) {
        // Every grid gets the same set of marked numbers; only the stored row differs per
        // position.
        rejillas_[p]->Habilitar(NumerosMarcados());
        rejillas_[p]->Mostrar(config_.PosicionesNumeros[p + 1]);
    }
}
