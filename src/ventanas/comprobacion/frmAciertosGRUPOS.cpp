/*
 * Builds the 51-count picker in a grid of ten per row under the caller's title, bound to the
 * caller's vector as frmAciertos is: showEvent redraws from the vector and the range, a click
 * flips one cell and its entry, and All/None rewrite a block of entries.
 */
#include "ventanas/comprobacion/frmAciertosGRUPOS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ventanas/comprobacion/CeldaAcierto.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

namespace {

// Idioma 1 gives Spanish; any other value gives English.
QString Texto(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

constexpr int kPorFila = 10;

}  // namespace

frmAciertosGRUPOS::frmAciertosGRUPOS(AciertosSeleccionados& aciertos, int minimoAcierto, int maximoAcierto,
                                     int idioma, const QString& titulo, QWidget* padre)
    : QDialog(padre), aciertos_(aciertos), minimo_(minimoAcierto), maximo_(maximoAcierto)
{
    // A shorter vector is padded with zeros to 51 entries so every cell has one.
    if (aciertos_.size() < lblAciertos_.size()) aciertos_.resize(lblAciertos_.size(), 0);
    setObjectName(QStringLiteral("frmAciertosGRUPOS"));
    setWindowTitle(Texto(idioma, u"ACIERTOS", u"HITS"));
    QuitarMenuCerrar(this);

    auto* lblTitulo = new QLabel(titulo, this);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    QFont negrita = lblTitulo->font();
    negrita.setBold(true);
    lblTitulo->setFont(negrita);

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(3);
    for (int c = 0; c <= 50; ++c) {
        lblAciertos_[c] = new CeldaAcierto(c, 30, this);
        lblAciertos_[c]->setObjectName(QStringLiteral("lblAciertos_%1").arg(c));
        // Count 37 lands in row 3, column 7; the 51st count, 50, sits alone at the start of row 5.
        rejilla->addWidget(lblAciertos_[c], c / kPorFila, c % kPorFila);
        connect(lblAciertos_[c], &EtiquetaPulsable::pulsada, this, [this, c] { Alternar(c); });
    }

    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    auto* cmdTodos = boton("cmdTodos", Texto(idioma, u"&Todos", u"&All"));
    auto* cmdNinguno = boton("cmdNinguno", Texto(idioma, u"&Ninguno", u"&None"));
    auto* cmdVolver = boton("cmdVolver", Texto(idioma, u"&Volver", u"&Back"));

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdTodos);
    botones->addWidget(cmdNinguno);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);

    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(12, 10, 12, 10);
    principal->addWidget(lblTitulo);
    principal->addLayout(rejilla);
    principal->addSpacing(4);
    principal->addLayout(botones);
    // Fixed size, taken from the layout.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdTodos, &QPushButton::clicked, this, [this] { Todos(true); });
    connect(cmdNinguno, &QPushButton::clicked, this, [this] { Todos(false); });
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAciertosGRUPOS::showEvent(QShowEvent* evento)
{
    // Redrawn on every show so the vector's current contents and range are displayed.
    Dibujar();
    QDialog::showEvent(evento);
}

void frmAciertosGRUPOS::Dibujar()
{
    for (int c = 0; c <= 50; ++c) {
        lblAciertos_[c]->Elegir(aciertos_[static_cast<std::size_t>(c)] != 0);
        lblAciertos_[c]->setEnabled(c >= minimo_ && c <= maximo_);
    }
}

void frmAciertosGRUPOS::Alternar(int cuenta)
{
    // Flips the state read from the cell and writes the same value into the vector.
    const bool elegido = !lblAciertos_[cuenta]->Elegido();
    lblAciertos_[cuenta]->Elegir(elegido);
    aciertos_[static_cast<std::size_t>(cuenta)] = elegido ? 1 : 0;
}

void frmAciertosGRUPOS::Todos(bool elegir)
{
    // Starts at 0 whatever minimo_ is and stops at maximo_ (at most 50), so disabled counts below
    // the range change too: with the range 3 to 7, counts 0 to 7 are set and 8 to 50 are left as
    // they were.
    for (int c = 0; c <= std::min(50, maximo_); ++c) {
        lblAciertos_[c]->Elegir(elegir);
        aciertos_[static_cast<std::size_t>(c)] = elegir ? 1 : 0;
    }
}
