/*
 * Builds the dialog for filter 1, with two rows of label, read-only count box and "M" button. The
 * rows are bound to config_.Bajos and config_.Altos, and each button opens the hit-count picker,
 * which writes into that flag set at once. Cargar runs once on first show and only redraws the two
 * boxes from the record.
 */
#include "ventanas/filtros/frmFiltroALTOSBAJOS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroALTOSBAJOS::frmFiltroALTOSBAJOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                         QWidget* padre)
    : frmFiltroBase(1, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroALTOSBAJOS"));
    setWindowTitle(T(u"BAJOS Y ALTOS", u"LOW AND HIGH NUMBERS"));

    const FilaAciertos bajos = CrearFilaAciertos(QStringLiteral("lbl0124"), T(u"01 al 24 : ", u"01 to 24 : "),
                                                 QStringLiteral("txtAciertos0124"), QStringLiteral("cmdModificar0124"),
                                                 QStringLiteral("M"), [this]() -> FlagsAciertos& { return config_.Bajos; });
    const FilaAciertos altos = CrearFilaAciertos(QStringLiteral("lbl2550"), T(u"25 al 50 : ", u"25 to 50 : "),
                                                 QStringLiteral("txtAciertos2550"), QStringLiteral("cmdModificar2550"),
                                                 QStringLiteral("M"), [this]() -> FlagsAciertos& { return config_.Altos; });
    // The boxes are kept so that Cargar can fill them; the labels and buttons belong to the dialog
    // as children.
    txtAciertos0124_ = bajos.caja;
    txtAciertos2550_ = altos.caja;

    auto* filas = new QGridLayout;
    filas->setHorizontalSpacing(8);
    filas->setVerticalSpacing(8);
    int r = 0;
    // Row 0 is the low numbers and row 1 the high numbers; the labels sit right-aligned against
    // their boxes.
    for (const FilaAciertos& f : {bajos, altos}) {
        filas->addWidget(f.etiqueta, r, 0, Qt::AlignRight);
        filas->addWidget(f.caja, r, 1);
        filas->addWidget(f.boton, r, 2);
        ++r;
    }

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(18, 16, 18, 12);
    principal->addLayout(filas);
    principal->addSpacing(10);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    // Terminar fixes the dialog to this layout's size.
    Terminar(principal);
}

void frmFiltroALTOSBAJOS::Cargar()
{
    txtAciertos0124_->setText(TextoAciertos(config_.Bajos));
    txtAciertos2550_->setText(TextoAciertos(config_.Altos));
}
