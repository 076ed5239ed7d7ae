/*
 * Edits filter 4: the numbers and accepted hit counts of the number groups, three groups to a
 * page. Each of the three panels is a slot, and GrupoDe maps the slot to the group on the current
 * page. Clicks, the clearing image and the picker all write straight into that group's entries in
 * the record. The page itself is kept in the record's BloqueGrupos. AlCerrar stores nothing; it
 * only refuses a group that has numbers without counts, or counts without numbers.
 */
#include "ventanas/filtros/frmFiltroGRUPOS.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ventanas/filtros/ControlesFiltros.h"

namespace {

// Object-name prefixes for the grids of the three panels, by slot.
const char* const kPrefijos[] = {"lblNumero", "lblNumero_G2", "lblNumero_G3"};

// Counts the nonzero flags from index desde. Numbers are counted from 1, skipping index 0. Counts
// are counted from 0, since a count of 0 can be accepted.
int Cuenta(const auto& flags, int desde)
{
    return static_cast<int>(std::count_if(flags.begin() + desde, flags.end(), [](uint8_t f) { return f != 0; }));
}

}  // namespace

frmFiltroGRUPOS::frmFiltroGRUPOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto, QWidget* padre)
    : frmFiltroBase(4, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroGRUPOS"));

    auto* grupos = new QHBoxLayout;
    grupos->setSpacing(10);
    for (int i = 0; i < 3; ++i) {
        const PanelRejilla panel = CrearPanelRejilla(QStringLiteral("lblTitGrupo_%1").arg(i),
                                                     QStringLiteral("imgININumeros_%1").arg(i),
                                                     QString::fromLatin1(kPrefijos[i]));
        rejillas_[static_cast<std::size_t>(i)] = panel.rejilla;
        lblTitGrupo_[static_cast<std::size_t>(i)] = panel.titulo;

        QLineEdit* caja = CajaAciertos(QStringLiteral("txtAciertos_%1").arg(i));
        txtAciertos_[static_cast<std::size_t>(i)] = caja;
        QPushButton* modificar = Boton(QStringLiteral("cmdModificar_%1").arg(i), T(u"Modificar", u"Modify"));
        AbrirDesdeCaja(caja, modificar);
        auto* aciertos = new QHBoxLayout;
        aciertos->addWidget(caja);
        aciertos->addWidget(modificar);
        static_cast<QVBoxLayout*>(panel.panel->layout())->addLayout(aciertos);
        grupos->addWidget(panel.panel);

        // GrupoDe(i) is evaluated at click time, so after a page change the panel writes to the
        // group it now shows.
        connect(panel.rejilla, &RejillaNumeros::numeroPulsado, this, [this, i] {
            rejillas_[static_cast<std::size_t>(i)]->Guardar(config_.GruposNumeros[static_cast<std::size_t>(GrupoDe(i))]);
            MarcarFiltro();
        });
        // Clearing empties the group in the record as well, but does not tick the filter; only the
        // title's summary is refreshed.
        connect(panel.limpiar, &QAbstractButton::clicked, this, [this, i] {
            rejillas_[static_cast<std::size_t>(i)]->Limpiar();
            config_.GruposNumeros[static_cast<std::size_t>(GrupoDe(i))].fill(0);
            RefrescarTitulo();
        });
        connect(modificar, &QPushButton::clicked, this, [this, i] {
            EditarAciertos(config_.GruposAciertos[static_cast<std::size_t>(GrupoDe(i))], txtAciertos_[static_cast<std::size_t>(i)]);
        });
    }

    const BotonesPagina pagina = CrearBotonesPagina([this](int paso) { CambiarPagina(paso); });
    cmdMENOSBloque_ = pagina.menos;
    cmdMASBloque_ = pagina.mas;

    auto* pie = new QHBoxLayout;
    pie->addWidget(cmdMENOSBloque_);
    pie->addWidget(cmdMASBloque_);
    pie->addStretch(1);
    pie->addWidget(CrearVolver());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(12, 12, 12, 10);
    principal->addLayout(grupos);
    principal->addSpacing(6);
    principal->addLayout(pie);
    Terminar(principal);
    // The title comes only from RefrescarTitulo, which builds it from the record's summary of this
    // filter.
    RefrescarTitulo();
}

int frmFiltroGRUPOS::Pagina() const
{
    // A stored page that is out of range is shown as the nearest valid one, so 0 gives page 1.
    return std::clamp<int>(config_.BloqueGrupos, 1, kPaginas);
}

void frmFiltroGRUPOS::Cargar()
{
    // Each grid gets the main window's marked numbers before the first page is drawn.
    for (RejillaNumeros* r : rejillas_) r->Habilitar(NumerosMarcados());
    DibujarPagina();
}

void frmFiltroGRUPOS::DibujarPagina()
{
    // The clamped page is written back so that the record matches what is shown.
    config_.BloqueGrupos = static_cast<int16_t>(Pagina());
    for (int i = 0; i < 3; ++i) {
        const auto g = static_cast<std::size_t>(GrupoDe(i));
        rejillas_[static_cast<std::size_t>(i)]->Mostrar(config_.GruposNumeros[g]);
        txtAciertos_[static_cast<std::size_t>(i)]->setText(TextoAciertos(config_.GruposAciertos[g]));
        lblTitGrupo_[static_cast<std::size_t>(i)]->setText(T(u"GRUPO ", u"GROUP ") + QString::number(g));
    }
    // "-" is disabled on page 1 and "+" on the last page.
    cmdMENOSBloque_->setEnabled(Pagina() > 1);
    cmdMASBloque_->setEnabled(Pagina() < kPaginas);
    RefrescarTitulo();
}

void frmFiltroGRUPOS::CambiarPagina(int paso)
{
    // Clamping makes a step past either end stay on the end page.
    config_.BloqueGrupos = static_cast<int16_t>(std::clamp(Pagina() + paso, 1, kPaginas));
    DibujarPagina();
}

void frmFiltroGRUPOS::RefrescarTitulo()
{
    const QString resumen = QString::fromStdString(ResumenFiltro(config_, "GRUPOS DE NUMEROS"));
    setWindowTitle(T(u"GRUPOS DE NUMEROS (", u"GROUPS OF NUMBERS (") + resumen + u')');
}

bool frmFiltroGRUPOS::AlCerrar()
{
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        const int numeros = Cuenta(config_.GruposNumeros[static_cast<std::size_t>(g)], 1);
        const int aciertos = Cuenta(config_.GruposAciertos[static_cast<std::size_t>(g)], 0);
        // The check stops at the first group, from group 1 up, where one side is empty and the
        // other is not. Groups with both sides empty or both filled pass.
        if (numeros == 0 && aciertos > 0) {
            Error(M(24) + QString::number(g) + M(26));
            return false;
        }
        if (numeros > 0 && aciertos == 0) {
            Error(M(24) + QString::number(g) + M(25));
            return false;
        }
    }
    return true;
}
