// The main window's filter list: the names open the settings dialogs, and the
// two report commands write and show the filter summary and the report of
// eliminated bets.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "motor/EstadoTrabajo.h"
#include "nucleo/ficheros/modXML.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmPrincipalTextos.h"

// Label k (0-based) opens filter k + 1, matching the 1..12 range AbrirFiltro accepts. Each report
// is reached both from a button and from a menu entry.
void frmPrincipal::ConectarFiltros()
{
    for (int k = 0; k < 12; ++k)
        connect(lblFiltro_[k], &EtiquetaPulsable::pulsada, this, [this, k] { AbrirFiltro(k + 1); });
    connect(findChild<QPushButton*>(QStringLiteral("cmdVerResumenFiltros")), &QAbstractButton::clicked, this,
            &frmPrincipal::VerResumenFiltros);
    connect(findChild<QAction*>(QStringLiteral("menuVerResumenFiltros")), &QAction::triggered, this,
            &frmPrincipal::VerResumenFiltros);
    connect(findChild<QPushButton*>(QStringLiteral("cmdVerInformeEliminadas")), &QAbstractButton::clicked, this,
            &frmPrincipal::VerInformeEliminadas);
    connect(findChild<QAction*>(QStringLiteral("menuInformeApuestasEliminadas")), &QAction::triggered, this,
            &frmPrincipal::VerInformeEliminadas);
}

void frmPrincipal::AbrirFiltro(int filtro)
{
    // Ignored while the window is locked; filter numbers outside 1..12 are ignored too.
    if (bloqueada_ || filtro < 1 || filtro > 12) return;
    // Opening any filter marks the base unsaved, even if the dialog changes nothing.
    estado_.BaseGuardada = false;
    QCheckBox* chk = chkFiltros_[static_cast<std::size_t>(filtro - 1)];
    ContextoFiltros contexto;
    contexto.numerosMarcados = NumerosMarcadosEnRejilla();
    contexto.filtroMarcado = chk->isChecked();
    // The dialog sets the filter's checkbox through this callback; the checkbox pointer is
    // captured by value, not this.
    contexto.marcarFiltro = [chk](bool valor) { chk->setChecked(valor); };
    AbrirDialogoFiltro(filtro, this, config_, estado_.Idioma, contexto);
}

void frmPrincipal::VerResumenFiltros()
{
    // Counts are read back from the display boxes through LeerCuenta, so the summary matches what
    // the window shows; the bet file's full path comes from its box's tooltip.
    DatosInformeFiltros d;
    d.idioma = estado_.Idioma;
    d.version = VersionPrograma();
    d.web = DireccionWeb();
    d.nombreCombinacion = findChild<QLineEdit*>(QStringLiteral("txtFicheroBASE"))->text();
    d.condicionadas = LeerCuenta(txtApuestasCondicionadas_->text());
    d.reducidas = LeerCuenta(txtApuestasReducidas_->text());
    d.multiplicador = LeerCuenta(lblEstrellasCondicionadasAUX_->text());
    d.numApuestasFichero = estado_.NumApuestasFichero;
    d.precioApuesta = estado_.PrecioApuesta;
    for (std::size_t i = 0; i < lblNumero_.size(); ++i) d.numeros[i] = lblNumero_[i]->Marcado();
    for (std::size_t i = 0; i < lblEstrella_.size(); ++i) d.estrellas[i] = lblEstrella_[i]->Marcado();
    // The base counts as coming from a file when the second origin option, "Desde fichero", is
    // checked.
    d.baseDesdeFichero = optBase_[1]->isChecked();
    d.rutaFicheroASCII = findChild<QLineEdit*>(QStringLiteral("txtFicheroASCII"))->toolTip();
    for (std::size_t k = 0; k < 12; ++k) d.activos[k] = chkFiltros_[k]->isChecked();
    MostrarInformeFiltros(this, d, config_);
}

void frmPrincipal::VerInformeEliminadas()
{
    // Per-filter elimination counts come from estado_, which ReiniciarEliminadas zeroes on a new
    // base, origin or import; the totals come from the display boxes.
    DatosResumenEliminadas r;
    r.idioma = estado_.Idioma;
    r.iniciales = LeerCuenta(txtApuestasIniciales_->text());
    r.condicionadas = LeerCuenta(txtApuestasCondicionadas_->text());
    r.reducidas = LeerCuenta(txtApuestasReducidas_->text());
    r.multiplicador = LeerCuenta(lblEstrellasCondicionadasAUX_->text());
    r.eliminadasPorFiltro = estado_.EliminadasPorFiltro;
    for (std::size_t k = 0; k < 12; ++k) r.activos[k] = chkFiltros_[k]->isChecked();
    MostrarResumenEliminadas(this, r);
}
