/*
 * A modal dialog that asks for the number layout, the star separator and which class of bets to
 * save. The first two combos start from frmOpcionesGuardar's shared static settings, and Continuar
 * writes them back there, so the choice carries over to later saves. Continuar also stores the
 * chosen class code, which the caller reads with ClaseElegida after the dialog ends. Until
 * Continuar has run, closeEvent refuses every close request, so that button is the way out of the
 * dialog.
 */
#include "ventanas/comprobacion/frmOpcionesGuardarGarantias.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "nucleo/ficheros/EscribirApuestas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"

frmOpcionesGuardarGarantias::frmOpcionesGuardarGarantias(int idioma, const QVector<Entrada>& entradas, QWidget* padre)
    : QDialog(padre)
{
    // An idioma of 1 picks the Spanish texts; any other value gives the English ones.
    const bool es = idioma == 1;
    setObjectName(QStringLiteral("frmOpcionesGuardarGarantias"));
    setWindowTitle(es ? QStringLiteral("Opciones") : QStringLiteral("Options"));
    // CustomizeWindowHint with only WindowTitleHint keeps the title bar but leaves out the system
    // menu and the close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        return l;
    };
    auto lista = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        return c;
    };
    QLabel* lblFormato = etiqueta("lblTitFormatoNumero", es ? QStringLiteral("Formato :") : QStringLiteral("Format :"));
    cboFormatoNumero_ = lista("cboFormatoNumero");
    // Each item's data is its format index, which is what findData looks up below and what
    // Continuar writes back.
    for (int f = 0; f < kNumFormatosNumeros; ++f) cboFormatoNumero_->addItem(TextoFormatoNumeros(f), f);
    QLabel* lblEstrellas = etiqueta("lblEtqEstrellas", es ? QStringLiteral(u"Separación Estrellas :") : QStringLiteral("Star separator :"));
    cboSeparacionEstrellas_ = lista("cboSeparacionEstrellas");
    for (int s = 0; s < kNumSeparadoresEstrellas; ++s) cboSeparacionEstrellas_->addItem(TextoSeparadorEstrellas(s), s);
    QLabel* lblGarantia = etiqueta("lblTipoGarantia", es ? QStringLiteral("Guardar apuestas :") : QStringLiteral("Save bets :"));
    cboTipoGarantia_ = lista("cboTipoGarantia");
    for (const Entrada& e : entradas) cboTipoGarantia_->addItem(e.texto, static_cast<int>(e.codigo));
    // With no entries the combo is left with no selection, so Continuar reads invalid data,
    // toInt() gives 0 and clase_ stays 0.
    cboTipoGarantia_->setCurrentIndex(entradas.isEmpty() ? -1 : 0);

    // findData returns -1 when the stored value is not among the items, which leaves the combo
    // with no selection; Continuar would then write 0 back.
    cboFormatoNumero_->setCurrentIndex(cboFormatoNumero_->findData(frmOpcionesGuardar::FormatoNumerosASCII));
    cboSeparacionEstrellas_->setCurrentIndex(cboSeparacionEstrellas_->findData(frmOpcionesGuardar::SeparadorEstrellasASCII));

    auto* cmdContinuar = new QPushButton(es ? QStringLiteral("&Continuar") : QStringLiteral("&Continue"), this);
    cmdContinuar->setObjectName(QStringLiteral("cmdContinuar"));
    cmdContinuar->setDefault(true);
    connect(cmdContinuar, &QPushButton::clicked, this, &frmOpcionesGuardarGarantias::Continuar);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(lblFormato, 0, 0);
    rejilla->addWidget(cboFormatoNumero_, 0, 1);
    rejilla->addWidget(lblEstrellas, 1, 0);
    rejilla->addWidget(cboSeparacionEstrellas_, 1, 1);
    rejilla->addWidget(lblGarantia, 2, 0);
    rejilla->addWidget(cboTipoGarantia_, 2, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addWidget(cmdContinuar, 0, Qt::AlignRight);
    columna->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOpcionesGuardarGarantias::Continuar()
{
    // These are static members of frmOpcionesGuardar, so the next dialog of either kind opens with
    // these choices selected.
    frmOpcionesGuardar::FormatoNumerosASCII = cboFormatoNumero_->currentData().toInt();
    frmOpcionesGuardar::SeparadorEstrellasASCII = cboSeparacionEstrellas_->currentData().toInt();
    // The code from the entry's item data is narrowed to uint8_t, matching Entrada::codigo.
    clase_ = static_cast<uint8_t>(cboTipoGarantia_->currentData().toInt());
    // Set before accept(), so a close event that arrives from now on is let through by closeEvent.
    cerrando_ = true;
    accept();
}

void frmOpcionesGuardarGarantias::closeEvent(QCloseEvent* evento)
{
    // Close requests such as Alt+F4 are ignored until Continuar has set cerrando_, so the dialog
    // cannot end without a choice.
    if (cerrando_)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}
