/*
 * Builds the "terminaciones" window: ten picker rows, one per last digit and each bound to
 * config_.TerminadosEn[d], beside the figures panel, with a footer that holds the two sum boxes
 * inside a caption. Cargar fills every box and the figures from config_. AlCerrar checks the sum
 * boxes in a fixed order: an empty minimum, then an empty maximum, then a maximum below the
 * minimum. It saves the figures and the sums only after all three checks pass.
 */
#include "ventanas/filtros/frmFiltroTERMINACIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/filtros/ControlesFiltros.h"

frmFiltroTERMINACIONES::frmFiltroTERMINACIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                               QWidget* padre)
    : frmFiltroBase(8, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroTERMINACIONES"));
    setWindowTitle(T(u"TERMINACIONES", u"LAST DIGITS"));

    auto* filas = new QGridLayout;
    filas->setHorizontalSpacing(8);
    filas->setVerticalSpacing(4);
    filas->addWidget(Titulo(QStringLiteral("lblTitTerminaciones"), T(u"TERMINACIONES", u"LAST DIGITS")), 0, 0, 1, 3,
                     Qt::AlignHCenter);
    // Digits 0..9 index TerminadosEn directly, with no offset of one. The digit goes into the row
    // caption, as in "Terminados en 7 :".
    for (int d = 0; d <= 9; ++d) {
        const QString texto = T(u"Terminados en ", u"Ending in ") + QString::number(d) + QStringLiteral(" :");
        const FilaAciertos f = CrearFilaAciertos(
            QStringLiteral("lblTitTerminados_%1").arg(d), texto, QStringLiteral("txtAciertos_%1").arg(d),
            QStringLiteral("cmdModificar_%1").arg(d), QStringLiteral("M"),
            [this, d]() -> FlagsAciertos& { return config_.TerminadosEn[static_cast<std::size_t>(d)]; });
        txtAciertos_[static_cast<std::size_t>(d)] = f.caja;
        filas->addWidget(f.etiqueta, d + 1, 0, Qt::AlignRight);
        filas->addWidget(f.caja, d + 1, 1);
        filas->addWidget(f.boton, d + 1, 2);
    }

    txtSumaTerminacionesMinimo_ = CajaNumerica(QStringLiteral("txtSumaTerminacionesMinimo"), 2, true);
    txtSumaTerminacionesMinimo_->setToolTip(T(u"Mínimo valor permitido 0(10,20,30,40,50)", u"Minimum value 0(10,20,30,40,50)"));
    txtSumaTerminacionesMaximo_ = CajaNumerica(QStringLiteral("txtSumaTerminacionesMaximo"), 2, true);
    // The bounds in the tooltips follow from five last digits: at least 0+0+0+0+0 = 0 and at most
    // 9+9+9+9+9 = 45.
    txtSumaTerminacionesMaximo_->setToolTip(T(u"Máximo valor permitido 45(09,19,29,39,49)", u"Maximum value 45(09,19,29,39,49)"));
    auto* suma = new EtiquetaConCajas(
        T(u"Suma de Terminaciones :          -", u"     Sums of last digits :          -"), this);
    suma->setObjectName(QStringLiteral("lblTitSumaTerminaciones"));
    // Slot 0 of the caption takes the minimum box and slot 1 takes the maximum box.
    suma->Insertar(0, txtSumaTerminacionesMinimo_);
    suma->Insertar(1, txtSumaTerminacionesMaximo_);

    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearFiguras());
    derecha->addStretch(1);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(18);
    cuerpo->addLayout(filas);
    cuerpo->addLayout(derecha);

    auto* pie = new QHBoxLayout;
    pie->addWidget(suma);
    pie->addStretch(1);
    pie->addWidget(CrearVolver());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(18, 14, 18, 12);
    principal->addLayout(cuerpo);
    principal->addSpacing(10);
    principal->addLayout(pie);
    Terminar(principal);
}

void frmFiltroTERMINACIONES::Cargar()
{
    for (std::size_t d = 0; d < txtAciertos_.size(); ++d) txtAciertos_[d]->setText(TextoAciertos(config_.TerminadosEn[d]));
    CargarFiguras(config_.FigurasTerminaciones);
    txtSumaTerminacionesMinimo_->setText(QString::number(config_.SumaTerminacionesMinimo));
    txtSumaTerminacionesMaximo_->setText(QString::number(config_.SumaTerminacionesMaximo));
}

bool frmFiltroTERMINACIONES::AlCerrar()
{
    const QString minimo = txtSumaTerminacionesMinimo_->text().trimmed();
    const QString maximo = txtSumaTerminacionesMaximo_->text().trimmed();
    // Each failing check shows its message and returns false at once, so nothing is stored and the
    // window stays open.
    if (minimo.isEmpty()) {
        Error(M(53));
        return false;
    }
    if (maximo.isEmpty()) {
        Error(M(54));
        return false;
    }
    // Two digits at most: both fit an unsigned byte.
    const int valorMinimo = minimo.toInt();
    const int valorMaximo = maximo.toInt();
    // Equal bounds pass. For example, minimum 30 and maximum 20 gives message 55, while 20 and 20
    // is accepted.
    if (valorMaximo < valorMinimo) {
        Error(M(55));
        return false;
    }
    // The figures are saved only after the sum checks pass, so a refused close stores neither the
    // figures nor the sums.
    GuardarFiguras(config_.FigurasTerminaciones);
    config_.SumaTerminacionesMinimo = static_cast<uint8_t>(valorMinimo);
    config_.SumaTerminacionesMaximo = static_cast<uint8_t>(valorMaximo);
    return true;
}
