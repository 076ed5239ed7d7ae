#pragma once
// The program's own manual viewer: the PDF manual's pages with zoom, the
// chapter list beside them (a click jumps to the chapter), a search through
// the whole text, and a button that opens the file in the system's viewer.
// It is not modal (the manual stays open beside the program) and deletes
// itself when closed.

#include <QDialog>
#include <QString>

#include <vector>

#include "nucleo/acerca/CapitulosManual.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPdfDocument;
class QPdfView;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class frmManual : public QDialog {
    Q_OBJECT
public:
    frmManual(int idioma, QWidget* padre = nullptr);

    // Loads the manual; false when the file is missing, unreadable or not a PDF.
    bool Cargar(const QString& ruta);

    QString Ruta() const { return ruta_; }
    // The page shown (from 0) and the number of pages.
    int PaginaActual() const;
    int NumeroPaginas() const;
    // The chapters in the side list, in its order.
    const std::vector<CapituloManual>& Capitulos() const { return capitulos_; }
    // Shows page `pagina` (from 0), at `lugar` (points) on it.
    void IrAPagina(int pagina, QPointF lugar = {});

private:
    void Construir();
    void LlenarCapitulos();
    void CambiarZoom(int indice);
    void Acercar(double factor);
    void Buscar();
    void MostrarPagina(int pagina);

    int idioma_;
    QString ruta_;
    QPdfDocument* documento_ = nullptr;
    QPdfView* pdfManual_ = nullptr;
    QTreeWidget* lstCapitulos_ = nullptr;
    QSpinBox* spnPagina_ = nullptr;
    QLabel* lblPaginas_ = nullptr;
    QComboBox* cboZoom_ = nullptr;
    QLineEdit* txtBuscar_ = nullptr;
    QLabel* lblBusqueda_ = nullptr;
    std::vector<CapituloManual> capitulos_;
    QString buscado_;
    std::vector<CoincidenciaManual> coincidencias_;
    int coincidencia_ = -1;
};

// Opens the manual in the viewer over `padre` (raising the one already open); message 40 when
// the manual is missing or unreadable. The viewer shown, or null.
frmManual* MostrarManual(QWidget* padre, int idioma);
