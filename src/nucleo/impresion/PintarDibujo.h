#pragma once
// Paints composed pictures (Dibujo) with QPainter on any paint device: the
// printer, a PDF file, an image. Drawing stays vector (texts as text, marks as
// rectangles), so a page is small and sharp at any resolution. Also the two
// print runs: tickets, one picture a page at the offsets of the print
// settings, and pages of the bet report, centred on the paper.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

#include "motor/MatrizBytes.h"
#include "nucleo/impresion/ComposicionBoleto.h"
#include "nucleo/impresion/Dibujo.h"
#include "nucleo/impresion/PaginaInforme.h"

class QPainter;
class QPagedPaintDevice;

// Makes the painter's units twips on its device (scales by the device's resolution / 1440).
void UnidadesTwips(QPainter& pintor);
// Paints `dibujo` with its top-left corner at `origen` (twips) on a painter in twips.
void PintarDibujo(QPainter& pintor, const Dibujo& dibujo, QPoint origen = {});
// The picture on a white image of `twipsPorPixel` twips a pixel (15 is the screen's).
QImage ImagenDibujo(const Dibujo& dibujo, double twipsPorPixel = 15.0);

// One print run of tickets: tickets primero..ultimo (from 1) of numBoletos; ticket i holds bets
// (i - 1) x ApuestasPorBoleto + 1 onwards, each picture at (margenIzquierdo, margenSuperior) twips
// from the page's printable corner, one ticket a page.
struct TrabajoBoletos {
    OpcionesBoleto opciones;
    const MatrizBytes* apuestas = nullptr;
    int32_t numApuestas = 0;
    int32_t primero = 1;
    int32_t ultimo = 1;
    int32_t numBoletos = 0;
    int32_t margenIzquierdo = 1000;
    int32_t margenSuperior = 1000;
    int idioma = 1;                  // of the description when a ticket lands off the page
};

// True when some part of the picture placed at `origen` (twips) lies on `pagina` (twips).
bool DibujoEnPagina(const Dibujo& dibujo, QPoint origen, const QRect& pagina);
// The device's page in twips from its printable corner (where a painter in twips has its origin).
QRect PaginaTwips(const QPagedPaintDevice& dispositivo);

// Ticket `boleto` of the run: its bets start at (boleto - 1) x ApuestasPorBoleto + 1.
Dibujo ComponerBoletoDeTrabajo(const TrabajoBoletos& trabajo, int32_t boleto);

// Paints a run on a paged device whose page set-up (printer, orientation) the caller has made;
// false with a description when the device cannot be painted on or fails, and, before anything
// is painted, when a ticket's picture would land wholly off the page at the run's margins (a
// blank page is not a printed ticket).
bool ImprimirBoletos(QPagedPaintDevice& dispositivo, const TrabajoBoletos& trabajo, QString* error = nullptr);
// Pages primera..ultima (from 1) of the report, each centred on its page.
bool ImprimirPaginasInforme(QPagedPaintDevice& dispositivo, const ContenidoInforme& contenido, int32_t primera,
                            int32_t ultima, QString* error = nullptr);

// Runs `pintar` on a PDF writer over the temporary file of the safe save of `ruta` (A4, no page
// margins, `apaisado` for landscape): a failure leaves any earlier file as it was.
using PintorPaginado = std::function<bool(QPagedPaintDevice& dispositivo, QString* error)>;
bool EscribirPDF(const QString& ruta, bool apaisado, const PintorPaginado& pintar, QString* error = nullptr);

// The same into a PDF file (A4, no page margins, `apaisado` for landscape), written through the
// safe save: a failure leaves any earlier file as it was.
bool ImprimirBoletosPDF(const QString& ruta, const TrabajoBoletos& trabajo, bool apaisado, QString* error = nullptr);
bool ImprimirInformePDF(const QString& ruta, const ContenidoInforme& contenido, int32_t primera, int32_t ultima,
                        QString* error = nullptr);
