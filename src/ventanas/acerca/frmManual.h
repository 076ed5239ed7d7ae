#pragma once
// The program's own manual viewer: the PDF manual's pages with zoom, the
// chapter list beside them (a click jumps to the chapter), a search through
// the whole text that marks the text found on its page, and a button that
// opens the file in the system's viewer. It opens at the part of the player's
// language (the manual holds the Spanish part, then the English one, each
// under a top entry of its outline), or at a chapter or section of it named
// by its number ("11", "9.3"). It is not modal (the manual stays open beside
// the program) and deletes itself when closed.

#include <QDialog>
#include <QString>

#include <cstdint>

#include <vector>

#include "nucleo/acerca/CapitulosManual.h"

class QComboBox;
class VisorPaginas;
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
    int Idioma() const { return idioma_; }
    // The page shown (from 0) and the number of pages.
    int PaginaActual() const;
    int NumeroPaginas() const;
    // The chapters in the side list, in its order.
    const std::vector<CapituloManual>& Capitulos() const { return capitulos_; }
    // Shows page `pagina` (from 0), at `lugar` (points) on it.
    void IrAPagina(int pagina, QPointF lugar = {});
    // The outline entry of the player's language part numbered `seccion` ("11", "9.3"), or the
    // part's own entry for an empty text; -1 when there is none.
    int BuscarSeccion(const QString& seccion) const;
    // Shows the entry BuscarSeccion finds (the part's start when it finds none); false then.
    bool IrASeccion(const QString& seccion);
    // The zoom factor the pages are shown at (1 is their size in points on the screen).
    double Zoom() const;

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
    VisorPaginas* pdfManual_ = nullptr;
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

// Opens the manual in the viewer over `padre` at the part of language `idioma`, or at its
// section numbered `seccion` (the viewer already open over `padre` is raised and moved
// there); message 40 when the manual is missing or unreadable. The viewer shown, or null.
frmManual* MostrarManual(QWidget* padre, int idioma, const QString& seccion = {});

// The manual's section that tells about the window of class `clase` ("frmImprimir" gives
// "11.2"); empty for a window the manual has no section of its own for.
QString SeccionDeVentana(const QString& clase);

// F1 in any window of the program opens the manual at that window's section (the part's start
// for a window without one), in the language `idioma` holds when F1 is pressed; while `dueno`
// (which holds `idioma`) lives.
void ActivarAyudaF1(QObject* dueno, const int16_t& idioma);
