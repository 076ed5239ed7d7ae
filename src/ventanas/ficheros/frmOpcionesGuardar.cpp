/*
 * A modal dialog that chooses the number format and the star separator for text saves. The two
 * choices are kept in static members shared by the whole program. Each combo lists every value
 * from 0 up to its count, with the value stored as item data, and starts on the stored value.
 * Continuar writes both selections back and accepts. A close from the window frame is refused
 * until Continuar has run.
 */
#include "ventanas/ficheros/frmOpcionesGuardar.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "nucleo/ficheros/EscribirApuestas.h"

// Both settings start at 0 and keep that value until Continuar stores a choice.
int frmOpcionesGuardar::FormatoNumerosASCII = 0;
int frmOpcionesGuardar::SeparadorEstrellasASCII = 0;

frmOpcionesGuardar::frmOpcionesGuardar(int idioma, QWidget* padre) : QDialog(padre)
{
    const bool es = idioma == 1;
    setObjectName(QStringLiteral("frmOpcionesGuardar"));
    setWindowTitle(es ? QStringLiteral("Opciones") : QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    auto* lblTitFormatoNumero = new QLabel(es ? QStringLiteral("Formato :") : QStringLiteral("Format :"), this);
    lblTitFormatoNumero->setObjectName(QStringLiteral("lblTitFormatoNumero"));
    cboFormatoNumero_ = new QComboBox(this);
    cboFormatoNumero_->setObjectName(QStringLiteral("cboFormatoNumero"));
    for (int f = 0; f < kNumFormatosNumeros; ++f) cboFormatoNumero_->addItem(TextoFormatoNumeros(f), f);

    auto* lblEtqEstrellas = new QLabel(es ? QStringLiteral(u"Separación Estrellas :") : QStringLiteral("Star separator :"), this);
    lblEtqEstrellas->setObjectName(QStringLiteral("lblEtqEstrellas"));
    cboSeparacionEstrellas_ = new QComboBox(this);
    cboSeparacionEstrellas_->setObjectName(QStringLiteral("cboSeparacionEstrellas"));
    for (int s = 0; s < kNumSeparadoresEstrellas; ++s) cboSeparacionEstrellas_->addItem(TextoSeparadorEstrellas(s), s);

    // A stored value that is not in the list gives -1, which leaves the combo with no selection.
    // Continuar would then read 0 from its empty data.
    cboFormatoNumero_->setCurrentIndex(cboFormatoNumero_->findData(FormatoNumerosASCII));
    cboSeparacionEstrellas_->setCurrentIndex(cboSeparacionEstrellas_->findData(SeparadorEstrellasASCII));

    auto* cmdContinuar = new QPushButton(es ? QStringLiteral("&Continuar") : QStringLiteral("&Continue"), this);
    cmdContinuar->setObjectName(QStringLiteral("cmdContinuar"));
    // Because this is the default button, Enter confirms the choices.
    cmdContinuar->setDefault(true);
    connect(cmdContinuar, &QPushButton::clicked, this, &frmOpcionesGuardar::Continuar);

    auto* rejilla = new QGridLayout;
    rejilla->addWidget(lblTitFormatoNumero, 0, 0);
    rejilla->addWidget(cboFormatoNumero_, 0, 1);
    rejilla->addWidget(lblEtqEstrellas, 1, 0);
    rejilla->addWidget(cboSeparacionEstrellas_, 1, 1);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addWidget(cmdContinuar, 0, Qt::AlignRight);
    columna->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOpcionesGuardar::Continuar()
{
    FormatoNumerosASCII = cboFormatoNumero_->currentData().toInt();
    SeparadorEstrellasASCII = cboSeparacionEstrellas_->currentData().toInt();
    // The flag is set before accept, so closeEvent stops refusing once the choices are stored.
    cerrando_ = true;
    accept();
}

void frmOpcionesGuardar::closeEvent(QCloseEvent* evento)
{
    // Until Continuar has run, a close from the window frame is ignored.
    if (cerrando_)
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}
