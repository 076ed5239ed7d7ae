#pragma once
// The bet report window ("Imprimir Informe de apuestas"): lays a set of bets
// out as pages of twenty ticket boxes of five bets, under a header with the
// totals and an optional logo, shows a page as it will print (with a scroll
// bar), lets the header and the footer be edited, and prints all pages, one
// or an interval on a printer or to a PDF file.
//
// How an opener calls it (the main window's final bets, or the bets under
// scrutiny):
//
//     frmImprimirInformePDF ventana(estado, apuestas, numApuestas, this);
//     ventana.exec();
//
// `apuestas` (rows of 7: five numbers, two stars) must outlive the window; the
// first `numApuestas` rows (publicApuestasMostrar) make the report. `estado`
// gives the price of a bet and the language.

#include <QDialog>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

#include "nucleo/impresion/PaginaInforme.h"

struct EstadoTrabajo;
class MatrizBytes;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollBar;

class frmImprimirInformePDF : public QDialog {
    Q_OBJECT
public:
    frmImprimirInformePDF(const EstadoTrabajo& estado, const MatrizBytes& apuestas, int32_t publicApuestasMostrar,
                          QWidget* padre = nullptr);

    int32_t publicApuestasMostrar() const { return numApuestas_; }
    int32_t NumeroPaginas() const { return paginas_; }
    // The page shown on the window.
    int32_t PaginaMostrada() const { return paginaMostrada_; }
    // What the pages print: the bets, the header and footer as edited, the logo.
    ContenidoInforme Contenido() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void PonerTextos();
    void MostrarPagina(int32_t pagina);
    void CambiarSeleccionPaginas();
    void AbrirImagen();
    void QuitarImagen();
    void EditarEtiqueta(QLabel* etiqueta);
    void TerminarEdicion();
    void PulsarImprimir();

    const EstadoTrabajo& estado_;
    const MatrizBytes& apuestas_;
    int32_t numApuestas_;
    int idioma_;
    int32_t paginas_ = 0;
    int32_t paginaMostrada_ = 1;
    QImage logo_;

    QComboBox* cboNombreImpresora_ = nullptr;
    QLineEdit* txtImagen_ = nullptr;
    QComboBox* cboNumeroPaginas_ = nullptr;
    QLineEdit* txtNPaginaINI_ = nullptr;
    QLineEdit* txtNPaginaFIN_ = nullptr;
    QFrame* lineSeparacion_ = nullptr;
    QFrame* picContenedor_ = nullptr;
    QFrame* picPagina_ = nullptr;
    QScrollBar* VScroll1_ = nullptr;
    QLabel* lblCabecera_ = nullptr;
    QLabel* imgLogo_ = nullptr;
    std::array<QLabel*, kCajasPorPagina> lblBoleto_{};
    QLabel* lblPie_ = nullptr;
    QLabel* lblNumeroPagina_ = nullptr;
    QPlainTextEdit* txtEdicion_ = nullptr;
    QLabel* editando_ = nullptr;
};
