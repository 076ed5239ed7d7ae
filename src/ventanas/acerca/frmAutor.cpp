/*
 * Builds the credits dialog: a drawn picture with the credits as its tool tip, and below it a
 * panel holding a flat back button. The dialog filters events of both the button and the panel.
 * Entering the button switches its icon to the highlighted drawing, and the next mouse move over
 * the tracked panel switches it back. closeEvent ignores close requests unless cerrando_ is set,
 * which the back button does just before accept().
 */
#include "ventanas/acerca/frmAutor.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/acerca/Dibujos.h"

namespace {
// Side of the arrow drawing; the button is 8 px larger (52 px) to leave room around it.
constexpr int kLadoVolver = 44;
}

frmAutor::frmAutor(int idioma, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAutor"));
    setWindowTitle(QStringLiteral("AUTOR"));
    setStyleSheet(QStringLiteral("QDialog { background: black; }"));

    auto* picAutor = new QLabel(this);
    picAutor->setObjectName(QStringLiteral("picAutor"));
    picAutor->setPixmap(DibujoCreditos(320, 220));
    picAutor->setToolTip(idioma == 1 ? QStringLiteral("TORVESAPLUS: programa, diseño y dibujos del equipo de TORVESAPLUS.\n"
                                                      "Gracias a todos los jugadores que nos enviaron sus ideas.")
                                     : QStringLiteral("TORVESAPLUS: program, design and drawings by the TORVESAPLUS team.\n"
                                                      "Thanks to every player who sent us ideas."));

    picICONOS_ = new QWidget(this);
    picICONOS_->setObjectName(QStringLiteral("picICONOS"));
    // Tracking lets the panel receive moves with no button pressed, which is how the highlight is
    // cleared.
    picICONOS_->setMouseTracking(true);
    picICONOS_->installEventFilter(this);
    cmdVolver_ = new QPushButton(picICONOS_);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver_->setFlat(true);
    cmdVolver_->setIconSize(QSize(kLadoVolver, kLadoVolver));
    cmdVolver_->setFixedSize(kLadoVolver + 8, kLadoVolver + 8);
    cmdVolver_->setToolTip(idioma == 1 ? QStringLiteral("Vuelve al Menú anterior") : QStringLiteral("Back to the previous menu"));
    cmdVolver_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    cmdVolver_->installEventFilter(this);
    // Gives the button its plain icon from the start.
    Resaltar(false);
    connect(cmdVolver_, &QPushButton::clicked, this, [this] {
        // Set before accept, so closeEvent lets this close through.
        cerrando_ = true;
        accept();
    });

    auto* fila = new QHBoxLayout(picICONOS_);
    fila->setContentsMargins(24, 10, 24, 10);
    fila->addStretch(1);
    fila->addWidget(cmdVolver_);
    fila->addStretch(1);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(12, 12, 12, 6);
    capa->addWidget(picAutor, 0, Qt::AlignCenter);
    capa->addWidget(picICONOS_);
    // Fixed at the size the layout asks for: the 320×220 picture and the button row.
    setFixedSize(sizeHint());
}

void frmAutor::Resaltar(bool si)
{
    resaltado_ = si;
    // A fresh icon is drawn each time the state changes.
    cmdVolver_->setIcon(QIcon(DibujoVolver(kLadoVolver, si)));
}

bool frmAutor::eventFilter(QObject* objeto, QEvent* evento)
{
    // There is no Leave handling. The highlight clears on the first move over the panel around the
    // button, and only once, because resaltado_ is then false.
    if (objeto == cmdVolver_ && evento->type() == QEvent::Enter) Resaltar(true);
    if (objeto == picICONOS_ && evento->type() == QEvent::MouseMove && resaltado_) Resaltar(false);
    // Events still go on, so the button and panel behave as usual.
    return QDialog::eventFilter(objeto, evento);
}

void frmAutor::closeEvent(QCloseEvent* e)
{
    // No close box: a close from the window frame is ignored (the back button and Escape close it).
    if (!cerrando_) e->ignore();
}
