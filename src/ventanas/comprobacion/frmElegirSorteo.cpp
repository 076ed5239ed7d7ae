/*
 * Shows the draws of the history in a fixed-width list, newest first, and returns the one the user
 * accepts. The constructor copies the vector in reverse order into sorteos_, so row i of the list
 * is sorteos_[i]. Elegir reads the program's history, shows any read error and returns nothing in
 * that case; otherwise it runs the dialog modally and returns SorteoElegido, which gives a draw
 * only when the dialog was accepted.
 */
#include "ventanas/comprobacion/frmElegirSorteo.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "nucleo/ficheros/HistoricoSorteos.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {
QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }
}  // namespace

frmElegirSorteo::frmElegirSorteo(const std::vector<SorteoHistorico>& sorteos, int idioma, QWidget* padre)
    : QDialog(padre), sorteos_(sorteos.rbegin(), sorteos.rend())
{
    setObjectName(QStringLiteral("frmElegirSorteo"));
    setWindowTitle(T(idioma, u"Elegir un sorteo del histórico", u"Pick a draw from the history"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* lblTitSorteos = new QLabel(T(idioma, u"Sorteos (el más reciente primero)", u"Draws (newest first)"), this);
    lblTitSorteos->setObjectName(QStringLiteral("lblTitSorteos"));
    lstSorteos_ = new QListWidget(this);
    lstSorteos_->setObjectName(QStringLiteral("lstSorteos"));
    lstSorteos_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const SorteoHistorico& s : sorteos_) lstSorteos_->addItem(TextoSorteo(s));
    lstSorteos_->setMinimumSize(300, 320);

    cmdAceptar_ = new QPushButton(T(idioma, u"&Aceptar", u"&OK"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    auto* cmdVolver = new QPushButton(T(idioma, u"&Volver", u"&Back"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);
    // OK stays disabled until some row is current; the currentRowChanged connection below keeps it
    // in step with the selection.
    cmdAceptar_->setEnabled(false);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar_);
    botones->addWidget(cmdVolver);
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lblTitSorteos);
    principal->addWidget(lstSorteos_, 1);
    principal->addLayout(botones);

    connect(lstSorteos_, &QListWidget::currentRowChanged, this, [this](int fila) { cmdAceptar_->setEnabled(fila >= 0); });
    connect(lstSorteos_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(cmdAceptar_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting the newest draw fires currentRowChanged, so OK is enabled from the start whenever
    // the list has any draws.
    if (!sorteos_.empty()) lstSorteos_->setCurrentRow(0);
}

std::optional<SorteoHistorico> frmElegirSorteo::SorteoElegido() const
{
    const int fila = lstSorteos_->currentRow();
    // Rejecting with Volver, Escape or the frame leaves result() at something other than Accepted,
    // so these give no draw; the row is also checked against the list size.
    if (result() != QDialog::Accepted || fila < 0 || fila >= static_cast<int>(sorteos_.size())) return std::nullopt;
    return sorteos_[static_cast<std::size_t>(fila)];
}

QString frmElegirSorteo::TextoSorteo(const SorteoHistorico& s)
{
    // The date is always written with language 1, whatever language the dialog uses.
    QString texto = TextoFechaCorta(s.fecha, 1) + QStringLiteral("   ");
    // Each number is padded to two digits with a zero, for example 7 becomes "07".
    for (uint8_t n : s.numeros) texto += QStringLiteral("%1 ").arg(n, 2, 10, QLatin1Char('0'));
    texto += QStringLiteral("+ %1 %2").arg(s.estrellas[0], 2, 10, QLatin1Char('0')).arg(s.estrellas[1], 2, 10, QLatin1Char('0'));
    return texto;
}

std::optional<SorteoHistorico> frmElegirSorteo::Elegir(QWidget* padre, int idioma, const QString& carpetaPrograma)
{
    const LecturaSorteos lectura = LeerSorteosPrograma(carpetaPrograma, idioma);
    if (!lectura.Correcta()) {
        CajaMensaje::Error(padre, lectura.error);
        return std::nullopt;
    }
    frmElegirSorteo dialogo(lectura.sorteos, idioma, padre);
    // exec stores its outcome in result(), which SorteoElegido checks.
    dialogo.exec();
    return dialogo.SorteoElegido();
}
