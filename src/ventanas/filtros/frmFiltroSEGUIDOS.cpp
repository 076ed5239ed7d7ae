/*
 * Builds the "seguidos" window: one picker row bound to config_.NumerosSeguidos, limited to 1..5,
 * above five fixed examples, with the figures panel added by TerminarConFiguras. Cargar fills the
 * text box and the figures from config_. AlCerrar saves the figures and always returns true, so
 * this window never refuses to close.
 */
#include "ventanas/filtros/frmFiltroSEGUIDOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmFiltroSEGUIDOS::frmFiltroSEGUIDOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre)
    : frmFiltroBase(6, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroSEGUIDOS"));
    setWindowTitle(T(u"SEGUIDOS", u"CONSECUTIVE NUMBERS"));

    // The longest run of a bet is at least 1: the picker does not offer 0.
    const FilaAciertos fila = CrearFilaAciertos(QStringLiteral("Label2"), QStringLiteral("Nº :"), QStringLiteral("txtNumero"),
                                                QStringLiteral("cmdModificar"), QStringLiteral("M"),
                                                [this]() -> FlagsAciertos& { return config_.NumerosSeguidos; }, 1, 5);
    // Kept so that Cargar can write the stored counts into the box.
    txtNumero_ = fila.caja;

    auto* izquierda = new QGridLayout;
    izquierda->setHorizontalSpacing(8);
    izquierda->setVerticalSpacing(6);
    izquierda->addWidget(Titulo(QStringLiteral("lblSeguidos"), T(u"SEGUIDOS", u"CONSECUTIVE NUMBERS")), 0, 0, 1, 3,
                         Qt::AlignHCenter);
    izquierda->addWidget(fila.etiqueta, 1, 0, Qt::AlignRight);
    izquierda->addWidget(fila.caja, 1, 1);
    izquierda->addWidget(fila.boton, 1, 2);
    izquierda->setRowMinimumHeight(2, 10);
    // Each example is a bet followed by its longest run. For instance, "01 02 03 07 09" has the
    // run 01-02-03, so it gives 3.
    const char* ejemplos[] = {"01 03 05 07 09->1", "01 02 05 07 09->2", "01 02 03 07 09->3", "01 02 03 04 09->4",
                              "01 02 03 04 05->5"};
    QFont fijo = font();
    // A fixed-width font lines the digits of the examples up in columns. The TypeWriter hint picks
    // a fixed-width face when no family named "Monospace" exists.
    fijo.setFamily(QStringLiteral("Monospace"));
    fijo.setStyleHint(QFont::TypeWriter);
    for (int i = 0; i < 5; ++i) {
        QLabel* ejemplo = Etiqueta(QStringLiteral("lblEjemplos_%1").arg(i), QString::fromLatin1(ejemplos[i]));
        ejemplo->setFont(fijo);
        izquierda->addWidget(ejemplo, 3 + i, 0, 1, 3, Qt::AlignHCenter);
    }
    // The stretch on the row below the last example pushes the content to the top.
    izquierda->setRowStretch(8, 1);

    TerminarConFiguras(izquierda);
}

void frmFiltroSEGUIDOS::Cargar()
{
    txtNumero_->setText(TextoAciertos(config_.NumerosSeguidos));
    CargarFiguras(config_.FigurasSeguidos);
}

bool frmFiltroSEGUIDOS::AlCerrar()
{
    GuardarFiguras(config_.FigurasSeguidos);
    // No check applies here, so closing always succeeds.
    return true;
}
