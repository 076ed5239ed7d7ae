/*
 * Edits filter 3: a minimum and a maximum for each of the four gaps and for the span, the ordered
 * switch, and four read-only width labels. kIntervalos binds each row to its object-name suffix,
 * its captions, the name that follows message 52, and its record fields through member pointers.
 * Cargar fills the boxes and the widths. The event filter refreshes a gap's width when one of its
 * boxes loses focus. AlCerrar checks everything and writes the record only when every check
 * passes, so a refusal leaves the record as it was.
 */
#include "ventanas/filtros/frmFiltroDISTANCIAS.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ventanas/filtros/ControlesFiltros.h"

namespace {

struct Intervalo {
    const char* sufijo;
    const char16_t* es;
    const char16_t* en;
    // The name is appended to message 52 to say which interval has its maximum below its minimum.
    const char16_t* nombreEs;   // follows message 52
    const char16_t* nombreEn;
    int16_t AjustesFiltros::*minimo;
    int16_t AjustesFiltros::*maximo;
};

const std::array<Intervalo, 5> kIntervalos = {{
    {"12", u"Números 1 y 2 :         -", u"Numbers 1 and 2 :         - ", u"(números 1 y 2)", u"(numbers 1 and 2)",
     &AjustesFiltros::Distancia12Minima, &AjustesFiltros::Distancia12Maxima},
    {"23", u"Números 2 y 3 :         -", u"Numbers 2 and 3 :         - ", u"(números 2 y 3)", u"(numbers 2 and 3)",
     &AjustesFiltros::Distancia23Minima, &AjustesFiltros::Distancia23Maxima},
    {"34", u"Números 3 y 4 :         -", u"Numbers 3 and 4 :         - ", u"(números 3 y 4)", u"(numbers 3 and 4)",
     &AjustesFiltros::Distancia34Minima, &AjustesFiltros::Distancia34Maxima},
    {"45", u"Números 4 y 5 :         -", u"Numbers 4 and 5 :         - ", u"(números 4 y 5)", u"(numbers 4 and 5)",
     &AjustesFiltros::Distancia45Minima, &AjustesFiltros::Distancia45Maxima},
    {"15", u"General (números del 1 al 5) :         -", u"General(numbers from 1 to 5) :       - ",
     u"(números del 1 al 5)", u"(numbers from 1 to 5)", &AjustesFiltros::Distancia15Minima,
     &AjustesFiltros::Distancia15Maxima},
}};

}  // namespace

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                         QWidget* padre)
    : frmFiltroBase(3, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroDISTANCIAS"));
    setWindowTitle(T(u"DISTANCIAS", u"DISTANCES"));

    // Columns: 0 the captions, 1 minimum, 2 the dash, 3 maximum.
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(6);
    // Column 2 holds only the dash between the two boxes, so it needs just the dash's width plus a
    // margin.
    rejilla->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance(u'-') + 8);
    int anchoTitulos = 0;
    std::array<EtiquetaAnclada*, kNumIntervalos> filas{};
    for (int j = 0; j < kNumIntervalos; ++j) {
        const Intervalo& in = kIntervalos[static_cast<std::size_t>(j)];
        const QString sufijo = QString::fromLatin1(in.sufijo);
        // Each box takes at most two digits, so every value is 0..99, and every typed key ticks
        // the filter.
        txtMin_[static_cast<std::size_t>(j)] = CajaNumerica(QStringLiteral("txtDistancia%1Min").arg(sufijo), 2, true);
        txtMax_[static_cast<std::size_t>(j)] = CajaNumerica(QStringLiteral("txtDistancia%1Max").arg(sufijo), 2, true);
        auto* fila = new EtiquetaAnclada(T(in.es, in.en), this);
        fila->setObjectName(QStringLiteral("lbl") + sufijo);
        fila->AnclarAntes(0, txtMin_[static_cast<std::size_t>(j)]);
        fila->Anclar(1, txtMin_[static_cast<std::size_t>(j)], txtMax_[static_cast<std::size_t>(j)]);
        filas[static_cast<std::size_t>(j)] = fila;
        // Column 0 must fit the widest caption. That is the first piece PiezasTexto gives of each
        // row's text, plus 12 pixels.
        anchoTitulos = std::max(anchoTitulos, fontMetrics().horizontalAdvance(PiezasTexto(fila->text()).value(0)) + 12);
        // Only the four gaps have width labels, so the span's boxes (j == 4) get no focus-out
        // refresh.
        if (j < 4) txtMin_[static_cast<std::size_t>(j)]->installEventFilter(this);
        if (j < 4) txtMax_[static_cast<std::size_t>(j)]->installEventFilter(this);
    }
    rejilla->setColumnMinimumWidth(0, anchoTitulos);

    auto* Label2 = new EtiquetaAnclada(QStringLiteral("Min.    Max."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->Anclar(0, txtMin_[0]);
    Label2->Anclar(1, txtMax_[0]);
    // The "Min. Max." heading sits on row 0 across columns 1 to 3, above the first interval's
    // boxes.
    rejilla->addWidget(Label2, 0, 1, 1, 3);

    auto colocar = [&](int j, int r) {
        // The caption spans all four columns, under the boxes placed in columns 1 and 3 of the
        // same row.
        rejilla->addWidget(filas[static_cast<std::size_t>(j)], r, 0, 1, 4);
        rejilla->addWidget(txtMin_[static_cast<std::size_t>(j)], r, 1);
        rejilla->addWidget(txtMax_[static_cast<std::size_t>(j)], r, 3);
    };
    // Rows 1 to 4 hold the gaps. The span goes to row 7, below the ordered block at row 5 and a
    // 6-pixel spacer at row 6.
    for (int j = 0; j < 4; ++j) colocar(j, 1 + j);

    // The ordered-gaps switch and the widths of the four intervals.
    chkOrdenadas_ = new QCheckBox(this);
    chkOrdenadas_->setObjectName(QStringLiteral("chkOrdenadas"));
    QLabel* lblOrdenadas = Etiqueta(QStringLiteral("lblDistanciasOrdenadas"), T(u"Distancias Ordenadas :", u"Ordered Distances :"));
    auto* ordenadas = new QHBoxLayout;
    ordenadas->addWidget(lblOrdenadas);
    ordenadas->addWidget(chkOrdenadas_);
    ordenadas->addStretch(1);

    auto* diferencias = new QHBoxLayout;
    diferencias->setSpacing(8);
    // Sized for the widest width text. With two-digit boxes, minimum 99 and maximum 0 give "-99".
    const int anchoDiferencia = fontMetrics().horizontalAdvance(QStringLiteral("-99")) + 14;
    for (int j = 0; j < 4; ++j) {
        QLabel* d = Etiqueta(QStringLiteral("lblDiferencia_%1").arg(j), QString());
        d->setFrameShape(QFrame::Box);
        d->setAlignment(Qt::AlignCenter);
        d->setFixedWidth(anchoDiferencia);
        lblDiferencia_[static_cast<std::size_t>(j)] = d;
        diferencias->addWidget(d);
    }
    diferencias->addStretch(1);
    auto* Label1 = new EtiquetaAnclada(QStringLiteral("1          2         3          4"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    for (int j = 0; j < 4; ++j) Label1->Anclar(j, lblDiferencia_[static_cast<std::size_t>(j)]);

    auto* bloque = new QVBoxLayout;
    bloque->setSpacing(2);
    bloque->addLayout(ordenadas);
    bloque->addSpacing(4);
    bloque->addWidget(Label1);
    bloque->addLayout(diferencias);
    rejilla->addLayout(bloque, 5, 0, 1, 4);
    rejilla->setRowMinimumHeight(6, 6);
    colocar(4, 7);

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(18, 14, 18, 12);
    principal->addLayout(rejilla);
    principal->addSpacing(10);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    Terminar(principal);
}

void frmFiltroDISTANCIAS::Cargar()
{
    for (std::size_t j = 0; j < kIntervalos.size(); ++j) {
        txtMin_[j]->setText(QString::number(config_.*kIntervalos[j].minimo));
        txtMax_[j]->setText(QString::number(config_.*kIntervalos[j].maximo));
    }
    // Any nonzero stored value ticks the switch.
    chkOrdenadas_->setChecked(config_.DistanciasOrdenadas != 0);
    for (int j = 0; j < 4; ++j) RefrescarDiferencia(j);
}

void frmFiltroDISTANCIAS::RefrescarDiferencia(int j)
{
    const QString minimo = txtMin_[static_cast<std::size_t>(j)]->text().trimmed();
    const QString maximo = txtMax_[static_cast<std::size_t>(j)]->text().trimmed();
    // With a blank box the label keeps its previous text. Otherwise, for example, minimum 3 and
    // maximum 10 show 7.
    if (minimo.isEmpty() || maximo.isEmpty()) return;
    lblDiferencia_[static_cast<std::size_t>(j)]->setText(QString::number(maximo.toInt() - minimo.toInt()));
}

bool frmFiltroDISTANCIAS::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only the first four intervals' boxes have this filter installed, so j runs over the four
    // gaps.
    if (evento->type() == QEvent::FocusOut) {
        for (int j = 0; j < 4; ++j)
            if (objeto == txtMin_[static_cast<std::size_t>(j)] || objeto == txtMax_[static_cast<std::size_t>(j)])
                RefrescarDiferencia(j);
    }
    // The event is always passed on to the base filter, so the base's own handling of these boxes
    // still runs.
    return frmFiltroBase::eventFilter(objeto, evento);
}

bool frmFiltroDISTANCIAS::AlCerrar()
{
    auto vacia = [](const QLineEdit* caja) { return caja->text().trimmed().isEmpty(); };
    // All minima are checked before any maximum, so a blank minimum reports message 50 even when a
    // maximum is also blank.
    if (std::any_of(txtMin_.begin(), txtMin_.end(), vacia)) {
        Error(M(50));
        return false;
    }
    if (std::any_of(txtMax_.begin(), txtMax_.end(), vacia)) {
        Error(M(51));
        return false;
    }
    std::array<int, kNumIntervalos> minimo{}, maximo{};
    for (std::size_t j = 0; j < kIntervalos.size(); ++j) {
        minimo[j] = txtMin_[j]->text().trimmed().toInt();
        maximo[j] = txtMax_[j]->text().trimmed().toInt();
    }
    // The check stops at the first interval, in table order, whose maximum is below its minimum.
    for (std::size_t j = 0; j < kIntervalos.size(); ++j) {
        if (maximo[j] < minimo[j]) {
            Error(M(52) + T(kIntervalos[j].nombreEs, kIntervalos[j].nombreEn));
            return false;
        }
    }
    if (chkOrdenadas_->isChecked()) {
        int puestos = 0;
        // A gap counts as set when its minimum and maximum are not both zero. The span is not
        // counted.
        for (std::size_t j = 0; j < 4; ++j) puestos += (minimo[j] + maximo[j] > 0);
        // Ordered gaps need all four gaps set, or none. For example, with only gaps 1 and 2 set
        // the count is 2, which is refused with message 56.
        if (puestos >= 1 && puestos <= 3) {
            Error(M(56));
            return false;
        }
        // The widths as the labels show them, brought up to date with the boxes.
        for (int j = 0; j < 4; ++j) RefrescarDiferencia(j);
        // Widths must not decrease from one gap to the next. Widths 3, 5, 4, 6 fail at the second
        // pair (5 > 4) with message 57. With no gap set, all widths are 0 and pass.
        for (std::size_t j = 0; j + 1 < 4; ++j) {
            if (maximo[j] - minimo[j] > maximo[j + 1] - minimo[j + 1]) {
                Error(M(57));
                return false;
            }
        }
    }
    // This is reached only after every check has passed. Two-digit values always fit int16_t.
    config_.DistanciasOrdenadas = chkOrdenadas_->isChecked() ? 1 : 0;
    for (std::size_t j = 0; j < kIntervalos.size(); ++j) {
        config_.*kIntervalos[j].minimo = static_cast<int16_t>(minimo[j]);
        config_.*kIntervalos[j].maximo = static_cast<int16_t>(maximo[j]);
    }
    return true;
}
