/*
 * Routes a print job to a named printer or, through a save dialog, to a PDF file, so the caller
 * hands over one painter and gets back Impreso, Cancelado or Fallo. LlenarImpresoras must fill the
 * list first: Imprimir reads the selection at the moment it is called and tells the PDF entry
 * apart from printers by its empty item data, and TextoFalloImpresion turns the error text left on
 * Fallo into message 45.
 */
#include "ventanas/impresion/SalidaImpresion.h"

#include <QComboBox>
#include <QPrinterInfo>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/impresion/ImpresoraSistema.h"
#include "ventanas/ficheros/DialogoFichero.h"

void LlenarImpresoras(QComboBox* lista)
{
    lista->clear();
    const QString defecto = QPrinterInfo::defaultPrinterName();
    int seleccion = -1;
    for (const QString& nombre : QPrinterInfo::availablePrinterNames()) {
        // The count before adding is the index this name is about to take. With printers A and B
        // (the default), seleccion becomes 1. A default that is not listed leaves -1, and the last
        // entry, PDF, is selected.
        if (nombre == defecto) seleccion = lista->count();
        lista->addItem(nombre, nombre);
    }
    lista->addItem(QString::fromUtf16(kEntradaPDF), QString());
    lista->setCurrentIndex(seleccion >= 0 ? seleccion : lista->count() - 1);
    lista->setToolTip(lista->currentText());
    // The list itself is the connection's context, so the tool tip tracks the selection only for
    // as long as the list exists.
    QObject::connect(lista, &QComboBox::currentIndexChanged, lista, [lista] { lista->setToolTip(lista->currentText()); });
}

bool EsEntradaPDF(const QComboBox* lista)
{
    // An empty list (index -1) is not taken for the PDF entry.
    return lista->currentIndex() >= 0 && lista->currentData().toString().isEmpty();
}

ResultadoSalida Imprimir(QWidget* padre, const QComboBox* lista, int idioma, QPageLayout::Orientation orientacion,
                         const QString& nombreDocumento, const PintorPaginado& pintar, QString* error)
{
    if (EsEntradaPDF(lista)) {
        // The dialog is set up before the path is asked for, so the file name offered is the
        // document name plus ".pdf".
        PrepararDialogo(padre,
                        idioma == 1 ? QStringLiteral("Documento PDF (*.pdf)|*.pdf|") : QStringLiteral("PDF document (*.pdf)|*.pdf|"),
                        idioma == 1 ? QStringLiteral("Imprimir en PDF") : QStringLiteral("Print to PDF"),
                        nombreDocumento + QStringLiteral(".pdf"), TipoFichero::PDF);
        const QString ruta = PedirFicheroGuardar(idioma, QStringLiteral(".pdf"));
        // An empty path means the dialog was cancelled, and nothing is written.
        if (ruta.isEmpty()) return ResultadoSalida::Cancelado;
        if (!EscribirPDF(ruta, orientacion == QPageLayout::Landscape, pintar, error)) return ResultadoSalida::Fallo;
        AvisarPDF(padre, idioma, ruta);
        return ResultadoSalida::Impreso;
    }

    // A printer that has gone since the list was filled leaves the system's default in place.
    return ImprimirEnImpresora(lista->currentData().toString(), NombreDesconocido::PorDefecto, orientacion, nombreDocumento,
                               pintar, error)
               ? ResultadoSalida::Impreso
               : ResultadoSalida::Fallo;
}

QString TextoFalloImpresion(int idioma, const QString& descripcion)
{
    return ConMotivo(Mensaje(45, idioma), descripcion, idioma);
}
