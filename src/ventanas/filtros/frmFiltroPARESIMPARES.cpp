/*
 * Builds the "pares e impares" window: six rows, where row i reads i even and 5−i odd numbers,
 * each with its own tick box. A click writes 1 or 0 straight into config_.ParesActivos[i] and
 * marks the filter, and Cargar sets the boxes back from that same array.
 */
#include "ventanas/filtros/frmFiltroPARESIMPARES.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/filtros/ControlesFiltros.h"

frmFiltroPARESIMPARES::frmFiltroPARESIMPARES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                             QWidget* padre)
    : frmFiltroBase(5, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroPARESIMPARES"));
    setWindowTitle(T(u"PARES E IMPARES", u"ODD AND EVEN NUMBERS"));

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(28);
    rejilla->setVerticalSpacing(6);
    QLabel* lblPares = Titulo(QStringLiteral("lblPares"), T(u"Pares", u"Even"));
    QLabel* lblImpares = Titulo(QStringLiteral("lblImpares"), T(u"Impares", u"Odd"));
    rejilla->addWidget(lblPares, 0, 0, Qt::AlignHCenter);
    rejilla->addWidget(lblImpares, 0, 1, Qt::AlignHCenter);
    // Six rows for i = 0..5. ParesActivos is indexed by the even count itself, with no offset of
    // one.
    for (int i = 0; i <= 5; ++i) {
        // "  0            5": the count of even numbers under "Pares", of odd ones under "Impares".
        auto* fila = new EtiquetaAnclada(QStringLiteral("  %1            %2").arg(i).arg(5 - i), this);
        fila->setObjectName(QStringLiteral("lblParesImpares_%1").arg(i));
        fila->Anclar(0, lblPares);
        fila->Anclar(1, lblImpares);
        auto* chk = new QCheckBox(this);
        chk->setObjectName(QStringLiteral("chkParesImpares_%1").arg(i));
        chkParesImpares_[static_cast<std::size_t>(i)] = chk;
        // Row 0 holds the captions, so row i sits on grid row i+1. The text spans columns 0 and 1
        // and the box takes column 2.
        rejilla->addWidget(fila, i + 1, 0, 1, 2);
        rejilla->addWidget(chk, i + 1, 2);
        connect(chk, &QCheckBox::clicked, this, [this, i](bool marcado) {
            // Stored as 1 or 0; Cargar treats any nonzero value as ticked.
            config_.ParesActivos[static_cast<std::size_t>(i)] = marcado ? 1 : 0;
            MarcarFiltro();
        });
    }

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(24, 14, 18, 12);
    principal->addLayout(rejilla);
    principal->addSpacing(10);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    Terminar(principal);
}

void frmFiltroPARESIMPARES::Cargar()
{
    for (std::size_t i = 0; i < chkParesImpares_.size(); ++i) chkParesImpares_[i]->setChecked(config_.ParesActivos[i] != 0);
}
