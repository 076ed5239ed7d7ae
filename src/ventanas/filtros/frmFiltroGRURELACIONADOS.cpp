/*
 * Edits blocks of four subgroups, one block shown at a time, with the block number kept in
 * config_.BloqueGruposRelacionados. Each subgroup has a number grid and a condition on hit counts,
 * stored in the config_ rows that Fila gives for it. Grid clicks, grid clears and condition edits
 * write to config_ at once. Closing requires that, in each block, the subgroups with numbers are
 * at least as many as the conditions, and that subgroups with numbers have some condition. After
 * every block passes, each block's non-empty subgroups are moved to the front.
 */
#include "ventanas/filtros/frmFiltroGRURELACIONADOS.h"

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

// Object-name prefixes for the four grids, indexed by subgroup position.
const char* const kPrefijos[] = {"lblNumero", "lblNumero_G2", "lblNumero_G3", "lblNumero_G4"};

bool ConNumeros(const FlagsNumeros& fila)
{
    // Index 0 is skipped, so a subgroup counts as non-empty only when some flag from index 1
    // onwards is set.
    return std::any_of(fila.begin() + 1, fila.end(), [](uint8_t f) { return f != 0; });
}

bool ConAciertos(const FlagsAciertos& fila)
{
    // Conditions are scanned from index 0, so a condition that accepts 0 hits still counts.
    return std::any_of(fila.begin(), fila.end(), [](uint8_t f) { return f != 0; });
}

}  // namespace

frmFiltroGRURELACIONADOS::frmFiltroGRURELACIONADOS(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                                   QWidget* padre)
    : frmFiltroBase(9, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroGRURELACIONADOS"));
    SoloConVolver();

    const CabeceraPagina pagina = CrearCabeceraPagina([this](int paso) { CambiarBloque(paso); });
    cmdMENOSBloque_ = pagina.menos;
    lblNumeroGrupo_ = pagina.titulo;
    cmdMASBloque_ = pagina.mas;
    QHBoxLayout* cabecera = pagina.fila;

    auto* subgrupos = new QHBoxLayout;
    subgrupos->setSpacing(8);
    for (int s = 0; s < 4; ++s) {
        const PanelRejilla panel = CrearPanelRejilla(QStringLiteral("lblTitGrupo_%1").arg(s),
                                                     QStringLiteral("imgININumeros_%1").arg(s),
                                                     QString::fromLatin1(kPrefijos[s]));
        rejillas_[static_cast<std::size_t>(s)] = panel.rejilla;
        lblTitGrupo_[static_cast<std::size_t>(s)] = panel.titulo;
        subgrupos->addWidget(panel.panel);
        connect(panel.rejilla, &RejillaNumeros::numeroPulsado, this, [this, s] {
            // A click copies the whole grid into the subgroup's row at once and marks the filter.
            rejillas_[static_cast<std::size_t>(s)]->Guardar(config_.SubgruposNumeros[Fila(s)]);
            MarcarFiltro();
        });
        connect(panel.limpiar, &QAbstractButton::clicked, this, [this, s] {
            // Clearing empties the grid and its row; only the title is refreshed, and the filter
            // is not marked.
            rejillas_[static_cast<std::size_t>(s)]->Limpiar();
            config_.SubgruposNumeros[Fila(s)].fill(0);
            RefrescarTitulo();
        });
    }

    // The four conditions of the block.
    auto* condiciones = new QHBoxLayout;
    condiciones->setSpacing(8);
    for (int c = 0; c < 4; ++c) {
        QLineEdit* caja = CajaAciertos(QStringLiteral("txtAciertos_%1").arg(c));
        txtAciertos_[static_cast<std::size_t>(c)] = caja;
        QPushButton* modificar = Boton(QStringLiteral("cmdModificar_%1").arg(c), T(u"Modificar", u"Modify"));
        AbrirDesdeCaja(caja, modificar);
        connect(modificar, &QPushButton::clicked, this, [this, c] {
            // Condition c is edited in the row Fila(c) of CondicionesAciertos, together with its
            // box.
            EditarAciertos(config_.CondicionesAciertos[Fila(c)], txtAciertos_[static_cast<std::size_t>(c)]);
        });
        auto* numero = new QLabel(QString::number(c + 1) + u'.', this);
        condiciones->addWidget(numero);
        condiciones->addWidget(caja);
        condiciones->addWidget(modificar);
        if (c < 3) condiciones->addSpacing(10);
    }
    condiciones->addStretch(1);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(CrearVolver());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(12, 10, 12, 10);
    principal->addLayout(cabecera);
    principal->addLayout(subgrupos);
    principal->addSpacing(6);
    principal->addWidget(Titulo(QStringLiteral("lblTitAciertos"),
                                T(u"ACIERTOS EN CUALQUIERA DE LOS SUBGRUPOS", u"HITS IN ANY OF THE SUBGROUPS")));
    principal->addLayout(condiciones);
    principal->addSpacing(6);
    principal->addLayout(pie);
    Terminar(principal);
    RefrescarTitulo();
}

