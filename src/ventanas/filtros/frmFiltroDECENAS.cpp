/*
 * Shows filter 2: one row for each ten with its accepted hit counts, plus the shared figure list.
 * The table kDecenas ties each row to its object-name suffix, its two captions and the record
 * field it edits, through a member pointer. A row's button edits that field in the record directly
 * through the picker. The figures are read in Cargar and written back only in AlCerrar.
 */
#include "ventanas/filtros/frmFiltroDECENAS.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Decena {
    const char* sufijo;
    const char16_t* es;
    const char16_t* en;
    // The member pointer is applied to config_, so one loop serves all five rows and Cargar reads
    // the same fields the buttons edit.
    FlagsAciertos AjustesFiltros::*campo;
};

const std::array<Decena, 5> kDecenas = {{
    {"0109", u"del 01 al 09 : ", u"from 01 to 09 : ", &AjustesFiltros::Decena0109},
    {"1019", u"del 10 al 19 : ", u"from 10 to 19 : ", &AjustesFiltros::Decena1019},
    {"2029", u"del 20 al 29 : ", u"from 20 to 29 : ", &AjustesFiltros::Decena2029},
    {"3039", u"del 30 al 39 : ", u"from 30 to 39 : ", &AjustesFiltros::Decena3039},
    {"4050", u"del 40 al 50 : ", u"from 40 to 50 : ", &AjustesFiltros::Decena4050},
}};

}  // namespace

frmFiltroDECENAS::frmFiltroDECENAS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre)
    : frmFiltroBase(2, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroDECENAS"));
    setWindowTitle(T(u"DECENAS", u"TENS"));

    auto* filas = new QGridLayout;
    filas->setHorizontalSpacing(8);
    filas->setVerticalSpacing(8);
    filas->addWidget(Titulo(QStringLiteral("lblTitDecenas"), T(u"DECENAS", u"TENS")), 0, 0, 1, 3, Qt::AlignHCenter);
    for (int i = 0; i < 5; ++i) {
        const Decena& d = kDecenas[static_cast<std::size_t>(i)];
        const QString sufijo = QString::fromLatin1(d.sufijo);
        // The lambda hands the picker a reference to the record's own field, so an edit is stored
        // at once and not on closing.
        const FilaAciertos f =
            CrearFilaAciertos(QStringLiteral("lbl") + sufijo, T(d.es, d.en), QStringLiteral("txtAciertos") + sufijo,
                              QStringLiteral("cmdModificar") + sufijo, QStringLiteral("M"),
                              [this, campo = d.campo]() -> FlagsAciertos& { return config_.*campo; });
        cajas_[static_cast<std::size_t>(i)] = f.caja;
        filas->addWidget(f.etiqueta, i + 1, 0, Qt::AlignRight);
        filas->addWidget(f.caja, i + 1, 1);
        filas->addWidget(f.boton, i + 1, 2);
    }
    // Row 6 takes the spare height, which keeps the title and the five rows at the top.
    filas->setRowStretch(6, 1);

    TerminarConFiguras(filas);
}

void frmFiltroDECENAS::Cargar()
{
    for (std::size_t i = 0; i < kDecenas.size(); ++i) cajas_[i]->setText(TextoAciertos(config_.*kDecenas[i].campo));
    CargarFiguras(config_.FigurasDecenas);
}

bool frmFiltroDECENAS::AlCerrar()
{
    // It always returns true, so closing is never refused. The figure ticks reach the record only
    // here.
    GuardarFiguras(config_.FigurasDecenas);
    return true;
}
