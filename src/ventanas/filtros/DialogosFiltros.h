#pragma once
// What the main window calls to open the filter settings dialogs and the two
// filter reports.
//
// A click on the label of filter k (1..12, box chkFiltros_[k-1]):
//
//   estado_.BaseGuardada = false;
//   ContextoFiltros c;
//   c.numerosMarcados = NumerosMarcadosEnRejilla();
//   c.filtroMarcado = chkFiltros_[k-1]->isChecked();
//   c.marcarFiltro = [chk = chkFiltros_[k-1]](bool v) { chk->setChecked(v); };
//   AbrirDialogoFiltro(k, this, config_, estado_.Idioma, c);
//
// The summary report (cmdVerResumenFiltros, menuVerResumenFiltros):
//
//   DatosInformeFiltros d;
//   d.idioma = estado_.Idioma;
//   d.version = VersionPrograma();                       // nucleo/ficheros/modXML.h
//   d.web = QStringLiteral("https://torvesaplus.example");
//   d.nombreCombinacion = txtFicheroBASE->text();
//   d.condicionadas = LeerCuenta(txtApuestasCondicionadas_->text());
//   d.reducidas = LeerCuenta(txtApuestasReducidas_->text());
//   d.multiplicador = LeerCuenta(lblEstrellasCondicionadasAUX_->text());
//   d.numApuestasFichero = estado_.NumApuestasFichero;
//   d.precioApuesta = estado_.PrecioApuesta;
//   d.numeros[i] = lblNumero_[i]->Marcado(); d.estrellas[i] = lblEstrella_[i]->Marcado();
//   d.baseDesdeFichero = optBase_[1]->isChecked();
//   d.rutaFicheroASCII = txtFicheroASCII->toolTip();
//   d.activos[k] = chkFiltros_[k]->isChecked();
//   MostrarInformeFiltros(this, d, config_);
//
// The eliminated-bets report (cmdVerInformeEliminadas, menuInformeApuestasEliminadas):
//
//   DatosResumenEliminadas r;
//   r.idioma = estado_.Idioma;
//   r.iniciales = LeerCuenta(txtApuestasIniciales_->text());
//   r.condicionadas = LeerCuenta(txtApuestasCondicionadas_->text());
//   r.reducidas = LeerCuenta(txtApuestasReducidas_->text());
//   r.multiplicador = LeerCuenta(lblEstrellasCondicionadasAUX_->text());
//   r.eliminadasPorFiltro = estado_.EliminadasPorFiltro;
//   r.activos[k] = chkFiltros_[k]->isChecked();
//   MostrarResumenEliminadas(this, r);

#include <memory>

#include "nucleo/informes/InformeEliminadas.h"
#include "nucleo/informes/InformeFiltros.h"
#include "ventanas/filtros/frmFiltroBase.h"

class QWidget;
class frmVisorInforme;

// The settings dialog of filter `filtro` (1..12), not yet shown; null for any
// other number. Filters 4 and 9 open on their first page (BloqueGrupos and
// BloqueGruposRelacionados are set to 1 here).
std::unique_ptr<frmFiltroBase> CrearDialogoFiltro(int filtro, QWidget* padre, ConfiguracionFiltros& config, int idioma,
                                                  const ContextoFiltros& contexto);

// Creates the dialog and shows it modally; returns when it has closed (false
// when `filtro` is not 1..12). The record and, through the context, the
// filter's tick box hold the result.
bool AbrirDialogoFiltro(int filtro, QWidget* padre, ConfiguracionFiltros& config, int idioma,
                        const ContextoFiltros& contexto);

// The two reports: the text is written to the program's folder (replacing an
// earlier file) and shown in the report viewer. A failure shows message 8 and
// gives null; otherwise the viewer, already shown.
frmVisorInforme* MostrarInformeFiltros(QWidget* padre, const DatosInformeFiltros& datos,
                                       const ConfiguracionFiltros& config);
frmVisorInforme* MostrarResumenEliminadas(QWidget* padre, const DatosResumenEliminadas& datos);
