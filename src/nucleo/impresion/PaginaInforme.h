#pragma once
// The bet report's page: a header with the totals, an optional logo, twenty
// ticket boxes of five bets each (four to a row), a footer and the page
// number, all in twips from the page's top-left corner (8775 x 11625).

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

#include "motor/MatrizBytes.h"
#include "nucleo/impresion/Dibujo.h"

inline constexpr int kAnchoPaginaInforme = 8775;
inline constexpr int kAltoPaginaInforme = 11625;
inline constexpr int kApuestasPorCaja = 5;
inline constexpr int kCajasPorPagina = 20;

QRect CajaCabeceraInforme();
QRect CajaLogoInforme();
QRect CajaBoletoInforme(int indice);   // 0..19, row by row
QRect CajaPieInforme();
QRect CajaNumeroPaginaInforme();

// Boxes N (5 bets each) and pages P (20 boxes each), rounded up.
int32_t NumeroCajasInforme(int32_t apuestas);
int32_t NumeroPaginasInforme(int32_t apuestas);

// "JUEGO DE EUROMILLONES", "Total Boletos  : N", "Total Apuestas : n" and
// "Total Importe  : amount Euros", each line ended by CR LF (Spanish in both languages).
QString CabeceraInforme(int32_t apuestas, double precioApuesta);
// Box `caja` (from 1) of `numCajas`: "Boleto caja/numCajas", then five lines of numbers and,
// under a line of "+", two lines of stars; bet k of the box is column k, its values in two
// digits, columns two blanks apart. A 5-wide matrix gives no star lines.
QString TextoCajaInforme(const MatrizBytes& apuestas, int32_t numApuestas, int32_t caja, int32_t numCajas);
// "Página p/P".
QString TextoNumeroPagina(int32_t pagina, int32_t paginas);

// " página" / " páginas" (Spanish, idioma 1) or " page" / " pages" after a count of pages.
QString TextoPaginas(int64_t paginas, int idioma);

struct ContenidoInforme {
    const MatrizBytes* apuestas = nullptr;
    int32_t numApuestas = 0;
    QString cabecera;     // as edited on the window
    QString pie;
    QImage logo;          // null: no logo
};

// Page `pagina` (from 1) of the report.
Dibujo ComponerPaginaInforme(const ContenidoInforme& contenido, int32_t pagina);
