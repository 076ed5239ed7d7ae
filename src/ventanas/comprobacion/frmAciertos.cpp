/*
 * Builds the six-count picker over the caller's vector and keeps the two in step: showEvent
 * redraws the cells from the vector and the allowed range, each click flips one cell and writes
 * its entry at once, and the two icon buttons set every allowed count. Back only accepts, since
 * nothing else needs saving.
 */
#include "ventanas/comprobacion/frmAciertos.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/comprobacion/CeldaAcierto.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

namespace {

// Idioma 1 gives the Spanish text; any other value gives the English one.
QString Texto(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

}  // namespace

frmAciertos::frmAciertos(AciertosSeleccionados& aciertos, int minimoAcierto, int maximoAcierto, int idioma,
                         QWidget* padre)
    : QDialog(padre), aciertos_(aciertos), minimo_(minimoAcierto), maximo_(maximoAcierto)
{
    // Grows a short vector with unchosen entries so the indices 0 to 5 used below stay inside it.
    if (aciertos_.size() < lblAciertos_.size()) aciertos_.resize(lblAciertos_.size(), 0);
    setObjectName(QStringLiteral("frmAciertos"));
    setWindowTitle(Texto(idioma, u"ACIERTOS", u"HITS"));
    QuitarMenuCerrar(this);

    auto* fila = new QHBoxLayout;
    fila->setSpacing(4);
    for (int c = 0; c < 6; ++c) {
        lblAciertos_[c] = new CeldaAcierto(c, 34, this);
        lblAciertos_[c]->setObjectName(QStringLiteral("lblAciertos_%1").arg(c));
        fila->addWidget(lblAciertos_[c]);
        connect(lblAciertos_[c], &EtiquetaPulsable::pulsada, this, [this, c] { Alternar(c); });
    }

    auto* imgTodos = new ImagenBoton(IconoPintado(Icono::MarcarTodo), 22, this);
    imgTodos->setObjectName(QStringLiteral("imgTodos"));
    imgTodos->setToolTip(Texto(idioma, u"Selecciona todos los aciertos", u"Select all"));
    auto* imgNinguno = new ImagenBoton(IconoPintado(Icono::Borrar), 22, this);
    imgNinguno->setObjectName(QStringLiteral("imgNinguno"));
    imgNinguno->setToolTip(Texto(idioma, u"Inicializa todos los aciertos", u"Clear all"));
    auto* cmdVolver = new QPushButton(Texto(idioma, u"&Volver", u"&Back"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);

    auto* botones = new QHBoxLayout;
    botones->addWidget(imgTodos);
    botones->addWidget(imgNinguno);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 12, 12, 10);
    principal->addLayout(fila);
    principal->addSpacing(4);
    principal->addLayout(botones);
    // The dialog takes its layout's size and cannot be resized.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(imgTodos, &QAbstractButton::clicked, this, [this] { Todos(true); });
    connect(imgNinguno, &QAbstractButton::clicked, this, [this] { Todos(false); });
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAciertos::showEvent(QShowEvent* evento)
{
    // Drawn on every show, so changes the caller made to the vector between showings appear.
    Dibujar();
    QDialog::showEvent(evento);
}

void frmAciertos::Dibujar()
{
    for (int c = 0; c < 6; ++c) {
        lblAciertos_[c]->Elegir(aciertos_[static_cast<std::size_t>(c)] != 0);
        lblAciertos_[c]->setEnabled(c >= minimo_ && c <= maximo_);
    }
}

void frmAciertos::Alternar(int cuenta)
{
    // The current state is read from the cell, not the vector, then both are set to its opposite.
    const bool elegido = !lblAciertos_[cuenta]->Elegido();
    lblAciertos_[cuenta]->Elegir(elegido);
    aciertos_[static_cast<std::size_t>(cuenta)] = elegido ? 1 : 0;
}

void frmAciertos::Todos(bool elegir)
{
    // Only counts that are both allowed and between 0 and 5 change: with the range 2 to 9 the loop
    // covers 2 to 5 and leaves 0 and 1 as they were.
    for (int c = std::max(0, minimo_); c <= std::min(5, maximo_); ++c) {
        lblAciertos_[c]->Elegir(elegir);
        aciertos_[static_cast<std::size_t>(c)] = elegir ? 1 : 0;
    }
}
