/*
 * Maps a filter number to its settings dialog and runs that dialog modally. The unique_ptr
 * destroys the dialog as soon as exec returns, so any result has to be in the configuration record
 * or sent through the context callbacks. Both report functions build their text with the
 * generators from nucleo/informes and pass it to EscribirYMostrarInforme under a fixed file name.
 */
#include "ventanas/filtros/DialogosFiltros.h"

#include <QFile>

#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/filtros/frmFiltroALTOSBAJOS.h"
#include "ventanas/filtros/frmFiltroDECENAS.h"
#include "ventanas/filtros/frmFiltroDISTANCIAS.h"
#include "ventanas/filtros/frmFiltroGRUPOS.h"
#include "ventanas/filtros/frmFiltroGRUPOSApuestas.h"
#include "ventanas/filtros/frmFiltroGRURELACIONADOS.h"
#include "ventanas/filtros/frmFiltroPARESIMPARES.h"
#include "ventanas/filtros/frmFiltroPOSICIONES.h"
#include "ventanas/filtros/frmFiltroSEGUIDOS.h"
#include "ventanas/filtros/frmFiltroSUMAS.h"
#include "ventanas/filtros/frmFiltroTERMINACIONES.h"
#include "ventanas/filtros/frmFiltroVALORACIONES.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/comun/CajaMensaje.h"
#include "nucleo/Mensaje.h"

std::unique_ptr<frmFiltroBase> CrearDialogoFiltro(int filtro, QWidget* padre, ConfiguracionFiltros& config, int idioma,
                                                  const ContextoFiltros& contexto)
{
    // The case numbers match the filter order used by the main window's tick boxes, 1 to 12.
    switch (filtro) {
    case 1: return std::make_unique<frmFiltroALTOSBAJOS>(config, idioma, contexto, padre);
    case 2: return std::make_unique<frmFiltroDECENAS>(config, idioma, contexto, padre);
    case 3: return std::make_unique<frmFiltroDISTANCIAS>(config, idioma, contexto, padre);
    case 4:
        // The page is reset before construction, so the dialog reads page 1 whenever it builds or
        // loads.
        config.BloqueGrupos = 1;
        return std::make_unique<frmFiltroGRUPOS>(config, idioma, contexto, padre);
    case 5: return std::make_unique<frmFiltroPARESIMPARES>(config, idioma, contexto, padre);
    case 6: return std::make_unique<frmFiltroSEGUIDOS>(config, idioma, contexto, padre);
    case 7: return std::make_unique<frmFiltroSUMAS>(config, idioma, contexto, padre);
    case 8: return std::make_unique<frmFiltroTERMINACIONES>(config, idioma, contexto, padre);
    case 9:
        config.BloqueGruposRelacionados = 1;
        return std::make_unique<frmFiltroGRURELACIONADOS>(config, idioma, contexto, padre);
    case 10: return std::make_unique<frmFiltroPOSICIONES>(config, idioma, contexto, padre);
    case 11: return std::make_unique<frmFiltroGRUPOSApuestas>(config, idioma, contexto, padre);
    case 12: return std::make_unique<frmFiltroVALORACIONES>(config, idioma, contexto, padre);
    default: return nullptr;
    }
}

bool AbrirDialogoFiltro(int filtro, QWidget* padre, ConfiguracionFiltros& config, int idioma,
                        const ContextoFiltros& contexto)
{
    std::unique_ptr<frmFiltroBase> dialogo = CrearDialogoFiltro(filtro, padre, config, idioma, contexto);
    // An out-of-range number creates nothing and shows nothing.
    if (!dialogo) return false;
    // The exec result is ignored: dialogs in this family only close through accept, and their
    // changes are already stored.
    dialogo->exec();
    return true;
}

frmVisorInforme* MostrarInformeFiltros(QWidget* padre, const DatosInformeFiltros& datos, const ConfiguracionFiltros& config)
{
    // The configuration is read only to write the report text; neither report changes it.
    return EscribirYMostrarInforme(padre, datos.idioma, QString::fromLatin1(kNombreInformeFiltros),
                            GenerarInformeFiltros(datos, config));
}

frmVisorInforme* MostrarResumenEliminadas(QWidget* padre, const DatosResumenEliminadas& datos)
{
    return EscribirYMostrarInforme(padre, datos.idioma, QString::fromLatin1(kNombreResumenEliminadas),
                            GenerarResumenEliminadas(datos));
}
