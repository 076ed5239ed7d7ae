/*
 * Edits the price of one bet in a line edit, where "-" and "+" step the value by 0.10, and brings
 * the value into 0..kPrecioMaximo when the box loses focus and when the dialog closes. LeerPrecio
 * first reads the text in the user's locale, then tries again with "." as the decimal mark;
 * FormatoPrecioCaja writes two decimals in the user's locale with no group separators. Mas, Menos,
 * the focus-out handler and done all start with Normalizar, which turns text that is not a number
 * into 0.00. done reads the final text back into precio_, so Precio() holds the edited price only
 * after the dialog has closed.
 */
#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "ventanas/comun/FiltroTeclaCaja.h"

namespace {

// Idioma 1 selects the Spanish text; any other value selects English.
QString Texto(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

constexpr double kPaso = 0.1;

}  // namespace

frmCambiarPrecioApuesta::frmCambiarPrecioApuesta(int idioma, double precioApuesta, QWidget* padre)
    : QDialog(padre), precio_(precioApuesta)
{
    setObjectName(QStringLiteral("frmCambiarPrecioApuesta"));
    setWindowTitle(Texto(idioma, u"Cambiar Precio", u"Change Price"));
    // Removes the "?" help button from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* lblTitPrecio = new QLabel(Texto(idioma, u"Precio", u"Price"), this);
    lblTitPrecio->setObjectName(QStringLiteral("lblTitPrecio"));

    auto* cmdMenos = new QPushButton(QStringLiteral("-"), this);
    cmdMenos->setObjectName(QStringLiteral("cmdMenos"));
    auto* cmdMas = new QPushButton(QStringLiteral("+"), this);
    cmdMas->setObjectName(QStringLiteral("cmdMas"));
    for (QPushButton* b : {cmdMenos, cmdMas}) {
        b->setFixedWidth(30);
        b->setAutoDefault(false);
    }

    txtPrecioporApuesta_ = new QLineEdit(this);
    txtPrecioporApuesta_->setObjectName(QStringLiteral("txtPrecioporApuesta"));
    // Five characters fit the largest price, "30.00".
    txtPrecioporApuesta_->setMaxLength(5);
    txtPrecioporApuesta_->setAlignment(Qt::AlignCenter);
    txtPrecioporApuesta_->setToolTip(QStringLiteral("Euros"));
    // Seven digit widths plus 12 px of margin.
    txtPrecioporApuesta_->setFixedWidth(txtPrecioporApuesta_->fontMetrics().horizontalAdvance(u'0') * 7 + 12);
    txtPrecioporApuesta_->setText(FormatoPrecioCaja(precio_));
    // The dialog filters the box's events to catch focus in and focus out (see eventFilter).
    txtPrecioporApuesta_->installEventFilter(this);
    AplicarFiltroTecla(txtPrecioporApuesta_, 4);

    auto* lblEuro = new QLabel(QStringLiteral("€"), this);
    lblEuro->setObjectName(QStringLiteral("lblEuro"));
    // The sign keeps its whole width at every scale, a little apart from "+".
    lblEuro->setMinimumWidth(lblEuro->fontMetrics().horizontalAdvance(lblEuro->text()) + 4);

    auto* cmdVolver = new QPushButton(Texto(idioma, u"&Volver", u"&Back"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);

    auto* fila = new QHBoxLayout;
    fila->addWidget(lblTitPrecio);
    fila->addSpacing(6);
    fila->addWidget(cmdMenos);
    fila->addWidget(txtPrecioporApuesta_);
    fila->addWidget(cmdMas);
    fila->addSpacing(4);
    fila->addWidget(lblEuro);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(16, 14, 16, 12);
    principal->addLayout(fila);
    principal->addSpacing(6);
    principal->addWidget(cmdVolver, 0, Qt::AlignRight);
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdMas, &QPushButton::clicked, this, &frmCambiarPrecioApuesta::Mas);
    connect(cmdMenos, &QPushButton::clicked, this, &frmCambiarPrecioApuesta::Menos);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<double> frmCambiarPrecioApuesta::LeerPrecio(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QLocale usuario;
    // With group separators rejected, "1.5" fails in a locale that uses "." for grouping and ","
    // for decimals, and then the C-locale retry below reads it as 1.5; "2,5" works in such a
    // locale on the first try.
    usuario.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double valor = usuario.toDouble(t, &ok);
    if (!ok) {
        // The other decimal mark of the two the box accepts.
        QString punto = t;
        // In a locale with "." as the decimal mark, "2,5" fails the first parse and becomes "2.5"
        // here.
        punto.replace(u',', u'.');
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        valor = c.toDouble(punto, &ok);
    }
    // Infinities and NaN count as unreadable, just like failed parses.
    if (!ok || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

QString frmCambiarPrecioApuesta::FormatoPrecioCaja(double valor)
{
    QLocale locale;
    // Grouping is left out, so the text can always be read back by LeerPrecio, which rejects group
    // separators.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(valor, 'f', 2);
}

// Only text that cannot be read is overwritten, with "0.00"; a readable value outside the range is
// returned unchanged, and AlSalirDeLaCaja clamps it.
double frmCambiarPrecioApuesta::Normalizar()
{
    const std::optional<double> valor = LeerPrecio(txtPrecioporApuesta_->text());
    if (!valor) {
        txtPrecioporApuesta_->setText(FormatoPrecioCaja(0.0));
        return 0.0;
    }
    return *valor;
}

void frmCambiarPrecioApuesta::Mas()
{
    const double valor = Normalizar();
    // No step is taken at or above the maximum; a value a step above the maximum is brought back
    // to kPrecioMaximo when the box loses focus or the dialog closes.
    if (valor >= kPrecioMaximo) return;
    txtPrecioporApuesta_->setText(FormatoPrecioCaja(valor + kPaso));
}

void frmCambiarPrecioApuesta::Menos()
{
    const double valor = Normalizar();
    // The !(valor > 0) test covers 0 and negative values; std::max stops at zero, so 0.05 steps
    // down to 0.00.
    if (!(valor > 0)) return;
    txtPrecioporApuesta_->setText(FormatoPrecioCaja(std::max(0.0, valor - kPaso)));
}

void frmCambiarPrecioApuesta::AlSalirDeLaCaja()
{
    const double valor = Normalizar();
    // Any value outside 0..kPrecioMaximo is replaced by kPrecioMaximo.
    txtPrecioporApuesta_->setText(FormatoPrecioCaja(valor >= 0 && valor <= kPrecioMaximo ? valor : kPrecioMaximo));
}

// done is reached through accept, reject (Escape) and closing the window, so every way of closing
// runs the clamp and updates precio_.
void frmCambiarPrecioApuesta::done(int resultado)
{
    AlSalirDeLaCaja();
    // The value of the text as it now stands (two decimals).
    precio_ = LeerPrecio(txtPrecioporApuesta_->text()).value_or(0.0);
    QDialog::done(resultado);
}

bool frmCambiarPrecioApuesta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtPrecioporApuesta_) {
        if (evento->type() == QEvent::FocusIn) {
            // Deferring selectAll to the event loop lets focus handling, such as a mouse click
            // placing the cursor, finish first; otherwise it would undo the selection.
            QTimer::singleShot(0, txtPrecioporApuesta_, &QLineEdit::selectAll);
        } else if (evento->type() == QEvent::FocusOut) {
            AlSalirDeLaCaja();
        }
    }
    // The event still goes on to the base handler, so the box gets its normal focus behaviour.
    return QDialog::eventFilter(objeto, evento);
}
