/*
 * Builds the "sumas" window: six columns of minimum and maximum boxes, with captions and "OR"
 * labels tied to the boxes. Cargar copies config_.SumaMinima and SumaMaxima, both read from index
 * 1, into the boxes. AlCerrar checks all six intervals first and writes to config_ only when every
 * interval passes. A refusal therefore leaves the stored sums as they were and keeps the window
 * open.
 */
#include "ventanas/filtros/frmFiltroSUMAS.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/filtros/ControlesFiltros.h"

frmFiltroSUMAS::frmFiltroSUMAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre)
    : frmFiltroBase(7, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroSUMAS"));
    setWindowTitle(T(u"SUMAS", u"SUMS"));

    // Columns: 0 the row captions, 1, 3, ..., 11 the six intervals, the even ones the room for "OR".
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(4);
    for (int i = 0; i < 6; ++i) {
        txtSumaMinima_[static_cast<std::size_t>(i)] = CajaNumerica(QStringLiteral("txtSumaMinima_%1").arg(i), 3, true);
        txtSumaMaxima_[static_cast<std::size_t>(i)] = CajaNumerica(QStringLiteral("txtSumaMaxima_%1").arg(i), 3, true);
        // Interval i puts its minimum on row 1 and its maximum on row 3, both in column 1+2i. For
        // example, interval 3 (i = 2) uses column 5.
        rejilla->addWidget(txtSumaMinima_[static_cast<std::size_t>(i)], 1, 1 + 2 * i);
        rejilla->addWidget(txtSumaMaxima_[static_cast<std::size_t>(i)], 3, 1 + 2 * i);
        // Only the five gaps between intervals (columns 2, 4, ..., 10) get room for the "OR" text
        // plus 16 pixels.
        if (i < 5) rejilla->setColumnMinimumWidth(2 + 2 * i, fontMetrics().horizontalAdvance(QStringLiteral("OR")) + 16);
    }
    auto* Label2 = new EtiquetaAnclada(QStringLiteral("Int.1      Int.2      Int.3      Int.4      Int.5      Int.6"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* Label1 = new EtiquetaAnclada(QStringLiteral("OR          OR         OR          OR          OR"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int i = 0; i < 6; ++i) {
        Label2->Anclar(i, txtSumaMinima_[static_cast<std::size_t>(i)]);
        // Each of the five "OR" labels is tied to two neighbouring minimum boxes, i and i+1.
        if (i < 5) Label1->Anclar(i, txtSumaMinima_[static_cast<std::size_t>(i)], txtSumaMinima_[static_cast<std::size_t>(i + 1)]);
    }
    // Both caption rows span columns 1 to 11, the full width of the six intervals and their gaps.
    rejilla->addWidget(Label2, 0, 1, 1, 11);
    rejilla->addWidget(Label1, 2, 1, 1, 11);
    rejilla->addWidget(Etiqueta(QStringLiteral("lblSumaMinima"), T(u"Suma Mínima :", u"Minimum Sum :")), 1, 0, Qt::AlignRight);
    rejilla->addWidget(Etiqueta(QStringLiteral("lblSumaMaxima"), T(u"Suma Máxima :", u"Maximum Sum :")), 3, 0, Qt::AlignRight);
    rejilla->setColumnMinimumWidth(0, 0);

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(18, 14, 18, 12);
    principal->addLayout(rejilla);
    principal->addSpacing(10);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    Terminar(principal);
}

void frmFiltroSUMAS::Cargar()
{
    for (int i = 0; i < 6; ++i) {
        txtSumaMinima_[static_cast<std::size_t>(i)]->setText(QString::number(config_.SumaMinima[static_cast<std::size_t>(i + 1)]));
        txtSumaMaxima_[static_cast<std::size_t>(i)]->setText(QString::number(config_.SumaMaxima[static_cast<std::size_t>(i + 1)]));
    }
}

bool frmFiltroSUMAS::AlCerrar()
{
    // Both arrays are filled before anything is stored, so a failure in a later interval cannot
    // leave earlier ones half written.
    std::array<int, 6> minimos{}, maximos{};
    for (std::size_t i = 0; i < 6; ++i) {
        const QString minimo = txtSumaMinima_[i]->text().trimmed();
        const QString maximo = txtSumaMaxima_[i]->text().trimmed();
        int mensaje = 0;
        // Intervals are checked in order from 1 to 6, and the first failure is the one reported.
        // An empty box gives 23 even when its partner is filled.
        if (minimo.isEmpty() || maximo.isEmpty()) {
            mensaje = 23;
        } else {
            // QString::toInt returns 0 for text that is not a number, so such text counts as 0.
            minimos[i] = minimo.toInt();
            maximos[i] = maximo.toInt();
            // Examples: 0 and 0 skips every check. 10 and 100 gives 20. 20 and 250 gives 21. 100
            // and 50 gives 22. 0 and 50 counts as active, so its minimum 0 gives 20.
            const bool activo = minimos[i] != 0 || maximos[i] != 0;
            if (activo && minimos[i] < 15) mensaje = 20;
            else if (activo && maximos[i] > 240) mensaje = 21;
            else if (activo && maximos[i] < minimos[i]) mensaje = 22;
        }
        if (mensaje != 0) {
            Error(M(mensaje));
            return false;
        }
    }
    for (std::size_t i = 0; i < 6; ++i) {
        // Box i goes to slot i+1 of each array, matching Cargar.
        config_.SumaMinima[i + 1] = static_cast<int16_t>(minimos[i]);
        config_.SumaMaxima[i + 1] = static_cast<int16_t>(maximos[i]);
    }
    return true;
}