int frmFiltroGRURELACIONADOS::Bloque() const
{
    return std::clamp<int>(config_.BloqueGruposRelacionados, 1, kNumBloquesRelacionados);
}

void frmFiltroGRURELACIONADOS::Cargar()
{
    for (RejillaNumeros* r : rejillas_) r->Habilitar(NumerosMarcados());
    DibujarBloque();
}

void frmFiltroGRURELACIONADOS::DibujarBloque()
{
    const int b = Bloque();
    // The clamped value is written back, so an out-of-range stored block becomes the one that is
    // shown.
    config_.BloqueGruposRelacionados = static_cast<int16_t>(b);
    lblNumeroGrupo_->setText(T(u"GRUPO ", u"GROUP ") + QString::number(b));
    for (int s = 0; s < 4; ++s) {
        rejillas_[static_cast<std::size_t>(s)]->Mostrar(config_.SubgruposNumeros[Fila(s)]);
        txtAciertos_[static_cast<std::size_t>(s)]->setText(TextoAciertos(config_.CondicionesAciertos[Fila(s)]));
        lblTitGrupo_[static_cast<std::size_t>(s)]->setText(T(u"SUBGRUPO ", u"SUBGROUP ") + QString::number(Fila(s)));
    }
    cmdMENOSBloque_->setEnabled(b > 1);
    cmdMASBloque_->setEnabled(b < kNumBloquesRelacionados);
    RefrescarTitulo();
}

void frmFiltroGRURELACIONADOS::CambiarBloque(int paso)
{
    config_.BloqueGruposRelacionados = static_cast<int16_t>(std::clamp(Bloque() + paso, 1, kNumBloquesRelacionados));
    DibujarBloque();
}

void frmFiltroGRURELACIONADOS::RefrescarTitulo()
{
    const QString resumen = QString::fromStdString(ResumenFiltro(config_, "GRUPOS RELACIONADOS"));
    setWindowTitle(T(u"GRUPOS RELACIONADOS (", u"RELATED GROUPS (") + resumen + u')');
}

void frmFiltroGRURELACIONADOS::CompactarBloque(ConfiguracionFiltros& config, int bloque)
{
    // Block b owns rows base+1..base+4; block 3, for example, owns rows 9..12.
    const std::size_t base = static_cast<std::size_t>(4 * (bloque - 1));
    for (std::size_t s = 1; s <= 3; ++s) {
        // While subgroup s is empty and a later one is not, move the later ones down one place.
        auto vacio = [&](std::size_t i) { return !ConNumeros(config.SubgruposNumeros[base + i]); };
        auto hayDespues = [&] {
            for (std::size_t t = s + 1; t <= 4; ++t)
                if (!vacio(t)) return true;
            return false;
        };
        // For example, [empty, A, empty, B] becomes [A, empty, B, empty] at s=1, then [A, B,
        // empty, empty] at s=2. Only the numbers move; the conditions keep their places.
        while (vacio(s) && hayDespues()) {
            for (std::size_t t = s; t < 4; ++t) config.SubgruposNumeros[base + t] = config.SubgruposNumeros[base + t + 1];
            config.SubgruposNumeros[base + 4].fill(0);
        }
    }
}

bool frmFiltroGRURELACIONADOS::AlCerrar()
{
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) {
        const std::size_t base = static_cast<std::size_t>(4 * (b - 1));
        int subgrupos = 0, condiciones = 0;
        for (std::size_t s = 1; s <= 4; ++s) {
            subgrupos += ConNumeros(config_.SubgruposNumeros[base + s]);
            condiciones += ConAciertos(config_.CondicionesAciertos[base + s]);
        }
        int mensaje = 0;
        // Message 43 is used when conditions outnumber the subgroups with numbers. Message 44 is
        // used when a block has numbers but no condition. The first failing block stops the close.
        if (subgrupos < condiciones) mensaje = 43;
        else if (subgrupos > 0 && condiciones == 0) mensaje = 44;
        if (mensaje != 0) {
            Error(M(24) + QString::number(b) + QStringLiteral(" : ") + M(mensaje));
            return false;
        }
    }
    // Compaction runs only after every block has passed, so a refused close leaves the subgroups
    // where the user put them.
    for (int b = 1; b <= kNumBloquesRelacionados; ++b) CompactarBloque(config_, b);
    return true;
}
