#pragma once
// Shared pieces of the printing windows. Where they print: the list of installed printers (system
// order, the default one selected) with one more entry, "PDF", that asks for a
// file name and writes a PDF, so that a player without a printer still gets
// tickets and reports. An empty printer list is not an error.

#include <QPageLayout>
#include <QString>

#include "nucleo/impresion/PintarDibujo.h"

class QComboBox;
class QWidget;

// The text of the PDF entry (the same in both languages).
inline constexpr char16_t kEntradaPDF[] = u"PDF";

// Fills the list: every installed printer's name (item data: the name), then "PDF" (item data
// empty). Selects the system's default printer, or "PDF" when there is none. The list's tool tip
// follows the selected name. Called once per list.
void LlenarImpresoras(QComboBox* lista);
// The selected entry is the PDF file.
bool EsEntradaPDF(const QComboBox* lista);

enum class ResultadoSalida { Impreso, Cancelado, Fallo };

// Prints through `pintar` on the selected entry: the printer of that name (the system's default
// when none has it) in the given orientation, or a PDF file chosen in the save dialog (titled
// `tituloPDF`; cancelling gives Cancelado). On Fallo, `error` holds the system's description.
ResultadoSalida Imprimir(QWidget* padre, const QComboBox* lista, int idioma, QPageLayout::Orientation orientacion,
                         const QString& nombreDocumento, const PintorPaginado& pintar, QString* error);

// Message 45 with the system's description: "ERROR: ... AL IMPRIMIR (description)".
QString TextoFalloImpresion(int idioma, const QString& descripcion);

// Gives a control its name (the name the tests find it by) and returns it.
template <typename W>
W* Nombrar(W* control, const QString& nombre)
{
    control->setObjectName(nombre);
    return control;
}
