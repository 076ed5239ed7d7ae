#pragma once
// The ticket picture: up to five bets crossed into the number and star cells
// of a Euromillones ticket face, with the header line, the draw-type cross and
// the reader marks, all in twips from the picture's top-left corner.

#include <QRect>
#include <QString>

#include <cstdint>

#include "motor/MatrizBytes.h"
#include "nucleo/impresion/Dibujo.h"

// The picture: 9090 x 4635 twips.
inline constexpr int kAnchoBoleto = 9090;
inline constexpr int kAltoBoleto = 4635;
// A mark cell: 135 x 255 twips.
inline constexpr int kAnchoCelda = 135;
inline constexpr int kAltoCelda = 255;

// The product's web address printed in the header.
inline constexpr char16_t kUrlBoleto[] = u"torvesaplus.example";
// The ticket model printed in the header.
inline constexpr char16_t kModeloBoleto[] = u"B-870";

// Cells and marks (slot b 1..5, number n 1..50, star s 1..12).
QRect CeldaNumero(int slot, int numero);
QRect CeldaEstrella(int slot, int estrella);
// The draw-type cross: 0 one draw, 1 the current week, 2 two weeks.
QRect CeldaTipoSorteo(int tipo);
// Reader line `indice` 1..10 and reader square 0 (left) or 1 (right).
QRect LineaLector(int indice);
QRect CuadradoLector(int lado);
// Header cells: base name, ticket counter, web address, ticket model; side by side, none over
// another. Each text is kept whole on one line in its cell (drawn narrower when too wide).
QRect CajaNombreBase();
QRect CajaNumeroBoleto();
QRect CajaUrl();
QRect CajaTipoBoleto();
// The reader lines printed with the bar codes.
inline constexpr int kLineasLector[] = {1, 3, 7, 9, 10};

// Tickets needed for `apuestas` bets at `porBoleto` a ticket (rounded up).
int32_t NumeroBoletos(int32_t apuestas, int porBoleto);
// "Bol.: i de n" (these Spanish words in both languages).
QString ContadorBoleto(int32_t boleto, int32_t numBoletos);

// What the window's options say about every ticket of a run.
struct OpcionesBoleto {
    int ApuestasPorBoleto = 5;       // 1..5
    bool ImprimirEstrellas = true;
    bool CodigoBarras = true;
    bool Cabecera = true;
    int TipoSorteo = 0;              // 0..2
    QString NombreBase;              // as typed
};

// Ticket `boleto` of `numBoletos`: bet j = desplazamiento + k (from 1) goes to slot k for
// k = 1..ApuestasPorBoleto, unless j > numApuestas. `apuestas` holds rows of numbers 1..50 in
// positions 0..4 and stars 1..12 in 5..6 (a 5-wide matrix has no stars); a value out of range
// marks nothing. `numApuestas` is capped at the matrix's rows.
Dibujo ComponerBoleto(const OpcionesBoleto& opciones, const MatrizBytes& apuestas, int32_t numApuestas,
                      int64_t desplazamiento, int32_t boleto, int32_t numBoletos);
