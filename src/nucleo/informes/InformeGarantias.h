#pragma once
// The texts of the guarantees: the labels of the table (percentage, count and
// cells of every class), the copy-and-paste summary, the tabulated report,
// and the draws of one class written as a bet file.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/comprobacion/garantias.h"

inline constexpr auto kNombreInformeGarantias = "TORVESA_GARANTIAS.txt";

// Whether the row of class `mejor` (0..5) is shown for position `posicion`
// (0 "Todas", 1..5 "si k Aciertos") of the k list.
bool FilaGarantiaVisible(int mejor, int posicion);

// What the window shows, by class (best hit 0..5).
struct TextosGarantias {
    std::array<QString, 6> porcentaje;                 // "085.714% 4 si 5" (summary and report)
    std::array<QString, 6> porcentajePantalla;         // "85,714 % 4 si 5": the table, in the locale
    std::array<QString, 6> cuenta;                     // count of draws, "#,#,0"
    std::array<std::array<QString, 6>, 6> celda;       // [best][hits]: "2-6", empty when not filled
    QString resumen;                                   // the summary, rows joined by CR LF (reports, command line)
    QString resumenPantalla;                           // the same with the table's percentages, for the window
};

// `sorteos`: the draws of the calculation; `k`: how many numbers a draw holds
// (the " si k" of the texts); `posicion`: the k list's position (which rows the
// summary holds).
TextosGarantias MostrarGarantias(const EstadisticaGarantias& estadistica, int64_t sorteos, int k, int posicion,
                                 int idioma, const QLocale& locale = QLocale());

// The percentage alone, "000.000" (three decimals, at least three digits before the point).
QString FormatoPorcentajeGarantia(double porcentaje);

// `texto` padded with blanks to `ancho`: on the left for "D", on the right
// for "I". An empty text, or one longer than `ancho`, gives `ancho` blanks.
QString AjustarTexto(const QString& texto, int ancho, const QString& alineacion);

// Draw `sorteo` (from 0) of `sorteos` as a line: its first `posiciones`
// numbers, each "00" followed by `separadorNumeros` (the last one dropped
// when it is not empty), then `separadorEstrellas`, "01", `separadorNumeros`,
// "02": "01-02-03-04-05*01-02".
QString FormatearApuestaGarantia(const MatrizBytes& sorteos, std::size_t sorteo, const QString& separadorNumeros,
                                 const QString& separadorEstrellas, int posiciones);
// The separators of the save options' list positions (frmOpcionesGuardar).
QString SeparadorNumerosDeFormato(int formato);
QString SeparadorEstrellasDeLista(int separador);

// The lines (CR LF after each) of every draw whose class code is `codigo`.
QByteArray TextoSorteosDeClase(const MatrizBytes& sorteos, const std::vector<uint8_t>& clases, uint8_t codigo,
                               int posiciones, int formato, int separador);
// Writes them to `ruta` through the safe save; false with the system's description on failure.
bool GuardarSorteosDeClase(const QString& ruta, const MatrizBytes& sorteos, const std::vector<uint8_t>& clases,
                           uint8_t codigo, int posiciones, int formato, int separador, QString* error = nullptr);

// The tabulated report of a calculation.
struct DatosInformeGarantias {
    int idioma = 1;
    int sistema = SistemaTotal;   // SistemaGarantias
    int k = 5;                    // numbers a draw holds
    int posicion = 5;             // the k list's position: the rows reported
    int64_t sorteos = 0;          // draws of the system
    int64_t apuestas = 0;         // final bets measured
    EstadisticaGarantias estadistica;
};
QString GenerarInformeGarantias(const DatosInformeGarantias& datos);

// What the summary says when the calculation was stopped before its end.
QString TextoGarantiasDetenidas(int idioma);
